/*
 * Builds, fills and tears down the guild hall's popups: notice, settings, emblem choice, sign-in,
 * worship reward, skills, skill tip and shop. A constructor binds the buttons to children of the
 * art by name, the update calls draw data into that art, and a tap sends a request or posts a
 * module notification. Sending a request does not change what a panel shows; new state comes in
 * through the update calls. The panels do not call one another, so an emblem or a skill picked in
 * one reaches another by notification. Teardown drops the callbacks first, then the loaded icons,
 * and calls release() last.
 */
#include "client/guild/view/GuildHallPanels.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/GuildRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/QualityFrame.h"
#include "client/utils/TextBytes.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextEvent.h"

namespace guild {

using GameLogic::IconResManager;
using GameLogic::SocketConnection;
using utils::Module;

namespace {

// Builds the request from the given arguments and sends it from a local, so the callers keep
// nothing alive for it. The loading bar goes up before the request is built and is not taken down
// here.
template <class Request, class... A>
void sendHallRequest(A&&... args) {
    utils::LoadingBar::show();
    Request r(std::forward<A>(args)...);
    SocketConnection::sendBin(r);
}

// The old icon is cleared before anything is loaded, so a slot can be refilled or emptied with the
// same call. For an ordinary icon, id 0 means an empty slot. For an emblem, 0 is loaded like any
// other id, and a negative id is raised to 0 first, since a cast of -1 to unsigned would ask for
// icon 4294967295.
void loadInto(const std::shared_ptr<platform::DisplayObjectContainer>& into, int iconId, bool emblem = false) {
    auto holder = art::holderOf(into);
    if (!holder) return;
    IconResManager::clearIcon(holder);
    if (emblem)
        IconResManager::loadMonshIcon(static_cast<std::uint32_t>(std::max(iconId, 0)), holder);
    else if (iconId != 0)
        IconResManager::loadIcon(iconId, holder);
}

// Null while there is no player, so a caller has to check the result before reading from it.
std::shared_ptr<GameLogic::PlayerBaseInfo> base() {
    auto p = utils::CommonUtils::GetPlayer();
    return p ? p->baseInfo : nullptr;
}

}  // namespace

// ---- GuildNoticePanel

GuildNoticePanel::GuildNoticePanel(std::shared_ptr<platform::DisplayObjectContainer> ui) : PopupView(std::move(ui)) {
    field_ = art::field(panel_.get(), "noticeTf");
    if (field_) {
        field_->setType(platform::TextFieldType::Input);
        field_->setSelectable(true);
        // This limit counts characters; the listener below adds a second one in bytes, because one
        // character can take several bytes.
        field_->setMaxChars(static_cast<int>(GuildRules::NOTICE_CHARACTERS));
        // The field keeps its listener, so a shared pointer captured in it would make the field
        // own itself and never be freed. The weak pointer avoids that cycle.
        std::weak_ptr<platform::TextField> weak = field_;
        // The event comes before the typed text is in the field, so the check takes the present
        // text and the new piece together. If the two do not fit, preventDefault() refuses the
        // whole piece rather than cutting it.
        field_->addEventListener(platform::TextEvent::TEXT_INPUT, [weak](platform::Event& e) {
            auto* typed = dynamic_cast<platform::TextEvent*>(&e);
            auto f = weak.lock();
            if (typed && f && !utils::TextBytes::fits(f->text(), typed->text, GuildRules::NOTICE_BYTES))
                e.preventDefault();
        });
    }
    // The notice is read from the field at the tap, so the request carries what the player has
    // typed by then.
    buttons_.add(panel_.get(), "okBtn", [this] { sendHallRequest<ReqEditNoticeCntPtl>(text()); });
}

GuildNoticePanel::~GuildNoticePanel() { destroy(); }

void GuildNoticePanel::showNotice(const std::string& text) {
    if (field_) field_->setText(text);  // the players' text, shown as plain text
}

std::string GuildNoticePanel::text() const { return field_ ? field_->text() : std::string(); }

// The destructor calls this too, so it runs a second time after an explicit call and its steps
// have to bear being repeated. The buttons go first because their callbacks hold a bare pointer to
// the panel. Once the field is let go, text() returns an empty string.
void GuildNoticePanel::destroy() {
    buttons_.clear();
    if (field_) field_->removeAllEventListeners();
    field_.reset();
    release();
}

// ---- GuildSetupPanel

GuildSetupPanel::GuildSetupPanel(std::shared_ptr<platform::DisplayObjectContainer> ui) : PopupView(std::move(ui)) {
    const auto* c = panel_.get();
    buttons_.add(c, "iconMc", [] { Module::SendNotification(GuildProxy::CONST_SHOW_MONSHICON); });
    // The arrows change the panel's own copy of the settings. Nothing is sent until okBtn, which
    // sends the emblem, the join type and the level together.
    buttons_.add(c, "stateLBtn", [this] { step(-1, 0); });
    buttons_.add(c, "stateRBtn", [this] { step(1, 0); });
    buttons_.add(c, "limitLBtn", [this] { step(0, -1); });
    buttons_.add(c, "limitRBtn", [this] { step(0, 1); });
    // index_ counts from 1 like the table's rows, while the request counts from 0, hence the minus
    // one.
    buttons_.add(c, "okBtn", [this] { sendHallRequest<ReqChangeGuildBaseInfoCntPtl>(emblem_, index_ - 1, limit_); });
}

GuildSetupPanel::~GuildSetupPanel() { destroy(); }

// Takes over the guild's present settings and draws them, dropping steps that were not sent. The
// join type arrives counted from 0 and is kept counted from 1: state 2 becomes index_ 3, shows
// table row 3, and goes back out as 2.
void GuildSetupPanel::updateData(int appr, int state, int limit) {
    emblem_ = appr;
    index_ = state + 1;
    limit_ = limit;
    auto& tables = utils::ConfigResManager::instance();
    types_ = tables.familyTypeDic().length;
    const auto bounds = tables.familyLevelLimitDic();
    // Both keys are checked first because at() throws on a missing one. Without them the range
    // shrinks to the present level, so a guild at level 30 gets the bounds 30 and 30.
    if (bounds.count("lower") && bounds.count("limit")) {
        lower_ = bounds.at("lower");
        upper_ = bounds.at("limit");
    } else {
        platform::logWarning("guild: the guild table has no level bounds; the join level stays as it is");
        lower_ = upper_ = limit;
    }
    loadInto(art::box(panel_.get(), "iconMc"), emblem_, true);
    draw();
}

// Changes the emblem on the panel alone; the request takes it from emblem_ when okBtn is tapped.
void GuildSetupPanel::setMonshIcon(int emblem) {
    emblem_ = emblem;
    loadInto(art::box(panel_.get(), "iconMc"), emblem_, true);
}

// One of the two deltas is 0 at each call. No range is checked here: the limits come in through
// draw(), which enables the four arrows anew from the stepped values.
void GuildSetupPanel::step(int typeDelta, int limitDelta) {
    index_ += typeDelta;
    limit_ += limitDelta;
    draw();
}

void GuildSetupPanel::draw() {
    // Held in a local so that the iterator found below stays valid until the text is set.
    const auto types = utils::ConfigResManager::instance().familyTypeDic();
    auto row = types.types.find(index_);
    // An unknown join type leaves the type text empty and logs a warning, but the level and the
    // arrows are still drawn.
    if (row == types.types.end())
        platform::logWarning("guild: the guild table has no join type " + std::to_string(index_));
    art::setText(panel_.get(), "typeTxtTf", row == types.types.end() ? std::string() : row->second.context);
    art::setText(panel_.get(), "limitTxtTf", std::to_string(limit_));
    const auto a = GuildRules::arrows(index_, types_, limit_, lower_, upper_);
    buttons_.enable("stateLBtn", a.stateLeft);
    buttons_.enable("stateRBtn", a.stateRight);
    buttons_.enable("limitLBtn", a.limitLeft);
    buttons_.enable("limitRBtn", a.limitRight);
}

void GuildSetupPanel::destroy() {
    buttons_.clear();
    if (auto icon = art::box(panel_.get(), "iconMc")) IconResManager::clearIcon(art::holderOf(icon));
    release();
}

// ---- GuildMonshPanel

GuildMonshPanel::GuildMonshPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make)
    : PopupView(std::move(ui)), make_(std::move(make)) {
    auto area = art::box(panel_.get(), "kamon_area");
    content_ = art::box(area.get(), "content");
    // Scrolling is optional. Without a mask area, or when the scroll view throws while being set
    // up, the emblems are still listed and can be tapped, and scroll_ stays null, which the later
    // code checks.
    if (area && content_ && area->getChildByName("maskArea")) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage());
        } catch (const std::exception& e) {
            platform::logWarning(std::string("guild: the emblems do not scroll: ") + e.what());
        }
    }
}

