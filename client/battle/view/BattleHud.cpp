/*
 * Builds the battle display from named children of one art sprite and keeps it in step with the
 * fight. The constructor looks the children up, wires their clicks and subscribes to the scene's
 * bus. Events and update calls speak of red and blue, and scene_.isSelf() turns that into the left
 * or right block. Button handlers look up the player and the battle flow at the time of the press,
 * so both may be absent. A child the art lacks leaves a null pointer, which later code checks.
 * After destroy() the event handlers are gone and the update methods return at once.
 */
#include "client/battle/view/BattleHud.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/TowerFloorSource.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/CampaignPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace battle {

using platform::Tween;
using platform::TweenVars;

namespace {
constexpr int BATTLE_IN_NORMALFUBEN = 0;
constexpr int BATTLE_IN_INITIALBATTEL = 4;
constexpr int BATTLE_IN_ARENA_VIEW = 12;
constexpr int BATTLE_IN_TOWERCHECK = 16;
constexpr int BATTLE_IN_TOWER = 15;
constexpr int BATTLE_IN_FUBENCHECK = 17;
constexpr int ICON_NUMBERS[6] = {1, 11, 12, 2, 21, 22};
constexpr int BATTLE_IN_TRIALBONEMOUNTAIN = 23;

// The tutorial shows the player's role name for the red fighter at this step
// of the fourth stage of the first chapter.
constexpr int TUTORIAL_NAME_STEP = 140;
// Chapter and stage count from zero here, so {0, 3} is the stage that chapterLabel() writes as
// "1-4".
constexpr std::pair<int, int> TUTORIAL_NAME_STAGE = {0, 3};

// The battle's kind and whether it is a replay (0 and no without the battle flow).
int battleKind(platform::Ports& ports) {
    const auto* flow = ports.find<client::BattleFlowPort>();
    // A missing flow gives 0, which equals BATTLE_IN_NORMALFUBEN, so such a battle is treated as a
    // campaign one.
    return flow ? flow->triggerType() : 0;
}
bool battleIsReplay(platform::Ports& ports) {
    const auto* flow = ports.find<client::BattleFlowPort>();
    return flow && flow->isReplay();
}

// Where the campaign stage being played lies: nullopt without the player or
// the campaign, or for a stage the campaign's lists lack.
std::optional<std::pair<int, int>> currentStagePosition(platform::Ports& ports, bool& known) {
    const auto* player = ports.find<client::PlayerPort>();
    const auto* campaign = ports.find<client::CampaignPort>();
    const auto stage = player ? player->currentStage() : std::nullopt;
    // `known` separates two empty results: false means there is no player, no current stage or no
    // campaign; true with nullopt means the campaign does not list the stage. chapterLabel() hides
    // the label in the first case and keeps the art's text in the second.
    known = stage && campaign;
    return known ? campaign->stagePosition(*stage) : std::nullopt;
}
}  // namespace

std::optional<std::string> BattleHud::chapterLabel(platform::Ports& ports) {
    if (battleKind(ports) != BATTLE_IN_NORMALFUBEN) return std::nullopt;
    bool known = false;
    const auto at = currentStagePosition(ports, known);
    if (!known) return std::nullopt;
    // A stage the lists do not know keeps the label as the art has it.
    if (!at) return std::string();
    return std::to_string(at->first + 1) + "-" + std::to_string(at->second + 1);
}

std::string BattleHud::tutorialRedName(platform::Ports& ports) {
    const auto* tutorial = ports.find<client::TutorialPort>();
    if (!tutorial || tutorial->currentSequence() != TUTORIAL_NAME_STEP) return {};
    bool known = false;
    // An empty optional never equals the pair, so an unknown position also ends here and `known`
    // needs no check.
    if (currentStagePosition(ports, known) != TUTORIAL_NAME_STAGE) return {};
    const auto* player = ports.find<client::PlayerPort>();
    return player ? player->roleName() : std::string();
}

