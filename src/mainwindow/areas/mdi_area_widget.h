// A place where modules are edited: the object and event bar above a grid of tab windows. The root
// splitter holds inner splitters, and each of those one or two tab windows along the other axis.
#pragma once

#include "mainwindow/areas/drop_zone.h"

#include <QList>
#include <QVector>
#include <QWidget>

class IKJSModuleBase;
class IKOrvModuleWindow;
class KGuideWidget;
class KxOrvMainWindow;
class KxOrvSplitter;
class KxOrvSubWindow;
class KxTabWindow;

class KxOrvMdiAreaWidget : public QWidget
{
    Q_OBJECT

public:
    KxOrvMdiAreaWidget(QWidget* parent, bool individual);

    bool isIndividual() const { return m_individual; }

    // Wraps a content widget in a sub-window with a tab. A sub-window is only listed and focused;
    // the caller places its tab.
    KxOrvSubWindow* addSubWindow(QWidget* widget, IKOrvModuleWindow* window);
    void registerSubWindow(KxOrvSubWindow* sub);
    void removeSubWindow(KxOrvSubWindow* sub);
    // The host's window has gone: destroys its sub-window, if this area lists it.
    void removeModuleWindow(IKOrvModuleWindow* window);

    QList<KxOrvSubWindow*> subWindows() const { return m_subWindows; }
    KxOrvSubWindow* subWindowOf(IKOrvModuleWindow* window) const;
    KxOrvSubWindow* currentSubWindow() const;
    void setActiveSubWindow(KxOrvSubWindow* sub);
    // Like setActiveSubWindow, but first gives a hidden sub-window its tab back.
    void showSubWindow(KxOrvSubWindow* sub);

    KxTabWindow* currentTabWindow() const;
    QList<KxTabWindow*> tabWindows(bool inGridOrder = false) const;
    int tabWindowCount() const { return m_tabWindows.size(); }
    QSize gridSize() const;
    // Places a sub-window that was taken out beside the target; answers its new tab window.
    KxTabWindow* splitSubWindow(KxTabWindow* target, KxOrvSubWindow* sub, SplitDirection direction, bool show);
    // Removes a tab window without tabs if the area has another; an individual window closes with its last tab.
    void discardIfEmpty(KxTabWindow* tabWindow);

    // Called as a sub-window gains and loses its tab.
    void recordActivation(KxOrvSubWindow* sub);
    void forgetActivation(KxOrvSubWindow* sub);

    // Raises the area's window and then `above`, once as a drag reaches it; answers whether it did.
    bool raiseForDrag(QWidget* above);
    void endDrag();

    void refreshGuide();

public slots:
    void refreshModuleSubWindowName();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    KxOrvMainWindow* mainWindow() const;
    void moveToEndOfOrder(KxOrvSubWindow* sub);
    void rememberForRetitling(IKJSModuleBase* module);
    void onThemeChange();

    KxTabWindow* createTabWindow(KxOrvSplitter* splitter, int index);
    KxOrvSplitter* createInnerSplitter(int index);
    KxTabWindow* splitInside(KxTabWindow* target, Qt::Orientation axis, bool before);
    KxTabWindow* splitRoot(KxTabWindow* target, Qt::Orientation axis, bool before);
    void removeTabWindow(KxTabWindow* tabWindow);
    void flattenGrid();

    const bool m_individual;
    KGuideWidget* m_guide;
    KxOrvSplitter* m_rootSplitter;
    QList<KxTabWindow*> m_tabWindows;
    QList<KxOrvSubWindow*> m_subWindows; // in the order of their arrival, hidden ones included
    QVector<KxOrvSubWindow*> m_activationOrder; // those with a tab, the current one last
    QVector<IKJSModuleBase*> m_modulesToRetitle; // only compared: they may be gone by then
    bool m_raisedForDrag = false;
};
