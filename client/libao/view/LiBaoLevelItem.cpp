/*
 * Drives one row of prizes in one of three modes: a level prize, an online prize or a VIP pack.
 * updateData(), updateData2() and updateList() each set the mode, title, item icons and buttons,
 * so a row can be refilled with another kind. claim() later reads the mode and the stored data to
 * choose the request. For online prizes the row keeps the shared state object and an index in
 * place of a copy. release() cuts off the guarded callbacks and lets go of the labels and buttons.
 */
#include "client/libao/view/LiBaoLevelItem.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/libao/net/LibaoRequests.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace libao {

namespace {

constexpr int LEVEL_ITEM_FROM_LIBAO = 14;

// The claim button on or off; off it is grey.
void setClaimable(const std::shared_ptr<zek::TouchButton>& btn, bool on) {
    if (!btn) return;
    // Shown again here because updateList() hides the button for VIP packs.
    btn->setVisible(true);
    btn->setEnabled(on);
    if (btn->skin)
        btn->skin->setFilters(on ? platform::FilterList{} : platform::FilterList{GameLogic::mathext::makeGrayFilter()});
}

}  // namespace

LiBaoLevelItem::LiBaoLevelItem(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (!ui_) return;
    title_ = ui_->getChild<platform::TextField>("lvTf");
    if (auto art = ui_->getChild<platform::DisplayObjectContainer>("getBtn")) {
        btn_ = std::make_shared<zek::TouchButton>(art, nullptr, false);
        // The guard stops a callback that fires after release(), when the row may be gone.
        btn_->addEventListener(zek::TouchButton::RELEASE, [this, alive = alive_.watch()](platform::Event&) {
            if (!alive.expired()) claim();
        });
    }
    if (auto art = ui_->getChild<platform::DisplayObjectContainer>("Btn")) {
        goBtn_ = std::make_shared<zek::TouchButton>(art, nullptr, false);
        // Captures nothing of the row, so it needs no guard.
        goBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            utils::Module::OpenModule(utils::ModuleDefined::MallModule, com::makeRecord({{"page", 2}}));
        });
        goBtn_->setVisible(false);
    }
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto slot = ui_->getChild<platform::DisplayObjectContainer>("icon_" + std::to_string(i));
        // A row without this icon leaves labels_[k] null, and the other methods check for that.
        if (!slot) continue;
        labels_[k] = std::make_unique<GameLogic::ItemLabel>(slot, 1);
        labels_[k]->setVisible(false);
        slotIds_[k] =
            slot->addEventListener(platform::MouseEvent::CLICK, [this, i, alive = alive_.watch()](platform::Event&) {
                if (!alive.expired()) onSlot(i);
            });
    }
}

LiBaoLevelItem::~LiBaoLevelItem() { release(); }

std::string LiBaoLevelItem::onlineTitle(std::int32_t needTime) {
    // Divides as floating point, so fractions survive: 90 becomes 1.5.
    return utils::CommonUtils::GetUiTipsText(ONLINE_TITLE, static_cast<double>(needTime) / 60.0);
}

void LiBaoLevelItem::fill(const std::vector<std::shared_ptr<GameLogic::Item>>& items, int limit) {
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& label = labels_[k];
        if (!label) continue;
        // Slots past the limit or the list are emptied too, or icons of an earlier fill would
        // stay. Two items under a limit of 4 fill slots 0 and 1 and clear the rest.
        if (i >= limit || k >= items.size()) {
            label->setItemVo(nullptr);
            label->setVisible(false);
            continue;
        }
        const auto& item = items[k];
        // A missing item keeps its slot number and shows nothing there.
        if (!item || item->ItemID() == 0) {
            label->setItemVo(nullptr);
            label->setVisible(false);
            continue;
        }
        label->setItemVo(item, item->Name());
        label->setVisible(true);
    }
}

void LiBaoLevelItem::updateData(const shareDataModule::ReturnLevelPrizeInfo::LiBaoLevelPrize2& prize) {
    mode_ = LEVEL;
    hasData_ = true;
    // Kept for claim(), which sends the level itself as the request's value.
    level_ = prize.level;
    online_.reset();
    if (title_) {
        title_->setText(utils::CommonUtils::GetUiTipsText(LEVEL_TITLE, prize.level));
        title_->setMouseEnabled(false);
    }
    fill(prize.award ? prize.award->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{}, SLOTS);
    setClaimable(btn_, prize.canget);
    if (goBtn_) goBtn_->setVisible(false);
}

