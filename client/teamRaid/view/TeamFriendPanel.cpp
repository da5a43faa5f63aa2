/*
 * Lists the online friends and sends invitations for the dungeon and section set by setDupID().
 * updateData() filters the friends into online_, forgets earlier invitations and resets window_,
 * whose lambdas make rows and fill them from online_ and invited_. A press runs from the tile to
 * the panel, which records the guid in invited_ before it passes the request on, so a row filled
 * again by scrolling still knows who was asked.
 */
#include "client/teamRaid/view/TeamFriendPanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace teamRaid {

namespace art = GameLogic::art;

InviteFriendRaidTile::InviteFriendRaidTile(std::shared_ptr<platform::DisplayObjectContainer> ui,
                                           std::function<void(const std::string& guid)> invite)
    : ui_(std::move(ui)) {
    invite_ = buttons_.add(ui_.get(), "inviteBtn", [this, invite = std::move(invite)] {
        if (!invite_ || !invite_->enabled()) return;
        // Disabled before the request goes out, so a second press on the same row sends nothing.
        invite_->setEnabled(false);
        if (invite) invite(guid_);
    });
    art::show(art::box(ui_.get(), "joinBtn"), false);
}

InviteFriendRaidTile::~InviteFriendRaidTile() { destroy(); }

// The button state is set on each fill because a reused row may still carry the disabled button of
// the friend it showed before.
void InviteFriendRaidTile::updateData(const utils::PersonVO& friendVo, bool invited) {
    guid_ = friendVo.guid;
    const auto* a = ui_.get();
    if (invite_) invite_->setEnabled(!invited);
    art::setText(art::field(a, "numTf"), "LV." + std::to_string(friendVo.level));
    art::setText(art::field(a, "nameTf"), friendVo.name);
    if (auto head = art::box(a, "avatar_mc")) GameLogic::IconServices::creature(friendVo.appr, HEAD_KIND, *head);
}

// ui_ is kept, so a direct call followed by the destructor's is harmless: the second finds no
// buttons left and no parent to leave.
void InviteFriendRaidTile::destroy() {
    buttons_.clear();
    invite_.reset();
    if (auto head = ui_ ? art::box(ui_.get(), "avatar_mc") : nullptr) GameLogic::IconServices::clear(*head);
    if (ui_)
        if (auto* p = ui_->parent()) p->removeChild(*ui_);
}

TeamFriendPanel::TeamFriendPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : GameLogic::PopupView(std::move(ui)),
      actions_(std::move(actions)),
      window_(
          ROW_HEIGHT,
          [this]() -> std::unique_ptr<InviteFriendRaidTile> {
              auto art = actions_.makeRow ? actions_.makeRow() : nullptr;
              if (!art) {
                  platform::logWarning("team dungeon: the art has no dupTeam_tile; the friends are not listed");
                  // A null row ends the window's fill at that entry, so the entries after it get
                  // no row either.
                  return nullptr;
              }
              return std::make_unique<InviteFriendRaidTile>(art, [this](const std::string& guid) {
                  invited_.insert(guid);
                  if (actions_.invite) actions_.invite(guid, dungeon_, section_);
              });
          },
          [this](InviteFriendRaidTile& row, std::size_t i) {
              // The entry can be dereferenced because updateData() lets no null into online_.
              row.updateData(*online_[i], invited_.contains(online_[i]->guid));
          }) {
    auto area = art::box(panel_.get(), "tiles_area");
    content_ = art::box(area.get(), "content");
    if (!content_) {
        platform::logWarning("team dungeon: the friend list's art has no tiles_area/content; no friends are shown");
        return;
    }
    try {
        scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage(),
                                                    zek::ScrollView::CONST_DIRCETION_VERTICAL);
        // The listener is keyed by this panel, and release() removes it with the same key.
        scroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this),
                                  [this](platform::Event&) { window_.follow(); });
    } catch (const std::exception& e) {
        platform::logWarning(std::string("team dungeon: the friend list does not scroll: ") + e.what());
    }
    window_.attach(content_, scroll_.get());
}

TeamFriendPanel::~TeamFriendPanel() { release(); }

// Shown rows need no refill after this: the ids are read when an invite is pressed.
void TeamFriendPanel::setDupID(std::int32_t dungeon, std::int32_t section) {
    dungeon_ = dungeon;
    section_ = section;
}

// Keeps the given order and skips null and offline entries: of five friends with one null and two
// offline, two get rows. The online flag is read only here, so a friend who goes offline later
// stays listed until the next call.
void TeamFriendPanel::updateData(const std::vector<std::shared_ptr<utils::PersonVO>>& friends) {
    online_.clear();
    for (const auto& f : friends)
        if (f && f->online) online_.push_back(f);
    // Must come before the reset, whose fill reads invited_ to set the buttons.
    invited_.clear();
    window_.reset(online_.size());
}

void TeamFriendPanel::onClickClose(platform::Event&) {
    remove();
    if (actions_.closed) actions_.closed();
}

void TeamFriendPanel::release() {
    if (scroll_) {
        scroll_->removeEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this));
        scroll_->destroy();
        scroll_.reset();
    }
    window_.clear();
    online_.clear();
    // The rows took themselves off when window_ was cleared, but the spacer is still a child of
    // content_ and goes here.
    if (content_) content_->removeChildren();
    content_.reset();
    GameLogic::PopupView::release();
}

}  // namespace teamRaid
