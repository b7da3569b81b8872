// Tells which names can stand at one place of a project's code, and which members a path has there.
#pragma once

#include "language/outline.h"
#include "language/symbol.h"

#include <QHash>
#include <QVector>

namespace js {

class ModuleAnalysis;
struct MemberPath;

class NameResolver
{
public:
    /// `home` is the module, or the lone line, that holds the position.
    NameResolver(const ModuleAnalysis& home, int position, QVector<const ModuleAnalysis*> modules,
                 std::vector<Symbol> extraGlobals);

    /// Both map names to their CompletionType.
    QHash<QString, int> visibleNames() const;
    QHash<QString, int> memberNames(const MemberPath& path) const;

    /// The parameter list of the method that the path ends with.
    std::optional<QString> parametersOfMethod(MemberPath path) const;
    /// The parameter list of a declared class's constructor, which may be inherited.
    std::optional<QString> parametersOfConstructor(QStringView className) const;

private:
    /// Where the members of a value are to be found.
    struct Value
    {
        /// Members that no code declares.
        const std::vector<Symbol>* builtIn = nullptr;
        /// The names under which the outlines list its members: its own and its class's.
        QString name;
        QString className;
    };

    template <class Visitor>
    void forEachVisibleDeclaration(Visitor visit) const;
    template <class Visitor>
    void forEachMember(const Value& owner, Visitor visit) const;

    /// The class's name, then those of the classes that it inherits from.
    QVector<QStringView> lineageOf(QStringView className) const;
    /// Null where no module declares it.
    std::pair<const ModuleAnalysis*, const Class*> findClass(QStringView name) const;

    Value resolve(const MemberPath& path) const;
    Value resolveRoot(const QString& name) const;
    Value resolveMember(const Value& owner, const QString& name) const;
    bool isBeingTyped(const ModuleAnalysis& module, const Member& member) const;
    Value valueOf(const QString& name, const ValueHint& hint) const;
    Value valueOf(const Symbol& symbol) const;

    const ModuleAnalysis& m_home;
    int m_position;
    /// The home module is the last.
    QVector<const ModuleAnalysis*> m_modules;
    std::vector<Symbol> m_extraGlobals;
};

} // namespace js
