/*
 * Connects the guild proxies to what the player sees: one main view, the war panel and the popups.
 * The constructor binds the notification handlers, and onRegister then starts the timer listeners,
 * builds the view that fits the membership record and opens it. Requests leave through
 * SocketConnection, and their answers come back as notifications, whose handlers update the open
 * views and take the loading bar down. The guild data and both timers belong to the proxies, so
 * the code here looks a proxy up when it needs one and copes with a missing one. onRemove undoes
 * it all, ending the war and the timer listeners before the popups are destroyed.
 */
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
#include "client/guild/GuildRules.h"
#include "client/guild/GuildView.h"
#include "client/guild/net/GuildMessages.h"
#include "client/guild/net/GuildWarMessages.h"
#include "client/guild/view/GuildBattleView.h"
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
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace guild {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::LoadingBar;
using utils::Module;
using P = GuildProxy;

GuildMediator::GuildMediator(com::RecordPtr body, client::TutorialPort* tutorial, client::BattleFlowPort* flow)
    : basic::TypedMediator(std::string(NAME), std::move(body)), tutorial_(tutorial), flow_(flow) {
    // Runs before anything is built, so the handlers capture only this and look up views, popups
    // and proxies when they are called.
    addHandlers();
}

// The timer listeners capture a raw this, so they must not outlive the mediator. After a normal
// onRemove the flag is already false and the call does nothing.
GuildMediator::~GuildMediator() { listenShopCountdown(false); }

// Makes a popup on its first use and returns the kept one afterwards. The extra arguments count
// only on that first call, which is why callers pass callbacks that read the current value, not
// the value itself. If the art is missing the pointer stays empty, the result is null, and the
// next call tries again.
template <class Panel, class... A>
Panel* GuildMediator::made(std::unique_ptr<Panel>& panel, std::string_view symbolName, A&&... args) {
    if (!panel)
        if (auto art = symbol(symbolName)) panel = std::make_unique<Panel>(art, std::forward<A>(args)...);
    return panel.get();
}

void GuildMediator::listenShopCountdown(bool on) {
    // Keeps the listeners from being added twice or removed twice.
    if (on == listeningShop_) return;
    auto proxy = guildProxy();
    // Leaves the flag unchanged when there is no proxy, so a later call can still do the work.
    if (!proxy) return;
    listeningShop_ = on;
    // The same key is used for adding and removing on both timers; with a different key the
    // removal would not match the listeners added here.
    const platform::ListenerKey key(this, 0);
    if (on) {
        proxy->cdTimer.addEventListener(GameLogic::CooldownTimerEvent::STEP, key, [this](platform::Event& e) {
            auto p = guildProxy();
            // The timer carries more than one named countdown, so the name is checked before a
            // step is taken as the war's.
            if (auto* step = dynamic_cast<GameLogic::CooldownTimerEvent*>(&e);
                step && step->name == GS_BATTLE_COUNTDOWN)
                onWarStep(step->name, step->value);
            // Reads the shop's own countdown instead of the step's value, so a step of either
            // countdown may refresh it. A negative rest becomes 0, and the whole division drops
            // the part second: 90500 ms shows as 90.
            if (shop_ && p)
                shop_->refreshCountTime(
                    static_cast<double>(std::max<std::int64_t>(p->cdTimer.getCD(GS_REFRESH_SHOP), 0) / 1000));
        });
        // The live refresh of the war's reports, each second once armed.
        proxy->rushTimer.addEventListener(GameLogic::CooldownTimerEvent::STEP, key, [this](platform::Event&) {
            auto p = guildProxy();
            if (!war_ || !p) return;
            war_->updateReportInfo();
            // Arms the next round, so the refresh goes on for as long as the war is open. Once
            // war_ is gone the return above ends the cycle.
            p->rushTimer.setCD(std::string(GS_BATTLE_GUILD_FRESH), 1000);
        });
    } else {
        proxy->cdTimer.removeEventListener(GameLogic::CooldownTimerEvent::STEP, key);
        proxy->rushTimer.removeEventListener(GameLogic::CooldownTimerEvent::STEP, key);
    }
}

// The base keeps a single view, and the cast tells whether it is the lobby. Handlers use a null
// result here, or from panel(), to skip work meant for the other screen.
std::shared_ptr<CreatGuildView> GuildMediator::creatPanel() const {
    return std::dynamic_pointer_cast<CreatGuildView>(view);
}
std::shared_ptr<GuildView> GuildMediator::panel() const { return std::dynamic_pointer_cast<GuildView>(view); }
// Looked up at each call and not stored, so the result is null when no such proxy is registered,
// and callers have to check it.
std::shared_ptr<GuildProxy> GuildMediator::guildProxy() const {
    return std::dynamic_pointer_cast<GuildProxy>(Module::RetrieveProxy(GuildProxy::NAME));
}
std::shared_ptr<ShareDataProxy> GuildMediator::shareProxy() const {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Fetches a piece of art by name and names the sprite after it. Without a picker or without that
// art it logs a warning and returns null, which made() and the handlers take as "do not build the
// popup".
std::shared_ptr<platform::DisplayObjectContainer> GuildMediator::symbol(std::string_view name) const {
    auto s = picker ? picker->getSprite(name) : nullptr;
    if (!s) {
        platform::logWarning("guild: the art has no " + std::string(name));
        return nullptr;
    }
    s->setName(std::string(name));
    return s;
}

// Gives 0 when there is no membership record.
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
    // Has to be set before buildView, which hands the maker on to the new view; some popups
    // receive it later too.
    make_ = [this](std::string_view name) { return symbol(name); };
    // Needs GuildProxy to be registered by now, or no timer listener is added.
    listenShopCountdown(true);
    buildView();
    openMediator();
    // The last war's reports, asked at each opening of the guild.
    ReqGuildFightReportCntPtl past;
    SocketConnection::sendBin(past);
}

// The membership record alone decides the view, so code that changes membership must set or reset
// guildInfo first and call this afterwards. shared_from_this needs a mediator already held by a
// shared_ptr, so this cannot run from the constructor.
void GuildMediator::buildView() {
    auto s = shareProxy();
    if (s && s->guildInfo) {
        view = basic::BasicView::create<GuildView>(shared_from_this(), symbol("guild_ui"), make_, s->guildbattlenofity);
    } else {
        view = basic::BasicView::create<CreatGuildView>(shared_from_this(), symbol("creatguild_ui"), make_, tutorial_);
    }
    // Without a layer the view exists but is not on display.
    if (layer) layer->addChild(view);
}

// Releases what is particular to the lobby or the guild screen first, while view still points to
// it, then the common part, and drops the pointer last. Popups are not touched, so they survive a
// swap of screens.
void GuildMediator::releaseView() {
    if (auto lobby = creatPanel()) lobby->releaseLobby();
    if (auto screen = panel()) screen->releaseScreen();
    if (view) {
        view->release();
        basic::BasicView::removeFromParent(view.get());
    }
    view.reset();
}

// Shows whichever view buildView made. The lobby is registered with the guide component and ends
// there; the guild screen goes on to ask for the details.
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
    // Comes down again when a handler such as the one for PROTOCOL_GUILDINFO runs.
    LoadingBar::show();
    ReqGuildInfoCntPtl request("");
    SocketConnection::sendBin(request);
    // Draws from the membership record at once, so the screen has content before the requested
    // details arrive.
    if (s && s->guildInfo) screen->updateGuildData(*s->guildInfo);
    // The exchange empties the stored type as it is read, so the next opening does not show the
    // report again.
    if (s && !s->openGuildType.empty()) {
        // The war panel opens once for the replay that asked for it.
        const std::string type = std::exchange(s->openGuildType, std::string());
        screen->showReport(type);
    }
}

