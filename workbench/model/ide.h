// The root of the workbench's model: the open documents, and the line to the editor's main window.
#pragma once

#include "host/ide.h"
#include "model/document.h"
#include "model/model_object.h"

#include <QObject>
#include <QTimer>

#include <functional>

class CodeModule;
class Ide;
class Module;
class ScriptRunner;

class ToolWindow final : public WindowRecord<IKOrvToolWindow>
{
public:
    ToolWindow(Ide& ide, ToolWindowId id);

    ToolWindowId toolId() override { return m_id; }
    void setVisible(bool visible) override;

private:
    Ide& m_ide;
    const ToolWindowId m_id;
};

class Ide final : public QObject, public KCoreObject<IKQAVEL>, private IKJSProjectList
{
    Q_OBJECT

public:
    Ide();
    ~Ide() override;

    IKCoreObject* owner() override;
    bool isClosing() override { return m_closing; }
    HRESULT returnToHost() override;
    IKJSProjectList* projects() override { return this; }
    IKJSProject* currentProject() override;
    DebugState debugState() override;
    IScriptInspector* inspector() override;
    const WChar* versionText() override { return toWide(m_versionText); }
    IScriptEventCatalog* eventCatalog() override;
    IScriptCompilerOptions* compilerOptions() override;
    IKCollection<IKOrvToolWindow>* toolWindows() override { return &m_toolWindows; }

    /// Must be set before the editor is made.
    void setRunner(ScriptRunner* runner) { m_runner = runner; }
    ScriptRunner& runner() const { return *m_runner; }

    /// Carries out the editor's Save command, for which the user may have to be asked.
    using SaveHandler = std::function<bool(Document&)>;
    void setSaveHandler(SaveHandler handler) { m_saveHandler = std::move(handler); }
    bool requestSave(Document& document) { return m_saveHandler && m_saveHandler(document); }

    QVector<Document*> documents() const { return m_documents.objects(); }
    /// Adds a document, which has no file while `path` is empty, and shows its first code module.
    Document* addDocument(ProjectData data, const QString& path = {});
    /// Drops the document, saved or not.
    void closeDocument(Document* document);
    void setCurrentProject(Project* project);

    /// Sends a notification to the editor's main window.
    template <class... Values>
    void notify(HostNotify code, IUnknown* subject = nullptr, Values... values)
    {
        vloNotify record(code, subject, values...);
        fireNotify(&record);
    }
    /// Has the toolbars brought up to date a moment later; many requests make one update.
    void requestCommandUpdate();
    bool isEditorVisible();
    /// Brings up the toolbox and the property editor for the first form that the user opens.
    void offerFormTools();
    /// Closes the editor for good.
    void shutDown();

    /// Keeps an object that has left the model for as long as an interrupted call may still hold it.
    void retire(std::shared_ptr<void> object);

signals:
    /// The list of documents, or the name or a flag of one, has changed.
    void documentsChanged();
    void projectAboutToClose(Project* project);
    void macrosSwitchedOff(Project* project);
    void moduleAboutToClose(Module* module);
    void breakPointsChanged(CodeModule* module);
    void hostWindowRequested();

private:
    class Application;
    class CompilerOptions;
    class EventCatalog;

    int count() override { return m_documents.count(); }
    IKJSProject* item(int index) override;
    IKJSProject* find(IKDocument* document) override;

    void dropRetired();

    const std::unique_ptr<Application> m_application;
    const std::unique_ptr<CompilerOptions> m_compilerOptions;
    const std::unique_ptr<EventCatalog> m_eventCatalog;
    const QString m_versionText;
    OwningList<IKCollection<IKOrvToolWindow>, IKOrvToolWindow, ToolWindow> m_toolWindows;
    OwningList<IKCollection<Document>, Document, Document> m_documents;
    std::vector<std::shared_ptr<void>> m_retired;
    Project* m_currentProject = nullptr;
    ScriptRunner* m_runner = nullptr;
    SaveHandler m_saveHandler;
    QTimer m_commandUpdateTimer;
    QTimer m_retireTimer;
    int m_untitledCount = 0;
    bool m_formToolsOffered = false;
    bool m_closing = false;
};
