/*
 * Turns a tree node into the live host objects it stands for and keeps it linked to its siblings.
 * A node holds just a document pointer and a module id, so a lookup asks the host anew and may
 * answer null. The cached position is seeded by appendChild() and corrected by row().
 */
#include "toolwindows/project/tree_item.h"

#include "host/project.h"
#include "mainwindow/main_window.h"

#include <algorithm>

IKJSProject* KTreeItem::project() const
{
    return KxOrvMainWindow::projectOf(document);
}

IKJSModuleBase* KTreeItem::module() const
{
    IKJSProject* owner = isModule() ? project() : nullptr;
    return owner ? owner->modules()->find(moduleId) : nullptr;
}

IKJSModuleBase* KTreeItem::accessibleModule() const
{
    return isOpenToEditor(project()) ? module() : nullptr;
}

// Needs a parent, so it must not be called on the root.
int KTreeItem::row() const
{
    const auto& siblings = parent->children;
    const auto isSelf = [this, &siblings](int row) {
        return row >= 0 && size_t(row) < siblings.size() && siblings[size_t(row)].get() == this;
    };
    // A removal moves the later siblings up by one.
    if (isSelf(m_rowHint))
        return m_rowHint;
    // With a hint of 5, one earlier removal leaves the node at 4, found here; two removals need
    // the search below.
    if (isSelf(m_rowHint - 1))
        return --m_rowHint;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    m_rowHint = int(self - siblings.begin());
    return m_rowHint;
}

KTreeItem* KTreeItem::appendChild(Kind childKind, int childModuleId)
{
    KTreeItem* child = children.emplace_back(std::make_unique<KTreeItem>()).get();
    child->parent = this;
    child->kind = childKind;
    child->document = document;
    child->moduleId = childModuleId;
    child->m_rowHint = int(children.size()) - 1;
    return child;
}
