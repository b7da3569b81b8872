// The immediate window: Enter runs the cursor's line, and the host's output follows it. The text is its own history.
#pragma once

#include <QPlainTextEdit>

class KxOrvCmdWidgetCompleter;

class KxOrvCommandWidget : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit KxOrvCommandWidget(QWidget* parent);

    void appendOutput(const QString& text);

    bool hasText() const;
    bool hasSelection() const;
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

signals:
    void enterKeyTrriger(const QString& line);

public slots:
    // The style sheets colour the window.
    void onThemeChange() {}

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void enterLine();
    void endComposition();
    void editWithKey(QKeyEvent* event);
    void showOverwriteCursor();
    void hideOverwriteCursor();

    KxOrvCmdWidgetCompleter* m_completer;
    // The one-character selection that stands for the block cursor of overwrite mode, as last shown.
    QTextCursor m_overwriteCursor;
};
