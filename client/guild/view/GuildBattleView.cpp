/*
 * Shows the guild war as one of three panels, sign-up, start or fight reports, beside a guild and
 * a world ranking, and opens the rule window on request. updateView reads the proxy's war info,
 * asks war::panelFor which panel belongs to it and fills that panel and the rankings. freshTime
 * passes the running countdown to the right panel and, for the reports, also redraws the list. The
 * report list keeps a position and height per line but sprites only for the lines in view, taken
 * from a pool. Tapped names ask for the player's details; a tapped report replays its fight.
 */
#include "client/guild/view/GuildBattleView.h"

#include <algorithm>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/net/GuildWarMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextEvent.h"
#include "platform/text/TextField.h"

namespace guild {

using GameLogic::IconResManager;
using GameLogic::mathext;
using GameLogic::SocketConnection;
using utils::Module;

namespace {

constexpr int BATTLE_IN_GUILDBATTLE_VIEW = 22;
constexpr int TEXT_REPLAY = 84060, TEXT_RANGE = 9200;
constexpr std::uint32_t FIGHTER_KIND = 99000, HEAD_KIND = 99001;
constexpr double REBASE_SPAN = 1e6;

// Gives nullptr when the area, its content or its "maskArea" child is missing or the scroll view
// cannot be built. Such a list still shows its rows, so callers test the pointer before use.
std::unique_ptr<zek::ScrollView> scrollOf(const std::shared_ptr<platform::DisplayObjectContainer>& area,
                                          const std::shared_ptr<platform::DisplayObjectContainer>& content) {
    if (!area || !content || !area->getChildByName("maskArea")) return nullptr;
    try {
        return std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage(),
                                                 zek::ScrollView::CONST_DIRCETION_VERTICAL);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("guild war: a list does not scroll: ") + e.what());
        return nullptr;
    }
}

void clearChildren(platform::DisplayObjectContainer* c) {
    if (!c) return;
    while (c->numChildren() > 0) c->removeChildAt(0);
}

// An empty guid returns before the loading bar goes up, since the bar would otherwise stand there
// with no request sent that could bring an answer.
void askPlayer(const std::string& guid) {
    if (guid.empty()) return;
    utils::LoadingBar::show();
    shareDataModule::ReqCheckPersonPropertyCntPtl request(guid);
    SocketConnection::sendBin(request);
}

std::string countdown(std::int64_t seconds) {
    return GameLogic::TimeUtils::countDown2(static_cast<double>(std::max<std::int64_t>(seconds, 0)));
}

}  // namespace

// ---- SignUpPanel

SignUpPanel::SignUpPanel(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (ui_) ui_->setVisible(false);
    buttons_.add(ui_.get(), "signUpBtn", [] {
        utils::LoadingBar::show();
        ReqEnterGuildGroupCntPtl request;
        SocketConnection::sendBin(request);
    });
}

// The stage is kept because freshTime needs it later: both halves of the panel have a countdown
// text, and only the half shown here should receive the time.
void SignUpPanel::state(std::int32_t stage) {
    stage_ = stage;
    const auto* a = ui_.get();
    const bool before = stage == GuildBattleInfo::BEFORE_SIGN_UP;
    art::show(a, "signdescMc", !before);
    art::show(a, "signup", !before);
    art::show(a, "signUpBtn", !before);
    art::show(a, "beforeSignUp", before);
}

void SignUpPanel::signUpNumText(std::int32_t count) {
    art::setText(art::box(ui_.get(), "signdescMc").get(), "familySignUpNumTf", std::to_string(count));
}

void SignUpPanel::freshTime(std::int64_t seconds) {
    const char* part = stage_ == GuildBattleInfo::BEFORE_SIGN_UP ? "beforeSignUp" : "signup";
    art::setText(art::box(ui_.get(), part).get(), "signUpTimetf", countdown(seconds));
}

void SignUpPanel::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}
bool SignUpPanel::visible() const { return ui_ && ui_->visible(); }

// ---- StartPanel

StartPanel::StartPanel(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (ui_) ui_->setVisible(false);
    buttons_.add(ui_.get(), "battleArrayBtn", [] { Module::OpenModule(utils::ModuleDefined::RoleBagModule); });
    buttons_.add(ui_.get(), "skillBtn", [] { Module::OpenModule(utils::ModuleDefined::SkillModule); });
}

StartPanel::~StartPanel() {
    for (int i = 0; i < 3; ++i)
        if (auto slot = art::box(ui_.get(), "avatar_" + std::to_string(i)))
            IconResManager::clearIcon(art::holderOf(slot));
}

