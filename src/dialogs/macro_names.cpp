#include "dialogs/macro_names.h"

#include <QHash>

QSet<QString> qualifiedMacroNames(const QVector<KMacroEntry>& macros, KMacroListing listing)
{
    QHash<QString, IKJSModuleBase*> firstModules;
    QSet<QString> names;
    for (const auto& [name, module] : macros) {
        const auto first = firstModules.constFind(name);
        if (first == firstModules.cend()) {
            firstModules.insert(name, module);
            continue;
        }
        const bool again = listing == KMacroListing::AllProjects ? module != nullptr : *first != module;
        if (again)
            names.insert(name);
    }
    return names;
}
