#include "editor/code_editor.h"

#include "editor/code_edit.h"
#include "editor/margins/break_point_editor.h"
#include "editor/minimap/code_minimap.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/minimap_manager.h"
#include "host/code_model.h"
#include "host/document/code_document.h"
#include "host/project.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>

KxOrvCodeEditor::KxOrvCodeEditor(IKOrvModuleWindow* window, QWidget* parent)
    : QWidget(parent)
    , m_moduleWindow(window)
    , m_layout(new QHBoxLayout(this))
{
    const QString moduleName = fromWide(window->module()->name());
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("qtspyName", QStringLiteral("CodeEditor-") + moduleName);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    createCodeEdit(moduleName);
    createMargins(moduleName);
    m_layout->addWidget(m_codeEdit);
    m_layout->addWidget(m_codeEdit->verticalScrollBar());

    m_conditionEditor = new KxOrvBreakPointEditor(this);
    m_conditionEditor->hide();
    connect(m_conditionEditor->lineEdit(), &QLineEdit::returnPressed, this,
            &KxOrvCodeEditor::onBreakPointEditReturnPressed);

    showMinimap(KxOrvMainWindow::fromObject(this)->cmdMgr()->minimapMgr()->isEnabled());
}

KxOrvCodeEditor::~KxOrvCodeEditor()
{
    // The children outlive this body, and a code edit that loses the focus still asks for repaints.
    m_codeEdit->disconnect(this);
    if (m_moduleWindow && !m_moduleWindow->isClosing())
        m_moduleWindow->unadvise(kEditorSink, this);
}

void KxOrvCodeEditor::createCodeEdit(const QString& moduleName)
{
    m_codeEdit = new KxOrvCodeEdit(moduleCode()->document(), m_moduleWindow, this);
    m_codeEdit->setObjectName(QStringLiteral("CodeEdit-") + moduleName);

    // The window lays the scroll bar out itself, to the right of the minimap.
    auto* scrollBar = new QScrollBar(Qt::Vertical);
    m_codeEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_codeEdit->setVerticalScrollBar(scrollBar);
    scrollBar->setObjectName(QStringLiteral("KxOrvCodeEditVScrollBar"));
    scrollBar->setParent(this);
    scrollBar->show();

    m_moduleWindow->advise(kEditorSink, this);
    m_codeEdit->clearHighlightRanges();
    if (moduleCode()->windows()->count() > 1)
        m_codeEdit->onContentsChanged();

    connect(m_codeEdit, &KxOrvCodeEdit::cursorPositionChanged, this, &KxOrvCodeEditor::cursorPositionChanged);
    connect(m_codeEdit, &KxOrvCodeEdit::textEditInfoChanged, this, &KxOrvCodeEditor::textEditInfoChanged);
}

IKJSModuleCode* KxOrvCodeEditor::moduleCode() const
{
    return m_moduleWindow ? queryInterface<IKJSModuleCode>(m_moduleWindow->module()).get() : nullptr;
}

void KxOrvCodeEditor::textCursor(KTextCursor& out) const
{
    out = m_codeEdit->textCursor();
}

bool KxOrvCodeEditor::hasText() const
{
    return m_codeEdit->hasText();
}

bool KxOrvCodeEditor::canClear() const
{
    return m_codeEdit->canClear();
}

bool KxOrvCodeEditor::canComment() const
{
    return m_codeEdit->canComment();
}

bool KxOrvCodeEditor::canCopy() const
{
    return m_codeEdit->canCopy();
}

bool KxOrvCodeEditor::canPaste() const
{
    return m_codeEdit->canPaste();
}

bool KxOrvCodeEditor::isRedoAvailable() const
{
    return m_codeEdit->isRedoAvailable();
}

bool KxOrvCodeEditor::isUndoAvailable() const
{
    return m_codeEdit->isUndoAvailable();
}

void KxOrvCodeEditor::undo()
{
    m_codeEdit->undo();
}

void KxOrvCodeEditor::redo()
{
    m_codeEdit->redo();
}

void KxOrvCodeEditor::cut()
{
    m_codeEdit->cut();
}

void KxOrvCodeEditor::copy()
{
    m_codeEdit->copy();
}

void KxOrvCodeEditor::paste()
{
    m_codeEdit->paste();
}

void KxOrvCodeEditor::clear()
{
    m_codeEdit->clear();
}

void KxOrvCodeEditor::selectAll()
{
    m_codeEdit->selectAll();
}

