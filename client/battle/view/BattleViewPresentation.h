#pragma once
// The battle presentation drawn from the battle art movie
// (ui/dialog/fightmainui/Battle): fighter views, the head-up display, the
// background and the transition clips, on the scene's layers. The art must be
// loaded into the symbol table while a battle plays; missing symbols leave
// their piece out (a missing transition clip gives nullptr, so the engine goes
// on without it).
#include <memory>

#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "client/battle/view/BattleViewShared.h"

namespace battle {

class BattleViewPresentation : public IBattlePresentation {
public:
    static constexpr const char* ART_MOVIE = "ui/dialog/fightmainui/Battle";

    std::unique_ptr<IBattleFighter> createFighter(BattleScene& scene, const SceneFighterInfo& info,
                                                  bool isRed) override;
    std::unique_ptr<IBattleHud> createHud(BattleScene& scene, const proto::BattleStartInfo& start) override;
    std::unique_ptr<IBattleBackground> createBackground(BattleScene& scene, int bgId) override;
    std::unique_ptr<IBattleClip> createClip(BattleScene& scene, ClipKind kind, bool isRed) override;

    BattleViewShared& shared() { return shared_; }

private:
    BattleViewShared shared_;
};

}  // namespace battle
