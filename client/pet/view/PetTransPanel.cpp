/*
 * Transforms a chosen pet into another species, one step per press or repeatedly until a target
 * species comes up. A tap on a bag cell or a drop on the drag area leads to choose(), which makes
 * that pet the main one. The transform handlers send a request, and update() takes the changed
 * pet, stores it in the bag list and, during an automatic run, sends the next request. The flags
 * _auto, _stop and siInauto carry the run between these calls. PetLabel draws one species cell,
 * and TargetPetView is a popup of such cells that reports the picked species by notification.
 */
#include "client/pet/view/PetTransPanel.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetRules.h"
#include "client/pet/net/PetRequests.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace pet {

using GameLogic::mathext;
using utils::Module;

namespace {

constexpr int WARN_NO_TARGET = 2700;
constexpr int WARN_SAME_SPECIES = 2710;
constexpr int BOX_SKILLS = 3100;
constexpr std::uint32_t TRANS_CREATURE_PICTURE = 99006;
constexpr int TRANS_FROM_EXCHANGERENKA = 11;
// Where the fog rests when the art names no "stop" frame.
constexpr int FOG_REST_FRAME = 11;

// A pet without detail data counts as level 0.
int transLevelOf(const GameLogic::PetItem& p) { return p.pc ? p.pc->level : 0; }

void hideChild(const std::shared_ptr<platform::DisplayObjectContainer>& p, const char* name) {
    if (!p) return;
    if (auto o = p->getChild<platform::DisplayObject>(name)) o->setVisible(false);
}

}  // namespace

// ---------------------------------------------------------------- PetLabel

PetLabel::PetLabel(std::shared_ptr<platform::DisplayObjectContainer> cell) : _container(std::move(cell)) {
    // Without a cell the label has no art and no listener, but setPetvo() and setSelect() still
    // record their values.
    if (!_container) return;
    for (const char* name : {"useSp", "numSp", "strengthenSp", "di_mc", "select"}) hideChild(_container, name);
    if (auto type = _container->getChild<platform::MovieClip>("cardType")) {
        type->stop();
        type->setVisible(false);
    }
    // The click is passed on as TAP, so an owner listens to the label and need not know its cell.
    _container->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
        platform::Event tap(TAP);
        dispatchEvent(tap);
    });
}

PetLabel::~PetLabel() { destory(); }

// Null empties the label: the icon is cleared and the cardType mark hidden.
void PetLabel::setPetvo(std::shared_ptr<utils::Petvo> species) {
    _petvo = std::move(species);
    if (!_container) return;
    auto icon = _container->getChild<platform::DisplayObjectContainer>("icon");
    // Art without an "icon" child gets the picture on the cell itself. destory() makes the same
    // choice, so it clears the place that was filled.
    if (!icon) icon = _container;
    if (_petvo) {
        GameLogic::IconResManager::loadIcon(_petvo->petSeq, icon);
    } else {
        GameLogic::IconResManager::clearIcon(icon);
        hideChild(_container, "cardType");
    }
}

void PetLabel::setSelect(bool on) {
    _select = on;
    if (!_container) return;
    if (auto o = _container->getChild<platform::DisplayObject>("select")) o->setVisible(on);
}

// The listener captures this and sits on art that other owners can keep alive, so it has to come
// off before the label dies.
void PetLabel::destory() {
    if (!_container) return;
    _container->removeEventListenersOf(this);
    auto icon = _container->getChild<platform::DisplayObjectContainer>("icon");
    GameLogic::IconResManager::clearIcon(icon ? icon : _container);
}

// ---------------------------------------------------------------- TargetPetView

TargetPetView::TargetPetView(std::shared_ptr<PetMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> ui)
    : PetPopup(std::move(mediator), std::move(ui)) {}

TargetPetView::~TargetPetView() { releaseParts(); }

