/*
 * Searches modules for the text in the find box and marks the matches in their editors while the
 * user types, edits or moves the cursor. An event reaches realTimeFind(), which has findInModule()
 * store a module's matches in m_matchCache and then mark them in the module's windows. The cache
 * holds the matches of whole modules; the scope is applied only when they are read, by
 * markMatches() and matchesInScope(). Each new event also resets m_search, the state of a running
 * find or replace.
 */
#include "toolwindows/find/find_replace_widget.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "host/project.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_controls.h"

#include <QRegExp>

namespace {

// All windows of a module show one document, so any one's cursor finds the same.
Matches findAllIn(IKJSModuleCode* module, const QString& text, int flags)
{
    // A module without a window yields no matches but still gets a cache entry, so a later change
    // of it is searched again.
    IKOrvModuleWindow* window = module->window();
    if (!window)
        return {};
    if (!(flags & KTextCursor::FindRegularExpression))
        return window->cursor()->find(text, false, flags);
    // QRegExp is case sensitive unless told otherwise, so the flag has to be carried over into the
    // pattern itself.
    const Qt::CaseSensitivity sensitivity =
        flags & KTextCursor::FindCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return window->cursor()->find(QRegExp(text, sensitivity, QRegExp::RegExp), false, flags);
}

CharRange selectedRange(const KTextCursor& cursor)
{
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

} // namespace

void KxOrvFindReplaceWidget::doRealTimeFind(const QString& text)
{
    updateClearButton(!text.isEmpty());
    realTimeFind(text, FindEvent::SearchAnew, nullptr);
}

void KxOrvFindReplaceWidget::onCodeModuleDirty(IKJSModuleCode* module)
{
    realTimeFind(findText(), FindEvent::ModuleChanged, module);
}

void KxOrvFindReplaceWidget::onCodeModuleAdd(IKJSModuleCode* module)
{
    realTimeFind(findText(), FindEvent::ModuleAdded, module);
}

void KxOrvFindReplaceWidget::onCodeModuleDestroy(IKJSModuleCode* module)
{
    // Losing the module that the box works on closes the box; losing another one only drops its
    // cache entry.
    if (module == m_module)
        doClose();
    else
        realTimeFind(findText(), FindEvent::ModuleDestroyed, module);
}

void KxOrvFindReplaceWidget::onCusorPostionChanged()
{
    m_search = {};
    // Must be read before searchScope(), which can call restoreScope() and so change what
    // scopeType() answers. The comparison below detects just that.
    const int chosenType = scopeType();
    const SearchScope scope = searchScope();
    if (scope.type != chosenType)
        doRealTimeFind(findText()); // Every editor shows what the wider scope holds.
    else if (scope.isPartOfModule())
        markMatches(m_module, scope);
}

void KxOrvFindReplaceWidget::realTimeFind(const QString& text, FindEvent event, IKJSModuleCode* module)
{
    m_search = {};
    // The next failed replacement will report that there are no more results, instead of that the
    // text was not found.
    m_freshReplacement = true;
    if (text.isEmpty() || !m_edit) {
        clearAllFindHighlights();
        m_matchCache.clear();
        return;
    }

    switch (event) {
    case FindEvent::SearchAnew:
    case FindEvent::ModuleAdded: {
        // Emptied first, so that modules which searchableModules() no longer lists leave no old
        // matches behind.
        m_matchCache.clear();
        const SearchScope scope = searchScope();
        for (IKJSModuleCode* each : searchableModules())
            findInModule(each, event, text, scope);
        break;
    }
    case FindEvent::ModuleChanged: {
        // Only modules that the last full search covered are refreshed, which leaves out those of
        // locked projects.
        if (!m_matchCache.contains(module))
            break;
        const int chosenType = scopeType();
        const SearchScope scope = searchScope();
        // If the scope was widened meanwhile, the nested call takes the SearchAnew branch, which
        // does not come back here, so the recursion is one level deep.
        if (scope.type == chosenType)
            findInModule(module, event, text, scope);
        else
            realTimeFind(text, FindEvent::SearchAnew, nullptr); // The wider scope reaches the other editors too.
        break;
    }
    case FindEvent::ModuleDestroyed:
        // Neither the module nor its windows are touched here: the pointer serves only as the key
        // to remove, and the empty matches are ignored.
        updateMatchCache(module, {}, event);
        break;
    }
}

void KxOrvFindReplaceWidget::findInModule(IKJSModuleCode* module, FindEvent event, const QString& text,
                                          const SearchScope& scope)
{
    // The cache has to be filled first, because markMatches() takes the matches from there.
    updateMatchCache(module, findAllIn(module, text, m_settings->findFlags()), event);
    markMatches(module, scope);
}

void KxOrvFindReplaceWidget::updateMatchCache(IKJSModuleCode* module, const Matches& matches, FindEvent event)
{
    if (event == FindEvent::ModuleDestroyed)
        m_matchCache.remove(module);
    else
        m_matchCache.insert(module, matches);
}

// A locked project's code must be neither shown nor changed.
QList<IKJSModuleCode*> KxOrvFindReplaceWidget::searchableModules() const
{
    QList<IKJSModuleCode*> modules = KxOrvMainWindow::codeWindowsFrom(m_mainWindow->ide(), nullptr);
    const auto isLocked = [](IKJSModuleCode* module) { return !isOpenToEditor(module->project()); };
    modules.erase(std::remove_if(modules.begin(), modules.end(), isLocked), modules.end());
    return modules;
}

SearchScope KxOrvFindReplaceWidget::searchScope()
{
    SearchScope scope{scopeType(), {}};
    if (scope.type == KxOrvFindReplaceMgr::CurrentSelection) {
        // The plain text cursor counts only while there are no multi cursors; otherwise
        // multiCursors() alone supplies the ranges, one for each cursor.
        if (!m_edit->hasMultiCursors())
            scope.ranges << selectedRange(m_edit->textCursor());
        for (const KTextCursor& cursor : m_edit->multiCursors())
            scope.ranges << selectedRange(cursor);
    } else if (scope.type == KxOrvFindReplaceMgr::CurrentFunction) {
        // Outside every function the box can show only the module, so that is what is searched.
        restoreScope();
        // Read again because restoreScope() may have switched the type. If it did, no function is
        // looked up and the ranges stay empty.
        scope.type = scopeType();
        if (IKJSFunction* function = scope.type == KxOrvFindReplaceMgr::CurrentFunction ? currentFunction() : nullptr)
            scope.ranges << CharRange{function->range().start, function->range().end};
    }
    return scope;
}

// In project and module order; modules without matches are listed too.
QVector<ModuleMatches> KxOrvFindReplaceWidget::matchesInScope(const SearchScope& scope, IKJSModuleCode* module) const
{
    QVector<ModuleMatches> found;
    for (IKJSModuleCode* each : searchableModules()) {
        // The given module is in scope whatever the type. With CurrentProject, a module of project
        // A brings in the other modules of A but none of project B.
        const bool inScope =
            each == module || scope.type == KxOrvFindReplaceMgr::AllProjects
            || (scope.type == KxOrvFindReplaceMgr::CurrentProject && each->project() == module->project());
        if (!inScope)
            continue;
        const Matches matches = m_matchCache.value(each);
        found.append({each, scope.isPartOfModule() ? matchesInRanges(matches, scope.ranges) : matches});
    }
    return found;
}

void KxOrvFindReplaceWidget::markMatches(IKJSModuleCode* module, const SearchScope& scope)
{
    const Matches matches = m_matchCache.value(module);
    for (IKOrvModuleWindow* window : windowsOf(module)) {
        const KxOrvSubWindow* sub = m_mainWindow->findSubWindow(window);
        if (!sub || !sub->codeEditor())
            continue;
        KxOrvCodeEdit* edit = sub->codeEditor()->codeEdit();
        // Find mode greys the matches, which suits an editor that the search does not reach.
        const bool reached = edit == m_edit || scope.spansModules();
        // For a part of a module, the positions belong to m_edit, so other editors of the same
        // module get an empty list. For a whole module they get all its matches, but in find mode.
        if (scope.isPartOfModule())
            edit->setFindSelections(reached ? matchesInRanges(matches, scope.ranges) : Matches(), !reached);
        else
            edit->setFindSelections(matches, !reached);
        // Remembered once per editor, so that clearAllFindHighlights() can find it without asking
        // the main window.
        if (!m_markedEdits.contains(edit))
            m_markedEdits << edit;
    }
}

// Also runs while an editor is being destroyed, when the main window's areas cannot be asked for the others.
void KxOrvFindReplaceWidget::clearAllFindHighlights()
{
    // The list is emptied before the walk. An editor destroyed in the meantime reads as null
    // through its QPointer and is skipped by the cast.
    for (const QPointer<QObject>& marked : std::exchange(m_markedEdits, {})) {
        if (auto* edit = qobject_cast<KxOrvCodeEdit*>(marked)) {
            edit->textCursor().clearFind();
            edit->clearExtraSelections();
            edit->viewport()->update();
        }
    }
}
