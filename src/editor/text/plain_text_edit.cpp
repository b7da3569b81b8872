// The text widget's construction, its binding to the host's document and the events that concern it as a whole.
#include "editor/text/plain_text_edit.h"

#include "editor/text/plain_text_document_layout.h"
#include "editor/text/syntax_colours.h"
#include "host/document/foldable_blocks.h"
#include "host/document/host_document.h"
#include "host/module_window.h"
#include "host/notify.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr int horizontalStep = 20;

} // namespace

// moduleWindow must not be null here, since the folds and the cursor are fetched from it. Both are
// borrowed, and both are set before init(), which relies on them.
KxOrvPlainTextEdit::KxOrvPlainTextEdit(IKOrvCodeDocument* document, IKOrvModuleWindow* moduleWindow, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
    , m_moduleWindow(moduleWindow)
    , m_folds(moduleWindow->foldableBlocks())
    , m_cursor(moduleWindow->cursor())
{
    init();
}

KxOrvPlainTextEdit::~KxOrvPlainTextEdit() = default;

void KxOrvPlainTextEdit::init()
{
    m_caret.reportedPosition = m_cursor->position();
    m_caret.reportedSelection = m_cursor->hasSelection();
    initPalette();
    // The layout comes before the calls that change the document, because onDocumentNotify() uses
    // m_layout for what they may report.
    createLayout();
    m_document->setEditable(m_editable);
    updateDefaultTextOption();
    provideFoldRegions();

    // Qt runs slots in the order of their connection, so onContentsChanged() comes before the
    // listeners of textChanged().
    connect(this, &KxOrvPlainTextEdit::contentsChanged, this, &KxOrvPlainTextEdit::onContentsChanged);
    connect(this, &KxOrvPlainTextEdit::contentsChanged, this, &KxOrvPlainTextEdit::textChanged);
    connect(this, &KxOrvPlainTextEdit::cursorPositionChanged, this, &KxOrvPlainTextEdit::onCursorPositionChanged);

    horizontalScrollBar()->setSingleStep(horizontalStep);
    verticalScrollBar()->setSingleStep(1);
    viewport()->setBackgroundRole(QPalette::Base);
    // An opaque viewport scrolls by copying, and spares every widget behind it a paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_InputMethodEnabled);
    new GestureToMouseHelper(viewport(), GestureToMouseHelper::AllGestures);
}

void KxOrvPlainTextEdit::initPalette()
{
    m_palette = QApplication::palette("KxOrvPlainTextEdit");
    // An alpha of 192 out of 255 lets about a quarter of what lies beneath show through the
    // selection.
    m_palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 120, 215, 192));
    m_palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240, 192));
    m_palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    m_palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
}

void KxOrvPlainTextEdit::createLayout()
{
    // The layout is bound to the m_document of this moment, so clearModuleWindow() exchanges that
    // first. The assignment destroys a former layout, and its connections go with it.
    m_layout = std::make_unique<KPlainTextDocumentLayout>(m_document, this);
    m_layout->setCursorWidth(style()->pixelMetric(QStyle::PM_TextCursorWidth));
    connect(m_layout.get(), &KPlainTextDocumentLayout::update, this, &KxOrvPlainTextEdit::repaintContents);
    connect(m_layout.get(), &KPlainTextDocumentLayout::updateBlock, this, &KxOrvPlainTextEdit::updateBlock);
    connect(m_layout.get(), &KPlainTextDocumentLayout::documentSizeChanged, this,
            &KxOrvPlainTextEdit::adjustScrollbars);
    // A new layout assumes one block. Reporting the whole text as added makes up the difference, 9
    // more for a document of 10 blocks, and since the signals are already connected, the scroll
    // bars follow.
    m_layout->documentChanged(0, 0, m_document->characterCount());
}

void KxOrvPlainTextEdit::updateDefaultTextOption()
{
    QTextOption option = m_document->defaultTextOption();
    if (option.wrapMode() == QTextOption::NoWrap)
        return;
    option.setWrapMode(QTextOption::NoWrap);
    m_document->setDefaultTextOption(option);
}

void KxOrvPlainTextEdit::setTabStopWidth(qreal width)
{
    QTextOption option = m_document->defaultTextOption();
    // A negative width is ignored. A new one reaches the layout when documentChanged() next calls
    // updateFont().
    if (width < 0 || option.tabStopDistance() == width)
        return;
    option.setTabStopDistance(width);
    m_document->setDefaultTextOption(option);
}

