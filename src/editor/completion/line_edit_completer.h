// Completion in the breakpoint condition editor, from its one line of text.
#pragma once

#include "editor/completion/completer.h"

class KxOrvBreakPointLineEdit;

class KxOrvLineEditCompleter : public KxOrvCompleter
{
    Q_OBJECT

public:
    explicit KxOrvLineEditCompleter(KxOrvBreakPointLineEdit* edit);

public slots:
    void insertCompletion(const QString& text);

protected:
    void updateCompletion(int reason) override;
    bool isCursorInWord() const override;

private:
    KxOrvBreakPointLineEdit* m_edit;
    int m_wordStart = 0;
};
