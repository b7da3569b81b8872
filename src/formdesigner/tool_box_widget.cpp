#include "formdesigner/tool_box_widget.h"

#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/controls/control_types.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "host/shell/skin.h"
#include "host/shell/tool_button.h"

#include <QDataStream>
#include <QDrag>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

namespace {

constexpr int kButtonSize = 24;
constexpr int kButtonGap = 5;
constexpr char kControlTypeProperty[] = "controlType";

struct ToolItem
{
    const char* objectName;
    const char* iconPath;
    KJsControlType type;
    KOrvText tip;
};

constexpr ToolItem kTools[] = {
    {"itemArrow", ":/arrowcontrol.svg", ctArrow, {"Arrow", "TxORV_TIP_ARROW"}},
    {"itemCommandButton", ":/commandbutton.svg", ctCommandButton, {"CommandButton", "TxORV_TIP_COMMANDBUTTON"}},
    {"itemLabel", ":/label.svg", ctLabel, {"Label", "TxORV_TIP_LABEL"}},
    {"itemTextEdit", ":/textedit.svg", ctTextEdit, {"TextEdit", "TxORV_TIP_TEXTEDIT"}},
    {"itemComboBox", ":/combobox.svg", ctComboBox, {"ComboBox", "TxORV_TIP_COMBOBOX"}},
    {"itemListBox", ":/listbox.svg", ctListBox, {"ListBox", "TxORV_TIP_LISTBOX"}},
    {"itemCheckBox", ":/checkbox.svg", ctCheckBox, {"CheckBox", "TxORV_TIP_CHECKBOX"}},
    {"itemOptionButton", ":/optionbutton.svg", ctOptionButton, {"OptionButton", "TxORV_TIP_OPTIONBUTTON"}},
    {"itemScrollBar", ":/scrollbar.svg", ctScrollBar, {"ScrollBar", "TxORV_TIP_SCROLLBAR"}},
    {"itemHLayout", ":/hlayout.svg", ctHLayout, {"HLayout", "TxORV_TIP_HLAYOUT"}},
    {"itemVLayout", ":/vlayout.svg", ctVLayout, {"VLayout", "TxORV_TIP_VLAYOUT"}},
    {"itemHSpacer", ":/hspacer.svg", ctHSpacer, {"HSpacer", "TxORV_TIP_HSPACER"}},
    {"itemVSpacer", ":/vspacer.svg", ctVSpacer, {"VSpacer", "TxORV_TIP_VSPACER"}},
    {"itemSpinButton", ":/spinbutton.svg", ctSpinButton, {"SpinButton", "TxORV_TIP_SPINBUTTON"}},
    {"itemToggleButton", ":/togglebutton.svg", ctToggleButton, {"ToggleButton", "TxORV_TIP_TOGGLEBUTTON"}},
    {"itemFrame", ":/frame.svg", ctFrame, {"Frame", "TxORV_TIP_FRAME"}},
    {"itemMultiPage", ":/multipage.svg", ctMultiPage, {"MultiPage", "TxORV_TIP_MultiPage"}},
    {"itemRefEdit", ":/refedit.svg", ctRefEdit, {"RefEdit", "TxORV_TIP_REFEDIT"}},
};

template <class... Fields>
QByteArray dragData(const Fields&... fields)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    (stream << ... << fields);
    return data;
}

void deliverTouchAsMouse(QWidget* widget, bool longPressFeedbackDisabled)
{
    new GestureToMouseHelper(widget, GestureToMouseHelper::TapAndLongPress);
    widget->setProperty("isLongPressFeedbackDisabled", longPressFeedbackDisabled);
}

} // namespace

KxOrvToolBoxScrollArea::KxOrvToolBoxScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidget(new QWidget);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setObjectName(QStringLiteral("KxOrvToolBoxScrollBar"));
}

KToolButton* KxOrvToolBoxScrollArea::addButton()
{
    m_buttons.append(new KToolButton(widget()));
    return m_buttons.last();
}

QSize KxOrvToolBoxScrollArea::minimumSizeHint() const
{
    // A dock that joins others is given no more than its minimum; this shows every tool at the usual width.
    constexpr int rows = 3;
    return {QScrollArea::minimumSizeHint().width(), dp(kButtonGap) + rows * (dp(kButtonSize) + dp(kButtonGap))};
}

