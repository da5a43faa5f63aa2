// The festival shop as a feature module of the run: its catalog row, its
// command, the purchase road it takes and the catalogue replies it routes.
#include "client/festivalShop/FestivalShopFeature.h"

#include "client/festivalShop/FestivalShopCommand.h"
#include "client/festivalShop/FestivalShopMediator.h"
#include "client/ports/PurchasePort.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/ModuleDefined.h"

namespace festivalShop {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the festival shop",
        {D::FestivalShopModule},
        {{D::FestivalShopCommand, basic::commandOf<FestivalShopCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "festivalShopBtn",
                                           .module = D::FestivalShopModule,
                                           .place = client::TownPlace::opensItself});
            run.take<client::PurchasePort>();
        },
        {basic::routes<shareDataModule::MallInfoResponseProtocol>(FestivalShopMediator::MallInfoResp),
         basic::routes<shareDataModule::MallGoodsUpdateProtocol>(FestivalShopMediator::MallGoodsInfoUpdateResp)}};
    return module;
}

}  // namespace festivalShop
