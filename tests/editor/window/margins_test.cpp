/*
 * Clicks in the margins beside the code and checks what this does to the lines: their break points
 * and conditions, the folded blocks and the width kept for line numbers. A click is aimed at the
 * vertical centre of a line as the editor lays it out at that moment, so it still fits after
 * folding. Break points are read back from the text lines, while menus, message boxes and the
 * condition line are worked as a user would. Several cases are chains in which each step starts
 * from the state that the one before left.
 */
#include "editor/margins/break_point_editor.h"
#include "editor_rig.h"
#include "framework/commands/command.h"
#include "host/module_window.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr auto kBreakPoints = "BreakPointArea";
const QString kFunction = QStringLiteral("function f()\n{\n\tone();\n\n\ttwo();\n}\nf();\n");

// The margin's menu as it shows for a line, a disabled entry in parentheses. The entry `choice` is clicked.
QStringList useMarginMenu(const EditorRig& rig, int line, int choice = -1)
{
    rig.clickMargin(kBreakPoints, line, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};

    QStringList texts;
    QList<QAction*> shown;
    for (QAction* action : menu->actions()) {
        // Hidden entries are skipped in both lists, so `choice` counts only what the user sees.
        if (action->isVisible()) {
            shown.append(action);
            texts.append(action->isEnabled() ? action->iconText() : '(' + action->iconText() + ')');
        }
    }
    if (choice >= 0)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shown[choice]).center());
    // A menu from which nothing was chosen is still open here and would take the keys and clicks
    // that follow.
    menu->close();
    return texts;
}

} // namespace

class MarginsTest : public QObject
{
    Q_OBJECT

private slots:
    void clicksCycleTheBreakPoint()
    {
        EditorRig rig(kFunction);
        const QImage unmarked = rig.margin(kBreakPoints)->grab().toImage();
        // Each pass clicks once and expects the next status; after the third the margin must look
        // as it did before the first.
        for (const auto status : {BreakPointStatus::Enabled, BreakPointStatus::Disabled, BreakPointStatus::None}) {
            rig.clickMargin(kBreakPoints, 2);
            QCOMPARE(rig.line(2).breakPointStatus(), status);
            QCOMPARE(rig.margin(kBreakPoints)->grab().toImage() == unmarked, status == BreakPointStatus::None);
        }

        // Neither a blank line nor the space below the text gains a break point by a click, but
        // one already set on a blank line still reacts to it, as the end of this case shows.
        rig.clickMargin(kBreakPoints, 3);
        QTest::mouseClick(rig.margin(kBreakPoints), Qt::LeftButton, {}, rig.marginPoint(7) + QPoint(0, 60));
        QCOMPARE(rig.editor()->breakPointCount(), 0);

        rig.line(3).setBreakPoint(BreakPointStatus::Enabled);
        rig.clickMargin(kBreakPoints, 3);
        QCOMPARE(rig.line(3).breakPointStatus(), BreakPointStatus::Disabled);
    }

