// The application's skin, light or dark: its palette, where its icons lie and how they take its colours.
#pragma once

#include "host/export.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// The folders in which KApplication::loadIcon() looks.
class LUMSHELL_API KResourceLoader
{
public:
    enum ResourceKind { VectorIcons = 1, RasterIcons = 2 };

    // Adding a path twice is harmless.
    void addResourcePath(const QString& path, ResourceKind kind);
    // The file of that base name, an SVG before a PNG; empty when there is none.
    QString findIcon(const QString& name) const;

private:
    QStringList m_vectorPaths;
    QStringList m_rasterPaths;
};

class LUMSHELL_API KAppSkin : public QObject
{
    Q_OBJECT

public:
    explicit KAppSkin(QObject* parent);

    // The application's skin; null without a KApplication.
    static KAppSkin* current();

    bool isDark() const { return m_dark; }
    // Switches the palette, the theme and every bound icon at once, then emits skinChanged().
    void setDark(bool dark);

    KResourceLoader* getResourceLoader() { return &m_resourceLoader; }

    // Puts an object, and with `withChildren` all below it, into an icon colour group, such as "QAVEL".
    void regIconColorGroupObject(QObject* owner, const QString& group, bool withChildren);
    // A copy of a loaded icon whose neutral strokes follow the skin from now on, in the colour of the owner's group;
    // with `monochrome` all its colours do. It may outlive the owner. A null icon stays null.
    QIcon bindIconColor(const QObject* owner, const QIcon& icon, bool monochrome) const;

    // Gives a widget that the suite did not make the skin's palette, with the text colour of a theme group if named.
    void applyFundamentalStyleHint(QWidget* widget, bool withChildren, const QString& themeGroup) const;

signals:
    void skinChanged();

private:
    bool m_dark = false;
    KResourceLoader m_resourceLoader;
};
