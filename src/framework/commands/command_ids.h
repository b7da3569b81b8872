// The ids of commands, menus and toolbars. They share one number space, and their values are fixed.
#pragma once

enum CommandId {
    // File
    cmdSave = 1,
    cmdImportFile = 2,
    cmdExportFile = 3,
    cmdRemove = 4,
    cmdPrint = 5,
    cmdCloseAndReturn = 6,

    // Edit
    cmdUndo = 7,
    cmdRedo = 8,
    cmdCut = 9,
    cmdCopy = 10,
    cmdPaste = 11,
    cmdToggleLineComment = 12,
    cmdToggleBlockComment = 13,
    cmdClear = 14,
    cmdClearAll = 15,
    cmdSelectAll = 16,
    cmdFind = 17,
    cmdReplace = 18,
    cmdGotoLine = 19,
    cmdIndent = 20,
    cmdOutdent = 21,
    cmdListProperties = 22,
    cmdListConstants = 23,
    cmdQuickInfo = 24,
    cmdParameterInfo = 25,
    cmdToggleBookmark = 27,
    cmdNextBookmark = 28,
    cmdPreviousBookmark = 29,
    cmdClearAllBookmarks = 30,

    // View
    cmdViewCode = 31,
    cmdViewImmediateWindow = 32,
    cmdViewLocalsWindow = 33,
    cmdViewWatchWindow = 34,
    cmdViewCallStack = 35,
    cmdViewFindResult = 36,
    cmdViewProjectExplorer = 37,
    cmdViewPropertiesWindow = 38,
    cmdViewToolBox = 39,
    cmdToolBarDebug = 41,
    cmdToolBarEdit = 42,
    cmdToolBarStandard = 43,
    cmdToolBarUserForm = 44,
    cmdToolBarCustomize = 45,
    cmdViewApplication = 46,

    // Insert
    cmdInsertProcedure = 47,
    cmdInsertUserForm = 48,
    cmdInsertModule = 49,
    cmdInsertFile = 50,

    // Format
    cmdHLayout = 52,
    cmdVLayout = 53,
    cmdDeleteLayout = 54,
    cmdBringToFront = 56,
    cmdSendToBack = 57,
    cmdBringForward = 58,
    cmdSendBackward = 59,

    // Debug
    cmdCompile = 60,
    cmdStepInto = 61,
    cmdStepOver = 62,
    cmdStepOut = 63,
    cmdRunToCursor = 64,
    cmdAddWatch = 65,
    cmdQuickWatch = 66,
    cmdToggleBreakpoint = 67,
    cmdClearAllBreakpoints = 68,
    cmdInsertBreakpoint = 69,
    cmdClearBreakpoint = 70,
    cmdInvalidBreakpoint = 71,

    // Run
    cmdRunMacro = 72,
    cmdBreak = 73,
    cmdReset = 74,
    cmdDesignMode = 75,

    // Tool
    cmdOption = 76,
    cmdMacro = 77,
    cmdProjectProperty = 78,
    cmdVba2Js = 79,

    // Window
    cmdNewSubWindow = 80,
    cmdSplitUp = 81,
    cmdSplitDown = 82,
    cmdSplitLeft = 83,
    cmdSplitRight = 84,
    cmdFixedTab = 85,
    cmdCancelFixedTab = 86,
    cmdRecentWindow1 = 87,
    cmdRecentWindow2 = 88,
    cmdRecentWindow3 = 89,
    cmdRecentWindow4 = 90,
    cmdRecentWindow5 = 91,
    cmdRecentWindow6 = 92,
    cmdRecentWindow7 = 93,
    cmdRecentWindow8 = 94,
    cmdOtherSubWindows = 95,

    // Help
    cmdAbout = 96,
    cmdHelp = 97,

    // Project explorer
    cmdDeleteModule = 99,
    cmdRenameModule = 100,
    cmdToggleFolders = 101,
    cmdClose = 102,
    cmdCloseAll = 103,