void StartPanel::updateView(const GuildBattleInfo& info) {
    const auto* a = ui_.get();
    art::setText(art::box(a, "signNumMc").get(), "familySignUpNumTf", std::to_string(info.guildNum));
    // Three slots stand for the first three fighters of info.reels. With two reels, slots 0 and 1
    // are filled and slot 2 gets has = false: its badges are hidden, its texts emptied and its
    // picture removed, so nothing of an earlier fighter stays behind.
    for (std::size_t i = 0; i < 3; ++i) {
        auto slot = art::box(a, "avatar_" + std::to_string(i));
        if (!slot) continue;
        auto holder = art::holderOf(slot);
        IconResManager::clearIcon(holder);
        const bool has = i < info.reels.size();
        const auto* f = has ? &info.reels[i] : nullptr;
        art::show(slot.get(), "di_mc", has);
        art::show(slot.get(), "cardType", false);
        art::show(slot.get(), "strengthenSp", f && f->quility > 0);
        art::setText(art::box(slot.get(), "strengthenSp").get(), "numTf", f ? std::to_string(f->quility) : "");
        art::show(slot.get(), "useSp", f && f->level > 0);
        art::setText(art::box(slot.get(), "useSp").get(), "text", f ? "Lv. " + std::to_string(f->level) : "");
        if (f && f->appr > 0)
            IconResManager::loadCreatureIcon(f->appr, FIGHTER_KIND, holder, {}, true, false, 0, 0, 80, 80);
    }
}

void StartPanel::freshTime(std::int64_t seconds) { art::setText(ui_.get(), "signUpTimetf", countdown(seconds)); }

void StartPanel::setVisible(bool on) {
    if (!ui_) return;
    ui_->setVisible(on);
}
bool StartPanel::visible() const { return ui_ && ui_->visible(); }

// ---- ReportPanel

ReportPanel::ReportPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make, WarReader reader,
                         client::BattleFlowPort* flow)
    : ui_(std::move(ui)), make_(std::move(make)), reader_(std::move(reader)), flow_(flow) {
    if (!ui_) return;
    ui_->setVisible(false);
    const auto* a = ui_.get();
    auto area = art::box(a, "scrollview");
    content_ = art::box(area.get(), "contentMc");
    // The rows share a sprite of their own, so moveOn can shift them all by moving the strip
    // alone.
    if (content_) {
        strip_ = std::make_shared<platform::Sprite>();
        strip_->setName("lines");
        content_->addChild(strip_);
    }
    scroll_ = scrollOf(area, content_);
    if (scroll_)
        scroll_->addEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this),
                                  [this](platform::Event&) { placeWindow(); });
    if (auto strip = art::box(a, "tabList")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        tabs_->setCurrIndex(0);
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) {
            if (tabs_) selectTab(tabs_->currIndex());
        });
    }
    for (int i = 1; i <= 3; ++i) {
        auto place = art::box(a, "rank_" + std::to_string(i));
        if (place) place->setVisible(false);
        auto headPic = art::box(place.get(), "headPic");
        // The three heads share the child name "roleHead", hence a key for each, "place1" to
        // "place3". The action reads placeEntries_ when tapped, not now, so it asks for whoever
        // holds the place after the latest updateRank.
        places_.add(headPic.get(), "roleHead", "place" + std::to_string(i),
                    [this, i] { askPlayer(placeEntries_[static_cast<std::size_t>(i - 1)].guid); });
    }
    for (const char* f : {"winCount", "loseCount", "money", "reputation"})
        art::setText(art::box(a, "selfScroeMc").get(), f, "0");
    art::setText(art::box(a, "numSp").get(), "numTf", "0");
}

ReportPanel::~ReportPanel() {
    // The rows' link listeners point here: they go with the panel.
    if (scroll_) scroll_->removeEventListener(zek::ScrollView::MOVE, platform::ListenerKey(this));
    // A row sprite is in one of three places at a time: the spare pool, a row in the window or
    // measured_. All three are gathered so that no listener is missed.
    auto pool = spare_;
    for (const auto& row : rows_)
        if (row.sp) pool.push_back(row.sp);
    if (measured_.sp) pool.push_back(measured_.sp);
    for (const auto& sp : pool) {
        for (int f = 1; f <= 4; ++f)
            if (auto tf = art::field(sp.get(), "tf_" + std::to_string(f))) tf->removeAllEventListeners();
        basic::BasicView::removeFromParent(sp.get());
    }
    basic::BasicView::removeFromParent(strip_.get());
    for (int i = 1; i <= 3; ++i)
        if (auto place = art::box(ui_.get(), "rank_" + std::to_string(i)))
            IconResManager::clearIcon(art::holderOf(art::box(place.get(), "iconMc")));
    if (tabs_) tabs_->destroy();
}

void ReportPanel::setStreak(int n) {
    streak_ = n;
    art::setText(art::box(ui_.get(), "numSp").get(), "numTf", std::to_string(n));
}

// stage_ comes first because selectTab ends in listOfTab, which reads it. setStreak comes last
// because that same path may raise the streak from the latest report, and the war info's maxWin is
// to stand.
void ReportPanel::state(std::int32_t stage, std::int32_t maxWin) {
    stage_ = stage;
    const auto* a = ui_.get();
    const bool war = stage == GuildBattleInfo::WAR;
    art::show(a, "todayTitle", war);
    art::show(a, "yesterdayTitle", !war);
    if (!war) {
        // After the war only the own tab remains.
        for (int i = 1; i < 3; ++i) art::show(art::box(a, "tabList").get(), "tab_" + std::to_string(i), false);
        if (tab_ != 0) selectTab(0);
    }
    setStreak(maxWin);
}

