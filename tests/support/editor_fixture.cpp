/*
 * Starts a real workbench for a test, drives it through the application's main window and clears
 * up after it. Adding modules, showing them and running commands all act on what is current in
 * that window, so it must be visible and active first. Posted events are processed after each
 * change, so that a test sees the settled state.
 */
#include "support/editor_fixture.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "host/runtime/dirs.h"
#include "host/shell/application.h"
#include "host/shell/skin.h"

#include <QDir>
#include <QTest>

EditorFixture::EditorFixture()
{
    start();
}

EditorFixture::~EditorFixture()
{
    // The workbench goes first, since it may still use the folder that is removed next. Without
    // that folder, the next fixture starts as for a new user.
    m_workbench.reset();
    QDir(lumrt::dirs::officeData(false)).removeRecursively();
    KAppSkin::current()->setDark(false);
}

void EditorFixture::start()
{
    m_workbench = std::make_unique<Workbench>(&CreateORVMainWindow);
    m_workbench->showEditor();
    // The offscreen platform gives the focus to the window that was shown last, which may be a floating tool window.
    if (QTest::qWaitFor([this] { return window()->isVisible(); }))
        window()->activateWindow();
    // A timeout gives just a warning, so tests that do not need the focus can go on.
    if (!QTest::qWaitFor([this] { return window()->isActiveWindow(); }))
        qWarning("The editor did not become the active window");
}

void EditorFixture::restart()
{
    // Assigning the new workbench alone would build it before the old one is destroyed, and two
    // would exist at once.
    m_workbench.reset();
    start();
}

KxOrvMainWindow* EditorFixture::window() const
{
    return static_cast<KxOrvMainWindow*>(KxApplication::instance()->orvMainWindow());
}

Project& EditorFixture::addProject(const QStringList& codes)
{
    ProjectData data;
    // The number is taken before appending, so the first text becomes Module1.
    for (const QString& code : codes)
        data.modules.append({QStringLiteral("Module%1").arg(data.modules.size() + 1), ModuleKind::Code, code});
    Project& project = ide().addDocument(data)->project();
    QCoreApplication::processEvents();
    return project;
}

IKJSModuleBase* EditorFixture::add(ModuleKind kind)
{
    if (!ide().currentProject())
        addProject();
    IKJSModuleBase* module = ide().currentProject()->modules()->add(kind, 0);
    QCoreApplication::processEvents();
    return module;
}

CodeModule* EditorFixture::addModule(const QString& code)
{
    auto* module = static_cast<CodeModule*>(add(ModuleKind::Code));
    // The text is set before the window is shown, so the edit opens with it.
    module->hostDocument().setText(code);
    show(module);
    return module;
}

FormModule* EditorFixture::addForm()
{
    return static_cast<FormModule*>(add(ModuleKind::Form));
}

KxOrvCodeEdit* EditorFixture::show(CodeModule* module)
{
    module->window()->setVisible(true);
    QCoreApplication::processEvents();
    // Answers the current editor's edit, which is this module's once its window has become the
    // current one.
    return edit();
}

KxOrvCodeEdit* EditorFixture::edit() const
{
    KxOrvCodeEditor* editor = window()->currentCodeEditor();
    return editor ? editor->codeEdit() : nullptr;
}

KxOrvCmdBase* EditorFixture::command(int id) const
{
    KxOrvCmdBase* command = window()->cmdMgr()->getCmd(id);
    // Without this update, the enabled and visible flags could date from an earlier focus or
    // selection.
    window()->cmdMgr()->update(command);
    return command;
}

bool EditorFixture::trigger(int id) const
{
    KxOrvCmdBase* updated = command(id);
    if (!updated->isEnabled() || !updated->isVisible())
        return false;
    // Set before executing, so that the command can see that it comes from the user interface.
    updated->setFromUi(true);
    window()->cmdMgr()->execute(updated);
    return true;
}
