#pragma once
// SevenLoginProxy: the seven-day login's module proxy; the days are the
// shared data store's.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace SevenLogin {

class SevenLoginProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "SevenLoginProxy";
    SevenLoginProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace SevenLogin
