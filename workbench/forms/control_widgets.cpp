/*
 * Builds the Qt widget for a control and carries property values to and from it.
 * createControlWidget() fixes what depends on the control's type and layout; applyDesign() then
 * adds colours, font and values, the last through setWidgetProperty(), which also serves later
 * writes. metaPropertyFor() translates a control's property into one of Qt's, so that reading and
 * writing share one table. Captions take a path of their own: the widget gets a shortened and
 * escaped text, while the whole one is kept beside it in a dynamic property.
 */
#include "forms/control_widgets.h"

#include "forms/custom_widgets.h"
#include "host/controls/control_data.h"
#include "host/controls/properties.h"
#include "host/shell/fitted_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

#include <limits>

namespace {

// Holds for subclasses too, so that asking for QAbstractButton covers push buttons, check boxes
// and option buttons alike.
template <class Widget>
bool is(const QWidget* widget)
{
    return qobject_cast<const Widget*>(widget);
}

/// True for a property that the control's type lacks.
bool flag(const KJsControlData& design, KJSControlPropertyId id)
{
    return !design.hasProperty(id) || design.property(id).toBool();
}

/// A caption is plain text, but these widgets would take its "&" for a mnemonic.
bool showsMnemonics(const QWidget* widget)
{
    return is<QAbstractButton>(widget) || is<QGroupBox>(widget);
}

QString withoutMnemonics(QString text)
{
    // "Save & Close" becomes "Save && Close", which Qt draws with a single ampersand.
    return text.replace(u'&', QLatin1String("&&"));
}

/// A script reads a caption whole, whatever its widget shows of it.
const char* const kWholeCaption = "wholeCaption";

/// The user types into these, so that what they show is all that they hold.
bool isTyped(const QWidget* widget)
{
    return is<QLineEdit>(widget) || is<QComboBox>(widget);
}

/// The width that a caption has beside what the widget draws around it.
int captionWidth(const QWidget* widget)
{
    // A check box 100 wide, with an indicator of 13 and a spacing of 6, leaves 81 for its caption.
    const QStyle* style = widget->style();
    if (is<QCheckBox>(widget))
        return widget->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)
               - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    if (is<QRadioButton>(widget))
        return widget->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget)
               - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    if (is<QPushButton>(widget))
        return widget->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    return widget->width();
}

/// Laying out a caption of megabytes would freeze the form, so a widget is given only what it can show of it: the
/// lines that fit in a label, and one line elsewhere.
QString shownCaption(const QWidget* widget, const QString& caption)
{
    // Font and size are measured at this moment. That is why applyDesign() sets the font before
    // the caption, and why the widget needs its geometry before a caption is written.
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return KDrawHelpFunc::fittingText(caption, metrics, label->contentsRect().size());
    return KDrawHelpFunc::elidedLine(caption, metrics, captionWidth(widget));
}

QWidget* createLabel(const KJsControlData& design, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Left to detect the format, a QLabel would render a caption that contains HTML tags as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // By default a framed label indents its text by half the width of an "x"; zero keeps it at the
    // edge of the contents.
    label->setIndent(0);
    label->setAlignment(design.textAlignment() | Qt::AlignVCenter);
    label->setFrameShape(flag(design, propBorderStyle) ? QFrame::Box : QFrame::NoFrame);
    return label;
}

QWidget* createLine(const KJsControlData& design, QWidget* parent)
{
    auto* line = new QLineEdit(parent);
    // A line cuts its text at 32,767 characters unless told otherwise, and a script reads back what it wrote.
    line->setMaxLength(std::numeric_limits<int>::max());
    line->setAlignment(design.textAlignment() | Qt::AlignVCenter);
    line->setFrame(flag(design, propBorderStyle));
    if (const QString mask = design.property(propPasswordChar).toString(); !mask.isEmpty()) {
        line->setEchoMode(QLineEdit::Password);
        // Only the first character of the mask counts, and the style sheet wants its code: "*" is
        // passed as 42.
        line->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1 }").arg(mask[0].unicode()));
    }
    return line;
}

QWidget* createButton(const KJsControlData& design, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // In a QDialog push buttons are auto-default, so that Enter would press the one that has the
    // focus.
    button->setAutoDefault(false);
    // Only a toggle button can be checked. A command button therefore never emits toggled(), and
    // onValueChanged() stays silent for it.
    button->setCheckable(design.type() == ctToggleButton);
    return button;
}

