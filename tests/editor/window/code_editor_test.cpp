/*
 * Tests the editor window's commands across modules and projects: bookmarks, breakpoints, jumping
 * to event functions, error reports, second windows and closing. Each test sets up modules through
 * EditorRig, acts through a command, a key or a method of the editor, and checks which module and
 * line it ends on. Marks are kept in the documents, so bookmark() can set them there without
 * showing the module or moving a cursor. Counts and commands of the editor gather these marks from
 * the open documents, except those of locked projects.
 */
#include "editor_rig.h"
#include "framework/commands/command.h"
#include "host/document/foldable_blocks.h"
#include "mainwindow/areas/sub_window.h"
#include "model/project.h"
#include "support/modal.h"
#include "support/test_main.h"

namespace {

void bookmark(CodeModule* module, int line)
{
    module->document()->findBlockByNumber(line).setBookMarkStatus(BookMarkStatus::Set);
}

} // namespace

class CodeEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void bookmarksAreVisitedAcrossOpenModules()
    {
        EditorRig rig(EditorRig::numberedLines(6));
        CodeModule* closed = rig.addModule(EditorRig::numberedLines(6));
        CodeModule* other = rig.addModule(EditorRig::numberedLines(6));
        closed->window()->setVisible(false);
        rig.show(rig.module);
        // With no bookmark anywhere there is nothing to go to, so the command is off.
        QVERIFY(!rig.command(cmdNextBookmark)->isEnabled());

        rig.goTo(1, 3);
        rig.press(Qt::Key_F2, Qt::ControlModifier);
        QVERIFY(rig.trigger(cmdNextBookmark));
        // A single bookmark is its own successor. The cursor moves from column 3 to the start of
        // the line.
        QCOMPARE(rig.edit()->textCursor().position(), rig.line(1).position());

        bookmark(rig.module, 4);
        bookmark(closed, 0);
        bookmark(other, 2);
        bookmark(other, 5);
        const auto visit = [&](int command) {
            QStringList stops;
            // Stops early if the command is refused, which would show as a list shorter than four.
            for (int i = 0; i < 4 && rig.trigger(command); ++i)
                stops.append(fromWide(rig.editor()->moduleCode()->name()) + ':' + QString::number(rig.cursorLine()));
            return stops;
        };
        QCOMPARE(visit(cmdNextBookmark), QStringList({"Module1:4", "Module3:2", "Module3:5", "Module1:1"}));
        QCOMPARE(visit(cmdPreviousBookmark), QStringList({"Module3:5", "Module3:2", "Module1:4", "Module1:1"}));

        // The hidden module's mark is skipped when visiting but still counts, and clearing removes
        // it too.
        QCOMPARE(rig.editor()->bookmarkCount(), 5);
        QVERIFY(rig.trigger(cmdClearAllBookmarks));
        QCOMPARE(rig.editor()->bookmarkCount(), 0);
    }

    void marksOfALockedProjectAreOutOfReach()
    {
        EditorRig rig("open();");
        Project& secret = rig.addProject({"hidden();"});
        CodeModule* hidden = secret.codeModules().first();
        bookmark(hidden, 0);
        hidden->document()->firstBlock().setBreakPoint(BreakPointStatus::Enabled);
        rig.show(rig.module);
        QCOMPARE(rig.editor()->bookmarkCount() + rig.editor()->breakPointCount(), 2);

        secret.protection()->lock = true;
        secret.protection()->digest = "00";
        QCOMPARE(rig.editor()->bookmarkCount() + rig.editor()->breakPointCount(), 0);
        // The methods are called directly, so the lock has to hold in them and not merely in
        // whether a command is enabled.
        rig.editor()->nextBookmark();
        QCOMPARE(rig.editor()->moduleCode(), rig.module);
        rig.editor()->clearAllBookmarks();
        rig.editor()->clearAllBreakPoints();
        // Asks the document itself, since the editor reports zero for a locked project whether or
        // not the marks survived.
        QCOMPARE(hidden->document()->bookmarkBlocks().size() + hidden->document()->breakPointBlocks().size(), 2);
    }

    void breakPointCommandsFollowTheCursorLine()
    {
        EditorRig rig("one();\n\ntwo();");
        const auto enabled = [&] {
            QString states;
            // The signs follow this order: insert, disable, clear, clear all.
            for (const int id : {cmdInsertBreakpoint, cmdInvalidBreakpoint, cmdClearBreakpoint, cmdClearAllBreakpoints})
                states += rig.command(id)->isEnabled() ? '+' : '-';
            return states;
        };
        QCOMPARE(enabled(), "+---");
        rig.press(Qt::Key_F9);
        QCOMPARE(enabled(), "-+++");
        QVERIFY(rig.trigger(cmdInvalidBreakpoint));
        // Inserting is offered again on a disabled breakpoint, to enable it, and clearing remains
        // possible.
        QCOMPARE(enabled(), "+-++");
        rig.goTo(1);
        rig.press(Qt::Key_F9);
        QCOMPARE(enabled(), "---+");
        QVERIFY(rig.trigger(cmdClearAllBreakpoints));
        QCOMPARE(enabled(), "----");
    }

    void eventGoesToItsFunctionOrAddsIt()
    {
        EditorRig rig("Go();\nfunction Go()\n{\n\twork();\n}");
        CodeModule* other = rig.addModule("\n\nfunction Far() {\n\twork();\n}");
        rig.show(rig.module);

        rig.editor()->onEventActivated("Go()");
        QCOMPARE(rig.cursorLine(), 3);

        rig.editor()->onEventActivated("Key(code, %1)");
        // The typed x shows where the cursor was left: on the empty line between the new
        // function's braces. The %1 in the name must be kept as it is.
        rig.type("x");
        QVERIFY(rig.module->text().endsWith("}\n\nfunction Key(code, %1)\n{\nx\n}\n"));

        const QString code = rig.module->text();
        // Far is defined in the other module, so the editor switches there and must not add a
        // second one here.
        rig.editor()->onEventActivated("Far()");
        QCOMPARE(rig.editor()->moduleCode(), other);
        QVERIFY(other->currentFunction());
        QCOMPARE(rig.module->text(), code);
    }

    void errorsAreSelectedAndReported()
    {
        EditorRig rig("function f()\n{\n\tlet a;\n\tboom();\n}\n");
        // The faulty line is hidden at first, so selecting the error has to open the fold.
        rig.edit()->foldableBlocks()->setBlockFoldedStatus(rig.line(1), true);
        // Answers the message boxes as they open; a modal box would otherwise block the test.
        const ModalResponder boxes;
        const auto send = [&](HostNotify code, IUnknown* subject, vloValue p1, vloValue p2 = {}) {
            vloNotify record(code, subject, p1, p2);
            rig.module->window()->fireNotify(&record);
            return boxes.lastText().trimmed();
        };
        IKJSModuleCode* module = rig.module;

        vloErrorLocation location;
        location.line = 4;
        location.column = 1;
        location.endColumn = 5;
        // The location has no message of its own yet, so the text passed alongside is used, with
        // its %1 left alone.
        QVERIFY(send(HostNotify::ErrorWithLocation, module, u"fallback %1", &location)
                    .endsWith("Line 4 Column 1:\nfallback %1"));
        QCOMPARE(rig.edit()->textCursor().selectedText(), "boom");
        QCOMPARE(rig.module->window()->hiddenLineCount(), 0);

        location.sourceName = u"%2";
        location.message = u"no";
        location.line = 900;
        QVERIFY(
            send(HostNotify::ErrorWithLocation, module, u"", &location).endsWith("%2-Module1:Line 900 Column 1:\nno"));
        // Without a module, the source name stands alone in the heading.
        QVERIFY(send(HostNotify::ErrorWithLocation, nullptr, u"", &location).endsWith("%2:Line 900 Column 1:\nno"));

        vloSyntaxError error;
        error.line = 2;
        error.column = 5;
        error.startPosition = rig.line(2).position() + 5;
        error.endPosition = error.startPosition + 1;
        error.kind = SyntaxErrorKind::IdentifierRedeclared;
        error.identifier = "a";
        QVERIFY(
            send(HostNotify::SyntaxError, module, &error)
                .endsWith("Project-Module1:Line 3 Column 5:\nSyntax Error: Identifier 'a' has already been declared"));
        QCOMPARE(rig.edit()->textCursor().selectedText(), "a");

        // A syntax error without a module opens no box, so the count stays at the four before it.
        send(HostNotify::SyntaxError, nullptr, &error);
        QCOMPARE(boxes.count(), 4);
    }

    void twoWindowsOfAModuleStayInStep()
    {
        EditorRig rig("one();\ntwo();");
        KxOrvCodeEditor* first = rig.editor();
        rig.goTo(1, 3);
        QVERIFY(rig.trigger(cmdNewSubWindow));
        QTRY_VERIFY(rig.editor() != first && rig.edit()->hasFocus());
        rig.goTo(0);

        QSignalSpy firstReports(first, &KxOrvCodeEditor::textEditInfoChanged);
        rig.press(Qt::Key_Return);
        QCOMPARE(first->codeEdit()->toPlainText(), "\none();\ntwo();");
        QCOMPARE(first->codeEdit()->textCursor().blockNumber(), 2);
        // The status figures belong to the window being worked in, so the other one stays silent
        // although its text changed.
        QVERIFY(firstReports.isEmpty());
    }

    void closingTheDocumentLeavesNothingPending()
    {
        EditorRig rig("function greet(name) {}\n");
        const QPointer<KxOrvCodeEditor> editor = rig.editor();
        // Minimap, completion list, quick info and the condition editor are all in use when the
        // document goes. Each could still refer to it afterwards.
        editor->showMinimap(true);
        rig.goTo(1);
        rig.type("gre");
        QVERIFY(rig.trigger(cmdQuickInfo));
        editor->editBreakPointCondition(rig.line(0));

        rig.ide().closeDocument(rig.ide().documents().first());
        // Deletion may be deferred, so the editor is either gone already or has let go of its
        // module. QPointer turns null once it is destroyed, which the next line waits for.
        QVERIFY(!editor || !editor->moduleCode());
        QTRY_VERIFY(!editor);
    }
};

ORV_TEST(CodeEditorTest)
#include "code_editor_test.moc"
