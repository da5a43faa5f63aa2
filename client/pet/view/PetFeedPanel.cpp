/*
 * Runs the pet feeding panel: contract cells, the pager of team pets and the skill slots of the
 * pet on the current page. Server state enters through updateContractCell, which stores the cells,
 * redraws them, refreshes pets and skills, and passes the new offer to an open contract popup.
 * From then on a timer calls tick, which counts cooldowns down and switches two of the buttons.
 * Presses go the other way: most ask a message box, check the gold and send a request, and the
 * cells change only when a new state arrives. Callbacks that can outlive the panel hold a token
 * from alive_, which release revokes before taking the parts down.
 */
#include "client/pet/view/PetFeedPanel.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetRules.h"
#include "client/pet/net/PetRequests.h"
#include "client/pet/net/PetRoomMessages.h"
#include "client/pet/view/PetCardCellView.h"
#include "client/pet/view/PetFeedReelItem.h"
#include "client/pet/view/PetHandbookView.h"
#include "client/pet/view/PetSkillView.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/SlidePage.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Filters.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Timer.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace pet {

using GameLogic::mathext;
using utils::Module;

namespace {

constexpr int WARN_ALL_TOP = 1506;
constexpr int BOX_RAISE = 2703;
constexpr int BOX_CLEAR_ONE = 200;
constexpr int BOX_OPEN = 2701;
constexpr int BOX_NO_PET = 3002;
constexpr int BOX_CLEAR_ALL = 2717;
constexpr int BOX_LOCK_ITEMS = 3104;
constexpr int BOX_CHARGE = 3000;
constexpr int TEXT_GOLD = 103;

std::shared_ptr<platform::DisplayObjectContainer> child(const std::shared_ptr<platform::DisplayObjectContainer>& p,
                                                        const std::string& name) {
    // A null parent gives a null child, so lookups can be chained and tested once at the end.
    return p ? p->getChild<platform::DisplayObjectContainer>(name) : nullptr;
}

// Missing art is passed over, so a skin lacking one of the named parts still works.
void show(const std::shared_ptr<platform::DisplayObjectContainer>& p, const char* name, bool on) {
    if (!p) return;
    if (auto o = p->getChild<platform::DisplayObject>(name)) o->setVisible(on);
}

}  // namespace

