// The texts that cross the host boundary: zero-terminated UTF-16 on every platform.
#pragma once

#include <QString>

#include <string>

#ifdef Q_OS_WIN
using WChar = wchar_t;
#else
using WChar = char16_t;
#endif
static_assert(sizeof(WChar) == sizeof(QChar));

using WString = std::basic_string<WChar>;

/// A wide string made by SysAllocStringLen, which its receiver frees with SysFreeString.
using BSTR = WChar*;

/// Copies a wide string unit for unit; null gives an empty text.
inline QString fromWide(const WChar* text)
{
    return QString(reinterpret_cast<const QChar*>(text));
}

inline QString fromWide(const WString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), int(text.size()));
}

/// The text's own buffer: valid until the text changes or dies.
inline const WChar* toWide(const QString& text)
{
    return reinterpret_cast<const WChar*>(text.utf16());
}

inline WString toWString(const QString& text)
{
    return WString(toWide(text), size_t(text.size()));
}
