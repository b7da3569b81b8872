// Turns a key press in the shortcut table into the text of a key sequence.
#pragma once

#include <QString>

/// For instance "Shift+Ctrl+A". A modifier key gives the bare prefix ("Ctrl+"), and a key without a name "NONE".
/// A key that would otherwise type text gets Alt added.
QString capturedKeyText(int key, Qt::KeyboardModifiers modifiers);
