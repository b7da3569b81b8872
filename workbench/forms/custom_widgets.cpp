/*
 * Adapts Qt's stock widgets to the look and behaviour of a form's controls. The list and the combo
 * box keep their items in Qt's own model and read them back from there, so no second copy has to
 * be kept in step. The combo box blocks its signals while a change passes through several steps,
 * and reports the outcome once. The other classes change how a widget is painted or laid out,
 * while values and ranges stay with their Qt base classes.
 */
#include "forms/custom_widgets.h"

#include "host/shell/fitted_text.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>

#include <limits>

namespace {

QStringList textsOf(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data().toString());
    return texts;
}

// Keeps the width that Qt works out for each tab but fixes the height, so that the pages begin
// where the design puts them.
class FixedHeightTabBar final : public QTabBar
{
public:
    explicit FixedHeightTabBar(int tabHeight)
        : m_tabHeight(tabHeight)
    {
    }

protected:
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), m_tabHeight}; }

private:
    const int m_tabHeight;
};

/// The colour of a scroll bar's outline in the designer.
constexpr QRgb kScrollBarOutline = 0xFFC0C0C0;

} // namespace

/// Lies over the list's viewport and scroll bars, and draws the list's frame there.
class FormListBox::Outline final : public QWidget
{
public:
    explicit Outline(FormListBox* list)
        : QWidget(list)
        , m_list(list)
    {
        // The outline covers the whole list, so clicks have to pass through it to the items and
        // scroll bars.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // No layout manages the outline, so it copies the list's size itself, and raise() puts it
        // back above the viewport and scroll bars, which are its siblings.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            setGeometry(m_list->rect());
            raise();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        // Asked at each painting, because createControlWidget() sets the frame shape after the
        // list and its outline are built.
        if (m_list->frameShape() == QFrame::NoFrame)
            return;
        QStyleOptionFrame frame;
        frame.initFrom(m_list);
        frame.rect = rect();
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = 1;
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, m_list);
    }

private:
    FormListBox* const m_list;
};

FormComboBox::FormComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // This comes first, because lineEdit() is null until the box is editable.
    setEditable(true);
    // By default, Enter would add the typed text to the items.
    setInsertPolicy(NoInsert);
    // As a text edit's line, this one keeps a chosen or a written item whole.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    setItemDelegate(new KFittedItemDelegate(this));
}

QStringList FormComboBox::items() const
{
    return textsOf(*model());
}

void FormComboBox::setItems(const QStringList& items)
{
    // clear() empties the line as well, so the text is saved and put back, even if the new items
    // lack it. This blocker also covers the signal at the end of setText(), as the text is the
    // same before and after.
    const QSignalBlocker blocker(this);
    const QString text = currentText();
    clear();
    addItems(items);
    setText(text);
}

void FormComboBox::setText(const QString& text)
{
    const bool changes = text != currentText();
    {
        // On its way the line shows other texts, which are nobody's business.
        const QSignalBlocker blocker(this);
        // An absent text gives row -1, which empties the line until the next call fills it. With
        // items "a" and "b", writing "b" chooses row 1, while writing "c" shows it with no row
        // chosen.
        setCurrentIndex(findText(text));
        setEditText(text);
    }
    if (changes)
        emit editTextChanged(text);
}

FormListBox::FormListBox(Qt::Alignment alignment, QWidget* parent)
    : QListWidget(parent)
    , m_alignment(alignment)
{
    setItemDelegate(new KFittedItemDelegate(this));
    // The list owns the outline as its parent, and the outline follows the list through its event
    // filter, so no pointer is kept.
    new Outline(this);
}

QStringList FormListBox::items() const
{
    return textsOf(*model());
}

void FormListBox::setItems(const QStringList& items)
{
    clear();
    // An item constructed with the list as its parent appends itself. Alignment belongs to each
    // item, so it is set anew with every list.
    for (const QString& text : items)
        (new QListWidgetItem(text, this))->setTextAlignment(int(m_alignment | Qt::AlignVCenter));
}

QString FormListBox::value() const
{
    // value(0) gives a null pointer when nothing is selected, which becomes an empty string below.
    const QListWidgetItem* selected = selectedItems().value(0);
    return selected ? selected->text() : QString();
}

void FormListBox::setValue(const QString& text)
{
    // Of equal texts the first is taken: in "a", "b", "b" the text "b" means row 1. An absent text
    // gives -1, for no current row.
    setCurrentRow(items().indexOf(text));
}

void FormFrame::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // QGroupBox asks for the frame part even when flat, and a style may then still draw a line.
    // Without that part only the title remains.
    option.subControls.setFlag(QStyle::SC_GroupBoxFrame, !isFlat());
    QStylePainter(this).drawComplexControl(QStyle::CC_GroupBox, option);
}

void FormScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(kScrollBarOutline));
    // Half a pixel inwards, the pen lies exactly on pixels and antialiasing does not blur it: at a
    // width of 16 the sides run at 0.5 and 15.5, filling columns 0 and 15.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

FormMultiPage::FormMultiPage(int pageTop, QWidget* parent)
    : QTabWidget(parent)
{
    // Qt requires the tab bar to be replaced before the first page is added, hence in the
    // constructor.
    setTabBar(new FixedHeightTabBar(pageTop));
    setElideMode(Qt::ElideRight);
}

FormSpinButton::FormSpinButton(Qt::Orientation orientation, QWidget* parent)
    : QAbstractSlider(parent)
{
    const bool horizontal = orientation == Qt::Horizontal;
    setOrientation(orientation);
    setFocusPolicy(Qt::StrongFocus);

    // The arrow that steps down is added first, so a vertical layout runs from bottom to top to
    // place it below the other.
    auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop, this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    const auto addArrow = [&](Qt::ArrowType arrow, SliderAction action) {
        auto* button = new QToolButton;
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // Ignoring the buttons' own size hints lets the two arrows share the space equally,
        // however small the control is.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The slider keeps the step within its range: at a maximum of 10, a click on the upward
        // arrow at 10 changes nothing, and valueChanged is not emitted.
        connect(button, &QToolButton::clicked, this, [this, action] { triggerAction(action); });
        layout->addWidget(button);
    };
    addArrow(horizontal ? Qt::LeftArrow : Qt::DownArrow, SliderSingleStepSub);
    addArrow(horizontal ? Qt::RightArrow : Qt::UpArrow, SliderSingleStepAdd);
}