void TargetPetView::initialize() {
    PetPopup::initialize();
    auto art = ui();
    if (!art) return;
    // A label is made for each place even if the art lacks the cell, which keeps a label's
    // position equal to the place its listener passes to choose().
    for (int i = 0; i < ROW_COL; ++i) {
        itemLabels_.push_back(
            std::make_unique<PetLabel>(art->getChild<platform::DisplayObjectContainer>("target_" + std::to_string(i))));
        itemLabels_.back()->addEventListener(PetLabel::TAP, platform::ListenerKey(this),
                                             [this, i](platform::Event&) { choose(i); });
    }
    if (auto skin = art->getChild<platform::DisplayObjectContainer>("ensure")) {
        confirmBtn_ = std::make_shared<zek::TouchButton>(skin);
        confirmBtn_->addEventListener(zek::TouchButton::RELEASE, platform::ListenerKey(this),
                                      [this](platform::Event&) { confirm(); });
    }
    // The species have to be in the labels first, since choose() ignores a place whose label has
    // none.
    updateContent();
    choose(0);
}

// Fills the labels in list order and empties those past the end: with 3 species, the labels from
// place 3 on get null. Species beyond the last label are not shown.
void TargetPetView::updateContent() {
    const auto all = utils::ConfigResManager::instance().getAllPet();
    for (std::size_t i = 0; i < itemLabels_.size(); ++i) itemLabels_[i]->setPetvo(i < all.size() ? all[i] : nullptr);
    _curpet = all.empty() ? nullptr : all.front();
}

// One label ends up marked, because the loop sets each by comparing it with the place. A place out
// of range or without a species leaves the former choice standing.
void TargetPetView::choose(int place) {
    if (place < 0 || static_cast<std::size_t>(place) >= itemLabels_.size()) return;
    if (!itemLabels_[static_cast<std::size_t>(place)]->petvo()) return;
    for (std::size_t i = 0; i < itemLabels_.size(); ++i) itemLabels_[i]->setSelect(static_cast<int>(i) == place);
    _curpet = itemLabels_[static_cast<std::size_t>(place)]->petvo();
}

// The choice is copied first because release() tears the popup down and makes the panel drop its
// pointer to it. After that only the local copy is used, and the notification goes out with the
// popup already closed.
void TargetPetView::confirm() {
    if (released()) return;
    auto chosen = _curpet;
    release();
    if (chosen) Module::SendNotification(PetProxy::ENSURE_THE_TARGET, chosen);
}

// The listeners capture this, so they come off before the labels and the button are dropped. The
// list and the pointer are left empty, so the destructor's later call has nothing to do.
void TargetPetView::releaseParts() {
    for (auto& l : itemLabels_) {
        l->removeEventListenersOf(this);
        l->destory();
    }
    itemLabels_.clear();
    if (confirmBtn_) {
        confirmBtn_->removeEventListenersOf(this);
        confirmBtn_->destroy();
        confirmBtn_.reset();
    }
}

// ---------------------------------------------------------------- PetTransPanel

