/*
 * Fills the completion list from a hash of names and type flags. setItems() keeps the hash and
 * hands the sorted names to the base class, and data() later looks up each row's name in that hash
 * to find its icon. The icons are loaded once, with the first list, while the font is fetched
 * again for each list.
 */
#include "editor/completion/completer_model.h"

#include "editor/editor_font.h"
#include "framework/widget_helpers.h"
#include "host/code_model.h"

#include <algorithm>
#include <vector>

namespace {

struct TypeIcon
{
    CompletionType type;
    const char* name;
};

constexpr TypeIcon kTypeIcons[] = {
    {CompletionUnknown, "transparent"},   {CompletionNull, "null-type"},     {CompletionUndefined, "undefined-type"},
    {CompletionNumber, "number-type"},    {CompletionString, "string-type"}, {CompletionBoolean, "boolean-type"},
    {CompletionSymbol, "symbol-type"},    {CompletionObject, "object-type"}, {CompletionFunction, "function-type"},
    {CompletionKeyword, "keywords-type"}, {CompletionMixed, "mix-type"},
};

// Names that differ only in case come in a fixed order.
QStringList sortedNames(const QHash<QString, int>& items)
{
    // Pairs compare by the lower-case key and, on a tie, by the name itself, so "Foo" comes before
    // "foo" whatever order the hash yields.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(size_t(items.size()));
    for (auto item = items.keyBegin(); item != items.keyEnd(); ++item)
        keyed.emplace_back(item->toLower(), *item);
    std::sort(keyed.begin(), keyed.end());

    QStringList names;
    names.reserve(items.size());
    for (const auto& [key, name] : keyed)
        names.append(name);
    return names;
}

} // namespace

KxOrvCompleterModel::KxOrvCompleterModel(QObject* parent)
    : QStringListModel(parent)
{
}

void KxOrvCompleterModel::setItems(const QHash<QString, int>& items)
{
    if (m_icons.isEmpty())
        loadIcons();
    m_font = editorFont(this);
    // Set before the names, because setStringList() resets the model and a view may then ask
    // data() for the new rows.
    m_items = items;
    setStringList(sortedNames(items));
}

QVariant KxOrvCompleterModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        // The flags have to match a table entry exactly: a name with two flags at once finds no
        // icon of its own and gets the one for CompletionMixed.
        return m_icons.value(m_items.value(index.data().toString()), m_icons.value(CompletionMixed));
    case Qt::FontRole:
        return m_font;
    default:
        return QStringListModel::data(index, role);
    }
}

void KxOrvCompleterModel::loadIcons()
{
    for (const TypeIcon& icon : kTypeIcons)
        m_icons.insert(icon.type, loadSkinIcon(this, QLatin1String(icon.name)));
}
