/*
 * Answers which names can stand at a position and which members a dotted path has there, using the
 * outlines of the modules and tables of built-in symbols. A path is resolved from left to right:
 * its root or receiver gives a first value, and each further name turns that value into the next.
 * Such a value is a place to look members up, made of a built-in table, a variable name and a
 * class name. Declarations are visited so that a later one hides an earlier one, which is why the
 * home module must be last and its locals follow all globals.
 */
#include "language/name_resolver.h"

#include "language/identifiers.h"
#include "language/module_analysis.h"
#include "language/standard_library.h"
#include "language/token_patterns.h"

namespace js {

namespace {

void addSymbols(QHash<QString, int>& names, const std::vector<Symbol>& symbols)
{
    for (const Symbol& symbol : symbols)
        names.insert(symbol.name, symbol.type);
}

/// What the token before a dot says of the value that it ends.
ValueHint hintOfReceiver(TokenRef last)
{
    // For `a.map(f).` the partner of the last parenthesis stands after `map`, and hintOfResult
    // turns that name into an array. A plain call such as `f().` has no member name there and
    // gives no hint.
    if (last.is(TokenKind::RightParenthesis)) {
        const TokenRef callee = last.partner().previous();
        return callee.role() == NameRole::Member ? hintOfResult(callee.token().text) : ValueHint();
    }
    if (!last.is(TokenKind::RightBracket))
        return hintOfLiteral(last.kind());
    // A bracket after an operand reads an element, as in `a[0].`, whose type is unknown. After an
    // operator, as in `= [1, 2].`, it is an array literal.
    const TokenKind before = last.partner().previous().kind();
    const bool isSubscript = isOperand(before) || isOneOf(before, TokenKind::RightBracket, TokenKind::RightParenthesis);
    return isSubscript ? ValueHint() : hintOfLiteral(TokenKind::LeftBracket);
}

} // namespace

NameResolver::NameResolver(const ModuleAnalysis& home, int position, QVector<const ModuleAnalysis*> modules,
                           std::vector<Symbol> extraGlobals)
    : m_home(home)
    , m_position(position)
    , m_modules(std::move(modules))
    , m_extraGlobals(std::move(extraGlobals))
{
    // Removing the home module before appending it puts it last, and lists it once, whether or not
    // the caller passed it.
    m_modules.removeAll(&home);
    m_modules.append(&home);
}

/// Of two with one name, the one that hides the other comes later.
template <class Visitor>
void NameResolver::forEachVisibleDeclaration(Visitor visit) const
{
    for (const ModuleAnalysis* module : m_modules) {
        for (const Declaration& declaration : module->outline().declarations) {
            if (declaration.scope == Outline::kGlobalScope)
                visit(declaration);
        }
    }
    for (const Declaration* declaration : m_home.outline().localsAt(m_position))
        visit(*declaration);
}

template <class Visitor>
void NameResolver::forEachMember(const Value& owner, Visitor visit) const
{
    const QVector<QStringView> classes = lineageOf(owner.className);
    for (const ModuleAnalysis* module : m_modules) {
        for (const Member& member : module->outline().members) {
            // Both sides can be empty: the outline lists `f().x` without an owner, and the value
            // of a literal has no name. Without the first test those two would match.
            const bool belongs =
                !member.owner.isEmpty() && (member.owner == owner.name || classes.contains(member.owner));
            if (belongs && !isBeingTyped(*module, member))
                visit(*module, member);
        }
    }
}

// With `a.` ending one line and `count = 1` starting the next, the outline lists count as a member
// of a. While the position is just after the dot, that entry must not be offered.
bool NameResolver::isBeingTyped(const ModuleAnalysis& module, const Member& member) const
{
    // After a dot at the end of a line, the next line's first word only looks like a member.
    return &module == &m_home && member.name.end >= m_position
           && member.name.start == m_home.tokens().tokenAfter(m_position).token().start;
}

QHash<QString, int> NameResolver::visibleNames() const
{
    // The groups go in from the weakest to the strongest, since an insert replaces the entry
    // before it. A local named like a standard global thus shows its own type.
    QHash<QString, int> names;
    const QStringList words = keywords();
    for (const QString& word : words)
        names.insert(word, CompletionKeyword);
    addSymbols(names, standardGlobals());
    addSymbols(names, m_extraGlobals);
    forEachVisibleDeclaration([&names](const Declaration& declaration) {
        names.insert(declaration.name.text.toString(), declaration.value.type);
    });
    return names;
}

QHash<QString, int> NameResolver::memberNames(const MemberPath& path) const
{
    const Value owner = resolve(path);
    QHash<QString, int> names;
    const bool insideClass = !m_home.outline().thisOwnerAt(m_position).isEmpty();
    const auto add = [&](const ModuleAnalysis&, const Member& member) {
        // The types are joined by OR, so a member that is listed at several places keeps what each
        // of them tells.
        if (insideClass || member.name.kind != TokenKind::PrivateName)
            names[member.name.text.toString()] |= member.value.type;
    };
    forEachMember(owner, add);
    if (owner.builtIn)
        addSymbols(names, *owner.builtIn);
    if (!names.isEmpty())
        return names;

    // Of a value that nothing is known about, any member that the module uses may be meant.
    for (const Member& member : m_home.outline().members) {
        if (!isBeingTyped(m_home, member))
            add(m_home, member);
    }
    return names;
}

std::optional<QString> NameResolver::parametersOfMethod(MemberPath path) const
{
    // The path needs at least one name here. What is left after taking the method's name off is
    // the path of its owner.
    const QString name = path.names.takeLast();
    const Value owner = resolve(path);
    const Symbol* builtIn = owner.builtIn ? findSymbol(*owner.builtIn, name) : nullptr;
    if (builtIn && builtIn->type == CompletionFunction)
        return builtIn->parameters;

    std::optional<QString> parameters;
    forEachMember(owner, [&](const ModuleAnalysis& module, const Member& member) {
        if (member.value.type != CompletionFunction || member.name.text != name)
            return;
        // The outline keeps positions, so the token is looked up again, and that must happen in
        // the module that lists the member.
        if (const auto list = parametersOfNamedFunction(module.tokens().tokenAfter(member.name.start)))
            parameters = list->join(QLatin1String(", "));
    });
    return parameters;
}

std::optional<QString> NameResolver::parametersOfConstructor(QStringView className) const
{
    for (const QStringView name : lineageOf(className)) {
        const auto [module, declared] = findClass(name);
        if (!declared || !declared->constructor)
            continue;
        if (const auto list = parametersOfNamedFunction(module->tokens().tokenAfter(*declared->constructor)))
            return list->join(QLatin1String(", "));
    }
    return std::nullopt;
}

// A base class that no module declares still gets into the list before the walk ends, and valueOf
// relies on it. The entries are views, the first being the argument itself, whose text must
// outlive the list.
QVector<QStringView> NameResolver::lineageOf(QStringView className) const
{
    // Broken code may have classes that extend each other.
    QVector<QStringView> lineage;
    while (!className.isEmpty() && !lineage.contains(className)) {
        lineage.append(className);
        const Class* declared = findClass(className).second;
        className = declared ? declared->base : QStringView();
    }
    return lineage;
}

std::pair<const ModuleAnalysis*, const Class*> NameResolver::findClass(QStringView name) const
{
    for (const ModuleAnalysis* module : m_modules) {
        for (const Class& declared : module->outline().classes) {
            if (declared.name == name)
                return {module, &declared};
        }
    }
    return {};
}

NameResolver::Value NameResolver::resolve(const MemberPath& path) const
{
    const bool startsWithName = !path.receiver.isValid() && !path.names.isEmpty();
    Value value = startsWithName ? resolveRoot(path.names.front()) : valueOf({}, hintOfReceiver(path.receiver));
    for (int i = startsWithName ? 1 : 0; i < path.names.size(); ++i)
        value = resolveMember(value, path.names[i]);
    return value;
}

NameResolver::Value NameResolver::resolveRoot(const QString& name) const
{
    if (name == u"this")
        return valueOf({}, {CompletionObject, m_home.outline().thisOwnerAt(m_position)});

    const Declaration* innermost = nullptr;
    forEachVisibleDeclaration([&](const Declaration& declaration) {
        if (declaration.name.text == name)
            innermost = &declaration;
    });
    // A declaration ends the search even when its type is unknown, because it hides a global of
    // the same name.
    if (innermost)
        return valueOf(name, innermost->value);

    for (const std::vector<Symbol>* symbols : {&m_extraGlobals, &standardGlobals()}) {
        if (const Symbol* symbol = findSymbol(*symbols, name))
            return valueOf(*symbol);
    }
    return valueOf(name, {});
}

NameResolver::Value NameResolver::resolveMember(const Value& owner, const QString& name) const
{
    if (const Symbol* symbol = owner.builtIn ? findSymbol(*owner.builtIn, name) : nullptr)
        return valueOf(*symbol);

    ValueHint hint;
    // The last entry with a known type decides, so a later read of `a.b` does not wipe out what
    // `a.b = []` told.
    forEachMember(owner, [&](const ModuleAnalysis&, const Member& member) {
        if (member.name.text == name && member.value.type != CompletionUnknown)
            hint = member.value;
    });
    // The outline files `a.b.c` under `b`, so the value keeps this name for the next step of the
    // path.
    return valueOf(name, hint);
}

NameResolver::Value NameResolver::valueOf(const QString& name, const ValueHint& hint) const
{
    const QStringView className = hint.type == CompletionFunction ? QStringView(u"Function") : hint.className;
    const QVector<QStringView> lineage = lineageOf(className);
    // With `class Cache extends Map`, the lineage of `new Cache()` is Cache, Map, and the last
    // entry selects the built-in members of Map. An empty lineage asks for index -1, for which
    // value() gives an empty name.
    return {&instanceMembers(lineage.value(lineage.size() - 1)), name, className.toString()};
}

NameResolver::Value NameResolver::valueOf(const Symbol& symbol) const
{
    switch (symbol.type) {
    case CompletionString:
        return valueOf({}, hintOfLiteral(TokenKind::String));
    case CompletionNumber:
        return valueOf({}, hintOfLiteral(TokenKind::Number));
    default:
        // The value points into the symbol, which therefore has to outlive it.
        return {&symbol.members, {}, {}};
    }
}

} // namespace js
