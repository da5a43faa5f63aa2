/*
 * Picks two tips for a lost battle, fills the two slots with them and acts on their go buttons.
 * showList() turns the player's conditions into offered_, whose position matches the slot, and
 * go() reads the target screen from the same position. Before showList() and after release()
 * offered_ is empty, so a tap does nothing.
 */
#include "client/FightResult/view/ShortcutMenuView.h"

#include <algorithm>

#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace FightResult {

namespace {
constexpr int CARD_BOOK = 3, ROLE_BAG = 1, SMITHY = 5;
// Indexed by tip index 1 to 5, so entry 0 is only padding; tip 4, for example, leads to SMITHY.
constexpr int kToUi[6] = {0, CARD_BOOK, CARD_BOOK, ROLE_BAG, SMITHY, ROLE_BAG};
}  // namespace

ShortcutMenuView::ShortcutMenuView(std::shared_ptr<platform::DisplayObjectContainer> slot0,
                                   std::shared_ptr<platform::DisplayObjectContainer> slot1)
    : slots_{std::move(slot0), std::move(slot1)} {
    for (int i = 0; i < 2; ++i) {
        if (!slots_[static_cast<std::size_t>(i)]) continue;
        // The slot number is part of the listener key, and the lambda captures this, so release()
        // has to remove the listeners before the view dies.
        if (auto b = slots_[static_cast<std::size_t>(i)]->getChildByName("qianwangbtn"))
            b->addEventListener(platform::MouseEvent::CLICK,
                                platform::ListenerKey(this, static_cast<std::uintptr_t>(i)),
                                [this, i](platform::Event&) { go(i); });
    }
}

// The result holds exactly two tips. When fewer than two conditions are true, 1 and 4 are added if
// absent, the list is sorted back into PREFERENCE order and then cut. With only condition 3 true:
// {3}, then {3, 1, 4}, sorted {1, 3, 4}, cut to {1, 3}. With none true it is {1, 4}.
std::vector<int> ShortcutMenuView::chooseTips(const std::array<bool, 5>& conditions) {
    std::vector<int> chosen;
    for (int index : PREFERENCE)
        if (conditions[static_cast<std::size_t>(index - 1)]) chosen.push_back(index);
    if (chosen.size() < 2) {
        for (int add : {1, 4})
            if (std::find(chosen.begin(), chosen.end(), add) == chosen.end()) chosen.push_back(add);
        std::sort(chosen.begin(), chosen.end(), [](int a, int b) {
            auto pos = [](int x) { return std::find(PREFERENCE.begin(), PREFERENCE.end(), x) - PREFERENCE.begin(); };
            return pos(a) < pos(b);
        });
    }
    if (chosen.size() > 2) chosen.resize(2);
    return chosen;
}

void ShortcutMenuView::showList() {
    const auto* player = platform::findPort<client::PlayerPort>();
    // Without a player port all conditions are false, which still yields tips 1 and 4.
    const std::array<bool, 5> conditions = player ? player->failTipConditions() : std::array<bool, 5>{};
    offered_.clear();
    for (int index : chooseTips(conditions)) {
        FailTipData tip;
        tip.index = index;
        tip.toUi = kToUi[index];
        // The text id follows from the tip index: tip 3 reads text 20203.
        tip.tips = utils::ConfigResManager::instance().getUiTips(20200 + index);
        offered_.push_back(tip);
    }
    for (std::size_t i = 0; i < slots_.size() && i < offered_.size(); ++i) {
        if (!slots_[i]) continue;
        for (const char* n : {"title", "typePic"})
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(slots_[i]->getChildByName(n))) {
                // The tip index doubles as the frame number in both clips.
                clip->gotoAndStop(offered_[i].index);
                clip->setVisible(true);
            }
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(slots_[i]->getChildByName("tipsTf")))
            tf->setHtmlText(offered_[i].tips);
    }
}

void ShortcutMenuView::go(int slot) {
    if (released_ || slot < 0 || static_cast<std::size_t>(slot) >= offered_.size()) return;
    // Copied out now, since release() empties offered_ when the result module closes.
    const int toUi = offered_[static_cast<std::size_t>(slot)].toUi;
    // A screen this client does not build yet: the defeat panel stays, so the
    // player can still leave the battle from it.
    if (const auto target = utils::Module::moduleID().getModuleNameByID(toUi);
        target && !runtime::ModuleCommandTable::isBuilt(*target)) {
        platform::logInfo("fight result: the shortcut's screen " + *target +
                          " is not built yet; nothing opens and the defeat panel stays");
        return;
    }
    utils::LoadingBar::show();
    auto* flow = platform::findPort<client::BattleFlowPort>();
    // Closing the result screen releases this view: nothing of it is used afterwards.
    utils::Module::CloseModule(utils::ModuleDefined::FightResultModule);
    // Without a battle flow port the town scene and the target screen are still opened.
    if (flow) {
        flow->exitBattle(false);
        flow->clearFighting();
    }
    // No scene screen lies under the feature now: closing it brings the town back.
    GameLogic::SceneManager::setCurScene(GameLogic::SceneType::DEFAULT_SCENE);
    utils::Module::OpenModuleByModuleID(toUi);
}

// Runs again from the destructor after an explicit call, hence the guard.
void ShortcutMenuView::release() {
    if (released_) return;
    released_ = true;
    for (auto& slot : slots_)
        if (slot)
            if (auto b = slot->getChildByName("qianwangbtn")) b->removeEventListenersOf(this);
    offered_.clear();
}

}  // namespace FightResult
