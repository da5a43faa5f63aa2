// The lucky wheel as a feature module of the run: its catalog row, its
// command, the wheel's records and the draw results, and the draw flag the
// message boxes read.
#include "client/lotteryActivity/LotteryActivityFeature.h"

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/lotteryActivity/LotteryActivityCommand.h"
#include "client/lotteryActivity/LotteryActivityView.h"
#include "client/lotteryActivity/net/LotteryActivityMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace lotteryActivity {

bool LuckyDraw::isClick() const { return LotteryActivityView::isClick; }

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the lucky wheel",
        {D::LotteryActivityModule},
        {{D::LotteryActivityCommand, basic::commandOf<LotteryActivityCommand>()}},
        [](basic::FeatureWiring& run) {
            run.provide<client::LuckyDrawPort>(std::make_shared<LuckyDraw>());
            client::declareTownEntry(
                run,
                {.control = "luckyBtn", .module = D::LotteryActivityModule, .place = client::TownPlace::opensItself});
        },
        {basic::reads<opActivity::ReturnOpActivityInfoSrvPtl>(), basic::reads<ReturnGetDiamondAward>()}};
    return module;
}

}  // namespace lotteryActivity
