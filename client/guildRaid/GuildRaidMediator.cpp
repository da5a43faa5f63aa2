/*
 * Drives the guild raid's screens from the notifications that the proxy and the views send.
 * Registration puts up the chapter list and asks the server for its content; the reply is stored
 * in the proxy, whose notification comes back to a handler here that reads it and fills the view.
 * Map, ranking and challenge popup each have one pointer, and an empty pointer means the panel is
 * closed. Every way of closing them goes through release(), which empties that pointer so the
 * panel can be opened again.
 */
#include "client/guildRaid/GuildRaidMediator.h"

#include <utility>

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/guildRaid/GuildRaidProxy.h"
#include "client/guildRaid/net/GuildRaidMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace guildRaid {

using GameLogic::SocketConnection;
using utils::LoadingBar;
using utils::Module;
using P = GuildRaidProxy;

GuildRaidMediator::GuildRaidMediator(com::RecordPtr body, RaidTables tables, client::RoleBarPort* roleBars,
                                     client::BattleFlowPort* flow)
    : basic::TypedMediator(std::string(NAME), body), tables_(std::move(tables)), roleBars_(roleBars), flow_(flow) {
    // Without a chapterId in the record the field stays 0, which the chapter list's handler takes
    // as "show the list".
    if (body && body->has("chapterId")) chapterId_ = body->value<int>("chapterId");
    addHandlers();
}

GuildRaidMediator::~GuildRaidMediator() = default;

std::shared_ptr<platform::DisplayObjectContainer> GuildRaidMediator::symbol(std::string_view name) const {
    auto s = picker ? picker->getSprite(name) : nullptr;
    if (!s) {
        platform::logWarning("guild raid: the art has no " + std::string(name));
        return nullptr;
    }
    s->setName(std::string(name));
    return s;
}

std::shared_ptr<GuildRaidProxy> GuildRaidMediator::raidProxy() const {
    return std::dynamic_pointer_cast<GuildRaidProxy>(Module::RetrieveProxy(GuildRaidProxy::NAME));
}

std::shared_ptr<GuildRaidEnterView> GuildRaidMediator::panel() const {
    return std::dynamic_pointer_cast<GuildRaidEnterView>(view);
}

// Missing shared data or guild info counts as not being the leader, so the tiles then get no
// working reset button.
bool GuildRaidMediator::leader() const {
    auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    return s && s->guildInfo && s->guildInfo->post == 1;
}

void GuildRaidMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // Set before the first view is created, because each view takes its own copy. The copies
    // capture this mediator, so a view must not call its maker after the mediator is gone.
    make_ = [this](std::string_view name) { return symbol(name); };
    auto enter =
        basic::BasicView::create<GuildRaidEnterView>(shared_from_this(), symbol("guildRaild_enterui"), make_, tables_);
    enter->closeFun = [this] { closeMediator(); };
    view = enter;
    if (layer) layer->addChild(view);
    basic::BasicMediator::openMediator();
    // The chapter list's handler hides this spinner, unless a chapter is waiting to be opened;
    // then it stays until that chapter's state has arrived.
    LoadingBar::show();
    RequestGuildTeamChapter request;
    SocketConnection::sendBin(request);
}

// The panels are released here as well as in closeMediator(), so removal without a close leaves
// none behind; after a close the pointers are already empty and release() returns at once.
void GuildRaidMediator::onRemove() {
    release(challenge_);
    release(recount_);
    release(raid_);
    if (auto enter = panel()) enter->releaseList();
    basic::BasicMediator::onRemove();
}

void GuildRaidMediator::openMediator(com::RecordPtr) {
    // Opened again while it exists: the chapter list comes up again.
    if (view) view->setVisible(true);
    basic::BasicMediator::openMediator();
}

template <class V>
void GuildRaidMediator::release(std::shared_ptr<V>& v) {
    // The view gives up its own resources while it is still on display, then leaves the display
    // list, and the pointer is emptied last because removal still needs it.
    if (!v) return;
    v->release();
    basic::BasicView::removeFromParent(v.get());
    v.reset();
}

