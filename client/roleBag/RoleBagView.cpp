/*
 * Draws the bag one page at a time and turns taps and drags into requests. Filter, page number and
 * page count decide what a slot shows: a filter change or a full push recounts the pages and sets
 * the flip control, whose listener calls updateBag to fill the slots from the shared data. A drag
 * runs from pressSlot through dragMove to release, and resolveDrop picks the request by where the
 * pointer was let go. Team-slot page and sheet follow the index in the proxy. Guide steps enter
 * through guideProcess, which looks for its targets in the slots on show.
 */
#include "client/roleBag/RoleBagView.h"
#include "client/GameLogic/guide/TutorialScreen.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/recruit/RecruitRequests.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/AttributePanel.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/GameLogic/utils/rolebag/JibanPanel.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/ports/FeatureGuidePort.h"
#include "client/ports/TutorialPort.h"
#include "client/roleBag/RoleBagProxy.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "client/roleBag/view/BagPages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace roleBag {

using Share = shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;
using GameLogic::mathext;
using utils::Module;

namespace {

std::shared_ptr<Share> viewSharedData() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

// The lists hold bag positions, not items; bagItem turns a position into its item. ALL has no list
// and gives null, and so does a list the shared data has not built, so callers test the pointer.
const std::vector<std::int32_t>* filterList(const Share& s, int filter) {
    switch (filter) {
    case BagPages::EQUIPMENT: return s.bagEquipArr.get();
    case BagPages::CARDS: return s.bagCardArr.get();
    case BagPages::FRAGMENTS: return s.bagSuipianArr.get();
    default: return nullptr;
    }
}

GameLogic::ItemPtr bagItem(const Share& s, int pos) {
    if (!s.bagMap) return nullptr;
    auto it = s.bagMap->find(pos);
    return it == s.bagMap->end() ? nullptr : it->second;
}

}  // namespace

// The proxy is held by reference and must outlive the view; the mediator that creates the view
// keeps a shared pointer to it.
RoleBagView::RoleBagView(std::shared_ptr<basic::BasicMediator> mediator,
                         std::shared_ptr<platform::DisplayObjectContainer> ui, RoleBagProxy& proxy)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(proxy) {}

// The stage listeners of a drag capture `this`, so a view destroyed in the middle of a drag has to
// take them off the stage here.
RoleBagView::~RoleBagView() {
    unregisterGuide();
    stopDrag();
    if (sheet_) sheet_->release();
}

