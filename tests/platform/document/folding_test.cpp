#include "support/test_main.h"
#include "test_window.h"

namespace {

const QString kCode = "a {\n" // 0
                      "  b {\n"
                      "    c\n"
                      "\n"
                      "  }\n"
                      "} else {\n" // 5
                      "  d\n"
                      "}\n"
                      "e";

/// A window that registers all regions anew after every edit, as a simple editor would.
struct FoldingWindow
{
    FoldingWindow()
    {
        registerRegions();
        window.onNotify = [this](const vloNotify& record) {
            if (record.code == quint32(DocumentNotify::ContentsChanged))
                registerRegions();
        };
    }

    void registerRegions()
    {
        // Clearing must not lose the folded state: a region registered again at its line has to
        // come back folded, which foldsFollowEdits() checks.
        folds.clear();
        QVector<KTextBlock> open;
        for (KTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
            if (block.text().contains('}') && !open.isEmpty())
                folds.updateBlock(open.takeLast(), block, 0);
            if (block.text().contains('{'))
                open.append(block);
        }
    }

    KTextBlock line(int number) const { return document->findBlockByNumber(number); }

    QVector<int> shownLines()
    {
        QVector<int> shown;
        for (int visual = 0; visual < document->blockCount() - window.hiddenLineCount(); ++visual)
            shown.append(folds.blockOfVisualLine(visual));
        return shown;
    }

    // The order of these members matters: the window needs the document, and folds refers into the
    // window's view.
    std::unique_ptr<IKOrvHostDocument> document = documentWith(kCode);
    TestWindow window{*document};
    KFoldableBlocks& folds = *window.foldableBlocks();
};

} // namespace

class FoldingTest : public QObject
{
    Q_OBJECT

private slots:
    void foldsNestAndBelongToOneWindow()
    {
        FoldingWindow f;
        TestWindow other(*f.document);
        for (const int line : {1, 0, 5})
            f.folds.setBlockFoldedStatus(f.line(line), true);
        QCOMPARE(f.shownLines(), QVector<int>({0, 5, 7, 8}));
        QCOMPARE(f.folds.visualLineOfBlock(3), 0);
        QCOMPARE(f.folds.visualLineOfBlock(7), 2);
        QCOMPARE(f.folds.skipFolded(f.line(3)), f.line(0));
        QCOMPARE(f.folds.getFoldableBlock(f.line(3))->foldBlockEnd(), f.line(5));
        QVERIFY(!f.line(2).isVisible(&f.window) && f.line(2).isVisible(&other));
        QCOMPARE(f.window.heard, QVector<int>(3, 341));

        f.folds.setBlockFoldedStatus(f.line(0), false);
        QCOMPARE(f.shownLines(), QVector<int>({0, 1, 4, 5, 7, 8}));
        f.folds.setBlockFoldedStatus(f.line(0), true);
        f.window.view->showSelection(f.line(2).position(), f.line(2).position());
        QCOMPARE(f.shownLines(), QVector<int>({0, 1, 2, 3, 4, 5, 7, 8}));
    }

    void foldsFollowEdits()
    {
        FoldingWindow f;
        f.folds.setBlockFoldedStatus(f.line(1), true);
        KTextCursor(f.line(1)).insertText("x\n");
        KTextCursor(f.line(3)).insertText("inside\n");
        QCOMPARE(f.shownLines(), QVector<int>({0, 1, 2, 6, 7, 8, 9, 10}));
        f.document->undo(nullptr, nullptr);
        f.document->undo(nullptr, nullptr);
        QCOMPARE(f.folds.getBlockFoldedStatus(f.line(1)), BlockFoldedStatus::Folded);

        f.window.heard.clear();
        KTextCursor(f.document.get(), f.line(2).position() - 1).deletePreviousChar();
        QCOMPARE(f.window.hiddenLineCount(), 0);
        QVERIFY(f.window.heard.contains(341));
    }

    void theCaretStepsOverAFoldAndOpensItByTypingIntoIt()
    {
        FoldingWindow f;
        f.folds.setBlockFoldedStatus(f.line(0), true);
        KTextCursor& caret = *f.window.cursor();
        caret.copy(KTextCursor(f.line(2)));
        QVERIFY(caret.isInsideFoldedBlocks(caret.position()));
        caret.movePosition(QTextCursor::Left);
        // Left goes to the end of the fold's first line, "a {", and Right to the start of its last
        // line, 5, skipping the hidden lines.
        QCOMPARE(caret.position(), 3);
        caret.movePosition(QTextCursor::Right);
        QCOMPARE(caret.position(), f.line(5).position());
        caret.movePosition(QTextCursor::Up);
        QCOMPARE(caret.position(), 0);

        caret.movePosition(QTextCursor::EndOfLine);
        caret.insertBlock();
        QCOMPARE(f.window.hiddenLineCount(), 0);
    }

    void describesLinesForPainting()
    {
        FoldingWindow f;
        QCOMPARE(f.folds.getBlockFoldedPosition(f.line(2)), BlockFoldedPosition::Inside);
        QCOMPARE(f.folds.getBlockFoldedPosition(f.line(4)), BlockFoldedPosition::LastLine);
        QCOMPARE(f.folds.getBlockFoldedPosition(f.line(8)), BlockFoldedPosition::Outside);
        const auto guides = f.folds.getDashedLineOffsetList(f.line(3));
        QCOMPARE(guides.size(), 2);
        QVERIFY(guides[0].x < guides[1].x && !guides[0].shortened && guides[1].shortened);

        f.folds.setBlockFoldedStatus(f.line(0), true);
        const KFoldableBlockPtr fold = f.folds.find(0);
        QCOMPARE(fold->getTextLayout(QFont())->text(), "a { ...");
        // "a { ..." has seven characters, so the end of the fold maps to 7 and the position after
        // it no longer belongs to the line. A place within the dots, such as 6, maps back to the
        // start of the fold.
        QCOMPARE(f.folds.absPos2RelPos(f.line(0), fold->foldEnd()), 7);
        QCOMPARE(f.folds.absPos2RelPos(f.line(0), fold->foldEnd() + 1), -1);
        QCOMPARE(f.folds.relPos2AbsPos(f.line(0), 6), fold->foldStart());
    }

    void asksItsProviderOnlyForLinesThatAreLookedAt()
    {
        const auto document = documentWith(QString("{\n\n}\n\n").repeated(1000));
        TestWindow window(*document);
        KFoldableBlocks& folds = *window.foldableBlocks();
        int linesAsked = 0;
        folds.setRegionProvider([&](int first, int last) {
            linesAsked += last - first + 1;
            // The range may begin inside a region, so the loop steps back to its first line: a
            // first of 2002 gives 2000.
            for (int line = first - first % 4; line <= last; line += 4)
                folds.updateBlock(document->findBlockByNumber(line), document->findBlockByNumber(line + 2), 0);
        });

        for (int line = 2000; line < 2040; ++line)
            QCOMPARE(bool(folds.find(line)), line % 4 == 0);
        QVERIFY(linesAsked < 200);
    }
};

ORV_TEST(FoldingTest)
#include "folding_test.moc"
