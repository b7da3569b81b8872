/*
 * Tests the code editor widget inside a running editor window: its tips, key handling, status
 * figures, frame, font and behaviour at a breakpoint. EditorRig supplies the module, window,
 * settings and debugger, and each test builds its own. Keys go through the rig and are judged by
 * the module's text, so shortcuts and the widget's own key handling are tested together. Tips that
 * appear on their own are awaited, while hover() sends its event directly and can be checked at
 * once.
 */
#include "editor/info_tip.h"
#include "editor_rig.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/font_manager.h"
#include "host/code_model.h"
#include "model/project.h"
#include "support/test_main.h"
#include "toolwindows/debug/watch_popup.h"

#include <QToolTip>

namespace {

// Sends the tool tip event itself, so no hover delay passes. The cursor rectangle is in viewport
// coordinates, as the event expects.
void hover(KxOrvCodeEdit* edit, int position)
{
    const QPoint point = edit->cursorRect(KTextCursor(edit->document(), position)).center();
    QHelpEvent event(QEvent::ToolTip, point, edit->viewport()->mapToGlobal(point));
    QApplication::sendEvent(edit->viewport(), &event);
}

} // namespace

class CodeEditTest : public QObject
{
    Q_OBJECT

private slots:
    void tipMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const auto letters = [](int count) { return QString(count, 'a'); };
        // The %1 must come through untouched, which it would not if the text were used as a
        // pattern for arg().
        QTest::newRow("escaped") << "f(a = '<b>&%1')" << QStringList("f(a = '&lt;b&gt;&amp;%1')");
        // A comma after 299 characters is too early for a break, while the one after 320 in the
        // last row does cause one.
        QTest::newRow("early comma") << letters(299) + ",b" << QStringList(letters(299) + ",b");
        QTest::newRow("no comma") << letters(900) << QStringList(letters(900));
        // A break after the closing comma would leave an empty line behind it.
        QTest::newRow("final comma") << letters(400) + ',' << QStringList(letters(400) + ',');
        // Counting starts again after the break, so the comma in b,c is too early and stays inside
        // its line.
        QTest::newRow("broken") << letters(320) + ",b,c" << QStringList({letters(320) + ',', "b,c"});
    }

    void tipMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(infoTipMarkup(text), "<nobr>" + lines.join("</nobr><br /><nobr>") + "</nobr>");
    }

    void editingKeysActOnce_data()
    {
        QTest::addColumn<bool>("individual");
        QTest::newRow("main window") << false;
        QTest::newRow("individual window") << true;
    }

    void editingKeysActOnce()
    {
        QFETCH(bool, individual);
        EditorRig rig("abcd");
        KxOrvCodeEdit* edit = rig.edit();
        if (individual) {
            // The notification takes a pointer to the state. Afterwards the editor sits in a
            // window of its own, outside the main window.
            int state = int(ModuleWindowState::Normal);
            rig.ide().notify(HostNotify::ModuleWindowState, rig.module->window(), &state);
            QVERIFY(edit->window() != rig.window());
            edit->activateWindow();
            edit->setFocus();
            // The window system activates windows asynchronously, and keys pressed before then
            // could go elsewhere.
            QTRY_VERIFY(edit->hasFocus());
        }

        rig.press(Qt::Key_Delete);
        // A key handled both as a shortcut and by the widget would leave cd here.
        QCOMPARE(rig.module->text(), "bcd");
        rig.press(Qt::Key_Tab);
        rig.press(Qt::Key_Tab);
        QCOMPARE(rig.module->text(), "\t\tbcd");
        // Qt reports Shift+Tab as the separate key Backtab with Shift held.
        rig.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(rig.module->text(), "\tbcd");
        rig.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rig.module->text(), "\t\tbcd");
        rig.press(Qt::Key_F9);
        QCOMPARE(rig.line(0).breakPointStatus(), BreakPointStatus::Enabled);
    }

    void overwriteModeCoversTheInputMethod()
    {
        EditorRig rig("abc\nd");
        // Ctrl+Insert is the old copy shortcut and must not switch the mode as Insert alone does.
        rig.press(Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(!rig.window()->isOverwriteMode());
        rig.press(Qt::Key_Insert);
        QVERIFY(rig.window()->isOverwriteMode());
        const auto commit = [&](const QString& text) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(rig.edit(), &event);
        };
        // The emoji takes two UTF-16 units but is one character, so it replaces the a and leaves
        // the b.
        commit("😀");
        QCOMPARE(rig.module->text(), "😀bc\nd");
        // Three characters meet two: b and c are replaced, then the third is inserted, because
        // overwriting stops at the line break and must not join the lines.
        commit("你好吗");
        QCOMPARE(rig.module->text(), "😀你好吗\nd");
    }

    void statusFiguresFollowEveryChange()
    {
        EditorRig rig("ab\n\t\tcd\nef");
        QSignalSpy reports(rig.editor(), &KxOrvCodeEditor::textEditInfoChanged);
        rig.goTo(1, 3);
        // The first figure is one more than the 10 characters of the text; the second is the
        // number of lines and the third the cursor's line, counted from one.
        QCOMPARE(reports.last(), QVariantList({11, 3, 2, 7, 0, 0}));
        rig.press(Qt::Key_Delete);
        QCOMPARE(reports.last(), QVariantList({10, 3, 2, 7, 0, 0}));
        rig.press(Qt::Key_A, Qt::ControlModifier);
        // With everything selected, the last two figures are the 9 selected characters and the 3
        // lines they span.
        QCOMPARE(reports.last(), QVariantList({10, 3, 3, 2, 9, 3}));
    }

    void theCurrentLineIsFramedEdgeToEdge()
    {
        EditorRig rig("a\nb\nc");
        rig.goTo(1);
        KxOrvCodeEdit* edit = rig.edit();
        const QImage shown = edit->viewport()->grab().toImage();
        // The frame is one pixel taller than a line, so its bottom edge falls just below the
        // line's own height.
        const QRect line(0, edit->cursorRect().top(), edit->viewport()->width(), edit->lineHeight() + 1);
        const QRgb frame = edit->highlightColor().rgb();
        for (const QPoint& point : {line.topLeft(), line.topRight(), line.bottomLeft(), line.bottomRight(),
                                    QPoint(line.center().x(), line.top()), QPoint(line.center().x(), line.bottom()),
                                    QPoint(line.left(), line.center().y()), QPoint(line.right(), line.center().y())}) {
            QCOMPARE(shown.pixel(point), frame);
        }
        // One pixel inside two of the corners and one above and below the others: the frame must
        // be a single pixel thick and must not spill onto the neighbouring lines.
        for (const QPoint& point : {line.topLeft() + QPoint(1, 1), line.bottomRight() - QPoint(1, 1),
                                    line.topRight() - QPoint(0, 1), line.bottomLeft() + QPoint(0, 1)}) {
            QVERIFY(shown.pixel(point) != frame);
        }
    }

    void fontFollowsTheSettings()
    {
        EditorRig rig("\tx\n    x");
        rig.settings()->fontMgr()->textEditorDisplay()->findItem("size")->setUserValue("17");
        rig.editor()->refreshView();
        QCOMPARE(rig.edit()->font().pointSize(), 17);
        const auto leftOf = [&](int position) {
            return rig.edit()->cursorRect(KTextCursor(rig.module->document(), position)).left();
        };
        // Positions 1 and 7 are the two x's, one behind a tab and one behind four spaces. They
        // line up provided the tab stops were measured again with the new font.
        QCOMPARE(leftOf(1), leftOf(7));
    }

    void tipsShowASignatureUnlessTheProjectIsLocked()
    {
        EditorRig rig("function greet(name, times) {}\n\ngreet(1, 2);");
        rig.goTo(2, 2);
        QTRY_VERIFY(QToolTip::text().contains("greet(name, times)"));
        rig.goTo(1);
        QTRY_VERIFY(!QToolTip::isVisible());

        // With automatic hints off, moving into the arguments is not enough, but the command must
        // still show the tip.
        rig.settings()->codeEditorMgr()->setAutoShowHints(false);
        rig.goTo(2, 7);
        QVERIFY(rig.trigger(cmdParameterInfo));
        QTRY_VERIFY(QToolTip::text().contains("times"));
        rig.press(Qt::Key_Escape);
        QTRY_VERIFY(!QToolTip::isVisible());

        rig.settings()->codeEditorMgr()->setAutoShowHints(true);
        rig.module->owningProject().setViewable(false);
        // A locked project must not reveal its code through a tip. The same hover after unlocking
        // does show one, which proves that the lock was what held it back.
        hover(rig.edit(), rig.line(2).position() + 2);
        QVERIFY(!QToolTip::isVisible());
        rig.module->owningProject().setViewable(true);
        hover(rig.edit(), rig.line(2).position() + 2);
        QVERIFY(QToolTip::isVisible());
    }

    void aStopShowsItsArrowAndDataTips()
    {
        EditorRig rig("function run()\n{\n\tconst answer = 42;\n\treturn answer;\n}");
        rig.line(3).setBreakPoint(BreakPointStatus::Enabled);
        const QRect corner(0, 0, 20, 120);
        // Taken with the breakpoint set but before the run, so that any later difference is the
        // arrow and not the breakpoint's own mark.
        const QImage withoutArrow = rig.margin("BreakPointArea")->grab(corner).toImage();

        bool arrowShown = false;
        bool tipShown = false;
        bool tipClosed = false;
        // Results are stored and checked after the run. A failing QVERIFY in here would return
        // before reset() and leave the run stopped.
        const auto atStop = [&] {
            arrowShown = rig.margin("BreakPointArea")->grab(corner).toImage() != withoutArrow;
            // In the line's text, answer takes columns 8 to 13, so offset 10 lies within the name.
            hover(rig.edit(), rig.line(3).position() + 10);
            tipShown = rig.window()->watchPopup() && rig.window()->watchPopup()->isVisible();
            rig.moveMouse(rig.edit()->viewport(), rig.marginPoint(0));
            tipClosed = !rig.window()->watchPopup();
            rig.debugger().reset();
        };
        // The queued connection runs the slot from the event loop that turns during the stop, not
        // from within the signal, so the stop is complete by then.
        connect(&rig.debugger(), &Debugger::stopped, this, atStop, Qt::QueuedConnection);
        rig.debugger().runFunction(rig.module->owningProject(), "run");
        QVERIFY(arrowShown);
        QVERIFY(tipShown);
        QVERIFY(tipClosed);
    }
};

ORV_TEST(CodeEditTest)
#include "code_edit_test.moc"