    // Form designer
    cmdDeleteControl = 104,
    cmdProperty = 105,
    cmdFormViewCode = 106,
    cmdAlignLeft = 107,
    cmdAlignRight = 108,
    cmdFormSelectAll = 109,
    cmdAddPage = 110,
    cmdDelPage = 111,
    cmdRenamePage = 112,
    cmdMovePage = 113,

    // Tab bar
    cmdTabClose = 114,
    cmdTabCloseAll = 115,
    cmdTabCloseAllExceptThis = 116,
    cmdTabCloseAllIndividualWindows = 117,
    cmdTabNewSubWindow = 118,
    cmdTabCreateIndividualWindow = 119,
    cmdTabFixedTab = 120,
    cmdTabCancelFixedTab = 121,
    cmdTabSplitUp = 122,
    cmdTabSplitDown = 123,
    cmdTabSplitLeft = 124,
    cmdTabSplitRight = 125,

    // Find and replace bar
    cmdFindNext = 126,
    cmdFindPrevious = 127,
    cmdFindAll = 128,
    cmdReplaceNext = 129,
    cmdReplaceAll = 130,
    cmdCaseSensitive = 131,
    cmdWholeWord = 132,
    cmdUseRegExp = 133,

    // Find results
    cmdFindResultClearAll = 134,
    cmdFindResultGoto = 135,
    cmdFindResultGotoNext = 136,
    cmdFindResultGotoPrevious = 137,

    // Breakpoint margin
    cmdAreaAddBreakPoint = 138,
    cmdAreaAddBreakPointWithCondition = 139,
    cmdAreaRemoveBreakPoint = 140,
    cmdAreaEditBreakPoint = 141,
    cmdAreaDisableBreakPoint = 142,
    cmdAreaEnableBreakPoint = 143,

    // Watch views
    cmdWatchCopyValue = 144,
    cmdWatchEditValue = 145,
    cmdWatchEditWatch = 146,
    cmdWatchAddWatch = 147,
    cmdWatchDeleteWatch = 148,
    cmdWatchClearAllWatches = 149,
    cmdWatchCollapseParent = 150,

    // The host's code-writing assistant
    cmdAiCodeAssist = 151,

    // Toolbar twins of menu commands
    btnUndo = 154,
    btnRedo = 155,
    btnImportFile = 156,
    btnSave = 157,
    btnCopy = 158,
    btnCut = 159,
    btnPaste = 160,
    btnToggleLineComment = 161,
    btnToggleBlockComment = 162,
    btnCompile = 163,
    btnRunMacro = 164,
    btnBreak = 165,
    btnReset = 166,
    btnDesignMode = 167,
    btnHLayout = 168,
    btnVLayout = 169,
    btnDeleteLayout = 170,
    btnViewApplication = 171,
};

constexpr int separatorId = -1;
constexpr int lastMenuItemCommandId = 152;
constexpr int lastButtonCommandId = 172;

enum ToolBarId {
    toolBarFile = 174,
    toolBarEdit = 175,
    toolBarDebug = 176,
    toolBarRun = 177,
    toolBarLayout = 178,
    toolBarAssistant = 179,
};

enum MenuId {
    // Sub-menus
    menuBookmarks = 26,
    menuLayout = 51,
    menuOrder = 55,
    menuInsertModule = 98,

    // The menu bar
    menuFile = 182,
    menuEdit = 183,
    menuView = 184,
    menuInsert = 185,
    menuFormat = 186,
    menuDebug = 187,
    menuRun = 188,
    menuTool = 189,
    menuWindow = 190,
    menuHelp = 191,

    // Context menus
    popupProject = 194,
    popupForm = 195,
    popupPage = 196,
    popupSource = 197,
    popupCommand = 198,
    popupTabBar = 199,
    popupFindResult = 200,
    popupBreakPoint = 201,
    popupWatch = 202,
};
