/*
 * Turns tip notifications into tips on the UI layer, and tip button clicks into server requests.
 * handleNotification routes by name: item clicks go to openTip, which takes the item from the
 * record and lets makeTip choose the class, while button words go to onAction, which passes the
 * item to a handler. At most one item tip, skill icon tip, skill panel and rename panel is held at
 * a time. onRegister comes first, since it starts loading the art that openTip needs. Callbacks
 * that can run late either carry a copy of tips_ or check a watch on alive_ before touching the
 * mediator.
 */
#include "client/tip/TipMediator.h"

#include <typeinfo>

#include "client/Const.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/recruit/RecruitRequests.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadType.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/ports/ChangeNamePort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/tip/TipProxy.h"
#include "client/tip/TipSend.h"
#include "client/tip/net/TipRequests.h"
#include "client/tip/view/BaseTip.h"
#include "client/tip/view/CardTip.h"
#include "client/tip/view/ComposeTips.h"
#include "client/tip/view/EquipTip.h"
#include "client/tip/view/ItemTips.h"
#include "client/tip/view/PetSoulGemTips.h"
#include "client/tip/view/SkillIconTip.h"
#include "client/tip/view/SkillTips.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"

namespace tip {

using GameLogic::Item;
using GameLogic::ItemPtr;
using GameLogic::mathext;
using GameLogic::recruit::PetReelRequest;
using GameLogic::recruit::SetFighterToReelCntPtl;
using utils::CommonUtils;
using utils::Module;
using Share = shareDataModule::ShareDataProxy;

namespace {

// The result is borrowed from the body, so it is valid only while the notification lives. Null
// stands both for a body of another type and for an empty record pointer.
const com::Record* recordOf(const std::any& body) {
    if (const auto* r = std::any_cast<com::RecordPtr>(&body)) return r->get();
    return nullptr;
}

// The record is asked once per stored pointer type, so an item filed under a type not tried here
// comes back as null. The first entry found ends the search, even if the pointer in it is null.
ItemPtr itemOf(const com::Record& r) {
    if (const auto* i = r.get<ItemPtr>("item")) return *i;
    if (const auto* g = r.get<std::shared_ptr<GameLogic::GoodsVO>>("goods")) return *g;
    if (const auto* g = r.get<std::shared_ptr<GameLogic::GoodsVO>>("item")) return *g;
    if (const auto* e = r.get<std::shared_ptr<GameLogic::EquipItem>>("item")) return *e;
    if (const auto* c = r.get<std::shared_ptr<GameLogic::FighterCard>>("item")) return *c;
    return nullptr;
}

// The default of -1 means "not given", which makeTip relies on to tell an item with a place from
// one without.
int intOf(const com::Record& r, std::string_view name, int fallback = -1) {
    if (const auto* v = r.get<int>(name)) return *v;
    if (const auto* v = r.get<std::int32_t>(name)) return *v;
    return fallback;
}

template <class T>
bool is(const Item& item) {
    // An exact type match: a subclass does not pass as its base, so the order of the tests in
    // makeTip does not matter. The action handlers use dynamic_cast instead, which does accept
    // subclasses.
    return typeid(item) == typeid(T);
}

// A kind with its own tip class returns at once, and the code after the list adds nothing to it. A
// null item or an unlisted kind falls through to the plain BaseTip, which gets its buttons here.
std::shared_ptr<BaseTip> makeTip(const TipRun& tips, const ItemPtr& item, int fromType, int fromPos) {
    using basic::BasicView;
    if (item) {
        const Item& i = *item;
        if (is<GameLogic::GoodsVO>(i)) return BasicView::create<GoodsTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::EquipItem>(i)) return BasicView::create<EquipTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::BuffItem>(i)) return BasicView::create<BuffTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::FormulaItem>(i)) return BasicView::create<FormulaTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::MaterialItem>(i)) return BasicView::create<MaterialTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::ScriptItem>(i)) return BasicView::create<ScriptTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::PetItem>(i)) return BasicView::create<PetCardTips>(tips, item, fromType, fromPos);
        if (is<GameLogic::FighterCard>(i)) return BasicView::create<CardTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::CardComposeItem>(i)) return BasicView::create<ComposeItemTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::SuipianItem>(i)) return BasicView::create<SuipianTip>(tips, item, fromType, fromPos);
        if (is<GameLogic::ExpCard>(i)) return BasicView::create<ExpCardTips>(tips, item, fromType, fromPos);
        if (is<GameLogic::GemItem>(i)) return BasicView::create<GemItemTips>(tips, item, fromType, fromPos);
        if (is<GameLogic::LifeSoulItem>(i)) return BasicView::create<LifeSoulItemTips>(tips, item, fromType, fromPos);
    }
    auto tip = BasicView::create<BaseTip>(tips, item, fromType, fromPos);
    // Both origin values must be given before a button is added. A fromType of 7 then gets neither
    // button, while an item of type 13 from elsewhere loses only the sell button; a SoldType of 0
    // also rules out selling.
    if (item && fromType != -1 && fromPos != -1) {
        if (item->Type() != 13 && fromType != 7 && item->SoldType() != 0) tip->addBtnSell();
        if (fromType != 7 && fromType != GameLogic::ItemConst::FROM_TYPE_RANDOMSHOP) tip->addBtnShow();
    }
    tip->updateStageSize();
    return tip;
}

