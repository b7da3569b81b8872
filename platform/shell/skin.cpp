/*
 * Finds icon files, installs the palette of the current skin, and ties icons and widgets to theme
 * colours. Colour groups are recorded as properties on objects and read when bindIconColor() makes
 * an icon. The icon then looks up the colour itself at each drawing, so setDark() only has to
 * change the palette, emit its signal and repaint.
 */
#include "host/shell/skin.h"

#include "host/shell/application.h"
#include "host/shell/theme.h"
#include "shell/icon_engine.h"
#include "shell/palette.h"

#include <QFile>
#include <QToolTip>
#include <QVariant>

namespace {

// An object's colour group is kept on the object itself, and so goes away with it.
constexpr char ownGroupProperty[] = "iconColorGroup";
constexpr char inheritedGroupProperty[] = "childIconColorGroup";

// The owner's own group comes first, then the nearest inheritable one, starting at the owner
// itself. If a window passes on "A" and one of its buttons has its own "B", that button gets "B"
// and its siblings "A". A group set to an empty string is still valid and ends the search. Without
// an owner or a group the result is empty.
QString iconColorGroupOf(const QObject* owner)
{
    QVariant group = owner ? owner->property(ownGroupProperty) : QVariant();
    for (const QObject* object = owner; object && !group.isValid(); object = object->parent())
        group = object->property(inheritedGroupProperty);
    return group.toString();
}

QString findFile(const QStringList& folders, const QString& fileName)
{
    // The folder added first wins.
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + fileName;
        if (QFile::exists(path))
            return path;
    }
    return {};
}

void installPalette(bool dark)
{
    const QPalette palette = lumshell::skinPalette(dark);
    QApplication::setPalette(palette);
    // Tool tips have a palette separate from the application's.
    QToolTip::setPalette(palette);
}

} // namespace

void KResourceLoader::addResourcePath(const QString& path, ResourceKind kind)
{
    QStringList& paths = kind == VectorIcons ? m_vectorPaths : m_rasterPaths;
    // Adding a path again does not change its place in the search order.
    if (!paths.contains(path))
        paths.append(path);
}

QString KResourceLoader::findIcon(const QString& name) const
{
    const QString vector = findFile(m_vectorPaths, name + QLatin1String(".svg"));
    // An SVG in any vector folder is preferred to a PNG. If there is neither, the result is empty.
    return vector.isEmpty() ? findFile(m_rasterPaths, name + QLatin1String(".png")) : vector;
}

KAppSkin::KAppSkin(QObject* parent)
    : QObject(parent)
{
    installPalette(m_dark);
}

KAppSkin* KAppSkin::current()
{
    const KApplication* application = KApplication::instance();
    return application ? application->skin() : nullptr;
}

void KAppSkin::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    // The new value has to be in place before the signal, whose receivers may look up theme
    // colours.
    m_dark = dark;
    installPalette(dark);
    emit skinChanged();

    // Bound icons ask for their colour when they are drawn, and nobody else knows where they are shown.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        widget->update();
}

void KAppSkin::regIconColorGroupObject(QObject* owner, const QString& group, bool withChildren)
{
    // An inheritable group covers the owner too. Icons that are already bound keep the group they
    // were made with, so this has to come before bindIconColor().
    if (owner)
        owner->setProperty(withChildren ? inheritedGroupProperty : ownGroupProperty, group);
}

QIcon KAppSkin::bindIconColor(const QObject* owner, const QIcon& icon, bool monochrome) const
{
    // Only an icon from KApplication::loadIcon() is named by its file.
    const QString file = icon.name();
    if (file.isEmpty() || !QFile::exists(file))
        return icon;
    using lumshell::IconEngine;
    // Monochrome icons are recoloured as a whole, others only in their neutral strokes.
    return QIcon(
        new IconEngine(file, monochrome ? IconEngine::AllColors : IconEngine::NeutralStrokes, iconColorGroupOf(owner)));
}

void KAppSkin::applyFundamentalStyleHint(QWidget* widget, bool withChildren, const QString& themeGroup) const
{
    QPalette palette = lumshell::skinPalette(m_dark);
    const QColor text = KDrawHelpFunc::getColorFromTheme(widget, themeGroup, QStringLiteral("text"));
    // The disabled group is left out, so disabled text keeps the grey from skinPalette().
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, text);

    // findChildren() goes through all levels of descendants but does not include the widget
    // itself.
    QWidgetList widgets = withChildren ? widget->findChildren<QWidget*>() : QWidgetList();
    widgets.prepend(widget);
    for (QWidget* each : qAsConst(widgets)) {
        // A widget with a palette of its own, such as a colour sample, means it.
        if (!each->testAttribute(Qt::WA_SetPalette))
            each->setPalette(palette);
    }
}
