// The editor window of one window of a code module: the margins, the code edit, the minimap and the
// scroll bar side by side, and the operations that the editing commands call.
#pragma once

#include "host/core_object.h"
#include "host/document/text_cursor.h"
#include "host/unknown.h"

#include <QHash>
#include <QIcon>
#include <QWidget>

#include <memory>
#include <optional>

class IKJSModuleCode;
class IKOrvModuleWindow;
class KTextBlock;
class KLineFont;
class KxOrvBreakPointEditor;
class KxOrvCodeEdit;
class KxOrvCodeMinimap;
class QHBoxLayout;

class KxOrvCodeEditor : public QWidget, public lumbase::KFakeUnknown<IKCoreNotify>
{
    Q_OBJECT

public:
    // The parent chain must reach the main window, whose settings are read here.
    KxOrvCodeEditor(IKOrvModuleWindow* window, QWidget* parent);
    ~KxOrvCodeEditor() override;

    KxOrvCodeEdit* codeEdit() const { return m_codeEdit; }
    // Both are null after detachModule().
    IKOrvModuleWindow* moduleWindow() const { return m_moduleWindow; }
    IKJSModuleCode* moduleCode() const;
    void textCursor(KTextCursor& out) const;

    bool hasText() const;
    bool canClear() const;
    bool canComment() const;
    bool canCopy() const;
    bool canPaste() const;
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void clear();
    void selectAll();
    void indent(bool fromUi);
    void outdent(bool fromUi);
    void toggleLineComment();
    void toggleBlockComment();

    // Takes up a changed font, colour scheme or skin.
    void refreshView();
    void showMinimap(bool on);
    void updateMinimapSettings();
    void activate();
    // Lets go of a module window that is about to go away.
    void detachModule();

    int lineNumberAreaWidth() const;

    // All but the toggle cover the code modules of every project that is open to the editor.
    void toggleBookmark(const KTextBlock& block);
    void nextBookmark();
    void previousBookmark();
    int bookmarkCount() const;
    int breakPointCount() const;
    void clearAllBookmarks();
    void clearAllBreakPoints();

    // The line on which the breakpoint margin was last right-clicked.
    KTextBlock contextMenuBlock() const;
    bool toggleBreakPoint(const KTextBlock& block);
    void enableBreakPoint(const KTextBlock& block);
    void disableBreakPoint(const KTextBlock& block);
    bool removeBreakPoint(const KTextBlock& block);
    bool askRemoveConditionalBreakPoint(const KTextBlock& block);
    void editBreakPointCondition(const KTextBlock& block);

    int Notify(vloNotify* notify) override;

signals:
    void textEditInfoChanged(int length, int lines, int line, int column, int selectionLength, int selectionLines);
    void cursorPositionChanged();

public slots:
    // Goes to the function that `text` ("name(parameters)") names, appending it when the project has none.
    void onEventActivated(const QString& text);
    void onBreakPointEditReturnPressed();
    void showQuikInfo();
    void showParameterInfo();
    void updateLineNumberAreaWidth(int blockCount);
    void updateLineNumberArea(const QRect& rect, int dy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Direction { Forward, Backward };

    // A margin that reacts to the mouse resting on it.
    struct HoverMargin
    {
        QWidget* widget = nullptr;
        std::optional<int> hoverY;

        void setHoverY(std::optional<int> y);
    };

    void createMargins(const QString& moduleName);
    void createCodeEdit(const QString& moduleName);
    void moveCursorTo(int anchor, int position);
    void moveIntoFunction(int headerEnd);

    // Notifications
    void onModuleWindowClosing(IUnknown* subject);
    void showRuntimeError(const vloNotify& notify);
    void showSyntaxError(const vloNotify& notify);
    void reportError(int start, int end, const QString& text);

    // Bookmarks
    QList<IKJSModuleCode*> openModules() const;
    void gotoBookmark(Direction direction);
    bool gotoBookmarkInOtherModule(Direction direction);

    // Margins
    bool filterBreakPointAreaEvent(QEvent* event);
    bool filterFoldingAreaEvent(QEvent* event);
    bool onBreakPointAreaClicked(QMouseEvent* event);
    bool onBreakPointAreaMouseMove(QMouseEvent* event);
    void showBreakPointMenu(QMouseEvent* event);
    bool onFoldingAreaClicked(QMouseEvent* event);
    void updateCurrentLineNumber();
    bool paintBreakPointArea(QPaintEvent* event);
    bool paintLineNumberArea(QPaintEvent* event);
    bool paintFoldingArea(QPaintEvent* event);
    bool foldRegionRects(QRect& marginRect, QRect& editRect) const;
    KTextBlock hoveredBlock(const HoverMargin& margin) const;
    QIcon foldIcon(const char* name);
    QImage marginImage(const char* name);

    // The condition editor
    void placeConditionEditor();
    void closeConditionEditor();

    IKOrvModuleWindow* m_moduleWindow;
    QHBoxLayout* m_layout;
    HoverMargin m_breakPointArea;
    QWidget* m_lineNumberArea = nullptr;
    HoverMargin m_foldingArea;
    KxOrvCodeEdit* m_codeEdit = nullptr;
    KxOrvCodeMinimap* m_minimap = nullptr;
    KxOrvBreakPointEditor* m_conditionEditor = nullptr;
    // Marks the line that the condition editor was opened for, through scrolling and edits.
    KTextCursor m_conditionLine;
    int m_contextMenuY = 0;
    int m_currentLineNumber = 0;
    std::shared_ptr<const KLineFont> m_lineNumberFont;
    QHash<QByteArray, QIcon> m_foldIcons;
    QHash<QByteArray, QIcon> m_marginIcons;
};
