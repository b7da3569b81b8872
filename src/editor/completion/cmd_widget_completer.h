// Completion in the immediate window, from the text of the cursor's line.
#pragma once

#include "editor/completion/completer.h"

class QPlainTextEdit;

class KxOrvCmdWidgetCompleter : public KxOrvCompleter
{
    Q_OBJECT

public:
    explicit KxOrvCmdWidgetCompleter(QPlainTextEdit* edit);

public slots:
    void insertCompletion(const QString& text);

protected:
    void updateCompletion(int reason) override;
    bool isCursorInWord() const override;

private:
    QPlainTextEdit* m_edit;
    int m_wordStart = 0;
};
