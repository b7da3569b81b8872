// The selected controls of a form and the state of the pointer gesture that works on them. Points are pixels from the
// form's origin, and (0, 0) stands for a point that is not set. It is a QObject so that it can be watched.
#pragma once

#include "host/controls/control_data.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>

class IJsSelectionView;

// Controls made from XML that are not in the form yet, and the container that they are meant for.
struct KJsControlCopies
{
    KJsControlDataComposite* container = nullptr;
    QVector<KJsControlPtr> controls;
};

class ORVCONTROL_API KJsSelection : public QObject, public KCoreObject<IKCoreObject>
{
public:
    explicit KJsSelection(KJsFormData* form);
    ~KJsSelection() override;

    KJsFormData* formData() const { return m_form; }
    IJsSelectionView* view() const { return m_view.get(); }

    // In the order of selecting; never a control together with one of its ancestors.
    QVector<KJsControlData*> currentSelected() const;
    // The control selected last, or null.
    KJsControlData* activeControl() const;
    bool isSelected(const KJsControlData* control) const;
    // What a press selects: the owner of a handle, a control, the MultiPage for a page, else the form. Never null.
    KJsControlData* hitControl(const QPoint& point) const;
    // A press: a selected control keeps its company, and a single one is entered by a press on its body.
    void select(KJsControlData* control, KORVContainType part);
    // A press with Ctrl: adds the control; one that was selected leaves if the button is released without a drag.
    void addSelect(KJsControlData* control);
    void setSelected(const QVector<KJsControlData*>& controls);
    void unselectAll();
    // Selects the next control in tab order, the first after the last.
    void tabToNext();
    // Reports the selection again, with its properties, and asks for a repaint.
    void update();
    // In EMU from the form's origin.
    QRectF boundingRect() const;
    QPointF boundingTopLeft() const { return boundingRect().topLeft(); }

    QElapsedTimer& press2releaseTime() { return m_pressTime; }
    QPoint startSelectPoint() const { return m_band.start; }
    void setStartSelectPoint(const QPoint& point);
    void setEndSelectPoint(const QPoint& point);
    // The rubber band; empty while there is none.
    QRect bandRect() const;

    QPoint startStretchPoint() const { return m_stretch.start; }
    void setStartStretchPoint(const QPoint& point);
    QPoint moveStretchPoint() const { return m_stretch.end; }
    void setMoveStretchPoint(const QPoint& point) { m_stretch.end = point; }
    void setStretchType(KORVContainType handle) { m_stretchHandle = handle; }
    // Shows outlines of the stretch to the point; the controls change only through the commands manager.
    void stretch(const QPoint& point);
    // The geometry that the stretch to the point gives a selected control.
    QRect stretchedGeometry(const KJsControlData* control, const QPoint& point) const;

    QPoint startDragPoint() const { return m_drag.start; }
    void setStartDragPoint(const QPoint& point) { m_drag = {point, point}; }
    void setMoveDragPoint(const QPoint& point) { m_drag.end = point; }
    // The selected control that the drag took hold of, or null.
    KJsControlData* startDragControl() const;
    // Follows the drag; endDragControl is then the unselected control under it, or the form.
    void updateDragControl(const QPoint& point) { setMoveDragPoint(point); }
    KJsControlData* endDragControl() const;
    // Begins a drag among the children of a container, which is highlighted if so asked.
    void dragChangeChildren(const QPoint& point, KJsFormData* form, bool highlight);
    // Hide the selected controls while their picture is dragged.
    void hide();
    void show();
    // The outline of a control that is about to be dropped; empty for none.
    QRect dragRect() const { return m_dragRect; }
    void setDragRect(const QRect& rect) { m_dragRect = rect; }
    void clearAllSelectHover(KJsControlData* root);

    // The canvas draws the picture that a drag shows, and keeps it here.
    bool isNeedUpdatePixmap() const { return m_needUpdatePixmap; }
    void setNeedUpdatePixmap(bool need) { m_needUpdatePixmap = need; }
    QPixmap selectPixmap() const { return m_pixmap; }
    void setSelectPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }

    bool canCopy() const;
    bool canPaste() const;
    QString exportXML() const;
    // No controls unless the whole text is sound and fits into the container.
    KJsControlCopies importXML(const QString& xml, KJsControlDataComposite* container) const;
    void copyToClipBoard() const;
    // The selected container (its current page for a MultiPage), else the parent of the active control.
    KJsControlDataComposite* containerForPaste() const;
    KJsControlCopies pasteFromClipboard(KJsControlDataComposite* container) const;
    // Moves the copies together to the point, or as near to it as their container allows.
    void moveControls(const KJsControlCopies& copies, const QPoint& point) const;

    // For the form library itself.
    QVector<KJsControlData*> selectedBackToFront() const;
    void setEntered(bool entered);
    void finishToggle();

private:
    struct Gesture
    {
        QPoint start;
        QPoint end;
    };

    void replaceSelected(const QVector<KJsControlData*>& controls);
    // Its Repaint names the part of the form that has changed, as a const QRect*.
    void moveTo(KJsControlData* control);
    void send(FormNotify code, void* parameter = nullptr);

    KJsFormData* m_form;
    std::unique_ptr<IJsSelectionView> m_view;
    QVector<KJsControlPtr> m_selected;
    std::weak_ptr<KJsControlData> m_toggled;

    QElapsedTimer m_pressTime;
    Gesture m_band;
    Gesture m_stretch;
    Gesture m_drag;
    KORVContainType m_stretchHandle = hitOutside;
    QRect m_dragRect;

    QPixmap m_pixmap;
    bool m_needUpdatePixmap = false;
};