// Maps a value to one of 101 frames, frame 1 being empty and frame 101 full. 50 of 200 is 25
// percent, hence frame 26. The floor means that 1 of 1000 still gives frame 1, and the clamp holds
// negative values at 1 and values above the maximum at 101.
int HpBar::percentFrame(long long value, long long max) {
    // Avoids dividing by zero; updateHp(0, 0) in the constructor takes this path.
    if (max <= 0) return 1;
    const double percent = std::floor(static_cast<double>(value) * 100.0 / static_cast<double>(max));
    return std::clamp(static_cast<int>(percent) + 1, 1, 101);
}

HpBar::HpBar(std::shared_ptr<platform::MovieClip> bar, std::shared_ptr<platform::MovieClip> changeBar,
             std::shared_ptr<platform::TextField> number, std::string separator)
    : bar_(std::move(bar)),
      change_(std::move(changeBar)),
      number_(std::move(number)),
      separator_(std::move(separator)) {
    // Both bars are put on the full frame first, so the updateHp(0, 0) below has them run down to
    // frame 1 until real values arrive.
    for (auto* c : {&bar_, &change_})
        if (*c) (*c)->gotoAndStop(101);
    showHighlights(false);
    updateHp(0, 0);
}

void HpBar::showHighlights(bool on) {
    for (auto* c : {&bar_, &change_})
        if (*c)
            if (auto h = (*c)->getChildByName("changeMc")) h->setVisible(on);
}

// Writes the number at once and lets the bars follow by tween, so the text and target_ are ahead
// of the picture for a moment. Either bar or the number may be null.
void HpBar::updateHp(int hp, int maxHp) {
    if (number_) number_->setText(std::to_string(hp) + separator_ + std::to_string(maxHp));
    target_ = percentFrame(hp, maxHp);
    if (!bar_) return;
    // A bar leaving the empty frame is moved to frame 2 first, and the following bar is set there
    // too, so both grow from the same place.
    if (target_ > 1 && bar_->currentFrame() == 1) {
        bar_->gotoAndStop(2);
        if (change_) change_->gotoAndStop(2);
    }
    showHighlights(true);
    // The main bar takes 0.1 to reach the target. The other one waits 0.6 and then moves for 0.3,
    // so it arrives 0.9 after the update, and its completion turns the highlights off.
    Tween::to(bar_, 0.1, TweenVars().frame(target_));
    if (change_)
        Tween::to(change_, 0.3,
                  TweenVars().frame(target_).delay(0.6).ease(platform::ease::sineInOut).onComplete([this] {
                      showHighlights(false);
                  }));
}

void HpBar::destroy() {
    // The tweens must be killed before the bar goes away, because the completion callback holds
    // `this`. Afterwards the pointers are null, so the destructor's second call does nothing.
    if (bar_) Tween::killTweensOf(bar_.get());
    if (change_) Tween::killTweensOf(change_.get());
    if (number_) number_->setText("");
    bar_.reset();
    change_.reset();
    number_.reset();
}