void RoleBagView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    // Without art no control, label or drag sprite is made, which is why the other methods test
    // these members before using them.
    if (!art) return;
    for (int i = 0; i < BagPages::ROW_COL; ++i) {
        auto slot = art->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        if (!slot) continue;
        // The label is stored under the slot's own number, so a slot the art lacks leaves a null
        // label at its place and the others keep their index.
        labels_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::ItemLabel>(slot, 0, i);
        slot->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { tapSlot(i); });
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event&) { pressSlot(i); });
    }
    for (int r = 0; r < 4; ++r) {
        auto overlay = art->getChild<platform::MovieClip>("unlock_" + std::to_string(r));
        overlays_[static_cast<std::size_t>(r)] = overlay;
        if (!overlay) continue;
        // The price text with its marker is taken from the first row's overlay now, because
        // updateBag later writes filled-in prices over that same field.
        if (auto text = overlay->getChild<platform::TextField>("contentTf"); text && r == 0 && !text->text().empty())
            priceTemplate_ = text->text();
        // Its two frames are the row's states (the next row to buy, a locked
        // row), not an animation: it stands still while hidden too.
        overlay->gotoAndStop(1);
        overlay->setVisible(false);
        overlay->addEventListener(platform::MouseEvent::CLICK, [this, r](platform::Event&) { buyRows(r); });
    }
    flip_ = std::make_unique<GameLogic::FlipPage>();
    if (auto skin = art->getChild<platform::DisplayObjectContainer>("flipPage")) flip_->setSkin(skin);
    flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) {
        // The methods that redraw the bag set page_ before they set the flip control, so an equal
        // page means a redraw from code: no sound and no spinner. A different page means the
        // player turned it, and updateBag then brings page_ into line.
        if (flip_->currPage() == page_) {
            updateBag(page_);
            return;
        }
        com::SoundPlayer::playTurnPageSound();
        utils::LoadingBar::show();
        updateBag(flip_->currPage());
        utils::LoadingBar::hide();
    });
    teamTabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    teamTabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) {
        if (!enabled_) return;
        // Stored before the redraw, since updateBaseInfo chooses between team slot and bonds by
        // the proxy's index.
        proxy_.setCurZhenweiIdx(teamTabs_->currIndex());
        updateBaseInfo();
        Module::SendNotification("FunctionControlerMediator_nextSysGuide");
    });
    filterTabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist_bag"));
    // The bag opens on every item: its tab shows selected (before the listener, so nothing reloads).
    filterTabs_->setCurrIndex(BagPages::ALL);
    filterTabs_->addEventListener(GameLogic::TabList::CHANGE_TAB,
                                  [this](platform::Event&) { changeFilter(filterTabs_->currIndex()); });
    coinTf_ = art->getChild<platform::TextField>("coinTf");
    goldTf_ = art->getChild<platform::TextField>("goldTf");
    soulTf_ = art->getChild<platform::TextField>("soulTf");
    if (auto sort = art->getChildByName("clearUpBtn")) {
        sort->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (!enabled_) return;
            com::SoundPlayer::playBtnZhengli();
            Module::SendNotification(RoleBagProxy::ReqArrangePacket);
        });
    }
    if (auto formation = art->getChildByName("zhenweiBtn"))
        formation->addEventListener(platform::MouseEvent::CLICK,
                                    [](platform::Event&) { Module::OpenModule(D::HireModule); });
    if (auto info = art->getChild<platform::DisplayObjectContainer>("info_mc"))
        sheet_ = std::make_unique<GameLogic::AttributePanel>(info);
    bagArea_ = art->getChildByName("dragBagArea");
    // The drop rectangle over the sheet's gear panel.
    dropRect_ = std::make_shared<platform::Sprite>();
    dropRect_->setName("dragArea");
    // The rectangle copies the gear panel's bounds in the art's coordinates and is filled with
    // alpha 0, so it marks the drop area without being seen. Without a gear panel it keeps no size
    // and no drop can hit it.
    if (sheet_ && sheet_->equipMc()) {
        const auto r = sheet_->equipMc()->getBounds(art.get());
        dropRect_->graphics().beginFill(0x000000, 0);
        dropRect_->graphics().drawRect(0, 0, r.width, r.height);
        dropRect_->graphics().endFill();
        dropRect_->setPosition(r.x, r.y);
    }
    dropRect_->setVisible(false);
    art->addChild(dropRect_);
    follow_ = std::make_shared<platform::Sprite>();
    follow_->setName("followSquare");
    follow_->graphics().beginFill(0x000000, 0);
    follow_->graphics().drawRect(0, 0, 62, 62);
    follow_->graphics().endFill();
    // The square travels right under the pointer; taking no mouse input, it does not become the
    // target of the events meant for what lies below it.
    follow_->setMouseEnabled(false);
    follow_->setMouseChildren(false);
    // Comes last because it fills the first page by way of the flip control's listener, which
    // needs the labels and overlays made above.
    changeFilter(BagPages::ALL);
}

// Pages 0 to 2 are team slots and page 3 shows the bonds, so index 3 gives null. So does a slot
// the player does not have yet: with two reels, index 2 is in range but past the end of the list.
std::shared_ptr<GameLogic::ReelInfo> RoleBagView::shownReel() const {
    auto s = viewSharedData();
    const int idx = proxy_.curZhenweiIdx();
    if (!s || !s->player || !s->player->reelInfoVec || idx < 0 || idx >= 3) return nullptr;
    const auto& reels = *s->player->reelInfoVec;
    return static_cast<std::size_t>(idx) < reels.size() ? reels[static_cast<std::size_t>(idx)] : nullptr;
}

// Starts a drag on a slot that holds an item. Move and release are heard on the stage, as the
// pointer leaves the slot at once. stopDrag runs first so that a press whose release was missed
// does not leave a second pair of listeners. The gear panel becomes a drop area just while the
// sheet shows a team slot.
void RoleBagView::pressSlot(int index) {
    if (!itemAt(index) || !stage()) return;
    stopDrag();
    pressed_ = index;
    iconAsked_ = false;
    dragStage_ = stage();
    moveId_ = dragStage_->addEventListener(platform::MouseEvent::MOUSE_MOVE, [this](platform::Event&) { dragMove(); });
    upId_ = dragStage_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { release(); });
    // Half of the 62-pixel square is 31, so a pointer at (100, 80) puts its corner at (69, 49) and
    // its centre under the pointer.
    follow_->setPosition(dragStage_->pointerX() - 31, dragStage_->pointerY() - 31);
    dragStage_->addChild(follow_);
    dropRect_->setVisible(sheet_ && sheet_->type() == GameLogic::AttributePanel::CONST_ROLEINFO);
}

