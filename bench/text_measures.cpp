// The measures of writing and searching code.
#include "measures.h"

#include "bench_editor.h"
#include "host/document/text_block.h"
#include "host/document/text_cursor.h"
#include "model/code_module.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace {

constexpr std::string_view statement = "total += Math.round(sheet.cells(row, 2).value * rate); ";
// The generated code has it nearly twice a line, the most of any letter.
constexpr char frequentLetter = 'e';
constexpr int pagesBeforeTurningBack = 50;

Samples timePaging(QAbstractScrollArea* edit, int count)
{
    const QScrollBar* bar = edit->verticalScrollBar();
    const int start = bar->value();
    const auto turnBack = [&](int index) {
        // Page Down at the end of the text would move nothing and cause no paint, so the view goes
        // back to its starting value, and likewise after every 50 samples. With a maximum of 9960
        // and a page step of 40, a value of 9930 counts as the end. The loop does not ask again
        // whether the end is near, so it goes on until the start is reached.
        const bool isAtEnd = bar->value() + bar->pageStep() > bar->maximum();
        while ((isAtEnd || index % pagesBeforeTurningBack == 0) && bar->value() > start)
            pressKey(edit, Qt::Key_PageUp);
        // Still at the maximum means that paging began there, so the top of the text is what
        // leaves room to page down.
        if (bar->value() == bar->maximum())
            pressKey(edit, Qt::Key_Home, Qt::ControlModifier);
    };
    return timeUntilPainted(
        {edit->viewport()}, count, [edit](int) { pressKey(edit, Qt::Key_PageDown); }, turnBack);
}

/// Types statements, each on a new line.
Samples timeTyping(QAbstractScrollArea* edit, int count)
{
    const auto startLine = [edit](int index) {
        // The statement has 55 characters, so 300 samples begin a new line at index 0, 55, 110,
        // 165, 220 and 275. The keys for that go into the untimed preparation.
        if (index % statement.size() == 0) {
            pressKey(edit, Qt::Key_End);
            pressKey(edit, Qt::Key_Return);
        }
    };
    const auto type = [edit](int index) { typeCharacter(edit, statement[index % statement.size()]); };
    return timeUntilPainted({edit->viewport()}, count, type, startLine);
}

/// Opens the bar with that key, and answers its find box, which is empty and has the focus.
QLineEdit* openFindBar(BenchEditor& editor, Qt::Key key)
{
    pressKey(editor.window(), key, Qt::ControlModifier);
    settle();
    QWidget* bar = findWidget(editor.window(), "KxOrvFindReplaceWidget");
    const QList<QLineEdit*> boxes = bar->findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes) {
        if (box->hasFocus()) {
            box->clear();
            return box;
        }
    }
    throw BenchError("the find box did not take the focus");
}

} // namespace

// Font, viewport size, starting place and paging match those of measurePage, so that the two
// figures can be set against each other.
Samples measureBaselinePage(const QString& code, int count)
{
    QPlainTextEdit edit;
    edit.setFont(benchFont());
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setPlainText(code);
    edit.show();
    edit.activateWindow();
    waitUntil("the baseline's window", [&edit] { return edit.hasFocus(); });
    fitTextArea(&edit);
    edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(edit.blockCount() / 2)));
    edit.centerCursor();
    return timePaging(&edit, count);
}

Samples measureOpen(BenchEditor& editor, const QString& code, int count)
{
    Ide& ide = editor.workbench().ide();
    editor.openInTheMiddle(code);

    Samples samples;
    while (samples.count() < count) {
        ide.closeDocument(ide.documents().first());
        settle();
        QElapsedTimer timer;
        timer.start();
        editor.open({QStringLiteral("Module1"), ModuleKind::Code, code});
        // The edit is looked up anew for each document, so the probe goes in after open has
        // returned and counts a paint from the events handled since.
        const PaintProbe probe(editor.edit()->viewport());
        waitUntil("the first paint", [&probe] { return probe.hasPainted(); });
        samples.add(timer);
    }
    return samples;
}

Samples measureType(BenchEditor& editor, const QString& code, int count)
{
    editor.openInTheMiddle(code);
    return timeTyping(editor.edit(), count);
}