BattleHud::BattleHud(BattleScene& scene, const proto::BattleStartInfo&)
    : scene_(scene), run_(scene.loop().services()), ports_(run_.ensure<platform::Ports>()) {
    ui_ =
        std::dynamic_pointer_cast<platform::Sprite>(run_.ensure<platform::SymbolTable>().createInstance("__Battle_UI"));
    // An empty sprite stands in for missing art, so ui_ is non-null from here on. The child
    // lookups then find nothing, and destroy() can use ui_ without a check.
    if (!ui_) ui_ = std::make_shared<platform::Sprite>();
    ui_->setName("__Battle_UI");
    if (auto& layer = scene.layers().uiLayer()) layer->addChild(ui_);
    const int kind = battleKind(ports_);
    const bool replay = battleIsReplay(ports_);

    fastplay_ = std::dynamic_pointer_cast<platform::MovieClip>(ui_->getChildByName("fastplay"));
    // Frame 1 of the button shows fast play and frame 2 normal speed; onSpeed() uses the same
    // pair.
    if (fastplay_) fastplay_->gotoAndStop(scene.isFastPlay() ? 1 : 2);
    if (auto round = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui_->getChildByName("Round"))) {
        round_ = std::make_unique<GameLogic::NumberBitmapRanger>(round);
        round_->setNumber(10);
        // The countdown is created whenever the art has it, and updateRound() feeds it in other
        // battle kinds too, but it is visible in this kind alone.
        round->setVisible(kind == BATTLE_IN_TRIALBONEMOUNTAIN);
    }
    for (bool left : {true, false}) {
        auto b = block(left);
        if (!b) continue;
        // The bar clips sit inside "barContainer", whereas their number fields are direct children
        // of the block. Without the container `clip` returns null, which HpBar accepts.
        auto bars = std::dynamic_pointer_cast<platform::Sprite>(b->getChildByName("barContainer"));
        auto clip = [&](const char* n) {
            return bars ? std::dynamic_pointer_cast<platform::MovieClip>(bars->getChildByName(n)) : nullptr;
        };
        auto hp = std::make_unique<HpBar>(clip("HpBar"), clip("HpChangeBar"), field(left, "HpTf"), " / ");
        auto en = std::make_unique<HpBar>(clip("EnBar"), clip("EnChangeBar"), field(left, "EnTf"), "/");
        (left ? leftHp_ : rightHp_) = std::move(hp);
        (left ? leftEn_ : rightEn_) = std::move(en);
    }
    // The six icons report their presses by number; the small icons' holders
    // stay hidden until the lineup fills them.
    for (std::size_t i = 0; i < iconClips_.size(); ++i) {
        const int number = ICON_NUMBERS[i];
        auto& clip = iconClips_[i] = iconClip(number);
        if (!clip) continue;
        // Keys 20 to 25 keep the six icon listeners apart from this object's other keys (1 to 4
        // and 10 to 12). The handler tests icons_ because the controller is created further down.
        clip->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 20 + i),
                               [this, number](platform::Event&) {
                                   if (icons_) icons_->onIconClick(number);
                               });
        // Numbers above 10 are the small icons. iconClip() returns the inner clip, so its parent
        // is the holder to hide.
        if (number > 10)
            if (auto* holder = clip->parent()) holder->setVisible(false);
    }
    auto panel = [this](const char* n) {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui_->getChildByName(n));
    };
    leftPanel_ = std::make_unique<SkillPropMc>(panel("redui"), true, run_);
    rightPanel_ = std::make_unique<SkillPropMc>(panel("blueui"), false, run_);
    // A press anywhere on the battle that no panel stopped closes both panels.
    if (auto& layer = scene.layers().uiLayer())
        if (auto* root = layer->parent()) {
            // A shared pointer to the layer is kept so that destroy() can take the listener off
            // again.
            battleLayer_ = std::static_pointer_cast<platform::DisplayObjectContainer>(root->shared_from_this());
            battleLayer_->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this, 4),
                                           [this](platform::Event&) {
                                               if (leftPanel_) leftPanel_->resetPs();
                                               if (rightPanel_) rightPanel_->resetPs();
                                           });
        }
    if (auto label = ui_->getChildByName("chapterNumMc")) {
        if (kind == BATTLE_IN_TOWER) {
            label->setVisible(true);
            // The label is made visible here, and updateTowerNums() writes the floor into it; the
            // scene can call that method again later.
            updateTowerNums();
        } else {
            const auto text = chapterLabel(ports_);
            label->setVisible(text.has_value());
            if (auto* c = text && !text->empty() ? label->asContainer() : nullptr)
                if (auto tf = std::dynamic_pointer_cast<platform::TextField>(c->getChildByName("chapter_number")))
                    tf->setText(*text);
        }
    }
    if (auto replayBtn = ui_->getChildByName("replayBtn")) {
        replayBtn->setVisible(replay || kind == BATTLE_IN_FUBENCHECK);
        replayBtn->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 1),
                                    [this](platform::Event&) { onReplay(); });
    }
    if (auto back = ui_->getChildByName("backBtn"))
        back->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 2),
                               [this](platform::Event&) { onSkip(); });
    if (fastplay_)
        fastplay_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 3),
                                    [this](platform::Event&) { onSpeed(); });

    // Runs after the panels exist, since it moves them along with the side blocks.
    dock();
    icons_ = std::make_unique<FighterIconController>([this](int number) { return iconClip(number); },
                                                     [this](bool red) { return scene_.isSelf(red); });
    guide_ = std::make_unique<GuideController>(scene.layers().guideLayer());

    // These listeners are registered under `this`, which lets destroy() remove them with one call.
    // Each handler ignores an event that does not carry the expected data type.
    auto& bus = scene.bus();
    bus.addEventListener(BattleHpChangeEvent::CHANGE, platform::ListenerKey(this, 10), [this](platform::Event& e) {
        if (auto* d = dynamic_cast<platform::DataEvent<HpChange>*>(&e))
            if (auto* bar = hpBar(scene_.isSelf(d->data().isRed))) bar->updateHp(d->data().hp, d->data().hpMax);
    });
    bus.addEventListener(BattleEneryChangeEvent::CHANGE, platform::ListenerKey(this, 11), [this](platform::Event& e) {
        if (auto* d = dynamic_cast<platform::DataEvent<EnergyChange>*>(&e))
            if (auto* bar = energyBar(scene_.isSelf(d->data().isRed))) {
                const int max = d->data().energyMax;
                // Energy above the maximum is cut for both text and bar: 120 of 100 shows
                // "100/100" and frame 101. Hit points are passed on uncut.
                bar->updateHp(std::min(d->data().energy, max), max);
            }
    });
    bus.addEventListener(BattleRoundUpdateEvent::UPDATE_ROUND, platform::ListenerKey(this, 12),
                         [this](platform::Event& e) {
                             if (auto* d = dynamic_cast<platform::DataEvent<int>*>(&e)) updateRound(d->data());
                         });
    // Hides and shows nothing; it sets the flag without which onSpeed() ignores presses.
    setBtnAutoVisible(true);
}

