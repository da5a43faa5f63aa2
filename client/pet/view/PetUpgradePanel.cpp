/*
 * Composes two pets of the same kind and level into one of the next level, from picking them in a
 * paged grid to showing the result. A press in the grid is followed through listeners on the stage
 * and ends in a tip or a DROP_ITEM notification. dropItem, given the pet and the point, fills the
 * main slot, looks up the material by itself and shows the cost. pressCompose sends the two ids;
 * onResult shows the pet that comes back and empties the pair. main_, material_ and hasSubCard_
 * change together, so a material never stands without a main pet.
 */
#include "client/pet/view/PetUpgradePanel.h"

#include <cmath>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetRules.h"
#include "client/pet/net/PetRequests.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace pet {

using GameLogic::mathext;
using utils::Module;

namespace {

constexpr int WARN_NO_MATERIAL = 220;
constexpr int WARN_TOP_LEVEL = 222;
constexpr int BOX_MATERIAL_SKILLS = 2750;
constexpr int FROM_TYPE_EXCHANGERENKA = 11;

// A pet without pc counts as level 0, so callers can compare levels without testing pc first.
int levelOf(const GameLogic::PetItem& p) { return p.pc ? p.pc->level : 0; }

// Counts the filled skill cells: skill ids 0, 7, 0 give 1. A pet without pc or without cells gives
// 0, so pressCompose sends it without asking.
int learned(const GameLogic::PetItem& p) {
    int n = 0;
    if (p.pc && p.pc->skillCell)
        for (const auto& c : *p.pc->skillCell) n += c.skillid != 0 ? 1 : 0;
    return n;
}

}  // namespace

// ---------------------------------------------------------------- PetBagPanel

PetBagPanel::PetBagPanel(std::shared_ptr<platform::DisplayObjectContainer> art, PetMediator& mediator)
    : ui(std::move(art)), mediator_(mediator) {
    flip_ = std::make_unique<GameLogic::FlipPage>();
    if (ui)
        if (auto skin = ui->getChild<platform::DisplayObjectContainer>("flipPage")) flip_->setSkin(skin);
    flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, platform::ListenerKey(this),
                            [this](platform::Event&) { showPage(flip_->currPage()); });
    for (int i = 0; i < pageSize; ++i) {
        auto slot = ui ? ui->getChild<platform::DisplayObjectContainer>("item_" + std::to_string(i)) : nullptr;
        // A label is stored even when the art lacks the slot, so that a position in itemLabels_
        // stays equal to the cell number used by press(), mark() and showPage().
        itemLabels_.push_back(std::make_unique<GameLogic::ItemLabel>(slot, 1, i));
        if (!slot) continue;
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this),
                               [this, i](platform::Event& e) {
                                   auto& m = static_cast<platform::MouseEvent&>(e);
                                   press(i, ui->globalToLocal({m.stageX, m.stageY}));
                               });
    }
    // Comes last because it draws into the labels and sets the page count of the flip control made
    // above.
    onUpdateBag();
}

PetBagPanel::~PetBagPanel() { release(); }

// Gives null for a number outside the grid, and for every number once release() has emptied the
// labels, which is why callers test the result.
GameLogic::ItemLabel* PetBagPanel::cell(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < itemLabels_.size() ? itemLabels_[static_cast<std::size_t>(i)].get()
                                                                      : nullptr;
}

// Rounds up and never goes below 1: 0 or 16 pets give 1 page, 17 give (17 + 15) / 16 = 2. showPage
// relies on the minimum, as its clamp needs an upper bound of at least 1.
int PetBagPanel::pageCount() const {
    return std::max<int>(1, static_cast<int>((pets_.size() + pageSize - 1) / pageSize));
}

// Takes a fresh copy of the pet list and starts again at page 1. The mark is a cell number, not a
// pet, so it is dropped before drawing; otherwise showPage would put the glass on whichever pet
// now falls in that cell.
void PetBagPanel::onUpdateBag() {
    auto proxy = mediator_.petProxy();
    pets_ = proxy ? proxy->allPets() : PetList{};
    if (marked_ >= 0)
        if (auto* l = cell(marked_)) l->removeGlassIcon();
    marked_ = -1;
    if (flip_) {
        flip_->setTotalPage(pageCount());
        flip_->setCurrPage(1);
    }
    showPage(1);
}

