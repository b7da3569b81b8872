/*
 * Drives the option dialog through its widgets and checks what reaches the settings managers, the
 * code editor and the command window. A test builds an Options object, opens the dialog with run()
 * and passes steps that change widgets and then leave, mostly through ok(). Widgets read inside
 * the steps show pending values, while managers read after run() show what was stored. Some tests
 * also call restart() and read the managers again, so that the values have to come from saved
 * settings.
 */
#include "dialogs/dialog_driver.h"
#include "dialogs/options/key_capture.h"
#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/settings/font_manager.h"
#include "framework/settings/minimap_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "support/test_main.h"
#include "toolwindows/immediate/command_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBlock>

namespace {

// The values serve as rows of the page list and as indexes of the stacked widget, so their order
// has to match the order of the pages in the dialog.
enum Page { CompilerPage, CodeEditorPage, FindPage, FontPage, ShortcutPage, MinimapPage };

class Options : public DialogDriver
{
public:
    // The result is passed on from DialogDriver. The tests expect false once the steps have closed
    // the dialog themselves.
    bool run(const std::function<void()>& steps) { return DialogDriver::run(dlgOption, steps); }
    KxOrvCmdMgr* managers() const { return window()->cmdMgr(); }
    // Reads the key that the shortcut manager holds. While the dialog is open this is still the
    // old key, because a key typed into the table is stored on OK.
    QKeySequence keyOf(int id) const
    {
        return managers()->shortcutMgr()->shortcutForCommand(managers()->getCmd(id))->key();
    }
    KxOrvFontDisplay* display() const { return managers()->fontMgr()->textEditorDisplay(); }

    void showPage(Page page) const { find<QListWidget>()->setCurrentRow(page); }
    void toggle(const char* name) const { find<QCheckBox>(name)->click(); }
    // findText compares the whole text including case and gives -1 for no match, which would leave
    // the combo box with no selection. The text must therefore be spelled as in the list.
    void choose(const char* name, const QString& text) const
    {
        find<QComboBox>(name)->setCurrentIndex(find<QComboBox>(name)->findText(text));
    }

    /// Presses the keys in the row of the command with that text, and answers what its cell shows in the end.
    QString press(const QString& commandText, const QKeySequence& keys) const
    {
        // The page has to be in front before the table can open a visible cell editor that takes
        // key presses.
        showPage(ShortcutPage);
        auto* table = find<QTableView>();
        const QAbstractItemModel* model = table->model();
        // The command text is looked up in the tool tip role of column 0, ampersand included.
        // There must be a match, since first() is called without a check; the key is in column 1
        // of the same row.
        const QModelIndex cell = model->match(model->index(0, 0), Qt::ToolTipRole, commandText, 1, Qt::MatchExactly)
                                     .first()
                                     .siblingAtColumn(1);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // For a cell that is being edited, indexWidget returns the open editor, so the keys go
        // straight to it and not to the table.
        QWidget* editor = table->indexWidget(cell);
        QTest::keySequence(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets a commit that was queued by the Return key reach the model before the cell is read.
        QCoreApplication::processEvents();
        return cell.data().toString();
    }
};

} // namespace

class OptionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Changes settings from all six pages in one go. The check boxes and combo boxes are found by
    // name and operated directly, so most pages need not be in front for it.
    void okAppliesEveryPageAndARestartKeepsThem()
    {
        Options options;
        options.addModule("// text");
        // Taken before the minimap is switched on, as the reference for the narrower viewport
        // expected later.
        const int editWidth = options.edit()->viewport()->width();
        options.run([&] {
            options.toggle("DisAllowIdRedeclaration");
            options.toggle("AutoIndent");
            options.toggle("ShowMessage");
            options.toggle("EnabledCkBox");
            options.choose("ColumnNumCombo", "150");
            options.choose("ModeCombo", "Fit");
            options.press("Compi&le", Qt::Key_F6);
            options.showPage(FontPage);
            retype(options.find<QComboBox>("FontSizeCombo")->lineEdit(), "18");
            // Colour and bold apply to the item selected in this list, so the row has to be set
            // before them. The format type doubles as the row number.
            options.find<QListWidget>("DisplayItemLstWgt")->setCurrentRow(FTComment);
            options.choose("ForegroudCombo", "magenta");
            options.toggle("BoldCkBox");
            options.ok();
        });
        QCOMPARE(options.edit()->font().pointSize(), 18);
        // The new layout may arrive after the dialog has closed, so the width is polled instead of
        // read once.
        QTRY_VERIFY(options.edit()->viewport()->width() < editWidth - 50);

        // From here on the values can come only from saved settings. The managers are fetched
        // again through managers() because the window they hang on belongs to the new session.
        options.restart();
        QVERIFY(options.ide().compilerOptions()->disallowIdRedeclaration());
        QVERIFY(!options.managers()->codeEditorMgr()->autoIndent());
        QVERIFY(!options.managers()->findReplaceMgr()->showMessage());
        QCOMPARE(options.managers()->minimapMgr()->maxColumns(), 150);
        QCOMPARE(options.managers()->minimapMgr()->mode(), "Fit");
        QCOMPARE(options.keyOf(cmdCompile), QKeySequence(Qt::Key_F6));
        const KxOrvTextFormatEntry* comment = options.display()->formatScheme()->entryAt(FTComment);
        QCOMPARE(comment->foreground.effectiveColor(), Qt::magenta);
        QVERIFY(comment->bold);

        options.run([&] {
            // The dialog opens on the page that was in front when it was last accepted, and this
            // survives the restart: showPage(FontPage) was the last page change above.
            QCOMPARE(options.find<QStackedWidget>()->currentIndex(), FontPage);
            options.toggle("DisAllowIdRedeclaration");
            // Resets the font page: the size goes from 18 back to 12 and the comment format loses
            // its bold.
            options.find<QPushButton>("DefaultBtn")->click();
            options.ok();
        });
        QCOMPARE(options.display()->pointSize(), 12);
        QVERIFY(!options.display()->formatScheme()->entryAt(FTComment)->bold);
    }