// Builds the whole panel from the art and the reels known now. Without art it stops at once,
// leaving no timer, buttons or pages, which is why later code tests those for null.
PetFeedPanel::PetFeedPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, PetMediator& mediator)
    : _ui(std::move(ui)), mediator_(mediator) {
    if (!_ui) return;
    // Handlers capture the bare panel, so they must not outlive it: release removes them by the
    // same ListenerKey. Missing art simply leaves the name out of buttons_.
    auto makeButton = [this](const char* name, std::string_view event, std::function<void()> handler) {
        auto skin = child(_ui, name);
        if (!skin) return;
        auto b = std::make_shared<zek::TouchButton>(skin);
        b->addEventListener(event, platform::ListenerKey(this), [handler](platform::Event&) { handler(); });
        buttons_[name] = b;
    };
    makeButton("buy", platform::MouseEvent::CLICK, [this] { pressRaise(); });
    makeButton("handbook", platform::MouseEvent::CLICK, [this] { pressHandbook(); });
    for (std::size_t i = 0; i < skillArt_.size(); ++i) {
        skillArt_[i] = child(_ui, "skill_" + std::to_string(i + 1));
        if (!skillArt_[i]) continue;
        show(skillArt_[i], "smallLock", false);
        skillArt_[i]->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                       [this, i](platform::Event&) { pressSkill(static_cast<int>(i)); });
    }
    timer_ = std::make_shared<platform::Timer>(1000, 0);
    timer_->addEventListener("timer", platform::ListenerKey(this), [this](platform::Event&) { tick(); });
    // Ticking starts before any server state is here; tick returns early until hasInfo_ is set.
    timer_->start();
    for (std::size_t i = 0; i < cellArt_.size(); ++i) {
        cellArt_[i] = child(_ui, "contract_" + std::to_string(i + 1));
        if (!cellArt_[i]) continue;
        if (auto bottom = cellArt_[i]->getChild<platform::MovieClip>("buttom")) bottom->gotoAndStop(1);
        show(cellArt_[i], "timeLeave", false);
        // The whole cell takes the touch; a cell reacts only while it is enabled (pressCell).
        cellArt_[i]->setMouseChildren(false);
        cellArt_[i]->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                      [this, i](platform::Event&) { pressCell(static_cast<int>(i)); });
    }
    makeButton("f1Btn", zek::TouchButton::RELEASE, [this] { page(-1); });
    makeButton("f2Btn", zek::TouchButton::RELEASE, [this] { page(1); });
    makeButton("clearCDBtn", zek::TouchButton::RELEASE, [this] { pressClearAll(); });
    makeButton("batchFeedBtn", zek::TouchButton::RELEASE, [this] { pressBatchFeed(); });
    // Both stay off until tick has a contract state to judge them by.
    for (const char* name : {"clearCDBtn", "batchFeedBtn"})
        if (auto* b = button(name)) b->setEnabled(false);
    openLockTf_ = _ui->getChild<platform::TextField>("openLock");
    chakelaTf_ = _ui->getChild<platform::TextField>("chakelaTf");

    auto proxy = mediator_.petProxy();
    const auto reels = proxy ? proxy->reels() : std::vector<std::shared_ptr<GameLogic::ReelInfo>>{};
    if (auto window = _ui->getChild<platform::DisplayObject>("winMc")) {
        pager_ = zek::SlidePage::create(window, "scroll_horizontal", mediator_.tutorial());
        const auto pets = proxy ? proxy->reelPets() : PetList{};
        for (std::size_t i = 0; i < reels.size(); ++i) {
            auto art = mediator_.picker ? mediator_.picker->getSprite("PetFeed_reelItem") : nullptr;
            // Stops at the first missing page art, so entries_ can be shorter than the reel list;
            // updatePetCar therefore loops over entries_ and not over the pets.
            if (!art) break;
            art->setName("reelItem_" + std::to_string(i));
            auto entry = std::make_shared<PetFeedReelItem>(art, proxy.get());
            entry->updateData(i < pets.size() ? pets[i] : nullptr, static_cast<int>(i), 0, false);
            pager_->addPage(art);
            entries_.push_back(std::move(entry));
        }
        pager_->addEventListener(zek::SlidePageEvent::SLIDE, platform::ListenerKey(this), [this](platform::Event&) {
            if (!pager_) return;
            const int index = pager_->index();
            // The pager counts from 0 and _currPage from 1. When an arrow started the slide,
            // showPage has already set _currPage, so index 1 with _currPage 2 needs no second
            // redraw; a slide made on the pager itself goes on to showPage.
            if (index + 1 == _currPage) {
                utils::LoadingBar::hide();
                return;
            }
            showPage(index, false);
            tick();
            // The bar is taken down on both paths, whether or not the page changed.
            utils::LoadingBar::hide();
        });
    }
    _currPage = 1;
    // Counts reels, not built pages. With no reels both arrows are off and showPage rejects every
    // index, although _currPage is 1.
    _totalPage = static_cast<int>(reels.size());
    if (auto* b = button("f1Btn")) b->setEnabled(false);
    if (auto* b = button("f2Btn")) b->setEnabled(_totalPage > 1);
}

PetFeedPanel::~PetFeedPanel() { release(); }

// Gives null for a button whose art was missing and, after release, for every name, so callers
// test the result.
zek::TouchButton* PetFeedPanel::button(const char* name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.get();
}

