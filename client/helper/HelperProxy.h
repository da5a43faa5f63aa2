#pragma once
// HelperProxy: the daily helper's proxy; it holds nothing of its own.
#include "client/basic/BasicProxy.h"

namespace helper {

class HelperProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "HelperProxy";
    HelperProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace helper
