/*
 * Draws the guild screen: the guild's header, the button strip and a scrolling member list.
 * updateGuildData brings the guild's level, experience and worship flag, updateMembersData the
 * member details; both lead to updateTiles, which chooses the list to read and has fillWindow
 * place it. fillWindow also runs on scroll moves and keeps tiles just for the rows in sight, so a
 * tile changes its member as the list moves. Taps leave as notifications, module openings or
 * server requests. releaseScreen undoes what initialize and the tiles set up, and the destructor
 * runs it.
 */
#include "client/guild/GuildView.h"

#include <cmath>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/RowWindow.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/basic/Module.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/GuildRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"

namespace guild {

using GameLogic::SocketConnection;
using utils::Module;

namespace {
constexpr int GUILD_SHOP = 4;
constexpr const char* STRIP_BUTTONS[] = {"skillBtn",  "shopBtn", "battleBtn",
                                         "signinBtn", "raidBtn", "famliyworshipBtn"};

// Returns null when the area, its content or the "maskArea" child is absent, or when the scroll
// view throws while being built. The screen then still works with a list that does not move, so
// users of the result have to allow for null.
std::unique_ptr<zek::ScrollView> scrollOf(const std::shared_ptr<platform::DisplayObjectContainer>& area,
                                          const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                          std::string_view direction) {
    if (!area || !content || !area->getChildByName("maskArea")) return nullptr;
    try {
        return std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage(), direction);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("guild: a list of the guild screen does not scroll: ") + e.what());
        return nullptr;
    }
}
}  // namespace

// ---- GuildMemberTile

GuildMemberTile::GuildMemberTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::string ownGuid, Click click)
    : ui_(std::move(ui)), ownGuid_(std::move(ownGuid)), click_(std::move(click)) {
    buttons_.add(ui_.get(), "worshipBtn", [this] {
        utils::LoadingBar::show();
        // vo_ is read at the tap, not when the button is made, because the tile is handed other
        // members as the list scrolls.
        GuildWorshipCntPtl r(vo_.guid);
        SocketConnection::sendBin(r);
    });
}

GuildMemberTile::~GuildMemberTile() { destroy(); }

// Redraws only if something shown has changed. The login words are compared as well as the member,
// since they change with the clock while the member's data stays the same.
void GuildMemberTile::setVo(const GuildMember& vo, bool worshippedToday, std::int64_t now) {
    std::string lastLogin = GuildRules::lastLogin(now, vo.loginTime);
    if (filled_ && vo == vo_ && worshippedToday == worshipped_ && lastLogin == lastLogin_) return;
    vo_ = vo;
    worshipped_ = worshippedToday;
    lastLogin_ = std::move(lastLogin);
    const auto* c = ui_.get();
    if (!c) return;
    // Set only once there is art to draw on. Until then the early return above cannot apply, so
    // even a member equal to the default vo_ gets drawn the first time.
    filled_ = true;
    art::setText(c, "levelTf", "Lv." + std::to_string(vo.level));
    art::setText(c, "nameTf", vo.name);  // the player's name, as plain text
    art::setText(c, "fightingTf", std::to_string(vo.score));
    art::setHtml(c, "contributionTf",
                 GameLogic::mathext::addColorToName(std::to_string(vo.dayContribution), "#3333FF").html + "/" +
                     std::to_string(vo.contribution));
    // This field takes markup, so the words from the text table are escaped first.
    art::setHtml(c, "lastIn", GameLogic::mathext::escapeHtml(lastLogin_));
    if (auto head = art::box(c, "iconMc")) {
        // The tile may have shown another member before, so the old head is cleared before the new
        // one is loaded.
        GameLogic::IconResManager::clearIcon(head);
        GameLogic::IconResManager::loadCreatureIcon(vo.appr, 99001, head);
    }
    // Offered only while the player's worship flag is unset and this member can be worshipped.
    art::show(c, "worshipBtn", !worshippedToday && vo.canWorship != 0);
    if (auto mark = art::clip(c, "member_type")) {
        mark->setVisible(vo.post != GuildRules::MEMBER);
        // Frame 2 marks the leader, frame 1 an officer; for a plain member the mark is hidden,
        // whatever its frame.
        mark->gotoAndStop(vo.post == GuildRules::LEADER ? 2 : 1);
    }
    if (auto bg = art::clip(c, "member_di")) bg->gotoAndStop(vo.guid == ownGuid_ ? 3 : 1);
}

void GuildMemberTile::tap() {
    if (vo_.guid == ownGuid_) return;
    if (click_) click_(vo_);
}

