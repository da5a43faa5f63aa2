/*
 * Lists rooms to join and passes create and join presses on with the dungeon and section of the
 * last update. updateData() stores the rooms and resets window_, which calls back into the two
 * lambdas given by the constructor to make and fill rows; a scroll move runs the same fill through
 * follow(). A press travels from the tile, which knows only its leader, to the panel, which adds
 * the ids.
 */
#include "client/teamRaid/view/CreatTeamPanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace teamRaid {

namespace art = GameLogic::art;

RaidTeamTile::RaidTeamTile(std::shared_ptr<platform::DisplayObjectContainer> ui,
                           std::function<void(const std::string& leader)> join)
    : ui_(std::move(ui)) {
    join_ = buttons_.add(ui_.get(), "joinBtn", [this, join = std::move(join)] {
        // A press that still arrives while the button is disabled stops here, before the loading
        // bar comes up.
        if (!join_ || !join_->enabled()) return;
        utils::LoadingBar::show();
        // leader_ is read at the press, so a row reused for another room joins the room it shows
        // now.
        if (join) join(leader_);
    });
    art::show(art::box(ui_.get(), "inviteBtn"), false);
}

RaidTeamTile::~RaidTeamTile() { destroy(); }

// Rows are reused, so each part is overwritten; a count of 2 reads "2/3".
void RaidTeamTile::updateData(const TeamDuplicateTeamInfo& room) {
    leader_ = room.leader;
    const auto* a = ui_.get();
    art::setText(art::field(a, "numTf"), std::to_string(room.count) + "/3");
    art::setText(art::field(a, "nameTf"), room.leaderName);
    if (auto head = art::box(a, "avatar_mc")) GameLogic::IconServices::creature(room.appr, HEAD_KIND, *head);
}

void RaidTeamTile::setJoinEnabled(bool on) {
    if (join_) join_->setEnabled(on);
}

void RaidTeamTile::destroy() {
    buttons_.clear();
    join_.reset();
    if (auto head = ui_ ? art::box(ui_.get(), "avatar_mc") : nullptr) GameLogic::IconServices::clear(*head);
    if (ui_)
        if (auto* p = ui_->parent()) p->removeChild(*ui_);
}

CreatTeamPanel::CreatTeamPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : GameLogic::PopupView(std::move(ui)),
      actions_(std::move(actions)),
      window_(
          ROW_HEIGHT,
          [this]() -> std::unique_ptr<RaidTeamTile> {
              auto art = actions_.makeRow ? actions_.makeRow() : nullptr;
              if (!art) {
                  platform::logWarning("team dungeon: the art has no dupTeam_tile; the rooms are not listed");
                  return nullptr;
              }
              return std::make_unique<RaidTeamTile>(art, [this](const std::string& leader) {
                  if (actions_.join) actions_.join(dungeon_, section_, leader);
              });
          },
          [this](RaidTeamTile& row, std::size_t i) {
              // i is the place in rooms_, not among the shown rows: scrolled down 200 with a
              // window 300 high, the 88 pitch shows entries 2 to 5.
              row.updateData(rooms_[i]);
              // Rows that scroll into view while a join is pending must come up disabled too.
              row.setJoinEnabled(!joinPending_);
          }) {
    const auto* a = panel_.get();
    if (!a) return;
    buttons_.add(a, "creatBtn", [this] {
        utils::LoadingBar::show();
        if (actions_.create) actions_.create(dungeon_, section_);
    });
    auto area = art::box(a, "teams_area");
    content_ = art::box(area.get(), "content");
    // Without content_ the window is never attached, and later resets draw nothing.
    if (!content_) {
        platform::logWarning("team dungeon: the room list's art has no teams_area/content; no rooms are shown");
        return;
    }
    // If the scroll view cannot be built, scroll_ stays null and window_ shows a row for each
    // room.
    try {
        scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage(),
                                                    zek::ScrollView::CONST_DIRCETION_VERTICAL);
        scroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this),
                                  [this](platform::Event&) { window_.follow(); });
    } catch (const std::exception& e) {
        platform::logWarning(std::string("team dungeon: the room list does not scroll: ") + e.what());
    }
    window_.attach(content_, scroll_.get());
}

CreatTeamPanel::~CreatTeamPanel() { release(); }

void CreatTeamPanel::updateData(const std::vector<TeamDuplicateTeamInfo>& rooms, std::int32_t dungeon,
                                std::int32_t section) {
    dungeon_ = dungeon;
    section_ = section;
    // rooms_ must be replaced before the reset, because the fill indexes it up to the new count.
    rooms_ = rooms;
    window_.reset(rooms_.size());
}

void CreatTeamPanel::setJoinPending(bool pending) {
    joinPending_ = pending;
    // Pooled rows are not reached here; they take the state when they are next filled.
    for (const auto& row : window_.rows()) row->setJoinEnabled(!pending);
}

void CreatTeamPanel::release() {
    buttons_.clear();
    if (scroll_) {
        // The listener goes first, so no move reaches window_ while the scroll view is torn down.
        scroll_->removeEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this));
        scroll_->destroy();
        scroll_.reset();
    }
    window_.clear();
    rooms_.clear();
    content_.reset();
    GameLogic::PopupView::release();
}

}  // namespace teamRaid
