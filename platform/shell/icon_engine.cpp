/*
 * Turns an icon file into pixmaps and colours them at the moment of drawing. paint() converts its
 * rectangle to device pixels and asks pixmap(), which looks in QPixmapCache and otherwise has
 * render() load the file and tint() recolour it. The theme colour is looked up on every call and
 * is part of the cache key, so after a change of skin a repaint is enough.
 */
#include "shell/icon_engine.h"

#include "host/shell/theme.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace lumshell {
namespace {

constexpr char neutralColor[] = "#424a57";
constexpr qreal disabledOpacity = 0.35;

// SourceIn replaces the colour of each pixel but multiplies its alpha by that of the new colour,
// so the shape and its soft edges survive.
void tint(QImage& image, const QColor& color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

} // namespace

IconEngine::IconEngine(QString file, Binding binding, QString themeGroup)
    : m_file(std::move(file))
    , m_binding(binding)
    , m_themeGroup(std::move(themeGroup))
{
}

void IconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    // At a ratio of 1.5 a 16x16 rectangle asks for 24x24 pixels, which cover 16x16 again once the
    // ratio is set on the picture.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    QRectF target(QPointF(), QSizeF(picture.size()) / ratio);
    target.moveCenter(QRectF(rect).center());
    painter->drawPixmap(target.topLeft(), picture);
}

QPixmap IconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QSize square = actualSize(size, mode, state);
    if (square.isEmpty())
        return {};

    const bool disabled = mode == QIcon::Disabled;
    QColor color = KDrawHelpFunc::getColorFromTheme(nullptr, m_themeGroup, QStringLiteral("icon"));
    // The key holds the colour, not the theme group, so groups with the same colour share an
    // entry. rgb() leaves out alpha, hence the separate flag for disabled.
    const QString key =
        QString::asprintf("lumshell %d %d %d %x ", square.width(), m_binding, disabled, color.rgb()) + m_file;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    QImage image = render(square, color);
    if (disabled)
        color.setAlphaF(disabledOpacity);
    // A disabled icon becomes a single faded colour whatever its binding.
    if (disabled || m_binding == AllColors)
        tint(image, color);
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, picture);
    return picture;
}

QSize IconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = std::min(size.width(), size.height());
    return {side, side};
}

// Any size will do; these are the ones that a window manager is offered.
QList<QSize> IconEngine::availableSizes(QIcon::Mode, QIcon::State) const
{
    return {{16, 16}, {32, 32}, {64, 64}};
}

QImage IconEngine::render(const QSize& size, const QColor& color) const
{
    if (!m_file.endsWith(QLatin1String(".svg"))) {
        // The aspect ratio is kept, so a 32x16 picture asked for at 16x16 comes out as 16x8.
        return QImage(m_file)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QFile file(m_file);
    QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // This is a plain replacement in the SVG text before it is parsed, so a stroke must be spelled
    // exactly like neutralColor, lower case included.
    if (m_binding == NeutralStrokes)
        source.replace(neutralColor, color.name().toLatin1());

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(source).render(&painter);
    painter.end();
    return image;
}

} // namespace lumshell