void ReportPanel::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}
bool ReportPanel::visible() const { return ui_ && ui_->visible(); }

void ReportPanel::freshTimeTf(std::int64_t seconds) {
    art::setText(art::box(ui_.get(), "todayTitle").get(), "signUpTimetf", countdown(seconds));
}

// Once the war is over and past reports have arrived, they win over every tab. Otherwise tab 2 is
// the world's list, 1 the guild's and 0 the player's own. The result is a reference into a list
// kept elsewhere, hence the static empty vector and the copy made in draw.
const std::vector<GuildReportEntry>& ReportPanel::listOfTab() const {
    static const std::vector<GuildReportEntry> none;
    const auto* lists = reader_.lists ? reader_.lists() : nullptr;
    if (hasPast_ && stage_ == GuildBattleInfo::OVER) return past_;
    if (!lists) return none;
    return tab_ == 2 ? lists->worldReportVec : tab_ == 1 ? lists->guildReportVec : lists->playerReportVec;
}

// Clamps to the three tabs, so 7 becomes 2 and -1 becomes 0. Another tab sets afresh_, because its
// lines do not continue the ones drawn; an afresh_ already pending is kept.
void ReportPanel::selectTab(int index) {
    const int tab = std::clamp(index, 0, 2);
    afresh_ = afresh_ || tab != tab_;
    tab_ = tab;
    // tab_ is already set, so if the tab list answers with CHANGE_TAB, the nested selectTab finds
    // both indexes equal and does not set the index again.
    if (tabs_ && tabs_->currIndex() != tab_) tabs_->setCurrIndex(tab_);
    updateReport();
}

void ReportPanel::replay(const GuildFightReportUnit& unit) {
    const auto r = reader_.reader ? reader_.reader() : war::Reader{};
    const bool won = !r.guid.empty() && unit.winGuid == r.guid;
    // The flow gets the reward, the score and the outcome before the war is asked for; a unit
    // without selfData gives no reward and a score of 0.
    if (flow_)
        flow_->setGuildReport(unit.selfData ? unit.selfData->reward : nullptr,
                              unit.selfData ? unit.selfData->selfScore : 0, won);
    utils::LoadingBar::show();
    Module::SendNotification(
        Module::ReqEnterWar,
        com::makeRecord({{"type", BATTLE_IN_GUILDBATTLE_VIEW},
                         {"params", std::vector<std::any>{std::any(std::to_string(unit.seqId))}}}));
}

void ReportPanel::updateReport() {
    const auto* last = reader_.lastReport ? reader_.lastReport() : nullptr;
    if (!last && !(hasPast_ && stage_ == GuildBattleInfo::OVER)) return;
    if (last) {
        const auto r = reader_.reader ? reader_.reader() : war::Reader{};
        const bool resultOpen = reader_.resultOpen && reader_.resultOpen();
        // The own fight replays by itself once.
        auto* replayed = reader_.replayed ? reader_.replayed() : nullptr;
        // first() is tested last: while a result is open it is not called, so a later update can
        // still ask it and start the replay.
        if (war::ownFight(*last, r.guid) && !resultOpen && replayed && replayed->first(last->reportInfo->seqId))
            replay(*last->reportInfo);
        if (last->maxWin > streak_) setStreak(last->maxWin);
    }
    draw(listOfTab());
}

void ReportPanel::tick() { draw(listOfTab()); }

// Entries are equal when they hold the same objects, not equal contents, which is cheap enough for
// every tick. An object changed in place therefore counts as unchanged. Lists of different length
// always differ.
bool ReportPanel::sameEntries(const std::vector<GuildReportEntry>& a, const std::vector<GuildReportEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.unit == y.unit && x.emptyPlayer == y.emptyPlayer; });
}

bool ReportPanel::Row::shows(const war::ReportLine& line) const {
    return kind == line.kind && unit == (line.entry ? line.entry->unit : nullptr) &&
           bye == (line.entry ? line.entry->emptyPlayer : nullptr);
}

std::vector<std::shared_ptr<platform::DisplayObjectContainer>> ReportPanel::lines() const {
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> out;
    out.reserve(rows_.size());
    for (std::size_t i = windowFrom_; i < std::min(windowTo_, rows_.size()); ++i)
        if (rows_[i].sp) out.push_back(rows_[i].sp);
    return out;
}

