#pragma once
// The fighter relay: the one fighter view per side on stage, the change of
// fighters, the lineup's knocked-out marks, the frame labels that act on the
// other fighter or the scene, and the geometry the fighter views ask for.
#include <memory>
#include <string>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/presentation/BattlePresentation.h"

namespace battle {

class BattleScene;

class BattleFighters {
public:
    static constexpr int RANGE_LEFT = 50;
    static constexpr int RANGE_RIGHT = 1100;

    // Clears isKO of every entry of the start record.
    BattleFighters(BattleScene& scene, const proto::BattleStartInfo& start);
    ~BattleFighters();

    void changeFighters(const ChangeFighterData& change);
    IBattleFighter* redFighter() const { return red_.get(); }
    IBattleFighter* blueFighter() const { return blue_.get(); }
    IBattleFighter* fighter(bool red) const { return red ? red_.get() : blue_.get(); }
    IBattleFighter* selfFighter() const;
    IBattleFighter* getOpponent(const IBattleFighter& f) const { return fighter(!f.isRed()); }
    struct Point {
        double x = 0, y = 0;
    };
    Point getOpponentPos(bool red) const;
    int getForwardX(bool red, int distance) const;
    int getLaunchTargetX(bool red, int distance);
    int getPushTargetX(bool red, int distance) const;
    bool getFighterBodyFlipH(bool red) const;
    const proto::PlayerInfo* getPlayerInfo(const std::string& guid) const;
    bool isOutRange() const { return outRange_; }
    void destroy();

private:
    // False when the new fighter has no entry in the start record.
    bool changeFighter(bool red, int id);
    void initFighters(const ChangeFighterData& change);
    void listen(IBattleFighter& f);
    void unlisten(IBattleFighter& f);
    void onLabel(platform::Event& e);
    void onRunDone(platform::Event& e);
    void markKO(const IBattleFighter& f);

    BattleScene& scene_;
    const proto::BattleStartInfo* start_;
    std::unique_ptr<IBattleFighter> red_;
    std::unique_ptr<IBattleFighter> blue_;
    bool outRange_ = false;
};

}  // namespace battle
