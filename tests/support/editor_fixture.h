// The real workbench with its editor shown, and short ways to what tests ask of them most.
#pragma once

#include "app/workbench.h"
#include "framework/commands/command_ids.h"
#include "mainwindow/main_window.h"
#include "model/code_module.h"
#include "model/form_module.h"

#include <memory>

class KxOrvCmdBase;
class KxOrvCodeEdit;

class EditorFixture
{
public:
    /// Starts as for a new user, with no document open.
    EditorFixture();
    ~EditorFixture();

    /// Quits and starts again, with the settings that were saved and no document.
    void restart();

    Workbench& workbench() const { return *m_workbench; }
    Ide& ide() const { return m_workbench->ide(); }
    Debugger& debugger() const { return m_workbench->debugger(); }
    KxOrvMainWindow* window() const;

    /// Opens a document with a code module for each text, named Module1, Module2 and so on; the first is shown.
    Project& addProject(const QStringList& codes = {});
    /// Adds a code module or a form to the current project, which is made if there is none, and shows it with the
    /// focus.
    CodeModule* addModule(const QString& code = {});
    FormModule* addForm();
    /// Shows the module's window and answers its edit, which has the focus.
    KxOrvCodeEdit* show(CodeModule* module);
    /// The edit of the current code editor, or null.
    KxOrvCodeEdit* edit() const;

    /// The command, with its state brought up to date for the pane that has the focus.
    KxOrvCmdBase* command(int id) const;
    /// Executes the command as a menu does; false when it is disabled or hidden.
    bool trigger(int id) const;

private:
    void start();
    IKJSModuleBase* add(ModuleKind kind);

    std::unique_ptr<Workbench> m_workbench;
};
