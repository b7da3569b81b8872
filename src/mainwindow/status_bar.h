// The main window's status bar: the current editor's text figures and the insert/overwrite switch.
#pragma once

#include <QStatusBar>

class QLabel;
class QPushButton;

class KxOrvStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit KxOrvStatusBar(QWidget* parent);

    /// Shows the mode without emitting insertStatusChanged().
    void setOverwrite(bool overwrite);

signals:
    void insertStatusChanged(bool overwrite);

public slots:
    void flushTextInfo(int length, int lines, int line, int column, int selA, int selB);
    void btnInsertClickedSlots();

private:
    QWidget* createStrip();

    QLabel* m_length = nullptr;
    QLabel* m_lines = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_column = nullptr;
    QLabel* m_selection = nullptr;
    QPushButton* m_insertButton = nullptr;
    bool m_overwrite = false;
};
