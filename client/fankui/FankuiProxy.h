#pragma once
// FankuiProxy: the feedback screen's proxy; it holds nothing (the history
// belongs to the mediator).
#include "client/basic/BasicProxy.h"

namespace fankui {

class FankuiProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FankuiProxy";
    FankuiProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace fankui