// May run twice, first from releaseScreen and then from the destructor; the second run stops at
// the empty ui_. Removing the listeners matters beyond tidiness: the click listener added in
// fillWindow holds a raw pointer to this tile, and the art can outlive the tile if someone else
// still holds it.
void GuildMemberTile::destroy() {
    buttons_.clear();
    if (!ui_) return;
    ui_->removeAllEventListeners();
    if (auto head = art::box(ui_.get(), "iconMc")) GameLogic::IconResManager::clearIcon(head);
    basic::BasicView::removeFromParent(ui_.get());
    ui_.reset();
}

// ---- GuildView

GuildView::GuildView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make, bool warDot)
    : basic::BasicView(std::move(mediator), std::move(ui)), make_(std::move(make)), warDot_(warDot) {}

GuildView::~GuildView() { releaseScreen(); }

void GuildView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    for (const char* f : {"memberCountTf", "noticeTf", "monshTf"}) art::setText(a, f, "");
    auto members = art::box(a, "member_area");
    memberContent_ = art::box(members.get(), "content");
    memberScroll_ = scrollOf(members, memberContent_, zek::ScrollView::CONST_DIRCETION_VERTICAL);
    if (memberScroll_)
        memberScroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this),
                                        [this](platform::Event&) { fillWindow(false); });
    auto strip = art::box(a, "btn_area");
    strip_ = art::box(strip.get(), "content");
    stripScroll_ = scrollOf(strip, strip_, zek::ScrollView::CONST_DIRCETION_HORIZONTAL);
    if (auto raid = art::box(a, "raid_area")) raid->setVisible(false);
    // moreBtn sits one level deeper than the other strip buttons, inside moreMc.
    buttons_.add(art::box(strip_.get(), "moreMc").get(), "moreBtn", [this] { onButton("moreBtn"); });
    for (const char* b : STRIP_BUTTONS) buttons_.add(strip_.get(), b, [this, b] { onButton(b); });
    for (const char* dot : {"notifyMc"}) {
        if (auto more = art::box(strip_.get(), "moreMc"))
            if (auto d = more->getChildByName(dot)) d->setVisible(false);
    }
    // The dot's state was handed to the constructor, before the strip was looked up, so it is
    // applied here, after strip_ is set.
    setbattleNofify(warDot_);
    if (auto tips = a ? a->getChildByName("memberTips") : nullptr) tips->setVisible(false);
    // The tips show only while the button is held: pressing shows them and releasing over the
    // button hides them. The click action itself is left empty.
    if (auto* tipsBtn = buttons_.add(a, "memberTipsBtn", {})) {
        tipsBtn->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                  [this](platform::Event&) { art::show(ui().get(), "memberTips", true); });
        tipsBtn->addEventListener(platform::MouseEvent::MOUSE_UP,
                                  [this](platform::Event&) { art::show(ui().get(), "memberTips", false); });
    }
}

// A missing scroll view counts as not dragged, so taps still work on a list that cannot scroll.
bool GuildView::dragged(const std::unique_ptr<zek::ScrollView>& s) const { return s && s->isChange(); }

// The checks run in order: a strip being dragged swallows the tap, then the guild level is tested,
// and only then does the button act. skillBtn, shopBtn and famliyworshipBtn ask the server
// directly; the others notify the mediator or open a module.
void GuildView::onButton(const std::string& name) {
    if (dragged(stripScroll_)) return;
    // A locked button, drawn dark under its lock mark, says which guild level opens it.
    for (const auto& [button, level] :
         {std::pair{"shopBtn", GuildRules::SHOP_LEVEL}, std::pair{"skillBtn", GuildRules::SKILL_LEVEL},
          std::pair{"battleBtn", GuildRules::BATTLE_LEVEL}})
        if (name == button && guildLevel_ < level) {
            // A guild of level 2 that taps skillBtn, which needs 3, gets this warning filled with
            // "家族3", and nothing is sent.
            GameLogic::mathext::openWarning(NEEDS_LEVEL,
                                            GameLogic::mathext::BoxParams{std::string("家族") + std::to_string(level)});
            return;
        }
    if (name == "moreBtn") {
        utils::LoadingBar::show();
        Module::SendNotification(GuildProxy::CONST_SHOW_MANAGEVIEW);
    } else if (name == "skillBtn") {
        utils::LoadingBar::show();
        ReqGuildSkillInfoCntPtl r;
        SocketConnection::sendBin(r);
    } else if (name == "shopBtn") {
        utils::LoadingBar::show();
        shareDataModule::ReqRandomShopCntPtl r(GUILD_SHOP);
        SocketConnection::sendBin(r);
    } else if (name == "battleBtn") {
        Module::SendNotification(GuildProxy::CONST_SHOW_GUILDBATTLE);
    } else if (name == "signinBtn") {
        utils::LoadingBar::show();
        Module::SendNotification(GuildProxy::CONST_SHOW_GUILDSIGNIN);
    } else if (name == "famliyworshipBtn") {
        utils::LoadingBar::show();
        ReqGuildBeWorshipInfoCntPtl r;
        SocketConnection::sendBin(r);
    } else if (name == "raidBtn") {
        Module::OpenModule(utils::ModuleDefined::GuildRaidModule);
    }
}