void PetBagPanel::showPage(int page) {
    page_ = std::clamp(page, 1, pageCount());
    for (int i = 0; i < pageSize; ++i) {
        auto* l = cell(i);
        if (!l) continue;
        // Page 2, cell 3 is pet (2 - 1) * 16 + 3 = 19. On the last page the index can run past the
        // list, and those cells are emptied.
        const std::size_t at = static_cast<std::size_t>((page_ - 1) * pageSize + i);
        if (at < pets_.size()) {
            l->reset();
            l->setItemVo(pets_[at]);
            if (pets_[at]->worn >= 1)
                l->addEquipIcon(mediator_.picker ? mediator_.picker->getBitmap("equip_icon") : nullptr);
            if (i == marked_) l->addGlassIcon(mediator_.picker ? mediator_.picker->getBitmap("glass_icon") : nullptr);
        } else {
            l->reset();
            if (i == marked_) marked_ = -1;
        }
    }
}

// Moves the glass from the old cell to the new one, so at most one cell is marked. The old number
// must be read before marked_ is overwritten.
void PetBagPanel::mark(int c) {
    if (marked_ >= 0)
        if (auto* l = cell(marked_)) l->removeGlassIcon();
    marked_ = c;
    if (auto* l = cell(c)) l->addGlassIcon(mediator_.picker ? mediator_.picker->getBitmap("glass_icon") : nullptr);
}

// Starts following the pointer only when the cell holds a pet. Moves and the release are heard on
// the stage rather than on the cell, because the pointer may leave the grid before it is let go.
void PetBagPanel::press(int c, platform::Point at) {
    const std::size_t index = static_cast<std::size_t>((page_ - 1) * pageSize + c);
    if (index >= pets_.size()) return;
    pressed_ = c;
    startPos_ = at;
    auto* stage = GameLogic::LayerManager::stage();
    if (!stage) return;
    stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, platform::ListenerKey(this), [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        if (ui) move(ui->globalToLocal({m.stageX, m.stageY}));
    });
    stage->addEventListener(platform::MouseEvent::MOUSE_UP, platform::ListenerKey(this), [this](platform::Event& e) {
        auto& m = static_cast<platform::MouseEvent&>(e);
        if (ui) releaseAt(ui->globalToLocal({m.stageX, m.stageY}), {m.stageX, m.stageY});
    });
}

void PetBagPanel::move(platform::Point at) {
    if (pressed_ < 0 || !ui) return;
    // The picture is made at the first move, so a press without movement never shows one. It takes
    // no mouse input, which keeps it from catching the events of what lies under the pointer.
    if (!dragPicture_) {
        const std::size_t index = static_cast<std::size_t>((page_ - 1) * pageSize + pressed_);
        if (index >= pets_.size()) return;
        dragPicture_ = std::make_shared<platform::Sprite>();
        dragPicture_->setName("petDragPicture");
        dragPicture_->setMouseEnabled(false);
        dragPicture_->setMouseChildren(false);
        GameLogic::IconResManager::loadIcon(pets_[index]->Icon(), dragPicture_);
        ui->addChild(dragPicture_);
    }
    dragPicture_->setX(at.x);
    dragPicture_->setY(at.y);
}

// Ends the press and decides between tap and drag. The stage listeners go first, so no further
// move or release reaches this press. The point in the art's coordinates serves for the distance;
// the stage point is what the notification carries.
void PetBagPanel::releaseAt(platform::Point at, platform::Point stagePoint) {
    if (auto* stage = GameLogic::LayerManager::stage()) stage->removeEventListenersOf(this);
    const int c = pressed_;
    pressed_ = -1;
    if (dragPicture_) {
        GameLogic::IconResManager::clearIcon(dragPicture_);
        if (auto* p = dragPicture_->parent()) p->removeChild(*dragPicture_);
        dragPicture_.reset();
    }
    const std::size_t index = static_cast<std::size_t>((page_ - 1) * pageSize + c);
    // The test for c < 0 is needed beside the range test: with no press on page 2 the index is 16
    // - 1 = 15, which can be a real pet.
    if (c < 0 || index >= pets_.size()) return;
    auto pet = pets_[index];
    const double distance = std::hypot(at.x - startPos_.x, at.y - startPos_.y);
    // The straight distance between press and release decides, not the path taken. An offset of 12
    // and 16 gives exactly 20 and is already a drag.
    if (distance < TAP_DISTANCE) {
        // A second tap on the marked cell only asks for the tip; it sends no DROP_ITEM, so the
        // placed pets stay as they are.
        if (c == marked_) {
            Module::SendNotification("TipProxy_TIP_PROPS_DETAIL",
                                     com::makeRecord({{"item", std::static_pointer_cast<GameLogic::Item>(pet)},
                                                      {"fromType", FROM_TYPE_EXCHANGERENKA}}));
            return;
        }
        mark(c);
        Module::SendNotification(PetProxy::DROP_ITEM,
                                 com::makeRecord({{"x", stagePoint.x},
                                                  {"y", stagePoint.y},
                                                  {"item", std::static_pointer_cast<GameLogic::Item>(pet)},
                                                  {"isDrag", false}}));
        return;
    }
    mark(c);
    Module::SendNotification(PetProxy::DROP_ITEM,
                             com::makeRecord({{"x", stagePoint.x},
                                              {"y", stagePoint.y},
                                              {"item", std::static_pointer_cast<GameLogic::Item>(pet)},
                                              {"isDrag", true}}));
}

