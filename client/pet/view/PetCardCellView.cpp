/*
 * Drives the contract popup of one free cell: it draws the offer handed to it and turns presses
 * into server requests. Once initialize has wired the buttons, updateCellCard fills the popup and
 * runs again for a later contract state while the popup is open. A refresh or direct press picks
 * item or gold, may ask a confirmation box, and ends in send. The next updateCellCard call then
 * switches off the confirmation for the way last sent. Signing sends the cell's position and
 * releases the popup.
 */
#include "client/pet/view/PetCardCellView.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetRules.h"
#include "client/pet/net/PetRoomMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace pet {

using GameLogic::mathext;
using utils::Module;

namespace {

constexpr int WARN_TOP = 2611;
constexpr int WARN_SAME = 2612;
constexpr int WARN_BETTER = 2613;
constexpr int WARN_WORSE = 2614;
constexpr int BOX_ITEM_REFRESH = 2704;
constexpr int BOX_GOLD_REFRESH = 2705;
constexpr int BOX_ITEM_DIRECT = 2716;
constexpr int BOX_GOLD_DIRECT = 2706;
constexpr int CELL_BOX_CHARGE = 3000;
// Contract types run from 1 to this value; with it on offer, refresh and direct presses end in a
// warning and send nothing.
constexpr int TOP_TYPE = 5;

void nextGuide() { Module::SendNotification("FunctionControlerMediator_nextSysGuide"); }

}  // namespace

PetCardCellView::PetCardCellView(std::shared_ptr<PetMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui)
    : PetPopup(std::move(mediator), std::move(ui)) {}

// A base class destructor can no longer reach this override, so the buttons are taken down here;
// after an earlier release the list is already empty.
PetCardCellView::~PetCardCellView() { releaseParts(); }

// Must run once a shared_ptr owns the view: the click handlers keep weak_from_this(), and an empty
// one counts as expired, which would mute every button.
void PetCardCellView::initialize() {
    PetPopup::initialize();
    auto art = ui();
    if (!art) return;
    auto button = [&](const char* name, bool cache, std::function<void()> onClick) {
        auto skin = art->getChild<platform::DisplayObjectContainer>(name);
        // Missing art yields null and no button, so the stored art pointers are tested before use.
        if (!skin) return std::shared_ptr<platform::DisplayObject>();
        auto b = std::make_shared<zek::TouchButton>(skin, nullptr, cache);
        b->addEventListener(platform::MouseEvent::CLICK,
                            [this, alive = std::weak_ptr<void>(weak_from_this()), onClick](platform::Event&) {
                                // Clicks are also dropped after release, when the view may still
                                // be held by someone else.
                                if (!alive.expired() && !released()) onClick();
                            });
        buttons_.push_back(b);
        return std::static_pointer_cast<platform::DisplayObject>(skin);
    };
    refreshArt_ = button("refresh", false, [this] { pressRefresh(false); });
    itemRefreshArt_ = button("itemrefresh", false, [this] { pressRefresh(true); });
    button("direct", false, [this] { pressDirect(); });
    sureArt_ = button("sure", true, [this] { pressSure(); });
    if (auto r = art->getChild<platform::DisplayObjectContainer>("refresh")) {
        refreshText_ = r->getChild<platform::TextField>("text");
        // Keeps the text with its markers, because each update fills them anew; filling the shown
        // text again would find no marker left.
        if (refreshText_) _refreshStr = refreshText_->text();
    }
}

int PetCardCellView::bagCount(int itemId) const {
    auto proxy = mediator_.petProxy();
    auto store = proxy ? proxy->store() : nullptr;
    return store ? store->getRolBagItemNumAt(itemId) : 0;
}

// Having exactly the price is enough. With no player data the answer is false, which leads to the
// charge box.
bool PetCardCellView::goldIsFull(int amount) const {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo && amount <= player->baseInfo->gold;
}

void PetCardCellView::updateCellCard(std::shared_ptr<GameLogic::PetItem> pet, const std::vector<ContractCell>& cells,
                                     int conType, int freshCount, int cellIndex) {
    if (released()) return;
    // A way stops asking for confirmation only when an update follows its send, so cancelling the
    // box leaves the question on for the next press.
    if (lastWay_ >= 0 && sends_[static_cast<std::size_t>(lastWay_)] > 0)
        firstUse_[static_cast<std::size_t>(lastWay_)] = false;
    _freshCount = freshCount;
    // Compares the old offer with the new one: going from 3 to 4 gives WARN_BETTER, 3 to 2 gives
    // WARN_WORSE. The first fill (0) and a former top offer give no warning.
    if (_conType != 0 && _conType != TOP_TYPE) {
        if (conType == _conType)
            mathext::openWarning(WARN_SAME);
        else if (conType > _conType)
            mathext::openWarning(WARN_BETTER);
        else
            mathext::openWarning(WARN_WORSE);
    }
    _conType = conType;
    pet_ = std::move(pet);
    // An index outside the list leaves the earlier cell_ in place.
    if (cellIndex >= 0 && static_cast<std::size_t>(cellIndex) < cells.size())
        cell_ = cells[static_cast<std::size_t>(cellIndex)];
    auto art = ui();
    if (!art) return;
    auto proxy = mediator_.petProxy();
    for (int n = 1; n <= TOP_TYPE; ++n) {
        if (auto mark = art->getChild<platform::DisplayObject>("select_" + std::to_string(n)))
            mark->setVisible(n == _conType);
        auto box = art->getChild<platform::DisplayObjectContainer>("chakra" + std::to_string(n));
        auto text = box ? box->getChild<platform::TextField>("charck") : nullptr;
        if (!text) continue;
        auto row = proxy ? proxy->getContract(n) : nullptr;
        const int level = cell_.level;
        // Levels count from 1 and chakraVec from 0, so level 3 reads entry 2; a missing row or a
        // level outside 1 to 4 shows "0".
        text->setText(row && level >= 1 && level <= 4
                          ? std::to_string(row->chakraVec[static_cast<std::size_t>(level - 1)])
                          : std::string("0"));
    }
    const int price = rules::refreshPrice(_freshCount);
    if (refreshText_) refreshText_->setText(utils::CommonUtils::fillMarkers(_refreshStr, {price}));
    // Exactly one of the two refresh buttons is meant to show, depending on whether a refresh item
    // is in the bag.
    const bool hasItem = bagCount(PetProxy::FRESH_ITEM) > 0;
    if (itemRefreshArt_) itemRefreshArt_->setVisible(hasItem);
    if (refreshArt_) refreshArt_->setVisible(!hasItem);
}

