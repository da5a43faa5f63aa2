/*
 * Draws the guild raid's screens from art symbols: the chapter list, a chapter's map, the
 * challenge popup, the damage ranking and the rules. Tiles, points and ranking rows are small
 * objects that each fill one sprite and later give back its head picture. New data builds new
 * tiles or points instead of changing old ones, and the old ones are dropped before their sprites.
 * Taps that lead to another screen are sent as notifications for the mediator to act on; only the
 * rule panel is opened by the map view itself.
 */
#include "client/guildRaid/GuildRaidViews.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/guildRaid/GuildRaidProxy.h"
#include "client/guildRaid/net/GuildRaidMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"

namespace guildRaid {

using GameLogic::IconResManager;
using utils::Module;

namespace {

constexpr std::uint32_t HEAD_KIND = 99001;
constexpr int NO_CHALLENGES = 253;
constexpr int BATTLE_IN_GUILDRAID = 26;
// The rule panel joins these texts in this order, so the order here is the order on screen.
constexpr int RULE_TEXTS[] = {84030, 84031, 84032, 84033, 84034};

std::unique_ptr<zek::ScrollView> scrollOf(const std::shared_ptr<platform::DisplayObjectContainer>& area,
                                          const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                          std::string_view direction) {
    // A null result means the list is shown but does not scroll, whether the art lacks a piece or
    // the ScrollView throws; callers test the pointer before using it.
    if (!area || !content) return nullptr;
    try {
        return std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage(), direction);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("guild raid: a list does not scroll: ") + e.what());
        return nullptr;
    }
}

// A head picture fitted to `size` points (grey for a section not reached yet).
void head(const std::shared_ptr<platform::DisplayObjectContainer>& into, int appr, std::uint32_t size,
          bool grey = false) {
    auto holder = art::holderOf(into);
    if (!holder) return;
    // The old picture goes even when no new one follows, so an appearance of 0 leaves the holder
    // empty instead of showing an earlier head.
    IconResManager::clearIcon(holder);
    if (appr > 0) IconResManager::loadCreatureIcon(appr, HEAD_KIND, holder, {}, true, grey, 0, 0, size, size);
}

// A bar's width as the given fraction of the width it has in the art.
void barTo(platform::DisplayObject* bar, double fraction) {
    if (bar) bar->setScaleX(std::clamp(fraction, 0.0, 1.0));
}

void clear(platform::DisplayObjectContainer* c) {
    if (!c) return;
    while (c->numChildren() > 0) c->removeChildAt(0);
}

}  // namespace

// ---- ChapterItem

