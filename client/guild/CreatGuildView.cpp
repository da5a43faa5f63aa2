/*
 * Drives the lobby's panes and turns the player's clicks into guild requests. A click handler
 * checks what it can locally, switches the pane, raises the loading bar and sends; the answer
 * comes back later through updateTiles() for a list or updateGuildTileState() for one row. Rows
 * and emblem tiles are built from art by the maker and rebuilt whole when their content changes.
 * Button handlers capture raw pointers to their owner, so teardown clears the buttons before it
 * drops the tiles and panes.
 */
#include "client/guild/CreatGuildView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/guild/GuildRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/TextBytes.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextEvent.h"

namespace guild {

using GameLogic::SocketConnection;
using utils::TextBytes;

namespace {

constexpr const char* NAME_CHARACTERS = "a-zA-Z0-9\u4e00-\u9fa5";

// Null while there is no player or no base info; the callers then count level and gold as 0 and
// show an empty master name.
std::shared_ptr<GameLogic::PlayerBaseInfo> base() {
    auto p = utils::CommonUtils::GetPlayer();
    return p ? p->baseInfo : nullptr;
}

// The loading bar goes up before the request leaves and nothing in this function lowers it.
// Callers therefore do their local checks first, so that a refused click leaves no bar behind.
template <class Request, class... A>
void sendWithSpinner(A&&... args) {
    utils::LoadingBar::show();
    Request r(std::forward<A>(args)...);
    SocketConnection::sendBin(r);
}

// Returns null when the art lacks a part or the ScrollView constructor throws. The pane still
// works without scrolling, which is why scroll_ is tested before each use.
std::unique_ptr<zek::ScrollView> scrollOver(const std::shared_ptr<platform::DisplayObjectContainer>& area,
                                            const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                            std::string_view what) {
    if (!area || !content || !area->getChildByName("maskArea")) {
        platform::logWarning(std::string("guild: ") + std::string(what) + " has no scrolled content in its art");
        return nullptr;
    }
    try {
        return std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage(),
                                                 zek::ScrollView::CONST_DIRCETION_VERTICAL);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("guild: ") + std::string(what) + " does not scroll: " + e.what());
        return nullptr;
    }
}

void loadEmblem(const std::shared_ptr<platform::DisplayObjectContainer>& holder, int emblem) {
    if (!holder) return;
    GameLogic::IconResManager::clearIcon(holder);
    // A negative id is raised to 0 first: cast directly, -1 would become 4294967295.
    GameLogic::IconResManager::loadMonshIcon(static_cast<std::uint32_t>(std::max(emblem, 0)), holder);
}

}  // namespace

void limitNameField(const std::shared_ptr<platform::TextField>& field, std::size_t bytes, std::string initial) {
    if (!field) return;
    field->setType(platform::TextFieldType::Input);
    field->setSelectable(true);
    field->setRestrict(std::string(NAME_CHARACTERS));
    // The handlers are stored in the field itself, so a strong pointer in them would keep the
    // field alive for ever.
    std::weak_ptr<platform::TextField> weak = field;
    field->addEventListener(platform::MouseEvent::MOUSE_DOWN, [weak, initial](platform::Event&) {
        if (auto f = weak.lock(); f && f->text() == initial) f->setText("");
    });
    field->addEventListener(platform::TextEvent::TEXT_INPUT, [weak, bytes](platform::Event& e) {
        auto* typed = dynamic_cast<platform::TextEvent*>(&e);
        auto f = weak.lock();
        if (!typed || !f) return;
        // Judges the field's text and the new input together, before the input is inserted. With a
        // limit of 12 bytes and five Chinese characters present (10 bytes), one more fits exactly;
        // pasting two would make 14, and neither is taken.
        if (!TextBytes::fits(f->text(), TextBytes::nameCharacters(typed->text), bytes)) e.preventDefault();
    });
}

// ---- GuildTile

