#include "framework/commands/command_manager.h"

#include "framework/commands/command.h"
#include "framework/commands/command_dispatcher.h"
#include "framework/menus/menu_ui.h"
#include "framework/menus/tool_bar_ui.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/settings/font_manager.h"
#include "framework/settings/minimap_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "framework/widget_helpers.h"
#include "mainwindow/main_window.h"

namespace {

template <typename Map>
auto* findOrNull(const Map& map, int id)
{
    const auto found = map.find(id);
    return found != map.end() ? &*found->second : nullptr;
}

} // namespace

KxOrvCmdMgr::KxOrvCmdMgr(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

KxOrvCmdMgr::~KxOrvCmdMgr() = default;

void KxOrvCmdMgr::init()
{
    m_dispatcher = std::make_unique<KxOrvCmdDispatch>(m_mainWindow);
    createCommands();
    createMenus();
    createPopupMenus();
    createToolBars();

    m_shortcutMgr = std::make_unique<KxOrvShortcutMgr>(m_mainWindow, this);
    m_fontMgr = std::make_unique<KxOrvFontMgr>();
    m_findReplaceMgr = std::make_unique<KxOrvFindReplaceMgr>();
    m_codeEditorMgr = std::make_unique<KxOrvCodeEditorMgr>();
    m_minimapMgr = std::make_unique<KxOrvMinimapMgr>();
}

void KxOrvCmdMgr::addCommand(int id, const QString& text, const QString& iconPath)
{
    if (id < 0)
        return;
    if (id <= lastMenuItemCommandId)
        m_menuItemCommands.try_emplace(id, std::make_unique<KxOrvMenuItemCmd>(id, text, iconPath));
    else if (id <= lastButtonCommandId)
        m_buttonCommands.try_emplace(id, std::make_unique<KxOrvBtnCmd>(id, text, iconPath));
}

KxOrvCmdBase* KxOrvCmdMgr::getCmd(int id) const
{
    if (KxOrvCmdBase* cmd = findOrNull(m_menuItemCommands, id))
        return cmd;
    return findOrNull(m_buttonCommands, id);
}

int KxOrvCmdMgr::execute(KxOrvCmdBase* cmd)
{
    return m_dispatcher->execute(cmd);
}

int KxOrvCmdMgr::update(KxOrvCmdBase* cmd)
{
    return m_dispatcher->update(cmd);
}

bool KxOrvCmdMgr::keyRunsCommandAt(KxOrvCmdBase* cmd, const QWidget* focus)
{
    return m_dispatcher->keyRunsCommandAt(cmd, focus);
}

void KxOrvCmdMgr::updateMenu(KxOrvMenuListCmd* list)
{
    for (int i = 0; i < list->childCount(); ++i) {
        KxOrvCmdBase* child = list->childAt(i);
        if (child->type() == KxOrvCmdBase::MenuItem)
            update(child);
        else if (child->type() == KxOrvCmdBase::MenuList)
            updateMenu(static_cast<KxOrvMenuListCmd*>(child));
    }
}

void KxOrvCmdMgr::updateAll()
{
    for (const auto& [id, cmd] : m_buttonCommands)
        update(cmd.get());
    for (const auto& [id, bar] : m_toolBars)
        bar->refresh();
}

KxorvMenuBarUi* KxOrvCmdMgr::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new KxorvMenuBarUi(m_mainWindow);
        m_menuBar->setGeometry(0, 0, dp(800), dp(23));
        for (const auto& [id, menu] : m_mainMenus)
            m_menuBar->addAction(menu->menuAction());
    }
    return m_menuBar;
}

KxOrvMenuUi* KxOrvCmdMgr::popupMenu(int id) const
{
    return findOrNull(m_popupMenus, id);
}

KxOrvToolBarUi* KxOrvCmdMgr::toolBar(int id) const
{
    return findOrNull(m_toolBars, id);
}
