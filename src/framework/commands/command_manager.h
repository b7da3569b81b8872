// The one object through which the editor reaches its commands, menus, toolbars and settings managers.
#pragma once

#include "framework/commands/command_ids.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

class KxOrvBtnCmd;
class KxOrvCmdBase;
class KxOrvCmdDispatch;
class KxOrvCodeEditorMgr;
class KxOrvFindReplaceMgr;
class KxOrvFontMgr;
class KxOrvMainWindow;
class KxOrvMenuItemCmd;
class KxOrvMenuListCmd;
class KxOrvMenuUi;
class KxOrvMinimapMgr;
class KxOrvShortcutMgr;
class KxOrvToolBarUi;
class KxorvMenuBarUi;
class QWidget;

class KxOrvCmdMgr : public QObject
{
    Q_OBJECT

public:
    explicit KxOrvCmdMgr(KxOrvMainWindow* mainWindow);
    ~KxOrvCmdMgr() override;

    /// Builds everything. The settings managers start with their built-in defaults.
    void init();

    /// Ignores an id outside the command ranges, and one that is taken.
    void addCommand(int id, const QString& text, const QString& iconPath);
    /// Null for an unknown id, like popupMenu() and toolBar().
    KxOrvCmdBase* getCmd(int id) const;
    KxOrvCmdBase* cmdById(int id) const { return getCmd(id); }

    /// Both answer IKOrvCmdHandler::Handled when some handler took the command.
    int execute(KxOrvCmdBase* cmd);
    int update(KxOrvCmdBase* cmd);
    /// Whether a key of the command runs it while this widget has the focus.
    bool keyRunsCommandAt(KxOrvCmdBase* cmd, const QWidget* focus);
    /// Updates the commands of the list and of its sub-lists.
    void updateMenu(KxOrvMenuListCmd* list);
    /// Updates the toolbars' commands and shows their state.
    void updateAll();

    KxorvMenuBarUi* menuBar();
    KxOrvMenuUi* popupMenu(int id) const;
    KxOrvToolBarUi* toolBar(int id) const;

    KxOrvMainWindow* mainWindow() const { return m_mainWindow; }
    KxOrvShortcutMgr* shortcutMgr() const { return m_shortcutMgr.get(); }
    KxOrvFontMgr* fontMgr() const { return m_fontMgr.get(); }
    KxOrvFindReplaceMgr* findReplaceMgr() const { return m_findReplaceMgr.get(); }
    KxOrvCodeEditorMgr* codeEditorMgr() const { return m_codeEditorMgr.get(); }
    KxOrvMinimapMgr* minimapMgr() const { return m_minimapMgr.get(); }

private:
    void createCommands();
    void createMenus();
    void createPopupMenus();
    void createToolBars();
    void createAssistantToolBar();
    void addToolBar(ToolBarId id, const QString& title, const std::vector<CommandId>& buttons);
    KxOrvMenuUi* buildMenuUi(KxOrvMenuListCmd* list);

    KxOrvMainWindow* m_mainWindow;
    std::map<int, std::unique_ptr<KxOrvMenuItemCmd>> m_menuItemCommands;
    std::map<int, std::unique_ptr<KxOrvBtnCmd>> m_buttonCommands;
    std::vector<std::unique_ptr<KxOrvMenuListCmd>> m_menuLists;
    std::unique_ptr<KxOrvCmdDispatch> m_dispatcher;

    // Children of the main window.
    std::map<int, KxOrvMenuUi*> m_mainMenus;
    std::map<int, KxOrvMenuUi*> m_popupMenus;
    std::map<int, KxOrvToolBarUi*> m_toolBars;
    KxorvMenuBarUi* m_menuBar = nullptr;

    std::unique_ptr<KxOrvShortcutMgr> m_shortcutMgr;
    std::unique_ptr<KxOrvFontMgr> m_fontMgr;
    std::unique_ptr<KxOrvFindReplaceMgr> m_findReplaceMgr;
    std::unique_ptr<KxOrvCodeEditorMgr> m_codeEditorMgr;
    std::unique_ptr<KxOrvMinimapMgr> m_minimapMgr;
};