void GuildRaidMediator::openRaidView(std::int32_t chapterId) {
    // An open map is kept even when another chapter is asked for; closeRaidPanel() has to come
    // first to change chapters.
    if (raid_) return;
    raid_ =
        basic::BasicView::create<GuildRaidView>(shared_from_this(), symbol("guildRaild_ui"), make_, tables_, roleBars_);
    raid_->closeFun = [this] { closeRaidPanel(); };
    if (layer) layer->addChild(raid_);
    raid_->openView();
    LoadingBar::show();
    ReqGuildTeamFightInfoCntPtl request(chapterId);
    SocketConnection::sendBin(request);
}

void GuildRaidMediator::closeRaidPanel() {
    release(raid_);
    // The list was hidden if the map was opened from a tile. After a battle it stayed visible
    // under the map, and nothing has to be done.
    if (view && !view->visible()) view->setVisible(true);
}

void GuildRaidMediator::closeRecountPanel() { release(recount_); }
void GuildRaidMediator::closeChallengePanel() { release(challenge_); }

void GuildRaidMediator::closeMediator() {
    release(raid_);
    release(recount_);
    release(challenge_);
    basic::BasicMediator::closeMediator();
}

void GuildRaidMediator::addHandlers() {
    on(P::OPEN_GUILD_ENTER_PANEL, [this] {
        // With {chapterId: 3} the first list opens map 3 and leaves chapterId_ at 0. The spinner
        // is not hidden on this path, since openRaidView() has just asked for the chapter's state.
        if (chapterId_) {
            // Only the list that the opening brings: a later one (after a reset) leaves the screens as they are.
            openRaidView(std::exchange(chapterId_, 0));
        } else {
            if (view && !view->visible()) view->setVisible(true);
            LoadingBar::hide();
        }
        auto proxy = raidProxy();
        // The tiles are rebuilt on both paths, so the list under a map is already up to date when
        // the map closes.
        if (auto enter = panel(); enter && proxy) enter->initChapter(proxy->chapterVec, leader());
    });
    on<ChaptersInfo>(P::OPEN_GUILD_RAID_UI, [this](const ChaptersInfo& chapter) {
        if (view) view->setVisible(false);
        openRaidView(chapter.id);
    });
    on(P::UPDATE_GUILDRAID_CHAPTER, [this] {
        // If the map was closed before the reply came, the state is only kept in the proxy, but
        // the spinner still has to go.
        if (auto proxy = raidProxy(); raid_ && proxy && proxy->guildRaidInfo) raid_->updateInfo(*proxy->guildRaidInfo);
        LoadingBar::hide();
    });
    on(P::OPEN_RECOUNT_PANEL, [this] {
        if (recount_) return;
        auto proxy = raidProxy();
        // The panel gets a copy of the players as they are now; a state that arrives while it is
        // open updates the map, not the ranking.
        recount_ = basic::BasicView::create<RecountPanel>(
            shared_from_this(), symbol("recount_panel"), make_,
            proxy && proxy->guildRaidInfo ? proxy->guildRaidInfo->players : std::vector<guildRaid::GuildTeamPlayer>{});
        recount_->closeFun = [this] { closeRecountPanel(); };
        if (layer) layer->addChild(recount_);
        recount_->openView();
    });
    on<GuildRaidSetionPoint>(P::OPEN_GUILD_RAID_CHALLENGE_VIEW, [this](const GuildRaidSetionPoint& point) {
        // A second request while the popup is open is dropped, so the popup keeps the point it was
        // opened for.
        if (challenge_) return;
        challenge_ =
            basic::BasicView::create<GuildRaidChallengeView>(shared_from_this(), symbol("guildRaidnormal_mc"), flow_);
        challenge_->closeFun = [this] { closeChallengePanel(); };
        if (layer) layer->addChild(challenge_);
        challenge_->openView();
        challenge_->updatePanel(point);
    });
}

}  // namespace guildRaid
