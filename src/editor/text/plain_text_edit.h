// The scrollable text widget of one module window. It shows and edits the host's code document through the
// window's own cursor, with folding, several cursors at once and find highlights.
//
// Lines never wrap and all have one height, so a visual line is a block that no fold hides, and geometry is
// arithmetic. "Document coordinates" are the viewport's, moved by the content offset.
#pragma once

#include "editor/text/text_selection.h"
#include "host/document/text_block.h"
#include "host/document/text_cursor.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QList>
#include <QTextLayout>

class IKOrvCodeDocument;
class IKOrvModuleWindow;
class KFoldableBlocks;
class KPlainTextDocumentLayout;
class QMimeData;
struct vloNotify;

class KxOrvPlainTextEdit : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /// A line on screen, with its rectangle in viewport coordinates.
    struct VisibleLine
    {
        KTextBlock block;
        QRect rect;
    };

    KxOrvPlainTextEdit(IKOrvCodeDocument* document, IKOrvModuleWindow* moduleWindow, QWidget* parent);
    ~KxOrvPlainTextEdit() override;

    // Binding
    IKOrvCodeDocument* document() const;
    /// Null after clearModuleWindow(), like foldableBlocks().
    IKOrvModuleWindow* moduleWindow() const;
    KFoldableBlocks* foldableBlocks() const;
    KPlainTextDocumentLayout* documentLayout() const;
    void clearModuleWindow();
    /// Answers 1 when the code was one of the document's, else 0.
    int onDocumentNotify(vloNotify* record);
    int blockCount() const;
    QString toPlainText() const;
    void setTabStopWidth(qreal width);

    // State
    bool isEditable() const;
    void setReadOnly(bool readOnly);
    bool isOverwriteMode() const;
    void setOverwriteMode(bool overwrite);
    bool isMousePressed() const;
    bool canCopy() const;
    bool canPaste() const;

    // Cursors
    KTextCursor textCursor() const;
    void setTextCursor(const KTextCursor& cursor, bool emitSignal);
    void setCursorPosition(int position, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    void moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    const QList<KTextCursor>& multiCursors() const;
    bool hasMultiCursors() const;
    void saveMultiCursorState();
    int selectedLineCount() const;
    QString selectedTextOrWord() const;

    // Geometry, in viewport coordinates
    int lineHeight() const;
    QPointF contentOffset() const;
    KTextBlock firstVisibleBlock() const;
    /// The lines that meet `area` vertically, from top to bottom.
    QVector<VisibleLine> visibleLines(const QRect& area) const;
    QRectF blockBoundingRect(const KTextBlock& block) const;
    QRectF blockBoundingGeometry(const KTextBlock& block) const;
    KTextBlock blockAtPosition(qreal y) const;
    KTextCursor cursorForPosition(const QPoint& point) const;
    QRect cursorRect() const;
    QRect cursorRect(const KTextCursor& cursor) const;

    // Visual lines
    int visualLineCount() const;
    /// For a hidden block, the line of the fold that hides it.
    int visualLineOf(const KTextBlock& block) const;
    KTextBlock blockForVisualLine(int line) const;
    bool skipFoldedBlock(KTextBlock& block, KTextBlock& previous, KFoldableBlocks* foldables) const;

    // Scrolling
    void setTopLine(int visualLine, int dx = 0);
    void ensureCursorVisible(int dx = 0);

    // Colours and highlights
    void blockHighlightFormats(const KTextBlock& block, QVector<QTextLayout::FormatRange>* ranges);
    virtual void clearHighlightRanges();
    /// The matches must be in document order; the list is shared, not copied.
    void setFindSelections(const QList<KTextCursor>& cursors, bool findMode);
    void clearExtraSelections();
    void setFindMode(bool findMode);
    void repaintCursor();

    /// Answers whether the event committed text.
    bool handleInputMethodEvent(QInputMethodEvent* event);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    /// Public because the minimap hands its wheel events over.
    void wheelEvent(QWheelEvent* event) override;

signals:
    void textChanged();
    void undoAvailable(bool available);
    void redoAvailable(bool available);
    void copyAvailable(bool available);
    void selectionChanged();
    void cursorPositionChanged();
    void undoCommandAdded();
    void contentsChanged();
    void updateRequest(const QRect& rect, int dy);
    void blockCountChanged(int count);
    void modificationChanged(bool modified);
    void foldableBlockChanged();
    void blockAdded(int key);
    void blockUpdated(int key);
    void blockDeleted(int key);

public slots:
    void cut();
    void copy();
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    void toggleSelectedLine();
    void toggleSelectedBlock();
    void undo();
    void redo();
    void selectAll();
    void clear();
    void indent(bool force);
    void outdent(bool force);
    void insertPlainText(const QString& text);
    void append(const QString& text, Qt::TextFormat format = Qt::AutoText);
    void appendPlainText(const QString& text);
    void centerCursor();
    void updateBlock(const KTextBlock& block);
    void repaintContents(const QRectF& rect);
    void adjustScrollbars();
    void onContentsChanged();
    void onCursorPositionChanged();

protected:
    virtual QMimeData* createMimeDataFromSelection() const;
    virtual bool canInsertFromMimeData(const QMimeData* source) const;
    virtual void insertFromMimeData(const QMimeData* source);
    /// Called after a change of the text that did not come from typing, Backspace or Delete.
    virtual void onNonTypingChange() {}

    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
};