// The team slot of "equip" and "unequip": the bag's shown slot, else 0.
int bagSlot(const TipRun& tips) {
    if (const auto* s = tips.screens())
        if (auto slot = s->bagTeamSlot()) return *slot;
    return 0;
}

// Empty both when there is no screens port and when the port has no state to give, so callers need
// a single test.
std::optional<client::LifeSoulState> lifeSoul(const TipRun& tips) {
    const auto* s = tips.screens();
    return s ? s->lifeSoul() : std::nullopt;
}

}  // namespace

TipMediator::TipMediator(com::RecordPtr body, platform::Services& run, client::TutorialPort& tutorial,
                         client::ChangeNamePort& renamePanels, TipRun::Send send)
    : basic::BasicMediator(std::string(NAME), std::move(body)),
      run_(run),
      tips_(run, std::move(send)),
      tutorial_(tutorial),
      renamePanels_(renamePanels) {}

// Timers and panel callbacks may still be pending; once alive_ is revoked their watches read as
// expired and they return without using this.
TipMediator::~TipMediator() { alive_.revoke(); }

// A name has to stand both here and in handleNotification: one missing here is not delivered, and
// one missing there is ignored.
std::vector<std::string> TipMediator::listNotificationInterests() const {
    return {std::string(TipProxy::TIP_BTN_CLICK),       std::string(Share::CONST_CLICK_BAGGRID),
            std::string(TipProxy::TIP_ICON_CLICK),      std::string(TipProxy::TIP_PROPS_DETAIL),
            std::string(TipProxy::CLOSE_SKILL_TIP),     std::string(Share::ToCntBagItemChange_UPDATE),
            std::string(Share::ToCntBagItemOut_UPDATE), std::string(TipProxy::CLOSE_ALL_TIPS),
            std::string(SKILL_CLOSE_TOLLTIP),           std::string(SKILL_TOOLTIPS),
            std::string(SKILLTIP_UPDATE_LEVELUP)};
}

// A tip that closed itself stays in the pointer until it is replaced or cleared, so it is reported
// as none.
SkillIconTip* TipMediator::skillIconTip() const {
    return skillIconTip_ && !skillIconTip_->closed() ? skillIconTip_.get() : nullptr;
}

void TipMediator::onRegister() {
    keepMode = true;
    inModuleManager = false;
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    layer = GameLogic::LayerManager::uiLayer();
    loadArt();
}

