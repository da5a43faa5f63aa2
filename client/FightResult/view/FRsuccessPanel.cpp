/*
 * Fills the victory art with prizes, currency gains, world-boss damage and stars, arranged by the
 * kind of battle. showContent gathers the reward lists into items_, which both the drawn slots and
 * later taps read by index, then picks a tall or a short layout. playStar comes later, once the
 * panel has popped in, and reveals the stars as a chain of tweens. The frame listener, slot
 * listeners and tweens refer to this panel, so destroy detaches them before the base is torn down.
 */
#include "client/FightResult/view/FRsuccessPanel.h"

#include <algorithm>
#include <climits>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/Module.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/com/utils/Record.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/tip/TipProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/records/CommonAward.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace FightResult {

namespace {
constexpr int BATTLE_IN_NORMALFUBEN = 0, BATTLE_IN_ZUDUIFUBEN = 2, BATTLE_IN_ARENA_VIEW = 12, BATTLE_IN_TOWER = 15,
              BATTLE_IN_WORLDBOSS = 18, BATTLE_IN_GUILDBATTLE_VIEW = 22, BATTLE_IN_TRIALBONEMOUNTAIN = 23,
              BATTLE_IN_TRIALBONEWET = 24;
constexpr int FIGHTER_HEAD_KIND = 99000;

// Without a battle flow the kind is 0, the same as BATTLE_IN_NORMALFUBEN, so the tall layout is
// used.
int kind() {
    auto* flow = platform::findPort<client::BattleFlowPort>();
    return flow ? flow->triggerType() : 0;
}
}  // namespace

// The start position depends on how many items there are, the step does not: with 3 items, slot 1
// lies at INIT_ICON_POS[2] plus one INIT_ICON_DISTANCE. Clamping keeps the index inside the table
// for 0 items or for more than ITEM_NUMS.
double FRsuccessPanel::slotX(int n, int i) {
    const int entry = std::clamp(n, 1, ITEM_NUMS) - 1;
    return INIT_ICON_POS[entry] + INIT_ICON_DISTANCE * i;
}

// An empty bar is 30 wide and progress adds to that: 50 of 200 gives 30 plus a quarter of
// (EXP_BAR_WIDTH - 29). The division is done in doubles, since integers would give 0 below a full
// level.
double FRsuccessPanel::expBarWidth(long long exp, long long maxExp) {
    if (maxExp <= 0) return 30;  // nothing needed for the level: an empty bar
    return static_cast<double>(exp) / static_cast<double>(maxExp) * (EXP_BAR_WIDTH - 29) + 30;
}

FRsuccessPanel::FRsuccessPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void()> exitHandler)
    : ResultPanel(std::move(art), std::move(exitHandler)) {
    // The listener runs per frame until destroy removes it by the id in rays_, where 0 means none.
    if (auto* loop = platform::EventLoop::currentOrNull())
        rays_ = loop->addFrameListener([this] {
            auto eff = child("shengliTitle.shenglieff");
            auto* c = eff ? eff->asContainer() : nullptr;
            if (!c || c->numChildren() == 0) return;
            // Three degrees a frame make a full turn in 120 frames; 360 and 0 are the same angle,
            // so the reset causes no jump.
            if (rot_ >= 360) rot_ = 0;
            rot_ += 3;
            c->getChildAt(0)->setRotation(rot_);
        });
    show("moneyMc.scoreMc", false);
    for (int i = 0; i < ITEM_NUMS; ++i)
        if (auto slot = child("item" + std::to_string(i + 1)))
            slot->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 10 + i),
                                   [this, i](platform::Event&) { tapSlot(i); });
    if (auto digits = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("zhanli"))) {
        damage_ = std::make_unique<GameLogic::NumberBitmapRanger>(digits);
        damage_->setNumber(0);
    }
}

FRsuccessPanel::~FRsuccessPanel() { FRsuccessPanel::destroy(); }

