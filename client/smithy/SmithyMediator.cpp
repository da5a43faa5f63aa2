/*
 * Stands between the forge's view, its proxy and the server. Request notifications become server
 * messages, and result notifications become view updates, sounds and the end of the loading bar.
 * The handlers are added in the constructor but the view is made in onRegister, so they look the
 * screen up at call time and check it for null. The three popups, two rule panels and the batch
 * panel, belong to this object and are dropped on closing and on destruction. The proxy is shared,
 * so closeMediator clears the locks it holds.
 */
#include "client/smithy/SmithyMediator.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/SmithyView.h"
#include "client/smithy/view/BaptizeBatchPanel.h"
#include "client/smithy/view/BaptizePanel.h"
#include "client/smithy/view/CastingPanel.h"
#include "client/smithy/view/ComposeRuleView.h"
#include "client/smithy/view/DecomposePanel.h"
#include "client/smithy/view/StrengthenPanel.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace smithy {

using Share = shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;
using GameLogic::mathext;
using utils::Module;
namespace s = GameLogic::smithy;
using P = SmithyProxy;

namespace {

// A missing record, key or item gives an empty guid. The callers do not test for it, so the
// request then goes out with the empty text.
std::string guidOf(const com::RecordPtr& body, const char* key) {
    if (!body || !body->has(key)) return {};
    auto item = body->value<GameLogic::ItemPtr>(key, nullptr);
    return item ? item->Guid() : std::string();
}

// T has to be the very type the sender posted. The result handlers pass -1 as fallback, which is
// neither 0 nor 1 and so lands in their branch for other results.
template <class T>
T bodyValue(platform::Notification& n, T fallback) {
    auto* v = n.bodyAs<T>();
    return v ? *v : fallback;
}

com::RecordPtr recordOf(platform::Notification& n) {
    auto* v = n.bodyAs<com::RecordPtr>();
    return v ? *v : nullptr;
}

// The bar goes up after the message is sent. The result handlers for strengthening, baptizing,
// saving and decomposing take it down again.
void send(GameLogic::IClientBinProtocol& request, bool spinner) {
    GameLogic::SocketConnection::sendBin(request);
    if (spinner) utils::LoadingBar::show();
}

}  // namespace

// The base gets a copy of body before the member is moved from it; bases are built before members,
// so firstBody_ can take the original.
SmithyMediator::SmithyMediator(com::RecordPtr body, std::shared_ptr<SmithyProxy> proxy, client::TutorialPort* tutorial)
    : basic::TypedMediator(std::string(NAME), body),
      proxy_(std::move(proxy)),
      tutorial_(tutorial),
      firstBody_(std::move(body)) {
    addHandlers();
}

SmithyMediator::~SmithyMediator() { dropPopups(); }

// Gives nullptr until onRegister has made the view, which is why the handlers test the result.
std::shared_ptr<SmithyView> SmithyMediator::screen() const { return std::dynamic_pointer_cast<SmithyView>(view); }

// The view needs shared_from_this, which works only once a shared_ptr owns this object, so it is
// made here and not in the constructor. It is added to the layer before openMediator asks it to
// show a panel. Missing art is logged and the view is made all the same.
void SmithyMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("smithy_ui") : nullptr;
    if (!art) platform::logWarning("forge: the art has no smithy_ui; the forge shows an empty panel");
    if (art) art->setName("smithy_ui");
    view = basic::BasicView::create<SmithyView>(shared_from_this(), art, *proxy_, tutorial_);
    if (layer) layer->addChild(view);
    openMediator(firstBody_);
}

void SmithyMediator::openMediator(com::RecordPtr body) {
    com::SoundPlayer::playBtnTiejiangpu();
    // A reopening without a body uses the one given at construction, so the forge shows that item
    // and type again. Without either key the panel gets no item and type 0.
    if (!body) body = firstBody_;
    GameLogic::ItemPtr item = body && body->has("item") ? body->value<GameLogic::ItemPtr>("item", nullptr) : nullptr;
    const int type = body && body->has("type") ? body->value<int>("type", 0) : 0;
    basic::BasicMediator::openMediator(body);
    if (auto v = screen()) v->showPanel(item, type);
    Module::SendNotification("FunctionControlerMediator_register",
                             com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(screen())},
                                              {"id", D::SmithyModuleID}}));
}

