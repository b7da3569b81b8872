/*
 * Works the form designer's canvas with tools, clicks, drags, keys and commands, and checks the
 * tree of control data that results, along with the selection, the undo steps and the form's XML.
 * Each case starts with a fixture of its own, whose points are given in form coordinates and
 * turned into canvas coordinates by onCanvas(). Names such as Label1 and default sizes such as 120
 * by 40 are part of what is expected, so later points in a case depend on earlier drops. In-place
 * editing starts only after the double-click interval, which is why some cases wait for focus and
 * others change the interval.
 */
#include "designer_fixture.h"
#include "editor/code_edit.h"
#include "formdesigner/page_dialogs.h"
#include "framework/commands/command.h"
#include "host/controls/in_place_editors.h"
#include "host/shell/tool_button.h"
#include "model/document.h"
#include "model/project.h"
#include "support/item_text_style.h"
#include "support/modal.h"
#include "support/test_main.h"
#include "support/text_recorder.h"

#include <QClipboard>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTemporaryDir>

#include <limits>

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void aToolCreatesOneControlByClickOrBand()
    {
        DesignerFixture f;
        f.chooseTool("itemCommandButton");
        f.click({20, 30});
        QCOMPARE(f.root->child(0)->geometryDP(), QRect(20, 30, 120, 40));
        // The tool serves for one control, then the arrow is current again.
        QCOMPARE(f.window()->toolBox()->currentTool()->objectName(), "itemArrow");

        f.chooseTool("itemFrame");
        // Drawn from the bottom right to the top left. Both corners belong to the control, so 200
        // to 400 makes a width of 201.
        f.sweep({400, 300}, {200, 100});
        f.chooseTool("itemLabel");
        // A band without extent gives the default size, as a click does. The point lies in the
        // frame, so the position becomes relative to it: 220 - 200 = 20 and 130 - 100 = 30.
        f.sweep({220, 130}, {220, 130});
        const KJsControlData* frame = f.root->child(1);
        QCOMPARE(frame->geometryDP(), QRect(200, 100, 201, 201));
        QCOMPARE(frame->child(0)->geometryDP(), QRect(20, 30, 120, 40));

        const QString xml = f.module->form().toXml();
        // Takes back the label and the frame and brings them back; the label has to return to the
        // frame for the XML to match.
        for (const int id : {cmdUndo, cmdUndo, cmdRedo, cmdRedo})
            QVERIFY(f.trigger(id));
        QCOMPARE(f.module->form().toXml(), xml);
    }

    void aFormOfEveryToolSurvivesSaveExportAndImport()
    {
        DesignerFixture f;
        // Each drop is 20 pixels up and left of the one before, from (470, 350) to (150, 30) for
        // the seventeenth. So its point is clear of the containers already there, and everything
        // stays a direct child of the form.
        for (const KToolButton* tool : f.window()->toolBox()->findChildren<KToolButton*>())
            f.drop(KxOrvToolBoxWidget::controlTypeOf(tool), QPoint(470, 350) - QPoint(20, 20) * f.root->childCount());
        QCOMPARE(f.root->childCount(), 17);
        const QString xml = f.module->form().toXml();

        const QTemporaryDir folder;
        const QString formFile = folder.filePath("UserForm1.uf");
        QString text;
        QVERIFY(f.ide().documents().first()->saveAs(folder.filePath("a.zdoc"), &text));
        // From here on the form is reached through the reopened project, since what the fixture
        // pointed to belonged to the earlier session.
        f.restart();
        Project& project = f.workbench().actions().open(folder.filePath("a.zdoc"))->project();
        QCOMPARE(project.exportModule(formFile, project.formModules().first()), FileResult::Ok);
        // Removing the module first makes sure that the comparison below reads the imported form
        // and not the one it was exported from.
        project.formModules().first()->remove();
        QCOMPARE(project.importModule(formFile, &text), FileResult::Ok);
        QCOMPARE(project.formModules().first()->form().toXml(), xml);
    }

    void dropsThatCreateNothing()
    {
        DesignerFixture f;
        for (const int type : {int(ctArrow), int(ctNone), 99})
            QVERIFY(!f.drop(type, {50, 50}));
        // A refused drop must not leave an undo step behind.
        QVERIFY(!f.canvas->canUndo());
        QVERIFY(f.drop(ctMultiPage, {50, 50}));
        // Ten pixels below the top of the MultiPage a drop creates nothing; fifty pixels below it,
        // the label goes into the page and not into the MultiPage itself.
        QVERIFY(!f.drop(ctLabel, {60, 60}));
        QCOMPARE(f.drop(ctLabel, {60, 100})->parent()->name(), "Page1");
    }

    void aStretchReleasedOutsideTheFormIsIssuedOnce()
    {
        DesignerFixture f;
        const KJsControlData* button = f.drop(ctCommandButton, {300, 100});
        // The button spans 300 to 420, so the drag takes hold of its right edge at half height and
        // adds 100 pixels. A single undo then has to restore the full change.
        f.sweep({420, 120}, {520, 120});
        QCOMPARE(button->widthDP(), 220);
        QVERIFY(f.trigger(cmdUndo));
        QCOMPARE(button->widthDP(), 120);
    }

    void selectsByBandAndWithCtrl()
    {
        DesignerFixture f;
        KJsControlData* a = f.drop(ctLabel, {20, 20});
        KJsControlData* b = f.drop(ctLabel, {20, 80});
        KJsControlData* c = f.drop(ctLabel, {20, 140});
        // The band covers only the right part of the first two labels, from x = 100 on, and that
        // is enough to select them.
        f.sweep({200, 10}, {100, 90});
        QCOMPARE(f.selection->currentSelected(), QVector({a, b}));
        // Ctrl adds the third label, which was not selected, and then takes out the first, which
        // was.
        f.click({50, 160}, Qt::ControlModifier);
        f.click({50, 40}, Qt::ControlModifier);
        QCOMPARE(f.selection->currentSelected(), QVector({b, c}));
    }

    void everyCtrlDragDuplicatesOnce()
    {
        DesignerFixture f;
        f.drop(ctLabel, {20, 20});
        for (int count = 2; count <= 3; ++count) {
            QTest::mousePress(f.canvas, Qt::LeftButton, Qt::ControlModifier, f.onCanvas({50, 40}));
            // The first move makes the copy; the second belongs to the same drag and must not make
            // another.
            for (const int x : {60, 70}) {
                QMouseEvent move(QEvent::MouseMove, f.onCanvas({x, 40}), {}, Qt::LeftButton, Qt::ControlModifier);
                QApplication::sendEvent(f.canvas, &move);
            }
            QCOMPARE(f.root->childCount(), count);
            QVERIFY(!f.selection->activeControl()->isHidden());
        }
        QTest::mouseRelease(f.canvas, Qt::LeftButton);
    }

    void tabStepsThroughTheControls()
    {
        DesignerFixture f;
        f.drop(ctFrame, {200, 20});
        f.drop(ctTextEdit, {20, 20});
        f.drop(ctLabel, {210, 60});
        // The order follows the position and the nesting, not the order of creation: TextEdit1 is
        // left of Frame1, Label1 comes after the frame that holds it, and then it starts over.
        for (const char* name : {"TextEdit1", "Frame1", "Label1", "TextEdit1"}) {
            QTest::keyClick(f.window()->windowHandle(), Qt::Key_Tab);
            QCOMPARE(f.selection->activeControl()->name(), name);
            QVERIFY(f.canvas->hasFocus());
        }
    }

    void directChangesMarkTheFormModified()
    {
        DesignerFixture f;
        f.drop(ctLabel, {200, 20});
        const KJsControlData* label = f.drop(ctLabel, {20, 20});
        Project& project = *static_cast<Project*>(f.module->project());
        const std::function<void()> changes[] = {
            [&] { QTest::keyClick(f.canvas, Qt::Key_Right); },
            [&] { f.trigger(cmdSendToBack); },
            [&] {
                // The first change moved the label by 10, from 20 to 30.
                QCOMPARE(label->geometryDP().x(), 30);
                f.click({400, 300});
                // A click that only changes the selection must leave the form unmodified; the
                // layout command after it is what counts for this step.
                QVERIFY(!project.isModified());
                f.trigger(cmdVLayout);
            },
        };
        for (const auto& change : changes) {
            // Reset before each change, so that none passes on the strength of an earlier one.
            project.setModified(false);
            change();
            QVERIFY(project.isModified());
        }
    }

    void editsTextInPlaceAsOneStep()
    {
        DesignerFixture f;
        const KJsControlData* button = f.drop(ctCommandButton, {20, 20});
        auto* editor = f.canvas->findChild<QLineEdit*>();
        // Escape comes first: its text must be dropped, which the caption check at the start of
        // the second pass confirms.
        for (const Qt::Key end : {Qt::Key_Escape, Qt::Key_Return}) {
            QCOMPARE(button->caption(), "CommandButton1");
            f.click({80, 40});
            QTRY_VERIFY(editor->hasFocus());
            editor->selectAll();
            QTest::keyClicks(editor, "Go");
            QTest::keyClick(editor, end);
            QVERIFY(f.canvas->hasFocus());
        }
        QCOMPARE(button->caption(), "Go");
        QVERIFY(f.trigger(cmdUndo));
        QCOMPARE(button->caption(), "CommandButton1");
        // The second undo takes back the drop itself. Nothing is left after it, so the edit ended
        // by Escape left no step.
        QVERIFY(f.trigger(cmdUndo));
        QVERIFY(!f.canvas->canUndo());
    }

    // A caption may hold anything, a whole file among it; the time to draw it grows with what is laid out.
    void drawsOnlyWhatFitsOfALongText()
    {
        DesignerFixture f;
        QString words;
        while (words.size() < 1'000'000)
            words += "lorem ipsum dolor sit amet ";
        const struct
        {
            KJsControlType type;
            QPoint at;
        } controls[] = {{ctLabel, {10, 10}},     {ctCheckBox, {140, 10}}, {ctCommandButton, {270, 10}},
                        {ctTextEdit, {10, 60}},  {ctListBox, {140, 60}},  {ctFrame, {300, 60}},
                        {ctMultiPage, {10, 220}}};
        for (const auto& control : controls) {
            KJsControlData* added = f.drop(control.type, control.at);
            QVERIFY(added);
            if (control.type == ctListBox)
                added->setProperty(propList, QStringList{words});
            else
                (control.type == ctMultiPage ? added->child(0) : added)->setProperty(propCaption, words);
        }
        f.root->setProperty(propCaption, words);

        const QStringList texts = TextRecorder::textsOf(f.canvas);
        // The title, and every control but the label, whose lines are cut by its bottom.
        QVERIFY(texts.filter(QRegularExpression(QString::fromUtf16(u"^lorem ipsum.*\u2026$"))).size() >= 7);
        for (const QString& text : texts)
            QVERIFY2(text.size() < f.canvas->width() && !text.contains(u'\n'), qPrintable(text.left(100)));
        QVERIFY(texts.join(QString()).size() < 20 * f.canvas->width());
    }

    // The drop-down list of a ComboBox, as its items, may hold megabytes.
    void theDropDownListShowsOneLineOfALongItem()
    {
        DesignerFixture f;
        QString words;
        while (words.size() < 100'000)
            words += "lorem ipsum dolor sit amet ";
        KJsControlData* box = f.drop(ctComboBox, {20, 20});
        QVERIFY(box->setProperty(propList, QStringList{"a", words, "b"}));
        const QRect place = box->formRectDP();
        // On its arrow.
        f.click({place.right() - 5, place.center().y()});
        // The list may not exist before the click, hence the test for null ahead of isVisible().
        QTRY_VERIFY(f.canvas->findChild<QListWidget*>() && f.canvas->findChild<QListWidget*>()->isVisible());
        auto* list = f.canvas->findChild<QListWidget*>();

        // The list's own style lays out all that it is given of a row, whatever it shows of it.
        ItemTextStyle style;
        // The style is declared after the fixture and so is destroyed before it, which takes it
        // off its parent; the list will not delete it a second time.
        style.setParent(list);
        list->setStyle(&style);
        list->doItemsLayout();
        list->viewport()->repaint();
        // Taken off before the checks, since a failing one returns at once and destroys the style
        // while the list still exists.
        list->setStyle(nullptr);
        QVERIFY(!style.texts.filter(QRegularExpression(QString::fromUtf16(u"^lorem ipsum.*\u2026$"))).isEmpty());
        for (const QString& text : qAsConst(style.texts))
            QVERIFY2(text.size() < list->width(), qPrintable(text.left(100)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        // The row shows a shortened text, but choosing it must hand over the whole item.
        QCOMPARE(box->text(), words);
    }

    void aDoubleClickOnASelectedControlShowsItsProcedure()
    {
        DesignerFixture f;
        f.drop(ctTextEdit, {20, 20});
        QTest::mouseDClick(f.window()->windowHandle(), Qt::LeftButton, {},
                           f.canvas->mapTo(f.window(), f.onCanvas({80, 40})));
        const QVector<IKJSFunction*> functions = itemsOf(f.module->project()->functions());
        QCOMPARE(functions.size(), 1);
        // The name joins the form, the control and the event, which is Change for a TextEdit and
        // Click for a CommandButton.
        QCOMPARE(fromWide(functions.first()->name()), "UserForm1_TextEdit1_Change");
    }

    // Between a user's two clicks the event loop runs; what shows up under the pointer then takes the second one.
    void theFirstClickOfADoubleClickOpensNoEditor()
    {
        DesignerFixture f;
        const KJsControlData* button = f.drop(ctCommandButton, {20, 20});
        QWindow* window = f.window()->windowHandle();
        const QPoint at = f.canvas->mapTo(f.window(), f.onCanvas({80, 40}));
        QWidget* editor = f.canvas->findChild<QLineEdit*>();
        // A click that no second one follows edits the text.
        f.click({80, 40});
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_Escape);

        QStyleHints* hints = QGuiApplication::styleHints();
        const int interval = hints->mouseDoubleClickInterval();
        // However long the loop runs, the second click then still makes a double click.
        hints->setMouseDoubleClickInterval(std::numeric_limits<int>::max());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        // Kept for later instead of checked here: a failing check returns from the function, and
        // the interval would stay at its maximum for the cases that follow.
        const bool editorShown = editor->isVisible();
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        hints->setMouseDoubleClickInterval(interval);
        QVERIFY(!editorShown);
        // The double click leads to the code editor.
        QCOMPARE(QApplication::focusWidget(), f.edit());
        const QVector<IKJSFunction*> functions = itemsOf(f.module->project()->functions());
        QCOMPARE(functions.size(), 1);
        QCOMPARE(fromWide(functions.first()->name()), "UserForm1_CommandButton1_Click");
        QCOMPARE(button->caption(), "CommandButton1");
    }

    // The editor waits for the double-click interval to pass, but a key does not wait: it goes to the text.
    void aKeyInTheWaitForASecondClickEditsTheText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        // The text cursor stands before the "C", so Del removes that letter and the "x" of the
        // last row goes in front of it. The arrows change neither the text nor, as the case
        // checks, the control's position.
        QTest::newRow("Del") << int(Qt::Key_Delete) << "ommandButton1";
        QTest::newRow("Right") << int(Qt::Key_Right) << "CommandButton1";
        QTest::newRow("Down") << int(Qt::Key_Down) << "CommandButton1";
        QTest::newRow("letter") << int(Qt::Key_X) << "xCommandButton1";
    }

    void aKeyInTheWaitForASecondClickEditsTheText()
    {
        QFETCH(int, key);
        DesignerFixture f;
        const KJsControlData* button = f.drop(ctCommandButton, {20, 20});
        const QRect place = button->geometryDP();
        QWidget* editor = f.canvas->findChild<QLineEdit*>();
        QStyleHints* hints = QGuiApplication::styleHints();
        const int interval = hints->mouseDoubleClickInterval();
        // A minute is long enough that the editor cannot open by itself during the case; only the
        // key can bring it up.
        hints->setMouseDoubleClickInterval(60000);
        // Left of the centred caption, so that the text cursor stands before its first character.
        f.click({25, 30});
        QTest::keyClick(f.window()->windowHandle(), Qt::Key(key));
        hints->setMouseDoubleClickInterval(interval);

        QVERIFY(editor->hasFocus());
        // Del must not reach the canvas as a command to delete the control, nor an arrow as one to
        // move it.
        QCOMPARE(f.root->childCount(), 1);
        QCOMPARE(button->geometryDP(), place);
        QTEST(button->caption(), "caption");
    }

    void pastesAtTheLastClickUnderNewNames()
    {
        DesignerFixture f;
        f.drop(ctFrame, {10, 10});
        f.drop(ctLabel, {20, 40});
        // Hits the frame above the label, so that the frame is copied with its content.
        f.click({80, 15});
        QVERIFY(f.trigger(cmdCopy));
        f.click({250, 100});
        // The click on the empty form left the form itself selected, and that cannot be cut.
        QVERIFY(!f.trigger(cmdCut));
        QVERIFY(f.trigger(cmdPaste));
        QCOMPARE(f.childNames(f.root), QStringList({"Frame1", "Frame2"}));
        QCOMPARE(f.childNames(f.root->child(1)), QStringList{"Label2"});
        // The frame is pasted at the click, (250, 100), and its label keeps its offset of (10, 30)
        // from the frame's corner.
        QCOMPARE(f.root->child(1)->child(0)->formRectDP().topLeft(), QPoint(260, 130));
    }

    void aDeepClipboardPastesNothing()
    {
        DesignerFixture f;
        f.drop(ctFrame, {10, 10});
        QVERIFY(f.trigger(cmdCopy));
        // The format's name is taken from a real copy, so the data made below is offered under the
        // name that the canvas uses.
        const QString format = QApplication::clipboard()->mimeData()->formats().first();
        f.click({250, 100});
        QTest::keyClick(f.canvas, Qt::Key_V, Qt::ControlModifier);
        // An ordinary paste by the same key works, which shows that the later one fails because of
        // its content.
        QCOMPARE(f.root->childCount(), 2);
        const QString before = f.module->text();

        auto* deep = new QMimeData;
        deep->setData(format, "<Controls>" + QByteArray("<Frame Name='f'>").repeated(100'000)
                                  + QByteArray("</Frame>").repeated(100'000) + "</Controls>");
        // The clipboard takes ownership of the data.
        QApplication::clipboard()->setMimeData(deep);
        f.click({250, 300});
        QTest::keyClick(f.canvas, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.module->text(), before);
    }

    void ordersSeveralControlsTogether()
    {
        DesignerFixture f;
        QVector<KJsControlData*> c;
        for (int i = 0; i < 5; ++i)
            c << f.drop(ctLabel, {10, 10 + 50 * i});
        // Selected in mixed order on purpose: the moved controls must keep their order among
        // themselves.
        f.selection->setSelected({c[4], c[1], c[3]});
        // Labels 2, 4 and 5 are selected. One step forward only label 2 can pass an unselected
        // one, which turns 12345 into 13245. At the back they stand as 245, and one more step
        // backward changes nothing.
        const QPair<int, QString> steps[] = {{cmdBringForward, "13245"},
                                             {cmdSendToBack, "24513"},
                                             {cmdSendBackward, "24513"},
                                             {cmdBringToFront, "13245"}};
        for (const auto& [command, order] : steps) {
            QVERIFY(f.trigger(command));
            QCOMPARE(f.childNames(f.root).join("").remove("Label"), order);
        }
    }

    void enablesTheLayoutsThatApply()
    {
        DesignerFixture f;
        KJsControlData* a = f.drop(ctLabel, {10, 10});
        KJsControlData* b = f.drop(ctLabel, {10, 60});
        KJsControlData* row = f.drop(ctHLayout, {200, 10});
        KJsControlData* inRow = f.drop(ctLabel, {220, 30});
        KJsControlData* pages = f.drop(ctMultiPage, {10, 120});
        // The letters stand for the horizontal layout, the vertical layout and deleting a layout.
        // Laying out takes several controls with one parent, or a container; deleting takes a
        // layout or a control in one.
        const QPair<QVector<KJsControlData*>, QString> cases[] = {
            {{a}, "---"},        {{a, b}, "HV-"},   {{inRow}, "--D"}, {{row}, "--D"},
            {{a, inRow}, "---"}, {{f.root}, "HV-"}, {{pages}, "HV-"}};
        for (const auto& [selected, expected] : cases) {
            f.selection->setSelected(selected);
            const auto mark = [&f](int id, char letter) { return QChar(f.command(id)->isEnabled() ? letter : '-'); };
            QCOMPARE(QString() + mark(cmdHLayout, 'H') + mark(cmdVLayout, 'V') + mark(cmdDeleteLayout, 'D'), expected);
        }
    }

    void addsRenamesMovesAndDeletesPages()
    {
        DesignerFixture f;
        KJsControlData* pages = f.drop(ctMultiPage, {10, 10});
        QVERIFY(f.trigger(cmdAddPage));
        ModalResponder user([](QWidget* dialog) {
            if (auto* order = qobject_cast<KxPageMoveDialog*>(dialog)) {
                order->findChild<QListWidget*>()->setCurrentRow(2);
                // Two moves bring the third page to the top; the third move has to leave it there.
                for (int i = 0; i < 3; ++i)
                    order->onBtnMoveUpClicked();
            } else {
                QTest::keyClicks(dialog->findChild<QLineEdit*>(), "Last");
            }
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(f.trigger(cmdRenamePage));
        QTRY_COMPARE(pages->child(2)->caption(), "Last");
        QVERIFY(f.trigger(cmdMovePage));
        // Renaming changed the caption only, so the page is still found under the name Page3.
        QTRY_COMPARE(f.childNames(pages), QStringList({"Page3", "Page1", "Page2"}));

        // After the move the second tab belongs to Page1.
        f.click(static_cast<KJsMultiPageData*>(pages)->tabRects()[1].center());
        QVERIFY(f.trigger(cmdDelPage));
        QCOMPARE(f.childNames(pages), QStringList({"Page3", "Page2"}));
        QVERIFY(f.trigger(cmdDelPage) && f.trigger(cmdDelPage));
        // With its last page gone the MultiPage has nothing to delete and nothing to lay out.
        QVERIFY(!f.trigger(cmdDelPage) && !f.trigger(cmdHLayout));
    }

    void theWholeFormCanBeScrolledToAfterAResize()
    {
        DesignerFixture f;
        f.root->setHeight(f.root->height() * 3);
        f.window()->resize(1000, 700);
        QCoreApplication::processEvents();
        // The minimum height has to reach beyond the form's lower edge, or the end of the form
        // could not be scrolled into view.
        QVERIFY(f.canvas->minimumHeight() > f.onCanvas(f.root->formRectDP().bottomLeft()).y());
    }

    void answersWhetherAGlobalPointIsOnIt()
    {
        DesignerFixture f;
        for (const QPoint& point : {QPoint(10, 10), QPoint(-10, 10)}) {
            // The local position is left empty, so the answer can come only from the global one.
            const QMouseEvent mouse(QEvent::MouseMove, {}, f.canvas->mapToGlobal(point), Qt::NoButton, {}, {});
            KGlobalPointQueryEvent query(&mouse);
            QVERIFY(QApplication::sendEvent(f.canvas, &query));
            QCOMPARE(query.result, point.x() > 0);
        }
    }

    void theFormMayGoWhileItsTextIsEdited()
    {
        DesignerFixture f;
        f.drop(ctLabel, {20, 20});
        f.click({80, 40});
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "x");
        // A QPointer becomes null when its widget is deleted, so it can be asked safely after the
        // module is gone.
        const QPointer<QWidget> canvas = f.canvas;
        // The text typed above has not been confirmed yet when the form disappears beneath its
        // editor.
        f.module->remove();
        QTRY_VERIFY(!canvas);
    }
};

ORV_TEST(CanvasTest)
#include "canvas_test.moc"
