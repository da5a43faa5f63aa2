/*
 * Runs the server choice screen in two panels, one with the chosen server and the enter button,
 * the other with the list. initialize() finds the art and installs the tap handlers, and
 * updateInfo() later turns the first list into tiles and a default choice. The handlers read
 * recent_ and selected_ when a tap comes, so they can be installed before a list exists. Taps on
 * tiles go through select(), and onEnter() copies the selection into Const, stores it as the
 * newest recent server and announces LoginSelect.
 */
#include "client/ChooseServers/ChooseServersView.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/PlatformType.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace ChooseServers {

using client::Const;

namespace {

// A null parent gives null and a warning just as a missing child does, so lookups can be chained
// and the callers test only the final pointer.
std::shared_ptr<platform::DisplayObjectContainer> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                          std::string_view name) {
    auto child = c ? c->getChild<platform::DisplayObjectContainer>(name) : nullptr;
    if (!child) platform::logWarning("server choice: the art has no " + std::string(name));
    return child;
}

}  // namespace

ChooseServersView::ChooseServersView(std::shared_ptr<basic::BasicMediator> mediator,
                                     std::shared_ptr<platform::DisplayObjectContainer> ui,
                                     std::shared_ptr<com::LoadPicker> picker, platform::Storage* storage)
    : basic::BasicView(std::move(mediator), std::move(ui)), picker_(std::move(picker)), storage_(storage) {
    maskAlpha = 0;
}

ChooseServersView::~ChooseServersView() { destroy(); }

void ChooseServersView::initialize() {
    basic::BasicView::initialize();
    enterMc_ = childOf(ui(), "enterMc");
    serverSel_ = childOf(ui(), "server_sel");
    clickarea_ = childOf(enterMc_, "clickarea");
    if (auto ret = enterMc_ ? enterMc_->getChildByName("returnBtn") : nullptr) ret->setVisible(false);
    if (auto btn = childOf(enterMc_, "enterBtn")) {
        enterBtn_ = zek::TouchButton::overArt(btn);
        enterBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onEnter(); });
    }
    if (clickarea_) {
        clickarea_->setVisible(false);
        // A default entry has an empty name and state 0, which clears the text and hides both the
        // new and the hot mark.
        ServerTile::fill(*clickarea_, {});
        clickarea_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                     [this](platform::Event& e) {
                                         showList(true);
                                         // Without this the same tap would go on to onStageTap(),
                                         // which would find the list visible and close it again at
                                         // once.
                                         e.stopPropagation();
                                     });
    }
    auto area = childOf(serverSel_, "serversArea");
    auto content = childOf(area, "content_mc");
    for (int k = 0; k < 2; ++k) {
        recentTiles_[k] = childOf(content, "tile_" + std::to_string(k));
        if (!recentTiles_[k]) continue;
        recentTiles_[k]->setVisible(false);
        recentTiles_[k]->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                          [this, k](platform::Event&) {
                                              // A tap that ends a scroll of the grid must not
                                              // choose a server. The size check covers a tile that
                                              // has no recent entry behind it.
                                              if (!gridMoved() && k < static_cast<int>(recent_.size()))
                                                  select(recent_[static_cast<std::size_t>(k)]);
                                          });
    }
    allserver_ = childOf(content, "allserver");
    grid_ = childOf(allserver_, "content_mc");
    if (grid_) {
        auto i0 = grid_->getChildByName("item0"), i1 = grid_->getChildByName("item1"),
             i2 = grid_->getChildByName("item2");
        // The three sample items only measure the grid: item1 against item0 gives the column step,
        // item2 against item0 the row step. They are removed below so that real tiles take their
        // cells. Unless all three exist, the origin and the steps stay 0.
        if (i0 && i1 && i2) {
            cellX_ = i0->x();
            cellY_ = i0->y();
            stepX_ = i1->x() - i0->x();
            stepY_ = i2->y() - i0->y();
        }
        for (auto& item : {i0, i1, i2})
            if (item) grid_->removeChild(*item);
    }
    showList(false);
    addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                     [this](platform::Event& e) { onStageTap(e); });
}

// The handlers hold a bare `this` while the art is shared and may outlive the view, so they have
// to be taken off here. The destructor calls this as well; members are reset or cleared, so a
// second call finds nothing left to release.
void ChooseServersView::destroy() {
    removeEventListenersOf(this);
    if (clickarea_) clickarea_->removeEventListenersOf(this);
    for (auto& t : recentTiles_)
        if (t) t->removeEventListenersOf(this);
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (enterBtn_) {
        enterBtn_->removeAllEventListeners();
        enterBtn_->destroy();
        enterBtn_.reset();
    }
    // Has to run before tiles_ is cleared, since the tiles are the way to their art here.
    for (auto& tile : tiles_)
        if (tile->art()) tile->art()->removeEventListenersOf(this);
    tiles_.clear();
}

std::shared_ptr<platform::DisplayObject> ChooseServersView::enterBtnArt() const {
    return enterMc_ ? enterMc_->getChildByName("enterBtn") : nullptr;
}

// Without a scroller the grid cannot have moved, so taps on tiles count.
bool ChooseServersView::gridMoved() const { return scroll_ && scroll_->isChange(); }