// Hands out a pooled sprite if there is one, with its listeners still on it, else a new copy of
// the art, or nullptr. A pooled sprite still carries its old text, so the caller must fill it.
std::shared_ptr<platform::DisplayObjectContainer> ReportPanel::makeRow() {
    if (!spare_.empty()) {
        auto sp = std::move(spare_.back());
        spare_.pop_back();
        return sp;
    }
    auto sp = make_ ? make_("repoort_item") : nullptr;
    if (!sp) return nullptr;
    // fillRow writes over the fields, so the art's own texts are saved from the first copy, before
    // anything is filled in. They serve as the templates for all later rows, including pooled
    // ones.
    if (!haveTemplates_) {
        for (std::size_t f = 0; f < templates_.size(); ++f)
            if (auto tf = art::field(sp.get(), "tf_" + std::to_string(f + 1))) templates_[f] = tf->text();
        haveTemplates_ = true;
    }
    // The link listener holds a raw pointer to the sprite: a shared one would sit inside the
    // sprite's own child and keep the sprite alive for as long as the listener stays.
    for (int f = 1; f <= 4; ++f) {
        auto tf = art::field(sp.get(), "tf_" + std::to_string(f));
        if (!tf) continue;
        // The row's line is looked up at the tap: a pooled row shows other lines later.
        tf->addEventListener(platform::TextEvent::LINK, [this, raw = sp.get()](platform::Event& e) {
            auto* link = dynamic_cast<platform::TextEvent*>(&e);
            if (!link) return;
            for (std::size_t i = windowFrom_; i < std::min(windowTo_, rows_.size()); ++i)
                if (rows_[i].sp.get() == raw) return onLink(i, link->text);
        });
    }
    return sp;
}

// Shows the field whose number is the row's kind and returns the height the line needs. Kind 2
// shows tf_2 and fills templates_[1]. On a sprite 40 high, a text 50 high gives 58, while one 20
// high leaves it at 40.
double ReportPanel::fillRow(platform::DisplayObjectContainer* sp, const Row& row) {
    const int kind = static_cast<int>(row.kind);
    for (int f = 1; f <= 4; ++f) art::show(sp, "tf_" + std::to_string(f), f == kind);
    double height = sp->height();
    if (auto tf = art::field(sp, "tf_" + std::to_string(kind))) {
        const GuildReportEntry entry{row.bye, row.unit};
        const war::ReportLine line{row.kind, &entry};
        tf->setHtmlText(war::lineText(line, templates_[static_cast<std::size_t>(kind - 1)], lineReader_, replayText_));
        height = std::max(tf->textHeight() + 8, height);
    }
    return height;
}

bool ReportPanel::Row::sameLine(const Row& other) const {
    return kind == other.kind && unit == other.unit && bye == other.bye;
}

// Adds one line of shown_ below the last row: with end_ at 120 and a height of 40 it gets y 120,
// and end_ becomes 160. The row is stored without a sprite; placeWindow gives it one when it is in
// view. On false nothing was added, and the callers stop.
bool ReportPanel::appendLine(std::size_t line) {
    const auto& l = shown_[line];
    Row row;
    row.unit = l.entry ? l.entry->unit : nullptr;
    row.bye = l.entry ? l.entry->emptyPlayer : nullptr;
    row.kind = l.kind;
    // The line is measured on a row of its own, which the window takes if it shows the line.
    if (!measured_.sp && !(measured_.sp = makeRow())) return false;
    row.height = fillRow(measured_.sp.get(), row);
    // Notes which line the measuring sprite now shows, so placeWindow can tell whether it may take
    // it without filling it again.
    measured_.unit = row.unit;
    measured_.bye = row.bye;
    measured_.kind = row.kind;
    row.y = end_;
    end_ += row.height;
    rows_.push_back(std::move(row));
    return true;
}

// The move leaves row.sp null, which is how placeWindow knows that the row has no sprite. The row
// keeps its y and height, so the layout is unaffected.
void ReportPanel::spare(Row& row) {
    if (!row.sp) return;
    basic::BasicView::removeFromParent(row.sp.get());
    spare_.push_back(std::move(row.sp));
}

// Gives sprites to the rows in view and takes them from the others. With top_ 200, a scroll
// position of -80 and a view 300 high, the view runs from 280 to 580: a row ending at 280 or
// starting at 580 is outside. Without a scroll view the whole strip counts as in view.
void ReportPanel::placeWindow() {
    if (!strip_) return;
    // The part of the strip the list shows.
    const double from = top_ - (scroll_ ? scroll_->position() : 0);
    const double to = from + (scroll_ ? scroll_->scrollRect().height : end_ - top_);
    // Both searches rely on the rows lying in order of y, which appendLine ensures.
    const auto first =
        std::partition_point(rows_.begin(), rows_.end(), [from](const Row& r) { return r.y + r.height <= from; });
    const auto last = std::partition_point(first, rows_.end(), [to](const Row& r) { return r.y < to; });
    const auto a = static_cast<std::size_t>(first - rows_.begin()), b = static_cast<std::size_t>(last - rows_.begin());
    // Rows that left the view give up their sprites first, so the rows coming in can use them.
    for (std::size_t i = windowFrom_; i < std::min(windowTo_, rows_.size()); ++i)
        if (i < a || i >= b) spare(rows_[i]);
    for (std::size_t i = a; i < b; ++i) {
        auto& row = rows_[i];
        if (row.sp) continue;
        if (measured_.sp && measured_.sameLine(row)) {
            row.sp = std::move(measured_.sp);
        } else {
            if (!(row.sp = makeRow())) break;
            fillRow(row.sp.get(), row);
        }
        row.sp->setName("repoort_item_" + std::to_string(serial_++));
        row.sp->setY(row.y);
        strip_->addChild(row.sp);
    }
    windowFrom_ = a;
    windowTo_ = b;
}

