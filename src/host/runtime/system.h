// The few Windows calls that the editor makes, for the systems that lack them.
#pragma once

#include "host/export.h"
#include "host/wide_string.h"

#include <QtGui/qwindowdefs.h>

// A new, zero-terminated BSTR of `length` units, copied from `text` (zeros when that is null).
LUMRT_API BSTR SysAllocStringLen(const WChar* text, unsigned int length);

// The units in a BSTR, embedded zeros included; 0 for null.
LUMRT_API unsigned int SysStringLen(BSTR text);

// Frees a BSTR; null is allowed.
LUMRT_API void SysFreeString(BSTR text);

// Stops or resumes the user's input to a top-level window (QWidget::winId) without changing its look.
// Answers whether the window was disabled before.
LUMRT_API bool EnableWindow(WId window, bool enable);

LUMRT_API bool IsWindowEnabled(WId window);