void TipMediator::loadArt() {
    // When another load already brought the symbols, nothing is started, and art_ and the decode
    // timer stay empty; onRemove therefore tests both.
    if (art().hasSymbol("share_baseTip")) return;
    const std::string url = client::Const::resAddress + std::string(ART) + "." + com::LoadType::movieExtension();
    // The tips' art (a large movie) is read now but decoded when a tip first
    // needs it, at once and synchronously if that comes first, else when the
    // run has time after the start (ART_DECODE_DELAY_MS): not before the
    // login screen.
    com::LoadOptions options;
    options.loadContext = std::make_shared<com::LoadContext>(com::LoadContext{true, true});
    art_ = com::LoadType::createItem(url, std::move(options));
    platform::LifeGuard::Watch alive = alive_.watch();
    // Keyed by this so that onRemove can take the listener off again; the lambda itself captures
    // only the url.
    art_->addEventListener(com::LoadItem::ERROR, platform::ListenerKey(this), [url](platform::Event&) {
        platform::logWarning("item tip: the tip art " + url + " could not be loaded; tips cannot open");
    });
    art_->start();
    platform::EventLoop& loop = run().loop();
    decodeTimer_ = loop.setTimeout(ART_DECODE_DELAY_MS, [this, alive] {
        // This test has to precede any use of a member, since the timer may fire after the
        // mediator is destroyed.
        if (alive.expired()) return;
        decodeTimer_ = 0;
        art().decodeDeferred();
    });
    // A timer id means something only to the loop that issued it, so the loop is remembered for
    // onRemove.
    decodeLoop_ = &loop;
}

void TipMediator::onRemove() {
    // The tip is moved out before release: if release runs closeTipsFunction, closeTips finds tip_
    // empty while t still keeps the tip alive until the call returns.
    if (tip_) {
        auto t = std::move(tip_);
        t->release();
    }
    // The order matters, because releaseRename passes the panel behind rename_ to the port and
    // does nothing once the pointer is empty.
    releaseRename();
    rename_.reset();
    closeSkillIconTip();
    if (skillTips_) skillTips_->destroy();
    skillTips_.reset();
    if (art_) art_->removeEventListenersOf(this);
    // The stored pointer is only compared until it proves to be the current loop, because the loop
    // may have ended by now and must not be dereferenced then.
    if (decodeTimer_ && decodeLoop_ && platform::EventLoop::currentOrNull() == decodeLoop_)
        decodeLoop_->clearTimer(decodeTimer_);
    decodeTimer_ = 0;
    basic::BasicMediator::onRemove();
}

// Only drops the reference. It is reached from the tip's own close callback, so it does not call
// release as closeAll does.
void TipMediator::closeTips() { tip_.reset(); }

void TipMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == TipProxy::TIP_PROPS_DETAIL || name == Share::CONST_CLICK_BAGGRID) {
        openTip(n.body());
    } else if (name == TipProxy::TIP_BTN_CLICK) {
        onAction(n.type(), n.body());
    } else if (name == Share::ToCntBagItemChange_UPDATE) {
        // A change reaches the open tip as the item's id and its new stack. The removal branch
        // below sends 0 and 0 with the bag position instead, or -1 if the record names none.
        if (const auto* r = recordOf(n.body()); r && tip_)
            if (auto item = itemOf(*r)) tip_->updateUseTime(item->ItemID(), item->Stack());
    } else if (name == Share::ToCntBagItemOut_UPDATE) {
        if (const auto* r = recordOf(n.body()); r && tip_) tip_->updateUseTime(0, 0, intOf(*r, "pos", -1));
    } else if (name == TipProxy::CLOSE_ALL_TIPS) {
        closeAll();
    } else if (name == TipProxy::TIP_ICON_CLICK) {
        openSkillIconTip(n.body());
    } else if (name == TipProxy::CLOSE_SKILL_TIP) {
        closeSkillIconTip();
    } else if (name == SKILL_TOOLTIPS) {
        showSkillTips(n.body());
    } else if (name == SKILL_CLOSE_TOLLTIP) {
        if (skillTips_) skillTips_->destroy();
        skillTips_.reset();
    } else if (name == SKILLTIP_UPDATE_LEVELUP) {
        if (skillTips_ && skillTips_->visible())
            if (const auto* r = n.bodyAs<std::shared_ptr<utils::SkillInfo>>()) skillTips_->updateSkillLevelUp(*r);
    }
    // Runs after every notification, whichever branch was taken. A tip just opened gets its close
    // callback here, and one that was released in the meantime is dropped.
    if (tip_ && !tip_->released()) {
        platform::LifeGuard::Watch alive = alive_.watch();
        tip_->closeTipsFunction = [this, alive] {
            if (!alive.expired()) closeTips();
        };
    } else {
        tip_.reset();
    }
}