// Tries to turn the drawn rows into shown_ by dropping some at the front and adding some at the
// end. Rows A B C D and lines C D E give gone = 2 and kept = 2: A and B go, E is appended. All
// comparing is done before the first change, so a false leaves the rows intact for layOut.
bool ReportPanel::moveOn() {
    // The list moved on when the lines still drawn are its first ones: the
    // oldest went from the front, new ones came at the end.
    if (rows_.empty()) return false;
    std::size_t gone = 0;
    if (!shown_.empty())
        while (gone < rows_.size() && !rows_[gone].shows(shown_.front())) ++gone;
    const std::size_t kept = rows_.size() - gone;
    // kept is 0 when the new first line was not found among the rows; kept above shown_.size()
    // means that lines are missing at the end. Both call for a full layout.
    if (kept > shown_.size() || (kept == 0 && !shown_.empty())) return false;
    for (std::size_t i = 1; i < kept; ++i)
        if (!rows_[gone + i].shows(shown_[i])) return false;
    for (std::size_t i = 0; i < gone; ++i) {
        spare(rows_.front());
        rows_.pop_front();
    }
    // The window's indexes shift with the rows: 3 to 9 becomes 1 to 7 after two are dropped, and a
    // bound that falls off the front becomes 0.
    windowFrom_ = windowFrom_ > gone ? windowFrom_ - gone : 0;
    windowTo_ = windowTo_ > gone ? windowTo_ - gone : 0;
    // The kept rows keep their y. top_ moves on to the first of them and the strip is moved up by
    // as much below, so that this row sits at the top of the content.
    top_ = rows_.empty() ? end_ : rows_.front().y;
    for (std::size_t i = kept; i < shown_.size(); ++i)
        if (!appendLine(i)) break;
    strip_->setY(-top_);
    return true;
}

// Starts over from y 0. The sprites go back to the pool before rows_ is cleared, since clearing
// alone would leave them hanging in the strip with no row to hold them.
void ReportPanel::layOut() {
    for (auto& row : rows_) spare(row);
    rows_.clear();
    windowFrom_ = windowTo_ = 0;
    top_ = end_ = 0;
    serial_ = 0;
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (!appendLine(i)) break;
    strip_->setY(0);
}

// An unchanged list skips the layout and keeps the scroll position, so a reader who scrolled back
// is not pulled down at every tick. The totals are worked out each time, as they also depend on
// currentTotals.
void ReportPanel::draw(const std::vector<GuildReportEntry>& list) {
    const bool same = drawnOnce_ && !afresh_ && sameEntries(list, drawn_);
    if (!same) {
        drawn_ = list;  // the lines point into this copy
        shown_ = war::reportLines(drawn_);
    }
    drawnOnce_ = true;
    const bool lay = !same && strip_ && make_;
    if (lay) {
        // Set before any row is filled and kept afterwards, because rows scrolled into view later
        // are filled from the same two values.
        lineReader_ = reader_.reader ? reader_.reader() : war::Reader{};
        replayText_ = utils::CommonUtils::GetUiTipsText(TEXT_REPLAY);
        // A long war moves the strip far up: it is laid out afresh now and then.
        if (afresh_ || top_ > REBASE_SPAN || !moveOn()) layOut();
        afresh_ = false;
    }
    if (auto totals = war::ownTotals(drawn_, reader_.currentTotals ? reader_.currentTotals() : nullptr)) {
        auto box = art::box(ui_.get(), "selfScroeMc");
        art::setText(box.get(), "winCount", std::to_string(totals->wins));
        art::setText(box.get(), "loseCount", std::to_string(totals->losses));
        art::setText(box.get(), "money", std::to_string(totals->money));
        art::setText(box.get(), "reputation", std::to_string(totals->reputation));
    }
    if (scroll_ && !same) {
        // The strip in use is only the stretch from top_ to end_: with 80 and 480 the length is
        // 400.
        scroll_->setContentLength(end_ - top_);
        scroll_->setPosition(scroll_->max());  // the newest line at the bottom: the window follows
    } else if (lay) {
        placeWindow();
    }
}

