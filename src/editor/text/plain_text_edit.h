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
#include <QBasicTimer>
#include <QClipboard>
#include <QHash>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IKOrvCodeDocument;
class IKOrvHostDocument;
class IKOrvModuleWindow;
class KFoldableBlocks;
class KPlainTextDocumentLayout;
class KSyntaxColours;
class KxOrvCmdMgr;
class QMimeData;
struct KSyntaxRange;
struct vloNotify;

namespace editing {
struct Change;
struct Line;
} // namespace editing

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
    IKOrvCodeDocument* document() const { return m_document; }
    /// Null after clearModuleWindow(), like foldableBlocks().
    IKOrvModuleWindow* moduleWindow() const { return m_moduleWindow; }
    KFoldableBlocks* foldableBlocks() const { return m_folds; }
    KPlainTextDocumentLayout* documentLayout() const { return m_layout.get(); }
    /// Lets go of all that belongs to the host; from then on the widget shows an empty document of its own.
    void clearModuleWindow();
    /// Answers 1 when the code was one of the document's, else 0.
    int onDocumentNotify(vloNotify* record);
    int blockCount() const;
    QString toPlainText() const;
    void setTabStopWidth(qreal width);

    // State
    bool isEditable() const { return m_editable; }
    void setReadOnly(bool readOnly);
    bool isOverwriteMode() const { return m_overwriteMode; }
    void setOverwriteMode(bool overwrite);
    bool isMousePressed() const { return m_mouse.pressed; }
    bool canCopy() const;
    bool canPaste() const;

    // Cursors
    KTextCursor textCursor() const { return *m_cursor; }
    void setTextCursor(const KTextCursor& cursor, bool emitSignal);
    void setCursorPosition(int position, KTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    void moveCursor(KTextCursor::MoveOperation operation, KTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    const QVector<KTextCursor>& multiCursors() const { return m_multi.cursors; }
    bool hasMultiCursors() const { return !m_multi.cursors.isEmpty(); }
    void saveMultiCursorState();
    int selectedLineCount() const;
    QString selectedTextOrWord() const;

    // Geometry, in viewport coordinates
    int lineHeight() const;
    QPointF contentOffset() const;
    KTextBlock firstVisibleBlock() const;
    /// The lines that meet `region` vertically, from top to bottom.
    QVector<VisibleLine> visibleLines(const QRegion& region) const;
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
    void setTopBlock(const KTextBlock& block);
    void ensureCursorVisible(int dx = 0);

    // Colours and highlights
    void blockHighlightFormats(const KTextBlock& block, QVector<QTextLayout::FormatRange>* ranges);
    virtual void clearHighlightRanges();
    /// The matches must be in document order.
    void setFindSelections(const QVector<KTextCursor>& cursors, bool findMode);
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
    /// Every move of the text cursor, also one that setTextCursor() makes without cursorPositionChanged(): what
    /// shows where the caret stands follows this.
    void caretMoved();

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

private:
    using CursorEdit = std::function<void(KTextCursor&)>;

    struct Caret
    {
        QBasicTimer blinkTimer;
        bool on = false;
        bool hiddenByInputMethod = false;
        int preeditCursor = 0;
        /// What the listeners were last told.
        int reportedPosition = 0;
        /// While set, a move is told only to what shows the caret.
        bool movingQuietly = false;
        bool reportedSelection = false;
        /// The row on screen that a series of page moves keeps the cursor in.
        std::optional<int> pageRow;
    };

    struct MultiCursors
    {
        struct Place
        {
            int anchor;
            int position;
        };

        /// When there are any, these are the cursors that edit, and the last stands where the text cursor does.
        QVector<KTextCursor> cursors;
        QVector<Place> saved;
        /// Where the cursors stood before each undo step that they made, by the step's id.
        QHash<int, QVector<Place>> history;
    };

    struct Mouse
    {
        bool pressed = false;
        bool clickCausedFocus = false;
        /// Set from a press inside the selection until the release or the start of the drag.
        std::optional<QPointF> dragStart;
        /// Set from a press with Alt until the release.
        KTextCursor columnAnchor;
        KTextCursor wordSelection;
        KTextCursor blockSelection;
        QBasicTimer tripleClickTimer;
        QPointF tripleClickPoint;
        QBasicTimer autoScrollTimer;
        /// Set while a drag is over the widget.
        std::optional<QPoint> dragPosition;
        KTextCursor dropFeedback;
    };

    struct Syntax
    {
        /// Made from the colour scheme when first needed, and again after each change of the text.
        std::unique_ptr<KSyntaxColours> colours;
        /// The positions of the innermost pair of brackets around the cursor, and the numbers of their blocks.
        QVector<int> activeBrackets;
        QVector<int> activeBracketBlocks;
        /// By block number, digests of how the lines on screen were coloured and folded after the last edit.
        QHash<int, uint> lineLooks;
    };

    // plain_text_edit.cpp
    void init();
    void initPalette();
    void createLayout();
    void updateDefaultTextOption();
    void sendControlEvent(QEvent* event);
    void processEvent(QEvent* event, const QPointF& translation);
    void showToolTip(const QPointF& point, const QPoint& globalPoint);
    void onCursorMoved(const KTextCursor* cursor, bool scrollToIt);
    void onFoldingChanged(bool folded);
    KxOrvCmdMgr* cmdMgr() const;

    // plain_text_edit_geometry.cpp
    int horizontalOffset() const;
    int verticalOffset(int topLine) const;
    QPointF toDocument(const QPointF& viewportPoint) const;
    int visualLineAt(qreal documentY) const;
    qreal documentTopOf(int visualLine) const;
    int hitTest(const QPointF& point) const;
    int positionInLine(const KTextBlock& block, qreal x) const;
    bool isOnText(const QPointF& point) const;
    QRectF rectForPosition(int position) const;
    QRectF controlCursorRect(const KTextCursor& cursor) const;
    QRectF rowRect(const KTextBlock& block) const;
    QRectF selectionRect(const KTextCursor& cursor) const;

    // plain_text_edit_scroll.cpp
    void setHorizontalOffset(int offset);
    int linesThatFit(int topLine) const;
    void ensureVisible(int position, bool centre);
    void pageUpDown(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    void startAutoScroll();
    void autoScroll();

    // plain_text_edit_cursors.cpp
    void placeCursor(const KTextCursor& cursor);
    void finishCursorMove(const KTextCursor& old, bool selectionExtended = false);
    void reportCursorMove();
    void updateSelectionState(bool selectionExtended = false);
    void clearMultiCursors();
    void settleMultiCursors();
    /// Typed edits in a row are one undo step.
    void editAtEveryCursor(const CursorEdit& edit, bool typed = false);

    // plain_text_edit_keys.cpp
    bool keepsFromShortcuts(const QKeyEvent* event) const;
    void readOnlyKeyPress(QKeyEvent* event);
    void controlKeyPress(QKeyEvent* event);
    bool cursorMoveKeyEvent(const QKeyEvent* event);
    bool editingKeyEvent(const QKeyEvent* event);
    bool insertTypedText(const QKeyEvent* event);
    void typeCharacter(KTextCursor& cursor, const QString& character);
    void insertClosingPartner(KTextCursor& cursor, QChar opening);
    void typeAtEveryCursor(const CursorEdit& edit);
    void deleteBackward(KTextCursor& cursor);
    void insertLineBreak(KTextCursor& cursor);

    // plain_text_edit_commands.cpp
    QVector<editing::Line> selectedLines() const;
    void applyChanges(const QVector<editing::Change>& changes);
    bool isTabTheIndentKey() const;

    // plain_text_edit_input_method.cpp
    bool applyInputMethodEvent(const QInputMethodEvent* event, KTextCursor& cursor);
    void updatePreeditCursor(const QInputMethodEvent* event);

    // plain_text_edit_mouse.cpp
    void controlMousePress(const QPointF& point, Qt::KeyboardModifiers modifiers);
    void selectByPress(const QPointF& point, Qt::KeyboardModifiers modifiers);
    void controlMouseDoubleClick(const QPointF& point);
    void controlMouseMove(const QPointF& point, Qt::MouseButtons buttons);
    void controlMouseRelease(const QPointF& point, Qt::MouseButton button);
    void setCursorAtPoint(const QPointF& point);
    void extendSelection(const QPointF& point);
    void extendBlockwiseSelection(int position);
    void extendWordwiseSelection(int position, qreal x);
    void extendColumnSelection(const QPointF& point);
    void updatePointerShape(const QPointF& point);

    // plain_text_edit_clipboard.cpp
    void copyToSelectionClipboard();
    void startDrag();
    bool canDrop(const QDropEvent* event, int position) const;
    void controlDragEnter(QDropEvent* event);
    void controlDragMove(QDropEvent* event, const QPointF& point);
    void controlDrop(QDropEvent* event, const QPointF& point);
    void setDropFeedback(const KTextCursor& cursor);
    void endDragOver(QEvent* event);

    // plain_text_edit_syntax.cpp
    const KSyntaxColours& syntaxColours();
    bool renewSyntaxColours();
    std::vector<KSyntaxRange> syntaxRanges(const KTextBlock& block, int from, int to) const;
    void provideFoldRegions();
    void rebuildFoldRegions();
    std::optional<uint> lookOfLine(const KTextBlock& block) const;
    void repaintLinesThatLookDifferent();

    // plain_text_edit_paint.cpp
    KTextPaintContext getPaintContext(const QVector<VisibleLine>& lines) const;
    void colourFindSelections(bool findMode, KTextPaintContext& context) const;
    void appendSelectionFormat(const KTextCursor& cursor, KTextPaintContext& context) const;
    QVector<KTextCursor>::const_iterator firstMatchEndingAfter(int position) const;
    void paintIndentGuides(QPainter& painter, const QVector<VisibleLine>& lines) const;
    void appendMatchRanges(const KTextPaintContext& context, int lineStart, int from, int to,
                           std::vector<KStyledRange>& ranges) const;
    void appendMarkerRange(const KTextBlock& block, std::vector<KStyledRange>& ranges) const;
    void paintText(QPainter& painter, const QRect& clip, const QVector<VisibleLine>& lines,
                   const KTextPaintContext& context);
    void paintCarets(QPainter& painter, const KTextPaintContext& context) const;
    bool showsBlockCaret(int position) const;
    QPalette::ColorGroup selectionColorGroup() const;
    QRect visiblePartOf(const QRectF& rect) const;
    void repaintText(const QRectF& rect);
    QRectF cursorRectPlusMarkers(const KTextCursor& cursor) const;
    void repaintOldAndNewSelection(const KTextCursor& old);
    void repaintCursors();
    void setBlinkingCursorEnabled(bool enable);
    void blink();

    std::unique_ptr<IKOrvHostDocument> m_standInDocument;
    KTextCursor m_standInCursor;

    IKOrvCodeDocument* m_document;
    IKOrvModuleWindow* m_moduleWindow;
    KFoldableBlocks* m_folds;
    /// The module window's own cursor: changed in place, never assigned to.
    KTextCursor* m_cursor;
    std::unique_ptr<KPlainTextDocumentLayout> m_layout;
    QPalette m_palette;

    Caret m_caret;
    MultiCursors m_multi;
    Mouse m_mouse;
    QVector<KTextCursor> m_findMatches;
    Syntax m_syntax;

    int m_topLine = 0;
    /// How many closing characters that were inserted with their openers can still be typed over.
    int m_skipOverCount = 0;
    bool m_editable = true;
    bool m_overwriteMode = false;
    bool m_findMode = false;
    bool m_reportNonTypingChange = true;
    bool m_showCursorOnFirstShow = true;
};