    void removingAConditionAsksFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("condition");
        QTest::newRow("remove") << "Remove BreakPoint" << int(BreakPointStatus::None) << "";
        QTest::newRow("enable") << "Enable BreakPoint" << int(BreakPointStatus::Enabled) << "n > 1";
        QTest::newRow("escape") << "" << int(BreakPointStatus::Disabled) << "n > 1";
    }

    void removingAConditionAsksFirst()
    {
        QFETCH(QString, button);
        EditorRig rig(kFunction);
        // A disabled break point is the one whose next click would remove it, and with it the
        // condition.
        rig.line(2).setBreakPoint(BreakPointStatus::Disabled, true, "n > 1");
        // The responder has to exist before the click, as the box is modal and waits for its
        // answer.
        const ModalResponder responder([&](QWidget* box) {
            for (QAbstractButton* each : box->findChildren<QAbstractButton*>()) {
                if (!button.isEmpty() && each->text().remove('&') == button)
                    return each->click();
            }
            // Reached when the row names no button, and also when no button has the wanted text.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        rig.clickMargin(kBreakPoints, 2);
        QCOMPARE(responder.count(), 1);
        QTEST(int(rig.line(2).breakPointStatus()), "status");
        QTEST(rig.line(2).breakPointCondition(), "condition");
    }

    void menuOffersWhatAppliesToTheLine()
    {
        EditorRig rig(kFunction);
        // The calls build on each other: the entry chosen in one line decides which entries the
        // next line finds. The break point is added, disabled and removed, so none is left at the
        // end.
        QCOMPARE(useMarginMenu(rig, 3), QStringList({"(Add BreakPoint)", "(Add BreakPoint With Condition)"}));
        QCOMPARE(useMarginMenu(rig, 2, 0), QStringList({"Add BreakPoint", "Add BreakPoint With Condition"}));
        QCOMPARE(useMarginMenu(rig, 2, 2), QStringList({"Remove BreakPoint", "Edit BreakPoint", "Disable BreakPoint"}));
        QCOMPARE(useMarginMenu(rig, 2, 0), QStringList({"Remove BreakPoint", "Edit BreakPoint", "Enable BreakPoint"}));
        QCOMPARE(rig.editor()->breakPointCount(), 0);
    }

    // Below the last line the menu would have no entry to show, yet hold the keyboard and the mouse.
    void noMenuOpensBelowTheLastLine()
    {
        EditorRig rig(kFunction);
        rig.press(Qt::Key_End, Qt::ControlModifier);
        QTest::mouseClick(rig.margin(kBreakPoints), Qt::RightButton, {}, rig.marginPoint(7) + QPoint(0, 60));
        QVERIFY(!QApplication::activePopupWidget());
        // The letter must reach the text, which it could not if an invisible popup held the
        // keyboard.
        rig.type("x");
        QCOMPARE(rig.module->text(), kFunction + "x");
        QCOMPARE(useMarginMenu(rig, 6), QStringList({"Add BreakPoint", "Add BreakPoint With Condition"}));
    }

    void conditionGoesToTheLineItWasOpenedFor()
    {
        EditorRig rig(EditorRig::numberedLines(300));
        auto* conditionEditor = rig.editor()->findChild<KxOrvBreakPointEditor*>();
        useMarginMenu(rig, 4, 1);
        QCOMPARE(conditionEditor->label()->text(), "Line 5");
        QTRY_VERIFY(conditionEditor->lineEdit()->hasFocus());

        rig.edit()->verticalScrollBar()->setValue(100);
        // A new first line pushes the marked line from 4 to 5 while its condition is being typed;
        // the condition has to follow the line and not the number.
        KTextCursor(rig.module->document()).insertBlock();
        rig.type("7 > 1");
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.line(5).breakPointCondition(), "7 > 1");
        QCOMPARE(rig.editor()->breakPointCount(), 1);
        QVERIFY(conditionEditor->isHidden());
        QVERIFY(rig.edit()->hasFocus());

        const QString code = rig.module->text();
        rig.editor()->editBreakPointCondition(rig.line(5));
        rig.type("00");
        rig.press(Qt::Key_Escape);
        QVERIFY(conditionEditor->isHidden());
        QCOMPARE(rig.line(5).breakPointCondition(), "7 > 1");

        // Emptying the condition removes it but keeps the break point and its disabled status.
        rig.line(5).setBreakPoint(BreakPointStatus::Disabled);
        rig.editor()->editBreakPointCondition(rig.line(5));
        rig.press(Qt::Key_A, Qt::ControlModifier);
        rig.press(Qt::Key_Delete);
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.line(5).breakPointCondition(), "");
        QCOMPARE(rig.line(5).breakPointStatus(), BreakPointStatus::Disabled);

        rig.editor()->editBreakPointCondition(rig.line(5));
        // Tab must not get through to the code, so the text is compared with the copy taken
        // earlier.
        rig.press(Qt::Key_Tab);
        QCOMPARE(rig.module->text(), code);
    }

    void foldingMarginShadesAndFolds()
    {
        EditorRig rig(kFunction);
        // Samples a pixel at x = 300, to the right of these short lines, so that it shows the
        // background and no letter.
        const auto besideLine = [&](int number) {
            return rig.edit()->viewport()->grab().toImage().pixel(300, rig.marginPoint(number).y());
        };
        const QRgb plain = besideLine(3);
        rig.moveMouse(rig.margin("FoldingArea"), rig.marginPoint(1));
        QTRY_VERIFY(besideLine(3) != plain);
        QCOMPARE(besideLine(6), plain);

        rig.clickMargin("FoldingArea", 1);
        // Three lines are hidden, as many as stand between the braces.
        QCOMPARE(rig.module->window()->hiddenLineCount(), 3);
        QTRY_COMPARE(besideLine(5), plain);
        rig.clickMargin(kBreakPoints, 6);
        QCOMPARE(rig.line(6).breakPointStatus(), BreakPointStatus::Enabled);
        rig.clickMargin("FoldingArea", 1);
        QCOMPARE(rig.module->window()->hiddenLineCount(), 0);
    }

    void lineNumbersGetRoomForTheirDigits()
    {
        // 99 lines need two digits; the Return below makes the hundredth line and so a third
        // digit.
        EditorRig rig(EditorRig::numberedLines(99));
        const QFontMetrics metrics = rig.editor()->fontMetrics();
        QTRY_COMPARE(rig.margin("LineNumberArea")->width(), metrics.horizontalAdvance("00") + 6);
        rig.press(Qt::Key_Return);
        QTRY_COMPARE(rig.margin("LineNumberArea")->width(), metrics.horizontalAdvance("000") + 6);
    }
};

ORV_TEST(MarginsTest)
#include "margins_test.moc"
