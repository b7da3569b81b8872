/*
 * Checks cursor movement, word selection, search and editing through many cursors at once. For
 * moves and searches the expected value is a text with marks in it: bars for the stops of the
 * caret, angle brackets for the matches. Those tests strip the marks to get the document's text,
 * run the cursor and put the marks back, so one string serves as both input and result.
 */
#include "support/test_main.h"
#include "test_window.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextOption>

Q_DECLARE_METATYPE(QTextCursor::MoveOperation)

namespace {

/// The text with each selection in angle brackets.
QString marked(QString text, const QVector<KTextCursor>& selections)
{
    // Going from the last selection to the first, and from end to start within one, keeps the
    // offsets not yet used valid. The selections have to be in text order for this.
    for (auto cursor = selections.rbegin(); cursor != selections.rend(); ++cursor)
        text.insert(cursor->selectionEnd(), '>').insert(cursor->selectionStart(), '<');
    return text;
}

} // namespace

class TextCursorTest : public QObject
{
    Q_OBJECT

private slots:
    void thousandsOfCursorsFollowEachOthersEdits()
    {
        constexpr int count = 5000;
        const auto document = createCodeDocument(nullptr);
        document->setText(QStringLiteral("abc\n").repeated(count));
        QVector<KTextCursor> typing;
        QVector<KTextCursor> watching;
        for (int line = 0; line < count; ++line) {
            typing.append(KTextCursor(document.get(), 4 * line + 1));
            // This cursor selects "ab" backward, around the place where the other one types, so
            // the two keys land inside and make it "axyb".
            watching.append(KTextCursor(document.get(), 4 * line + 2));
            watching.last().setPosition(4 * line, QTextCursor::KeepAnchor);
        }
        for (const char* key : {"x", "y"}) {
            for (KTextCursor& cursor : typing)
                cursor.insertText(key);
        }
        QCOMPARE(document->toPlainText(), QStringLiteral("axybc\n").repeated(count));
        for (const KTextCursor& cursor : qAsConst(watching))
            QCOMPARE(cursor.selectedText(), "axyb");
    }

    void moves_data()
    {
        QTest::addColumn<QTextCursor::MoveOperation>("operation");
        QTest::addColumn<QString>("stops");

        QTest::newRow("right") << QTextCursor::Right << "|a|😀|e\u0301|\r\n|b|";
        QTest::newRow("left") << QTextCursor::Left << "|a|😀|e\u0301|\r\n|b|";
        // A word takes the blanks after it along, a run of punctuation counts as a word, and a
        // line end or an indentation is a stop of its own.
        QTest::newRow("word right") << QTextCursor::WordRight << "|$a_1|.|b  |+= |𠮷x|\n|  |c|";
        QTest::newRow("word left") << QTextCursor::WordLeft << "|$a_1|.|b  |+= |𠮷x|\n|  |c|";
    }

    void moves()
    {
        QFETCH(QTextCursor::MoveOperation, operation);
        QFETCH(QString, stops);
        QString text = QString(stops).remove('|');
        const auto document = documentWith(text);
        const bool backward = operation == QTextCursor::Left || operation == QTextCursor::WordLeft;

        KTextCursor cursor(document.get(), backward ? text.size() : 0);
        int bars = 0;
        // The document keeps its text while the string grows by a bar at each stop. Going forward,
        // the bars already put in shift the place: stops 0, 1 and 3 become 0, 2 and 5. Going
        // backward, the bars lie behind it and need no correction.
        do
            text.insert(cursor.position() + (backward ? 0 : bars++), '|');
        while (cursor.movePosition(operation));
        QCOMPARE(text, stops);
    }

    void neverSplitsAPair()
    {
        const auto document = documentWith("😀😀\r\nb");
        // Position 1 is inside the first surrogate pair and falls back to 0; 5 is between "\r" and
        // "\n" and falls back to 4, the end of the block.
        QCOMPARE(KTextCursor(document.get(), 1).position(), 0);
        KTextCursor cursor(document.get(), 5);
        QVERIFY(cursor.isAtBlockEnd());
        QCOMPARE(cursor.block().text(), "😀😀");

        // The new line end is "\r\n" like the one already there, and each deletion below takes a
        // whole pair: first this line end, then an emoji, then the line end after the caret.
        cursor.insertBlock();
        QCOMPARE(document->toPlainText(), "😀😀\r\n\r\nb");
        cursor.deletePreviousChar();
        cursor.deletePreviousChar();
        cursor.deleteChar();
        QCOMPARE(document->toPlainText(), "😀b");
    }

