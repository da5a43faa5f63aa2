/*
 * Drives the campaign screen between the server, the shared data and NormalRaidView. onRegister
 * makes the view and asks for the data; replies and taps then arrive in handleNotification, which
 * redraws the view or starts a fight. params_ holds the record the screen was opened with and is
 * dropped once its sweep has run or progress of another raid kind arrives. guard_ and clickLock_
 * hold back a second challenge until updatePanel lowers the one and the other runs out. Drawing
 * needs both the view and the store's chapters, so updatePanel returns early without them.
 */
#include "client/normalRaid/NormalRaidMediator.h"
#include "client/normalRaid/NormalRaidFeature.h"

#include <any>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/normalRaid/NormalRaidProxy.h"
#include "client/normalRaid/NormalRaidView.h"
#include "client/normalRaid/view/RaidDetailPanel.h"
#include "client/normalRaid/view/RaidMapView.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/StoryPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace normalRaid {

using shareDataModule::ShareDataProxy;
using utils::Module;
using D = utils::ModuleDefined;

namespace {

// The modules whose screens cover the campaign: the map neither scrolls nor
// highlights while one is open.
bool coversTheMap(const std::string& mediator) {
    // These are compared with className() of the module that opened or closed. A screen missing
    // from the list leaves the map active beneath it.
    for (const char* name : {"FullStarMediator", "RoleBagMediator", "SkillMediator", "MissionMediator",
                             "UpgradeMediator", "NoviceGuidMediator"})
        if (mediator == name) return true;
    return false;
}

std::shared_ptr<GameLogic::PlayerBaseInfo> baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->baseInfo : nullptr;
}

// The stage id travels as an int inside std::any, so a reader must take it out as exactly that
// type.
void requestFight(int stageId) {
    Module::SendNotification(Module::ReqEnterWar,
                             com::makeRecord({{"type", 0}, {"params", std::vector<std::any>{std::any(stageId)}}}));
}

}  // namespace

NormalRaidMediator::NormalRaidMediator(com::RecordPtr body, CampaignPorts ports)
    : basic::BasicMediator(std::string(D::NormalRaidMediator), std::move(body)),
      ports_(ports),
      clickLock_(std::make_unique<GameLogic::CDControler>()) {}

NormalRaidMediator::~NormalRaidMediator() = default;

// Null before onRegister has made the view and after onRemove has dropped it, so callers test the
// result.
std::shared_ptr<NormalRaidView> NormalRaidMediator::raidView() const {
    return std::dynamic_pointer_cast<NormalRaidView>(view);
}

// handleNotification is called only for the names listed here, so a new branch there needs its
// name added here too.
std::vector<std::string> NormalRaidMediator::listNotificationInterests() const {
    std::vector<std::string> names;
    for (std::string_view n :
         {ShareDataProxy::PROTOCOL_DUPOPENSTATE, NormalRaidProxy::SHOW_CHAPTERMAP, NormalRaidProxy::SHOW_RAIDMAP,
          ShareDataProxy::CHAPTER_MAP_DRAW, NormalRaidProxy::OPEN_DETAIL, ShareDataProxy::CONST_REQ_FIGHTERSWEEP,
          ShareDataProxy::CONST_REQ_FIGHTERCHALLENGE, NormalRaidProxy::CONST_RESET_FIGHTTIMES, VIP_INFO_RESP,
          ShareDataProxy::PROTOCOL_FULLSTARCALLBACK, NormalRaidProxy::CLICK_MENU, NormalRaidProxy::CLOSE_CHAPTER_SELECT,
          NormalRaidProxy::SHOW_ITEM, Module::Module_Opened, Module::Module_Closed,
          ShareDataProxy::PlayerPropertySrvPtl_UPDATE, ShareDataProxy::EVENT_MISSION_CLOSE,
          ShareDataProxy::MAINUI_CLICK, D::NativeLaunchGame})
        names.emplace_back(n);
    return names;
}

void NormalRaidMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("NormalRaid_ui") : nullptr;
    // The view is still made with null art, so the module opens and closes as usual.
    if (!art) platform::logWarning("campaign: the art has no NormalRaid_ui; the campaign shows an empty screen");
    view = basic::BasicView::create<NormalRaidView>(shared_from_this(), art, ports_);
    if (layer) layer->addChild(view);
    // Registered before the request goes out, so that the reply finds its route and comes back as
    // VIP_INFO_RESP.
    NetManager::NetManagerMediator::addProtocolNotifiy<shareDataModule::VIPInfoRespProtocol>(
        feature(), std::string(VIP_INFO_RESP));
    shareDataModule::VIPInfoReqProtocol vipRequest;
    NetManager::NetManagerMediator::send(vipRequest);
    // Has to follow the making of the view, which it updates. With no body given, params_ comes
    // from viewComponents().
    openMediator();
    // Chapters already in the store have just been drawn by openMediator and are not asked for
    // again. Without them updatePanel drew nothing, and the drawing waits for a later
    // notification.
    if (!ports_.store.Chapters()) {
        GameLogic::ReqMysticalCampaignInfoCntPtl req;
        GameLogic::SocketConnection::sendBin(req);
    }
    GameLogic::ReqStarAwardSimpleInfoCntPtl stars;
    GameLogic::SocketConnection::sendBin(stars);
    // The bar stays up until the SHOW_RAIDMAP branch, or the one for the fight counts, hides it.
    utils::LoadingBar::show();
}

void NormalRaidMediator::onRemove() {
    // The view is released while raidView() can still find it; the reset below drops this
    // mediator's hold.
    if (auto v = raidView()) v->releaseView();
    view.reset();
    basic::BasicMediator::onRemove();
}

void NormalRaidMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    if (auto v = raidView()) v->updateUI();
    GameLogic::SceneManager::setCurScene(GameLogic::SceneType::FUBEN_SCENE);
    params_ = body ? body : viewComponents();
    updatePanel();
}

void NormalRaidMediator::closeMediator() {
    // Undoes the registration made at CHAPTER_MAP_DRAW.
    if (raidView()) ports_.tutorial.unregisterScreen(std::string(NormalRaidView::INSTANCE_NAME));
    params_.reset();
    if (clickLock_) clickLock_->destory();
    basic::BasicMediator::closeMediator();
}

void NormalRaidMediator::updatePanel() {
    auto* store = &ports_.store;
    auto v = raidView();
    if (!store->Chapters() || !v) return;
    // A challenge raises guard_. Redrawing the panel lowers it, which lets challenges and sweeps
    // through again.
    guard_ = false;
    sendNotification(std::string(ShareDataProxy::SHOW_UPGRADE_EFFECT));
    auto s = sharedData();
    if (params_ && params_->has("raidType")) {
        const int kind = params_->value<int>("raidType", 0);
        if (kind != v->curTabIdx) v->showRaid(kind);
        std::int32_t chapter = 0, section = 0;
        // Kind 0 reads the main-line position and the other kinds the elite one; without shared
        // data both stay 0.
        if (s) {
            chapter = kind == 0 ? s->chapterId : s->eliteChapterId;
            section = kind == 0 ? s->sectionId : s->eliteSectionId;
        }
        // A chapter in the record replaces both numbers, not just the chapter: with 4 and 12
        // stored, a record with chapterId 2 and no sectionId gives chapter 2, section 0.
        if (params_->value<int>("chapterId", 0) != 0) {
            chapter = params_->value<int>("chapterId", 0);
            section = params_->value<int>("sectionId", 0);
        }
        v->updatePanel(store->Chapters(), chapter, section, params_->value<int>("isSweep", 0));
        return;
    }
    // No kind was asked for, so the tab follows the kind last kept in the shared data.
    v->showRaid(s ? s->raidType : 0);
}

