/*
 * Checks what keys and input method events do to text, cursor, selection and undo steps in a real
 * code edit. Most cases are rows of keys_data(): the text before, the keys and the text after,
 * which keys() runs through a new TextFixture for each row. The other tests cover what such a row
 * cannot express, such as settings, commands called directly and composed input.
 */
#include "text_fixture.h"

#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "support/test_main.h"

#include <QInputMethodEvent>

class TextKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* name, const char* before, const char* keys, const char* after) {
            QTest::newRow(name) << before << keys << after;
        };
        // Each of the three openers brings its closer, and typing those closers only moves the
        // cursor. The last ')' has no partner left and is inserted.
        row("pairs close and are typed over", "|", "f(['a']))", "f(['a']))|");
        // After the cursor has left and come back, the ')' is inserted instead of typed over,
        // which makes two.
        row("a move ends typing over", "|", "(<Right><Left>)", "()|)");
        row("Backspace takes an empty pair", "a{|}", "<Backspace>", "a|");
        // The selection ends inside an empty pair, but the ')' stays because Backspace has a
        // selection to delete.
        row("Backspace takes only the selection", "^a(|)", "<Backspace>", "|)");
        row("typing replaces the selection", "a^bc|d", "x", "ax|d");
        row("Enter between braces", "  f|", "{<Return>", "  f{\n  \t|\n  }");
        row("Enter keeps CR LF", "{|}\r\n", "<Return>", "{\r\n\t|\r\n}\r\n");
        // The selection goes first. What is left is "\ta {", so the new line is one tab deeper
        // than that line.
        row("Enter indents by what the selection leaves", "\ta {^ b;\nc|", "<Return>", "\ta {\n\t\t|");
        // A key that was handled twice would leave "|c" here, and two tabs in the next row.
        row("Delete acts once", "|abc", "<Del>", "|bc");
        row("Tab acts once", "a|b", "<Tab>", "a\t|b");
        row("Tab indents selected lines", "a^a\nb|b\nc", "<Tab>", "\ta^a\n\tb|b\nc");
        row("outdent before the cursor", "\t\t|\ta", "<Shift+Tab>", "\t|\ta");
        row("no outdent after code", "\ta|", "<Shift+Tab>", "\ta|");
        // The first key takes "two", Right steps over the space behind it, and the last key takes
        // "three" with its space. Both spaces around "two" remain.
        row("words are deleted", "one two| three four", "<Ctrl+Backspace><Right><Ctrl+Del>", "one  |four");
        // The 'z' finds no character left to overwrite and is inserted before the line break.
        row("overwriting stops at the line's end", "|ab\nc", "<Ins>xyz", "xyz|\nc");
        row("selecting down from the last line", "a\nb|cd", "<Shift+Down>", "a\nb^cd|");
        // The short line holds the cursor at column 1, yet the next line gets it back at column 3.
        row("Up and Down keep the column", "abc|d\na\nabcd", "<Down><Down>", "abcd\na\nabc|d");
        row("undo restores the selection", "a^bc|d", "(<Ctrl+Z>", "a^bc|d");
        row("a broken line is one undo step", "{|}", "<Return><Ctrl+Z>", "{|}");
        row("a line typed is one undo step", "a|", "b = f(\"c\", d);<Ctrl+Z>", "a|");
        row("Backspace and Delete in a row are one step", "ab|cd", "<Backspace><Backspace><Del><Ctrl+Z>", "ab|cd");
        row("Tab is typing", "|", "a<Tab>b<Ctrl+Z>", "|");
        // Undo brings back only the 'c' that Backspace took; the typing before it is a step of its
        // own.
        row("Backspace after typing is a step", "a|", "bc<Backspace><Ctrl+Z>", "abc|");
        row("a caret move ends the run", "|", "ab<Left><Right>cd<Ctrl+Z>", "ab|");
        row("a new line ends the run", "|", "ab<Return>cd<Ctrl+Z>", "ab\n|");
        // The text grows from "x" to "xa", "xax" and "xaxb". Undo takes only the 'b', as the paste
        // separates it from the 'a'.
        row("a paste ends the run", "^x|", "<Ctrl+C><Right>a<Ctrl+V>b<Ctrl+Z>", "xax|");
        row("a command ends the run", "|", "ab<Ctrl+/>cd<Ctrl+Z>", "//ab|");
        row("redo takes the run again", "|", "ab cd<Ctrl+Z><Ctrl+Y>", "ab cd|");
        // The line break is cut along with the 'a', so pasting behind "b" leaves the cursor on a
        // new line.
        row("cut and paste", "^a\n|b", "<Ctrl+X><End><Ctrl+V>", "ba\n|");
    }

    void keys()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        TextFixture text(before);
        text.type(keys);
        QTEST(text.marked(), "after");
    }

    void oneEventMayCarrySeveralCharacters()
    {
        TextFixture text("|");
        // The event has no key code, only text. The '(' may bring its own ')', but the result must
        // hold just one, and the two halves of the first character must stay together.
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, "\U0001F600(a)");
        QApplication::sendEvent(text.edit, &event);
        QCOMPARE(text.marked(), "\U0001F600(a)|");
    }

    void enterWithoutAutoIndent()
    {
        TextFixture text("\t{|}");
        text.commands()->codeEditorMgr()->setAutoIndent(false);
        text.type("<Return>");
        QCOMPARE(text.marked(), "\t{\n|}");
    }

    void commentsKeepTheSelectionAndAreOneStep()
    {
        TextFixture text("a ^b\nc| d");
        text.edit->toggleSelectedBlock();
        QCOMPARE(text.marked(), "a /*^b\nc|*/ d");
        text.edit->toggleSelectedLine();
        QCOMPARE(text.marked(), "//a /*^b\n//c|*/ d");
        text.edit->undo();
        // The undo took both line markers in one step. This call can remove the block markers only
        // if the selection is back between them.
        text.edit->toggleSelectedBlock();
        QCOMPARE(text.marked(), "a ^b\nc| d");
    }

    void readOnlyScrollsAndChangesNothing()
    {
        TextFixture text(u'|' + numberedLines(300));
        text.edit->setReadOnly(true);
        // Of these keys the space scrolls one page down, and the others must leave no trace. The
        // scroll bar counts in lines, so its value is the top line.
        text.type("a<Return><Backspace> ");
        QCOMPARE(text.topLine(), text.edit->verticalScrollBar()->pageStep());
        text.type("<End>");
        QCOMPARE(text.topLine(), text.edit->verticalScrollBar()->maximum());
        QCOMPARE(text.marked(), u'|' + numberedLines(300));
    }

    void inputMethod()
    {
        TextFixture text("a^b|c");
        // The start is counted from the cursor, so a negative one reaches back into text that is
        // already there.
        const auto send = [&text](const QString& preedit, const QString& commit, int from = 0, int length = 0) {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit, from, length);
            QApplication::sendEvent(text.edit, &event);
        };
        send("ni", "");
        // Beginning to compose removes the selection, but the composed text is not part of the
        // document until it is committed.
        QCOMPARE(text.marked(), "a|c");
        // A committed bracket gets its closer just as a typed one does.
        send("", "\u4f60(");
        QCOMPARE(text.marked(), "a\u4f60(|)c");
        send("", " ");
        send("", "x", -3, 2);
        QCOMPARE(text.marked(), "x(|)c");
    }

    // A commit overwrites as a typed key does, in the same run of typing.
    void inputMethodOverwritesInTheRunOfTyping()
    {
        TextFixture text("|abcdef");
        text.type("<Ins>");
        const auto commit = [&text](const QString& committed) {
            QInputMethodEvent event;
            event.setCommitString(committed);
            QApplication::sendEvent(text.edit, &event);
        };
        commit("x");
        text.type("y");
        commit("z");
        // The three characters replace "abc" one by one, and a single undo has to bring all of
        // them back.
        QCOMPARE(text.marked(), "xyz|def");
        text.type("<Ctrl+Z>");
        QCOMPARE(text.marked(), "|abcdef");
        text.type("<Ctrl+Y>");
        QCOMPARE(text.marked(), "xyz|def");
    }

    void inputMethodRectangleIsAtTheCaret()
    {
        // The second line is long enough to move its end far to the right, so an answer that
        // ignored sideways scrolling would lie outside the edit.
        TextFixture text("|a\n" + QString(500, u'x'));
        for (const char* keys : {"<Right>", "<Down><End>"}) {
            text.type(keys);
            const QRect answer = text.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // The answer is in coordinates of the edit and the caret in those of the viewport, so
            // one has to be mapped before they can be compared.
            QCOMPARE(text.edit->viewport()->mapFrom(text.edit, answer.topLeft()), text.edit->cursorRect().topLeft());
            QVERIFY(text.edit->rect().contains(answer));
        }
    }
};

ORV_TEST(TextKeysTest)
#include "text_keys_test.moc"
