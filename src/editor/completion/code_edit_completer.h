// Completion in a code edit, from the module's code at the cursor.
#pragma once

#include "editor/completion/completer.h"

class KxOrvCodeEdit;

class KxOrvCodeEditCompleter : public KxOrvCompleter
{
    Q_OBJECT

public:
    explicit KxOrvCodeEditCompleter(KxOrvCodeEdit* edit);

public slots:
    void insertCompletion(const QString& text);

protected:
    void updateCompletion(int reason) override;
    bool isCursorInWord() const override;

private:
    KxOrvCodeEdit* m_edit;
    int m_wordStart = 0;
    int m_wordLength = 0;
};
