#include "language/code_model.h"

#include "language/module_analysis.h"
#include "language/name_resolver.h"
#include "language/standard_library.h"
#include "language/token_patterns.h"

#include <algorithm>

namespace js {

namespace {

using Modules = QVector<const ModuleAnalysis*>;

/// The word that is being completed, and the token before it.
struct CompletionSite
{
    int start = 0;
    QString prefix;
    TokenRef before;
};

bool declaresNameAt(const Outline& outline, int position)
{
    return std::any_of(outline.declarations.begin(), outline.declarations.end(),
                       [position](const Declaration& declaration) { return declaration.name.start == position; });
}

/// None inside text or a number, nor where a new name is being made up.
std::optional<CompletionSite> completionSite(const ModuleAnalysis& module, int position)
{
    if (module.tokens().isInsideText(position))
        return std::nullopt;

    const TokenRef last = module.tokens().tokenBefore(position);
    const KJSToken token = last.token();
    const bool touches = last.isValid() && position <= token.end;
    if (touches && isOneOf(token.kind, TokenKind::Number, TokenKind::Invalid))
        return std::nullopt;

    CompletionSite site{position, {}, isComment(token.kind) ? last.previous() : last};
    if (touches && isWord(token.kind))
        site = {token.start, token.text.left(position - token.start).toString(), last.previous()};

    const TokenKind before = site.before.kind();
    if (isVariableKeyword(before) || isOneOf(before, TokenKind::Function, TokenKind::Class)
        || (!site.prefix.isEmpty() && declaresNameAt(module.outline(), site.start))) {
        return std::nullopt;
    }
    return site;
}

/// A finished keyword is no match for itself: a list for `else` would only swallow the Enter after it.
bool hasMatch(const QHash<QString, int>& items, const QString& prefix)
{
    const bool isKeyword = items.value(prefix) == CompletionKeyword;
    return std::any_of(items.keyBegin(), items.keyEnd(), [&](const QString& name) {
        return name.startsWith(prefix, Qt::CaseInsensitive) && !(isKeyword && name.size() == prefix.size());
    });
}

bool isSmall(const Modules& modules)
{
    constexpr int kSmallProjectCharacters = 50000;
    int characters = 0;
    for (const ModuleAnalysis* module : modules)
        characters += module->document().characterCount();
    return characters <= kSmallProjectCharacters;
}

QString signature(const QString& name, const QString& parameters)
{
    return QStringLiteral("function %1(%2)").arg(name, parameters);
}

/// The insides of the braces around the position, from the outermost to the innermost; none when they are absurdly
/// many.
std::vector<TextRange> bracesAround(const ModuleAnalysis& module, int position)
{
    constexpr size_t kMaxDepth = 100;
    std::vector<TextRange> braces;
    for (TokenRef brace = module.tokens().openBracketAt(position, Braces); brace.isValid();) {
        if (braces.size() == kMaxDepth)
            return {};
        const TokenRef closing = brace.partner();
        const int end = closing.isValid() ? closing.token().start : module.document().characterCount();
        braces.insert(braces.begin(), {brace.token().end, end});
        brace = module.tokens().openBracketAt(brace.token().start, Braces);
    }
    return braces;
}

/// The innermost function of that name that is declared directly in one of the braces, or outside all.
TokenRef visibleFunction(const ModuleAnalysis& module, QStringView name, const std::vector<TextRange>& braces)
{
    TokenRef best;
    size_t bestDepth = 0;
    for (const FunctionName& function : module.tokens().functionNames()) {
        const size_t depth = function.isTopLevel ? 0 : size_t(function.depth);
        if (depth < bestDepth || depth > braces.size() || function.text != name)
            continue;
        const int start = function.token.token().start;
        if (depth == 0 || (start >= braces[depth - 1].start && start < braces[depth - 1].end)) {
            best = function.token;
            bestDepth = depth;
        }
    }
    return best;
}

std::optional<QString> parametersOfFunction(const ModuleAnalysis& home, const Modules& modules, const KJSToken& use)
{
    TokenRef declared = visibleFunction(home, use.text, bracesAround(home, use.start));
    for (auto module = modules.rbegin(); !declared.isValid() && module != modules.rend(); ++module) {
        if (*module != &home)
            declared = visibleFunction(**module, use.text, {});
    }
    const std::optional<QStringList> parameters = parametersOfNamedFunction(declared);
    return parameters ? std::optional(parameters->join(QLatin1String(", "))) : std::nullopt;
}

std::optional<QString> parametersOfSymbol(const std::vector<Symbol>& globals, const QStringList& path)
{
    const Symbol* symbol = findSymbol(globals, path.front());
    for (int i = 1; symbol && i < path.size(); ++i)
        symbol = findSymbol(symbol->members, path[i]);
    return symbol && symbol->type == CompletionFunction ? std::optional(symbol->parameters) : std::nullopt;
}

/// The innermost function scope around the position; the global scope when there is none.
int functionScopeAt(const Outline& outline, int position)
{
    int innermost = Outline::kGlobalScope;
    for (int scope = 0; scope < int(outline.scopes.size()); ++scope) {
        if (outline.scopes[scope].isFunction && outline.scopes[scope].contains(position))
            innermost = scope;
    }
    return innermost;
}

/// The names that the functions inside the function use; with a call of eval() in it, every name.
struct NamesUsedInside
{
    QSet<QStringView> names;
    bool all = false;
};

NamesUsedInside namesUsedInside(const ModuleAnalysis& module, int function)
{
    const std::vector<Scope>& scopes = module.outline().scopes;
    const Scope& outer = scopes[size_t(function)];
    NamesUsedInside used;
    // Scopes come in the order of their starts, and nest, so those that are open at a token form a stack.
    std::vector<int> openEnds;
    size_t next = size_t(function) + 1;
    for (TokenRef token = module.tokens().tokenAfter(outer.start); token.isValid(); token = token.next()) {
        const KJSToken current = token.token();
        if (current.start > outer.end)
            break;
        for (; next < scopes.size() && scopes[next].start <= current.start; ++next) {
            if (scopes[next].isFunction)
                openEnds.push_back(scopes[next].end);
        }
        while (!openEnds.empty() && openEnds.back() < current.start)
            openEnds.pop_back();
        if (current.kind != TokenKind::Identifier || isDot(token.previous().kind()))
            continue;
        if (current.text == u"eval" && token.next().is(TokenKind::LeftParenthesis))
            used.all = true;
        if (!openEnds.empty())
            used.names.insert(current.text);
    }
    return used;
}

/// What the engine can evaluate in a call stopped at the position: the names of the function that it runs, and those
/// of the functions around it that some function inside them uses, which the engine keeps after the outer call has
/// gone on to the inner one; the others live in the outer call's frame alone.
QSet<QString> namesOfFrameAt(const ModuleAnalysis& module, int position)
{
    const Outline& outline = module.outline();
    const int frame = functionScopeAt(outline, position);
    QSet<QString> names;
    if (frame != Outline::kGlobalScope && outline.scopes[size_t(frame)].isMethod)
        names.insert(QStringLiteral("this"));

    QHash<int, NamesUsedInside> usedInside;
    for (const Declaration* declaration : outline.localsAt(position)) {
        bool reachable = declaration->scope >= frame;
        if (!reachable) {
            const int owner = functionScopeAt(outline, outline.scopes[size_t(declaration->scope)].start);
            if (!usedInside.contains(owner))
                usedInside.insert(owner, namesUsedInside(module, owner));
            const NamesUsedInside& used = usedInside[owner];
            reachable = used.all || used.names.contains(declaration->name.text);
        }
        if (reachable)
            names.insert(declaration->name.text.toString());
    }
    return names;
}

} // namespace

CodeModel::CodeModel(ModuleLister modules, GlobalLister extraGlobals)
    : m_modules(std::move(modules))
    , m_extraGlobals(std::move(extraGlobals))
{
}

const ModuleAnalysis* CodeModel::analysisOf(const IKJSModuleCode* module) const
{
    const Modules modules = m_modules();
    const auto found = std::find_if(modules.begin(), modules.end(), [module](const ModuleAnalysis* analysis) {
        return analysis->document().module() == module;
    });
    return found == modules.end() ? nullptr : *found;
}

std::vector<Symbol> CodeModel::extraGlobals() const
{
    return m_extraGlobals ? m_extraGlobals() : std::vector<Symbol>();
}

bool CodeModel::completeText(QString* lineText, int* column, QString* prefix, QHash<QString, int>* items, int)
{
    const std::unique_ptr<IKOrvHostDocument> line = createCodeDocument(nullptr);
    line->setText(*lineText);
    return complete(ModuleAnalysis(*line), column, prefix, items);
}

bool CodeModel::completeAt(IKJSModuleCode* module, int* position, QString* prefix, QHash<QString, int>* items, int)
{
    const ModuleAnalysis* home = analysisOf(module);
    return home && complete(*home, position, prefix, items);
}

bool CodeModel::complete(const ModuleAnalysis& home, int* position, QString* prefix, QHash<QString, int>* items) const
{
    const std::optional<CompletionSite> site =
        completionSite(home, std::clamp(*position, 0, home.document().characterCount() - 1));
    if (!site)
        return false;

    const NameResolver resolver(home, site->start, m_modules(), extraGlobals());
    const QHash<QString, int> names = isDot(site->before.kind())
                                          ? resolver.memberNames(pathEndingAt(site->before.previous()))
                                          : resolver.visibleNames();
    if (!hasMatch(names, site->prefix))
        return false;

    *position = site->start;
    *prefix = site->prefix;
    *items = names;
    return true;
}

void CodeModel::localNames(IKJSModuleCode* module, int position, QSet<QString>* out)
{
    if (const ModuleAnalysis* home = analysisOf(module))
        out->unite(namesOfFrameAt(*home, position));
}

void CodeModel::infoText(QString* out, IKJSModuleCode* module, int position, InfoKind kind)
{
    out->clear();
    const ModuleAnalysis* home = analysisOf(module);
    if (!home)
        return;

    TokenRef name = kind == InfoKind::Parameters ? calleeAround(home->tokens(), position) : TokenRef();
    if (!name.isValid())
        name = nameAt(home->tokens(), position);
    if (!name.isValid())
        return;

    const MemberPath path = pathEndingAt(name);
    const bool isMember = path.names.size() > 1 || path.receiver.isValid();
    std::optional<QString> parameters =
        isMember ? std::nullopt : parametersOfFunction(*home, m_modules(), name.token());
    if (!parameters && !path.receiver.isValid())
        parameters = parametersOfSymbol(standardGlobals(), path.names);
    if (!parameters && isMember && !path.receiver.isValid())
        parameters = parametersOfSymbol(extraGlobals(), path.names);
    // Quick info is asked for after every key, which the outlines of a large project would slow down.
    const bool needsOutline = !parameters && (isMember || name.previous().is(TokenKind::New));
    if (needsOutline && (kind == InfoKind::Parameters || isSmall(m_modules()))) {
        const NameResolver resolver(*home, position, m_modules(), extraGlobals());
        parameters =
            isMember ? resolver.parametersOfMethod(path) : resolver.parametersOfConstructor(path.names.front());
    }

    if (parameters)
        *out = signature(path.names.join(u'.'), *parameters);
}

void CodeModel::expressionAt(QString* out, IKJSModuleCode* module, int position)
{
    const ModuleAnalysis* home = analysisOf(module);
    *out = home ? memberExpressionEndingAt(nameAt(home->tokens(), position)) : QString();
}

} // namespace js