GuildTile::GuildTile(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    // The guid is read at the click, not when the button is added, so the same handlers serve
    // whatever guild setVo() stored last.
    buttons_.add(ui_.get(), "joinBtn", [this] { sendWithSpinner<ApplyGuildCntPtl>(vo_.guid); });
    buttons_.add(ui_.get(), "cancelApplyBtn", [this] { sendWithSpinner<CancelApplyGuildCntPtl>(vo_.guid); });
}

GuildTile::~GuildTile() { destroy(); }

void GuildTile::setVo(const GuildMemento& vo) {
    vo_ = vo;
    const auto* c = ui_.get();
    if (!c) return;
    // Guild names and notices are the players' text: shown as plain text.
    art::setText(c, "nameTf", vo.name);
    art::setText(c, "noticeTf", vo.notice);
    art::setText(c, "levelTf", "Lv." + std::to_string(vo.level));
    art::setText(c, "levellimitTf", std::to_string(vo.levelLimit));
    art::setText(c, "limitTf", " (" + std::to_string(vo.memberCount) + "/" + std::to_string(vo.maxMemberCount) + ")");
    loadEmblem(art::box(c, "guild_mc"), vo.appr);
    art::show(c, "joinBtn", !vo.applyed);
    art::show(c, "cancelApplyBtn", vo.applyed);
}

// Safe to repeat, as the destructor does after clearTiles(): once ui_ is reset there is nothing
// left to detach.
void GuildTile::destroy() {
    buttons_.clear();
    if (!ui_) return;
    if (auto holder = art::box(ui_.get(), "guild_mc")) GameLogic::IconResManager::clearIcon(holder);
    basic::BasicView::removeFromParent(ui_.get());
    ui_.reset();
}

// ---- CreatGuildPanel

CreatGuildPanel::CreatGuildPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make)
    : ui_(std::move(ui)), make_(std::move(make)) {
    const auto* c = ui_.get();
    name_ = art::field(c, "familyNameTf");
    // The text found in the art is remembered as the prompt; onCreate() treats a name equal to it
    // as no name at all.
    initialName_ = name_ ? name_->text() : std::string();
    limitNameField(name_, GuildRules::NAME_BYTES, initialName_);
    auto area = art::box(c, "kamon_area");
    scroll_ = scrollOver(area, art::box(area.get(), "content"), "the emblem area");
    buttons_.add(c, "creatBtn", [this] { onCreate(); });
}

CreatGuildPanel::~CreatGuildPanel() { destroy(); }

bool CreatGuildPanel::visible() const { return ui_ && ui_->visible(); }
void CreatGuildPanel::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

// Rebuilds the emblem grid on each opening, so a choice made earlier is replaced by the table's
// first emblem.
void CreatGuildPanel::showPanel() {
    if (scroll_) scroll_->resetPos();
    tileButtons_.clear();
    for (auto& t : tiles_) basic::BasicView::removeFromParent(t.get());
    tiles_.clear();
    auto content = art::box(art::box(ui_.get(), "kamon_area").get(), "content");
    const auto& emblems = utils::ConfigResManager::instance().familyIconDic();
    if (emblems.empty()) platform::logWarning("guild: the guild table has no emblem rows; no emblem to choose");
    int i = 0;
    for (const auto& [id, row] : emblems) {
        auto tile = make_ ? make_("guild_monsh") : nullptr;
        // Without a maker or a content box no later tile could be placed either, so the loop ends;
        // the cost, the master's name and the first emblem are still set below.
        if (!tile || !content) break;
        tile->setName("guild_monsh_" + std::to_string(id));
        // Two columns 97 apart, rows 85 apart: tile 0 lands at (0, 0), tile 1 at (97, 0), tile 2
        // at (0, 85) and tile 5 at (97, 170).
        tile->setX(97 * (i % 2));
        tile->setY(85 * (i / 2));
        loadEmblem(art::box(tile.get(), "icon"), id);
        content->addChild(tile);
        // The button is looked up by the tile's name, so the tile must be named and added to the
        // content first. The id is copied into the handler because the loop's reference ends with
        // the iteration.
        tileButtons_.add(content.get(), tile->name(), [this, id = id] { choose(id); });
        tiles_.push_back(tile);
        ++i;
    }
    if (scroll_) scroll_->updateViewArea();
    art::setText(ui_.get(), "costTf", std::to_string(GuildRules::CREATE_GOLD));
    auto b = base();
    art::setText(ui_.get(), "masterNameTf", b ? b->name : std::string());
    // An empty table gives emblem 0, because begin() of an empty table must not be dereferenced.
    choose(emblems.empty() ? 0 : emblems.begin()->first);
}

