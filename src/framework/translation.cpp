/*
 * A null key bypasses the host's lookup and decodes the English text as UTF-8.
 */
#include "framework/translation.h"

#include "host/runtime/translation.h"

QString orvTr(const char* english, const char* key)
{
    return key ? lumrt::kCachedTr("qavel", english, key, -1) : QString::fromUtf8(english);
}

QString editorTitle()
{
    return orvTr("ZID JavaScript Editor", "TxORV_ZidJSEditor");
}
