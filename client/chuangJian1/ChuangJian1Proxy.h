#pragma once
// The role-creation module's proxy: it holds nothing.
#include "client/basic/BasicProxy.h"
#include "client/utils/ModuleDefined.h"

namespace chuangJian1 {

class ChuangJian1Proxy : public basic::BasicProxy {
public:
    ChuangJian1Proxy() : basic::BasicProxy(std::string(utils::ModuleDefined::ChuangJian1Proxy)) {}
};

}  // namespace chuangJian1
