/*
 * Holds the open documents and carries notifications between them and the editor's main window.
 * Adding or closing a document updates the list, the current project and the editor in a fixed
 * order, and then signals the change. Two timers put work off: one gathers requests for command
 * updates into a single notification, the other frees closed objects once no nested call is likely
 * to be using them. Debug state and inspector come from the runner, which has to be set before
 * they are asked for.
 */
#include "model/ide.h"

#include "host/controls/control_data.h"
#include "host/controls/form.h"
#include "model/form_module.h"
#include "model/script_runner.h"
#include "model/settings.h"

#include <QApplication>
#include <QThread>

namespace {

constexpr int kCommandUpdateDelayMs = 40;
constexpr int kRetireDelayMs = 100;

} // namespace

/// The workbench as the editor sees it. What is fired at it goes to the editor's main window.
class Ide::Application final : public KCoreObject<IKApplication>
{
public:
    explicit Application(Ide& ide)
        : m_ide(ide)
        , m_window(ide)
    {
    }

    bool isClosing() override { return m_ide.isClosing(); }
    HRESULT fireNotify(vloNotify* record) override { return m_ide.fireNotify(record); }
    ApplicationId applicationId() override { return ApplicationId::Zid; }
    IKMainWindow* mainWindow() override { return &m_window; }
    IKQAVEL* ide() override { return &m_ide; }

private:
    class Window final : public KCoreObject<IKMainWindow>
    {
    public:
        explicit Window(Ide& ide)
            : m_ide(ide)
        {
        }

        IKMainWindow* mainWindow() override { return this; }
        HRESULT fireNotify(vloNotify* record) override
        {
            // The only notification acted on here is the hiding of the main window; others are
            // accepted and ignored.
            if (HostNotify(record->code) == HostNotify::MainWindowHidden)
                emit m_ide.hostWindowRequested();
            return S_OK;
        }

    private:
        Ide& m_ide;
    };

    Ide& m_ide;
    Window m_window;
};

class Ide::CompilerOptions final : public IScriptCompilerOptions
{
public:
    bool disallowInvalidExpressionInGlobal() override
    {
        return workbenchSettings().value(kGlobalExpressionKey).toBool();
    }
    void setDisallowInvalidExpressionInGlobal(bool on) override
    {
        workbenchSettings().setValue(kGlobalExpressionKey, on);
    }
    bool disallowIdRedeclaration() override { return workbenchSettings().value(kRedeclarationKey).toBool(); }
    void setDisallowIdRedeclaration(bool on) override { workbenchSettings().setValue(kRedeclarationKey, on); }

private:
    static constexpr auto kGlobalExpressionKey = "Compiler/disallowInvalidExpressionInGlobal";
    static constexpr auto kRedeclarationKey = "Compiler/disallowIdRedeclaration";
};

/// Lists the forms and their controls; an object's id is its control type.
class Ide::EventCatalog final : public IScriptEventCatalog
{
public:
    std::vector<ScriptEventObject> objects(IKJSProject* project) override
    {
        std::vector<ScriptEventObject> result;
        // This check comes first, so a project that is closed to the editor reveals none of its
        // forms or controls.
        if (!isOpenToEditor(project))
            return result;
        for (const FormModule* module : static_cast<Project*>(project)->formModules()) {
            for (const KJsControlData* control : module->form().controls()) {
                // Control types without events are left out. Several controls of one type share an
                // id, which is enough for events(), since the events depend on the type alone.
                if (!KJsForm::events(control->type()).isEmpty())
                    result.push_back({control->type(), toWString(KJsForm::eventObjectName(control))});
            }
        }
        return result;
    }

    std::vector<WString> events(int objectId) override
    {
        std::vector<WString> result;
        for (const QString& event : KJsForm::events(objectId))
            result.push_back(toWString(event + "()"));
        return result;
    }
};

ToolWindow::ToolWindow(Ide& ide, ToolWindowId id)
    : m_ide(ide)
    , m_id(id)
{
}

void ToolWindow::setVisible(bool visible)
{
    // The record carries the address of this local, so the value has to be read before notify()
    // returns.
    int value = visible;
    m_ide.notify(HostNotify::ToolWindowVisible, this, &value);
}

Ide::Ide()
    : m_application(std::make_unique<Application>(*this))
    , m_compilerOptions(std::make_unique<CompilerOptions>())
    , m_eventCatalog(std::make_unique<EventCatalog>())
    , m_versionText(QStringLiteral(" " WORKBENCH_VERSION))
{
    // The windows are added in the order of their ids, and offerFormTools() finds each at its id
    // less one, so the order of the enum matters.
    for (int id = int(ToolWindowId::PropertyEditor); id <= int(ToolWindowId::FindResult); ++id)
        m_toolWindows.append(std::make_unique<ToolWindow>(*this, ToolWindowId(id)));

    m_commandUpdateTimer.setSingleShot(true);
    m_commandUpdateTimer.setInterval(kCommandUpdateDelayMs);
    connect(&m_commandUpdateTimer, &QTimer::timeout, this, [this] { notify(HostNotify::UpdateCommands); });

    // Unlike the timer above, this one repeats, so dropRetired() is tried again every 100 ms until
    // it stops the timer.
    m_retireTimer.setInterval(kRetireDelayMs);
    connect(&m_retireTimer, &QTimer::timeout, this, &Ide::dropRetired);
}

