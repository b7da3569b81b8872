// The undoable edits of one design canvas. Each is one undo step, or none when it changes nothing. Points are pixels
// from the form's origin.
#pragma once

#include "host/controls/selection.h"

#include <QMap>
#include <QObject>
#include <QPair>

class QUndoStack;

class ORVCONTROL_API KOrvCommandsManager : public QObject
{
public:
    explicit KOrvCommandsManager(QObject* parent);

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    // Creates and selects a control of the default size, with the sink advised. Null when the container cannot hold
    // that type, or no control has it.
    KJsControlData* addControl(KJsSelection* selection, KJsControlDataComposite* container, int type,
                               const QPoint& point, IKCoreNotify* sink);
    // These two spare the form itself.
    void removeControl(KJsSelection* selection);
    void cut(KJsSelection* selection);
    // Adds and selects the copies, renaming those whose names are taken.
    void paste(KJsSelection* selection, const KJsControlCopies& copies);
    // Moves the selection by the way from its start drag point, into the container under the point.
    void move(KJsSelection* selection, const QPoint& point);
    // Stretches the selection by the way from its start stretch point.
    void stretch(KJsSelection* selection, const QPoint& point);
    // Lays out a container, puts several controls into a new layout, or ends the layout around the selection.
    void setLayout(KJsSelection* selection, KJsControlLayoutType layout);
    // Records a change of text that has already been made.
    void editText(KJsControlData* control, const QString& textBefore);
    void pageRename(KJsControlData* page, const QString& oldCaption, const QString& newCaption);
    // Takes the old and the new index of every page of one MultiPage.
    void pageMove(const QMap<KJsControlData*, QPair<int, int>>& indexes);

private:
    QUndoStack* m_stack;
};
