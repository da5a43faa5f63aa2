/*
 * Runs the town screen between the rest of the client and its view. Registration builds the view
 * from the loaded art and then opens it, which sends the opening requests, registers the town with
 * the tutorial and refreshes the role bar. From then on notifications drive it: data updates go to
 * the view and its bars, clicks go through route() to a feature or to the town's own controls, and
 * other screens opening or closing switch map and top bar movement off and on. A guide id waits in
 * guidui_ until a view can start it.
 */
#include "client/mainUI/MainUIMediator.h"

#include <algorithm>

#include "client/Const.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/MainUIView.h"
#include "client/mainUI/TownModules.h"
#include "client/mainUI/net/TownRequests.h"
#include "client/mainUI/view/BottomUI.h"
#include "client/mainUI/view/MapUI.h"
#include "client/mainUI/view/RoleUI.h"
#include "client/mainUI/view/TopUI.h"
#include "client/ports/CardRevealPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"
#include "platform/text/TextField.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;
using utils::Module;
using utils::ModuleDefined;
using Open = client::TownOpen;

namespace {

// Null when the proxy is not registered or is of another type; callers test the result before
// using it.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

std::string str(std::string_view s) { return std::string(s); }

void send(std::int32_t cmd) {
    EmptyTownRequest request(cmd);
    GameLogic::SocketConnection::sendBin(request);
}

// Announcement-list flag of the store: a list has arrived.
bool hasGonggaoList() {
    auto s = store();
    return s && s->gonggaoInfoVec;
}

}  // namespace

// These names are handled by special(), and route() checks them before the declared entries. A
// name added here needs a branch there, otherwise its click does nothing.
const std::vector<std::string_view>& MainUIMediator::ownControls() {
    static const std::vector<std::string_view> list = {"gonggaoMc", "kongzhiBtn",      "huodongBtn",
                                                       "phBtn",     "renzhexueyuanMc", "APKLinkUrl"};
    return list;
}

// Mediator names, not module names: pause() compares them with mediatorName() of the screen that
// opened or closed. A screen missing from this list leaves the town's movement handlers as they
// are.
const std::vector<std::string_view>& MainUIMediator::coveringScreens() {
    static const std::vector<std::string_view> list = {
        "LiBaoMediator",   "FortuneCatMediator", "ActivityMediator",    "RoleBagMediator", "SkillMediator",
        "SmithyMediator",  "ClawCardMediator",   "ArenaMediator",       "PetMediator",     "BillboardMediator",
        "MailMediator",    "MissionMediator",    "MallMediator",        "GonggaoMediator", "FriendMediator",
        "SetupMediator",   "LaMianGuanMediator", "CardUpgradeMediator", "UpgradeMediator", "NoviceGuidMediator",
        "LifeSoulMediator"};
    return list;
}

MainUIMediator::MainUIMediator(com::RecordPtr record, platform::Ports& ports)
    : basic::BasicMediator(str(NAME), record), ports_(ports), created_(record) {
    // 0 means that no system guide is waiting; a record without "guidui" gives the same.
    if (created_) guidui_ = created_->value<int>("guidui", 0);
}

MainUIMediator::~MainUIMediator() = default;

// Looked up at each use and null when the run has no tutorial port, so callers test it.
client::TutorialPort* MainUIMediator::tutorial() const { return ports_.find<client::TutorialPort>(); }

void MainUIMediator::onRegister() {
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("mainui_UI") : nullptr;
    if (!art) platform::logWarning("town: the art has no mainui_UI; the town shows an empty screen");
    // The view receives this mediator through shared_from_this(), which needs a shared_ptr owner
    // already in place; that rules out building it in the constructor. A null art is passed on
    // after the warning.
    townView_ = basic::BasicView::create<MainUIView>(
        shared_from_this(), art, TownPorts{tutorial(), ports_.find<client::CardRevealPort>(), entries()});
    view = townView_;
    if (layer) layer->addChild(townView_);
    // Comes last because opening uses townView_ for the guide and the role bar.
    openMediator(created_);
}

void MainUIMediator::onRemove() {
    // Release comes first, while the view is still held. townView_ and the base's view point to
    // the same object, so both are reset to let go of it.
    if (townView_) townView_->release();
    townView_.reset();
    view.reset();
    basic::BasicMediator::onRemove();
}