void RoleBagView::dragMove() {
    if (pressed_ < 0 || !dragStage_) return;
    // The picture is asked for at the first move, once for a drag, so a plain tap loads none. A
    // fighter card shows its creature, and other items their icon.
    if (!iconAsked_) {
        iconAsked_ = true;
        auto item = itemAt(pressed_);
        auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
        if (item && item->Type() == 16 && card && card->fighter)
            GameLogic::IconServices::creature(card->fighter->appr, 99000, *follow_);
        else if (item)
            GameLogic::IconServices::icon(item->Icon(), *follow_);
    }
    follow_->setPosition(dragStage_->pointerX() - 31, dragStage_->pointerY() - 31);
}

// Also called by the destructor and at the start of a press, so it copes with a drag that never
// began and with sprites that were never made. It leaves pressed_ and dragStage_ as they are;
// release clears them when it is done.
void RoleBagView::stopDrag() {
    if (dragStage_) {
        if (moveId_) dragStage_->removeEventListener(moveId_);
        if (upId_) dragStage_->removeEventListener(upId_);
    }
    moveId_ = upId_ = 0;
    if (follow_) {
        GameLogic::IconServices::clear(*follow_);
        if (follow_->parent()) follow_->parent()->removeChild(*follow_);
    }
    if (dropRect_) dropRect_->setVisible(false);
}

// The order matters: the pointer is read before dragStage_ is dropped, and the drop area's state
// before stopDrag hides it. The area is shown again for resolveDrop, which ignores hidden objects,
// and pressed_ is reset last because resolveDrop still needs the slot's index.
void RoleBagView::release() {
    if (pressed_ < 0) return;
    const double x = dragStage_ ? dragStage_->pointerX() : 0, y = dragStage_ ? dragStage_->pointerY() : 0;
    const bool onSheet = dropRect_ && dropRect_->visible();
    stopDrag();
    dragStage_ = nullptr;
    if (onSheet) dropRect_->setVisible(true);  // visible while the drop resolves
    resolveDrop(x, y);
    if (dropRect_) dropRect_->setVisible(false);
    pressed_ = -1;
}

// Tests the drop areas from the pressed slot outwards, and the first hit decides. The item is read
// again here, as a push during the drag may have emptied the slot. A plain tap also passes
// through: it ends on its own slot and returns at the first test, leaving the work to the CLICK
// listener.
void RoleBagView::resolveDrop(double x, double y) {
    auto item = itemAt(pressed_);
    if (!item || !stage()) return;
    const auto* s = stage();
    auto inside = [s, x, y](const std::shared_ptr<platform::DisplayObject>& o) {
        if (!o || !o->visible()) return false;
        const auto r = o->getBounds(s);
        // The right and bottom edges do not belong to the area: with x 10 and width 50, a pointer
        // at 10 hits and one at 60 misses, so of two touching areas just one is hit.
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    };
    // 1. On the pressed slot itself.
    const auto& label = labels_[static_cast<std::size_t>(pressed_)];
    if (label && inside(label->labelContainer())) return;
    // 2. Inside the bag area: items are not moved inside the bag by dragging.
    if (inside(bagArea_)) return;
    // 3. On the gear panel of the sheet page.
    if (inside(dropRect_)) {
        const int reel = proxy_.curZhenweiIdx();
        // The item's type picks the request: 16 puts a fighter card into the team slot on show, 17
        // uses a pet on it, and 1 wears a piece of gear. Other types do nothing. Nothing moves on
        // the screen yet; that waits for the server's answer.
        switch (item->Type()) {
        case 16: {
            utils::LoadingBar::show();
            GameLogic::recruit::SetFighterToReelCntPtl request(item->Guid(), reel);
            GameLogic::SocketConnection::sendBin(request);
            break;
        }
        case 17: {
            utils::LoadingBar::show();
            GameLogic::recruit::PetReelRequest request(GameLogic::recruit::PetReelRequest::USE, item->Guid(), reel);
            GameLogic::SocketConnection::sendBin(request);
            break;
        }
        case 1: {
            auto* equip = dynamic_cast<GameLogic::EquipItem*>(item.get());
            // The gear's own equipPos names the place it goes to, wherever on the panel it was
            // dropped. Type 0 is the bag and toType 2 the gear of the team slot `reel`; the
            // mediator turns this record into the move message.
            const int place = equip ? equip->equipPos : 0;
            Module::SendNotification(Share::ToCntBagItemMove_ToSrvMove, com::makeRecord({{"guid", item->Guid()},
                                                                                         {"type", 0},
                                                                                         {"pos", item->Pos()},
                                                                                         {"toType", 2},
                                                                                         {"toPos", place},
                                                                                         {"toReel", reel}}));
            utils::LoadingBar::show();
            auto share = viewSharedData();
            const int level = share && share->player && share->player->baseInfo ? share->player->baseInfo->level : 0;
            // The level affects the sound alone: gear of level 30 on a level 25 player plays the
            // other sound, but the request above has gone out all the same.
            if (equip && equip->equipLevel > level)
                com::SoundPlayer::playBtnZhuangbeichaoguodengji();
            else
                com::SoundPlayer::playBtnZhuangruzhuangbei();
            break;
        }
        default: break;
        }
    }
    // 4. (a bag slot on the sheet page) lies inside the bag area: rule 2 took it.
    // 5. On the bonds page, a fighter card on an open bond slot fills it.
    if (sheet_ && sheet_->type() == GameLogic::AttributePanel::CONST_ATTRINFO && sheet_->jiban()) {
        const auto& bonds = sheet_->jiban()->JibanLabels();
        for (std::size_t i = 0; i < bonds.size(); ++i) {
            if (!bonds[i] || !inside(bonds[i]->labelContainer())) continue;
            if (item->Type() != 16) return;
            utils::LoadingBar::show();
            // The label's index is the bond slot sent, so a card dropped on the third label asks
            // for slot 2.
            GameLogic::recruit::ReqEquipJibanCntPtl request(static_cast<std::int32_t>(i), item->Guid(), true);
            GameLogic::SocketConnection::sendBin(request);
            return;
        }
    }
}

