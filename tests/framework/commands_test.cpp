/*
 * Checks the commands of the editor from their table of ids through to the menus, tool bars and
 * keys that run them. Most tests build an EditorFixture, change the selection, the product
 * settings or the names, and then look at what the user would see. Menu entries are refreshed when
 * their menu is shown, which entry() imitates, while tool bar buttons wait for an update of all
 * commands. The kind of the current selection decides which pane is asked about a command before
 * the main window is.
 */
#include "editor/code_edit.h"
#include "framework/commands/command.h"
#include "framework/commands/command_handler.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "framework/menus/tool_bar_ui.h"
#include "framework/settings/shortcut_manager.h"
#include "host/runtime/product.h"
#include "mainwindow/areas/guide_widget.h"
#include "mainwindow/selection.h"
#include "model/project.h"
#include "support/editor_fixture.h"
#include "support/test_main.h"
#include "toolwindows/project/project_explore_widget.h"
#include "toolwindows/project/tree_view.h"

#include <QComboBox>
#include <QSettings>
#include <QToolButton>

namespace {

/// The ids of a menu's entries: "|" for a separator, brackets around a sub-menu.
QString outline(const QMenu* menu)
{
    // An action named KxOrvActionUi-27 adds just 27, the part after the first dash, so the
    // expected strings hold bare ids.
    QStringList parts;
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            parts << '[' + outline(action->menu()) + ']';
        else
            parts << (action->isSeparator() ? "|" : action->objectName().section('-', 1));
    }
    return parts.join(' ');
}

// Finds a menu by the id in its object name, whether it belongs to the menu bar, to another menu
// or to a popup; null when there is none.
KxOrvMenuUi* menu(const EditorFixture& editor, int id)
{
    return editor.window()->findChild<KxOrvMenuUi*>(QStringLiteral("KxOrvMenuUi-%1").arg(id));
}

/// The entry as the user sees it on opening its menu.
QAction* entry(const EditorFixture& editor, int menuId, int id)
{
    // OnShow() brings texts and states up to date without putting the menu on the screen. Without
    // it the entry could still carry an earlier text.
    menu(editor, menuId)->OnShow();
    for (QAction* action : menu(editor, menuId)->actions()) {
        if (action->objectName() == QStringLiteral("KxOrvActionUi-%1").arg(id))
            return action;
    }
    return nullptr;
}

