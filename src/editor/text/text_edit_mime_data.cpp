/*
 * Fills the payload with text and advertises only the plain text format.
 */
#include "editor/text/text_edit_mime_data.h"

KTextEditMimeData::KTextEditMimeData(const QString& text)
{
    setText(text);
}

QStringList KTextEditMimeData::formats() const
{
    return {QStringLiteral("text/plain")};
}
