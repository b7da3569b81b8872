/*
 * Connects the editor's widgets to the host's scaling, skin and feature queries, and prepares
 * texts for Qt functions that give some characters a special meaning. The icon helpers fetch the
 * application instance on each call and cope with its absence.
 */
#include "framework/widget_helpers.h"

#include "host/runtime/product.h"
#include "host/shell/application.h"
#include "host/shell/scaling.h"
#include "host/shell/skin.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QWidget>

namespace {

void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // Works on a copy of the palette, so the widget's other colour roles keep their values.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

int dp(qreal length)
{
    return static_cast<int>(KZIDStyle::dpiScaled(length));
}

QIcon loadSkinIcon(QObject* owner, const QString& colorGroup, const QString& name)
{
    const KApplication* application = KApplication::instance();
    KAppSkin* skin = application ? application->skin() : nullptr;
    // A missing application also ends here, because skin is then null; the code below can use
    // application unchecked.
    if (!owner || name.isEmpty() || !skin)
        return QIcon(name);

    // bindIconColor is given the owner but no group, so the group is registered for that owner
    // first.
    skin->regIconColorGroupObject(owner, colorGroup, false);
    return skin->bindIconColor(owner, application->loadIcon(name), false);
}

QIcon loadSkinIcon(QObject* owner, const QString& name)
{
    return loadSkinIcon(owner, QStringLiteral("QAVEL"), name);
}

QIcon loadAppMainIcon()
{
    const KApplication* application = KApplication::instance();
    return application ? application->loadIconEx(QCoreApplication::applicationName() + "main") : QIcon();
}

bool isVba2JsSupported()
{
    return lumrt::lumcmc::support(QStringLiteral("VBA2JSAbility"));
}

QString fileBaseName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

void setWidgetBackground(QWidget* widget, const QColor& color)
{
    if (!widget)
        return;
    // Without this, Qt does not fill a plain child widget with its Window colour.
    widget->setAutoFillBackground(true);
    setPaletteColor(widget, QPalette::Window, color);
}

void setHighlightedTextColor(QWidget* widget)
{
    if (widget)
        setPaletteColor(widget, QPalette::HighlightedText, QColor(38, 46, 62));
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

QString plainWindowTitle(QString text)
{
    // Qt shows a doubled placeholder as one literal: "a[*]" becomes "a[*][*]" and reads "a[*]".
    return text.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString withoutMnemonics(QString text)
{
    // Apply this once only: "R&D" becomes "R&&D" and reads "R&D", but a second pass would show two
    // ampersands.
    return text.replace('&', QLatin1String("&&"));
}
