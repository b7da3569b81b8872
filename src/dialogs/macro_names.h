// Which macros the macro dialog names with their module in front, so that equal names can be told apart.
#pragma once

#include <QSet>
#include <QString>
#include <QVector>

class IKJSModuleBase;

struct KMacroEntry
{
    QString name;
    /// May be null.
    IKJSModuleBase* module;
};

enum class KMacroListing { OneProject, AllProjects };

/// The names, among the macros of one project in list order, that are shown with their module. Listing one project,
/// those that another module holds too; listing all projects, every name seen again in a module.
QSet<QString> qualifiedMacroNames(const QVector<KMacroEntry>& macros, KMacroListing listing);
