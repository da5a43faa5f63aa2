#pragma once
// The login module's proxy: it holds nothing.
#include "client/basic/BasicProxy.h"
#include "client/utils/ModuleDefined.h"

namespace Login {

class LoginProxy : public basic::BasicProxy {
public:
    LoginProxy() : basic::BasicProxy(std::string(utils::ModuleDefined::LoginProxy)) {}
};

}  // namespace Login