PetTransPanel::PetTransPanel(PetMediator& mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : _ui(std::move(ui)), _thisMdiator(mediator), _cdCtrl(std::make_unique<GameLogic::CDControler>(300)) {
    if (!_ui) return;
    _handler = _ui->getChild<platform::MovieClip>("byhands");
    _self = _ui->getChild<platform::MovieClip>("byself");
    if (_handler) {
        // Frame 1 marks the active tab and frame 2 the one that can be tapped, which is what
        // tapTab() tests. The panel therefore starts on the manual tab.
        _handler->gotoAndStop(1);
        _handler->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                   [this](platform::Event&) { tapTab(false); });
    }
    if (_self) {
        _self->gotoAndStop(2);
        _self->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                [this](platform::Event&) { tapTab(true); });
    }
    // Builds a button on a named child and ties its release to a member function. A missing skin
    // gives null, which is why later code tests the button pointers before use.
    auto button = [this](const char* name, void (PetTransPanel::*handler)()) {
        auto skin = _ui->getChild<platform::DisplayObjectContainer>(name);
        if (!skin) return std::shared_ptr<zek::TouchButton>();
        auto b = std::make_shared<zek::TouchButton>(skin);
        b->addEventListener(zek::TouchButton::RELEASE, platform::ListenerKey(this),
                            [this, handler](platform::Event&) { (this->*handler)(); });
        return b;
    };
    _transformBtn = button("transfor", &PetTransPanel::pressTransform);
    _selftransformBtn = button("transforbyself", &PetTransPanel::pressAutoTransform);
    _stoptransformBtn = button("stoptransform", &PetTransPanel::pressStop);
    // No pet is chosen yet; choose() enables both transform buttons.
    if (_transformBtn) _transformBtn->setEnabled(false);
    if (_selftransformBtn) {
        _selftransformBtn->setVisible(false);
        _selftransformBtn->setEnabled(false);
    }
    if (_stoptransformBtn) _stoptransformBtn->setVisible(false);
    _needCoinTf = _ui->getChild<platform::TextField>("needcoinTf");
    _needGoldTf = _ui->getChild<platform::TextField>("needgoldTf");
    _nameTf = _ui->getChild<platform::TextField>("petname");
    _flipPage = std::make_unique<GameLogic::FlipPage>();
    if (auto skin = _ui->getChild<platform::DisplayObjectContainer>("flipPage")) _flipPage->setSkin(skin);
    // _curPage takes the new page before updateBag() runs, so that call finds panel and flipper in
    // step and goes on to draw the cells.
    _flipPage->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, platform::ListenerKey(this),
                                [this](platform::Event&) {
                                    _curPage = _flipPage->currPage();
                                    updateBag(_curPage);
                                });
    for (int i = 0; i < ROW_COL; ++i) {
        auto slot = _ui->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        // Labels are added for absent slots too, so that index i keeps meaning cell i. Only slots
        // that exist get listeners.
        itemLabels_.push_back(std::make_unique<GameLogic::ItemLabel>(slot, 0, i));
        if (!slot) continue;
        // A click selects through tapCell(), while pressing down starts a possible drag through
        // pressCell().
        slot->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                               [this, i](platform::Event&) { tapCell(i); });
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this),
                               [this, i](platform::Event&) { pressCell(i); });
    }
    _targetItem = std::make_unique<PetLabel>(_ui->getChild<platform::DisplayObjectContainer>("target"));
    _targetItem->addEventListener(PetLabel::TAP, platform::ListenerKey(this),
                                  [this](platform::Event&) { tapTarget(); });
    if (auto icon = _ui->getChild<platform::DisplayObjectContainer>("petmainIcon")) icon->setMouseEnabled(false);
    placeEffects();
    // The pets are fetched here, again when the panel is shown and when updateBag() gets -1. In
    // between, update() swaps the changed pet into the list itself.
    auto proxy = _thisMdiator.petProxy();
    _items = proxy ? proxy->allPets() : PetList{};
    updateBag(1);
}

PetTransPanel::~PetTransPanel() { release(); }

void PetTransPanel::placeEffects() {
    if (auto clip = _ui->getChild<platform::MovieClip>("smalleffect")) {
        clip->setMouseEnabled(false);
        {
            // Played as captured frames in the clip's place; it stops at its
            // end and rests on its first frame.
            _bmdclip = com::BmdClip::create(clip, false, "pet_trans_smalleffect");
            _bmdclip->setPosition(clip->x(), clip->y());
            _bmdclip->setMouseEnabled(false);
            _bmdclip->setMouseChildren(false);
            _bmdclip->callback = [](com::BmdClip& c) { c.gotoAndStop(1); };
            _bmdclip->gotoAndStop(1);
            clip->setVisible(false);
            _ui->addChild(_bmdclip);
        }
    }
    _flogeffect = _thisMdiator.picker ? _thisMdiator.picker->getMovieClip("flog_effect") : nullptr;
    if (!_flogeffect) return;
    // A frame labelled "stop" sets the rest frame, otherwise FOG_REST_FRAME does. The clamp keeps
    // it inside the clip: 11 in a clip of 8 frames becomes 8.
    int rest = FOG_REST_FRAME;
    for (const auto& [label, frame] : _flogeffect->currentLabels())
        if (label == "stop") rest = frame;
    rest = std::clamp(rest, 1, _flogeffect->totalFrames());
    // The clip holds this script, so a shared pointer inside it would keep the clip alive through
    // itself.
    auto fog = std::weak_ptr<platform::MovieClip>(_flogeffect);
    _flogeffect->addFrameScript(rest, [fog] {
        if (auto f = fog.lock()) f->stop();
    });
    if (auto at = _ui->getChild<platform::DisplayObject>("fogPos")) _flogeffect->setPosition(at->x(), at->y());
    _flogeffect->setMouseEnabled(false);
    _flogeffect->setMouseChildren(false);
    _flogeffect->gotoAndStop(rest);
    _ui->addChild(_flogeffect);
}