std::shared_ptr<platform::DisplayObjectContainer> PetFeedPanel::cellArt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < cellArt_.size() ? cellArt_[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

bool PetFeedPanel::visible() const { return _ui && _ui->visible(); }
void PetFeedPanel::setVisible(bool v) {
    if (_ui) _ui->setVisible(v);
}

std::int64_t PetFeedPanel::now() const { return GameLogic::GlobalTimeManager::Instance().getCurServerTime(); }

// Counts as 0 while there is no player data, so payGold then lets through only prices of 0 or
// less.
int PetFeedPanel::gold() const {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->gold : 0;
}

int PetFeedPanel::bagCount(int itemId) const {
    auto proxy = mediator_.petProxy();
    auto store = proxy ? proxy->store() : nullptr;
    return store ? store->getRolBagItemNumAt(itemId) : 0;
}

std::shared_ptr<GameLogic::PetItem> PetFeedPanel::petItem() const {
    auto proxy = mediator_.petProxy();
    return proxy ? proxy->getCurReelPets() : nullptr;
}

// Runs send at once when the gold covers the price: 500 gold pays 500, while 499 opens the charge
// box, which leads to the mall. Callers come here from a confirmed box, so the gold is the amount
// held at that moment.
void PetFeedPanel::payGold(int price, const std::function<void()>& send) {
    if (price <= gold()) {
        send();
        return;
    }
    mathext::openMessageBox(BOX_CHARGE, mathext::BoxParams{std::any(price), std::any(1)}, true,
                            [](int) { Module::OpenModule(utils::ModuleDefined::MallModule); });
}

// ---------------------------------------------------------------- contract cells

void PetFeedPanel::updateContractCell(const ReciveContractInfo& info) {
    // Hidden before the test below, so an answer without cells still takes the loading bar down.
    utils::LoadingBar::hide();
    if (!info.contractVecCell) return;  // an empty state leaves the cells as they are
    _freshCount = info.freshCount;
    _conType = info.conType;
    _isFirst = info.isFirst;
    std::vector<ContractCell> next = *info.contractVecCell;
    // The loops here and in tick use a cell's index on cellArt_ too, so extra cells are cut off to
    // keep that index in range.
    if (next.size() > cellArt_.size()) next.resize(cellArt_.size());
    rules::applyEnableChain(next);
    // Read before hasInfo_ is set: on the first state every cell counts as changed and gets its
    // level frame.
    const bool first = !hasInfo_;
    const std::vector<ContractCell> before = std::move(cells_);
    cells_ = std::move(next);
    hasInfo_ = true;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // The level frame is set only when the level differs from the last state; a cell that was
        // not in the old list counts as changed.
        const bool levelChanged = first || i >= before.size() || before[i].level != cells_[i].level;
        if (levelChanged && cellArt_[i])
            if (auto bottom = cellArt_[i]->getChild<platform::MovieClip>("buttom"))
                bottom->gotoAndStop(std::clamp(cells_[i].level, 1, rules::MAX_CELL_LEVEL));
        showCellState(i);
    }
    // The open popup gets the new offer for the cell pressed last; this is how the answer to its
    // refresh or direct request reaches it.
    if (fresh_ && !fresh_->released()) fresh_->updateCellCard(petItem(), cells_, _conType, _freshCount, lastCell_);
    if (auto* b = button("buy"))
        b->setEnabled(cells_.size() == static_cast<std::size_t>(rules::CONTRACT_NUM) &&
                      std::all_of(cells_.begin(), cells_.end(), [](const ContractCell& c) { return c.open; }));
    updatePetCar();
    // Must follow updatePetCar, which refills shownSkills_; tick reads that list to switch the
    // batch feed button.
    tick();
}

// The one place that makes the countdown visible: tick updates its text and hides it at zero, but
// does not show it again.
void PetFeedPanel::showCellState(std::size_t i) {
    auto& art = cellArt_[i];
    if (!art) return;
    const ContractCell& c = cells_[i];
    show(art, "lock", !c.open);
    const bool cooling = rules::isCooling(c, now());
    auto leave = child(art, "timeLeave");
    if (leave) {
        leave->setVisible(cooling);
        if (auto t = leave->getChild<platform::TextField>("timetext"))
            t->setText(rules::countDown(rules::remaining(c, now())));
    }
}