ChapterItem::ChapterItem(std::shared_ptr<platform::DisplayObjectContainer> ui, const ChaptersInfo& info,
                         const RaidTables& tables, bool leader)
    : ui_(std::move(ui)), info_(info) {
    auto* a = ui_.get();
    // Both states start hidden whatever the art shows, and the branch on info.open below brings
    // back one of them.
    art::show(a, "hasOpen", false);
    art::show(a, "notOpen", false);
    const auto rows = tables.sections ? tables.sections(info.id) : rules::Rows{};
    if (rows.empty()) platform::logWarning("guild raid: chapter " + std::to_string(info.id) + " has no section rows");
    // The position from 0 equals the number of sections already behind: at the fifth of 10
    // sections index is 4, and the tile shows 40%.
    const std::size_t index = rules::sectionIndex(rows, info.section);
    // The tenth section's monster stands for the chapter; with fewer than ten rows 0 is passed and
    // no head is loaded.
    head(art::box(a, "iconMc"), rows.size() >= 10 ? rows[9]->monsterAppr : 0, 84);
    art::setText(a, "chapterTf", rows.empty() ? std::string() : rows[0]->chapterName);
    auto open = art::box(a, "hasOpen");
    if (!info.open) {
        auto closed = art::box(a, "notOpen");
        // A closed chapter names the campaign chapter that holds its unlock point, taken from the
        // first section row.
        art::setText(
            closed.get(), "chapterNameTf",
            rows.empty() || !tables.campaignChapter ? std::string() : tables.campaignChapter(rows[0]->unlockPoint));
        // The dark cover under "notOpen".
        auto cover = std::make_shared<platform::Sprite>();
        cover->setName("cover");
        // Measured in the tile's own coordinates, the same ones the cover is drawn in, and before
        // the cover is added.
        const auto bounds = a->getBounds(a);
        cover->graphics().beginFill(0x000000, 0.3);
        cover->graphics().drawRect(bounds.x, bounds.y, bounds.width, bounds.height);
        cover->graphics().endFill();
        // Inserting at the index of "notOpen" moves that piece one place up, so the cover darkens
        // what lies below it while the unlock text stays clear.
        if (closed) ui_->addChildAt(cover, ui_->getChildIndex(*closed));
        if (closed) closed->setVisible(true);
    } else if (open) {
        open->setVisible(true);
    }
    auto* o = open.get();
    // A passed chapter is drawn as full without using index, so the section it reports has no
    // effect on the bar.
    if (info.pass) {
        art::show(o, "resetBtn", true);
        art::show(o, "resetMc", true);
        art::show(o, "enterBtn", false);
        art::setText(art::box(o, "resetMc").get(), "resetTf", rows.empty() ? "" : std::to_string(rows[0]->resetCost));
        barTo(a->getChildByName("progressBar").get(), 1);
        art::setText(a, "presentTf", "100%");
        // Only the leader of an open chapter gets a handler; for everyone else a grey copy is laid
        // over the button.
        if (info.open && leader) {
            // The id is copied because info is the caller's reference and may be gone by the time
            // of the tap.
            const std::int32_t id = info.id;
            buttons_.add(o, "resetBtn", [id] {
                // The leader's single tap resets at once. The spinner waits for
                // the new chapter list (or the server's refusal); unanswered,
                // its time-out raises the reconnect box.
                utils::LoadingBar::show();
                ReqResetGuildTeamChapterCntPtl reset(id);
                GameLogic::SocketConnection::sendBin(reset);
            });
        } else if (auto reset = art::box(o, "resetBtn")) {
            auto grey = std::make_shared<platform::Bitmap>();
            grey->setName("grey");
            GameLogic::mathext::copyBitmapChangeGray(grey.get(), reset.get());
            reset->addChild(grey);
        }
    } else {
        art::show(o, "resetBtn", false);
        art::show(o, "resetMc", false);
        art::show(o, "enterBtn", true);
        barTo(a->getChildByName("progressBar").get(), rules::progressFraction(index, info.allSection));
        art::setText(a, "presentTf", std::to_string(rules::progressPercent(index, info.allSection)) + "%");
        if (info.open) {
            // The whole chapter is copied for the tap and becomes the notification's body. The
            // mediator's handler is declared for ChaptersInfo, so the type sent here has to stay
            // the same.
            const ChaptersInfo chapter = info;
            buttons_.add(o, "enterBtn",
                         [chapter] { Module::SendNotification(GuildRaidProxy::OPEN_GUILD_RAID_UI, chapter); });
        }
    }
}

ChapterItem::~ChapterItem() { destory(); }

void ChapterItem::destory() {
    // The display list can keep the sprite longer than the tile, so tap handlers and head picture
    // are taken off explicitly. Running this twice does no harm.
    buttons_.clear();
    if (ui_) IconResManager::clearIcon(art::holderOf(art::box(ui_.get(), "iconMc")));
}

// ---- GuildRaidEnterView

GuildRaidEnterView::GuildRaidEnterView(std::shared_ptr<basic::BasicMediator> mediator,
                                       std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make,
                                       RaidTables tables)
    : RaidPanel(std::move(mediator), std::move(ui)), make_(std::move(make)), tables_(std::move(tables)) {}

