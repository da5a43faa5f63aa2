/*
 * Draws the VIP screen and keeps it in step with the server's VIP state. initialize must run
 * first: it finds the parts in the art and creates the page flipper. updateData then writes level
 * and experience, stores the packs in the VIP table and sets the flipper's page, whose change
 * event leads to showLevel. showLevel rebuilds the rows, shows the pack and records the page in
 * the proxy, where the next state finds it. Parts absent from the art stay null and are checked
 * before use.
 */
#include "client/vip/VipView.h"

#include <algorithm>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/prize/VipPrizeList.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/vip/VIPProxy.h"
#include "client/vip/view/VIPItemRenderer.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace vip {

using shareDataModule::VIPLevelVO;
using shareDataModule::VipState;

namespace {

// Null when the art lacks the container; showNumber then does nothing.
std::unique_ptr<GameLogic::NumberBitmapRanger> digitsOf(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    return c ? std::make_unique<GameLogic::NumberBitmapRanger>(c, "num_") : nullptr;
}

void showNumber(const std::unique_ptr<GameLogic::NumberBitmapRanger>& digits, int v) {
    if (digits) digits->setNumber(v);
}

// A value that grants nothing: 0 or no.
bool none(const VIPLevelVO::Value& v) { return v.value == 0; }

}  // namespace

VipView::VipView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                 std::shared_ptr<VIPProxy> proxy, VipActions actions)
    : basic::BasicView(std::move(mediator), std::move(art)), proxy_(std::move(proxy)), actions_(std::move(actions)) {}

VipView::~VipView() { destroy(); }

std::shared_ptr<platform::DisplayObjectContainer> VipView::symbol(std::string_view name) const {
    auto pick = picker();
    return pick ? pick->getSprite(name) : nullptr;
}

void VipView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    if (auto scroller = art->getChild<platform::DisplayObjectContainer>("scroller")) {
        content_ = scroller->getChild<platform::DisplayObjectContainer>("content_mc");
        if (content_) {
            try {
                // ScrollView may refuse the art by throwing. Catching it keeps content_ usable, so
                // rows are still listed without scrolling.
                scroll_ = std::make_unique<zek::ScrollView>(scroller, content_, GameLogic::LayerManager::stage());
            } catch (const std::invalid_argument&) {
                platform::logWarning("VIP screen: the privilege rows have no viewport; they do not scroll");
            }
        }
    }
    if (!content_) platform::logWarning("VIP screen: the art has no scroller/content_mc; no privilege is listed");
    auto button = [&](std::shared_ptr<platform::DisplayObjectContainer> skin, std::function<void()> onClick) {
        if (!skin) return std::shared_ptr<zek::TouchButton>();
        auto btn = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        // The handler holds the view as a raw pointer inside onClick, so it first checks the token
        // that destroy() revokes. A click arriving after that does nothing.
        btn->addEventListener(platform::MouseEvent::CLICK, [onClick, alive = alive_.watch()](platform::Event&) {
            if (!alive.expired()) onClick();
        });
        return btn;
    };
    mallBtn_ = button(art->getChild<platform::DisplayObjectContainer>("mallBtn"), [this] {
        if (actions_.openShop) actions_.openShop(0);
    });
    buyBtn_ = button(art->getChild<platform::DisplayObjectContainer>("buyBtn"), [this] {
        // shown_ is 0 until the first level is drawn, so the button does nothing before then.
        if (shown_ > 0 && actions_.openShop) actions_.openShop(2);
    });
    buyedBtn_ = button(art->getChild<platform::DisplayObjectContainer>("buyedBtn"), [] {});
    if (buyBtn_) buyBtn_->setVisible(false);
    if (buyedBtn_) {
        buyedBtn_->setVisible(false);
        buyedBtn_->setEnabled(false);
    }
    barTf_ = art->getChild<platform::TextField>("pgBarTf");
    if (barTf_) barTf_->setText("");
    bar_ = art->getChild<platform::DisplayObjectContainer>("pgBarMc");
    if (bar_) bar_->setWidth(0);
    moneyTf_ = art->getChild<platform::TextField>("buymoneyTxt");
    levelDigits_ = digitsOf(art->getChild<platform::DisplayObjectContainer>("exp_num1Mc"));
    shownDigits_ = digitsOf(art->getChild<platform::DisplayObjectContainer>("tequan_num1Mc"));
    nextTip_ = art->getChild<platform::DisplayObjectContainer>("nextVipTip");
    if (nextTip_) {
        nextTip_->setVisible(false);
        nextDigits_ = digitsOf(nextTip_->getChild<platform::DisplayObjectContainer>("next_num1Mc"));
        upTf_ = nextTip_->getChild<platform::TextField>("upTf");
    }
    pack_ = art->getChild<platform::DisplayObjectContainer>("item_1");
    if (pack_) {
        pack_->setVisible(false);
        packDigits_ = digitsOf(pack_->getChild<platform::DisplayObjectContainer>("num1Mc"));
        prizes_ =
            std::make_unique<GameLogic::VipPrizeList>(pack_->getChild<platform::DisplayObjectContainer>("prizeList"),
                                                      [this] { return symbol("vipptequan_item"); });
    }
    // The listener goes on before any page is set, because updateData relies on this event to draw
    // the level.
    flip_ = std::make_unique<GameLogic::FlipPage>();
    flip_->setSkin(art->getChild<platform::DisplayObjectContainer>("flipPage"));
    pageId_ = flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) {
        if (flip_) showLevel(flip_->currPage());
    });
}

