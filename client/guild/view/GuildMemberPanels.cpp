/*
 * Turns presses on four guild popups into server requests or mediator notifications, and draws the
 * records handed to them from outside. Each panel or row keeps its own copy of the record it
 * shows, and its button handlers read the target guid from that copy when pressed. The player's
 * post, guid and member count are not stored but asked for through functions at the moment of use.
 * The handlers capture `this`, so each destroy() clears the buttons before it lets the view go.
 */
#include "client/guild/view/GuildMemberPanels.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/GuildRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace guild {

using GameLogic::SocketConnection;
using utils::Module;

namespace {
// The caller names the request type and its arguments are forwarded to the constructor. The
// spinner is raised before sending and nothing here takes it down, so that is left to the handling
// of the reply.
template <class Request, class... A>
void sendWithSpinner(A&&... args) {
    utils::LoadingBar::show();
    Request r(std::forward<A>(args)...);
    SocketConnection::sendBin(r);
}
// The holder is cleared before the new head is requested, because the same popup is filled for one
// member after another.
void loadHead(const std::shared_ptr<platform::DisplayObjectContainer>& into, int appr) {
    auto holder = art::holderOf(into);
    if (!holder) return;
    GameLogic::IconResManager::clearIcon(holder);
    GameLogic::IconResManager::loadCreatureIcon(appr, 99001, holder);
}
}  // namespace

// ---- GuildManagePanel

GuildManagePanel::GuildManagePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<int()> ownPost,
                                   std::function<std::size_t()> members)
    : PopupView(std::move(ui)), ownPost_(std::move(ownPost)), members_(std::move(members)) {
    const auto* c = panel_.get();
    buttons_.add(c, "applyBtn", [] { sendWithSpinner<ReqGuildApplyListCntPtl>(); });
    // This button and the next send nothing to the server themselves: they raise a notification
    // that asks for another popup.
    buttons_.add(c, "noticeBtn", [] {
        utils::LoadingBar::show();
        Module::SendNotification(GuildProxy::CONST_SHOW_GUILDNOTICE);
    });
    buttons_.add(c, "setupBtn", [] {
        utils::LoadingBar::show();
        Module::SendNotification(GuildProxy::CONST_SHOW_GUILDSETUP);
    });
    buttons_.add(c, "exitBtn", [this] { onExit(); });
}

GuildManagePanel::~GuildManagePanel() { destroy(); }

// With post 0 the three office buttons are disabled; with 1 or 2 they are enabled. When no
// `ownPost_` was given the player counts as a plain member. Leaving stays open to everyone.
void GuildManagePanel::updateInfo() {
    const bool officer = ownPost_ && ownPost_() != GuildRules::MEMBER;
    for (const char* b : {"applyBtn", "noticeBtn", "setupBtn"}) buttons_.enable(b, officer);
    buttons_.enable("exitBtn", true);
}

// Closes the menu first, then asks. Post and member count are read inside the callback, so a
// change made while the box is open still counts.
void GuildManagePanel::onExit() {
    remove();
    GameLogic::mathext::openMessageBox(GuildRules::BOX_LEAVE, std::nullopt, true, [this](int) {
        // A leader with 5 members gets the warning and no request goes out; a leader who is the
        // last member (count 1) passes and leaves, as does anyone with another post.
        if (ownPost_ && ownPost_() == GuildRules::LEADER && members_ && members_() > 1) {
            // A leader hands the lead on before leaving: "公会还有其他人，请移交会长后退出".
            GameLogic::mathext::openWarning(GuildRules::WARNING_LEADER_LEAVES);
            return;
        }
        sendWithSpinner<ExitGuildCntPtl>();
    });
}

void GuildManagePanel::destroy() {
    buttons_.clear();
    release();
}

// ---- GuildApplyTile

GuildApplyTile::GuildApplyTile(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    // The guid is read from `vo_` at the press, so setVo() has to run before the row can be used;
    // until then the guid is empty.
    buttons_.add(ui_.get(), "agreeBtn", [this] { sendWithSpinner<ReqPermitApplyCntPtl>(vo_.guid); });
    buttons_.add(ui_.get(), "refuseBtn", [this] { sendWithSpinner<ReqRefuseApplyCntPtl>(vo_.guid); });
}

GuildApplyTile::~GuildApplyTile() { destroy(); }

void GuildApplyTile::setVo(const GuildApplyPlayer& vo) {
    vo_ = vo;
    const auto* c = ui_.get();
    art::setText(c, "levelTf", "Lv." + std::to_string(vo.level));
    art::setText(c, "nameTf", vo.name);
    art::setText(c, "fightingTf", std::to_string(vo.fighting));
    loadHead(art::box(c, "iconMc"), vo.appr);
}

// Runs twice for a row of the list: once when the panel calls it and again from the destructor.
// The second run stops at the null `ui_`.
void GuildApplyTile::destroy() {
    buttons_.clear();
    if (!ui_) return;
    if (auto head = art::box(ui_.get(), "iconMc")) GameLogic::IconResManager::clearIcon(head);
    basic::BasicView::removeFromParent(ui_.get());
    ui_.reset();
}

// ---- MemberListPanel

