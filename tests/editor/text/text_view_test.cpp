/*
 * Checks what the text view paints and how it scrolls, folds and follows its cursor, by reading
 * layout formats and pixels as well as the marked text. Colours are tested in two ways: typesOf()
 * reads the formats a line would be drawn with, while onScreen() copies what has really reached
 * the window. The latter lets only requested repaints happen, so a forgotten update shows up as a
 * stale picture. Random editing, huge or malformed texts, a second window on the same module and a
 * detached module then put the same view under strain.
 */
#include "text_fixture.h"

#include "editor/code_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/font_manager.h"
#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"
#include "host/module.h"
#include "host/module_window.h"
#include "host/notify.h"
#include "support/test_main.h"

#include <QBackingStore>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

// The header is block 0 and the body fills blocks 1 to bodyLines, which puts the closing brace in
// block bodyLines + 1.
QString longFunction(int bodyLines)
{
    return "function f() {\n" + numberedLines(bodyLines) + "\n}\n";
}

/// Gives each format type a colour whose blue is the type's number.
void numberTheColours(TextFixture& text)
{
    KxOrvTextFormatScheme* scheme = text.commands()->fontMgr()->textEditorDisplay()->formatScheme();
    for (int type = 0; type < formatTypeCount; ++type)
        scheme->entryAt(type)->foreground.userColor = QColor(0, 0, type);
    // Writing to the scheme does not by itself reach a line that already has its formats, so they
    // are dropped here. This has to come after the loop.
    text.edit->clearHighlightRanges();
}

/// For each character of the line, the hexadecimal digit of its format type.
QString typesOf(TextFixture& text, int line)
{
    const KTextBlock block = text.block(line);
    QVector<QTextLayout::FormatRange> ranges;
    text.edit->blockHighlightFormats(block, &ranges);
    QString types(block.text().size(), u' ');
    // One digit stands for one character, which holds while types stay below 16; a two-digit
    // number would lengthen the string and shift the rest. Characters outside every range stay
    // blank, and a later range overwrites an earlier one.
    for (const auto& [start, length, format] : qAsConst(ranges))
        types.replace(start, length, QString::number(format.foreground().color().blue(), 16).repeated(length));
    return types;
}

/// What the window shows of the widget, after whatever repaints were asked for and no others.
QImage onScreen(QWidget* widget)
{
    // Lets pending paint events run first. Calling grab() instead would render the widget anew and
    // hide a missing update.
    QCoreApplication::processEvents();
    // The backing store belongs to the top-level window, hence the mapping to window coordinates
    // below. The cast relies on raster painting, where the paint device is a QImage. The copy
    // keeps later painting from changing the result.
    const auto* image = static_cast<QImage*>(widget->backingStore()->paintDevice());
    return image->copy(QRect(widget->mapTo(widget->window(), QPoint()), widget->size()));
}

