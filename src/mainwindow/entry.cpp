/*
 * Creates the editor's main window for the host and adds a reference for the caller before handing
 * it over.
 */
#include "host/entry.h"

#include "mainwindow/main_window.h"

extern "C" Q_DECL_EXPORT int CreateORVMainWindow(IKQAVEL* host, IKCoreNotify** out)
{
    *out = new KxOrvMainWindow(host);
    (*out)->AddRef();
    return S_OK;
}
