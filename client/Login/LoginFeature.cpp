// The login screen as a feature module of the run: its catalog rows and its commands.
#include "client/Login/LoginCommand.h"
#include "client/basic/FeatureModule.h"
#include "client/utils/ModuleDefined.h"

namespace Login {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the login screen", {D::LoginModule}, {{D::LoginCommand, basic::commandOf<LoginCommand>()}}, nullptr, {}};
    return module;
}

}  // namespace Login