// The argument is ignored: the feature to reopen comes from the record given to the constructor.
// The steps before the guide also run without a view, so the scene is set and the requests are
// sent either way.
void MainUIMediator::openMediator(com::RecordPtr /*body*/) {
    auto self = shared_from_this();
    // 1. The base opening: announced, shown, the bars laid out.
    if (inModuleManager) Module::SendNotification(Module::Module_Opened, self);
    isHide = false;
    if (townView_) townView_->openView();
    // 2.
    GameLogic::SceneManager::setCurScene(GameLogic::SceneType::MAIN_SCENE);
    // 3. Reopen the feature a battle came from.
    if (created_ && created_->has("open")) {
        // "panel" wins over "chapterId" when both are present. With neither, the feature is opened
        // with a null body.
        std::string module = created_->text("open");
        com::RecordPtr body;
        if (created_->has("panel"))
            body = com::makeRecord({{"panel", created_->text("panel")}});
        else if (created_->has("chapterId"))
            body = com::makeRecord({{"chapterId", created_->value<int>("chapterId", 0)}});
        openFeature(module, body);
    }
    platform::logInfo("town entered");
    // 4-6.
    GameLogic::LoginLog::writeLoginLog("11");
    // Skipped when the store already holds a list. A missing store counts as having none, so the
    // request is sent.
    if (!hasGonggaoList()) send(TownRequestIds::GONGGAO);
    send(TownRequestIds::SEVEN_LOGIN);
    // 7.
    if (auto* guide = tutorial(); guide && townView_) {
        // The tutorial keeps only a weak reference, so its callback does not prolong the view's
        // life and does nothing once the view is gone.
        std::weak_ptr<MainUIView> town = townView_;
        guide->registerScreen(std::string(MainUIView::INSTANCE_NAME),
                              [town](const std::string& subSeq, const std::string& tips) {
                                  if (auto v = town.lock()) v->guideProcess(subSeq, tips);
                              });
    }
    // 8.
    if (guidui_ == 0) {
        Module::SendNotification(ShareDataProxy::SHOW_UPGRADE_EFFECT);
    } else {
        if (townView_) townView_->startSystemGuide(guidui_);
        // Cleared after use so that the next opening does not start the same guide again.
        guidui_ = 0;
    }
    // 9-10.
    send(TownRequestIds::LEVEL_PRIZE);
    send(TownRequestIds::OPEN_INCOME);
    // 11-12.
    auto s = store();
    if (townView_ && townView_->roleUI()) {
        // The data may have arrived before the bar existed, and those notifications found no role
        // bar to update. These calls bring it up to date from what is already stored.
        if (s && s->player) townView_->roleUI()->updatePlayer(s->player->baseInfo);
        townView_->roleUI()->updateFestivalShopState();
        // An invitation the server told of before the town was built.
        townView_->roleUI()->updateTeamInviteState();
        townView_->roleUI()->isShowAPKBtn();
    }
}

void MainUIMediator::closeMediator() {
    // Undoes the registration made in openMediator() under the same instance name, before the base
    // closes the screen.
    if (auto* guide = tutorial(); guide && townView_) guide->unregisterScreen(std::string(MainUIView::INSTANCE_NAME));
    basic::BasicMediator::closeMediator();
    // A guide id that was never started is dropped here and does not carry over to a later
    // opening.
    guidui_ = 0;
}

