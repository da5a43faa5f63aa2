#include "client/pet/PetMediator.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetView.h"
#include "client/pet/panel/PetBatchFeedPanel.h"
#include "client/pet/panel/PetFeedPanel.h"
#include "client/pet/panel/PetTransPanel.h"
#include "client/pet/panel/PetUpgradePanel.h"
#include "client/pet/petroom/net/PetRoomMessages.h"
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
    if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r && (*r)->has("item"))
        return (*r)->value<GameLogic::ItemPtr>("item", nullptr);
    if (auto* i = n.bodyAs<GameLogic::ItemPtr>()) return *i;
    return nullptr;
}

}  // namespace

PetMediator::PetMediator(com::RecordPtr body, client::TutorialPort* tutorial)
    : basic::BasicMediator(std::string(NAME), std::move(body)), tutorial_(tutorial) {}

PetMediator::~PetMediator() { releaseBatch(); }

std::shared_ptr<PetView> PetMediator::panel() const { return std::dynamic_pointer_cast<PetView>(view); }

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
    view = basic::BasicView::create<PetView>(std::static_pointer_cast<PetMediator>(shared_from_this()), art);
    if (layer) layer->addChild(view);
    view->setVisible(false);
    isHide = true;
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
    Module::SendNotification(
        "FunctionControlerMediator_register",
        com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)}, {"id", PetModuleID}}));
}

void PetMediator::releaseBatch() {
    if (batch_) batch_->release();
    batch_.reset();
}

void PetMediator::closeMediator() {
    if (closing_) return;
    closing_ = true;
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    releaseBatch();
    isRemoveCommand = true;
    basic::BasicMediator::closeMediator();
}

std::vector<std::string> PetMediator::listNotificationInterests() const {
    return {std::string(PetProxy::ENSURE_THE_TARGET),
            std::string(PetProxy::RECIVE_TIMES),
            std::string(TEAM_INFO),
            std::string(ShareDataProxy::ToCntBagItemIn_UPDATE),
            std::string(ShareDataProxy::ITEM_PROPERTY_CHANGE),
            std::string(PetProxy::CONTRACTCELL),
            std::string(ShareDataProxy::RESOURCE_GOLD_CHANGE),
            std::string(ShareDataProxy::RESOURCE_COIN_CHANGE),
            std::string(ShareDataProxy::RESOURCE_PETCHAKELA_CHANGE),
            std::string(PetProxy::OPEN_BATCHFEED),
            std::string(PetProxy::DROP_ITEM),
            std::string(PetProxy::FEED_UNDERSTOOD),
            std::string(PetProxy::FEED_GOTOMALL),
            std::string(PetProxy::PETCARD_ITEM_CHANG),
            std::string(utils::ModuleDefined::MessageBoxWarnOpen)};
}

void PetMediator::handleNotification(platform::Notification& n) {
    auto v = panel();
    if (!v) return;
    const std::string& name = n.name();
    auto trans = v->_transPanel;
    auto upgrade = v->_upgradePanel;
    auto feed = v->_feedPanel;
    if (name == PetProxy::ENSURE_THE_TARGET) {
        if (trans && trans->visible())
            if (auto* species = n.bodyAs<std::shared_ptr<utils::Petvo>>()) trans->setTarget(*species);
    } else if (name == PetProxy::RECIVE_TIMES) {
        if (trans && trans->visible())
            if (auto* times = n.bodyAs<int>()) trans->updateNeedCoinTf(*times);
        utils::LoadingBar::hide();
    } else if (name == TEAM_INFO) {
        v->updatePetCar();
        if (upgrade && upgrade->visible()) {
            auto proxy = petProxy();
            if (proxy && proxy->curReelComposeIndex >= 0) {
                const auto pets = proxy->reelPets();
                const auto at = static_cast<std::size_t>(proxy->curReelComposeIndex);
                if (at < pets.size() && pets[at]) upgrade->onResult(pets[at]);
            }
            upgrade->bag().onUpdateBag();
        }
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::ToCntBagItemIn_UPDATE || name == ShareDataProxy::ITEM_PROPERTY_CHANGE) {
        v->updatePetCar();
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
    } else if (name == PetProxy::CONTRACTCELL) {
        auto* info = n.bodyAs<std::shared_ptr<ReciveContractInfo>>();
        if (isHide) openMediator();
        if (info && *info) v->updateContractCell(**info);
        playCue("pet_feed_up_mp3");
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::RESOURCE_GOLD_CHANGE || name == ShareDataProxy::RESOURCE_COIN_CHANGE) {
        v->updateCoinAndGold();
    } else if (name == ShareDataProxy::RESOURCE_PETCHAKELA_CHANGE) {
        v->updateLockNum();
    } else if (name == PetProxy::OPEN_BATCHFEED) {
        if (!batch_) batch_ = PetBatchFeedPanel::create(*this);
        if (batch_ && layer) {
            batch_->setParent(layer);
            batch_->setEmptyContractNumber(feed ? feed->getEmptyContractNum() : 0);
        }
    } else if (name == PetProxy::DROP_ITEM) {
        auto* body = n.bodyAs<com::RecordPtr>();
        if (upgrade && body && *body) {
            const auto& r = **body;
            upgrade->dropItem(
                r.value<double>("x", 0), r.value<double>("y", 0),
                std::dynamic_pointer_cast<GameLogic::PetItem>(r.value<GameLogic::ItemPtr>("item", nullptr)),
                r.value<bool>("isDrag", true));
        }
    } else if (name == PetProxy::FEED_UNDERSTOOD) {
        auto* body = n.bodyAs<com::RecordPtr>();
        auto pet =
            body && *body
                ? std::dynamic_pointer_cast<GameLogic::PetItem>((*body)->value<GameLogic::ItemPtr>("pet", nullptr))
                : nullptr;
        if (feed && pet) {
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
    } else if (name == PetProxy::FEED_GOTOMALL) {
        releaseBatch();
        Module::OpenModule(utils::ModuleDefined::MallModule);
    } else if (name == utils::ModuleDefined::MessageBoxWarnOpen) {
        // A warning (a refusal of the server or a check of the tab) ends an automatic transform run.
        if (trans) trans->refused();
    } else if (name == PetProxy::PETCARD_ITEM_CHANG) {
        if (trans && trans->visible())
            if (auto pet = std::dynamic_pointer_cast<GameLogic::PetItem>(itemOf(n))) trans->update(pet);
        utils::LoadingBar::hide();
    }
}

}  // namespace pet
