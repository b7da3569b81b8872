// The canvas's painting and its cursors.
#include "formdesigner/canvas/form_mdi_child.h"

#include "formdesigner/tool_box_widget.h"
#include "framework/widget_helpers.h"
#include "host/controls/control_convert.h"
#include "host/controls/control_view.h"
#include "host/controls/selection.h"
#include "host/shell/fitted_text.h"
#include "host/shell/scaling.h"
#include "host/shell/tool_button.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionTitleBar>

namespace {

constexpr QRgb kOuterFrameColor = 0xFF343434;
constexpr QRgb kInnerFrameColor = 0xFFB9D1EA;

// The width may be fractional; for the inner frame it is two less than the scaled 5, so it grows
// with the screen's scale.
QPen framePen(QRgb color, qreal width)
{
    return {QColor::fromRgba(color), width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin};
}

// Makes a clear pixmap that is painted in logical units but stored in device pixels: a size of 100
// by 40 at ratio 1.5 holds 150 by 60 pixels, and a painter on it still works in 100 by 40.
QPixmap transparentPixmap(const QSize& size, qreal pixelRatio)
{
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

Qt::CursorShape cursorForHit(int hit)
{
    switch (hit) {
    case hitDragArea:
        return Qt::SizeAllCursor;
    case hitTop:
    case hitBottom:
        return Qt::SizeVerCursor;
    case hitLeft:
    case hitRight:
        return Qt::SizeHorCursor;
    case hitTopLeft:
    case hitBottomRight:
        return Qt::SizeFDiagCursor;
    case hitTopRight:
    case hitBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

void KxOrvFormMdiChild::paintEvent(QPaintEvent* event)
{
    if (!m_window || !root()->view())
        return;

    QPainter painter(this);
    paintWindowFrame(&painter);
    painter.translate(formOrigin());
    // The painter now has its origin at the form's corner, so the event's area, given in canvas
    // coordinates, is moved by the same offset before it limits the painting. With a form origin
    // of (5, 30), an area starting at (25, 50) starts at (20, 20) for the form.
    root()->view()->paint(&painter,
                          QRect(0, 0, root()->widthDP(), root()->heightDP()) & event->rect().translated(-formOrigin()));
    selection()->view()->paint(&painter);
    painter.end();

    if (selection()->isNeedUpdatePixmap())
        updateSelectionPixmap();
}

void KxOrvFormMdiChild::paintWindowFrame(QPainter* painter) const
{
    // A one pixel pen covers one pixel more than the rectangle's size, hence the - 1. For a form
    // of 300 by 200, where dp leaves numbers unchanged, the rectangle is 309 by 234 and the line
    // covers 310 by 235 pixels.
    const QRect outer(0, 0, dp(10) + root()->widthDP() - 1, dp(35) + root()->heightDP() - 1);
    painter->setPen(framePen(kOuterFrameColor, 1.0));
    painter->drawRoundedRect(outer, 2, 2, Qt::RelativeSize);
    painter->setPen(framePen(kInnerFrameColor, KZIDStyle::dpiScaled(5) - 2.0));
    painter->drawRoundedRect(outer.adjusted(dp(3), dp(3), dp(-3), dp(-3)), dp(2), dp(2), Qt::RelativeSize);

    QStyleOptionTitleBar option;
    initTitleBarOption(root(), &option);
    QApplication::style()->drawComplexControl(QStyle::CC_TitleBar, &option, painter);
}

// Painting and the hover test both fill their option here, so the close button is hit where it is
// drawn.
void KxOrvFormMdiChild::initTitleBarOption(KJsControlData* form, QStyleOptionTitleBar* option) const
{
    option->rect = QRect(0, 0, dp(10) + form->widthDP(), dp(30));
    if (m_closeButtonHover) {
        option->activeSubControls = QStyle::SC_TitleBarCloseButton;
        option->state |= QStyle::State_MouseOver;
    }
    // The style shades the title with the text colour, which a dark skin makes as light as the title itself.
    option->palette.setColor(QPalette::Text, Qt::black);
    option->titleBarState = QStyle::State_Active;
    option->titleBarFlags = Qt::WindowSystemMenuHint;
    option->icon = QIcon(QStringLiteral(":/icons/zid_logo.ico"));

    // The style would wrap the whole caption into the title; a title is one line, cut where it leaves its place.
    QFont titleFont = font();
    titleFont.setBold(true);
    // The style derives the label's place from the rectangle and flags set above, so this call
    // must follow them.
    const QRect label = QApplication::style()->subControlRect(QStyle::CC_TitleBar, option, QStyle::SC_TitleBarLabel);
    option->text = KDrawHelpFunc::elidedLine(form->caption(), QFontMetrics(titleFont), label.width());
}

// The flag is lowered before the early return, so a selection that gets no picture is not tried
// again at every paint.
void KxOrvFormMdiChild::updateSelectionPixmap()
{
    selection()->setNeedUpdatePixmap(false);
    const QRect bounds = KOrvCtrlConvert::Emu2Dp(selection()->boundingRect()).toRect();
    // The form itself is never dragged, and its picture would cost a second paint of everything.
    if (bounds.isEmpty() || selection()->isSelected(root()))
        return;

    QPixmap picture = transparentPixmap(bounds.size(), devicePixelRatioF());
    QPainter painter(&picture);
    // Moves the top left corner of the selection to the pixmap's (0, 0): with bounds starting at
    // (40, 30), a control at (50, 30) is drawn at (10, 0).
    painter.translate(-bounds.topLeft());
    for (KJsControlData* control : selection()->currentSelected())
        control->view()->paint(&painter, bounds);
    painter.end();
    selection()->setSelectPixmap(picture);
}

void KxOrvFormMdiChild::updateCloseButtonHover(const QPoint& canvasPoint)
{
    QStyleOptionTitleBar option;
    initTitleBarOption(root(), &option);
    const bool hover = QApplication::style()
                           ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton)
                           .contains(canvasPoint);
    // repaint runs paintEvent at once, which reads m_closeButtonHover, so the new value is stored
    // before the comparison. Moves that stay inside or outside the button cost no repaint.
    if (std::exchange(m_closeButtonHover, hover) != hover)
        repaint();
}

void KxOrvFormMdiChild::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    updateToolCursor();
}

int KxOrvFormMdiChild::currentToolType() const
{
    KxOrvMainWindow* main = mainWindow();
    return main ? KxOrvToolBoxWidget::controlTypeOf(main->toolBox()->currentTool()) : ctArrow;
}

bool KxOrvFormMdiChild::isArrowTool() const
{
    return currentToolType() == ctArrow;
}

bool KxOrvFormMdiChild::updateToolCursor()
{
    if (isArrowTool()) {
        setCursor(Qt::ArrowCursor);
        return false;
    }
    // The main window exists here, since currentToolType answers ctArrow without one.
    KToolButton* tool = mainWindow()->toolBox()->currentTool();
    setCursor(QCursor(toolCursorPixmap(tool), tool->iconSize().width() / 2, tool->iconSize().height() / 2));
    return true;
}

void KxOrvFormMdiChild::showHitCursor(int hit)
{
    // Going straight to the shape avoids a flash of the arrow on every move.
    if (isArrowTool())
        setCursor(cursorForHit(hit));
    else
        updateToolCursor();
}

// The picture is twice the icon's size: a cross in the upper left quarter, whose centre is the
// cursor's hot spot, and the icon in the lower right. For an icon of 24 by 24, the cross meets at
// (12, 12) and the icon starts at (24, 24).
QPixmap KxOrvFormMdiChild::toolCursorPixmap(KToolButton* tool)
{
    if (!tool)
        return {};

    const QString key = QStringLiteral("orv-tool-cursor-%1").arg(KxOrvToolBoxWidget::controlTypeOf(tool));
    QPixmap picture;
    // The cache may drop entries when it is full, so a miss simply draws the picture again.
    if (QPixmapCache::find(key, &picture))
        return picture;

    const int w = tool->iconSize().width();
    const int h = tool->iconSize().height();
    picture = transparentPixmap(tool->iconSize() * 2, 1.0);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawLine(w / 2 - w, h / 2, w, h / 2);
    painter.drawLine(w / 2, h / 2 - h, w / 2, h);
    painter.drawPixmap(w, h, tool->icon().pixmap(tool->iconSize()));
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}
