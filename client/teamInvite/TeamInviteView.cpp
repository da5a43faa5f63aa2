/*
 * Shows the last list as a column of tiles and keeps spare tiles for the next fill. Every change
 * of the list, a single removal included, goes through updateData, which empties the column and
 * fills it again. The pending flag lives here, so tiles made or reused during a join get the right
 * button state. After release the view shows no more rows.
 */
#include "client/teamInvite/TeamInviteView.h"

#include <algorithm>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"

namespace teamInvite {

namespace art = GameLogic::art;

TeamInviteView::TeamInviteView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions)
    : basic::BasicView(std::move(mediator), std::move(art)), actions_(std::move(actions)) {}

TeamInviteView::~TeamInviteView() { release(); }

void TeamInviteView::initialize() {
    basic::BasicView::initialize();
    auto area = art::box(ui().get(), "tiles_area");
    content_ = art::box(area.get(), "content");
    if (!content_) {
        platform::logWarning("team invitations: the art has no tiles_area/content; no invitation is shown");
        return;
    }
    try {
        scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage(),
                                                    zek::ScrollView::CONST_DIRCETION_VERTICAL);
    } catch (const std::exception& e) {
        // Without a scroll view the rows are still listed, so scroll_ may be null from here on.
        platform::logWarning(std::string("team invitations: the list does not scroll: ") + e.what());
    }
}

void TeamInviteView::updateData(std::vector<InvitatedJoinTeamDuplicateInfo> invitations) {
    list_ = std::move(invitations);
    hasList_ = true;
    // Rows leave the display list before they are pooled. With 5 rows shown and 3 new invitations,
    // 3 tiles are taken back from the front and 2 stay pooled.
    for (auto& row : rows_) {
        if (auto* p = row->ui()->parent()) p->removeChild(*row->ui());
        pool_.push_back(std::move(row));
    }
    rows_.clear();
    if (!content_) return;
    for (const auto& invitation : list_) {
        std::unique_ptr<TeamInviteTile> row;
        if (!pool_.empty()) {
            row = std::move(pool_.front());
            pool_.pop_front();
        } else {
            auto art = actions_.makeRow ? actions_.makeRow() : nullptr;
            if (!art) {
                platform::logWarning(
                    "team invitations: the art has no teaminvite_tile; the invitations are not listed");
                // Rows already placed from the pool stay; only the rest of the list goes unshown.
                break;
            }
            row = std::make_unique<TeamInviteTile>(art, actions_.tile);
        }
        row->updateData(invitation);
        row->setJoinEnabled(!joinPending_);
        // The row is not in rows_ yet, so the size is its index: the first sits at 0, the second
        // at 88, the third at 176.
        row->ui()->setY(static_cast<double>(rows_.size()) * ROW_HEIGHT);
        content_->addChild(row->ui());
        rows_.push_back(std::move(row));
    }
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
}

void TeamInviteView::delTeamTile(const std::string& guid) {
    if (!hasList_) return;
    auto list = list_;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& i) { return i.guid == guid; });
    if (it != list.end()) list.erase(it);
    // Runs even if the guid was not found, so the list also goes back to its top then.
    updateData(std::move(list));
}

void TeamInviteView::setJoinPending(bool pending) {
    joinPending_ = pending;
    for (auto& row : rows_) row->setJoinEnabled(!pending);
}

void TeamInviteView::release() {
    if (released_) return;
    released_ = true;
    if (scroll_) {
        scroll_->destroy();
        scroll_.reset();
    }
    // Tiles take themselves off their parent when destroyed, so they go while content_ still
    // exists.
    rows_.clear();
    pool_.clear();
    if (content_) content_->removeChildren();
    content_.reset();
}

}  // namespace teamInvite
