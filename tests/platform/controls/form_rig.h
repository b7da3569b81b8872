// A form with a commands manager, and the gestures of a canvas without the canvas.
#pragma once

#include "host/controls/commands_manager.h"
#include "host/controls/form.h"

// Builds an empty form and drives the commands manager as a mouse would: move, stretch and layOut
// first put their input into the form's selection, then pass that selection to one command. The
// members are initialised in the order written, so form has to stay above root and selection,
// which are taken from it.
struct FormRig
{
    KJsForm form{QStringLiteral("UserForm1")};
    KOrvCommandsManager commands{nullptr};
    KJsFormData* root = form.rootControl();
    KJsSelection* selection = form.selection();

    KJsControlData* add(int type, const QPoint& point, KJsControlData* container = nullptr)
    {
        // The cast is not checked, so container must be null, meaning the root, or a control that
        // holds others.
        auto* parent = static_cast<KJsControlDataComposite*>(container ? container : root);
        return commands.addControl(selection, parent, type, point, nullptr);
    }

    void move(const QVector<KJsControlData*>& controls, const QPoint& from, const QPoint& to)
    {
        selection->setSelected(controls);
        selection->setStartDragPoint(from);
        commands.move(selection, to);
        selection->setStartDragPoint({});
    }

    void stretch(KJsControlData* control, KORVContainType handle, const QPoint& way)
    {
        selection->setSelected({control});
        // The stretch starts at (1, 1) and ends at (1, 1) + way, so a way of (10, 0) ends at (11,
        // 1).
        selection->setStartStretchPoint({1, 1});
        selection->setStretchType(handle);
        commands.stretch(selection, QPoint(1, 1) + way);
    }

    void layOut(const QVector<KJsControlData*>& controls, KJsControlLayoutType layout)
    {
        selection->setSelected(controls);
        commands.setLayout(selection, layout);
    }
};

constexpr KJsControlType kToolTypes[] = {ctLabel,        ctTextEdit,     ctComboBox, ctListBox,       ctCheckBox,
                                         ctOptionButton, ctToggleButton, ctFrame,    ctCommandButton, ctMultiPage,
                                         ctScrollBar,    ctSpinButton,   ctHLayout,  ctVLayout,       ctHSpacer,
                                         ctVSpacer,      ctRefEdit};
