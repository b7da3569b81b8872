// One cell of an area's grid: a row of tabs, each showing a sub-window. It is the source of a
// dragged tab and, through its mask, the target of one.
#pragma once

#include "mainwindow/areas/drop_zone.h"

#include <QList>
#include <QTabWidget>

class KxMaskWidget;
class KxOrvMdiAreaWidget;
class KxOrvSplitter;
class KxOrvSubWindow;
class KxTabBar;

class KxTabWindow : public QTabWidget
{
    Q_OBJECT

public:
    explicit KxTabWindow(KxOrvMdiAreaWidget* area);

    KxOrvMdiAreaWidget* area() const { return m_area; }
    KxOrvSplitter* splitter() const { return m_splitter; }
    void setSplitter(KxOrvSplitter* splitter) { m_splitter = splitter; }
    bool isSplit() const;
    // False while tabs are being rearranged, when a change of tab is not the user's choice.
    bool isTracking() const { return m_tracking; }
    // True while one of its tabs is dragged; the tab window then stays, even when empty.
    bool isDragging() const { return m_dragging; }

    // Both answer the new tab's index. A pinned sub-window joins the pinned tabs, or without
    // `keepPin` loses its pin; no other tab goes among them. An index of -1 means the end.
    int addSubWindowTab(KxOrvSubWindow* sub, const QString& title, bool keepPin);
    int insertSubWindowTab(int index, KxOrvSubWindow* sub, const QString& title, bool keepPin);
    // Lists a sub-window that was taken out elsewhere in this area, and gives it a tab here.
    void adoptSubWindow(KxOrvSubWindow* sub, int index = -1);
    void removeSubWindowTab(KxOrvSubWindow* sub);
    // Moves the tab of a sub-window that was just pinned or unpinned to the border of the groups.
    void regroupTab(KxOrvSubWindow* sub);

    int indexOfSubWindow(KxOrvSubWindow* sub) const;
    KxOrvSubWindow* subWindowAt(int index) const;
    QList<KxOrvSubWindow*> subWindows(bool inTabOrder = true) const;
    // The tab at a point of the tab window, or -1.
    int tabIndexAt(QPoint pos) const;
    void refreshHoverState(int index);
    // Colours this tab window's selected tab as the current one of the whole editor.
    void highlightAsCurrent();

    DropZone dropZone(QPoint pos, const KxTabWindow* source) const;
    // At most one mask shows at a time.
    void showMask(DropZone zone, int count);
    void hideMask();

public slots:
    void setCurrentIndex(int index);
    void onCloseTab(int index);
    void onCurrentIndexChanged(int index);
    void onTitleChanged(KxOrvSubWindow* sub);
    void startDrag(int index, const QPixmap& image);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void tabRemoved(int index) override;

private:
    void setTabTitle(int index, const QString& title);
    void parkFocusOf(const QWidget* page);
    void onTabMoved(int from, int to);

    KxOrvMdiAreaWidget* m_area;
    KxTabBar* m_tabBar;
    KxMaskWidget* m_mask;
    KxOrvSplitter* m_splitter = nullptr;
    bool m_tracking = true;
    bool m_dragging = false;
};
