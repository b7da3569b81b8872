/*
 * Works the find bar of a running editor window and compares what a user would see: selection,
 * marks, status bar, line numbers, messages and module text. The tests build their own
 * FindFixture, add modules, open the bar by its shortcut and then press keys or click, so focus
 * and caret carry over from step to step. Expected selections are character offsets into a
 * module's text, with a line break counted as one. Where a message may appear, a test either keeps
 * a ModalResponder alive or turns messages off in the settings.
 */
#include "find_fixture.h"

#include "editor/code_editor.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "mainwindow/status_bar.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QBackingStore>
#include <QLabel>
#include <QRegularExpression>

namespace {

using Settings = KxOrvFindReplaceMgr;

// Keeps the order of the list, top entry first, which is what the history test compares.
QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int index = 0; index < box->count(); ++index)
        items << box->itemText(index);
    return items;
}

// Scans a strip one line high at the top of the viewport, so the match a test asks about has to be
// on the first visible line. The colour must be exact; blended pixels do not count.
bool showsMarks(KxOrvCodeEdit* edit)
{
    const QImage image = edit->viewport()->grab().toImage();
    for (int y = 0; y < edit->lineHeight(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0x8B05F8))
                return true;
        }
    }
    return false;
}

// The caret's place as the status bar gives it, as "Ln:3Col:21".
QString statusBarPlace(const FindFixture& f)
{
    // Joins the labels' texts before matching, so it does not matter which label holds the place.
    // Without a match the result is empty.
    QString text;
    for (const QLabel* label : f.window()->findChild<KxOrvStatusBar*>()->findChildren<QLabel*>())
        text += label->text();
    return QRegularExpression("Ln:\\d+Col:\\d+").match(text).captured();
}

// The lines of the current editor whose numbers are marked as the caret's, as the window shows them after the
// repaints that were asked for and no others.
QList<int> markedLineNumbers(const FindFixture& f)
{
    // Lets the pending repaints run before the pixels are read.
    QCoreApplication::processEvents();
    const QWidget* numbers = f.window()->currentCodeEditor()->findChild<QWidget*>("LineNumberArea");
    // Reads what was last painted into the window. Grabbing the widget would paint it anew and
    // hide a repaint that nobody asked for. The cast needs a platform whose backing store paints
    // into a QImage.
    const auto* window = static_cast<QImage*>(numbers->backingStore()->paintDevice());
    const QImage shown = window->copy(QRect(numbers->mapTo(numbers->window(), QPoint()), numbers->size()));
    const auto isMarked = [](QColor c) { return c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 80; };

    QList<int> marked;
    for (KTextBlock line = f.edit()->document()->firstBlock(); line.isValid(); line = line.next()) {
        // A line outside the image gives an empty rectangle with top 0 and bottom -1, so the loops
        // below do not run for it.
        const QRect rect = f.edit()->blockBoundingGeometry(line).toRect() & shown.rect().adjusted(0, 0, -1, -1);
        bool found = false;
        for (int y = rect.top(); y < rect.bottom() && !found; ++y) {
            for (int x = 0; x < shown.width() && !found; ++x)
                found = isMarked(shown.pixelColor(x, y));
        }
        // Collects all marked lines instead of stopping at the first, so a mark left behind on the
        // caret's former line shows up as a second entry.
        if (found)
            marked << line.blockNumber();
    }
    return marked;
}

} // namespace

class FindReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void marksFollowTheFindTextAndTheCode()
    {
        FindFixture f;
        f.addModule("one two");
        f.openFind("tw");
        QVERIFY(showsMarks(f.edit()));
        // The find text is now "twx", which the code lacks until it is typed into the editor
        // below. That second step shows that the marks follow edits of the code too.
        f.type("x");
        QVERIFY(!showsMarks(f.edit()));

        f.edit()->setFocus();
        f.type("twx");
        QVERIFY(showsMarks(f.edit()));
        f.click("ClearButton");
        QVERIFY(!showsMarks(f.edit()));

        f.openFind("two");
        f.press(Qt::Key_Escape);
        QVERIFY(!showsMarks(f.edit()));
        QVERIFY(!f.bar()->isVisible());
        QVERIFY(f.edit()->hasFocus());
    }

    void takesTheWordAtTheCaretButKeepsTheTextWhenThereIsNone()
    {
        FindFixture f;
        f.addModule("one two;");
        f.openFind("tw");
        // Offset 8 is behind the semicolon and touches no word, so the old text stays. Offset 5
        // further down is inside "two", which covers 4 to 7.
        f.select(8, 8);
        f.press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(f.findBox()->currentText(), "tw");
        f.select(5, 5);
        f.press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(f.findBox()->currentText(), "two");
    }

    void wrapsAroundModulesInBothDirections()
    {
        FindFixture f;
        f.addProject({"ab ab", "none", "- ab"});
        ModalResponder messages;
        f.openFind("ab");
        f.chooseScope(Settings::CurrentProject);

        // Module2 has no match and is passed over. The count is checked before each press, so the
        // message may come no earlier than the fourth one, which lands on the first match again.
        for (const char* expected : {"Module1 0-2", "Module1 3-5", "Module3 2-4", "Module1 0-2"}) {
            QCOMPARE(messages.count(), 0);
            f.press(Qt::Key_Return);
            QCOMPARE(f.selection(), expected);
            QCOMPARE(f.bar()->attachedEdit(), f.edit());
            QCOMPARE(f.window()->focusWidget(), f.findBox());
        }
        QVERIFY(messages.lastText().contains("Finding reached the starting point of the search"));

        // Keys need an active window with the focus in the find box, and activation may take a
        // while, hence the wait.
        f.window()->activateWindow();
        QTRY_VERIFY(f.findBox()->hasFocus());
        // Going back from the first match wraps to the last module and then passes over Module2
        // again.
        for (const char* expected : {"Module3 2-4", "Module1 3-5"}) {
            f.press(Qt::Key_F3, Qt::ShiftModifier);
            QCOMPARE(f.selection(), expected);
        }
    }

    void findNextFromTheEditorLeavesItTheKeyboard()
    {
        FindFixture f;
        Project& project = f.addProject({"ab", "- ab"});
        f.openFind("ab");
        f.chooseScope(Settings::CurrentProject);
        f.edit()->setFocus();

        f.press(Qt::Key_F3);
        f.press(Qt::Key_F3);
        QCOMPARE(f.selection(), "Module2 2-4");
        // The typed letter replaces the selected match, which proves that the keyboard went along
        // to the editor of Module2.
        f.type("x");
        QCOMPARE(project.codeModules()[1]->text(), "- x");
    }

    void theStatusBarAndTheLineNumbersFollowEachMatch()
    {
        FindFixture f;
        f.addProject({"ab" + QString(80, '\n') + "ab ab", "none", "\n\n- ab\n ab"});
        const ModalResponder messages;
        f.openFind("ab");
        f.chooseScope(Settings::CurrentProject);
        f.edit()->setFocus();

        for (const char* expected :
             {"Module1 0-2", "Module1 82-84", "Module1 85-87", "Module3 4-6", "Module3 8-10", "Module1 0-2"}) {
            f.press(Qt::Key_F3);
            QCOMPARE(f.selection(), expected);
            const KTextCursor caret = f.edit()->textCursor();
            // Block numbers count from 0 and the status bar's lines from 1, while columns count
            // from 0 in both. The match at 4-6 in Module3 leaves the caret at "Ln:3Col:4".
            QCOMPARE(statusBarPlace(f),
                     QStringLiteral("Ln:%1Col:%2").arg(caret.blockNumber() + 1).arg(caret.columnNumber()));
            QCOMPARE(markedLineNumbers(f), QList<int>({caret.blockNumber()}));
        }
    }

    // A match that opens in an individual window makes its editor the current one, while the focus stays in the
    // main window.
    void theStatusBarFollowsAMatchIntoAnIndividualWindow()
    {
        FindFixture f;
        Project& project = f.addProject({"ab", "\n\n- ab"});
        const ModalResponder messages;
        CodeModule* second = project.codeModules()[1];
        f.show(second);
        KxOrvMdiAreaDialog::tearOut(f.window()->findSubWindow(second->face()->window()), {400, 300}, {})->show();
        // Puts the first module back in front and waits for the main window to be active, so that
        // the search starts there and not in the torn-out window.
        f.show(project.codeModules()[0]);
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        f.openFind("ab");
        f.chooseScope(Settings::CurrentProject);
        f.edit()->setFocus();

        // Stops at the first match in Module2. The limit of three presses lets a failing search
        // end in the comparison below instead of looping forever.
        for (int press = 0; press < 3 && !f.selection().startsWith("Module2"); ++press)
            f.press(Qt::Key_F3);
        QCOMPARE(f.selection(), "Module2 4-6");
        QVERIFY(f.window()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(statusBarPlace(f), "Ln:3Col:4");
        QCOMPARE(markedLineNumbers(f), QList<int>({2}));
    }

    void replacesAllInTwoProjectsWithOneUndoStepEach()
    {
        FindFixture f;
        // Its single "a" is within the scope but must neither change nor be counted: the other
        // three modules have two matches each, which makes 6 and not 7.
        Project& locked = f.addProject({"a secret"});
        locked.protection()->lock = true;
        locked.protection()->digest = "00";
        const QVector<CodeModule*> modules =
            f.addProject({"a a", "-a\na"}).codeModules() + f.addProject({"aa"}).codeModules();
        ModalResponder messages;
        // The replacement contains the find text, so inserted text must not be searched again.
        f.openReplace("a", "<a>");
        f.chooseScope(Settings::AllProjects);
        f.press(Qt::Key_A, Qt::AltModifier);

        QVERIFY(messages.lastText().contains("Replaced 6 find result"));
        QCOMPARE(locked.codeModules()[0]->text(), "a secret");
        const QStringList replaced{"<a> <a>", "-<a>\n<a>", "<a><a>"};
        const QStringList original{"a a", "-a\na", "aa"};
        for (int i = 0; i < modules.size(); ++i) {
            QCOMPARE(modules[i]->text(), replaced[i]);
            // A single undo has to bring back both replacements in the module.
            f.show(modules[i])->undo();
            QCOMPARE(modules[i]->text(), original[i]);
        }
    }

    void replacesAll_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("result");
        // The options start switched off, so the row's toggle turns one on. Here the case must
        // agree, and just the second word changes.
        QTest::newRow("case") << "Ab"
                              << "CaseSensitive"
                              << "ab $1 abc";
        QTest::newRow("whole word") << "ab"
                                    << "WholeWord"
                                    << "$1 $1 abc";
        // The replacement is taken literally: "$1" is inserted as it stands, not as the captured
        // b.
        QTest::newRow("expression") << "(b)c?"
                                    << "RegExp"
                                    << "a$1 A$1 a$1";
        QTest::newRow("invalid") << "(a"
                                 << "RegExp"
                                 << "ab Ab abc";
        // A match without length is not replaced. In the next row c* matches nothing in most
        // places, and the one real "c" is replaced.
        QTest::newRow("empty matches") << "^"
                                       << "RegExp"
                                       << "ab Ab abc";
        QTest::newRow("partly empty") << "c*"
                                      << "RegExp"
                                      << "ab Ab ab$1";
    }
    void replacesAll()
    {
        QFETCH(QString, find);
        QFETCH(QString, toggle);
        FindFixture f;
        CodeModule* module = f.addModule("ab Ab abc");
        f.settings()->setShowMessage(false);
        f.openReplace(find, "$1");
        // The temporary behind qPrintable lives until the end of this statement, which is long
        // enough for the click.
        f.click(qPrintable(toggle));
        f.click("ReplaceAll");
        QTEST(module->text(), "result");
    }

    void replaceNextTakesTheSelectedMatchAndMovesOn()
    {
        FindFixture f;
        CodeModule* module = f.addModule("a a a a");
        f.openReplace("a", "aa");
        // The first click selects the "a" at 0, the second the one at 2. The replacement starts at
        // that selection, so the first "a" stays as it is to the end, and the inserted "aa" is not
        // matched again.
        f.click("DoFind");
        f.click("DoFind");
        f.click("ReplaceNext");
        QCOMPARE(module->text(), "a aa a a");
        f.click("ReplaceNext");
        f.click("ReplaceNext");
        QCOMPARE(module->text(), "a aa aa aa");
    }

    void theUndoKeyTakesBackTypingOrElseTheReplacement()
    {
        FindFixture f;
        CodeModule* module = f.addModule("a a");
        f.openReplace("a", "b");
        f.press(Qt::Key_Return);
        f.type("c");
        // The box was typed into after the replacement, so the key takes back the "c" and leaves
        // the code alone.
        f.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(module->text(), "b a");

        f.replaceBox()->lineEdit()->selectAll();
        f.type("d");
        f.press(Qt::Key_Return);
        QCOMPARE(module->text(), "b d");
        // Nothing was typed since the last Return, so this time the code goes back one step and
        // the box keeps its "d".
        f.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(module->text(), "b a");
        QCOMPARE(f.replaceBox()->currentText(), "d");
    }

    void staysInsideTheSelectionWhileItChangesLength()
    {
        FindFixture f;
        CodeModule* module = f.addModule("abc\nabc\nabc abc\nabc");
        ModalResponder messages;
        // Covers the second line and the first "abc" of the third. Each replacement shortens the
        // text by two, so the end has to move from 11 to 7; a fixed end would let in the last
        // "abc" of that line, by then at 8-11.
        f.select(4, 11);
        f.openReplace("abc", "x");
        QCOMPARE(f.scopeBox()->currentText(), "Current Selection");

        // Two presses replace, and the third finds nothing left and brings the message.
        for (int i = 0; i < 3; ++i)
            f.press(Qt::Key_Return);
        QCOMPARE(module->text(), "abc\nx\nx abc\nabc");
        QVERIFY(messages.lastText().contains("No more find result found"));
    }

    void searchesTheFunctionAtTheCaretAndFallsBackWithoutOne()
    {
        FindFixture f;
        CodeModule* module = f.addModule("// x\nfunction a() { x; x; }\nfunction b() { x; }");
        f.settings()->setShowMessage(false);
        // Offset 20 is the first x in the body of a: 5 characters for the comment line and 15 up
        // to the x.
        f.select(20, 20);
        f.openReplace("x", "y");
        f.chooseScope(Settings::CurrentFunction);
        QCOMPARE(f.scopeBox()->currentText(), "Current Function (a)");
        f.click("ReplaceAll");
        QCOMPARE(module->text(), "// x\nfunction a() { y; y; }\nfunction b() { x; }");

        f.press(Qt::Key_Escape);
        // The caret is now in the comment, outside both functions, so the function scope chosen
        // before cannot be kept.
        f.select(0, 0);
        f.openFind("x");
        QCOMPARE(f.scopeBox()->currentText(), "Current Module");
    }

    void theFunctionScopeWidensToTheModuleOutsideEveryFunction()
    {
        FindFixture f;
        CodeModule* module = f.addModule("function a() { x; }\nx;\nfunction b() { x; }");
        f.settings()->setShowMessage(false);
        f.select(15, 15);
        f.openReplace("x", "y");
        f.chooseScope(Settings::CurrentFunction);
        // The scope follows the caret while the bar is open: 38 is the x in b, and 20 is the x
        // between the functions.
        f.select(38, 38);
        QCOMPARE(f.scopeBox()->currentText(), "Current Function (b)");
        f.select(20, 20);
        QCOMPARE(f.scopeBox()->currentText(), "Current Module");
        f.click("ReplaceAll");
        QCOMPARE(module->text(), "function a() { y; }\ny;\nfunction b() { y; }");
    }

    void keepsHistoryAndOptionsOverARestart()
    {
        FindFixture f;
        f.addModule();
        f.settings()->setShowMessage(false);
        // A text searched again moves to the top instead of appearing twice, and "one" and "One"
        // count as different texts.
        for (const char* text : {"one", "One", "two", "one"}) {
            f.openFind(text);
            f.press(Qt::Key_Return);
        }
        f.click("WholeWord");
        f.chooseScope(Settings::AllProjects);

        f.restart();
        f.addModule();
        f.openFind({});
        QCOMPARE(itemsOf(f.findBox()), QStringList({"one", "two", "One"}));
        QVERIFY(f.control<QAbstractButton>("WholeWord")->isChecked());
        QCOMPARE(f.scopeBox()->currentText(), "All Projects");

        // More new texts than the history holds: it stops at 20 entries, with the latest on top.
        for (int i = 0; i < 25; ++i) {
            f.openFind(QString::number(i));
            f.press(Qt::Key_Return);
        }
        QCOMPARE(f.findBox()->count(), 20);
        QCOMPARE(f.findBox()->itemText(0), "24");
    }

    void followsModulesThatComeAndGo()
    {
        FindFixture f;
        Project& project = f.addProject({"ab", "ab ab"});
        ModalResponder messages;
        f.openReplace("ab", "x");
        f.chooseScope(Settings::AllProjects);
        // The scope was chosen before the modules change. The count of 4 is 1 from the first
        // module and 3 from the added one; the removed module's 2 must be gone.
        project.codeModules()[1]->remove();
        project.addModule({"Added", ModuleKind::Code, "ab ab ab"});
        f.show(project.codeModules()[0]);
        f.click("ReplaceAll");
        QVERIFY(messages.lastText().contains("Replaced 4 find result"));
    }

    void outlivesItsEditor_data()
    {
        QTest::addColumn<bool>("removeModule");
        QTest::newRow("module removed") << true;
        QTest::newRow("window closed") << false;
    }
    void outlivesItsEditor()
    {
        QFETCH(bool, removeModule);
        FindFixture f;
        CodeModule* module = f.addModule("ab");
        // With a second window, closing it destroys an editor while the module lives on; the other
        // row removes the module itself.
        IKOrvModuleWindow* second = module->windows()->add(0);
        f.show(module);
        f.openFind("ab");
        const QPointer<QWidget> bar = f.bar();
        const QPointer<QWidget> edit = f.edit();
        if (removeModule)
            module->remove();
        else
            second->close();
        // The pointer turns null once the editor is destroyed, which may happen later in the event
        // loop, hence the wait. The bar has to survive and let go of the editor.
        QTRY_VERIFY(!edit);
        QVERIFY(bar && !f.bar()->attachedEdit());

        // A new editor must be picked up by the same bar, with the match found at offset 2.
        f.addModule("- ab");
        f.openFind("ab");
        f.press(Qt::Key_Return);
        QCOMPARE(f.edit()->textCursor().selectionStart(), 2);
    }
};

// The class with Q_OBJECT is declared in a source file, so the generated moc file has to be
// included below it.
ORV_TEST(FindReplaceTest)
#include "find_replace_test.moc"
