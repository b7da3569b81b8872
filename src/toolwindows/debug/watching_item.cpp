/*
 * Keeps a row's expression, its last known value and its child rows, and evaluates the row on
 * demand. Asking a dirty row for its value or type queues it with the model, while _AsyncUpdate
 * empties the children and sends the full expression to the inspector. Names and child items are
 * parallel lists, and an item's m_index is its place in both.
 */
#include "toolwindows/debug/watching_item.h"

#include "host/ide.h"
#include "mainwindow/main_window.h"
#include "toolwindows/debug/watch_callbacks.h"
#include "toolwindows/debug/watch_models.h"
#include "toolwindows/debug/watch_texts.h"

#include <json/value.h>

namespace {

// The rows are evaluated anew after an assignment, so the reply is of no interest.
class KWatchSetValueCallback : public KDefaultCallback
{
public:
    using KDefaultCallback::KDefaultCallback;

    void _OnResponse(const Json::Value&) override {}
};

} // namespace

// The model comes from the parent, so a child must be made after its parent's m_model is set. A
// nameless row starts out not dirty and is therefore not evaluated.
KOrvWatchingItem::KOrvWatchingItem(const QString& name, int index, IKQAVEL* ide, KOrvWatchingItem* parent)
    : m_ide(ide)
    , m_parent(parent)
    , m_model(parent ? parent->m_model : nullptr)
    , m_index(index)
    , m_name(name)
    , m_dirty(!name.isEmpty())
{
}

KOrvWatchingItem::KOrvWatchingItem(KxOrvTableModel* model, IKQAVEL* ide)
    : KOrvWatchingItem(QString(), kNoIndex, ide, nullptr)
{
    m_model = model;
}

KOrvWatchingItem::~KOrvWatchingItem() = default;

void KOrvWatchingItem::setName(const QString& name)
{
    // A function sets no value text and an error no type, so those of the former expression would stay.
    if (name != m_name) {
        m_value.clear();
        m_type.clear();
    }
    m_name = name;
    m_dirty = !name.isEmpty();
    // Keeps the parent's list of names in step, as childIndexOf searches that list and not the
    // items.
    if (m_parent)
        m_parent->m_childNames[m_index] = name;
}

QString KOrvWatchingItem::fullExpression() const
{
    // Recurses up to the root, whose empty name ends the chain: a top-level row is its own name,
    // and a deeper one is built on its parent's full expression.
    const QString object = m_parent ? m_parent->fullExpression() : QString();
    if (object.isEmpty())
        return m_name;
    return m_parent->m_holdsEntries ? watchEntryExpression(object, m_index) : watchMemberExpression(object, m_name);
}

QString KOrvWatchingItem::value()
{
    updateIfDirty();
    return m_value;
}

QString KOrvWatchingItem::type()
{
    updateIfDirty();
    return m_type;
}

bool KOrvWatchingItem::isValueEditable()
{
    // An assignment would reach only a copy of the entry.
    if (m_parent && m_parent->m_holdsEntries)
        return false;
    // Asking for the type may itself queue an evaluation. Until the type is known it is empty, and
    // the row is not editable.
    const QString typeText = type();
    return !typeText.isEmpty() && !typeText.contains(QLatin1String("object"))
           && !typeText.contains(QLatin1String("undefined"));
}

void KOrvWatchingItem::updateIfDirty()
{
    if (m_dirty)
        requestUpdate();
}

void KOrvWatchingItem::requestUpdate()
{
    // Cleared before queueing, so repeated calls of value() and type() ask for one evaluation and
    // not one each.
    m_dirty = false;
    if (m_model && !m_name.isEmpty())
        m_model->queueEvaluation(this);
}

KOrvWatchingItem* KOrvWatchingItem::child(int index)
{
    if (index < 0 || index >= childCount())
        return nullptr;
    std::unique_ptr<KOrvWatchingItem>& slot = m_children[size_t(index)];
    if (!slot)
        slot = std::make_unique<KOrvWatchingItem>(m_childNames.at(index), index, m_ide, this);
    return slot.get();
}

void KOrvWatchingItem::setChildNames(const Json::Value& keys)
{
    if (!keys.isArray())
        return;
    QStringList names;
    names.reserve(int(keys.size()));
    for (const Json::Value& key : keys)
        names << watchValueText(key, false);
    // Entries are found by position, so sorting them would make a row show another entry's value.
    if (!m_holdsEntries)
        names.sort();
    if (m_model)
        m_model->replaceChildren(this, names);
    else
        renameChildren(names);
}

void KOrvWatchingItem::renameChildren(const QStringList& names)
{
    // Must come before the loop, since setName writes back into this list at the child's index.
    // With three items and two new names, the third item is destroyed and the first two are
    // renamed and become dirty.
    m_childNames = names;
    m_children.resize(size_t(names.size()));
    for (const std::unique_ptr<KOrvWatchingItem>& child : m_children) {
        if (child)
            child->setName(names.at(child->m_index));
    }
}

void KOrvWatchingItem::appendBlankChild()
{
    m_childNames << QString();
    m_children.emplace_back();
}

void KOrvWatchingItem::removeChild(int index)
{
    m_childNames.removeAt(index);
    // Items behind the gap move up: after removing 1 of four, the items at 2 and 3 get the indices
    // 1 and 2. Empty slots take their index when the child is made.
    for (auto it = m_children.erase(m_children.begin() + index); it != m_children.end(); ++it) {
        if (*it)
            --(*it)->m_index;
    }
}

void KOrvWatchingItem::_AsyncUpdate()
{
    if (m_name.isEmpty())
        return;
    setChildNames(Json::Value(Json::arrayValue));
    KWatchItemCallback callback(this);
    evaluate(fullExpression(), EvaluateMode::Preview, callback);
}

void KOrvWatchingItem::_SetValue(const QString& text)
{
    // Fetched before the evaluation, because m_model can't be read once the row is gone; the
    // QPointer turns null if the window goes too.
    const QPointer<KxOrvMainWindow> mainWindow = KxOrvMainWindow::fromObject(m_model);
    KWatchSetValueCallback callback(m_ide);
    // Passing both texts to one arg() call fills them in a single pass, so a %2 within the
    // expression stays as it is.
    evaluate(QStringLiteral("%1=%2").arg(watchOperand(fullExpression()), text), EvaluateMode::Statement, callback);
    if (mainWindow)
        mainWindow->refreshDebugViews();
}

// This row may be gone when the call returns.
void KOrvWatchingItem::evaluate(const QString& text, EvaluateMode mode, IORVInspectorCallback& callback) const
{
    m_ide->inspector()->evaluate(toWide(text), mode, &callback, 0);
}