    // Output is padded into columns, which line up only in a font whose characters have one width.
    void theCommandWindowShowsTheCodeFont()
    {
        Options options;
        options.addModule({});
        const QWidget* commandWindow = options.window()->commandWidget();
        // QFontInfo describes the font really used for drawing, not the one asked for, so a
        // substituted family or a proportional fallback is noticed as well.
        const auto showsCodeFont = [&] {
            const QFontInfo shown(commandWindow->font());
            const QFontInfo code(options.edit()->font());
            return shown.fixedPitch() && shown.family() == code.family() && shown.pointSize() == code.pointSize();
        };
        QVERIFY(showsCodeFont());

        QString family;
        options.run([&] {
            options.showPage(FontPage);
            auto* families = options.find<QComboBox>("FontFamilyCombo");
            // Picks a family that differs from the current one: from row 0 it goes to row 1, from
            // any other row to row 0. The list needs at least two families for this.
            families->setCurrentIndex(families->currentIndex() == 0 ? 1 : 0);
            family = families->currentText();
            retype(options.find<QComboBox>("FontSizeCombo")->lineEdit(), "18");
            options.ok();
        });
        QCOMPARE(commandWindow->font().family(), family);
        QCOMPARE(commandWindow->font().pointSize(), 18);
        QCOMPARE(commandWindow->font(), options.edit()->font());
    }

    // A larger font leaves room for fewer lines, and the window kept its top line: the newest went out of view.
    void theCommandWindowKeepsShowingItsLastLineInANewFont()
    {
        Options options;
        options.addModule({});
        KxOrvCommandWidget* commandWindow = options.window()->commandWidget();
        // The sixty items fill blocks 0 to 59, which makes the total line block 60.
        for (int item = 1; item <= 60; ++item)
            commandWindow->appendOutput(QStringLiteral("Item %1").arg(item));
        commandWindow->appendOutput("Total 1132.50");
        // The text is compared first, so that the position check is known to concern the right
        // block. The cursor rectangle must then lie completely inside the viewport, so a line cut
        // off at the edge does not count.
        const auto showsTotal = [commandWindow] {
            const QTextBlock total = commandWindow->document()->findBlockByNumber(60);
            return total.text() == "Total 1132.50"
                   && commandWindow->viewport()->rect().contains(commandWindow->cursorRect(QTextCursor(total)));
        };
        // The line has to be in view before the font changes, or the check at the end would say
        // nothing about the change.
        QVERIFY(commandWindow->isVisible());
        QVERIFY(showsTotal());

        options.run([&] {
            options.showPage(FontPage);
            retype(options.find<QComboBox>("FontSizeCombo")->lineEdit(), "20");
            options.ok();
        });
        QCOMPARE(commandWindow->font().pointSize(), 20);
        QVERIFY(showsTotal());
    }