// The small effect restarts from frame 1. The fog goes on from where it rests, and its frame
// script stops it when the playhead reaches the rest frame again.
void PetTransPanel::playEffects() {
    if (_bmdclip) _bmdclip->gotoAndPlay(1);
    if (_flogeffect) _flogeffect->play();
}

// The list index is the number of places on earlier pages plus the cell: cell 1 on page 3 is 2 *
// ROW_COL + 1. A press on an empty cell starts no drag, and neither does one made while siInauto
// is set.
void PetTransPanel::pressCell(int cell) {
    if (siInauto || released_) return;
    const std::size_t at = static_cast<std::size_t>((_curPage - 1) * ROW_COL + cell);
    auto* stage = _ui ? _ui->stage() : nullptr;
    if (at >= _items.size() || !stage) return;
    pressed_ = cell;
    const auto origin = itemLabels_[static_cast<std::size_t>(cell)]->labelContainer()->localToGlobal({0, 0});
    drag_.start(
        *stage, origin.x, origin.y, [this] { dragMove(); }, [this] { releaseDrag(); });
}

// The index is checked again because the list or the page may have changed since the press. The
// follower gets the pet's icon when move() returns true.
void PetTransPanel::dragMove() {
    if (pressed_ < 0 || !drag_.stage()) return;
    const std::size_t at = static_cast<std::size_t>((_curPage - 1) * ROW_COL + pressed_);
    if (drag_.move() && at < _items.size()) GameLogic::IconServices::icon(_items[at]->Icon(), drag_.follower());
}

// Stage and pointer position are read before the drag is stopped and forgotten, since the stage
// comes from the drag object. pressed_ is cleared at once, so a further move finds no cell. Only a
// drop on "dragArea" selects the pet; anywhere else the former choice stays.
void PetTransPanel::releaseDrag() {
    const int cell = pressed_;
    pressed_ = -1;
    auto* stage = drag_.stage();
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    drag_.stop();
    drag_.forget();
    if (cell < 0 || !stage || siInauto) return;
    if (!GameLogic::pointOn(_ui->getChild<platform::DisplayObject>("dragArea").get(), stage, x, y)) return;
    const std::size_t at = static_cast<std::size_t>((_curPage - 1) * ROW_COL + cell);
    if (at >= _items.size()) return;
    // The highlight comes off the old cell before _curLabel changes, because afterwards nothing
    // tells which cell had it.
    if (_curLabel >= 0) itemLabels_[static_cast<std::size_t>(_curLabel)]->removeGlassIcon();
    _curLabel = cell;
    choose(static_cast<int>(at));
}

bool PetTransPanel::visible() const { return _ui && _ui->visible(); }

// Showing fetches the pets anew and keeps the page if it still exists, else goes back to page 1.
// Hiding forgets the main pet, the target and the run. With no main pet, update() ignores an
// answer that still comes in.
void PetTransPanel::setVisible(bool v) {
    if (!_ui) return;
    _ui->setVisible(v);
    if (v) {
        auto proxy = _thisMdiator.petProxy();
        _items = proxy ? proxy->allPets() : PetList{};
        // The division rounds up, so one pet more than ROW_COL needs two pages. An empty bag still
        // counts as one page.
        const int pages = std::max<int>(1, static_cast<int>((_items.size() + ROW_COL - 1) / ROW_COL));
        updateBag(_curPage <= pages ? _curPage : 1);
        return;
    }
    if (_curLabel >= 0) itemLabels_[static_cast<std::size_t>(_curLabel)]->removeGlassIcon();
    _curLabel = -1;
    _mainTransform.reset();
    target_.reset();
    if (_targetItem) _targetItem->setPetvo(nullptr);
    if (_nameTf) _nameTf->setText("");
    if (_needCoinTf) _needCoinTf->setText("");
    if (_needGoldTf) _needGoldTf->setText("");
    if (auto icon = _ui->getChild<platform::DisplayObjectContainer>("petmainIcon"))
        GameLogic::IconResManager::clearIcon(icon);
    if (_transformBtn) _transformBtn->setEnabled(false);
    if (_selftransformBtn) _selftransformBtn->setEnabled(false);
    _auto = false;
    siInauto = false;
    if (_stoptransformBtn) _stoptransformBtn->setVisible(false);
    // A run hides the start button, so on the automatic tab it is brought back for the next time
    // the panel is shown.
    if (automatic_ && _selftransformBtn) _selftransformBtn->setVisible(true);
}