// Opens on the level the player can reach next: level 3 gives page 4, and level 12 stays on page
// 12.
int VipView::firstPage(int level) { return std::clamp(level + 1, 1, PAGES); }

std::vector<VipView::Row> VipView::privilegeRows(int n) {
    std::vector<Row> out;
    const auto vo = VipState::getVipVOByLevel(n);
    if (!vo) return out;
    const auto below = VipState::getVipVOByLevel(n - 1);
    // The experience row takes its number from the level below, which holds the amount needed to
    // rise to n; without a record there it is 0.
    out.push_back({-1, 0, false, "", below ? below->vipupexp : 0});
    const auto& names = VIPLevelVO::propertyNames.get();
    const auto& ids = VIPLevelVO::propertyId.get();
    for (std::size_t i = 0; i < names.size() && i < ids.size(); ++i) {
        const auto value = vo->field(names[i]);
        if (!value || none(*value)) continue;
        const auto before = below ? below->field(names[i]) : std::nullopt;
        // Skips a privilege that is unchanged from the level below: 5 at both levels gives no row,
        // 5 then 8 gives one with 8. A privilege the level below lacks, or has as 0, counts as
        // new.
        if (before && !none(*before) && before->value == value->value) continue;
        out.push_back({ids[i], value->value, value->isSwitch, VIPProxy::getLabelByID(ids[i]), n + 1});
    }
    return out;
}

std::string VipView::lastRowText(int n) {
    const auto row = utils::CommonUtils::GetUiTips(LAST_ROW_TEXT);
    if (!row) return {};
    std::string text = row->notice;
    // From level 3 on the text names a range, such as 1 and 4 for level 5. For level 2 that would
    // read 1-1, so the whole range is replaced by a single 1.
    if (n == 2) {
        constexpr std::string_view range = "|param1|-|param2|";
        if (const auto at = text.find(range); at != std::string::npos) text.replace(at, range.size(), "1");
        return text;
    }
    return utils::CommonUtils::fillMarkers(text, {1, n - 1});
}

// Hidden first, so each early return leaves no old tip on screen. The second check matters at
// level 12: it is below _vipMaxLevel, but there is no page 13 to announce. With 120 of 500
// experience the tip reads x380.
void VipView::showNextTip(int level, int exp, int maxExp) {
    if (!nextTip_) return;
    nextTip_->setVisible(false);
    if (level >= VIPProxy::_vipMaxLevel) return;
    const int next = level + 1;
    if (next > PAGES) return;
    showNumber(nextDigits_, next);
    if (upTf_) upTf_->setText("x" + std::to_string(maxExp - exp));
    nextTip_->setVisible(true);
}

