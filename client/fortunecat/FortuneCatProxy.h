#pragma once
// FortuneCatProxy: the fortune cat's last state (catInfo); registered at the
// first opening, it stays with its state when the screen closes, and forgets
// it on "game_logout", so the next role starts without it.
#include <optional>
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/fortunecat/vo/FortuneCatInfoVO.h"

namespace fortunecat {

class FortuneCatProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FortuneCatProxy";
    FortuneCatProxy() : basic::BasicProxy(std::string(NAME)) {}
    void onRegister() override;
    void onRemove() override;
    std::optional<FortuneCatInfoVO> catInfo;
};

}  // namespace fortunecat
