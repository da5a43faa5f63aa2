/*
 * Draws one fighter's detail screen: a header common to the pages, and panels switched by a tab
 * list. initialize wires the art, and showPanel then sets the fighter, selects a tab and fills the
 * header. fighter_ is the shared state that the pages and the header read, so it is replaced
 * before they are refreshed. A timer steps the level-up effect frame by frame and enables the
 * upgrade panel again when it ends.
 */
#include "client/partnerDetail/PartnerDetailView.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/partnerDetail/view/PartnerPanels.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Timer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace partnerDetail {

namespace {

constexpr int CREATURE_PICTURE = 99006;

}  // namespace

// starlv counts half stars, and the result gives a clip frame per star: 1 for whole, 2 for half, 0
// for hidden. A starlv of 5 gives whole = 2, so stars 0 and 1 get frame 1, star 2 gets frame 2 and
// later ones stay 0. Zero or a negative value hides them all, as a negative remainder is never 1.
std::array<int, PartnerDetailView::STARS> PartnerDetailView::starFrames(int starlv) {
    std::array<int, STARS> frames{};
    const int whole = std::max(0, starlv) / 2;
    for (int i = 0; i < STARS; ++i) {
        if (i < whole)
            frames[static_cast<std::size_t>(i)] = 1;
        else if (i == whole && starlv % 2 == 1)
            frames[static_cast<std::size_t>(i)] = 2;
    }
    return frames;
}

PartnerDetailView::PartnerDetailView(std::shared_ptr<basic::BasicMediator> mediator,
                                     std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

// The timer stops first, since its callback uses this view and the effect clip.
PartnerDetailView::~PartnerDetailView() {
    stopEffect();
    if (auto art = ui())
        if (auto role = art->getChild<platform::DisplayObjectContainer>("role_mc"))
            if (auto avatar = role->getChild<platform::DisplayObjectContainer>("avatarSp"))
                GameLogic::IconServices::clear(*avatar);
}

void PartnerDetailView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    // Without art the panels, tabs and effect stay null, which is why later methods check each of
    // them.
    if (!art) return;
    auto picker = mediator() ? mediator()->picker : nullptr;
    // The panel gets a function instead of a sprite, so each "unlockBag" is fetched when it asks
    // for one; the picker is captured by value.
    property_ = std::make_unique<PartnerPropertyPanel>(art->getChild<platform::DisplayObjectContainer>("attr_ui"),
                                                       [picker]() -> std::shared_ptr<platform::DisplayObjectContainer> {
                                                           return picker ? picker->getSprite("unlockBag") : nullptr;
                                                       });
    upgrade_ = std::make_unique<PartnerUpgradePanel>(art->getChild<platform::DisplayObjectContainer>("upgrade_mc"));
    fetter_ = std::make_unique<PartnerFetterPanel>(art->getChild<platform::DisplayObjectContainer>("jiban_mc"));
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB,
                            [this](platform::Event&) { changeTab(tabs_->currIndex()); });
    // fighter_ is read at the press, so the notification carries the fighter shown at that moment,
    // not the one from setup.
    if (auto go = art->getChildByName("gotoBattleBtn"))
        go->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            utils::Module::SendNotification(COMMAND_PARTNER_GOTOBATTLE, fighter_);
        });
    if (auto hint = art->getChildByName("hintTf")) hint->setVisible(false);
    effect_ = art->getChild<platform::MovieClip>("success_effect");
    if (effect_) {
        effect_->stop();
        effect_->setVisible(false);
    }
}

// fighter_ is set before the tab, because changeTab fills the page from it.
void PartnerDetailView::showPanel(std::shared_ptr<GameLogic::Fighter> fighter, int tab) {
    fighter_ = std::move(fighter);
    const int before = tab_;
    if (tabs_) tabs_->setCurrIndex(tab);  // a new tab raises the change, which shows the page
    // Reopening on the tab already shown raises no change, so the page is filled directly;
    // otherwise it would keep the previous fighter's values. This also covers art without a tab
    // list.
    if (tab_ == before) changeTab(tab);
    fillHeader();
    auto go = ui() ? ui()->getChildByName("gotoBattleBtn") : nullptr;
    utils::Module::SendNotification(SHOW_PANEL,
                                    com::makeRecord({{"uipool", com::makeRecord({{"FighterActivateBtn", go}})}}));
}

