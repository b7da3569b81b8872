// A node of the project tree. It only identifies what it stands for; texts are read from the host when shown.
#pragma once

#include <memory>
#include <vector>

class IKDocument;
class IKJSModuleBase;
class IKJSProject;

struct KTreeItem
{
    enum Kind { Root = 0, Project = 1, CodeModule = 2, UserForm = 3, SourcesFolder = 4, FormsFolder = 5 };
    static constexpr int NoModule = -1;

    bool isModule() const { return kind == CodeModule || kind == UserForm; }
    bool isFolder() const { return kind == SourcesFolder || kind == FormsFolder; }

    // Null when the host no longer has it.
    IKJSProject* project() const;
    IKJSModuleBase* module() const;
    // The module, unless its project is locked or unviewable.
    IKJSModuleBase* accessibleModule() const;

    // Constant time while the siblings before it stay as they are.
    int row() const;
    // A new last child that belongs to the same document.
    KTreeItem* appendChild(Kind childKind, int childModuleId = NoModule);

    KTreeItem* parent = nullptr;
    std::vector<std::unique_ptr<KTreeItem>> children;
    Kind kind = Root;
    // The host document of the node's project.
    IKDocument* document = nullptr;
    int moduleId = NoModule;
    // The expansion to restore after a model reset.
    bool expanded = true;

private:
    // Where the node stood when last asked; checked before it is trusted.
    mutable int m_rowHint = 0;
};
