#pragma once
// What role creation needs of the battle engine: loading the scripted first
// battle's record in advance (BattleProgress.loadFirstFightLocal).
#include <functional>
#include <string_view>

namespace chuangJian1 {

struct FirstBattleServices {
    static constexpr std::string_view SERVICE_NAME = "first battle";
    std::function<void()> loadFirstFightLocal;
};

}  // namespace chuangJian1
