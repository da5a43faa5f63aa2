/*
 * Builds the pet screen hidden, requests its contract state and from then on turns notifications
 * into calls on the view and its panels. The handlers are bound at construction, but
 * handleNotification lets them through when a view exists, which is why they use panel() without a
 * null check. Panels are reached through the view, and several are updated just while visible; the
 * proxy supplies the pets for the team refresh. The batch-feed popup is held here instead, and is
 * released on closing, on the way to the mall and in the destructor.
 */
#include "client/pet/PetMediator.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetView.h"
#include "client/pet/net/PetRoomMessages.h"
#include "client/pet/view/PetBatchFeedPanel.h"
#include "client/pet/view/PetFeedPanel.h"
#include "client/pet/view/PetTransPanel.h"
#include "client/pet/view/PetUpgradePanel.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace pet {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

constexpr std::string_view TEAM_INFO = "const_get_roleinfo";

// The item of a bag push's body ({item}).
GameLogic::ItemPtr itemOf(platform::Notification& n) {
    // A record that has the key settles the matter, even if its item is null; the bare item is
    // tried for other bodies.
    if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r && (*r)->has("item"))
        return (*r)->value<GameLogic::ItemPtr>("item", nullptr);
    if (auto* i = n.bodyAs<GameLogic::ItemPtr>()) return *i;
    return nullptr;
}

}  // namespace

PetMediator::PetMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::TypedMediator(std::string(NAME), std::move(body)), tutorial_(tutorial) {
    addHandlers();
}

PetMediator::~PetMediator() { releaseBatch(); }

std::shared_ptr<PetView> PetMediator::panel() const { return std::dynamic_pointer_cast<PetView>(view); }

// Null when no proxy of that name is registered or it has another type, so callers have to test
// the result.
std::shared_ptr<PetProxy> PetMediator::petProxy() const {
    return std::dynamic_pointer_cast<PetProxy>(Module::RetrieveProxy(PetProxy::NAME));
}

void PetMediator::playCue(std::string_view cue) {
    if (auto* s = sound()) s->playEffect(cue);
}

void PetMediator::onRegister() {
    inModuleManager = true;
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("pet_mainui") : nullptr;
    if (!art) platform::logWarning("pet house: the art has no pet_mainui; the house shows an empty frame");
    if (art) art->setName("pet_mainui");
    // shared_from_this needs a shared owner, so the view is built here and not in the constructor.
    // Null art is passed on after the warning.
    view = basic::BasicView::create<PetView>(std::static_pointer_cast<PetMediator>(shared_from_this()), art);
    if (layer) layer->addChild(view);
    view->setVisible(false);
    // Marks the screen as not yet opened; the CONTRACTCELL handler reads this flag to decide
    // whether to call openMediator.
    isHide = true;
    // The request goes out after the view is in place, because notifications that arrive without a
    // view are dropped and the opening hangs on this reply.
    PetAllInfoReqProtocol request(PetRoomIds::RequestFreshType);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show(true);
}

void PetMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    utils::LoadingBar::hide();
    auto v = panel();
    if (!v) return;
    v->setVisible(true);
    v->updatePetCar();
    // The view is handed over as a guide component once it is visible and its car is filled.
    Module::SendNotification(
        "FunctionControlerMediator_register",
        com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)}, {"id", PetModuleID}}));
}

// Can be called repeatedly: after the first call batch_ is null, and OPEN_BATCHFEED creates a new
// popup when needed.
void PetMediator::releaseBatch() {
    if (batch_) batch_->release();
    batch_.reset();
}

void PetMediator::closeMediator() {
    // The flag is set before any notification goes out and is not cleared again, so a nested or
    // second close returns at once instead of repeating the teardown.
    if (closing_) return;
    closing_ = true;
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    releaseBatch();
    isRemoveCommand = true;
    basic::BasicMediator::closeMediator();
}

void PetMediator::handleNotification(platform::Notification& n) {
    // Every handler works on the screen: none runs while it is not there.
    if (panel()) basic::TypedMediator::handleNotification(n);
}

