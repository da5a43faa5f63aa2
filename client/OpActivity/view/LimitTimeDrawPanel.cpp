/*
 * Runs the limited-time draw panel: the constructor wires the buttons, ranking, countdown timer
 * and movie loader once, and updateData() then fills the art from each record it is given. The
 * fighter's figure comes either straight from the load cache or later through the package's
 * SINGLE_COMPLETE event, and both ways end in buildActions() followed by showStandAni(). The free
 * draw depends on canFree_, which updateData() sets and the timer's steps refresh. Callbacks that
 * use the panel hold a watch on alive_; destroy() revokes it first, so a late callback returns
 * without touching the panel.
 */
#include "client/OpActivity/view/LimitTimeDrawPanel.h"

#include <algorithm>
#include <cctype>

#include "client/Const.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/OpActivity/view/RichText.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadEvent.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace OpActivity {

namespace art = GameLogic::art;
using GameLogic::mathext;

namespace {
const std::vector<std::string> ACTIONS = {"d04"};

// "d04" gives 4: the digits after the first letter.
int actionNumber(const std::string& name) {
    // Starts at index 1 to pass over the letter. For "d04" n goes 0, then 0 * 10 + 4 = 4. A name
    // without digits gives 0.
    int n = 0;
    for (std::size_t i = 1; i < name.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(name[i]))) n = n * 10 + (name[i] - '0');
    return n;
}
}  // namespace

LimitTimeDrawPanel::LimitTimeDrawPanel(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions)
    : art_(std::move(a)), actions_(actions) {
    // Without art, no button, list, timer or package is created, which is why the other methods
    // test these pointers before use.
    if (!art_) return;
    auto alive = alive_.watch();
    const auto* p = art_.get();
    // Cooling down, the free draw's button shows its grey copy.
    free_ = buttons_.add(
        p, "freeBtn",
        [this, alive] {
            if (alive.expired()) return;
            if (!canFree_) {
                mathext::openWarning(WARNING);
                return;
            }
            if (actions_.claim) actions_.claim(income_, 0, 0);
        },
        true);
    one_ = buttons_.add(p, "oneBtn", [this, alive] {
        if (!alive.expired()) paidDraw(false);
    });
    ten_ = buttons_.add(p, "tenBtn", [this, alive] {
        if (!alive.expired()) paidDraw(true);
    });
    art::show(art::box(p, "must_mc"), false);
    art::show(art::box(p, "again_mc"), false);
    // Both clips stay hidden until updateData() gets an item that is a fighter card and picks
    // their frames.
    for (const char* c : {"cardType_mc", "type_mc"})
        if (auto clip = art::clip(p, c)) {
            clip->stop();
            clip->setVisible(false);
        }
    // The row maker holds its own copy of the callback and needs no access to the panel. Without a
    // callback it returns null, which RankList answers with a warning and no rows.
    auto symbol = actions_.symbol;
    list_ = std::make_unique<RankList>(
        art::box(p, "rankArea"), [symbol] { return symbol ? symbol("arenarank_tile") : nullptr; },
        "the limited-time draw");
    timer_ = std::make_unique<GameLogic::CooldownTimer>(actions_.loop);
    // The listener key pairs the panel with a number (0 here, 1 and 2 on the package), and
    // destroy() takes them off again by owner.
    timer_->addEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, 0),
                             [this, alive](platform::Event& e) {
                                 const auto* step = dynamic_cast<const GameLogic::CooldownTimerEvent*>(&e);
                                 // Steps of a cooldown with another name are ignored; updateData()
                                 // starts the free draw's one under this same name.
                                 if (alive.expired() || !step || step->name != OP_REFRESH_DRAWFREE) return;
                                 onStep(step->value);
                             });
    package_ = com::LoadPackage::create(std::string("activity"), true, com::LoadCache::mainCache(), 1);
    package_->addEventListener(com::LoadEvent::SINGLE_COMPLETE, platform::ListenerKey(this, 1),
                               [this, alive](platform::Event& e) {
                                   auto* le = dynamic_cast<com::LoadEvent*>(&e);
                                   if (alive.expired() || !le || !le->item()) return;
                                   // A completed item may still hold no usable movie, so the
                                   // picker is tested before any clip is built from it.
                                   auto picker = le->item()->picker();
                                   if (!picker || picker->empty()) {
                                       platform::logInfo("the limited-time draw: the fighter's movie " +
                                                         le->item()->url() + " could not be read; no figure");
                                       return;
                                   }
                                   // The clips must be built first, because showStandAni() takes
                                   // its copy from actionClips_.
                                   buildActions(le->item()->key());
                                   showStandAni();
                               });
    package_->addEventListener(com::LoadEvent::ERROR, platform::ListenerKey(this, 2), [](platform::Event&) {
        platform::logInfo("the limited-time draw: the fighter's figure could not be loaded; no figure is shown");
    });
}

