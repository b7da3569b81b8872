// A BSTR points just past a 32-bit count of its bytes, and is followed by a terminating zero.
#include "host/runtime/system.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using ByteCount = std::uint32_t;

ByteCount* prefixOf(BSTR text)
{
    return reinterpret_cast<ByteCount*>(text) - 1;
}

} // namespace

BSTR SysAllocStringLen(const WChar* text, unsigned int length)
{
    if (length >= std::numeric_limits<ByteCount>::max() / sizeof(WChar))
        return nullptr;
    const std::size_t bytes = length * sizeof(WChar);
    auto* prefix = static_cast<ByteCount*>(std::calloc(1, sizeof(ByteCount) + bytes + sizeof(WChar)));
    if (!prefix)
        return nullptr;
    *prefix = static_cast<ByteCount>(bytes);
    if (text)
        std::memcpy(prefix + 1, text, bytes);
    return reinterpret_cast<BSTR>(prefix + 1);
}

unsigned int SysStringLen(BSTR text)
{
    return text ? *prefixOf(text) / sizeof(WChar) : 0;
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(prefixOf(text));
}
