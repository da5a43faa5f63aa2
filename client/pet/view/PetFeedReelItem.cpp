/*
 * Switches one pager page between two states, with a pet and without one. The constructor finds
 * the art and binds the press handlers once; updateData then stores the slot's pet and index and
 * redraws. The handlers read pet_ and index_ when pressed, so they act on the slot shown last.
 * They do not call the panel: presses go out as module notifications or open another module.
 * proxy_ is a plain pointer that is not owned and is tested before use, so it must outlive the
 * item or be null.
 */
#include "client/pet/view/PetFeedReelItem.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/Module.h"
#include "client/pet/PetProxy.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace pet {

using utils::Module;

namespace {

constexpr std::uint32_t CREATURE_PICTURE = 99006;

void setText(const std::shared_ptr<platform::DisplayObjectContainer>& parent, const char* name, const std::string& t) {
    if (!parent) return;
    if (auto tf = parent->getChild<platform::TextField>(name)) tf->setText(t);
}

}  // namespace

PetFeedReelItem::PetFeedReelItem(std::shared_ptr<platform::DisplayObjectContainer> ui, PetProxy* proxy)
    : ui_(std::move(ui)), proxy_(proxy) {
    if (!ui_) return;
    reelMc_ = ui_->getChild<platform::MovieClip>("reelMc");
    if (reelMc_) reelMc_->stop();
    nopet_ = ui_->getChild<platform::DisplayObjectContainer>("nopet");
    gotoshop_ = ui_->getChild<platform::DisplayObjectContainer>("gotoshop");
    petInfo_ = ui_->getChild<platform::DisplayObjectContainer>("petInfoMc");
    if (auto holder = ui_->getChild<platform::DisplayObjectContainer>("petmainIcon"))
        icon_ = holder->getChild<platform::DisplayObjectContainer>("fit");
    // None of the state-dependent parts shows until the first updateData has picked a state.
    for (auto& o : {nopet_, gotoshop_, petInfo_})
        if (o) o->setVisible(false);
    if (auto art = ui_->getChild<platform::DisplayObjectContainer>("understood")) {
        understand_ = std::make_shared<zek::TouchButton>(art);
        understand_->addEventListener(zek::TouchButton::RELEASE, platform::ListenerKey(this), [this](platform::Event&) {
            // updateData disables the button when the slot has no pet, and this check also stops a
            // press that arrives before any data was set.
            if (!pet_) return;
            Module::SendNotification("FunctionControlerMediator_nextSysGuide");
            Module::SendNotification(PetProxy::FEED_UNDERSTOOD,
                                     com::makeRecord({{"pet", std::static_pointer_cast<GameLogic::Item>(pet_)}}));
        });
    }
    if (nopet_) {
        // With its children deaf to the mouse, a click anywhere on the art arrives at nopet_
        // itself.
        nopet_->setMouseChildren(false);
        nopet_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
            Module::SendNotification("FunctionControlerMediator_saveSystemGuide");
            // Copied to a local first, so that opening the bag no longer depends on this item
            // should closing the pet module destroy it.
            const int slot = index_;
            Module::CloseModule(utils::ModuleDefined::PetModule, true);
            Module::OpenModule(utils::ModuleDefined::RoleBagModule, com::makeRecord({{"zhenweiIndex", slot}}));
        });
    }
    if (gotoshop_) {
        shopBtn_ = std::make_shared<zek::TouchButton>(gotoshop_);
        shopBtn_->addEventListener(zek::TouchButton::RELEASE, platform::ListenerKey(this), [this](platform::Event&) {
            // updateData shows the shop art only while pet_ is null, so the pet in this record is
            // then a null Item pointer.
            Module::SendNotification(PetProxy::FEED_GOTOMALL,
                                     com::makeRecord({{"pet", std::static_pointer_cast<GameLogic::Item>(pet_)}}));
        });
    }
}

PetFeedReelItem::~PetFeedReelItem() { destroy(); }

