/*
 * Shows one skill of a pet and sends the requests that lock or unlock it. updateItem() stores the
 * pet, the skill cell and the pet's lock count, and the button handlers later build their requests
 * from that state, so a press does nothing before it has run. A lock request goes straight out
 * when the bag holds enough lock items. Otherwise a box offers the missing ones for gold, and a
 * player short of gold is led to the mall. Sending a request closes the popup.
 */
#include "client/pet/view/PetSkillView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetRules.h"
#include "client/pet/net/PetRoomMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace pet {

using GameLogic::mathext;
using utils::Module;

namespace {

constexpr int BOX_BUY_LOCK = 3103;
constexpr int SKILL_BOX_CHARGE = 3000;

// A missing container or child is skipped, so callers may name parts that the art lacks.
void showChild(const std::shared_ptr<platform::DisplayObjectContainer>& art, const char* name, bool on) {
    if (!art) return;
    if (auto o = art->getChild<platform::DisplayObject>(name)) o->setVisible(on);
}

}  // namespace

PetSkillView::PetSkillView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : PetPopup(std::move(mediator), std::move(ui)) {}

// In a destructor the virtual call resolves to this class's own version. If the parts were
// released earlier, it finds an empty list and a null digits_ and has nothing left to do.
PetSkillView::~PetSkillView() { releaseParts(); }

void PetSkillView::initialize() {
    PetPopup::initialize();
    auto art = ui();
    if (!art) return;
    for (const auto& [name, locks] : {std::pair{"lockBtn", true}, std::pair{"cancleLock", false}}) {
        // Lambdas could not capture a structured binding before C++20, so the flag is copied into
        // a plain variable.
        const bool lock = locks;
        auto skin = art->getChild<platform::DisplayObjectContainer>(name);
        if (!skin) continue;
        auto b = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this, lock](platform::Event&) {
            if (released()) return;
            if (lock)
                pressLock();
            else
                pressUnlock();
        });
        buttons_.push_back(b);
    }
}

// An exact match is enough: 30 gold covers a price of 30. Without player data the answer is false.
bool PetSkillView::goldIsFull(int amount) const {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo && amount <= player->baseInfo->gold;
}

// Compares the cells whose skillid is not 0 with the locks. Three skills with two locked give 3 !=
// 3, so no further lock; with one locked, 3 != 2 allows it. A pet without cell data gets true.
bool PetSkillView::enabeLock() const {
    if (!pet_ || !pet_->pc || !pet_->pc->skillCell) return true;
    int skills = 0;
    for (const auto& c : *pet_->pc->skillCell) skills += c.skillid != 0 ? 1 : 0;
    return skills != lockNum_ + 1;
}

void PetSkillView::updateItem(std::shared_ptr<GameLogic::PetItem> pet, const GameLogic::SkillCell& cell,
                              bool permission) {
    pet_ = std::move(pet);
    cell_ = cell;
    // Set before the buttons are shown, because enabeLock() compares the pet's skills with this
    // count.
    lockNum_ = pet_ && pet_->pc ? pet_->pc->lockNum : 0;
    auto art = ui();
    if (!art) return;
    auto slot = art->getChild<platform::DisplayObjectContainer>("sloton");
    if (slot)
        if (auto di = slot->getChild<platform::MovieClip>("di_mc")) utils::CommonUtils::setIconDi(di.get(), pet_.get());
    auto proxy = mediator_.petProxy();
    auto icon = slot ? slot->getChild<platform::DisplayObjectContainer>("Icon") : nullptr;
    if (icon) {
        GameLogic::IconResManager::loadIcon(proxy ? proxy->getSkillIcon(cell.skillid) : 0, icon);
        // The old digits are torn down before a new panel is built on the same icon.
        if (digits_) digits_->destory();
        digits_ = std::make_unique<GameLogic::DigitPanel>(cell.skillid, icon, mediator_.art());
        digits_->setDigit(8, 2);
    }
    auto row = utils::ConfigResManager::instance().getPetSkillIcon(cell.skillid);
    if (auto t = art->getChild<platform::TextField>("skillName")) t->setHtmlText(row ? row->petskillName : "");
    if (auto t = art->getChild<platform::TextField>("desc")) t->setHtmlText(row ? row->petTips : "");
    if (auto t = art->getChild<platform::TextField>("openLock")) t->setText("X1");
    // The lock button and its price need permission and a remaining unlocked skill, while the
    // unlock button depends on the cell alone. A locked cell makes canLock false, so the two
    // buttons are not shown together.
    const bool canLock = !cell.lock && permission && enabeLock();
    showChild(art, "cancleLock", cell.lock);
    for (const char* name : {"lockBtn", "openLock", "lockBit"}) showChild(art, name, canLock);
}

void PetSkillView::pressLock() {
    if (!pet_) return;
    // With one skill locked, the next lock takes two items; a bag holding one leaves one missing,
    // for 10 gold. No proxy or store counts as no items.
    const int missing = rules::lockShortfall(lockNum_, [&] {
        auto proxy = mediator_.petProxy();
        auto store = proxy ? proxy->store() : nullptr;
        return store ? store->getRolBagItemNumAt(PetProxy::LOCK_ITEM) : 0;
    }());
    const std::string guid = pet_->Guid();
    const int pos = cell_.pos;
    if (missing <= 0) {
        ReqLockPetSkillProtocol request(guid, pos, false);
        GameLogic::SocketConnection::sendBin(request);
        utils::LoadingBar::show(true);
        release();
        return;
    }
    const int price = missing * PetProxy::LOCK_ITEM_GOLD;
    // The box's callback can run after the popup is gone, so it carries its own copies of guid,
    // pos and price plus this weak pointer.
    auto alive = std::weak_ptr<void>(weak_from_this());
    mathext::openMessageBox(
        BOX_BUY_LOCK, mathext::BoxParams{std::any(lockNum_ + 1), std::any(missing), std::any(price)}, true,
        [this, alive, guid, pos, price](int) {
            // Has to come before any use of the object, since capturing this does not keep it
            // alive.
            if (alive.expired()) return;
            // Gold is checked when the box is answered, so gold spent while it was open counts.
            if (goldIsFull(price)) {
                RequestBuyLockSkillItemProtocol request(guid, false, pos);
                GameLogic::SocketConnection::sendBin(request);
                release();
            } else {
                mathext::openMessageBox(SKILL_BOX_CHARGE, mathext::BoxParams{std::any(price), std::any(1)}, true,
                                        [](int) { Module::OpenModule(utils::ModuleDefined::MallModule); });
            }
        });
}

void PetSkillView::pressUnlock() {
    if (!pet_) return;
    RequestCanclLockProtocol request(pet_->Guid(), cell_.pos);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show(true);
    release();
}

void PetSkillView::releaseParts() {
    // The button handlers capture this, so they are removed before the buttons are dropped.
    for (auto& b : buttons_) {
        b->removeEventListenersOf(this);
        b->destroy();
    }
    buttons_.clear();
    if (digits_) digits_->destory();
    digits_.reset();
}

}  // namespace pet
