/*
 * Sends the editor the notifications a host would send, and some user commands, and checks the
 * resulting boxes, windows, texts and focus. A ModalResponder created before the call answers and
 * records boxes, so an empty record shows that none appeared. Tabs are compared through gridOf, a
 * short text for the windows in the main area. Most cases use one fixture and go through several
 * notifications in order, each step relying on the state the previous one left.
 */
#include "area_helpers.h"
#include "editor/code_edit.h"
#include "host/document/code_document.h"
#include "host/runtime/system.h"
#include "mainwindow/areas/guide_widget.h"
#include "mainwindow/events.h"
#include "support/modal.h"
#include "support/test_main.h"
#include "toolwindows/immediate/command_widget.h"

#include <QAbstractItemView>
#include <QCryptographicHash>
#include <QLineEdit>

class NotificationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Engine text is shown as it is, so markup and %1 must survive unformatted. A text containing
    // BREAKPOINT brings up no box at all. Otherwise the leading Uncaught is dropped, and of
    // several lines the first two are kept, which leaves out the call stack.
    void engineMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString phrase = "ReferenceError: Invalid left-hand side in assignment";
        QTest::newRow("plain") << "Error: <b>%1</b>"
                               << "Error: <b>%1</b>";
        QTest::newRow("breakpoint") << "No BREAKPOINT here"
                                    << "";
        QTest::newRow("one line") << "Uncaught " + phrase << phrase;
        QTest::newRow("three lines") << "Uncaught " + phrase + "\n1 = 2\nat f" << phrase + "\n1 = 2";
    }

    void engineMessages()
    {
        QFETCH(QString, text);
        EditorFixture editor;
        const ModalResponder box;
        editor.ide().notify(HostNotify::EngineErrorText, nullptr, 0, toWide(text));
        QTEST(box.lastText(), "shown");
    }

    // The place is put in front of the message without digit grouping, 1200 and not 1,200. The %2
    // in the message must not be taken for a placeholder when the text is put together.
    void errorWithLocationNamesItsPlace()
    {
        EditorFixture editor;
        const ModalResponder box;
        const QString text = "SyntaxError: Identifier '%2' has already been declared";
        vloErrorLocation location;
        location.line = 1200;
        location.column = 7;
        editor.ide().notify(HostNotify::ErrorWithLocation, nullptr, toWide(text), &location);
        QCOMPARE(box.lastText(), "Line 1200 Column 7:\n" + text);
    }

    // Two tabs and the one that the split adds make three windows. Turning macros on leaves them
    // alone; turning them off closes all three but warns a single time, not once per window.
    void switchingMacrosOffClosesTheWindowsAndWarnsOnce()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        IKJSProject* project = editor.ide().currentProject();
        QVERIFY(editor.trigger(cmdSplitDown));
        const ModalResponder box;

        editor.ide().notify(HostNotify::ProjectMacrosToggled, project, 1);
        QCOMPARE(editor.window()->allSubWindows().size(), 3);
        QCOMPARE(box.count(), 0);
        editor.ide().notify(HostNotify::ProjectMacrosToggled, project, 0);
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "");
        QCOMPARE(box.texts(), QStringList{"The macros in this project are disabled."});
    }

    void hostScrollsFocusesAndClosesWindows()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        CodeModule* module = editor.addModule(QString(500, '\n'));
        int topLine = 200;
        editor.ide().notify(HostNotify::CodeWindowTopLine, module->window(), &topLine);
        // Repainting the cursor must not scroll the editor back, so the top line is checked after
        // it.
        editor.ide().notify(HostNotify::RepaintCursor, module->window());
        QCOMPARE(editor.edit()->firstVisibleBlock().blockNumber(), topLine);

        // Puts the focus elsewhere first, so that the next notification has to move it.
        editor.window()->commandWidget()->setFocus();
        editor.ide().notify(HostNotify::FocusModuleWindow, subs[0]->moduleWindow());
        QVERIFY(subs[0]->isVisible() && subs[0]->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(editor.window()->activeSubWindow(), subs[0]);

        QVERIFY(editor.trigger(cmdTabCreateIndividualWindow));
        // The pointer turns null when the window is deleted. That happens later than the
        // notification, so it is awaited.
        const QPointer<QWidget> individual = subs[0]->window();
        // Closing removes the tabs, but the sub window objects remain: subs[1] is used again
        // below.
        for (const KxOrvSubWindow* sub : subs)
            editor.ide().notify(HostNotify::CloseModuleWindow, sub->moduleWindow());
        QTRY_VERIFY(!individual);
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "3");

        // A window without a tab takes none of these, and comes back when it is activated.
        for (const HostNotify code : {HostNotify::FocusModuleWindow, HostNotify::CloseModuleWindow})
            editor.ide().notify(code, subs[1]->moduleWindow());
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "3");
        editor.ide().notify(HostNotify::ActivateModuleWindow, subs[1]->moduleWindow());
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "3 2");
    }

    void hostAsksForAProjectsPassword()
    {
        EditorFixture editor;
        ProjectData data;
        data.lock = true;
        // The project keeps the password as a SHA-256 digest in hexadecimal, so the test has to
        // build it in the same form.
        data.digest = QCryptographicHash::hash("sesame", QCryptographicHash::Sha256).toHex();
        Project& project = editor.ide().addDocument(data)->project();
        const ModalResponder user([](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "sesame");
            ModalResponder::click(dialog, QDialogButtonBox::Ok);
        });
        // Without a project there is nothing to ask for, so no dialog may open.
        editor.ide().notify(HostNotify::ProjectPassword);
        QCOMPARE(user.count(), 0);
        editor.ide().notify(HostNotify::ProjectPassword, &project);
        QVERIFY(isOpenToEditor(&project));
    }

    // Both notifications that normally bring up a module's window must be ignored while the
    // project is locked.
    void lockedProjectOpensNoWindow()
    {
        EditorFixture editor;
        ProjectData data;
        data.lock = true;
        data.digest = "00";
        data.modules.append({"Secret", ModuleKind::Code, "1"});
        IKOrvModuleWindow* window = editor.ide().addDocument(data)->project().codeModules().first()->window();
        editor.ide().notify(HostNotify::ModuleWindowShow, window, 1);
        editor.ide().notify(HostNotify::CreateSourceWindow, window);
        QVERIFY(editor.window()->allSubWindows().isEmpty());
    }

    // In a tab text a single & marks a shortcut key, so the title has to double it. The %2 in the
    // project name must pass through unchanged, although document and module name are added after
    // it.
    void titlesFollowRenames()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 1);
        subs[0]->module()->setName(toWide("Tools"));
        editor.ide().currentProject()->setName(toWide("R&D %2"));
        QCOMPARE(subs[0]->tabWindow()->tabText(0), "R&&D %2 (Document1) - Tools");
    }

    void hostAppendsAndDisables()
    {
        EditorFixture editor;
        const QString text = "b();";
        // With no module open there is no editor to append to. The text must be dropped and not
        // kept for later, or it would appear twice below.
        editor.ide().notify(HostNotify::AppendToCodeEditor, nullptr, vloValue::holding(text));
        CodeModule* module = editor.addModule("a();");
        editor.ide().notify(HostNotify::AppendToCodeEditor, nullptr, vloValue::holding(text));
        // The appended text starts on a line of its own, although the module's text had no line
        // break at its end.
        QCOMPARE(module->document()->toPlainText(), "a();\nb();");

        for (const bool disable : {true, false}) {
            // The argument is 1 to disable and 0 to enable, the reverse of what the notification's
            // name suggests.
            editor.ide().notify(HostNotify::EnableIde, nullptr, int(disable));
            QCOMPARE(IsWindowEnabled(editor.window()->winId()), !disable);
            QCOMPARE(editor.edit()->isEditable(), !disable);
        }
    }

    // While the host waits in its event loop, the run command just ends that wait and must not
    // open the macro dialog. The timer is set first because the notification does not return until
    // the loop ends; it fires once the loop is running.
    void runOnlyEndsTheHostsWait()
    {
        EditorFixture editor;
        editor.addModule();
        const ModalResponder macroDialog;
        QTimer::singleShot(0, this, [&] { editor.trigger(cmdRunMacro); });
        editor.ide().notify(HostNotify::RunEventLoop);
        QCOMPARE(macroDialog.count(), 0);
    }

    void runStartsTheFunctionAtTheCaretOrAsks()
    {
        EditorFixture editor;
        CodeModule* module = editor.addModule("function a() {\n console.log('ran');\n}\nfunction b(x) {\n\n}\n");
        const ModalResponder macroDialog(QDialogButtonBox::Cancel);
        module->gotoLine(2);
        QVERIFY(editor.trigger(cmdRunMacro));
        QVERIFY(editor.window()->commandWidget()->toPlainText().contains("ran"));
        QCOMPARE(macroDialog.count(), 0);

        module->gotoLine(5);
        QVERIFY(!editor.trigger(cmdStepInto));
        QVERIFY(editor.trigger(cmdRunMacro));
        QCOMPARE(macroDialog.count(), 1);
    }

    // The event carries a bare pointer to a function, and the module is removed before the event
    // is delivered. The handler must therefore check that the function still exists before it uses
    // the pointer; no output shows that nothing ran.
    void postedFunctionMayBeGone()
    {
        EditorFixture editor;
        CodeModule* module = editor.addModule("function a() { console.log('ran'); }");
        IKJSFunction* function = module->project()->functions()->item(0);
        QCoreApplication::postEvent(editor.window(), new KEventArg1<IKJSFunction*>(evtRunMacroFunction, function));
        module->remove();
        QCoreApplication::processEvents();
        QVERIFY(!editor.window()->commandWidget()->hasText());
    }

    void immediateLineRunsUnlessMacrosAreOff()
    {
        EditorFixture editor;
        Project& project = editor.addProject();
        // The leading ? asks for the value to be printed and is removed together with the spaces;
        // the second one belongs to the expression and must stay. The condition is true, so 6 * 7
        // = 42 is printed.
        editor.window()->enterKeyTrrigerHandler("  ?true ? 6 * 7 : 0");
        QVERIFY(editor.window()->commandWidget()->toPlainText().contains("42"));

        const ModalResponder box;
        project.setMacrosEnabled(false);
        // The result would be 43, so its absence shows that the line was not run.
        editor.window()->enterKeyTrrigerHandler("40 + 3");
        QCOMPARE(box.lastText(), "The macros in this project are disabled.");
        QVERIFY(!editor.window()->commandWidget()->toPlainText().contains("43"));
    }

    // The first box lists objects, the second their events. Choosing an event writes a handler
    // into the module, and moving the caret into a handler selects its event in return.
    void objectAndEventBarLeadsToProceduresAndFollowsTheCaret()
    {
        EditorFixture editor;
        editor.addForm();
        CodeModule* module = editor.addModule("function plain() {\n}\n");
        const auto combos = editor.window()->findChild<KGuideWidget*>()->findChildren<QComboBox*>();
        QComboBox* objects = combos[0];
        QComboBox* events = combos[1];
        QCOMPARE(objects->currentText(), "UserForm1");
        // No event is selected, as the caret is not in a handler.
        QCOMPARE(events->currentIndex(), -1);

        events->setFocus();
        QTest::keyClick(events, Qt::Key_Down);
        QVERIFY(events->view()->isVisible());
        const QString event = events->itemText(0);
        QTest::keyClick(events->view(), Qt::Key_Return);
        QVERIFY(module->document()->toPlainText().contains("function UserForm1_" + event));

        module->gotoLine(2);
        QCOMPARE(events->currentIndex(), -1);
        module->gotoLine(6);
        QCOMPARE(events->currentText(), event);
        // Emitted directly, because setting the index the box already has would send no signal.
        emit objects->currentIndexChanged(0);
        QCOMPARE(events->currentIndex(), -1);
        QVERIFY(editor.trigger(cmdTabCloseAll));
        QCOMPARE(objects->count(), 0);
    }
};

ORV_TEST(NotificationsTest)
#include "notifications_test.moc"
