/*
 * Checks the code document's text, undo history, line marks and notifications. Random edits are
 * played on it and on a QTextDocument side by side, while the later tests use short texts with the
 * expected result written out. Undo tests type through type() and play() and then read the history
 * back with textsWhileUndoing(). Windows are TestWindow objects, whose record of notification
 * codes shows what was announced and in which order.
 */
#include "support/random_edits.h"
#include "support/test_main.h"
#include "test_window.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

/// As the text widget types: one block for every key.
void type(KTextCursor& cursor, const QString& text)
{
    for (const QChar character : text) {
        cursor.beginTypingBlock();
        cursor.insertText(character);
        cursor.endEditBlock();
    }
}

/// Plays keys at a cursor that starts in an empty document. Besides characters to type: '<' Backspace, '>' Delete, '\n'
/// Enter, '|' a click where the cursor is, '-' the caret one to the left, '#' a command that inserts "#", '@' a "z"
/// typed at the start through another cursor, '!' saving, '*' a bookmark set.
void play(KTextCursor& cursor, const QString& keys)
{
    IKOrvCodeDocument* document = cursor.document();
    const auto typed = [&cursor](void (KTextCursor::*edit)()) {
        cursor.beginTypingBlock();
        (cursor.*edit)();
        cursor.endEditBlock();
    };
    for (const QChar key : keys) {
        if (key == u'<') {
            typed(&KTextCursor::deletePreviousChar);
        } else if (key == u'>') {
            typed(&KTextCursor::deleteChar);
        } else if (key == u'\n') {
            // Enter, like the command below, is not wrapped in a typing block, so it becomes an
            // undo step of its own: "ab\ncd" is undone to "ab\n", "ab" and "" in turn.
            cursor.insertBlock();
        } else if (key == u'|') {
            // The position stays the same, yet setting it ends the run of typing, so "ab|cd" takes
            // two undos.
            cursor.setPosition(cursor.position());
        } else if (key == u'-') {
            cursor.movePosition(QTextCursor::Left);
        } else if (key == u'#') {
            cursor.insertText(key);
        } else if (key == u'@') {
            KTextCursor other(document);
            type(other, "z");
        } else if (key == u'!') {
            static_cast<IKOrvHostDocument*>(document)->setModified(false);
        } else if (key == u'*') {
            document->firstBlock().setBookMarkStatus(BookMarkStatus::Set);
        } else {
            type(cursor, key);
        }
    }
}

QStringList textsWhileUndoing(IKOrvCodeDocument& document)
{
    // Holds the text after each undo, newest first, without the text it started from. The document
    // is left with its whole history undone, which is where a caller can start to redo.
    QStringList texts;
    while (document.isUndoAvailable()) {
        document.undo(nullptr, nullptr);
        texts.append(document.toPlainText());
    }
    return texts;
}

} // namespace

class CodeDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQTextDocument_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1, 2, 3})
            QTest::addRow("seed %u", seed) << seed;
    }

    void agreesWithQTextDocument()
    {
        QFETCH(quint32, seed);
        RandomEdits random(seed, {"a", "bc", " ", "\n", "\n", "\t", "é"});
        const auto document = documentWith(random.text(400));
        QTextDocument reference;
        reference.setPlainText(document->toPlainText());

        QVector<KTextCursor> cursors = KTextCursor(document.get()).find("bc", false, 0);
        QVector<QTextCursor> referenceCursors;
        for (const KTextCursor& cursor : qAsConst(cursors)) {
            referenceCursors.append(QTextCursor(&reference));
            referenceCursors.back().setPosition(cursor.anchor());
            referenceCursors.back().setPosition(cursor.position(), QTextCursor::KeepAnchor);
        }

        // A window that keeps its own copy of the text by the announced spans alone.
        TestWindow window(*document);
        QString mirror = document->toPlainText();
        window.onNotify = [&](const vloNotify& record) {
            // The record gives the start, the length removed and the length put in its place. For
            // 10, 2 and 3 the mirror drops two characters at 10 and copies three from the document
            // there, so a wrong span shows up as a difference from the reference.
            const int from = record.p1.as<int>();
            if (record.code == quint32(DocumentNotify::DocumentChanged))
                mirror.replace(from, record.p2.as<int>(), document->toPlainText().mid(from, record.p3.as<int>()));
        };

        const auto editBoth = [&] {
            KTextCursor block(document.get());
            QTextCursor referenceBlock(&reference);
            // The outer block belongs to a cursor of its own, because the edits inside replace and
            // move those in the list. It joins the edits into one undo step on both sides, so that
            // later undo calls go back by equal amounts.
            block.beginEditBlock();
            referenceBlock.beginEditBlock();
            // Two edits at least, since the two documents merge single keys by different rules.
            for (int count = 2 + random.below(3); count > 0; --count) {
                // characterCount() counts one more than the text holds, as in QTextDocument, so
                // subtracting 1 gives the last position an edit may use.
                const auto [from, to, text] = random.next(document->characterCount() - 1);
                const int index = random.below(cursors.size());
                cursors[index] = selection(document.get(), from, to);
                cursors[index].insertText(text);
                referenceCursors[index].setPosition(from);
                referenceCursors[index].setPosition(to, QTextCursor::KeepAnchor);
                referenceCursors[index].insertText(text);
            }
            block.endEditBlock();
            referenceBlock.endEditBlock();
        };

        for (int round = 0; round < 600; ++round) {
            // Three values of ten undo, two redo and five edit. Undo and redo are called without
            // asking whether a step is available, so the ends of the history are tested too.
            const int action = random.below(10);
            if (action < 3) {
                document->undo(nullptr, nullptr);
                reference.undo();
            } else if (action < 5) {
                document->redo(nullptr, nullptr);
                reference.redo();
            } else {
                editBoth();
            }

            QCOMPARE(document->toPlainText(), reference.toPlainText());
            QCOMPARE(mirror, reference.toPlainText());
            QCOMPARE(document->blockCount(), reference.blockCount());
            QCOMPARE(document->characterCount(), reference.characterCount());
            QCOMPARE(document->isUndoAvailable(), reference.isUndoAvailable());
            QCOMPARE(document->isRedoAvailable(), reference.isRedoAvailable());
            for (int i = 0; i < cursors.size(); ++i) {
                QCOMPARE(cursors[i].position(), referenceCursors[i].position());
                QCOMPARE(cursors[i].anchor(), referenceCursors[i].anchor());
                QCOMPARE(cursors[i].blockNumber(), referenceCursors[i].blockNumber());
                QCOMPARE(cursors[i].block().position(), referenceCursors[i].block().position());
                QCOMPARE(cursors[i].block().text(), referenceCursors[i].block().text());
            }
        }
    }

    void keepsAnyTextExactly()
    {
        // The text mixes several kinds of line end with a byte order mark, a noncharacter, a null
        // and two lone surrogate halves, which "x" keeps from forming a pair.
        const QString odd = QString("a\r\nb\rc\u2028\u2029\u00a0\ufeff\ufdd0") + QChar(0) + QChar(0xD800) + "x"
                            + QChar(0xDC00) + "\n\n" + QString(1 << 20, 'w');
        const auto document = documentWith(odd);
        QCOMPARE(document->toPlainText(), odd);
        // Three line feeds make four blocks: "\r\n" counts as one line end, while a lone "\r",
        // U+2028 and U+2029 stay inside their line.
        QCOMPARE(document->blockCount(), 4);

        selection(document.get(), 0, odd.size()).insertText(odd + odd);
        QCOMPARE(document->toPlainText(), odd + odd);
        // Just one undo is available, so setting the text at creation left no step in the history.
        QCOMPARE(textsWhileUndoing(*document), QStringList(odd));
    }

    void aRunOfTypingIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("undone");

        const auto row = [](const char* name, const char* keys, const QStringList& undone) {
            QTest::newRow(name) << QString(keys) << undone;
        };
        row("words and spaces", "let total = 6;", {""});
        row("Backspace after typing", "let ab<<", {"let ab", ""});
        // After "abcd" the caret goes back to 2; Backspace takes "b" and Delete takes "c". One
        // undo brings both back.
        row("Backspace and Delete together", "abcd--<>", {"abcd", ""});
        row("a click", "ab|cd", {"ab", ""});
        row("a new line", "ab\ncd", {"ab\n", "ab", ""});
        // Backspace over the line end is a step of its own, and the second Backspace starts a new
        // one, so undoing gives "", "a", "a\n", "a" and "" in turn.
        row("Backspace over a line end", "a\n<<b", {"", "a", "a\n", "a", ""});
        row("a command", "ab#cd", {"ab#", "ab", ""});
        row("typing through another cursor", "ab@cd", {"zab", "ab", ""});
        // Saving changes no text but ends the run, so that an undo can stop exactly at the saved
        // state. Setting a bookmark splits the run in the same way and adds no step itself.
        row("saving", "ab!cd", {"ab", ""});
        row("a bookmark set", "ab*cd", {"ab", ""});
    }

    void aRunOfTypingIsOneUndoStep()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, undone);
        const auto document = documentWith({});
        KTextCursor cursor(document.get());
        play(cursor, keys);
        const QString typed = document->toPlainText();
        QCOMPARE(textsWhileUndoing(*document), undone);

        // Redo walks the same steps forward.
        QStringList redone;
        while (document->isRedoAvailable()) {
            document->redo(nullptr, nullptr);
            redone.prepend(document->toPlainText());
        }
        // Texts are prepended, so redone is newest first like undone. For "ab|cd" it is "abcd",
        // "ab"; dropping the final text and adding the empty start gives "ab", "", which is what
        // undoing showed.
        QCOMPARE(redone.mid(1) << "", undone);
        QCOMPARE(redone.first(), typed);
    }

    void undoStopsAtTheSavedState()
    {
        const auto document = documentWith({});
        KTextCursor cursor(document.get());
        type(cursor, "ab");
        document->setModified(false);
        type(cursor, "cd");
        QVERIFY(document->isModified());
        document->undo(nullptr, nullptr);
        QCOMPARE(document->toPlainText(), "ab");
        QVERIFY(!document->isModified());

        // The saved state is out of reach now, although the history is as long as it was then.
        document->undo(nullptr, nullptr);
        type(cursor, "x");
        QVERIFY(document->isModified());
    }

    void undoAndRedoTellWhereTheCursorBelongs()
    {
        const auto document = documentWith("one two");
        // Anchor 7 and position 4 select "two" backward; the first undo has to return them that
        // way round, not sorted.
        selection(document.get(), 7, 4).insertText("2");
        const int step = document->undoStepId();

        int position = 0;
        int anchor = 0;
        document->undo(&position, &anchor);
        QCOMPARE(qMakePair(anchor, position), qMakePair(7, 4));
        document->undo(&position, &anchor);
        QCOMPARE(position, -1);
        document->redo(&position, &anchor);
        // Redo puts the cursor behind the inserted text: 4 + 1 = 5.
        QCOMPARE(position, 5);
        QCOMPARE(document->undoStepId(), step);

        document->setEditable(false);
        document->undo(&position, &anchor);
        KTextCursor(document.get()).insertText("no");
        QCOMPARE(document->toPlainText(), "one 2");
    }

    void marksStayWithTheirLine_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");

        // The mark is on "  bb" of "aa\n  bb\ncc", from 3 to 7.
        QTest::newRow("lines added above") << 1 << 1 << "\n\n" << 3;
        QTest::newRow("line above removed") << 0 << 3 << "" << 0;
        QTest::newRow("Enter at its start") << 3 << 3 << "\n" << 2;
        // Only blanks are left before the split, so the mark goes down with "bb". One character
        // later, at 6, a "b" stays above and the mark stays with it.
        QTest::newRow("Enter in its indentation") << 5 << 5 << "\n  " << 2;
        QTest::newRow("Enter in its middle") << 6 << 6 << "\n" << 1;
        QTest::newRow("Enter at its end") << 7 << 7 << "\n" << 1;
        QTest::newRow("its text replaced") << 3 << 7 << "x" << 1;
        QTest::newRow("joined to the line above") << 2 << 3 << "" << 0;
        QTest::newRow("next line joined to it") << 7 << 8 << "" << 1;
        // From 3 to 8 the whole line goes with its line end, which removes the mark; in the row
        // with 3 to 7 the line itself remains and keeps it.
        QTest::newRow("removed with its line end") << 3 << 8 << "" << -1;
        QTest::newRow("removed with the line end before") << 2 << 7 << "" << -1;
        QTest::newRow("everything replaced") << 0 << 10 << "x\ny\nz" << -1;
    }

    void marksStayWithTheirLine()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        QFETCH(int, line);
        const QSet<int> expected = line < 0 ? QSet<int>() : QSet<int>{line};

        const auto document = documentWith("aa\n  bb\ncc");
        document->findBlockByNumber(1).setBreakPoint(BreakPointStatus::Disabled, true, "i > 2");
        document->findBlockByNumber(1).setBookMarkStatus(BookMarkStatus::Set);
        selection(document.get(), from, to).insertText(text);
        QCOMPARE(document->otherBreakPointBlocks(), expected);
        QCOMPARE(document->bookmarkBlocks(), expected);

        document->undo(nullptr, nullptr);
        QCOMPARE(document->otherBreakPointBlocks(), QSet<int>{1});
        QCOMPARE(document->findBlockByNumber(1).breakPointCondition(), "i > 2");
        document->redo(nullptr, nullptr);
        QCOMPARE(document->bookmarkBlocks(), expected);
    }

    void breakPointChangesReachTheObserver()
    {
        struct : IKOrvDocumentObserver
        {
            void breakPointsChanged() override { ++calls; }
            int calls = 0;
        } observer;
        // The document is created after the observer and so destroyed before it; addObserver()
        // gets a bare pointer, which has to stay valid while the document may call it.
        const auto document = documentWith("a\nb");
        document->addObserver(&observer);

        document->lastBlock().setBreakPoint(BreakPointStatus::Disabled, true, "x");
        document->lastBlock().setBreakPoint(BreakPointStatus::Enabled);
        KTextCursor(document.get()).insertText("same line");
        QCOMPARE(observer.calls, 2);
        KTextCursor(document.get()).insertBlock();
        QCOMPARE(observer.calls, 3);
        QCOMPARE(document->breakPoints().at(0).line, 2);
        // The second setting passed no condition, so the one given first is kept. It is lost once
        // the status becomes None, as shown below.
        QCOMPARE(document->breakPoints().at(0).condition, "x");

        document->lastBlock().setBreakPoint(BreakPointStatus::None);
        document->lastBlock().setBreakPoint(BreakPointStatus::Enabled);
        QCOMPARE(document->lastBlock().breakPointCondition(), QString());
    }

    void anEditBlockIsAnnouncedOnceToEveryWindow()
    {
        const auto document = documentWith(QString("line\n").repeated(1000));
        TestWindow editing(*document);
        TestWindow other(*document);
        editing.cursor()->setPosition(7);

        editing.cursor()->beginEditBlock();
        editing.cursor()->insertBlock();
        editing.cursor()->insertText("\t");
        QVERIFY(editing.heard.isEmpty());
        editing.cursor()->endEditBlock();
        // The editing window hears the same codes in the same order as the other, with 336 and 338
        // added after 330.
        QCOMPARE(editing.heard, QVector<int>({339, 340, 342, 337, 330, 336, 338, 332, 335, 334}));
        QCOMPARE(other.heard, QVector<int>({339, 340, 342, 337, 330, 332, 335, 334}));

        other.heard.clear();
        // This removes about 800 lines at once, yet codes 340 and 344 together are sent no more
        // often than the limit allows.
        selection(document.get(), 5, 4000).removeSelectedText();
        QCOMPARE(other.heard.count(340) + other.heard.count(344), kMaxBlockNotifications);
    }

    void aWindowMayCloseWhileItIsTold()
    {
        const auto document = documentWith("a");
        TestWindow first(*document);
        TestWindow second(*document);
        first.onNotify = [&](const vloNotify&) {
            // Both views are destroyed inside the first notification, while the document is still
            // announcing the edit. It must then skip what is left: first hears one record and
            // second none.
            first.view.reset();
            second.view.reset();
        };
        KTextCursor(document.get()).insertText("b");
        QCOMPARE(first.heard.size(), 1);
        QVERIFY(second.heard.isEmpty());
    }

    void everythingOutlivesTheDocument()
    {
        auto document = documentWith("a {\nb\n}");
        TestWindow window(*document);
        const KTextBlock block = document->firstBlock();
        KTextCursor match = window.cursor()->find("b", false, 0).at(0);
        window.foldableBlocks()->updateBlock(block, document->lastBlock(), 0);
        const KFoldableBlockPtr region = window.foldableBlocks()->find(0);
        // The cursors, the block, the region and the view are still held here. Calls on them must
        // do nothing or report failure instead of reaching into the deleted document.
        document.reset();

        match.insertText("x");
        match.deletePreviousChar();
        match.select(KTextCursor::WordUnderCursor);
        QVERIFY(!match.movePosition(QTextCursor::Down));
        QVERIFY(match.isNull() && window.cursor()->isNull() && !match.document());
        QVERIFY(!block.isValid() && !block.next().isValid() && !block.setBreakPoint(BreakPointStatus::Enabled));
        QVERIFY(!region->foldBlockEnd().isValid() && !region->isFolded(&window));
    }
};

ORV_TEST(CodeDocumentTest)
#include "code_document_test.moc"