void LiBaoLevelItem::updateData2(std::shared_ptr<shareDataModule::ToCntLiBaoOnlineState> state, std::size_t index) {
    mode_ = ONLINE;
    online_ = std::move(state);
    onlineIndex_ = index;
    const auto* prize = onlinePrize();
    // With an index past the end hasData_ turns false, and claim() then sends nothing.
    hasData_ = prize != nullptr;
    if (!prize) return;
    if (title_) title_->setText(onlineTitle(prize->needTime));
    fill(prize->award ? prize->award->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{}, ONLINE_SLOTS);
    setClaimable(btn_, prize->canget);
    if (goBtn_) goBtn_->setVisible(false);
}

void LiBaoLevelItem::updateList(const std::vector<shareDataModule::VipItemPrizes::Prize>& prizes, int vipLevel) {
    mode_ = VIP;
    hasData_ = true;
    level_ = vipLevel;
    online_.reset();
    if (title_) {
        title_->setText("VIP" + std::to_string(vipLevel));
        title_->setMouseEnabled(false);
    }
    std::vector<std::shared_ptr<GameLogic::Item>> items;
    // Each prize adds one entry, even a null one, so the items keep their prizes' positions;
    // fill() shows a null as an empty slot.
    for (const auto& p : prizes) items.push_back(GameLogic::ItemFactory::CreateItemById(p.prizeId));
    fill(items, SLOTS);
    // claim() has no branch for VIP packs, so the row offers the button that opens the mall
    // instead.
    if (btn_) btn_->setVisible(false);
    if (goBtn_) goBtn_->setVisible(true);
    if (ui_) ui_->setVisible(true);
}

shareDataModule::OnLinePrize* LiBaoLevelItem::onlinePrize() const {
    if (!online_ || onlineIndex_ >= online_->prize.size()) return nullptr;
    // The pointer goes into the shared list, so use it at once and do not store it: a list that is
    // replaced or grows would leave it dangling.
    return &online_->prize[onlineIndex_];
}

void LiBaoLevelItem::enableClaim() {
    // Writes through to the shared prize, so whoever else holds the same state sees it as
    // claimable too. A level or VIP row has no such prize and changes only its button.
    if (auto* prize = onlinePrize()) prize->canget = true;
    setClaimable(btn_, true);
}

void LiBaoLevelItem::claim() {
    // Stops a claim before the first fill or while the button is off; a row without a button
    // passes the second test.
    if (!hasData_ || (btn_ && !btn_->enabled())) return;
    if (mode_ == LEVEL) {
        LibaoClaimRequest request(LibaoRequestIds::LEVEL_PRIZE, level_);
        GameLogic::SocketConnection::sendBin(request);
    } else if (mode_ == ONLINE) {
        if (const auto* prize = onlinePrize()) {
            LibaoClaimRequest request(LibaoRequestIds::ONLINE_PRIZE, prize->id);
            GameLogic::SocketConnection::sendBin(request);
        }
    }
}

void LiBaoLevelItem::onSlot(int i) {
    auto item = slotItem(i);
    // Empty slots and slots without a label give no item, so nothing is sent for them.
    if (!item) return;
    utils::Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                                    com::makeRecord({{"item", item}, {"fromType", LEVEL_ITEM_FROM_LIBAO}}));
}

std::shared_ptr<GameLogic::Item> LiBaoLevelItem::slotItem(int i) const {
    if (i < 0 || i >= SLOTS) return nullptr;
    const auto& label = labels_[static_cast<std::size_t>(i)];
    return label ? label->item() : nullptr;
}

bool LiBaoLevelItem::slotShown(int i) const {
    if (i < 0 || i >= SLOTS) return false;
    const auto& label = labels_[static_cast<std::size_t>(i)];
    return label && label->visible();
}

std::string LiBaoLevelItem::title() const { return title_ ? title_->text() : std::string(); }

double LiBaoLevelItem::pitch() const {
    auto drag = ui_ ? ui_->getChildByName("DragSp") : nullptr;
    // Without a DragSp part in the art the row height falls back to 100.
    return drag ? drag->height() : 100;
}

void LiBaoLevelItem::reset() {
    // Empties the icons only; the mode, title and stored data stay as they were.
    for (auto& label : labels_)
        if (label) {
            label->setItemVo(nullptr);
            label->setVisible(false);
        }
}

void LiBaoLevelItem::release() {
    // Revoked first, so no guarded callback acts on a half-released row.
    alive_.revoke();
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (labels_[k]) {
            // The listener is removed through the label, so this has to come before the label is
            // released and reset.
            if (slotIds_[k]) labels_[k]->labelContainer()->removeEventListener(slotIds_[k]);
            labels_[k]->relase();
            labels_[k].reset();
        }
    }
    for (auto* b : {&btn_, &goBtn_})
        if (*b) {
            (*b)->destroy();
            // The null pointer makes a second release(), such as the destructor's, pass over this
            // button.
            b->reset();
        }
    online_.reset();
}

}  // namespace libao
