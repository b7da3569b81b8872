// The host's records of the editor's module windows and tool windows.
#pragma once

#include "host/core_object.h"

class IKJSModuleBase;
class KFoldableBlocks;
class KTextCursor;

enum class ModuleWindowState { Normal = 0, Minimized = 1, Maximized = 2, Docked = 3 };

enum class ToolWindowId {
    PropertyEditor = 1,
    ToolBox = 2,
    CallStack = 3,
    ProjectExplorer = 4,
    CommandWindow = 5,
    Watch = 6,
    Locals = 7,
    FindResult = 8,
};

/// Where a window is and whether it shows. All setters but setVisible only report: no notification follows.
class IKOrvWindowState
{
public:
    /// The title that the editor shows for the window.
    virtual void setCaption(const WChar* caption) = 0;
    /// The window's frame on the screen, in pixels.
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setWidth(int width) = 0;
    /// What the host last asked for or was told, which the editor follows.
    virtual bool isVisible() = 0;
    /// Asks for the window to be shown or hidden. For a module window the host answers inside the call with
    /// ModuleWindowShow, also when the visibility stays the same, unless the same request is already under way.
    virtual void setVisible(bool visible) = 0;
    /// Reports that the window was shown or hidden.
    virtual void putVisible(bool visible) = 0;

protected:
    ~IKOrvWindowState() = default;
};

class IKOrvModuleWindow : public IKCoreObject, public IKOrvWindowState
{
public:
    static constexpr QUuid iid{0x253D8634, 0x294A, 0x434E, 0x8E, 0xAC, 0x30, 0x63, 0xD5, 0x4A, 0xEF, 0xB2};

    /// Announces Closing to the window's sinks and ends the window; a module's only window is hidden instead.
    virtual HRESULT close() = 0;
    /// The window has the user's attention: the host activates its module and announces ModuleSelectionChanged.
    virtual HRESULT activate() = 0;
    /// The module shown; never null while the window lives.
    virtual IKJSModuleBase* module() = 0;
    /// The window's caret and selection, one object for the window's whole life; null for a form.
    virtual KTextCursor* cursor() = 0;
    /// The number of lines that this window's folds hide.
    virtual int hiddenLineCount() = 0;
    /// Null for a form.
    virtual KFoldableBlocks* foldableBlocks() = 0;
    /// Reports the first visual line shown.
    virtual void setTopLine(int line) = 0;
    /// Reports where the window sits.
    virtual void setWindowState(ModuleWindowState state) = 0;
};

class IKOrvToolWindow : public IKCoreObject, public IKOrvWindowState
{
public:
    static constexpr QUuid iid{0x754F9CDD, 0xB273, 0x4690, 0xB8, 0xD9, 0xF6, 0xDA, 0x1A, 0xA2, 0xEC, 0x51};

    /// The id under which the editor registered the tool window, 1 to 8.
    virtual ToolWindowId toolId() = 0;
};