void GuildMediator::closeMediator() {
    // Ends the war panel and its countdowns with the screen. The popups are only hidden or kept
    // here, not destroyed; that is left to onRemove.
    closeWar();
    basic::BasicMediator::closeMediator();
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

// Destroys the popups that were made, then empties all the pointers. Popups never opened are null
// and skipped. A popup added to the class needs a line in both halves.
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
    // Comes before the popups are destroyed because the step listener uses shop_.
    listenShopCountdown(false);
    destroyPopups();
    // The casts need view, so the release happens before the base class takes its turn.
    if (auto lobby = creatPanel()) lobby->releaseLobby();
    if (auto screen = panel()) screen->releaseScreen();
    basic::BasicMediator::onRemove();
}

// Puts a popup on the layer. One that is already visible is left where it is unless again is set,
// as the notice and setup handlers do, and then setParent runs once more.
void GuildMediator::showPopup(GameLogic::PopupView& popup, bool again) {
    if (!layer || (popup.visible() && !again)) return;
    popup.setParent(*layer);
}

void GuildMediator::addHandlers() {
    using shareDataModule::ArenaGuildTeamState;
    on(ShareDataProxy::PROTOCOL_UPDATEGUILDINFO, [this] {
        auto s = shareProxy();
        // Lobby still showing while a membership record exists means the player has just entered a
        // guild, so the screens are swapped. From then on panel() returns the new guild screen and
        // the update below reaches it as well. For a player already in a guild only that update
        // runs.
        if (creatPanel() && s && s->guildInfo) {
            releaseView();
            buildView();
            openMediator();
        }
        if (auto screen = panel(); screen && s && s->guildInfo) screen->updateGuildData(*s->guildInfo);
        if (setup_ && s && s->guildInfo)
            setup_->updateData(s->guildInfo->appr, s->guildInfo->state, s->guildInfo->limit);
        LoadingBar::hide();
    });
    on(P::PROTOCOL_EXIT_GUILD, [this] {
        // Must come before buildView, which would otherwise find the record and build the guild
        // screen again.
        if (auto s = shareProxy()) s->guildInfo.reset();
        // If the lobby is already up there is nothing to swap.
        if (panel()) {
            releaseView();
            buildView();
            openMediator();
        }
        LoadingBar::hide();
    });
    on(P::CONST_SHOW_GUILDBATTLE, [this] { openWar(); });
    on<std::shared_ptr<std::vector<std::shared_ptr<GuildFightReportUnit>>>>(P::PROTOCOL_GUILDPASTREPORT,
                                                                            [this](const auto& list) {
                                                                                if (war_ && list)
                                                                                    war_->updatePassReport(*list);
                                                                                LoadingBar::hide();
                                                                            });
    on(ArenaGuildTeamState::PROTOCOL_GUILDREPORTINFO, [this] {
        auto proxy = guildProxy();
        // A value below 0 means that no refresh is pending. Without this test a quick run of
        // reports would set the second back each time and put the refresh off; with it they share
        // one cycle. A war that is closed or hidden starts none.
        if (war_ && war_->visible() && proxy && proxy->rushTimer.getCD(GS_BATTLE_GUILD_FRESH) < 0)
            proxy->rushTimer.setCD(std::string(GS_BATTLE_GUILD_FRESH), 1000);
    });
    on(P::PROTOCOL_GUILDBATTLSIGNUPINFO, [this] {
        // Goes first so that the clock and the panel show the new state before any reports are
        // requested.
        onWarState();
        // A war that is over: its reports are asked for once.
        if (auto proxy = guildProxy();
            proxy && proxy->guildBattleInfo && proxy->guildBattleInfo->state == GuildBattleInfo::OVER) {
            ReqGuildFightReportCntPtl past;
            SocketConnection::sendBin(past);
        }
        LoadingBar::hide();
    });
    on(P::PROTOCOL_SHOW_GUILDRANK, [] { LoadingBar::hide(); });
    on(P::PROTOCOL_GUILDINFO, [this] {
        auto proxy = guildProxy();
        // The members come from the proxy, which stores the details before it sends this
        // notification.
        if (auto screen = panel(); screen && proxy) screen->updateMembersData(proxy->guildInfo);
        LoadingBar::hide();
    });
    on<com::RecordPtr>(P::PROTOCOL_UPDATE_MEMBER, [this](const com::RecordPtr& body) {
        onUpdateMember(body);
        LoadingBar::hide();
    });
    on<std::string>(P::PROTOCOL_NOTICE_CHANGE, [this](const std::string& text) {
        // The kept details are changed too, since the notice popup reads its text from them when
        // it is opened again.
        if (auto proxy = guildProxy(); proxy && proxy->guildInfo) proxy->guildInfo->notice = text;
        if (notice_) notice_->remove();
        if (auto screen = panel()) screen->showNotice(text);
        LoadingBar::hide();
    });
    on<std::string>(ShareDataProxy::PROTOCOL_APPLY_FRIEND, [this](const std::string& guid) {
        if (auto proxy = guildProxy(); proxy && proxy->guildInfo)
            for (auto& m : proxy->guildInfo->members)
                if (m.guid == guid) m.friendFlag = 1;
        if (member_) member_->addChangeFriend(guid);
        LoadingBar::hide();
    });
    on(ShareDataProxy::PlayerPropertySrvPtl_UPDATE, [this] {
        auto proxy = guildProxy();
        if (auto screen = panel()) screen->updateContribution(proxy ? proxy->guildInfo.get() : nullptr);
        if (skills_) skills_->updateMonsh();
    });
    on<com::RecordPtr>(ArenaGuildTeamState::MARK_JIANZHU_HONGDIAN, [this](const com::RecordPtr& body) {
        // The mark is sent for several modules by id, so others are ignored. openWar sends this
        // same notification to clear the guild's own mark.
        if (body && body->value<int>("uiid") == utils::ModuleDefined::GuildModuleID)
            if (auto screen = panel()) screen->setbattleNofify(body->value<bool>("hasMark"));
    });
    on<std::shared_ptr<std::vector<GuildMemento>>>(P::PROTOCOL_GUILDLIST, [this](const auto& list) {
        if (auto lobby = creatPanel(); lobby && list) lobby->updateTiles(*list);
        LoadingBar::hide();
    });
    on<com::RecordPtr>(P::PROTOCOL_APPLYED_STATE, [this](const com::RecordPtr& body) {
        if (auto lobby = creatPanel(); lobby && body)
            lobby->updateGuildTileState(body->text("guid"), body->value<int>("type"));
        LoadingBar::hide();
    });
    on(P::PROTOCOL_GUILDAPPLYLIST, [this] {
        // The list replaces the management popup, so that one is taken away first.
        if (manage_) manage_->remove();
        if (!applies_) {
            if (auto art = symbol("member_list_ui")) applies_ = std::make_unique<MemberListPanel>(art, make_);
        }
        if (applies_) {
            showPopup(*applies_);
            auto proxy = guildProxy();
            // Filled on each answer, even when the popup is already open; without a proxy it shows
            // an empty list.
            applies_->updateApplysList(proxy ? proxy->applies : std::vector<GuildApplyPlayer>{});
        }
        LoadingBar::hide();
    });
    on<std::string>(P::PROTOCOL_UPDATE_GALIST, [this](const std::string& guid) {
        // Serves both a permitted and a refused application, since the proxy reports the two in
        // the same way.
        if (auto proxy = guildProxy()) {
            auto& list = proxy->applies;
            // Counts down with an unsigned index: for three entries it visits 2, 1, 0 and stops,
            // and an empty list is never entered. The loop leaves right after the erase, so no
            // index is used on the shortened list.
            for (std::size_t i = list.size(); i-- > 0;)
                if (list[i].guid == guid) {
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
    });
    on(P::CONST_SHOW_MANAGEVIEW, [this] {
        if (!manage_) {
            if (auto art = symbol("guildmanage_ui"))
                manage_ = std::make_unique<GuildManagePanel>(
                    art, [this] { return ownPost(); },
                    [this] {
                        // Called by the panel when it needs the number, so it follows later
                        // changes of the member list; 0 stands for no details.
                        auto p = guildProxy();
                        return p && p->guildInfo ? p->guildInfo->members.size() : std::size_t{0};
                    });
        }
        // A request while the popup is open changes nothing; otherwise the data is refreshed
        // before it is shown.
        if (manage_ && !manage_->visible()) {
            manage_->updateInfo();
            showPopup(*manage_);
        }
        LoadingBar::hide();
    });
    on<GuildMember>(P::CONST_SHOW_MEMBERMANAGE, [this](const GuildMember& member) {
        if (!member_) {
            if (auto art = symbol("membermange_ui"))
                member_ = std::make_unique<MemberManagePanel>(
                    art, [this] { return ownPost(); }, [this] { return ownGuid(); });
        }
        if (member_) {
            // Runs even when the popup is visible, so choosing another member refills the open
            // one, while showPopup then has nothing to do.
            member_->updateData(member);
            showPopup(*member_);
        }
    });
    // Takes the whole notification because showAnswer reads it itself. The level falls back to 0
    // when there is no player.
    on(utils::ModuleDefined::PROTOCOL_CHECK_PERSON, [this](platform::Notification& n) {
        LoadingBar::hide();
        auto player = utils::CommonUtils::GetPlayer();
        if (layer)
            GameLogic::FriendTipsPopupWindow::showAnswer(
                friendTips_, [this] { return symbol("Hire_FriendTips"); }, n,
                player && player->baseInfo ? player->baseInfo->level : 0, *layer);
    });
    addHallHandlers();
}

// Binds the popups built through made(). Called at the end of addHandlers, hence also from the
// constructor, so nothing here may touch a view directly.
void GuildMediator::addHallHandlers() {
    on(P::CONST_SHOW_GUILDNOTICE, [this] {
        if (manage_) manage_->remove();
        if (auto* p = made(notice_, "guildNotice_ui")) {
            auto proxy = guildProxy();
            const std::string text = proxy && proxy->guildInfo ? proxy->guildInfo->notice : std::string();
            // An empty notice, or no details at all, is replaced by a fixed text from the tips
            // table.
            p->showNotice(text.empty() ? utils::CommonUtils::GetUiTipsText(GuildRules::TEXT_NO_NOTICE) : text);
            showPopup(*p, true);
        }
        LoadingBar::hide();
    });
    on(P::CONST_SHOW_GUILDSETUP, [this] {
        if (manage_) manage_->remove();
        if (auto* p = made(setup_, "guildsetup_ui")) {
            showPopup(*p, true);
            // The same three fields are passed again by the membership handler, so an existing
            // setup popup follows later changes.
            if (auto s = shareProxy(); s && s->guildInfo)
                p->updateData(s->guildInfo->appr, s->guildInfo->state, s->guildInfo->limit);
        }
        LoadingBar::hide();
    });
    on(P::CONST_SHOW_MONSHICON, [this] {
        if (auto* p = made(monsh_, "guildmonsh_ui", make_)) {
            p->updateData();
            showPopup(*p);
        }
        LoadingBar::hide();
    });
    on<int>(P::CONST_SELECT_MONSHICON, [this](int id) {
        // Closes the icon choice and hands the id to the setup popup, if that has been made; it
        // does not send anything to the server.
        if (monsh_ && monsh_->visible()) monsh_->remove();
        if (setup_) setup_->setMonshIcon(id);
    });
    on(P::CONST_SHOW_GUILDSIGNIN, [this] {
        auto gold = [] {
            auto p = utils::CommonUtils::GetPlayer();
            return p && p->baseInfo ? std::int64_t{p->baseInfo->gold} : std::int64_t{0};
        };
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
        LoadingBar::hide();
    });
    on(ShareDataProxy::PROTOCOL_SIGNINGUILD, [this] {
        // A hidden popup needs no update, because opening it calls updateData anyway.
        if (signin_ && signin_->visible()) signin_->updateData();
        LoadingBar::hide();
    });
    // Without a body the popup may be made but is neither filled nor shown.
    on<com::RecordPtr>(P::PROTOCOL_BEWORSHIPINFO, [this](const com::RecordPtr& body) {
        if (auto* p = made(worship_, "guildworship_ui",
                           [this] {
                               auto st = shareProxy();
                               return st && st->guildInfo && st->guildInfo->worship;
                           });
            p && body) {
            p->updateData(body->value<bool>("has"), body->value<std::shared_ptr<utils::CommonAward>>("award"));
            showPopup(*p);
        }
        LoadingBar::hide();
    });
    on<std::shared_ptr<std::vector<GuildSkillType>>>(P::PROTOCOL_SHOW_GUILDSKILL, [this](const auto& list) {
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
            // A null list leaves the rows from the last answer in place.
            if (list) p->updateData(*list);
        }
        LoadingBar::hide();
    });
    on<std::shared_ptr<utils::GuildSkillCfg>>(P::CONST_SHOW_GUILDSKILLINFO, [this](const auto& row) {
        if (auto* p = made(tips_, "guildSkillInfo_ui"); p && row) {
            p->showTipsInfo(*row);
            showPopup(*p);
        }
        LoadingBar::hide();
    });
    on<std::shared_ptr<shareDataModule::ReturnRandomShopResPtl>>(
        ShareDataProxy::PROTOCOL_GUILDSHOP_RES, [this](const auto& list) {
            // The answer type is shared with other shops, so only the guild's own type goes
            // further.
            if (list && list->type == GuildShopPanel::SHOP_TYPE) {
                if (auto* p = made(shop_, "guildshop_ui")) {
                    p->updateData(*list);
                    if (auto proxy = guildProxy())
                        proxy->cdTimer.setCD(std::string(GS_REFRESH_SHOP), std::int64_t{list->leftTime} * 1000);
                    showPopup(*p);
                }
            }
            LoadingBar::hide();
        });
    on<std::shared_ptr<shareDataModule::ReturnBuyRandomShopResSrvPtl>>(
        ShareDataProxy::PROTOCOL_BUYITEM_RES, [this](const auto& bought) {
            // The shop must have been opened before; the item is found by its position in the
            // shop.
            if (bought && bought->type == GuildShopPanel::SHOP_TYPE && shop_) shop_->soldOutItem(bought->pos);
            LoadingBar::hide();
        });
}

// Applies one change to the kept details, then redraws from them. Without details there is nothing
// to change and it returns early.
void GuildMediator::onUpdateMember(const com::RecordPtr& body) {
    auto proxy = guildProxy();
    if (!body || !proxy || !proxy->guildInfo) return;
    auto s = shareProxy();
    const int type = body->value<int>("type");
    GuildMember changed;
    // The rule also receives the player's own guid and membership record, for changes that concern
    // the player, and fills changed with the member's new data when it returns true.
    const bool found = GuildRules::applyMemberChange(*proxy->guildInfo, body->text("guid"), type, ownGuid(),
                                                     s ? s->guildInfo.get() : nullptr, &changed);
    // Taken from the list itself, so the number shown cannot drift from the members drawn.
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

// Opens the war panel and asks for its state. With a war already open, or no layer to hold it, it
// only lowers the loading bar.
void GuildMediator::openWar() {
    auto s = shareProxy();
    if (war_ || !layer) {
        LoadingBar::hide();
        return;
    }
    WarReader reader;
    // These callbacks look the proxies up each time, so the panel follows a replaced record and
    // gets null for a missing one. The pointers returned are not owning and are to be used at
    // once, not stored.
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
    // The replay memory lives in the proxy, so it outlasts the panel, which is built anew at each
    // opening.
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
    // Stays up until the sign-up answer arrives and its handler hides it.
    LoadingBar::show();
    ReqGuildSignUpInfoCntPtl request;
    SocketConnection::sendBin(request);
}

// Takes a fresh war state from the proxy and restarts the countdown from it.
void GuildMediator::onWarState() {
    auto proxy = guildProxy();
    if (!proxy || !proxy->guildBattleInfo) return;
    const auto& info = *proxy->guildBattleInfo;
    const std::int64_t now = GameLogic::GlobalTimeManager::Instance().getCurServerTime();
    // Uses server time, not the local clock. An end already past gives a negative rest, which is
    // raised to 0.
    const std::int64_t left = std::max<std::int64_t>(war::remainingSeconds(info, now), 0);
    // The poll is told before the test for an open panel, so it knows the last answer even if the
    // war was closed meanwhile.
    poll_.answered(info, left);
    if (!war_) return;
    war_->updateView();
    war_->updateRankInfo();
    // Seconds become milliseconds for the timer: 90 is stored as 90000. The freshTime call below
    // shows the value at once instead of waiting for the first step.
    proxy->cdTimer.setCD(std::string(GS_BATTLE_COUNTDOWN), left * 1000);
    war_->freshTime(left);
    LoadingBar::hide();
}

// Runs on each step of the war countdown. The milliseconds are cut to whole seconds, so 42999
// shows as 42.
void GuildMediator::onWarStep(const std::string&, std::int64_t value) {
    if (!war_) return;
    const std::int64_t left = std::max<std::int64_t>(value, 0) / 1000;
    // The poll decides from the loop's clock and the rest whether the state should be asked for
    // again. The answer comes back through onWarState, which sets the countdown anew.
    if (poll_.step(static_cast<std::int64_t>(run().loop().nowMs()), left)) {
        ReqGuildSignUpInfoCntPtl request;
        SocketConnection::sendBin(request);
    }
    war_->freshTime(left);
}

// Can be called at any time and more than once: the panel's closeFun, closeMediator and onRemove
// all use it. The countdowns go first, even without a panel, so that no step is left to drive a
// closed war. The pointer is cleared last, which lets openWar build a new panel.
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
