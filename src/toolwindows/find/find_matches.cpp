/*
 * Finds matches by position, keeps those within a scope's ranges, and steps from one match to the
 * next across modules. The lookups are binary searches, so they rely on each module's matches
 * being in document order. A null cursor stands for no match throughout.
 */
#include "toolwindows/find/find_matches.h"

#include "editor/code_editor.h"
#include "host/document/code_document.h"
#include "host/module.h"
#include "mainwindow/main_window.h"

#include <algorithm>

namespace {

Matches::const_iterator firstStartingFrom(const Matches& matches, int position)
{
    return std::partition_point(matches.begin(), matches.end(),
                                [position](const KTextCursor& match) { return match.selectionStart() < position; });
}

Matches::const_iterator firstEndingFrom(const Matches& matches, int position)
{
    return std::partition_point(matches.begin(), matches.end(),
                                [position](const KTextCursor& match) { return match.selectionEnd() < position; });
}

// Backward takes the match just before the first one that ends at or after the position. With
// matches at 2-5 and 8-11 and the position 11, that first one is 8-11, so the result is 2-5.
KTextCursor neighbourInModule(const Matches& matches, int position, bool backward)
{
    if (backward) {
        const auto following = firstEndingFrom(matches, position);
        return following != matches.begin() ? *std::prev(following) : KTextCursor();
    }
    const auto next = firstStartingFrom(matches, position);
    return next != matches.end() ? *next : KTextCursor();
}

} // namespace

// Ends at or behind the replaced text move, and so do starts. Replacing 10-13 by five characters
// gives a growth of 2: a range 10-20 becomes 10-22, and 13-20 becomes 15-22.
void SearchScope::followReplacement(CharRange replaced, int newLength)
{
    const int growth = newLength - (replaced.end - replaced.start);
    for (CharRange& range : ranges) {
        if (range.start >= replaced.end)
            range.start += growth;
        if (range.end >= replaced.end)
            range.end += growth;
    }
}

IKJSModuleCode* moduleOf(const KTextCursor& cursor)
{
    return cursor.isNull() ? nullptr : cursor.document()->module();
}

KxOrvCodeEdit* showEditOf(const KTextCursor& match, const KxOrvMainWindow* mainWindow)
{
    IKJSModuleCode* module = moduleOf(match);
    // Asked again after the window is shown, as that can change which editor is current.
    const auto currentEdit = [=] {
        const KxOrvCodeEditor* editor = mainWindow->currentCodeEditor();
        return editor && editor->moduleCode() == module ? editor->codeEdit() : nullptr;
    };
    if (!currentEdit())
        module->window()->setVisible(true);
    return currentEdit();
}

Matches matchesInRanges(const Matches& matches, const QVector<CharRange>& ranges)
{
    // Several cursors come in the order in which they were made, and their selections may overlap.
    QVector<CharRange> sorted = ranges;
    std::sort(sorted.begin(), sorted.end(), [](CharRange a, CharRange b) { return a.start < b.start; });

    Matches inside;
    auto match = matches.begin();
    for (const CharRange& range : qAsConst(sorted)) {
        // Never steps back, so a match within two overlapping ranges is taken once. With ranges
        // 0-10 and 5-20, a match at 8-12 stops the first range's loop and is then taken by the
        // second.
        match = std::max(match, firstStartingFrom(matches, range.start));
        for (; match != matches.end() && match->selectionEnd() <= range.end; ++match)
            inside << *match;
    }
    return inside;
}

KTextCursor neighbourMatch(const QVector<ModuleMatches>& modules, IKJSModuleCode* module, int position, bool backward)
{
    const auto own = std::find_if(modules.begin(), modules.end(),
                                  [module](const ModuleMatches& entry) { return entry.module == module; });
    if (own == modules.end())
        return {};
    if (const KTextCursor match = neighbourInModule(own->matches, position, backward); !match.isNull())
        return match;

    const int count = modules.size();
    const int start = int(own - modules.begin());
    // The last step, at distance count, returns to the starting module, so the search wraps around
    // within it when the others have no matches. Adding count - distance instead of subtracting
    // keeps the index from going negative: backward from module 0 of 3, the order is 2, 1, 0.
    for (int distance = 1; distance <= count; ++distance) {
        const Matches& matches = modules[(start + (backward ? count - distance : distance)) % count].matches;
        if (!matches.isEmpty())
            return backward ? matches.last() : matches.first();
    }
    return {};
}
