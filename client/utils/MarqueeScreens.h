#pragma once
// The screens over which the announcement marquee may run, the message box's
// one list (MessageBoxMediator::CANSHOW_PAOMADENG_MODULES): the message box
// shows a marquee text only while one of them is on top of the module stack,
// and the module manager closes the marquee when any other screen opens.
#include <array>
#include <string_view>

namespace utils {

inline constexpr std::array<std::string_view, 5> CANSHOW_PAOMADENG_MODULES = {
    "MainUIMediator", "NormalRaidMediator", "LostTowerMediator", "AsgardMediator", "MineMediator"};

}  // namespace utils
