// What the workbench knows about the code of one module. It follows the module's document and works everything out on
// demand, so that a keystroke pays only for the lines that it changed.
#pragma once

#include "host/document/host_document.h"
#include "host/notify.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

class KJSParseResult;

namespace js {

class TokenIndex;
struct Outline;

struct FunctionInfo
{
    QString name;
    /// As written, with default values.
    QStringList parameters;
    /// Document positions: from "function" (or "async") to just after the closing brace.
    int start = 0;
    int end = 0;
    int nameStart = 0;
    /// Just after the opening brace.
    int bodyStart = 0;
    /// The block number of start.
    int line = 0;
};

class ModuleAnalysis final : private IKOrvDocumentObserver
{
public:
    /// The document must outlive the analysis.
    explicit ModuleAnalysis(IKOrvHostDocument& document);
    ~ModuleAnalysis();
    Q_DISABLE_COPY_MOVE(ModuleAnalysis)

    IKOrvCodeDocument& document() const { return m_document; }
    std::shared_ptr<const KJSParseResult> parseResult() const;

    /// The top-level function declarations. These three are cheap enough for every key.
    QStringList functionNames() const;
    std::optional<FunctionInfo> functionAt(int position) const;
    /// The last of that name, which is the one that a call reaches.
    std::optional<FunctionInfo> findFunction(const QString& name) const;
    /// All of them in order; some milliseconds in a very large module.
    QVector<FunctionInfo> functions() const;

    /// The first assignment, initialised variable or call outside every function and class.
    std::optional<vloSyntaxError> firstInvalidGlobalExpression() const;
    /// The first name that is declared twice in one scope, or at the top level both here and in one of the given
    /// modules (the project's modules before this one).
    std::optional<vloSyntaxError> firstRedeclaration(const QVector<const ModuleAnalysis*>& earlierModules = {}) const;

    const TokenIndex& tokens() const { return *m_tokens; }
    /// Reads the whole module when the text has changed since the last call.
    const Outline& outline() const;

private:
    void linesReplaced(const KLineChange& change) override;

    IKOrvHostDocument& m_document;
    std::shared_ptr<TokenIndex> m_tokens;
    std::unique_ptr<Outline> m_outline;
    mutable bool m_outlineIsStale = true;
};

} // namespace js