// Redraws after progress of one raid kind has arrived. The opening record counts only if it asked
// for that kind: when kind 1 arrives while the record asks for 0, the record is dropped and the
// elite position is used.
void NormalRaidMediator::onProgress() {
    auto* store = &ports_.store;
    auto v = raidView();
    auto s = sharedData();
    if (!v || !s) return;
    const int received = s->raidType;
    std::int32_t chapter = received == 0 ? s->chapterId : s->eliteChapterId;
    std::int32_t section = received == 0 ? s->sectionId : s->eliteSectionId;
    std::int32_t sweep = 0;
    if (params_ && params_->has("raidType")) {
        if (params_->value<int>("raidType", 0) != received) {
            params_.reset();
        } else {
            chapter = params_->value<int>("chapterId", 0);
            section = params_->value<int>("sectionId", 0);
            sweep = params_->value<int>("isSweep", 0);
        }
    }
    // A chapter id outside the list (0 before any progress of a kind) shows the first chapter.
    const auto& list = store->Chapters();
    // With 8 chapters, 0 and 9 become 1 while 8 stays. The section is passed on as it was.
    if (list && !list->empty() && (chapter < 1 || static_cast<std::size_t>(chapter) > list->size())) chapter = 1;
    v->updatePanel(list, chapter, section, sweep);
}

// True while the map is being scrolled, so that a drag ending on a stage does not count as a tap.
// Missing parts of the view read as not dragging.
bool NormalRaidMediator::dragging() const {
    auto v = raidView();
    return v && v->raidMapView && v->raidMapView->scrollView && v->raidMapView->scrollView->isChange();
}

void NormalRaidMediator::onChallenge(int stageId, const std::string& levelText) {
    // Taps are dropped during a drag, while an earlier challenge still holds guard_, and while the
    // click cooldown runs.
    if (dragging() || guard_ || (clickLock_ && clickLock_->State() != 0)) return;
    if (clickLock_) clickLock_->OnEnter();
    guard_ = true;
    // Ids above 10000 are looked up as kind 1: 10001 is kind 1, 10000 still kind 0.
    auto row = ports_.store.getRaidInfoById(stageId, stageId > 10000 ? 1 : 0);
    // These stand when the store has no such stage; a drama of 0 then sends the fight request at
    // once.
    int drama = 0, background = 32;
    if (row) {
        // Chapter ids count from 1 and the index from 0, so chapter 3 is kept as 2.
        if (auto s = sharedData()) s->currChapterIndex = row->chapterId - 1;
        drama = row->dramabegin;
        background = row->openingBackground();
    }
    // Set before the branches below, so the battle flow knows the stage also when the story opens
    // first.
    ports_.flow.setRaidId(stageId);
    auto info = baseInfo();
    int needLevel = 0;
    if (!levelText.empty()) {
        // stoi reads the leading digits, so "12 up" gives 12. It throws on text without a number
        // or on one too large, and the needed level is then 0.
        try {
            needLevel = std::stoi(levelText);
        } catch (const std::exception&) {
            needLevel = 0;
        }
    }
    // The story is skipped when the stage has none, or when the player is below the level in the
    // text: level 20 against "25" sends the request straight away. A missing player counts as
    // level 0.
    if (drama == 0 || (!levelText.empty() && (info ? info->level : 0) < needLevel)) return requestFight(stageId);
    // An opening story plays once; a completed one leads directly to the fight.
    if (ports_.story.dramaCompleted(drama)) return requestFight(stageId);
    // The story replaces the campaign screen and carries the stage id along. After the close only
    // local values are used, as closing may take this mediator down.
    if (info && info->vigour > 0) {
        Module::CloseModule(D::NormalRaidModule);
        Module::OpenModule(D::MainStoryModule, com::makeRecord({{"layer", GameLogic::LayerManager::storyLayer()},
                                                                {"param", drama},
                                                                {"raidId", stageId},
                                                                {"bgId", background}}));
        return;
    }
    // No vigour left, so the story is not opened. Too little gold, or no player data, brings up
    // the charge prompt; with enough gold the request goes out without the story.
    if (!info || info->gold < NO_VIGOUR_MIN_GOLD) {
        Module::SendNotification(D::ShareDataCommand, {}, ShareDataProxy::OPEN_CHARGE_CONFIRM);
        return;
    }
    requestFight(stageId);
}