// `line` counts in shown_ as well as in rows_: the two run in parallel, row i showing line i. A
// link may come as "event:winName" or plain "winName"; a name that matches none of the three does
// nothing.
void ReportPanel::onLink(std::size_t line, const std::string& link) {
    if (line >= shown_.size() || !shown_[line].entry) return;
    const auto* unit = shown_[line].entry->unit.get();
    if (!unit) return;  // a bye has no links
    std::string name = link;
    if (name.rfind("event:", 0) == 0) name = name.substr(6);
    if (name == "checkReport")
        replay(*unit);
    else if (name == "winName")
        askPlayer(unit->winGuid);
    else if (name == "loseName")
        askPlayer(unit->loseGuid);
}

// Stores the last war's fights, which are drawn at once only if the war is over. hasPast_ is set
// even for an empty list, which then shows as empty in place of the live lists. tab_ is reset
// before the tab list, as in selectTab.
void ReportPanel::updatePastReport(std::vector<std::shared_ptr<GuildFightReportUnit>> list) {
    past_.clear();
    for (auto& u : list)
        if (u) past_.push_back({nullptr, std::move(u)});
    hasPast_ = true;
    afresh_ = true;
    tab_ = 0;
    if (tabs_) tabs_->setCurrIndex(0);
    draw(stage_ == GuildBattleInfo::OVER ? past_ : listOfTab());
}

// A place beyond the end of the list, or one with an empty name, is hidden; placeEntries_ then
// keeps its old entry, which only the hidden head could ask for.
void ReportPanel::updateRank(const std::vector<GuildGroup>& places) {
    for (std::size_t i = 0; i < 3; ++i) {
        auto place = art::box(ui_.get(), "rank_" + std::to_string(i + 1));
        if (!place) continue;
        const bool shown = i < places.size() && !places[i].name.empty();
        place->setVisible(shown);
        if (!shown) continue;
        placeEntries_[i] = places[i];
        auto headPic = art::box(place.get(), "headPic");
        art::setHtml(headPic.get(), "rankTf",
                     mathext::addLinkToName(mathext::addUnderlineToName(places[i].name), "ClickName").html);
        art::setText(headPic.get(), "nameTf", std::to_string(places[i].score));
        auto icon = art::holderOf(art::box(place.get(), "iconMc"));
        IconResManager::clearIcon(icon);
        if (places[i].appr > 0)
            IconResManager::loadCreatureIcon(places[i].appr, HEAD_KIND, icon, {}, true, false, 0, 0, 64, 64);
    }
}

// ---- GuildBattleRankAwardItem

GuildBattleRankAwardItem::GuildBattleRankAwardItem(std::shared_ptr<platform::DisplayObjectContainer> sp,
                                                   std::shared_ptr<utils::GuildBattleRankAward> row, bool family)
    : tile_(std::move(sp)), row_(std::move(row)), family_(family) {
    tile_.setLabel(row_ ? getName(row_->rank) : std::string());
    updateItem();
}

std::string GuildBattleRankAwardItem::getName(std::int32_t rank) {
    // A text without the marker (the arena reads the same row as a prefix) takes the range after it.
    const std::string text = utils::CommonUtils::GetUiTipsText(TEXT_RANGE);
    if (text.find("|param1|") == std::string::npos) return text + war::rankRange(rank);
    return utils::CommonUtils::fillMarkers(text, {war::rankRange(rank)});
}

// Keeps one slot per entry: awards with ids 5, 0 and 7 give item, null, item, so later ones do not
// move up. An id without an item row is logged and also leaves a null. Without a row_ the list is
// empty, so row_->rank is not read.
void GuildBattleRankAwardItem::updateItem() {
    static const std::vector<utils::GuildBattleRankAward::Award> none;
    const auto& entries = !row_ ? none : family_ ? row_->familyAward : row_->personalAward;
    std::vector<std::shared_ptr<GameLogic::Item>> items;
    for (const auto& e : entries) {
        auto item = e.awardId != 0 ? GameLogic::ItemFactory::CreateItemById(e.awardId, e.count) : nullptr;
        if (e.awardId != 0 && !item)
            platform::logWarning("guild war: reward " + std::to_string(e.awardId) + " of rank " +
                                 std::to_string(row_->rank) + " has no item row");
        items.push_back(std::move(item));
    }
    tile_.setAwards(items);
}

// ---- GuildBattleRuleView

GuildBattleRuleView::GuildBattleRuleView(std::shared_ptr<basic::BasicMediator> mediator,
                                         std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make)
    : basic::BasicView(std::move(mediator), std::move(ui)), make_(std::move(make)) {}

GuildBattleRuleView::~GuildBattleRuleView() {
    personal_.clear();
    family_.clear();
}

void GuildBattleRuleView::initialize() {
    basic::BasicView::initialize();
    auto area = art::box(ui().get(), "scroller");
    content_ = art::box(area.get(), "content_mc");
    scroll_ = scrollOf(area, content_);
    updateRule();
}

std::vector<std::string> GuildBattleRuleView::texts() const {
    std::vector<std::string> out;
    for (const auto& f : fields_) out.push_back(f->text());
    return out;
}

