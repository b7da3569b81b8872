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
    // Places a sub-window that was taken out beside the target; answers its new tab window.
    KxTabWindow* splitSubWindow(KxTabWindow* target, KxOrvSubWindow* sub, SplitDirection direction, bool show);

    void refreshGuide();

private:
    const bool m_individual;
    QList<KxOrvSubWindow*> m_subWindows;
    QList<KxTabWindow*> m_tabWindows;
};