// The type is the name of the role bar part that was tapped; other names do nothing.
void NormalRaidMediator::onRoleBarClick(const std::string& type) {
    auto player = utils::CommonUtils::GetPlayer();
    if (type == "iconMc") {
        Module::OpenOrClose(D::RoleBagModule);
    } else if (type == "phBtn") {
        if (player && player->baseInfo)
            GameLogic::mathext::buyVigour(player->baseInfo->buyVigourTime, player->baseInfo->vip);
    } else if (type == "fighterUpgrade") {
        Module::OpenOrClose(D::PartnerDetailModule,
                            com::makeRecord({{"fighter", player ? player->reelFighter : nullptr}, {"pageType", 1}}));
    }
}

void NormalRaidMediator::handleNotification(platform::Notification& n) {
    auto v = raidView();
    const std::string& name = n.name();
    // A body that is missing or of another type gives null, so the branches below test the record
    // before reading it.
    auto record = [&n]() -> com::RecordPtr {
        auto* r = n.bodyAs<com::RecordPtr>();
        return r ? *r : nullptr;
    };
    if (name == ShareDataProxy::PROTOCOL_DUPOPENSTATE) {
        onProgress();
    } else if (name == NormalRaidProxy::SHOW_CHAPTERMAP) {
        // Raised for the redraw and hidden again at SHOW_RAIDMAP.
        utils::LoadingBar::show();
        updatePanel();
    } else if (name == NormalRaidProxy::SHOW_RAIDMAP) {
        auto body = record();
        auto chapter =
            body ? body->value<std::shared_ptr<GameLogic::RaidChapterInfo>>("chapterInfo", nullptr) : nullptr;
        if (v) v->showDetailFubenMap(chapter);
        // A requested sweep waits until the chapter's map is drawn. The section is copied out and
        // params_ dropped before the search, so the next map does not start the sweep again.
        if (v && params_ && params_->value<int>("isSweep", 0) > 0) {
            const int section = params_->value<int>("sectionId", 0);
            params_.reset();
            v->searchSweep(section);
        }
        utils::LoadingBar::hide();
    } else if (name == NormalRaidProxy::OPEN_DETAIL) {
        if (dragging() || !v) return;
        auto body = record();
        auto stage = body ? body->value<std::shared_ptr<GameLogic::RaidSectionInfo>>("data", nullptr) : nullptr;
        if (!stage) return;
        // Only stages with a type above 0 ask the server for their fight counts.
        if (stage->type > 0) {
            GameLogic::ReqResetFightInfoCntPtl req(stage->id);
            GameLogic::SocketConnection::sendBin(req);
            utils::LoadingBar::show();
        }
        // The panel opens without waiting for the reply; new counts reach it later through
        // updateFightTime.
        v->openDetail(stage);
        ports_.tutorial.nextStep();
    } else if (name == ShareDataProxy::CHAPTER_MAP_DRAW) {
        if (v) {
            // The tutorial gets a weak pointer, so its registration does not keep a closed view
            // alive, and a step that comes too late is ignored.
            std::weak_ptr<NormalRaidView> screen = v;
            ports_.tutorial.registerScreen(std::string(NormalRaidView::INSTANCE_NAME),
                                           [screen](const std::string& subSeq, const std::string& tips) {
                                               if (auto shown = screen.lock()) shown->guideProcess(subSeq, tips);
                                           });
        }
    } else if (name == ShareDataProxy::CONST_REQ_FIGHTERSWEEP) {
        // A sweep request only opens the stage's detail panel: the stage is wrapped in a record
        // and sent on as OPEN_DETAIL, which checks it again.
        if (guard_ || dragging()) return;
        auto* stage = n.bodyAs<std::shared_ptr<GameLogic::RaidSectionInfo>>();
        if (stage && *stage)
            sendNotification(std::string(NormalRaidProxy::OPEN_DETAIL), com::makeRecord({{"data", *stage}}));
    } else if (name == ShareDataProxy::CONST_REQ_FIGHTERCHALLENGE) {
        int stageId = 0;
        // bodyAs goes by the stored type, so both integer spellings are tried. The level text for
        // onChallenge travels in the notification's type.
        if (auto* id = n.bodyAs<int>())
            stageId = *id;
        else if (auto* id32 = n.bodyAs<std::int32_t>())
            stageId = *id32;
        onChallenge(stageId, n.type());
    } else if (name == NormalRaidProxy::CONST_RESET_FIGHTTIMES) {
        if (v && v->detailPanel) {
            // Two senders' bodies are accepted, the server's reply or the stage itself; both carry
            // the same four values.
            if (auto* m = n.bodyAs<std::shared_ptr<GameLogic::ReturnResetFightTimesResultSrvPtl>>(); m && *m)
                v->detailPanel->updateFightTime((*m)->id, (*m)->fighttimes, (*m)->rsttimes, (*m)->rstCost);
            else if (auto* s = n.bodyAs<std::shared_ptr<GameLogic::RaidSectionInfo>>(); s && *s)
                v->detailPanel->updateFightTime((*s)->id, (*s)->fighttimes, (*s)->rsttimes, (*s)->rstCost);
        }
        utils::LoadingBar::hide();
    } else if (name == VIP_INFO_RESP) {
        // The message is stored as a pointer to its base class, so it is fetched as that type
        // first and then cast down.
        auto* msg = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
        auto vip = msg ? std::dynamic_pointer_cast<shareDataModule::VIPInfoRespProtocol>(*msg) : nullptr;
        if (!vip) return;
        if (auto proxy = std::dynamic_pointer_cast<NormalRaidProxy>(Module::RetrieveProxy(NormalRaidProxy::NAME)))
            proxy->vip = vip->vo;
    } else if (name == ShareDataProxy::PROTOCOL_FULLSTARCALLBACK) {
        // A body that is not a bool leaves the star box as it is.
        if (auto* on = n.bodyAs<bool>(); on && v) v->updateBox(*on);
    } else if (name == NormalRaidProxy::CLICK_MENU || name == NormalRaidProxy::CLOSE_CHAPTER_SELECT) {
        auto s = sharedData();
        if (v) v->showMenuList(ports_.store.chapterMap(), s ? s->chapterId : 0, true);
    } else if (name == NormalRaidProxy::SHOW_ITEM) {
        auto body = record();
        if (v && body) v->showSelectedChapter(body->value<int>("id", 0));
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        if (auto* p = n.bodyAs<std::shared_ptr<GameLogic::Player>>(); p && v) v->updatePlayer(*p);
    } else if (name == ShareDataProxy::EVENT_MISSION_CLOSE) {
        if (v) v->addMissionMark();
    } else if (name == ShareDataProxy::MAINUI_CLICK) {
        onRoleBarClick(n.type());
    } else if (name == D::NativeLaunchGame) {
        if (auto* s = sound()) s->playBackgroundMusic(D::NormalRaidMediator);
    } else if (name == Module::Module_Opened || name == Module::Module_Closed) {
        auto* m = n.bodyAs<std::shared_ptr<basic::BasicMediator>>();
        // The campaign's own opening and closing arrive here too and must not switch its map.
        if (!m || !*m || m->get() == this || !v) return;
        const std::string other = (*m)->className();
        if (!coversTheMap(other)) return;
        // Opening MissionMediator, for example, disables the map, and closing it enables the map
        // again.
        v->setEnable(name == Module::Module_Closed);
    }
}

}  // namespace normalRaid
