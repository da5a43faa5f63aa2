#pragma once
// ModuleManagerProxy: the module manager's proxy (it holds no data).
#include "client/basic/BasicProxy.h"

namespace runtime {

class ModuleManagerProxy : public basic::BasicProxy {
public:
    ModuleManagerProxy() : basic::BasicProxy("ModuleManagerProxy") {}
};

}  // namespace runtime