// Takes the time once, so the cells in a pass are judged against the same moment. The clear button
// needs a cooling cell; batch feeding needs an empty contract cell and a current pet with a skill
// list.
void PetFeedPanel::tick() {
    if (!hasInfo_) return;
    const std::int64_t t = now();
    bool anyCooling = false;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const auto left = rules::remaining(cells_[i], t);
        auto leave = child(cellArt_[i], "timeLeave");
        if (leave) {
            if (auto text = leave->getChild<platform::TextField>("timetext")) text->setText(rules::countDown(left));
            if (left <= 0) leave->setVisible(false);
        }
        anyCooling = anyCooling || rules::isCooling(cells_[i], t);
    }
    if (auto* b = button("clearCDBtn")) b->setEnabled(anyCooling);
    if (auto* b = button("batchFeedBtn")) b->setEnabled(!shownSkills_.empty() && getEmptyContractNum() > 0);
}

int PetFeedPanel::getEmptyContractNum() const { return hasInfo_ ? rules::emptyContractNum(cells_) : 0; }

// One touch has three meanings, tested in this order: a cooling cell offers to clear its cooldown
// for gold, an open one shows the contract popup, and one not yet open offers to be opened for
// gold.
void PetFeedPanel::pressCell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return;
    const ContractCell& c = cells_[static_cast<std::size_t>(index)];
    if (!c.enable) return;
    auto proxy = mediator_.petProxy();
    auto row = proxy ? proxy->getContractPlace(c.pos) : nullptr;
    // Remembered so that updateContractCell can tell the popup which cell its offer belongs to.
    lastCell_ = index;
    // Copied because c refers into cells_, which a new state replaces while the message box is
    // still open.
    const int pos = c.pos;
    auto alive = alive_.watch();
    if (rules::isCooling(c, now())) {
        // The price is fixed at the press: the box shows it and payGold checks the same amount,
        // even if the cooldown has run on meanwhile.
        const int price = static_cast<int>(rules::clearOnePrice(rules::remaining(c, now()), row ? row->clearCd : 0));
        mathext::openMessageBox(
            BOX_CLEAR_ONE,
            mathext::BoxParams{std::any(std::to_string(price) + utils::CommonUtils::GetUiTipsText(TEXT_GOLD)),
                               std::any(1)},
            true, [this, alive, price, pos](int) {
                if (alive.expired()) return;
                payGold(price, [pos] {
                    // Clearing a cooldown and opening a cell use the same message type; only the
                    // id tells them apart.
                    NewReqBuyPetCardCellProtocol request(PetRoomIds::RequestLevelUpCell, pos);
                    GameLogic::SocketConnection::sendBin(request);
                    utils::LoadingBar::show(true);
                });
            });
        return;
    }
    if (c.open) {
        auto pet = petItem();
        // Without a pet on the current page there is nothing to feed, so the box leads to page 1
        // of the mall.
        if (!pet) {
            mathext::openMessageBox(BOX_NO_PET, std::nullopt, true, [](int) {
                Module::OpenOrClose(utils::ModuleDefined::MallModule, com::makeRecord({{"page", 1}}));
            });
            return;
        }
        if (fresh_) fresh_->release();
        auto art = mediator_.picker ? mediator_.picker->getSprite("fresh_ui") : nullptr;
        if (art) art->setName("fresh_ui");
        fresh_ = basic::BasicView::create<PetCardCellView>(
            std::static_pointer_cast<PetMediator>(mediator_.shared_from_this()), art);
        fresh_->onReleased = [this, alive, popup = std::weak_ptr<PetCardCellView>(fresh_)] {
            // Compares identities, so an older popup that reports its release late cannot drop a
            // newer one from fresh_.
            if (!alive.expired() && fresh_ == popup.lock()) fresh_.reset();
        };
        fresh_->show();
        // The popup receives the offer already known here, since opening it sends no request for
        // one.
        fresh_->updateCellCard(pet, cells_, _conType, _freshCount, index);
        Module::SendNotification("FunctionControlerMediator_nextSysGuide");
        return;
    }
    const int price = row ? row->open : 0;
    mathext::openMessageBox(BOX_OPEN, mathext::BoxParams{std::any(price), std::any(1)}, true,
                            [this, alive, price, pos](int) {
                                if (alive.expired()) return;
                                payGold(price, [pos] {
                                    NewReqBuyPetCardCellProtocol request(PetRoomIds::ReqBuyPetCardCell, pos);
                                    GameLogic::SocketConnection::sendBin(request);
                                    utils::LoadingBar::show(true);
                                });
                            });
}