void GuildView::updateGuildData(const shareDataModule::JoinGuildInfoSrvPtl& record) {
    const auto* a = ui().get();
    if (auto icon = art::box(a, "iconMc")) {
        GameLogic::IconResManager::clearIcon(icon);
        // A negative appr is raised to 0 first, as the cast to unsigned would turn it into a huge
        // icon number.
        GameLogic::IconResManager::loadMonshIcon(static_cast<std::uint32_t>(std::max(record.appr, 0)), icon);
    }
    art::setText(a, "familyNameTf", record.name);
    art::setText(a, "guildLvTf", std::to_string(record.level));
    if (auto bar = a ? a->getChildByName("exp_mc") : nullptr)
        bar->setScaleX(GuildRules::expScale(record.exp, record.maxexp));
    art::setText(a, "expTf", std::to_string(record.exp) + "/" + std::to_string(record.maxexp));
    struct Lock {
        const char* button;
        const char* mark;
        int level;
    };
    // Uses the same level constants as the check in onButton, so the mark and the refusal agree.
    // At guild level 2 the shop and battle buttons are open and the skill button stays dark under
    // its mark.
    for (const Lock l :
         {Lock{"shopBtn", "lock_shop", GuildRules::SHOP_LEVEL}, Lock{"skillBtn", "lock_skill", GuildRules::SKILL_LEVEL},
          Lock{"battleBtn", "lock_battle", GuildRules::BATTLE_LEVEL}}) {
        const bool locked = record.level < l.level;
        art::show(strip_.get(), l.mark, locked);
        if (auto* b = buttons_.find(l.button)) b->changeDisplayToDark(locked);
    }
    // Both values must be stored before the tiles are refreshed, since fillWindow passes
    // worshipped_ to each tile it fills. Without details there is no list yet; the stored flag is
    // then used when the details arrive.
    guildLevel_ = record.level;
    worshipped_ = record.worship;
    if (details_) updateTiles(details_->members);
}

// Reads the scale back from the drawn bar instead of computing it again; 0 when there is no bar.
double GuildView::expScale() const {
    auto bar = ui() ? ui()->getChildByName("exp_mc") : nullptr;
    return bar ? bar->scaleX() : 0;
}

// Null details are stored but change nothing on the screen: the texts and tiles stay, and members_
// keeps the earlier list alive. A later updateGuildData then leaves the tiles alone.
void GuildView::updateMembersData(const std::shared_ptr<ReturnGuildInfoSrvPtl>& details) {
    details_ = details;
    if (!details) return;
    showMemberCount(*details);
    showNotice(details->notice.empty() ? utils::CommonUtils::GetUiTipsText(GuildRules::TEXT_NO_NOTICE)
                                       : details->notice);
    updateContribution(details.get());
    updateTiles(details->members);
    setApplyNumber(details->hasHongdian);
}

void GuildView::updateTiles(const std::vector<GuildMember>& members) {
    // The list the window reads as it scrolls: the details' own when that is
    // what changed (the store's record, changed in place), a copy otherwise.
    if (details_ && &members == &details_->members)
        members_ = std::shared_ptr<const std::vector<GuildMember>>(details_, &details_->members);
    else
        members_ = std::make_shared<const std::vector<GuildMember>>(members);
    if (!memberContent_) return;
    const std::size_t count = members.size();
    // The spacer gives the content the height of the full list, although only a few tiles exist.
    // It has to be resized, and the scroll view told, before fillWindow works out which rows are
    // in sight.
    if (count != spacerFor_) {
        spacerFor_ = count;
        GameLogic::sizeSpacer(spacer_, *memberContent_, ROW_HEIGHT * static_cast<double>(count));
        if (memberScroll_) memberScroll_->updateViewArea();
    }
    // Forced, because a member's data or the worship flag may have changed while the window still
    // covers the same rows.
    fillWindow(true);
}