Samples measureEnter(BenchEditor& editor, const QString& code, int count)
{
    editor.openInTheMiddle(code);
    QAbstractScrollArea* edit = editor.edit();
    const QScrollBar* bar = edit->verticalScrollBar();
    // At the end of the next line, with the view moved along, so that the screen stays full of code.
    const auto goToNextLine = [edit, bar](int) {
        pressKey(edit, Qt::Key_Down);
        pressKey(edit, Qt::Key_End);
        edit->verticalScrollBar()->setValue(bar->value() + 2);
    };
    return timeUntilPainted(
        {edit->viewport()}, count, [edit](int) { pressKey(edit, Qt::Key_Return); }, goToNextLine);
}

Samples measureCaret(BenchEditor& editor, const QString& code, int count)
{
    CodeModule* module = editor.openInTheMiddle(code);
    QAbstractScrollArea* edit = editor.edit();
    const auto stayAboveTheEnd = [module](int) {
        // Down on the last line would not move the cursor, and the wait for a paint could run out.
        if (!module->window()->cursor()->block().next().isValid())
            module->gotoLine(1);
    };
    return timeUntilPainted(
        {edit->viewport()}, count, [edit](int) { pressKey(edit, Qt::Key_Down); }, stayAboveTheEnd);
}

Samples measurePage(BenchEditor& editor, const QString& code, int count)
{
    editor.openInTheMiddle(code);
    return timePaging(editor.edit(), count);
}

Samples measureFind(BenchEditor& editor, const QString& code, int count)
{
    editor.openInTheMiddle(code);
    QLineEdit* box = openFindBar(editor, Qt::Key_F);
    // Clearing the box in the untimed part makes each letter start a search from nothing.
    return timeUntilPainted(
        {editor.edit()->viewport()}, count, [box](int) { typeCharacter(box, frequentLetter); },
        [box](int) { box->clear(); });
}

Samples measureTypeFind(BenchEditor& editor, const QString& code, int count)
{
    editor.openInTheMiddle(code);
    typeCharacter(openFindBar(editor, Qt::Key_F), frequentLetter);
    // Keys are sent to the window and reach whichever widget has the focus, so it has to leave the
    // find box before the typing; the search text stays there.
    editor.edit()->setFocus();
    return timeTyping(editor.edit(), count);
}

Samples measureReplaceAll(BenchEditor& editor, const QString& code, int count)
{
    CodeModule* module = editor.openInTheMiddle(code);
    QLineEdit* box = openFindBar(editor, Qt::Key_H);
    typeCharacter(box, frequentLetter);
    const QList<QLineEdit*> boxes = findWidget(editor.window(), "KxOrvFindReplaceWidget")->findChildren<QLineEdit*>();
    // The bar's other box takes the replacement: index 1 if the find box comes first, otherwise 0.
    boxes.at(boxes.first() == box ? 1 : 0)->setText(QStringLiteral("QQ"));

    const auto takeBack = [&](int index) {
        // Before the first sample nothing has been replaced yet, so the check starts at index 1.
        // The undo has to give back the original text, or later samples would find fewer letters
        // to replace.
        if (index > 0 && !module->document()->isUndoAvailable())
            throw BenchError("nothing was replaced");
        module->document()->undo(nullptr, nullptr);
    };
    return timeUntilPainted(
        {editor.edit()->viewport()}, count, [box](int) { pressKey(box, Qt::Key_A, Qt::AltModifier); }, takeBack);
}

Samples measureComplete(BenchEditor& editor, const QString& code, int count)
{
    editor.openInTheMiddle(code);
    QAbstractScrollArea* edit = editor.edit();
    pressKey(edit, Qt::Key_End);
    pressKey(edit, Qt::Key_Return);
    const auto askForTheList = [edit](int) { pressKey(edit, Qt::Key_Space, Qt::ControlModifier); };
    // This untimed request makes the popup appear, so that it can be found. The same list widget
    // is then watched for all samples.
    askForTheList(0);
    auto* list = qobject_cast<QAbstractScrollArea*>(QApplication::activePopupWidget());
    if (!list)
        throw BenchError("no completion list came");

    // An edit before each request keeps the host from answering out of a cache.
    const auto editAnew = [edit, list](int) {
        list->hide();
        settle();
        typeCharacter(edit, ' ');
    };
    const Samples samples = timeUntilPainted({list->viewport()}, count, askForTheList, editAnew);
    list->hide();
    return samples;
}
