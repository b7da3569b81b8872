// The text widget of a code editor window. To plain editing it adds the editor font, the current-line
// frame, completion, info tips, the debugger's data tips and the figures that the status bar shows.
#pragma once

#include "editor/text/plain_text_edit.h"

#include <QPointer>
#include <QRect>

class IScriptCodeModel;
class KxOrvCodeEditCompleter;
class KxOrvCodeEditorMgr;
class KxOrvMainWindow;
class KxOrvShortcut;
class KxOrvWatchPopup;
enum class InfoKind;

class KxOrvCodeEdit : public KxOrvPlainTextEdit
{
    Q_OBJECT

public:
    enum class MemberKind { Properties = 1, Constants = 2 };

    KxOrvCodeEdit(IKOrvCodeDocument* document, IKOrvModuleWindow* window, QWidget* parent);

    bool hasText() const;
    bool canClear() const;
    bool canComment() const;
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;

    // Null without a module window, and while the module's project is locked or unviewable.
    IScriptCodeModel* codeModel() const;
    void showInfoTip(InfoKind kind);
    void showInfoTipAt(int position, const QPoint& point, InfoKind kind);
    // The code model has one list, so both kinds show the same.
    void listMembers(MemberKind kind);

    void clearHighlightRanges() override;
    void repaintView();
    // The colour of the current-line frame and of a hovered fold region in the margin.
    QColor highlightColor() const;
    void setFoldHighlightRect(const QRect& rect);
    void emitTextEditInfo();

signals:
    // Never emitted: contentsChanged() tells of an edit.
    void textModified();
    void textEditInfoChanged(int length, int lines, int line, int column, int selectionLength, int selectionLines);

public slots:
    void onCursorPositionChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void onNonTypingChange() override;

private:
    KxOrvMainWindow* mainWindow() const;
    const KxOrvCodeEditorMgr& settings() const;
    void applyEditorFont();
    void updateCurrentLineFrame();
    /// Whether this is the edit of the main window's current code editor.
    bool isCurrentEdit() const;

    // Keys
    KxOrvShortcut* shortcutFor(const QKeyEvent* event) const;
    bool leavesKeyToShortcut(const QKeyEvent* event) const;
    void offerToCompleter(QEvent* event);

    // Tips
    void showAutomaticQuickInfo();
    void showHoverTip(const QPoint& point);
    void showDataTip(KTextCursor cursor, const QPoint& point);
    void closeDataTipIfLeft(const QPoint& globalPosition);
    void closeDataTip();
    bool isPointerOnDataTip() const;

    KxOrvCodeEditCompleter* m_completer;
    // The visual line on which the current-line frame lies.
    int m_framedLine = 0;
    bool m_quickInfoPosted = false;
    QRect m_foldHighlightRect;
    // The data tip that this edit showed, while the main window holds it.
    QPointer<KxOrvWatchPopup> m_dataTip;
};
