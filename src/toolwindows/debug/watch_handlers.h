// The command handlers of the watch window, the locals window and the quick-watch popup.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvMainWindow;
class KxOrvWatchTreeWidget;

// What the three have in common; they differ only in their tree.
class KxOrvWatchTreeHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvWatchTreeHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

protected:
    // Null while the view does not exist.
    virtual KxOrvWatchTreeWidget* treeOf(const KxOrvMainWindow& mainWindow) const = 0;

private:
    KxOrvMainWindow* m_mainWindow;
};

class KxOrvWatchHandler : public KxOrvWatchTreeHandler
{
public:
    using KxOrvWatchTreeHandler::KxOrvWatchTreeHandler;

protected:
    KxOrvWatchTreeWidget* treeOf(const KxOrvMainWindow& mainWindow) const override;
};

class KxOrvLocalVarHandler : public KxOrvWatchTreeHandler
{
public:
    using KxOrvWatchTreeHandler::KxOrvWatchTreeHandler;

protected:
    KxOrvWatchTreeWidget* treeOf(const KxOrvMainWindow& mainWindow) const override;
};

class KxOrvPopupWatchHandler : public KxOrvWatchTreeHandler
{
public:
    using KxOrvWatchTreeHandler::KxOrvWatchTreeHandler;

protected:
    KxOrvWatchTreeWidget* treeOf(const KxOrvMainWindow& mainWindow) const override;
};
