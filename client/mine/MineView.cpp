/*
 * Runs the mine's main screen on art whose children are found by name: the area choice, the
 * private tile, the role bar and two effects. Presses leave through the MineActions callbacks, and
 * the mediator answers by calling the switching and updating methods. The view does not store the
 * area, so methods that depend on it receive it as an argument. Effects run as tweens whose
 * callbacks check alive_ before touching the view.
 */
#include "client/mine/MineView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/basic/Module.h"
#include "client/mine/view/MineDialog.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/InteractiveObject.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace mine {

namespace art = GameLogic::art;

MineView::MineView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                   MineActions actions, client::RoleBarPort* roleBars, client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(ui)),
      actions_(std::move(actions)),
      roleBars_(roleBars),
      tutorial_(tutorial) {}

MineView::~MineView() {
    // Revoked before anything is released, so a tween callback that still runs finds its watch
    // expired and returns.
    alive_.revoke();
    release();
}

void MineView::initialize() {
    basic::BasicView::initialize();
    auto* a = ui().get();
    if (!a) return;
    // Builds the press handler of one area. Area 0, the way back, skips both the effect check and
    // the hiding of the tutorial mask.
    auto area = [this](int s) {
        return [this, s] {
            // An entrance does nothing while its effect still shows.
            if (s > 0 && !effectResting()) return;
            if (s > 0 && tutorial_) tutorial_->hideMask();
            if (actions_.switchArea) actions_.switchArea(s);
        };
    };
    privateBtn_ = buttons_.add(a, "privateEnterBtn", area(1));
    publicBtn_ = buttons_.add(a, "publicEnterBtn", area(2));
    backBtn_ = buttons_.add(a, "backBtn", area(0));
    auto bar = art::box(a, "mine_bar");
    buttons_.add(bar.get(), "phBtn", [this] {
        if (actions_.buy) actions_.buy();
    });
    buttons_.add(bar.get(), "QuestionBtn", [this] {
        if (actions_.help) actions_.help();
    });
    art::show(a->getChildByName("assistantBtn"), false);
    enterEff_ = a->getChildByName("enterEff");
    if (enterEff_) {
        // Alpha 0 is what effectResting takes as finished, so the entrances work from the start.
        // The clip must not take touches, or it would block the buttons beneath it.
        enterEff_->setAlpha(0);
        if (auto c = std::dynamic_pointer_cast<platform::InteractiveObject>(enterEff_)) c->setMouseEnabled(false);
    }
    for (const char* g : {"guid1", "guid2"})
        if (auto c = std::dynamic_pointer_cast<platform::InteractiveObject>(a->getChildByName(g)))
            c->setMouseEnabled(false);
    plunderEff_ = a->getChildByName("plunder_effect");
    if (plunderEff_) {
        plunderEff_->setVisible(false);
        if (auto c = std::dynamic_pointer_cast<platform::InteractiveObject>(plunderEff_)) c->setMouseEnabled(false);
    }
    // The press passes on the tile's current record, and nothing happens while the tile has none.
    if (auto clip = art::box(a, "private_mc"))
        privateTile_ = std::make_unique<MineTile>(clip, 0, actions_.viewer, [this](MineTile& t) {
            if (t.vo() && actions_.pressed) actions_.pressed(t.vo());
        });
    if (auto r = art::box(a, "roleUI"); r && roleBars_) roleUI_ = roleBars_->make(r);
    // Only a warning: the missing parts stay null and are tested wherever they are used.
    if (!privateBtn_ || !publicBtn_ || !backBtn_ || !privateTile_)
        platform::logWarning("silver mine: its art lacks an entrance, the back button or the private tile");
    updatePlayer();
    if (roleUI_) roleUI_->update(getBoundRect());
    // Starts on the area choice with both areas hidden; the mediator then switches to the area it
    // was opened with.
    switchMineArea(0);
}

// Called by the mediator's close and again by the destructor, so the flag lets it run once. The
// button pointers are cleared together with buttons_, and later calls find them null.
void MineView::release() {
    if (released_) return;
    released_ = true;
    if (enterEff_) platform::Tween::killTweensOf(platform::TweenTarget::object(enterEff_));
    if (plunderEff_) platform::Tween::killTweensOf(platform::TweenTarget(plunderEff_));
    buttons_.clear();
    backBtn_ = privateBtn_ = publicBtn_ = nullptr;
    if (privateTile_) privateTile_->destroy();
    privateTile_.reset();
    if (roleUI_) roleUI_->release();
    roleUI_.reset();
}

void MineView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    utils::Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

bool MineView::onBackKey() {
    // Inside an area the back key goes back to the area choice, as its button does.
    if (backBtn_ && backBtn_->visible()) {
        if (actions_.switchArea) actions_.switchArea(0);
        return true;
    }
    return basic::BasicView::onBackKey();
}

void MineView::setEnable(bool enabled) {
    for (const auto& b : {backBtn_, privateBtn_, publicBtn_})
        if (b) b->setEnabled(enabled);
}

std::shared_ptr<platform::DisplayObjectContainer> MineView::publicContainer() const {
    return art::box(ui().get(), "public_container");
}