std::shared_ptr<platform::DisplayObject> PetFeedReelItem::nopetMc() const { return nopet_; }
std::shared_ptr<platform::DisplayObject> PetFeedReelItem::goMallMc() const { return gotoshop_; }
std::shared_ptr<platform::DisplayObject> PetFeedReelItem::understandArt() const {
    return ui_ ? ui_->getChild<platform::DisplayObject>("understood") : nullptr;
}

// Redraws the page for a slot; a null pet selects the empty state and returns early. The chakra
// argument is ignored, because the cost is looked up by the pet's level below.
void PetFeedReelItem::updateData(std::shared_ptr<GameLogic::PetItem> pet, int index, int /*chakra*/, bool isFirst) {
    pet_ = std::move(pet);
    index_ = index;
    if (!ui_) return;
    // Slots count from 0 and movie frames from 1, so slot 2 stops on frame 3.
    if (reelMc_) reelMc_->gotoAndStop(index + 1);
    if (!pet_) {
        if (nopet_) nopet_->setVisible(true);
        auto store = proxy_ ? proxy_->store() : nullptr;
        // The way to the shop is hidden only when the store is there and reports a pet in the bag.
        // Without a proxy or a store it is shown.
        if (gotoshop_) gotoshop_->setVisible(!(store && store->hasPetItemInBag()));
        if (petInfo_) {
            petInfo_->setVisible(false);
            setText(petInfo_, "petNameTf", "");
        }
        if (icon_) GameLogic::IconResManager::clearIcon(icon_);
        if (understand_) understand_->setEnabled(false);
        return;
    }
    if (nopet_) nopet_->setVisible(false);
    if (gotoshop_) gotoshop_->setVisible(false);
    // A pet without its pc data counts as level 0 with no locks, so its name ends in "+0".
    const int level = pet_->pc ? pet_->pc->level : 0;
    const int locks = pet_->pc ? pet_->pc->lockNum : 0;
    if (petInfo_) {
        petInfo_->setVisible(true);
        setText(petInfo_, "petNameTf", pet_->Name() + "+" + std::to_string(level));
        auto row = proxy_ ? proxy_->getCompose(level) : nullptr;
        // The first understanding shows a fixed "100" without the "x". Otherwise the cost is the
        // unstood value of the level's compose row, for example "x30" for 30, and "x0" when the
        // level has no row.
        const std::string chakra = isFirst ? std::string("100") : "x" + std::to_string(row ? row->unstood : 0);
        auto one = petInfo_->getChild<platform::DisplayObjectContainer>("OneMc");
        auto two = petInfo_->getChild<platform::DisplayObjectContainer>("TwoMc");
        if (one) one->setVisible(locks <= 0);
        if (two) two->setVisible(locks > 0);
        // Exactly one of the two layouts is visible, and the cost goes into that one. With two
        // locks TwoMc shows the cost and "x2"; with none OneMc shows the cost alone.
        setText(locks > 0 ? two : one, "chakelaTf", chakra);
        if (locks > 0) setText(two, "openLock", "x" + std::to_string(locks));
    }
    if (icon_) {
        auto species = proxy_ ? proxy_->getPetItem(pet_->ItemID()) : nullptr;
        if (species) GameLogic::IconResManager::loadCreatureIcon(species->petappr, CREATURE_PICTURE, icon_);
    }
    if (understand_) understand_->setEnabled(true);
}

// Runs again from the destructor after an explicit call, so each step tolerates parts that are
// already gone. The listeners capture this and the art is shared, so they must be detached before
// the item dies.
void PetFeedReelItem::destroy() {
    if (nopet_) nopet_->removeEventListenersOf(this);
    // The loop goes over the addresses of the members, so that reset empties the members and not
    // copies of them.
    for (auto* b : {&understand_, &shopBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    if (icon_) GameLogic::IconResManager::clearIcon(icon_);
    icon_.reset();
    pet_.reset();
}

}  // namespace pet
