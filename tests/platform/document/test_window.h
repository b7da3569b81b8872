// A module window with a view of a document, which writes down what it is told.
#pragma once

#include "host/document/foldable_blocks.h"
#include "host/document/host_document.h"
#include "host/document/text_block.h"
#include "host/document/text_cursor.h"
#include "host/module_window.h"

#include <functional>

// Supplies what the document tests share: a document with a given text, a cursor with a selection,
// and a window that owns a view. Notifications arrive in fireNotify(), which records the code and
// then runs the test's own onNotify. The document has to exist before the window that is built on
// it.
inline std::unique_ptr<IKOrvHostDocument> documentWith(const QString& text)
{
    auto document = createCodeDocument(nullptr);
    document->setText(text);
    return document;
}

// A position below anchor gives a backward selection, with the caret at its start.
inline KTextCursor selection(IKOrvCodeDocument* document, int anchor, int position)
{
    KTextCursor cursor(document, anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    return cursor;
}

class TestWindow final : public KCoreObject<IKOrvModuleWindow>
{
public:
    explicit TestWindow(IKOrvHostDocument& document)
        : view(document.createView(this))
    {
    }

    HRESULT fireNotify(vloNotify* record) override
    {
        // The code is recorded first, so it is kept even if onNotify closes the view.
        heard.append(int(record->code));
        if (onNotify)
            onNotify(*record);
        return S_OK;
    }

    // This and the two methods below use view without a check, so they must not be called once a
    // test has reset it.
    KTextCursor* cursor() override { return view->cursor(); }
    int hiddenLineCount() override { return view->hiddenLineCount(); }
    KFoldableBlocks* foldableBlocks() override { return view->foldableBlocks(); }

    HRESULT close() override { return S_OK; }
    HRESULT activate() override { return S_OK; }
    IKJSModuleBase* module() override { return nullptr; }
    void setTopLine(int) override {}
    void setWindowState(ModuleWindowState) override {}
    void setCaption(const WChar*) override {}
    void setLeft(int) override {}
    void setTop(int) override {}
    void setHeight(int) override {}
    void setWidth(int) override {}
    bool isVisible() override { return true; }
    void setVisible(bool) override {}
    void putVisible(bool) override {}

    std::unique_ptr<IKOrvDocumentView> view;
    QVector<int> heard;
    std::function<void(const vloNotify&)> onNotify;
};