// rules::raiseTarget picks the cell; with no target a warning ends the press. The list index it
// returns and the cell's own pos are kept apart: the costs are looked up by pos.
void PetFeedPanel::pressRaise() {
    const auto target = rules::raiseTarget(cells_);
    if (!target) {
        mathext::openWarning(WARN_ALL_TOP);
        return;
    }
    const ContractCell& c = cells_[*target];
    auto proxy = mediator_.petProxy();
    const auto* costs = proxy ? proxy->getLevelconsuVec(c.pos) : nullptr;
    const int price = costs ? rules::raisePrice(*costs, c.level) : 0;
    auto alive = alive_.watch();
    // Positions count from 0 and the box shows them from 1, so pos 2 is shown as 3.
    mathext::openMessageBox(BOX_RAISE, mathext::BoxParams{std::any(price), std::any(c.pos + 1)}, true,
                            [this, alive, price](int) {
                                if (alive.expired()) return;
                                payGold(price, [] {
                                    // The request carries an id and no cell: the target found
                                    // above serves only the price and the text of the box.
                                    PetAllInfoReqProtocol request(PetRoomIds::RequestLevelUpPetCard);
                                    GameLogic::SocketConnection::sendBin(request);
                                    utils::LoadingBar::show(true);
                                });
                            });
}

// Charges one price for the cooldowns of the whole cell list, worked out at the press; the request
// itself names neither price nor cells.
void PetFeedPanel::pressClearAll() {
    const int price = static_cast<int>(rules::clearAllPrice(cells_, now()));
    auto alive = alive_.watch();
    mathext::openMessageBox(BOX_CLEAR_ALL, mathext::BoxParams{std::any(price)}, true, [this, alive, price](int) {
        if (alive.expired()) return;
        payGold(price, [] {
            utils::LoadingBar::show(true);
            PetClearCDRequest request;
            GameLogic::SocketConnection::sendBin(request);
        });
    });
}

// Only sends the notification; the panel does not build or hold the batch feed popup.
void PetFeedPanel::pressBatchFeed() { Module::SendNotification(PetProxy::OPEN_BATCHFEED); }

void PetFeedPanel::pressHandbook() {
    if (handbook_) handbook_->release();
    auto art = mediator_.picker ? mediator_.picker->getSprite("handbook_ui") : nullptr;
    if (art) art->setName("handbook_ui");
    handbook_ = basic::BasicView::create<PetHandbookView>(
        std::static_pointer_cast<PetMediator>(mediator_.shared_from_this()), art);
    // The view may report its release after this panel is gone or after a newer handbook has
    // replaced it; the token covers the first case, the pointer comparison the second.
    handbook_->onReleased = [this, alive = alive_.watch(), popup = std::weak_ptr<PetHandbookView>(handbook_)] {
        if (!alive.expired() && handbook_ == popup.lock()) handbook_.reset();
    };
    handbook_->show();
}

// ---------------------------------------------------------------- team slots and skills

void PetFeedPanel::updatePetCar() {
    auto proxy = mediator_.petProxy();
    const auto pets = proxy ? proxy->reelPets() : PetList{};
    auto player = utils::CommonUtils::GetPlayer();
    const int chakra = player && player->baseInfo ? player->baseInfo->petChakela : 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->updateData(i < pets.size() ? pets[i] : nullptr, static_cast<int>(i), chakra, _isFirst);
    utils::LoadingBar::hide();
    auto pet = petItem();
    updatePetSkill(pet && pet->pc && pet->pc->skillCell ? *pet->pc->skillCell : std::vector<GameLogic::SkillCell>{});
    updateLockNum();
}

