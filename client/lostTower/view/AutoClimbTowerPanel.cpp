/*
 * Runs the auto climb's panel from two sides: state replies set the countdown, the progress and
 * the buttons, and both states and floor reports append lines to a log. The timer only counts
 * left_ down between replies; each reply overwrites it, so the server's value wins. Log lines are
 * stacked at y_, which grows by each line's height and goes back to 0 when the log is cleared.
 * Clicks leave through the Actions given to the constructor.
 */
#include "client/lostTower/view/AutoClimbTowerPanel.h"

#include <cmath>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/BasicView.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/TouchButton.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"

namespace lostTower {

namespace {
constexpr int TEXT_FIGHTING = 80101, TEXT_WON = 80102, TEXT_DONE = 80103, TEXT_READY = 80105;
constexpr int kAutoClimbRewardLabel = 0;
}  // namespace

AutoClimbTowerPanel::AutoClimbTowerPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : ui_(std::move(ui)), actions_(std::move(actions)) {
    const auto* a = ui_.get();
    content_ = art::box(art::box(a, "area").get(), "content_mc");
    // Takes a pointer to the member rather than the function, so actions_ is looked up at the
    // click and an empty action makes the button do nothing.
    const auto call = [this](std::function<void()> Actions::*which) {
        return [this, which] {
            if (actions_.*which) (actions_.*which)();
        };
    };
    start_ = buttons_.add(a, "startBtn", call(&Actions::start));
    stop_ = buttons_.add(a, "stopBtn", call(&Actions::stop));
    complete_ = buttons_.add(a, "completeBtn", call(&Actions::complete));
    ok_ = buttons_.add(a, "okBtn", call(&Actions::ok));
    timer_ = std::make_unique<platform::Timer>(1000);
    timer_->addEventListener(platform::TimerEvent::TIMER, platform::ListenerKey(this, 0),
                             [this](platform::Event&) { onTick(); });
}

AutoClimbTowerPanel::~AutoClimbTowerPanel() { release(); }

void AutoClimbTowerPanel::showPanel(std::int32_t curlevel, std::int32_t maxlevel) {
    clearContent();
    started_ = true;
    if (start_) start_->setVisible(true);
    if (ok_) ok_->setVisible(true);
    if (complete_) complete_->setVisible(false);
    if (stop_) stop_->setVisible(false);
    art::setText(art::field(ui_.get(), "progressTf"), std::to_string(curlevel) + "/" + std::to_string(maxlevel));
    drawTime();
}

// Shows the running buttons before the server has answered. The stop button appears but stays
// disabled until enabledBackBtn(true); updateData changes only whether it is visible.
void AutoClimbTowerPanel::started() {
    clearContent();
    started_ = true;
    if (start_) start_->setVisible(false);
    if (ok_) ok_->setVisible(false);
    if (complete_) complete_->setVisible(true);
    if (stop_) {
        stop_->setVisible(true);
        stop_->setEnabled(false);
    }
    // Undoes the last run's scroll. With y_ at 0 again, the first new lines would otherwise lie
    // above the visible part of the list.
    if (content_) content_->setY(0);
}

void AutoClimbTowerPanel::drawTime() {
    art::setText(art::field(ui_.get(), "leftTimeTf"), GameLogic::TimeUtils::countDown2(std::max(0.0, left_)));
}

// Steps the display only: from 2 it draws 1, then 0, and at 0 the timer stops itself until
// updateData starts it again.
void AutoClimbTowerPanel::onTick() {
    left_ = std::floor(left_ - 1);
    if (left_ <= 0) {
        left_ = 0;
        if (timer_) timer_->stop();
    }
    drawTime();
}

// Takes over the server's state: curlayer 12, targetlayer 20 and lefttime 90 show "12/20", leave 8
// floors (a finish-now price of 24) and start the countdown. A lefttime of 0 or less counts as not
// running and brings back the start and OK buttons.
void AutoClimbTowerPanel::updateData(const ReturnAutoClimbTowerStateSrvPtl& s) {
    left_ = s.lefttime;
    drawTime();
    floorsLeft_ = s.targetlayer - s.curlayer;
    art::setText(art::field(ui_.get(), "progressTf"), std::to_string(s.curlayer) + "/" + std::to_string(s.targetlayer));
    const bool running = s.lefttime > 0;
    if (timer_) {
        // Resetting first makes the next tick come a full second after this reply, not after what
        // was left of the old second.
        timer_->reset();
        if (running) timer_->start();
    }
    if (stop_) stop_->setVisible(running);
    if (start_) start_->setVisible(!running);
    if (complete_) complete_->setEnabled(running);
    if (ok_) ok_->setVisible(!running);
    started_ = running;
    auto line = addLine(false);
    if (!line) return;
    std::string text;
    // The target being reached outranks the time: started_ becomes false here even if lefttime is
    // still above 0.
    if (s.curlayer == s.targetlayer) {
        text = utils::CommonUtils::GetUiTipsText(TEXT_DONE);
        started_ = false;
    } else if (started_) {
        text = utils::CommonUtils::GetUiTipsText(TEXT_FIGHTING, s.fightlayer);
    } else {
        text = utils::CommonUtils::GetUiTipsText(TEXT_READY);
    }
    auto tf = art::field(line.get(), "contentTf");
    art::setText(tf, text);
    if (tf) tf->setX(5);
    art::show(art::clip(line.get(), "win_mc"), false);
    art::show(art::box(line.get(), "slot"), false);
    if (content_ && y_ > LOG_HEIGHT) content_->setY(LOG_HEIGHT - y_);
}

// Logs one fought floor. Result 0 is a win and gets the text, up to two item names with their
// counts and the first item's icon; another result gets just the mark on frame 2. The log is not
// scrolled here; the next updateData does that.
void AutoClimbTowerPanel::updateAutoReport(std::int32_t floor, std::int32_t result, const utils::CommonAward& reward) {
    auto line = addLine(true);
    if (!line) return;
    if (result == 0) {
        std::string text = utils::CommonUtils::GetUiTipsText(TEXT_WON, floor);
        const auto shown = reward.itemList();
        for (std::size_t i = 0; i < shown.size() && i < 2; ++i)
            if (shown[i]) text += " " + shown[i]->Name() + std::to_string(shown[i]->Stack());
        auto tf = art::field(line.get(), "contentTf");
        art::setText(tf, text);
        auto slot = art::box(line.get(), "slot");
        const bool hasItem = !reward.itemAwards.empty() && reward.itemAwards.front();
        art::show(slot, hasItem);
        if (hasItem && slot) {
            // Needs the text set first, since the slot follows its measured width: a field at x 5
            // with text 120 wide and a slot 40 wide give 5 + 120 + 10 + 40 = 175.
            slot->setX((tf ? tf->x() + tf->textWidth() : 0) + 10 + slot->width());
            auto label = std::make_unique<GameLogic::ItemLabel>(slot, kAutoClimbRewardLabel);
            label->setItemVo(reward.itemAwards.front(), {}, false);
            // Kept so that clearContent can release the label together with its line.
            slots_.push_back(std::move(label));
        }
    }
    if (auto win = art::clip(line.get(), "win_mc")) {
        win->gotoAndStop(result == 0 ? 1 : 2);
        win->setVisible(true);
    }
}

// Returns null when there is no factory or it makes nothing, and the callers then skip their text.
// The line is also kept in lines_, which is how clearContent finds it again.
std::shared_ptr<platform::DisplayObjectContainer> AutoClimbTowerPanel::addLine(bool) {
    auto line = actions_.makeLine ? actions_.makeLine() : nullptr;
    if (!line) return nullptr;
    line->setX(5);
    line->setY(y_);
    if (content_) content_->addChild(line);
    y_ += line->height();
    lines_.push_back(line);
    return line;
}

// Returns to the idle buttons and zeroes the time and the floors left, which also makes
// completePrice() 0. The log stays, so the ended run can still be read.
void AutoClimbTowerPanel::stopAuto() {
    if (timer_) timer_->stop();
    started_ = false;
    left_ = 0;
    floorsLeft_ = 0;
    drawTime();
    if (start_) start_->setVisible(true);
    if (ok_) ok_->setVisible(true);
    if (complete_) complete_->setVisible(false);
    if (stop_) stop_->setVisible(false);
}

void AutoClimbTowerPanel::clearContent() {
    // Labels go before the lines, because they were built on slots inside them.
    for (auto& s : slots_) s->relase();
    slots_.clear();
    for (auto& l : lines_) basic::BasicView::removeFromParent(l.get());
    lines_.clear();
    y_ = 0;
}

double AutoClimbTowerPanel::contentY() const { return content_ ? content_->y() : 0; }
bool AutoClimbTowerPanel::visible() const { return ui_ && ui_->visible(); }
void AutoClimbTowerPanel::setVisible(bool v) { art::show(ui_, v); }
void AutoClimbTowerPanel::enabledBackBtn(bool on) {
    if (stop_) stop_->setEnabled(on);
}

// Can run twice, as the destructor calls it again after an explicit release: each member is tested
// or already empty. The timer's listener captures this, so it is removed before the timer goes.
void AutoClimbTowerPanel::release() {
    buttons_.clear();
    start_ = stop_ = complete_ = ok_ = nullptr;
    if (timer_) {
        timer_->stop();
        timer_->removeEventListenersOf(this);
        timer_.reset();
    }
    clearContent();
    if (ui_) {
        platform::Tween::killTweensOf(ui_);
        basic::BasicView::removeFromParent(ui_.get());
    }
    ui_.reset();
    content_.reset();
}

}  // namespace lostTower
