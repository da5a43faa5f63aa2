#pragma once
// BenefitProxy: the rebate screen's module proxy, with no behaviour of its
// own; the rebate state is the shared data store's and the table's.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace benefit {

class BenefitProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "BenefitProxy";
    BenefitProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace benefit
