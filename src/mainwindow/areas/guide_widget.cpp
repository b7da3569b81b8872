/*
 * Fills one combo box with a project's objects and the other with the selected object's events,
 * and keeps both in step with the code editor of the bound module window. setModuleWindow ties the
 * editor in both directions: a chosen event goes out through eventActivated, and a moved caret
 * comes back through selectByProcedureName. Selections made by code raise currentIndexChanged but
 * not activated, so following the caret does not ask the editor for a procedure.
 */
#include "mainwindow/areas/guide_widget.h"

#include "editor/code_editor.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "host/module.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/main_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>

namespace {

constexpr int kBarHeight = 30;
constexpr QSize kGap(10, 20);
constexpr QChar kNameSeparator('_');

bool isSteppingKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
           || key == Qt::Key_Home || key == Qt::Key_End;
}

IKJSModuleCode* codeModuleOf(IKOrvModuleWindow* window)
{
    return window ? asCodeModule(window->module()) : nullptr;
}

} // namespace

void KEventComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!isSteppingKey(event->key()) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Changing the index this way does not emit activated, so no procedure is requested until the
    // user picks an entry from the open list.
    setCurrentIndex(0);
    showPopup();
}

KGuideWidget::KGuideWidget(QWidget* parent)
    : QWidget(parent)
    , m_objectCombo(new QComboBox(this))
    , m_eventCombo(new KEventComboBox(this))
{
    setFixedHeight(dp(kBarHeight));
    m_objectCombo->setView(new QListView);
    m_objectCombo->setProperty("qtspyName", "KGuideWidget_Cbobj");
    m_objectCombo->installEventFilter(this);
    m_eventCombo->setView(new QListView);
    m_eventCombo->setProperty("qtspyName", "KGuideWidget_Cbevent");

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_objectCombo);
    layout->addSpacerItem(new QSpacerItem(kGap.width(), kGap.height(), QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_eventCombo);

    connect(m_objectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &KGuideWidget::OnCurrentIndexChanged);
    connect(m_eventCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KGuideWidget::OnEventCurrentIndexChanged);
    connect(m_eventCombo, qOverload<int>(&QComboBox::activated), this, &KGuideWidget::OnEventActivated);
}

KxOrvCodeEditor* KGuideWidget::codeEditor() const
{
    return m_editor;
}

void KGuideWidget::setModuleWindow(IKOrvModuleWindow* window)
{
    // Dropping the old links first keeps a second binding to the same window from doubling them. A
    // deleted editor has already cleared m_editor, and Qt has removed its connections.
    if (m_editor) {
        disconnect(this, &KGuideWidget::eventActivated, m_editor, &KxOrvCodeEditor::onEventActivated);
        disconnect(m_editor, &KxOrvCodeEditor::cursorPositionChanged, this, &KGuideWidget::onCursorPositionChanged);
    }

    m_moduleWindow = window;
    const KxOrvSubWindow* sub = window ? KxOrvMainWindow::fromObject(this)->findSubWindow(window) : nullptr;
    m_editor = sub ? sub->codeEditor() : nullptr;
    refreshObjects();

    if (m_editor) {
        connect(this, &KGuideWidget::eventActivated, m_editor, &KxOrvCodeEditor::onEventActivated);
        connect(m_editor, &KxOrvCodeEditor::cursorPositionChanged, this, &KGuideWidget::onCursorPositionChanged);
    }
    onCursorPositionChanged();
}

void KGuideWidget::releaseModuleWindow(const IKOrvModuleWindow* window)
{
    if (window == m_moduleWindow)
        setModuleWindow(nullptr);
}

void KGuideWidget::refreshObjects()
{
    m_objectCombo->clear();
    m_eventCombo->clear();
    IKJSModuleCode* module = codeModuleOf(m_moduleWindow);
    IScriptEventCatalog* catalog = module ? module->ide()->eventCatalog() : nullptr;
    if (!catalog)
        return;

    // The first item added to the empty box becomes current, so OnCurrentIndexChanged runs inside
    // this loop and fills the event box.
    for (const ScriptEventObject& object : catalog->objects(module->project())) {
        if (object.id != IScriptEventCatalog::kUnlistedObjectId)
            m_objectCombo->addItem(fromWide(object.name), object.id);
    }
}

void KGuideWidget::OnCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int objectId = m_objectCombo->itemData(index).toInt();
    const std::vector<WString> events = KxOrvMainWindow::ideOf(this)->eventCatalog()->events(objectId);
    if (events.empty())
        return;

    // The flag goes up after clear, whose own index change would otherwise use it up. The first
    // addItem then selects entry 0, and OnEventCurrentIndexChanged takes that selection back;
    // later items select nothing.
    m_eventCombo->clear();
    m_eventsRefilled = true;
    for (const WString& event : events)
        m_eventCombo->addItem(fromWide(event));
}

// A combo box selects the first item that it is given, but nobody has chosen that event.
void KGuideWidget::OnEventCurrentIndexChanged(int)
{
    // setCurrentIndex re-enters this slot, which then finds the flag down and stops.
    if (std::exchange(m_eventsRefilled, false))
        m_eventCombo->setCurrentIndex(-1);
}

void KGuideWidget::OnEventActivated(int)
{
    const QString event = m_eventCombo->currentText();
    if (!event.isEmpty())
        emit eventActivated(m_objectCombo->currentText() + kNameSeparator + event);
}

void KGuideWidget::onCursorPositionChanged()
{
    // This runs for every key: with nothing to select, spare the host the search for the function.
    IKJSModuleCode* module = codeModuleOf(m_moduleWindow);
    if (!module || m_objectCombo->count() == 0)
        return;
    if (IKJSFunction* function = module->currentFunction())
        selectByProcedureName(fromWide(function->name()));
}

void KGuideWidget::selectByProcedureName(const QString& name)
{
    // The last separator splits the name, so My_Button_Click gives My_Button and Click. With no
    // separator, or only a leading one, there is no object part and the event box is left without
    // a selection.
    const int separator = name.lastIndexOf(kNameSeparator);
    if (separator < 1) {
        m_eventCombo->setCurrentIndex(-1);
        return;
    }
    // The object comes first because selecting another one refills the event box at once; an index
    // looked up before that would refer to the old list.
    if (const int object = m_objectCombo->findText(name.left(separator)); object >= 0)
        m_objectCombo->setCurrentIndex(object);
    m_eventCombo->setCurrentIndex(indexOfEvent(name.mid(separator + 1)));
}

int KGuideWidget::indexOfEvent(const QString& event) const
{
    for (int index = 0; index < m_eventCombo->count(); ++index) {
        // An entry may carry a parameter list, so only the part before the bracket counts:
        // Click(x) matches Click.
        if (m_eventCombo->itemText(index).section('(', 0, 0) == event)
            return index;
    }
    return -1;
}

bool KGuideWidget::eventFilter(QObject*, QEvent* event)
{
    // The filter runs before the box handles the press, so the list that opens is up to date;
    // returning false lets the press through.
    if (event->type() == QEvent::MouseButtonPress)
        refreshObjects();
    return false;
}
