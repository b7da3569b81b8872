/*
 * Checks that LineTrail maps line numbers between a starting moment and now, in both directions,
 * while a document is edited. Breakpoints serve as the independent record: each starting line gets
 * one whose condition holds its number, and the document moves it along. A Follower passes the
 * document's line changes to the trail, and after each edit, undo or redo the two records are
 * compared line by line.
 */
#include "support/random_edits.h"
#include "support/test_main.h"

#include "host/document/host_document.h"
#include "host/document/text_block.h"
#include "host/document/text_cursor.h"
#include "model/line_trail.h"

namespace {

/// Feeds a trail with the changes of a document, as a code module does.
class Follower final : public IKOrvDocumentObserver
{
public:
    explicit Follower(LineTrail& trail)
        : m_trail(trail)
    {
    }

    void linesReplaced(const KLineChange& change) override { m_trail.follow(change); }

private:
    // Held by reference, so the trail must outlive the follower.
    LineTrail& m_trail;
};

} // namespace

class LineTrailTest : public QObject
{
    Q_OBJECT

private slots:
    void standsStillUntilStarted()
    {
        const LineTrail trail;
        QCOMPARE(trail.lineNow(7), 7);
        QCOMPARE(trail.lineThen(7), 7);
    }

    // A breakpoint on each line at the start bears the number of its line, and goes where the document takes it.
    void followsTheLinesAsBreakPointsDo()
    {
        RandomEdits random(11, {"a", " ", "\t", "\n", "\n\n", "b;", "{\n", "}\n", "// c\n", "\r\n"});
        for (int round = 0; round < 100; ++round) {
            const std::unique_ptr<IKOrvHostDocument> document = createCodeDocument(nullptr);
            // The x before each line feed and the y at the end keep the last line and those ended
            // by a line feed from being empty.
            document->setText(random.text(1 + random.below(30)).replace(u'\n', QLatin1String("x\n")) + "y");
            for (KTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
                block.setBreakPoint(BreakPointStatus::Enabled, true, QString::number(block.blockNumber()));
            LineTrail trail;
            // Numbering starts here, so this must come after the breakpoints are set and before
            // the first edit, with the follower attached in between.
            trail.start(document->blockCount());
            Follower follower(trail);
            document->addObserver(&follower);

            const auto compareWithTheBreakPoints = [&] {
                for (KTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
                    const bool marked = block.breakPointStatus() != BreakPointStatus::None;
                    const std::optional<int> then =
                        marked ? std::optional(block.breakPointCondition().toInt()) : std::nullopt;
                    QCOMPARE(trail.lineThen(block.blockNumber()), then);
                    if (then)
                        QCOMPARE(trail.lineNow(*then), block.blockNumber());
                }
            };
            // A failed QCOMPARE leaves only the lambda, so the result is handed on for the QVERIFY
            // outside to stop the test.
            const auto followsTheBreakPoints = [&] {
                compareWithTheBreakPoints();
                return !QTest::currentTestFailed();
            };

            for (int edit = 0; edit < 15; ++edit) {
                // Undo brings a line back with its breakpoint, and redo takes both away again.
                if (random.below(4) == 0) {
                    document->undo(nullptr, nullptr);
                    QVERIFY(followsTheBreakPoints());
                    if (random.below(2) == 0)
                        document->redo(nullptr, nullptr);
                } else {
                    const RandomEdits::Replacement replacement = random.next(document->characterCount() - 1);
                    KTextCursor cursor(document.get(), replacement.from);
                    cursor.setPosition(replacement.to, QTextCursor::KeepAnchor);
                    // The edit block joins removal and insertion into one undo step.
                    cursor.beginEditBlock();
                    cursor.insertText(replacement.text);
                    cursor.endEditBlock();
                }
                QVERIFY(followsTheBreakPoints());
            }
            // Going back through the remaining history makes the trail follow the edits in reverse
            // as well.
            while (document->isUndoAvailable()) {
                document->undo(nullptr, nullptr);
                QVERIFY(followsTheBreakPoints());
            }
            // The follower is destroyed before the document, which must not keep a pointer to it.
            document->removeObserver(&follower);
        }
    }
};

ORV_TEST(LineTrailTest)
#include "line_trail_test.moc"
