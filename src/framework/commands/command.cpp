#include "framework/commands/command.h"

KxOrvCmdBase::KxOrvCmdBase(int id, QString text, QString iconPath)
    : m_id(id)
    , m_text(std::move(text))
    , m_iconPath(std::move(iconPath))
{
}

KxOrvMenuSeparator::KxOrvMenuSeparator()
    : KxOrvCmdBase(separatorId)
{
}

KxOrvMenuListCmd::KxOrvMenuListCmd(int id, QString text)
    : KxOrvCmdBase(id, std::move(text))
{
}

void KxOrvMenuListCmd::addChild(KxOrvCmdBase* child)
{
    m_children.push_back(child);
}

void KxOrvMenuListCmd::addSeparator()
{
    adoptChild(new KxOrvMenuSeparator);
}

KxOrvMenuListCmd* KxOrvMenuListCmd::addSubList(int id, QString text)
{
    auto* list = new KxOrvMenuListCmd(id, std::move(text));
    adoptChild(list);
    return list;
}

KxOrvCmdBase* KxOrvMenuListCmd::childAt(int index) const
{
    return index >= 0 && index < childCount() ? m_children[index] : nullptr;
}

void KxOrvMenuListCmd::adoptChild(KxOrvCmdBase* child)
{
    m_ownedChildren.emplace_back(child);
    addChild(child);
}
