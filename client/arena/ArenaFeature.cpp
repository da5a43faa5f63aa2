// The arena ladder as a feature module of the run: its catalog row, its
// command, the replies it routes to its mediator and the exchange shop's
// replies its proxy reads.
#include "client/arena/ArenaFeature.h"

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/arena/ArenaCommand.h"
#include "client/arena/ArenaMediator.h"
#include "client/arena/net/ArenaShopMessages.h"
#include "client/com/utils/Record.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace arena {

// The descriptor is built on the first call and the same object is returned from then on.
// ArenaMediator hands it to addProtocolNotifiy as the owner of its reply types.
const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    using M = ArenaMediator;
    // Each routes entry ties a reply type to a notification name. A new one also needs its
    // addProtocolNotifiy line in ArenaMediator::onRegister, its name in listNotificationInterests
    // and a branch in handleNotification. The reads entries carry no name, as those replies reach
    // the mediator under ArenaProxy's own notifications.
    static const basic::FeatureModule module{
        "the arena",
        {D::ArenaModule},
        {{D::ArenaCommand, basic::commandOf<ArenaCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "jingjichangMc",
                                           .module = D::ArenaModule,
                                           .feature = D::ArenaModuleID,
                                           .box = 50,
                                           .place = client::TownPlace::building,
                                           .body = [] {
                                               // A fresh record is made on each call, so no two
                                               // openings share one body.
                                               return com::makeRecord({{"isDelay", true}});
                                           }});
        },
        {basic::routes<BillboardTopResposeProtocol>(M::AreanGetBillboardTop_RESP),
         basic::routes<ArenaGetAllFightReprotResp>(M::AreanFightReport_RESP),
         basic::routes<BillboardDayPrizeResp>(M::AreanDayPrizeInfoResp),
         basic::routes<BillboardTitleInfoResponseProtocol>(M::AreanTitleInfoResp),
         basic::routes<BillboardRankPrizeResponseProtocol>(M::AreanRankPrizeInfoResp),
         basic::routes<BillboardRPPrizeResponseProtocol>(M::AreanRPPrizeInfoResp),
         basic::routes<RefreshBillboardRst>(M::RefreshBillboardRst), basic::reads<AreanExchangeShopAckSrvPtl>(),
         basic::reads<UpdateAreanExchangeItemInfoSrvPtl>()}};
    return module;
}

}  // namespace arena