// Unfiltered, the pages follow from the bag's size, as empty and locked slots are shown too; under
// a filter they follow from the length of its list. A list not built yet counts as empty.
void RoleBagView::setPageCount() {
    auto s = viewSharedData();
    int pages = 1;
    if (s) {
        const auto* list = filterList(*s, filter_);
        pages = filter_ == BagPages::ALL ? BagPages::allPages(s->bagSize)
                                         : BagPages::listPages(list ? static_cast<int>(list->size()) : 0);
    }
    pages_ = pages;
    if (flip_) flip_->setTotalPage(pages);
}

void RoleBagView::showPackage() {
    setPageCount();
    // The bag may have fewer pages than when page_ was set, so the count is renewed first and the
    // page pulled back into it: page 5 of a bag that now has 3 becomes page 3.
    page_ = std::clamp(page_, 1, pages_);
    if (flip_) flip_->setCurrPage(page_);  // redraws the page
    if (teamTabs_) teamTabs_->setCurrIndex(proxy_.curZhenweiIdx());
}

void RoleBagView::updateBaseInfo() {
    // The strip's listener calls this method again, so the index is set just when it differs; the
    // nested call finds both equal and goes no deeper.
    if (teamTabs_ && teamTabs_->currIndex() != proxy_.curZhenweiIdx()) teamTabs_->setCurrIndex(proxy_.curZhenweiIdx());
    const int idx = proxy_.curZhenweiIdx();
    if (sheet_ && idx < RoleBagProxy::BONDS_PAGE) {
        sheet_->updateAttributeInfo(shownReel(), idx);
        auto s = viewSharedData();
        const int realm = s && s->player && s->player->baseInfo ? s->player->baseInfo->jingjie : 0;
        // The sheet asks for its sprites by symbol name, and they come from the mediator's picker;
        // it gets null when the mediator or the picker is gone.
        sheet_->jingjieInfo(realm, [this](const std::string& symbol) -> std::shared_ptr<platform::DisplayObject> {
            auto m = mediator();
            return m && m->picker ? m->picker->getSprite(symbol) : nullptr;
        });
    } else if (sheet_) {
        // The bonds are not kept in the shared data and are asked for at each visit to this page.
        // The sheet turns to its bonds view and stays disabled meanwhile; the mediator's
        // onBondList hides the spinner and passes the reply to the sheet.
        GameLogic::recruit::ReqJibanInfoCntPtl request;
        GameLogic::SocketConnection::sendBin(request);
        utils::LoadingBar::show();
        sheet_->gotoTypeAt(GameLogic::AttributePanel::CONST_ATTRINFO);
        sheet_->setEnable(false);
    }
    updateBase();
    drawTabs();
}

void RoleBagView::updateBase() {
    auto s = viewSharedData();
    if (!s || !s->player || !s->player->baseInfo) return;
    const auto& info = *s->player->baseInfo;
    if (coinTf_) coinTf_->setText(utils::CommonUtils::changeNumber(info.silver));
    if (goldTf_) goldTf_->setText(utils::CommonUtils::changeNumber(info.gold));
    if (soulTf_) soulTf_->setText(utils::CommonUtils::changeNumber(info.soul));
}

