/*
 * Draws a single control from its stored properties, without needing a live widget. paintControl
 * moves the painter's origin to the control's corner and hands over to ControlPainter, whose paint
 * method picks a routine by control type. Most routines fill in a Qt style option with the
 * control's colours and state, let the application's style draw the shape, and then add the text
 * through paintText. They change the pen, the clip and the transform freely, because paintControl
 * saves the painter before and restores it after.
 */
#include "controls/view/control_painter.h"

#include "controls/model/hit_test.h"
#include "host/controls/control_data.h"
#include "host/controls/properties.h"
#include "host/shell/fitted_text.h"

#include <QApplication>
#include <QCache>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace controls {
namespace {

constexpr QRgb kDisabledText = 0xFF9A9A9A;
constexpr QRgb kScrollBarBorder = 0xFFC0C0C0;
constexpr QRgb kLayoutColor = 0xFFD9534F;
constexpr QRgb kSpacerColor = 0xFF3F6FD8;
constexpr int kTextPadding = 4;
// What a frame's outline takes beside its title.
constexpr int kTitleRoom = 16;

// The style caches its pictures by a palette's identity, so a new palette at each paint would only fill that cache.
QPalette paletteOf(const QColor& text, const QColor& back)
{
    // The cache is shared by all controls and has no lock, so painting has to stay on one thread.
    // QCache may evict old entries, which is why the palette is returned as a copy; an unmodified
    // copy keeps the cache key of the original.
    static QCache<QPair<QRgb, QRgb>, QPalette> palettes;
    const QPair<QRgb, QRgb> key(text.rgba(), back.rgba());
    if (!palettes.contains(key)) {
        // The base colour is white whatever the control's back colour is, so a routine that needs
        // another one sets it in its own option, as paintComboBox does.
        palettes.insert(key, new QPalette(text, back, back.lighter(150), back.darker(200), back.darker(150), text,
                                          Qt::white, Qt::white, back));
    }
    return *palettes.object(key);
}

// Draws one control with its top left corner at the painter's origin.
class ControlPainter
{
public:
    ControlPainter(QPainter* painter, const KJsControlData& control, const QSize& size, bool drawsText)
        : m_painter(painter)
        , m_control(control)
        , m_rect(QPoint(), size)
        , m_enabled(control.storedValues().value(propEnabled, true).toBool())
        , m_drawsText(drawsText)
    {
    }

    void paint() const
    {
        // The font has to be set first: the routines below measure their text with the painter's
        // font metrics.
        m_painter->setFont(m_control.font());
        // There is no default case, so a compiler that checks enum switches can point out a new
        // control type that is not handled here.
        switch (m_control.type()) {
        case ctForm:
        case ctPage:
            return paintBackground();
        case ctLabel:
            return paintLabel();
        case ctCommandButton:
        case ctToggleButton:
            return paintButton();
        case ctCheckBox:
            return paintChoice(QStyle::PE_IndicatorCheckBox, QStyle::PM_IndicatorWidth);
        case ctOptionButton:
            return paintChoice(QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth);
        case ctTextEdit:
            return paintLine(m_rect);
        case ctRefEdit:
            return paintRefEdit();
        case ctComboBox:
            return paintComboBox();
        case ctListBox:
            return paintListBox();
        case ctScrollBar:
            return paintScrollBar();
        case ctSpinButton:
            return paintSpinButton();
        case ctFrame:
            return paintFrame();
        case ctMultiPage:
            return paintMultiPage();
        case ctHLayout:
        case ctVLayout:
            return paintBorder(m_rect, QPen(QColor(kLayoutColor), 1, Qt::DashLine));
        case ctHSpacer:
        case ctVSpacer:
            return paintSpacer();
        case ctNone:
        case ctArrow:
            return;
        }
    }

private:
    static QStyle* style() { return QApplication::style(); }
    // The absent value is what holds when the property was never stored, and it differs by
    // control: propBorderStyle is taken as false for a label but as true for a field or a frame.
    bool flag(KJSControlPropertyId id, bool absent) const
    {
        return m_control.storedValues().value(id, absent).toBool();
    }
    QColor textColor() const { return QColor(m_enabled ? m_control.foreColor() : kDisabledText); }

    // The skin has no say: the form looks in the designer as it will when it runs.
    template <class Option>
    Option option(const QRect& rect) const
    {
        Option option;
        option.rect = rect;
        // Disabled controls keep State_Active and lose only State_Enabled, so they are not also
        // drawn as part of an inactive window.
        option.state = m_enabled ? QStyle::State_Enabled | QStyle::State_Active : QStyle::State_Active;
        option.palette = paletteOf(textColor(), QColor(m_control.backColor()));
        return option;
    }

