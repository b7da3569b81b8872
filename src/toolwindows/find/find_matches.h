// The matches of a find, and how a search chooses among them. A module's matches are always in document order.
#pragma once

#include "framework/settings/find_replace_manager.h"
#include "host/document/text_cursor.h"

#include <QVector>

class IKJSModuleCode;
class KxOrvCodeEdit;
class KxOrvMainWindow;

using Matches = QVector<KTextCursor>;

struct ModuleMatches
{
    IKJSModuleCode* module;
    Matches matches;
};

struct CharRange
{
    int start;
    int end;
};

// Where a search looks. The selection and the function are ranges of the searched module; wider scopes have none.
struct SearchScope
{
    int type = KxOrvFindReplaceMgr::CurrentModule;
    QVector<CharRange> ranges;

    bool isPartOfModule() const { return type < KxOrvFindReplaceMgr::CurrentModule; }
    bool spansModules() const { return type > KxOrvFindReplaceMgr::CurrentModule; }
    // Keeps the ranges on their text when a piece of it is replaced by one of another length.
    void followReplacement(CharRange replaced, int newLength);
};

// Null for a null cursor.
IKJSModuleCode* moduleOf(const KTextCursor& cursor);
// The current code edit, after opening the match's module unless that edit shows it; null when it does not open.
KxOrvCodeEdit* showEditOf(const KTextCursor& match, const KxOrvMainWindow* mainWindow);

Matches matchesInRanges(const Matches& matches, const QVector<CharRange>& ranges);

// Forward, the first match that starts at or after the position in `module`; backward, the last that ends before it.
// Both go on through the other modules and wrap around. Null when there are no matches.
KTextCursor neighbourMatch(const QVector<ModuleMatches>& modules, IKJSModuleCode* module, int position, bool backward);
