/*
 * Shows the player's team slots as panels, lets one slot be dragged onto another and handles taps
 * on a panel. The panel at index i shows entry i of the player's reelInfoVec, and grantedCount is
 * that list's length. Stage handlers run a drag through press, move and releaseAt, which share
 * dragIcon_ and dragFrom_. Swaps and board changes are only requested from the server here; the
 * panels show new data when updateReelPanel next runs.
 */
#include "client/hire/HireView.h"
#include "client/GameLogic/guide/TutorialScreen.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/recruit/RecruitRequests.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/Module.h"
#include "client/hire/view/ZhenweiPanel.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"

namespace hire {

using D = utils::ModuleDefined;
using utils::Module;

namespace {

// Keeps the pointer within the icon instead of at its corner: for a pointer at (200, 150) the icon
// is placed at (166, 116).
constexpr double ICON_OFFSET = 34;

std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ReelInfo>>> reels() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->reelInfoVec : nullptr;
}

// Works in stage coordinates, as the pointer does. Left and top edges count, right and bottom do
// not: a box at x 100 with width 50 takes 100 but not 150, so neighbours sharing an edge do not
// both match.
bool inside(const platform::DisplayObject& o, double x, double y) {
    const auto* s = o.stage();
    if (!s) return false;
    const auto r = o.getBounds(s);
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

HireView::HireView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

// The stage handlers capture this and must not fire on a dead view, so they are removed here;
// endDrag takes away an icon still on the stage.
HireView::~HireView() {
    unregisterGuide();
    listenStage(false);
    endDrag();
    for (auto& p : panels_)
        if (p) p->destroy();
}

bool HireView::towerMode() { return Module::IsOpenModule(D::LostTowerModule); }
bool HireView::dungeonMode() { return Module::IsOpenModule(D::TeamRaidModule); }

void HireView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    if (!art) return;
    if (auto title = art->getChild<platform::MovieClip>("title_mc")) title->stop();
    // The art may lack a panel; its place in panels_ then stays null, which is why the other loops
    // test each pointer.
    for (int i = 0; i < PANELS; ++i) {
        auto panelArt = art->getChild<platform::DisplayObjectContainer>("zhen" + std::to_string(i));
        if (!panelArt) continue;
        panels_[static_cast<std::size_t>(i)] = std::make_unique<ZhenweiPanel>(panelArt);
        // One tap handler for the panel: its pieces (the card, the put area
        // over it, the backdrop) take the touches in turn.
        panelArt->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { tapPanel(i); });
    }
}

int HireView::grantedCount() const {
    auto list = reels();
    return list ? static_cast<int>(list->size()) : 0;
}

void HireView::updateReelPanel() {
    const bool tower = towerMode(), dungeon = dungeonMode();
    auto art = ui();
    auto title = art ? art->getChild<platform::MovieClip>("title_mc") : nullptr;
    if (!(tower && dungeon)) {
        if (title) title->gotoAndStop(1);
        listenStage(true);
    } else if (title) {
        title->gotoAndStop(2);
    }
    auto list = reels();
    for (int i = 0; i < PANELS; ++i) {
        auto& p = panels_[static_cast<std::size_t>(i)];
        if (!p) continue;
        if (list && static_cast<std::size_t>(i) < list->size()) {
            p->showContent((*list)[static_cast<std::size_t>(i)]);
            if (tower || dungeon) p->switchChuzhanBtn(tower);
        } else {
            p->showContent(nullptr);
        }
    }
}

void HireView::listenStage(bool on) {
    if (on) {
        // One set of handlers for the screen's life: one drag sends one swap.
        if (downId_ || !stage()) return;
        // Keeps the stage the handlers were added to, so that removal reaches the same one even
        // after the view has left it.
        stage_ = stage();
        downId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                           [this](platform::Event&) { press(stage_->pointerX(), stage_->pointerY()); });
        moveId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_MOVE,
                                           [this](platform::Event&) { move(stage_->pointerX(), stage_->pointerY()); });
        upId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) {
            releaseAt(stage_->pointerX(), stage_->pointerY());
        });
        return;
    }
    if (stage_) {
        for (auto id : {downId_, moveId_, upId_})
            if (id) stage_->removeEventListener(id);
    }
    downId_ = moveId_ = upId_ = 0;
    stage_ = nullptr;
}

// Gives the first panel whose put area holds the point, or -1 for none.
int HireView::panelAt(double x, double y) const {
    for (int i = 0; i < PANELS; ++i) {
        const auto& p = panels_[static_cast<std::size_t>(i)];
        if (p && p->putArea() && inside(*p->putArea(), x, y)) return i;
    }
    return -1;
}