QWidget* createPage(QTabWidget* pages)
{
    // It needs no parent here, because addTab() gives it one.
    auto* page = new QWidget;
    pages->addTab(page, {});
    // A plain QWidget has no caption, so its window title stands in and is copied to the tab. The
    // index is looked up at each change, since a page's position may have changed by then. With
    // the tab widget as context, the connection ends when either of the two is destroyed.
    QObject::connect(page, &QWidget::windowTitleChanged, pages, [pages, page](const QString& caption) {
        pages->setTabText(pages->indexOf(page), withoutMnemonics(caption));
    });
    return page;
}

/// The skin has no say in a form's colours.
QPalette paletteFor(const KJsControlData& design, const QWidget* widget)
{
    const QColor back(design.backColor());
    const QColor fore(design.foreColor());
    // The shades for bevels are derived from the back colour: lighter(150) is half as bright
    // again, darker(200) half as bright. Base starts out white and is replaced below for fields
    // and lists.
    QPalette palette(fore, back, back.lighter(150), back.darker(200), back.darker(150), fore, Qt::white, Qt::white,
                     back);
    if (is<QLineEdit>(widget) || is<QComboBox>(widget) || is<QListWidget>(widget))
        palette.setColor(QPalette::Base, flag(design, propBackStyle) ? back : QColor(Qt::transparent));
    palette.setColor(QPalette::ButtonText, fore);
    // The selection is the exception and keeps the colours that the widget already has, since only
    // a back and a fore colour are taken from the design.
    palette.setColor(QPalette::Highlight, widget->palette().color(QPalette::Highlight));
    palette.setColor(QPalette::HighlightedText, widget->palette().color(QPalette::HighlightedText));
    // This has to follow the calls above: setColor() without a group writes the disabled state
    // too, and would overwrite the grey.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    return palette;
}

/// The checked one of an exclusive group would refuse.
void clearOption(QRadioButton* option)
{
    if (!option->isChecked())
        return;
    {
        // The Change procedure must find the group exclusive again.
        const QSignalBlocker blocker(option);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // The blocker held back the signal of setChecked(), so it is sent here, once the state is
    // complete. An option that was already clear returned above and sends none.
    emit option->toggled(false);
}

const char* captionPropertyName(const QWidget* widget)
{
    if (is<QGroupBox>(widget))
        return "title";
    // A page has no "text" and falls back to its window title, which createPage() passes on to the
    // tab.
    return widget->metaObject()->indexOfProperty("text") >= 0 ? "text" : "windowTitle";
}

QMetaProperty metaPropertyFor(const QWidget* widget, KJSControlPropertyId id)
{
    const QMetaObject* type = widget->metaObject();
    // An unknown name has index -1, which yields an invalid QMetaProperty. Reading that gives an
    // invalid QVariant and writing it returns false, so a widget that lacks a property needs no
    // check of its own.
    const auto named = [type](const char* name) { return type->property(type->indexOfProperty(name)); };
    switch (id) {
    case propName:
        return named("objectName");
    case propCaption:
        return named(captionPropertyName(widget));
    case propValue:
        // The user property is the one that Qt marks as the widget's main value: "checked" for
        // buttons, "text" for a line edit, "value" for a slider. QTabWidget marks none, so its
        // property is named here.
        return is<QTabWidget>(widget) ? named("currentIndex") : type->userProperty();
    case propEnabled:
        return named("enabled");
    case propVisible:
        return named("visible");
    case propList:
        return named("items");
    case propMin:
        return named("minimum");
    case propMax:
        return named("maximum");
    default:
        return {};
    }
}

} // namespace

QWidget* createControlWidget(const KJsControlData& design, QWidget* parent)
{
    switch (design.type()) {
    case ctLabel:
        return createLabel(design, parent);
    case ctTextEdit:
    case ctRefEdit:
        return createLine(design, parent);
    case ctComboBox: {
        auto* box = new FormComboBox(parent);
        box->lineEdit()->setAlignment(design.textAlignment() | Qt::AlignVCenter);
        return box;
    }
    case ctListBox: {
        auto* list = new FormListBox(design.textAlignment(), parent);
        list->setFrameShape(flag(design, propBorderStyle) ? QFrame::StyledPanel : QFrame::NoFrame);
        return list;
    }
    case ctCheckBox:
        return new QCheckBox(parent);
    case ctOptionButton:
        return new QRadioButton(parent);
    case ctToggleButton:
    case ctCommandButton:
        return createButton(design, parent);
    case ctFrame: {
        auto* frame = new FormFrame(parent);
        frame->setFlat(!flag(design, propBorderStyle));
        return frame;
    }
    case ctMultiPage:
        // The tabs fill the space above the first page: if that page starts at 24, they are 24
        // high. Without pages the height is 0.
        return new FormMultiPage(design.childCount() > 0 ? design.child(0)->geometryDP().top() : 0, parent);
    case ctPage:
        // The parent of a page must be the tab widget that was created for its ctMultiPage.
        return createPage(static_cast<QTabWidget*>(parent));
    case ctScrollBar: {
        auto* bar = new FormScrollBar(design.orientation(), parent);
        // QScrollBar takes no focus by default; this lets the user reach it by Tab or by a click.
        bar->setFocusPolicy(Qt::StrongFocus);
        return bar;
    }
    case ctSpinButton:
        return new FormSpinButton(design.orientation(), parent);
    default:
        // Layouts and spacers have done their work in the design.
        return new QWidget(parent);
    }
}

