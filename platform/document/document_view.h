// What one module window has of a code document: its cursor and its folds.
#pragma once

#include "document/fold_state.h"
#include "host/document/host_document.h"
#include "host/document/text_cursor.h"
#include "host/notify.h"

namespace orv {

class DocumentView final : public IKOrvDocumentView
{
public:
    DocumentView(CodeDocument& document, IKOrvModuleWindow* window);
    ~DocumentView() override;
    Q_DISABLE_COPY_MOVE(DocumentView)

    KTextCursor* cursor() override { return &m_cursor; }
    KFoldableBlocks* foldableBlocks() override { return m_folds.get(); }
    int hiddenLineCount() const override { return m_folds->hiddenLineCount(); }
    void showSelection(int anchor, int position) override;

    IKOrvModuleWindow* window() const { return m_window; }
    FoldState& folds() const { return *m_folds; }
    void notify(DocumentNotify code, vloValue p1 = {}, vloValue p2 = {}, vloValue p3 = {});

    /// After each replacement that began at `from`.
    void follow(int from, const KLineChange& change);
    /// After the window has heard of an edit block, in this order.
    void settleFolds();
    void announceCursor();

private:
    std::shared_ptr<DocumentLink> m_link;
    IKOrvModuleWindow* m_window;
    /// Shared only so that copies of the cursor can hold it weakly.
    std::shared_ptr<FoldState> m_folds;
    KTextCursor m_cursor;
    bool m_cursorMoved = false;
};

} // namespace orv