    // The width of a tab comes from the font that the code is shown in, and from no font before it.
    void aTabIsFourSpacesOfTheFontShown()
    {
        Options options;
        options.addModule("\tx");
        // The only tab stands between positions 0 and 1, so the distance between the two cursor
        // rectangles is its width in pixels. The editor is asked for anew because restart()
        // replaces it.
        const auto tabWidth = [&] {
            const KxOrvCodeEdit* edit = options.edit();
            return edit->cursorRect(KTextCursor(edit->document(), 1)).left()
                   - edit->cursorRect(KTextCursor(edit->document(), 0)).left();
        };
        const auto fourSpaces = [&] {
            return qRound(4 * QFontMetricsF(options.edit()->font()).horizontalAdvance(QLatin1Char(' ')));
        };
        // The proportional family comes first. A tab width left over from it would then show up in
        // the second round, when the fixed-width family is chosen.
        for (const char* family : {"DejaVu Serif", "DejaVu Sans Mono"}) {
            options.run([&] {
                options.showPage(FontPage);
                options.choose("FontFamilyCombo", family);
                retype(options.find<QComboBox>("FontSizeCombo")->lineEdit(), "16");
                options.ok();
            });
            QCOMPARE(options.edit()->font().family(), family);
            // One pixel of difference is allowed, since cursor positions and the four spaces are
            // rounded separately.
            QVERIFY2(qAbs(tabWidth() - fourSpaces()) <= 1, qPrintable(QString::number(tabWidth())));
            const int shown = tabWidth();
            // After the restart the font comes from the settings and not from the dialog, and the
            // tab must come out equally wide on this path. The module is added again to have a tab
            // to measure.
            options.restart();
            options.addModule("\tx");
            QCOMPARE(tabWidth(), shown);
        }
    }

    void leavingAsksOnlyAboutRealChanges()
    {
        Options options;
        // Two clicks bring the check box back to its first state, and Copy is given Ctrl+C.
        // Neither counts as a change, so cancelling brings up no question.
        options.run([&] {
            options.toggle("AutoIndent");
            options.toggle("AutoIndent");
            options.press("&Copy", Qt::CTRL | Qt::Key_C);
            options.cancel();
        });
        QCOMPARE(options.boxTexts, {});
        // press() brought the shortcut page to the front, and that page is remembered even though
        // the dialog was cancelled.
        QVERIFY(options.managers()->shortcutMgr()->isRaised() && !options.managers()->codeEditorMgr()->isRaised());

        const std::function<void()> waysOut[] = {
            [&] { options.cancel(); },
            [&] { options.dialog()->close(); },
            [&] { QTest::keyClick(options.dialog(), Qt::Key_Escape); },
        };
        // Nine rounds: three ways out times three answers. The dialog is gone after all of them,
        // but the setting flips only for Yes. The old value is read anew in each round because a
        // Yes changes it for the next one.
        for (const auto& leave : waysOut) {
            for (auto answer : {QDialogButtonBox::No, QDialogButtonBox::NoButton, QDialogButtonBox::Yes}) {
                const bool before = options.managers()->codeEditorMgr()->autoIndent();
                options.boxAnswer = answer;
                QVERIFY(!options.run([&] {
                    options.toggle("AutoIndent");
                    leave();
                }));
                QCOMPARE(options.boxTexts, {"Do you want to save the changes?"});
                QCOMPARE(options.managers()->codeEditorMgr()->autoIndent() != before, answer == QDialogButtonBox::Yes);
            }
        }
    }

    // Follows keys that are claimed, refused and freed within one session of the dialog, before
    // anything is stored.
    void noTwoCommandsEndWithOneKey()
    {
        Options options;
        options.run([&] {
            // A failing QCOMPARE in the steps returns from the lambda only, so the remaining
            // steps, ok() included, are then skipped.
            QCOMPARE(options.find<QTableView>()->model()->rowCount(), 45);
            QCOMPARE(options.press("&Print", QKeySequence("Ctrl+Shift+F9")), "NONE");
            // F4 goes to Step Into and is then refused for Step Over, whose cell ends up as NONE.
            // Step Into has thereby given up F11, which Step Out can take at once: conflicts are
            // judged by the pending keys in the table, not by the stored ones.
            QCOMPARE(options.press("Step &Into", Qt::Key_F4), "F4");
            QCOMPARE(options.press("Step &Over", Qt::Key_F4), "NONE");
            QCOMPARE(options.press("Step O&ut", Qt::Key_F11), "F11");
            QCOMPARE(options.press("&Help", Qt::SHIFT | Qt::Key_Backtab), "NONE");
            QCOMPARE(options.press("&Indent", Qt::Key_F12), "F12");
            // Tab is refused for Undo even while Indent has F12 instead, yet Indent itself can
            // take it back.
            QCOMPARE(options.press("&Undo", Qt::Key_Tab), "NONE");
            QCOMPARE(options.press("&Indent", Qt::Key_Tab), "Tab");
            // A modifier pressed alone is no shortcut, so the cell keeps its former key.
            QCOMPARE(options.press("&Redo", Qt::Key_Control), "Ctrl+Y");
            QCOMPARE(options.keyOf(cmdStepInto), QKeySequence(Qt::Key_F11));
            options.ok();
        });
        QCOMPARE(options.keyOf(cmdStepInto), QKeySequence(Qt::Key_F4));
        QCOMPARE(options.keyOf(cmdStepOut), QKeySequence(Qt::Key_F11));
        // A cell that shows NONE is stored as an empty key sequence, so Step Over has lost its
        // former key too.
        QCOMPARE(options.keyOf(cmdStepOver), QKeySequence());
        QCOMPARE(options.keyOf(cmdRedo), QKeySequence("Ctrl+Y"));
    }

