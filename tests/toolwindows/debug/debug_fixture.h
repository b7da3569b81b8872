// The editor on the real engine, with short ways to stop a macro and to read and edit the debug views.
#pragma once

#include "engine/debugger.h"
#include "mainwindow/dock_widget.h"
#include "support/editor_fixture.h"
#include "toolwindows/debug/watch_models.h"
#include "toolwindows/debug/watch_widget.h"
#include "toolwindows/immediate/command_widget.h"

#include <QApplication>
#include <QTest>

#include <functional>

class DebugFixture : public EditorFixture
{
public:
    using Tree = KxOrvWatchTreeWidget;
    using Stop = std::function<void()>;

    // Runs the function main of the current project. Each stop goes to the next action, which may step or continue;
    // one that does neither ends the run.
    void runMain(QList<Stop> stops)
    {
        QObject context;
        const auto atStop = [&] {
            if (!stops.isEmpty())
                stops.takeFirst()();
            if (debugger().state() == DebugState::Break && (!m_continued || QTest::currentTestFailed()))
                debugger().reset();
            m_continued = false;
        };
        QObject::connect(&debugger(), &Debugger::stopped, &context, atStop, Qt::QueuedConnection);
        ide().currentProject()->functions()->find(toWide(QStringLiteral("main")))->run(0, nullptr, nullptr);
        if (!QTest::currentTestFailed())
            QCOMPARE(stops.size(), 0);
    }
    void continueRun()
    {
        m_continued = true;
        window()->runMacro();
    }

    // These two bring their view to the front and give it the focus.
    Tree* watches() const { return raised(window()->watchDock(), window()->watchWidget()); }
    Tree* locals() const { return raised(window()->localVarDock(), window()->localVarWidget()); }
    QString output() const { return window()->commandWidget()->toPlainText(); }

    // The row that the names lead to, level by level. Asking for a value has its row evaluated, as showing it does.
    static QModelIndex row(const Tree* tree, const QStringList& path)
    {
        QModelIndex index;
        for (const QString& name : path) {
            index = tree->model()
                        ->match(tree->model()->index(0, 0, index), Qt::DisplayRole, name, 1, Qt::MatchExactly)
                        .value(0);
            index.siblingAtColumn(KxOrvTableModel::ValueColumn).data();
        }
        return index;
    }
    static QString value(const Tree* tree, const QStringList& path)
    {
        return row(tree, path).siblingAtColumn(KxOrvTableModel::ValueColumn).data().toString();
    }
    static QString type(const Tree* tree, const QStringList& path)
    {
        return row(tree, path).siblingAtColumn(KxOrvTableModel::TypeColumn).data().toString();
    }

    // Types over the text of the cell that is being edited, and commits it.
    static void enter(const QString& text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void assign(Tree* tree, const QStringList& path, const QString& text) const
    {
        tree->setCurrentIndex(row(tree, path));
        QTRY_VERIFY(trigger(cmdWatchEditValue));
        enter(text);
    }

private:
    static Tree* raised(QDockWidget* dock, KxOrvWatchWidget* view)
    {
        dock->show();
        dock->raise();
        view->setFocus();
        return view->tree();
    }

    bool m_continued = false;
};