// The old tip goes before anything is checked, so a body that is no record, an active tutorial or
// missing art leaves no item tip open.
void TipMediator::openTip(const std::any& body) {
    tip_.reset();
    const com::Record* r = recordOf(body);
    if (!r) return;
    ItemPtr item = itemOf(*r);
    // A record may name an item by id alone; the factory then makes one, with 0 as the id if the
    // value is not an integer.
    if (!item && r->has("id")) item = GameLogic::ItemFactory::CreateItemById(intOf(*r, "id", 0));
    const int fromType = intOf(*r, "fromType");
    const int fromPos = intOf(*r, "fromPos");
    if (tutorial_.isSetUp()) return;
    // The instance is discarded at once. It only proves that the symbol can be built before
    // makeTip depends on it.
    if (!art().createInstance("share_baseTip")) {
        platform::logWarning("item tip: the tip art is not loaded yet; the tip does not open");
        return;
    }
    tip_ = makeTip(tips_, item, fromType, fromPos);
    // Without a UI layer the tip is still held, though it is added to no display.
    if (auto l = GameLogic::LayerManager::uiLayer()) l->addChild(tip_);
}

void TipMediator::closeAll() {
    releaseRename();
    rename_.reset();
    if (tip_) {
        auto t = std::move(tip_);
        t->release();
    }
    closeSkillIconTip();
}

void TipMediator::openSkillIconTip(const std::any& body) {
    const com::Record* r = recordOf(body);
    if (!r || intOf(*r, "fromType") != TipProxy::TYPE_SKILL) return;
    const auto* skill = r->get<std::shared_ptr<utils::SkillCfg>>("skillCfg");
    if (!skill || !*skill) return;
    // Closed only after the record has passed its checks, so a malformed request leaves the
    // present icon tip standing, unlike in openTip.
    closeSkillIconTip();
    auto ui = GameLogic::LayerManager::uiLayer();
    if (!ui) return;
    skillIconTip_ = std::make_unique<SkillIconTip>(art(), **skill, *ui);
}

void TipMediator::closeSkillIconTip() {
    if (skillIconTip_) skillIconTip_->close();
    skillIconTip_.reset();
}

// Only "skill" is required: without "data" the panel gets a null pointer, and a flag that is
// missing or not a bool counts as false.
void TipMediator::showSkillTips(const std::any& body) {
    const com::Record* r = recordOf(body);
    if (!r) return;
    const auto* skill = r->get<std::shared_ptr<utils::SkillCfg>>("skill");
    if (!skill || !*skill) return;
    std::shared_ptr<utils::SkillInfo> data;
    if (const auto* d = r->get<std::shared_ptr<utils::SkillInfo>>("data")) data = *d;
    auto flag = [r](std::string_view name) {
        const auto* v = r->get<bool>(name);
        return v && *v;
    };
    auto ui = GameLogic::LayerManager::uiLayer();
    if (!ui) return;
    // The panel is made on first use and kept until the close notification or onRemove; its parent
    // is set each time because the layer is fetched anew.
    if (!skillTips_) skillTips_ = std::make_unique<SkillTips>(tips_);
    skillTips_->setParent(*ui);
    skillTips_->popupSkillTooltip(*skill, data, flag("isTianfu"), flag("isZhuanjing"));
}

