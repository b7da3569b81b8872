/*
 * Drives the project tree through clicks, keys and commands, and through changes made in the host,
 * then compares the tree with strings. ExplorerRig opens the documents, finds nodes by name and
 * writes the tree out in two forms: shown() follows the expanded rows by plain name, state() lists
 * all nodes with their marks. Locked and unviewable projects and refused names raise modal boxes,
 * so a ModalResponder has to be in place before the action that opens one.
 */
#include "editor/code_editor.h"
#include "framework/commands/command.h"
#include "model/project.h"
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/test_main.h"
#include "toolwindows/project/project_explore_widget.h"
#include "toolwindows/project/project_name.h"
#include "toolwindows/project/tree_model.h"
#include "toolwindows/project/tree_view.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QCryptographicHash>
#include <QLineEdit>

#include <functional>

namespace {

// Every change of the tree is watched by Qt's model tester.
class ExplorerRig : public EditorFixture
{
public:
    // Made without a mode, the tester reports a broken model as a Qt Test failure. The model is
    // also its parent and deletes it.
    ExplorerRig() { new QAbstractItemModelTester(model(), model()); }

    KxOrvProjectExploreWidget* explorer() const { return window()->projectWidget(); }
    KTreeView* view() const { return explorer()->treeView(); }
    KTreeModel* model() const { return explorer()->model(); }

    Project& addNamedProject(const QString& name, const QByteArray& password = {})
    {
        // A project "A" gets a code module "ACode" and a form "AForm". A password that is not
        // empty locks the project, and the digest is the SHA-256 of its bytes written as hex.
        ProjectData data;
        data.name = name;
        data.modules = {{name + "Code", ModuleKind::Code, "work();"}, {name + "Form", ModuleKind::Form, {}}};
        data.lock = !password.isEmpty();
        if (data.lock)
            data.digest = QCryptographicHash::hash(password, QCryptographicHash::Sha256).toHex();
        return ide().addDocument(data)->project();
    }

    // The rows that the user sees, with the children of each in brackets.
    QString shown(const QModelIndex& parent = {}) const
    {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            // A collapsed node is not entered, and an expanded one without children gets no
            // brackets, so "A[Sources Forms]" can mean folders that are empty or shut.
            const QString children = view()->isExpanded(index) ? shown(index) : QString();
            rows.append(index.data(Qt::EditRole).toString() + (children.isEmpty() ? "" : '[' + children + ']'));
        }
        return rows.join(' ');
    }

