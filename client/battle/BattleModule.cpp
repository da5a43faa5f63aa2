/*
 * Opens, plays, replays and tears down the battle screen. The command makes the proxy and the
 * mediator; on registration the mediator creates the view, puts it on a layer and opens it, which
 * builds the scene from the flow's entries. The view owns the scene, while the BattleProgress
 * found in the run's services holds the battle data, so a replay can clear the scene and set it up
 * again. The mediator looks up the flow and view at each use and checks them for null.
 */
#include "client/battle/BattleModule.h"

#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/Module.h"
#include "client/battle/BattleProgress.h"
#include "client/ports/SoundPort.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace battle {

namespace {
constexpr std::string_view kReplay = "BattleMediator_battleReplay";
constexpr std::string_view kZhankai = "BattleMediator_ZHANKAI_SKILLPROMC";
constexpr std::string_view kClimbInfo = "protocol_updateclimbinfo";
constexpr std::string_view kNativeClose = "NativeCloseGame";
constexpr std::string_view kNativeLaunch = "NativeLaunchGame";
}  // namespace

BattleView::BattleView(std::shared_ptr<basic::BasicMediator> mediator, BattleProgress& flow)
    : basic::BasicView(std::move(mediator)), flow_(flow) {
    maskAlpha = 0;
}

// Covers a view destroyed without onRemove; releasing twice does no harm.
BattleView::~BattleView() { releaseScene(); }

void BattleView::setup(proto::EntryList entries) {
    auto self = std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this());
    // The effect tables are read on the first battle and kept for the run.
    flow_.tables.parseSkill(flow_.outbox().configXml("skillEffectCfg.xml").get());
    flow_.tables.parseBuff(flow_.outbox().configXml("buffEffectCfg.xml").get());
    scene_ = flow_.createScene(run().loop());
    // The stage width in the layers' own unscaled units: 1200 at scale 1.5 gives 800. While either
    // value is not yet positive the design width is used, which also avoids dividing by zero.
    const double visible = utils::Module::scaleX() > 0 && utils::Module::stageWidth() > 0
                               ? utils::Module::stageWidth() / utils::Module::scaleX()
                               : BattleLayers::DESIGN_WIDTH;
    scene_->layers().setup(self, visible);
    scene_->setup(std::move(entries));
}

// Pauses the playback and returns the function that resumes it. The result is empty when there was
// nothing to pause, so the caller must test it before calling.
std::function<void()> BattleView::pauseBehindExitBox() {
    ActionListPlayer* player = scene_ ? scene_->actionListPlayer() : nullptr;
    // A playback that waits already (a change of fighters) is left to its own resume.
    if (!player || player->isPaused()) return {};
    player->pausePlay();
    std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
    BattleScene* paused = scene_.get();
    return [this, alive, paused] {
        // The box may be answered after the view has gone or its scene was replaced. The weak
        // pointer is tested first, because scene_ may only be read while the view lives; the scene
        // comparison then keeps a different scene from being resumed.
        if (alive.expired() || scene_.get() != paused) return;
        if (ActionListPlayer* p = scene_->actionListPlayer()) p->continuePlay();
    };
}

void BattleView::releaseScene() {
    if (!scene_) return;
    // The scene is cleared while its layers still exist, then the layers, and only then is the
    // scene freed.
    scene_->clear();
    scene_->layers().clear();
    scene_.reset();
}

BattleMediator::BattleMediator(com::RecordPtr body, platform::Services& run)
    : basic::BasicMediator(std::string(NAME), std::move(body)), run_(run) {}

// Null when the run has no battle flow; callers check for it.
BattleProgress* BattleMediator::flow() const { return run_.find<BattleProgress>(); }

BattleView* BattleMediator::battleView() const { return dynamic_cast<BattleView*>(view.get()); }

std::vector<std::string> BattleMediator::listNotificationInterests() const {
    return {std::string(kReplay), std::string(kZhankai), std::string(kNativeClose), std::string(kNativeLaunch),
            std::string(kClimbInfo)};
}

void BattleMediator::handleNotification(platform::Notification& n) {
    BattleProgress* f = flow();
    BattleView* v = battleView();
    if (n.name() == kReplay) {
        if (!f || !v || !v->scene()) return;
        if (auto* s = sound()) s->playBackgroundMusic(NAME);
        f->replayStarted();
        // The old playback is cleared and the player's position reset before setup, so that the
        // same battle data starts again from the beginning.
        v->scene()->clear();
        f->player.resetCurPos();
        // The replay releases the previous playback's steps and converts the
        // same entries again.
        v->scene()->setup({f->player.BattleData()});
    } else if (n.name() == kZhankai) {
        if (v && v->scene() && v->scene()->UI()) v->scene()->UI()->zhankaiSkillProp();
    } else if (n.name() == kNativeLaunch) {
        // The battle music is not restarted while the result module is open.
        if (!utils::Module::IsOpenModule("FightResultModule"))
            if (auto* s = sound()) s->playBackgroundMusic(NAME);
    } else if (n.name() == kClimbInfo) {
        if (v && v->scene() && v->scene()->UI()) v->scene()->UI()->updateTowerNums();
    }
}

void BattleMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    BattleProgress* f = flow();
    // Without the flow no view is made, so battleView gives null and the later steps skip their
    // work.
    if (!f) {
        platform::logWarning("battle: the battle module opened without the battle flow; nothing to play");
        return;
    }
    view = basic::BasicView::create<BattleView>(shared_from_this(), *f);
    view->removeMaskBG();
    // A layer that was already set is kept; the battle layer is only the default.
    if (!layer) layer = GameLogic::LayerManager::battleLayer();
    if (layer) layer->addChild(view);
    openMediator();
    // Reported last, once the view is on its layer and openMediator has built the scene.
    f->battleModuleInitCompleted();
}

void BattleMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    utils::LoadingBar::hide();
    BattleProgress* f = flow();
    if (auto* v = battleView(); v && f) {
        // A scene that exists already is kept, so opening again does not restart the battle.
        if (!v->scene()) v->setup(f->initEntries());
        // Fast play runs at 60 frames per second; closeMediator puts the rate back to 30.
        if (f->fastPlay) f->setFrameRate(60);
    }
}

void BattleMediator::closeMediator() {
    if (auto p = std::dynamic_pointer_cast<BattleProxy>(utils::Module::RetrieveProxy(BattleProxy::NAME)))
        p->disposeBattlePng();
    basic::BasicMediator::closeMediator();
    if (BattleProgress* f = flow()) f->setFrameRate(30);
}

void BattleMediator::onRemove() {
    // The scene is released before the base class's removal and before the player's data is
    // dropped below.
    if (auto* v = battleView()) v->releaseScene();
    basic::BasicMediator::onRemove();
    if (BattleProgress* f = flow()) f->player.destory();
}

void BattleCommand::execute(platform::Notification& n) {
    // This type only frees the pictures and returns, so the base command does not go on to handle
    // it. With no proxy registered the cast gives null and nothing is done.
    if (n.type() == DISPOSE_BATTLE_PNG) {
        if (auto p = std::dynamic_pointer_cast<BattleProxy>(utils::Module::RetrieveProxy(BattleProxy::NAME)))
            p->disposeBattlePng();
        return;
    }
    basic::BasicCommand::execute(n);
}

std::shared_ptr<basic::BasicProxy> BattleCommand::createProxy() { return std::make_shared<BattleProxy>(); }

std::shared_ptr<basic::BasicMediator> BattleCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<BattleMediator>(std::move(body), run_);
}

}  // namespace battle