void KxOrvToolBoxScrollArea::resizeEvent(QResizeEvent* event)
{
    // The first size may equal the width that the widget was born with.
    if (event->size().width() != widget()->width() || !firstButton()->testAttribute(Qt::WA_Moved))
        layOutButtons(event->size());
    QScrollArea::resizeEvent(event);
}

void KxOrvToolBoxScrollArea::layOutButtons(const QSize& area)
{
    const int gap = dp(kButtonGap);
    const QSize cell = firstButton()->sizeHint().expandedTo({dp(kButtonSize), dp(kButtonSize)}) + QSize(gap, gap);
    const int columns = qMax(1, area.width() / cell.width());
    const int rows = (m_buttons.size() + columns - 1) / columns;
    const int left = (area.width() - cell.width() * columns) / 2;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QPoint corner(left + i % columns * cell.width(), gap + i / columns * cell.height());
        m_buttons[i]->setGeometry(QRect(corner, cell));
    }
    // Last, as a scroll bar that comes or goes starts another round.
    widget()->resize(area.width(), qMax(area.height(), gap + cell.height() * rows));
}

KxOrvToolBoxWidget::KxOrvToolBoxWidget(QWidget* parent)
    : KxOrvDockWidget(parent)
    , m_scrollArea(new KxOrvToolBoxScrollArea(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setObjectName(QStringLiteral("KxOrvToolBoxWidget"));
    setWindowTitle(orvTr("ToolBoxTitle", "TxORV_TOOLBOX_TITLE"));
    setAcceptDrops(false);

    auto* content = new QWidget(this);
    setWidget(content);
    auto* layout = new QGridLayout(content);
    layout->setContentsMargins({});
    layout->addWidget(m_scrollArea);

    createButtons();
    selectArrowTool();
    resize(dp(400), dp(220));
    deliverTouchAsMouse(this, false);
    deliverTouchAsMouse(content, true);
}

void KxOrvToolBoxWidget::createButtons()
{
    const QString colorGroup = QStringLiteral("QAVEL");
    if (KAppSkin* skin = KAppSkin::current())
        skin->regIconColorGroupObject(m_scrollArea, colorGroup, false);

    for (const ToolItem& tool : kTools) {
        KToolButton* button = m_scrollArea->addButton();
        button->setObjectName(QLatin1String(tool.objectName));
        button->setCheckable(true);
        button->setIcon(loadSkinIcon(button, colorGroup, fileBaseName(QLatin1String(tool.iconPath))));
        button->setToolTip(tool.tip.translated());
        button->setWhatsThis(button->toolTip());
        button->setProperty(kControlTypeProperty, int(tool.type));
        button->installEventFilter(this);
        button->setFixedSize(dp(kButtonSize), dp(kButtonSize));
    }
}

int KxOrvToolBoxWidget::controlTypeOf(const QWidget* tool)
{
    return tool->property(kControlTypeProperty).toInt();
}

void KxOrvToolBoxWidget::selectArrowTool()
{
    setCurrentTool(m_scrollArea->firstButton());
}

void KxOrvToolBoxWidget::setCurrentTool(KToolButton* tool)
{
    if (m_currentTool)
        m_currentTool->setChecked(false);
    m_currentTool = tool;
    m_currentTool->setChecked(true);
}

bool KxOrvToolBoxWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Left to the button, the second press of a double click would uncheck the current tool.
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    auto* button = isPress ? qobject_cast<KToolButton*>(watched) : nullptr;
    if (!button)
        return KxOrvDockWidget::eventFilter(watched, event);

    setCurrentTool(button);
    startDrag(static_cast<QMouseEvent*>(event), button, dragData(qint32(controlTypeOf(button))), button->pos());
    return true;
}

void KxOrvToolBoxWidget::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* child = childAt(event->pos())) {
        const QPoint offset = event->pos() - child->pos();
        startDrag(event, child, dragData(qint32(controlTypeOf(child)), offset), offset);
    }
}

void KxOrvToolBoxWidget::startDrag(const QMouseEvent* press, QWidget* pressed, const QByteArray& data,
                                   const QPoint& hotSpot)
{
    // A touch only selects.
    if (press->source() != Qt::MouseEventNotSynthesized)
        return;

    auto* mimeData = new QMimeData;
    mimeData->setData(QLatin1String(kToolDragFormat), data);
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setHotSpot(hotSpot);

    const QPointer<QWidget> guard(pressed);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (guard)
        guard->show();
}
