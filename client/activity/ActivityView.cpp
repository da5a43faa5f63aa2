/*
 * Shows the hub's five activity tiles with the player's currencies, opens the module behind a
 * pressed tile and lets the feature guide point at tiles. A redraw goes in one direction:
 * HubState::of copies what is needed from the store, looks() turns that copy into a look for each
 * tile, and updateBase() applies it. A press runs through press(), which first asks the scroll
 * view. Guide steps put a screen mask over the view, and guideClear() takes it away again. After
 * destroy() the tile callbacks and guide steps do nothing.
 */
#include "client/activity/ActivityView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/activity/view/ActivityTile.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace activity {

using utils::Module;
using D = utils::ModuleDefined;

namespace {

constexpr std::string_view GUIDE_SAVE = "FunctionControlerMediator_saveSystemGuide";
constexpr int TEAM_RAID_FUNCTION = 51;
constexpr int BOX_NOT_OPEN = 69;

// A text field of the art by name, at any depth (the currency boxes hold theirs).
std::shared_ptr<platform::TextField> findText(const platform::DisplayObjectContainer& in, const std::string& name) {
    // Tests the direct children first, then searches each child container in display order; the
    // first match wins.
    if (auto tf = in.getChild<platform::TextField>(name)) return tf;
    for (int i = 0; i < in.numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(in.getChildAt(i)))
            if (auto tf = findText(*c, name)) return tf;
    return nullptr;
}

}  // namespace

const std::array<ActivityView::TileRow, ActivityView::TILE_COUNT>& ActivityView::tiles() {
    // The rows are read by Tile value, so their order must follow that enum; a swapped row would
    // open another tile's module.
    static const std::array<TileRow, TILE_COUNT> rows = {{
        {"worldbossBtn", D::WorldBossModuleID, D::WorldBossModule},
        {"rechmanBtn", 15, D::AsgardModule},
        {"spaBtn", 20, D::TrainingRoomModule},
        {"kuangdongBtn", 18, D::MineModule},
        {"teamBtn", TEAM_RAID_FUNCTION, D::TeamRaidModule},
    }};
    return rows;
}

// Takes a snapshot by value, so looks() works without the store. Whatever the store lacks keeps
// its default, and a null store gives no open function, which locks all tiles.
HubState HubState::of(const shareDataModule::ShareDataProxy* store) {
    HubState s;
    if (!store) return s;
    if (store->functions) s.functions.insert(store->functions->begin(), store->functions->end());
    s.isWorldBoss = store->isWorldBoss;
    s.isAllBossDead = store->isAllBossDead;
    if (const auto& pool = store->expPaozaoData) s.pool = Pool{pool->started, pool->exp, pool->maxExp};
    if (store->player && store->player->baseInfo) {
        s.silver = store->player->baseInfo->silver;
        s.gold = store->player->baseInfo->gold;
    }
    return s;
}

std::array<TileLook, ActivityView::TILE_COUNT> ActivityView::looks(const HubState& state) {
    std::array<TileLook, TILE_COUNT> out;
    for (int i = 0; i < TILE_COUNT; ++i) {
        auto& look = out[static_cast<std::size_t>(i)];
        look.lock = !state.functions.count(tiles()[static_cast<std::size_t>(i)].function);
        // A locked tile keeps the default badge and killed values; the rules below are for open
        // functions only.
        if (look.lock) continue;
        // An open tile carries badge 1 unless a rule below changes it.
        look.badge = 1;
        if (i == WORLD_BOSS) {
            look.badge = state.isWorldBoss ? 1 : 0;
            // Dead bosses outweigh the running event: with both flags set the tile shows the
            // killed mark and no badge.
            if (state.isAllBossDead) {
                look.killed = true;
                look.badge = 0;
            }
        } else if (i == TRAINING_ROOM && state.pool && state.pool->started) {
            // In a started pool, 300 of 300 gives badge 2 and 120 of 300 gives 0. The test above 0
            // keeps an empty pool of 0 of 0 from counting as full. A pool that has not started
            // leaves badge 1.
            look.badge = state.pool->exp > 0 && state.pool->exp == state.pool->maxExp ? 2 : 0;
        }
    }
    return out;
}

ActivityView::ActivityView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : basic::BasicView(std::move(mediator), std::move(ui)), actions_(std::move(actions)) {}

ActivityView::~ActivityView() { destroy(); }

void ActivityView::initialize() {
    basic::BasicView::initialize();
    const auto& a = ui();
    if (!a) return;
    goldTf_ = findText(*a, "goldTf");
    coinTf_ = findText(*a, "coinTf");
    auto area = a->getChild<platform::DisplayObjectContainer>("activity_area");
    auto content = area ? area->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr;
    if (!content) platform::logWarning("activity hub: the art has no activity_area/content_mc; no tile is shown");
    for (int i = 0; i < TILE_COUNT; ++i) {
        auto clip = content
                        ? content->getChild<platform::DisplayObjectContainer>(tiles()[static_cast<std::size_t>(i)].art)
                        : nullptr;
        // A tile is made even when its art is missing, so the array stays complete for the loops
        // that index it. The watch keeps a late press from reaching a destroyed view.
        tiles_[static_cast<std::size_t>(i)] = std::make_unique<ActivityTile>(clip, [this, i, alive = alive_.watch()] {
            if (!alive.expired()) press(static_cast<Tile>(i));
        });
    }
    if (content) {
        // Scrolling is optional: if the scroll view cannot be built the tiles stay usable, and the
        // rest of the code tests scroll_ for null.
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_HORIZONTAL);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("activity hub: the tiles do not scroll: ") + e.what());
        }
    }
    // Comes last, as it writes to the text fields and tiles found above.
    updateBase();
}