LimitTimeDrawPanel::~LimitTimeDrawPanel() { destroy(); }

// A field the art lacks reads as an empty string.
std::string LimitTimeDrawPanel::text(std::string_view field) const {
    auto tf = art::field(art_.get(), field);
    return tf ? tf->text() : std::string();
}

// Checks the gold before asking: an amount equal to the price passes, so 280 gold is enough for a
// price of 280. Without a gold callback the player counts as having 0, and any price above 0 ends
// in the warning.
void LimitTimeDrawPanel::paidDraw(bool ten) {
    const std::int32_t price = ten ? draw_.tenTake : draw_.oneTake;
    const int gold = actions_.gold ? actions_.gold() : 0;
    if (gold < price) {
        mathext::openWarning(WARNING);
        return;
    }
    auto alive = alive_.watch();
    // Nothing is sent until the box calls back. The position is fixed at the click, while income_
    // is read at the confirmation. The panel may be destroyed while the box is open, hence the
    // watch.
    auto ok = [this, alive, pos = ten ? 2 : 1](int) {
        if (!alive.expired() && actions_.claim) actions_.claim(income_, pos, 0);
    };
    if (ten)
        mathext::openMessageBox(BOX_TEN, mathext::BoxParams{price}, true, ok);
    else
        mathext::openMessageBox(BOX_ONE, mathext::BoxParams{price}, true, ok);
}

void LimitTimeDrawPanel::onStep(std::int64_t value) {
    // The step's value is in milliseconds and the division drops the rest: 1999 gives 1 and 999
    // gives 0, so the free draw becomes ready once less than a full second remains.
    const std::int64_t remaining = value / 1000;
    const bool ready = remaining <= 0;
    art::setText(art::field(art_.get(), "countTimeTf"),
                 ready ? utils::CommonUtils::GetUiTipsText(FREE_TEXT)
                       : GameLogic::TimeUtils::countDown2(static_cast<double>(remaining)));
    if (free_) free_->setEnabled(ready);
    canFree_ = ready;
}