// Optional rows are hidden first and then shown again as the kind and the rewards call for them,
// so the order of the steps below matters.
void FRsuccessPanel::showContent(const utils::CommonAward* award, const utils::CommonAward* randAward) {
    for (const char* n : {"isZhanbao", "moneyMc", "zhanli", "starMc"}) show(n, false);
    com::SoundPlayer::playBattleWinSound();
    const int k = kind();
    auto* flow = platform::findPort<client::BattleFlowPort>();
    items_.clear();
    std::vector<std::pair<int, int>> currencies;
    std::vector<const utils::CommonAward*> lists;
    // A guild-war replay shows the report's rewards and score instead.
    std::shared_ptr<utils::CommonAward> report;
    // In this kind the award arguments are ignored, and a missing report leaves the lists empty.
    if (k == BATTLE_IN_GUILDBATTLE_VIEW) {
        report = flow ? flow->guildReportAward() : nullptr;
        if (report)
            lists = {report.get()};
        else
            platform::logInfo("fight result: no guild report for this replay; its rewards stay empty");
        const int score = flow ? flow->guildScore() : 0;
        if (auto tf = textField("moneyMc.scoreMc.scoreTf")) tf->setText(std::to_string(score));
        show("moneyMc.scoreMc", true);
    } else if (award && randAward) {
        lists = {award, randAward};
    }
    // This asks whether there are lists, not whether they hold anything: an award with no entries
    // still shows the money row with the player's level.
    const bool rewards = !lists.empty();
    for (const auto* list : lists) {
        // Items of the fixed award come before those of the random one, and this order decides the
        // slots.
        items_.insert(items_.end(), list->itemAwards.begin(), list->itemAwards.end());
        for (const auto& c : list->awards) currencies.emplace_back(c.id, c.value);
    }
    const int n = static_cast<int>(items_.size());
    for (int i = 0; i < ITEM_NUMS; ++i) {
        auto slot = child("item" + std::to_string(i + 1));
        if (!slot) continue;
        // Slots past the item count are hidden, and items past ITEM_NUMS get no slot.
        if (i >= n) {
            slot->setVisible(false);
            continue;
        }
        slot->setX(slotX(n, i));
        showPrizeItem(i, items_[static_cast<std::size_t>(i)]);
    }
    if (rewards) showMoneyTip(currencies);
    if (k == BATTLE_IN_WORLDBOSS) {
        show("zhanli", true);
        const auto* player = platform::findPort<client::PlayerPort>();
        const long long hurt = player ? player->bossDamage() : 0;
        // Limited to the int range of the digits, so a damage above 2,147,483,647 shows as that
        // number.
        if (damage_) damage_->setNumber(static_cast<int>(std::clamp<long long>(hurt, 0, INT_MAX)));
    } else if (k != BATTLE_IN_ZUDUIFUBEN) {
        show("starMc", true);
        // The star clips start hidden; beginStar reveals them one at a time.
        for (int star = 0; star < 3; ++star) show("starMc.star" + std::to_string(star), false);
    }
    // Kinds 0, 15, 23 and 24 use the tall layout, which has room for the stars and the drops tray.
    const bool tall = k == BATTLE_IN_NORMALFUBEN || k == BATTLE_IN_TOWER || k == BATTLE_IN_TRIALBONEMOUNTAIN ||
                      k == BATTLE_IN_TRIALBONEWET;
    auto setY = [this](const char* name, double y) {
        if (auto c = child(name)) c->setY(y);
    };
    setY("shengliTitle", tall ? -278 : (k == BATTLE_IN_WORLDBOSS ? -230 : -200));
    // The title background, the panel background, the divider and the money row all sit 30 higher
    // in the tall layout (-134 against -104 here), so they have to be moved together.
    setY("titleBg", tall ? -134 : -104);
    if (auto bg = child("bgMc")) {
        bg->setHeight(tall ? 290 : 190);
        bg->setY(tall ? -114 : -84);
    }
    setY("fengexianMc", tall ? 53 : 83);
    // The short layout hides the star row again, even where the step above has shown it.
    if (tall)
        setY("starMc", -46);
    else
        show("starMc", false);
    if (auto m = child("moneyMc")) m->setPosition(tall ? -273 : -353, tall ? 13 : 43);
    // The tray of the dropped items fills the tall panel's lower third; it says
    // so when nothing dropped.
    show("dropsBed", tall);
    show("dropsBed.noDropTf", tall && n == 0);
    if (!tall) {
        setY("zhanli", -50);
        show("isZhanbao", k == BATTLE_IN_ARENA_VIEW);
    }
}

// The slot is emptied of its old icon first, so filling it again does not stack pictures.
void FRsuccessPanel::showPrizeItem(int i, const std::shared_ptr<GameLogic::Item>& item) {
    auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("item" + std::to_string(i + 1)));
    if (!slot || !item) return;
    GameLogic::IconServices::clear(*slot);
    auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
    auto* piece = dynamic_cast<GameLogic::SuipianItem*>(item.get());
    auto& config = utils::ConfigResManager::instance();
    if (card) {
        // A card shows the head of its fighter's appearance.
        const int fighterId = card->fighter ? card->fighter->id : 0;
        auto info = config.getFighterInfoById(fighterId);
        // The configured appearance wins; without a config entry the card's own fighter supplies
        // it, and without a fighter it is 0.
        const int appr = info ? info->appr : (card->fighter ? card->fighter->appr : 0);
        GameLogic::IconServices::creature(appr, FIGHTER_HEAD_KIND, *slot);
    } else if (item->Type() == 14 && piece && piece->level == 0) {
        // A fighter fragment: its icon id is the fighter id.
        if (auto info = config.getFighterInfoById(item->Icon()))
            GameLogic::IconServices::creature(info->appr, FIGHTER_HEAD_KIND, *slot);
    } else {
        GameLogic::IconServices::icon(item->Icon(), *slot);
    }
    slot->setVisible(true);
    if (auto frame = std::dynamic_pointer_cast<platform::MovieClip>(slot->getChildByName("di_mc")))
        utils::CommonUtils::setIconDi(frame.get(), item.get());
    // A negative icon id marks a currency, named by its positive value: -2 asks for the name of
    // type 2. The label is the name, an "x" and the stack size.
    const std::string name = item->Icon() < 0 ? utils::CommonUtils::getMoneyNameByType(-item->Icon()) : item->Name();
    if (auto tf = textField("item" + std::to_string(i + 1) + ".prizeNum"))
        tf->setText(name + "x" + std::to_string(item->Stack()));
}

