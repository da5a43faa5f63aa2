#pragma once
// FullStarMediator: the star-prize popup. It asks for the ladder (5049) and
// shows itself when the first answer (5050) arrives; every answer also tells
// the campaign screen whether a prize is ready (PROTOCOL_FULLSTARCALLBACK).
// A chapter's full-star reward taken (4851) closes it. It keeps its command
// registered when it closes.
#include <memory>
#include <string_view>

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/basic/BasicMediator.h"

namespace GameLogic {
class NormalRaidManager;
}

namespace fullStars {

class FullStarView;

class FullStarMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "FullStarMediator";

    // A taken reward marks its chapter in `campaign`, the run's campaign
    // store, which must outlive the mediator.
    FullStarMediator(com::RecordPtr body, GameLogic::NormalRaidManager& campaign);
    ~FullStarMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<FullStarView> starView() const;

private:
    void onLadder(GameLogic::ReturnStarPrizeInfoSrvPtl& msg);
    void onFullStarGot(GameLogic::MysticalCampaignFullStarGotSrvPtl& msg);
    // An answer dropped unread still ends the wait for it.
    void onDropped();
    void listen(bool on);

    GameLogic::NormalRaidManager& campaign_;
    bool listening_ = false;
};

}  // namespace fullStars
