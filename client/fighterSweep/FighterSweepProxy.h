#pragma once
// FighterSweepProxy: the sweep popup's proxy; it holds no state.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace fighterSweep {

class FighterSweepProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FighterSweepProxy";
    FighterSweepProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace fighterSweep
