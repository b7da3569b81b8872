#include "mainwindow/selection.h"

#include "host/unknown.h"

#include <utility>

int KxOrvSelection::setKind(int newKind)
{
    const int oldKind = std::exchange(m_kind, newKind);
    // A listener may remove itself or another one.
    const QVector<IKOrvSelChangeNotify*> listeners = m_listeners;
    for (IKOrvSelChangeNotify* listener : listeners) {
        if (m_listeners.contains(listener))
            listener->selectionChanged(oldKind, newKind);
    }
    return S_OK;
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
