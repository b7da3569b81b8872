// The controls of a user form. Positions are EMU from the parent's top left corner, except that a QPoint or QRect
// argument is in pixels from the form's origin. Controls report to their sinks with the codes of FormNotify.
#pragma once

#include "host/controls/control_types.h"
#include "host/core_object.h"
#include "host/export.h"
#include "host/notify.h"

#include <QFont>
#include <QMap>
#include <QRect>
#include <QRgb>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class IJsControlView;
class KJsControlData;
class KJsControlDataComposite;
class KJsForm;
class KJsFormData;
class KJsSelection;

// A control is shared by its parent and by the undo steps that can bring it back.
using KJsControlPtr = std::shared_ptr<KJsControlData>;
using KJsPropertyValues = QMap<KJSControlPropertyId, QVariant>;

class IKOrvControlData : public IKCoreObject
{
public:
    virtual KJsControlType type() const = 0;
    // An identifier that no other control of the form has.
    virtual QString name() const = 0;
    // What the in-place editor edits.
    virtual QString text() const = 0;
    virtual QRgb backColor() const = 0;
    // False for the controls that hold others.
    virtual bool isSimpleControl() const = 0;
    virtual int childCount() const = 0;
    // Children go from back to front; null outside the range.
    virtual KJsControlData* child(int index) const = 0;
    // Selects the controls that the band touches in the container where it began.
    virtual void rubberBandSelect(const QRect& band, KJsSelection* selection) = 0;
};

class ORVCONTROL_API KJsControlData : public KCoreObject<IKOrvControlData>,
                                      public std::enable_shared_from_this<KJsControlData>
{
public:
    // A nameless control with its type's default values; null for a type that no control has.
    static KJsControlPtr create(int type);

    explicit KJsControlData(KJsControlType type);
    ~KJsControlData() override;

    KJsControlType type() const override { return m_type; }
    QString name() const override;
    QString text() const override;
    QRgb backColor() const override;
    bool isSimpleControl() const override { return true; }
    int childCount() const override { return 0; }
    KJsControlData* child(int) const override { return nullptr; }
    void rubberBandSelect(const QRect& band, KJsSelection* selection) override;

    // Null for the form and for a control that has been taken out of it.
    KJsControlDataComposite* parent() const { return m_parent; }
    KJsFormData* formData() const;
    // The place among the parent's children, or -1.
    int index() const;
    bool isAncestorOf(const KJsControlData* other) const;
    // This control and everything in it, parents before their children.
    QVector<KJsControlData*> subtree();
    // Answers 0 when the control did not move.
    int setZorder(KJsControlOrderType operation);

    bool hasProperty(KJSControlPropertyId id) const;
    // Invalid for a property that the type lacks.
    QVariant property(KJSControlPropertyId id) const;
    // True when setProperty would take the value, the host's say on the form's name aside.
    bool acceptsProperty(KJSControlPropertyId id, const QVariant& value) const;
    // Keeps related properties and layouts in step and reports the change; false leaves the old value.
    bool setProperty(KJSControlPropertyId id, const QVariant& value);
    QString caption() const;
    QRgb foreColor() const;
    QFont font() const;
    // Of a MultiPage: the index of its current page, -1 without pages.
    QVariant value() const;
    KJsControlLayoutType layoutType() const;
    // Of a ScrollBar or SpinButton, with the automatic orientation resolved.
    Qt::Orientation orientation() const;
    Qt::Alignment textAlignment() const;

    int x() const;
    int y() const;
    int width() const;
    int height() const;
    QRect geometry() const;
    // These four bound their value, and the parent's layout has the last word.
    void setX(int x);
    void setY(int y);
    void setWidth(int width);
    void setHeight(int height);
    int widthDP() const;
    int heightDP() const;
    // The pixels that the control covers in its parent, and in the form.
    QRect geometryDP() const;
    QRect formRectDP() const;
    // The origin of the parent, and of the control itself, in the form.
    QPointF relative2ParentPoint() const;
    QPointF relative2globalPoint() const;

    // Only a selected control has handles.
    KORVContainType isContain(const QPoint& point) const;
    KORVControlEditState editState() const { return m_editState; }
    // True while the control is being dragged; it is then neither drawn nor hit.
    bool isHidden() const { return m_hidden; }
    IJsControlView* view() const { return m_view.get(); }
    // Asks the canvas for a repaint.
    void notifyToDraw();

    // For the form library itself: these check nothing and report nothing.
    const KJsPropertyValues& storedValues() const { return m_values; }
    void store(KJSControlPropertyId id, const QVariant& value);
    void storeGeometry(const QRect& geometry);
    void send(FormNotify code, void* parameter = nullptr);

private:
    friend class KJsControlDataComposite;
    friend class KJsSelection;

    void setCoordinate(KJSControlPropertyId id, int emu);
    void updateRelatedProperties(KJSControlPropertyId id);
    void reportChange();

    const KJsControlType m_type;
    KJsPropertyValues m_values;
    KJsControlDataComposite* m_parent = nullptr;
    KORVControlEditState m_editState = editNone;
    bool m_hidden = false;
    std::unique_ptr<IJsControlView> m_view;
};

