/*
 * Drives the pet house's frame: initialize finds the currency texts and the tab strip, and each
 * tab change shows one panel and hides the others that exist. Panels are created on first use, so
 * every refresh and guide step checks for a panel before using it. Refreshes pass through here to
 * the feeding panel, with the currency texts updated from the player's data. release ends the
 * panels and the tab strip once, whether it is called directly or by the destructor.
 */
#include "client/pet/PetView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/pet/PetMediator.h"
#include "client/pet/view/PetCardCellView.h"
#include "client/pet/view/PetFeedPanel.h"
#include "client/pet/view/PetFeedReelItem.h"
#include "client/pet/view/PetTransPanel.h"
#include "client/pet/view/PetUpgradePanel.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/text/TextField.h"

namespace pet {

using utils::Module;

// The mediator must not be null: it is dereferenced here. It is copied into the base, not moved,
// because mediator_ is bound from the same pointer afterwards.
PetView::PetView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(mediator, std::move(ui)), mediator_(*mediator) {}

PetView::~PetView() { release(); }

void PetView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    // Without art nothing is built, and tabs_ and the text fields stay null; the later methods
    // test for that.
    if (!art) return;
    // The texts lie in the frame or in its currency boxes.
    auto field = [&art](const char* box, const char* name) {
        auto holder = art->getChild<platform::DisplayObjectContainer>(box);
        auto inBox = holder ? holder->getChild<platform::TextField>(name) : nullptr;
        // A text inside the named box wins; a missing box or a box without the text falls back to
        // the frame itself.
        return inBox ? inBox : art->getChild<platform::TextField>(name);
    };
    goldTf_ = field("goldBox", "goldTf");
    moneyTf_ = field("moneyBox", "moneyTf");
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    tabs_->setCurrIndex(0);
    // The listener is keyed by this view so that release can remove it as a group; the callback
    // captures this and must not outlive the view.
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, platform::ListenerKey(this), [this](platform::Event&) {
        if (tabs_) onTabChange(tabs_->currIndex());
    });
    // The first panel is shown by this direct call, so it does not depend on a tab event being
    // sent for index 0.
    onTabChange(0);
    updateCoinAndGold();
}

// Each of the three blocks handles its own tab, so moving from tab 0 to 2 hides the feeding panel
// in the first block and shows the transform panel in the last. An index outside 0 to 2 hides
// every panel built so far.
void PetView::onTabChange(int index) {
    auto art = ui();
    if (!art) return;
    auto picker = mediator_.picker;
    auto make = [&](const char* symbol) {
        // Without a picker the art is null; the panel is still constructed and only the addChild
        // step is left out.
        auto sprite = picker ? picker->getSprite(symbol) : nullptr;
        if (sprite) sprite->setName(symbol);
        return sprite;
    };
    if (index == 0) {
        // The panel is kept after its first showing, so returning to the tab only toggles
        // visibility and its art is added to the frame once.
        if (!_feedPanel) {
            _feedPanel = std::make_shared<PetFeedPanel>(make("petFeedPanel"), mediator_);
            if (_feedPanel->_ui) art->addChild(_feedPanel->_ui);
        }
        _feedPanel->setVisible(true);
    } else if (_feedPanel) {
        _feedPanel->setVisible(false);
    }
    if (index == 1) {
        if (!_upgradePanel) {
            _upgradePanel = std::make_shared<PetUpgradePanel>(make("petUpgradePanel"), mediator_);
            if (_upgradePanel->ui) art->addChild(_upgradePanel->ui);
        }
        _upgradePanel->setVisible(true);
    } else if (_upgradePanel) {
        _upgradePanel->setVisible(false);
    }
    if (index == 2) {
        if (!_transPanel) {
            _transPanel = std::make_shared<PetTransPanel>(mediator_, make("petTransPanel"));
            if (_transPanel->_ui) art->addChild(_transPanel->_ui);
        }
        _transPanel->setVisible(true);
    } else if (_transPanel) {
        _transPanel->setVisible(false);
    }
    layoutPanels();
}

void PetView::layoutPanels() {
    updateStageSize();
    // The panels' art is drawn in the frame's coordinates: it lies inside the frame's art.
}

void PetView::onQuestionBtnHandler() {
    Module::OpenModule(utils::ModuleDefined::HelpModule, com::makeRecord({{"helpIdx", HELP_INDEX}}));
}

