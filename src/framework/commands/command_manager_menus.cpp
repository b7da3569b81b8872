// Which commands the menus, the context menus and the toolbars show.
#include "framework/commands/command_manager.h"

#include "framework/commands/command.h"
#include "framework/menus/menu_ui.h"
#include "framework/menus/tool_bar_ui.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/runtime/product.h"
#include "host/shell/main_window.h"
#include "mainwindow/assistant.h"
#include "mainwindow/main_window.h"

#include <QLayout>

namespace {

/// A command, a separator, or a menu with its entries.
struct Entry
{
    Entry(int id)
        : id(id)
    {
    }
    Entry(MenuId id, KOrvText title, std::vector<Entry> entries)
        : id(id)
        , title(title)
        , entries(std::move(entries))
    {
    }

    int id;
    KOrvText title;
    std::vector<Entry> entries;
};

constexpr int separator = separatorId;

Entry bookmarksMenu()
{
    return {menuBookmarks,
            {"&Bookmarks", "TxORV_EDIT_TOGGLEBOOKMARK"},
            {cmdToggleBookmark, cmdNextBookmark, cmdPreviousBookmark, cmdClearAllBookmarks}};
}

Entry layoutMenu(MenuId id)
{
    return {id, {"&Layout", "TxORV_EDIT_LAYOUT"}, {cmdHLayout, cmdVLayout, cmdDeleteLayout}};
}

std::vector<Entry> helpEntries()
{
    if (lumrt::lumcmc::support(QStringLiteral("CommonMacroHelp")))
        return {cmdHelp, separator, cmdAbout};
    return {cmdAbout};
}

// clang-format off
std::vector<Entry> mainMenus()
{
    return {
        {menuFile, {"&File", "TxORV_File"}, {
            cmdSave, separator,
            cmdImportFile, cmdExportFile, separator,
            cmdRemove, separator,
            cmdCloseAndReturn}},
        {menuEdit, {"&Edit", "TxORV_Edit"}, {
            cmdUndo, cmdRedo, separator,
            cmdCut, cmdCopy, cmdPaste, cmdToggleLineComment, cmdToggleBlockComment, cmdSelectAll, cmdClear, separator,
            cmdFind, cmdReplace, separator,
            cmdIndent, cmdOutdent, separator,
            cmdListProperties, cmdListConstants, cmdQuickInfo, cmdParameterInfo, separator,
            bookmarksMenu()}},
        {menuView, {"&View", "TxORV_View"}, {
            cmdViewCode, separator,
            cmdViewImmediateWindow, cmdViewLocalsWindow, cmdViewWatchWindow, cmdViewCallStack, cmdViewFindResult,
            separator,
            cmdViewProjectExplorer, cmdViewPropertiesWindow, separator,
            cmdViewToolBox, separator,
            cmdViewApplication}},
        {menuInsert, {"&Insert", "TxORV_Insert"}, {
            cmdInsertProcedure, cmdInsertUserForm, cmdInsertModule, separator,
            cmdInsertFile}},
        {menuFormat, {"F&ormat", "TxORV_Format"}, {
            layoutMenu(menuLayout),
            {menuOrder, {"&Order", "TXORV_EDIT_ORDER"}, {
                cmdBringToFront, cmdSendToBack, cmdBringForward, cmdSendBackward}}}},
        {menuDebug, {"&Debug", "TxORV_Debug"}, {
            cmdCompile, separator,
            cmdStepInto, cmdStepOver, cmdStepOut, cmdRunToCursor, separator,
            cmdAddWatch, cmdQuickWatch, separator,
            cmdToggleBreakpoint, cmdClearAllBreakpoints}},
        {menuRun, {"&Run", "TxORV_Run"}, {
            cmdRunMacro, cmdBreak, cmdReset, separator,
            cmdDesignMode}},
        {menuTool, {"&Tool", "TxORV_Tool"}, {
            cmdMacro, separator,
            cmdOption, cmdProjectProperty, cmdVba2Js}},
        {menuWindow, {"&Window", "TxORV_Window"}, {
            cmdNewSubWindow, cmdSplitUp, cmdSplitDown, cmdSplitLeft, cmdSplitRight, separator,
            cmdFixedTab, cmdCancelFixedTab, separator,
            cmdRecentWindow1, cmdRecentWindow2, cmdRecentWindow3, cmdRecentWindow4,
            cmdRecentWindow5, cmdRecentWindow6, cmdRecentWindow7, cmdRecentWindow8, cmdOtherSubWindows}},
        {menuHelp, {"&Help", "TxORV_Help"}, helpEntries()},
    };
}

std::vector<Entry> popupMenus()
{
    constexpr KOrvText insertTitle = {"&Insert", "TxORV_INSERT"};
    return {
        {popupProject, insertTitle, {
            {menuInsertModule, insertTitle, {cmdInsertModule, cmdInsertUserForm}},
            cmdDeleteModule, cmdRenameModule, cmdToggleFolders, cmdProjectProperty}},
        {popupForm, {}, {
            cmdCut, cmdCopy, cmdPaste, cmdDeleteControl, separator,
            cmdProperty, cmdFormViewCode, separator,
            layoutMenu(popupForm), separator,
            {popupForm, {"&BringToFront", "TxORV_EDIT_BRING_TO_FRONT"}, {cmdBringToFront, cmdBringForward}},
            {popupForm, {"&SendToBack", "TxORV_EDIT_SEND_TO_BACK"}, {cmdSendToBack, cmdSendBackward}}}},
        {popupPage, {}, {
            cmdAddPage, cmdDelPage, cmdRenamePage, cmdMovePage}},
        {popupSource, {}, {
            cmdCopy, cmdPaste, cmdCut, cmdSelectAll, separator,
            cmdToggleLineComment, cmdToggleBlockComment, cmdIndent, separator,
            cmdFind, cmdReplace, separator,
            cmdInsertBreakpoint, cmdInvalidBreakpoint, cmdClearBreakpoint, separator,
            cmdQuickWatch, separator,
            bookmarksMenu()}},
        {popupCommand, {}, {
            cmdCopy, cmdPaste, cmdCut, cmdToggleLineComment, cmdToggleBlockComment, cmdSelectAll, cmdClearAll}},
        {popupTabBar, {}, {
            cmdTabClose, cmdTabCloseAll, cmdTabCloseAllExceptThis, cmdTabCloseAllIndividualWindows, separator,
            cmdTabNewSubWindow, cmdTabCreateIndividualWindow, separator,
            cmdTabFixedTab, cmdTabCancelFixedTab, separator,
            cmdTabSplitUp, cmdTabSplitDown, cmdTabSplitLeft, cmdTabSplitRight}},
        {popupFindResult, {}, {
            cmdCopy, separator,
            cmdFindResultClearAll, cmdClear, separator,
            cmdFindResultGoto, cmdFindResultGotoNext, cmdFindResultGotoPrevious}},
        {popupBreakPoint, {}, {
            cmdAreaAddBreakPoint, cmdAreaAddBreakPointWithCondition, cmdAreaRemoveBreakPoint,
            cmdAreaEditBreakPoint, cmdAreaDisableBreakPoint, cmdAreaEnableBreakPoint}},
        {popupWatch, {}, {
            cmdCopy, separator,
            cmdWatchCopyValue, cmdWatchEditValue, cmdWatchEditWatch, cmdWatchAddWatch, cmdWatchDeleteWatch,
            cmdWatchClearAllWatches, separator,
            cmdWatchCollapseParent}},
    };
}
// clang-format on

/// Leaves out a command that the product does not offer.
void fillList(KxOrvMenuListCmd* list, const std::vector<Entry>& entries, const KxOrvCmdMgr& commands)
{
    for (const Entry& entry : entries) {
        if (entry.id == separator)
            list->addSeparator();
        else if (!entry.entries.empty())
            fillList(list->addSubList(entry.id, entry.title.translated()), entry.entries, commands);
        else if (KxOrvCmdBase* cmd = commands.getCmd(entry.id))
            list->addChild(cmd);
    }
}

template <typename List>
std::unique_ptr<KxOrvMenuListCmd> createList(const Entry& menu, const KxOrvCmdMgr& commands)
{
    auto list = std::make_unique<List>(menu.id, menu.title.translated());
    fillList(list.get(), menu.entries, commands);
    return list;
}

bool hostOffersAssistant()
{
    KCommand* assistant = assistantCommand();
    if (!assistant)
        return false;

    assistant->update();
    return assistant->isVisible() && assistant->isEnabled();
}

} // namespace