MemberListPanel::MemberListPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make)
    : PopupView(std::move(ui)), make_(std::move(make)) {
    auto area = art::box(panel_.get(), "member_area");
    content_ = art::box(area.get(), "content");
    // Scrolling is optional: if the mask is absent or the ScrollView throws, the panel goes on
    // without it and `scroll_` stays null, which the later methods check.
    if (area && content_ && area->getChildByName("maskArea")) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage());
        } catch (const std::exception& e) {
            platform::logWarning(std::string("guild: the applications do not scroll: ") + e.what());
        }
    }
}

MemberListPanel::~MemberListPanel() { destroy(); }

// Rebuilds the whole list rather than matching old rows to new ones; an empty list just removes
// the rows. Destroying the old rows also takes their art out of `content_`.
void MemberListPanel::updateApplysList(const std::vector<GuildApplyPlayer>& applies) {
    for (auto& r : rows_) r->destroy();
    rows_.clear();
    for (std::size_t i = 0; i < applies.size(); ++i) {
        auto art = make_ ? make_("guildapply_tile") : nullptr;
        // Without art or a content box the loop stops, and the rows built so far stay.
        if (!art || !content_) break;
        art->setName("guildapply_tile_" + std::to_string(i));
        // Rows stack by index: the third one (i = 2) sits at 2 * 86 = 172.
        art->setY(static_cast<double>(i) * ROW_HEIGHT);
        content_->addChild(art);
        auto row = std::make_unique<GuildApplyTile>(art);
        row->setVo(applies[i]);
        rows_.push_back(std::move(row));
    }
    // Done after the rows are in place, since their number decides how tall the content is.
    if (scroll_) {
        scroll_->resetPos();
        scroll_->updateViewArea();
    }
}

void MemberListPanel::destroy() {
    for (auto& r : rows_) r->destroy();
    rows_.clear();
    // The scroller was built on the panel's own area and content, so it goes before the view is
    // released.
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    release();
}

// ---- MemberManagePanel

MemberManagePanel::MemberManagePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<int()> ownPost,
                                     std::function<std::string()> ownGuid)
    : PopupView(std::move(ui)), ownPost_(std::move(ownPost)), ownGuid_(std::move(ownGuid)) {
    const auto* c = panel_.get();
    // The transfer, demotion and removal ask for no confirmation.
    buttons_.add(c, "changeBtn", [this] { sendWithSpinner<ReqChangeGuildMasterCntPtl>(member_.guid); });
    buttons_.add(c, "upBtn", [this] {
        // An officer is asked to confirm first; for any other post the promotion is sent at once.
        if (ownPost_ && ownPost_() == GuildRules::OFFICER) {
            // The guid is copied into the callback, so showing another member while the box is
            // open cannot redirect the promotion.
            GameLogic::mathext::openMessageBox(GuildRules::BOX_PROMOTE, std::nullopt, true, [guid = member_.guid](int) {
                sendWithSpinner<PromoteOfficerCntPtl>(guid);
            });
            return;
        }
        sendWithSpinner<PromoteOfficerCntPtl>(member_.guid);
    });
    buttons_.add(c, "downBtn", [this] { sendWithSpinner<ReqRemoveOfficerCntPtl>(member_.guid); });
    buttons_.add(c, "removeBtn", [this] { sendWithSpinner<RemoveMemberCntPtl>(member_.guid); });
    buttons_.add(c, "addFriendBtn", [this] { sendWithSpinner<ReqAddFriendCntPtl>(member_.guid); });
    buttons_.add(c, "iconMc", [this] { sendWithSpinner<shareDataModule::ReqCheckPersonPropertyCntPtl>(member_.guid); });
}

MemberManagePanel::~MemberManagePanel() { destroy(); }

void MemberManagePanel::updateData(const GuildMember& member) {
    member_ = member;
    const auto* c = panel_.get();
    loadHead(art::box(c, "iconMc"), member.appr);
    art::setText(c, "nameTf", member.name);
    art::setText(c, "levelTf", "Lv." + std::to_string(member.level));
    art::setText(c, "contributeTf", std::to_string(member.contribution));
    art::setText(c, "dutyTf", member.duty());
    apply();
}

// Recomputes the buttons from the own post, the shown member and whether that member is the
// player. Promote and demote can be hidden as well as disabled; the others are only disabled. A
// missing `ownPost_` counts as post 0.
void MemberManagePanel::apply() {
    const bool self = ownGuid_ && ownGuid_() == member_.guid;
    const auto b = GuildRules::memberButtons(ownPost_ ? ownPost_() : 0, member_, self);
    const auto* c = panel_.get();
    buttons_.enable("changeBtn", b.change);
    art::show(c, "upBtn", b.upShown);
    buttons_.enable("upBtn", b.upEnabled);
    art::show(c, "downBtn", b.downShown);
    buttons_.enable("downBtn", b.downEnabled);
    buttons_.enable("removeBtn", b.remove);
    buttons_.enable("addFriendBtn", b.addFriend);
}

// By the time this arrives the popup may show someone else, so another guid is ignored. The flag
// is set on the panel's copy, and apply() then updates the buttons from it.
void MemberManagePanel::addChangeFriend(const std::string& guid) {
    if (guid != member_.guid) return;
    member_.friendFlag = 1;
    apply();
}

void MemberManagePanel::destroy() {
    buttons_.clear();
    if (auto head = art::box(panel_.get(), "iconMc")) GameLogic::IconResManager::clearIcon(art::holderOf(head));
    release();
}

}  // namespace guild
