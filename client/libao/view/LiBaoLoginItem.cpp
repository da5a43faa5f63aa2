/*
 * Shows one calendar day on its slot art and turns a touch on that art into a click event of its
 * own, for the owner to listen to. setVo does most of the work: it splits the prize id, looks up
 * the item and sets frames, icon, count and touch from the day's state, where 0 is drawn gray, 1
 * is claimable and 2 is received. douLevelHandler reads the day that setVo stored, so it has to
 * run after it. Pieces of the art may be missing, so they are checked before use.
 */
#include "client/libao/view/LiBaoLoginItem.h"

#include <algorithm>
#include <cstdlib>

#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ItemCfg.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace libao {

LiBaoLoginItem::LiBaoLoginItem(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (!ui_) return;
    received_ = ui_->getChildByName("received_icon");
    if (auto r = std::dynamic_pointer_cast<platform::InteractiveObject>(received_)) r->setMouseEnabled(false);
    icon_ = ui_->getChild<platform::DisplayObjectContainer>("slot");
    compose_ = ui_->getChild<platform::DisplayObjectContainer>("composeSp");
    composeTf_ = compose_ ? compose_->getChild<platform::TextField>("text") : nullptr;
    numList_ = ui_->getChild<platform::DisplayObjectContainer>("num_list");
    double_ = ui_->getChildByName("doubleMc");
    vipMc_ = ui_->getChild<platform::MovieClip>("VIPmc");
    bg_ = ui_->getChild<platform::MovieClip>("bg");
    eff_ = ui_->getChild<platform::MovieClip>("eff");
    di_ = ui_->getChild<platform::MovieClip>("di_mc");
    for (const auto& c : {vipMc_, bg_, eff_, di_})
        if (c) c->stop();
    // The callback captures this, while the art is shared and can outlive the object, so release()
    // has to remove the listener.
    touchId_ = ui_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onTouch(); });
}

LiBaoLoginItem::~LiBaoLoginItem() { release(); }

// "1203|5" gives 1203. Without a bar, find returns npos and substr takes the whole text, so "1203"
// gives the same. Text that does not start with a number gives 0.
int LiBaoLoginItem::prizeId(const std::string& id) { return std::atoi(id.substr(0, id.find('|')).c_str()); }

// "1203|5" gives "5" and "1203" gives nullopt, which hides the compose box. "1203|" gives an empty
// string, which still counts as a number being present.
std::optional<std::string> LiBaoLoginItem::composeNumber(const std::string& id) {
    const auto bar = id.find('|');
    if (bar == std::string::npos) return std::nullopt;
    return id.substr(bar + 1);
}

void LiBaoLoginItem::onTouch() {
    platform::Event click(platform::MouseEvent::CLICK);
    dispatchEvent(click);
}

void LiBaoLoginItem::showCount(int state, int value, int itemId) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(numList_);
    if (!numList_) return;
    // The old digits go back to their places before the clip changes frame, while digits_ still
    // refers to the ones shown last. The ranger is then built anew for the digits of the new
    // frame. Frames count from 1, so state 0 is frame 1.
    if (digits_) digits_->reset();
    if (clip) clip->gotoAndStop(state + 1);
    digits_.emplace(numList_, "num_");
    digits_->setNumber(value);
    digits_->rightAlign();
    numList_->setVisible(itemId > 0 || itemId == -3 || itemId == -2);
}

void LiBaoLoginItem::setVo(std::optional<utils::LoginDayPrize> day) {
    vo_ = std::move(day);
    if (!ui_) return;
    // The slot is reused for other prizes, so the mark of the last one comes off first; the end of
    // this method puts it back if the new item is a fragment too.
    if (icon_ && fragmentMark_ && fragmentMark_->parent()) fragmentMark_->parent()->removeChild(*fragmentMark_);
    if (!vo_) {
        if (icon_) GameLogic::IconServices::clear(*icon_);
        ui_->setVisible(false);
        return;
    }
    const auto& d = *vo_;
    const int id = prizeId(d.id);
    const auto number = composeNumber(d.id);
    if (compose_) compose_->setVisible(number.has_value());
    if (composeTf_ && number) composeTf_->setText("x" + *number);
    item_ = utils::CommonUtils::GetItemCfg(id);
    if (!item_) return;  // the slot keeps the rest of its look
    if (di_) {
        if (d.state == 0) {
            di_->setVisible(true);
            di_->gotoAndStop(1);
        } else {
            di_->setVisible(true);
            // The color is text, read as a number and moved onto frames 1 to 6: "3" gives frame 4,
            // "7" is held at 6 and a negative one at 1.
            di_->gotoAndStop(std::clamp(std::atoi(item_->color.c_str()) + 1, 1, 6));
        }
    }
    const bool claimable = d.state == 1;
    if (bg_) bg_->gotoAndStop(claimable ? 2 : 3);
    if (eff_) {
        eff_->setVisible(claimable);
        if (claimable)
            eff_->play();
        else
            eff_->stop();
    }
    showCount(d.state, d.value, id);
    ui_->setVisible(true);
    // Touch is switched on again for each shown day, because the slot may have held a received day
    // before; state 2 switches it off further down, so such a day sends no click.
    ui_->setMouseEnabled(true);
    ui_->setMouseChildren(true);
    const bool gray = d.state == 0;
    if (icon_) {
        GameLogic::IconServices::clear(*icon_);
        if (item_->type == CARD && item_->fighter)
            GameLogic::IconServices::creature(item_->fighter->appr, 99000, *icon_, gray);
        else if (item_->type == FRAGMENT && item_->level == 0)
            GameLogic::IconServices::creature(item_->icon, 99000, *icon_, gray);
        else
            GameLogic::IconServices::icon(item_->icon, *icon_, gray);
    }
    if (received_) received_->setVisible(d.state == 2);
    if (d.state == 2) {
        ui_->setMouseEnabled(false);
        ui_->setMouseChildren(false);
    }
    if (item_->type == FRAGMENT && icon_) {
        // The mark is made on first need and kept, so later fragments in this slot share one
        // object.
        if (!fragmentMark_) fragmentMark_ = GameLogic::makeSuipianMark();
        if (fragmentMark_) icon_->addChild(fragmentMark_);
    }
}

// The level doubles as the badge's frame number, so level 2 shows frame 2. Level 0 hides both
// marks, and a slot without a day counts as level 0.
void LiBaoLoginItem::douLevelHandler() {
    const unsigned level = vo_ ? vo_->level : 0;
    if (double_) double_->setVisible(level > 0);
    if (vipMc_) {
        vipMc_->setVisible(level > 0);
        if (level > 0) vipMc_->gotoAndStop(static_cast<int>(level));
    }
}

// May run twice, from the owner and then from the destructor: the cleared id and icon_ make the
// second run do nothing.
void LiBaoLoginItem::release() {
    if (ui_ && touchId_) ui_->removeEventListener(touchId_);
    touchId_ = 0;
    if (icon_) GameLogic::IconServices::clear(*icon_);
    icon_.reset();
}

}  // namespace libao