void RoleBagView::drawTabs() {
    if (!teamTabs_) return;
    auto s = viewSharedData();
    const auto reels = s && s->player ? s->player->reelInfoVec : nullptr;
    // Covers the three team slots and leaves the bonds tab alone. A slot counts as granted when
    // the reel list reaches it: with two reels, tabs 0 and 1 hide their caption and take taps,
    // while tab 2 shows its caption and takes none. The card picture needs a fighter in the slot
    // as well.
    for (std::size_t i = 0; i < 3 && i < teamTabs_->tabArray.size(); ++i) {
        const auto& tab = teamTabs_->tabArray[i];
        const bool granted = reels && i < reels->size();
        if (auto caption = tab->getChild<platform::TextField>("nameTf")) caption->setVisible(!granted);
        tab->setMouseEnabled(granted);
        if (auto icon = tab->getChild<platform::DisplayObjectContainer>("cardicon")) {
            const auto& reel = granted ? (*reels)[i] : nullptr;
            const bool shown = reel && reel->hasFighter && reel->cardItem;
            icon->setVisible(shown);
            if (shown)
                GameLogic::ItemLabel(icon, 1).setItemVo(std::static_pointer_cast<GameLogic::Item>(reel->cardItem), {},
                                                        false);
        }
    }
}

// page_ goes back to 1 before the flip control is set, so its listener takes the change for a
// redraw and not for a page turned by the player.
void RoleBagView::changeFilter(int filter) {
    filter_ = filter;
    page_ = 1;
    setPageCount();
    if (flip_) flip_->setCurrPage(1);  // redraws page 1
}

void RoleBagView::showItem(int index, const GameLogic::ItemPtr& item) {
    auto& label = labels_[static_cast<std::size_t>(index)];
    if (!label) return;
    if (item)
        label->setItemVo(item);
    else
        label->reset();
}

// Fills the slots for a page and makes it the current one. All slots and overlays are cleared
// first, so what the page does not reach stays empty. Unfiltered, slot i stands for bag position
// `first + i`; on page 1 that is i itself, and on page 2 it is ROW_COL higher. Without shared data
// the page is left cleared.
void RoleBagView::updateBag(int page) {
    page_ = std::clamp(page, 1, std::max(pages_, 1));
    for (int i = 0; i < BagPages::ROW_COL; ++i) showItem(i, nullptr);
    auto s = viewSharedData();
    const int bagSize = s ? s->bagSize : 0;
    const int first = BagPages::ROW_COL * (page_ - 1);
    for (auto& overlay : overlays_)
        if (overlay) overlay->setVisible(false);
    if (!s) return;
    if (filter_ == BagPages::ALL) {
        for (int i = 0; i < BagPages::ROW_COL; ++i) {
            const int pos = first + i;
            if (pos < bagSize) {
                showItem(i, bagItem(*s, pos));
                continue;
            }
            // Past the bag's end the slots of a row share one overlay. The first of them sets it
            // up and shows it, and the others find it visible and go on, which works because the
            // overlays were hidden above.
            auto& overlay = overlays_[static_cast<std::size_t>(i / BagPages::ROW_SLOTS)];
            if (!overlay || overlay->visible()) continue;
            // Frame 1 goes to the row directly behind the owned slots and frame 2 to the rows
            // after it. If a row had 4 slots and the bag 8, position 8 would be below 12 and get
            // frame 1, while position 12 would get frame 2.
            overlay->gotoAndStop(pos < bagSize + BagPages::ROW_SLOTS ? 1 : 2);
            if (auto text = overlay->getChild<platform::TextField>("contentTf"))
                text->setText(utils::CommonUtils::fillMarkers(
                    priceTemplate_, {utils::TextParam(std::to_string(BagPages::rowPrice(page_)))}));
            overlay->setVisible(true);
        }
        return;
    }
    const auto* list = filterList(*s, filter_);
    for (int i = 0; list && i < BagPages::ROW_COL; ++i) {
        // Here `first + i` is a rank in the filtered list, and the entry found there is the bag
        // position to look up. Slots after the list's end stay empty, with no overlays.
        const std::size_t at = static_cast<std::size_t>(first + i);
        if (at >= list->size()) break;
        showItem(i, bagItem(*s, (*list)[at]));
    }
}

// Says whether a bag position lies on the current page of the unfiltered bag. Positions of earlier
// pages give a negative `at`, and those of later pages one of ROW_COL or more.
bool RoleBagView::onPage(int pos) const {
    const int at = pos - BagPages::ROW_COL * (page_ - 1);
    return at >= 0 && at < BagPages::ROW_COL;
}

// Unfiltered, the item's position tells its slot, so one slot is redrawn. Under a filter the
// position says nothing about the slot and the item may have entered or left the list, so the page
// is drawn anew.
void RoleBagView::changeItem(const GameLogic::ItemPtr& item) {
    if (!item) return;
    if (filter_ != BagPages::ALL) {
        updateBag(page_);
    } else if (onPage(item->Pos())) {
        showItem(item->Pos() - BagPages::ROW_COL * (page_ - 1), item);
    }
}