GuildMonshPanel::~GuildMonshPanel() { destroy(); }

// Builds the grid afresh from the emblem table. The old buttons go before the cells they belong
// to, and each old icon is cleared before its cell leaves the display list, so a repeated call
// leaves no doubled cells.
void GuildMonshPanel::updateData() {
    cellButtons_.clear();
    for (auto& c : cells_) {
        if (auto icon = art::box(c.get(), "icon")) IconResManager::clearIcon(art::holderOf(icon));
        basic::BasicView::removeFromParent(c.get());
    }
    cells_.clear();
    int i = 0;
    for (const auto& [id, row] : utils::ConfigResManager::instance().familyIconDic()) {
        auto cell = make_ ? make_("guild_monsh") : nullptr;
        // Without art for a cell, or without a content box, the loop ends, since the next rows
        // would fail the same way.
        if (!cell || !content_) break;
        cell->setName("guild_monsh_" + std::to_string(id));
        // Four cells to a row, 96 apart both ways: the sixth emblem has i = 5 and stands at x 96,
        // y 96.
        cell->setX(96 * (i % 4));
        cell->setY(96 * (i / 4));
        loadInto(art::box(cell.get(), "icon"), id, true);
        content_->addChild(cell);
        // The button is found by name under content_, so the cell has to be named and added before
        // this call. The emblem's id in the name keeps the cells apart.
        cellButtons_.add(content_.get(), cell->name(),
                         [id = id] { Module::SendNotification(GuildProxy::CONST_SELECT_MONSHICON, id); });
        cells_.push_back(cell);
        ++i;
    }
    // Done after the cells are in, so that the scroll range is measured on the new content,
    // starting from the top.
    if (scroll_) {
        scroll_->resetPos();
        scroll_->updateViewArea();
    }
}

