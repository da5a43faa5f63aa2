#pragma once
// FightResultProxy: the result screen's proxy; it holds no data.
#include "client/basic/BasicProxy.h"
#include "client/utils/ModuleDefined.h"

namespace FightResult {

class FightResultProxy : public basic::BasicProxy {
public:
    FightResultProxy() : basic::BasicProxy(std::string(utils::ModuleDefined::FightResultProxy)) {}
};

}  // namespace FightResult