// Defined here, where the nested classes are complete, because the unique pointers in the header
// need that to delete them.
Ide::~Ide() = default;

IKCoreObject* Ide::owner()
{
    return m_application.get();
}

HRESULT Ide::returnToHost()
{
    notify(HostNotify::HideIde);
    return S_OK;
}

IKJSProject* Ide::currentProject()
{
    return m_currentProject;
}

DebugState Ide::debugState()
{
    return m_runner->state();
}

IScriptInspector* Ide::inspector()
{
    return m_runner->inspector();
}

IScriptEventCatalog* Ide::eventCatalog()
{
    return m_eventCatalog.get();
}

IScriptCompilerOptions* Ide::compilerOptions()
{
    return m_compilerOptions.get();
}

IKJSProject* Ide::item(int index)
{
    Document* document = m_documents.item(index);
    return document ? &document->project() : nullptr;
}

IKJSProject* Ide::find(IKDocument* document)
{
    // Only addresses are compared, so a document that is not in the list gives null and is never
    // cast.
    for (Document* open : documents()) {
        if (open == document)
            return &open->project();
    }
    return nullptr;
}

Document* Ide::addDocument(ProjectData data, const QString& path)
{
    // Only documents without a file use up a number, and numbers are not reused: after Document1
    // and Document2 have been closed, the next is Document3.
    const QString untitledName = path.isEmpty() ? tr("Document%1").arg(++m_untitledCount) : QString();
    Document* document = m_documents.append(std::make_unique<Document>(*this, std::move(data), path, untitledName));
    Project& project = document->project();
    setCurrentProject(&project);

    constexpr int kNoModule = -1;
    // When the editor may not see into the project, or no module is preferred, the notification
    // carries -1 instead of a module id.
    IKJSModuleBase* shown = isOpenToEditor(&project) ? project.preferredModule() : nullptr;
    notify(HostNotify::ProjectOpened, &project, shown ? shown->id() : kNoModule);
    emit documentsChanged();
    return document;
}

void Ide::closeDocument(Document* document)
{
    Project& project = document->project();
    if (project.isClosing())
        return;
    // Listeners hear of it while the project is still intact and in the list.
    emit projectAboutToClose(&project);
    project.close();
    document->announceClosing();
    // Retiring instead of deleting keeps the document alive, so the reference to its project still
    // holds for the comparison below.
    retire(m_documents.take(document));

    if (m_currentProject == &project)
        setCurrentProject(static_cast<Project*>(item(count() - 1)));
    emit documentsChanged();
}

void Ide::setCurrentProject(Project* project)
{
    m_currentProject = project;
    requestCommandUpdate();
}

void Ide::requestCommandUpdate()
{
    // A running timer is not restarted, so steady requests cannot put the update off for ever:
    // requests at 0, 10 and 30 ms give one update at about 40 ms.
    if (!m_commandUpdateTimer.isActive())
        m_commandUpdateTimer.start();
}

bool Ide::isEditorVisible()
{
    // Starts at 0, so the editor counts as hidden if nobody fills in an answer.
    int visible = 0;
    notify(HostNotify::QueryIdeVisible, nullptr, &visible);
    return visible != 0;
}

void Ide::offerFormTools()
{
    // The order matters: during a debug session the first test ends the condition, so the flag
    // stays unset and the offer is still open for a form opened later.
    if (debugState() != DebugState::None || std::exchange(m_formToolsOffered, true))
        return;
    // The editor carries out requests for its tool windows only on its way back to the normal layout.
    notify(HostNotify::EnterDebugLayout);
    for (const ToolWindowId id : {ToolWindowId::ToolBox, ToolWindowId::PropertyEditor})
        m_toolWindows.item(int(id) - 1)->setVisible(true);
    notify(HostNotify::LeaveDebugLayout);
}

void Ide::shutDown()
{
    // Set before the announcement, so that whoever hears it already finds isClosing() true.
    m_closing = true;
    announceClosing();
}

void Ide::retire(std::shared_ptr<void> object)
{
    m_retired.push_back(std::move(object));
    // Starting again restarts the interval, so each newly retired object puts the next attempt off
    // by another 100 ms.
    m_retireTimer.start();
}

void Ide::dropRetired()
{
    // A nested event loop, a modal dialog, an open popup or a debug session means that an outer
    // call may be waiting further up the stack with a pointer to a retired object. The timer then
    // keeps running and the test is made again at its next tick.
    const bool insideAnotherCall = thread()->loopLevel() > 1 || QApplication::activeModalWidget()
                                   || QApplication::activePopupWidget() || debugState() != DebugState::None;
    if (insideAnotherCall)
        return;
    m_retireTimer.stop();
    m_retired.clear();
}