    void upAndDownKeepTheirX()
    {
        const auto document = documentWith("abcdefgh\nab\n\tefgh");
        const QFont font("DejaVu Sans Mono", 12);
        QTextOption option;
        option.setTabStopDistance(4 * QFontMetricsF(font).horizontalAdvance(' '));
        document->setDefaultFont(font);
        document->setDefaultTextOption(option);

        KTextCursor cursor(document.get(), 6);
        QVERIFY(!cursor.movePosition(QTextCursor::Up));
        // The short line holds the caret at column 2, but the x of column 6 is remembered. On the
        // last line the tab covers four columns, so "\tef" ends at that x.
        cursor.movePosition(QTextCursor::Down);
        QCOMPARE(cursor.columnNumber(), 2);
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
        QCOMPARE(cursor.selectedText(), "\n\tef");

        // Left drops the selection and goes to its start, 11. It also forgets the remembered x, so
        // Up ends at column 2 and not 6.
        cursor.movePosition(QTextCursor::Left);
        QCOMPARE(cursor.position(), 11);
        cursor.movePosition(QTextCursor::Up);
        QCOMPARE(cursor.position(), 2);
    }

    void selectsWords()
    {
        const auto document = documentWith("foo.$bar !== x.");
        const auto wordAt = [&](int position, KTextCursor::SelectionType type) {
            KTextCursor cursor(document.get(), position);
            cursor.select(type);
            return cursor.selectedText();
        };
        QCOMPARE(wordAt(3, KTextCursor::WordUnderCursor), "foo");
        QCOMPARE(wordAt(4, KTextCursor::IdentifierUnderCursor), "$bar");
        QCOMPARE(wordAt(10, KTextCursor::WordUnderCursor), "!==");
        QCOMPARE(wordAt(10, KTextCursor::IdentifierUnderCursor), "");
        QCOMPARE(wordAt(15, KTextCursor::WordUnderCursor), "");
    }

    void finds_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");

        const int regular = KTextCursor::FindRegularExpression;
        QTest::newRow("any case") << "aa" << 0 << "<Aa>a <aa>\n<AA>";
        QTest::newRow("case") << "aa" << int(KTextCursor::FindCaseSensitive) << "A<aa> <aa>\nAA";
        QTest::newRow("whole words") << "a" << int(KTextCursor::FindWholeWord) << "<a> a_ $a éa (<a>)";
        QTest::newRow("plain dot") << "a." << 0 << "ab <a.>";
        QTest::newRow("anchors") << "^a|b$" << regular << "<a>a<b>\r\n<A>bb<b>";
        QTest::newRow("expression, case") << "a+" << (regular | KTextCursor::FindCaseSensitive) << "A<aa>";
        // Empty matches are left out, so "a*" gives the two runs of "a" and nothing at the other
        // places.
        QTest::newRow("empty matches") << "a*" << regular << "b<aa>b\n\n<a>";
        QTest::newRow("only empty matches") << "^" << regular << "a\nb";
        QTest::newRow("invalid") << "(a" << regular << "(a";
        QTest::newRow("whole characters") << "." << regular << "<😀><a>";
    }

    void finds()
    {
        QFETCH(QString, pattern);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        const QString text = QString(expected).remove('<').remove('>');
        const auto document = documentWith(text);
        QCOMPARE(marked(text, KTextCursor(document.get()).find(pattern, false, flags)), expected);
    }

    void replacesAdjacentMatchesOnceEach()
    {
        const auto document = documentWith("aaa\nba");
        QVector<KTextCursor> matches = KTextCursor(document.get()).find("a", false, 0);
        // One block around the replacements makes them one undo step, although each goes through
        // another cursor. The first three matches touch, so text put in at one must push the next
        // along without becoming part of it.
        matches.front().beginEditBlock();
        for (KTextCursor& match : matches)
            match.insertText("(a)");
        matches.front().endEditBlock();
        QCOMPARE(document->toPlainText(), "(a)(a)(a)\nb(a)");
        document->undo(nullptr, nullptr);
        QCOMPARE(document->toPlainText(), "aaa\nba");
    }

    void clearFindClearsOnlyHighlights()
    {
        const auto document = documentWith("a b");
        const KTextCursor match = KTextCursor(document.get()).find("b", false, 0).at(0);
        KTextCursor highlight = match;
        highlight.setFromFind(true);
        KTextCursor caret(document.get());
        // copy() takes over the selection but not the mark set by setFromFind(), so clearFind()
        // empties highlight and leaves caret and match alone.
        caret.copy(highlight);

        caret.clearFind();
        QVERIFY(!highlight.hasSelection());
        QCOMPARE(match.selectedText(), "b");
        QCOMPARE(caret.selectedText(), "b");
    }
};

ORV_TEST(TextCursorTest)
#include "text_cursor_test.moc"
