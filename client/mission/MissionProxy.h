#pragma once
// MissionProxy: the task screen's module proxy; the task lists are the shared
// data store's.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace mission {

class MissionProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "MissionProxy";
    MissionProxy() : basic::BasicProxy(std::string(NAME)) {}
};

}  // namespace mission