    void paintBackground() const
    {
        // With the back style off nothing is filled, and whatever was painted beneath shows
        // through.
        if (flag(propBackStyle, true))
            m_painter->fillRect(m_rect, QColor(m_control.backColor()));
    }

    void paintBorder(const QRect& rect, const QPen& pen) const
    {
        m_painter->setPen(pen);
        m_painter->setBrush(Qt::NoBrush);
        // Along the middle of the outermost pixels, so that the clip takes nothing of the line at any scale.
        m_painter->setRenderHint(QPainter::Antialiasing);
        // For a rectangle 10 wide the line runs from 0.5 to 9.5, so a pen of width 1 covers
        // exactly the first and the last pixel.
        m_painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // Only what fits is laid out, which keeps a long text as quick to draw as a short one.
    static QString fitted(const QString& text, const QFontMetrics& metrics, const QRect& rect, int flags)
    {
        return flags & Qt::TextWordWrap ? KDrawHelpFunc::fittingText(text, metrics, rect.size())
                                        : KDrawHelpFunc::elidedLine(text, metrics, rect.width());
    }

    void paintText(const QRect& rect, const QString& text, int flags) const
    {
        // ControlView::paint passes false here when a receiver of QueryDrawsText has asked for it,
        // and then the rest of the control is still drawn.
        if (!m_drawsText)
            return;
        m_painter->setPen(textColor());
        // Text is centred vertically in all cases; the flags passed in add the horizontal
        // alignment and the wrapping.
        m_painter->drawText(rect, flags | Qt::AlignVCenter, fitted(text, m_painter->fontMetrics(), rect, flags));
    }

    void paintCentered(const QRect& rect, const QString& text) const
    {
        paintText(rect.adjusted(scaled(kTextPadding) / 2, 0, -scaled(kTextPadding) / 2, 0), text, Qt::AlignHCenter);
    }

    static QRect padded(const QRect& rect) { return rect.adjusted(scaled(kTextPadding), 0, -scaled(kTextPadding), 0); }

    void paintLabel() const
    {
        paintBackground();
        if (flag(propBorderStyle, false))
            paintBorder(m_rect, textColor());
        // One pixel is left free on either side for the border.
        paintText(m_rect.adjusted(1, 0, -1, 0), m_control.caption(), m_control.textAlignment() | Qt::TextWordWrap);
    }

    void paintPanel(const QRect& rect, bool down) const
    {
        auto panel = option<QStyleOptionButton>(rect);
        // Exactly one of the two states is set, and it tells the style whether to draw the button
        // pressed in or standing out.
        panel.state |= down ? QStyle::State_On : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, m_painter);
    }

    void paintButton() const
    {
        paintPanel(m_rect, flag(propValue, false));
        paintCentered(m_rect, m_control.caption());
    }

    void paintChoice(QStyle::PrimitiveElement indicator, QStyle::PixelMetric metric) const
    {
        paintBackground();
        const int side = style()->pixelMetric(metric);
        // The indicator is a square of the style's own size, at the left edge and centred
        // vertically.
        auto mark = option<QStyleOptionButton>(QRect(0, (m_rect.height() - side) / 2, side, side));
        mark.state |= flag(propValue, false) ? QStyle::State_On : QStyle::State_Off;
        style()->drawPrimitive(indicator, &mark, m_painter);
        // The right side is widened by the padding that padded takes off again, so the caption may
        // reach the control's edge. With a width of 100, an indicator of 13 and a padding of 4,
        // the text gets the pixels from 17 up to 100.
        paintText(padded(m_rect.adjusted(side, 0, scaled(kTextPadding), 0)), m_control.caption(),
                  m_control.textAlignment());
    }

    void paintField() const
    {
        paintBackground();
        if (!flag(propBorderStyle, true))
            return;
        auto frame = option<QStyleOptionFrame>(m_rect);
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, m_painter);
    }

    void paintLine(const QRect& textRect) const
    {
        // The field always covers the whole control; textRect limits only the text, which leaves
        // paintRefEdit room for its button.
        paintField();
        const QString mask = m_control.property(propPasswordChar).toString();
        const QString& text = m_control.text();
        // The password character is repeated once for each character of the text, but no more
        // often than the width in pixels plus one. A text of 10,000 characters in a rectangle 80
        // wide gives 81 marks, which keeps the measuring short.
        paintText(padded(textRect), mask.isEmpty() ? text : mask.repeated(qMin(text.size(), textRect.width() + 1)),
                  m_control.textAlignment() | Qt::TextSingleLine);
    }

