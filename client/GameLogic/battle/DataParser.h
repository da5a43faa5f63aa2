#pragma once
// The step generation: turns each record of a battle (change of fighters,
// round, scores, result) into a list of playback steps.
#include <functional>
#include <string>

#include "client/GameLogic/battle/EffectConfig.h"
#include "client/GameLogic/battle/PlaybackStep.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"

namespace battle {

// The fighters on stage as the generation sees them: id and appearance, or
// nothing before the first change.
struct StageFighter {
    bool present = false;
    int fighterID = 0;
    int appr = 0;
};

class DataParser {
public:
    using StageQuery = std::function<StageFighter(bool red)>;
    using Trace = std::function<void(const std::string&)>;

    DataParser(const EffectTables& tables, StageQuery stage, Trace trace = {});

    // A change in which neither side differs from the fighters on stage gives
    // its end poses and no pause step (nothing would end such a pause).
    StepList generateChangeFighterAction(const proto::BattleChangeFighterInfo& change, bool isFirst = false);
    StepList generateRoundAction(const proto::BattleRoundDataInfo& round, bool withKnockOut);
    StepList generateRoundTimesAction(const proto::BattleRoundTimesInfo& scores);
    StepList generateGameResultAction(const proto::BattleResultInfo& result);
    void clear() { roundCount_ = 0; }
    int roundCount() const { return roundCount_; }

private:
    struct HeldBack {
        StepList steps;
    };
    void actionSteps(StepList& out, const proto::ActionInfo& action, bool actorRed, bool counter, bool hasCounter,
                     StepList& heldBack);
    void fillReaction(ActionPlayBackData& step, const proto::FeedBackInfo& fb, bool skillAttack);

    const EffectTables& tables_;
    StageQuery stage_;
    Trace trace_;
    int roundCount_ = 0;
};

}  // namespace battle