BattleHud::~BattleHud() { destroy(); }

// The side blocks keep their design distance from their own screen edge: the
// scene is shifted by half the cut-off (or added) width, so the left block
// moves back by that shift and the right block on by it.
void BattleHud::dock() {
    // The shift is added to the current positions, so a second call would move everything again.
    // With a shift of 40, a left block at 10 goes to -30 and a right block at 700 goes to 740.
    const double shift = scene_.layers().deltaX();
    if (auto b = block(true)) b->setX(b->x() - shift);
    if (auto b = block(false)) b->setX(b->x() + shift);
    if (auto p = leftPanel_ ? leftPanel_->targetMc() : nullptr) p->setX(p->x() - shift);
    if (auto p = rightPanel_ ? rightPanel_->targetMc() : nullptr) p->setX(p->x() + shift);
}

std::shared_ptr<platform::DisplayObjectContainer> BattleHud::iconClip(int number) const {
    // A single digit names the side itself, otherwise the tens digit does: 12 gives 12 / 10 = 1,
    // the left side, and 12 % 10 = 2, hence "FighterIcon2". Number 21 gives "FighterIcon1" on the
    // right.
    const bool left = number < 10 ? number == 1 : number / 10 == 1;
    auto b = block(left);
    if (!b) return nullptr;
    if (number < 10)
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(b->getChildByName("PlayerIcon"));
    const std::string name = "FighterIcon" + std::to_string(number % 10);
    // Holder and inner clip share one name, so the lookup goes two levels deep.
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(b->getChildByName(name));
    return holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(name)) : nullptr;
}

