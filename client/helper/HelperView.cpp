/*
 * Builds the daily helper's screen over its art and turns taps into module openings. A list given
 * to updateData becomes one row per entry, and a tap on a row's button comes back through
 * onItemClick, which opens the entry's module and, except for the vigour entry, closes the helper.
 * The raw pointer vigour_ points into rows_, so the two are reset together. initialize has to run
 * before updateData, because it finds the content_ container the rows are laid in.
 */
#include "client/helper/HelperView.h"

#include <exception>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/helper/view/HelperItemRenderer.h"
#include "client/helper/view/HelperTextPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace helper {

using utils::Module;
using D = utils::ModuleDefined;

namespace {

// Gives null while the shared store, its player or the player's base info is missing, so callers
// test the result before reading a field.
std::shared_ptr<GameLogic::PlayerBaseInfo> playerInfo() {
    auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    return store && store->player ? store->player->baseInfo : nullptr;
}

// Null for a null container, a missing child or a child of another type, so calls can be nested,
// as setText does, without a test at each step.
template <class T>
std::shared_ptr<T> part(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void setText(const std::shared_ptr<platform::DisplayObjectContainer>& art, std::string_view holder,
             std::string_view field, int value) {
    if (auto tf = part<platform::TextField>(part<platform::DisplayObjectContainer>(art, holder), field))
        tf->setText(std::to_string(value));
}

}  // namespace

HelperView::HelperView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {
    // The tablet build dims the screens below completely.
    if (client::Const::CUR_VERSION_TYPE == GameLogic::DeviceType::DEVICE_IOS_IPAD) maskAlpha = 1;
}

HelperView::~HelperView() { destroy(); }

void HelperView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    auto scroller = part<platform::DisplayObjectContainer>(art, "scroller");
    content_ = part<platform::DisplayObjectContainer>(scroller, "content_mc");
    // A button whose art is absent gets no entry in pageButtons_, and pageButton then returns null
    // for its name. The click handler copies the page number, since the loop variable is gone by
    // the time of a tap.
    auto addPageButton = [this, &art](const std::string& name, int page) {
        auto skin = part<platform::DisplayObjectContainer>(art, name);
        if (!skin) return;
        auto b = zek::TouchButton::overArt(skin);
        b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                            [this, page](platform::Event&) { showTextPage(page); });
        pageButtons_.emplace_back(name, b);
    };
    for (int k = 1; k <= QUESTION_BUTTONS; ++k) addPageButton("btn" + std::to_string(k), k);
    // Guide pages follow the question pages: guid1 gives 1 + 8 = page 9 and guid7 gives 7 + 8 =
    // page 15.
    for (int k = 1; k <= GUIDE_BUTTONS; ++k) addPageButton("guid" + std::to_string(k), k + QUESTION_BUTTONS);
}

std::shared_ptr<zek::TouchButton> HelperView::pageButton(const std::string& name) const {
    for (const auto& [n, b] : pageButtons_)
        if (n == name) return b;
    return nullptr;
}

void HelperView::updateData(const std::vector<HelperCommonInfo>& infos) {
    auto scroller = part<platform::DisplayObjectContainer>(ui(), "scroller");
    // The scroll view is made once, on the first update that finds the view on a stage; until then
    // each update tries again. If its construction throws, the rows are still laid out, only
    // without scrolling.
    if (!scroll_ && scroller && content_ && stage()) {
        auto area = scroller->getChildByName("maskArea");
        try {
            scroll_ = std::make_unique<zek::ScrollView>(
                scroller, content_, stage(), zek::ScrollView::CONST_DIRCETION_VERTICAL, 0.8, false, 0, nullptr,
                area ? zek::ScrollView::ScrollRectSource(area) : zek::ScrollView::ScrollRectSource(), false);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("daily helper: the list does not scroll: ") + e.what());
        }
    }
    // vigour_ is cleared along with the rows because it would otherwise point at a deleted one.
    for (auto& r : rows_) r->destroy();
    rows_.clear();
    vigour_ = nullptr;
    if (content_) {
        // The list's own mask area stays; every row goes.
        for (int i = content_->numChildren() - 1; i >= 0; --i) content_->removeChildAt(i);
    }
    for (std::size_t i = 0; i < infos.size(); ++i) {
        auto row = art().createSprite("mc_helperItem");
        if (!row) {
            platform::logWarning("daily helper: the module art has no mc_helperItem symbol");
            break;
        }
        auto r = std::make_unique<HelperItemRenderer>(row, static_cast<int>(i),
                                                      [this](const HelperCommonInfo& e) { onItemClick(e); });
        r->updateData(infos[i]);
        if (content_) content_->addChild(row);
        // Taken before the move into rows_. The address stays valid when the vector grows, as the
        // vector holds unique pointers and not the rows themselves.
        if (infos[i].id == VIGOUR_ID) vigour_ = r.get();
        rows_.push_back(std::move(r));
    }
    // Has to follow the row loop, since the content has changed by then.
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
    updateJinbi();
    updateTongqian();
}