void RoleBagView::addItem(int packetType, const GameLogic::ItemPtr& item) {
    if (!item) return;
    if (filter_ != BagPages::ALL) {
        // Under a filter the page is redrawn whatever the packet type; unfiltered, just packet 0,
        // the bag, touches the slots.
        updateBag(page_);
    } else if (packetType == 0 && onPage(item->Pos())) {
        showItem(item->Pos() - BagPages::ROW_COL * (page_ - 1), item);
    }
}

void RoleBagView::delItem(int packetType, int pos) {
    if (filter_ != BagPages::ALL) {
        updateBag(page_);
    } else if (packetType == 0 && onPage(pos)) {
        showItem(pos - BagPages::ROW_COL * (page_ - 1), nullptr);
    }
}

// Applies the server's move to the bag's data and to the screen. Both items are read before
// anything is written, so a swap does not lose one of them. Moving bag position 5 to the empty
// gear place 2 reads `from` at 5 and gets a null `to`: position 5 leaves the map and the filter
// lists, its slot empties if it is on the page, and the item gets equipPos 2 and appears in the
// sheet.
void RoleBagView::updateMoveResult(const ToCntBagItemMove& move) {
    if (move.fGuid == move.tGuid) return;
    auto s = viewSharedData();
    const int base = BagPages::ROW_COL * (page_ - 1);
    const int fromSlot = move.fPos - base, toSlot = move.tPos - base;
    // Place numbers and label indexes of the sheet differ, so slotOfPlace translates and a
    // negative result means no slot. A hidden label counts as an empty place.
    auto gearItem = [this](int place) -> GameLogic::ItemPtr {
        const int slot = GameLogic::AttributePanel::slotOfPlace(place);
        if (!sheet_ || slot < 0) return nullptr;
        const auto& label = sheet_->equipLabelsArr()[static_cast<std::size_t>(slot)];
        return label && label->visible() ? label->item() : nullptr;
    };
    GameLogic::ItemPtr from, to;
    if (move.fType == 0)
        from = filter_ == BagPages::ALL ? itemAt(fromSlot) : (s ? bagItem(*s, move.fPos) : nullptr);
    else
        from = gearItem(move.fPos);
    if (move.tType == 0)
        to = filter_ == BagPages::ALL ? itemAt(toSlot) : nullptr;
    else
        to = gearItem(move.tPos);
    if (!from) return;
    // The reply's guids tell what the places hold after the move. If the source already holds
    // fGuid, the change has been made and doing it again would swap the items back.
    if (from->Guid() != move.fGuid) {
        if (move.fType == 0) {
            if (s && s->bagMap) {
                if (to)
                    (*s->bagMap)[move.fPos] = to;
                else
                    s->bagMap->erase(move.fPos);
            }
            if (s) {
                if (to) {
                    shareDataModule::BagStore::addItemToBag(*s, *to, move.fPos);
                    to->setPos(move.fPos);
                } else {
                    shareDataModule::BagStore::delItemFromBag(*s, *from, move.fPos);
                }
            }
            if (onPage(move.fPos)) showItem(fromSlot, to);
        } else {
            if (auto* e = dynamic_cast<GameLogic::EquipItem*>(to.get())) e->equipPos = move.fPos;
            if (sheet_) sheet_->updateEquipSlotItem(move.fPos, to);
        }
        if (move.tType == 0) {
            if (s && s->bagMap) (*s->bagMap)[move.tPos] = from;
            if (s) shareDataModule::BagStore::addItemToBag(*s, *from, move.tPos);
            from->setPos(move.tPos);
            if (onPage(move.tPos)) showItem(toSlot, from);
        } else {
            if (auto* e = dynamic_cast<GameLogic::EquipItem*>(from.get())) e->equipPos = move.tPos;
            if (sheet_) sheet_->updateEquipSlotItem(move.tPos, from);
        }
    }
    // A move made from the card or fragment list ends on the equipment list at page 1. The filter
    // is also set directly, so the switch does not depend on the tab strip being there.
    if (filter_ == BagPages::CARDS || filter_ == BagPages::FRAGMENTS) {
        if (filterTabs_) filterTabs_->setCurrIndex(BagPages::EQUIPMENT);
        changeFilter(BagPages::EQUIPMENT);
    } else if (filter_ == BagPages::EQUIPMENT) {
        updateBag(page_);
    }
}

// Slots whose mouse input was switched off while the bag was open take taps again; the mediator
// calls this at the closing.
void RoleBagView::enableItemId() {
    for (auto& label : labels_)
        if (label && label->labelContainer()) label->labelContainer()->setMouseEnabled(true);
}

