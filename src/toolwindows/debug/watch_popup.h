// The data tip: a small tree with the value of the expression under the pointer, shown while a script is stopped.
#pragma once

#include <QDialog>

#include <optional>

class KxOrvWatchPopupModel;
class KxOrvWatchTreeWidget;

class KxOrvWatchPopup : public QDialog
{
    Q_OBJECT

public:
    // Null unless the expression has a value to show. Events may be processed while it is evaluated.
    static KxOrvWatchPopup* create(QWidget* parent, const QString& expression, const QRect& wordRect);

    KxOrvWatchTreeWidget* tree() const { return m_tree; }
    // In the code edit's coordinates.
    QRect wordRect() const { return m_wordRect; }
    void setMaxWidth(int width) { m_maxWidth = width; }
    // Puts the top-left corner there, or as near as the screen allows, now and whenever the popup grows.
    void placeAt(const QPoint& globalPosition);
    // Where the top-left corner stands, in global coordinates: where it was put, whatever the window system reports.
    QPoint topLeft() const;

public slots:
    void onModelUpdated();
    void onStatusChanged(const QModelIndex& index);
    void onValueChanged();

private:
    KxOrvWatchPopup(QWidget* parent, const QString& expression, const QRect& wordRect);

    void setupTree();
    int visibleRowCount() const;
    // The part of the screen that the popup is to stay in.
    QRect room() const;
    QPoint onScreen(const QPoint& globalPosition) const;
    void stayOnScreen();

    KxOrvWatchTreeWidget* m_tree;
    KxOrvWatchPopupModel* m_model;
    QRect m_wordRect;
    int m_maxWidth = QWIDGETSIZE_MAX;
    // The window system may report a shown window at the screen's corner until it has placed it, so the popup keeps
    // the place that it was asked for rather than reading its own.
    std::optional<QPoint> m_place;
};
