// The text widget of a code editor window. To plain editing it adds the editor font, the current-line
// frame, completion, info tips, the debugger's data tips and the figures that the status bar shows.
#pragma once

#include "editor/text/plain_text_edit.h"

#include <QRect>

class KxOrvCodeEditCompleter;

class KxOrvCodeEdit : public KxOrvPlainTextEdit
{
    Q_OBJECT

public:
    KxOrvCodeEdit(IKOrvCodeDocument* document, IKOrvModuleWindow* window, QWidget* parent);

    bool hasText() const;
    bool canClear() const;
    bool canComment() const;
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;

    void showInfoTip(int kind);
    void showInfoTipAt(int position, const QPoint& point, int kind);
    void listMembers(int kind);

    void clearHighlightRanges() override;
    void repaintView();
    void setFoldHighlightRect(const QRect& rect);
    void emitTextEditInfo();

signals:
    void textModified();
    void textEditInfoChanged(int length, int lines, int line, int column, int selectionLength, int selectionLines);

public slots:
    void onCursorPositionChanged();

private:
    KxOrvCodeEditCompleter* m_completer;
};