// Starts a drag only on a granted slot and not while the dungeon module is open. With 3 slots
// granted, indices 0 to 2 can be picked up. A slot without a fighter can be dragged too; no
// creature is then drawn on the icon.
void HireView::press(double x, double y) {
    if (dungeonMode()) return;
    const int i = panelAt(x, y);
    if (i < 0 || i >= grantedCount() || !stage()) return;
    // Clears an icon left by a press whose release never arrived.
    endDrag();
    dragFrom_ = i;
    const auto& area = panels_[static_cast<std::size_t>(i)]->putArea();
    const auto r = area->getBounds(stage());
    dragIcon_ = std::make_shared<platform::Sprite>();
    dragIcon_->setName("dragIcon");
    // The transparent box gives the sprite the size of the put area. Mouse input is turned off
    // below so that the icon, lying under the pointer, does not take touches meant for the panels.
    dragIcon_->graphics().beginFill(0x000000, 0);
    dragIcon_->graphics().drawRect(0, 0, r.width, r.height);
    dragIcon_->graphics().endFill();
    dragIcon_->setMouseEnabled(false);
    dragIcon_->setMouseChildren(false);
    const auto& reel = panels_[static_cast<std::size_t>(i)]->reel();
    if (reel && reel->hasFighter && reel->fighter)
        GameLogic::IconServices::creature(reel->fighter->appr, 99000, *dragIcon_);
    dragIcon_->setPosition(x - ICON_OFFSET, y - ICON_OFFSET);
    stage()->addChild(dragIcon_);
}

void HireView::move(double x, double y) {
    if (dragIcon_) dragIcon_->setPosition(x - ICON_OFFSET, y - ICON_OFFSET);
}

void HireView::endDrag() {
    if (dragIcon_) {
        GameLogic::IconServices::clear(*dragIcon_);
        if (dragIcon_->parent()) dragIcon_->parent()->removeChild(*dragIcon_);
    }
    dragIcon_.reset();
}

// Without an icon no drag is running and the release is ignored. A drop outside the panels or on
// the starting one sends nothing. Dropping slot 0 on panel 2 requests a swap of 0 and 2 if at
// least 3 slots are granted; otherwise a warning opens.
void HireView::releaseAt(double x, double y) {
    if (!dragIcon_) return;
    const int from = dragFrom_;
    endDrag();
    dragFrom_ = -1;
    const int to = panelAt(x, y);
    if (to < 0 || to == from) return;
    if (to >= grantedCount()) {
        GameLogic::mathext::openWarning(WARNING_NOT_GRANTED);
        return;
    }
    // The mediator hides this spinner when the role information arrives.
    utils::LoadingBar::show();
    GameLogic::recruit::SwapZhenweiCntPtl request(from, to);
    GameLogic::SocketConnection::sendBin(request);
}

void HireView::tapPanel(int index) {
    const auto* p = panel(index);
    if (!p || !p->reel()) return;
    // An empty slot's panel is its add button.
    if (!p->reel()->hasFighter) {
        tapCard(index);
        return;
    }
    using GameLogic::recruit::SetReelOnBoardCntPtl;
    const auto& reel = *p->reel();
    // A board request goes out only for a slot not yet on that board, and it names the slot by
    // p->pos(), not by the panel index.
    if (towerMode() && !reel.onboard) {
        utils::LoadingBar::show();
        SetReelOnBoardCntPtl request(SetReelOnBoardCntPtl::MODE_TOWER, p->pos());
        GameLogic::SocketConnection::sendBin(request);
    }
    if (dungeonMode() && !reel.onTeamBoard) {
        utils::LoadingBar::show();
        SetReelOnBoardCntPtl request(SetReelOnBoardCntPtl::MODE_TEAM_DUNGEON, p->pos());
        GameLogic::SocketConnection::sendBin(request);
    }
}

void HireView::tapCard(int index) {
    const auto* p = panel(index);
    if (!p || p->cardFrame() != 2 || !p->reel()) return;
    // The bag's team-slot tabs follow the list order, as the panels do; the
    // slot's server position is another number (1 for the first slot).
    Module::CloseModule(D::HireModule);
    Module::OpenModule(D::RoleBagModule, com::makeRecord({{"zhenweiIndex", index}}));
}

void HireView::useGuides(client::TutorialPort* tutorial, std::shared_ptr<guide::GuideManager> runner) {
    tutorial_ = tutorial;
    runner_ = std::move(runner);
}

void HireView::registerGuide() {
    // unregisterGuide passes the same instanceName_ and inTutorial_, so the two calls have to stay
    // a pair.
    guide::registerTutorialScreen(tutorial_, instanceName_, inTutorial_, weak_from_this(),
                                  [this](const guide::GuideStep& step) {
                                      if (tutorial_) guideProcess(step);
                                  });
}

void HireView::unregisterGuide() { guide::unregisterTutorialScreen(instanceName_, inTutorial_); }

void HireView::guideProcess(const guide::GuideStep& data) {
    auto* screen = parent();
    // Steps with another subSeq are ignored, as are those that arrive without a runner or while
    // the view has no parent.
    if (data.subSeq != "剧情" || !runner_ || !screen) return;
    auto& drama = runner_->drama();
    drama.setTalkTxt(data.tips, {}, GameLogic::LayerManager::guideLayer().get());
    // One clear window over the talk panel, no pointer.
    const auto panel = drama.mc();
    std::optional<platform::Rectangle> window;
    // Measured in the coordinates of screen, the container the mask call is given. A talk panel
    // that has no parent leaves the window unset.
    if (panel && panel->parent()) window = panel->getBounds(screen);
    runner_->showScreenMask(window, 0.5, 0x000000, screen, guide::GuideManager::DEFAULT_MASK, std::nullopt, -1);
    drama.doAnimate();
}

}  // namespace hire