void ChooseServersView::showList(bool list) {
    if (enterMc_) enterMc_->setVisible(!list);
    if (serverSel_) serverSel_->setVisible(list);
}

// Always reports the key as handled. The list closes only once a server is selected; before that
// the key leads to the login screen even with the list open, because the enter panel would have no
// server to show.
bool ChooseServersView::onBackKey() {
    if (selected_ && serverSel_ && serverSel_->visible()) {
        showList(false);
        return true;
    }
    // Nothing left to close here: the way back leads to the login screen.
    utils::Module::SendNotification(utils::ModuleDefined::returnLogin);
    return true;
}

void ChooseServersView::onStageTap(platform::Event& e) {
    if (!selected_ || !serverSel_ || !serverSel_->visible()) return;
    // Only a tap whose target is the panel itself keeps the list open. A tap on a tile has another
    // target, so choosing a server also returns to the enter panel.
    if (e.target() == serverSel_.get()) return;
    showList(false);
}

void ChooseServersView::select(const SeverInfoData& entry) {
    // Recorded before the art is checked, so onEnter() works even when the art has no clickarea.
    selected_ = entry;
    if (!clickarea_) return;
    clickarea_->setVisible(true);
    ServerTile::fill(*clickarea_, entry);
}

void ChooseServersView::updateInfo(const std::vector<SeverInfoData>& list) {
    // Tiles are appended to the grid without removing earlier ones, so a second list would draw
    // over the first and double the entries in tiles_.
    if (hasList_) return;
    hasList_ = true;
    const ServerChoice choice = RecentServers::choose(list, RecentServers::read(storage_));
    recent_ = choice.recent;
    for (const auto& [i, entry] : choice.tiles) {
        auto art = picker_ ? picker_->getSprite("server_tile") : nullptr;
        if (!art) {
            platform::logWarning("server choice: the art has no server_tile");
            // The remaining entries would ask for the same art, so the loop ends instead of
            // repeating the warning.
            break;
        }
        art->setName("server_" + entry.index);
        // Two columns, filled row by row. `i` is the position in the full list, not among the
        // tiles: position 5 lands in column 1 (5 % 2) and row 2 (5 / 2), and the cell of a hidden
        // entry stays empty.
        art->setX(cellX_ + stepX_ * (i % 2));
        art->setY(cellY_ + stepY_ * (i / 2));
        if (grid_) grid_->addChild(art);
        auto tile = std::make_unique<ServerTile>(art);
        tile->show(entry);
        // The handler needs its own copy, because `choice` and the entries in it end with this
        // call.
        const SeverInfoData picked = entry;
        art->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                              [this, picked](platform::Event&) {
                                  if (!gridMoved()) select(picked);
                              });
        tiles_.push_back(std::move(tile));
    }
    for (int k = 0; k < 2; ++k) {
        if (!recentTiles_[k]) continue;
        // Up to four servers are remembered, but only the two newest have a tile.
        const bool has = k < static_cast<int>(recent_.size());
        recentTiles_[k]->setVisible(has);
        if (has) ServerTile::fill(*recentTiles_[k], recent_[static_cast<std::size_t>(k)]);
    }
    // The grid scrolls vertically inside the list's area once it is on the stage.
    if (grid_ && stage() && !scroll_) {
        auto holder = allserver_;
        auto maskArea = holder ? holder->getChildByName("maskArea") : nullptr;
        if (maskArea) {
            // A scroller that cannot be built costs only the scrolling: scroll_ stays null and the
            // tiles can still be tapped.
            try {
                scroll_ =
                    std::make_unique<zek::ScrollView>(holder, grid_, stage(), zek::ScrollView::CONST_DIRCETION_VERTICAL,
                                                      0.8, false, 0, nullptr, maskArea, false);
            } catch (const std::exception& e) {
                platform::logWarning(std::string("server choice: the grid does not scroll: ") + e.what());
            }
        }
    }
    // Nothing is selected only when the list is empty; the clickarea then stays hidden.
    if (choice.selected) select(*choice.selected);
}

// recent_ already holds just the entries found in the current list, so this write also drops
// stored servers that have since left it.
void ChooseServersView::setSaveParam(const SeverInfoData& entry) {
    recent_ = RecentServers::saveParam(recent_, entry);
    RecentServers::write(storage_, recent_);
}

void ChooseServersView::onEnter() {
    // Outside the DEFAULT platform the player has to be logged in there first. This press only
    // asks for that login and chooses nothing.
    if (Const::platform != com::PlatformType::DEFAULT && !client::ExtensionManager::instance().isLogined) {
        client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_PLATFORM);
        return;
    }
    if (!selected_) {
        GameLogic::mathext::openWarning(150);
        return;
    }
    platform::logInfo("server chosen: " + selected_->name + " (" + selected_->index + ")");
    // Const has to be filled before LoginSelect goes out, since the login that follows works with
    // the chosen server.
    Const::serverIP = selected_->ip;
    Const::serverPort = selected_->port;
    Const::serverName = selected_->name;
    Const::serverNameIdx = selected_->index;
    // Stored before the login is tried, so the server counts as recent whatever the outcome.
    setSaveParam(*selected_);
    // The account login with the chosen server starts the game connection once
    // it succeeds, on every platform.
    utils::Module::SendNotification(utils::ModuleDefined::LoginSelect);
}

}  // namespace ChooseServers