// The item may be null here. Handlers that need one test it themselves, "pickup" works from the
// life soul state instead, and "upgrade" and "buy" forward it as it is.
void TipMediator::onAction(const std::string& word, const std::any& body) {
    const com::Record* r = recordOf(body);
    if (!r) return;
    ItemPtr item = itemOf(*r);
    const int fromType = intOf(*r, "fromType");
    const int fromPos = intOf(*r, "fromPos");
    if (word == "use") return onUse(item);
    if (word == "equip") return onEquip(item, fromType, fromPos);
    if (word == "unequip") return onUnequip(item, fromType, fromPos);
    if (word == "sell") return onSell(item);
    if (word == "show") return onShow(item);
    if (word == "upgrade") {
        Module::SendNotification(OPEN_DEVOURPANEL, item);
        return;
    }
    if (word == "pickup") return onPickup();
    if (word == "decomp") return onDecomp(item);
    if (word == "buy") {
        Module::SendNotification(Share::BUY_GOODS, item);
        return;
    }
    if (word == "skillDetail") return onSkillDetail(item, fromType);
    // "drop": there is no discard request; nothing further.
}

// Leaves rename_ set; closeAll and onRemove clear it themselves afterwards.
void TipMediator::releaseRename() {
    if (!rename_) return;
    // The panel is closed by the port that made it. This runs when the run
    // ends too, after the features' ports are withdrawn: the port is looked
    // up, never the one given at the start.
    auto* ports = run_.lookup<platform::Ports>();
    if (ports && ports->has<client::ChangeNamePort>()) ports->need<client::ChangeNamePort>().release(*rename_);
}

// RENAME_ITEM alone opens a panel, and its request leaves later from there; any other item is sent
// at once by its guid.
void TipMediator::onUse(const ItemPtr& item) {
    if (!item) return;
    if (item->ItemID() != RENAME_ITEM) {
        ToSrvBagItemUse request(item->Guid());
        tips_.send(request);
        return;
    }
    if (rename_) releaseRename();
    const auto* s = tips_.services();
    auto art = this->art().createSprite("change_Name");
    if (!art) {
        platform::logWarning("item tip: the rename panel art (change_Name) is not loaded");
        return;
    }
    platform::LifeGuard::Watch alive = alive_.watch();
    auto l = GameLogic::LayerManager::uiLayer();
    rename_ = renamePanels_.open(
        art, [tips = tips_](GameLogic::IClientBinProtocol& request) { tips.send(request); },
        s ? s->renameMaxChars : TipServices{}.renameMaxChars,
        [this, alive](popup::ChangeNamePanel* panel) {
            // The pointers are compared because a late close of an earlier panel must not drop the
            // one that has replaced it.
            if (!alive.expired() && rename_.get() == panel) rename_.reset();
        },
        l.get());
}

void TipMediator::onEquip(const ItemPtr& item, int fromType, int fromPos) {
    if (!item) return;
    if (auto* equip = dynamic_cast<GameLogic::EquipItem*>(item.get())) {
        shareDataModule::ToSrvBagItemMove request(equip->Guid(), fromType, fromPos, 2, bagSlot(tips_), equip->equipPos);
        tips_.send(request);
        auto player = CommonUtils::GetPlayer();
        // The request has already gone, and the level only picks the sound. Without a player
        // record it counts as 0, so equipment of level 1 takes the first branch.
        const int level = player && player->baseInfo ? player->baseInfo->level : 0;
        if (equip->equipLevel > level)
            com::SoundPlayer::playBtnZhuangbeichaoguodengji();
        else
            com::SoundPlayer::playBtnZhuangruzhuangbei();
    } else if (dynamic_cast<GameLogic::PetItem*>(item.get())) {
        PetReelRequest request(PetReelRequest::USE, item->Guid(), bagSlot(tips_));
        tips_.send(request);
    } else if (dynamic_cast<GameLogic::LifeSoulItem*>(item.get())) {
        auto state = lifeSoul(tips_);
        // toReel indexes lifeCellVec, so it must lie between 0 and the size minus 1; outside that
        // range nothing is sent.
        if (!state || state->toReel < 0 || state->toReel >= static_cast<int>(state->lifeCellVec.size())) return;
        const auto& cells = state->lifeCellVec[static_cast<std::size_t>(state->toReel)];
        if (cells.empty()) return;
        auto row = CommonUtils::GetItemCfg(item->ItemID());
        const int kind = row ? row->isEqValue : 0;
        // The first cell that decides ends the walk. With kind 3 and cells holding kind 1, then
        // closed and empty, then open and empty, indexes 0 and 1 are passed over and the request
        // names cell 2. An item of the same kind met on the way stops with warning 7400, and
        // running out of cells gives 7607.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& cell = cells[i];
            if (cell.item) {
                auto other = CommonUtils::GetItemCfg(cell.item->ItemID());
                if (other && other->isEqValue == kind) {
                    mathext::openWarning(7400);
                    return;
                }
                continue;
            }
            if (cell.open) {
                ReqPutLifeSoulToCellCntPtl request(item->Guid(), state->toReel, static_cast<int>(i), true);
                tips_.send(request);
                return;
            }
        }
        mathext::openWarning(7607);
    } else if (dynamic_cast<GameLogic::FighterCard*>(item.get())) {
        SetFighterToReelCntPtl request(item->Guid(), bagSlot(tips_));
        tips_.send(request);
    }
}

