// Small stateless helpers that many widgets of the editor share.
#pragma once

#include <QIcon>
#include <QString>

class QColor;
class QObject;
class QWidget;

/// A length scaled for the screen, truncated to whole pixels.
int dp(qreal length);

/// The icon of that base name ("save") from the skin's resources, following the owner's icon colours.
/// Without an owner, a name or a skin it is the plain QIcon(name).
QIcon loadSkinIcon(QObject* owner, const QString& colorGroup, const QString& name);
/// The same in the editor's own colour group, "QAVEL".
QIcon loadSkinIcon(QObject* owner, const QString& name);
/// The host application's own icon.
QIcon loadAppMainIcon();

bool isVba2JsSupported();

/// The name without folder and last suffix: ":/save.svg" gives "save".
QString fileBaseName(const QString& path);

void setWidgetBackground(QWidget* widget, const QColor& color);
void setHighlightedTextColor(QWidget* widget);

/// The text in a form that a tool tip shows literally, even when it looks like markup.
QString plainToolTip(const QString& text);
/// The text in a form that a window title shows literally, even when it holds Qt's placeholder "[*]".
QString plainWindowTitle(QString text);
/// The text in a form that a menu entry or a tab shows literally, even when it holds an ampersand.
QString withoutMnemonics(QString text);