// Builds the page from top to bottom. Both lambdas share y, the place of the next piece, and move
// it on by the piece's height plus 4: a text 24 high gets a field 30 high, and the next piece
// starts 34 lower. It only appends, so initialize runs it once.
void GuildBattleRuleView::updateRule() {
    if (!content_) return;
    double y = 0;
    auto add = [&](const std::string& html, bool heading) {
        auto tf = std::make_shared<platform::TextField>();
        tf->setWidth(heading ? 270 : 600);
        tf->setWordWrap(true);
        tf->setMultiline(true);
        tf->setSelectable(false);
        tf->setMouseEnabled(false);
        // Width, wrapping and format are set before the text, because textHeight below depends on
        // all three and a default format applies to text set after it.
        platform::TextFormat format = tf->defaultTextFormat();
        format.size = heading ? 22 : 18;
        format.color = heading ? 0xFFE9A8u : 0xE8DCC0u;
        tf->setDefaultTextFormat(format);
        tf->setHtmlText(html);
        tf->setHeight(tf->textHeight() + 6);
        tf->setY(y);
        y += tf->height() + 4;
        content_->addChild(tf);
        fields_.push_back(tf);
    };
    auto text = [](int id) { return utils::CommonUtils::GetUiTipsText(id); };
    add(text(84009), true);
    std::string body;
    for (int id = 84010; id <= 84017; ++id) body += (body.empty() ? "" : "<br>") + text(id);
    add(body, false);
    const auto rows = utils::ConfigResManager::instance().familyBattleAward();
    auto awards = [&](bool family, std::vector<std::unique_ptr<GuildBattleRankAwardItem>>& into) {
        for (const auto& row : rows) {
            if (!row) continue;
            if (row->rank == 99999) add("......", false);
            auto sp = make_ ? make_("rankaward_tile") : nullptr;
            if (!sp) return;
            sp->setY(y);
            y += sp->height() + 4;
            content_->addChild(sp);
            into.push_back(std::make_unique<GuildBattleRankAwardItem>(sp, row, family));
        }
    };
    add(text(84020), true);
    awards(false, personal_);
    add(text(84018), true);
    awards(true, family_);
    for (int id : {84022, 84023, 84024}) add(text(id), false);
    // Done once everything is in, so that the whole page can be scrolled.
    if (scroll_) scroll_->updateViewArea();
    content_->setCacheAsBitmap(true);
}

// ---- GuildBattleView

GuildBattleView::GuildBattleView(std::shared_ptr<basic::BasicMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make,
                                 WarReader reader, client::BattleFlowPort* flow,
                                 std::function<std::shared_ptr<GuildProxy>()> proxy)
    : basic::BasicView(std::move(mediator), std::move(ui)),
      make_(std::move(make)),
      reader_(std::move(reader)),
      flow_(flow),
      proxy_(std::move(proxy)) {}

GuildBattleView::~GuildBattleView() { releaseWar(); }

void GuildBattleView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    signUp_ = std::make_unique<SignUpPanel>(art::box(a, "signUpPanel"));
    start_ = std::make_unique<StartPanel>(art::box(a, "startPanel"));
    report_ = std::make_unique<ReportPanel>(art::box(a, "fightingPanel"), make_, reader_, flow_);
    // The order matters: index 0 is the guild's list and 1 the world's, and fillList uses a
    // ranking's type as this index.
    const char* lists[] = {"familyScrollView", "worldScrollView"};
    for (int i = 0; i < 2; ++i) {
        auto area = art::box(a, lists[i]);
        contents_[static_cast<std::size_t>(i)] = art::box(area.get(), "contentMc");
        scrolls_[static_cast<std::size_t>(i)] = scrollOf(area, contents_[static_cast<std::size_t>(i)]);
    }
    art::setText(a, "selfGuildscoreTf", "");
    art::setText(a, "selfscoreTf", "");
    art::setText(a, "signUpNumTf", "");
    buttons_.add(a, "ruleBtn", [this] {
        auto m = mediator();
        if (rules_ || !m || !m->layer || !make_) return;
        rules_ = basic::BasicView::create<GuildBattleRuleView>(m, make_("guildnattlerule_ui"), make_);
        rules_->closeFun = [this] { closeRulePanle(); };
        m->layer->addChild(rules_);
        rules_->openView();
    });
}

// Rebuilds one ranking from nothing. `type` is used as an index unchecked, so updateView lets
// through only the two known types. If the art gives no row, the list ends there.
void GuildBattleView::fillList(int type, const std::vector<GuildGroup>& list) {
    auto& rows = rows_[static_cast<std::size_t>(type)];
    auto& content = contents_[static_cast<std::size_t>(type)];
    rows.clear();
    clearChildren(content.get());
    if (!content || !make_) return;
    double y = 0;
    for (const auto& g : list) {
        auto row = make_("rank_item");
        if (!row) break;
        row->setName("rank_item_" + std::to_string(rows.size()));
        row->setY(y);
        y += row->height();
        if (const auto colour = war::placeColour(g.rank)) {
            art::setHtml(row.get(), "nameTf", mathext::addColorToName(g.name, *colour).html);
            art::setHtml(row.get(), "scoreTf", mathext::addColorToName(std::to_string(g.score), *colour).html);
        } else {
            art::setText(row.get(), "nameTf", g.name);
            art::setText(row.get(), "scoreTf", std::to_string(g.score));
        }
        content->addChild(row);
        rows.push_back(row);
    }
    if (auto& s = scrolls_[static_cast<std::size_t>(type)]) s->updateViewArea();
}