bool showsColour(TextFixture& text, int line, const QColor& colour)
{
    const QImage screen = onScreen(text.edit->viewport());
    // pointAt() answers the middle of a line's height, so half a line is taken off to reach its
    // top.
    const int top = text.pointAt(line, 0).y() - text.edit->lineHeight() / 2;
    for (int y = top; y < top + text.edit->lineHeight(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // The match is exact, so blended pixels at the edges of glyphs do not count and one
            // fully covered pixel is enough.
            if (screen.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

QRgb backgroundAt(TextFixture& text, int line, int column)
{
    // Samples 4 pixels into the character and 2 below the top of its line, above the strokes of a
    // low letter such as x.
    return onScreen(text.edit->viewport())
        .pixel(text.pointAt(line, column) + QPoint(4, 2 - text.edit->lineHeight() / 2));
}

/// Answers what it did.
QString actAtRandom(TextFixture& text, QRandomGenerator& random)
{
    // Repeated entries raise the odds of an action: undo stands three times against one redo,
    // which keeps the text from growing without end. Anything that is not a named action at the
    // end of the list is typed as keys.
    const QStringList actions =
        QStringLiteral("a . ( { } /* */ ` <Return> <Backspace> <Backspace> <Del> <Tab> <Shift+Tab> "
                       "<Left> <Right> <Up> <Down> <End> <Home> <PgDown> <PgUp> <Ins> <Shift+Down> "
                       "<Shift+Up> <Shift+Left> <Ctrl+Z> <Ctrl+Z> <Ctrl+Z> <Ctrl+Y> "
                       "click drag column fold fold scroll foreign")
            .split(u' ');
    const auto somewhere = [&] { return text.pointAt(random.bounded(12), random.bounded(20)); };
    const QString action = actions[random.bounded(actions.size())];
    const QPoint point = somewhere();
    if (action == "click") {
        QTest::mouseClick(text.edit->viewport(), Qt::LeftButton, {}, point);
    } else if (action == "drag" || action == "column") {
        // Shift extends the selection that is already there, whereas Alt starts a column
        // selection.
        text.drag(point, somewhere(), action == "drag" ? Qt::ShiftModifier : Qt::AltModifier);
    } else if (action == "fold") {
        // Folds in three cases out of four and unfolds in the fourth.
        text.edit->foldableBlocks()->setBlockFoldedStatus(text.edit->blockAtPosition(point.y()), random.bounded(4) > 0);
    } else if (action == "scroll") {
        text.edit->setTopLine(text.topLine() + random.bounded(-3, 4));
    } else if (action == "foreign") {
        // Edits through a separate cursor, so the text changes under the view without its own
        // cursor or key handling taking part.
        text.edit->cursorForPosition(point).insertText(random.bounded(2) ? "}" : "\n");
    } else {
        text.type(action);
    }
    return action;
}

} // namespace

class TextViewTest : public QObject
{
    Q_OBJECT

private slots:
    void rightToLeftMirrorsTheHorizontalScrollBar()
    {
        TextFixture text("|a\n" + numberedLines(200) + '\n' + QString(500, u'x'));
        text.edit->setLayoutDirection(Qt::RightToLeft);
        const QScrollBar* bar = text.edit->horizontalScrollBar();

        // The long line widens the document as it comes into sight, which must not move the view.
        text.edit->setTopBlock(text.block(200));
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(text.edit->contentOffset().x(), 0);
        QCOMPARE(bar->value(), bar->maximum());

        text.type("<Ctrl+End>");
        QVERIFY(text.isCursorInSight());
        // From right to left the bar counts from the other end: at its maximum the offset is 0,
        // and at value 0 the content is shifted left by the whole maximum.
        QCOMPARE(text.edit->contentOffset().x(), bar->value() - bar->maximum());
        // Turning the cursor into a point and back must give the same cursor, so painting and hit
        // testing have to use the same offset.
        QCOMPARE(text.edit->cursorForPosition(text.edit->cursorRect().topLeft()), text.edit->textCursor());
    }

    // QtTest runs this before the first test, wherever it is declared. Without blinking, a picture
    // does not depend on the moment it is taken.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void everyLineGetsAllItsColours()
    {
        TextFixture text("function f() { a.b.c; /* x\ny */ g([|1]) }");
        numberTheColours(text);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(typesOf(text, 1), "1111 c9a3a9 9");
            QCOMPARE(typesOf(text, 0), "77777777 e99 9 cbdbdb 1111");
        }
        // The digit a marks the bracket pair around the cursor. Moving from behind [ to in front
        // of it hands the mark from the square brackets to the round ones.
        text.type("<Left>");
        QCOMPARE(typesOf(text, 1), "1111 ca939a 9");
    }

    void aChangedSchemeShowsFromTheNextChangeOfTheText()
    {
        TextFixture text("let a;\n|");
        numberTheColours(text);
        QCOMPARE(typesOf(text, 0), "777 cb");
        // Blue carries the comment's number, so typesOf() reports keywords as 1 once the new
        // colour is taken. The red part sets it apart from the real comment colour for
        // showsColour().
        const QColor changed(255, 0, FTComment);
        text.commands()->fontMgr()->textEditorDisplay()->formatScheme()->entryAt(FTKeyword)->foreground.userColor =
            changed;
        QCOMPARE(typesOf(text, 0), "777 cb");
        QVERIFY(!showsColour(text, 0, changed));

        // Only the second line is edited, yet the first takes the new colour too.
        text.type("b");
        QCOMPARE(typesOf(text, 0), "111 cb");
        QVERIFY(showsColour(text, 0, changed));
    }

    void foldsAreSkippedAndOpenedByTheCursor()
    {
        TextFixture text(longFunction(200).insert(40, u'|') + numberedLines(300));
        const int maximum = text.edit->verticalScrollBar()->maximum();
        // Noted before any edit. The x typed further down goes into block 201, behind this
        // position, so it stays valid.
        const int hidden = text.block(100).position();
        text.edit->foldableBlocks()->setBlockFoldedStatus(text.block(0), true);
        QCOMPARE(text.edit->verticalScrollBar()->maximum(), maximum - 200);
        // The cursor stood at position 40, inside the body. Folding must not leave it on a hidden
        // line, so it moves to the header.
        QCOMPARE(text.edit->textCursor().blockNumber(), 0);
        QCOMPARE(text.edit->blockAtPosition(text.pointAt(1, 0).y()), text.block(201));
        QCOMPARE(text.edit->blockBoundingRect(text.block(100)), QRectF());

        text.type("<Down>x");
        QCOMPARE(text.edit->textCursor().blockNumber(), 201);
        text.edit->setTopLine(5);
        // Row 0 is the header and row 1 is block 201, which makes row 5 block 205.
        QCOMPARE(text.edit->firstVisibleBlock(), text.block(205));

        // Putting the cursor on a hidden line opens the fold around it, which gives the scroll bar
        // back its 200 rows.
        text.edit->setCursorPosition(hidden);
        QCOMPARE(text.edit->verticalScrollBar()->maximum(), maximum);
        QVERIFY(text.isCursorInSight());
    }

    void pagingKeepsTheRow()
    {
        TextFixture text(u'|' + numberedLines(200));
        text.type("<Down><Down><PgDown>");
        QVERIFY(text.topLine() > 5);
        // The cursor was two rows below the top and has to be there again after the page.
        QCOMPARE(text.edit->textCursor().blockNumber(), text.topLine() + 2);
        text.type(QStringLiteral("<PgDown>").repeated(30));
        QCOMPARE(text.edit->textCursor().blockNumber(), 199);
        QVERIFY(text.isCursorInSight());
        // Paging past the end pushed the cursor to the last line, off its row. The row is still
        // remembered, so one page up restores it.
        text.type("<PgUp>");
        QCOMPARE(text.edit->textCursor().blockNumber(), text.topLine() + 2);
        text.type(QStringLiteral("<Shift+PgUp>").repeated(30));
        QCOMPARE(text.edit->textCursor().position(), 0);
        QVERIFY(text.edit->canCopy());
    }

    void theWidthFollowsTheWidestLine()
    {
        TextFixture text("a\n|" + QString(400, u'x'));
        const QScrollBar* bar = text.edit->horizontalScrollBar();
        text.type("<End>yy");
        QVERIFY(bar->value() > 0 && text.isCursorInSight());
        // Return moves the long line down and leaves the cursor at its start, so that line can be
        // selected and deleted. The width must then shrink again, not just grow.
        text.type("<Home><Return><Shift+End><Backspace>");
        QCOMPARE(bar->maximum(), 0);
    }

    void indentGuidesAreDashedAsByAPen()
    {
        TextFixture text("function f() {\n\tif (a) {\n\t\tb();\n\t\tc();\n\t}\n}\n|");
        const QImage shown = onScreen(text.edit->viewport());
        QImage stroked(shown.size(), QImage::Format_RGB32);
        stroked.fill(Qt::white);
        QPainter painter(&stroked);
        QPen pen(Qt::gray, 1, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        painter.setPen(pen);

        int columns = 0;
        const QVector<KxOrvPlainTextEdit::VisibleLine> lines = text.edit->visibleLines(text.edit->viewport()->rect());
        for (const auto& [block, rect] : lines) {
            const QVector<KDashedLineOffset> guides = text.edit->foldableBlocks()->getDashedLineOffsetList(block);
            for (const KDashedLineOffset& guide : guides) {
                const int x = qRound(guide.x);
                // Each visible line gets a stroke of its own, so the dash pattern starts afresh at
                // the top of every line. A shortened guide stops 6 pixels early.
                painter.drawLine(x, rect.top(), x, rect.bottom() - (guide.shortened ? 6 : 0));
                // Compares just whether a pixel is grey, down to the bottom of the line, so a
                // shortened guide must also end in time.
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    QCOMPARE(shown.pixel(x, y) == QColor(Qt::gray).rgb(),
                             stroked.pixel(x, y) == QColor(Qt::gray).rgb());
                ++columns;
            }
        }
        // Without this count the loops would pass if no guides were reported at all.
        QCOMPARE(columns, 6);
    }

    void findMatchesHaveTheirColours()
    {
        TextFixture text("a ^xx| xx");
        KTextCursor cursor = text.edit->textCursor();
        text.edit->setFindSelections(cursor.find("xx", false, 0), false);
        // The first match is the selected one and differs in colour from the second. Passing true
        // below gives it a third colour.
        QCOMPARE(backgroundAt(text, 0, 2), 0xffbc33ee);
        QCOMPARE(backgroundAt(text, 0, 5), 0xff8b05f8);
        text.edit->setFindSelections(cursor.find("xx", false, 0), true);
        QCOMPARE(backgroundAt(text, 0, 2), 0xff909c7e);
        cursor.clearFind();
        // Nothing else asks for a repaint here, and onScreen() would go on showing the old match.
        text.edit->viewport()->update();
        QCOMPARE(backgroundAt(text, 0, 5), backgroundAt(text, 0, 1));
    }

    // Catches whatever changes the picture without asking for its repaint.
    void partialRepaintsLeaveNothingStale()
    {
        const QString function = "function f(a) {\n\tif (a.b) {\n\t\tg([1,\n\t\t\t'\u00e9\u00df']);\n\t}\n}\n";
        TextFixture text(u'|' + function.repeated(20));
        text.commands()->codeEditorMgr()->setAutoListCompletion(false);
        // Wide enough for the status bar, which would otherwise resize the window as its figures grow.
        text.window()->resize(1100, 650);
        QWidget* window = text.edit->parentWidget();
        // The fixed seed gives the same steps in each run, so the step and action in a failure
        // message can be reproduced.
        QRandomGenerator random(7);
        for (int step = 0; step < 600; ++step) {
            const QString action = actAtRandom(text, random);
            // Taken before the full update below. Any difference between the two pictures is an
            // area that the action changed without invalidating it.
            const QImage partial = onScreen(window);
            window->update();
            QVERIFY2(partial == onScreen(window), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(action)));
        }
    }

    void twoWindowsShareTheTextButNotCursorsOrFolds()
    {
        TextFixture text("{\n\ta;\n}\n|b");
        text.edit->foldableBlocks()->setBlockFoldedStatus(text.block(0), true);
        text.edit->document()->module()->windows()->add(0)->setVisible(true);
        // The fixture's own member edit hides the base class function of that name, which now
        // answers the editor of the new window.
        KxOrvCodeEdit* second = text.EditorFixture::edit();
        QVERIFY(second != text.edit);

        second->setCursorPosition(0);
        const QSignalSpy lineCounts(text.edit, &KxOrvCodeEdit::blockCountChanged);
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(text.marked(), "\n{\n\ta;\n}\n|b");
        // The first editor hears of the new line once, though the key went to the second. There
        // are now 5 lines, and its own fold hides one of them, leaving 4 rows.
        QCOMPARE(lineCounts.size(), 1);
        QCOMPARE(text.edit->visualLineCount(), 4);
        QCOMPARE(second->visualLineCount(), 5);
    }

    void onlyItsOwnCursorMovesTheView()
    {
        TextFixture text("a|b");
        IKOrvModuleWindow* own = text.edit->moduleWindow();
        IKOrvModuleWindow* other = text.edit->document()->module()->windows()->add(0);
        // Both cursors stand at the same position, so comparing positions cannot tell them apart;
        // the view has to recognise its own cursor object.
        other->cursor()->setPosition(text.edit->textCursor().position());
        const QSignalSpy moves(text.edit, &KxOrvCodeEdit::cursorPositionChanged);
        for (IKOrvModuleWindow* window : {other, own}) {
            // Both records are sent through the view's own window, and they differ in nothing but
            // the cursor they name.
            vloNotify record(DocumentNotify::CursorMoved, own, window->cursor(), false);
            own->fireNotify(&record);
        }
        QCOMPARE(moves.size(), 1);
    }

    void hostileTextComesBackUnchanged_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("a line of 1 MB") << QStringLiteral("a.b(1);").repeated(150000);
        QTest::newRow("1 MB of mixed scripts") << QStringLiteral("x=\u00e9\u4f60\U0001F600 \u0645;").repeated(120000);
        // That makes 102,000 nested brackets on a single line, which recursion once per bracket
        // might not survive.
        QTest::newRow("open brackets") << QStringLiteral("{[(").repeated(34000);
        QTest::newRow("open brackets on their lines") << QStringLiteral("{\n").repeated(100000);
        QTest::newRow("unclosed comment") << "/*" + numberedLines(20000);
        const char16_t odd[] = u"a\0b\xd800 \xdc00\u2028\u0301\r\x7f\t\u0301`${";
        QTest::newRow("odd characters") << QString::fromUtf16(odd, std::size(odd) - 1);
    }

    void hostileTextComesBackUnchanged()
    {
        QFETCH(QString, content);
        TextFixture text(u'|' + content);
        // The edits cover typing, a bracket, a line break and jumps to both ends. Each is followed
        // by a repaint, so a failure shows at the step that caused it.
        for (const char* keys :
             {"<Right>x", "<Ctrl+End>", "<Left><Shift+Left>", "(", "<Up><Return>", "<Ctrl+A><Shift+Left>"}) {
            text.type(keys);
            QVERIFY(!onScreen(text.edit).isNull());
            QVERIFY(text.isCursorInSight());
        }
        text.click(0, 3);
        // Undoes every edit above, so the comparison covers both how the text was stored and
        // whether each edit can be taken back exactly.
        while (text.edit->document()->isUndoAvailable())
            text.edit->undo();
        QVERIFY(text.edit->toPlainText() == content);
    }

    void outlivesItsModule()
    {
        TextFixture text("a|b");
        // From here on the view has no text behind it. Keys, clicks and painting must still be
        // harmless, and the cursor has an empty rectangle.
        text.window()->currentCodeEditor()->detachModule();
        text.type("x<Return><Down><PgDown>");
        text.click(0, 1);
        QVERIFY(!onScreen(text.edit).isNull());
        QCOMPARE(text.edit->cursorRect(), QRect());
    }
};

ORV_TEST(TextViewTest)
#include "text_view_test.moc"
