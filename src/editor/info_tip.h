// The markup in which a text from the code model is shown as a tool tip.
#pragma once

#include <QString>

// Shows the text literally and without wrapping, except that a long text is broken after a comma.
QString infoTipMarkup(const QString& text);
