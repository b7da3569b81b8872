// Marks what each of the suite's libraries exports. A library's own build defines NAME_EXPORTS.
#pragma once

#include <QtGlobal>

#ifdef lumrt_EXPORTS
#define LUMRT_API Q_DECL_EXPORT
#else
#define LUMRT_API Q_DECL_IMPORT
#endif

#ifdef lumshell_EXPORTS
#define LUMSHELL_API Q_DECL_EXPORT
#else
#define LUMSHELL_API Q_DECL_IMPORT
#endif

#ifdef orv_EXPORTS
#define ORV_API Q_DECL_EXPORT
#else
#define ORV_API Q_DECL_IMPORT
#endif

#ifdef orvcontrol_EXPORTS
#define ORVCONTROL_API Q_DECL_EXPORT
#else
#define ORVCONTROL_API Q_DECL_IMPORT
#endif