    QRect endButtonRect() const { return m_rect.adjusted(m_rect.width() - scaled(kDropDownWidth), 0, 0, 0); }

    void paintRefEdit() const
    {
        // The line comes first because its background fills the whole control and would cover the
        // button.
        paintLine(m_rect.adjusted(0, 0, -scaled(kDropDownWidth), 0));
        const QRect button = endButtonRect();
        paintPanel(button, false);
        m_painter->fillRect(QRect(button.center() + QPoint(-scaled(4), scaled(3)), QSize(scaled(9), scaled(2))),
                            textColor());
    }

    void paintComboBox() const
    {
        auto box = option<QStyleOptionComboBox>(m_rect);
        box.editable = true;
        box.palette.setColor(QPalette::Base, QColor(m_control.backColor()));
        style()->drawComplexControl(QStyle::CC_ComboBox, &box, m_painter);
        // Painted over the style's edit field, so that the control's back colour shows there even
        // if the style ignores the palette. Two pixels of frame and the drop-down button stay
        // uncovered, and the text has to follow this fill.
        m_painter->fillRect(m_rect.adjusted(2, 2, -scaled(kDropDownWidth) - 1, -2), QColor(m_control.backColor()));
        paintText(padded(m_rect.adjusted(0, 0, -scaled(kDropDownWidth), 0)), m_control.text(),
                  m_control.textAlignment() | Qt::TextSingleLine);
    }