std::string PetTransPanel::coinText() const { return _needCoinTf ? _needCoinTf->text() : std::string(); }
std::string PetTransPanel::goldText() const { return _needGoldTf ? _needGoldTf->text() : std::string(); }

// Without player data this is 0, which update() treats as an empty purse.
int PetTransPanel::playerCoins() const {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->silver : 0;
}
int PetTransPanel::playerGold() const {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->gold : 0;
}

// Page -1 means fetch the pets again and stay on the current page. The page is then clamped to
// those that exist: with 4 pages, 9 becomes 4 and 0 becomes 1.
void PetTransPanel::updateBag(int page) {
    if (page == -1) {
        auto proxy = _thisMdiator.petProxy();
        _items = proxy ? proxy->allPets() : PetList{};
        page = _curPage;
    }
    const int pages = std::max<int>(1, static_cast<int>((_items.size() + ROW_COL - 1) / ROW_COL));
    _curPage = std::clamp(page, 1, pages);
    if (_flipPage && (_flipPage->totalPage() != pages || _flipPage->currPage() != _curPage)) {
        _flipPage->setTotalPage(pages);
        // Moving the flipper makes its CHANGE_PAGE listener call this method again. By then both
        // agree on the page, so the inner call draws the cells and this one leaves.
        if (_flipPage->currPage() != _curPage) {
            _flipPage->setCurrPage(_curPage);
            return;  // the page change draws
        }
    }
    for (int i = 0; i < ROW_COL; ++i) {
        auto& l = itemLabels_[static_cast<std::size_t>(i)];
        // Reset comes before the range test, so a cell past the end of the list keeps nothing of
        // the page shown before.
        l->reset();
        const std::size_t at = static_cast<std::size_t>((_curPage - 1) * ROW_COL + i);
        if (at >= _items.size()) continue;
        l->setItemVo(_items[at]);
        if (_items[at]->worn >= 1)
            l->addEquipIcon(_thisMdiator.picker ? _thisMdiator.picker->getBitmap("equip_icon") : nullptr);
    }
}

void PetTransPanel::tapCell(int cell) {
    if (siInauto) return;
    const std::size_t at = static_cast<std::size_t>((_curPage - 1) * ROW_COL + cell);
    auto pet = at < _items.size() ? _items[at] : nullptr;
    // A tap on the cell of the pet already chosen sends a notification with the item instead of
    // choosing it again, so no further request goes out.
    if (pet && pet == _mainTransform && cell == _curLabel) {
        Module::SendNotification("const_click_baggrid",
                                 com::makeRecord({{"item", std::static_pointer_cast<GameLogic::Item>(pet)},
                                                  {"fromType", TRANS_FROM_EXCHANGERENKA}}));
        return;
    }
    if (_curLabel >= 0) itemLabels_[static_cast<std::size_t>(_curLabel)]->removeGlassIcon();
    if (!pet) return;
    _curLabel = cell;
    choose(static_cast<int>(at));
}

