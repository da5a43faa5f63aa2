// The friends window as a feature module of the run: its catalog row, its
// command, the replies its proxy reads, the VIP reply its window hears and
// the mail writer it opens for a friend (client::MailWriterPort).
#include "client/friends/FriendsFeature.h"

#include "client/friends/FriendCommand.h"
#include "client/friends/FriendMediator.h"
#include "client/friends/net/FriendMessages.h"
#include "client/ports/MailWriterPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"

namespace friends {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the friends window",
        {D::FriendModule},
        {{D::FriendCommand, basic::commandOf<FriendCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "haoyouBtn", .module = D::FriendModule, .open = client::TownOpen::toggle});
            run.take<client::MailWriterPort>();
        },
        {basic::reads<ReturnAckStautsChangeSrvPtl>(), basic::reads<ReturnAddFriendFeedBackSrvPtl>(),
         basic::reads<ReturnDelFriendFeedBackSrvPtl>(), basic::reads<ReturnFriendApplySrvPtl>(),
         basic::reads<ReturnGetStrangersSrvPtl>(), basic::reads<ReturnIgnoreFriendApplySrvPtl>(),
         basic::reads<ReturnVigourGivedFeedBackSrvPtl>(), basic::reads<ReturnGetVigourInfoSrvPtl>(),
         basic::reads<ReturnOneKeyAddFriendInfoSrvPtl>(),
         basic::routes<shareDataModule::VIPInfoRespProtocol>(FriendMediator::VIP_INFO_RESP)}};
    return module;
}

}  // namespace friends
