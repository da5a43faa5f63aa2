/*
 * Keeps the display layers as one entry in the run's services: setup() fills it, the getters look
 * it up again on each call, and destroy() empties it. No layer pointer is cached here, so the
 * getters give null before setup(), after destroy() and outside a run.
 */
#include "client/GameLogic/layers/LayerManager.h"

#include "client/Const.h"
#include "client/GameLogic/layers/LayerServices.h"
#include "platform/loop/Services.h"

namespace GameLogic {
namespace {

// The run's stack; an empty one outside a run.
const Layers& layers() {
    // Static because a reference to it is returned; its pointers stay null.
    static const Layers none;
    const Layers* l = platform::lookupService<Layers>();
    return l ? *l : none;
}

}  // namespace

GameUILayer::GameUILayer() : holder_(std::make_shared<platform::Sprite>()) { addChild(holder_); }

void GameUILayer::destroy() {
    // A holder that was moved to another parent is left there. The pointer is cleared either way,
    // so a second call does nothing and holder() gives null from then on.
    if (holder_ && holder_->parent() == this) removeChild(*holder_);
    holder_.reset();
}

void LayerManager::setup(platform::DisplayObjectContainer& container) {
    Layers& l = platform::Services::current().ensure<Layers>();
    l.root = std::make_shared<platform::Sprite>();
    container.addChild(l.root);
    l.map = std::make_shared<platform::Sprite>();
    l.battle = std::make_shared<platform::Sprite>();
    l.ui = std::make_shared<GameUILayer>();
    l.story = std::make_shared<platform::Sprite>();
    l.guide = std::make_shared<platform::Sprite>();
    l.tips = std::make_shared<TipsUILayer>();
    l.hitArea = std::make_shared<platform::Sprite>();
    l.debug = std::make_shared<platform::Sprite>();
    l.debug->setMouseEnabled(false);
    // Children are drawn in the order they are added, so this list is the stacking order: a layer
    // named earlier lies beneath the later ones.
    for (const std::shared_ptr<platform::DisplayObject>& layer :
         std::initializer_list<std::shared_ptr<platform::DisplayObject>>{l.map, l.battle, l.ui, l.story, l.guide,
                                                                         l.tips, l.hitArea, l.debug})
        l.root->addChild(layer);
    if (client::Const::isDebug) platform::callService(&LayerServices::debugOverlay, *l.debug);
    // The stage is the root of the tree the layers are shown in.
    if (l.root->stage())
        if (auto* top = l.root->root(); top && top->asContainer()) top->asContainer()->setTabChildren(false);
}

void LayerManager::destroy() {
    Layers* run = platform::lookupService<Layers>();
    if (!run) return;
    Layers& l = *run;
    // Detaching the root takes the whole stack off the display at once; the steps below then give
    // up the references to the single layers.
    if (l.root) {
        if (auto* p = l.root->parent()) p->removeChild(*l.root);
        l.root.reset();
    }
    // Callers may still hold this layer through uiLayer(), so its holder is taken out explicitly
    // instead of being left to the destructor.
    if (l.ui) {
        l.ui->destroy();
        l.ui.reset();
    }
    if (l.tips) {
        l.tips->destroy();
        l.tips.reset();
    }
    l.map.reset();
    l.battle.reset();
    l.story.reset();
    l.guide.reset();
    l.hitArea.reset();
    l.debug.reset();
}

LayerManager::Layer LayerManager::mapLayer() { return layers().map; }
LayerManager::Layer LayerManager::battleLayer() { return layers().battle; }
std::shared_ptr<GameUILayer> LayerManager::uiLayer() { return layers().ui; }
LayerManager::Layer LayerManager::storyLayer() { return layers().story; }
LayerManager::Layer LayerManager::guideLayer() { return layers().guide; }
std::shared_ptr<TipsUILayer> LayerManager::tipsLayer() { return layers().tips; }
LayerManager::Layer LayerManager::hitAreaMasker() { return layers().hitArea; }
LayerManager::Layer LayerManager::debugLayer() { return layers().debug; }
LayerManager::Layer LayerManager::root() { return layers().root; }

platform::Stage* LayerManager::stage() { return layers().root ? layers().root->stage() : nullptr; }

platform::Point LayerManager::stageCenterPos() {
    // Dividing by 2.0 keeps the half pixel of an odd size: 1001 would give 500.5.
    return {client::Const::StageWidth / 2.0, client::Const::StageHeight / 2.0};
}

}  // namespace GameLogic