void GuildMonshPanel::destroy() {
    cellButtons_.clear();
    for (auto& c : cells_)
        if (auto icon = art::box(c.get(), "icon")) IconResManager::clearIcon(art::holderOf(icon));
    cells_.clear();
    // The scroll view works on children of the panel, so it is ended before release() lets the
    // panel go.
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    release();
}

// ---- GuildSigninPanel

namespace {
// Ties one sign-in tier to its table row and to the names of its children in the art. The strings
// are prefixes: slot "normal" with index 1 gives the holder "normal1", the count "normalTf_1" and
// the quality frame "normalDi1".
struct Tier {
    const char* button;
    const char* slot;   // award holders: slot + 0, slot + 1
    const char* count;  // award counts: count + 0, count + 1
    int row;
};
constexpr Tier kTiers[] = {{"normalBtn", "normal", "normalTf_", 1},
                           {"advancedBtn", "advance", "advanceTf_", 2},
                           {"middleBtn", "middle", "middleTf_", 3}};
}  // namespace

GuildSigninPanel::GuildSigninPanel(std::shared_ptr<platform::DisplayObjectContainer> ui,
                                   std::function<bool()> signedToday, std::function<std::int64_t()> gold)
    : PopupView(std::move(ui)), signed_(std::move(signedToday)), gold_(std::move(gold)) {
    // Table rows count from 1 and request types from 0, so row 3 signs in with type 2. The capture
    // copies the number, so the callback does not depend on the loop variable.
    for (const Tier& t : kTiers) buttons_.add(panel_.get(), t.button, [this, type = t.row - 1] { signIn(type); });
}

GuildSigninPanel::~GuildSigninPanel() { destroy(); }

