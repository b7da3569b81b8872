/*
 * Covers the smaller dialogs: go to line, window list, add procedure, find message, input box and
 * about box. Each test opens its dialog through a DialogDriver, works on the widgets in the steps
 * and checks the effect on the editor, the settings or the caller's data. The last test opens all
 * dialogs of the id range in both skins and uses clippedTexts to look for texts without enough
 * room.
 */
#include "dialogs/dialog_driver.h"
#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "host/document/text_cursor.h"
#include "host/shell/skin.h"
#include "model/project.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QWindow>

namespace {

/// The texts of the visible labels and buttons that have less room than they need.
QStringList clippedTexts(const QWidget* dialog)
{
    QStringList texts;
    for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        // Hidden widgets are skipped because they need no room at the moment, so a caller has to
        // bring up one page after another.
        if (!widget->isVisible() || (!label && !qobject_cast<const QAbstractButton*>(widget)))
            continue;
        // A label that wraps its words can live with any width, so only the height it needs at its
        // present width counts. Other widgets are measured by their size hint.
        const QSize needed =
            label && label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : widget->sizeHint();
        // A widget of fixed size is exempt from the size comparison, but like the others it must
        // still lie within its parent.
        const bool isFixed = widget->minimumSize() == widget->maximumSize();
        const bool fits = isFixed || (widget->width() >= needed.width() && widget->height() >= needed.height());
        if (!fits || !widget->parentWidget()->rect().contains(widget->geometry()))
            texts << widget->property("text").toString();
    }
    return texts;
}

} // namespace

class SmallDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void opensNothingForAnUnknownIdOrWithoutAnEditor()
    {
        DialogDriver driver;
        // 0 and 11 are ids without a dialog.
        QVERIFY(!KxOrvDialogBase::showDialog(0, driver.window()) && !KxOrvDialogBase::showDialog(11, driver.window()));
        // Without a module there is no editor whose lines could be counted, so nothing opens. The
        // about box needs none; with empty steps it is still open at the end, hence true, and
        // run() then closes it.
        QVERIFY(!driver.run(dlgGotoLine, [] {}));
        QVERIFY(driver.run(dlgAbout, [] {}));
        QVERIFY(!driver.dialog());
    }

    void goesToALineOfTheModule()
    {
        DialogDriver driver;
        // 119 line breaks make 120 lines.
        CodeModule* module = driver.addModule(QString(119, '\n'));
        driver.run(dlgGotoLine, [&] {
            // The field starts with the caret's line, counted from 1 and selected, so that typing
            // replaces it.
            QCOMPARE(driver.find<QLineEdit>()->selectedText(),
                     QString::number(driver.edit()->textCursor().blockNumber() + 1));
            retype(driver.find<QLineEdit>(), "121");
            // 121 is beyond the last line, so the third digit is refused and 12 remains.
            QCOMPARE(driver.find<QLineEdit>()->text(), "12");
            // A line added while the dialog is open must raise the limit shown in the label to
            // 121.
            module->insertAtCaret("\n");
            QCOMPARE(driver.find<QLabel>()->text(), "Line number (1-121)");
            QTest::keyClick(driver.find<QLineEdit>(), Qt::Key_Return);
        });
        QCOMPARE(driver.edit()->textCursor().blockNumber(), 11);
    }

    void listsWindowsNewestFirstAndShowsTheChosenOne()
    {
        DialogDriver driver;
        CodeModule* module = driver.addModule();
        driver.addForm();
        driver.run(dlgAllWindows, [&] {
            auto* list = driver.find<QListWidget>();
            QCOMPARE(list->count(), 2);
            // The form was added after the module and therefore stands first. One press of Down
            // selects the module in row 1.
            QVERIFY(list->item(0)->text().endsWith("UserForm1 (Forms)"));
            QVERIFY(list->item(1)->text().endsWith("Module1 (Sources)"));
            QTest::keyClick(list, Qt::Key_Down);
            driver.ok();
        });
        QCOMPARE(driver.window()->currentCodeEditor()->moduleCode(), module);
    }

    void addsOnlyAProcedureThatHasAName()
    {
        DialogDriver driver;
        const CodeModule* module = driver.addModule();
        driver.run(dlgAddProcedure, [&] {
            // With no name typed, OK adds nothing and the dialog has to stay open for the second
            // attempt.
            driver.ok();
            QCOMPARE(module->text(), "");
            retype(driver.find<QLineEdit>(), "Init");
            driver.ok();
        });
        QVERIFY(module->text().contains("function Init()"));
    }

    void findMessageIsPlainTextAndCanBeSwitchedOff()
    {
        DialogDriver driver;
        // Both the tags and the placeholder must reach the label unchanged, since the text may
        // come from the user's search.
        QStringList texts = {"<b>%1</b>"};
        const auto steps = [&] {
            QCOMPARE(driver.find<QLabel>()->text(), texts[0]);
            QCOMPARE(driver.find<QLabel>()->textFormat(), Qt::PlainText);
            // The steps end without OK, so the click alone must be enough to switch the message
            // off.
            driver.find<QCheckBox>()->click();
        };
        driver.run(dlgFindReplaceMessage, steps, &texts);
        QVERIFY(!driver.window()->cmdMgr()->findReplaceMgr()->showMessage());
    }

    void inputBoxAnswersOnlyOnOk()
    {
        DialogDriver driver;
        BSTR result = nullptr;
        vloInputRequest request(&result, u"<i>Name?</i>", u"Title [*]", u"Ann");
        // 1440 units are one inch, so the dialog must open at as many pixels from the left as the
        // screen has dots per inch: 96 at 96 dpi.
        request.x = 1440;
        const auto cancel = [&] {
            QCOMPARE(driver.dialog()->x(), driver.dialog()->logicalDpiX());
            QCOMPARE(driver.find<QLabel>()->textFormat(), Qt::PlainText);
            // Qt treats [*] in a window title as a placeholder for the modified mark. The title is
            // therefore read from the native window handle, where the characters must appear
            // literally.
            QCOMPARE(driver.dialog()->windowHandle()->title(), "Title [*]");
            QCOMPARE(driver.find<QLineEdit>()->text(), "Ann");
            driver.cancel();
        };
        driver.run(dlgInputBox, cancel, &request);
        // Cancelling leaves the caller's pointer null, which tells it apart from an answer.
        QVERIFY(!result);

        driver.run(
            dlgInputBox, [&] { driver.ok(); }, &request);
        QCOMPARE(fromWide(result), "Ann");
        // The answer is a newly allocated string that belongs to the caller, who has to free it.
        SysFreeString(result);
    }

    void aboutBoxIsDraggedByItsTitleRowAndClosedByItsIcon()
    {
        DialogDriver driver;
        QVERIFY(!driver.run(dlgAbout, [&] {
            const QImage icon = driver.find<QPushButton>("Close")->icon().pixmap(16).toImage();
            // A pixmap can exist and still be empty, so the pixel at its centre must also be
            // visible.
            QVERIFY(!icon.isNull() && icon.pixelColor(icon.rect().center()).alpha() > 0);
            QDialog* box = driver.dialog();
            // The same drag is tried below the title row and inside it: at y 100 the box stays
            // put, at y 10 it moves by 30.
            for (int y : {100, 10}) {
                const QPoint before = box->pos();
                QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, {300, y});
                QTest::mouseMove(box->windowHandle(), {330, y});
                // The box has followed the mouse by 30 pixels, so the pointer is at x 300 again
                // within the window.
                QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, {300, y});
                QCOMPARE(box->pos() - before, QPoint(y == 10 ? 30 : 0, 0));
            }
            driver.find<QPushButton>("Close")->click();
        }));
    }

    void nothingIsClippedInEitherSkin()
    {
        DialogDriver driver;
        IKJSProject* project = &driver.addProject({"function Main() {}"});
        const QString longText = QStringLiteral("A text that is too long for one line. ").repeated(8);
        QStringList texts = {longText, longText};
        // No place for the result is given, as these steps never press OK.
        vloInputRequest request(nullptr, toWide(longText), nullptr, nullptr);
        // Dialogs missing from this map get a null argument through value().
        const QMap<int, void*> arguments = {{dlgProjectProperty, project},
                                            {dlgProjectPassword, project},
                                            {dlgFindReplaceMessage, &texts},
                                            {dlgInputBox, &request}};
        const auto checkEveryPage = [&] {
            auto* stack = driver.dialog()->findChild<QStackedWidget*>();
            // A dialog without a stack of pages is checked once as it stands.
            for (int page = 0; page < (stack ? stack->count() : 1); ++page) {
                if (stack)
                    stack->setCurrentIndex(page);
                // The layout of the new page has to be done before sizes are measured.
                QCoreApplication::processEvents();
                // Comparing the joined texts with an empty string makes a failure print the
                // clipped ones.
                QCOMPARE(clippedTexts(driver.dialog()).join('\n'), "");
            }
        };
        for (bool dark : {false, true}) {
            KAppSkin::current()->setDark(dark);
            // Relies on the dialog ids being consecutive from dlgOption to dlgInputBox. The steps
            // close nothing, so run() must return true; false would mean that a dialog did not
            // open.
            for (int id = dlgOption; id <= dlgInputBox; ++id)
                QVERIFY(driver.run(static_cast<DialogId>(id), checkEveryPage, arguments.value(id)));
        }
    }
};

ORV_TEST(SmallDialogsTest)
#include "small_dialogs_test.moc"