// Makes the pet at this list index the main one. The highlight goes on _curLabel, so tapCell() and
// releaseDrag() set that first. An index outside the list changes nothing.
void PetTransPanel::choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) return;
    utils::LoadingBar::show(true);
    _mainTransform = _items[static_cast<std::size_t>(index)];
    auto proxy = _thisMdiator.petProxy();
    if (auto icon = _ui->getChild<platform::DisplayObjectContainer>("petmainIcon")) {
        auto species = proxy ? proxy->getPetItem(_mainTransform->ItemID()) : nullptr;
        if (species) GameLogic::IconResManager::loadCreatureIcon(species->petappr, TRANS_CREATURE_PICTURE, icon);
    }
    if (_curLabel >= 0)
        itemLabels_[static_cast<std::size_t>(_curLabel)]->addGlassIcon(
            _thisMdiator.picker ? _thisMdiator.picker->getBitmap("glass_icon") : nullptr);
    if (_transformBtn) _transformBtn->setEnabled(true);
    if (_selftransformBtn) _selftransformBtn->setEnabled(true);
    if (_nameTf) _nameTf->setText(_mainTransform->Name());
    // This is the place in the whole list, not the cell, so update() can put the changed pet back
    // even after the page was turned.
    if (proxy) proxy->curBagIndex = index;
    RequestPetTransformTime request;
    GameLogic::SocketConnection::sendBin(request);
}

// A gold cost in the level's row replaces the coin price, and the price not in use shows as x0.
// With needCoin_ at 150, a transCost of 20 shows x0 coins and x20 gold; a transCost of 0, or no
// row, shows x150 and x0.
void PetTransPanel::showPrices(int level) {
    auto row = utils::ConfigResManager::instance().getPetCompose(level);
    const int gold = row ? row->transCost : 0;
    if (_needCoinTf) _needCoinTf->setText("x" + std::to_string(gold != 0 ? std::int64_t{0} : needCoin_));
    if (_needGoldTf) _needGoldTf->setText("x" + std::to_string(gold));
}

// Turns the transform count into the coin price. That price stands on its own while no pet is
// chosen; with one, showPrices() may replace it by gold.
void PetTransPanel::updateNeedCoinTf(int count) {
    needCoin_ = rules::transformCoin(count);
    if (_needCoinTf) _needCoinTf->setText("x" + std::to_string(needCoin_));
    if (_mainTransform) showPrices(transLevelOf(*_mainTransform));
}

// Null clears the target, as tapTab() does on the way back to the manual tab.
void PetTransPanel::setTarget(const std::shared_ptr<utils::Petvo>& species) {
    target_ = species;
    if (_targetItem) _targetItem->setPetvo(species);
}

// A skillid of 0 marks an empty cell. When this returns true, both transform handlers ask the
// player before they send anything.
bool PetTransPanel::hasSkill() const {
    if (!_mainTransform || !_mainTransform->pc || !_mainTransform->pc->skillCell) return false;
    for (const auto& c : *_mainTransform->pc->skillCell)
        if (c.skillid != 0) return true;
    return false;
}

void PetTransPanel::sendTransform(const std::shared_ptr<GameLogic::PetItem>& pet) {
    if (!pet) return;
    RequestPetTransform request(pet->Guid());
    GameLogic::SocketConnection::sendBin(request);
    _thisMdiator.playCue("pet_zhuanhua_mp3");
}

// The cooldown is entered at the press and not at the box's answer, so another press does nothing
// while State() is not 0.
void PetTransPanel::pressTransform() {
    if (!_mainTransform || !_cdCtrl || _cdCtrl->State() != 0) return;
    _cdCtrl->OnEnter();
    // Runs at once or from the box's callback. The main pet is tested again because hiding the
    // panel while the box is open clears it, and the pet sent is the one that is main by then.
    auto go = [this] {
        if (released_ || !_mainTransform) return;
        utils::LoadingBar::show(true);
        // With _auto off, update() takes the answer as a single step and sends no further request.
        _auto = false;
        sendTransform(_mainTransform);
    };
    if (hasSkill())
        mathext::openMessageBox(BOX_SKILLS, std::nullopt, true, [go](int) { go(); });
    else
        go();
}

void PetTransPanel::pressAutoTransform() {
    if (!_mainTransform) return;
    if (!target_) {
        mathext::openWarning(WARN_NO_TARGET);
        return;
    }
    // A run ends on reaching the target species, so a pet that already has it is turned away.
    if (target_->petSeq == _mainTransform->ItemID()) {
        mathext::openWarning(WARN_SAME_SPECIES);
        return;
    }
    auto start = [this] {
        if (released_ || !_mainTransform) return;
        utils::LoadingBar::show(true);
        _auto = true;
        // A stop left over from an earlier run would end this one at its first answer.
        _stop = false;
        if (_transformBtn) _transformBtn->setVisible(false);
        if (_selftransformBtn) _selftransformBtn->setVisible(false);
        if (_stoptransformBtn) _stoptransformBtn->setVisible(true);
        sendTransform(_mainTransform);
    };
    if (hasSkill())
        mathext::openMessageBox(BOX_SKILLS, std::nullopt, true, [start](int) { start(); });
    else
        start();
}

