/*
 * Keeps the current kind with the pane that set it, and tells the listeners of each setting.
 */
#include "mainwindow/selection.h"

#include "host/unknown.h"

#include <QWidget>

#include <utility>

int KxOrvSelection::setKind(int newKind, const QWidget* pane)
{
    // Set before the listeners run, so that one calling paneHolds() is answered for the new kind.
    m_pane = pane;
    const int oldKind = std::exchange(m_kind, newKind);
    // A listener may remove itself or another one.
    const QVector<IKOrvSelChangeNotify*> listeners = m_listeners;
    for (IKOrvSelChangeNotify* listener : listeners) {
        if (m_listeners.contains(listener))
            listener->selectionChanged(oldKind, newKind);
    }
    return S_OK;
}

bool KxOrvSelection::paneHolds(const QWidget* widget) const
{
    // The pane is a QPointer: once it is destroyed, the loop ends and no widget counts as held.
    for (; widget && m_pane; widget = widget->parentWidget()) {
        if (widget == m_pane)
            return true;
    }
    return false;
}

int KxOrvSelection::addListener(IKOrvSelChangeNotify* listener)
{
    if (m_listeners.contains(listener))
        return E_FAIL;
    m_listeners.append(listener);
    return S_OK;
}

int KxOrvSelection::removeListener(IKOrvSelChangeNotify* listener)
{
    m_listeners.removeOne(listener);
    return S_OK;
}