// Buttons have a name prefix of their own, so the entry and the button of one id cannot be
// mistaken for each other. The texts are as of the last update.
QToolButton* button(const EditorFixture& editor, int id)
{
    return editor.window()->findChild<QToolButton*>(QStringLiteral("KxOrvBtnActionUi-%1").arg(id));
}

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void looksUpCommandsById()
    {
        EditorFixture editor;
        KxOrvCmdMgr* commands = editor.window()->cmdMgr();
        int count = 0;
        // Starts below zero to look up an id out of range as well. Ids without a command answer
        // null, so the sum counts the commands that exist and changes whenever one is added or
        // removed.
        for (int id = -1; id <= popupWatch; ++id)
            count += commands->getCmd(id) != nullptr;
        QCOMPARE(count, 163);
        QCOMPARE(commands->getCmd(cmdAiCodeAssist)->type(), KxOrvCmdBase::MenuItem);
        QCOMPARE(commands->getCmd(btnDesignMode)->type(), KxOrvCmdBase::Button);
        // Menus of the menu bar are not popups, and the assistant's tool bar is not built by
        // default.
        QVERIFY(!commands->popupMenu(menuFile) && !commands->toolBar(toolBarAssistant));

        // The first command registered under an id stays, so Undo keeps its text. A negative id is
        // not registered at all.
        commands->addCommand(cmdUndo, "second", {});
        commands->addCommand(-5, "negative", {});
        QCOMPARE(commands->getCmd(cmdUndo)->text(), "&Undo");
        QVERIFY(!commands->getCmd(-5));
    }

    void buildsEveryMenu()
    {
        // Pins the order and the grouping as well as the entries: moving a separator or an entry
        // fails the comparison just as removing one does.
        const QMap<int, QString> expected = {
            {menuFile, "1 | 2 3 | 4 | 6"},
            {menuEdit, "7 8 | 9 10 11 12 13 16 14 | 17 18 | 20 21 | 22 23 24 25 | [27 28 29 30]"},
            {menuView, "31 | 32 33 34 35 36 | 37 38 | 39 | 46"},
            {menuInsert, "47 48 49 | 50"},
            {menuFormat, "[52 53 54] [56 57 58 59]"},
            {menuDebug, "60 | 61 62 63 64 | 65 66 | 67 68"},
            {menuRun, "72 73 74 | 75"},
            {menuTool, "77 | 76 78"},
            {menuWindow, "80 81 82 83 84 | 85 86 | 87 88 89 90 91 92 93 94 95"},
            {menuHelp, "96"},
            {popupProject, "[49 48] 99 100 101 78"},
            {popupForm, "9 10 11 104 | 105 106 | [52 53 54] | [56 58] [57 59]"},
            {popupPage, "110 111 112 113"},
            {popupSource, "10 11 9 16 | 12 13 20 | 17 18 | 69 71 70 | 66 | [27 28 29 30]"},
            {popupCommand, "10 11 9 12 13 16 15"},
            {popupTabBar, "114 115 116 117 | 118 119 | 120 121 | 122 123 124 125"},
            {popupFindResult, "10 | 134 14 | 135 136 137"},
            {popupBreakPoint, "138 139 140 141 142 143"},
            {popupWatch, "10 | 144 145 146 147 148 149 | 150"},
        };
        EditorFixture editor;
        KxOrvCmdMgr* commands = editor.window()->cmdMgr();
        const QList<QAction*> titles = commands->menuBar()->actions();
        QCOMPARE(titles.size(), 10);
        // Ids up to menuHelp are titles of the menu bar, found by their distance from menuFile:
        // File is title 0 and Help title 9. The larger ids are popups, which the command manager
        // hands out.
        for (int id : expected.keys())
            QCOMPARE(outline(id <= menuHelp ? titles[id - menuFile]->menu() : commands->popupMenu(id)), expected[id]);
    }

    void buildsEveryToolBar()
    {
        const std::pair<int, QString> expected[] = {
            {toolBarFile, "File: 171 156 157"},     {toolBarEdit, "Edit: 154 155 158 159 160 161 162"},
            {toolBarDebug, "Debug: 163"},           {toolBarRun, "Run: 164 165 166 167"},
            {toolBarLayout, "Layout: 168 169 170"},
        };
        EditorFixture editor;
        const auto bars = editor.window()->findChildren<QToolBar*>();
        // One for each row of the table, so a tool bar that nobody expected fails here.
        QCOMPARE(bars.size(), 5);
        for (const auto& [id, outline] : expected) {
            QToolBar* bar = editor.window()->cmdMgr()->toolBar(id);
            QStringList buttons;
            // The ids are read from the widgets that the bar made for its actions, since it is
            // those that carry the button names.
            for (QAction* action : bar->actions())
                buttons << bar->widgetForAction(action)->objectName().section('-', 1);
            QCOMPARE(bar->windowTitle() + ": " + buttons.join(' '), outline);
            QCOMPARE(editor.window()->toolBarArea(bar), Qt::TopToolBarArea);
            // In one row, in the order of their ids.
            QCOMPARE(bar->y(), bars.first()->y());
            // Relies on the ids of the tool bars being consecutive. The first is exempt, as it has
            // none before it to compare with.
            QVERIFY(id == toolBarFile || bar->x() > editor.window()->cmdMgr()->toolBar(id - 1)->x());
        }
    }

    void offersWhatTheProductSwitchesOn()
    {
        // Set up before anything is written, so that the file also goes when a check fails and
        // returns early; the settings would otherwise reach the tests that follow.
        const auto cleanUp = qScopeGuard([] { QFile::remove(lumrt::lumcmc::userFile()); });
        QSettings product(lumrt::lumcmc::userFile(), QSettings::IniFormat);
        product.setValue("Support/VBA2JSAbility", "true");
        product.setValue("Support/CommonMacroHelp", "true");
        // Written out now, because the editor reads the file while this object is still alive.
        product.sync();

        EditorFixture editor;
        // Without these settings the Tool menu ends at 78 and the Help menu holds 96 alone, as
        // buildsEveryMenu() expects.
        QCOMPARE(outline(menu(editor, menuTool)), "77 | 76 78 79");
        QCOMPARE(outline(menu(editor, menuHelp)), "97 | 96");
    }

    void offersTheAssistantOnlyWhereTheHostDoes()
    {
        const auto cleanUp = qScopeGuard([] { QFile::remove(lumrt::lumcmc::userFile()); });
        EditorFixture editor;
        // The host's side of the condition: the tool bar needs this command to be enabled as well
        // as a product name that allows it.
        KCommand* assistant = editor.workbench().hostWindow().commands()->addCommand("VuDoZodoZudodu");
        const auto hasToolBar = [&](const char* appName) {
            // The temporary settings object writes its file when it is destroyed at the end of
            // this statement, before the commands below are built.
            QSettings(lumrt::lumcmc::userFile(), QSettings::IniFormat).setValue("Product/appName", appName);
            // A fresh manager for each answer, because the tool bars are settled in init() and the
            // editor's own manager has been through it already.
            KxOrvCmdMgr commands(editor.window());
            commands.init();
            return commands.toolBar(toolBarAssistant) != nullptr;
        };
        QVERIFY(!hasToolBar("zid"));
        QVERIFY(hasToolBar("nu"));
        // The command turns itself off only when asked to update, so the next check passes only if
        // the host's command is updated before its state is read.
        connect(assistant, &KCommand::updateRequested, assistant, [assistant] { assistant->setEnabled(false); });
        QVERIFY(!hasToolBar("nu"));
    }

    void fillsInNamesAndKeys()
    {
        EditorFixture editor;
        KxOrvCmdMgr* commands = editor.window()->cmdMgr();
        // The tab parts the text from the key, which menus align in a column of its own.
        QCOMPARE(entry(editor, menuFile, cmdSave)->text(), "&Save \tCtrl+S");
        // With no module there is no name to fill in, and the blank before it remains.
        QCOMPARE(entry(editor, menuFile, cmdRemove)->text(), "&Remove ");
        QCOMPARE(entry(editor, menuFile, cmdCloseAndReturn)->text(), "&Close and Return to Zid");
        QCOMPARE(entry(editor, menuView, cmdViewApplication)->text(), "Zid\tAlt+F11");
        // The window list lines up with the entries above it even before it names any window.
        QVERIFY(!entry(editor, menuWindow, cmdRecentWindow5)->icon().isNull());

        // Both characters are traps. In a menu a single ampersand would mark a shortcut letter, so
        // it is doubled there but not in a tool tip, and the %1 must come through as text instead
        // of being filled in as a placeholder.
        editor.addProject({""}).setName(u"R&D %1");
        // NONE as the user's key takes the shortcut away, so the Undo entry below has neither key
        // nor tab.
        commands->shortcutMgr()->shortcutForCommand(commands->getCmd(cmdUndo))->setUserKey("NONE");
        commands->updateAll();
        QCOMPARE(entry(editor, menuFile, cmdRemove)->text(), "&Remove R&&D %1-Module1");
        QCOMPARE(entry(editor, menuEdit, cmdUndo)->text(), "&Undo");
        QCOMPARE(button(editor, btnSave)->toolTip(), "Save R&D %1");
        QCOMPARE(button(editor, btnViewApplication)->toolTip(), "View Zid");
    }

    void toolBarButtonsFollowTheirCommands()
    {
        EditorFixture editor;
        CodeModule* module = editor.addModule();
        // Buttons are not refreshed by entry(), so the first tool tip is asked for here instead of
        // being waited for.
        editor.window()->cmdMgr()->updateAll();
        QCOMPARE(button(editor, btnUndo)->toolTip(), "Can't Undo");
        QVERIFY(!button(editor, btnUndo)->isEnabled());

        QTest::keyClick(editor.edit(), '1');
        // After typing, the button catches up by itself a little later, hence the wait.
        QTRY_COMPARE(button(editor, btnUndo)->toolTip(), "Undo");
        QTest::mouseClick(button(editor, btnUndo), Qt::LeftButton);
        // Undo through the button takes back the typed character and leaves the module empty
        // again.
        QCOMPARE(module->text(), "");

        QTest::mouseClick(button(editor, btnDesignMode), Qt::LeftButton);
        QTRY_VERIFY(button(editor, btnDesignMode)->isChecked());
        QCOMPARE(button(editor, btnDesignMode)->toolTip(), "Exit Design Mode");
    }

    void routesToThePaneAndThenToTheMainWindow()
    {
        EditorFixture editor;
        editor.addModule("text");
        KxOrvCmdMgr* commands = editor.window()->cmdMgr();
        QVERIFY(editor.command(cmdSelectAll)->isEnabled());
        // The two commands cover both steps: Select All depends on the pane, as the change of kind
        // below shows, and Compile does not need the code pane to handle it.
        QVERIFY(editor.command(cmdCompile)->isEnabled());

        // Changes only the kind by which commands are routed; the focus and the open module stay
        // as they are.
        editor.window()->selection()->setKind(selDebug);
        QVERIFY(!editor.command(cmdSelectAll)->isEnabled());
        // When neither the pane nor the main window answers for a command, the update reports
        // NotHandled and the command is hidden.
        QCOMPARE(commands->update(commands->getCmd(cmdPrint)), IKOrvCmdHandler::NotHandled);
        QVERIFY(!commands->getCmd(cmdPrint)->isVisible());
    }

    void aCommandHiddenInOnePaneShowsInTheNext()
    {
        EditorFixture editor;
        editor.addModule();
        // This pane hides Clear. The command object is shared by all panes, so the next update
        // must set its visibility again and not leave it hidden.
        editor.window()->selection()->setKind(selLocalVar);
        QVERIFY(!editor.command(cmdClear)->isVisible());
        editor.window()->selection()->setKind(selSource);
        QVERIFY(editor.command(cmdClear)->isVisible());
    }

    void aKeyRunsOnlyAnEnabledCommand()
    {
        EditorFixture editor;
        CodeModule* module = editor.addModule("a");
        KxOrvCmdBase* comment = editor.command(cmdToggleLineComment);
        // Left over from an earlier use of a menu or button, the flag must be cleared when the
        // command is run by key.
        comment->setFromUi(true);
        QTest::keyClick(editor.edit(), Qt::Key_Slash, Qt::ControlModifier);
        QVERIFY(module->text().startsWith("//"));
        QVERIFY(!comment->fromUi());

        editor.window()->selection()->setKind(selDebug);
        // Runs the shortcut directly, past any check of the key itself. Had the disabled command
        // run, it would have toggled the comment off again and the slashes would be gone.
        editor.window()->cmdMgr()->shortcutMgr()->shortcutForCommand(comment)->execute();
        QVERIFY(module->text().startsWith("//"));
    }

    // Tab, Shift+Tab and Del are keys of the code only while the code has the focus. In a widget beside it they used to
    // edit the code unseen, since the code editor still had the user's attention. Control keys work anywhere.
    void aPlainKeyIsACommandOnlyInItsPane_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("keepsFocus");
        // The caret is at the start of the text, so Del takes the a and leaves b.
        QTest::newRow("Del in the code") << "code" << int(Qt::Key_Delete) << 0 << "b" << true;
        QTest::newRow("Tab in the code") << "code" << int(Qt::Key_Tab) << 0 << "\tab" << true;
        QTest::newRow("Del in the object box") << "objects" << int(Qt::Key_Delete) << 0 << "ab" << true;
        QTest::newRow("Tab in the object box") << "objects" << int(Qt::Key_Tab) << 0 << "ab" << false;
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so both have to
        // be given.
        QTest::newRow("Shift+Tab in the event box")
            << "events" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "ab" << false;
        QTest::newRow("Tab in the find box") << "find" << int(Qt::Key_Tab) << 0 << "ab" << false;
        QTest::newRow("Tab in the project tree") << "tree" << int(Qt::Key_Tab) << 0 << "ab" << false;
        // The counterpart to the rows above: a key with Ctrl edits the code from the box and
        // leaves the focus there.
        QTest::newRow("Ctrl+/ in the object box")
            << "objects" << int(Qt::Key_Slash) << int(Qt::ControlModifier) << "//ab" << true;
    }

    void aPlainKeyIsACommandOnlyInItsPane()
    {
        QFETCH(QString, place);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        EditorFixture editor;
        CodeModule* module = editor.addModule("ab");
        // Relies on the order of the children: the object box comes first and the event box
        // second.
        const auto boxes = editor.window()->findChild<KGuideWidget*>()->findChildren<QComboBox*>();
        if (place == "objects")
            boxes[0]->setFocus();
        else if (place == "events")
            boxes[1]->setFocus();
        else if (place == "tree")
            editor.window()->projectWidget()->treeView()->setFocus();
        else if (place == "find")
            QTest::keyClick(editor.edit(), Qt::Key_F, Qt::ControlModifier);
        // Read only now, because Ctrl+F has just moved the focus to the find box; for the code the
        // focus has stayed where addModule() put it.
        QWidget* focus = QApplication::focusWidget();
        // Makes sure of the starting point. If the focus had not left the code, the rows for the
        // other places would be testing the code editor.
        QVERIFY(focus && (place == "code") == (focus == editor.edit()));

        // Goes to the widget with the focus, as a real key would, and not to the editor.
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(module->text(), "code");
        QTEST(QApplication::focusWidget() == focus, "keepsFocus");
    }

    void arrowKeysOpenASubMenuAndLeaveItAgain()
    {
        EditorFixture editor;
        KxOrvMenuUi* format = menu(editor, menuFormat);
        format->popup({});
        // Down picks the first entry, which is a sub-menu, and opens it without a further key.
        QTest::keyClick(format, Qt::Key_Down);
        QVERIFY(menu(editor, menuLayout)->isVisible());

        // Left hands the keys back to the Format menu, so the next Down moves on to the second
        // entry instead of moving inside Layout.
        QTest::keyClick(menu(editor, menuLayout), Qt::Key_Left);
        QTest::keyClick(format, Qt::Key_Down);
        QVERIFY(!menu(editor, menuLayout)->isVisible());
        QVERIFY(menu(editor, menuOrder)->isVisible());
        format->close();
    }

    void aMenuSurvivesDeleteLater()
    {
        EditorFixture editor;
        // The QPointer turns null if the menu is destroyed, so the last check tells whether it is
        // still there.
        const QPointer<QMenu> popup = editor.window()->cmdMgr()->popupMenu(popupSource);
        popup->deleteLater();
        // Deferred deletions normally wait for the event loop. Delivering them here gives the
        // deletion its chance to happen before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup);
    }
};

ORV_TEST(CommandsTest)
#include "commands_test.moc"