// Shows the rows in sight on a small set of tiles. It relies on rowsInWindow keeping first + rows
// within the count, as members are indexed without a further check. memberContent_ is set whenever
// this runs: updateTiles checks it, and the scroll listener exists only if there was content.
void GuildView::fillWindow(bool force) {
    const std::size_t count = members_ ? members_->size() : 0;
    const auto [first, rows] = GameLogic::rowsInWindow(memberScroll_.get(), 0, ROW_HEIGHT, count);
    if (!force && first == first_ && rows == shown_) return;
    auto store = utils::CommonUtils::GetPlayer();
    const std::string own = store && store->baseInfo ? store->baseInfo->guid : std::string();
    const std::int64_t now = GameLogic::GlobalTimeManager::Instance().getCurServerTime();
    // The rows of the window, on tiles that are kept: a row whose member is
    // what it shows is left as it is, so one member's change fills one row.
    while (tiles_.size() < rows) {
        auto art = make_ ? make_("member_tile") : nullptr;
        // Without art the loop ends early and shown_ stays below rows, so the next scroll move
        // does not count as unchanged and tries again.
        if (!art) break;
        art->setName("member_tile_" + std::to_string(tiles_.size()));
        memberContent_->addChild(art);
        auto tile = std::make_unique<GuildMemberTile>(
            art, own, [](const GuildMember& m) { Module::SendNotification(GuildProxy::CONST_SHOW_MEMBERMANAGE, m); });
        GuildMemberTile* raw = tile.get();
        // The raw pointer stays usable because the tile removes the listeners from its art when it
        // is destroyed.
        art->addEventListener(platform::MouseEvent::CLICK, [this, raw](platform::Event& e) {
            // A tap on the worship button is the button's own.
            auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
            for (auto* p = target; p; p = p->parent())
                if (p->name() == "worshipBtn") return;
            if (!dragged(memberScroll_)) raw->tap();
        });
        tiles_.push_back(std::move(tile));
    }
    first_ = first;
    shown_ = std::min(rows, tiles_.size());
    // Tile k shows member first + k at that member's place in the full list. With first 10, six
    // rows and eight tiles, tile 0 shows member 10 at ten row heights, and tiles 6 and 7 are
    // hidden but kept for a larger window.
    for (std::size_t k = 0; k < tiles_.size(); ++k) {
        const auto& ui = tiles_[k]->ui();
        if (k < shown_) {
            tiles_[k]->setVo((*members_)[first + k], worshipped_, now);
            if (ui) ui->setY(ROW_HEIGHT * static_cast<double>(first + k));
        }
        if (ui) ui->setVisible(k < shown_);
    }
}

void GuildView::showMemberCount(const ReturnGuildInfoSrvPtl& details) {
    art::setText(ui().get(), "memberCountTf",
                 std::to_string(details.memberCount) + "/" + std::to_string(details.maxMemberCount));
}

void GuildView::updateContribution(const ReturnGuildInfoSrvPtl* details) {
    if (details) art::setText(ui().get(), "monshTf", std::to_string(details->contribution));
}

void GuildView::showNotice(const std::string& text) { art::setText(ui().get(), "noticeTf", text); }

// Sends the same notification as battleBtn, but with the text as its body.
void GuildView::showReport(const std::string& text) {
    utils::LoadingBar::show();
    Module::SendNotification(GuildProxy::CONST_SHOW_GUILDBATTLE, text);
}

// This dot and the one on battleBtn share the name "notifyMc", so each is looked up through its
// own parent.
void GuildView::setApplyNumber(bool on) {
    if (auto more = art::box(strip_.get(), "moreMc")) art::show(more.get(), "notifyMc", on);
}

void GuildView::setbattleNofify(bool on) {
    if (auto battle = art::box(strip_.get(), "battleBtn")) art::show(battle.get(), "notifyMc", on);
}

// Can be run again, as the destructor does: by then the tiles and scroll views are gone and those
// steps find nothing to do.
void GuildView::releaseScreen() {
    if (auto icon = art::box(ui().get(), "iconMc")) GameLogic::IconResManager::clearIcon(icon);
    for (auto& t : tiles_) t->destroy();
    tiles_.clear();
    shown_ = first_ = 0;
    members_.reset();
    spacer_.reset();
    // A value no real count reaches, so the next updateTiles sizes the spacer even for an empty
    // list.
    spacerFor_ = static_cast<std::size_t>(-1);
    buttons_.clear();
    // The move listener calls into this view, so it is taken off before the scroll view is
    // destroyed.
    if (memberScroll_) memberScroll_->removeEventListenersOf(this);
    if (memberScroll_) memberScroll_->destroy();
    if (stripScroll_) stripScroll_->destroy();
    memberScroll_.reset();
    stripScroll_.reset();
}

}  // namespace guild