// Draws two award slots for each tier, then the costs and the buttons. A missing row or a short
// award list is logged, and the slots it cannot fill are drawn empty, so nothing of an earlier
// call remains in them.
void GuildSigninPanel::updateData() {
    const auto rows = utils::ConfigResManager::instance().familySignInDic();
    const auto* c = panel_.get();
    for (const Tier& t : kTiers) {
        auto row = rows.find(t.row);
        if (row == rows.end() || row->second.awards.size() < 2)
            platform::logWarning("guild: sign-in row " + std::to_string(t.row) + " lacks its two awards");
        for (int slot = 0; slot < 2; ++slot) {
            const std::string n = std::to_string(slot);
            std::shared_ptr<GameLogic::Item> item;
            if (row != rows.end() && static_cast<std::size_t>(slot) < row->second.awards.size()) {
                const auto& a = row->second.awards[static_cast<std::size_t>(slot)];
                int id = 0;
                // The table holds the item id as text, and stoi throws on text that is no number
                // or is out of range. The id then stays 0, which means no item, and the other
                // slots are still drawn.
                try {
                    id = std::stoi(a.id);
                } catch (const std::exception&) {
                    platform::logWarning("guild: sign-in row " + std::to_string(t.row) + " names no item: " + a.id);
                }
                if (id != 0) item = GameLogic::ItemFactory::CreateItemById(id, a.num);
            }
            // The count is read from the created item's stack, and the text is empty without an
            // item.
            art::setText(c, std::string(t.count) + n, item ? "x " + std::to_string(item->Stack()) : std::string());
            loadInto(art::box(c, std::string(t.slot) + n), item ? item->Icon() : 0);
            utils::showQualityFrame(art::clip(c, std::string(t.slot) + "Di" + n).get(), item.get());
        }
    }
    // Asks count() first because at() would throw on a missing row; the cost is then left blank.
    // Tier row 1 has no cost text here.
    auto cost = [&](int r) { return rows.count(r) ? std::to_string(rows.at(r).cost) : std::string(); };
    art::setText(c, "costTf1", cost(2));
    art::setText(c, "costTf", cost(3));
    // Without the callback the player counts as not yet signed in. One sign-in closes all three
    // tiers together.
    const bool done = signed_ && signed_();
    for (const Tier& t : kTiers) buttons_.enable(t.button, !done);
}

// The gold is asked for at the tap rather than kept from the last draw, and a missing callback
// counts as 0 gold. If the rule refuses, the charge prompt opens instead and no request goes out.
void GuildSigninPanel::signIn(int type) {
    if (!GuildRules::maySignIn(type, gold_ ? gold_() : 0)) {
        Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {},
                                 shareDataModule::ShareDataProxy::OPEN_CHARGE_CONFIRM);
        return;
    }
    sendHallRequest<SignInGuildCntPtl>(type);
}

void GuildSigninPanel::destroy() {
    buttons_.clear();
    for (const Tier& t : kTiers)
        for (int slot = 0; slot < 2; ++slot)
            if (auto h = art::box(panel_.get(), std::string(t.slot) + std::to_string(slot)))
                IconResManager::clearIcon(h);
    release();
}

// ---- GuildWorshipPanel

GuildWorshipPanel::GuildWorshipPanel(std::shared_ptr<platform::DisplayObjectContainer> ui,
                                     std::function<bool()> worshipped)
    : PopupView(std::move(ui)), worshipped_(std::move(worshipped)) {
    buttons_.add(panel_.get(), "receiveBtn", [] { sendHallRequest<ReqGetGuildBeWorshipAwardCntPtl>(); });
}

GuildWorshipPanel::~GuildWorshipPanel() { destroy(); }

// The amount shown is that of the first reward alone. A plain award comes before an item: with no
// plain awards and a first item stacked to 5, the text is "x 5". With nothing to receive it is "x
// 0" and the button is off.
void GuildWorshipPanel::updateData(bool has, const std::shared_ptr<utils::CommonAward>& award) {
    buttons_.enable("receiveBtn", has);
    art::setText(panel_.get(), "countTf", worshipped_ && worshipped_() ? "1/1" : "0/1");
    int count = 0;
    if (has && award) {
        if (!award->awards.empty())
            count = award->awards.front().value;
        else if (!award->itemAwards.empty() && award->itemAwards.front())
            count = award->itemAwards.front()->Stack();
    }
    art::setText(panel_.get(), "numTf", "x " + std::to_string(count));
}

void GuildWorshipPanel::destroy() {
    buttons_.clear();
    release();
}

// ---- GuildSkillPanel

