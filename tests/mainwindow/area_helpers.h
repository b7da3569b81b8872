// Short ways to look at the tabs of the main window.
#pragma once

#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "support/editor_fixture.h"

#include <QSplitter>

// Opens a project with that many empty modules, all shown, and answers their sub-windows.
inline QList<KxOrvSubWindow*> openTabs(EditorFixture& editor, int count)
{
    QList<KxOrvSubWindow*> subs;
    for (CodeModule* module : editor.addProject(QVector<QString>(count).toList()).codeModules()) {
        editor.show(module);
        subs.append(editor.window()->findSubWindow(module->window()));
    }
    return subs;
}

// The modules' numbers in tab order, as in "1 3* 2", where the star marks a pinned tab.
inline QString tabsOf(const KxTabWindow* tabWindow)
{
    QStringList tabs;
    for (const KxOrvSubWindow* sub : tabWindow->subWindows())
        tabs.append(fromWide(sub->module()->name()).right(1) + (sub->isPinned() ? "*" : ""));
    return tabs.join(' ');
}

// A grid as it is laid out: "|" stands between columns, "/" between rows, and brackets around an inner pair.
inline QString gridOf(const QSplitter* splitter)
{
    QStringList cells;
    for (int index = 0; index < splitter->count(); ++index) {
        const auto* inner = qobject_cast<QSplitter*>(splitter->widget(index));
        if (!inner)
            cells.append(tabsOf(static_cast<KxTabWindow*>(splitter->widget(index))));
        else
            cells.append(inner->count() > 1 ? '(' + gridOf(inner) + ')' : gridOf(inner));
    }
    return cells.join(splitter->orientation() == Qt::Horizontal ? " | " : " / ");
}

inline QString gridOf(const KxOrvMdiAreaWidget* area)
{
    return gridOf(area->findChild<QSplitter*>());
}

inline void deletePendingWidgets()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
