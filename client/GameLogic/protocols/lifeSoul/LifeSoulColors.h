#pragma once
// The name colours of life-soul qualities 0 (white) to 5, written into name
// markup by the life-soul screens and the item tips; quality 5 takes the
// colour of quality 4, and a quality outside 0-5 reads as the nearest end.
#include <array>
#include <string_view>

namespace GameLogic::lifeSoul {

inline constexpr std::array<std::string_view, 6> colorObj = {"#FFFFFF", "#33FF00", "#3399FF",
                                                             "#ff00ff", "#FF6600", "#FF6600"};

constexpr std::string_view soulColor(int quality) {
    return colorObj[static_cast<std::size_t>(quality < 0 ? 0 : (quality > 5 ? 5 : quality))];
}

}  // namespace GameLogic::lifeSoul