// Shows how many lock items the bag holds. This is not _lockNum, which comes from the pet and is
// compared with that count in doClickUnderStander.
void PetFeedPanel::updateLockNum() {
    if (openLockTf_) openLockTf_->setText(std::to_string(bagCount(PetProxy::LOCK_ITEM)));
    auto player = utils::CommonUtils::GetPlayer();
    if (chakelaTf_) chakelaTf_->setText(std::to_string(player && player->baseInfo ? player->baseInfo->petChakela : 0));
}

// Drops the digit panel as well as destroying it, so a repeated call, as from release, does not
// destroy it twice.
void PetFeedPanel::clearSkillSlot(std::size_t i) {
    if (digits_[i]) digits_[i]->destory();
    digits_[i].reset();
    if (auto icon = child(skillArt_[i], "skillIcon")) GameLogic::IconResManager::clearIcon(icon);
}

void PetFeedPanel::updatePetSkill(const std::vector<GameLogic::SkillCell>& cells) {
    // The copy is what pressSkill and tick judge by later, so it has to match the slots drawn
    // here.
    shownSkills_ = cells;
    auto proxy = mediator_.petProxy();
    for (std::size_t i = 0; i < skillArt_.size(); ++i) {
        auto& art = skillArt_[i];
        if (!art) continue;
        // Slots beyond the pet's list are shown locked: with 3 cells, slot 4 and those after it
        // get the big lock and lose their icon and glow.
        if (i >= cells.size()) {
            show(art, "bigLock", true);
            show(art, "smallLock", false);
            art->setFilters({});
            clearSkillSlot(i);
            continue;
        }
        const auto& c = cells[i];
        art->setVisible(true);
        show(art, "bigLock", !c.open);
        show(art, "smallLock", c.lock);
        if (!c.open)
            art->setFilters({mathext::makeGlowFilter(0, 3, 3, 200)});
        else
            art->setFilters({});
        // The old icon and digits go first, so redrawing a slot does not stack new digits over old
        // ones.
        clearSkillSlot(i);
        // A skillid of 0 marks an empty slot, which stays without icon or digits even when it is
        // open.
        if (c.skillid != 0) {
            auto icon = child(art, "skillIcon");
            if (icon) {
                GameLogic::IconResManager::loadIcon(proxy ? proxy->getSkillIcon(c.skillid) : 0, icon);
                digits_[i] = std::make_unique<GameLogic::DigitPanel>(c.skillid, icon, mediator_.art());
                digits_[i]->setDigit();
            }
        }
    }
    auto pet = petItem();
    // Refreshed together with the slots, so a page change also changes the count that
    // doClickUnderStander compares with the bag.
    _lockNum = pet && pet->pc ? pet->pc->lockNum : 0;
}

void PetFeedPanel::pressSkill(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shownSkills_.size()) return;
    const auto& cell = shownSkills_[static_cast<std::size_t>(index)];
    // Locked and empty slots do not react; the popup needs a skill to show.
    if (!cell.open || cell.skillid == 0) return;
    auto pet = petItem();
    if (!pet) return;
    // True when no open slot is empty: open slots with skills 11 and 12 give true, while 11 and 0
    // give false. Slots that are not open do not count.
    const bool permission = std::none_of(shownSkills_.begin(), shownSkills_.end(),
                                         [](const GameLogic::SkillCell& c) { return c.open && c.skillid == 0; });
    if (skill_) skill_->release();
    auto art = mediator_.picker ? mediator_.picker->getSprite("petskill_viewui") : nullptr;
    if (art) art->setName("petskill_viewui");
    skill_ = basic::BasicView::create<PetSkillView>(std::static_pointer_cast<PetMediator>(mediator_.shared_from_this()),
                                                    art);
    skill_->onReleased = [this, alive = alive_.watch(), popup = std::weak_ptr<PetSkillView>(skill_)] {
        if (!alive.expired() && skill_ == popup.lock()) skill_.reset();
    };
    skill_->show();
    skill_->updateItem(pet, cell, permission);
}

