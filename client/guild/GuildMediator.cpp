#include "client/guild/GuildMediator.h"

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/guild/CreatGuildView.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/GuildView.h"
#include "client/guild/contains/GuildBattleView.h"
#include "client/guild/contains/GuildRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/guild/net/GuildWarMessages.h"
#include "client/guild/view/GuildHallPanels.h"
#include "client/guild/view/GuildMemberPanels.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Notification.h"

namespace guild {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::LoadingBar;
using utils::Module;
using P = GuildProxy;

GuildMediator::GuildMediator(com::RecordPtr body, client::TutorialPort* tutorial, client::BattleFlowPort* flow)
    : basic::BasicMediator(std::string(NAME), std::move(body)), tutorial_(tutorial), flow_(flow) {}

GuildMediator::~GuildMediator() { listenShopCountdown(false); }

template <class Panel, class... A>
Panel* GuildMediator::made(std::unique_ptr<Panel>& panel, std::string_view symbolName, A&&... args) {
    if (!panel)
        if (auto art = symbol(symbolName)) panel = std::make_unique<Panel>(art, std::forward<A>(args)...);
    return panel.get();
}

void GuildMediator::listenShopCountdown(bool on) {
    if (on == listeningShop_) return;
    auto proxy = guildProxy();
    if (!proxy) return;
    listeningShop_ = on;
    const platform::ListenerKey key(this, 0);
    if (on) {
        proxy->cdTimer.addEventListener(GameLogic::CooldownTimerEvent::STEP, key, [this](platform::Event& e) {
            auto p = guildProxy();
            if (auto* step = dynamic_cast<GameLogic::CooldownTimerEvent*>(&e);
                step && step->name == GS_BATTLE_COUNTDOWN)
                onWarStep(step->name, step->value);
            if (shop_ && p)
                shop_->refreshCountTime(
                    static_cast<double>(std::max<std::int64_t>(p->cdTimer.getCD(GS_REFRESH_SHOP), 0) / 1000));
        });
        // The live refresh of the war's reports, each second once armed.
        proxy->rushTimer.addEventListener(GameLogic::CooldownTimerEvent::STEP, key, [this](platform::Event&) {
            auto p = guildProxy();
            if (!war_ || !p) return;
            war_->updateReportInfo();
            p->rushTimer.setCD(std::string(GS_BATTLE_GUILD_FRESH), 1000);
        });
    } else {
        proxy->cdTimer.removeEventListener(GameLogic::CooldownTimerEvent::STEP, key);
        proxy->rushTimer.removeEventListener(GameLogic::CooldownTimerEvent::STEP, key);
    }
}

std::shared_ptr<CreatGuildView> GuildMediator::creatPanel() const {
    return std::dynamic_pointer_cast<CreatGuildView>(view);
}
std::shared_ptr<GuildView> GuildMediator::panel() const { return std::dynamic_pointer_cast<GuildView>(view); }
std::shared_ptr<GuildProxy> GuildMediator::guildProxy() const {
    return std::dynamic_pointer_cast<GuildProxy>(Module::RetrieveProxy(GuildProxy::NAME));
}
std::shared_ptr<ShareDataProxy> GuildMediator::shareProxy() const {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

std::shared_ptr<platform::DisplayObjectContainer> GuildMediator::symbol(std::string_view name) const {
    auto s = picker ? picker->getSprite(name) : nullptr;
    if (!s) {
        platform::logWarning("guild: the art has no " + std::string(name));
        return nullptr;
    }
    s->setName(std::string(name));
    return s;
}

int GuildMediator::ownPost() const {
    auto s = shareProxy();
    return s && s->guildInfo ? s->guildInfo->post : 0;
}

std::string GuildMediator::ownGuid() const {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo->guid : std::string();
}

void GuildMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    make_ = [this](std::string_view name) { return symbol(name); };
    listenShopCountdown(true);
    buildView();
    openMediator();
    // The last war's reports, asked at each opening of the guild.
    ReqGuildFightReportCntPtl past;
    SocketConnection::sendBin(past);
}

void GuildMediator::buildView() {
    auto s = shareProxy();
    if (s && s->guildInfo) {
        view = basic::BasicView::create<GuildView>(shared_from_this(), symbol("guild_ui"), make_, s->guildbattlenofity);
    } else {
        view = basic::BasicView::create<CreatGuildView>(shared_from_this(), symbol("creatguild_ui"), make_, tutorial_);
    }
    if (layer) layer->addChild(view);
}

void GuildMediator::releaseView() {
    if (auto lobby = creatPanel()) lobby->releaseLobby();
    if (auto screen = panel()) screen->releaseScreen();
    if (view) {
        view->release();
        basic::BasicView::removeFromParent(view.get());
    }
    view.reset();
}

void GuildMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    if (auto lobby = creatPanel()) {
        lobby->showPanel();
        Module::SendNotification("FunctionControlerMediator_register",
                                 com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(lobby)},
                                                  {"id", utils::ModuleDefined::GuildModuleID}}));
        return;
    }
    auto screen = panel();
    auto s = shareProxy();
    if (!screen) return;
    LoadingBar::show();
    ReqGuildInfoCntPtl request("");
    SocketConnection::sendBin(request);
    if (s && s->guildInfo) screen->updateGuildData(*s->guildInfo);
    if (s && !s->openGuildType.empty()) {
        // The war panel opens once for the replay that asked for it.
        const std::string type = std::exchange(s->openGuildType, std::string());
        screen->showReport(type);
    }
}

