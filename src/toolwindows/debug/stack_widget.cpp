/*
 * Lists the frames of a stopped script in a two-column table and lets a double click choose one.
 * The inspector holds the frames and the current one; a row stores just its text and its frame
 * index. refresh() rebuilds the rows at a stop, while the marks are worked out anew from the
 * inspector at each painting. Since rows can remain when the inspector's list has changed, the
 * methods that look up a row's frame check its index first. Focus on the widget or on its table
 * makes this the active pane.
 */
#include "toolwindows/debug/stack_widget.h"

#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/document/code_document.h"
#include "host/document/text_block.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/project.h"
#include "mainwindow/main_window.h"
#include "toolwindows/pane_helpers.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The status column gets no items: its delegate paints it from the row number alone.
enum Column { StatusColumn, TextColumn, ColumnCount };

// The item data under which a row keeps its index into the inspector's call stack.
constexpr int kFrameIndexRole = Qt::UserRole;
constexpr int kTopFrame = 0;
constexpr int kNoFrame = -1;
constexpr int kStatusColumnWidth = 18;
constexpr int kRowHeight = 20;

// Draws the breakpoint dot of a row, and over it the mark of the top frame or of the chosen one.
class KxOrvStackStatusDelegate : public QStyledItemDelegate
{
public:
    explicit KxOrvStackStatusDelegate(KxOrvStackWidget* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class goes first, as its background would otherwise cover the icons. Later
        // names are painted over earlier ones, in the same rectangle.
        QStyledItemDelegate::paint(painter, option, index);
        for (const QString& name : m_view->rowIcons(index.row()))
            loadSkinIcon(parent(), name).paint(painter, option.rect);
    }

private:
    KxOrvStackWidget* m_view;
};

} // namespace

KxOrvStackWidget::KxOrvStackWidget(QWidget* parent)
    : QWidget(parent)
    , m_table(new QTableWidget(0, ColumnCount, this))
{
    setAcceptDrops(true);
    // Lets the widget itself take the focus by Tab or click, which focusInEvent() turns into
    // selDebug.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_table);
    setupTable();
}

void KxOrvStackWidget::setupTable()
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContentsMargins({});
    m_table->viewport()->setContentsMargins({});
    m_table->setWordWrap(false);
    nameScrollBars(m_table, QStringLiteral("KxOrvStack"));

    m_table->setHorizontalHeaderLabels({QString(), orvTr("Name", "TxORV_STACK_NAME")});
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setHighlightSections(false);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text column takes the width that is left, so the default section size below matters for
    // the status column.
    columns->setStretchLastSection(true);
    // The style's own minimum may be larger than the narrow column wanted here; the same goes for
    // the rows below.
    columns->setMinimumSectionSize(0);
    columns->setDefaultSectionSize(dp(kStatusColumnWidth));
    columns->setFrameShape(QFrame::Box);

    QHeaderView* rows = m_table->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(dp(kRowHeight));

    // Stays disabled until refresh() finds frames to list.
    m_table->setEnabled(false);
    m_table->setItemDelegateForColumn(StatusColumn, new KxOrvStackStatusDelegate(this));
    // The filter reports the table's focus, which this widget's focusInEvent() does not see.
    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &KxOrvStackWidget::onCellItemDoubleClicked);
}

IScriptInspector* KxOrvStackWidget::inspector() const
{
    return KxOrvMainWindow::ideOf(this)->inspector();
}

void KxOrvStackWidget::refresh()
{
    // Two switches work together: the whole view needs a script in break state, and the table in
    // it also needs at least one frame.
    setEnabled(KxOrvMainWindow::ideOf(this)->debugState() == DebugState::Break);

    // A copy, so the rows are filled from one unchanging list.
    const std::vector<ScriptStackFrame> frames = inspector()->callStack();
    m_table->setEnabled(!frames.empty());
    m_table->setRowCount(int(frames.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto* item = new QTableWidgetItem(frameText(frames[size_t(row)]));
        item->setData(kFrameIndexRole, row);
        // The table owns the item and deletes the one that it replaces, so refilling leaks
        // nothing.
        m_table->setItem(row, TextColumn, item);
    }
    if (!frames.empty()) {
        m_table->setCurrentCell(kTopFrame, TextColumn);
        // The table's selection and the inspector's current frame are separate states. Both go
        // back to the top, whichever frame was chosen before.
        inspector()->setCurrentFrame(kTopFrame);
    }
    // The marks depend on the inspector and not on the items, so a changed mark needs a repaint of
    // its own.
    updateView();
}

void KxOrvStackWidget::updateFrameTexts()
{
    const std::vector<ScriptStackFrame>& frames = inspector()->callStack();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const int frame = frameOfRow(row);
        // With five rows and three frames left, rows 3 and 4 keep their old texts. The test for
        // kNoFrame also ensures that the item exists.
        if (frame != kNoFrame && size_t(frame) < frames.size())
            m_table->item(row, TextColumn)->setText(frameText(frames[size_t(frame)]));
    }
}

