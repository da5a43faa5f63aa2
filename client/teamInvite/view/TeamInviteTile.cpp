/*
 * Fills one row of art with an invitation and passes its button presses to the owner's actions.
 * The buttons are wired once, and their handlers read vo_ at the press, so a reused tile answers
 * for the invitation it was last filled with. destroy undoes the wiring, the head icon and the
 * place on screen.
 */
#include "client/teamInvite/view/TeamInviteTile.h"

#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace teamInvite {

namespace art = GameLogic::art;

TeamInviteTile::TeamInviteTile(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : ui_(std::move(ui)), actions_(std::move(actions)) {
    join_ = buttons_.add(ui_.get(), "joinBtn", [this] {
        // Checked again at the press, so a disabled button sends no second join while one waits.
        if (!join_ || !join_->enabled()) return;
        if (actions_.join) actions_.join(vo_);
    });
    buttons_.add(ui_.get(), "rejectBtn", [this] {
        if (actions_.refuse) actions_.refuse(vo_);
    });
}

TeamInviteTile::~TeamInviteTile() { destroy(); }

// Searches the dungeon's rows in order, skipping null ones, and gives an empty name if the dungeon
// or the section is not in the table.
std::string TeamInviteTile::sectionName(std::int32_t duplicate, std::int32_t section) {
    const auto& groups = utils::ConfigResManager::instance().teamRaid();
    if (const auto g = groups.find(duplicate); g != groups.end())
        for (const auto& row : g->second)
            if (row && row->sectionID == section) return row->sectionName;
    return {};
}

void TeamInviteTile::updateData(const InvitatedJoinTeamDuplicateInfo& invitation) {
    vo_ = invitation;
    const auto* a = ui_.get();
    art::setText(art::field(a, "nameTf"), invitation.name);
    const std::string section = sectionName(invitation.duplicate, invitation.section);
    if (section.empty())
        platform::logInfo("team invitations: the team dungeon table has no section " +
                          std::to_string(invitation.section) + " of dungeon " + std::to_string(invitation.duplicate) +
                          "; the invitation shows no section name");
    art::setText(art::field(a, "numTf"), section);
    if (auto head = art::box(a, "avatar_mc")) GameLogic::IconServices::creature(invitation.appr, HEAD_KIND, *head);
}

void TeamInviteTile::setJoinEnabled(bool on) {
    if (join_) join_->setEnabled(on);
}

void TeamInviteTile::destroy() {
    // The handlers capture this tile, so they are dropped first. ui_ is kept, and a second call
    // finds no parent to leave.
    buttons_.clear();
    join_.reset();
    if (auto head = ui_ ? art::box(ui_.get(), "avatar_mc") : nullptr) GameLogic::IconServices::clear(*head);
    if (ui_)
        if (auto* p = ui_->parent()) p->removeChild(*ui_);
}

}  // namespace teamInvite