// Entering area 1 leaves the public container as it was, and entering area 2 leaves the private
// map and tile. This relies on passing through area 0, which hides them all, between the two.
void MineView::switchMineArea(int area) {
    auto* a = ui().get();
    if (!a) return;
    if (privateBtn_) privateBtn_->setVisible(area == 0);
    if (publicBtn_) publicBtn_->setVisible(area == 0);
    art::show(a->getChildByName("DragSp"), area == 0);
    if (area == 0 || area == 1) {
        art::show(a->getChildByName("private_map"), area == 1);
        art::show(a->getChildByName("private_mc"), area == 1);
    }
    if (area == 0 || area == 2) art::show(a->getChildByName("public_container"), area == 2);
    if (backBtn_) backBtn_->setVisible(area != 0);
    art::show(closeBtn(), area == 0);
    art::show(a->getChildByName("mine_bar"), area != 1);
}

// Only the first private mine has a tile, so further records are not shown.
void MineView::updateMinesInfo(const std::vector<MineVoPtr>& privateMines, int area) {
    if (!privateTile_) return;
    // An empty private list leaves the tile without a record.
    privateTile_->setVo(privateMines.empty() ? nullptr : privateMines.front());
    const auto& vo = privateTile_->vo();
    // The tile's animation is removed when the record's guid is not the viewer's own.
    if (area == 1 && vo && actions_.viewer && vo->guid != actions_.viewer().roleId) privateTile_->removeAni();
}

void MineView::updateBaseInfo(std::int32_t plunderTimes) {
    art::setText(art::field(art::box(ui().get(), "mine_bar").get(), "leftTimesTf"), std::to_string(plunderTimes));
}

void MineView::updatePlayer() {
    auto player = utils::CommonUtils::GetPlayer();
    if (roleUI_ && player) roleUI_->updatePlayer(player->baseInfo);
}

void MineView::updateTime(int index, double seconds, int area) {
    // The mediator reports every private slot, but only index 0 has a tile, and only while area 1
    // is chosen.
    if (area == 1 && index == 0 && privateTile_) privateTile_->updateTime(seconds);
}

void MineView::showPlunderEff() {
    if (!plunderEff_ || released_) return;
    const auto target = platform::TweenTarget(plunderEff_);
    // A repeated call starts over: the running fade is ended and the alpha goes back to 0.
    platform::Tween::killTweensOf(target);
    plunderEff_->setAlpha(0);
    plunderEff_->setVisible(true);
    // Fades in for 0.3 s, holds for 0.6 s and fades out for 0.5 s, so the clip is hidden after
    // about 1.4 s.
    platform::Tween::to(target, 0.3, platform::TweenVars().alpha(1).onComplete([this, alive = alive_.watch()] {
        if (alive.expired() || !plunderEff_) return;
        platform::Tween::to(platform::TweenTarget(plunderEff_), 0.5,
                            platform::TweenVars().delay(0.6).alpha(0).onComplete([this, alive2 = alive_.watch()] {
                                if (!alive2.expired() && plunderEff_) plunderEff_->setVisible(false);
                            }));
    }));
}

bool MineView::plunderEffShown() const { return plunderEff_ && plunderEff_->visible() && plunderEff_->alpha() > 0; }

// Missing art counts as resting; otherwise the entrances would never react.
bool MineView::effectResting() const { return !enterEff_ || enterEff_->alpha() <= 0; }

void MineView::showEnterEff(int area) {
    if (!enterEff_) return;
    platform::Tween::killTweensOf(platform::TweenTarget::object(enterEff_));
    enterEff_->setAlpha(0);
    // Area 1 shows the effect mirrored. Taking the absolute value first keeps repeated calls from
    // flipping it back: 1.5 becomes -1.5 for area 1, stays so on a second call, and returns to 1.5
    // for area 2.
    enterEff_->setScaleX(area == 1 ? -std::abs(enterEff_->scaleX()) : std::abs(enterEff_->scaleX()));
    // For the way back the effect is just cut off, since the mediator's cover hides that change.
    if (area <= 0) return;
    platform::Tween::to(platform::TweenTarget::object(enterEff_), 0.6,
                        platform::TweenVars().alpha(1).onComplete([this, alive = alive_.watch()] {
                            if (alive.expired() || !enterEff_) return;
                            platform::Tween::to(platform::TweenTarget::object(enterEff_), 0.4,
                                                platform::TweenVars().alpha(0));
                        }));
}

// Steps are matched by their exact subSeq text. A step whose target does not exist, such as the
// occupy button with no dialog open, shows no mask.
void MineView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    std::shared_ptr<platform::DisplayObject> target;
    if (data.subSeq == "私人矿") {
        target = privateBtn_ ? privateBtn_->skin : nullptr;
    } else if (data.subSeq == "矿区域") {
        target = privateTile_ ? privateTile_->clip() : nullptr;
    } else if (data.subSeq == "占领按钮") {
        auto* d = dialog ? dialog() : nullptr;
        target = d && d->occupyBtn() ? d->occupyBtn()->skin : nullptr;
    } else if (data.subSeq == "剧情") {
        // This step points at no object, so the mask gets no rectangle and the tips are also shown
        // as dialogue.
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
        return;
    }
    // The bounds are taken in the layer's coordinates because the mask is shown on that layer.
    if (target) tutorial_->showMask(layer, {target->getBounds(layer), 0.5, 0, 0, data.tips});
}

}  // namespace mine