void KxOrvCmdMgr::createMenus()
{
    for (const Entry& menu : mainMenus()) {
        m_menuLists.push_back(createList<KxOrvMenuListCmd>(menu, *this));
        m_mainMenus[menu.id] = buildMenuUi(m_menuLists.back().get());
    }
}

void KxOrvCmdMgr::createPopupMenus()
{
    for (const Entry& menu : popupMenus()) {
        m_menuLists.push_back(createList<KxOrvPopMenuListCmd>(menu, *this));
        m_popupMenus[menu.id] = buildMenuUi(m_menuLists.back().get());
    }
}

KxOrvMenuUi* KxOrvCmdMgr::buildMenuUi(KxOrvMenuListCmd* list)
{
    auto* menu = new KxOrvMenuUi(list, this, m_mainWindow);
    for (int i = 0; i < list->childCount(); ++i) {
        KxOrvCmdBase* child = list->childAt(i);
        if (child->type() == KxOrvCmdBase::MenuItem)
            menu->addEntry(new KxOrvActionUi(child, this, this));
        else if (child->type() == KxOrvCmdBase::MenuList)
            menu->addSubMenu(buildMenuUi(static_cast<KxOrvMenuListCmd*>(child)));
        else if (child->type() == KxOrvCmdBase::Separator)
            menu->addSeparator();
    }
    return menu;
}

