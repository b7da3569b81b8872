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
    /// Shows the text as the code windows do, in the family and size of the font settings, so that columns line up.
    void applyEditorFont();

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void enterLine();
    bool showsLastLine() const;
    static void insertOutputLines(QTextCursor& cursor, const QString& text);
    void endComposition();
    void dropStrayComposition();
    void editWithKey(QKeyEvent* event);
    void showOverwriteCursor();
    void hideOverwriteCursor();

    KxOrvCmdWidgetCompleter* m_completer;
    // Where the input method composes. Qt lays the composed text out in this line and takes it for part of the text
    // whenever it maps a point or a line to a position there, so it may live only in the cursor's line, and only until
    // the next key, click or edit.
    QTextCursor m_composition;
    bool m_inInputMethod = false;
    // The one-character selection that stands for the block cursor of overwrite mode, as last shown.
    QTextCursor m_overwriteCursor;
};
