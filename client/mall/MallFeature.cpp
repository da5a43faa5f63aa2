// The shop as a feature module of the run: its catalog row, its command and
// the catalogue, goods and VIP messages it hears.
#include "client/mall/MallFeature.h"

#include "client/mall/MallCommand.h"
#include "client/mall/MallMediator.h"
#include "client/mall/net/MallMessages.h"
#include "client/ports/PurchasePort.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"

namespace mall {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the shop",
        {D::MallModule},
        {{D::MallCommand, basic::commandOf<MallCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "shangchengBtn", .module = D::MallModule, .place = client::TownPlace::named});
            // The centre bar's shop button and its add-gold button.
            for (std::string_view control : {"mallBtn", "addGoldBtn"})
                client::declareTownEntry(
                    run, {.control = control, .module = D::MallModule, .place = client::TownPlace::opensItself});
            run.take<client::PurchasePort>();
        },
        {basic::reads<RechargeInofSrvPtl>(), basic::reads<ReciveRecharqeOrderNumber>(),
         basic::routes<shareDataModule::MallInfoResponseProtocol>(MallMediator::MallInfoResp),
         basic::routes<shareDataModule::MallGoodsUpdateProtocol>(MallMediator::MallGoodsInfoUpdateResp),
         basic::routes<shareDataModule::VIPInfoRespProtocol>(MallMediator::VIP_INFO_RESP)}};
    return module;
}

}  // namespace mall
