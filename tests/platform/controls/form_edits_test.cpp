/*
 * Tests edits of a form through FormRig, which holds the form, its selection and its commands. The
 * form's XML serves as its state: the random test notes it after each edit that changes it, walks
 * back through the notes with undo and forward again with redo. The other tests pin down single
 * edits, often with exact rectangles that rest on a form of 480 by 360 and on labels and buttons
 * of 120 by 40.
 */
#include "form_rig.h"
#include "support/test_main.h"

#include <QRandomGenerator>

namespace {

QStringList childNames(const KJsControlData* container)
{
    QStringList names;
    for (int i = 0; i < container->childCount(); ++i)
        names << container->child(i)->name();
    return names;
}

// One undoable edit of any kind on controls picked at random.
void randomEdit(FormRig& rig, QRandomGenerator& random)
{
    const auto point = [&] { return QPoint(random.bounded(1, 470), random.bounded(1, 350)); };
    KJsControlData* control = rig.selection->hitControl(point());
    rig.selection->setSelected({control});
    if (random.bounded(3) == 0 && control->parent()) {
        if (KJsControlData* sibling = control->parent()->child(random.bounded(3)))
            rig.selection->addSelect(sibling);
    }
    auto* pages = control->type() == ctMultiPage ? static_cast<KJsMultiPageData*>(control) : nullptr;

    switch (random.bounded(10)) {
    case 0:
    case 1:
        if (KJsControlData* container = rig.selection->containerForPaste())
            rig.add(kToolTypes[random.bounded(int(std::size(kToolTypes)))], container->formRectDP().center(),
                    container);
        break;
    case 2:
        rig.move(rig.selection->currentSelected(), control->formRectDP().center(), point());
        break;
    case 3:
        // The form is pulled by its right edge only, other controls by a handle from hitTop to
        // hitRight. The offset runs from -20 to 39 across and from -20 to 24 down, so edges move
        // both ways.
        rig.stretch(control, control == rig.root ? hitRight : KORVContainType(random.bounded(hitTop, hitRight + 1)),
                    point() / 8 - QPoint(20, 20));
        break;
    case 4:
        if (random.bounded(2) == 0)
            rig.commands.cut(rig.selection);
        break;
    case 5: {
        const KJsControlCopies copies = rig.selection->pasteFromClipboard(rig.selection->containerForPaste());
        rig.selection->moveControls(copies, point());
        rig.commands.paste(rig.selection, copies);
        break;
    }
    case 6:
        rig.commands.setLayout(rig.selection, KJsControlLayoutType(random.bounded(layoutNone, layoutVertical + 1)));
        break;
    case 7:
        // The old text is read before it is changed, as the command is given it afterwards; a
        // refused change is not recorded.
        if (const QString before = control->text(); control->setProperty(propCaption, before + "x"))
            rig.commands.editText(control, before);
        break;
    default:
        if (pages && pages->childCount() > 1 && random.bounded(2) == 0) {
            QMap<KJsControlData*, QPair<int, int>> rotated;
            // Each page moves one place on and the last to the front: of three, 0 goes to 1, 1 to
            // 2 and 2 to 0.
            for (int i = 0; i < pages->childCount(); ++i)
                rotated.insert(pages->child(i), {i, (i + 1) % pages->childCount()});
            rig.commands.pageMove(rotated);
        } else {
            rig.add(pages ? ctPage : ctMultiPage, point(), pages);
        }
    }
}

} // namespace

class FormEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void randomEditsUndoAndRedoStepByStep()
    {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            FormRig rig;
            QRandomGenerator random(seed);
            QStringList states = {rig.form.toXml()};
            for (int i = 0; i < 150; ++i) {
                randomEdit(rig, random);
                // Only edits that change the XML are noted. Each must be one undo step, and an
                // edit that changes nothing must leave no step, or the walk back would fall out of
                // line with the notes.
                if (const QString xml = rig.form.toXml(); xml != states.last())
                    states << xml;
            }
            QVERIFY(states.size() > 50);
            QCOMPARE(KJsForm::fromXml(states.last())->toXml(), states.last());

            for (int i = states.size() - 2; i >= 0; --i) {
                rig.commands.undo();
                QCOMPARE(rig.form.toXml(), states[i]);
            }
            QVERIFY(!rig.commands.canUndo());
            for (int i = 1; i < states.size(); ++i) {
                rig.commands.redo();
                QCOMPARE(rig.form.toXml(), states[i]);
            }
        }
    }

    void undoKeepsDirectChangesAndUniqueNames()
    {
        FormRig rig;
        KJsControlData* first = rig.add(ctLabel, {10, 10});
        KJsControlData* second = rig.add(ctLabel, {10, 60});
        rig.add(ctLabel, {10, 110});
        rig.commands.removeControl(rig.selection);
        QVERIFY(second->setProperty(propName, "Label3"));
        QVERIFY(first->setZorder(orderToFront));

        // The removed label held the name Label3, which second has taken meanwhile. It comes back
        // as Label2, the name that second gave up, and the direct changes stay.
        rig.commands.undo();
        QCOMPARE(childNames(rig.root), QStringList({"Label3", "Label1", "Label2"}));
    }

    void createsNothingOfAnUnfitType()
    {
        FormRig rig;
        for (const int type : {int(ctNone), int(ctArrow), int(ctForm), int(ctPage), 25, 99, -1})
            QVERIFY(!rig.add(type, {10, 10}));
        QVERIFY(!rig.commands.canUndo());
    }

    void movesBetweenContainersButNeverIntoItself()
    {
        FormRig rig;
        KJsControlData* frame = rig.add(ctFrame, {200, 100});
        KJsControlData* inner = rig.add(ctFrame, {220, 130}, frame);
        KJsControlData* label = rig.add(ctLabel, {10, 10});

        // The drag runs 215 across and 145 down, which takes the label from 10, 10 to 225, 155 and
        // into the innermost frame under the drop point.
        rig.move({label}, {15, 15}, {230, 160});
        QCOMPARE(label->parent(), inner);
        QCOMPARE(label->formRectDP().topLeft(), QPoint(225, 155));

        // This drop point lies over the frame's own inner frame, which must not become its parent.
        // The label rides along by 30 and 60.
        rig.move({frame}, {201, 101}, {231, 161});
        QCOMPARE(frame->parent(), rig.root);
        QCOMPARE(label->formRectDP().topLeft(), QPoint(255, 215));
    }

    void layoutsShareRoomByPolicy()
    {
        FormRig rig;
        KJsControlData* right = rig.add(ctCommandButton, {300, 10});
        KJsControlData* left = rig.add(ctCommandButton, {10, 50});
        KJsControlData* spacer = rig.add(ctHSpacer, {200, 90});
        left->setProperty(propHorizontalPolicy, policyFixed);
        right->setProperty(propHorizontalPolicy, policyFixed);
        right->setProperty(propVerticalPolicy, policyExpanding);

        rig.layOut({rig.root}, layoutHorizontal);
        // Controls line up by position, not by order of creation. Margins and gaps take 6 each, so
        // the spacer gets 480 - 4 * 6 - 2 * 120 = 216. The fixed height of left is centred at (360
        // - 40) / 2 = 160, while the expanding one of right fills 360 - 2 * 6 = 348.
        QCOMPARE(left->geometryDP(), QRect(6, 160, 120, 40));
        QCOMPARE(spacer->widthDP(), 216);
        QCOMPARE(right->geometryDP(), QRect(354, 6, 120, 348));

        rig.move({left}, {10, 170}, {470, 170});
        QCOMPARE(childNames(rig.root), QStringList({"HSpacer1", "CommandButton1", "CommandButton2"}));

        // The form does not shrink below what its controls need.
        rig.stretch(rig.root, hitRight, {-400, 0});
        QCOMPARE(rig.root->widthDP(), 6 + 16 + 6 + 120 + 6 + 120 + 6);
    }

    void wrapsInALayoutAndDissolvesIt()
    {
        FormRig rig;
        KJsControlData* lower = rig.add(ctLabel, {40, 200});
        KJsControlData* upper = rig.add(ctLabel, {20, 20});
        rig.layOut({lower, upper}, layoutVertical);
        QCOMPARE(childNames(rig.root), QStringList{"VLayout1"});
        // The layout starts at 20, 20, the common top left corner of the labels. Its margin of 6
        // puts upper at 26, 26; the height of 40 and a gap of 6 then put lower at 72.
        QCOMPARE(lower->formRectDP(), QRect(26, 72, 120, 40));

        rig.layOut({lower}, layoutNone);
        QCOMPARE(childNames(rig.root), QStringList({"Label2", "Label1"}));
        QCOMPARE(lower->geometryDP(), QRect(26, 72, 120, 40));
    }

    void eachHandleMovesItsOwnEdges()
    {
        const struct
        {
            QPoint grip;
            QRect stretched;
        } cases[] = {
            {{100, 100}, {110, 110, 110, 30}}, {{160, 100}, {100, 110, 120, 30}}, {{220, 100}, {100, 110, 130, 30}},
            {{100, 120}, {110, 100, 110, 40}}, {{220, 120}, {100, 100, 130, 40}}, {{100, 140}, {110, 100, 110, 50}},
            {{160, 140}, {100, 100, 120, 50}}, {{220, 140}, {100, 100, 130, 50}},
        };
        FormRig rig;
        KJsControlData* button = rig.add(ctCommandButton, {100, 100});
        for (const auto& c : cases) {
            // The right and bottom grips, at 220 and 140, lie one pixel beyond the button's last
            // column and row and must still hit it.
            QCOMPARE(rig.selection->hitControl(c.grip), button);
            rig.stretch(button, button->isContain(c.grip), {10, 10});
            QCOMPARE(button->geometryDP(), c.stretched);
            rig.commands.undo();
        }
        rig.stretch(button, hitTopLeft, {500, 500});
        // The opposite corner stays at 220, 140, and the size stops at 4 by 4 instead of turning
        // negative.
        QCOMPARE(button->geometryDP(), QRect(216, 136, 4, 4));
    }

    void nestsNoDeeperThanAFileMay()
    {
        FormRig rig;
        int depth = 0;
        // add gives null once the nesting limit is reached, which ends the loop. The 1000 only
        // keeps the loop finite, and the check below tells the two endings apart.
        for (KJsControlData* frame = rig.root; frame && depth < 1000; ++depth)
            frame = rig.add(ctFrame, {1, 1}, frame);
        QVERIFY(depth < 1000);
        QVERIFY(KJsForm::fromXml(rig.form.toXml()));
    }
};

ORV_TEST(FormEditsTest)
#include "form_edits_test.moc"
