/*
 * Draws the boss, the player's numbers, the top rows and the floating damage. Button presses leave
 * as notifications for the mediator, which calls the update methods with server data and timer
 * values. The fight button has two separate states: updateReviveTime decides whether it is
 * visible, while updateData, updateHp and updateBeginTime decide whether it is enabled. Each
 * damage number also restarts the boss's shake, which onFrame plays out. release stops the frames
 * and revokes alive_, so tweens still running leave the view's counter alone.
 */
#include "client/worldBoss/WorldBossView.h"

#include <cmath>
#include <cstdio>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/arena/BillboardTile.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/Module.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/worldBoss/WorldBossProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace worldBoss {

namespace art = GameLogic::art;
using utils::Module;

namespace {

std::string timeText(double seconds) { return GameLogic::TimeUtils::countDown2(seconds); }

}  // namespace

// Takes a value that is already in percent, not a fraction: 7.5 gives "7.50%".
std::string percentText(double percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", percent);
    return buf;
}

// Row i shows entry i: with two entries and three rows the third is cleared, and entries beyond
// the rows are ignored. Only callers that pass withPlace get the place written.
void fillRankRows(const std::vector<std::unique_ptr<GameLogic::BillboardTile>>& rows,
                  const std::vector<WorldBossRankVo>& list, bool withPlace) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        if (!row) continue;
        auto share = art::field(row->ui.get(), "attpercentTf");
        if (i < list.size()) {
            const auto& e = list[i];
            art::setText(row->contentTf,
                         utils::CommonUtils::GetUiTipsText(WorldBossView::TEXT_DAMAGE) + std::to_string(e.totalAtt));
            art::setText(row->nameTf, e.playerName);
            art::setText(share, percentText(e.attpercent));
            if (withPlace) art::setText(row->rankTf, std::to_string(e.rank));
        } else {
            row->clear();
            // The share field is looked up here by name, apart from the fields reached through the
            // tile, and is emptied here as well.
            art::setText(share, "");
        }
    }
}

WorldBossView::WorldBossView(std::shared_ptr<basic::BasicMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> art, Maker make)
    : basic::BasicView(std::move(mediator), std::move(art)), make_(std::move(make)) {}

WorldBossView::~WorldBossView() { release(); }

// Without art it stops early and leaves the parts null, which is why the other methods test them
// before use.
void WorldBossView::initialize() {
    basic::BasicView::initialize();
    auto* a = ui().get();
    if (!a) return;
    // The buttons and the three rows.
    fight_ = buttons_.add(a, "fightBtn", [] { Module::SendNotification(WorldBossProxy::EVENT_WORLDBOSS_FIGHT); });
    revive_ = buttons_.add(a, "reviveBtn", [] { Module::SendNotification(WorldBossProxy::EVENT_WORLDBOSS_REVIVE); });
    award_ = buttons_.add(a, "checkBtn", [] {
        // The loading bar goes up before the notification; the mediator's showAward hides it
        // again.
        utils::LoadingBar::show();
        Module::SendNotification(WorldBossProxy::EVENT_SHOW_AWARD);
    });
    rank_ = buttons_.add(a, "rankBtn", [] {
        utils::LoadingBar::show();
        Module::SendNotification(WorldBossProxy::EVENT_SHOW_RANK);
    });
    for (int i = 0; i < 3; ++i)
        if (auto row = art::box(a, "billboard_tile_" + std::to_string(i)))
            rows_.push_back(std::make_unique<GameLogic::BillboardTile>(row));
    // Their first looks.
    reviveTime_ = art::field(a, "reviveTimeTf");
    if (reviveTime_) reviveTime_->setMouseEnabled(false);
    avatar_ = art::clip(a, "avatar");
    if (avatar_) {
        avatar_->gotoAndStop(1);
        avatar_->setVisible(false);
        // The resting place has to be read before any shake moves the avatar; onFrame and release
        // return to it.
        restX_ = avatar_->x();
        bmp_ = avatar_->getChildByName("bmp");
    } else {
        platform::logWarning("world boss: the art has no avatar; the boss is not shown");
    }
    hpBar_ = a->getChildByName("hp_bar");
    if (auto bar = std::dynamic_pointer_cast<platform::InteractiveObject>(hpBar_)) bar->setMouseEnabled(false);
    // The bar and the numbers start empty until the first server data comes.
    if (hpBar_) hpBar_->setScaleX(0);
    art::setText(art::field(a, "curhpTf"), "0");
    art::setText(art::field(a, "totalhpTf"), "/0");
    leftTime_ = art::box(a, "leftTime_mc");
    art::show(leftTime_, false);
    name_ = art::clip(a, "name_mc");
    if (name_) {
        name_->setMouseEnabled(false);
        name_->stop();
        name_->setVisible(false);
    }
    bloodCount_ = 0;
    if (auto z = art::box(a, "zhanli_mc")) zhanli_ = std::make_unique<GameLogic::NumberBitmapRanger>(z);
    if (auto r = art::box(a, "rank_mc")) place_ = std::make_unique<GameLogic::NumberBitmapRanger>(r);
    if (zhanli_) zhanli_->setNumber(0);
    if (place_) place_->setNumber(0);
}