void PetMediator::addHandlers() {
    on<std::shared_ptr<utils::Petvo>>(PetProxy::ENSURE_THE_TARGET,
                                      [this](const std::shared_ptr<utils::Petvo>& species) {
                                          if (auto trans = panel()->_transPanel; trans && trans->visible())
                                              trans->setTarget(species);
                                      });
    on<int>(PetProxy::RECIVE_TIMES, [this](int times) {
        if (auto trans = panel()->_transPanel; trans && trans->visible()) trans->updateNeedCoinTf(times);
        utils::LoadingBar::hide();
    });
    on(TEAM_INFO, [this] {
        auto v = panel();
        v->updatePetCar();
        if (auto upgrade = v->_upgradePanel; upgrade && upgrade->visible()) {
            auto proxy = petProxy();
            // A negative index means no reel is chosen. reelPets keeps null entries for empty
            // reels, so the index still matches the reel; an index past the end or an empty reel
            // brings no result.
            if (proxy && proxy->curReelComposeIndex >= 0) {
                const auto pets = proxy->reelPets();
                const auto at = static_cast<std::size_t>(proxy->curReelComposeIndex);
                if (at < pets.size() && pets[at]) upgrade->onResult(pets[at]);
            }
            upgrade->bag().onUpdateBag();
        }
        utils::LoadingBar::hide();
    });
    // A record with the item, or the item itself.
    auto itemChanged = [this](platform::Notification& n) {
        auto v = panel();
        auto upgrade = v->_upgradePanel;
        auto trans = v->_transPanel;
        v->updatePetCar();
        // An item that is not a pet casts to null: the car, the upgrade data and the lock count
        // are still refreshed, but no result is shown and no cue plays.
        auto pet = std::dynamic_pointer_cast<GameLogic::PetItem>(itemOf(n));
        if (upgrade && upgrade->visible()) {
            upgrade->updateDatas();
            if (pet) {
                upgrade->onResult(pet);
                playCue("hechengchenggong_mp3");
            }
        }
        if (pet && trans && trans->visible()) trans->update(pet);
        v->updateLockNum();
        utils::LoadingBar::hide();
    };
    on(ShareDataProxy::ToCntBagItemIn_UPDATE, itemChanged);
    on(ShareDataProxy::ITEM_PROPERTY_CHANGE, itemChanged);
    on<std::shared_ptr<ReciveContractInfo>>(PetProxy::CONTRACTCELL, [this](const auto& info) {
        // The first reply opens the screen before its cells are filled; info may be null, and then
        // just the cue and the spinner are handled.
        if (isHide) openMediator();
        if (info) panel()->updateContractCell(*info);
        playCue("pet_feed_up_mp3");
        utils::LoadingBar::hide();
    });
    on(ShareDataProxy::RESOURCE_GOLD_CHANGE, [this] { panel()->updateCoinAndGold(); });
    on(ShareDataProxy::RESOURCE_COIN_CHANGE, [this] { panel()->updateCoinAndGold(); });
    on(ShareDataProxy::RESOURCE_PETCHAKELA_CHANGE, [this] { panel()->updateLockNum(); });
    on(PetProxy::OPEN_BATCHFEED, [this] {
        // The popup is created once and reused. Parent and free contract count are set again at
        // each opening, with 0 as the count while there is no feed panel.
        if (!batch_) batch_ = PetBatchFeedPanel::create(*this);
        if (batch_ && layer) {
            auto feed = panel()->_feedPanel;
            batch_->setParent(layer);
            batch_->setEmptyContractNumber(feed ? feed->getEmptyContractNum() : 0);
        }
    });
    on<com::RecordPtr>(PetProxy::DROP_ITEM, [this](const com::RecordPtr& body) {
        // Missing fields fall back to position 0, 0, a null pet and isDrag true, so a sender that
        // leaves out isDrag is treated as dragging.
        if (auto upgrade = panel()->_upgradePanel; upgrade && body) {
            const auto& r = *body;
            upgrade->dropItem(
                r.value<double>("x", 0), r.value<double>("y", 0),
                std::dynamic_pointer_cast<GameLogic::PetItem>(r.value<GameLogic::ItemPtr>("item", nullptr)),
                r.value<bool>("isDrag", true));
        }
    });
    on<com::RecordPtr>(PetProxy::FEED_UNDERSTOOD, [this](const com::RecordPtr& body) {
        auto pet = body ? std::dynamic_pointer_cast<GameLogic::PetItem>(body->value<GameLogic::ItemPtr>("pet", nullptr))
                        : nullptr;
        if (auto feed = panel()->_feedPanel; feed && pet) {
            // Looks for a cell that is open and holds no skill. Cells (open, 7), (open, 0) give
            // true and lead to onComfirmUnderStand(0); (open, 7), (closed, 0) give false, so the
            // pet goes to doClickUnderStander with the cue.
            bool emptyOpen = false;
            if (pet->pc && pet->pc->skillCell)
                for (const auto& c : *pet->pc->skillCell) emptyOpen = emptyOpen || (c.open && c.skillid == 0);
            if (emptyOpen) {
                feed->onComfirmUnderStand(0);
            } else {
                feed->doClickUnderStander(pet);
                playCue("pet_skill_open_mp3");
            }
        }
        utils::LoadingBar::hide();
    });
    on(PetProxy::FEED_GOTOMALL, [this] {
        // The popup hangs on the layer and not on the view, so it is taken down explicitly before
        // the mall opens.
        releaseBatch();
        Module::OpenModule(utils::ModuleDefined::MallModule);
    });
    // A warning (a refusal of the server or a check of the tab) ends an automatic transform run.
    on(utils::ModuleDefined::MessageBoxWarnOpen, [this] {
        // Visibility is not tested here, unlike in the other transform handlers, so a panel that
        // is hidden is told of the refusal as well.
        if (auto trans = panel()->_transPanel) trans->refused();
    });
    on(PetProxy::PETCARD_ITEM_CHANG, [this](platform::Notification& n) {
        // The item is unpacked just when the transform panel is showing; the spinner goes away in
        // either case.
        if (auto trans = panel()->_transPanel; trans && trans->visible())
            if (auto pet = std::dynamic_pointer_cast<GameLogic::PetItem>(itemOf(n))) trans->update(pet);
        utils::LoadingBar::hide();
    });
}

}  // namespace pet