void applyDesign(const KJsControlData& design, QWidget* widget)
{
    if (design.hasProperty(propBackColor)) {
        widget->setPalette(paletteFor(design, widget));
        // Push buttons and tab widgets paint their own face, and filling the background would also
        // colour the area around it. A control without a back style counts as opaque.
        widget->setAutoFillBackground(flag(design, propBackStyle) && !is<QPushButton>(widget)
                                      && !is<QTabWidget>(widget));
    }
    if (design.hasProperty(propFont))
        widget->setFont(design.font());

    // Limits and items come before the value that depends on them.
    for (const KJSControlPropertyId id :
         {propMin, propMax, propList, propCaption, propValue, propEnabled, propVisible}) {
        // With a maximum of 200 and a value of 150, for example, a slider given its value first
        // would cut it to 99, the default maximum. An invalid value is skipped and leaves the
        // widget's default in place.
        const QVariant value = design.property(id);
        const bool isRow = value.userType() == qMetaTypeId<KORVControlRowValue>();
        if (value.isValid())
            setWidgetProperty(widget, id, isRow ? value.value<KORVControlRowValue>().text : value);
    }
}

void onValueChanged(QWidget* widget, const std::function<void()>& handler)
{
    // The widget is also the context of each connection, so the handler goes when it does. For a
    // combo box the text in the line counts, so that typed text is reported as well as a chosen
    // item.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::toggled, widget, handler);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        QObject::connect(line, &QLineEdit::textChanged, widget, handler);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        QObject::connect(box, &QComboBox::editTextChanged, widget, handler);
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        QObject::connect(list, &QListWidget::itemSelectionChanged, widget, handler);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        QObject::connect(slider, &QAbstractSlider::valueChanged, widget, handler);
    else if (auto* pages = qobject_cast<QTabWidget*>(widget))
        QObject::connect(pages, &QTabWidget::currentChanged, widget, handler);
}

QVariant widgetProperty(const QWidget* widget, KJSControlPropertyId id)
{
    // A control is visible for a script also while its form is not shown.
    if (id == propVisible)
        return !widget->isHidden();
    // Gives the text as it was last written, not the shortened one on display. A caption that was
    // never written reads as an empty string.
    if (id == propCaption && !isTyped(widget))
        return widget->property(kWholeCaption).toString();
    const QVariant value = metaPropertyFor(widget, id).read(widget);
    if (id == propCaption && showsMnemonics(widget))
        return value.toString().replace(QLatin1String("&&"), QLatin1String("&"));
    return value;
}

bool setWidgetProperty(QWidget* widget, KJSControlPropertyId id, const QVariant& value)
{
    if (id == propName)
        return false;
    // Only unchecking needs this detour. Checking takes the ordinary way below, where Qt clears
    // the other options of the group.
    if (auto* option = qobject_cast<QRadioButton*>(widget); option && id == propValue && !value.toBool()) {
        clearOption(option);
        return true;
    }
    if (id != propCaption || isTyped(widget))
        return metaPropertyFor(widget, id).write(widget, value);
    // Shortened first and escaped afterwards, so that doubled ampersands neither count towards the
    // width nor get cut in half.
    const QString shown = shownCaption(widget, value.toString());
    const bool written =
        metaPropertyFor(widget, id).write(widget, showsMnemonics(widget) ? withoutMnemonics(shown) : shown);
    // Stored only once the widget has accepted the text, so that a failed write leaves the old
    // caption readable.
    if (written)
        widget->setProperty(kWholeCaption, value.toString());
    return written;
}
