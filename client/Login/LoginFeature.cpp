// The login screen as a feature module of the run: its catalog rows, its
// commands and what it makes for the run over the start-up's HTTP client and
// private storage: the account web API, the store purchase port and the
// storage of the remembered login; and the shop's purchase road.
#include <memory>

#include "client/Login/AccountWeb.h"
#include "client/Login/ConstData.h"
#include "client/Login/LoginCommand.h"
#include "client/Login/LoginServices.h"
#include "client/Login/pay/PurchaseOrders.h"
#include "client/Login/pay/StorePurchases.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/PurchasePort.h"
#include "client/ports/StartupHolds.h"
#include "client/ports/StorePurchasePort.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Services.h"
#include "platform/settings/Settings.h"

namespace Login {

namespace {

void serve(basic::FeatureWiring& run) {
    const auto* holds = run.services().lookup<client::StartupHolds>();
    if (!holds || !holds->http) {  // a run without the account road
        run.provide<client::PurchasePort>(std::make_shared<StorePurchases>(run.services(), nullptr));
        return;
    }
    const platform::Settings none;
    auto web =
        std::make_shared<AccountWeb>(*holds->http, ConstData::fromSettings(run.settings() ? *run.settings() : none));
    run.provide<client::PurchasePort>(std::make_shared<StorePurchases>(run.services(), web));
    run.provide<client::StorePurchasePort>(std::make_shared<PurchaseOrders>(web.get(), holds->storage));
    run.serve<AccountWeb>(web);
    if (holds->storage)
        run.serve<LoginStorage>(std::make_shared<LoginStorage>(LoginStorage{*holds->storage, holds->keyring}));
}

}  // namespace

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the login screen",
                                             {D::LoginModule},
                                             {{D::LoginCommand, basic::commandOf<LoginCommand>()}},
                                             nullptr,
                                             {},
                                             serve};
    return module;
}

}  // namespace Login