std::shared_ptr<platform::Sprite> BattleHud::block(bool left) const {
    return ui_ ? std::dynamic_pointer_cast<platform::Sprite>(ui_->getChildByName(left ? "Info1" : "Info2")) : nullptr;
}

std::shared_ptr<platform::TextField> BattleHud::field(bool left, const char* name) const {
    auto b = block(left);
    return b ? std::dynamic_pointer_cast<platform::TextField>(b->getChildByName(name)) : nullptr;
}

void BattleHud::initFighterListIcons(const proto::BattleStartInfo& start, int redFighterId, int blueFighterId) {
    if (destroyed_ || !icons_) return;
    icons_->initFighterListIcons(start, redFighterId, blueFighterId);
}

void BattleHud::updatePlayerName(const std::string& redName, int redLevel, const std::string& blueName, int blueLevel) {
    if (destroyed_) return;
    const bool redLeft = scene_.isSelf(true);
    auto set = [this](bool left, const std::string& name, int level) {
        // Names come from battle records (other players' fighters): escaped before they become markup.
        if (auto tf = field(left, "PlayerName")) tf->setHtmlText(platform::escapeHtml(name));
        if (auto tf = field(left, "PlayerLevel")) tf->setText(std::to_string(level));
    };
    // Replaces the red name alone, whichever side red is on; red's level and the blue fighter stay
    // as given.
    const std::string tutorialName = tutorialRedName(ports_);
    set(redLeft, tutorialName.empty() ? redName : tutorialName, redLevel);
    set(!redLeft, blueName, blueLevel);
}

void BattleHud::updateFighterProp(const proto::FighterPtr& red, const proto::FighterPtr& blue) {
    if (destroyed_) return;
    // The viewer's fighter always fills the left panel.
    const bool redLeft = scene_.isSelf(true);
    if (leftPanel_) leftPanel_->updateInfo(redLeft ? red : blue);
    if (rightPanel_) rightPanel_->updateInfo(redLeft ? blue : red);
}

void BattleHud::updateTowerNums() {
    if (destroyed_ || !ui_) return;
    // The constructor has checked the kind already, but the scene may call this in other battles,
    // where the label belongs to chapterLabel().
    if (battleKind(ports_) != BATTLE_IN_TOWER) return;
    auto label = ui_->getChildByName("chapterNumMc");
    auto* c = label ? label->asContainer() : nullptr;
    if (!c) return;
    // The tower's data, once the tower provides it.
    const auto* tower = run_.lookup<TowerFloorSource>();
    // Stays empty when there is no tower source, when its function is unset or when that function
    // has no value; each of these ends in floor 0.
    std::optional<int> floor;
    if (tower && tower->curReachTowerLayer) floor = tower->curReachTowerLayer();
    if (!floor) {
        // The tower's floor before any floor state: 0.
        platform::logInfo("battle: no tower data; the tower fight's floor label shows 0");
        floor = 0;
    }
    if (auto tf = std::dynamic_pointer_cast<platform::TextField>(c->getChildByName("chapter_number")))
        tf->setText(std::to_string(*floor));
    label->setVisible(true);
}

void BattleHud::updateRound(int number) {
    if (destroyed_ || !round_) return;
    round_->setNumber(number);
}

// Turning on merely lets onSpeed() act and does not show a clip that an earlier call hid. Turning
// off hides the clip and also blocks direct calls of onSpeed().
void BattleHud::setBtnAutoVisible(bool on) {
    if (on) {
        speedButtonOn_ = true;
        return;
    }
    if (fastplay_) fastplay_->setVisible(false);
    speedButtonOn_ = false;
}

void BattleHud::setGuideMode() {
    if (destroyed_) return;
    if (icons_) icons_->setGuideMode();
    setBtnAutoVisible(false);
}