GuildSkillPanel::GuildSkillPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<int()> guildLevel,
                                 std::function<int()> contribution)
    : PopupView(std::move(ui)), guildLevel_(std::move(guildLevel)), contribution_(std::move(contribution)) {
    const auto* c = panel_.get();
    if (auto strip = art::box(c, "tablist")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        // Set before the listener is added, so this does not start a redraw while the tiles have
        // no buttons yet.
        tabs_->setCurrIndex(0);
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) {
            if (tabs_) selectTab(tabs_->currIndex());
        });
    }
    for (int i = 0; i < TILES; ++i) {
        auto tile = art::box(c, "skill_tile_" + std::to_string(i));
        // Each tile has a child called "btnMc", so the button is registered under a second name
        // with the tile's index; refresh() enables it by that name.
        buttons_.add(tile.get(), "btnMc", "btnMc_" + std::to_string(i), [this, i] {
            // The row is read at the tap, not when the button is made, so the callback follows the
            // tab shown at that moment. A tile without a row does nothing.
            const auto& row = shown_[static_cast<std::size_t>(i)];
            if (row) sendHallRequest<ReqGainGuildSkillCntPtl>(row->skillId, row->level);
        });
        buttons_.add(tile.get(), "iconMc", "iconMc_" + std::to_string(i), [this, i] {
            const auto& row = shown_[static_cast<std::size_t>(i)];
            if (row) Module::SendNotification(GuildProxy::CONST_SHOW_GUILDSKILLINFO, row);
        });
    }
    // Comes last because refresh() switches the buttons added above.
    selectTab(0);
}

GuildSkillPanel::~GuildSkillPanel() { destroy(); }

void GuildSkillPanel::selectTab(int index) {
    tab_ = index;
    refresh();
}

// The list is copied, since a change of tab draws from it again without new data.
void GuildSkillPanel::updateData(const std::vector<GuildSkillType>& list) {
    list_ = list;
    updateMonsh();
    refresh();
}

void GuildSkillPanel::updateMonsh() {
    art::setText(panel_.get(), "monshTf", std::to_string(contribution_ ? contribution_() : 0));
}

// Draws the tiles of the selected tab. Skill types count from 1, so tab 1 is type 2, and each tab
// takes a run of three ids: its first tile is skill 3 * 1 + 0 + 1 = 4. The guild's level is asked
// for at each redraw.
void GuildSkillPanel::refresh() {
    const int type = tab_ + 1;
    const auto* rows = utils::ConfigResManager::instance().getGuildSkillByType(type);
    // Points into list_ for the length of this call. It stays null when the player's list has no
    // entry of this type, and is handed on like that.
    std::vector<GuildSkillUnit>* learned = nullptr;
    for (auto& t : list_)
        if (t.type == type) {
            learned = &t.list;
            break;
        }
    const int level = guildLevel_ ? guildLevel_() : 0;
    for (int i = 0; i < TILES; ++i) {
        const int skillId = 3 * tab_ + i + 1;
        auto tile = art::box(panel_.get(), "skill_tile_" + std::to_string(i));
        const auto* c = tile.get();
        GuildRules::SkillChoice choice;
        if (rows && rows->count(skillId)) choice = GuildRules::chooseSkillRow(rows->at(skillId), learned, skillId);
        // Stored even when null, so that a tap cannot send the row of the tab shown before.
        shown_[static_cast<std::size_t>(i)] = choice.row;
        if (!choice.row) {
            platform::logWarning("guild: the guild table has no rows of skill " + std::to_string(skillId));
            art::setText(c, "titleTf", "");
            art::setText(c, "priceTf", "");
            buttons_.enable("btnMc_" + std::to_string(i), false);
            art::show(c, "needLv_mc", false);
            continue;
        }
        const auto& row = *choice.row;
        art::setText(c, "titleTf", row.skillName);
        art::setText(c, "priceTf", std::to_string(row.needContribute));
        loadInto(art::box(c, "iconMc"), row.jinengIcon);
        const bool reached = level >= row.needLv;
        // Learning needs both the guild level and a skill that is not learned yet.
        buttons_.enable("btnMc_" + std::to_string(i), reached && !choice.hasLearn);
        if (auto need = art::box(c, "needLv_mc")) {
            // The tag with the needed level shows while the guild is below it, except on a row of
            // level 7, where it stays hidden.
            need->setVisible(!reached && row.level != 7);
            art::setText(need.get(), "textTf", std::to_string(row.needLv));
        }
    }
}

void GuildSkillPanel::destroy() {
    buttons_.clear();
    // The tab list's listener points back to this panel, so it is ended before the panel's art is
    // released.
    if (tabs_) tabs_->destroy();
    tabs_.reset();
    for (int i = 0; i < TILES; ++i)
        if (auto icon = art::box(art::box(panel_.get(), "skill_tile_" + std::to_string(i)).get(), "iconMc"))
            IconResManager::clearIcon(art::holderOf(icon));
    release();
}

