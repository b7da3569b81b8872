// The one-line editor of a breakpoint's condition, which lies along the bottom edge of a code editor window.
#pragma once

#include <QLineEdit>

class KxOrvLineEditCompleter;
class QLabel;

class KxOrvBreakPointLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KxOrvBreakPointLineEdit(QWidget* parent);

    using QLineEdit::cursorRect;

    bool event(QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    KxOrvLineEditCompleter* m_completer;
};

class KxOrvBreakPointEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KxOrvBreakPointEditor(QWidget* parent);

    QLabel* label() const { return m_label; }
    KxOrvBreakPointLineEdit* lineEdit() const { return m_lineEdit; }

private:
    QLabel* m_label;
    KxOrvBreakPointLineEdit* m_lineEdit;
};