void BattleHud::onSpeed() {
    if (destroyed_ || !speedButtonOn_) return;
    const BattleSceneHost& host = scene_.host();
    if (!host.playerMode()) return;
    const double now = scene_.loop().getTimer();
    // Repeated presses within the lock time are dropped. After a switch at 1000 the lock ends at
    // 1300, so 1299 is ignored and 1300 works. The starting value of -1 lets the first press
    // through, and a press refused above does not start the lock.
    if (now < speedLockedUntil_) return;
    speedLockedUntil_ = now + SPEED_LOCK_MS;
    scene_.setSpeedup(!scene_.isFastPlay());
    // Reads the speed back from the scene after the change, so the button shows the state the
    // scene really has.
    if (fastplay_) fastplay_->gotoAndStop(scene_.isFastPlay() ? 1 : 2);
    platform::logDebug(scene_.isFastPlay() ? "battle: played at high speed" : "battle: played at normal speed");
}

void BattleHud::onSkip() {
    if (destroyed_) return;
    const auto* player = ports_.find<client::PlayerPort>();
    // Without a player both values are 0, so leaving early then depends on the battle kind or on a
    // replay.
    const int vip = player ? player->vipLevel() : 0;
    const int level = player ? player->level() : 0;
    auto* flow = ports_.find<client::BattleFlowPort>();
    const int kind = flow ? flow->triggerType() : 0;
    const bool replay = flow && flow->isReplay();
    // One fulfilled condition is enough to skip: VIP level 4, role level 40, a replay or one of
    // the four listed kinds. With VIP 0 in a plain campaign battle, level 39 is refused and level
    // 40 passes. Without a battle flow the refusal gives no message.
    if (vip < SKIP_VIP_LEVEL && level < SKIP_ROLE_LEVEL && !replay && kind != BATTLE_IN_INITIALBATTEL &&
        kind != BATTLE_IN_ARENA_VIEW && kind != BATTLE_IN_TOWERCHECK && kind != BATTLE_IN_FUBENCHECK) {
        if (flow) flow->refuseSkip(SKIP_WARNING);
        return;
    }
    // This kind leaves through the flow and sends no event; the other kinds announce the skip on
    // the bus and leave the rest to its listeners.
    if (kind == BATTLE_IN_FUBENCHECK) {
        if (flow) flow->exitBattle(true);
        return;
    }
    platform::Event e(BattlePlaybackEvent::PLAYER_RESULT);
    scene_.bus().dispatchEvent(e);
}

void BattleHud::onReplay() {
    if (destroyed_) return;
    if (auto* flow = ports_.find<client::BattleFlowPort>()) flow->askReplay();
}

void BattleHud::destroy() {
    if (destroyed_) return;
    // Set first, so that a repeated call, such as the destructor's, returns at once and the public
    // methods stop acting while the parts are taken down.
    destroyed_ = true;
    // The listeners hold `this`, so they are removed before the parts they use are released.
    scene_.bus().removeEventListenersOf(this);
    for (const char* n : {"replayBtn", "backBtn"})
        if (auto b = ui_->getChildByName(n)) b->removeEventListenersOf(this);
    if (fastplay_) fastplay_->removeEventListenersOf(this);
    for (auto& clip : iconClips_)
        if (clip) clip->removeEventListenersOf(this);
    if (battleLayer_) battleLayer_->removeEventListenersOf(this);
    battleLayer_.reset();
    if (icons_) icons_->destroy();
    buffIcons_.destroy();
    if (guide_) guide_->destroy();
    if (leftPanel_) leftPanel_->destroy();
    if (rightPanel_) rightPanel_->destroy();
    if (round_) round_->destroy();
    // Resetting a bar runs its destructor, which ends its tweens. hpBar() and energyBar() return
    // null from now on, while the panels and controllers remain as destroyed objects until the
    // display itself is deleted.
    leftHp_.reset();
    rightHp_.reset();
    leftEn_.reset();
    rightEn_.reset();
    // Takes the sprite off the screen but keeps ui_, so uiSprite() still returns it.
    if (auto* p = ui_->parent()) p->removeChild(*ui_);
}

}  // namespace battle
