#pragma once

#include <cstdint>
#include <span>

#include "widgets/gameicon.h"

namespace kickdeck {

// The window icons' sizes as drawGameIcon draws them, made by the build
// (gameiconbake.cpp): premultiplied ARGB, one 32-bit pixel each, rows top
// down.
struct BakedIcon {
    GameIcon which;
    int size;
    const std::uint32_t* pixels;
};

std::span<const BakedIcon> bakedGameIcons();

// The sizes the build draws.
inline constexpr int kGameIconSizes[] = {16, 24, 32, 48, 64};

} // namespace kickdeck
