// Walks a syntax tree depth first, each node before its children, with a work list in place of recursion: a deep tree
// cannot exhaust the stack.
#pragma once

#include <deque>
#include <functional>

namespace KJSLint {

struct AstNode;

class KJSAstLoopVisitorBase
{
public:
    virtual ~KJSAstLoopVisitorBase() = default;

    void walk(const AstNode* root);

protected:
    /// Queues the node's children and hands its other fields to the hooks.
    virtual void visit(const AstNode* node);
    virtual void onIntField(int) {}
    virtual void onFlagField(bool) {}
    virtual void onInlineField(const void*) {}
    virtual void queueChild(const AstNode* node);

private:
    std::deque<const AstNode*> m_workList;
};

} // namespace KJSLint

class KJSSyntaxHighlightVisitor : public KJSLint::KJSAstLoopVisitorBase
{
public:
    /// Answers true to leave the node's children out.
    using Callback = std::function<bool(const KJSLint::AstNode*)>;

    explicit KJSSyntaxHighlightVisitor(Callback callback);

protected:
    void visit(const KJSLint::AstNode* node) override;

private:
    Callback m_callback;
};