void VipView::updateData(const shareDataModule::VIPInfoRespProtocol& msg) {
    showNextTip(msg.level, msg.exp, msg.maxExp);
    if (barTf_)
        barTf_->setText(msg.maxExp != 0 ? std::to_string(msg.exp) + "/" + std::to_string(msg.maxExp)
                                        : std::to_string(msg.exp));
    showNumber(levelDigits_, msg.level);
    if (bar_) {
        // No size for the next level (the top one): a full bar.
        const double fill = msg.maxExp > 0 ? std::clamp(static_cast<double>(msg.exp) / msg.maxExp, 0.0, 1.0) : 1.0;
        bar_->setWidth(fill * BAR_WIDTH);
    }
    // Packs are matched by rank and stored in the table records before the page is set, because
    // showLevel reads them from there.
    for (const auto& pack : msg.items)
        if (auto vo = pack ? VipState::getVipVOByLevel(pack->rank) : nullptr) vo->item = pack;
    // Only the first state of a view picks the page from the level. Later ones keep the page the
    // player is on, so a refresh does not jump; a curPage of -1 falls back to page 1.
    int page = firstState_ ? firstPage(msg.level) : (proxy_ ? proxy_->curPage : 1);
    firstState_ = false;
    if (page <= 0) page = 1;
    page = std::min(page, PAGES);
    if (!flip_) return;
    flip_->setTotalPage(PAGES);
    flip_->setCurrPage(page);  // shows the page
}

void VipView::clearRows() {
    // The art is also held by its parent, so dropping the renderer alone would leave the old row
    // on screen.
    for (auto& row : rows_)
        if (auto u = row->ui(); u && u->parent()) u->parent()->removeChild(*u);
    rows_.clear();
}

VIPItemRenderer* VipView::addRow(const Row& row) {
    if (!content_) return nullptr;
    auto art = symbol("mc_VipAdvItem");
    if (!art) {
        platform::logWarning("VIP screen: the art has no mc_VipAdvItem; the row is not shown");
        return nullptr;
    }
    auto renderer = std::make_unique<VIPItemRenderer>(art);
    renderer->updateData(row.kind, row.value, row.isSwitch, row.label, row.number);
    // Uses the row count before this row is added: the first row sits at 0, the third at 64.
    art->setY(static_cast<double>(rows_.size()) * ROW_GAP);
    content_->addChild(art);
    rows_.push_back(std::move(renderer));
    return rows_.back().get();
}

void VipView::showLevel(int n) {
    if (destroyed_) return;
    shown_ = n;
    clearRows();
    const auto vo = VipState::getVipVOByLevel(n);
    for (const Row& row : privilegeRows(n)) addRow(row);
    if (n >= 2) {
        // The default row serves only as a carrier: setTexts overwrites the label and text that
        // kind 0 produced. addRow returns null when the row art or content_ is absent.
        if (auto* last = addRow({})) last->setTexts(utils::CommonUtils::GetUiTipsText(LAST_ROW_LABEL), lastRowText(n));
    }
    // The content height changes with the number of rows, so the scroll area is measured again
    // after they are added, and the new level starts from the top.
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
    const auto pack = vo ? vo->item : nullptr;
    if (pack_) pack_->setVisible(pack != nullptr);
    if (pack) {
        if (prizes_) {
            // A level without a prize row passes an empty list, so prizes of the level shown
            // before do not remain.
            std::vector<GameLogic::VipPrizeList::Prize> prizes;
            const auto& rows = VipState::vipPrizeDic();
            if (const auto row = rows.find(n); row != rows.end())
                for (const auto& p : row->second.prizeArr) prizes.push_back({p.prizeId, p.number});
            prizes_->setPrizes(prizes);
        }
        if (moneyTf_) moneyTf_->setText(std::to_string(pack->realPrize));
        showNumber(packDigits_, n);
        if (buyBtn_) buyBtn_->setVisible(pack->isget == 0);
        if (buyedBtn_) buyedBtn_->setVisible(pack->isget != 0);
    }
    if (proxy_) proxy_->curPage = n;
    showNumber(shownDigits_, n);
}

// Reached from the mediator's onRemove and again from the destructor; the flag makes the second
// call do nothing and also stops showLevel from drawing afterwards.
void VipView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    alive_.revoke();
    clearRows();
    if (prizes_) prizes_->clear();
    if (flip_) {
        // This listener captures the view without a life token, so it has to be removed here
        // rather than left to expire.
        flip_->removeEventListener(pageId_);
        flip_->destroy();
    }
    if (scroll_) scroll_->destroy();
    for (const auto& btn : {mallBtn_, buyBtn_, buyedBtn_})
        if (btn) btn->destroy();
}

}  // namespace vip
