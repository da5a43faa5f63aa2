/*
 * Builds the card workshop's screen on registration and turns notifications into calls on its
 * panels. Card pushes are matched by Guid against the proxy's curCard, so changes to other cards
 * leave the advance and level-up panels alone. The open tab then decides which panel receives the
 * card. One picker is created on first use, reused for later openings and destroyed when the
 * mediator closes, is removed or dies. The picker's mode is remembered at opening, because closing
 * needs it to tell where the choice goes.
 */
#include "client/cardUpgrade/CardUpgradeMediator.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/cardUpgrade/CardUpgradeView.h"
#include "client/cardUpgrade/view/CardAdvancedPanel.h"
#include "client/cardUpgrade/view/CardBagPanel.h"
#include "client/cardUpgrade/view/CardResolvePanel.h"
#include "client/cardUpgrade/view/CardUpgradePanel.h"
#include "client/com/load/LoadPicker.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"

namespace cardUpgrade {

namespace {

using utils::Module;
using D = utils::ModuleDefined;
using Share = shareDataModule::ShareDataProxy;
using P = CardUpgradeProxy;

}  // namespace

CardUpgradeMediator::CardUpgradeMediator(com::RecordPtr body, platform::Services& run)
    : basic::BasicMediator(std::string(NAME), std::move(body)), run_(run), sound_(client::soundOf(run)) {}

// The port is looked up once in the constructor and may be null; the cue is then skipped.
void CardUpgradeMediator::playSound(std::string_view cue) {
    if (sound_) sound_->playEffect(cue);
}

// The picker's callback holds a bare this, so the picker must not outlive the mediator.
CardUpgradeMediator::~CardUpgradeMediator() { destroyPicker(); }

// Null until onRegister has built the view, and it stays null when the proxy was missing; callers
// check it.
std::shared_ptr<CardUpgradeView> CardUpgradeMediator::panel() const {
    return std::dynamic_pointer_cast<CardUpgradeView>(view);
}

CardUpgradeProxy* CardUpgradeMediator::cuProxy() const { return dynamic_cast<CardUpgradeProxy*>(proxy().get()); }

// The order matters: the view joins the layer hidden, openMediator chooses the tab and hides the
// loading bar, and only then does the view become visible. Without a proxy it returns before the
// bar is shown, so no spinner is left behind.
void CardUpgradeMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto* proxy = cuProxy();
    if (!proxy) {
        platform::logWarning("card workshop: no CardUpgradeProxy is registered; the screen does not open");
        return;
    }
    // A layer that is already set is kept; the UI layer is only the fallback.
    if (!layer) layer = GameLogic::LayerManager::uiLayer();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("card_upgrade") : nullptr;
    if (!art) platform::logWarning("card workshop: the art has no card_upgrade; the screen shows an empty panel");
    utils::LoadingBar::show();
    view = basic::BasicView::create<CardUpgradeView>(shared_from_this(), art, *proxy);
    view->setVisible(false);
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
    view->setVisible(true);
}

// A missing body, or one without the keys, opens page 0 with item id 0. The view is handed to the
// guide last, after its page has been chosen.
void CardUpgradeMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    auto v = panel();
    if (!v) return;
    int page = 0, itemId = 0;
    if (body) {
        page = body->value<int>("page", 0);
        itemId = body->value<int>("itemID", 0);
    }
    v->showPanel(page, itemId);
    utils::LoadingBar::hide();
    if (auto* g = run_.lookup<guide::GuideManager>()) g->registerComponent(v);
}

// The guide drops the view and the picker goes before the base class closes the mediator. The main
// UI is reopened only when the current scene is the default one.
void CardUpgradeMediator::closeMediator() {
    if (auto* g = run_.lookup<guide::GuideManager>(); g && panel()) g->unregister(*panel());
    destroyPicker();
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    basic::BasicMediator::closeMediator();
}

