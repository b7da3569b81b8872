// What the product is configured to be and to offer.
#pragma once

#include "host/export.h"

#include <QString>

namespace lumrt {

// The host application's short name: "appName" of the group "Product", or else the application's name.
LUMRT_API QString appName();

namespace lumcmc {

// A configured text; empty when it is not set.
LUMRT_API QString value(const QString& group, const QString& key);

// A switch of the group "Support"; off unless it is set to "true" or "1".
LUMRT_API bool support(const QString& feature);

// The INI file whose values hold over those that the product ships. It need not exist; changes count at once. It is
// checked at its first use: a damaged one is set aside (dirs::setAside), and one that cannot be read, or cannot be set
// aside, is left alone and holds nothing until the next start (dirs::leaveUnread). A file damaged after its check
// holds nothing while it is damaged.
LUMRT_API QString userFile();

} // namespace lumcmc

namespace lumsafe {

class LUMRT_API KProcess
{
public:
    // Whether an address is safe to hand to the browser: well formed, http or https, with a host.
    static bool checkUrl(const QString& url);
};

} // namespace lumsafe
} // namespace lumrt