// Each name listed has a branch in handleNotification(). A new notification needs both: the entry
// here to ask for it and the branch there to act on it.
std::vector<std::string> MainUIMediator::listNotificationInterests() const {
    return {str(Module::Module_Closed),
            str(Module::Module_Opened),
            str(ShareDataProxy::MAINUI_CLICK),
            str(ShareDataProxy::PlayerPropertySrvPtl_UPDATE),
            str(ShareDataProxy::CONST_GET_ROLEINFO),
            str(REFRESH),
            str(ShareDataProxy::UPDATE_CHATUI),
            str(ShareDataProxy::PROTOCOL_UPDATETASK),
            str(MainUIProxy::ZHANKAI_BOTTOMUI),
            str(ShareDataProxy::LiBao_Online_LeftTime_UPDATE),
            "NativeLaunchGame",
            str(ShareDataProxy::PROTOCOL_Apply_Count),
            "protocol_mail_notify",
            str(ShareDataProxy::PROTOCOL_TRAININGROOM_INFO),
            "FunctionControlerProxy_startSystemGuidById",
            str(ShareDataProxy::UPDATA_INCOME_AWARD),
            str(ShareDataProxy::LEVEL_PRIZE_UPDATE),
            "LaMianGuanProxy_ToCntLaMianGuanOpen_UPDATE",
            str(MainUIProxy::MARK_JIANZHU_HONGDIAN),
            str(ShareDataProxy::PROTOCOL_UPDATE_OPEN_INCOME),
            str(ShareDataProxy::PROTOCOL_OPEN_INCOME),
            str(ShareDataProxy::UPDATA_SEVLOGIN_AWARD),
            str(ShareDataProxy::PROTOCOL_TEAMRAID_INVITE),
            str(ShareDataProxy::PROTOCOL_RECEIVE_APK_DISPLAY)};
}

void MainUIMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    // A local shared_ptr keeps the view alive until the handler returns, even if a branch leads to
    // townView_ being reset. Both v and role can be null, so the branches test them.
    auto v = townView_;
    auto role = v ? v->roleUI() : nullptr;
    // Gives null both for a body of another type and for an empty record pointer, so one test
    // covers the two cases.
    auto record = [&n]() -> com::RecordPtr {
        auto* r = n.bodyAs<com::RecordPtr>();
        return r ? *r : nullptr;
    };
    // kongzhiRun() runs only while the proxy's isZhanKai is false. Repeated notifications
    // therefore leave a bar already marked as unfolded alone.
    auto unfold = [&v] {
        auto proxy = std::dynamic_pointer_cast<MainUIProxy>(Module::RetrieveProxy(MainUIProxy::NAME));
        if (proxy && !proxy->isZhanKai && v) v->kongzhiRun();
    };
    if (name == Module::Module_Opened || name == Module::Module_Closed) {
        auto* m = n.bodyAs<std::shared_ptr<basic::BasicMediator>>();
        // The town announces its own opening in openMediator() with itself as the body; comparing
        // with this keeps it from reacting to that.
        if (m && *m && m->get() != this) pause((*m)->mediatorName(), name == Module::Module_Opened);
    } else if (name == ShareDataProxy::MAINUI_CLICK) {
        if (auto* guide = tutorial()) guide->hideMask();
        route(n.type());
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        if (!v) return;
        std::shared_ptr<GameLogic::Player> player;
        if (auto* p = n.bodyAs<std::shared_ptr<GameLogic::Player>>()) player = *p;
        // The player in the body takes precedence; the store's is the fallback for a notification
        // sent without one.
        if (!player)
            if (auto s = store()) player = s->player;
        v->updatePlayer(player);
        if (role) role->updateBase();
    } else if (name == ShareDataProxy::CONST_GET_ROLEINFO) {
        auto s = store();
        if (!role || !s || !s->player || !s->player->baseInfo) return;
        if (role->levelTf()) role->levelTf()->setText(std::to_string(s->player->baseInfo->level));
        role->showFighting(std::to_string(s->player->getTotalZhanli()));
    } else if (name == REFRESH) {
        // The main fighter's level goes into the role bar's level text.
        std::shared_ptr<GameLogic::Fighter> fighter;
        if (auto* p = n.bodyAs<std::shared_ptr<GameLogic::Player>>(); p && *p) fighter = (*p)->reelFighter;
        // Three kinds of body are accepted: a player, a fighter, or a record with "reelFighter".
        // If none yields a fighter, the level text stays as it is.
        if (auto* f = n.bodyAs<std::shared_ptr<GameLogic::Fighter>>(); f && *f) fighter = *f;
        if (auto r = record(); r && !fighter)
            if (auto* f = r->get<std::shared_ptr<GameLogic::Fighter>>("reelFighter"); f && *f) fighter = *f;
        if (role && fighter && role->levelTf()) role->levelTf()->setText(std::to_string(fighter->level));
    } else if (name == ShareDataProxy::UPDATE_CHATUI) {
        auto r = record();
        if (!v || !r) return;
        // Both the stored pointer and the chat data it points to are checked before the
        // dereference.
        if (auto* chat = r->get<std::shared_ptr<utils::ChatData>>("data"); chat && *chat) v->showLatestInfo(**chat);
    } else if (name == ShareDataProxy::PROTOCOL_UPDATETASK) {
        if (v) v->showMissionState();
        unfold();
    } else if (name == MainUIProxy::ZHANKAI_BOTTOMUI) {
        unfold();
    } else if (name == ShareDataProxy::LiBao_Online_LeftTime_UPDATE) {
        if (!v) return;
        v->update();
        auto s = store();
        v->updatePlayer(s ? s->player : nullptr);
    } else if (name == "NativeLaunchGame") {
        if (auto* s = sound()) s->playBackgroundMusic(NAME);
    } else if (name == ShareDataProxy::PROTOCOL_Apply_Count) {
        if (!v || !v->bottomUI()) return;
        // Either count is enough to show the mark: apply_count 0 with tiLi_count 2 shows it, and
        // both at 0 hide it.
        if (auto dot = v->bottomUI()->element("haoyouBtn"))
            if (auto mark = dot->getChildByName("notifyMc"))
                mark->setVisible(ShareDataProxy::run().apply_count > 0 || ShareDataProxy::run().tiLi_count > 0);
        v->changeMailNotify();
    } else if (name == "protocol_mail_notify") {
        if (v) v->changeMailNotify();
    } else if (name == ShareDataProxy::PROTOCOL_TRAININGROOM_INFO) {
        auto s = store();
        if (role && s && s->player && s->player->baseInfo) role->updatePlayer(s->player->baseInfo);
    } else if (name == "FunctionControlerProxy_startSystemGuidById") {
        if (auto r = record(); r && r->has("guidui")) guidui_ = r->value<int>("guidui", 0);
        // Without a view the id stays in guidui_, and openMediator() starts that guide once the
        // view is built.
        if (v && guidui_ != 0) {
            v->startSystemGuide(guidui_);
            guidui_ = 0;
        }
    } else if (name == ShareDataProxy::UPDATA_INCOME_AWARD) {
        if (role) role->updateIncomeState();
    } else if (name == ShareDataProxy::LEVEL_PRIZE_UPDATE) {
        if (role) role->onUpdateStatus();
    } else if (name == "LaMianGuanProxy_ToCntLaMianGuanOpen_UPDATE") {
        // Only state 1 shows the mark; a record without "state" reads as 0 and hides it.
        if (auto r = record(); r && v)
            v->showJianzhuMark(ModuleDefined::LamianguanModuleID, r->value<int>("state", 0) == 1);
    } else if (name == MainUIProxy::MARK_JIANZHU_HONGDIAN) {
        if (auto r = record(); r && v) v->showJianzhuMark(r->value<int>("uiid", 0), r->value<bool>("hasMark", false));
    } else if (name == ShareDataProxy::PROTOCOL_UPDATE_OPEN_INCOME) {
        if (role) role->updateBigTableRedPoint();
    } else if (name == ShareDataProxy::PROTOCOL_OPEN_INCOME) {
        if (!role) return;
        role->updateActivityState();
        role->isShowZhuanpan();
        role->isShowLottery();
    } else if (name == ShareDataProxy::UPDATA_SEVLOGIN_AWARD) {
        if (role) role->updateSevenLoginState();
    } else if (name == ShareDataProxy::PROTOCOL_TEAMRAID_INVITE) {
        if (role) role->updateTeamInviteState();
    } else if (name == ShareDataProxy::PROTOCOL_RECEIVE_APK_DISPLAY) {
        if (role) role->isShowAPKBtn();
    }
}

client::TownEntryPort* MainUIMediator::entries() const { return ports_.find<client::TownEntryPort>(); }