void GuildMediator::closeMediator() {
    closeWar();
    basic::BasicMediator::closeMediator();
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

void GuildMediator::destroyPopups() {
    if (shop_) shop_->destroy();
    if (manage_) manage_->destroy();
    if (notice_) notice_->destroy();
    if (applies_) applies_->destroy();
    if (setup_) setup_->destroy();
    if (skills_) skills_->destroy();
    if (signin_) signin_->destroy();
    if (member_) member_->destroy();
    if (monsh_) monsh_->destroy();
    if (worship_) worship_->destroy();
    if (tips_) tips_->destroy();
    if (friendTips_) friendTips_->destroy();
    friendTips_.reset();
    shop_.reset();
    manage_.reset();
    notice_.reset();
    applies_.reset();
    setup_.reset();
    skills_.reset();
    signin_.reset();
    member_.reset();
    monsh_.reset();
    worship_.reset();
    tips_.reset();
}

void GuildMediator::onRemove() {
    closeWar();
    listenShopCountdown(false);
    destroyPopups();
    if (auto lobby = creatPanel()) lobby->releaseLobby();
    if (auto screen = panel()) screen->releaseScreen();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> GuildMediator::listNotificationInterests() const {
    std::vector<std::string> names;
    for (std::string_view n : {P::CONST_SHOW_MANAGEVIEW,
                               P::CONST_SHOW_GUILDNOTICE,
                               P::CONST_SHOW_GUILDSETUP,
                               P::CONST_SHOW_GUILDSKILLINFO,
                               P::CONST_SHOW_GUILDSIGNIN,
                               P::CONST_SHOW_GUILDBATTLE,
                               P::CONST_SHOW_MEMBERMANAGE,
                               P::CONST_SHOW_MONSHICON,
                               P::CONST_SELECT_MONSHICON,
                               P::PROTOCOL_GUILDINFO,
                               P::PROTOCOL_GUILDLIST,
                               P::PROTOCOL_GUILDAPPLYLIST,
                               P::PROTOCOL_UPDATE_GALIST,
                               P::PROTOCOL_APPLYED_STATE,
                               P::PROTOCOL_UPDATE_MEMBER,
                               P::PROTOCOL_NOTICE_CHANGE,
                               P::PROTOCOL_EXIT_GUILD,
                               P::PROTOCOL_SHOW_GUILDSKILL,
                               P::PROTOCOL_BEWORSHIPINFO,
                               P::PROTOCOL_GUILDBATTLSIGNUPINFO,
                               P::PROTOCOL_SHOW_GUILDRANK,
                               P::PROTOCOL_GUILDPASTREPORT,
                               shareDataModule::ArenaGuildTeamState::PROTOCOL_GUILDREPORTINFO,
                               ShareDataProxy::PROTOCOL_UPDATEGUILDINFO,
                               ShareDataProxy::PROTOCOL_GUILDSHOP_RES,
                               ShareDataProxy::PROTOCOL_BUYITEM_RES,
                               ShareDataProxy::PROTOCOL_SIGNINGUILD,
                               ShareDataProxy::PlayerPropertySrvPtl_UPDATE,
                               ShareDataProxy::PROTOCOL_APPLY_FRIEND,
                               utils::ModuleDefined::PROTOCOL_CHECK_PERSON,
                               shareDataModule::ArenaGuildTeamState::MARK_JIANZHU_HONGDIAN})
        names.emplace_back(n);
    return names;
}

void GuildMediator::showPopup(GameLogic::PopupView& popup, bool again) {
    if (!layer || (popup.visible() && !again)) return;
    popup.setParent(*layer);
}

void GuildMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    auto proxy = guildProxy();
    auto s = shareProxy();
    if (name == ShareDataProxy::PROTOCOL_UPDATEGUILDINFO) {
        if (creatPanel() && s && s->guildInfo) {
            releaseView();
            buildView();
            openMediator();
        }
        if (auto screen = panel(); screen && s && s->guildInfo) screen->updateGuildData(*s->guildInfo);
        if (setup_ && s && s->guildInfo)
            setup_->updateData(s->guildInfo->appr, s->guildInfo->state, s->guildInfo->limit);
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_EXIT_GUILD) {
        if (s) s->guildInfo.reset();
        if (panel()) {
            releaseView();
            buildView();
            openMediator();
        }
        LoadingBar::hide();
    } else if (name == P::CONST_SHOW_GUILDBATTLE) {
        openWar();
    } else if (name == P::PROTOCOL_GUILDPASTREPORT) {
        if (const auto* list = n.bodyAs<std::shared_ptr<std::vector<std::shared_ptr<GuildFightReportUnit>>>>();
            war_ && list && *list)
            war_->updatePassReport(**list);
        LoadingBar::hide();
    } else if (name == shareDataModule::ArenaGuildTeamState::PROTOCOL_GUILDREPORTINFO) {
        if (war_ && war_->visible() && proxy && proxy->rushTimer.getCD(GS_BATTLE_GUILD_FRESH) < 0)
            proxy->rushTimer.setCD(std::string(GS_BATTLE_GUILD_FRESH), 1000);
    } else if (name == P::PROTOCOL_GUILDBATTLSIGNUPINFO) {
        onWarState();
        // A war that is over: its reports are asked for once.
        if (proxy && proxy->guildBattleInfo && proxy->guildBattleInfo->state == GuildBattleInfo::OVER) {
            ReqGuildFightReportCntPtl past;
            SocketConnection::sendBin(past);
        }
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_SHOW_GUILDRANK) {
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_GUILDINFO) {
        if (auto screen = panel(); screen && proxy) screen->updateMembersData(proxy->guildInfo);
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_UPDATE_MEMBER) {
        if (const auto* body = n.bodyAs<com::RecordPtr>()) onUpdateMember(*body);
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_NOTICE_CHANGE) {
        const auto* text = n.bodyAs<std::string>();
        if (text && proxy && proxy->guildInfo) proxy->guildInfo->notice = *text;
        if (notice_) notice_->remove();
        if (auto screen = panel(); screen && text) screen->showNotice(*text);
        LoadingBar::hide();
    } else if (name == ShareDataProxy::PROTOCOL_APPLY_FRIEND) {
        const auto* guid = n.bodyAs<std::string>();
        if (guid && proxy && proxy->guildInfo)
            for (auto& m : proxy->guildInfo->members)
                if (m.guid == *guid) m.friendFlag = 1;
        if (guid && member_) member_->addChangeFriend(*guid);
        LoadingBar::hide();
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        if (auto screen = panel()) screen->updateContribution(proxy ? proxy->guildInfo.get() : nullptr);
        if (skills_) skills_->updateMonsh();
    } else if (name == shareDataModule::ArenaGuildTeamState::MARK_JIANZHU_HONGDIAN) {
        const auto* body = n.bodyAs<com::RecordPtr>();
        if (body && *body && (*body)->value<int>("uiid") == utils::ModuleDefined::GuildModuleID)
            if (auto screen = panel()) screen->setbattleNofify((*body)->value<bool>("hasMark"));
    } else if (name == P::PROTOCOL_GUILDLIST) {
        const auto* list = n.bodyAs<std::shared_ptr<std::vector<GuildMemento>>>();
        if (auto lobby = creatPanel(); lobby && list && *list) lobby->updateTiles(**list);
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_APPLYED_STATE) {
        const auto* body = n.bodyAs<com::RecordPtr>();
        if (auto lobby = creatPanel(); lobby && body && *body)
            lobby->updateGuildTileState((*body)->text("guid"), (*body)->value<int>("type"));
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_GUILDAPPLYLIST) {
        if (manage_) manage_->remove();
        if (!applies_) {
            if (auto art = symbol("member_list_ui")) applies_ = std::make_unique<MemberListPanel>(art, make_);
        }
        if (applies_) {
            showPopup(*applies_);
            applies_->updateApplysList(proxy ? proxy->applies : std::vector<GuildApplyPlayer>{});
        }
        LoadingBar::hide();
    } else if (name == P::PROTOCOL_UPDATE_GALIST) {
        const auto* guid = n.bodyAs<std::string>();
        if (guid && proxy) {
            auto& list = proxy->applies;
            for (std::size_t i = list.size(); i-- > 0;)
                if (list[i].guid == *guid) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            if (applies_) applies_->updateApplysList(list);
            // The last application answered: its red dot goes with it, also
            // when the kept details draw the screen again.
            if (list.empty()) {
                if (proxy->guildInfo) proxy->guildInfo->hasHongdian = false;
                if (auto screen = panel()) screen->setApplyNumber(false);
            }
        }
        LoadingBar::hide();
    } else if (name == P::CONST_SHOW_MANAGEVIEW) {
        if (!manage_) {
            if (auto art = symbol("guildmanage_ui"))
                manage_ = std::make_unique<GuildManagePanel>(
                    art, [this] { return ownPost(); },
                    [this] {
                        auto p = guildProxy();
                        return p && p->guildInfo ? p->guildInfo->members.size() : std::size_t{0};
                    });
        }
        if (manage_ && !manage_->visible()) {
            manage_->updateInfo();
            showPopup(*manage_);
        }
        LoadingBar::hide();
    } else if (name == P::CONST_SHOW_MEMBERMANAGE) {
        const auto* member = n.bodyAs<GuildMember>();
        if (!member) return;
        if (!member_) {
            if (auto art = symbol("membermange_ui"))
                member_ = std::make_unique<MemberManagePanel>(
                    art, [this] { return ownPost(); }, [this] { return ownGuid(); });
        }
        if (member_) {
            member_->updateData(*member);
            showPopup(*member_);
        }
    } else if (!handleHall(n) && name == utils::ModuleDefined::PROTOCOL_CHECK_PERSON) {
        LoadingBar::hide();
        auto player = utils::CommonUtils::GetPlayer();
        if (layer)
            GameLogic::FriendTipsPopupWindow::showAnswer(
                friendTips_, [this] { return symbol("Hire_FriendTips"); }, n,
                player && player->baseInfo ? player->baseInfo->level : 0, *layer);
    }
}

bool GuildMediator::handleHall(platform::Notification& n) {
    const std::string& name = n.name();
    auto proxy = guildProxy();
    auto s = shareProxy();
    auto gold = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p && p->baseInfo ? std::int64_t{p->baseInfo->gold} : std::int64_t{0};
    };
    if (name == P::CONST_SHOW_GUILDNOTICE) {
        if (manage_) manage_->remove();
        if (auto* p = made(notice_, "guildNotice_ui")) {
            const std::string text = proxy && proxy->guildInfo ? proxy->guildInfo->notice : std::string();
            p->showNotice(text.empty() ? utils::CommonUtils::GetUiTipsText(GuildRules::TEXT_NO_NOTICE) : text);
            showPopup(*p, true);
        }
    } else if (name == P::CONST_SHOW_GUILDSETUP) {
        if (manage_) manage_->remove();
        if (auto* p = made(setup_, "guildsetup_ui")) {
            showPopup(*p, true);
            if (s && s->guildInfo) p->updateData(s->guildInfo->appr, s->guildInfo->state, s->guildInfo->limit);
        }
    } else if (name == P::CONST_SHOW_MONSHICON) {
        if (auto* p = made(monsh_, "guildmonsh_ui", make_)) {
            p->updateData();
            showPopup(*p);
        }
    } else if (name == P::CONST_SELECT_MONSHICON) {
        if (monsh_ && monsh_->visible()) monsh_->remove();
        if (const auto* id = n.bodyAs<int>(); id && setup_) setup_->setMonshIcon(*id);
        return true;
    } else if (name == P::CONST_SHOW_GUILDSIGNIN) {
        if (auto* p = made(
                signin_, "guildsignin_ui",
                [this] {
                    auto st = shareProxy();
                    return st && st->guildSignIn;
                },
                gold);
            p && !p->visible()) {
            p->updateData();
            showPopup(*p);
        }
    } else if (name == ShareDataProxy::PROTOCOL_SIGNINGUILD) {
        if (signin_ && signin_->visible()) signin_->updateData();
    } else if (name == P::PROTOCOL_BEWORSHIPINFO) {
        const auto* body = n.bodyAs<com::RecordPtr>();
        if (auto* p = made(worship_, "guildworship_ui",
                           [this] {
                               auto st = shareProxy();
                               return st && st->guildInfo && st->guildInfo->worship;
                           });
            p && body && *body) {
            p->updateData((*body)->value<bool>("has"), (*body)->value<std::shared_ptr<utils::CommonAward>>("award"));
            showPopup(*p);
        }
    } else if (name == P::PROTOCOL_SHOW_GUILDSKILL) {
        const auto* list = n.bodyAs<std::shared_ptr<std::vector<GuildSkillType>>>();
        if (auto* p = made(
                skills_, "guildskill_ui",
                [this] {
                    auto st = shareProxy();
                    return st && st->guildInfo ? st->guildInfo->level : 0;
                },
                [] {
                    auto pl = utils::CommonUtils::GetPlayer();
                    return pl && pl->baseInfo ? pl->baseInfo->contribution : 0;
                })) {
            showPopup(*p);
            if (list && *list) p->updateData(**list);
        }
    } else if (name == P::CONST_SHOW_GUILDSKILLINFO) {
        const auto* row = n.bodyAs<std::shared_ptr<utils::GuildSkillCfg>>();
        if (auto* p = made(tips_, "guildSkillInfo_ui"); p && row && *row) {
            p->showTipsInfo(**row);
            showPopup(*p);
        }
    } else if (name == ShareDataProxy::PROTOCOL_GUILDSHOP_RES) {
        const auto* list = n.bodyAs<std::shared_ptr<shareDataModule::ReturnRandomShopResPtl>>();
        if (list && *list && (*list)->type == GuildShopPanel::SHOP_TYPE) {
            if (auto* p = made(shop_, "guildshop_ui")) {
                p->updateData(**list);
                if (proxy) proxy->cdTimer.setCD(std::string(GS_REFRESH_SHOP), std::int64_t{(*list)->leftTime} * 1000);
                showPopup(*p);
            }
        }
    } else if (name == ShareDataProxy::PROTOCOL_BUYITEM_RES) {
        const auto* bought = n.bodyAs<std::shared_ptr<shareDataModule::ReturnBuyRandomShopResSrvPtl>>();
        if (bought && *bought && (*bought)->type == GuildShopPanel::SHOP_TYPE && shop_)
            shop_->soldOutItem((*bought)->pos);
    } else {
        return false;
    }
    LoadingBar::hide();
    return true;
}