    // Every node, shown or not, as "text" with + when expanded, * when current and ! when selected.
    QString state(const QModelIndex& parent = {}) const
    {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            // The display text of a project carries its document name, as in "A (name)", where
            // EditRole in shown() gives the bare name. The marks come in the order + * ! and stand
            // before the children.
            QString text = index.data().toString();
            text += view()->isExpanded(index) ? "+" : "";
            text += index == view()->currentIndex() ? "*" : "";
            text += view()->selectionModel()->isSelected(index) ? "!" : "";
            const QString children = state(index);
            rows.append(text + (children.isEmpty() ? "" : '[' + children + ']'));
        }
        return rows.join(' ');
    }

    QModelIndex node(const QString& name) const
    {
        // Searches shut branches too and stops at the first hit, so with two projects open "Forms"
        // is the folder of the first one. A name not found gives an invalid index.
        return model()->match(model()->index(0, 0), Qt::EditRole, name, 1, Qt::MatchRecursive).value(0);
    }

    QString current() const { return view()->currentIndex().data(Qt::EditRole).toString(); }

    // Leaves the focus in the tree.
    void click(const QString& name) const
    {
        // The row must be in view, or visualRect() gives no point that the viewport can be clicked
        // at.
        view()->scrollTo(node(name));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(node(name)).center());
        view()->setFocus();
    }

    void doubleClick(const QString& name) const
    {
        click(name);
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(node(name)).center());
    }

    // Renames through the command and the editor that it opens in the row. A failed check returns
    // from this helper alone, so the calling test still runs on and may fail later for the same
    // cause.
    void rename(const QString& name, const QString& newName) const
    {
        click(name);
        QVERIFY(trigger(cmdRenameModule));
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        // The old name is selected as a whole, so the typing below replaces it and needs no
        // clearing.
        QCOMPARE(edit->selectedText(), name);
        QTest::keyClicks(edit, newName);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(!view()->isPersistentEditorOpen(view()->currentIndex()));
        // The name goes to the host after the view has let go of the editor.
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace

class ProjectExplorerTest : public QObject
{
    Q_OBJECT

private slots:
    void projectNames()
    {
        for (const char* name : {"Budget", "My project", "  padded ", "v1.2", "预算"})
            QVERIFY2(isValidProjectName(name), name);
        // Refused are blank names, names that end in a dot even with a space after it, and the
        // characters that Windows bars from file names.
        for (const char* name :
             {"", " \t", "end.", "end. ", "a/b", "a\\b", "a:b", "a*", "a?", "a\"", "<a", "a>", "a|b"})
            QVERIFY2(!isValidProjectName(name), name);
    }

    void followsTheHost()
    {
        ExplorerRig rig;
        Project& first = rig.addNamedProject("A");
        rig.addNamedProject("B");
        rig.addNamedProject("C");
        QCOMPARE(rig.node("A").data().toString(), "A (" + documentName(first.hostDocument()) + ')');
        rig.view()->collapse(rig.node("A"));
        rig.ide().closeDocument(rig.ide().documents()[1]);
        QCOMPARE(rig.shown(), "A C[Sources[CCode] Forms[CForm]]");
        rig.view()->expand(rig.node("A"));

        QList<IKJSModuleCode*> destroyed;
        connect(rig.explorer(), &KxOrvProjectExploreWidget::codeModuleDestroy, this,
                [&](IKJSModuleCode* module) { destroyed.append(module); });
        IKJSModuleCode* code = first.codeModules().first();
        rig.click("ACode");
        code->remove();
        first.formModules().first()->remove();
        // The folders stay when their last module goes. The signal came for the code module and
        // not for the form.
        QCOMPARE(rig.shown(), "A[Sources Forms] C[Sources[CCode] Forms[CForm]]");
        QCOMPARE(destroyed, QList<IKJSModuleCode*>({code}));
        // The list dies before rig, which was declared earlier, so the lambda must be cut off
        // before rig's teardown can emit the signal again.
        rig.explorer()->disconnect(this);
    }

    void closingADocumentLeavesTheOthersAsTheyWere_data()
    {
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("shown");
        // In each row the project node that is left becomes current, even when the current node
        // was in that project and not in the closed one.
        QTest::addColumn<QString>("currentAfter");
        const QString a = "A[Sources[ACode ATools] Forms[AForm]]";
        const QString b = "B[Sources[BCode BTools] Forms[BForm]]";
        QTest::newRow("a module of the last") << true << "B"
                                              << "BTools" << a << "A";
        QTest::newRow("a form of the first") << true << "A"
                                             << "AForm" << b << "B";
        QTest::newRow("a folder") << true << "A"
                                  << "Sources" << b << "B";
        QTest::newRow("the project") << true << "B"
                                     << "B" << a << "A";
        QTest::newRow("in the other") << true << "B"
                                      << "ACode" << a << "A";
        // Without folders the modules stand in the order they were added, so the form comes
        // between the two code modules.
        QTest::newRow("without folders") << false << "A"
                                         << "ACode"
                                         << "B[BCode BForm BTools]"
                                         << "B";
    }

    void closingADocumentLeavesTheOthersAsTheyWere()
    {
        QFETCH(bool, folders);
        QFETCH(QString, closed);
        QFETCH(QString, current);
        ExplorerRig rig;
        Document* closing = nullptr;
        QList<IKJSModuleCode*> codes;
        for (const QString name : {"A", "B"}) {
            Project& project = rig.addNamedProject(name);
            project.addModule({name + "Tools", ModuleKind::Code, {}});
            if (name == closed) {
                closing = rig.ide().documents().last();
                for (CodeModule* code : project.codeModules())
                    codes.append(code);
            }
        }
        if (!folders) {
            rig.click("A");
            QVERIFY(rig.trigger(cmdToggleFolders));
        }
        QList<IKJSModuleCode*> destroyed;
        connect(rig.explorer(), &KxOrvProjectExploreWidget::codeModuleDestroy, this,
                [&](IKJSModuleCode* module) { destroyed.append(module); });
        rig.click(current);
        QCOMPARE(rig.current(), current);

        rig.ide().closeDocument(closing);
        QTEST(rig.shown(), "shown");
        QTEST(rig.current(), "currentAfter");
        QCOMPARE(rig.view()->selectionModel()->selectedIndexes(), {rig.view()->currentIndex()});
        // The closed project's code modules are announced once each and in their own order, and
        // its form is not among them.
        QCOMPARE(destroyed, codes);
        rig.explorer()->disconnect(this);
    }

    void insertsIntoTheCurrentNodesProjectAndTogglesFolders()
    {
        ExplorerRig rig;
        rig.view()->setFocus();
        QVERIFY(!rig.command(cmdInsertModule)->isEnabled());
        Project& first = rig.addNamedProject("A");
        rig.addNamedProject("B");
        rig.view()->collapse(rig.node("B"));

        // This is A's folder, the first of that name. A folder can be neither renamed nor deleted,
        // but it still tells which project an insertion is for.
        rig.click("Forms");
        QVERIFY(!rig.command(cmdRenameModule)->isEnabled() && !rig.command(cmdDeleteModule)->isEnabled());
        QVERIFY(rig.trigger(cmdInsertModule));
        QCOMPARE(rig.current(), "Module1");
        QVERIFY(first.isModified());

        rig.click("Forms");
        QVERIFY(rig.trigger(cmdToggleFolders));
        QCOMPARE(rig.shown(), "A[ACode AForm Module1] B");
        // The chosen folder is gone, so its project takes over as current. The form chosen below
        // exists in both layouts and stays current.
        QCOMPARE(rig.current(), "A");

        rig.click("AForm");
        QVERIFY(rig.trigger(cmdToggleFolders));
        QCOMPARE(rig.shown(), "A[Sources[ACode Module1] Forms[AForm]] B");
        QCOMPARE(rig.current(), "AForm");
    }

    // What the user sees after each step that the host takes: the order of the nodes, their texts, which are
    // expanded, and the current and selected node.
    void keepsOrderTextsAndCurrentNodeThroughEachStep()
    {
        ExplorerRig rig;
        const auto open = [&rig](const QString& name, const QVector<ModuleData>& modules, const QByteArray& password) {
            ProjectData data;
            data.name = name;
            data.modules = modules;
            data.lock = !password.isEmpty();
            if (data.lock)
                data.digest = QCryptographicHash::hash(password, QCryptographicHash::Sha256).toHex();
            return &rig.ide().addDocument(data)->project();
        };
        const auto module = [&rig](const QString& name) { return KTreeModel::itemAt(rig.node(name))->module(); };

        // Each step starts from the tree that the one before it left, so the order matters and a
        // new step changes what the later ones must expect. %1 is the first open document's name,
        // %2 the second's.
        const struct
        {
            const char* step;
            std::function<void()> take;
            QString expected;
        } steps[] = {
            {"open a project with code modules and a form",
             [&] {
                 // Opening makes the first code module current and expands the project with its
                 // folders.
                 open("A",
                      {{"One", ModuleKind::Code, {}}, {"Dialog", ModuleKind::Form, {}}, {"Two", ModuleKind::Code, {}}},
                      {});
             },
             "A (%1)+[Sources+[One*! Two] Forms+[Dialog]]"},
            {"open a locked project",
             [&] {
                 // A locked project comes shut and is itself current. Its modules are in the model
                 // all the same, which is why state() lists them.
                 open("B", {{"BCode", ModuleKind::Code, {}}, {"BForm", ModuleKind::Form, {}}}, "secret");
             },
             "A (%1)+[Sources+[One Two] Forms+[Dialog]] B (%2)*![Sources[BCode] Forms[BForm]]"},
            {"insert a module",
             [&] {
                 rig.click("Two");
                 QVERIFY(rig.trigger(cmdInsertModule));
             },
             "A (%1)+[Sources+[One Two Module1*!] Forms+[Dialog]] B (%2)[Sources[BCode] Forms[BForm]]"},
            {"insert a form",
             [&] {
                 rig.click("One");
                 QVERIFY(rig.trigger(cmdInsertUserForm));
             },
             "A (%1)+[Sources+[One Two Module1] Forms+[Dialog UserForm1*!]] B (%2)[Sources[BCode] Forms[BForm]]"},
            {"rename a module", [&] { rig.rename("One", "Zeta"); },
             "A (%1)+[Sources+[Zeta*! Two Module1] Forms+[Dialog UserForm1]] B (%2)[Sources[BCode] Forms[BForm]]"},
            {"rename a project", [&] { rig.rename("A", "Budget"); },
             "Budget (%1)+*![Sources+[Zeta Two Module1] Forms+[Dialog UserForm1]] B (%2)[Sources[BCode] Forms[BForm]]"},
            {"remove the current module",
             [&] {
                 rig.click("Two");
                 // The node after the removed one becomes current, here Module1.
                 module("Two")->remove();
             },
             "Budget (%1)+[Sources+[Zeta Module1*!] Forms+[Dialog UserForm1]] B (%2)[Sources[BCode] Forms[BForm]]"},
            {"remove another module",
             [&] {
                 rig.click("Zeta");
                 module("Dialog")->remove();
             },
             "Budget (%1)+[Sources+[Zeta*! Module1] Forms+[UserForm1]] B (%2)[Sources[BCode] Forms[BForm]]"},
            {"unlock a project",
             [&] {
                 // The key below opens the password box and returns once that is closed, so the
                 // responder must be waiting first. Unlocking expands the project but not its
                 // folders.
                 const ModalResponder unlock([](QWidget* dialog) {
                     QTest::keyClicks(dialog->findChild<QLineEdit*>(), "secret");
                     QTest::keyClick(dialog, Qt::Key_Return);
                 });
                 rig.click("B");
                 QTest::keyClick(rig.view(), Qt::Key_Right);
             },
             "Budget (%1)+[Sources+[Zeta Module1] Forms+[UserForm1]] B (%2)+*![Sources[BCode] Forms[BForm]]"},
            {"a project becomes unviewable",
             [&] {
                 open("C", {{"CCode", ModuleKind::Code, {}}}, {})->setViewable(false);
                 rig.view()->collapse(rig.node("C"));
             },
             "Budget (%1)+[Sources+[Zeta Module1] Forms+[UserForm1]] B (%2)+[Sources[BCode] Forms[BForm]] C "
             "(%3)[Sources+[CCode*!] Forms]"},
            {"hide the folders",
             [&] {
                 rig.click("Zeta");
                 QVERIFY(rig.trigger(cmdToggleFolders));
             },
             "Budget (%1)+[Zeta*! Module1 UserForm1] B (%2)+[BCode BForm] C (%3)[CCode]"},
            {"add a module without folders", [&] { QVERIFY(rig.trigger(cmdInsertModule)); },
             "Budget (%1)+[Zeta Module1 UserForm1 Module2*!] B (%2)+[BCode BForm] C (%3)[CCode]"},
            {"show the folders",
             [&] {
                 // The folders come back expanded in the expanded projects, B's too though they
                 // were shut before they were hidden. Those of the collapsed C come back shut.
                 rig.click("BCode");
                 QVERIFY(rig.trigger(cmdToggleFolders));
             },
             "Budget (%1)+[Sources+[Zeta Module1 Module2] Forms+[UserForm1]] B (%2)+[Sources+[BCode*!] Forms+[BForm]] "
             "C (%3)[Sources[CCode] Forms]"},
        };
        for (const auto& step : steps) {
            step.take();
            QCoreApplication::sendPostedEvents();
            // %1, %2, ... stand for the names of the open documents.
            QString expected = step.expected;
            const QVector<Document*> documents = rig.ide().documents();
            // Goes down from the highest number, as %1 would also match the start of %10.
            for (int number = documents.size(); number >= 1; --number)
                expected.replace('%' + QString::number(number), documentName(documents[number - 1]));
            // Both texts go into one arg() call, so a percent sign in the first is not taken for a
            // place to fill.
            QVERIFY2(rig.state() == expected, qPrintable(QString("%1: %2").arg(step.step, rig.state())));
        }
    }

    void opensAndActivatesModules()
    {
        ExplorerRig rig;
        Project& project = rig.addProject({"one();", "two();"});
        const QVector<CodeModule*> modules = project.codeModules();
        // A double click opens the module. Below, making a node current, by click or by key, is
        // enough to switch modules.
        rig.doubleClick("Module2");
        QCOMPARE(rig.window()->currentCodeEditor()->moduleCode(), modules[1]);
        rig.click("Module1");
        QCOMPARE(rig.window()->currentCodeEditor()->moduleCode(), modules[0]);

        // The key moves the tree to Module2 and activates it, yet the focus stays in the tree so
        // that the next key goes there too.
        QTest::keyClick(rig.view(), Qt::Key_Down);
        QCOMPARE(project.activeModule(), modules[1]);
        QVERIFY(rig.view()->hasFocus());
    }

    void renamesInPlace()
    {
        ExplorerRig rig;
        Project& project = rig.addNamedProject("A");
        rig.rename("ACode", "Tools");
        rig.rename("A", "Budget");
        QCOMPARE(project.name(), "Budget");

        // Declared after the two good renames, so the count is for the refused one alone. The form
        // already has the name asked for.
        const ModalResponder refusals;
        rig.rename("Tools", "AForm");
        QCOMPARE(refusals.count(), 1);
        QCOMPARE(rig.shown(), "Budget[Sources[Tools] Forms[AForm]]");
    }

    void namesThatShowAsOthersAreRefused_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("name");
        for (const char* node : {"A", "ACode"}) {
            // Gives ten rows, five characters for each of two nodes. "Tour", U+200B and "x"
            // together look like "Tourx".
            for (const QChar c : QString::fromUtf16(u"\u200B\u200C\u202E\u2067\uFEFF"))
                QTest::addRow("U+%04X in %s", c.unicode(), node) << node << "Tour" + QString(c) + "x";
        }
    }

    // Typed, such a character cannot be seen; pasted, it would go unnoticed.
    void namesThatShowAsOthersAreRefused()
    {
        QFETCH(QString, node);
        QFETCH(QString, name);
        ExplorerRig rig;
        rig.addNamedProject("A");
        QApplication::clipboard()->setText(name);
        const ModalResponder refusal;
        rig.click(node);
        QVERIFY(rig.trigger(cmdRenameModule));
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The editor takes the character as it is, and the refusal comes when the name is
        // committed.
        QCOMPARE(edit->text(), name);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(refusal.count(), 1);
        QCOMPARE(refusal.lastText(), "Not a legal object name");
        QCOMPARE(rig.shown(), "A[Sources[ACode] Forms[AForm]]");
    }

    // The refusal's box has an event loop of its own, in which the host may move the tree to another
    // node and so close the editor.
    void theTreeMayMoveOnWhileARefusedNameIsShown()
    {
        ExplorerRig rig;
        Project& project = rig.addNamedProject("A");
        rig.click("ACode");
        QVERIFY(rig.trigger(cmdRenameModule));
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        // The form has this name already, so it will be refused when the editor loses the focus.
        QTest::keyClicks(edit, "AForm");

        const ModalResponder refusal([&project](QWidget* box) {
            project.formModules().first()->window()->activate();
            // The box's loop turns on before the box is answered, as it does for a user.
            QTimer::singleShot(0, box, [box] { ModalResponder::click(box, QDialogButtonBox::Ok); });
        });
        // Taking the focus from the editor commits the name and so brings up the box.
        rig.view()->setFocus();
        QTRY_COMPARE(refusal.count(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(rig.current(), "AForm");
        QCOMPARE(rig.shown(), "A[Sources[ACode] Forms[AForm]]");
        // No editor may be left behind in the row that the tree has moved away from.
        QVERIFY(!rig.view()->findChild<QLineEdit*>());
    }

    void aLockedProjectOpensOnlyToItsPassword()
    {
        ExplorerRig rig;
        rig.addNamedProject("A", "secret");
        QCOMPARE(rig.shown(), "A");
        rig.click("A");
        for (const int id : {cmdInsertModule, cmdRenameModule, cmdToggleFolders})
            QVERIFY(!rig.command(id)->isEnabled());
        // The node exists in the model, so the lock has to hold there as well as in the commands.
        QVERIFY(!rig.model()->setData(rig.node("ACode"), "Renamed"));

        // Right expands one node and asterisk the whole branch, so both must ask for the password.
        // Cancelled, they leave no row in view below A.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Asterisk}) {
            const ModalResponder cancel(QDialogButtonBox::Cancel);
            QTest::keyClick(rig.view(), key);
            QCOMPARE(cancel.count(), 1);
            QCOMPARE(rig.shown(), "A");
            QVERIFY(!rig.view()->indexBelow(rig.node("A")).isValid());
        }

        const ModalResponder unlock([](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "secret");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::keyClick(rig.view(), Qt::Key_Right);
        QCOMPARE(rig.shown(), "A[Sources Forms]");
        rig.view()->expand(rig.node("Sources"));
        rig.doubleClick("ACode");
        QVERIFY(rig.window()->currentCodeEditor());
    }

    void aDocumentMayCloseWhileItsPasswordIsAskedFor()
    {
        ExplorerRig rig;
        rig.addNamedProject("A", "secret");
        rig.click("A");
        const ModalResponder close([&rig](QWidget* dialog) {
            // The document goes while the key press is still waiting for the box, so the node it
            // was meant to expand is gone when the box returns.
            rig.ide().closeDocument(rig.ide().documents().first());
            dialog->close();
        });
        QTest::keyClick(rig.view(), Qt::Key_Right);
        QCOMPARE(close.count(), 1);
        QCOMPARE(rig.shown(), "");
    }

    void anUnviewableProjectStaysShut()
    {
        ExplorerRig rig;
        rig.addNamedProject("A").setViewable(false);
        rig.view()->collapse(rig.node("A"));
        const ModalResponder warning;
        // A double click expands a node in a tree view by default. Here it brings the warning and
        // A stays shut.
        rig.doubleClick("A");
        QVERIFY(warning.lastText().contains("Project is unviewable"));
        QCOMPARE(rig.shown(), "A");
    }
};

ORV_TEST(ProjectExplorerTest)
#include "project_explorer_test.moc"
