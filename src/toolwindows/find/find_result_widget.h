// The find results pane: a header, one line for each source line that matched, and a footer. The cursor on a result
// line shows its match in the code editor.
#pragma once

#include <QPlainTextEdit>

class IKJSModuleCode;
class KTextCursor;

class KxOrvFindResultWidget : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit KxOrvFindResultWidget(QWidget* parent);

    void followModuleDestruction();

    // A listing is a header, its result lines and a footer, written in this order into the cleared pane.
    void writeHeader(const QString& findText, const QString& caseLabel, const QString& wholeWordLabel,
                     const QString& regExpLabel, const QString& scopeText);
    void appendResultLine(const QString& text, const KTextCursor& match);
    void appendFooter(const QString& text);

    void copyLine();
    void clearLine();
    void clearAll();
    void gotoCurrent();
    void gotoNext();
    void gotoPrevious();

    bool hasText() const;
    bool canCopyLine() const;
    bool isOnResultLine() const;
    bool hasResultLines() const;

public slots:
    void onCursorPositionChanged();
    void onCodeModuleDestroy(IKJSModuleCode* module);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    enum class Focus { StayInPane, GoToEditor };

    void showCurrentLine(Focus focus);
    void highlightLine(const QTextBlock& line);
    QTextBlock highlightedLine() const;
    QTextBlock referenceLine() const;
    void gotoLine(const QTextBlock& line);
    void setCursorQuietly(const QTextCursor& cursor);

    // Writes a listing in one edit block, so that its thousands of lines are laid out once.
    QTextCursor m_writer;
    // While set, cursor moves neither highlight lines nor open their matches.
    bool m_suppress = false;
    bool m_copyRequested = false;
};
