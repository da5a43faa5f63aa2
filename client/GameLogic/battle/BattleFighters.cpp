/*
 * Keeps at most one fighter view per side and swaps it when a change step names another fighter.
 * changeFighters first replaces the views, then initFighters places and initialises them and
 * passes their data to the UI and the match data. While a view sits in its slot, this object
 * listens to it and turns its labels and finished runs into effects on the opponent or the
 * background. The geometry methods work from the x of the two views at the moment of the call.
 */
#include "client/GameLogic/battle/BattleFighters.h"

#include <algorithm>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"

namespace battle {

BattleFighters::BattleFighters(BattleScene& scene, const proto::BattleStartInfo& start)
    : scene_(scene), start_(&start) {
    // The marks live in the start record, not in this object, so without the reset a record used a
    // second time would begin with the knock-outs of its previous run.
    for (const auto& f : start.allFighterList) f->isKO = false;
}

BattleFighters::~BattleFighters() { destroy(); }

IBattleFighter* BattleFighters::selfFighter() const { return scene_.isSelf(true) ? red_.get() : blue_.get(); }

void BattleFighters::listen(IBattleFighter& f) {
    f.addEventListener(BattleFighterActionEvent::TRIGGER_LABEL, platform::ListenerKey(this, 1),
                       [this](platform::Event& e) { onLabel(e); });
    f.addEventListener(BattleFighterActionEvent::RUN_PLAY_DONE, platform::ListenerKey(this, 2),
                       [this](platform::Event& e) { onRunDone(e); });
}

void BattleFighters::unlisten(IBattleFighter& f) { f.removeEventListenersOf(this); }

void BattleFighters::markKO(const IBattleFighter& f) {
    if (const auto& entry = f.info().startFighterInfo) entry->isKO = true;
}

// A view with the same id is kept as it is; a different id marks the old fighter as knocked out,
// whatever its hp, and frees the slot for a new view. On a false return the slot may still hold
// the new view, already listened to, if only its lineup entry is absent.
bool BattleFighters::changeFighter(bool red, int id) {
    auto& slot = red ? red_ : blue_;
    if (slot && slot->info().fighterID != id) {
        unlisten(*slot);
        markKO(*slot);
        slot->destroy();
        slot.reset();
    }
    if (!slot && start_) {
        SceneFighterInfo info = SceneFighterInfo::from(*start_, id);
        slot = scene_.presentation().createFighter(scene_, info, red);
        if (slot) {
            // A view created in the middle of fast play has to be told so, or it would start at
            // its own default speed.
            slot->setSpeedup(scene_.isFastPlay());
            listen(*slot);
        }
    }
    return slot && slot->info().startFighterInfo != nullptr;
}

// Red goes first; if a side fails, the later side is not changed and neither view is initialised
// for this step.
void BattleFighters::changeFighters(const ChangeFighterData& c) {
    if (c.isRedChanged && !changeFighter(true, c.redFighterID)) return;
    if (c.isBlueChanged && !changeFighter(false, c.blueFighterID)) return;
    initFighters(c);
}

void BattleFighters::initFighters(const ChangeFighterData& c) {
    if (red_) red_->initPos();
    if (blue_) blue_->initPos();
    if (red_) red_->init(c.isRedChanged);
    if (blue_) blue_->init(c.isBlueChanged);
    // Both slots filled also means that start_ is set, since destroy empties all three together;
    // the dereferences below rely on it.
    if (!red_ || !blue_) return;
    if (auto* ui = scene_.UI()) {
        ui->initFighterListIcons(*start_, red_->info().fighterID, blue_->info().fighterID);
        ui->updatePlayerName(red_->info().name, red_->info().level, blue_->info().name, blue_->info().level);
        ui->updateFighterProp(start_->getFighterInfoById(red_->info().fighterID, true),
                              start_->getFighterInfoById(blue_->info().fighterID, false));
    }
    if (auto* m = scene_.matchData()) {
        // Only a changed side is written, so a fighter that stays on stage keeps the hp and energy
        // it has in the match data.
        if (c.isRedChanged) {
            m->setHp(true, red_->info().initHp, red_->info().hpMax);
            m->setEnergy(true, c.redFighterEnergy, c.redFighterEnergy);
        }
        if (c.isBlueChanged) {
            m->setHp(false, blue_->info().initHp, blue_->info().hpMax);
            m->setEnergy(false, c.blueFighterEnergy, c.blueFighterEnergy);
        }
    }
    // Two fighters of equal appearance are told apart by highlighting blue; the highlight goes
    // again once the appearances differ.
    if (red_->info().appr == blue_->info().appr)
        blue_->bodyHighLight(true);
    else if (blue_->isHighLighted())
        blue_->bodyHighLight(false);
}

void BattleFighters::onLabel(platform::Event& e) {
    auto* ev = dynamic_cast<FighterActionEvent*>(&e);
    auto* sender = static_cast<IBattleFighter*>(e.currentTarget());
    if (!ev || !sender) return;
    const std::string& label = ev->data().actionLabel;
    IBattleFighter* opp = getOpponent(*sender);
    if (label == FrameLabelType::OPPONENT_HIDE || label == FrameLabelType::OPPONENT_SHOW) {
        if (!opp) return;
        const bool show = label == FrameLabelType::OPPONENT_SHOW;
        if (ev->data().isPet)
            opp->setPetVisible(show);
        else
            opp->setVisible(show);
    } else if (label == FrameLabelType::SCREEN_SHAKE_1) {
        scene_.layers().bgShake(1);
    } else if (label == FrameLabelType::SCREEN_SHAKE_2) {
        scene_.layers().bgShake(2);
    } else if (label == FrameLabelType::SCREEN_SHAKE_3) {
        scene_.layers().bgShake(3);
    } else if (label == FrameLabelType::BG_DARKEN_BEGIN) {
        scene_.layers().bgDarkenBegin();
    } else if (label == FrameLabelType::BG_DARKEN_END) {
        scene_.layers().bgDarkenEnd();
    }
}

void BattleFighters::onRunDone(platform::Event& e) {
    auto* sender = static_cast<IBattleFighter*>(e.currentTarget());
    if (!sender) return;
    if (IBattleFighter* opp = getOpponent(*sender)) opp->doFlipH();
}

BattleFighters::Point BattleFighters::getOpponentPos(bool red) const {
    const IBattleFighter* o = fighter(!red);
    return o ? Point{o->x(), o->y()} : Point{};
}

namespace {
// Whether the side's fighter stands on the left of its opponent.
bool onLeft(const IBattleFighter* self, const IBattleFighter* opp) { return self && opp && self->x() < opp->x(); }
}  // namespace

// Moves towards the opponent and stays within the range: from 1000 with the opponent at 1050, a
// distance of 200 gives 1200, cut to 1100. With no opponent, or at equal x, the move goes left.
int BattleFighters::getForwardX(bool red, int d) const {
    const IBattleFighter* self = fighter(red);
    const double x = self ? self->x() : 0;
    const double target = onLeft(self, fighter(!red)) ? x + d : x - d;
    return static_cast<int>(std::clamp(target, double(RANGE_LEFT), double(RANGE_RIGHT)));
}

// Aims at a point d short of the opponent on the fighter's own side, or d behind it if that leaves
// the range. From the left, an opponent at 200 and d = 200 give 0, below 50, so the result is 400
// and outRange_ is set. The flag describes the latest call, for whichever side it was.
int BattleFighters::getLaunchTargetX(bool red, int d) {
    outRange_ = false;
    const IBattleFighter* self = fighter(red);
    const IBattleFighter* opp = fighter(!red);
    const double o = opp ? opp->x() : 0;
    if (onLeft(self, opp)) {
        double t = o - d;
        if (t < RANGE_LEFT) {
            t = o + d;
            outRange_ = true;
        }
        return static_cast<int>(t);
    }
    double t = o + d;
    if (t > RANGE_RIGHT) {
        t = o - d;
        outRange_ = true;
    }
    return static_cast<int>(t);
}

// Moves away from the opponent, so only the limit on that side is checked: a fighter on the left
// at 100 pushed by 80 stops at 50, not 20.
int BattleFighters::getPushTargetX(bool red, int d) const {
    const IBattleFighter* self = fighter(red);
    const double x = self ? self->x() : 0;
    if (onLeft(self, fighter(!red))) return static_cast<int>(std::max(x - d, double(RANGE_LEFT)));
    return static_cast<int>(std::min(x + d, double(RANGE_RIGHT)));
}

bool BattleFighters::getFighterBodyFlipH(bool red) const {
    const IBattleFighter* self = fighter(red);
    const IBattleFighter* opp = fighter(!red);
    // Until both fighters are on stage, blue is flipped and red is not.
    if (!self || !opp) return !red;
    return opp->x() < self->x();
}

const proto::PlayerInfo* BattleFighters::getPlayerInfo(const std::string& guid) const {
    if (!start_) return nullptr;
    for (const auto& p : start_->playerList)
        if (p.guid == guid) return &p;
    return nullptr;
}

// Can run twice, as the destructor calls it again. Clearing start_ keeps a later changeFighter
// from creating a view, and no knock-out is marked here.
void BattleFighters::destroy() {
    for (auto* slot : {&red_, &blue_}) {
        if (!*slot) continue;
        unlisten(**slot);
        (*slot)->destroy();
        slot->reset();
    }
    start_ = nullptr;
}

}  // namespace battle