// Covers equipment, pets and life souls; for other kinds no request is sent.
void TipMediator::onUnequip(const ItemPtr& item, int fromType, int fromPos) {
    if (!item) return;
    if (dynamic_cast<GameLogic::EquipItem*>(item.get())) {
        shareDataModule::ToSrvBagItemMove request(item->Guid(), fromType, fromPos, 0, bagSlot(tips_), 0);
        tips_.send(request);
    } else if (dynamic_cast<GameLogic::PetItem*>(item.get())) {
        PetReelRequest request(PetReelRequest::UNDOWN, item->Guid(), bagSlot(tips_));
        tips_.send(request);
    } else if (dynamic_cast<GameLogic::LifeSoulItem*>(item.get())) {
        auto state = lifeSoul(tips_);
        if (!state) return;
        // The removed item needs a free place: 20 of 20 stops with the warning, while 19 of 20
        // goes on.
        if (state->itemCount >= state->size) {
            mathext::openWarning(7512);
            return;
        }
        // The cell to empty comes from the screen's state, not from fromPos, and the final false
        // marks the opposite of the true sent in onEquip.
        ReqPutLifeSoulToCellCntPtl request(item->Guid(), state->toReel, state->cellIndex, false);
        tips_.send(request);
    }
}

// Works without an item: the request carries only the pickIndex of the screen's state, under the
// same free place rule as onUnequip.
void TipMediator::onPickup() {
    auto state = lifeSoul(tips_);
    if (!state) return;
    if (state->size <= state->itemCount) {
        mathext::openWarning(7512);
        return;
    }
    ReqGetLifeSoulCntPtl request(state->pickIndex);
    tips_.send(request);
}