// ---- GuildSkillTipsPanel

GuildSkillTipsPanel::GuildSkillTipsPanel(std::shared_ptr<platform::DisplayObjectContainer> ui)
    : PopupView(std::move(ui)) {
    // Blanks the texts that come with the art, so they are not seen before showTipsInfo() fills
    // them.
    for (const char* f : {"nameTf", "levelTf", "curTf", "nextTf"}) art::setText(panel_.get(), f, "");
    // A tap on the dim around the tip closes it.
    if (mask_) mask_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { remove(); });
}

GuildSkillTipsPanel::~GuildSkillTipsPanel() { destroy(); }

// Shows the effect of the given row and, beside it, that of the next level.
void GuildSkillTipsPanel::showTipsInfo(const utils::GuildSkillCfg& row) {
    const auto* c = panel_.get();
    art::setText(c, "nameTf", row.skillName);
    art::setText(c, "levelTf", "Lv." + std::to_string(row.level));
    loadInto(art::box(c, "iconMc"), row.jinengIcon);
    art::setText(c, "curTf", GuildRules::effectText(row.notice, row.upRes));
    std::string next;
    // The next level is searched among the rows of the same skill: for a row of level 3 it is the
    // one with level 4. Null rows are skipped, and when none matches, as at the highest level, the
    // text stays empty.
    if (const auto* rows = utils::ConfigResManager::instance().getGuildSkillByType(row.type);
        rows && rows->count(row.skillId))
        for (const auto& r : rows->at(row.skillId))
            if (r && r->level == row.level + 1) {
                next = GuildRules::effectText(r->notice, r->upRes);
                break;
            }
    art::setText(c, "nextTf", next);
}

void GuildSkillTipsPanel::destroy() {
    // The tap listener on the mask holds a bare pointer to this panel, so it must not outlive it.
    if (mask_) mask_->removeAllEventListeners();
    if (auto icon = art::box(panel_.get(), "iconMc")) IconResManager::clearIcon(art::holderOf(icon));
    release();
}

// ---- GuildShopPanel

GuildShopPanel::GuildShopPanel(std::shared_ptr<platform::DisplayObjectContainer> ui) : PopupView(std::move(ui)) {
    const auto* c = panel_.get();
    // Leaves each slot blank until the first updateData() call. The callbacks keep the slot's
    // index and look the goods up at the tap, so they need no new binding when the list changes.
    for (int i = 0; i < COUNT_NUM; ++i) {
        const std::string n = std::to_string(i);
        auto slot = art::box(c, "itemtile_" + n);
        for (const char* f : {"titleTf", "priceTf"}) art::setText(slot.get(), f, "");
        art::show(slot.get(), "soldOut_mc", false);
        art::show(slot.get(), "islock_mc", false);
        buttons_.add(slot.get(), "buyBtn", "buyBtn_" + n, [this, i] {
            // The list may be shorter than the row of slots, hence the bounds check. The request
            // names the goods by their own pos, which need not equal the slot's index.
            if (static_cast<std::size_t>(i) < goods_.size())
                sendHallRequest<shareDataModule::ReqBuyInRandomShopCntPtl>(SHOP_TYPE,
                                                                           goods_[static_cast<std::size_t>(i)].pos);
        });
        buttons_.add(slot.get(), "icon_mc", "icon_mc_" + n, [this, i] {
            if (static_cast<std::size_t>(i) >= goods_.size() || !goods_[static_cast<std::size_t>(i)].item) return;
            Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                                     com::makeRecord({{"item", goods_[static_cast<std::size_t>(i)].item},
                                                      {"fromType", GameLogic::ItemConst::FROM_TYPE_RANDOMSHOP},
                                                      {"fromPos", 0}}));
        });
    }
    buttons_.add(c, "refreshBtn", [this] {
        // The price is worked out when the button is tapped, and the request waits for the box's
        // callback. That callback captures nothing, so it does not need the panel to be still
        // there.
        GameLogic::mathext::openMessageBox(
            GuildRules::BOX_RENEW, GameLogic::mathext::BoxParams{std::any(renewPrice())}, true,
            [](int) { sendHallRequest<shareDataModule::ReqReFreshRandomShopCntPtl>(SHOP_TYPE, true); });
    });
}

