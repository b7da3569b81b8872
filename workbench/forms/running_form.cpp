/*
 * Builds a tree of widgets from a copy of a form's design and turns what happens to them into
 * names of event procedures. A table keeps each control's design and widget under its name; tab
 * order and script access both look controls up there. Signals and filtered mouse releases meet in
 * fire(), which emits the procedure name. Locking the form puts a filter on the whole application
 * and a cover over the controls, and showing it runs a nested event loop until the dialog
 * finishes.
 */
#include "forms/running_form.h"

#include "forms/control_widgets.h"
#include "host/controls/control_convert.h"
#include "host/controls/control_data.h"
#include "host/controls/form.h"
#include "model/form_members.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

const QString kClick = QStringLiteral("Click");
const QString kChange = QStringLiteral("Change");

// The events that a locked form swallows. Others, such as painting, resizing and timers, pass, so
// the form still redraws when a script changes it.
bool isInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

/// A control may bear the name of its form.
QString keyOf(const KJsControlData& design)
{
    return design.parent() ? design.name() : QString();
}

// Empty for an unknown property and also for a null design, so callers need not check first
// whether the control was found. The comparison is case-sensitive.
std::optional<KJSControlPropertyId> propertyId(const KJsControlData* design, const QString& name)
{
    for (const ScriptProperty& property : design ? scriptPropertiesOf(*design) : QVector<ScriptProperty>()) {
        if (property.name == name)
            return property.id;
    }
    return {};
}

} // namespace

// The round trip through XML yields a design of its own. The handlers keep references into it, so
// it must outlive the widgets.
RunningForm::RunningForm(const KJsForm& design)
    : m_design(KJsForm::fromXml(design.toXml()))
{
    const KJsControlData& root = *m_design->rootControl();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(root.geometryDP().size());
    setUpControl(root, this);

    // Needs the finished control table, so it comes after the whole tree is set up.
    QWidget* previous = nullptr;
    chainTabOrder(root, &previous);
}

RunningForm::~RunningForm()
{
    // Widgets may report changes while they are destroyed, for which the design must still be there.
    blockSignals(true);
    // Left to the base class, the children would be deleted only after the design and the tables,
    // which are members of this class, are gone.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// The order matters: the children exist before the design is applied to their parent, and the
// handlers come last, so that the widget's own starting values raise no event.
void RunningForm::setUpControl(const KJsControlData& design, QWidget* widget)
{
    m_controls.insert(keyOf(design), {&design, widget});
    widget->setObjectName(design.name());
    buildChildren(design, widget);
    applyDesign(design, widget);

    onValueChanged(widget, [this, &design] { fire(design, kChange); });
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, &design] { fire(design, kClick); });
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // activated() reports a choice by the user, also of the item that is already current, but
        // not a change made by code.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, &design] { fire(design, kClick); });
    } else {
        // The mouse events of a scroll area arrive at its viewport, so the filter has to sit
        // there.
        const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        QWidget* target = area ? area->viewport() : widget;
        m_clickTargets.insert(target, &design);
        target->installEventFilter(this);
    }
}

void RunningForm::buildChildren(const KJsControlData& design, QWidget* widget)
{
    for (int i = 0; i < design.childCount(); ++i) {
        const KJsControlData& child = *design.child(i);
        QWidget* childWidget = createControlWidget(child, widget);
        childWidget->setGeometry(child.geometryDP());
        setUpControl(child, childWidget);
    }
}

// Walks depth first, with previous carrying the last tab stop through the recursion. For A, a
// frame holding B and C, and then D, the chain is A, B, C, D if the frame itself takes no tab
// focus.
void RunningForm::chainTabOrder(const KJsControlData& design, QWidget** previous)
{
    QWidget* widget = m_controls.value(keyOf(design)).widget;
    if (widget->focusPolicy() & Qt::TabFocus) {
        // The first tab stop gets the focus. The form is not shown yet, so isVisible() would be
        // false here; isVisibleTo() tells whether the widget will appear with the form.
        if (*previous)
            setTabOrder(*previous, widget);
        else if (widget->isEnabled() && widget->isVisibleTo(this))
            widget->setFocus();
        *previous = widget;
    }
    // The cast below is valid only for designs that are not simple controls.
    if (design.isSimpleControl())
        return;
    for (const KJsControlData* child : static_cast<const KJsControlDataComposite&>(design).childrenInTabOrder())
        chainTabOrder(*child, previous);
}

void RunningForm::fire(const KJsControlData& design, const QString& event)
{
    const bool hasEvent = KJsForm::events(design.type()).contains(event);
    if (hasEvent)
        emit eventFired(KJsForm::eventObjectName(&design) + u'_' + event);

    // The form's own Change procedure hears of every value that changes in it.
    const KJsControlData& root = *m_design->rootControl();
    // Goes straight to the form, past any containers between, even when the control's type has no
    // Change event of its own. The comparison with the root ends the recursion.
    if (event == kChange && &design != &root)
        fire(root, kChange);
}

