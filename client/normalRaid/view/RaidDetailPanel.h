#pragma once
// RaidDetailPanel: the modal popup of one stage: its name, story text, vigour
// cost, stars, attempts left today and possible rewards, with the challenge,
// sweep, sweep-more and attempt-reset actions, and for a boss stage its
// portrait and the strategy viewer. The fight itself is started by the
// campaign mediator on the notification the challenge sends. A touch on a
// reward opens its view-only item tip.
#include <array>
#include <functional>
#include <memory>

#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class TextField;
class DisplayObject;
}  // namespace platform

namespace GameLogic {
class CardSlot;
class NormalRaidManager;
}  // namespace GameLogic

namespace client {
class TutorialPort;
}

namespace normalRaid {

class RaidDetailPanel : public GameLogic::PopupView {
public:
    static constexpr int MIN_VIGOUR = 5;
    static constexpr int SWEEP_MORE_VIP = 2;
    static constexpr int SWEEP_BAG_SLOTS = 3;
    static constexpr int MAX_SWEEPS = 10;
    static constexpr int REWARD_SLOTS = 6;
    // The creature picture kind of a boss portrait.
    static constexpr int BOSS_PORTRAIT_KIND = 99007;
    // The source kind of a view-only item tip.
    static constexpr int FROM_TYPE_EXCHANGERENKA = 11;

    // The stage rows and the last stage played are the run's campaign
    // store's; `tutorial` moves on when a challenge is asked for.
    RaidDetailPanel(std::shared_ptr<platform::DisplayObjectContainer> art, GameLogic::NormalRaidManager& store,
                    client::TutorialPort& tutorial, std::function<void()> onClose);
    ~RaidDetailPanel() override;

    void updateRaid(std::shared_ptr<GameLogic::RaidSectionInfo> stage);
    // An attempt-info answer or a finished sweep; an answer for another stage
    // than the one shown is ignored.
    void updateFightTime(std::int32_t id, std::int32_t used, std::int32_t resets, std::int32_t cost = 0);
    void showPanel(std::function<void()> aniFinish = {}, bool isPopup = false) override;
    void onClickClose(platform::Event& e) override;
    void release() override;

    // The player's actions (the buttons call these).
    void challenge();
    void sweep(bool more);
    void resetAttempts();
    void openStrategy();
    // A touch on reward slot i.
    void onRewardSlot(int i);

    std::shared_ptr<zek::TouchButton> challengeBtn;
    const std::shared_ptr<GameLogic::RaidSectionInfo>& stage() const { return _curData; }
    int sweepCount() const { return _challengeNum; }
    GameLogic::CardSlot* rewardSlot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }

private:
    void applyAttempts(std::int32_t used);
    void buyVigour();
    void startSweep(int rounds);
    std::int32_t dailyLimit() const;

    std::shared_ptr<GameLogic::RaidSectionInfo> _curData;
    std::shared_ptr<GameLogic::RaidInfo> raidInfo;
    int _challengeNum = 0;
    int _resetNum = 0;
    GameLogic::NormalRaidManager& store_;
    client::TutorialPort& tutorial_;
    std::function<void()> onCloseFunc;
    std::shared_ptr<zek::TouchButton> sweepBtn_, sweepMoreBtn_, addBtn_, strategyBtn_;
    std::shared_ptr<platform::DisplayObjectContainer> avatar_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, REWARD_SLOTS> slots_;
    std::array<std::uint64_t, REWARD_SLOTS> slotClicks_{};
    std::shared_ptr<platform::TextField> titleTf_, descTf_, costTf_, levelTf_, numTf_;
    std::shared_ptr<platform::DisplayObject> leftTimes_;
    std::shared_ptr<platform::DisplayObject> stars_[3];
    std::shared_ptr<platform::DisplayObjectContainer> items_[REWARD_SLOTS];
    bool released_ = false;
};

}  // namespace normalRaid