void KxOrvStackWidget::updateView()
{
    m_table->viewport()->update();
}

QString KxOrvStackWidget::frameText(const ScriptStackFrame& frame)
{
    // Without a module there is no project or line to name. An empty source name then tells a
    // frame without script code from one whose source was not resolved.
    if (!frame.module) {
        return frame.sourceName.empty() ? orvTr("[<No JavaScript Code>]", "TxORV_STACKITEM_NOJSCODE")
                                        : orvTr("[<Unresolved Code>]", "TxORV_STACKITEM_UNRESOLVED");
    }
    const ComPtr<IKJSProject> project = frame.module->project();
    const QString function =
        frame.functionName.empty() ? QObject::tr("<Anonymous Function>") : fromWide(frame.functionName);
    return orvTr("%1(%2).%3.%4 Line %5", "TxORV_STACKITEM_JSCODE")
        .arg(fromWide(project->projectName()), documentName(project->hostDocument()), fromWide(frame.module->name()),
             function, QString::number(frame.line + 1));
}

int KxOrvStackWidget::frameOfRow(int row) const
{
    // The item is null for a row outside the table as well as for one not filled yet.
    const QTableWidgetItem* item = m_table->item(row, TextColumn);
    return item ? item->data(kFrameIndexRole).toInt() : kNoFrame;
}

BreakPointStatus KxOrvStackWidget::frameBreakPointStatus(int row) const
{
    // The rows outlast the stop that they were listed for.
    const std::vector<ScriptStackFrame>& frames = inspector()->callStack();
    // Checked against kNoFrame first, because -1 cast to size_t would be a huge number.
    const int index = frameOfRow(row);
    if (index == kNoFrame || size_t(index) >= frames.size())
        return BreakPointStatus::None;
    const ScriptStackFrame& frame = frames[size_t(index)];
    if (!frame.module)
        return BreakPointStatus::None;
    return frame.module->document()->findBlockByNumber(frame.line).breakPointStatus();
}

QStringList KxOrvStackWidget::rowIcons(int row) const
{
    QStringList icons;
    const BreakPointStatus status = frameBreakPointStatus(row);
    if (status == BreakPointStatus::Enabled)
        icons << QStringLiteral("reddot");
    else if (status == BreakPointStatus::Disabled)
        icons << QStringLiteral("hollowreddot");

    const int frame = frameOfRow(row);
    // The top frame keeps its arrow whichever frame is chosen. With frame 2 chosen, row 0 shows
    // "yellowarrow" and row 2 "currentstack"; with frame 0 chosen, there is just the arrow.
    if (frame == kTopFrame)
        icons << QStringLiteral("yellowarrow");
    else if (frame != kNoFrame && frame == inspector()->currentFrame())
        icons << QStringLiteral("currentstack");
    return icons;
}

void KxOrvStackWidget::onCellItemDoubleClicked(QTableWidgetItem* item)
{
    // Items exist in the text column alone, so a double click on the status column does not get
    // here.
    if (item)
        inspector()->setCurrentFrame(item->data(kFrameIndexRole).toInt());
}

// A click gives the focus to the table, not to this widget.
bool KxOrvStackWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        takeAttention(this, selDebug);
    // The event is observed and not consumed, so the table still handles its focus as usual.
    return QWidget::eventFilter(watched, event);
}

void KxOrvStackWidget::focusInEvent(QFocusEvent* event)
{
    takeAttention(this, selDebug);
    QWidget::focusInEvent(event);
}

void KxOrvStackWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
}
