// The canvas's life, its notification sink and its focus handling.
#include "formdesigner/canvas/form_mdi_child.h"

#include "formdesigner/properties/property_editor.h"
#include "framework/widget_helpers.h"
#include "host/controls/commands_manager.h"
#include "host/controls/control_convert.h"
#include "host/controls/control_view.h"
#include "host/controls/in_place_editors.h"
#include "host/module.h"
#include "host/project.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"

#include <QTimer>

namespace {

constexpr qreal kZoom = 1.0;

QString hexColor(QRgb color)
{
    // The mask drops the alpha byte and the padding keeps six digits, as a style sheet colour
    // needs: 0xFF00000A becomes "00000a".
    return QStringLiteral("%1").arg(color & RGB_MASK, 6, 16, QLatin1Char('0'));
}

} // namespace

KxOrvFormMdiChild::KxOrvFormMdiChild(IKOrvModuleWindow* window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
    , m_textEditor(new KxJsTextEditor(this))
    , m_commands(std::make_unique<KOrvCommandsManager>(this))
    , m_clickEditTimer(new QTimer(this))
{
    setProperty("qtspyName", QStringLiteral("KxOrvFormMdiChild-%1").arg(fromWide(formModule()->name())));
    m_window->advise(kEditorSink, this);

    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and hovering could not be
    // followed.
    setMouseTracking(true);
    setAcceptDrops(true);
    m_textEditor->hide();

    // Controls notify their own sinks, so the whole tree is registered and not just the form. This
    // comes before the first selection, so that the canvas is already listening when it is made.
    adviseTree(root());
    selection()->advise(kEditorSink, this);
    selection()->select(root(), hitBody);
    if (KxOrvMainWindow* main = mainWindow())
        main->propertyEditor()->setEditorsDisabled(false);

    connect(m_textEditor, &KxJsTextEditor::editingFinished, this, &KxOrvFormMdiChild::onEditTextFinished);
    m_clickEditTimer->setSingleShot(true);
    connect(m_clickEditTimer, &QTimer::timeout, this, &KxOrvFormMdiChild::editOnClick);
    new GestureToMouseHelper(this, GestureToMouseHelper::AllGestures);
}

KxOrvFormMdiChild::~KxOrvFormMdiChild()
{
    // The editor outlives this body and reports the focus that it loses.
    m_textEditor->disconnect(this);
    // A window that closes drops its form's sinks by itself.
    if (m_window && !m_window->isClosing()) {
        selection()->unadvise(kEditorSink, this);
        unadviseTree(root());
        m_window->unadvise(kEditorSink, this);
    }
}

// Becomes null when onWindowClosing clears the window. root() and selection() dereference the
// result unchecked, so code that may run after closing has to test m_window first.
IKJSModuleForm* KxOrvFormMdiChild::formModule() const
{
    return m_window ? static_cast<IKJSModuleForm*>(m_window->module()) : nullptr;
}

KxOrvMainWindow* KxOrvFormMdiChild::mainWindow() const
{
    return KxOrvMainWindow::fromObject(parent());
}

KJsFormData* KxOrvFormMdiChild::root() const
{
    return static_cast<KJsFormData*>(formModule()->rootControl());
}

KJsSelection* KxOrvFormMdiChild::selection() const
{
    return formModule()->selection();
}

QPoint KxOrvFormMdiChild::formOrigin()
{
    return {dp(kFormOrigin.x()), dp(kFormOrigin.y())};
}

QSize KxOrvFormMdiChild::formPixelSize() const
{
    // The allowances are scaled to the screen, while the form's size already comes in pixels. At a
    // scale of one, a form of 300 by 200 gives 320 by 240. After closing, the size is invalid.
    return m_window ? QSize(dp(20) + root()->widthDP(), dp(40) + root()->heightDP()) : QSize();
}

void KxOrvFormMdiChild::adviseTree(KJsControlData* control)
{
    // Also serves controls added later: passing the topmost new control registers everything
    // nested in it.
    for (KJsControlData* member : control->subtree())
        member->advise(kEditorSink, this);
    update();
}

void KxOrvFormMdiChild::unadviseTree(KJsControlData* control)
{
    for (KJsControlData* member : control->subtree())
        member->unadvise(kEditorSink, this);
}

int KxOrvFormMdiChild::Notify(vloNotify* record)
{
    constexpr int answer = 1;
    // Notifications that arrive after the window is gone are still answered but change nothing,
    // since the cases below reach the model through m_window.
    if (!m_window)
        return answer;

    // The cast is made only in the cases that call this, because the subject is not a control for
    // every code; for Closing it can be the window.
    const auto control = [record] { return static_cast<KJsControlData*>(record->subject); };
    switch (FormNotify(record->code)) {
    case FormNotify::Closing:
        // Only the closing of this canvas's own window counts; the same code from another subject
        // is ignored.
        if (record->subject == static_cast<IKCoreObject*>(m_window))
            onWindowClosing();
        break;
    case FormNotify::Repaint:
        // The area is in form coordinates and has to be shifted to the canvas; without one,
        // everything is painted. repaint() paints at once, before the sender gets its answer.
        if (const auto* area = record->p1.as<const QRect*>())
            repaint(area->translated(formOrigin()));
        else
            repaint();
        break;
    case FormNotify::Changed:
        formModule()->setModified(true);
        formModule()->setChanged(true);
        break;
    case FormNotify::HitCursor:
        showHitCursor(int(record->word));
        break;
    case FormNotify::SelectionChanged:
        if (KxOrvMainWindow* main = mainWindow())
            main->propertyEditor()->refreshControlList(selection());
        reportSize();
        break;
    case FormNotify::BeginTextEdit:
        beginTextEditing(control(), record->p1.as<const QPoint*>());
        break;
    case FormNotify::TextEditMoved:
        m_textEditor->updatePos();
        break;
    // The answer goes back through the pointer in p1. It is false only for the control whose text
    // is open in the visible editor, so that the text is not drawn twice.
    case FormNotify::QueryDrawsText:
        *record->p1.as<bool*>() = !(m_textEditor->isVisible() && m_textEditor->currentControl() == control());
        break;
    case FormNotify::ShowDropDown:
        showDropDownList(control());
        break;
    case FormNotify::SizeChanged:
        reportSize();
        break;
    case FormNotify::ControlsAdded:
        adviseTree(control());
        break;
    }
    return answer;
}

void KxOrvFormMdiChild::onWindowClosing()
{
    // A pending edit is finished while m_window is still set, so that it can be recorded against a
    // form that is still reachable.
    m_textEditor->finish();
    formModule()->project()->onFormWindowClosing();

    // An area may destroy the canvas on the spot, so it lets go of the window first.
    IKOrvModuleWindow* window = std::exchange(m_window, nullptr);
    window->unadvise(kEditorSink, this);
    // From here on only local variables are used, because the first removal may already have
    // destroyed this object.
    if (KxOrvMainWindow* main = mainWindow()) {
        for (KxOrvMdiAreaWidget* area : main->allMdiAreas())
            area->removeModuleWindow(window);
    }
}

void KxOrvFormMdiChild::reportSize()
{
    emit formSizeChanged(formPixelSize());
}

void KxOrvFormMdiChild::beginTextEditing(KJsControlData* control, const QPoint* point)
{
    // The previous edit has to end before the two members below are overwritten, since
    // onEditTextFinished compares against them. The control is held weakly because it may be
    // deleted while its text is being edited.
    m_textEditor->finish();
    m_editedControl = control->weak_from_this();
    m_textBeforeEditing = control->text();
    m_textEditor->show(control, point, kZoom);
}

void KxOrvFormMdiChild::onEditTextFinished()
{
    // Forgetting the control keeps a second signal from recording the edit twice.
    const KJsControlPtr control = std::exchange(m_editedControl, {}).lock();
    // Nothing is recorded if the control is gone or its text ended up as it began. Otherwise the
    // control already holds the new text, and the command receives the old one.
    if (control && control->text() != m_textBeforeEditing)
        m_commands->editText(control.get(), m_textBeforeEditing);
}

void KxOrvFormMdiChild::showDropDownList(KJsControlData* comboBox)
{
    if (!comboBox)
        return;
    if (!m_dropDownList)
        m_dropDownList = new KxOrvComboBoxPopupWidget(this);

    // The list opens directly under the box. For a box at (10, 20) with a height of 18, the point
    // is (10, 38) from the form's origin; QRect::bottom() would give 37, one pixel too high.
    const QRect rect = comboBox->formRectDP();
    const QPoint below = formOrigin() + rect.topLeft() + QPoint(0, rect.height());
    // One popup serves all combo boxes of the form, so the colours are set again each time it is
    // shown.
    m_dropDownList->setStyleSheet(QStringLiteral("QListView {background-color: #%1;}QListView::item {color: #%2;}")
                                      .arg(hexColor(comboBox->backColor()), hexColor(comboBox->foreColor())));
    m_dropDownList->showList(static_cast<KJsComboBoxData*>(comboBox), mapToGlobal(below), kZoom);
}

bool KxOrvFormMdiChild::event(QEvent* event)
{
    if (event->type() == KGlobalPointQueryEvent::eventType) {
        auto* query = static_cast<KGlobalPointQueryEvent*>(event);
        // Outside the canvas the result keeps its initial false. The query is answered even after
        // the window has closed, as it needs only the widget's geometry.
        if (rect().contains(mapFromGlobal(query->mouseEvent->globalPos())))
            query->result = true;
        return true;
    }

    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // The click editor is offered the key first, and a key it takes goes no further. Other
        // keys pass through handleKey and then to QWidget, which calls keyPressEvent. Qt sends
        // ShortcutOverride ahead of KeyPress, so handleKey can run twice for one stroke.
        if (m_window && passKeyToClickEditor(static_cast<QKeyEvent*>(event)))
            return true;
        Q_FALLTHROUGH();
    case QEvent::KeyRelease:
        if (m_window)
            handleKey(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void KxOrvFormMdiChild::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_window)
        root()->setParentClientRect(rect());
}

void KxOrvFormMdiChild::closeEvent(QCloseEvent* event)
{
    // Closing the widget only hides the module's window. m_window stays set, because letting go of
    // it is the task of onWindowClosing.
    if (m_window)
        formModule()->window()->setVisible(false);
    QWidget::closeEvent(event);
}

void KxOrvFormMdiChild::focusInEvent(QFocusEvent* event)
{
    KxOrvMainWindow* main = mainWindow();
    if (!m_window || !main || !main->selection())
        return;

    formModule()->activate();
    // This is the main window's selection, which records that a form is active; the form's own
    // selection() holds the chosen controls.
    main->selection()->setKind(selForm, this);
    // Coming back from a code module, nothing else would turn the project tree and the property editor to the form.
    m_window->activate();
    main->propertyEditor()->setEditorsDisabled(false);
    // The control list is refreshed only if the property editor shows another selection, which
    // spares the work when focus returns to the same form.
    if (main->propertyEditor()->shownSelection() != selection())
        main->propertyEditor()->refreshControlList(selection());
    QWidget::focusInEvent(event);
    // With the canvas in a window of its own, the main window must not hand the focus back to a code editor.
    if (main->focusWidget() != this)
        main->commandDock()->setFocus();
}

void KxOrvFormMdiChild::focusOutEvent(QFocusEvent* event)
{
    m_pressed = false;
    // A click edit still waiting for its timer would otherwise open the text editor after the
    // focus has gone elsewhere.
    m_clickEditTimer->stop();
    if (m_window) {
        selection()->setStartSelectPoint({});
        selection()->setStartStretchPoint({});
        selection()->setEndSelectPoint({});
    }
    QWidget::focusOutEvent(event);
    // The release of Ctrl goes to whichever widget has the focus by then, so the key state is
    // reset here and not left to a later event.
    m_ctrlHeld = false;
    m_duplicateAllowed = true;
}
