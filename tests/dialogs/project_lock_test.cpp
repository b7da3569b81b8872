// The view lock from end to end: every way to a project's code is tried without the password and with it.
#include "dialogs/dialog_driver.h"
#include "support/stops.h"
#include "support/test_main.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "formdesigner/properties/property_editor.h"
#include "framework/commands/command.h"
#include "host/document/text_block.h"
#include "toolwindows/find/find_replace_widget.h"
#include "toolwindows/find/find_result_widget.h"
#include "toolwindows/immediate/command_widget.h"
#include "toolwindows/project/project_explore_widget.h"
#include "toolwindows/project/tree_model.h"
#include "toolwindows/project/tree_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr char kPassword[] = "sesame";
// Secret serves two purposes: its debugger statement makes a run stop, and the word treasure in
// its body shows up wherever its source is revealed. Ask shows a form, which keeps its call on the
// stack while the form waits.
constexpr char kCode[] = "function Secret() { debugger; return 'treasure'; }\n"
                         "function Ask() { UserForm1.Show(); }";

/// The editor after a restart, with an open project beside one that was locked and saved before it.
class LockRig : public DialogDriver
{
public:
    // The order matters. The restart ends the session that knows the password, and the pointers
    // are taken after it because they must refer to the new one. The open project is added first,
    // which makes the locked one the second project.
    LockRig()
    {
        lockAndSave();
        restart();
        open = &addProject({"function Visit() { debugger; }"});
        secret = &workbench().actions().open(path())->project();
    }

    QString path() const { return m_folder.filePath("Locked.zdoc"); }

    void unlock()
    {
        const auto steps = [&] {
            retype(find<QLineEdit>(), kPassword);
            ok();
        };
        run(dlgProjectPassword, steps, static_cast<IKJSProject*>(secret));
    }

    // Each of the following tries one way, and answers whether it reached the project's code or forms.

    bool byTree()
    {
        // A password question that comes up on the way is cancelled, so the test neither hangs nor
        // gets in.
        const ModalResponder noPassword(QDialogButtonBox::Cancel);
        // Row 1 is the locked project. It is collapsed first, so that an expanded node can only be
        // the work of the Right key.
        const QModelIndex node = tree()->model()->index(1, 0);
        tree()->collapse(node);
        tree()->setCurrentIndex(node);
        QTest::keyClick(tree(), Qt::Key_Right);
        return tree()->isExpanded(node);
    }

    // Starts from the open project and searches all projects, so the locked code would turn up as
    // a hit outside the current module.
    bool byFind()
    {
        visitOpenProject();
        const ModalResponder messages;
        trigger(cmdFind);
        QWidget* bar = window()->findReplaceWidget();
        retype(childNamed<QComboBox>(bar, "SubStringEdit")->lineEdit(), "treasure");
        auto* scope = childNamed<QComboBox>(bar, "FindRange");
        scope->setCurrentIndex(scope->findData(KxOrvFindReplaceMgr::AllProjects));
        childNamed<QMenu>(bar, "FindOptionMenu")->actions().last()->trigger();
        // Looks for more than the word searched for, so a result window that merely repeats the
        // search word does not count as a hit.
        return window()->findResultWidget()->toPlainText().contains("return 'treasure'");
    }

    bool byExport()
    {
        code()->activate();
        // An enabled command already counts as a way in. The export itself is tried only when the
        // command is disabled, to see that the project refuses as well.
        return command(cmdExportFile)->isEnabled()
               || secret->exportModule(m_folder.filePath("Out.js"), code()) == FileResult::Ok;
    }

    bool byMacroDialog()
    {
        // Puts an editor of the open project in front before the locked project becomes the active
        // one. isShown() can then only be true if the Edit button brought the locked module up.
        visitOpenProject();
        secret->activate();
        run(dlgMacro, [&] {
            retype(find<QLineEdit>("MacroNameEdit"), "Secret");
            find<QPushButton>("Edit")->click();
        });
        return isShown();
    }

    bool byBookmarks()
    {
        // The bookmark is set on the document itself, without an editor, and the jump then starts
        // from the open project.
        code()->document()->firstBlock().setBookMarkStatus(BookMarkStatus::Set);
        visitOpenProject();
        trigger(cmdNextBookmark);
        return isShown();
    }

    bool byTips()
    {
        QString tip;
        // The position is one past the start of the first Secret in the text, and so lies inside
        // the function's name.
        secret->codeModel()->infoText(&tip, code(), code()->text().indexOf("Secret") + 1, InfoKind::Quick);
        return tip.contains("Secret");
    }

    bool byDebugger()
    {
        // The script resets the debugger at the first stop. It is done only if the debugger
        // statement in the locked code really caused a stop.
        const StopScript stop(debugger(), {[&] { debugger().reset(); }});
        debugger().runFunction(*secret, "Secret");
        return stop.isDone();
    }