// Copies the row's entry, replaces only the day's count and sends it through the row's updateData,
// so text, state and button change together. With a limit of 3, a count going from 2 to 3 turns
// the text from 2/3 to 3/3 and, if the entry is counted, disables the button. Does nothing until a
// list with the vigour entry has arrived.
void HelperView::updatePlayerInfo() {
    auto info = playerInfo();
    if (!vigour_ || !info) return;
    HelperCommonInfo entry = vigour_->data;
    entry.dayTimes = info->buyVigourTime;
    vigour_->updateData(entry);
}

void HelperView::updateJinbi() {
    if (auto info = playerInfo()) setText(ui(), "jinbi", "goldTf", info->gold);
}

void HelperView::updateTongqian() {
    if (auto info = playerInfo()) setText(ui(), "tongqian", "silverTf", info->silver);
}

// Entries that break out of the switch close the helper at the end, unknown ids included. Entries
// 4 to 7, 10 and 12 also close the main interface before opening their module.
void HelperView::onItemClick(const HelperCommonInfo& entry) {
    auto delayed = [] { return com::makeRecord({{"isDelay", true}}); };
    switch (entry.id) {
    case 1: Module::OpenModule(D::LiBaoModule, com::makeRecord({{"ui", std::string("login")}})); break;
    case 2: Module::OpenModule(D::LiBaoModule, com::makeRecord({{"ui", std::string("online")}})); break;
    case 3: Module::OpenModule(D::FortuneCatModule); break;
    case 4:
    case 5:
        Module::CloseModule(D::MainUIModule);
        Module::OpenModule(D::AsgardModule, delayed());
        break;
    case 6:
        Module::CloseModule(D::MainUIModule);
        Module::OpenModule(D::ArenaModule, delayed());
        break;
    case 7:
        Module::CloseModule(D::MainUIModule);
        Module::OpenModule(D::LostTowerModule, delayed());
        break;
    case VIGOUR_ID:
        if (auto info = playerInfo()) GameLogic::mathext::buyVigour(info->buyVigourTime, info->vip);
        return;  // the helper stays open
    case 9: Module::OpenModule(D::LaMianGuanModule); break;
    case 10:
        Module::CloseModule(D::MainUIModule);
        Module::OpenModule(D::NormalRaidModule);
        break;
    case 11: Module::OpenModule(D::TrainingRoomModule); break;
    case 12:
        Module::CloseModule(D::MainUIModule);
        Module::OpenModule(D::MineModule);
        break;
    default: break;
    }
    Module::CloseModule(D::HelperModule);
}

// The panel is made on the first request and reused for later pages. If its symbol is missing
// nothing is kept, so the next tap tries again.
void HelperView::showTextPage(int page) {
    if (!panel_) {
        auto art = this->art().createSprite("mc_helperFAQPanel");
        if (!art) {
            platform::logWarning("daily helper: the module art has no mc_helperFAQPanel symbol");
            return;
        }
        panel_ = std::make_unique<HelperTextPanel>(art);
    }
    panel_->show(page);
}

// Can run more than once: what it releases is also emptied or reset, so the destructor's call
// after an explicit one finds nothing left to do.
void HelperView::destroy() {
    if (panel_) {
        panel_->hide();
        panel_->release();
        panel_.reset();
    }
    for (auto& r : rows_) r->destroy();
    rows_.clear();
    vigour_ = nullptr;
    for (auto& [n, b] : pageButtons_) {
        // pageButton hands out shared pointers, so a button may outlive the view; its handler
        // captures this and has to go.
        b->removeEventListenersOf(this);
        b->destroy();
    }
    pageButtons_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace helper