void KxOrvCmdMgr::createToolBars()
{
    addToolBar(toolBarFile, orvTr("File", "TxORV_FILE_TOOLBAR"), {btnViewApplication, btnImportFile, btnSave});
    addToolBar(toolBarEdit, orvTr("Edit", "TxORV_EDIT_TOOLBAR"),
               {btnUndo, btnRedo, btnCopy, btnCut, btnPaste, btnToggleLineComment, btnToggleBlockComment});
    addToolBar(toolBarDebug, orvTr("Debug", "TxORV_DEBUG_TOOLBAR"), {btnCompile});
    addToolBar(toolBarRun, orvTr("Run", "TxORV_RUN_TOOLBAR"), {btnRunMacro, btnBreak, btnReset, btnDesignMode});
    addToolBar(toolBarLayout, orvTr("Layout", "TxORV_LAYOUT_TOOLBAR"), {btnHLayout, btnVLayout, btnDeleteLayout});
    createAssistantToolBar();
}

void KxOrvCmdMgr::createAssistantToolBar()
{
    if (hostOffersAssistant())
        addToolBar(toolBarAssistant, getCmd(cmdAiCodeAssist)->text(), {cmdAiCodeAssist});
}

void KxOrvCmdMgr::addToolBar(ToolBarId id, const QString& title, const std::vector<CommandId>& buttons)
{
    auto* bar = new KxOrvToolBarUi(m_mainWindow);
    bar->setWindowTitle(title);
    for (CommandId button : buttons)
        bar->addButton(new KxOrvBtnActionUi(getCmd(button), this, m_mainWindow));
    bar->setFixedHeight(dp(36));
    bar->layout()->setSpacing(dp(6));
    bar->layout()->setContentsMargins(dp(6), dp(6), dp(6), dp(6));
    m_toolBars[id] = bar;
}