// Shows a new record. resetAni() has to run before requestFigure(), since it clears the appr_ and
// requested_ that requestFigure() sets.
void LimitTimeDrawPanel::updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record, std::int32_t income) {
    if (!art_) return;
    const auto* p = art_.get();
    income_ = income;
    resetAni();
    draw_ = record.draw;
    // An id of 0 skips the factory; the cast of a null item then gives a null card and leads to
    // the log line below. The card is a view into item, so it is valid only within this call.
    auto item = draw_.itemId ? GameLogic::ItemFactory::CreateItemById(draw_.itemId) : nullptr;
    auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
    if (card && card->fighter) {
        if (auto c = art::clip(p, "cardType_mc")) {
            c->setVisible(true);
            c->gotoAndStop(card->fighter->starlv);
        }
        if (auto c = art::clip(p, "type_mc")) {
            c->setVisible(true);
            c->gotoAndStop(TYPE_FRAME);
        }
        if (auto name = art::box(art::box(p, "titleMc").get(), "com_mc"))
            GameLogic::IconResManager::loadCreatureNameIcon(card->fighter->appr, 99006, name, {}, true);
        // With the movie already cached the figure appears within this call; otherwise it follows
        // when the load completes.
        requestFigure(card->fighter->appr);
    } else {
        platform::logInfo("the limited-time draw: item " + std::to_string(draw_.itemId) +
                          " is not a fighter card; no figure is shown");
    }
    art::setHtml(art::field(p, "contentTf"), safeRichText(draw_.desc));
    // A first value for the countdown; the branch for a cd of 0 or less replaces it with the free
    // text.
    art::setText(art::field(p, "countTimeTf"), GameLogic::TimeUtils::countDown2(draw_.cd));
    art::setText(art::field(p, "oneTf"), std::to_string(draw_.oneTake));
    art::setText(art::field(p, "tenTf"), std::to_string(draw_.tenTake));
    if (draw_.cd > 0) {
        // cd is in seconds and the timer takes milliseconds: 90 becomes 90000, which onStep()
        // divides back to 90. The cast comes before the multiplication so that the product is
        // worked out in 64 bits.
        if (timer_) timer_->setCD(std::string(OP_REFRESH_DRAWFREE), static_cast<std::int64_t>(draw_.cd) * 1000);
        if (free_) free_->setEnabled(false);
        // Button and flag are set here as well, so they are right before the timer's first step
        // arrives.
        canFree_ = false;
    } else {
        if (free_) free_->setEnabled(true);
        canFree_ = true;
        art::setText(art::field(p, "countTimeTf"), utils::CommonUtils::GetUiTipsText(FREE_TEXT));
    }
    art::setText(art::field(p, "mysroceTf"), std::to_string(draw_.score));
    art::setText(art::field(p, "myrankTf"), std::to_string(draw_.myrank));
    // The two signs exclude each other: a leftTime of 1 shows "must_mc", any other value shows
    // "again_mc" with the number, so 7 writes "7" in its "needTf".
    const bool must = draw_.leftTime == 1;
    art::show(art::box(p, "must_mc"), must);
    auto again = art::box(p, "again_mc");
    art::show(again, !must);
    if (!must) art::setText(art::field(again.get(), "needTf"), std::to_string(draw_.leftTime));
    art::setText(art::field(p, "showtimeTf"), periodMDHM(record.startTime, record.endTime));
    updateTiles(draw_.ranks);
}

void LimitTimeDrawPanel::updateTiles(const std::vector<opActivity::IncomeRank>& ranks) {
    if (list_) list_->updateTiles(ranks);
}

void LimitTimeDrawPanel::requestFigure(std::int32_t appr) {
    appr_ = appr;
    // For appr 1001 the key is "BattleResPackage_creatureAction|1001|fight". It names the movie in
    // the caches, and buildActions() cuts its prefix back out at the first '|'.
    const std::string key = std::string(ACTION_PREFIX) + "|" + std::to_string(appr) + "|fight";
    auto cached = com::LoadCache::getItemInAllCaches(key);
    auto picker = cached ? cached->picker() : nullptr;
    if (picker && !picker->empty()) {
        buildActions(key);
        showStandAni();
        return;
    }
    if (!package_) return;
    // requested_ keeps a movie from being added to the package twice and tells resetAni() which
    // items to remove.
    if (std::find(requested_.begin(), requested_.end(), key) == requested_.end()) {
        com::LoadOptions options;
        options.key = key;
        options.tips = "加载战斗动作...";
        options.canSkip = true;
        options.loadContext = std::make_shared<com::LoadContext>(com::LoadContext{false});
        package_->add(client::Const::resAddress + "creature/" + std::to_string(appr) + "/fight." +
                          com::LoadType::movieExtension(),
                      options);
        requested_.push_back(key);
    }
    package_->start(1);
}

