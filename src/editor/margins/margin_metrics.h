// The sizes of the code editor's margins, in unscaled pixels.
#pragma once

namespace margin {

constexpr int kBreakPointWidth = 20;
constexpr int kFoldingWidth = 14;
constexpr int kLineNumberPadding = 3;
constexpr int kIconSize = 16;

} // namespace margin
