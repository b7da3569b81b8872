// The tabs of a tab window. Pinned tabs come first and move only among themselves; a tab that is
// pulled up or down leaves the bar as a drag.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>

class QToolButton;

class KxOrvSubWindow;
class KxTabWindow;

// The pin on the left side of a tab.
class KxFixedButton : public QPushButton
{
    Q_OBJECT

public:
    KxFixedButton(KxOrvSubWindow* sub, QWidget* parent);

    KxOrvSubWindow* subWindow() const { return m_subWindow; }

private:
    KxOrvSubWindow* m_subWindow;
};

class KxTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit KxTabBar(KxTabWindow* tabWindow);

    int pinnedCount() const;
    // A pinned tab always shows its pin, any other only while it is current or hovered.
    void updatePinIcons();
    // Forgets the hovered tab, for when the tabs move away from under a resting pointer.
    void refreshHoverState(int index);
    void setSelectedTabColor(const QColor& color);
    // Puts the pressed tab back in its place; the bar sees no release once a drag has the mouse.
    void cancelTabMove();

signals:
    void startDragTab(int index, const QPixmap& image);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tabRemoved(int index) override;

private:
    // Our button, standing in for one of Qt's scroll buttons, which the style sheet hides.
    struct Arrow
    {
        QPushButton* button = nullptr;
        QToolButton* scrollButton = nullptr;
    };

    // The left press on a tab, while the button is held.
    struct Press
    {
        bool active = false;
        QPoint pos;
        QPixmap image;
        int leftMargin = 0; // from the tab's edges to the pressed point
        int rightMargin = 0;
    };

    Arrow createArrow(QToolButton* scrollButton, const QString& name, const QString& spyName, const QString& icon);
    KxFixedButton* pinButton(int index) const;
    QRect groupRect(int index) const;
    bool isOverArrow(QPoint pos) const;
    void setHoveredIndex(int index);
    void showContextMenu();

    KxTabWindow* m_tabWindow;
    Arrow m_leftArrow;
    Arrow m_rightArrow;
    QIcon m_pinnedIcon;
    QIcon m_unpinnedIcon;
    Press m_press;
    int m_hoveredIndex = -1;
    bool m_restyling = false;
};
