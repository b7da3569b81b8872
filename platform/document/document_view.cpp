/*
 * Ties one window to the document through its own cursor and folds. During an edit, follow only
 * adjusts the folds and notes whether the cursor is affected; the document calls settleFolds and
 * announceCursor afterwards.
 */
#include "document/document_view.h"

#include "document/code_document.h"
#include "document/tracked_positions.h"
#include "host/module_window.h"

#include <utility>

namespace orv {

DocumentView::DocumentView(CodeDocument& document, IKOrvModuleWindow* window)
    : m_link(document.link())
    , m_window(window)
    , m_folds(
          std::make_shared<FoldState>(m_link, [this](bool folded) { notify(DocumentNotify::FoldingChanged, folded); }))
    , m_cursor(&document)
{
    m_cursor.m_folds = m_folds;
}

DocumentView::~DocumentView()
{
    if (m_link->document)
        m_link->document->removeView(this);
}

void DocumentView::showSelection(int anchor, int position)
{
    // The first call drops any old selection and sets the anchor, the second stretches from it.
    // Both ends are revealed, so neither stays inside a fold.
    m_cursor.setPosition(anchor);
    m_folds->reveal(m_cursor.block());
    m_cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_folds->reveal(m_cursor.block());
    notify(DocumentNotify::CursorMoved, &m_cursor, true);
    notify(DocumentNotify::UpdateRequest);
}

void DocumentView::notify(DocumentNotify code, vloValue p1, vloValue p2, vloValue p3)
{
    vloNotify record(code, m_window, p1, p2, p3);
    m_window->fireNotify(&record);
}

void DocumentView::follow(int from, const LineChange& change)
{
    // Gathers over all replacements until announceCursor resets it. A selection ending at 12 is
    // touched by a change at 5, but not by one at 20.
    m_cursorMoved |= m_cursor.selectionEnd() >= from;
    m_folds->follow(change);
}

void DocumentView::settleFolds()
{
    m_folds->settle(m_cursor.blockNumber());
}

void DocumentView::announceCursor()
{
    if (!std::exchange(m_cursorMoved, false))
        return;
    notify(DocumentNotify::CursorMoved, &m_cursor, false);
    notify(DocumentNotify::MicroFocusChanged);
}

} // namespace orv