// The widget is deleted later than the host's objects, and events reach it in between.
void KxOrvPlainTextEdit::clearModuleWindow()
{
    if (!m_moduleWindow)
        return;
    // From here on onDocumentNotify() answers 0, and the layout takes each valid block as shown.
    m_moduleWindow = nullptr;
    m_folds = nullptr;
    m_caret.blinkTimer.stop();
    m_mouse.tripleClickTimer.stop();
    m_mouse.autoScrollTimer.stop();
    m_mouse.pressed = false;
    // The cursors and matches refer to the host's document, which must not be reached through them
    // any more.
    m_multi = {};
    m_findMatches.clear();
    m_syntax = {};

    // m_document and m_cursor move to members of the widget, so methods that use them need no null
    // check. The document is declared before the cursor and the layout, and is therefore destroyed
    // after both.
    m_standInDocument = createCodeDocument(nullptr);
    m_standInDocument->setEditable(false);
    m_document = m_standInDocument.get();
    m_standInCursor = KTextCursor(m_document);
    m_cursor = &m_standInCursor;
    createLayout();
}

int KxOrvPlainTextEdit::onDocumentNotify(vloNotify* record)
{
    if (!m_moduleWindow)
        return 0;

    const vloValue& p1 = record->p1;
    // The code decides what p1 to p3 hold, so each case has to read them as the types that the
    // sender stored.
    switch (DocumentNotify(record->code)) {
    case DocumentNotify::ContentsChanged:
        updateSelectionState();
        emit contentsChanged();
        break;
    case DocumentNotify::UpdateRequest:
        emit updateRequest(rect(), 0);
        break;
    case DocumentNotify::UndoAvailable:
        emit undoAvailable(p1.as<bool>());
        break;
    case DocumentNotify::RedoAvailable:
        emit redoAvailable(p1.as<bool>());
        break;
    case DocumentNotify::UndoCommandAdded:
        emit undoCommandAdded();
        break;
    case DocumentNotify::ModificationChanged:
        emit modificationChanged(p1.as<bool>());
        break;
    case DocumentNotify::CursorMoved:
        onCursorMoved(p1.as<const KTextCursor*>(), record->p2.as<bool>());
        break;
    case DocumentNotify::BlockCountChanged:
        emit blockCountChanged(p1.as<int>());
        break;
    case DocumentNotify::MicroFocusChanged:
        updateMicroFocus();
        break;
    case DocumentNotify::DocumentChanged:
        m_layout->documentChanged(p1.as<int>(), record->p2.as<int>(), record->p3.as<int>());
        break;
    case DocumentNotify::BlockDirty:
        // Drops the cached layout if its text is out of date. BlockUpdated emits the same signal
        // but leaves the cache alone.
        m_layout->markBlockDirty(p1.as<int>());
        emit blockUpdated(p1.as<int>());
        break;
    case DocumentNotify::FoldingChanged:
        onFoldingChanged(p1.as<bool>());
        break;
    case DocumentNotify::BlockAdded:
        emit blockAdded(p1.as<int>());
        break;
    case DocumentNotify::BlockUpdated:
        emit blockUpdated(p1.as<int>());
        break;
    case DocumentNotify::BlockDeleted:
        emit blockDeleted(p1.as<int>());
        break;
    default:
        return 0;
    }
    return 1;
}

void KxOrvPlainTextEdit::onCursorMoved(const KTextCursor* cursor, bool scrollToIt)
{
    // Another window's cursor on the same document may stand where this one does.
    if (cursor == m_cursor) {
        // Only the host asks for scrolling, when it has put the cursor somewhere else.
        if (scrollToIt) {
            // The last of several cursors has to stand where the text cursor does, and the host
            // has moved only the text cursor.
            clearMultiCursors();
            ensureCursorVisible();
            updateSelectionState();
            viewport()->update();
        }
        m_caret.pageRow.reset();
        m_caret.reportedPosition = m_cursor->position();
        emit cursorPositionChanged();
        emit caretMoved();
    }
    updateMicroFocus();
}

void KxOrvPlainTextEdit::onFoldingChanged(bool folded)
{
    if (folded && m_cursor->isInsideFoldedBlocks(m_cursor->position())) {
        // This is a copy because m_cursor is changed in place, and finishCursorMove() is told
        // where it stood before.
        const KTextCursor old = *m_cursor;
        clearMultiCursors();
        m_cursor->clearSelection();
        m_cursor->movePosition(QTextCursor::Left);
        finishCursorMove(old);
    }
    // Folding hides lines and gives the first one its marker, so another line may now be the
    // widest: if the hidden one measured 900 and the widest cached line left measures 600, the
    // width drops to 600. The call emits nothing, hence the explicit adjustScrollbars().
    m_layout->recomputeMaximumWidth();
    adjustScrollbars();
    repaintContents({});
    emit foldableBlockChanged();
}

int KxOrvPlainTextEdit::blockCount() const
{
    return m_document->blockCount();
}

QString KxOrvPlainTextEdit::toPlainText() const
{
    return m_document->toPlainText();
}

KxOrvCmdMgr* KxOrvPlainTextEdit::cmdMgr() const
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
    return mainWindow ? mainWindow->cmdMgr() : nullptr;
}

