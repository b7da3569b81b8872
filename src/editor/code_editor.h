// The editor window of one window of a code module: the margins, the code edit, the minimap and the
// scroll bar side by side, and the operations that the editing commands call.
#pragma once

#include "host/core_object.h"
#include "host/unknown.h"

#include <QPointF>
#include <QWidget>

class IKJSModuleCode;
class IKOrvModuleWindow;
class KTextBlock;
class KTextCursor;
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
    void toggleBookmark(KTextBlock block);
    void nextBookmark();
    void previousBookmark();
    int bookmarkCount() const;
    int breakPointCount() const;
    void clearAllBookmarks();
    void clearAllBreakPoints();

    // The line on which the breakpoint margin was last right-clicked.
    KTextBlock contextMenuBlock() const;
    bool toggleBreakPoint(KTextBlock block);
    void enableBreakPoint(KTextBlock block);
    void disableBreakPoint(KTextBlock block);
    bool removeBreakPoint(KTextBlock block);
    bool askRemoveConditionalBreakPoint(KTextBlock block);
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

private:
    KxOrvCodeEdit* m_codeEdit = nullptr;
    IKOrvModuleWindow* m_moduleWindow = nullptr;
};
