/*
 * Turns a marked string into a code edit with a cursor or selection, sends it keys and mouse
 * events, and writes its state back as a marked string. A test builds the fixture, acts on it and
 * compares marked() with the string it expects. The mouse methods take their places from pointAt()
 * and send their events to the viewport, while keys go to the edit itself.
 */
#include "text_fixture.h"

#include "host/document/code_document.h"

#include <QTest>

#include <map>

TextFixture::TextFixture(QString marked)
{
    // Each mark is located with the other one removed. For "a^bc|d" the cursor is at 3 in "abc|d"
    // and the anchor at 1 in "a^bcd"; the module gets "abcd". The text itself can therefore
    // contain neither mark.
    const int position = QString(marked).remove(u'^').indexOf(u'|');
    const int anchor = marked.remove(u'|').indexOf(u'^');
    edit = show(addModule(marked.remove(u'^')));
    // Without an anchor both calls set the same position, which selects nothing.
    edit->setCursorPosition(anchor < 0 ? position : anchor);
    edit->setCursorPosition(position, QTextCursor::KeepAnchor);
}

QString TextFixture::marked() const
{
    // The highest position comes first, so that inserting a mark does not shift the places of
    // those that follow.
    std::multimap<int, QChar, std::greater<>> marks;
    for (const KTextCursor& cursor : edit->hasMultiCursors() ? edit->multiCursors() : QVector{edit->textCursor()}) {
        marks.emplace(cursor.position(), u'|');
        if (cursor.hasSelection())
            marks.emplace(cursor.anchor(), u'^');
    }
    QString text = edit->toPlainText();
    for (const auto& [position, mark] : marks)
        text.insert(position, mark);
    return text;
}

void TextFixture::type(const QString& keys) const
{
    for (int i = 0; i < keys.size(); ++i) {
        // An opening bracket starts the name of a key, so '<' itself cannot be typed this way, and
        // each name needs its '>'.
        if (keys[i] != u'<') {
            QTest::keyClick(edit, keys[i].toLatin1());
            continue;
        }
        const int end = keys.indexOf(u'>', i);
        // The number holds key and modifiers together: "Ctrl+Z" is split by the masks into Z and
        // Ctrl.
        const int key = QKeySequence(keys.mid(i + 1, end - i - 1))[0];
        QTest::keyClick(edit, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        i = end;
    }
}

QPoint TextFixture::pointAt(int line, int column) const
{
    // The column is multiplied by the width of one character, so this holds for a fixed-width font
    // and a line without tabs before the column.
    const qreal x = edit->document()->documentMargin() + column * QFontMetricsF(edit->font()).horizontalAdvance(u'x');
    return (edit->contentOffset() + QPointF(x + 1, line * edit->lineHeight() + edit->lineHeight() / 2)).toPoint();
}

void TextFixture::click(int line, int column, Qt::KeyboardModifiers modifiers) const
{
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, modifiers, pointAt(line, column));
}

void TextFixture::doubleClick(int line, int column) const
{
    // The double-click event needs a full click before it and a release after it to look like a
    // real one.
    click(line, column);
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, pointAt(line, column));
    QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, pointAt(line, column));
}

// QTest::mouseMove on a widget holds no button.
void TextFixture::moveWithButton(const QPoint& point, Qt::KeyboardModifiers modifiers) const
{
    QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(edit->viewport(), &move);
}

void TextFixture::drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers) const
{
    QTest::mousePress(edit->viewport(), Qt::LeftButton, modifiers, from);
    moveWithButton(to, modifiers);
    QTest::mouseRelease(edit->viewport(), Qt::LeftButton, modifiers, to);
}

KTextBlock TextFixture::block(int number) const
{
    return edit->document()->findBlockByNumber(number);
}

bool TextFixture::isCursorInSight() const
{
    const QRect caret = edit->cursorRect();
    // Only the left edge of the caret has to be in the viewport, so a wide caret at the right
    // border still counts.
    return edit->viewport()->rect().contains(QRect(caret.topLeft(), caret.bottomLeft()));
}

QString numberedLines(int count)
{
    // The last line has no line break, so a count of 300 gives exactly 300 lines.
    QStringList lines;
    for (int line = 0; line < count; ++line)
        lines.append(QStringLiteral("line(%1);").arg(line));
    return lines.join(u'\n');
}
