/*
 * Types into a real editor and reads the completion list out of the popup that is open, so the
 * cases check what a user would see and not only the model behind it. Keys go through EditorRig to
 * the popup while one is open and otherwise to the focused widget, which lets one run of keys
 * first narrow the list and then edit the text. The list opens some time after typing, so a case
 * has to wait for it before it presses a key meant for it.
 */
#include "editor/completion/completer_model.h"
#include "editor/margins/break_point_editor.h"
#include "editor_rig.h"
#include "framework/settings/code_editor_manager.h"
#include "host/code_model.h"
#include "support/test_main.h"
#include "toolwindows/immediate/command_widget.h"

#include <QAbstractItemView>

namespace {

// The closing line break leaves an empty fourth line, number 3 when counted from zero, and the
// cases type there.
const QString kCode = QStringLiteral("function zebraOne() {}\nfunction ZebraTwo() {}\nconst zoo = 1;\n");

// An empty result stands for no open list as well as for a list without rows.
QStringList listedNames()
{
    QStringList names;
    if (const auto* list = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget())) {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names.append(list->model()->index(row, 0).data().toString());
    }
    return names;
}

} // namespace

class CompletionTest : public QObject
{
    Q_OBJECT

private slots:
    void namesAreSortedAndShowTheirType()
    {
        EditorRig rig({});
        KxOrvCompleterModel model(rig.edit());
        model.setItems(
            {{"beta", CompletionMixed}, {"Alpha", CompletionNumber | CompletionString}, {"alpha2", CompletionNumber}});
        QCOMPARE(model.stringList(), QStringList({"Alpha", "alpha2", "beta"}));
        const auto icon = [&](int row) { return model.index(row).data(Qt::DecorationRole).value<QIcon>().cacheKey(); };
        // Rows are in sorted order here: Alpha (number and string) shares the icon of beta
        // (mixed), while alpha2 (number only) has another.
        QCOMPARE(icon(0), icon(2));
        QVERIFY(icon(0) != icon(1));
    }

    void typingOpensNarrowsAndChooses()
    {
        EditorRig rig(kCode);
        rig.goTo(3);
        rig.type("zebrao");
        // No events have been processed since the last key, so the list is not open yet; the next
        // line waits for it.
        QCOMPARE(listedNames(), QStringList());
        QTRY_COMPARE(listedNames(), QStringList("zebraOne"));
        rig.press(Qt::Key_Backspace);
        QTRY_COMPARE(listedNames(), QStringList({"zebraOne", "ZebraTwo"}));
        rig.press(Qt::Key_Down);
        rig.press(Qt::Key_Tab);
        QCOMPARE(listedNames(), QStringList());
        rig.type(";");
        QCOMPARE(rig.line(3).text(), "ZebraTwo;");
    }

    void aFastTypistNeverGetsAStaleItem_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("narrowed") << QByteArray("oo") << "zoo";
        // Nothing starts with "zulu", so Return has no list to choose from and breaks the line; in
        // the first row it is used up by the choice and adds no line break.
        QTest::newRow("no match left") << QByteArray("ulu") << "zulu\n";
        QTest::newRow("past the word") << QByteArray(" = 1;") << "z = 1;\n";
        QTest::newRow("word taken back") << QByteArray("\b") << "\n";
    }

    void aFastTypistNeverGetsAStaleItem()
    {
        QFETCH(QByteArray, typed);
        EditorRig rig(kCode);
        rig.goTo(3);
        rig.type("z");
        QTRY_VERIFY(listedNames().contains("zebraOne"));
        // Nothing waits between these keys and Return, so the list opened for "z" has had no time
        // to catch up through the event loop.
        rig.type(typed);
        rig.press(Qt::Key_Return);
        QTEST(rig.module->text().mid(kCode.size()), "result");
    }

    void selectingInTheWordKeepsItsList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("kept");
        QTest::newRow("select a letter") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << true;
        QTest::newRow("to the word start") << int(Qt::Key_Left) << int(Qt::ControlModifier) << true;
        QTest::newRow("select past the word") << int(Qt::Key_Home) << int(Qt::ShiftModifier) << false;
        QTest::newRow("move a letter") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
    }

    // A choice replaces what lies between the word start and the cursor, so a list that stayed while the cursor left
    // the word would replace more than the word.
    void selectingInTheWordKeepsItsList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        EditorRig rig(kCode + "x = ");
        // The word typed next fills columns 4 to 7. Shift+Left ends at 6 and Ctrl+Left at 4, both
        // still within it, while Shift+Home ends at 0, before it.
        rig.goTo(3, 4);
        rig.type("zeb");
        QTRY_COMPARE(listedNames(), QStringList({"zebraOne", "ZebraTwo"}));
        rig.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(!listedNames().isEmpty(), "kept");
    }

    void enterKeepsTheCaseOfANameTypedInFull()
    {
        EditorRig rig("let date;\n");
        rig.goTo(1);
        rig.type("date");
        // "Date" comes first, so taking the first row regardless of case would change what was
        // typed.
        QTRY_COMPARE(listedNames(), QStringList({"Date", "date"}));
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.line(1).text(), "date");
    }

    void anExplicitRequestReplacesTheWholeName()
    {
        EditorRig rig(kCode + "zebraO.name");
        rig.settings()->codeEditorMgr()->setAutoListCompletion(false);
        // Column 2 is inside "zebraO" and column 6 at its end. Both list only zebraOne, although
        // the "ze" before column 2 would fit ZebraTwo as well. The undo restores the text for the
        // second pass.
        for (const int column : {2, 6}) {
            rig.goTo(3, column);
            rig.press(Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(listedNames(), QStringList("zebraOne"));
            rig.press(Qt::Key_Return);
            QCOMPARE(rig.line(3).text(), "zebraOne.name");
            QCOMPARE(rig.edit()->textCursor().columnNumber(), 8);
            QVERIFY(rig.trigger(cmdUndo));
        }
    }

    void aLongListShowsTwelveRowsUntilTheTextChangesOtherwise()
    {
        EditorRig rig(EditorRig::numberedLines(30) + "\nvalue");
        rig.goTo(30, 5);
        QVERIFY(rig.trigger(cmdListProperties));
        const auto* list = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
        QVERIFY(list);
        QCOMPARE(list->viewport()->height() / list->sizeHintForRow(0), 12);

        // This edit comes from another cursor at the start of the document, not from the keyboard,
        // and still has to close the list.
        KTextCursor(rig.module->document()).insertText("// ");
        QVERIFY(!list->isVisible());
    }

    void conditionAndImmediateLinesAreCompleted()
    {
        EditorRig rig(kCode);
        rig.editor()->editBreakPointCondition(rig.line(2));
        rig.type("1 < zo");
        QTRY_COMPARE(listedNames(), QStringList("zoo"));
        // This Return only takes the name from the list; the one after "+1" accepts the condition.
        rig.press(Qt::Key_Return);
        rig.type("+1");
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.line(2).breakPointCondition(), "1 < zoo+1");

        QVERIFY(rig.trigger(cmdViewImmediateWindow));
        rig.window()->commandWidget()->setFocus();
        rig.type("1 + zo");
        QTRY_COMPARE(listedNames(), QStringList("zoo"));
        // The last "o" is now selected. Tab must replace the whole "zo", otherwise the line would
        // end in "zooo".
        rig.press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(listedNames(), QStringList("zoo"));
        rig.press(Qt::Key_Tab);
        QCOMPARE(rig.window()->commandWidget()->toPlainText(), "1 + zoo");
    }
};

ORV_TEST(CompletionTest)
#include "completion_test.moc"
