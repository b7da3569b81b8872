// The whole host: the model, the debugger, the forms and the host's window, joined to one editor.
#pragma once

#include "app/document_actions.h"
#include "app/editor_library.h"
#include "app/host_window.h"
#include "engine/debugger.h"
#include "forms/form_runner.h"
#include "model/ide.h"

class Workbench final : public QObject
{
    Q_OBJECT

public:
    /// Makes the editor, still hidden. Needs a KxApplication.
    explicit Workbench(EditorFactory createEditor);
    /// Closes the editor, which saves its settings, and drops the documents.
    ~Workbench() override;

    Ide& ide() { return m_ide; }
    Debugger& debugger() { return m_debugger; }
    DocumentActions& actions() { return m_actions; }
    HostWindow& hostWindow() { return m_hostWindow; }

    void showEditor();
    /// Whether the user last chose the dark skin in the host's window.
    static bool prefersDarkSkin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseSkin(bool dark);
    void quit();

    Ide m_ide;
    Debugger m_debugger{m_ide};
    FormRunner m_formRunner{m_debugger};
    DocumentActions m_actions{m_ide};
    HostWindow m_hostWindow{m_ide, m_actions};
};
