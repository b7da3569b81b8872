/*
 * Drives the property editor with real clicks and keys and checks what reaches the controls, the
 * rows and the selector. A test drops controls, which selects them, then edits rows through
 * PropertyFixture: open() clicks a value cell, type() leaves the text pending in the editor, and
 * enter() commits it and waits for the editor to go. Sizes are typed in points but stored in EMU,
 * 12700 to the point, and read back in pixels by widthDP() and heightDP(). Each test builds its
 * own fixture, so no selection or open editor carries over.
 */
#include "designer_fixture.h"
#include "formdesigner/properties/property_delegate.h"
#include "formdesigner/properties/property_tree_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "support/item_text_style.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>

namespace {

class PropertyFixture : public DesignerFixture
{
public:
    // The helpers below work on the alphabetical tree; the tree by category is a separate widget
    // with rows of its own.
    KxOrvPropertyTreeWidget* tree = window()->findChild<KxOrvPropertyTreeWidget*>("alphaOrderTreeWidget");
    QComboBox* selector = window()->findChild<QComboBox*>("cbSelected");

    // The property must have a row in the current selection, since rowOf() answers null for one
    // that has none.
    QString shown(KJSControlPropertyId id) const { return tree->rowOf(id)->text(valueColumn); }

    QPoint cell(KJSControlPropertyId id, PropertyColumn column) const
    {
        // Scrolling comes first: the item's rectangle is in viewport coordinates and moves with
        // the scroll position.
        tree->scrollToItem(tree->rowOf(id));
        return {tree->columnViewportPosition(column) + 10, tree->visualItemRect(tree->rowOf(id)).center().y()};
    }

    // Answers the editor.
    QWidget* open(KJSControlPropertyId id) const
    {
        // The click starts the editing and moves the focus, which is how the editor is found. For
        // a colour or a font it opens a dialog instead.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(id, valueColumn));
        return QApplication::focusWidget();
    }

    void type(KJSControlPropertyId id, const QString& text) const { QTest::keyClicks(open(id), text); }

    void enter(KJSControlPropertyId id, const QString& text) const
    {
        type(id, text);
        // Item editors are deleted later, not on Return itself. The QPointer turns null once that
        // has happened, so the next open() cannot meet the old editor.
        const QPointer<QWidget> editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
    }
};

} // namespace

class PropertyEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void tabAppliesAValueAndGoesOn()
    {
        PropertyFixture f;
        const KJsControlData* label = f.drop(ctLabel, {10, 10});
        f.type(propLeft, "30");
        // Sent to the native window rather than to the editor, so the key takes the whole route
        // through the window before it reaches the focus widget.
        QTest::keyClick(f.window()->windowHandle(), Qt::Key_Tab);
        QTRY_COMPARE(label->x(), 30 * 12700);
        // Name is the row that follows Left for a label, and its editor must be open without
        // another click.
        QVERIFY(f.tree->isPersistentEditorOpen(f.tree->rowOf(propName), valueColumn));
    }

    void appliesTypedValues()
    {
        PropertyFixture f;
        const KJsControlData* edit = f.drop(ctTextEdit, {10, 10});
        // The fraction is cut off, not rounded: 12.7 becomes 12 points, where rounding would give
        // 13.
        f.enter(propLeft, "12.7");
        QCOMPARE(edit->x(), 12 * 12700);
        // Only the first character of the text is kept.
        f.enter(propPasswordChar, "Name");
        QCOMPARE(f.shown(propPasswordChar), "N");
        f.enter(propName, "secret");
        QCOMPARE(f.selector->currentText(), "secret");

        // No Return here: a caption reaches the control while it is still being typed, and the
        // Value row follows it.
        f.type(propCaption, "live");
        QCOMPARE(edit->text(), "live");
        QCOMPARE(f.shown(propValue), "live");

        const KJsControlData* list = f.drop(ctListBox, {200, 10});
        // The blank between the commas counts as an entry, so the rows are a, blank and b, and b
        // is row 2.
        f.enter(propList, "a,,b");
        f.enter(propValue, "b");
        QCOMPARE(list->value().value<KORVControlRowValue>().row, 2);

        // Emptied, the list holds no entries rather than one blank entry that nobody typed.
        const QPointer<QWidget> editor = f.open(propList);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
        QCOMPARE(list->property(propList).toStringList(), QStringList());
    }

    void aRefusedValueGivesItsMessage()
    {
        PropertyFixture f;
        f.drop(ctLabel, {10, 10});
        // Compared at the end, this shows that none of the refused values left a trace anywhere in
        // the form.
        const QString xml = f.module->form().toXml();
        ModalResponder user;
        int count = 0;
        // 50000 is out of range in points, though not in EMU.
        for (const char* text : {"abc", "-5", "50000", "1e30"}) {
            // In EMU, 50000 points are 635,000,000, which still fits a 32-bit integer, so a check
            // for overflow alone would let the value through.
            f.enter(propWidth, text);
            ++count;
            QTRY_COMPARE(user.count(), count);
            QVERIFY(user.lastText().contains("Width"));
            QCOMPARE(f.shown(propWidth), "90");
            // The message takes the activation away. The next edit finds its editor by the focus,
            // so the window must be active again first.
            f.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.window()));
        }
        QCOMPARE(f.module->form().toXml(), xml);
    }

    void aNameLongerThanAModulesIsRefused()
    {
        PropertyFixture f;
        const KJsControlData* box = f.drop(ctCheckBox, {10, 10});
        // 255 characters are the longest name accepted; one more is refused below.
        const QString longest(255, 'R');
        f.enter(propName, longest);
        QCOMPARE(box->name(), longest);

        ModalResponder user;
        const QPointer<QWidget> editor = f.open(propName);
        // The editor opens with its text selected. End drops the selection, so the x is appended
        // as character 256 instead of replacing the name.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "x");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(user.count(), 1);
        QCOMPARE(user.lastText(), "Property value invalid Name");
        QCOMPARE(box->name(), longest);
        QCOMPARE(f.shown(propName), longest);
    }

    void aLongValueShowsOneLineOfIt()
    {
        PropertyFixture f;
        KJsControlData* box = f.drop(ctCheckBox, {10, 10});
        // 12 characters repeated 100,000 times make 1.2 million, spread over as many lines as
        // there are repeats.
        const QString words = QString("lorem ipsum\n").repeated(100'000);
        box->setProperty(propCaption, words);
        // Going to the form and back makes the tree show the box afresh, with the caption set
        // behind its back.
        f.selection->setSelected({f.root});
        f.selection->setSelected({box});
        // The row still holds the full value; only the text handed over for painting is shortened.
        QCOMPARE(f.tree->rowOf(propCaption)->data(valueColumn, valueRole).toString(), words);

        // The style lays out all that it is given of a row, whatever it shows of it.
        ItemTextStyle style;
        style.setParent(f.tree);
        f.tree->setStyle(&style);
        // repaint() paints before it returns, so the texts are recorded by the next line.
        f.tree->viewport()->repaint();
        // The style is a local that dies before the fixture, so the tree must let go of it here.
        f.tree->setStyle(nullptr);
        // The text is cut at the first line break and an ellipsis marks the rest.
        QVERIFY(style.texts.contains(QString::fromUtf16(u"lorem ipsum\u2026")));
        for (const QString& text : qAsConst(style.texts))
            QVERIFY(text.size() < f.tree->width());
    }

    void lookingAtAValueChangesNothing()
    {
        PropertyFixture f;
        KJsControlData* a = f.drop(ctLabel, {10, 10});
        KJsControlData* b = f.drop(ctLabel, {10, 60});
        f.selection->setSelected({a, b});
        QVERIFY(!f.tree->rowOf(propName));
        QCOMPARE(f.selector->count(), 0);

        const QString xml = f.module->form().toXml();
        // Return is pressed with nothing typed. The labels differ in Top, 10 against 60, so
        // writing one shown value back to both would move one of them.
        for (const KJSControlPropertyId id : {propLeft, propTop, propCaption})
            f.enter(id, {});
        QCOMPARE(f.module->form().toXml(), xml);
    }

    void aPendingEditGoesToItsOwnControl()
    {
        PropertyFixture f;
        const KJsControlData* other = f.drop(ctLabel, {10, 100});
        const KJsControlData* edited = f.drop(ctLabel, {10, 10});
        f.type(propWidth, "30");
        // The point lies in the other label, so the selection changes while the editor still holds
        // the uncommitted 30.
        f.click({50, 120});
        // Carries out pending deletions now, so that the comparisons also cover what happens as
        // the old editor goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // 30 points are 40 pixels at 96 dpi. The other label keeps its 90 points, which are 120
        // pixels.
        QCOMPARE(edited->widthDP(), 40);
        QCOMPARE(other->widthDP(), 120);
        QCOMPARE(f.selector->currentText(), other->name());
    }

    void goesOnFromRowToRowOfTheControlInTheSelector()
    {
        PropertyFixture f;
        const KJsControlData* label = f.drop(ctLabel, {10, 10});
        f.click({300, 300});
        QCOMPARE(f.selector->currentText(), "UserForm1");
        // The click on the empty form made the form current; index 0 of the selector is the label
        // again.
        f.selector->setCurrentIndex(0);

        f.type(propWidth, "30");
        // Opening the next row commits the width. Applying it must neither close the new editor
        // nor take its focus.
        const QPointer<QWidget> next = f.open(propHeight);
        QTRY_COMPARE(label->widthDP(), 40);
        QVERIFY(next && next->hasFocus());
        f.enter(propHeight, "60");
        QCOMPARE(label->heightDP(), 80);
    }

    void choosesAndStepsEnumerations()
    {
        PropertyFixture f;
        const KJsControlData* bar = f.drop(ctScrollBar, {10, 10});
        QCOMPARE(f.shown(propOrientation), "-1 - fmOrientationAuto");
        // End jumps to the last entry of the list, and the choice is applied without Return.
        QTest::keyClick(f.open(propOrientation), Qt::Key_End);
        QTRY_COMPARE(bar->property(propOrientation), QVariant(orientationHorizontal));

        // A double click on the name steps to the next value. Orientation stands on its last one
        // and wraps round to Auto; Enabled goes to False.
        for (const KJSControlPropertyId id : {propOrientation, propEnabled})
            QTest::mouseDClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(id, nameColumn));
        QCOMPARE(bar->property(propOrientation), QVariant(orientationAuto));
        QCOMPARE(f.shown(propEnabled), "False");
    }

    void dialogsWriteOnlyWhenAccepted()
    {
        PropertyFixture f;
        const KJsControlData* label = f.drop(ctLabel, {10, 10});
        // Cancel comes first, so the checks that open the second round prove that it wrote
        // nothing.
        for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
            QCOMPARE(f.shown(propBackColor), "FFF0F0F0");
            QCOMPARE(label->font().pointSize(), 9);

            f.open(propBackColor);
            const QPointer<QColorDialog> colors = f.window()->findChild<QColorDialog*>();
            colors->setCurrentColor(Qt::red);
            ModalResponder::click(colors, button);
            // The dialog must be gone before the next round, or findChild() could answer the old
            // one.
            QTRY_VERIFY(!colors);

            f.open(propFont);
            const QPointer<QFontDialog> fonts = f.window()->findChild<QFontDialog*>();
            fonts->setCurrentFont(QFont("DejaVu Sans", 14));
            ModalResponder::click(fonts, button);
            QTRY_VERIFY(!fonts);
        }
        // The digits are alpha first, then red, green and blue: opaque red.
        QCOMPARE(f.shown(propBackColor), "FFFF0000");
        QCOMPARE(label->font().pointSize(), 14);
    }

    void renamesTheModuleWithTheForm()
    {
        PropertyFixture f;
        // With no control dropped, the rows are those of the form itself.
        f.enter(propName, "Order");
        QCOMPARE(fromWide(f.module->name()), "Order");
        QCOMPARE(f.shown(propName), "Order");
        QCOMPARE(f.selector->currentText(), "Order");
    }

    void anEnteredMultiPageShowsItsPage()
    {
        PropertyFixture f;
        f.drop(ctMultiPage, {10, 10});
        QCOMPARE(f.selector->currentText(), "MultiPage1");
        // The drop selects the MultiPage as a whole; a click inside it goes on to the page under
        // the pointer.
        f.click({30, 22});
        QCOMPARE(f.selector->currentText(), "Page1");
        QVERIFY(f.tree->rowOf(propCaption) && !f.tree->rowOf(propLeft));
    }

    void aCategoryStaysCollapsed()
    {
        PropertyFixture f;
        auto* categories = f.window()->findChild<QTreeWidget*>("categoryOrderTreeWidget");
        // Searches afresh on each call, because the headings change with the selection and a
        // pointer kept from before might be stale.
        const auto heading = [categories](int category) {
            for (int i = 0; i < categories->topLevelItemCount(); ++i) {
                if (categories->topLevelItem(i)->data(valueColumn, categoryRole) == category)
                    return categories->topLevelItem(i);
            }
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        heading(categoryBehavior)->setExpanded(false);
        f.drop(ctScrollBar, {10, 10});
        QVERIFY(!heading(categoryBehavior)->isExpanded());
        QVERIFY(heading(categoryData)->isExpanded());

        // Forgotten by a tree that lacks it, the category is new again to the next one.
        heading(categoryScroll)->setExpanded(false);
        // A label has no Scroll category, which makes the tree drop that heading along with its
        // collapsed state.
        f.drop(ctLabel, {100, 10});
        QVERIFY(!heading(categoryScroll));
        // Back to the scroll bar at 10, 10. Scroll comes back expanded, while Behavior has stayed
        // collapsed throughout.
        f.click({20, 30});
        QVERIFY(heading(categoryScroll)->isExpanded());
        QVERIFY(!heading(categoryBehavior)->isExpanded());
    }

    void followsTheCanvasThatTakesTheFocus()
    {
        PropertyFixture f;
        // A second form makes sure that the rows shown at the end belong to the canvas focused,
        // not to the form added last.
        f.addForm();
        f.addModule();
        QVERIFY(!f.tree->isEnabled());
        f.window()->findSubWindow(f.module->window())->requestShow();
        QTRY_VERIFY(f.canvas->hasFocus());
        QVERIFY(f.tree->isEnabled());
        QCOMPARE(f.shown(propName), "UserForm1");
    }

    void theFormMayGoUnderAPendingEdit()
    {
        PropertyFixture f;
        f.drop(ctLabel, {10, 10});
        f.type(propWidth, "30");
        // The form goes while an editor still holds text for one of its controls, so that text has
        // nowhere left to be written.
        f.module->remove();
        QTRY_COMPARE(f.tree->topLevelItemCount(), 0);
        // Switching to the other tab must also cope with having no form to show.
        f.window()->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
        QCOMPARE(f.selector->count(), 0);
    }
};

ORV_TEST(PropertyEditorTest)
#include "property_editor_test.moc"