void KxOrvCodeEditor::indent(bool fromUi)
{
    m_codeEdit->indent(fromUi);
}

void KxOrvCodeEditor::outdent(bool fromUi)
{
    m_codeEdit->outdent(fromUi);
}

void KxOrvCodeEditor::toggleLineComment()
{
    m_codeEdit->toggleSelectedLine();
}

void KxOrvCodeEditor::toggleBlockComment()
{
    m_codeEdit->toggleSelectedBlock();
}

void KxOrvCodeEditor::showQuikInfo()
{
    m_codeEdit->showInfoTip(InfoKind::Quick);
}

void KxOrvCodeEditor::showParameterInfo()
{
    m_codeEdit->showInfoTip(InfoKind::Parameters);
}

void KxOrvCodeEditor::refreshView()
{
    if (!m_moduleWindow)
        return;
    m_codeEdit->repaintView();
    updateLineNumberAreaWidth(m_codeEdit->blockCount());
    updateMinimapSettings();
    update();
}

void KxOrvCodeEditor::showMinimap(bool on)
{
    if (!on) {
        delete std::exchange(m_minimap, nullptr);
    } else if (!m_minimap && m_moduleWindow) {
        m_minimap = new KxOrvCodeMinimap(m_codeEdit, this);
        m_minimap->stackUnder(m_conditionEditor);
        m_layout->insertWidget(m_layout->indexOf(m_codeEdit->verticalScrollBar()), m_minimap);
    }
}

void KxOrvCodeEditor::updateMinimapSettings()
{
    if (m_minimap)
        m_minimap->refreshSettings();
}

void KxOrvCodeEditor::activate()
{
    if (!m_moduleWindow)
        return;
    m_moduleWindow->activate();
    if (const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this))
        mainWindow->selection()->setKind(selSource, codeEdit());
}

void KxOrvCodeEditor::detachModule()
{
    if (!m_moduleWindow)
        return;
    if (!m_moduleWindow->isClosing())
        m_moduleWindow->unadvise(kEditorSink, this);
    m_moduleWindow = nullptr;
    showMinimap(false);
    m_codeEdit->clearModuleWindow();
}

void KxOrvCodeEditor::onEventActivated(const QString& text)
{
    IKJSModuleCode* module = moduleCode();
    if (!module || !isOpenToEditor(module->project()))
        return;

    const QString name = text.section(QLatin1Char('('), 0, 0);
    IKJSFunctionList* functions = module->project()->functions();
    if (IKJSFunction* function = functions ? functions->find(toWide(name)) : nullptr) {
        // A call of the function reads like its header, so only the function's own text is searched.
        const FunctionRange range = function->module() == module ? function->range() : FunctionRange();
        const int index = m_codeEdit->toPlainText().midRef(range.start, range.end - range.start).indexOf(text);
        if (index < 0) {
            function->show();
            return;
        }
        moveIntoFunction(range.start + index + text.size());
    } else {
        m_codeEdit->appendPlainText(QStringLiteral("\nfunction %1\n{\n\n}\n").arg(text));
        const int emptyLine = m_codeEdit->document()->lastBlock().previous().previous().position();
        moveCursorTo(emptyLine, emptyLine);
    }
    m_codeEdit->setFocus();
}

// Goes from the end of a function's header to the first line of its body.
void KxOrvCodeEditor::moveIntoFunction(int headerEnd)
{
    const auto holds = [](const KTextBlock& line, char c) { return line.text().contains(QLatin1Char(c)); };
    int position = headerEnd;
    KTextBlock line = m_codeEdit->document()->findBlock(headerEnd);
    if (!holds(line, '}') && line.next().isValid()) {
        line = line.next();
        if (!holds(line, '}') && holds(line, '{') && line.next().isValid())
            line = line.next();
        position = line.position();
    }
    moveCursorTo(position, position);
}

// Also unfolds what hides the place.
void KxOrvCodeEditor::moveCursorTo(int anchor, int position)
{
    KTextCursor cursor(m_codeEdit->document(), anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_codeEdit->setTextCursor(cursor, true);
}

void KxOrvCodeEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeConditionEditor();
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void KxOrvCodeEditor::focusInEvent(QFocusEvent* event)
{
    m_codeEdit->setFocus(event->reason());
}

void KxOrvCodeEditor::resizeEvent(QResizeEvent* event)
{
    placeConditionEditor();
    if (m_minimap)
        m_minimap->adjustWidth();
    QWidget::resizeEvent(event);
}