void ActivityView::updateBase() {
    const HubState state = HubState::of(actions_.store ? actions_.store() : nullptr);
    if (coinTf_) coinTf_->setText(std::to_string(state.silver));
    if (goldTf_) goldTf_->setText(std::to_string(state.gold));
    const auto drawn = looks(state);
    for (int i = 0; i < TILE_COUNT; ++i) {
        auto* t = tiles_[static_cast<std::size_t>(i)].get();
        // Tiles may still be unset if a redraw comes before initialize() has built them.
        if (!t) continue;
        const auto& look = drawn[static_cast<std::size_t>(i)];
        t->setIsLock(look.lock);
        t->setType(look.badge);
        if (i == WORLD_BOSS) t->showYijisha(look.killed);
    }
}

void ActivityView::press(Tile tile) {
    if (tile == WORLD_BOSS || tile == TRAINING_ROOM) {
        if (scroll_) scroll_->setEnable(true);
    }
    // While the scroll view reports a change, the touch belongs to the scrolling and opens
    // nothing.
    if (scroll_ && scroll_->isChange()) return;
    const auto module = tiles()[static_cast<std::size_t>(tile)].module;
    switch (tile) {
    case WORLD_BOSS:
    case TRAINING_ROOM:
        Module::SendNotification(GUIDE_SAVE);
        Module::OpenModule(module);
        break;
    case CULTIVATION:
    case MINE:
        Module::SendNotification(GUIDE_SAVE);
        // The record names the hub as the entry, so the opened module is told where the player
        // came from. The hub and the main screen are closed only after the opening request.
        Module::OpenModule(module,
                           com::makeRecord({{"ui", std::string("entry")}, {"entry", std::string(D::ActivityModule)}}));
        Module::CloseModule(D::ActivityModule);
        Module::CloseModule(D::MainUIModule);
        break;
    case TEAM_RAID: {
        // The function is looked up again at the press, so the answer follows the store's present
        // state and not the last redraw.
        const HubState state = HubState::of(actions_.store ? actions_.store() : nullptr);
        if (state.functions.count(TEAM_RAID_FUNCTION)) {
            Module::OpenModule(module);
            Module::CloseModule(D::ActivityModule);
        } else {
            GameLogic::mathext::openMessageBox(BOX_NOT_OPEN);
        }
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------- the feature guide

void ActivityView::maskTile(Tile t, const std::string& tips) {
    auto* tile = tiles_[static_cast<std::size_t>(t)].get();
    auto* parentOfView = parent();
    if (!actions_.guides || !tile || !tile->guidMc() || !parentOfView) return;
    // Scrolling is stopped while the mask is up, since its window is measured once and would not
    // follow a moving tile. guideClear() allows it again.
    if (scroll_) scroll_->setEnable(false);
    // The bounds are measured in the parent's coordinates because the mask is placed in that
    // parent.
    actions_.guides->showScreenMask(tile->guidMc()->getBounds(parentOfView), 0.5, 0, parentOfView,
                                    guide::GuideManager::DEFAULT_MASK, std::nullopt, 0, tips);
    // Remembers that the mask is this view's, so guideClear() leaves a mask set by others alone.
    guideMasked_ = true;
}

void ActivityView::guideProcess(const guide::GuideStep& data) {
    if (destroyed_) return;
    const std::string& step = data.subSeq;
    if (step == "温泉旅馆") {
        maskTile(TRAINING_ROOM, data.tips);
    } else if (step == "boss活动") {
        maskTile(WORLD_BOSS, data.tips);
    } else if (step == "妙木山") {
        maskTile(CULTIVATION, data.tips);
    } else if (step == "矿洞") {
        // The row is scrolled before the mask is made, as maskTile() measures where the tile
        // stands at that moment.
        if (scroll_) scroll_->setPosition(MINE_STEP_SCROLL);
        maskTile(MINE, data.tips);
    } else if (step == "剧情") {
        auto* spa = tiles_[TRAINING_ROOM].get();
        // Step 10 of this sequence is skipped while the training room's tile is locked.
        if (data.sequence == 10 && spa && spa->isLock()) return;
        auto* parentOfView = parent();
        if (!actions_.guides || !parentOfView) return;
        auto& drama = actions_.guides->drama();
        drama.setTalkTxt(data.tips, {}, GameLogic::LayerManager::guideLayer().get());
        drama.doAnimate();
        std::optional<platform::Rectangle> window;
        // Measured after the text is set and the figure has been started; without a figure on
        // display the mask gets no window.
        if (const auto box = drama.mc(); box && box->parent()) window = box->getBounds(parentOfView);
        actions_.guides->showScreenMask(window, 0.5, 0, parentOfView, guide::GuideManager::DEFAULT_MASK, std::nullopt,
                                        -1);
        guideMasked_ = true;
    }
}

void ActivityView::guideClear() {
    // Done before the mask test, so scrolling comes back even when this view has set no mask.
    if (scroll_) scroll_->setEnable(true);
    if (!guideMasked_) return;
    guideMasked_ = false;
    if (actions_.guides && actions_.guides->hasScreenMask()) actions_.guides->hideScreenMask();
}

// Reached from the mediator's removal and again from the destructor; the flag lets only the first
// call work.
void ActivityView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    alive_.revoke();
    // The mask goes while the guides and the scroll view are still in place, as guideClear() uses
    // both.
    guideClear();
    if (actions_.guides) actions_.guides->unregister(*this);
    for (auto& t : tiles_)
        if (t) t->destroy();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace activity