    int listRowHeight() const
    {
        auto item = option<QStyleOptionViewItem>({});
        item.features = QStyleOptionViewItem::HasDisplay;
        item.font = m_control.font();
        // Only the height of the result is used, so the name merely gives the style a line of text
        // to measure in the control's font.
        item.text = m_control.name();
        return style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}).height();
    }

    void paintListBox() const
    {
        paintField();
        const QStringList items = m_control.property(propList).toStringList();
        const int current = m_control.value().value<KORVControlRowValue>().row;
        const QRect inside = m_rect.adjusted(1, 1, -1, -1);
        // The clip keeps the last row, which may fit only in part, from running over the frame.
        m_painter->setClipRect(inside, Qt::IntersectClip);
        QRect row(inside.topLeft(), QSize(inside.width(), listRowHeight()));
        // Drawing starts at the first item and stops at the bottom edge, so the cost depends on
        // the visible rows and not on the length of the list.
        for (int i = 0; i < items.size() && row.top() < m_rect.bottom(); ++i, row.translate(0, row.height())) {
            if (i == current)
                m_painter->fillRect(row, QColor(kAccentColor));
            m_painter->setPen(i == current ? QColor(Qt::white) : textColor());
            const QRect text = padded(row);
            // Drawn directly and not through paintText, since the current row needs white text.
            // Items therefore appear even when m_drawsText is false.
            m_painter->drawText(text, m_control.textAlignment() | Qt::AlignVCenter | Qt::TextSingleLine,
                                KDrawHelpFunc::elidedLine(items[i], m_painter->fontMetrics(), text.width()));
        }
    }

    void paintScrollBar() const
    {
        // The style's own arithmetic overflows on the widest ranges, so it gets the position in thousandths.
        constexpr int steps = 1000;
        const qint64 min = m_control.property(propMin).toInt();
        // The 64-bit min makes this subtraction 64-bit as well: from -2,000,000,000 to
        // 2,000,000,000 the span is 4,000,000,000, which an int cannot hold.
        const qint64 span = m_control.property(propMax).toInt() - min;

        auto bar = option<QStyleOptionSlider>(m_rect);
        bar.orientation = m_control.orientation();
        bar.state.setFlag(QStyle::State_Horizontal, bar.orientation == Qt::Horizontal);
        bar.maximum = span > 0 ? steps : 0;
        bar.pageStep = steps / 10;
        // In that range a value of 0 gives 2,000,000,000 * 1000 / 4,000,000,000 = 500, the middle.
        // An empty or reversed range gets a maximum and a position of 0, which also avoids a
        // division by zero.
        bar.sliderPosition = bar.sliderValue = span > 0 ? int((m_control.value().toInt() - min) * steps / span) : 0;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &bar, m_painter);
        paintBorder(m_rect, QColor(kScrollBarBorder));
    }

    void paintArrowButton(const QRect& rect, QStyle::PrimitiveElement arrow) const
    {
        paintPanel(rect, false);
        // The arrow is kept square and shrinks with the button when the button is small.
        const int side = qMin(scaled(12), qMin(rect.width(), rect.height()));
        const auto mark =
            option<QStyleOption>(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, rect));
        style()->drawPrimitive(arrow, &mark, m_painter);
    }

    void paintSpinButton() const
    {
        if (m_control.orientation() == Qt::Horizontal) {
            // An odd size makes the halves share one pixel line instead of leaving a gap: with a
            // width of 21, half is 10, and the buttons cover 0 to 10 and 10 to 20.
            const int half = m_rect.width() / 2;
            paintArrowButton(m_rect.adjusted(0, 0, -half, 0), QStyle::PE_IndicatorArrowLeft);
            paintArrowButton(m_rect.adjusted(half, 0, 0, 0), QStyle::PE_IndicatorArrowRight);
        } else {
            const int half = m_rect.height() / 2;
            paintArrowButton(m_rect.adjusted(0, 0, 0, -half), QStyle::PE_IndicatorArrowUp);
            paintArrowButton(m_rect.adjusted(0, half, 0, 0), QStyle::PE_IndicatorArrowDown);
        }
    }

    void paintFrame() const
    {
        paintBackground();
        auto box = option<QStyleOptionGroupBox>(m_rect);
        box.fontMetrics = m_painter->fontMetrics();
        // The style reads a single ampersand as a shortcut mark, so "R&D" is passed as "R&&D".
        // Eliding comes first, so that the width is measured on the text as shown and no doubled
        // pair is cut apart.
        box.text = KDrawHelpFunc::elidedLine(m_control.caption(), box.fontMetrics, m_rect.width() - scaled(kTitleRoom))
                       .replace(u'&', QLatin1String("&&"));
        box.textAlignment = Qt::AlignLeft;
        box.subControls = QStyle::SC_GroupBoxLabel;
        // The title is drawn in any case; the property switches only the outline.
        box.subControls.setFlag(QStyle::SC_GroupBoxFrame, flag(propBorderStyle, true));
        style()->drawComplexControl(QStyle::CC_GroupBox, &box, m_painter);
    }

    void paintMultiPage() const
    {
        // The pane begins two pixels above the lower end of the tab strip, so that the tabs, which
        // are drawn later, overlap its edge.
        const auto pane = option<QStyleOptionTabWidgetFrame>(m_rect.adjusted(0, scaled(kTabHeight) - 2, 0, 0));
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, m_painter);

        const QPoint origin = m_control.formRectDP().topLeft();
        const QVector<QRect> tabs = static_cast<const KJsMultiPageData&>(m_control).tabRects();
        for (int i = 0; i < tabs.size(); ++i) {
            // tabRects shares its coordinates with formRectDP, while the painter's origin is
            // already at the control's corner, so the origin is taken off.
            auto tab = option<QStyleOptionTab>(tabs[i].translated(-origin));
            tab.position = i == tabs.size() - 1 ? QStyleOptionTab::End : QStyleOptionTab::Middle;
            tab.state.setFlag(QStyle::State_Selected, i == m_control.value().toInt());
            style()->drawControl(QStyle::CE_TabBarTabShape, &tab, m_painter);
            paintCentered(tab.rect, m_control.child(i)->caption());
        }
    }

    // A spring between two end plates.
    void paintSpacer() const
    {
        QSize size = m_rect.size();
        if (m_control.type() == ctVSpacer) {
            size.transpose();
            // This transform swaps x and y, so together with the transposed size the code below
            // can draw a vertical spacer as if it were a horizontal one.
            m_painter->setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
        }
        const int middle = size.height() / 2;
        const int end = size.width() - 1;
        const int swing = scaled(4);

        QPolygon spring({QPoint(0, middle)});
        // The points alternate below and above the middle. With a swing of 4 and a width of 21,
        // end is 20 and x takes the values 2, 6, 10, 14 and 18.
        for (int x = swing / 2, side = 1; x < end; x += swing, side = -side)
            spring.append(QPoint(x, middle + side * swing));
        spring.append(QPoint(end, middle));

        m_painter->setPen(QColor(kSpacerColor));
        m_painter->setRenderHint(QPainter::Antialiasing);
        // Half a pixel puts the antialiased lines on pixel centres, which keeps straight ones
        // sharp.
        m_painter->translate(0.5, 0.5);
        for (const int x : {0, end})
            m_painter->drawLine(x, middle - 2 * swing, x, middle + 2 * swing);
        m_painter->drawPolyline(spring);
    }

    QPainter* m_painter;
    const KJsControlData& m_control;
    const QRect m_rect;
    const bool m_enabled;
    const bool m_drawsText;
};

} // namespace

void paintControl(QPainter* painter, const KJsControlData& control, const QRect& rect, bool drawsText)
{
    painter->save();
    painter->translate(rect.topLeft());
    ControlPainter(painter, control, rect.size(), drawsText).paint();
    painter->restore();
}

} // namespace controls
