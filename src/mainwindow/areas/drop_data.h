// The payload of a dragged tab. It offers no format, so other applications see an empty drag.
#pragma once

#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

class KOrvSubWindowDropData : public QMimeData
{
    Q_OBJECT

public:
    // The event's payload; null for any other drag, and when the host has taken the tab away since.
    static const KOrvSubWindowDropData* of(const QDropEvent* event)
    {
        const auto* data = qobject_cast<const KOrvSubWindowDropData*>(event->mimeData());
        return data && data->subWindow && data->subWindow->tabWindow() ? data : nullptr;
    }

    QPointer<KxOrvSubWindow> subWindow;
    QPointer<KxTabWindow> source;
    QSize areaSize; // the size of an individual window made for the tab
};
