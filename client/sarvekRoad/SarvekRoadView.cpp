/*
 * Builds the road screen from its art, fills it from the proxy's state and takes it apart again.
 * initialize shows the spinner and keeps the road hidden; updateLevelInfo, given the first road
 * state, draws the stations, reveals the road and hides the spinner. Button taps leave through the
 * callbacks in viewActions_ or as a notification through actions_, so the view sends no request
 * itself. Art parts may be absent, which is why the panels are tested before use. Callbacks that
 * can outlive the view check alive_, which release revokes.
 */
#include "client/sarvekRoad/SarvekRoadView.h"

#include "client/GameLogic/guide/GuideStep.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/BasicMediator.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/TutorialPort.h"
#include "client/sarvekRoad/SarvekRoadProxy.h"
#include "client/sarvekRoad/view/RoadPanels.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"

namespace sarvekRoad {

namespace {
template <class T>
void detach(const std::shared_ptr<T>& d) {
    // The caller's shared pointer keeps the object alive after its parent lets go of it. A null
    // pointer or an object without a parent is left alone.
    if (auto* p = d ? d->parent() : nullptr) p->removeChild(*d);
}
}  // namespace

SarvekRoadView::SarvekRoadView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> art, RoadActions& actions,
                               RoadViewActions viewActions, SarvekRoadProxy& proxy, client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(art)),
      actions_(actions),
      viewActions_(std::move(viewActions)),
      proxy_(proxy),
      tutorial_(tutorial) {
    setName(std::string(INSTANCE_NAME));
}

// Covers a view destroyed without an explicit release; after an earlier release this call returns
// at once.
SarvekRoadView::~SarvekRoadView() { release(); }

void SarvekRoadView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    // Without art no panel, scroll view or button is made, and the spinner is not shown.
    if (!a) return;
    auto area = art::box(a, "scrollArea");
    content_ = art::box(area.get(), "content");
    if (content_) {
        content_->setVisible(false);
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_HORIZONTAL);
        } catch (const std::exception& e) {
            // scroll_ stays null after a failure and the road is still drawn, so each later use
            // tests the pointer.
            platform::logWarning(std::string("expedition road: the road does not scroll: ") + e.what());
        }
    } else {
        platform::logWarning("expedition road: the art has no scrollArea/content; no station is shown");
    }
    utils::LoadingBar::show();
    // The callback looks at scroll_ when it is called, not now. It therefore answers false when no
    // scroll view could be made, and also once release has reset it.
    level_ = std::make_unique<SarvekLevelPanel>(content_, actions_, [this] { return scroll_ && scroll_->isChange(); });
    // Wraps a button's action so that it does nothing after release or when the mediator supplied
    // no function. The wrapper holds a watch on alive_ and tests it before touching the captured
    // view.
    const auto guarded = [alive = alive_.watch()](std::function<void()> f) {
        return [alive, f = std::move(f)] {
            if (!alive.expired() && f) f();
        };
    };
    // The popups leave the screen until they are asked for.
    const auto popup = [&](std::string_view name) {
        // p keeps the popup alive once it is off the screen. When the art lacks it, null is
        // returned, its panel is not built and the matching show method does nothing.
        auto p = art::box(a, name);
        if (p) detach(p);
        return p;
    };
    if (auto rules = popup("sarvek_rule")) rules_ = std::make_unique<GameLogic::PopupView>(rules, true);
    if (auto check = popup("check_award")) checkAward_ = std::make_unique<SarvekCheckAwardPanel>(check, actions_);
    if (auto get = popup("get_award")) getAward_ = std::make_unique<SarvekGetAwardPanel>(get, actions_);
    buttons_.add(a, "ruleBtn", guarded([this] {
                     if (rules_) rules_->setParent(*this, {}, true);
                 }));
    buttons_.add(a, "exchangeBtn", guarded(viewActions_.openDepot));
    buttons_.add(a, "resetBtn", guarded(viewActions_.reset));
    buttons_.add(a, "myStationBtn", guarded([this] {
                     // The spinner goes up before the notification, so that a listener answering
                     // it at once can still take the spinner down.
                     if (actions_.showLoading) actions_.showLoading();
                     actions_.notify(SarvekRoadProxy::CONST_SHOW_CHECKSTATION, std::pair<int, int>{1, 0});
                 }));
    buttons_.add(art::box(a, "coin_mc").get(), "addCoinBtn", guarded(viewActions_.addCoin));
    buttons_.add(art::box(a, "gold_mc").get(), "addGoldBtn", guarded(viewActions_.addGold));
    buttons_.add(art::box(a, "eng_mc").get(), "addEngBtn", guarded(viewActions_.addVigour));
    art::setText(art::field(a, "numTf"), "");
    art::setText(art::field(a, "resetTf"), "");
    updateBase();
}