// The request already sent is not recalled. _auto stays on until the answer reaches update(),
// which sees _stop and ends the run; the buttons change at once.
void PetTransPanel::pressStop() {
    _stop = true;
    if (_selftransformBtn) _selftransformBtn->setVisible(true);
    if (_stoptransformBtn) _stoptransformBtn->setVisible(false);
    if (_transformBtn) _transformBtn->setVisible(false);
}

// Shows the start button of the tab that is active now and clears the run flags. _stop is left as
// it is, since the next start clears it.
void PetTransPanel::endRun() {
    if (_selftransformBtn) _selftransformBtn->setVisible(automatic_);
    if (_stoptransformBtn) _stoptransformBtn->setVisible(false);
    if (_transformBtn) _transformBtn->setVisible(!automatic_);
    _auto = false;
    siInauto = false;
}

// update() is where a run goes on or ends, so a refused step needs its own way out. A single
// transform has no run to end.
void PetTransPanel::refused() {
    if (_auto) endRun();
}

// Takes the pet as it is after a transform. In a run, another step needs three things: no stop was
// pressed, the species is not yet the target, and the price can be paid. Otherwise the run ends.
// Either way the rest of the method plays the effects and shows the new pet.
void PetTransPanel::update(const std::shared_ptr<GameLogic::PetItem>& pet) {
    if (!pet || !_mainTransform) return;
    const int level = transLevelOf(*pet);
    if (target_) {
        // The next step is priced one transform further than the last count.
        if (_auto) needCoin_ += 50;
        auto row = utils::ConfigResManager::instance().getPetCompose(level);
        const int gold = row ? row->transCost : 0;
        // Gold decides if the level's row has a cost, otherwise coins do. If needCoin_ was 100 it
        // is now 150 in a run: a player with 120 coins ends the run, and one with exactly 150 goes
        // on.
        const bool affordable = gold != 0 ? gold <= playerGold() : needCoin_ <= playerCoins();
        if (_auto && !_stop && pet->ItemID() != target_->petSeq && affordable) {
            utils::LoadingBar::show(true);
            // The new pet is passed here because _mainTransform still holds the former one until
            // further down.
            sendTransform(pet);
            // From this first follow-up request on, cell taps and drags are blocked until the run
            // is over.
            siInauto = true;
        } else if (_auto) {
            endRun();
        }
        showPrices(level);
    }
    playEffects();
    auto proxy = _thisMdiator.petProxy();
    const int at = proxy ? proxy->curBagIndex : -1;
    if (at >= 0 && static_cast<std::size_t>(at) < _items.size()) {
        // The list gets the same object that becomes _mainTransform, which tapCell() relies on
        // when it compares the two pointers.
        _items[static_cast<std::size_t>(at)] = pet;
        const int first = (_curPage - 1) * ROW_COL;
        // Only a pet on the page now shown has a cell to redraw. On page 2 the first index is
        // ROW_COL, so list index ROW_COL + 1 is cell 1.
        if (at >= first && at < first + ROW_COL) {
            auto& l = itemLabels_[static_cast<std::size_t>(at - first)];
            l->setItemVo(pet);
        }
    }
    _mainTransform = pet;
    if (auto icon = _ui->getChild<platform::DisplayObjectContainer>("petmainIcon")) {
        auto species = proxy ? proxy->getPetItem(pet->ItemID()) : nullptr;
        if (species) GameLogic::IconResManager::loadCreatureIcon(species->petappr, TRANS_CREATURE_PICTURE, icon);
    }
    if (_nameTf) _nameTf->setText(pet->Name());
    if (_transformBtn) _transformBtn->setEnabled(true);
    if (_selftransformBtn) _selftransformBtn->setEnabled(true);
}

