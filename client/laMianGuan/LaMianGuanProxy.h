#pragma once
// LaMianGuanProxy: the ramen shop's module proxy; the ramen state is the
// shared data store's, which sends this notification on every 4941.
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/shareDataModule/state/ActivityState.h"

namespace laMianGuan {

class LaMianGuanProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "LaMianGuanProxy";
    static constexpr std::string_view ToCntLaMianGuanOpen_UPDATE =
        shareDataModule::ActivityState::ToCntLaMianGuanOpen_UPDATE;
    LaMianGuanProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace laMianGuan
