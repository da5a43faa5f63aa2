/*
 * Draws one day's prize into an existing slot clip and reports taps on it. The constructor looks
 * up the clip's parts once and hides the animated ones, setVo then redraws them from the record's
 * state, value and item row, and release takes the listener, the icon and the attached marks off
 * again. A part missing from the art is skipped on its own.
 */
#include "client/SevenLogin/view/LiBaoLoginItem.h"

#include <cstdlib>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ItemCfg.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"

namespace SevenLogin {

LiBaoLoginItem::LiBaoLoginItem(std::shared_ptr<platform::DisplayObjectContainer> ui,
                               std::function<std::shared_ptr<platform::MovieClip>()> makeGrade,
                               std::function<void()> onTap)
    : ui_(std::move(ui)), makeGrade_(std::move(makeGrade)), onTap_(std::move(onTap)) {
    if (!ui_) return;
    received_ = ui_->getChildByName("received_icon");
    icon_ = ui_->getChild<platform::DisplayObjectContainer>("slot");
    numList_ = ui_->getChild<platform::DisplayObjectContainer>("num_list");
    di_ = ui_->getChild<platform::MovieClip>("di_mc");
    eff_ = ui_->getChild<platform::MovieClip>("eff");
    if (auto compose = ui_->getChildByName("composeSp")) compose->setVisible(false);
    for (const auto& c : {di_, eff_})
        if (c) {
            c->stop();
            c->setVisible(false);
        }
    // The watch on alive_ turns the listener off once release() has revoked it. The handler is
    // copied to a local first, so it outlives the call even if the tap destroys this item.
    tapId_ = ui_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
        if (alive.expired() || !onTap_) return;
        const auto tap = onTap_;
        tap();
    });
}

LiBaoLoginItem::~LiBaoLoginItem() { release(); }

// For "305|2" the bar is at 3 and "305" gives 305. Without a bar find returns npos and the whole
// text is read; text that starts with no number gives 0.
int LiBaoLoginItem::prizeId(const std::string& id) { return std::atoi(id.substr(0, id.find('|')).c_str()); }

void LiBaoLoginItem::setVo(std::optional<utils::LoginDayPrize> day) {
    vo_ = std::move(day);
    if (!ui_) return;
    if (!vo_) {
        if (icon_) GameLogic::IconServices::clear(*icon_);
        ui_->setVisible(false);
        return;
    }
    const auto& d = *vo_;
    const int id = prizeId(d.id);
    // An unknown item returns early: vo_ then already holds the new day, while item_ and the
    // picture stay with the previous one.
    auto cfg = utils::CommonUtils::GetItemCfg(id);
    if (!cfg) return;  // the slot keeps what it showed
    item_ = cfg;
    // State 0 builds no item and passes null; frame 1 is set after setIconDi so that it has the
    // last word on the frame.
    if (di_) {
        auto built = d.state == 0 ? nullptr : GameLogic::ItemFactory::CreateItemById(id, 1);
        utils::CommonUtils::setIconDi(di_.get(), built.get(), 0);
        if (d.state == 0) {
            di_->setVisible(true);
            di_->gotoAndStop(1);
        }
    }
    if (numList_) {
        if (digits_) digits_->reset();
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(numList_)) clip->gotoAndStop(d.state + 1);
        digits_.emplace(numList_, "num_");
        digits_->setNumber(d.value);
        digits_->rightAlign();
    }
    if (eff_) {
        eff_->setVisible(d.state == 1);
        if (d.state == 1)
            eff_->play();
        else
            eff_->stop();
    }
    // The label is detached on every redraw, since the next prize may be no fighter card; the clip
    // stays in grade_ for reuse.
    if (grade_ && grade_->parent()) grade_->parent()->removeChild(*grade_);
    if (icon_) {
        GameLogic::IconServices::clear(*icon_);
        if (cfg->type == CARD && cfg->fighter) {
            GameLogic::IconServices::creature(cfg->fighter->appr, 99000, *icon_);
            if (!grade_ && makeGrade_) grade_ = makeGrade_();
            if (grade_) {
                // Frames count from 1, so a star level of 0 still lands on frame 1. Setting the
                // empty filter list in other states takes off the grey of an earlier state 0.
                grade_->gotoAndStop(std::max(1, cfg->fighter->starLv));
                platform::FilterList grey;
                if (d.state == 0) grey.push_back(GameLogic::mathext::makeGrayFilter());
                grade_->setFilters(grey);
                icon_->addChild(grade_);
            }
        } else if (cfg->type == FRAGMENT && cfg->level == 0) {
            GameLogic::IconServices::creature(cfg->icon, 99000, *icon_);
        } else {
            GameLogic::IconServices::icon(cfg->icon, *icon_);
        }
    }
    // Any state other than 0 and 1 counts as claimed, so 2 shows the mark and shuts off the mouse.
    const bool claimed = d.state != 0 && d.state != 1;
    if (received_) received_->setVisible(claimed);
    if (fragmentMark_ && fragmentMark_->parent()) fragmentMark_->parent()->removeChild(*fragmentMark_);
    if (cfg->type == FRAGMENT && icon_) {
        if (!fragmentMark_) fragmentMark_ = GameLogic::makeSuipianMark();
        if (fragmentMark_) icon_->addChild(fragmentMark_);
    }
    ui_->setVisible(true);
    ui_->setMouseEnabled(!claimed);
    ui_->setMouseChildren(!claimed);
}

// The guard lets an explicit call and the destructor both come here. vo_ and item_ stay readable
// afterwards.
void LiBaoLoginItem::release() {
    if (released_) return;
    released_ = true;
    alive_.revoke();
    if (ui_ && tapId_) ui_->removeEventListener(tapId_);
    tapId_ = 0;
    if (icon_) GameLogic::IconServices::clear(*icon_);
    if (grade_ && grade_->parent()) grade_->parent()->removeChild(*grade_);
    if (fragmentMark_ && fragmentMark_->parent()) fragmentMark_->parent()->removeChild(*fragmentMark_);
    if (digits_) digits_->destroy();
    grade_.reset();
    fragmentMark_.reset();
}

}  // namespace SevenLogin