void TipMediator::onSell(const ItemPtr& item) {
    if (!item) return;
    // Holds copies of the guid and of tips_, because a message box may call it after this handler
    // has returned. The argument is ignored, so direct calls pass 0.
    auto sellOne = [guid = item->Guid(), tips = tips_](int) {
        ToSrvBagItemSell request({guid});
        tips.send(request);
    };
    if (auto* equip = dynamic_cast<GameLogic::EquipItem*>(item.get())) {
        // The gem test comes first: equipment with a gem is refused even when it is also
        // strengthened. A strength level above 0 asks before selling, and the rest is sold at
        // once.
        if (equip->hasGem) {
            mathext::openWarning(565);
        } else if (equip->strengthLevel > 0) {
            mathext::openMessageBox(522, std::nullopt, true, sellOne);
        } else {
            sellOne(0);
        }
        return;
    }
    if (auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get())) {
        // A card without fighter data counts as level 0 and is sold without a question.
        if (card->fighter && card->fighter->level > 0)
            mathext::openMessageBox(523, std::nullopt, true, sellOne);
        else
            sellOne(0);
        return;
    }
    if (dynamic_cast<GameLogic::LifeSoulItem*>(item.get())) {
        auto row = CommonUtils::GetItemCfg(item->ItemID());
        // Read when sell is pressed and then captured, so a change of the screen while the box is
        // open does not alter which package the request names.
        const bool temporary = [this] {
            auto state = lifeSoul(tips_);
            return state && state->isTempPkgBool;
        }();
        mathext::openMessageBox(5200, mathext::BoxParams{row ? row->price : 0}, true,
                                [guid = item->Guid(), temporary, tips = tips_](int) {
                                    utils::LoadingBar::show();
                                    RequestSellLifeSoul request({guid}, temporary);
                                    tips.send(request);
                                });
        return;
    }
    const int kind = item->Type();
    const auto* s = tips_.screens();
    // A team slot from the bag screen stands for the bag's data being there; without it no earlier
    // consent is looked up and none is recorded below.
    const bool bagData = s && s->bagTeamSlot().has_value();
    if (bagData && s->bagSaleConfirmed(kind)) {
        sellOne(0);
        return;
    }
    // Widened before the multiplication, since price times stack can exceed an int: 3,000,000
    // times 999 is 2,997,000,000, above the limit of 2,147,483,647.
    const std::string total = std::to_string(static_cast<long long>(item->SoldMoney()) * item->Stack()) +
                              CommonUtils::getMoneyNameByType(-item->SoldType());
    mathext::openMessageBox(527, mathext::BoxParams{mathext::escapeHtml(item->Name()), total}, true,
                            [sellOne, kind, bagData, tips = tips_](int box) {
                                sellOne(box);
                                // The screens are fetched again when the box is answered, as they
                                // may be gone by then; the consent covers the item's kind, so
                                // later sales of that kind skip the box.
                                auto* screens = tips.screens();
                                if (bagData && screens) screens->confirmBagSale(kind);
                            });
}

void TipMediator::onShow(const ItemPtr& item) {
    if (!item) return;
    auto player = CommonUtils::GetPlayer();
    // Without player data the sender is an empty string and the request still goes out.
    const std::string sender = player && player->baseInfo ? player->baseInfo->guid : std::string();
    ReqShowItem request(sender, item->Guid(), ReqShowItem::CHAT_IN_WORLD, 0);
    tips_.send(request);
}

void TipMediator::onDecomp(const ItemPtr& item) {
    auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
    if (!card) return;
    // Only a card of quality 0, or one without fighter data, reaches the upgrade module; a higher
    // quality ends with the warning.
    if (card->fighter && card->fighter->quality > 0) {
        mathext::openWarning(238);
        return;
    }
    Module::OpenModule(CARD_UPGRADE_MODULE, com::makeRecord({{"page", 3}, {"itemID", card->ItemID()}}));
}

void TipMediator::onSkillDetail(const ItemPtr& item, int fromType) {
    auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
    if (!card || !card->fighter) return;
    auto& config = utils::ConfigResManager::instance();
    auto row = config.getFighterInfoById(card->fighter->id);
    if (!row) return;
    // The origin value serves as a switch here: 0 picks the passive skill and its beidongUp list,
    // and any other value the active skill and zhudongUp.
    const bool passive = fromType == 0;
    auto skill = config.getSkillCfgById(passive ? row->zhuanshuBdId : row->zhuanshuZdId);
    if (!skill) return;
    std::vector<int> ups;
    // Text that is no number is kept as 0 instead of being skipped, so each entry stays at its
    // table position: "2", "x", "5" becomes 2, 0, 5.
    for (const auto& t : passive ? skill->beidongUp : skill->zhudongUp) {
        try {
            ups.push_back(std::stoi(t));
        } catch (const std::exception&) {
            ups.push_back(0);
        }
    }
    auto info = std::make_shared<utils::SkillInfo>();
    info->skillid = skill->id;
    info->level = mathext::getZhuanshuLv(card->fighter->quality, ups);
    // This mediator listens to the same name, so the record comes back through handleNotification
    // to showSkillTips, which reads these four keys.
    Module::SendNotification(
        SKILL_TOOLTIPS,
        com::makeRecord({{"skill", skill}, {"data", info}, {"isTianfu", false}, {"isZhuanjing", false}}));
}

}  // namespace tip
