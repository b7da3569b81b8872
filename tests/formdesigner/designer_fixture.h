// The editor with a new form on its canvas, the toolbox and the property editor shown. Points are in the form.
#pragma once

#include "formdesigner/canvas/form_mdi_child.h"
#include "formdesigner/properties/property_editor.h"
#include "formdesigner/tool_box_widget.h"
#include "host/controls/selection.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QDataStream>
#include <QMimeData>
#include <QTest>

class DesignerFixture : public EditorFixture
{
public:
    DesignerFixture()
    {
        window()->resize(1200, 900);
        window()->toolBox()->show();
        window()->propertyEditor()->show();
    }

    // Members are initialised in this order, before the constructor body. The search for the
    // canvas finds only what addForm() has already made, and root and selection are taken from the
    // module.
    FormModule* module = addForm();
    KxOrvFormMdiChild* canvas = window()->findChild<KxOrvFormMdiChild*>();
    KJsControlData* root = module->rootControl();
    KJsSelection* selection = module->selection();

    static QPoint onCanvas(const QPoint& point) { return point + KxOrvFormMdiChild::formOrigin(); }

    // Drops a tool; null when nothing was created.
    KJsControlData* drop(int type, const QPoint& point) const
    {
        // The payload is the tool type alone, streamed as one qint32.
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << qint32(type);
        QMimeData data;
        data.setData(kToolDragFormat, bytes);

        // Counts the whole subtree, because a tool dropped on a container ends up below it and
        // leaves root's own child count as it was.
        const int before = root->subtree().size();
        QDragEnterEvent enter(onCanvas(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(onCanvas(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(onCanvas(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &enter);
        QApplication::sendEvent(canvas, &move);
        // A refused move gets no drop, as in a real drag, so the subtree stays as it was and null
        // is returned.
        if (move.isAccepted())
            QApplication::sendEvent(canvas, &drop);
        return root->subtree().size() > before ? selection->activeControl() : nullptr;
    }

    void click(const QPoint& point, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(canvas, Qt::LeftButton, modifiers, onCanvas(point));
    }

    // Holds the button for as long as the canvas wants in order to tell a gesture from a click.
    void sweep(const QPoint& from, const QPoint& to) const
    {
        QTest::mousePress(canvas, Qt::LeftButton, {}, onCanvas(from));
        // The time is kept by the selection, and qWaitFor goes on processing events until more
        // than 300 ms have passed.
        QVERIFY(QTest::qWaitFor([this] { return selection->press2releaseTime().hasExpired(300); }));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, onCanvas(to));
    }

    void chooseTool(const char* name) const
    {
        QTest::mouseClick(window()->toolBox()->findChild<QWidget*>(name), Qt::LeftButton);
    }

    // Lists direct children only, in child order, so a control inside a nested container does not
    // appear.
    QStringList childNames(const KJsControlData* container) const
    {
        QStringList names;
        for (int i = 0; i < container->childCount(); ++i)
            names << container->child(i)->name();
        return names;
    }
};
