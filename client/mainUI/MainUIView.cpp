/*
 * Assembles the town screen from the boxes of its art and passes enabling, refreshes and fades on
 * to the map and the bars. The parts are made in initialize and stay null when the art is
 * incomplete, and release makes them null again, so the methods test a part before they use it.
 * For the tutorial, a sub-step label or a module id is turned into a target, whose bounds become
 * the window of a mask on the view's parent. The card step works differently: it waits for a tap
 * on the guide layer and then moves the tutorial on.
 */
#include "client/mainUI/MainUIView.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/com/load/LoadPicker.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/mainUI/view/BottomUI.h"
#include "client/mainUI/view/ChatUI.h"
#include "client/mainUI/view/MapUI.h"
#include "client/mainUI/view/RoleUI.h"
#include "client/mainUI/view/TopUI.h"
#include "client/ports/CardRevealPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;

MainUIView::MainUIView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui, TownPorts ports)
    : basic::BasicView(std::move(mediator), std::move(ui)), ports_(ports) {
    maskAlpha = 0;
}

MainUIView::~MainUIView() = default;

void MainUIView::initialize() {
    // The rectangle of the design size that gives the view its logical size,
    // unless the art has one of its own.
    if (ui() && !ui()->getChildByName("DragSp")) {
        auto rect = std::make_shared<platform::Sprite>();
        rect->setName("DragSp");
        rect->graphics().beginFill(0x000000, 0);
        rect->graphics().drawRect(0, 0, 1136, 640);
        rect->graphics().endFill();
        ui()->addChildAt(rect, 0);
        // Remembered so that release removes the rectangle only when this view added it; one that
        // belongs to the art stays.
        ownDragSp_ = rect;
    }
    basic::BasicView::initialize();
    removeMaskBG();  // the town lies under no dimming backdrop
    auto art = ui();
    // The check comes before any bar is made, so incomplete art leaves all bars and the map null,
    // never just some of them.
    if (!art || !art::box(art, "roleUI") || !art::box(art, "chatUI") || !art::box(art, "topUI") ||
        !art::box(art, "bottomUI")) {
        platform::logWarning("town: the art lacks one of its bars; the town is not built");
        return;
    }
    role_ = std::make_shared<RoleUI>(this->art(), art::box(art, "roleUI"), ports_.tutorial, ports_.entries);
    chat_ = std::make_shared<ChatUI>(this->art(), art::box(art, "chatUI"));
    chat_->init();
    top_ = std::make_shared<TopUI>(art::box(art, "topUI"), ports_.tutorial);
    bottom_ = std::make_shared<BottomUI>(art::box(art, "bottomUI"), ports_.tutorial);
    art::show(bottom_->foldDot(), false);
    showChatUI(true);

    auto artPicker = picker();
    auto far = artPicker ? artPicker->getSprite("mainbg_far") : nullptr;
    auto near = artPicker ? artPicker->getSprite("mainbg_near") : nullptr;
    if (far && near) {
        // Only entries placed as buildings go to the map, each with the name of the feature that
        // declared it. Without the entries port the list stays empty and the map is still made.
        std::vector<MapUI::Building> buildings;
        if (ports_.entries)
            for (const client::TownEntry& e : ports_.entries->entries())
                if (e.place == client::TownPlace::building)
                    buildings.push_back({e.control, ports_.entries->declaredBy(e.control)});
        map_ = std::make_shared<MapUI>(far, near, std::move(buildings), ports_.tutorial, run().loop());
        map_->init();
        map_->setEnable(true);
    } else {
        platform::logWarning("town: the art lacks the map layers; the town has no map");
    }

    // Bottom to top: DragSp, map, chat bar, top bar, bottom bar, role bar.
    if (dragSp()) addChild(dragSp());
    if (map_) addChild(map_);
    addChild(chat_);
    addChild(top_->ui());
    addChild(bottom_->ui());
    addChild(role_->ui());
    // Both calls need the bottom bar and do nothing without it, so they come after it is made. The
    // second also settles the fold button's dot, hidden above until the counts are read.
    setFriendDot();
    changeMailNotify();
}