GuildRaidEnterView::~GuildRaidEnterView() { releaseList(); }

void GuildRaidEnterView::initialize() {
    RaidPanel::initialize();
    auto area = art::box(ui().get(), "scrollArea");
    content_ = art::box(area.get(), "contentMc");
    scroll_ = scrollOf(area, content_, zek::ScrollView::CONST_DIRCETION_VERTICAL);
}

void GuildRaidEnterView::initChapter(const std::vector<ChaptersInfo>& chapters, bool leader) {
    // Tiles go before the sprites, so their buttons and pictures are released while the sprites
    // are still in place. Clearing first also means an empty list leaves an empty screen.
    tiles_.clear();
    clear(content_.get());
    if (!content_ || !make_) return;
    for (const auto& c : chapters) {
        auto sprite = make_("content_ui");
        if (!sprite) return;
        sprite->setName("content_ui_" + std::to_string(tiles_.size()));
        const double h = sprite->height();
        // Neighbouring tiles overlap by 10: with a height of 100 they stand at 0, 90 and 180.
        sprite->setY(static_cast<double>(tiles_.size()) * (h - 10));
        content_->addChild(sprite);
        tiles_.push_back(std::make_unique<ChapterItem>(sprite, c, tables_, leader));
    }
    // The content's height has changed, so the scroll range is measured again. The list also
    // returns to the top, even after a reset further down.
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->setPosition(0);
    }
}

void GuildRaidEnterView::releaseList() {
    // Called by the mediator on removal and again by the destructor; the second call finds nothing
    // left. Without scroll_ the list can still be filled but no longer scrolls.
    tiles_.clear();
    scroll_.reset();
}

// ---- SectionPonit

SectionPonit::SectionPonit(std::shared_ptr<platform::DisplayObjectContainer> ui, const GuildRaidSetionPoint& point,
                           rules::PointState state, art::Maker make,
                           std::function<void(const GuildRaidSetionPoint&)> onTap)
    : ui_(std::move(ui)), point_(point), state_(state), onTap_(std::move(onTap)) {
    auto* a = ui_.get();
    art::setText(art::box(a, "name_mc").get(), "nameTf", point.name);
    art::setText(a, "numTf", std::to_string(point.sectionIndex));
    // Held on its first frame, so the icon's clip does not run through its other frames.
    if (auto icon = art::clip(a, "iconMc")) icon->gotoAndStop(1);
    head(art::box(a, "iconMc"), point.appr, 64, state == rules::AHEAD);
    auto bar = art::box(a, "barMc");
    art::show(a, "kill", false);
    switch (state) {
    case rules::CURRENT: {
        // Each point carries the same rate, the hit points left over all monsters of the state,
        // but only the current one shows it.
        barTo(bar ? bar->getChildByName("bar").get() : nullptr, point.rate);
        if (auto icon = art::box(a, "iconMc"); icon && make) {
            if ((effect_ = make("selraid_effect"))) {
                // The effect lies on top of the icon and would otherwise take the taps meant for
                // it.
                effect_->setMouseEnabled(false);
                if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(effect_)) clip->play();
                icon->addChild(effect_);
            }
        }
        // The handler captures this point, so destory() clears the buttons before anything else.
        buttons_.add(a, "iconMc", [this] { tap(); });
        break;
    }
    // A beaten point gets no tap handler, and its emptied bar is hidden under the "kill" mark.
    case rules::KILLED:
        barTo(bar ? bar->getChildByName("bar").get() : nullptr, 0);
        if (bar) bar->setVisible(false);
        art::show(a, "kill", true);
        break;
    default: {
        auto grey = std::make_shared<platform::Bitmap>();
        grey->setName("grey");
        // The copy greys the point's frame, name and bar. The head is no part
        // of it: it loads later (already grey) and lies above the copy.
        auto icon = art::box(a, "iconMc");
        // The icon's visibility is remembered so that one the art keeps hidden is not shown by the
        // restore below.
        const bool iconShown = icon && icon->visible();
        if (icon) icon->setVisible(false);
        // The copy covers the point where its pieces lie (around its centre).
        const auto bounds = ui_->getBounds(ui_.get());
        GameLogic::mathext::copyBitmapChangeGray(grey.get(), ui_.get());
        grey->setX(bounds.x);
        grey->setY(bounds.y);
        ui_->addChild(grey);
        if (icon) {
            icon->setVisible(iconShown);
            ui_->setChildIndex(*icon, ui_->numChildren() - 1);
        }
        grey_ = grey;
        break;
    }
    }
}

