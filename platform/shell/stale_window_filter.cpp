/*
 * Swallows the X11 error for coordinates asked of a window that no longer exists, and lets other
 * events pass.
 */
#include "shell/stale_window_filter.h"

#include <xcb/xcb.h>

namespace lumshell {

bool StaleWindowFilter::nativeEventFilter(const QByteArray&, void* message, long*)
{
    constexpr int errorResponse = 0;
    const auto* error = static_cast<const xcb_generic_error_t*>(message);
    // The remaining fields mean something only if the type says error, so it is tested first.
    return error->response_type == errorResponse && error->error_code == XCB_WINDOW
           && error->major_code == XCB_TRANSLATE_COORDINATES;
}

} // namespace lumshell
