// A module of JavaScript code: its document, what is known about its text, and its functions.
#pragma once

#include "host/document/host_document.h"
#include "language/module_analysis.h"
#include "model/line_trail.h"
#include "model/module.h"
#include "model/project_data.h"

#include <map>

class CodeModule;

/// Stands for whichever top-level function of its module has its name.
class Function final : public KCoreObject<IKJSFunction>
{
public:
    Function(CodeModule& module, const QString& name);

    IKJSModuleBase* module() override;
    const WChar* name() override { return toWide(m_name); }
    int paramCount() override;
    FunctionRange range() override;
    HRESULT show() override;
    HRESULT run(int argumentCount, void* arguments, void* result) override;
    HRESULT remove() override;

private:
    std::optional<js::FunctionInfo> info() const;

    CodeModule& m_module;
    const QString m_name;
};

class CodeModule final : public ModuleOf<IKJSModuleCode, ModuleKind::Code>, private IKOrvDocumentObserver
{
public:
    CodeModule(Project& project, int id, const ModuleData& data);
    ~CodeModule() override;

    IKOrvModuleWindowList* windows() override { return &m_windows; }
    IKOrvCodeDocument* document() override { return m_document.get(); }
    HRESULT gotoLine(int line) override;
    IKJSFunction* currentFunction() override;
    std::shared_ptr<const KJSParseResult> parseResult() override { return m_analysis.parseResult(); }
    QString text() const override { return m_document->toPlainText(); }

    IKOrvHostDocument& hostDocument() const { return *m_document; }
    const js::ModuleAnalysis& analysis() const { return m_analysis; }
    /// Grows with every change of the text.
    int revision() const { return m_revision; }
    QVector<IKJSFunction*> functions();

    /// From now on, follows the lines of the text as it is now, which the engine is given to run, through later edits.
    void startLineTrail() { m_loadedLines.start(m_document->blockCount()); }
    const LineTrail& loadedLines() const { return m_loadedLines; }

    /// The nearest position to a line and a column, both counted from 0.
    int positionOf(int line, int column) const;
    /// Shows the module with the caret there.
    void showPosition(int position);
    void insertAtCaret(const QString& text);
    /// Adds an empty function at the end and shows it.
    void appendFunction(const QString& name);

private:
    void linesReplaced(const KLineChange& change) override { m_loadedLines.follow(change); }
    void textChanged() override;
    void modificationChanged(bool modified) override;
    void breakPointsChanged() override;

    Function* functionNamed(const QString& name);

    const std::unique_ptr<IKOrvHostDocument> m_document;
    js::ModuleAnalysis m_analysis;
    /// Never shrinks, since the editor keeps plain pointers to functions.
    std::map<QString, Function> m_functions;
    int m_revision = 0;
    LineTrail m_loadedLines;
};
