// What a pane implements to give commands their meaning while it has the user's attention.
#pragma once

class KxOrvCmdBase;

class IKOrvCmdHandler
{
public:
    /// The answers of execute() and update(). A pane's handler that declines passes the command to the main window's.
    enum Answer { Handled = 0, NotHandled = 1 };

    virtual ~IKOrvCmdHandler() = default;

    virtual int execute(KxOrvCmdBase* cmd) = 0;
    /// Sets the command's enabled, visible and checked state. The command arrives visible.
    virtual int update(KxOrvCmdBase* cmd) = 0;
};