// Either count above zero lights the dot; it goes out only when neither is.
void MainUIView::setFriendDot() {
    if (!bottom_) return;
    art::show(art::dot(bottom_->element("haoyouBtn")),
              ShareDataProxy::run().apply_count > 0 || ShareDataProxy::run().tiLi_count > 0);
}

void MainUIView::openView() {
    setX(0);
    // On an iPad the 640-high design is centred in the visible height: with 768 visible, the view
    // moves down by (768 - 640) / 2 = 64. Elsewhere it stays at 0.
    setY(art::isIpad() ? static_cast<int>((visibleHeight() - 640) / 2) : 0);
    basic::BasicView::openView();
    if (role_) {
        role_->update(getBoundRect());
        // Has to follow update, since it replaces whatever position the bar took there with the
        // view's origin.
        role_->ui()->setPosition(0, 0);
    }
    if (chat_) {
        chat_->update();
        chat_->setX(0);
    }
    if (top_) top_->update();
    if (bottom_) bottom_->update();
}

void MainUIView::setEnable(bool able) {
    basic::BasicView::setEnable(able);
    if (map_) map_->setEnable(able);
    if (bottom_) bottom_->setEnable(able);
    if (top_) top_->setEnable(able);
    if (role_) role_->setEnable(able);
}

// The order matters: setEnable(false) reaches the bars through their pointers, so it runs before
// they are reset. Taking the card away also removes the guide layer's listener, which holds a
// plain pointer to this view and must not outlive it.
void MainUIView::release() {
    setEnable(false);
    if (role_) role_->release();
    if (chat_) chat_->release();
    if (top_) top_->release();
    if (bottom_) bottom_->release();
    if (map_) map_->release();
    role_.reset();
    chat_.reset();
    top_.reset();
    bottom_.reset();
    map_.reset();
    if (ownDragSp_) removeFromParent(ownDragSp_.get());
    ownDragSp_.reset();
    takeCardAway();
    basic::BasicView::release();
}

// A null player leaves the base information as it is but still refreshes the money time.
void MainUIView::updatePlayer(const std::shared_ptr<GameLogic::Player>& player) {
    if (!role_) return;
    if (player) role_->updatePlayer(player->baseInfo);
    role_->updateMoneyTime();
}

void MainUIView::update() {
    if (top_) top_->update();
    if (role_) {
        role_->update(getBoundRect());
        role_->ui()->setPosition(0, 0);
    }
}

void MainUIView::changeMailNotify() {
    if (!bottom_) return;
    art::show(art::dot(bottom_->element("mailBtn")), ShareDataProxy::run().mailCnt > 0);
    // A negative apply_count counts as zero so that it cannot cancel out the others: with
    // apply_count -1, mailCnt 2 and tiLi_count 1 the sum is 3, not 2, and the fold button shows
    // its dot.
    notifySum = (ShareDataProxy::run().apply_count > 0 ? ShareDataProxy::run().apply_count : 0) +
                ShareDataProxy::run().mailCnt + ShareDataProxy::run().tiLi_count;
    art::show(bottom_->foldDot(), notifySum > 0);
}

// Translates a module id into the name of its building on the map; an id without a case here
// changes nothing.
void MainUIView::showJianzhuMark(int uiid, bool hasMark) {
    if (!map_) return;
    std::string_view name;
    switch (uiid) {
    case D::LamianguanModuleID: name = "lamianguanMc"; break;
    case D::ClawCardModuleID: name = "IzakayaMc"; break;
    case D::ArenaModuleID: name = "jingjichangMc"; break;
    case D::GuildModuleID: name = "jiazuMc"; break;
    default: return;
    }
    art::show(map_->buildingDot(name), hasMark);
}

void MainUIView::kongzhiRun() {
    if (bottom_) bottom_->kongzhiRun();
}

void MainUIView::scrollToBotton(std::string_view name) {
    if (map_) map_->scrollToBotton(name);
}

void MainUIView::showChatUI(bool v) {
    if (!chat_) return;
    if (v)
        chat_->show();
    else
        chat_->hide();
}