// Turns a click's control name into an action. The town's own controls go first, then the declared
// entry is looked up, its unlock checked, its body made and its module opened. An unknown name
// does nothing.
void MainUIMediator::route(const std::string& type) {
    const auto& own = ownControls();
    if (std::find(own.begin(), own.end(), type) != own.end()) return special(type);
    const client::TownEntryPort* declared = entries();
    const client::TownEntry* declaredEntry = declared ? declared->entry(type) : nullptr;
    // A bar button that opens by itself is not routed: its name does nothing here.
    if (!declaredEntry || declaredEntry->place == client::TownPlace::opensItself) return;
    // Feature 0 needs no unlocking. Otherwise a missing store counts as locked: the entry's box
    // appears and the method returns before any spinner is shown or body built.
    if (declaredEntry->feature != 0) {
        auto s = store();
        if (!s || !s->hasFunction(declaredEntry->feature)) {
            GameLogic::mathext::openMessageBox(declaredEntry->box);
            return;
        }
    }
    if (declaredEntry->spinner) utils::LoadingBar::show(true);
    // Called at click time, so the body can reflect the state at that moment; an entry without a
    // body function passes null.
    com::RecordPtr body = declaredEntry->body ? declaredEntry->body() : nullptr;
    // Order is the difference between several of these cases: toggleThenCloseTown acts on the
    // feature while the town is still open, whereas the closeTown cases close the town first.
    switch (declaredEntry->open) {
    case Open::open: openFeature(declaredEntry->module, std::move(body)); break;
    case Open::toggle: toggleFeature(declaredEntry->module, std::move(body)); break;
    case Open::toggleThenCloseTown:
        toggleFeature(declaredEntry->module, std::move(body));
        Module::CloseModule(ModuleDefined::MainUIModule);
        break;
    case Open::closeTownThenOpen:
        Module::CloseModule(ModuleDefined::MainUIModule);
        openFeature(declaredEntry->module, std::move(body));
        break;
    case Open::closeTownThenToggle:
        Module::CloseModule(ModuleDefined::MainUIModule);
        toggleFeature(declaredEntry->module, std::move(body));
        break;
    }
}

// Reached only through route(), for names in ownControls().
void MainUIMediator::special(const std::string& type) {
    auto s = store();
    if (type == "gonggaoMc") {
        EmptyTownRequest request(TownRequestIds::GONGGAO);
        GameLogic::SocketConnection::sendBin(request);
        // With its time-out, so the spinner never sticks when no board opens.
        utils::LoadingBar::show(true);
    } else if (type == "kongzhiBtn") {
        if (townView_) townView_->kongzhiRun();
    } else if (type == "huodongBtn") {
        if (townView_) townView_->scrollToBotton("tiejiangpuMc");
    } else if (type == "phBtn") {
        // Without player data there is no purchase count or VIP level to pass on, so the click is
        // ignored.
        if (s && s->player && s->player->baseInfo)
            GameLogic::mathext::buyVigour(s->player->baseInfo->buyVigourTime, s->player->baseInfo->vip);
    } else if (type == "renzhexueyuanMc") {
        GameLogic::mathext::openMessageBox(0, GameLogic::mathext::BoxParams{str(ModuleDefined::CardBookModuleInsName)});
    } else if (type == "APKLinkUrl") {
        ReqAPKUrlCntPtl request(client::Const::sdkVersion);
        GameLogic::SocketConnection::sendBin(request);
    }
}

// Removes the map's and top bar's move handlers when a covering screen opens and puts them back
// when it closes. Names outside coveringScreens() change nothing.
void MainUIMediator::pause(const std::string& mediatorName, bool opened) {
    const auto& list = coveringScreens();
    if (std::find(list.begin(), list.end(), mediatorName) == list.end()) return;
    // An upgrade screen that opens while the tutorial's mask is up leaves the handlers registered.
    // Its closing is not exempt and registers them as usual.
    if (auto* guide = tutorial(); opened && mediatorName == "UpgradeMediator" && guide && guide->hasMask()) return;
    // With the arena module still open, closing the billboard must not bring movement back,
    // because the arena is itself a covering screen.
    if (!opened && mediatorName == "BillboardMediator" && Module::IsOpenModule("ArenaModule")) return;
    if (!townView_) return;
    auto map = townView_->mapUI();
    auto top = townView_->topUI();
    if (opened) {
        if (map) map->unregMoveEvent();
        if (top) top->unregMoveEvent();
    } else {
        if (map) map->regMoveEvent();
        if (top) top->regMoveEvent();
    }
}

}  // namespace mainUI