void WorldBossView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    // Back to the town, unless the activity hub lies under the screen with the town.
    using D = utils::ModuleDefined;
    if (!(Module::IsOpenModule(D::ActivityModule) && Module::IsOpenModule(D::MainUIModule)))
        Module::OpenModule(D::MainUIModule);
}

void WorldBossView::updateData(const ReturnWorldBossInfoSrvPtl& msg) {
    // Stored before updateReviveTime, which reads the first boss's state to decide whether the
    // fight button shows.
    bosses_ = msg.bossArr;
    updateReviveTime(msg.leftBornTime);
    isActivity_ = msg.isActivity;
    if (isActivity_) {
        if (fight_) fight_->setEnabled(true);
        art::show(leftTime_, true);
        art::setText(art::field(leftTime_.get(), "timeTf"), timeText(msg.leftBeginTime));
    } else {
        art::show(leftTime_, false);
        if (fight_) fight_->setEnabled(false);
    }
    updateRank(msg.rankArr);
    // Comes after updateReviveTime, which also shows or hides this field, so here isDeath has the
    // last word; the next timer step decides by the seconds again.
    art::show(reviveTime_, msg.isDeath);
    if (zhanli_) zhanli_->setNumber(msg.totalAtt);
    if (place_) place_->setNumber(msg.myRank);
    updateHp(bosses_);
}

void WorldBossView::updateHp(const std::vector<WorldBossVo>& bosses) {
    // updateData passes bosses_ itself, so this can be a self-assignment, which std::vector
    // allows. Clearing bosses_ before the copy would lose the list.
    bosses_ = bosses;
    // An empty list leaves the boss last drawn on the screen.
    if (bosses_.empty()) return;
    const auto& boss = bosses_.front();
    if (avatar_) {
        avatar_->setVisible(true);
        if (boss.bossId < 1 || boss.bossId > avatar_->totalFrames())
            platform::logWarning("world boss: the art has no picture of boss " + std::to_string(boss.bossId));
        // The boss's id is the frame number, here and for the name clip below.
        avatar_->gotoAndStop(boss.bossId);
        // Each frame holds its own coloured picture: a grey copy of another goes.
        auto bmp = avatar_->getChildByName("bmp");
        // The frame change can bring in another "bmp" child. showGrey(false) has to run while bmp_
        // still points to the old one, so that its grey copy goes and the old picture is visible
        // again.
        if (bmp != bmp_) {
            showGrey(false);
            bmp_ = std::move(bmp);
        }
    }
    if (name_) {
        name_->setVisible(true);
        name_->gotoAndStop(boss.bossId);
    }
    // An empty bar for a boss without hit points, and for hit points below 0.
    double scale = boss.totalHp > 0 ? static_cast<double>(boss.nowHp) / boss.totalHp : 0;
    // Written as a negation so that a value that is not a number would also become 0. 250 of 1000
    // hit points give 0.25, and the clamp below holds 1200 of 1000 at 1.
    if (!(scale > 0)) scale = 0;
    if (hpBar_) hpBar_->setScaleX(std::min(1.0, scale));
    auto* a = ui().get();
    art::setText(art::field(a, "curhpTf"), std::to_string(boss.nowHp));
    art::setText(art::field(a, "totalhpTf"), "/" + std::to_string(boss.totalHp));
    art::setText(art::field(a, "lvTf"), "Lv." + std::to_string(boss.level));
    if (fight_) fight_->setEnabled(true);
    // Any state other than 1 greys the boss and disables the fight button enabled just above.
    if (boss.state != 1) {
        if (hpBar_) hpBar_->setVisible(true);
        showGrey(true);
        if (fight_) fight_->setEnabled(false);
    } else {
        showGrey(false);
    }
}