void KxOrvPlainTextEdit::setReadOnly(bool readOnly)
{
    // m_editable is the opposite of readOnly, so unequal values mean that nothing changes: an
    // editable widget, true, that is asked for readOnly false stops here.
    if (m_editable != readOnly)
        return;
    m_editable = !readOnly;
    // Without the focus the caret is left alone; the FocusIn case looks at m_editable when the
    // focus arrives.
    if (hasFocus())
        setBlinkingCursorEnabled(m_editable);
    setAttribute(Qt::WA_InputMethodEnabled, m_editable);
}

void KxOrvPlainTextEdit::setOverwriteMode(bool overwrite)
{
    m_overwriteMode = overwrite;
    repaintCursors();
}

bool KxOrvPlainTextEdit::event(QEvent* event)
{
    // These two types have no handler of their own in this class, so they are passed to
    // processEvent() here, ahead of the base class.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::ToolTip)
        sendControlEvent(event);
    return QAbstractScrollArea::event(event);
}

void KxOrvPlainTextEdit::sendControlEvent(QEvent* event)
{
    // A horizontal content offset of -40 turns a viewport x of 10 into 50 in the document.
    processEvent(event, -contentOffset());
}

// The handlers see nothing of the scrolling: the translation takes their points into document coordinates.
void KxOrvPlainTextEdit::processEvent(QEvent* event, const QPointF& translation)
{
    switch (event->type()) {
    // Qt sends a double click in place of the second press, so both are sorted out here. Other
    // buttons are ignored, which lets the parent widget have the event.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            event->ignore();
        else if (event->type() == QEvent::MouseButtonPress)
            controlMousePress(mouse->localPos() + translation, mouse->modifiers());
        else
            controlMouseDoubleClick(mouse->localPos() + translation);
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        controlMouseMove(mouse->localPos() + translation, mouse->buttons());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        controlMouseRelease(mouse->localPos() + translation, mouse->button());
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        viewport()->update();
        // The caret blinks only in an editable text with a window behind it: focus that arrives
        // after clearModuleWindow() must not restart the timer stopped there.
        setBlinkingCursorEnabled(event->type() == QEvent::FocusIn && m_editable && m_moduleWindow);
        break;
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key as an ordinary press instead of
        // triggering a shortcut.
        if (keepsFromShortcuts(static_cast<QKeyEvent*>(event)))
            event->accept();
        break;
    case QEvent::DragEnter:
        controlDragEnter(static_cast<QDropEvent*>(event));
        break;
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        controlDragMove(drag, drag->posF() + translation);
        break;
    }
    case QEvent::DragLeave:
        setDropFeedback({});
        break;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        controlDrop(drop, drop->posF() + translation);
        break;
    }
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The hit test needs document coordinates, but QToolTip places its window by the screen
        // position, which stays untranslated.
        showToolTip(help->pos() + translation, help->globalPos());
        break;
    }
    default:
        break;
    }
}

void KxOrvPlainTextEdit::showToolTip(const QPointF& point, const QPoint& globalPoint)
{
    const QString tip = KTextCursor(m_document, hitTest(point)).charFormat().toolTip();
    if (!tip.isEmpty())
        QToolTip::showText(globalPoint, tip, viewport());
}

void KxOrvPlainTextEdit::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationFontChange:
    case QEvent::FontChange:
        // The font goes to the document, and the layout picks it up from there in updateFont().
        m_document->setDefaultFont(font());
        break;
    case QEvent::ActivationChange:
        if (!isActiveWindow())
            m_mouse.autoScrollTimer.stop();
        break;
    case QEvent::PaletteChange:
        m_palette = palette();
        break;
    case QEvent::LayoutDirectionChange:
        viewport()->update();
        break;
    default:
        break;
    }
}

void KxOrvPlainTextEdit::timerEvent(QTimerEvent* event)
{
    // A stopped QBasicTimer has the id 0, which no timer event carries. A running one repeats
    // until stopped, so the triple click timer is ended at its first tick and marks a single span
    // of time.
    if (event->timerId() == m_caret.blinkTimer.timerId())
        blink();
    else if (event->timerId() == m_mouse.tripleClickTimer.timerId())
        m_mouse.tripleClickTimer.stop();
    else if (event->timerId() == m_mouse.autoScrollTimer.timerId())
        autoScroll();
    else
        QAbstractScrollArea::timerEvent(event);
}

void KxOrvPlainTextEdit::focusInEvent(QFocusEvent* event)
{
    // Qt gives the focus before it delivers the press that caused it, so the flag is already set
    // when the press is handled.
    if (event->reason() == Qt::MouseFocusReason)
        m_mouse.clickCausedFocus = true;
    QAbstractScrollArea::focusInEvent(event);
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    sendControlEvent(event);
}

bool KxOrvPlainTextEdit::focusNextPrevChild(bool next)
{
    // While the text is editable this answers false, and Qt then hands Tab to keyPressEvent()
    // instead of moving the focus.
    return !m_editable && QAbstractScrollArea::focusNextPrevChild(next);
}
