/*
 * Fills the defeat art: the shortcut tips appear after any defeat, while damage and currency gains
 * appear only when the battle flow reports a world-boss fight. The constructor wraps the art's
 * slots, showContent sets rows and positions for the kind of battle, and destroy releases the
 * wrappers before the base panel.
 */
#include "client/FightResult/view/FRfailPanel.h"

#include <algorithm>
#include <climits>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/utils/records/CommonAward.h"
#include "platform/loop/Services.h"

namespace FightResult {

namespace {
constexpr int FAIL_IN_WORLDBOSS = 18;
}

// Art without the digit slot leaves damage_ null, so later uses test it.
FRfailPanel::FRfailPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void()> exitHandler)
    : ResultPanel(std::move(art), std::move(exitHandler)) {
    auto slot = [this](const char* n) { return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(n)); };
    menu_ = std::make_unique<ShortcutMenuView>(slot("shibai0"), slot("shibai1"));
    if (auto digits = slot("totalShanghai")) {
        damage_ = std::make_unique<GameLogic::NumberBitmapRanger>(digits);
        damage_->setNumber(0);
    }
}

// The qualified call names this class's version, the one a destructor would run anyway.
FRfailPanel::~FRfailPanel() { FRfailPanel::destroy(); }

void FRfailPanel::showContent(const utils::CommonAward* award, const utils::CommonAward* randAward) {
    show("moneyMc", false);
    show("totalShanghai", false);
    com::SoundPlayer::playBattleFailedSound();
    auto* flow = platform::findPort<client::BattleFlowPort>();
    // Without a battle flow the kind is 0, which leads to the plain layout.
    const int kind = flow ? flow->triggerType() : 0;
    if (kind == FAIL_IN_WORLDBOSS) {
        show("moneyMc", true);
        if (award && randAward)
            for (const auto* list : {award, randAward})
                for (const auto& c : list->awards) {
                    const std::string text = "+" + std::to_string(c.value);
                    // Of the currencies only -2 and -6 have a row here; an entry (-2, 500) writes
                    // "+500" and shows its row, other ids are passed over.
                    if (c.id == -2) {
                        if (auto tf = textField("moneyMc.tongbiMc.tongbiAdd")) tf->setText(text);
                        show("moneyMc.tongbiMc", true);
                    } else if (c.id == -6) {
                        if (auto tf = textField("moneyMc.shengwangMc.shengwangAdd")) tf->setText(text);
                        show("moneyMc.shengwangMc", true);
                    }
                }
        show("totalShanghai", true);
        const auto* player = platform::findPort<client::PlayerPort>();
        const long long hurt = player ? player->bossDamage() : 0;
        // The display takes an int: a damage of 3,000,000,000 shows as 2,147,483,647 and a
        // negative one as 0.
        if (damage_) damage_->setNumber(static_cast<int>(std::clamp<long long>(hurt, 0, INT_MAX)));
        for (const char* n : {"bgMc", "titleBg", "fengexianMc"}) show(n, true);
        if (auto t = child("titleMc")) t->setY(-290);
    } else {
        // The plain layout drops the background and money rows, and its title sits 70 lower than
        // after a world-boss fight.
        for (const char* n : {"bgMc", "titleBg", "moneyMc", "fengexianMc"}) show(n, false);
        if (auto t = child("titleMc")) t->setY(-220);
    }
    menu_->showList();
}

void FRfailPanel::destroy() {
    if (destroyed_) return;
    if (menu_) menu_->release();
    if (damage_) damage_->destroy();
    damage_.reset();
    ResultPanel::destroy();
}

}  // namespace FightResult