class ORVCONTROL_API KJsComboBoxData : public KJsControlData
{
public:
    KJsComboBoxData();

    QStringList items() const;
};

// A control that holds others: the form, a Frame, a layout, a MultiPage or one of its pages.
class ORVCONTROL_API KJsControlDataComposite : public KJsControlData
{
public:
    explicit KJsControlDataComposite(KJsControlType type);
    ~KJsControlDataComposite() override;

    bool isSimpleControl() const override { return false; }
    int childCount() const override { return m_children.size(); }
    KJsControlData* child(int index) const override;
    const QVector<KJsControlPtr>& children() const { return m_children; }
    // The children that can be seen: of a MultiPage only the current page.
    virtual QVector<KJsControlPtr> shownChildren() const { return m_children; }
    QVector<KJsControlData*> childrenInTabOrder() const;

    // The innermost, frontmost control below this one at the point, or null.
    KJsControlData* hitChild(const QPoint& point) const;
    // Highlights the container as the place where a control would land, from the next paint on.
    void setSelectHover(bool hover) { m_selectHover = hover; }
    bool isSelectHover() const { return m_selectHover; }

    // False for the container's own ancestors, for too deep a nesting, and unless pages go with a MultiPage.
    bool canAdopt(const KJsControlData* control) const;

    // For the form library itself: these report nothing. Inserting takes the control from its parent first.
    void insertChild(int index, KJsControlPtr control);
    void removeChild(KJsControlData* control);

private:
    QVector<KJsControlPtr> m_children;
    bool m_selectHover = false;
};

class ORVCONTROL_API KJsMultiPageData : public KJsControlDataComposite
{
public:
    KJsMultiPageData();

    // Null without pages.
    KJsControlDataComposite* getCurrentPageData() const;
    QVector<KJsControlPtr> shownChildren() const override;
    // The pixels of each page's tab in the form.
    QVector<QRect> tabRects() const;
};

// The root control.
class ORVCONTROL_API KJsFormData : public KJsControlDataComposite
{
public:
    explicit KJsFormData(KJsForm* form);

    KJsForm* form() const { return m_form; }
    // While this is on, a form with a layout grows to hold its controls.
    void setUpdateSize(bool update) { m_updateSize = update; }
    // The extent of the canvas, which a rubber band does not leave.
    void setParentClientRect(const QRect& rect) { m_parentClientRect = rect; }
    QRect parentClientRect() const { return m_parentClientRect; }

    // For the form library itself. Committing arranges, and tells the host and the sinks that the design changed.
    void arrangeAll();
    void commitChange();

private:
    friend class KJsForm;

    KJsForm* m_form;
    bool m_updateSize = true;
    QRect m_parentClientRect;
};