void MainUIView::showLatestInfo(const utils::ChatData& chat) {
    if (chat_) chat_->updateMsg(chat);
}

void MainUIView::showMissionState() {
    if (role_) role_->showMissionState();
}

void MainUIView::startAlpha() {
    if (role_) role_->startAlpha();
    if (top_) top_->startAlpha();
    if (bottom_) bottom_->startAlpha();
}

void MainUIView::stopAlpha() {
    // The role bar's alpha stands for all three bars: at 1 nothing counts as faded, and the other
    // two are left alone as well.
    if (role_ && role_->ui() && role_->ui()->alpha() != 1) {
        role_->stopAlpha();
        if (top_) top_->stopAlpha();
        if (bottom_) bottom_->stopAlpha();
    }
}

// The offsets are added to the target's bounds, so negative sizes shrink the window. With 20, 70,
// -20, -130, a 200 by 300 target at (100, 50) gives a window at (120, 120) of 180 by 170.
void MainUIView::maskTarget(const std::shared_ptr<platform::DisplayObject>& target, double dx, double dy, double dw,
                            double dh, const std::string& tips) {
    auto* guide = ports_.tutorial;
    auto* layer = parent();
    if (!guide || !target || !layer) return;
    // The layer's coordinates take the map's scroll into account.
    platform::Rectangle r = target->getBounds(layer);
    r.x += dx;
    r.y += dy;
    r.width += dw;
    r.height += dh;
    // A target of no size leaves no window: the mask covers everything.
    std::optional<platform::Rectangle> window;
    if (r.width > 0 || r.height > 0) window = r;
    guide->showMask(layer, {window, 0.5, 0, 0, tips});
}

void MainUIView::maskBuilding(std::string_view name, double dx, double dy, double dw, double dh,
                              const std::string& tips) {
    if (!map_) return;
    auto target = art::child(map_->ui(), name);
    if (!target) return;
    // Scrolling comes before maskTarget, which measures the building where it then stands.
    map_->scrollToBotton(name);
    maskTarget(target, dx, dy, dw, dh, tips);
}

void MainUIView::guideProcess(const std::string& subSeq, const std::string& tips) {
    auto* guide = ports_.tutorial;
    if (!guide) return;
    // Bottom bar steps point at the button's "guidMc" child, not at the button as a whole.
    auto bottomGuide = [this](std::string_view name) -> std::shared_ptr<platform::DisplayObject> {
        auto element = bottom_ ? bottom_->element(name) : nullptr;
        return art::child(element, "guidMc");
    };
    if (subSeq == "剧情") {
        // With no window the mask leaves no opening, as this step has dialogue and no control to
        // press.
        guide->showMask(parent(), {std::nullopt, 0.5, 0, -1, tips});
        guide->showDialogue(tips);
    } else if (subSeq == "木叶之门") {
        maskBuilding("deathforestMc", 0, 0, 0, 0, tips);
    } else if (subSeq == "技能") {
        maskTarget(bottomGuide("jinengBtn"), 0, 0, 0, 0, tips);
    } else if (subSeq == "副本入口") {
        maskTarget(top_ ? top_->guidMc() : nullptr, 0, 0, 0, 0, tips);
    } else if (subSeq == "忍者学院") {
        // Moving the top down by 80 and cutting the height by 80 keeps the bottom edge where it
        // was; the window also shifts 22 to the left.
        maskBuilding("renzhewuMc", -22, 80, 0, -80, tips);
    } else if (subSeq == "托文卡") {
        showCard();
    } else if (subSeq == "背包") {
        maskTarget(bottomGuide("beibaoBtn"), 0, 0, 0, 0, tips);
    } else if (subSeq == "任务按钮") {
        maskTarget(role_ && role_->missionBtn() ? role_->missionBtn()->skin : nullptr, 0, 0, 0, 0, tips);
    }
}