bool RunningForm::isPartOfForm(const QObject* object) const
{
    for (; object; object = object->parent()) {
        if (object == this)
            return true;
    }
    return false;
}

bool RunningForm::eventFilter(QObject* watched, QEvent* event)
{
    // While the form is locked this sees the events of the whole application, hence the test for
    // its own objects. Mouse releases on the form end here then, so the click code below does not
    // see them a second time through the target's own filter.
    if (m_inputCover && isPartOfForm(watched)) {
        // A script, and the end of the run, still close the form; only the user's close button is refused.
        const bool closedByUser = watched == this && event->type() == QEvent::Close && event->spontaneous();
        if ((closedByUser && !m_userMayClose) || isInput(event)) {
            // An ignored close event leaves the window open; returning true keeps the event from
            // its receiver.
            event->ignore();
            return true;
        }
        if (watched == this && event->type() == QEvent::Resize)
            m_inputCover->setGeometry(rect());
    }

    const KJsControlData* design = m_clickTargets.value(watched);
    // A release outside is no click: on a widget 80 pixels wide, x runs from 0 to 79, so letting
    // go at 95 fires nothing. The event still goes on to the widget afterwards.
    if (design && event->type() == QEvent::MouseButtonRelease) {
        const auto* widget = static_cast<QWidget*>(watched);
        const auto* release = static_cast<QMouseEvent*>(event);
        // What a child ignores comes to its parents too, but is no click on them.
        const bool hit = widget->rect().contains(release->pos()) && !widget->childAt(release->pos());
        if (hit && release->button() == Qt::LeftButton && widget->isEnabled())
            fire(*design, kClick);
    }
    return QDialog::eventFilter(watched, event);
}

void RunningForm::keyPressEvent(QKeyEvent* event)
{
    // A form has no default button, so Return belongs to the button that has the focus.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        button->click();
    else
        QDialog::keyPressEvent(event);
}

void RunningForm::bringToFront()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

void RunningForm::setTakesInput(bool takes, bool userMayClose)
{
    // Set before the early return, so that a call on a form that is already locked can still
    // change whether the user may close it.
    m_userMayClose = userMayClose;
    if (takes == !m_inputCover)
        return;
    if (takes) {
        qApp->removeEventFilter(this);
        // The pointer is cleared before the deletion, so events sent meanwhile find the form
        // unlocked.
        delete std::exchange(m_inputCover, nullptr);
        return;
    }
    // Every event passes the application's filters first, also one sent straight to a control.
    qApp->installEventFilter(this);
    // The cover shows the cursor; the refusal itself happens in eventFilter(). On a hidden form it
    // appears together with the form.
    m_inputCover = new QWidget(this);
    m_inputCover->setCursor(Qt::WaitCursor);
    m_inputCover->setGeometry(rect());
    m_inputCover->raise();
    m_inputCover->show();
}

void RunningForm::showUntilClosed()
{
    // The call that first showed the form is still waiting in its loop, so this one returns
    // without a second loop.
    if (isVisible())
        return bringToFront();
    moveToStartUpPosition();
    QEventLoop loop;
    // Closing the dialog hides it and emits finished(), which ends the wait; the widgets and their
    // values stay.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    bringToFront();
    loop.exec();
}

void RunningForm::moveToStartUpPosition()
{
    const KJsControlData& root = *m_design->rootControl();
    const QWidget* owner = QApplication::activeWindow();
    const QRect screenArea = (owner ? owner->screen() : screen())->availableGeometry();
    // Centring subtracts the form's own centre: a 200 by 100 form has it at (99, 49), so around
    // (500, 400) it moves to (401, 351). A setting without a case here leaves the position alone.
    switch (root.property(propStartUpPosition).toInt()) {
    case startUpManual:
        return move(KOrvCtrlConvert::Emu2DpX(root.x()), KOrvCtrlConvert::Emu2DpY(root.y()));
    case startUpOwnerCenter:
        return move((owner ? owner->geometry() : screenArea).center() - rect().center());
    case startUpScreenCenter:
        return move(screenArea.center() - rect().center());
    }
}

QVariant RunningForm::controlProperty(const QString& control, const QString& property) const
{
    // An unknown name yields null pointers, for which propertyId() finds nothing, so the widget is
    // not touched.
    const Control found = m_controls.value(control);
    const auto id = propertyId(found.design, property);
    return id ? widgetProperty(found.widget, *id) : QVariant();
}

bool RunningForm::setControlProperty(const QString& control, const QString& property, const QVariant& value)
{
    const Control found = m_controls.value(control);
    const auto id = propertyId(found.design, property);
    // False for an unknown name as well as for a value that the widget does not take. A change
    // reported during this call reaches FormRunner while its assignment is under way.
    return id && setWidgetProperty(found.widget, *id, value);
}
