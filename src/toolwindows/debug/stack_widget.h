// The call stack view: the frames of the stopped script, innermost first, with their breakpoint and frame marks.
#pragma once

#include <QWidget>

class IScriptInspector;
class QTableWidget;
class QTableWidgetItem;
struct ScriptStackFrame;
enum class BreakPointStatus;

class KxOrvStackWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KxOrvStackWidget(QWidget* parent);

    // Refills the table from the debugger and chooses the top frame.
    void refresh();
    // Renews the texts of the rows, whose lines an edit during the stop may have moved.
    void updateFrameTexts();
    void updateView();

    static QString frameText(const ScriptStackFrame& frame);
    BreakPointStatus frameBreakPointStatus(int row) const;
    // The names of the icons that mark a row, in the order in which they are drawn.
    QStringList rowIcons(int row) const;

public slots:
    void onCellItemDoubleClicked(QTableWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void setupTable();
    IScriptInspector* inspector() const;
    int frameOfRow(int row) const;

    QTableWidget* m_table;
};