// The two flags encode the way: ItemRefresh is (false, false), GoldRefresh (true, false),
// ItemDirect (false, true) and GoldDirect (true, true).
void PetCardCellView::send(Way way) {
    if (released()) return;
    const bool used = way == GoldRefresh || way == GoldDirect;
    const bool top = way == ItemDirect || way == GoldDirect;
    NewReqFreshPetCardProtocol request(used, top);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show(true);
    ++sends_[static_cast<std::size_t>(way)];
    lastWay_ = way;
}

void PetCardCellView::pressRefresh(bool itemButton) {
    nextGuide();
    if (_conType == TOP_TYPE) {
        mathext::openWarning(WARN_TOP);
        return;
    }
    auto alive = std::weak_ptr<void>(weak_from_this());
    // An item in the bag wins even when the gold button was pressed; gold is spent only when none
    // is left.
    if (itemButton || bagCount(PetProxy::FRESH_ITEM) > 0) {
        if (firstUse_[ItemRefresh])
            mathext::openMessageBox(BOX_ITEM_REFRESH, std::nullopt, true, [this, alive](int) {
                if (!alive.expired()) send(ItemRefresh);
            });
        else
            send(ItemRefresh);
        return;
    }
    _price = rules::refreshPrice(_freshCount);
    // Runs at once or after the box is confirmed, so the gold is compared at that moment and the
    // popup may be gone by then.
    auto pay = [this, alive] {
        if (alive.expired() || released()) return;
        if (goldIsFull(_price))
            send(GoldRefresh);
        else
            mathext::openMessageBox(CELL_BOX_CHARGE, mathext::BoxParams{std::any(_price), std::any(1)}, true,
                                    [](int) { Module::OpenModule(utils::ModuleDefined::MallModule); });
    };
    if (firstUse_[GoldRefresh])
        mathext::openMessageBox(BOX_GOLD_REFRESH, mathext::BoxParams{std::any(_price)}, true, [pay](int) { pay(); });
    else
        pay();
}

// Follows the same item-before-gold order as pressRefresh, but the gold price comes from the top
// type's contract row instead of the refresh count.
void PetCardCellView::pressDirect() {
    nextGuide();
    if (_conType == TOP_TYPE) {
        mathext::openWarning(WARN_TOP);
        return;
    }
    auto alive = std::weak_ptr<void>(weak_from_this());
    if (bagCount(PetProxy::DIRECT_ITEM) > 0) {
        if (firstUse_[ItemDirect])
            mathext::openMessageBox(BOX_ITEM_DIRECT, std::nullopt, true, [this, alive](int) {
                if (!alive.expired()) send(ItemDirect);
            });
        else
            send(ItemDirect);
        return;
    }
    auto proxy = mediator_.petProxy();
    auto row = proxy ? proxy->getContract(TOP_TYPE) : nullptr;
    _price = row ? row->freshPrice : 0;
    auto pay = [this, alive] {
        if (alive.expired() || released()) return;
        if (goldIsFull(_price))
            send(GoldDirect);
        else
            mathext::openMessageBox(CELL_BOX_CHARGE, mathext::BoxParams{std::any(_price), std::any(1)}, true,
                                    [](int) { Module::OpenModule(utils::ModuleDefined::MallModule); });
    };
    if (firstUse_[GoldDirect])
        mathext::openMessageBox(BOX_GOLD_DIRECT, mathext::BoxParams{std::any(_price)}, true, [pay](int) { pay(); });
    else
        pay();
}

void PetCardCellView::pressSure() {
    nextGuide();
    if (released()) return;
    // The request takes the position before release() tears the popup down.
    ReqBuyPetCardCellProtocol request(cell_.pos);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show(true);
    release();
}

// Clearing the list makes a second call, such as the one from the destructor, do nothing.
void PetCardCellView::releaseParts() {
    for (auto& b : buttons_) {
        b->removeEventListenersOf(this);
        b->destroy();
    }
    buttons_.clear();
}

}  // namespace pet
