#pragma once
// WorldBossMediator: the world boss's frame. Opened, it lays the screen on its
// layer, asks for the state (5071) and keeps the spinner up until it comes
// (5073). It runs the event and revive countdowns on the proxy's timer, sends
// the fight as battle kind 18 while no revive countdown runs, offers the
// revive for gold (box 2300, then 5074), and makes the award and ranking
// popups on first use. A 5081 refreshes the boss and the three rows; a 5116
// floats a damage number at one of five places.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/TypedMediator.h"
#include "client/worldBoss/net/WorldBossMessages.h"

namespace worldBoss {

class WorldBossAwardView;
class WorldBossProxy;
class WorldBossRankView;
class WorldBossView;

class WorldBossMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "WorldBossMediator";
    static constexpr std::string_view WB_BEGIN_TIME = "wb_begin_time";
    static constexpr std::string_view WB_BORN_TIME = "wb_born_time";
    static constexpr int BATTLE_IN_WORLDBOSS = 18;
    static constexpr int WORLDBOSS_SCENE = 9;
    static constexpr int BOX_REVIVE = 2300;
    static constexpr int GOLD_PER_MINUTE = 5;
    // Where a damage number starts, in the screen's own coordinates.
    static constexpr std::array<std::array<double, 2>, 5> BLOOD_AT = {
        {{291, 336}, {530, 336}, {721, 210}, {519, 205}, {567, 371}}};

    // The gold a revive costs with `seconds` left: 5 for every started
    // minute past the whole hours.
    static int reviveCost(double seconds);

    explicit WorldBossMediator(com::RecordPtr body);
    ~WorldBossMediator() override;

    void onRegister() override;
    void onRemove() override;
    void closeMediator() override;

    std::shared_ptr<WorldBossView> screen() const;
    WorldBossAwardView* awards() const { return award_.get(); }
    WorldBossRankView* ranking() const { return rank_.get(); }
    std::int32_t bossId() const { return bossId_; }
    // The countdowns now, in seconds (below 0: none).
    double beginSeconds() const;
    double reviveSeconds() const;

private:
    void addHandlers();
    std::shared_ptr<WorldBossProxy> bossProxy() const;
    void onInfo(const ReturnWorldBossInfoSrvPtl& msg);
    void onStep();
    void fight();
    void revive();
    void showAward();
    void showRank();
    void listenTimer(bool on);

    std::shared_ptr<const ReturnWorldBossInfoSrvPtl> info_;
    std::int32_t myRank_ = 0, bossId_ = 0;
    std::vector<WorldBossRankVo> rankArr_;
    std::unique_ptr<WorldBossAwardView> award_;
    std::unique_ptr<WorldBossRankView> rank_;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace worldBoss