void PartnerDetailView::changeTab(int tab) {
    if (tab == 2) {
        // The bonds page does not open here: back to the page shown before.
        const int back = tab_ < 0 ? 0 : tab_;
        if (tabs_) tabs_->setCurrIndex(back);
        GameLogic::mathext::openWarning(WARNING_BONDS);
        return;
    }
    tab_ = tab;
    if (property_) property_->setVisible(tab == 0);
    if (upgrade_) upgrade_->setVisible(tab == 1);
    if (fetter_) fetter_->setVisible(false);
    // Only the page coming into view is filled; the other is refreshed when it is selected.
    if (tab == 0 && property_) property_->updateProperty(fighter_);
    if (tab == 1 && upgrade_) upgrade_->updateUpgrade(fighter_);
}

void PartnerDetailView::fillHeader() {
    auto art = ui();
    if (!art || !fighter_) return;
    auto player = utils::CommonUtils::GetPlayer();
    // Fighters are matched by guid, not by pointer, so a separate copy of the main fighter still
    // counts as the main one.
    const bool isMain = player && player->reelFighter && player->reelFighter->guid == fighter_->guid;
    if (auto go = art->getChildByName("gotoBattleBtn")) go->setVisible(!isMain);
    if (auto mark = art->getChildByName("isBattledBtn")) mark->setVisible(isMain);
    if (auto hint = art->getChildByName("hintTf")) hint->setVisible(false);
    if (auto role = art->getChild<platform::DisplayObjectContainer>("role_mc"))
        if (auto avatar = role->getChild<platform::DisplayObjectContainer>("avatarSp")) {
            // The header is filled on each showPanel and updateUpgrade, so the earlier picture is
            // cleared before the next is placed.
            GameLogic::IconServices::clear(*avatar);
            GameLogic::IconServices::creature(fighter_->appr, CREATURE_PICTURE, *avatar);
        }
    if (auto tf = art->getChild<platform::TextField>("lvTf")) tf->setText(std::to_string(fighter_->level));
    if (auto tf = art->getChild<platform::TextField>("nameTf")) tf->setText(fighter_->name);
    const auto frames = starFrames(fighter_->starlv);
    for (int i = 0; i < STARS; ++i) {
        auto star = art->getChild<platform::MovieClip>("star_" + std::to_string(i));
        if (!star) continue;
        const int frame = frames[static_cast<std::size_t>(i)];
        star->setVisible(frame > 0);
        if (frame > 0) star->gotoAndStop(frame);
    }
}

void PartnerDetailView::unlockTalent(int pos) {
    if (property_) property_->unlockTalent(pos);
}

// Refreshes the upgrade panel and the header without changing the tab. The header is included
// because it shows the level too.
void PartnerDetailView::updateUpgrade(std::shared_ptr<GameLogic::Fighter> fighter) {
    fighter_ = std::move(fighter);
    if (upgrade_) upgrade_->updateUpgrade(fighter_);
    fillHeader();
}

bool PartnerDetailView::effectRunning() const { return effectTimer_ && effectTimer_->running(); }

void PartnerDetailView::showEffect() {
    // The panel is normally enabled again on the effect's last tick; with no clip there is no such
    // tick, so it happens at once.
    if (!effect_) {
        if (upgrade_) upgrade_->setEnabled(true);
        return;
    }
    // A second level-up during a running effect stops the old timer and starts over from frame 1.
    stopEffect();
    effectCount_ = 0;
    effect_->setVisible(true);
    effect_->gotoAndStop(1);
    effectTimer_ = std::make_unique<platform::Timer>(EFFECT_STEP_MS);
    effectTimer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
        ++effectCount_;
        // With 3 frames, the clip starts on 1, ticks one and two move it to 2 and 3, and the third
        // tick hides it. The last frame thus stays for a full step.
        if (effectCount_ >= effect_->totalFrames()) {
            effect_->stop();
            effect_->setVisible(false);
            if (upgrade_) upgrade_->setEnabled(true);
            // The timer is stopped but not destroyed, because this callback is running from it.
            effectTimer_->stop();
            return;
        }
        effect_->gotoAndStop(effectCount_ + 1);
    });
    effectTimer_->start();
}

// Halts the ticking only; the clip's visibility and the panel's enabled state stay as they are,
// and showEffect sets the clip up afresh.
void PartnerDetailView::stopEffect() {
    if (effectTimer_) effectTimer_->stop();
}

}  // namespace partnerDetail