// enabled_ is what the slot, team tab and sort listeners test before they act. Enabling also
// redraws the page from the current data.
void RoleBagView::setEnable(bool able) {
    enabled_ = able;
    basic::BasicView::setEnable(able);
    if (flip_) flip_->setEnabled(able);
    if (able) updateBag(page_);
}

// The purchase is worked out from the bag's size, the page and the tapped row; zero slots means
// the row cannot be bought and the tap does nothing. Gold equal to the price is enough, and
// unknown gold counts as 0. Too little gold offers charging, and accepting that closes the bag.
// Otherwise box 402 asks first, and its answer sends the slot count to the mediator.
void RoleBagView::buyRows(int row) {
    com::SoundPlayer::playBtnJiesuo();
    auto s = viewSharedData();
    if (!s) return;
    const auto p = BagPages::purchase(s->bagSize, page_, row);
    if (p.slots <= 0) return;
    const int gold = s->player && s->player->baseInfo ? s->player->baseInfo->gold : 0;
    if (gold < p.price) {
        auto close = std::function<void()>([] { Module::CloseModule(D::RoleBagModule); });
        Module::SendNotification(D::ShareDataCommand, com::makeRecord({{"onOK", close}}), Share::OPEN_CHARGE_CONFIRM);
        return;
    }
    const int slots = p.slots;
    mathext::openMessageBox(402, mathext::BoxParams{p.price, p.rows}, true,
                            [slots](int) { Module::SendNotification(RoleBagProxy::ToSrcOpenGrid, slots); });
}

void RoleBagView::tapSlot(int index) {
    if (!enabled_) return;
    auto item = itemAt(index);
    if (!item) return;
    // The bag position, so that a tip's buttons name the item of this page.
    const int fromPos = filter_ == BagPages::ALL ? BagPages::ROW_COL * (page_ - 1) + index : item->Pos();
    Module::SendNotification(Share::CONST_CLICK_BAGGRID,
                             com::makeRecord({{"item", item}, {"fromType", 0}, {"fromPos", fromPos}}));
}

// Gives null for an index off the page as well: updateMoveResult passes differences of positions,
// which turn negative for a place on an earlier page.
GameLogic::ItemPtr RoleBagView::itemAt(int index) const {
    if (index < 0 || index >= BagPages::ROW_COL) return nullptr;
    const auto& label = labels_[static_cast<std::size_t>(index)];
    return label ? label->item() : nullptr;
}

// `row` must be one of the four overlay rows, 0 to 3. A row without overlay or text field gives an
// empty string.
std::string RoleBagView::overlayText(int row) const {
    const auto& overlay = overlays_[static_cast<std::size_t>(row)];
    auto text = overlay ? overlay->getChild<platform::TextField>("contentTf") : nullptr;
    return text ? text->text() : std::string();
}

std::string RoleBagView::pageText() const { return flip_ && flip_->pageTf ? flip_->pageTf->text() : std::string(); }

// ---------------------------------------------------------------- guide hooks

void RoleBagView::registerGuide() {
    // The weak pointer lets the registration exist without keeping the view alive.
    guide::registerTutorialScreen(tutorial_, instanceName_, inTutorial_, weak_from_this(),
                                  [this](const guide::GuideStep& step) {
                                      if (tutorial_) guideProcess(step);
                                  });
}

// One closing can come here from onCloseViewHandler, from the mediator and from the destructor, so
// repeated calls have to be harmless.
void RoleBagView::unregisterGuide() { guide::unregisterTutorialScreen(instanceName_, inTutorial_); }

// Searches the slots on show from the first one and returns -1 when none fits; items on other
// pages are not found.
int RoleBagView::guideSlot(const std::function<bool(const GameLogic::ItemPtr&)>& wanted) const {
    for (int i = 0; i < BagPages::ROW_COL; ++i)
        if (auto item = itemAt(i); item && wanted(item)) return i;
    return -1;
}

void RoleBagView::guideMask(const std::shared_ptr<platform::DisplayObject>& target, int pointer,
                            const std::string& caption) {
    // The mask is drawn into the view's parent, so the target's bounds are taken in the parent's
    // coordinates. A view not on a layer yet, or a target the art lacks, shows no mask.
    auto* parentOfView = parent();
    if (!tutorial_ || !target || !parentOfView) return;
    tutorial_->showMask(parentOfView, {target->getBounds(parentOfView), 0.5, 0x000000, pointer, caption});
}