// Turns the cached movie of this key into one clip per entry of ACTIONS. A missing movie leaves
// the existing clips as they are; a missing action is logged and skipped.
void LimitTimeDrawPanel::buildActions(const std::string& key) {
    auto item = com::LoadCache::getItemInAllCaches(key);
    auto picker = item ? item->picker() : nullptr;
    if (!picker || picker->empty()) return;
    const std::string prefix = key.substr(0, key.find('|'));
    for (const auto& name : ACTIONS) {
        auto source = picker->getMovieClip(name);
        if (!source) {
            platform::logInfo("the limited-time draw: the fighter's movie has no " + name + "; no figure is shown");
            continue;
        }
        // With action "d04" and appr_ 1001 the clip is named
        // "BattleResPackage_creatureAction4|draw1001".
        const std::string clipName = prefix + std::to_string(actionNumber(name));
        // The lookup inserts an empty entry the first time, so only a clip left from an earlier
        // build is released before it is replaced.
        if (auto& old = actionClips_[name]) old->release();
        actionClips_[name] = com::BmdClip::create(source, false, clipName + "|draw" + std::to_string(appr_));
    }
}

// Finds the clip by its action number, so 4 matches "d04". The first parameter has no effect:
// actionClips_ holds the clips of the movie built last. Returns null when the action has not been
// built.
std::shared_ptr<com::BmdClip> LimitTimeDrawPanel::getCreaturActionMc(std::int32_t, int action, int playType) const {
    for (const auto& [name, clip] : actionClips_) {
        if (!clip || actionNumber(name) != action) continue;
        std::shared_ptr<com::BmdClip> copy;
        switch (playType) {
        case 1: copy = clip->reverse(); break;
        case 2: copy = clip->cloneAndReverse(); break;
        default: copy = clip->clone(); break;
        }
        if (copy) copy->setScale(1);
        return copy;
    }
    return nullptr;
}

void LimitTimeDrawPanel::showStandAni() {
    // The old figure goes even when no new clip or holder is found; the panel then has no figure.
    if (figure_) {
        figure_->destory();
        figure_.reset();
    }
    auto clip = getCreaturActionMc(appr_, STAND);
    auto holder = art::box(art_.get(), "avatar_mc");
    if (!clip || !holder) return;
    clip->setFrameRate(STAND_FPS);
    // Mirrors the figure. This must follow getCreaturActionMc(), whose setScale(1) would otherwise
    // undo it.
    clip->setScaleX(-1);
    holder->removeChildren();
    holder->addChild(clip);
    clip->play();
    figure_ = std::move(clip);
}

// Drops the clips and load requests of the current fighter. figure_ is not touched here;
// showStandAni() or destroy() ends it.
void LimitTimeDrawPanel::resetAni() {
    for (auto& [name, clip] : actionClips_)
        if (clip) clip->release();
    actionClips_.clear();
    // The requested keys are needed to remove the items, so the list is cleared only afterwards.
    if (package_)
        for (const auto& key : requested_) package_->removeLoadItem(key, true);
    requested_.clear();
    appr_ = 0;
}

// Also called by the destructor, possibly after an explicit call; the owned pointers are reset
// here and tested before use, so the second pass skips them.
void LimitTimeDrawPanel::destroy() {
    alive_.revoke();
    if (timer_) {
        timer_->removeEventListenersOf(this);
        timer_->destroy();
    }
    timer_.reset();
    if (package_) {
        // Listeners come off before the release, so the package cannot report to the panel while
        // it shuts down.
        package_->removeEventListenersOf(this);
        package_->releaseNotUnload();
    }
    // Needs package_ to remove the pending items, so it runs before the pointer is reset.
    resetAni();
    package_.reset();
    if (figure_) figure_->destory();
    figure_.reset();
    if (list_) list_->destroy();
    list_.reset();
    // Clears the name picture that updateData() had loaded into this holder.
    if (auto name = art::box(art::box(art_.get(), "titleMc").get(), "com_mc"))
        GameLogic::IconResManager::clearIcon(name);
    buttons_.clear();
    free_.reset();
    one_.reset();
    ten_.reset();
}

}  // namespace OpActivity