GuildShopPanel::~GuildShopPanel() { destroy(); }

// Depends on the renewal count of the last list received.
int GuildShopPanel::renewPrice() const { return GuildRules::renewPrice(refreshTimes_); }

// Takes over a new list and redraws all slots. Goods beyond the number of slots are dropped, and
// slots beyond the goods are filled with null, which draws them locked, so nothing of a longer
// earlier list stays on screen.
void GuildShopPanel::updateData(const shareDataModule::ReturnRandomShopResPtl& list) {
    goods_ = list.items;
    if (goods_.size() > COUNT_NUM) goods_.resize(COUNT_NUM);
    refreshTimes_ = list.refreshTimes;
    updateMonsh();
    refreshCountTime(list.leftTime);
    for (int i = 0; i < COUNT_NUM; ++i)
        fill(i, static_cast<std::size_t>(i) < goods_.size() ? &goods_[static_cast<std::size_t>(i)] : nullptr);
}

void GuildShopPanel::fill(int i, const shareDataModule::RandomShopItem* goods) {
    const std::string n = std::to_string(i);
    auto slot = art::box(panel_.get(), "itemtile_" + n);
    const auto* c = slot.get();
    auto icon = art::box(c, "icon_mc");
    // The slot's quality frame follows the goods' quality; an empty slot, or
    // goods the item table does not know, shows none.
    if (icon)
        utils::showQualityFrame(icon->getChild<platform::MovieClip>("di_mc").get(),
                                goods ? goods->item.get() : nullptr);
    // An empty slot has to undo everything that goods may have left there: texts, button, sold
    // mark, coin and icon.
    if (!goods) {
        art::setText(c, "titleTf", "");
        art::setText(c, "priceTf", "");
        art::show(c, "buyBtn", false);
        art::show(c, "soldOut_mc", false);
        art::show(c, "islock_mc", true);
        art::show(c, "coinIcon", false);
        if (icon) IconResManager::clearIcon(art::holderOf(icon));
        return;
    }
    art::show(c, "islock_mc", false);
    art::show(c, "coinIcon", true);
    art::show(c, "buyBtn", true);
    // Sold goods keep their button in view but disabled, with the sold mark shown as well.
    buttons_.enable("buyBtn_" + n, !goods->buyed);
    art::show(c, "soldOut_mc", goods->buyed);
    // Goods whose item is unknown keep their price but get no name or icon. The count is added
    // from two up: a stack of 3 reads as the name followed by " x3", a single one as the name
    // alone.
    const int count = goods->item ? goods->item->Stack() : 0;
    const std::string name = goods->item ? goods->item->Name() : std::string();
    art::setText(c, "titleTf", count > 1 ? name + " x" + std::to_string(count) : name);
    art::setText(c, "priceTf", std::to_string(goods->sellMoney));
    loadInto(icon, goods->item ? goods->item->Icon() : 0);
}

// Marks goods as sold without a new list. They are matched by pos rather than by slot, and the
// mark is kept in goods_ as well as drawn. A pos that is not in the list changes nothing but the
// monsh figure.
void GuildShopPanel::soldOutItem(int pos) {
    updateMonsh();
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        if (goods_[i].pos != pos) continue;
        goods_[i].buyed = true;
        buttons_.enable("buyBtn_" + std::to_string(i), false);
        art::show(art::box(panel_.get(), "itemtile_" + std::to_string(i)).get(), "soldOut_mc", true);
    }
}

// The panel does not count down by itself; each call brings the seconds left. A negative rest is
// shown as zero.
void GuildShopPanel::refreshCountTime(double seconds) {
    art::setText(panel_.get(), "timeTf", GameLogic::TimeUtils::countDown2(std::max(seconds, 0.0)));
}

// Reads the figure from the player at each call, so it has to be called again after the amount
// changes. Without a player it shows 0.
void GuildShopPanel::updateMonsh() {
    auto b = base();
    art::setText(panel_.get(), "monshTf", std::to_string(b ? b->monsh : 0));
}

void GuildShopPanel::destroy() {
    buttons_.clear();
    for (int i = 0; i < COUNT_NUM; ++i)
        if (auto icon = art::box(art::box(panel_.get(), "itemtile_" + std::to_string(i)).get(), "icon_mc"))
            IconResManager::clearIcon(art::holderOf(icon));
    release();
}

}  // namespace guild