// Can run more than once, from the owning panel and again from the destructor: the flip control,
// the labels and the drag picture are gone after the first run. Each slot's listener is taken off
// while its label still gives access to the container.
void PetBagPanel::release() {
    if (auto* stage = GameLogic::LayerManager::stage()) stage->removeEventListenersOf(this);
    if (flip_) {
        flip_->removeEventListenersOf(this);
        flip_->destroy();
        flip_.reset();
    }
    for (auto& l : itemLabels_) {
        if (l->labelContainer()) l->labelContainer()->removeEventListenersOf(this);
        l->relase();
    }
    itemLabels_.clear();
    if (dragPicture_) {
        GameLogic::IconResManager::clearIcon(dragPicture_);
        if (auto* p = dragPicture_->parent()) p->removeChild(*dragPicture_);
        dragPicture_.reset();
    }
}

// ---------------------------------------------------------------- PetUpgradePanel

PetUpgradePanel::PetUpgradePanel(std::shared_ptr<platform::DisplayObjectContainer> art, PetMediator& mediator)
    : ui(std::move(art)), mediator_(mediator) {
    auto slot = [this](const char* name) {
        return std::make_unique<GameLogic::ItemLabel>(
            ui ? ui->getChild<platform::DisplayObjectContainer>(name) : nullptr, 1);
    };
    slot1_ = slot("slot0");
    slot2_ = slot("slot1");
    rsSlot2_ = slot("rsSlot");
    if (ui) {
        costTf_ = ui->getChild<platform::TextField>("costTf");
        for (const char* name : {"effMc", "leftEff", "rightEff"})
            if (auto clip = ui->getChild<platform::MovieClip>(name)) {
                clip->gotoAndStop(1);
                clip->setVisible(false);
                effects_.push_back(clip);
            }
        // The first clip found serves as the clock for all: when it reaches its last frame, every
        // effect is rewound and hidden. onResult shows and plays them again.
        if (!effects_.empty())
            effects_.front()->addFrameScript(effects_.front()->totalFrames(), [this] {
                for (auto& e : effects_) {
                    e->gotoAndStop(1);
                    e->setVisible(false);
                }
            });
        if (auto skin = ui->getChild<platform::DisplayObjectContainer>("composeBtn")) {
            composeBtn_ = std::make_shared<zek::TouchButton>(skin);
            composeBtn_->addEventListener(zek::TouchButton::RELEASE, platform::ListenerKey(this),
                                          [this](platform::Event&) { pressCompose(); });
        }
        dragArea_ = ui->getChild<platform::DisplayObject>("dragArea");
    }
    bag_ = std::make_unique<PetBagPanel>(ui ? ui->getChild<platform::DisplayObjectContainer>("bagMc") : nullptr,
                                         mediator_);
}

PetUpgradePanel::~PetUpgradePanel() { release(); }

bool PetUpgradePanel::visible() const { return ui && ui->visible(); }

// Showing the tab reads the bag anew, which makes up for changes that updateDatas skipped while it
// was hidden. Hiding it empties the slots, so no pair is kept for the next visit.
void PetUpgradePanel::setVisible(bool v) {
    if (ui) ui->setVisible(v);
    if (v)
        bag_->onUpdateBag();
    else
        clearIcons();
}

