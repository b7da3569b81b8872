/*
 * Checks the rules for indenting, outdenting and commenting on plain strings, without an editor.
 * The rules answer with text or with a list of changes, which applied() carries out so that whole
 * texts can be compared. Marks in the test data stand for positions: '|' for the cursor, '<' and
 * '>' for the ends of a selection. takeMark() removes them before a rule sees the text, and the
 * tests put them back into the result.
 */
#include "editor/text/editing_rules.h"
#include "support/test_main.h"

namespace {

QVector<editing::Line> linesOf(const QString& text)
{
    QVector<editing::Line> lines;
    int position = 0;
    for (const QString& line : text.split(u'\n')) {
        lines.append({position, line});
        // The line break counts as one character: "ab\nc" gives "ab" at 0 and "c" at 3.
        position += line.size() + 1;
    }
    return lines;
}

QString applied(QString text, const QVector<editing::Change>& changes)
{
    // Changes are made from the last to the first, so that the positions of those still to come
    // stay right. This needs a list in ascending order.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        text.replace(change->position, change->length, change->text);
    return text;
}

int takeMark(QString& text, QChar mark)
{
    // The mark must be in the text. With several marks, each position counts without the marks
    // taken before it.
    const int position = text.indexOf(mark);
    text.remove(position, 1);
    return position;
}

} // namespace

class EditingRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void autoIndent_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("follows");
        QTest::newRow("empty line") << "|"
                                    << "|";
        QTest::newRow("inside the indentation") << "\t |  a"
                                                << "\t |";
        QTest::newRow("end of the line") << "  a;|"
                                         << "  |";
        QTest::newRow("after an opening brace") << "  if (a) {|"
                                                << "  \t|";
        QTest::newRow("between braces") << "  {|}"
                                        << "  \t|\n  ";
        QTest::newRow("before an opening brace") << "\tf() |{"
                                                 << "\t|";
        // One level is dropped for the brace that moves down; the next row has no level to drop.
        QTest::newRow("before a closing brace") << "\t\ta;|}"
                                                << "\t|";
        QTest::newRow("before a closing brace, unindented") << "a;|}"
                                                            << "|";
        // A statement that is broken in the middle goes on one tab deeper, unless an opening brace
        // follows as in "before an opening brace".
        QTest::newRow("middle of a statement") << " a +| b"
                                               << " \t|";
    }

    void autoIndent()
    {
        QFETCH(QString, line);
        const int column = takeMark(line, u'|');
        // The rule answers the cursor as a distance from the end of the new text. For "  {|}" the
        // text is "  \t\n  " and the distance 3, so the mark goes to 6 - 3 = 3, behind the tab.
        int back = -1;
        QString text = editing::autoIndentText(line, column, &back);
        QTEST(text.insert(text.size() - back, u'|'), "follows");
    }

    void outdent()
    {
        const QString text = "        a\n\t  b\n  \tc\n     d\n\t\te\nf \t\n\n  ";
        // A line loses the last tab of its indentation, or the spaces back to a multiple of four:
        // eight become four, five become four and two become none. Blanks behind code stay.
        QCOMPARE(applied(text, editing::outdentChanges(linesOf(text))), "    a\n\tb\n  c\n    d\n\te\nf \t\n\n");
    }

    void lineComments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toggled");
        QTest::newRow("blank lines stay") << "\ta\n \nb"
                                          << "//\ta\n \n//b";
        // One line without a marker at its start makes all lines gain one, even those that have
        // one. The marker behind "b" does not count.
        QTest::newRow("one line without decides") << "//a\nb // c"
                                                  << "////a\n//b // c";
        QTest::newRow("only the first marker goes") << "  // a // b\n\n////c"
                                                    << "   a // b\n\n//c";
    }

    void lineComments()
    {
        QFETCH(QString, text);
        QTEST(applied(text, editing::lineCommentChanges(linesOf(text))), "toggled");
    }

    void blockComments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toggled");
        QTest::newRow("adds") << "a <b\nc> d"
                              << "a /*<b\nc>*/ d";
        QTest::newRow("adds without a selection") << "a<>b"
                                                  << "a/*<>*/b";
        QTest::newRow("markers around") << "/*x*/ /* <b> */ /*y*/"
                                        << "/*x*/  <b>  /*y*/";
        QTest::newRow("markers on the end lines") << "<a /* b\nc */ d>"
                                                  << "<a  b\nc  d>";
        // An empty selection inside a comment is enough to remove its markers.
        QTest::newRow("touches the comment") << "a /* b<> c */"
                                             << "a  b<> c ";
        // A selection that ends within the markers shrinks to the text that is left.
        QTest::newRow("inside the markers") << "a/<*b*>/c"
                                            << "a<b>c";
        QTest::newRow("beside the comment") << "<a> /* b */"
                                            << "/*<a>*/ /* b */";
        QTest::newRow("markers that share a star") << "a /*<>/ b"
                                                   << "a /*/*<>*// b";
    }

    void blockComments()
    {
        QFETCH(QString, text);
        const int start = takeMark(text, u'<');
        const int end = takeMark(text, u'>');
        const QVector<editing::Line> lines = linesOf(text);
        const auto toggle = editing::toggleBlockComment(lines.first(), lines.last(), start, end);
        // The selection is given in positions of the changed text. Its end is marked first, as a
        // mark at the start would shift it; for an empty selection this gives "<>".
        QTEST(applied(text, toggle.changes).insert(toggle.selectionEnd, u'>').insert(toggle.selectionStart, u'<'),
              "toggled");
    }
};

ORV_TEST(EditingRulesTest)
#include "editing_rules_test.moc"