// Destroys the picker again in case removal comes without closeMediator; a second call finds
// nothing to do.
void CardUpgradeMediator::onRemove() {
    destroyPicker();
    if (auto v = panel()) v->releaseView();
    basic::BasicMediator::onRemove();
}

// Resetting the pointer makes repeated calls harmless and lets the next openPicker build a fresh
// picker.
void CardUpgradeMediator::destroyPicker() {
    if (picker_) picker_->destroy();
    picker_.reset();
}

// Keep this list in step with the branches of handleNotification: each name here has its branch
// there, and a new branch needs its name here to be reached.
std::vector<std::string> CardUpgradeMediator::listNotificationInterests() const {
    return {std::string(Share::PlayerPropertySrvPtl_UPDATE),
            std::string(Share::CONST_GET_ROLEINFO),
            std::string(Share::ITEM_PROPERTY_CHANGE),
            std::string(Share::PROTOCOL_COMPOSE_DONE),
            std::string(P::CONST_OPEN_TIPS),
            std::string(P::CONST_OPEN_CARDBAG),
            std::string(P::CONST_CLOSE_CARDBAG),
            std::string(P::PROTOCOL_RESOLVE_RES),
            std::string(P::ONE_KEY_RESOLVE)};
}

// The bar is hidden before any check, so even a notification that is then ignored ends the wait. A
// body of another type than RecordPtr is treated as no body. Tab 0 is the level-up panel, while
// tabs 1 and 2 share the advance panel, which is told the tab number.
void CardUpgradeMediator::handleNotification(platform::Notification& n) {
    utils::LoadingBar::hide();
    auto v = panel();
    auto* proxy = cuProxy();
    if (!v || !proxy) return;
    com::RecordPtr body;
    if (const auto* r = n.bodyAs<com::RecordPtr>()) body = *r;
    const int tab = v->currentTab();
    const auto& name = n.name();
    if (name == Share::PlayerPropertySrvPtl_UPDATE) {
        v->updateBase();
    } else if (name == Share::CONST_GET_ROLEINFO) {
        // No card is read from this notification, so the target is searched for among the player's
        // reels. A target that lies in the bag matches none of them, and neither cue nor redraw
        // follows.
        if (!proxy->curCard || (tab != 1 && tab != 2)) return;
        auto player = utils::CommonUtils::GetPlayer();
        if (!player || !player->reelInfoVec) return;
        for (const auto& reel : *player->reelInfoVec)
            if (reel && reel->cardItem && reel->cardItem->Guid() == proxy->curCard->Guid()) {
                playSound(ADVANCED_SOUND);
                v->advancePanel->setItem(reel->cardItem, tab);
                return;
            }
    } else if (name == Share::ITEM_PROPERTY_CHANGE) {
        // Here the changed item comes in the body. An item that is not a FighterCard casts to null
        // and is ignored.
        if (!body || !proxy->curCard || (tab != 1 && tab != 2)) return;
        const auto* item = body->get<GameLogic::ItemPtr>("item");
        auto card = item ? std::dynamic_pointer_cast<GameLogic::FighterCard>(*item) : nullptr;
        if (!card || card->Guid() != proxy->curCard->Guid()) return;
        playSound(ADVANCED_SOUND);
        v->advancePanel->setItem(card, tab);
    } else if (name == Share::PROTOCOL_COMPOSE_DONE) {
        if (!body || !proxy->curCard) return;
        const auto* item = body->get<GameLogic::ItemPtr>("item");
        auto card = item ? std::dynamic_pointer_cast<GameLogic::FighterCard>(*item) : nullptr;
        if (!card || card->Guid() != proxy->curCard->Guid()) return;
        playSound(UPGRADED_SOUND);
        // Empties the shared vector in place before the panel takes the levelled card, so everyone
        // holding the same list sees the selection gone.
        proxy->selection().clear();
        if (tab == 0) {
            v->upgradePanel->setItem(card);
            v->upgradePanel->playAllSlotEffect();
        } else {
            v->advancePanel->setItem(card, tab);
        }
    } else if (name == P::CONST_OPEN_TIPS) {
        // Two checks are needed: the key may be absent, or present with a null pointer.
        const auto* cfg = body ? body->get<std::shared_ptr<utils::CardMatLinkCfg>>("cfg") : nullptr;
        if (cfg && *cfg) v->openTips(**cfg);
    } else if (name == P::CONST_OPEN_CARDBAG) {
        openPicker(body);
    } else if (name == P::CONST_CLOSE_CARDBAG) {
        closePicker(body);
    } else if (name == P::PROTOCOL_RESOLVE_RES) {
        v->resolvePanel->updateData(0);
        // A refused resolve rebuilds the list as well, without the success cue.
        if (body && body->value<bool>("suc", false)) playSound(RESOLVED_SOUND);
        // Runs after a refusal too, so the one-key panel closes either way.
        v->resolvePanel->closeOneKeyPanel();
    } else if (name == P::ONE_KEY_RESOLVE) {
        v->resolvePanel->oneKeySend();
    }
}

