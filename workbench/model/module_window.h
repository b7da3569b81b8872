// One window of a module, as the host knows it. The editor asks it for every change and acts on the notification.
#pragma once

#include "host/document/host_document.h"
#include "model/model_object.h"

class Module;

class ModuleWindow final : public WindowRecord<IKOrvModuleWindow>
{
public:
    explicit ModuleWindow(Module& module);

    IKCoreObject* owner() override;
    bool isClosing() override;
    void setVisible(bool visible) override;
    HRESULT close() override;
    HRESULT activate() override;
    IKJSModuleBase* module() override;
    KTextCursor* cursor() override { return m_view ? m_view->cursor() : nullptr; }
    int hiddenLineCount() override { return m_view ? m_view->hiddenLineCount() : 0; }
    KFoldableBlocks* foldableBlocks() override { return m_view ? m_view->foldableBlocks() : nullptr; }
    void setTopLine(int line) override { m_topLine = line; }
    void setWindowState(ModuleWindowState state) override { m_state = state; }

    int topLine() const { return m_topLine; }
    ModuleWindowState windowState() const { return m_state; }
    /// Shows a code window and selects that text in it.
    void showSelection(int anchor, int position);

private:
    Module& m_module;
    /// Null for a form.
    std::unique_ptr<IKOrvDocumentView> m_view;
    int m_topLine = 0;
    ModuleWindowState m_state = ModuleWindowState::Docked;
    bool m_announcingVisibility = false;
    bool m_announcingActivation = false;
};