void GuildMediator::onUpdateMember(const com::RecordPtr& body) {
    auto proxy = guildProxy();
    if (!body || !proxy || !proxy->guildInfo) return;
    auto s = shareProxy();
    const int type = body->value<int>("type");
    GuildMember changed;
    const bool found = GuildRules::applyMemberChange(*proxy->guildInfo, body->text("guid"), type, ownGuid(),
                                                     s ? s->guildInfo.get() : nullptr, &changed);
    if (type == GuildProxy::REMOVED)
        proxy->guildInfo->memberCount = static_cast<std::int32_t>(proxy->guildInfo->members.size());
    if (auto screen = panel()) {
        screen->showMemberCount(*proxy->guildInfo);
        screen->updateTiles(proxy->guildInfo->members);
    }
    if (!member_) return;
    if (type == GuildProxy::REMOVED)
        member_->remove();
    else if (found)
        member_->updateData(changed);
}

void GuildMediator::openWar() {
    auto s = shareProxy();
    if (war_ || !layer) {
        LoadingBar::hide();
        return;
    }
    WarReader reader;
    reader.reader = [this] {
        war::Reader r;
        auto player = utils::CommonUtils::GetPlayer();
        if (player && player->baseInfo) {
            r.guid = player->baseInfo->guid;
            r.name = player->baseInfo->name;
        }
        if (auto store = shareProxy(); store && store->guildInfo) r.guildGuid = store->guildInfo->guid;
        return r;
    };
    reader.currentTotals = [this]() -> const MaxWinUnit* {
        auto store = shareProxy();
        return store ? store->selfGuildBattleInfo.get() : nullptr;
    };
    reader.lastReport = [this]() -> const shareDataModule::GuildBattleReportInfo* {
        auto store = shareProxy();
        return store ? store->guildBattleReportInfo.get() : nullptr;
    };
    reader.lists = []() -> const shareDataModule::GuildReportLists* {
        return &shareDataModule::GuildReportLists::run();
    };
    reader.resultOpen = [] { return Module::GetMediator("FightResultModule") != nullptr; };
    reader.replayed = [this]() -> war::ReplayMemory* {
        auto p = guildProxy();
        return p ? &p->replayed : nullptr;
    };
    war_ = basic::BasicView::create<GuildBattleView>(shared_from_this(), symbol("family_warui"), make_, reader, flow_,
                                                     [this] { return guildProxy(); });
    war_->closeFun = [this] { closeWar(); };
    // The war's red dot goes at once.
    if (s) s->guildbattlenofity = false;
    Module::SendNotification(shareDataModule::ArenaGuildTeamState::MARK_JIANZHU_HONGDIAN,
                             com::makeRecord({{"uiid", utils::ModuleDefined::GuildModuleID}, {"hasMark", false}}));
    layer->addChild(war_);
    war_->openView();
    war_->updateReportPanel();
    LoadingBar::show();
    ReqGuildSignUpInfoCntPtl request;
    SocketConnection::sendBin(request);
}