    // Each row holds a key, its modifiers and the expected text. A shifted character is named by
    // the base character of its key: Key_Bar with Ctrl gives a backslash. With Shift alone such a
    // character is written with Alt, as in Alt+=, while F5 keeps its Shift. A modifier without
    // another key leaves a text that ends in a plus sign.
    void normalisesKeyPresses()
    {
        const std::tuple<int, Qt::KeyboardModifiers, const char*> cases[] = {
            {Qt::Key_QuoteDbl, Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl+'"},
            {Qt::Key_QuoteDbl, Qt::ShiftModifier, "Alt+'"},
            {Qt::Key_Bar, Qt::ControlModifier, "Ctrl+\\"},
            {Qt::Key_A, Qt::MetaModifier, "Alt+A"},
            {Qt::Key_F5, Qt::ShiftModifier, "Shift+F5"},
            {Qt::Key_Delete, Qt::NoModifier, "Del"},
            {Qt::Key_Plus, Qt::KeypadModifier, "+"},
            {Qt::Key_Plus, Qt::ShiftModifier, "Alt+="},
            {Qt::Key_Control, Qt::ControlModifier, "Ctrl+"},
            {Qt::Key_Meta, Qt::ControlModifier | Qt::MetaModifier, "Ctrl+"},
            {Qt::Key_Cancel, Qt::ControlModifier, "Ctrl+ScrollLock"},
            {Qt::Key_Pause, Qt::ControlModifier, "NONE"},
            {Qt::Key_Pause, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+ScrollLock"},
        };
        for (const auto& [key, modifiers, text] : cases)
            QCOMPARE(capturedKeyText(key, modifiers), text);
    }

    void customColorsShareOneItem()
    {
        Options options;
        options.display()->formatScheme()->entryAt(FTComment)->foreground.userColor = QColor("#123456");
        options.display()->formatScheme()->entryAt(FTString)->foreground.userColor = QColor("#654321");
        options.run([&] {
            const auto* combo = options.find<QComboBox>("ForegroudCombo");
            // Moves from one custom colour to another, then to an item with its default colour,
            // and back. The combo box must still have 19 entries, with Custom selected for the
            // comment format.
            for (int type : {FTComment, FTString, FTNumber, FTComment})
                options.find<QListWidget>("DisplayItemLstWgt")->setCurrentRow(type);
            QCOMPARE(combo->count(), 19);
            QCOMPARE(combo->currentText(), "Custom");
            options.ok();
        });
        KxOrvTextFormatScheme* scheme = options.display()->formatScheme();
        // Although both formats show the same entry, OK must leave each its own colour, and the
        // untouched number format must stay on its default.
        QCOMPARE(scheme->entryAt(FTComment)->foreground.effectiveColor().name(), "#123456");
        QCOMPARE(scheme->entryAt(FTString)->foreground.effectiveColor().name(), "#654321");
        QCOMPARE(scheme->entryAt(FTNumber)->foreground.effectiveColor(),
                 scheme->entryAt(FTNumber)->foreground.defaultColor);
    }

    void valuesOutOfRangeAreSurvived()
    {
        Options options;
        // The bad values are set behind the dialog's back, since its own widgets would not accept
        // them.
        options.display()->findItem("size")->setUserValue("-7");
        options.managers()->minimapMgr()->setEnabled(true);
        options.managers()->minimapMgr()->setScale(INT_MIN);
        options.managers()->minimapMgr()->setMaxColumns(INT_MAX);
        options.addModule("text");
        // Forces the window to be painted while the extreme minimap values are in effect, before
        // the dialog can replace them.
        options.window()->grab();
        options.run([&] {
            auto* size = options.find<QComboBox>("FontSizeCombo");
            // The stored -7 is shown as 6. Typing 30 then leaves 3, because the second digit would
            // make the size too large and is refused.
            QCOMPARE(size->currentText(), "6");
            retype(size->lineEdit(), "30");
            QCOMPARE(size->currentText(), "3");
            options.ok();
        });
        // Accepting the dialog replaces the extreme values: INT_MIN becomes a scale of 1 and
        // INT_MAX a width of 40 columns.
        QCOMPARE(options.managers()->minimapMgr()->scale(), 1);
        QCOMPARE(options.managers()->minimapMgr()->maxColumns(), 40);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc file has to be included
// after it.
ORV_TEST(OptionDialogTest)
#include "option_dialog_test.moc"
