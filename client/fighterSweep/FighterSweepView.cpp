/*
 * Keeps the sweep log as a growing column of rows inside a container sprite. Initialization takes
 * the template row and the end row out of the art and remembers their sizes; showPanel then resets
 * the log and plays the pop-in. After that each fight sets the log height from its number, and the
 * end row is placed at that height. The scroll view is optional: without it the rows are still
 * added, but the log does not move to its end.
 */
#include "client/fighterSweep/FighterSweepView.h"

#include <exception>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/fighterSweep/net/FighterSweepMessages.h"
#include "client/fighterSweep/view/FighterSweepTile.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/movie/SymbolTable.h"

namespace fighterSweep {

namespace {
// The pop-in starts at half size and lasts a tenth of a second.
constexpr double POP_SCALE = 0.5;
constexpr double POP_SECONDS = 0.1;
}  // namespace

FighterSweepView::FighterSweepView(std::shared_ptr<basic::BasicMediator> mediator,
                                   std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

FighterSweepView::~FighterSweepView() { destroy(); }

void FighterSweepView::initialize() {
    basic::BasicView::initialize();
    container_ = std::make_shared<platform::Sprite>();
    container_->setName("logContainer");
    const auto& art = ui();
    area_ = art ? art->getChild<platform::DisplayObjectContainer>("inputArea") : nullptr;
    if (!area_) {
        platform::logWarning("sweep: the art has no inputArea; the fights are not listed");
        return;
    }
    // The area's height as laid out, template rows included.
    areaHeight_ = area_->height();
    // The template only supplies the row height and left edge. It is taken out of the area because
    // the visible rows are fresh instances made in addMessageCentent.
    if (auto tpl = area_->getChildByName("roundSp")) {
        rowHeight_ = tpl->height();
        rowX_ = tpl->x();
        area_->removeChild(*tpl);
    } else {
        platform::logWarning("sweep: the art has no template row roundSp");
    }
    // Held by over_ after it leaves the area, so showOver can put the same sprite into the log
    // later.
    over_ = area_->getChild<platform::DisplayObjectContainer>("over_sp");
    if (over_) {
        overHeight_ = over_->height();
        area_->removeChild(*over_);
        over_->setVisible(false);
    }
    mask_ = area_->getChildByName("maskArea");
}

void FighterSweepView::attachScroll() {
    // Does nothing once a scroll view exists, so each showPanel may call it. It runs there and not
    // in initialize because it needs the stage, and the mediator adds the view to its layer before
    // opening it.
    if (scroll_ || !area_ || !mask_) return;
    try {
        scroll_ =
            std::make_unique<zek::ScrollView>(area_, container_, stage(), zek::ScrollView::CONST_DIRCETION_VERTICAL,
                                              0.8, false, 0, nullptr, zek::ScrollView::ScrollRectSource{}, false);
    } catch (const std::exception& e) {
        // A failure here costs only the scrolling: scroll_ stays null, and showPanel adds the
        // container to the area itself.
        platform::logWarning(std::string("sweep: the log does not scroll: ") + e.what());
    }
}

void FighterSweepView::showPanel(const std::shared_ptr<GameLogic::RaidSectionInfo>&, int) {
    attachScroll();
    if (!scroll_ && area_ && !container_->parent()) area_->addChild(container_);
    height_ = 0;
    // Each row takes its own sprite out of the container, so the log is empty before new fights
    // arrive.
    for (auto& row : rows_) row->destory();
    rows_.clear();
    if (over_) {
        over_->setVisible(false);
        // The end row must leave the container as well: showOver places and shows it only when the
        // container does not hold it yet.
        if (auto* parent = over_->parent()) parent->removeChild(*over_);
    }
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
    setIsCanSweep(true);
    // The pop-in: from half size about the art's centre to its place.
    if (const auto& art = ui()) {
        if (!fade_) fade_ = std::make_unique<GameLogic::FadeEffect>();
        fade_->ui = art;
        fade_->_scale = POP_SCALE;
        fade_->_duration = POP_SECONDS;
        // The resting place is read from the art on each call, before the effect starts to scale
        // it.
        fade_->_or = platform::Rectangle{art->x(), art->y(), art->width(), art->height()};
        fade_->onShowEnd = [] { utils::LoadingBar::hide(); };
        fade_->defaultShowEffect();
    }
}

void FighterSweepView::addMessageCentent(int round, const std::shared_ptr<utils::CommonAward>& award,
                                         const std::shared_ptr<utils::CommonAward>& randaward, int) {
    // The fixed rewards as listed, then only the items of the random ones.
    std::vector<std::shared_ptr<GameLogic::Item>> items;
    if (award) items = award->itemList();
    if (randaward) items.insert(items.end(), randaward->itemAwards.begin(), randaward->itemAwards.end());
    // A fight without items adds no row, but its number still counts towards the height below.
    if (!items.empty()) {
        auto sprite = art().createSprite("roundSp");
        if (!sprite) {
            platform::logWarning("sweep: the art has no roundSp; fight " + std::to_string(round) + " is not listed");
        } else {
            auto row = std::make_unique<FighterSweepTile>(sprite);
            row->setAwards(round, items);
            // The place follows from the fight number, not from the number of rows. With rows 60
            // high, fight 3 goes to 120 even if fight 2 had no rewards. While the height is still
            // 0 the row goes to the top, whatever its number.
            sprite->setPosition(rowX_, height_ == 0 ? 0 : rowHeight_ * (round - 1));
            container_->addChild(sprite);
            rows_.push_back(std::move(row));
        }
    }
    // Set from the number and not added up, so a fight reported twice does not lengthen the log.
    // With rows 60 high, fight 3 gives 180, which is also where the end row would go.
    height_ = rowHeight_ * round;
    scrollToEnd();
}

void FighterSweepView::showOver() {
    if (!over_) return;
    // A second end marker finds the row already in the log and only scrolls, so the height grows
    // by the end row once.
    if (!container_->contains(over_.get())) {
        container_->addChild(over_);
        over_->setPosition(rowX_, height_);
        over_->setVisible(true);
        height_ += overHeight_;
    }
    scrollToEnd();
}

void FighterSweepView::scrollToEnd() {
    // A log that still fits its area stays where it is.
    if (height_ <= areaHeight_ || !scroll_) return;
    // The view area is refreshed first, so that max() is taken after the new row has been counted.
    scroll_->updateViewArea();
    scroll_->setPosition(scroll_->max());
}

void FighterSweepView::setIsCanSweep(bool on) {
    // Touches nothing but the close button, and does nothing if the art has no such button or it
    // takes no input.
    if (auto close = std::dynamic_pointer_cast<platform::InteractiveObject>(closeBtn())) close->setMouseEnabled(on);
}

void FighterSweepView::onCloseViewHandler() {
    // The base call closes the module, so the lines after it use no member of this view. The stop
    // request goes out on each close by the player, also when the sweep has already ended.
    basic::BasicView::onCloseViewHandler();
    WipeOutMysticalStopedCntPtl stop;
    GameLogic::SocketConnection::sendBin(stop);
    utils::Module::SendNotification(shareDataModule::ShareDataProxy::SHOW_UPGRADE_EFFECT);
}

void FighterSweepView::destroy() {
    // The destructor calls this again after the mediator's onRemove, and the flag makes the second
    // call return at once.
    if (destroyed_) return;
    destroyed_ = true;
    if (fade_) fade_->release();
    fade_.reset();
    for (auto& row : rows_) row->destory();
    rows_.clear();
    if (container_) container_->removeChildren();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    over_.reset();
}

}  // namespace fighterSweep