std::string PetUpgradePanel::costText() const { return costTf_ ? costTf_->text() : std::string(); }

// Places a pet and rebuilds the whole proposal around it. A pet at the top level or a drag let go
// outside the area returns early and leaves the earlier pair in place. x and y are stage
// coordinates; a tap (isDrag false) skips the area test.
void PetUpgradePanel::dropItem(double x, double y, const std::shared_ptr<GameLogic::PetItem>& item, bool isDrag) {
    if (!item || !ui) return;
    if (auto badge = rsSlot2_->labelContainer()
                         ? rsSlot2_->labelContainer()->getChild<platform::DisplayObject>("strengthenSp")
                         : nullptr)
        badge->setVisible(false);
    if (levelOf(*item) >= rules::MAX_PET_LEVEL) {
        mathext::openWarning(WARN_TOP_LEVEL);
        return;
    }
    if (isDrag && dragArea_) {
        auto* host = dragArea_->stage();
        const auto bounds = host ? dragArea_->getBounds(host) : dragArea_->getBounds(dragArea_.get());
        if (!bounds.contains(x, y)) return;
    }
    rsSlot2_->reset();
    GameLogic::IconResManager::loadIcon(item->Icon(), rsSlot2_->labelContainer());
    // The result slot previews the outcome, so a level 3 pet is shown there with 4.
    rsSlot2_->setSpNumber(levelOf(*item) + 1);
    if (auto di =
            rsSlot2_->labelContainer() ? rsSlot2_->labelContainer()->getChild<platform::MovieClip>("di_mc") : nullptr) {
        di->setVisible(true);
        utils::CommonUtils::setIconDi(di.get(), item.get());
    }
    auto proxy = mediator_.petProxy();
    if (proxy) {
        // Cleared first, so that a pet held by no reel leaves -1 and not the position from an
        // earlier drop. If several reels match, the last one wins.
        proxy->curReelComposeIndex = -1;
        for (const auto& reel : proxy->reels())
            if (reel && reel->hasPet && reel->petCard && reel->petCard->Guid() == item->Guid())
                proxy->curReelComposeIndex = reel->pos;
    }
    // Dropping the pet that is already the material keeps the main pet. With A, B, C alike and in
    // that bag order, dropping A pairs it with B; dropping B then leaves A as main, while dropping
    // C makes C main and A its material.
    if (!(material_ && material_->Guid() == item->Guid())) {
        main_ = item;
        slot1_->reset();
        slot1_->setItemVo(item);
    }
    // The old material is forgotten before the search, which starts over for the current main pet.
    // main_ is set here in either case, since a material is only ever chosen after a main pet.
    material_.reset();
    if (proxy)
        for (const auto& p : proxy->bagPets())
            if (p->ItemID() == main_->ItemID() && levelOf(*p) == levelOf(*main_) && p->Guid() != main_->Guid()) {
                material_ = p;
                break;
            }
    slot2_->reset();
    if (material_) {
        slot2_->setItemVo(material_);
        hasSubCard_ = true;
    } else {
        // With no partner found, the second slot shows the dropped pet itself, but hasSubCard_
        // stays false and pressCompose answers with the warning.
        slot2_->setItemVo(item, {}, false, true);
        hasSubCard_ = false;
    }
    auto row = proxy ? proxy->getCompose(levelOf(*item)) : nullptr;
    if (costTf_) costTf_->setText(row ? "x" + std::to_string(row->consumeNum) : std::string());
    dragOut_.stop();
    dragOut_.forget();
    // The drop area is a drawn shape: the panel hears the press and tells
    // whether it fell on the area.
    if (dragArea_ && !dragAreaListens_) {
        // The flag lets only the first drop add the listener; later drops reuse it until release()
        // removes it.
        dragAreaListens_ = true;
        ui->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this),
                             [this](platform::Event&) { pressDragArea(); });
    }
}

void PetUpgradePanel::pressDragArea() {
    auto* stage = dragArea_ ? dragArea_->stage() : nullptr;
    if (!stage || released_ || !GameLogic::pointOn(dragArea_.get(), stage, stage->pointerX(), stage->pointerY()))
        return;
    startPos2_ = {stage->pointerX(), stage->pointerY()};
    moved_ = false;
    dragOut_.start(
        *stage, startPos2_.x, startPos2_.y, [this] { dragOutMove(); }, [this] { releaseDragOut(); });
}

