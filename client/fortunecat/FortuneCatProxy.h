#pragma once
// FortuneCatProxy: the fortune cat's last state (catInfo); registered at the
// first opening, it stays with its state when the screen closes.
#include <optional>
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/fortunecat/vo/FortuneCatInfoVO.h"

namespace fortunecat {

class FortuneCatProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FortuneCatProxy";
    FortuneCatProxy() : basic::BasicProxy(std::string(NAME)) {}
    std::optional<FortuneCatInfoVO> catInfo;
};

}  // namespace fortunecat