// Acts only on a tab resting at frame 2, so a tap on the active tab changes nothing. The two
// frames are then swapped and the buttons of the new mode shown.
void PetTransPanel::tapTab(bool automatic) {
    auto& tab = automatic ? _self : _handler;
    if (!tab || tab->currentFrame() != 2) return;
    automatic_ = automatic;
    if (_handler) _handler->gotoAndStop(automatic ? 2 : 1);
    if (_self) _self->gotoAndStop(automatic ? 1 : 2);
    if (automatic) {
        if (_transformBtn) _transformBtn->setVisible(false);
        if (_selftransformBtn) _selftransformBtn->setVisible(true);
        if (_stoptransformBtn) _stoptransformBtn->setVisible(false);
        return;
    }
    if (_transformBtn) _transformBtn->setVisible(true);
    if (_selftransformBtn) _selftransformBtn->setVisible(false);
    if (_stoptransformBtn) _stoptransformBtn->setVisible(false);
    // Manual mode has no target. With the run flags off as well, an answer still on its way
    // updates the pet but sends no further request.
    setTarget(nullptr);
    _auto = false;
    siInauto = false;
}

// Opens the species popup on the automatic tab while no run is on. After pressStop(), _auto is
// still set, so the target cannot be changed while the last answer is awaited.
void PetTransPanel::tapTarget() {
    if (!automatic_ || _auto) return;
    if (_targetPetView) _targetPetView->release();
    auto art = _thisMdiator.picker ? _thisMdiator.picker->getSprite("targetpet_ui") : nullptr;
    if (art) art->setName("targetpet_ui");
    // The popup takes a shared pointer but the panel holds only a reference, so the pointer comes
    // from shared_from_this(). The mediator must therefore itself be owned by a shared pointer.
    _targetPetView = basic::BasicView::create<TargetPetView>(
        std::static_pointer_cast<PetMediator>(_thisMdiator.shared_from_this()), art);
    // The popup stores this function, so it holds the popup weakly; a shared pointer would form a
    // cycle. The comparison leaves a newer popup in place when an older one reports its release.
    _targetPetView->onReleased = [this, popup = std::weak_ptr<TargetPetView>(_targetPetView)] {
        if (!released_ && _targetPetView == popup.lock()) _targetPetView.reset();
    };
    _targetPetView->show();
}

// released_ is set first, so the destructor's call returns at once after an earlier release, and
// the callback of the target popup released below leaves _targetPetView alone.
void PetTransPanel::release() {
    if (released_) return;
    released_ = true;
    drag_.stop();
    drag_.forget();
    if (_bmdclip) {
        _bmdclip->callback = nullptr;
        _bmdclip->removeFromParent();
        _bmdclip->release();
        _bmdclip.reset();
    }
    if (_flogeffect && _flogeffect->parent()) _flogeffect->parent()->removeChild(*_flogeffect);
    _flogeffect.reset();
    if (_targetPetView) _targetPetView->release();
    _targetPetView.reset();
    // Pointers to the members let reset() clear the members themselves. The tab clips below only
    // lose their listeners, so copies of their pointers are enough.
    for (auto* b : {&_transformBtn, &_selftransformBtn, &_stoptransformBtn})
        if (*b) {
            (*b)->removeEventListenersOf(this);
            (*b)->destroy();
            b->reset();
        }
    for (auto& c : {_handler, _self})
        if (c) c->removeEventListenersOf(this);
    if (_flipPage) {
        _flipPage->removeEventListenersOf(this);
        _flipPage->destroy();
    }
    // The slots are part of the panel's art, which other owners can keep alive, and their
    // listeners capture this, so these come off before the labels are dropped.
    for (auto& l : itemLabels_) {
        if (l->labelContainer()) l->labelContainer()->removeEventListenersOf(this);
        l->relase();
    }
    itemLabels_.clear();
    if (_targetItem) _targetItem->destory();
    if (_cdCtrl) _cdCtrl->destory();
    // The pet picture was loaded into the art itself, so it has to be cleared there and does not
    // go away with the panel.
    if (_ui)
        if (auto icon = _ui->getChild<platform::DisplayObjectContainer>("petmainIcon"))
            GameLogic::IconResManager::clearIcon(icon);
}

}  // namespace pet