// A state with no panel leaves the panels as they are, but the rankings and the number in
// signUpNumTf are still refreshed. shown_ stays true from the first panel on and is what lets
// freshTime through.
void GuildBattleView::updateView() {
    auto proxy = proxy_ ? proxy_() : nullptr;
    const auto* info = proxy ? proxy->guildBattleInfo.get() : nullptr;
    if (!info) return;
    const auto shown = war::panelFor(info->state, info->isApply);
    if (shown.panel != war::Panel::NONE) {
        shown_ = true;
        signUp_->setVisible(shown.panel == war::Panel::SIGN_UP);
        start_->setVisible(shown.panel == war::Panel::START);
        report_->setVisible(shown.panel == war::Panel::REPORT);
        if (shown.panel == war::Panel::SIGN_UP) {
            signUp_->state(info->state);
            signUp_->signUpNumText(info->guildNum);
        } else if (shown.panel == war::Panel::START) {
            start_->updateView(*info);
            // With no countdown running, the last time shown would stay, so it is emptied here.
            if (shown.countdown == war::Boundary::NONE) art::setText(start_->ui().get(), "signUpTimetf", "");
        } else {
            report_->state(info->state, info->maxWin);
            if (info->state == GuildBattleInfo::OVER)
                art::setText(art::box(report_->ui().get(), "todayTitle").get(), "signUpTimetf", "");
        }
    }
    for (const auto& list : info->rankVec) {
        if (list.type != GuildGroupRankInfo::GUILD_LIST && list.type != GuildGroupRankInfo::WORLD_LIST) continue;
        fillList(list.type, list.rankInfo);
        if (list.myInfo)
            art::setText(ui().get(), list.type == 0 ? "selfGuildscoreTf" : "selfscoreTf",
                         std::to_string(list.myInfo->score));
    }
    art::setText(ui().get(), "signUpNumTf", std::to_string(info->allNum));
}

void GuildBattleView::freshTime(std::int64_t seconds) {
    auto proxy = proxy_ ? proxy_() : nullptr;
    const auto* info = proxy ? proxy->guildBattleInfo.get() : nullptr;
    if (!shown_) return;
    // The info may be null here and is handed on as it is. For the reports the same beat also
    // redraws the list, so fights that arrived since the last one show up.
    switch (war::countdownPanel(info)) {
    case war::Panel::SIGN_UP: signUp_->freshTime(seconds); break;
    case war::Panel::START: start_->freshTime(seconds); break;
    case war::Panel::REPORT:
        report_->freshTimeTf(seconds);
        report_->tick();
        break;
    default: break;
    }
}

void GuildBattleView::updateReportPanel() { report_->selectTab(2); }

void GuildBattleView::updateReportInfo() {
    if (report_->visible()) {
        report_->updateReport();
        const auto* last = reader_.lastReport ? reader_.lastReport() : nullptr;
        if (last && last->type == 3) report_->updateRank(last->rankVec);
    }
    updateRankInfo();
}

// The order decides who wins: the proxy's places go in first, then those of a live report of type
// 3 replace them. A hidden report panel is left alone.
void GuildBattleView::updateRankInfo() {
    if (!report_->visible()) return;
    auto proxy = proxy_ ? proxy_() : nullptr;
    if (proxy && !proxy->rankVec.empty()) report_->updateRank(proxy->rankVec);
    const auto* last = reader_.lastReport ? reader_.lastReport() : nullptr;
    if (last && last->type == 3) report_->updateRank(last->rankVec);
}

void GuildBattleView::updatePassReport(std::vector<std::shared_ptr<GuildFightReportUnit>> list) {
    report_->updatePastReport(std::move(list));
}

// Also serves as the rule window's own closeFun. The window is released while still in the layer,
// then detached, then dropped, which lets the rule button open a new one.
void GuildBattleView::closeRulePanle() {
    if (!rules_) return;
    rules_->release();
    basic::BasicView::removeFromParent(rules_.get());
    rules_.reset();
}

// The rule window and the button, whose actions capture this view, go first, then the panels, then
// the scroll views. The destructor runs this too; a second run finds nothing left to do.
void GuildBattleView::releaseWar() {
    closeRulePanle();
    buttons_.clear();
    report_.reset();
    start_.reset();
    signUp_.reset();
    for (auto& s : scrolls_) s.reset();
    for (auto& r : rows_) r.clear();
}

}  // namespace guild
