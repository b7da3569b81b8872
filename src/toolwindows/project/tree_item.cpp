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

int KTreeItem::row() const
{
    const auto& siblings = parent->children;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    return int(self - siblings.begin());
}

KTreeItem* KTreeItem::appendChild(Kind childKind, int childModuleId)
{
    KTreeItem* child = children.emplace_back(std::make_unique<KTreeItem>()).get();
    child->parent = this;
    child->kind = childKind;
    child->document = document;
    child->moduleId = childModuleId;
    return child;
}