SectionPonit::~SectionPonit() { destory(); }

void SectionPonit::tap() {
    if (state_ == rules::CURRENT && onTap_) onTap_(point_);
}

void SectionPonit::destory() {
    buttons_.clear();
    // Effect and grey copy were added to a sprite that belongs to the map, so they are removed
    // from it here instead of staying until the map goes.
    if (effect_) basic::BasicView::removeFromParent(effect_.get());
    if (grey_) basic::BasicView::removeFromParent(grey_.get());
    effect_.reset();
    grey_.reset();
    if (ui_) IconResManager::clearIcon(art::holderOf(art::box(ui_.get(), "iconMc")));
}

// ---- GuildRaidRuleView

void GuildRaidRuleView::initialize() {
    RaidPanel::initialize();
    std::string html;
    // The break is put only before a text that follows another, so five texts get four breaks and
    // no blank line at either end.
    for (int id : RULE_TEXTS) html += (html.empty() ? "" : "<br>") + utils::CommonUtils::GetUiTipsText(id);
    art::setHtml(ui().get(), "contentTf", html);
}

// ---- GuildRaidView

GuildRaidView::GuildRaidView(std::shared_ptr<basic::BasicMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make, RaidTables tables,
                             client::RoleBarPort* roleBars)
    : RaidPanel(std::move(mediator), std::move(ui)),
      make_(std::move(make)),
      tables_(std::move(tables)),
      roleBars_(roleBars) {}

GuildRaidView::~GuildRaidView() {
    // The rule panel sits on the mediator's layer, not inside this view, so it would stay on
    // screen if it were not closed here.
    closeRulePanel();
    releaseMap();
    if (roleUI_) roleUI_->release();
}

void GuildRaidView::initialize() {
    RaidPanel::initialize();
    const auto* a = ui().get();
    // Without a role bar port, or without this piece in the art, the view works on and roleUI_
    // stays null.
    if (auto bar = art::box(a, "roleUI"); bar && roleBars_) {
        roleUI_ = roleBars_->make(bar);
        auto player = utils::CommonUtils::GetPlayer();
        if (roleUI_) roleUI_->updatePlayer(player ? player->baseInfo : nullptr);
    }
    auto area = art::box(art::box(a, "raid_map").get(), "raidMapArea");
    content_ = art::box(area.get(), "content_mc");
    scroll_ = scrollOf(area, content_, zek::ScrollView::CONST_DIRCETION_HORIZONTAL);
    buttons_.add(art::box(a, "hurtMc").get(), "hurtBtn",
                 [] { Module::SendNotification(GuildRaidProxy::OPEN_RECOUNT_PANEL); });
    buttons_.add(a, "ruleBtn", [this] {
        auto m = mediator();
        // A set rules_ means the panel is already up, so another tap does nothing until
        // closeRulePanel() empties it.
        if (rules_ || !m || !m->layer || !make_) return;
        rules_ = basic::BasicView::create<GuildRaidRuleView>(m, make_("rulePanel"));
        rules_->closeFun = [this] { closeRulePanel(); };
        m->layer->addChild(rules_);
        rules_->openView();
    });
    // Empties the texts that come with the art, so no sample values show before the first state
    // arrives.
    art::setText(a, "pageTf", "");
    art::setText(art::box(a, "hurtMc").get(), "leftTimes", "");
}

