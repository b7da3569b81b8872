// Command objects: what a menu entry, a toolbar button or a shortcut stands for, and the lists that describe menus.
// Handlers read the id and write the state; the menus and toolbars show it.
#pragma once

#include "framework/commands/command_ids.h"

#include <QString>

#include <memory>
#include <vector>

class KxOrvCmdBase
{
public:
    enum Type { Base = 0, MenuItem = 1, MenuList = 2, Button = 3, Separator = 4 };

    explicit KxOrvCmdBase(int id, QString text = {}, QString iconPath = {});
    virtual ~KxOrvCmdBase() = default;
    Q_DISABLE_COPY_MOVE(KxOrvCmdBase)

    virtual Type type() const { return Base; }
    int id() const { return m_id; }

    /// Translated; may hold a mnemonic, and a "%1" that is filled in when the command is shown.
    QString text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }
    QString extraText() const { return m_extraText; }
    void setExtraText(QString text) { m_extraText = std::move(text); }
    QString iconPath() const { return m_iconPath; }
    void setIconPath(QString path) { m_iconPath = std::move(path); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

    /// Whether the last trigger came from a menu or a toolbar rather than from a shortcut.
    bool fromUi() const { return m_fromUi; }
    void setFromUi(bool fromUi) { m_fromUi = fromUi; }

private:
    const int m_id;
    QString m_text;
    QString m_extraText;
    QString m_iconPath;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    bool m_fromUi = false;
};

class KxOrvMenuItemCmd final : public KxOrvCmdBase
{
public:
    using KxOrvCmdBase::KxOrvCmdBase;
    Type type() const override { return MenuItem; }
};

class KxOrvBtnCmd final : public KxOrvCmdBase
{
public:
    using KxOrvCmdBase::KxOrvCmdBase;
    Type type() const override { return Button; }
};

class KxOrvMenuSeparator final : public KxOrvCmdBase
{
public:
    Type type() const override { return Separator; }

private:
    friend class KxOrvMenuListCmd;
    KxOrvMenuSeparator();
};

/// A menu or a sub-menu. It owns the separators and sub-lists that it makes, and only refers to other children.
class KxOrvMenuListCmd : public KxOrvCmdBase
{
public:
    KxOrvMenuListCmd(int id, QString text);
    Type type() const override { return MenuList; }

    void addChild(KxOrvCmdBase* child);
    void addSeparator();
    KxOrvMenuListCmd* addSubList(int id, QString text);

    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Null outside the list.
    KxOrvCmdBase* childAt(int index) const;

private:
    void adoptChild(KxOrvCmdBase* child);

    std::vector<KxOrvCmdBase*> m_children;
    std::vector<std::unique_ptr<KxOrvCmdBase>> m_ownedChildren;
};

/// The root of a context menu.
class KxOrvPopMenuListCmd final : public KxOrvMenuListCmd
{
public:
    using KxOrvMenuListCmd::KxOrvMenuListCmd;
};
