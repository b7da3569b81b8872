// What the host knows about a project's code: completion lists, tips and local names. It never runs the code.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class IKJSModuleCode;

/// What a completion item may be; the items' values are combinations of these.
enum CompletionType {
    CompletionUnknown = 0,
    CompletionNull = 1,
    CompletionUndefined = 2,
    CompletionNumber = 4,
    CompletionString = 8,
    CompletionBoolean = 16,
    CompletionSymbol = 32,
    CompletionObject = 64,
    CompletionFunction = 128,
    CompletionKeyword = 256,
    CompletionMixed = 512,
};

enum class InfoKind { Parameters = 2, Quick = 3 };

class IScriptCodeModel
{
public:
    /// The reason that the editor gives for every completion request.
    static constexpr int kCompletionReason = 3;

    /// Completes a line that belongs to no module. When there is a list, `column` moves from the caret to the start
    /// of the word, `prefix` is the text to match and `items` maps names to their CompletionType.
    virtual bool completeText(QString* lineText, int* column, QString* prefix, QHash<QString, int>* items,
                              int reason) = 0;
    /// The same for a position in a module.
    virtual bool completeAt(IKJSModuleCode* module, int* position, QString* prefix, QHash<QString, int>* items,
                            int reason) = 0;
    /// The parameters and local variables in scope at a position.
    virtual void localNames(IKJSModuleCode* module, int position, QSet<QString>* out) = 0;
    /// The plain text of the tip for a position; empty when there is none.
    virtual void infoText(QString* out, IKJSModuleCode* module, int position, InfoKind kind) = 0;
    /// The name or member path that a data tip at a position evaluates; empty when there is none.
    virtual void expressionAt(QString* out, IKJSModuleCode* module, int position) = 0;

protected:
    ~IScriptCodeModel() = default;
};