void CreatGuildPanel::choose(int emblem) {
    chosen_ = emblem;
    loadEmblem(art::box(ui_.get(), "iconMc"), emblem);
}

void CreatGuildPanel::onCreate() {
    const std::string name = name_ ? name_->text() : std::string();
    if (name.empty() || name == initialName_) {
        GameLogic::mathext::openWarning(GuildRules::WARNING_NO_NAME);
        return;
    }
    auto b = base();
    if (!GuildRules::mayCreate(b ? b->gold : 0)) {
        // The callback ignores which button was pressed: any answer that reaches it opens the
        // mall.
        GameLogic::mathext::openMessageBox(GuildRules::BOX_NO_GOLD, std::nullopt, true,
                                           [](int) { utils::Module::OpenModule(utils::ModuleDefined::MallModule); });
        return;
    }
    sendWithSpinner<ReqCreateGuildCntPtl>(name, chosen_);
}

// Runs from releaseLobby() and again from the destructor. The first run empties the lists and
// resets scroll_, so the second finds no tiles to detach.
void CreatGuildPanel::destroy() {
    tileButtons_.clear();
    buttons_.clear();
    for (auto& t : tiles_) {
        if (auto icon = art::box(t.get(), "icon")) GameLogic::IconResManager::clearIcon(icon);
        basic::BasicView::removeFromParent(t.get());
    }
    tiles_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (auto icon = art::box(ui_.get(), "iconMc")) GameLogic::IconResManager::clearIcon(icon);
}

// ---- CreatGuildView

CreatGuildView::CreatGuildView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> ui, art::Maker make,
                               client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(ui)), make_(std::move(make)), tutorial_(tutorial) {}

CreatGuildView::~CreatGuildView() { releaseLobby(); }

void CreatGuildView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    home_ = art::box(a, "freeman_mc");
    list_ = art::box(a, "guilds_mc");
    content_ = art::box(list_.get(), "content");
    // The art's placeholder row gives the row height and is then removed, so it never shows among
    // the real rows. Without it rowHeight_ stays at 100.
    if (auto pos = content_ ? content_->getChildByName("tile_pos") : nullptr) {
        rowHeight_ = pos->height();
        basic::BasicView::removeFromParent(pos.get());
    }
    scroll_ = scrollOver(list_, content_, "the guild list");
    if (auto creat = art::box(a, "creat_mc")) {
        creat_ = std::make_unique<CreatGuildPanel>(creat, make_);
        creat_->setVisible(false);
    }
    if (list_) list_->setVisible(false);
    search_ = art::field(home_.get(), "searchTf");
    initialSearch_ = search_ ? search_->text() : std::string();
    limitNameField(search_, GuildRules::NAME_BYTES, initialSearch_);
    buttons_.add(home_.get(), "joinBtn", [this] { onJoin(); });
    buttons_.add(home_.get(), "searchBtn", [this] { onSearch(); });
    buttons_.add(home_.get(), "creatBtn", [this] { onCreate(); });
    buttons_.add(a, "returnBtn", [this] { onReturn(); });
    setTitle(HOME);
}

// The frame number doubles as the lobby's state, kept in title_ even if the art has no title clip.
// The return button is hidden on the home pane, where it would lead nowhere.
void CreatGuildView::setTitle(int frame) {
    title_ = frame;
    if (auto t = art::clip(ui().get(), "title_mc")) {
        t->gotoAndStop(frame);
        t->setVisible(true);
    }
    art::show(ui().get(), "returnBtn", frame != HOME);
}

