// The syntax tree that the host's parser hands to the editor.
#pragma once

#include <array>
#include <deque>
#include <vector>

namespace KJSLint {

/// Kinds run from 1 to 72; these are the ones that have a meaning for the editor.
enum class NodeKind {
    Program = 11, // c1: a list of nodes
    Identifier = 17,
    MemberAccess = 66, // c1: the object, c2: the member's identifier, c3: the flag "?."
    FunctionDeclaration = 68 // c1: the name's identifier, c2: parameters, c3: body, c4: a number
};

struct AstNode;

/// What a place holds depends on the node's kind. A child may be null: a host leaves out the nodes that nobody reads.
struct AstPlace
{
    const AstNode* child = nullptr;
    std::vector<const AstNode*> children;
    int number = 0;
    bool flag = false;
    const void* inlineValue = nullptr;
};

struct AstNode
{
    NodeKind kind = NodeKind::Program;
    /// Document positions, the end exclusive.
    int start = 0;
    int end = 0;
    /// c1 to c4.
    std::array<AstPlace, 4> places;
};

/// Owns the nodes of a tree, the first of which is the root.
struct AstTree
{
    AstTree() = default;
    AstTree(AstTree&&) = default;
    AstTree& operator=(AstTree&&) = default;

    const AstNode* root() const { return nodes.empty() ? nullptr : &nodes.front(); }

    std::deque<AstNode> nodes;
};

} // namespace KJSLint
