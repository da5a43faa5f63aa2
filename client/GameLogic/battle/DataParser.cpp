/*
 * Turns battle records into ordered lists of playback steps. The position in the list and the
 * start trigger of a step together carry the timing, so moving a push_back changes what the player
 * sees. For a round, the attack goes through actionSteps and the reactions of the fighters through
 * fillReaction, all appending to one list. The stage query is asked while steps are generated, so
 * it must describe the fighters as they stand at that moment. Between calls only the round counter
 * is kept, until clear resets it.
 */
#include "client/GameLogic/battle/DataParser.h"

#include <cstdint>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "platform/core/Saturate.h"

namespace battle {

namespace {

using proto::FeedBackInfo;

StepPtr makeStep(bool red, int action, std::string_view trigger) {
    auto s = std::make_shared<ActionPlayBackData>();
    s->isRed = red;
    s->actionID = action;
    s->startTriggerType = std::string(trigger);
    return s;
}

// The parameter type turns the count into a double before it enters the any, so waitStep(false, 8)
// stores 8.0 and frames() finds it on its first cast.
StepPtr waitStep(bool red, double frames) {
    auto s = makeStep(red, ActionID::NULL_ACTION, StepTrigger::TIME);
    s->data = frames;
    return s;
}

// Waits for the fighter's own previous action, then asks for the last frame to be kept, so that a
// beaten fighter stays down and a winner holds the pose.
StepPtr endPose(bool red, int action) {
    auto s = makeStep(red, action, StepTrigger::SELF_PLAY_DONE);
    s->keepLastFrame = true;
    return s;
}

}  // namespace

DataParser::DataParser(const EffectTables& tables, StageQuery stage, Trace trace)
    : tables_(tables), stage_(std::move(stage)), trace_(std::move(trace)) {}

StepList DataParser::generateChangeFighterAction(const proto::BattleChangeFighterInfo& c, bool isFirst) {
    StepList out;
    const StageFighter red = stage_ ? stage_(true) : StageFighter{};
    const StageFighter blue = stage_ ? stage_(false) : StageFighter{};
    // A side counts as changed when nobody stands there or another id does. Without a stage query
    // both fighters are absent, so both sides count as changed.
    const bool redChanged = !(red.present && red.fighterID == c.redFighterID);
    const bool blueChanged = !(blue.present && blue.fighterID == c.blueFighterID);
    // The death flags of the record are looked at only after a fight; the first change has no
    // loser to show.
    if (!isFirst) {
        if (c.redDeath && c.blueDeath) {
            out.push_back(endPose(true, ActionID::KNOCK_DOWN));
            out.push_back(endPose(false, ActionID::KNOCK_DOWN));
        } else if (c.redDeath) {
            out.push_back(endPose(true, ActionID::KNOCK_DOWN));
            out.push_back(endPose(false, ActionID::WIN));
        } else if (c.blueDeath) {
            out.push_back(endPose(false, ActionID::KNOCK_DOWN));
            out.push_back(endPose(true, ActionID::WIN));
        }
    }
    if (redChanged || blueChanged) {
        // One step carries both sides, with the changed flags telling which of them is new; its
        // own red flag has no meaning here. The first change starts at once, a later one waits for
        // the result panel trigger.
        auto s = makeStep(false, ActionID::CHANGE_FIGHTER,
                          isFirst ? StepTrigger::IMMEDIATELY : StepTrigger::SHOW_RESULTPANEL);
        ChangeFighterData d;
        d.isFirst = isFirst;
        d.isRedChanged = redChanged;
        d.isBlueChanged = blueChanged;
        d.redFighterID = c.redFighterID;
        d.blueFighterID = c.blueFighterID;
        d.redFighterEnergy = c.redEnergy;
        d.blueFighterEnergy = c.blueEnergy;
        s->data = d;
        out.push_back(s);
        out.push_back(makeStep(false, ActionID::PAUSE, StepTrigger::IMMEDIATELY));
    }
    return out;
}

// Fills the step from one feedback record. The order of the checks decides the action: a dodge is
// replaced by a passive skill, that by a pet's passive, and the injured pose is used only if none
// of them set an action. Captions add up instead, so a dodge that triggers a passive skill still
// shows its dodge caption. Side and start trigger are left to the caller.
void DataParser::fillReaction(ActionPlayBackData& s, const FeedBackInfo& fb, bool skillAttack) {
    // A record without flags leaves the step blank, whatever damage it names; the callers still
    // put that step in the list.
    if (fb.flagList.empty()) return;
    s.addFlags(fb.flagList);
    s.injuredHp = fb.injuredValue;
    s.hpChangeList = fb.HpChangeList;
    s.energyChangeList = fb.energyChangeList;
    // Damage enters the sum as a negative: injuredValue 120 with an HpChangeList of 30 nets -90.
    // It is widened first because the negative of the lowest int does not fit an int.
    s.hpChange = platform::saturatingSum(fb.HpChangeList, -static_cast<std::int64_t>(fb.injuredValue));
    s.energyChange = platform::saturatingSum(fb.energyChangeList, fb.energyTakeBySkill);
    if (fb.hasFlag(FeedBackInfo::AVOID)) {
        s.actionID = ActionID::VOID;
        s.addActionCaption(ActionCaptionType::SHAN_BI);
    }
    // For the excepted effect the step keeps the action it had, so an injured flag in the same
    // record can still choose the injured pose below.
    if (fb.hasFlag(FeedBackInfo::PASSIVE_SKILL) && fb.passsiveEffectID != SkillID::SKILL_JUEDUIFANGYU) {
        s.actionID = fb.passiveSkillActionID;
        s.skillID = fb.passiveSkillID;
        s.skillName = fb.passiveSkillName;
        s.attackSkillID = fb.passsiveEffectID;
        s.hitSkillID = fb.passiveHitEffId;
        s.isTalent = fb.isTalent;
        if (trace_)
            trace_("被动技能触发特效:" + std::to_string(fb.passsiveEffectID) + " " +
                   std::to_string(fb.passiveHitEffId));
    }
    // Runs after the passive skill and overwrites its action and effect ids. The skill id field
    // then holds the pet's id, while a skill name set above stays.
    if (fb.hasFlag(FeedBackInfo::PET_PASSIVE)) {
        s.isPet = true;
        s.actionID = fb.petAction;
        s.skillID = fb.petId;
        s.attackSkillID = fb.petMagic;
        s.hitSkillID = fb.petHitmagic;
        if (trace_) trace_("触发宠物的被动技能： " + std::to_string(fb.petMagic));
    }
    if (fb.isSuperAttack) s.addActionCaption(ActionCaptionType::BAO_JI);
    if (fb.isPofang) s.addActionCaption(ActionCaptionType::PO_FANG);
    if (fb.isFantan) s.addActionCaption(ActionCaptionType::FAN_TAN);
    if (fb.isXingyun) s.addActionCaption(ActionCaptionType::XING_YUN);
    if (fb.isXuanyun) s.addActionCaption(ActionCaptionType::XUAN_YUN);
    if (fb.isDefense) s.addActionCaption(ActionCaptionType::GE_GAND);
    // pushHitEffID drops 0 and repeats, so equal HP and energy effects end up in the list once.
    s.pushHitEffID(fb.HpEffID);
    s.pushHitEffID(fb.energyEffID);
    // Only a step still without an action gets an injured pose. A skill hit leaves attackSkillID
    // as it is, a plain hit replaces it with the common injure effect.
    if (s.actionID == ActionID::NULL_ACTION && fb.hasFlag(FeedBackInfo::INJURED)) {
        if (skillAttack) {
            s.actionID = ActionID::SKILL_INJURE;
        } else {
            s.actionID = ActionID::INJURE;
            s.attackSkillID = SkillID::INJURE_SKILL_ID;
        }
        s.pushHitEffID(fb.injuredActionEffID);
    }
    s.addBuffEffIDList = fb.addBuffList;
    s.removeBuffTypeList = fb.removeBuffTypeList;
    s.removeBuffIdList = fb.removeBuffIdList;
    s.isLastAttack = fb.isLastAttack;
}

// Appends one attack in playing order: name banner, action, reactions hit by hit, then the wait
// and the walk back. When a counter follows, those last two go to heldBack, and the caller must
// append them after the counter.
void DataParser::actionSteps(StepList& out, const proto::ActionInfo& a, bool actorRed, bool counter, bool hasCounter,
                             StepList& heldBack) {
    bool banner = false;
    // Counters and pet actions get no banner, even when they are skills.
    if (a.skillID > 0 && !counter && !a.isPet) {
        auto s = makeStep(actorRed, ActionID::SHOW_SKILLNAME, StepTrigger::BOTH_PLAY_DONE);
        s->skillID = a.skillID;
        s->skillName = a.skillName;
        s->attackSkillID = a.effectId;
        s->hitSkillID = a.hitEffectId;
        out.push_back(s);
        banner = true;
    }
    // The action must wait for the banner if one was added; otherwise it waits for both fighters.
    auto act = makeStep(actorRed, a.actionID, banner ? StepTrigger::SKILLNAME_PLAY_DONE : StepTrigger::BOTH_PLAY_DONE);
    if (counter) act->addActionCaption(ActionCaptionType::FAN_JI);
    act->skillID = a.skillID;
    act->skillName = a.skillName;
    act->attackSkillID = a.effectId;
    act->hitSkillID = a.hitEffectId;
    act->isAppend = a.isAppend;
    act->isTalent = a.isTalent;
    act->comeType = a.comeType;
    act->isPet = a.isPet;
    bool returns = false;
    // A counter is struck from where the fighter stands: it gets no approach distance and
    // therefore no wait and no return either.
    if (!counter) {
        if (a.actionID == ActionID::ATTACK) {
            const StageFighter f = stage_ ? stage_(actorRed) : StageFighter{};
            const int appr = f.present ? f.appr : 0;
            // The approach distance depends on the appearance: 2, 4 and 5006 give 200, 5 gives
            // 300, and the rest, including an absent fighter (0), give 150.
            act->distanceBefore = (appr == 2 || appr == 4 || appr == 5006) ? 200 : appr == 5 ? 300 : 150;
            returns = true;
        } else if (const SkillEffConfig* row = tables_.skillRow(a.effectId)) {
            // A skill takes its distance from the effect table. With a distance of 0, or without a
            // row, the fighter stays in place and needs no way back.
            act->distanceBefore = row->distance;
            returns = row->distance > 0;
        }
    }
    out.push_back(act);
    if (trace_)
        trace_("主动技能出发特效:" + std::to_string(act->attackSkillID) + " " + std::to_string(act->hitSkillID) +
               " 是宠物？:" + (act->isPet ? "true" : "false"));
    bool anyLast = false;
    for (const auto& hit : a.feedBackSuiteList) {
        // Feedback is stored by colour, not by role: for a red attacker the blue entry is the
        // target and the red entry the attacker's own reaction.
        const auto& target = actorRed ? hit.blueFeedBack : hit.redFeedBack;
        const auto& own = actorRed ? hit.redFeedBack : hit.blueFeedBack;
        if (target) {
            auto s = std::make_shared<ActionPlayBackData>();
            fillReaction(*s, *target, a.skillID > 0);
            s->isRed = !actorRed;
            // Reactions normally start on the attack label of the opponent's action. This one
            // effect, when it has no hit effect, waits until the opponent has finished instead.
            s->startTriggerType =
                std::string(a.effectId == SkillID::SKILL_QIBAOFU && a.hitEffectId == 0 ? StepTrigger::OPPO_PLAY_DONE
                                                                                       : StepTrigger::ATTACK_LABEL);
            anyLast = anyLast || target->isLastAttack;
            out.push_back(s);
        }
        if (own) {
            auto s = std::make_shared<ActionPlayBackData>();
            // The attacker's own reaction is never treated as a skill hit, so damage to it shows
            // the plain injured pose, and it starts at once.
            fillReaction(*s, *own, false);
            s->isRed = actorRed;
            s->startTriggerType = std::string(StepTrigger::IMMEDIATELY);
            out.push_back(s);
        }
    }
    if (!returns) return;
    const bool longWait = a.effectId == SkillID::SKILL_JIEJINGZHIREN || a.effectId == SkillID::SKILL_HAOHUOQIU ||
                          a.effectId == SkillID::SKILL_MINDUNXIXUEKONG;
    // The wait is 30 frames after the three listed effects and 8 after others. The return step
    // behind it carries the last-attack flag gathered from the target's hits.
    auto wait = waitStep(false, longWait ? 30 : 8);
    auto back = makeStep(actorRed, ActionID::RESTORE_POSITION, StepTrigger::STOP);
    back->comeType = a.backType;
    back->isPet = a.isPet;
    back->isLastAttack = anyLast;
    // The attacker has to stay close while the counter plays. The wait therefore starts when both
    // are done rather than on time, and both steps are handed back instead of appended.
    if (hasCounter) {
        wait->startTriggerType = std::string(StepTrigger::BOTH_PLAY_DONE);
        heldBack.push_back(wait);
        heldBack.push_back(back);
    } else {
        out.push_back(wait);
        out.push_back(back);
    }
}

// Builds a round suite by suite: opening feedback, attack, counter, held-back return, closing
// feedback, then the HP and energy checks.
StepList DataParser::generateRoundAction(const proto::BattleRoundDataInfo& round, bool withKnockOut) {
    StepList out;
    out.push_back(waitStep(false, 8));
    for (const auto& suite : round.actionSuiteList) {
        for (const auto& fb : suite.beginFeedBackList) {
            auto s = std::make_shared<ActionPlayBackData>();
            fillReaction(*s, fb, false);
            s->isRed = fb.isRedTeam;
            s->startTriggerType = std::string(StepTrigger::IMMEDIATELY);
            out.push_back(s);
            // These three buffs get 15 extra frames after their feedback. The wait carries the
            // colour of the suite, which may differ from that of the feedback.
            if (fb.HpEffID == BuffID::BUFF_QILING || fb.HpEffID == BuffID::BUFF_NAILUOJIANSHU ||
                fb.HpEffID == BuffID::BUFF_YINBAOLIANTU)
                out.push_back(waitStep(suite.isRedTeam, 15));
        }
        StepList heldBack;
        if (suite.activeActionInfo)
            actionSteps(out, *suite.activeActionInfo, suite.isRedTeam, false, suite.backActionInfo.has_value(),
                        heldBack);
        // The counter belongs to the other side, hence the flipped colour. It is played only if
        // there was an attack, and the attacker's wait and return follow it.
        if (suite.activeActionInfo && suite.backActionInfo) {
            actionSteps(out, *suite.backActionInfo, !suite.isRedTeam, true, false, heldBack);
            out.insert(out.end(), heldBack.begin(), heldBack.end());
        }
        for (const auto& fb : suite.endFeedBackList) {
            auto s = std::make_shared<ActionPlayBackData>();
            fillReaction(*s, fb, false);
            s->isRed = fb.isRedTeam;
            s->startTriggerType = std::string(StepTrigger::IMMEDIATELY);
            out.push_back(s);
        }
        if (suite.activeActionInfo && suite.activeActionInfo->effectId == SkillID::SKILL_FEILEISHEN)
            out.push_back(waitStep(false, 24));
        // The check steps come last in a suite, red before blue, and only for sides the record
        // covers. They put the record's HP and energy values into the two change fields.
        for (const auto& [red, check] :
             {std::pair{true, &suite.redCheckInfo}, std::pair{false, &suite.blueCheckInfo}}) {
            if (!*check) continue;
            auto s = makeStep(red, ActionID::CHECK_HP_ENERGY, StepTrigger::IMMEDIATELY);
            s->hpChange = (*check)->HP;
            s->energyChange = (*check)->energy;
            out.push_back(s);
        }
    }
    // The round is reported done after each second call or on a knock-out. Calls 1 to 4 report
    // after 2 and 4; a knock-out in call 3 reports too, and call 4 still does, as the count runs
    // on.
    ++roundCount_;
    if (roundCount_ % 2 == 0 || withKnockOut)
        out.push_back(makeStep(false, ActionID::ROUND_PLAY_DONE, StepTrigger::BOTH_PLAY_DONE));
    return out;
}

// The scores travel in the data field of one step per side, red first.
StepList DataParser::generateRoundTimesAction(const proto::BattleRoundTimesInfo& scores) {
    auto red = makeStep(true, ActionID::BATTLE_MODE_SCORE, StepTrigger::BOTH_PLAY_DONE);
    red->data = scores.redScore;
    auto blue = makeStep(false, ActionID::BATTLE_MODE_SCORE, StepTrigger::BOTH_PLAY_DONE);
    blue->data = scores.blueScore;
    return {red, blue};
}

// The loser's pose is listed before the winner's; a result that names neither side leaves both
// standing.
StepList DataParser::generateGameResultAction(const proto::BattleResultInfo& result) {
    StepList out;
    if (result.result == proto::BattleResultInfo::RESULT_RED_WIN) {
        out.push_back(endPose(false, ActionID::KNOCK_DOWN));
        out.push_back(endPose(true, ActionID::WIN));
    } else if (result.result == proto::BattleResultInfo::RESULT_BLUE_WIN) {
        out.push_back(endPose(true, ActionID::KNOCK_DOWN));
        out.push_back(endPose(false, ActionID::WIN));
    } else {
        out.push_back(endPose(true, ActionID::STAND));
        out.push_back(endPose(false, ActionID::STAND));
    }
    // Results 0 and 1 let the end step wait for the result panel trigger; other values end once
    // both fighters are done.
    const bool win = result.result == 0 || result.result == 1;
    auto end = makeStep(false, ActionID::BATTLE_END, win ? StepTrigger::SHOW_RESULTPANEL : StepTrigger::BOTH_PLAY_DONE);
    end->data = result.result;
    out.push_back(end);
    return out;
}

}  // namespace battle