// Does nothing for a popup that is not there, so closeMediator and the destructor can both call
// it, one after the other.
void SmithyMediator::dropPopups() {
    if (rule_) rule_->destroy();
    rule_.reset();
    if (composeRule_) composeRule_->destroy();
    composeRule_.reset();
    if (batch_) batch_->release();
    batch_.reset();
}

void SmithyMediator::closeMediator() {
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    dropPopups();
    // The proxy outlives this mediator, so locks left in it would still be set at the next
    // opening. baptize_equip is dropped only together with locks; without them it stays.
    if (proxy_->hasLocks()) {
        proxy_->clearLocks();
        proxy_->baptize_equip.reset();
    }
    basic::BasicMediator::closeMediator();
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

// Requests come first, then the results of the server, then changes reported by other modules, and
// last the popups. The lambdas that capture this rely on the handlers not running after this
// object is gone.
void SmithyMediator::addHandlers() {
    // A strengthening and its preview: the equipment and the stone of the record.
    auto strengthen = [](platform::Notification& n, bool preview) {
        auto body = recordOf(n);
        const std::string equip = guidOf(body, "equip"), gem = guidOf(body, "gem");
        if (!preview) {
            s::ReqStrengthEquipCntPtl request(equip, gem, false);
            send(request, true);
        } else {
            s::ReqStrengthEquipPreviewCntPtl request(equip, gem);
            send(request, true);
        }
    };
    on(P::PROTOCOL_DOSTRENGTHEN, [strengthen](platform::Notification& n) { strengthen(n, false); });
    on(P::PROTOCOL_STRENGTHENPREVIEW, [strengthen](platform::Notification& n) { strengthen(n, true); });
    // An absent lockvec is sent as an empty list, and autobuy is true only when the record has the
    // key and its value is true.
    on(P::PROTOCOL_DOBAPTIZE, [](platform::Notification& n) {
        auto body = recordOf(n);
        std::vector<std::int32_t> locks;
        if (body && body->has("lockvec")) locks = body->value<std::vector<std::int32_t>>("lockvec", {});
        const bool autobuy = body && body->has("autobuy") && body->value<bool>("autobuy", false);
        s::ReqBaptizeItemCntPtl request(guidOf(body, "equip"), locks, autobuy);
        send(request, true);
    });
    on(P::PROTOCOL_SAVEBAPTIZE, [](platform::Notification& n) {
        s::ReqSaveBaptizeItemCntPtl request(guidOf(recordOf(n), "equip"));
        send(request, true);
    });
    on(P::PROTOCOL_DECOMPOSE, [](platform::Notification& n) {
        auto body = recordOf(n);
        // Without a list nothing is sent and no bar is shown.
        if (!body || !body->has("arr")) return;
        const auto guids = body->value<std::vector<std::string>>("arr", {});
        // The request is given views into guids, not copies, so guids has to live until the send
        // on the next line is done.
        s::ReqDecomposeCntPtl request(std::vector<std::string_view>(guids.begin(), guids.end()));
        send(request, true);
    });
    // The two batch requests go out without the loading bar, and unlike the single ones they are
    // dropped when there is no record.
    on(P::PROTOCOL_BATCHBAPTIZE_REQ, [](platform::Notification& n) {
        auto body = recordOf(n);
        if (!body) return;
        s::RequestBatchBaptizeCntPtl request(body->value<std::string>("guid", ""),
                                             body->value<std::vector<std::int32_t>>("items", {}),
                                             body->value<bool>("isAutoBuy", false));
        send(request, false);
    });
    on(P::PROTOCOL_BATCHBAPTIZE_SELECT_REQ, [](platform::Notification& n) {
        auto body = recordOf(n);
        if (!body) return;
        s::RequestBatchSelectCntPtl request(body->value<std::string>("guid", ""), body->value<int>("pos", 0));
        send(request, false);
    });
    on(P::PROTOCOL_DOSTRENGTHEN_DONE, [this](platform::Notification& n) {
        auto v = screen();
        // 0 is success and 1 a failed attempt; both reset the panel and have their own sound. Any
        // other value, such as 2 or the fallback -1, leaves the panel as it is, plays nothing, and
        // is only logged.
        const int result = bodyValue<int>(n, -1);
        if (v && (result == 0 || result == 1)) v->resetStrength(result);
        if (result == 0)
            com::SoundPlayer::playBtnQianghuachenggong();
        else if (result == 1)
            com::SoundPlayer::playBtnQianghuashibai();
        if (result != 0)
            platform::logInfo("forge: the server reports the strengthening failed (" + std::to_string(result) + ")");
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_DOBAPTIZE_DONE, [this](platform::Notification& n) {
        auto v = screen();
        const int result = bodyValue<int>(n, -1);
        // Here any result but 0 plays the failure sound, so a 2 that stays silent after
        // strengthening is heard here.
        if (result == 0) {
            if (v) v->resetBaptize();
            com::SoundPlayer::playBtnQianghuachenggong();
        } else {
            com::SoundPlayer::playBtnQianghuashibai();
        }
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_SAVEBAPTIZE_DONE, [this](platform::Notification& n) {
        auto v = screen();
        // This body is a bool, not a result number; false or no body only takes the bar down.
        if (bodyValue<bool>(n, false)) {
            mathext::openWarning(530);
            if (v) v->resetBaptize();
        }
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_DECOMPOSE_DONE, [this](platform::Notification& n) {
        auto v = screen();
        // The panel's effect and the success cue only on success; a refusal
        // keeps the list.
        const int result = bodyValue<int>(n, -1);
        if (result == 0) {
            mathext::openWarning(540);
            if (v) v->resetDecompose();
            com::SoundPlayer::playBtnQianghuachenggong();
        } else {
            com::SoundPlayer::playBtnQianghuashibai();
        }
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_DECOMPOSE_MONEY, [this](platform::Notification& n) {
        auto v = screen();
        // The decompose panel may not be there, so it is tested apart from the screen. A missing
        // amount shows as 0.
        if (v && v->decomposeMc()) v->decomposeMc()->setRestitutionCoin(bodyValue<int>(n, 0));
    });
    // Nothing acts on the element stars.
    on(P::EVENT_Element_LevelUp_Star, [] {});
    on(P::PROTOCOL_INLAY_DONE, [this] {
        auto v = screen();
        // The forge's socket result, or the workshop's set and removal results
        // (the same name): the socket tab reads its own equipment again.
        if (v) v->resetInlayGem();
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_FORGE_EQUIP_RES, [this] {
        auto v = screen();
        utils::LoadingBar::hide();
        if (v && v->castingMc()) v->castingMc()->updateCasting();
    });
    on(P::PROTOCOL_CAST_EQUIP_RES, [this](platform::Notification& n) {
        auto v = screen();
        const int result = bodyValue<int>(n, -1);
        utils::LoadingBar::hide();
        // The bag page is refreshed whatever the result; the casting panel is reset only for 0 and
        // 1.
        if (v) v->updateBag(v->currentPage());
        if (v && (result == 0 || result == 1)) v->resetGodcast(result);
        if (result == 0)
            com::SoundPlayer::playBtnQianghuachenggong();
        else if (result == 1)
            com::SoundPlayer::playBtnQianghuashibai();
    });
    on(P::PROTOCOL_COMPOSEGEM_DONE, [this](platform::Notification& n) {
        auto v = screen();
        const int result = bodyValue<int>(n, -1);
        // 0 is success and plays float 3, 1 is failure and plays float 4. Other values show a
        // warning instead. The bag is refreshed in all three cases.
        if (result == 0) {
            if (v) v->playFloat(3);
            com::SoundPlayer::playBtnHechengchenggong();
        } else if (result == 1) {
            if (v) v->playFloat(4);
            com::SoundPlayer::playBtnQianghuashibai();
        } else {
            mathext::openWarning(4);
        }
        if (v) v->updateBag(v->currentPage());
        utils::LoadingBar::hide();
    });
    on(Share::PROTOCOL_COMPOSE_DONE, [this](platform::Notification& n) {
        auto v = screen();
        auto body = recordOf(n);
        const int rst = body ? body->value<int>("rst", -1) : -1;
        // The numbers run the other way from the gem result above: here 1 is success and 0
        // failure. A 1 plays float 3 here but float 4 there, so the two handlers cannot share
        // their branches.
        if (rst == 0) {
            if (v) v->playFloat(4);
            com::SoundPlayer::playBtnQianghuashibai();
        } else if (rst == 1) {
            if (v) v->playFloat(3);
            com::SoundPlayer::playBtnHechengchenggong();
        } else {
            mathext::openWarning(4);
        }
        if (v) v->updateBag(v->currentPage());
        utils::LoadingBar::hide();
    });
    on(P::PROTOCOL_BATCHBAPTIZE_RESP, [this](platform::Notification& n) {
        auto body = recordOf(n);
        // The batch panel exists from its first opening until dropPopups; a reply outside that
        // time is ignored.
        if (batch_ && body) batch_->updateData(body->value<std::vector<s::BaptizeItemProps>>("props", {}));
    });
    on(P::PROTOCOL_BATCHBAPTIZE_SAVE_RESP, [this](platform::Notification& n) {
        auto body = recordOf(n);
        if (batch_ && body && body->value<bool>("isSaved", false)) {
            batch_->onSavedRecived();
            utils::LoadingBar::hide();
        }
    });
    on(P::PROTOCOL_BATCHBAPTIZE_NEED, [this](platform::Notification& n) {
        auto v = screen();
        utils::LoadingBar::hide();
        auto body = recordOf(n);
        if (v && v->strengthenMc() && body)
            v->strengthenMc()->showBatchConfirm(body->value<int>("level", 0), body->value<int>("money", 0));
    });
    // Another screen over the forge holds it while open (the card exchange, the
    // fortune cat, the mall).
    auto covered = [this](platform::Notification& n, bool opened) {
        auto v = screen();
        auto* other = n.bodyAs<std::shared_ptr<basic::BasicMediator>>();
        // The notice about this mediator's own opening or closing is skipped, since it would
        // disable the forge itself.
        if (!v || !other || !*other || other->get() == this) return;
        const std::string& who = (*other)->mediatorName();
        if (who == "CardExchangeMediator" || who == "FortuneCatMediator" || who == "MallMediator") {
            v->setEnable(!opened);
            // The compose rule is added to the layer, not to the view, so disabling the view does
            // not hide it. It is hidden on opening only; closing the other screen just enables the
            // view.
            if (composeRule_ && opened) composeRule_->setVisible(false);
        }
    };
    on(Module::Module_Opened, [covered](platform::Notification& n) { covered(n, true); });
    on(Module::Module_Closed, [covered](platform::Notification& n) { covered(n, false); });
    on(P::EVENT_DRAG_REMOVE, [this](platform::Notification& n) {
        auto v = screen();
        auto* slot = n.bodyAs<GameLogic::ItemLabel*>();
        if (v && slot) v->clearEquipLabels(*slot);
    });
    on(Share::PlayerPropertySrvPtl_UPDATE, [this] {
        auto v = screen();
        if (v) v->updateBaseInfo();
    });
    on(Share::ToCntBagItemOut_UPDATE, [this] {
        auto v = screen();
        // The strengthen panel and the bag page are two displays of the items, so both are
        // refreshed when the bag changes.
        if (v && v->strengthenMc()) v->strengthenMc()->updateBagItems();
        if (v) v->updateBag(v->currentPage());
    });
    on(Share::ITEM_PROPERTY_CHANGE, [this](platform::Notification& n) {
        auto v = screen();
        auto body = recordOf(n);
        auto item =
            body ? std::dynamic_pointer_cast<GameLogic::EquipItem>(body->value<GameLogic::ItemPtr>("item", nullptr))
                 : nullptr;
        // The changed item is compared by guid because it may be another object than the one the
        // panel holds. The proxy's pointer is replaced along with the panel's item, so that the
        // next showBatchPanel starts from the new one.
        if (batch_ && item && batch_->equip() && batch_->equip()->Guid() == item->Guid()) {
            proxy_->baptize_equip = item;
            batch_->onChangeProperty(item);
        }
        // Only a visible strengthen panel is refreshed here, unlike after a bag change, where it
        // is enough that the panel exists.
        if (v && v->strengthenMc() && v->strengthenMc()->visible()) {
            v->strengthenMc()->updateBagItems();
            v->updateBag(v->currentPage());
        }
    });
    on(P::EVENT_STRENGTHENPRE_BATCH_END, [this] {
        auto v = screen();
        if (v) v->setTabsEnabled(true);
    });
    on(P::EVENT_SHOW_INLAYRULE, [this] { showInlayRule(); });
    on(P::EVENT_SHOW_COMPOSERULE, [this] { showComposeRule(); });
    on(P::EVENT_SHOW_BATCH, [this] { showBatchPanel(); });
}

// Needs a chosen equipment and a layer, otherwise nothing opens. The panel is made once and kept
// until dropPopups; a later opening reuses it and clears the old selection before the item is set.
// It is made even when its art is missing, with a warning in the log.
void SmithyMediator::showBatchPanel() {
    if (!proxy_->baptize_equip || !layer) return;
    if (!batch_) {
        std::shared_ptr<platform::DisplayObjectContainer> art =
            picker ? picker->getSprite("smithy_BatchBaptizePanel") : nullptr;
        if (!art) platform::logWarning("forge: the art has no smithy_BatchBaptizePanel");
        if (art) art->setName("smithy_BatchBaptizePanel");
        // The callback looks the screen and its baptize panel up when it runs, since either may be
        // absent by then. It captures this, which holds because the panel is owned by this
        // mediator.
        batch_ = std::make_unique<BaptizeBatchPanel>(art, *proxy_, [this] {
            if (auto v = screen(); v && v->baptizeMc()) v->baptizeMc()->updateLocks();
        });
    } else {
        batch_->clearSelection();
    }
    batch_->setParent(*layer);
    batch_->setItem(proxy_->baptize_equip, false);
}

// The panel is built anew at each call, after the old one is destroyed, so two never lie on the
// layer together. Without art or layer the old one is gone and nothing replaces it. The bar is
// taken down on both paths.
void SmithyMediator::showInlayRule() {
    utils::LoadingBar::show();
    if (rule_) rule_->destroy();
    rule_.reset();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("inlay_rule") : nullptr;
    if (!art) platform::logWarning("forge: the art has no inlay_rule");
    if (art && layer) {
        art->setName("inlay_rule");
        layer->addChild(art);
        rule_ = std::make_unique<GameLogic::RulePanel>(art);
        rule_->updateData();
        rule_->show();
    }
    utils::LoadingBar::hide();
}

// Works like showInlayRule, but the view gets no updateData call before it is shown. The member is
// also what the handler for covering screens hides, so it must be null whenever no rule view was
// built.
void SmithyMediator::showComposeRule() {
    utils::LoadingBar::show();
    if (composeRule_) composeRule_->destroy();
    composeRule_.reset();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("compose_rule") : nullptr;
    if (!art) platform::logWarning("forge: the art has no compose_rule");
    if (art && layer) {
        art->setName("compose_rule");
        layer->addChild(art);
        composeRule_ = std::make_unique<ComposeRuleView>(art);
        composeRule_->show();
    }
    utils::LoadingBar::hide();
}

}  // namespace smithy
