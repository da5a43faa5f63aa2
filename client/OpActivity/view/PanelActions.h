#pragma once
// What the events screen's special panels need of the game: the player's gold
// and VIP level, the claim request (5152, with the spinner), an item's tip,
// the shop's recharge page (closing the screen or not), the VIP screen, the
// limited exchange's two requests, copies of the screen's row symbols and the
// loop their countdowns step on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class EventLoop;
}  // namespace platform
namespace GameLogic {
class Item;
}

namespace OpActivity {

struct PanelActions {
    std::function<int()> gold;
    std::function<int()> vip;
    std::function<void(std::int32_t income, std::int32_t pos, std::int32_t param)> claim;  // 5152
    std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;
    std::function<void()> recharge;                 // the shop's recharge page; the events screen closes
    std::function<void()> openRecharge;             // the shop's recharge page over the events screen
    std::function<void()> openVip;                  // the VIP screen over the events screen
    std::function<void()> refreshExchange;          // 5270
    std::function<void(std::int32_t id)> exchange;  // 5271
    std::function<std::shared_ptr<platform::DisplayObjectContainer>(std::string_view)> symbol;  // a new copy
    platform::EventLoop* loop = nullptr;
};

// "month 月 day 日---month 月 day 日" of a window, as the fixed panels show it.
std::string periodMD(double start, double end, std::string_view between = "---");
// "month 月 day 日 hh:mm --- month 月 day 日 hh:mm" of a window.
std::string periodMDHM(double start, double end);

}  // namespace OpActivity