void FRsuccessPanel::tapSlot(int i) {
    // items_ is emptied on destroy and refilled by showContent, so the index is checked at tap
    // time.
    if (destroyed_ || i < 0 || i >= static_cast<int>(items_.size())) return;
    utils::Module::SendNotification(
        tip::TipProxy::TIP_PROPS_DETAIL,
        com::makeRecord({{"item", items_[static_cast<std::size_t>(i)]}, {"fromType", FROM_TYPE_EXCHANGERENKA}}));
}

// The experience row is shown from the start, while the other currency rows appear only when the
// list has an entry for them.
void FRsuccessPanel::showMoneyTip(const std::vector<std::pair<int, int>>& currencies) {
    show("moneyMc", true);
    show("moneyMc.expMc", true);
    for (const char* n : {"moneyMc.tongbiMc", "moneyMc.shengwangMc", "moneyMc.teamraidMc"}) show(n, false);
    const auto* player = platform::findPort<client::PlayerPort>();
    const int level = player ? player->level() : 0;
    const long long exp = player ? player->exp() : 0;
    const long long maxExp = player ? player->maxExp() : 0;
    if (auto tf = textField("moneyMc.expMc.level")) tf->setText("Lv:" + std::to_string(level));
    if (auto bar = child("moneyMc.expMc.pbMc")) bar->setWidth(expBarWidth(exp, maxExp));
    if (auto tf = textField("moneyMc.expMc.expAdd")) tf->setText("+0");
    // An entry (-2, 500) writes "+500" and shows the tongbiMc row. Id -1 sets no line because its
    // row is already visible, and ids without a field are skipped.
    for (const auto& [id, amount] : currencies) {
        const std::string text = "+" + std::to_string(amount);
        const char* field = nullptr;
        const char* line = nullptr;
        if (id == -2)
            field = "moneyMc.tongbiMc.tongbiAdd", line = "moneyMc.tongbiMc";
        else if (id == -6)
            field = "moneyMc.shengwangMc.shengwangAdd", line = "moneyMc.shengwangMc";
        else if (id == -1)
            field = "moneyMc.expMc.expAdd";
        else if (id == -21)
            field = "moneyMc.teamraidMc.teamraidAdd", line = "moneyMc.teamraidMc";
        if (!field) continue;
        if (auto tf = textField(field)) tf->setText(text);
        if (line) show(line, true);
    }
    // Checked after the loop, since only then is it known whether the shengwangMc row was shown;
    // when it was, the experience row gives way to it.
    if (auto rep = child("moneyMc.shengwangMc"); rep && rep->visible()) show("moneyMc.expMc", false);
}

// The world-boss layout shows damage in place of stars, so nothing is played there.
void FRsuccessPanel::playStar(bool isWin, int star) {
    if (!isWin || kind() == BATTLE_IN_WORLDBOSS) return;
    star_ = star;
    curStar_ = 0;
    beginStar();
}

// Calls itself again when a star has landed: with star_ 2 it plays star0 and star1, then stops as
// curStar_ reaches 2. A missing clip also ends the chain.
void FRsuccessPanel::beginStar() {
    if (destroyed_ || curStar_ >= star_) return;
    auto clip = child("starMc.star" + std::to_string(curStar_));
    if (!clip) return;
    clip->setVisible(true);
    ++curStar_;
    using platform::Tween;
    using platform::TweenVars;
    // The delays line the four tweens up without overlap: to 3 by 0.05 s, to 0.5 by 0.15 s, to 1.1
    // by 0.2 s and to 1 by 0.25 s, when the next star starts.
    Tween::to(clip, 0.05, TweenVars().scale(3));
    Tween::to(clip, 0.1, TweenVars().scale(0.5).delay(0.05));
    Tween::to(clip, 0.05, TweenVars().scale(1.1).delay(0.15));
    Tween::to(clip, 0.05, TweenVars().scale(1).delay(0.2).onComplete([this, clip] {
        Tween::killTweensOf(clip.get());
        beginStar();
    }));
}

// Everything that could call back into this panel is detached while its children can still be
// looked up, so the base's destroy comes last.
void FRsuccessPanel::destroy() {
    if (destroyed_) return;
    if (rays_)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->removeFrameListener(rays_);
    rays_ = 0;
    // Killing the star tweens also drops the completion callback that would carry the chain on
    // with this panel.
    for (int s = 0; s < 3; ++s)
        if (auto c = child("starMc.star" + std::to_string(s))) platform::Tween::killTweensOf(c.get());
    for (int i = 0; i < ITEM_NUMS; ++i)
        if (auto slot =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("item" + std::to_string(i + 1)))) {
            slot->removeEventListenersOf(this);
            GameLogic::IconServices::clear(*slot);
        }
    if (damage_) damage_->destroy();
    damage_.reset();
    items_.clear();
    ResultPanel::destroy();
}

}  // namespace FightResult