// Shows the picker for one choice. If its art is not loaded nothing is created, and the next
// request tries again.
void CardUpgradeMediator::openPicker(const com::RecordPtr& body) {
    auto* proxy = cuProxy();
    if (!proxy) return;
    if (!picker_) {
        auto art = run_.ensure<platform::SymbolTable>().createSprite("card_bag");
        if (!art) {
            platform::logWarning("card workshop: the picker art (card_bag) is not loaded; no picker opens");
            return;
        }
        picker_ = std::make_unique<CardBagPanel>(art, run_, std::dynamic_pointer_cast<CardUpgradeProxy>(this->proxy()),
                                                 [this] {
                                                     if (auto* g = run_.lookup<guide::GuideManager>()) g->nextStep();
                                                 });
    }
    // Mode, experience and selection must be in place before updateData, as the reused picker
    // still carries the values of its last opening. The selection list is shared with the sender,
    // not copied; without one in the body, the proxy keeps its present list.
    pickerMode_ = body ? body->value<int>("type", 1) : 1;
    picker_->type = pickerMode_;
    picker_->addExp = body ? body->value<int>("addExp", 0) : 0;
    if (body)
        if (const auto* list = body->get<std::shared_ptr<std::vector<ViceCardInfo>>>("selecAry"); list && *list)
            proxy->selectList = *list;
    picker_->updateData();
    if (layer) picker_->setParent(*layer);
    if (auto* g = run_.lookup<guide::GuideManager>()) g->nextStep();
}

// Applies the choice according to the mode stored by openPicker; the closing body does not carry
// the mode. Without a picker or a view nothing happens.
void CardUpgradeMediator::closePicker(const com::RecordPtr& body) {
    auto v = panel();
    if (!picker_ || !v) return;
    // Feeding returns experience and a material list, which stays null when the body has none. The
    // other modes return one card, and a body without a FighterCard hands a null card to the
    // panel.
    if (pickerMode_ == FEED) {
        v->upgradePanel->addExp(picker_->addExp);
        std::shared_ptr<std::vector<ViceCardInfo>> list;
        if (body)
            if (const auto* l = body->get<std::shared_ptr<std::vector<ViceCardInfo>>>("list")) list = *l;
        v->upgradePanel->updateCardList(list);
    } else {
        std::shared_ptr<GameLogic::FighterCard> card;
        if (body)
            if (const auto* c = body->get<GameLogic::ItemPtr>("curCard"))
                card = std::dynamic_pointer_cast<GameLogic::FighterCard>(*c);
        if (pickerMode_ == TARGET) {
            v->upgradePanel->setItem(card);
            v->upgradePanel->updateCardList();
        } else {
            v->advancePanel->setItem(card, v->currentTab());
        }
    }
    // The picker is taken down but kept, so the next opening reuses it.
    picker_->remove();
}

}  // namespace cardUpgrade
