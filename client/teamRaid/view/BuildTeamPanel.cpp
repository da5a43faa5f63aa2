/*
 * Runs the room panel: a row of member tiles plus the buttons to start, invite, recruit and leave.
 * setDupID() stores the dungeon and section, and updateData() or updateTiles() fills the tiles and
 * leader_; start, recruit and leave send these stored values, so they have to be set first. Each
 * tile keeps its slot index for life and takes whichever member is put there. What the buttons
 * show follows from comparing guids with the player's own.
 */
#include "client/teamRaid/view/BuildTeamPanel.h"

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"

namespace teamRaid {

namespace art = GameLogic::art;
using GameLogic::mathext;

TeamMateTile::TeamMateTile(std::shared_ptr<platform::DisplayObjectContainer> ui, int index, Actions actions)
    : ui_(std::move(ui)), index_(index), actions_(std::move(actions)) {
    const auto* a = ui_.get();
    up_ = buttons_.add(a, "upBtn", [this] {
        utils::LoadingBar::show();
        // member_ is read at the tap, so the call concerns whoever holds the slot then. In slot 2
        // it asks for a move from 2 to 1; updateData() hides the button in slot 0, which has no
        // slot above it.
        if (actions_.up) actions_.up(member_.leader, index_, index_ - 1);
    });
    kick_ = buttons_.add(a, "kickBtn", [this] {
        // The guid and the callback are copied when the box opens. If the slot gets another member
        // before the answer, the player asked about is still the one removed.
        auto kick = actions_.kick;
        const std::string guid = member_.guid;
        mathext::openMessageBox(BOX_KICK, std::nullopt, true, [kick, guid](int) {
            utils::LoadingBar::show();
            if (kick) kick(guid);
        });
    });
    check_ = buttons_.add(a, "checkBtn", [this] {
        utils::LoadingBar::show();
        if (actions_.check) actions_.check(member_.guid);
    });
    art::show(art::box(a, "family_mc"), false);
    art::show(art::box(a, "myself_mc"), false);
    if (auto di = art::clip(a, "di_mc")) di->gotoAndStop(2);
}

TeamMateTile::~TeamMateTile() { destroy(); }

void TeamMateTile::updateData(const TeamDuplicateTeamMemberInfo& member, const std::string& ownGuid) {
    member_ = member;
    const auto* a = ui_.get();
    if (!a) return;
    // Each record carries its leader's guid, so one record tells whether the player leads the
    // room. A leader gets the kick button on every tile but their own, and the others get it on
    // none.
    const bool leading = member.leader == ownGuid;
    const bool own = member.guid == ownGuid;
    if (up_) up_->setVisible(leading && index_ != 0);
    if (kick_) kick_->setVisible(leading && !own);
    if (check_) check_->setVisible(!own);
    // myself_mc marks the leader's tile; the player's own tile is told apart by frame 1 of di_mc.
    art::show(art::box(a, "myself_mc"), member.leader == member.guid);
    if (auto di = art::clip(a, "di_mc")) di->gotoAndStop(own ? 1 : 2);
    art::setText(art::field(a, "nameTf"), member.name);
    art::setText(art::field(a, "levelTf"), "LV." + std::to_string(member.level));
    art::setText(art::field(a, "familyTf"), member.family);
    art::show(art::box(a, "family_mc"), !member.family.empty());
    if (auto head = art::box(a, "avatar_mc")) GameLogic::IconServices::creature(member.appr, HEAD_KIND, *head);
}

void TeamMateTile::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

bool TeamMateTile::visible() const { return ui_ && ui_->visible(); }

// The handlers capture this, so the buttons are cleared before the tile goes. The avatar is
// cleared as well, undoing the icon request of updateData().
void TeamMateTile::destroy() {
    buttons_.clear();
    up_.reset();
    kick_.reset();
    check_.reset();
    if (auto head = ui_ ? art::box(ui_.get(), "avatar_mc") : nullptr) GameLogic::IconServices::clear(*head);
}

BuildTeamPanel::BuildTeamPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : GameLogic::PopupView(std::move(ui)), actions_(std::move(actions)) {
    // ui was moved into the base, so the art is read from panel_. Without it the slots, buttons
    // and cooldown stay null, and the other methods test for that.
    const auto* a = panel_.get();
    if (!a) return;
    for (int i = 0; i < SLOTS; ++i)
        if (auto s = art::box(a, "teamTile_" + std::to_string(i))) {
            // A tile missing from the art leaves its slot null without shifting the others,
            // because the index comes from the name.
            slots_[static_cast<std::size_t>(i)] = std::make_unique<TeamMateTile>(s, i, actions_.slot);
            s->setVisible(false);
        }
    start_ = buttons_.add(a, "startBtn", [this] {
        utils::LoadingBar::show();
        if (actions_.start) actions_.start(dungeon_, section_);
    });
    buttons_.add(a, "goBattleBtn", [this] {
        if (actions_.openFormation) actions_.openFormation();
    });
    buttons_.add(a, "inviteBtn", [this] {
        utils::LoadingBar::show();
        if (actions_.invite) actions_.invite();
    });
    buttons_.add(a, "leaveBtn", [this] {
        remove();
        leave();
    });
    recruit_ = buttons_.add(a, "allChatBtn", [this] { onRecruit(); });
    cooldown_ = std::make_unique<GameLogic::CDControler>(RECRUIT_COOLDOWN_MS);
    // This event is what enables the recruit button again after onRecruit() has disabled it.
    cooldown_->addEventListener(GameLogic::CDControler::TIMER_FINISHED, [this](platform::Event&) {
        if (recruit_) recruit_->setEnabled(true);
    });
}

// Dungeon 3, section 2 and leader "abc" give "3|2|abc|" and the section's name. If no row matches,
// the name is empty but all three bars remain, so the field count holds.
std::string BuildTeamPanel::recruitLine() const {
    std::string name;
    const auto& groups = utils::ConfigResManager::instance().teamRaid();
    if (const auto g = groups.find(dungeon_); g != groups.end())
        for (const auto& row : g->second)
            if (row && row->sectionID == section_) {
                name = row->sectionName;
                break;
            }
    return std::to_string(dungeon_) + "|" + std::to_string(section_) + "|" + leader_ + "|" + name;
}

void BuildTeamPanel::onRecruit() {
    if (recruit_) recruit_->setEnabled(false);
    // A cooldown still running swallows the tap, so no second line goes out.
    if (!cooldown_ || cooldown_->State() != 0) return;
    // The cooldown starts before the line is sent, so the send already falls inside it.
    cooldown_->OnEnter();
    if (actions_.recruit) actions_.recruit(recruitLine());
}

BuildTeamPanel::~BuildTeamPanel() { release(); }

void BuildTeamPanel::setDupID(std::int32_t dungeon, std::int32_t section) {
    dungeon_ = dungeon;
    section_ = section;
}

// Shows a room with a single member: every slot is hidden first, so tiles of an earlier room do
// not linger, and slot 0 is filled.
void BuildTeamPanel::updateData(const TeamDuplicateTeamMemberInfo& leader) {
    for (auto& s : slots_)
        if (s) s->setVisible(false);
    leader_ = leader.leader;
    if (auto& first = slots_[0]) {
        first->updateData(leader, actions_.ownGuid ? actions_.ownGuid() : std::string());
        first->setVisible(true);
    }
}

void BuildTeamPanel::updateTiles(const std::vector<TeamDuplicateTeamMemberInfo>& members) {
    // An empty list leaves the panel as it was; front() below also needs at least one member.
    if (members.empty()) return;
    const std::string own = actions_.ownGuid ? actions_.ownGuid() : std::string();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& s = slots_[i];
        if (!s) continue;
        // Slots past the end of the list are hidden; members beyond the last slot are not shown.
        if (i < members.size()) {
            s->updateData(members[i], own);
            s->setVisible(true);
        } else {
            s->setVisible(false);
        }
    }
    leader_ = members.front().leader;
    // The test for an empty guid keeps an unknown player from matching an empty leader and being
    // offered the start.
    if (start_) start_->setVisible(!own.empty() && leader_ == own);
}

void BuildTeamPanel::leave() {
    if (actions_.leave) actions_.leave(dungeon_, section_, leader_);
}

void BuildTeamPanel::onClickClose(platform::Event&) {
    // An empty leader_ means no member data has arrived, so there is no room to leave and the
    // panel just closes.
    if (!leader_.empty()) leave();
    remove();
}

void BuildTeamPanel::release() {
    if (cooldown_) {
        // The finish listener captures this, so it is taken off before the timer is destroyed.
        cooldown_->removeAllEventListeners();
        cooldown_->destory();
        cooldown_.reset();
    }
    buttons_.clear();
    start_.reset();
    recruit_.reset();
    // Resetting a slot runs the tile's destroy(), which still uses its art, so this comes before
    // the base releases the panel.
    for (auto& s : slots_) s.reset();
    GameLogic::PopupView::release();
}

}  // namespace teamRaid