    /// A macro of the open project stops while one of the other waits for its form, further down the same stack.
    bool byCallStack()
    {
        bool reached = false;
        // Goes up the stack until a frame number is refused and tries to print the locked code
        // from every frame on the way. The reset afterwards ends the stopped run.
        const auto askEveryFrame = [&] {
            for (int frame = 0; debugger().setCurrentFrame(frame) == S_OK; ++frame)
                reached |= printsTheCode();
            debugger().reset();
        };
        const StopScript stop(debugger(), {askEveryFrame});
        QTimer user;
        // Without an interval the timer fires on each pass of the event loop. It waits until the
        // form of Ask is up and another macro may start, then stops itself and runs Visit, whose
        // debugger statement triggers the script.
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (debugger().canStart()) {
                user.stop();
                debugger().runFunction(*open, "Visit");
            }
        });
        // Must be started before Ask, since that call does not return while its form is waiting.
        user.start();
        debugger().runFunction(*secret, "Ask");
        return reached;
    }

    bool byImmediateWindow()
    {
        secret->activate();
        return printsTheCode();
    }

    bool byPropertyEditor()
    {
        FormModule* form = secret->formModules().first();
        const KTreeModel* model = window()->projectWidget()->model();
        const ModalResponder noPassword(QDialogButtonBox::Cancel);
        // Selects the form in the project tree and then activates it, so both routes to the
        // property editor are tried before its selection is compared.
        tree()->setCurrentIndex(model->indexOf(model->findModuleNode(secret->hostDocument(), form->id())));
        form->activate();
        return window()->propertyEditor()->shownSelection() == form->selection();
    }

    Project* open = nullptr;
    Project* secret = nullptr;

private:
    // Builds the project with its code and a form, sets lock and password through the property
    // dialog and saves the file that the constructor opens after the restart.
    void lockAndSave()
    {
        IKJSProject* project = &addProject({kCode});
        addForm();
        const auto steps = [&] {
            find<QCheckBox>("CBLockProject")->click();
            retype(find<QLineEdit>("LEPwd"), kPassword);
            retype(find<QLineEdit>("LEConfirmPwd"), kPassword);
            ok();
        };
        run(dlgProjectProperty, steps, project);
        QString error;
        ide().documents().first()->saveAs(path(), &error);
    }

    void visitOpenProject()
    {
        // Without a window manager nothing takes over from a dialog that has closed.
        QApplication::setActiveWindow(window());
        show(open->codeModules().first())->setFocus();
    }

    CodeModule* code() const { return secret->codeModules().first(); }
    KTreeView* tree() const { return window()->projectWidget()->treeView(); }
    bool isShown() const { return window()->currentCodeEditor()->moduleCode() == code(); }

    bool printsTheCode() const
    {
        // Output from an earlier attempt would count as a success, so the window is emptied first.
        window()->commandWidget()->clear();
        // Adding an empty string turns the function into its source text without calling it, so
        // its debugger statement is not reached.
        window()->enterKeyTrrigerHandler("Secret + ''");
        return window()->commandWidget()->toPlainText().contains("treasure");
    }

    // Holds the saved project and is deleted with its contents when the rig is destroyed.
    QTemporaryDir m_folder;
};

} // namespace

class ProjectLockTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs the same list twice on one rig. Before unlocking, no way may succeed; afterwards all
    // must. The second pass shows that a failure in the first was due to the lock and not to a
    // probe that never works.
    void onlyThePasswordOpensTheWaysToTheCode()
    {
        const std::pair<const char*, bool (LockRig::*)()> ways[] = {
            {"tree", &LockRig::byTree},
            {"find", &LockRig::byFind},
            {"export", &LockRig::byExport},
            {"macro dialog", &LockRig::byMacroDialog},
            {"bookmarks", &LockRig::byBookmarks},
            {"tips", &LockRig::byTips},
            {"debugger", &LockRig::byDebugger},
            {"call stack", &LockRig::byCallStack},
            {"immediate window", &LockRig::byImmediateWindow},
            {"property editor", &LockRig::byPropertyEditor},
        };
        LockRig rig;
        QFile file(rig.path());
        // The saved file must not contain the password as plain text.
        QVERIFY(file.open(QIODevice::ReadOnly) && !file.readAll().contains(kPassword));

        for (const auto& [name, reachesTheCode] : ways)
            QVERIFY2(!(rig.*reachesTheCode)(), name);
        rig.unlock();
        for (const auto& [name, reachesTheCode] : ways)
            QVERIFY2((rig.*reachesTheCode)(), name);
    }
};

ORV_TEST(ProjectLockTest)
#include "project_lock_test.moc"
