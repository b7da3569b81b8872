// The code document: it ties the lines, the marks, the undo history, the cursors and the windows' views together.
// Every change of the text is a replacement inside an edit block, and the outermost block's end announces it.
#pragma once

#include "document/line_marks.h"
#include "document/line_store.h"
#include "document/text_metrics.h"
#include "document/undo_history.h"
#include "host/document/host_document.h"
#include "host/notify.h"

#include <optional>

namespace orv {

class DocumentView;
class FoldState;
class TrackedPositions;
struct DocumentLink;

class CodeDocument final : public IKOrvHostDocument
{
public:
    explicit CodeDocument(IKJSModuleCode* module);
    ~CodeDocument() override;
    Q_DISABLE_COPY_MOVE(CodeDocument)

    void undo(int* position, int* anchor) override;
    void redo(int* position, int* anchor) override;
    IKJSModuleCode* module() const override { return m_module; }
    KTextBlock findBlock(int position) const override;
    KTextBlock findBlockByNumber(int number) const override;
    KTextBlock findBlockByKey(int key) const override { return findBlockByNumber(key); }
    KTextBlock firstBlock() const override { return findBlockByNumber(0); }
    KTextBlock lastBlock() const override { return findBlockByNumber(blockCount() - 1); }
    int blockCount() const override { return m_lines.lineCount(); }
    int characterCount() const override { return m_lines.length() + 1; }
    bool isUndoAvailable() const override { return m_history.canUndo(); }
    bool isRedoAvailable() const override { return m_history.canRedo(); }
    int undoStepId() const override { return m_history.undoStepId(); }
    qreal documentMargin() const override { return TextMetrics::kMargin; }
    QSet<int> breakPointBlocks() const override;
    QSet<int> otherBreakPointBlocks() const override;
    QSet<int> bookmarkBlocks() const override;
    QString toPlainText() const override { return m_lines.text(0, m_lines.length()); }
    QTextOption defaultTextOption() const override { return m_metrics.option(); }
    void setDefaultTextOption(const QTextOption& option) override;
    QFont defaultFont() const override { return m_metrics.font(); }
    void setDefaultFont(const QFont& font) override;
    void setEditable(bool editable) override { m_editable = editable; }

    void setText(const QString& text) override;
    bool isModified() const override { return m_history.isModified(); }
    void setModified(bool modified) override;
    QVector<KBreakPoint> breakPoints() const override;
    void addObserver(IKOrvDocumentObserver* observer) override { m_observers.append(observer); }
    void removeObserver(IKOrvDocumentObserver* observer) override { m_observers.removeOne(observer); }
    std::unique_ptr<IKOrvDocumentView> createView(IKOrvModuleWindow* window) override;

    const std::shared_ptr<DocumentLink>& link() const { return m_link; }
    const LineStore& lines() const { return m_lines; }
    const TextMetrics& metrics() const { return m_metrics; }
    /// Grows with every change of the text.
    int revision() const { return m_revision; }

    /// The arguments say where undo and redo put the cursor; only those of the outermost block count. A typed block
    /// joins the run of typing before it when its cursor begins it where that run left the cursor.
    void beginEditBlock(int anchor, int position, const std::shared_ptr<TrackedPositions>& cursor, bool typed);
    void endEditBlock(int position, const std::shared_ptr<TrackedPositions>& cursor);
    /// Inside an edit block only.
    void replace(int from, int to, const QString& text);

    LineMark markAt(int line) const { return m_marks.at(line); }
    void setMark(int line, const LineMark& mark);

    /// Find highlights that were made in an earlier generation have been cleared.
    int findGeneration() const { return m_findGeneration; }
    void clearFind() { ++m_findGeneration; }

    /// Null for a window that has no view of this document.
    const FoldState* foldsOf(const IKOrvModuleWindow* window) const;
    void removeView(DocumentView* view) { m_views.removeOne(view); }

private:
    /// All changes since the last announcement, as the text that they left alone at either end.
    struct PendingChange
    {
        int oldLength = 0;
        int oldLineCount = 0;
        int unchangedHead = 0;
        int unchangedTail = 0;
        bool addedUndoStep = false;
    };

    /// What the windows have last been told.
    struct AnnouncedState
    {
        bool canUndo = false;
        bool canRedo = false;
        bool modified = false;
    };

    bool canWalkHistory() const { return m_editable && m_editDepth == 0; }
    LineChange changeText(int from, int to, const QString& text, bool takesBack = false);
    void carryOut(Edit& edit);
    void takeBack(const Edit& edit);

    void announceChange();
    void announceBlocks(int first, int last, int addedLines);
    void announceState();
    void announceBreakPoints();
    void broadcast(DocumentNotify code, vloValue p1 = {}, vloValue p2 = {}, vloValue p3 = {});

    IKJSModuleCode* m_module;
    std::shared_ptr<DocumentLink> m_link;
    LineStore m_lines;
    LineMarks m_marks;
    TextMetrics m_metrics;
    UndoHistory m_history;
    QVector<DocumentView*> m_views;
    QVector<IKOrvDocumentObserver*> m_observers;

    int m_editDepth = 0;
    UndoStep m_openStep;
    bool m_openStepContinuesRun = false;
    /// A cursor that moves takes new tracked positions, so these stay the run's only while its cursor stays put.
    std::weak_ptr<const TrackedPositions> m_runCursor;
    std::optional<PendingChange> m_pending;
    AnnouncedState m_announced;

    int m_revision = 0;
    int m_findGeneration = 1;
    bool m_editable = true;
};

} // namespace orv