// Turning it on hides the coloured picture and puts a grey copy in its place; turning it off
// removes the copy and shows the picture again. The copy is made once and kept, so the repeated
// calls from updateHp don't redraw it.
void WorldBossView::showGrey(bool on) {
    if (on) {
        if (!grey_ && bmp_ && avatar_) {
            auto drawn = GameLogic::BmpAlphaChannelData::getBitmapData(bmp_.get());
            auto grey = drawn ? GameLogic::mathext::changeGray(drawn.get()) : nullptr;
            // The drawn pixels only serve as the source of the grey copy, so they are freed at
            // once.
            if (drawn) drawn->dispose();
            if (grey) {
                grey_ = std::make_shared<platform::Bitmap>(grey, platform::PixelSnapping::Auto, true);
                const auto bounds = bmp_->getBounds(bmp_.get());
                // The picture's content may not start at its own origin, so the offset is added: x
                // 20 with bounds starting at -5 puts the copy at 15.
                grey_->setX(bmp_->x() + bounds.x);
                grey_->setY(bmp_->y() + bounds.y);
                avatar_->addChildAt(grey_, 0);
            }
        }
        if (bmp_) bmp_->setVisible(false);
        return;
    }
    if (grey_) {
        removeFromParent(grey_.get());
        if (grey_->bitmapData()) grey_->bitmapData()->dispose();
        grey_.reset();
    }
    if (bmp_) bmp_->setVisible(true);
}

void WorldBossView::updateRank(const std::vector<WorldBossRankVo>& list) { fillRankRows(rows_, list, false); }

// Does nothing until a boss is known. Of the two labels exactly one shows, chosen by isActivity_.
void WorldBossView::updateBeginTime(double seconds) {
    if (bosses_.empty()) return;
    if (seconds <= 0) {
        if (fight_) fight_->setEnabled(false);
        art::show(leftTime_, false);
        return;
    }
    art::show(leftTime_, true);
    art::show(art::field(leftTime_.get(), "leftTimesTf"), isActivity_);
    art::show(art::field(leftTime_.get(), "leftOpenTimesTf"), !isActivity_);
    art::setText(art::field(leftTime_.get(), "timeTf"), timeText(seconds));
    if (fight_) fight_->setEnabled(true);
}

// Swaps the two buttons, so fight and revive are not visible together. With the countdown over,
// the fight button comes back only for a first boss in state 1. It is called with the server's
// seconds and then on each timer step.
void WorldBossView::updateReviveTime(double seconds) {
    art::setText(reviveTime_, timeText(seconds));
    if (seconds <= 0) {
        if (fight_) fight_->setVisible(!bosses_.empty() && bosses_.front().state == 1);
        if (revive_) revive_->setVisible(false);
        art::show(reviveTime_, false);
    } else {
        if (fight_) fight_->setVisible(false);
        if (revive_) revive_->setVisible(true);
        art::show(reviveTime_, true);
    }
}