// Shows a guide step: the sequence number decides whether the step may run, and the sub-step label
// what is pointed at. An unknown label shows nothing.
void RoleBagView::guideProcess(const guide::GuideStep& data) {
    const int sequence = data.sequence;
    const std::string& subSeq = data.subSeq;
    const std::string& tips = data.tips;
    auto s = viewSharedData();
    const auto has = [&s](int id) { return s && s->hasFunction(id); };
    // Steps of the second and third team slots wait for those slots.
    if (sequence == 60 && !has(2001)) return;
    if (sequence >= 30 && sequence <= 50 && !has(2000)) return;
    auto art = ui();
    if (!art) return;
    auto slotArt = [&art](int i) { return art->getChildByName("slot_" + std::to_string(i)); };
    if (subSeq == "选项1") {
        const int i = guideSlot([](const GameLogic::ItemPtr& item) {
            // An equipPos of 0 means the piece is not worn, and the first such piece on the page
            // is the one pointed at.
            auto equip = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
            return equip && equip->equipPos == 0;
        });
        if (i >= 0) guideMask(slotArt(i), 2, "");
    } else if (subSeq == "剧情") {
        if (!tutorial_) return;
        std::function<void()> onClick;
        if (sequence == GUIDE_TO_CAMPAIGN_STEP)
            onClick = [] {
                // The step is finished before the bag closes: the closing ends
                // the running feature guide, and an unfinished last step would
                // send the player to the campaign at every later opening.
                Module::SendNotification("FunctionControlerMediator_nextSysGuide");
                Module::CloseModule(D::RoleBagModule);
                if (!Module::IsOpenModule(D::NormalRaidModule)) Module::OpenModule(D::NormalRaidModule);
            };
        tutorial_->showDialogue(tips, std::move(onClick));
    } else if (subSeq == "拖动忍卡") {
        const auto reels = s && s->player ? s->player->reelInfoVec : nullptr;
        const auto first = reels && !reels->empty() ? reels->front() : nullptr;
        // -1 stands for an empty first team slot. Step 10 wants a card with starlv above 1, so one
        // with 1 is passed over; the other steps take it. Step 50 fills another slot, so it
        // refuses the card kind already in the first one and is skipped when that slot is empty.
        // With no fitting card the step is skipped too, as there is nothing to point at.
        const int firstCard = first && first->hasFighter && first->cardItem ? first->cardItem->ItemID() : -1;
        const int i = guideSlot([sequence, firstCard](const GameLogic::ItemPtr& item) {
            auto card = std::dynamic_pointer_cast<GameLogic::FighterCard>(item);
            if (!card || !card->fighter) return false;
            if (sequence == 50 && card->ItemID() == firstCard) return false;
            return card->fighter->starlv > (sequence == 10 ? 1 : 0);
        });
        if (i >= 0 && !(sequence == 50 && firstCard < 0))
            guideMask(slotArt(i), 2, tips);
        else
            Module::SendNotification("FunctionControlerMediator_skipSystemGuide");
    } else if (subSeq == "关闭按钮") {
        // Remembered for onCloseViewHandler, which treats a closing at GUIDE_CLOSE_STEP
        // differently.
        guideStep_ = sequence;
        guideMask(art->getChildByName("CloseBtn"), 0, "");
    } else if (subSeq == "（页签）第二阵位") {
        if (auto tabs = art->getChild<platform::DisplayObjectContainer>("tablist"))
            guideMask(tabs->getChildByName("tab_1"), 0, "");
    } else if (subSeq == "拖动宠物卡") {
        // Only once the pet house's own guide has a recorded step.
        const auto petStep = featureGuides_ ? featureGuides_->recordedStep(D::PetModuleID) : std::nullopt;
        // Looks at the first slot alone: a pet card elsewhere on the page shows no mask.
        if (petStep && *petStep > 0 && std::dynamic_pointer_cast<GameLogic::PetItem>(itemAt(0)))
            guideMask(slotArt(0), 2, tips);
    }
}

// Closing at the guide's close step saves the guide and goes on to the pet module if the player
// has it; any other closing asks for the upgrade effect. What is needed afterwards is copied into
// locals first, because the base call may destroy this view and the last line must not touch a
// member.
void RoleBagView::onCloseViewHandler() {
    const bool closeStep = guideStep_ == GUIDE_CLOSE_STEP;
    guideStep_ = 0;
    auto s = viewSharedData();
    const bool pets = s && s->hasFunction(D::PetModuleID);
    Module::SendNotification(closeStep ? "FunctionControlerMediator_saveSystemGuide"
                                       : "UpgradeMediator_showUpgradeEffect");
    unregisterGuide();
    basic::BasicView::onCloseViewHandler();  // the bag closes: this view may be gone
    if (closeStep && pets && !Module::IsOpenModule(D::PetModule)) Module::OpenModule(D::PetModule);
}

}  // namespace roleBag