void PetView::onCloseViewHandler() {
    mediator_.closeMediator();
    // Sent after the close and without using a member, so it does not depend on what closing does
    // to this view.
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

void PetView::updatePetCar() {
    // A hidden view skips the refresh, unlike updateLockNum and updateContractCell, which forward
    // regardless of visibility.
    if (!visible()) return;
    updateCoinAndGold();
    if (_feedPanel) _feedPanel->updatePetCar();
}

void PetView::updateCoinAndGold() {
    auto player = utils::CommonUtils::GetPlayer();
    // base is borrowed from player, which stays in scope until both texts are set; without a
    // player or base info both read 0.
    const auto* base = player && player->baseInfo ? player->baseInfo.get() : nullptr;
    if (goldTf_) goldTf_->setText(std::to_string(base ? base->gold : 0));
    if (moneyTf_) moneyTf_->setText(std::to_string(base ? base->silver : 0));
}

void PetView::updateLockNum() {
    if (_feedPanel) _feedPanel->updateLockNum();
}

void PetView::updateContractCell(const ReciveContractInfo& info) {
    if (_feedPanel) _feedPanel->updateContractCell(info);
    updateCoinAndGold();
}

// Guarded by released_, so the destructor can call it again after an explicit release.
void PetView::release() {
    if (released_) return;
    released_ = true;
    // Panels are told to release before the pointers are dropped, because they are shared and
    // another holder could keep one alive past the reset.
    if (_feedPanel) _feedPanel->release();
    if (_upgradePanel) _upgradePanel->release();
    if (_transPanel) _transPanel->release();
    _feedPanel.reset();
    _upgradePanel.reset();
    _transPanel.reset();
    if (tabs_) {
        tabs_->removeEventListenersOf(this);
        tabs_->destroy();
        tabs_.reset();
    }
}

void PetView::guideProcess(const guide::GuideStep& data) {
    auto* tutorial = mediator_.tutorial();
    // The mask is placed in the parent container, so target bounds are measured in the parent's
    // coordinates and not in the view's own.
    auto* host = parent();
    if (!tutorial || !host) return;
    // A non-null first implies that the feeding panel exists and has at least one item; the raw
    // pointer is used only within this call.
    PetFeedReelItem* first =
        _feedPanel && !_feedPanel->petFeedItems().empty() ? _feedPanel->petFeedItems().front().get() : nullptr;
    auto bounds = [host](const std::shared_ptr<platform::DisplayObject>& o) { return o->getBounds(host); };
    auto shown = [](const std::shared_ptr<platform::DisplayObject>& o) { return o && o->visible(); };
    if (data.subSeq == "剧情") {
        // Step 30 shows nothing while the first slot displays nopetMc; other story steps get a
        // mask without a target rectangle, plus the dialogue.
        if (data.sequence == 30 && first && shown(first->nopetMc())) return;
        tutorial->showMask(host, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial->showDialogue(data.tips);
    } else if (data.subSeq == "装备宠物") {
        // The step points at nopetMc while it is shown; otherwise there is nothing to point at and
        // the guide is asked to skip.
        if (first && shown(first->nopetMc()))
            tutorial->showMask(host, {bounds(first->nopetMc()), 0.5, 0, 0, data.tips});
        else
            Module::SendNotification("FunctionControlerMediator_skipSystemGuide");
    } else if (data.subSeq == "食盆") {
        // The first cell is highlighted only when the first slot exists and shows neither nopetMc
        // nor goMallMc.
        if (!first || shown(first->nopetMc()) || shown(first->goMallMc()) || !_feedPanel) return;
        if (auto cell = _feedPanel->cellArt(0)) tutorial->showMask(host, {bounds(cell), 0.5, 0, 0, data.tips});
    } else if (data.subSeq == "喂食确定") {
        auto popup = _feedPanel ? _feedPanel->freshView() : nullptr;
        // The popup exists only at times, so the step shows no mask until both it and its confirm
        // art are there.
        if (popup && popup->sureArt()) tutorial->showMask(host, {bounds(popup->sureArt()), 0.5, 0, 0, data.tips});
    } else if (data.subSeq == "领悟按钮") {
        if (first && first->understandArt())
            tutorial->showMask(host, {bounds(first->understandArt()), 0.5, 0, 0, data.tips});
    }
}

}  // namespace pet