// Compares the pet's lock count with the lock items in the bag. Any shortfall leads to a box
// offering to buy the missing ones, its gold being the shortfall times LOCK_ITEM_GOLD; otherwise
// the request goes out directly.
void PetFeedPanel::doClickUnderStander(const std::shared_ptr<GameLogic::PetItem>& pet) {
    if (!pet) return;
    const int held = bagCount(PetProxy::LOCK_ITEM);
    const int shortfall = rules::understandShortfall(_lockNum, held);
    if (shortfall > 0) {
        auto alive = alive_.watch();
        mathext::openMessageBox(
            BOX_LOCK_ITEMS,
            mathext::BoxParams{std::any(_lockNum), std::any(shortfall), std::any(shortfall * PetProxy::LOCK_ITEM_GOLD)},
            true, [this, alive](int) {
                if (alive.expired()) return;
                // Looked up again on confirming, because the page, and with it the pet, may have
                // changed while the box was open.
                auto current = petItem();
                if (!current) return;
                RequestBuyLockSkillItemProtocol request(current->Guid(), true, 0);
                GameLogic::SocketConnection::sendBin(request);
            });
        return;
    }
    onComfirmUnderStand(0);
}

// Acts on the pet that is current now, not on one handed over, and ignores the box id; the direct
// call passes 0.
void PetFeedPanel::onComfirmUnderStand(int /*boxId*/) {
    auto pet = petItem();
    if (!pet) return;
    PetLevelUpReqProtocol request(pet->Guid());
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show(true);
}

// ---------------------------------------------------------------- paging

void PetFeedPanel::showPage(int index, bool animate) {
    if (index < 0 || index >= _totalPage) return;
    // Set before the pager moves, so that its SLIDE event finds the page already current and does
    // not redraw it.
    _currPage = index + 1;
    // Comes before petItem() below, which asks the proxy for the current reel's pet.
    if (auto proxy = mediator_.petProxy()) proxy->setCurReelIndex(index);
    if (auto* b = button("f1Btn")) b->setEnabled(_currPage > 1);
    if (auto* b = button("f2Btn")) b->setEnabled(_currPage < _totalPage);
    if (animate && pager_) pager_->setIndex(index);
    auto pet = petItem();
    updatePetSkill(pet && pet->pc && pet->pc->skillCell ? *pet->pc->skillCell : std::vector<GameLogic::SkillCell>{});
}

// Moves by one page and ignores a step past either end: on page 2 of 3, a step of 1 gives target 3
// and calls showPage(2, true).
void PetFeedPanel::page(int step) {
    const int target = _currPage + step;
    if (target < 1 || target > _totalPage) return;
    showPage(target - 1, true);
    updatePetCar();
}

// Can be called early and again from the destructor; released_ turns the later calls into no-ops.
void PetFeedPanel::release() {
    if (released_) return;
    released_ = true;
    // Comes before the popups are released: their onReleased hooks then find the token expired and
    // leave the pointers to the resets below. Message boxes still open also do nothing when
    // confirmed.
    alive_.revoke();
    // The tick handler holds a bare pointer to the panel, so the timer is stopped and its listener
    // removed before the parts that tick uses are taken down.
    if (timer_) {
        timer_->stop();
        timer_->removeEventListenersOf(this);
        timer_.reset();
    }
    if (fresh_) fresh_->release();
    if (skill_) skill_->release();
    if (handbook_) handbook_->release();
    fresh_.reset();
    skill_.reset();
    handbook_.reset();
    // The art is held through shared pointers and can outlive the panel, so listeners that capture
    // this have to be taken off it.
    for (auto& art : cellArt_)
        if (art) art->removeEventListenersOf(this);
    for (auto& [name, b] : buttons_) {
        b->removeEventListenersOf(this);
        b->destroy();
    }
    buttons_.clear();
    for (auto& e : entries_) e->destroy();
    entries_.clear();
    if (pager_) {
        pager_->removeEventListenersOf(this);
        pager_->destory();
        pager_.reset();
    }
    for (std::size_t i = 0; i < skillArt_.size(); ++i) {
        // Runs for every slot, including those without art: the digit panel is tested on its own
        // and a missing icon is skipped.
        clearSkillSlot(i);
        if (skillArt_[i]) skillArt_[i]->removeEventListenersOf(this);
    }
}

}  // namespace pet
