#include "editor/text/ast_visitor.h"

#include "host/syntax/ast_node.h"

#include <algorithm>

namespace KJSLint {

namespace {

enum Field { Unused, Child, List, Number, Flag, Inline };

/// What the places of the node kinds from `first` to `last` hold. Kinds without a row are leaves.
struct NodeShape
{
    int first;
    int last;
    std::array<Field, 4> fields;
};

constexpr NodeShape nodeShapes[] = {
    {11, 16, {List}},
    {17, 17, {Inline}},
    {18, 24, {Child}},
    {25, 25, {Inline}},
    {26, 27, {Child}},
    {28, 29, {List}},
    {30, 36, {Child, Child}},
    {37, 37, {Child, List}},
    {38, 38, {Child, Child, Child}},
    {39, 39, {Child, Child}},
    {40, 40, {Child, List}},
    {41, 41, {Child, Child, Number}},
    {42, 42, {List, Child}},
    {43, 44, {Child, Child}},
    {45, 45, {List, Number}},
    {46, 46, {Flag, Child}},
    {47, 47, {Child, Child}},
    {48, 48, {Child, List}},
    {49, 49, {Inline, Flag}},
    {50, 50, {List, List}},
    {51, 52, {Child, Child}},
    {53, 54, {Child, Child, Flag}},
    {55, 58, {Child, Child, Child}},
    {59, 62, {Inline, Child, Child}},
    {63, 63, {Child, Child, Child}},
    {64, 65, {Inline, Child, Flag}},
    {66, 66, {Child, Child, Flag}},
    {67, 70, {Child, List, Child, Number}},
    {71, 72, {Child, Child, Flag, Number}},
};

std::array<Field, 4> fieldsOf(NodeKind kind)
{
    for (const NodeShape& shape : nodeShapes) {
        if (shape.first <= int(kind) && int(kind) <= shape.last)
            return shape.fields;
    }
    return {};
}

} // namespace

void KJSAstLoopVisitorBase::walk(const AstNode* root)
{
    m_workList.assign(1, root);
    while (!m_workList.empty()) {
        const AstNode* node = m_workList.back();
        m_workList.pop_back();
        if (node)
            visit(node);
    }
}

// Last place first, so that the children come off the work list in the order of their places.
void KJSAstLoopVisitorBase::visit(const AstNode* node)
{
    const std::array<Field, 4> fields = fieldsOf(node->kind);
    for (int index = int(fields.size()) - 1; index >= 0; --index) {
        const AstPlace& place = node->places[index];
        switch (fields[index]) {
        case Unused:
            break;
        case Child:
            queueChild(place.child);
            break;
        case List:
            std::for_each(place.children.rbegin(), place.children.rend(),
                          [this](const AstNode* child) { queueChild(child); });
            break;
        case Number:
            onIntField(place.number);
            break;
        case Flag:
            onFlagField(place.flag);
            break;
        case Inline:
            onInlineField(place.inlineValue);
            break;
        }
    }
}

void KJSAstLoopVisitorBase::queueChild(const AstNode* node)
{
    m_workList.push_back(node);
}

} // namespace KJSLint

KJSSyntaxHighlightVisitor::KJSSyntaxHighlightVisitor(Callback callback)
    : m_callback(std::move(callback))
{
}

void KJSSyntaxHighlightVisitor::visit(const KJSLint::AstNode* node)
{
    if (!m_callback(node))
        KJSAstLoopVisitorBase::visit(node);
}