void PetUpgradePanel::dragOutMove() {
    auto* stage = dragOut_.stage();
    if (!stage) return;
    const double dx = stage->pointerX() - startPos2_.x, dy = stage->pointerY() - startPos2_.y;
    // Compares squares to avoid a root. Here exactly 20 points (144 + 256 = 400) is still no drag,
    // unlike in the grid. Once moved_ is set the picture keeps following, even back near the
    // start.
    if (!moved_ && (dx * dx + dy * dy <= PetBagPanel::TAP_DISTANCE * PetBagPanel::TAP_DISTANCE || !main_)) return;
    moved_ = true;
    if (dragOut_.move() && main_) GameLogic::IconServices::icon(main_->Icon(), dragOut_.follower());
}

// Reads the pointer before the drag is ended, because the stage is taken from dragOut_. Letting go
// over the area changes nothing; elsewhere the three slots and the pair are cleared together.
void PetUpgradePanel::releaseDragOut() {
    auto* stage = dragOut_.stage();
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    dragOut_.stop();
    dragOut_.forget();
    if (!stage || GameLogic::pointOn(dragArea_.get(), stage, x, y)) return;
    rsSlot2_->reset();
    if (auto di =
            rsSlot2_->labelContainer() ? rsSlot2_->labelContainer()->getChild<platform::MovieClip>("di_mc") : nullptr)
        di->setVisible(false);
    slot1_->reset();
    slot2_->reset();
    main_.reset();
    material_.reset();
    hasSubCard_ = false;
}

void PetUpgradePanel::updateDatas() {
    if (visible()) bag_->onUpdateBag();
}

// Replaces the preview with the real pet and plays the effects from the start. The pair is
// forgotten, so another press on compose only warns until a new pet is dropped.
void PetUpgradePanel::onResult(const std::shared_ptr<GameLogic::PetItem>& item) {
    if (!visible() || !item) return;
    rsSlot2_->reset();
    rsSlot2_->setItemVo(item);
    for (auto& e : effects_) {
        e->setVisible(true);
        e->gotoAndPlay(1);
    }
    slot1_->reset();
    slot2_->reset();
    main_.reset();
    material_.reset();
    hasSubCard_ = false;
}

void PetUpgradePanel::clearIcons() {
    for (auto* s : {&slot1_, &slot2_, &rsSlot2_})
        if (*s) (*s)->reset();
    main_.reset();
    material_.reset();
    hasSubCard_ = false;
}

// Asks first when the material would take learned skills with it, otherwise sends at once. Levels
// and skills are read at the press, not remembered from the drop.
void PetUpgradePanel::pressCompose() {
    if (!hasSubCard_ || !main_ || !material_) {
        mathext::openWarning(WARN_NO_MATERIAL);
        return;
    }
    if (levelOf(*main_) >= rules::MAX_PET_LEVEL) return;
    if (material_->Guid() != main_->Guid() && learned(*material_) > 0) {
        mathext::openMessageBox(BOX_MATERIAL_SKILLS, std::nullopt, true, [this](int) {
            // The answer can come after the tab was released, so released_ is read at that moment
            // and not when the box is opened.
            if (!released_) send();
        });
        return;
    }
    send();
}

void PetUpgradePanel::send() {
    // Checked again because the slots may have been emptied while the question box was open. The
    // main pet's id goes first, the material's second.
    if (!main_ || !material_) return;
    utils::LoadingBar::show(true);
    RequestPetComposeProtocol request(main_->Guid(), material_->Guid());
    GameLogic::SocketConnection::sendBin(request);
}

// The flag makes a second call, such as the destructor's, do nothing.
void PetUpgradePanel::release() {
    if (released_) return;
    released_ = true;
    for (auto* s : {&slot1_, &slot2_, &rsSlot2_})
        if (*s) (*s)->relase();
    if (composeBtn_) {
        composeBtn_->removeEventListenersOf(this);
        composeBtn_->destroy();
    }
    if (bag_) bag_->release();
    // The script on the last frame uses this panel, so the clips are stopped before they can play
    // on to it.
    for (auto& e : effects_) e->stop();
    dragOut_.stop();
    dragOut_.forget();
    if (ui) ui->removeEventListenersOf(this);
}

}  // namespace pet