void GuildMediator::onWarState() {
    auto proxy = guildProxy();
    if (!proxy || !proxy->guildBattleInfo) return;
    const auto& info = *proxy->guildBattleInfo;
    const std::int64_t now = GameLogic::GlobalTimeManager::Instance().getCurServerTime();
    const std::int64_t left = std::max<std::int64_t>(war::remainingSeconds(info, now), 0);
    poll_.answered(info, left);
    if (!war_) return;
    war_->updateView();
    war_->updateRankInfo();
    proxy->cdTimer.setCD(std::string(GS_BATTLE_COUNTDOWN), left * 1000);
    war_->freshTime(left);
    LoadingBar::hide();
}

void GuildMediator::onWarStep(const std::string&, std::int64_t value) {
    if (!war_) return;
    const std::int64_t left = std::max<std::int64_t>(value, 0) / 1000;
    auto* loop = platform::EventLoop::currentOrNull();
    if (loop && poll_.step(static_cast<std::int64_t>(loop->nowMs()), left)) {
        ReqGuildSignUpInfoCntPtl request;
        SocketConnection::sendBin(request);
    }
    war_->freshTime(left);
}

void GuildMediator::closeWar() {
    if (auto proxy = guildProxy()) {
        proxy->cdTimer.removeCD(std::string(GS_BATTLE_COUNTDOWN));
        proxy->rushTimer.removeCD(std::string(GS_BATTLE_GUILD_FRESH));
    }
    if (!war_) return;
    war_->releaseWar();
    war_->release();
    basic::BasicView::removeFromParent(war_.get());
    war_.reset();
}

}  // namespace guild