void CreatGuildView::showPanel() { onReturn(); }

void CreatGuildView::onReturn() {
    setTitle(HOME);
    if (home_) home_->setVisible(true);
    if (list_) list_->setVisible(false);
    if (creat_) creat_->setVisible(false);
}

// Old rows go before the request is sent, so the results of an earlier list never stand under the
// new title while the answer is awaited.
void CreatGuildView::openList(int frame) {
    setTitle(frame);
    clearTiles();
    if (scroll_) scroll_->resetPos();
    if (home_) home_->setVisible(false);
    if (creat_) creat_->setVisible(false);
    if (list_) list_->setVisible(true);
}

void CreatGuildView::onJoin() {
    auto b = base();
    // Checked before the pane changes: a player below the level gets the warning and stays on the
    // home pane.
    if (!GuildRules::mayJoin(b ? b->level : 0)) {
        GameLogic::mathext::openWarning(GuildRules::WARNING_LEVEL);
        return;
    }
    openList(JOIN_LIST);
    sendWithSpinner<ReqSearchGuildListCntPtl>(ReqSearchGuildListCntPtl::JOINABLE, std::string());
}

void CreatGuildView::onSearch() {
    const std::string text = search_ ? search_->text() : std::string();
    openList(SEARCH_RESULTS);
    sendWithSpinner<ReqSearchGuildListCntPtl>(ReqSearchGuildListCntPtl::BY_NAME, text);
}

void CreatGuildView::onCreate() {
    setTitle(CREATION);
    if (home_) home_->setVisible(false);
    if (list_) list_->setVisible(false);
    if (!creat_) return;
    // The pane is filled while still hidden, then shown.
    creat_->showPanel();
    creat_->setVisible(true);
}

void CreatGuildView::clearTiles() {
    for (auto& t : tiles_) t->destroy();
    tiles_.clear();
}

// Replaces the whole list, so it can be called again with a new answer; an empty vector leaves an
// empty list.
void CreatGuildView::updateTiles(const std::vector<GuildMemento>& guilds) {
    clearTiles();
    for (std::size_t i = 0; i < guilds.size(); ++i) {
        auto art = make_ ? make_("guild_tile") : nullptr;
        if (!art || !content_) break;
        art->setName("guild_tile_" + std::to_string(i));
        art->setX(3);
        // Rows start at 3 with a gap of 5 between them: at a row height of 100 they stand at 3,
        // 108 and 213.
        art->setY(3 + static_cast<double>(i) * (rowHeight_ + 5));
        content_->addChild(art);
        auto tile = std::make_unique<GuildTile>(art);
        tile->setVo(guilds[i]);
        tiles_.push_back(std::move(tile));
    }
    // Comes after the loop because the content's height is final only once the last row is in.
    if (scroll_) scroll_->updateViewArea();
}

// Type 1 marks the guild as applied for and swaps join for cancel; any other value swaps back. A
// guid that is not in the list changes nothing, as when the player has moved to another list
// meanwhile.
void CreatGuildView::updateGuildTileState(const std::string& guid, int type) {
    for (auto& t : tiles_) {
        if (t->vo().guid != guid) continue;
        // vo() gives read-only access, so the record is changed in a copy and put back through
        // setVo(), which also redraws the row.
        GuildMemento vo = t->vo();
        vo.applyed = type == 1;
        t->setVo(vo);
        return;
    }
}

void CreatGuildView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    // Guide steps with another subSeq are ignored, as are all steps while the lobby has no parent
    // to carry the mask.
    if (!tutorial_ || !layer || data.subSeq != "剧情") return;
    tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
    tutorial_->showDialogue(data.tips);
}

// Also called by the destructor, so each step must tolerate a lobby that is already released.
void CreatGuildView::releaseLobby() {
    buttons_.clear();
    clearTiles();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (creat_) creat_->destroy();
    creat_.reset();
    if (search_) search_->removeAllEventListeners();
}

}  // namespace guild
