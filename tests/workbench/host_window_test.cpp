/*
 * Tests how the host's window and the editor's windows show, hide and close each other, also while
 * a message box is open or a macro is stopped. Each test has an EditorFixture of its own and works
 * through real clicks, keys and commands. A modal box runs a nested event loop, so its
 * ModalResponder must exist before the step that opens the box, and that step returns only when
 * the box is gone.
 */
#include "editor/code_edit.h"
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QListWidget>

class HostWindowTest : public QObject
{
    Q_OBJECT

    static HostWindow& shownHostWindow(EditorFixture& editor)
    {
        HostWindow& window = editor.workbench().hostWindow();
        window.bringToFront();
        return window;
    }

    /// Searches the window for a word it lacks, which brings up the "not found" box over it.
    static void findMissingIn(QWidget* window)
    {
        // Keys go to the application's focus widget, which exists only once one of its windows is
        // active. It is asked for again before each key because Ctrl+F moves the focus to the
        // search field. The caller must have a ModalResponder ready, or the last key would not
        // return.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "missing");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

private slots:
    void switchingMacrosOffEndsTheRunAndOnBringsTheTabsBack()
    {
        EditorFixture editor;
        Project& project = editor.addProject({"function a() {\n debugger;\n}", "", ""});
        editor.show(project.codeModules().last());
        QCheckBox* macros = shownHostWindow(editor).findChild<QCheckBox*>();
        const ModalResponder warning;

        // Queued, so the box is unticked from the event loop that runs while the macro is stopped,
        // not from within the signal. The run() below returns only because this ends the run.
        connect(&editor.debugger(), &Debugger::stopped, macros, &QCheckBox::click, Qt::QueuedConnection);
        project.functions()->item(0)->run(0, nullptr, nullptr);
        QCOMPARE(warning.count(), 1);
        QVERIFY(editor.window()->recentSubWindows().isEmpty());

        macros->click();
        // Only the tabs that were open come back: there are two for three modules, and the middle
        // one stays hidden.
        QCOMPARE(editor.window()->recentSubWindows().size(), 2);
        QVERIFY(!project.codeModules().at(1)->window()->isVisible());
    }

    // A box of a torn-out window holds back only that window, and the editor may be closed under it.
    void closingTheEditorUnderABoxOfItsOwnBringsTheWindowBack()
    {
        EditorFixture editor;
        editor.addModule("let a = 1;");
        QVERIFY(editor.trigger(cmdTabCreateIndividualWindow));
        const HostWindow& window = editor.workbench().hostWindow();
        QVERIFY(!window.isVisible());
        // The host hears of the close while the box is still up.
        const ModalResponder user([&editor](QWidget* box) {
            editor.window()->close();
            // The click waits in the queue, so close() returns before the box is answered. With
            // the box as context, the call is dropped if the box is destroyed first.
            QMetaObject::invokeMethod(
                box, [box] { ModalResponder::click(box, QDialogButtonBox::Ok); }, Qt::QueuedConnection);
        });

        QWidget* individual = editor.edit()->window();
        findMissingIn(individual);
        QCOMPARE(user.count(), 1);
        QVERIFY(!editor.ide().isEditorVisible());
        // The window may come back only after further events, hence the wait.
        QTRY_VERIFY(window.isVisible());
    }

    // Both ways of losing the editor must close the box: the user closing the main window, and the
    // host's notification.
    void hidingTheEditorClosesTheBoxesOfItsWindows_data()
    {
        QTest::addColumn<bool>("byHost");
        QTest::newRow("closed by the user") << false;
        QTest::newRow("hidden by the host") << true;
    }

    // The box stayed on the screen beside the workbench's window, with its nested loop running.
    void hidingTheEditorClosesTheBoxesOfItsWindows()
    {
        QFETCH(bool, byHost);
        EditorFixture editor;
        editor.addModule("let a = 1;");
        QVERIFY(editor.trigger(cmdTabCreateIndividualWindow));
        bool boxStayed = false;
        const ModalResponder user([&](QWidget* box) {
            if (byHost)
                editor.ide().notify(HostNotify::HideIde);
            else
                editor.window()->close();
            // Read at once, since the box has to be closed by the time the editor is hidden. If it
            // is still there it is answered, so that its loop ends and the test fails instead of
            // hanging.
            boxStayed = box->isVisible();
            if (boxStayed)
                ModalResponder::click(box, QDialogButtonBox::Ok);
        });

        QWidget* individual = editor.edit()->window();
        findMissingIn(individual);
        QCOMPARE(user.count(), 1);
        QVERIFY(!boxStayed);
        QVERIFY(!editor.ide().isEditorVisible() && !individual->isVisible());
    }

    void activatingADocumentShowsIt()
    {
        EditorFixture editor;
        Project& first = editor.addProject({""});
        editor.addProject({""});
        editor.window()->close();

        // The second project was added last, so finding the first one current shows that the keys
        // in the list chose it.
        QListWidget* list = shownHostWindow(editor).findChild<QListWidget*>();
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(editor.window()->isVisible());
        QCOMPARE(editor.ide().currentProject(), &first);
    }

    void savingAsksOverTheWindowThatItCameFrom()
    {
        EditorFixture editor;
        editor.addModule();
        // The host's window is in front when the command is given, so a dialog placed over the
        // frontmost window would get the wrong parent.
        shownHostWindow(editor);
        QWidget* parent = nullptr;
        const ModalResponder user([&parent](QWidget* dialog) {
            // The parent is noted while the dialog still exists. Closing the dialog then lets the
            // command return.
            parent = dialog->parentWidget();
            dialog->close();
        });
        QVERIFY(editor.trigger(cmdSave));
        QCOMPARE(parent, editor.window());
    }

    // Cancel has to stop the quit at both points: close() is refused, and the host is not told to
    // quit. The spy is connected before the close so that it would catch the signal.
    void quittingWaitsForAnAnswerAboutUnsavedWork()
    {
        EditorFixture editor;
        editor.addModule("work");
        HostWindow& window = shownHostWindow(editor);
        const QSignalSpy quit(&window, &HostWindow::quitRequested);
        const ModalResponder user(QDialogButtonBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(user.texts(), QStringList{"Save the changes to Document1?"});
        QVERIFY(quit.isEmpty());
    }
};

ORV_TEST(HostWindowTest)
#include "host_window_test.moc"
