#pragma once
// TipProxy: the names of the tip service's notifications. It holds no state.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace tip {

class TipProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "TipProxy";
    static constexpr std::string_view TIP_PROPS_DETAIL = "TipProxy_TIP_PROPS_DETAIL";
    static constexpr std::string_view TIP_BTN_CLICK = "TipProxy_TIP_BTN_CLICK";
    static constexpr std::string_view TIP_ICON_CLICK = "TipProxy_TIP_ICON_CLICK";
    static constexpr std::string_view CLOSE_SKILL_TIP = "TipProxy_TIP_CLOSE_SKILL";
    static constexpr std::string_view CLOSE_ALL_TIPS = "TipProxy_TIP_CLOSEALL";
    // The only origin of an icon request that opens anything.
    static constexpr int TYPE_SKILL = 2;

    TipProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace tip
