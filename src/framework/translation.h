// The editor's user-visible texts, translated by the suite in the context "qavel".
#pragma once

#include <QString>

/// The translation stored under the key, or the English text when there is none. A null key translates nothing.
QString orvTr(const char* english, const char* key);

/// "ZID JavaScript Editor": the title of the main window and of the editor's own message boxes.
QString editorTitle();

/// A text of a constant table, translated when it is used.
struct KOrvText
{
    const char* english = "";
    const char* key = nullptr;

    QString translated() const { return orvTr(english, key); }
};
