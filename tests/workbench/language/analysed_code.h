// A document with its analysis. A "¦" in the code marks a position and is no part of the text.
#pragma once

#include "host/document/text_block.h"
#include "host/document/text_cursor.h"
#include "language/module_analysis.h"

struct AnalysedCode
{
    explicit AnalysedCode(QString code)
        : caret(code.indexOf(u'¦'))
    {
        document->setText(code.remove(u'¦'));
    }

    void replace(int from, int to, const QString& text)
    {
        KTextCursor cursor(document.get(), from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

    QString text(int from, int to) const { return document->toPlainText().mid(from, to - from); }

    int caret;
    std::unique_ptr<IKOrvHostDocument> document = createCodeDocument(nullptr);
    js::ModuleAnalysis analysis{*document};
};
