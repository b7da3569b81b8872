// Completion lists, info texts and local names for one project, from reading its code alone.
#pragma once

#include "host/code_model.h"
#include "language/symbol.h"

#include <QString>
#include <QVector>

#include <functional>
#include <vector>

namespace js {

class ModuleAnalysis;

class CodeModel final : public IScriptCodeModel
{
public:
    /// Both are asked at each request; extra globals are names that no code declares, such as forms. A module is found
    /// through its analysis's document.
    using ModuleLister = std::function<QVector<const ModuleAnalysis*>()>;
    using GlobalLister = std::function<std::vector<Symbol>()>;

    explicit CodeModel(ModuleLister modules, GlobalLister extraGlobals = {});

    bool completeText(QString* lineText, int* column, QString* prefix, QHash<QString, int>* items, int reason) override;
    bool completeAt(IKJSModuleCode* module, int* position, QString* prefix, QHash<QString, int>* items,
                    int reason) override;
    void localNames(IKJSModuleCode* module, int position, QSet<QString>* out) override;
    void infoText(QString* out, IKJSModuleCode* module, int position, InfoKind kind) override;
    void expressionAt(QString* out, IKJSModuleCode* module, int position) override;

private:
    const ModuleAnalysis* analysisOf(const IKJSModuleCode* module) const;
    std::vector<Symbol> extraGlobals() const;
    bool complete(const ModuleAnalysis& home, int* position, QString* prefix, QHash<QString, int>* items) const;

    ModuleLister m_modules;
    GlobalLister m_extraGlobals;
};

} // namespace js
