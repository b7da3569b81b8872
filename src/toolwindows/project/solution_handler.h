// The command handler of the project explorer: inserts modules, renames and toggles the folders.
#pragma once

#include "framework/commands/command_handler.h"

class KTreeView;
class KxOrvMainWindow;
struct KTreeItem;
enum class ModuleKind;

class KxOrvSolutionHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvSolutionHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

    virtual KTreeView* treeView() const;
    // Adds a module to the project of the current node; NotHandled when there is no such node.
    virtual int addModule(ModuleKind kind);

private:
    KTreeItem* currentNode() const;
    void toggleFolders();

    KxOrvMainWindow* m_mainWindow;
};