void SarvekRoadView::updateBase() {
    const auto* a = ui().get();
    // A getter that was not supplied counts as 0, so the vigour text would read "0/0" with both
    // missing.
    const auto value = [](const std::function<int()>& f) { return f ? f() : 0; };
    art::setText(art::field(art::box(a, "coin_mc").get(), "coinTf"),
                 utils::CommonUtils::changeNumber(value(viewActions_.silver)));
    art::setText(art::field(art::box(a, "gold_mc").get(), "goldTf"),
                 utils::CommonUtils::changeNumber(value(viewActions_.gold)));
    art::setText(art::field(art::box(a, "eng_mc").get(), "engTf"),
                 std::to_string(value(viewActions_.vigour)) + "/" + std::to_string(value(viewActions_.maxVigour)));
}

void SarvekRoadView::updateTimes(std::int32_t rebornTime, std::int32_t resetTime) {
    const auto* a = ui().get();
    art::setText(art::field(a, "numTf"), std::to_string(rebornTime));
    art::setText(art::field(a, "resetTf"), std::to_string(resetTime));
}

void SarvekRoadView::updateLevelInfo(const std::vector<ExpeditionGuarder>& guarders, std::int32_t currentID,
                                     std::int32_t canReceive) {
    if (level_) level_->updateData(guarders, currentID, canReceive);
    // The stations must be laid out first, since areaPos is read from the updated panel. The sign
    // is turned because the content moves against the view: an areaPos of 300 gives a position of
    // -300.
    if (scroll_ && level_) scroll_->setPosition(-level_->areaPos());
    if (content_) content_->setVisible(true);
    utils::LoadingBar::hide();
}

void SarvekRoadView::getAwardRes(std::int32_t id) {
    if (!level_) return;
    auto pick = picker();
    std::shared_ptr<platform::MovieClip> effect;
    if (pick) effect = std::dynamic_pointer_cast<platform::MovieClip>(pick->getSprite("sarvekbox_eff"));
    if (!effect) platform::logInfo("expedition road: the art has no sarvekbox_eff; the box opens without its effect");
    // A null effect is passed on as well, leaving the panel to open the box without it. The
    // closing callback redraws from the proxy's values at that moment rather than from copies
    // taken here, so messages that arrive while the effect plays are included.
    level_->playOpenBoxEff(effect, proxy_.guarders, id, [this, alive = alive_.watch()] {
        if (alive.expired()) return;
        updateLevelInfo(proxy_.guarders, proxy_.currentID, proxy_.canReceive);
    });
}

void SarvekRoadView::showCheckAward(const std::vector<ExpeditionAward>& awards) {
    if (!checkAward_) return;
    // The rewards are filled in before the panel joins the screen, so it never appears with the
    // previous station's contents.
    checkAward_->updateAward(awards);
    checkAward_->setParent(*this, {}, true);
}

void SarvekRoadView::showGetAward(const ExpeditionGuarder& station) {
    if (!getAward_) return;
    getAward_->updateAward(station);
    getAward_->setParent(*this, {}, true);
}

void SarvekRoadView::guideProcess(const guide::GuideStep& data) {
    auto* parentLayer = parent();
    if (!tutorial_ || !parentLayer) return;
    const auto over = [&](const std::shared_ptr<platform::DisplayObject>& target) {
        // The bounds are taken in the parent layer's coordinates because the mask is laid on that
        // layer, not on this view. A missing target shows no mask.
        if (target) tutorial_->showMask(parentLayer, {target->getBounds(parentLayer), 0.5, 0, 0, data.tips});
    };
    if (data.subSeq == "关卡") {
        auto first = level_ ? level_->FirstLevel() : nullptr;
        if (first && first->enabled()) over(first->skin);
    } else if (data.subSeq == "剧情") {
        tutorial_->showMask(parentLayer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
    } else if (data.subSeq == "宝箱") {
        // Only with no panel over the road: the view then holds its dim and its art alone.
        if (level_ && level_->firstBox() && numChildren() < 4) over(level_->firstBox());
    } else if (data.subSeq == "挑战") {
        if (viewActions_.challenge) over(viewActions_.challenge());
    }
}

void SarvekRoadView::release() {
    if (released_) return;
    // Set before any teardown, so a nested or later call returns immediately.
    released_ = true;
    // Revoked first, so that button actions and the box effect's callback still held elsewhere
    // find the view gone while its members are being reset.
    alive_.revoke();
    buttons_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (rules_) rules_->release();
    rules_.reset();
    if (checkAward_) {
        checkAward_->releaseMask();
        checkAward_->releaseSlots();
        checkAward_->release();
    }
    checkAward_.reset();
    if (level_) level_->destroy();
    level_.reset();
    if (getAward_) {
        getAward_->releaseSlots();
        getAward_->release();
    }
    getAward_.reset();
    content_.reset();
    // The base class releases last, after the panels and the scroll view built on its art have
    // been dropped.
    basic::BasicView::release();
}

}  // namespace sarvekRoad