void WorldBossView::showBlood(const BloodData& data, const std::string& name) {
    // At the limit a new number is dropped, not queued; each number gives its place back when its
    // fade ends.
    if (bloodCount_ >= MAX_BLOOD || released_) return;
    auto number = make_ ? make_("blood_float") : nullptr;
    if (!number) {
        platform::logWarning("world boss: the art has no blood_float; a damage number is not shown");
        return;
    }
    number->setX(data.initX);
    number->setY(data.initY);
    number->setAlpha(0);
    art::setText(art::field(number.get(), "nameTf"), name);
    auto context = art::box(number.get(), "context");
    const std::string digits = std::to_string(data.num);
    for (std::size_t i = 0; context && i < digits.size(); ++i) {
        // A character that isn't a digit, such as a minus sign, is not drawn but still takes up
        // room, because x comes from its index in the text.
        if (digits[i] < '0' || digits[i] > '9') continue;
        auto digit = std::dynamic_pointer_cast<platform::MovieClip>(make_("blood_mc"));
        if (!digit) break;
        // Frames count from 1, so the digit 0 is frame 1: 305 uses frames 4, 1 and 6.
        digit->gotoAndStop(digits[i] - '0' + 1);
        digit->setX(static_cast<double>(i) * (digit->width() - DIGIT_OVERLAP));
        context->addChild(digit);
    }
    addChild(number);
    ++bloodCount_;
    // Starts the shake from the beginning, even if one is already running.
    shakeCount_ = 0;
    listenFrames(true);
    // It rises as it shows, then fades, then takes itself off the screen.
    std::weak_ptr<platform::Sprite> weak = number;
    platform::Tween::to(
        number, FADE_IN_S,
        platform::TweenVars().y(data.initY - RISE).alpha(1).onComplete([this, weak, alive = alive_.watch()] {
            auto n = weak.lock();
            if (!n) return;
            platform::Tween::to(n, FADE_OUT_S, platform::TweenVars().alpha(0).onComplete([this, weak, alive] {
                auto m = weak.lock();
                if (!m) return;
                m->setVisible(false);
                if (auto c = art::box(m.get(), "context")) c->removeChildren();
                removeFromParent(m.get());
                // alive is tested before bloodCount_ is touched: a tween can end after release,
                // when this view may no longer exist.
                if (!alive.expired() && bloodCount_ > 0) --bloodCount_;
            }));
        }));
}

void WorldBossView::listenFrames(bool on) { frames_.set(on); }

// Moves the avatar left, right and back to its resting place in turn, one step per frame. Without
// an avatar it stops listening at once.
void WorldBossView::onFrame() {
    if (!avatar_) {
        listenFrames(false);
        return;
    }
    switch (shakeCount_ % 3) {
    case 0: avatar_->setX(restX_ - SHAKE_STEP); break;
    case 1: avatar_->setX(restX_ + SHAKE_STEP); break;
    default: avatar_->setX(restX_); break;
    }
    // Past the last step the avatar is put back explicitly, since the switch above may have just
    // moved it aside.
    if (shakeCount_ > SHAKE_LAST) {
        listenFrames(false);
        avatar_->setX(restX_);
        return;
    }
    ++shakeCount_;
}

// Runs once, whether the mediator or the destructor calls it first. Frames and alive_ come first,
// so that no callback works on parts being taken down.
void WorldBossView::release() {
    if (released_) return;
    released_ = true;
    listenFrames(false);
    alive_.revoke();
    if (avatar_) avatar_->setX(restX_);
    buttons_.clear();
    fight_.reset();
    revive_.reset();
    award_.reset();
    rank_.reset();
    for (auto& r : rows_)
        if (r) r->destroy();
    rows_.clear();
    if (zhanli_) zhanli_->destroy();
    if (place_) place_->destroy();
    zhanli_.reset();
    place_.reset();
    // Frees the grey copy's pixels, which needs avatar_ and bmp_ as they are, so it runs before
    // the base class releases the view.
    showGrey(false);
    basic::BasicView::release();
}

}  // namespace worldBoss
