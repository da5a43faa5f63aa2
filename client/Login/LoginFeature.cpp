// The login screen as a feature module of the run: its catalog rows and its commands.
#include <memory>

#include "client/Login/LoginCommand.h"
#include "client/Login/pay/StorePurchases.h"
#include "client/basic/FeatureModule.h"
#include "client/utils/ModuleDefined.h"

namespace Login {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the login screen",
        {D::LoginModule},
        {{D::LoginCommand, basic::commandOf<LoginCommand>()}},
        [](basic::FeatureWiring& run) {
            run.provide<client::PurchasePort>(std::make_shared<StorePurchases>(run.services()));
        },
        {}};
    return module;
}

}  // namespace Login