void GuildRaidView::closeRulePanel() {
    if (!rules_) return;
    rules_->release();
    basic::BasicView::removeFromParent(rules_.get());
    rules_.reset();
}

void GuildRaidView::releaseMap() {
    // The points reach into the map's sprites when they are destroyed, so they go before the map.
    points_.clear();
    if (map_) basic::BasicView::removeFromParent(map_.get());
    map_.reset();
}

void GuildRaidView::onPoint(const GuildRaidSetionPoint& point) {
    // Uses the count from the latest state. At 0 the player gets the warning and the popup does
    // not open.
    if (count_ > 0)
        Module::SendNotification(GuildRaidProxy::OPEN_GUILD_RAID_CHALLENGE_VIEW, point);
    else
        GameLogic::mathext::openWarning(NO_CHALLENGES);
}

void GuildRaidView::updateInfo(const GuildRaidInfo& info) {
    const auto* a = ui().get();
    // Stored before anything can return early, so taps are judged by the new count even if no map
    // can be built.
    count_ = info.count;
    const auto rows = tables_.sections ? tables_.sections(info.id) : rules::Rows{};
    if (rows.empty()) platform::logWarning("guild raid: chapter " + std::to_string(info.id) + " has no section rows");
    art::setText(a, "pageTf", rows.empty() ? std::string() : rows[0]->chapterName);
    art::setText(art::box(a, "hurtMc").get(), "leftTimes", std::to_string(info.count));
    releaseMap();
    // Each chapter uses this same map symbol; what differs is the section rows placed on it. The
    // old map is already released, so a missing symbol leaves the area empty.
    if (!content_ || !make_ || !(map_ = make_("chapter_1"))) return;
    content_->addChild(map_);
    const double rate = rules::hpRate(info.monsters);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row's place in the sorted order picks its spot: row 0 goes to "section_0" and is
        // numbered 1. A spot missing from the art drops that row without moving the later ones.
        auto at = art::box(map_.get(), "section_" + std::to_string(i));
        if (!at) continue;  // the map has no point for it
        const auto& r = *rows[i];
        // Filled by position, so these values must follow the order in which GuildRaidSetionPoint
        // declares its fields.
        GuildRaidSetionPoint p{r.pointName, r.monsterAppr, static_cast<std::int32_t>(i + 1),
                               rate,        r.descStr,     rules::sectionAwards(r),
                               info.id,     r.pointId};
        // The callback captures this view, which owns the points and drops them in its destructor,
        // so no point calls it afterwards.
        points_.push_back(std::make_unique<SectionPonit>(at, p, rules::pointState(r.pointId, info.section), make_,
                                                         [this](const GuildRaidSetionPoint& s) { onPoint(s); }));
    }
    if (scroll_) scroll_->updateViewArea();
}

// ---- GuildRaidChallengeView

GuildRaidChallengeView::~GuildRaidChallengeView() {
    // Covers the same six slots that updatePanel() fills; the two loops have to change together.
    for (int i = 0; i < 6; ++i)
        if (auto slot = art::box(ui().get(), "item" + std::to_string(i)))
            IconResManager::clearIcon(art::holderOf(slot));
}

void GuildRaidChallengeView::initialize() {
    RaidPanel::initialize();
    buttons_.add(ui().get(), "challengeBtn", [this] {
        // The battle's kind 26 sends the fight request with the point and
        // reopens this chapter after the battle.
        if (flow_) flow_->setGuildRaidChapter(point_.chapterId);
        // std::any gives back only the exact type it was given, so changing the type of sectonId
        // also affects whoever reads "params".
        Module::SendNotification(Module::ReqEnterWar,
                                 com::makeRecord({{"type", BATTLE_IN_GUILDRAID},
                                                  {"params", std::vector<std::any>{std::any(point_.sectonId)}}}));
    });
}