// Starts by clearing an earlier card, so a repeated step never stacks two. When the fighter, the
// layer or the port is missing it only logs: nextStep is not called, and the tutorial stays at
// this step.
void MainUIView::showCard() {
    takeCardAway();
    auto player = utils::CommonUtils::GetPlayer();
    std::shared_ptr<GameLogic::Fighter> fighter;
    if (player && player->reelInfoVec && !player->reelInfoVec->empty()) {
        const auto& slot = player->reelInfoVec->front();
        if (slot && slot->cardItem) fighter = slot->cardItem->fighter;
    }
    auto layer = GameLogic::LayerManager::guideLayer();
    auto* reveal = ports_.cardReveal;
    if (!fighter || !layer || !reveal) {
        platform::logWarning(std::string("town: the tutorial's card step has ") +
                             (!fighter ? "no fighter in the first team slot" : "no card to show") + "; the step waits");
        return;
    }
    // The returned function takes the card away again; holding it also serves as the sign that a
    // card is up.
    takeCard_ = reveal->show(fighter, *layer);
    if (!takeCard_) {
        platform::logWarning("town: the card of the tutorial's card step could not be shown; the step waits");
        return;
    }
    cardLayer_ = layer;
    // The key must equal the one in takeCardAway, or the listener would stay on the layer.
    layer->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 7),
                            [this](platform::Event&) { onCardTap(); });
}

void MainUIView::takeCardAway() {
    if (cardLayer_) cardLayer_->removeEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this, 7));
    cardLayer_.reset();
    if (!takeCard_) return;
    // Moved out and cleared before the call, so that a nested takeCardAway finds nothing left to
    // do. The explicit null is needed because a moved-from std::function has no specified content.
    auto take = std::move(takeCard_);
    takeCard_ = nullptr;
    take();
}

void MainUIView::onCardTap() {
    if (!takeCard_) return;
    // The card goes before nextStep, because the next step may show a card of its own, which would
    // otherwise be the one removed.
    takeCardAway();
    if (ports_.tutorial) ports_.tutorial->nextStep();
}

// Points at where a feature is entered from the town. Several ids share one building, and an id
// without a case shows no mask.
void MainUIView::startSystemGuide(int uiid) {
    switch (uiid) {
    case D::ArenaModuleID: maskBuilding("jingjichangMc", 0, 0, 0, 0, {}); break;
    case D::TrainingRoomModuleID:
    case D::WorldBossModuleID:
    case D::AsgardModuleID:
    case D::SilverMineModuleID: maskBuilding("sarvekdatingMc", 0, 0, 0, 0, {}); break;
    case D::LostTowerModuleID: maskBuilding("lostTowerMc", 20, 70, -20, -130, {}); break;
    case D::ClawCardModuleID: maskBuilding("IzakayaMc", 0, 0, 0, 0, {}); break;
    case D::PetModuleID: maskBuilding("shoppingmallMc", 0, 0, 0, -20, {}); break;
    case D::SmithyModuleID:
    case D::XILIAN_SMITH_ID:
    case D::FENJIE_SMITH_ID:
    case D::XIANGQIAN_SMITH_ID: maskBuilding("tiejiangpuMc", 0, 0, 0, -20, {}); break;
    case D::MissionModuleID:
        maskTarget(role_ && role_->missionBtn() ? role_->missionBtn()->skin : nullptr, 0, 0, 0, 0, {});
        break;
    case D::ZHENWEI_2:
    case D::ZHENWEI_3:
        if (role_ && role_->skillBtn()) role_->skillBtn()->cancelMouseInGuide(true);
        maskTarget(role_ ? role_->guidMc() : nullptr, 0, 0, 0, 0, {});
        break;
    case D::SarvekRoadModuleID: maskBuilding("gateMc", 0, 0, 0, 0, {}); break;
    case D::GuildModuleID: maskBuilding("jiazuMc", 0, 0, 0, -20, {}); break;
    // These numbers trim 70 from the left, 150 - 70 = 80 from the right, and 20 each from top and
    // bottom.
    case D::TrialModuleID: maskBuilding("shilianzhidiMc", 70, 20, -150, -40, {}); break;
    default: break;
    }
}

}  // namespace mainUI
