// The one function that the editor library exports.
#pragma once

class IKCoreNotify;
class IKQAVEL;

/// Builds the editor's main window, hidden, and stores its sink in `*out`; answers 0. The window deletes itself after
/// HostNotify::Closing, which the host sends while `host->isClosing()`.
extern "C" int CreateORVMainWindow(IKQAVEL* host, IKCoreNotify** out);