void GuildRaidChallengeView::updatePanel(const GuildRaidSetionPoint& point) {
    point_ = point;
    const auto* a = ui().get();
    // Name and description are shown as HTML, so a "<" or "&" in them has to be escaped or it
    // would be read as markup.
    art::setHtml(a, "titleTf", GameLogic::mathext::escapeHtml(point.name));
    art::setHtml(a, "descTf", GameLogic::mathext::escapeHtml(point.descTf));
    // All six slots are visited, not just the filled ones: with two awards "item0" and "item1"
    // show and the other four are hidden. Awards after the sixth are not shown.
    for (std::size_t i = 0; i < 6; ++i) {
        auto slot = art::box(a, "item" + std::to_string(i));
        if (!slot) continue;
        IconResManager::clearIcon(art::holderOf(slot));
        std::shared_ptr<GameLogic::Item> item;
        if (i < point.awardvec.size())
            item = GameLogic::ItemFactory::CreateItemById(point.awardvec[i].id, point.awardvec[i].num);
        // An award for which no item could be made hides its slot too, instead of leaving a frame
        // without a picture.
        slot->setVisible(item != nullptr);
        if (!item) continue;
        IconResManager::loadIcon(item->Icon(), art::holderOf(slot));
        art::setText(slot.get(), "countTf", "x" + std::to_string(item->Stack()));
    }
}

// ---- RecountItem and RecountPanel

void RecountItem::setInfo(const guildRaid::GuildTeamPlayer& m) {
    const auto* a = ui_.get();
    art::setText(a, "LeveTf", "Lv." + std::to_string(m.level));
    art::setText(a, "rankTf", m.name);
    art::setText(a, "hurtTf", std::to_string(m.damage));
    // The share arrives as a fraction: 0.25 fills a quarter of the bar and reads "25.00%".
    barTo(a->getChildByName("progressBar").get(), m.percent);
    art::setText(a, "presentTf", rules::shareText(m.percent));
    head(art::box(a, "iconMc"), m.appr, 56);
}

void RecountItem::destory() {
    if (ui_) IconResManager::clearIcon(art::holderOf(art::box(ui_.get(), "iconMc")));
}

RecountPanel::RecountPanel(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make,
                           std::vector<guildRaid::GuildTeamPlayer> players)
    : RaidPanel(std::move(mediator), std::move(ui)), make_(std::move(make)), players_(std::move(players)) {}

RecountPanel::~RecountPanel() {
    // The panel tells each row to give back its head picture, because the row's sprite may stay on
    // the display list longer.
    for (auto& r : rows_) r->destory();
}

void RecountPanel::initialize() {
    RaidPanel::initialize();
    auto area = art::box(ui().get(), "scrollArea");
    content_ = art::box(area.get(), "contentMc");
    scroll_ = scrollOf(area, content_, zek::ScrollView::CONST_DIRCETION_VERTICAL);
    if (!content_ || !make_) return;
    double y = 0;
    // Drawn once, from the players given at construction. Members without damage are already left
    // out, so a raid nobody has fought gives an empty list.
    for (const auto& m : rules::ranking(players_)) {
        auto sprite = make_("hurtitem_ui");
        // Leaves only the loop, so the rows made so far still get their scroll range below.
        if (!sprite) break;
        sprite->setName("hurtitem_ui_" + std::to_string(rows_.size()));
        sprite->setY(y);
        // Adds up the real heights, so rows stand without gaps or overlap: with a height of 50
        // they start at 0, 50 and 100.
        y += sprite->height();
        content_->addChild(sprite);
        rows_.push_back(std::make_unique<RecountItem>(sprite));
        rows_.back()->setInfo(m);
    }
    if (scroll_) scroll_->updateViewArea();
}

}  // namespace guildRaid
