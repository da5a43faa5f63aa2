/*
 * Binds one ladder entry to one card clip. The constructor hooks the tap first and then draws
 * through updateDatas, which stores the entry that the tap handler tests; destory undoes both.
 */
#include "client/arena/view/ArenaPepoleItem.h"

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/arena/ArenaRules.h"
#include "client/utils/CommonUtils.h"

namespace arena {

using GameLogic::mathext;

ArenaPepoleItem::ArenaPepoleItem(int i, std::optional<shareDataModule::BillboardFighter> entry,
                                 std::shared_ptr<platform::DisplayObjectContainer> clip, Tap onTap)
    : index(i), ui(std::move(clip)) {
    // The button is looked up by the clip's name under its parent, so the clip must already be
    // attached and named when the card is built. The handler holds this, which is why destory
    // clears the buttons.
    buttons_.add(ui ? ui->parent() : nullptr, ui ? ui->name() : std::string(), [this, onTap = std::move(onTap)] {
        if (data && onTap) onTap(*this);
    });
    updateDatas(entry);
}

ArenaPepoleItem::~ArenaPepoleItem() { destory(); }

void ArenaPepoleItem::updateDatas(const std::optional<shareDataModule::BillboardFighter>& entry) {
    // An empty entry keeps the earlier entry and drawing, so a card filled before still answers
    // taps with them.
    if (!entry || !ui) return;
    data = entry;
    const auto& f = *entry;
    if (auto icon = art::box(ui.get(), "iconMc")) {
        icon->removeChildren();
        // The card face fills the opponent's head frame.
        constexpr std::uint32_t headSize = 96;
        GameLogic::IconResManager::loadCreatureIcon(f.appr, 99000, icon, {}, true, false, 0, 0, headSize, headSize);
    }
    art::setText(art::field(ui.get(), "nameTf"), f.name);
    const std::string rank = utils::CommonUtils::GetUiTipsText(30024);
    const std::string tail = ArenaRules::utf8Tail(rank, 2);
    // Two colours are nested: the inner one covers the place number, the outer one the whole text.
    art::setHtml(art::field(ui.get(), "rankTf"),
                 mathext::addColorToName(GameLogic::HtmlText::raw(utils::CommonUtils::fillMarkers(
                                             tail, {mathext::addColorToName(std::to_string(f.place), "#b53300").html})),
                                         "#3D1F0C")
                     .html);
    art::setHtml(
        art::field(ui.get(), "lvTf"),
        mathext::addColorToName(GameLogic::HtmlText::raw(utils::CommonUtils::GetUiTipsText(
                                    2200, mathext::addColorToName(std::to_string(f.fightScore), "#b53300").html)),
                                "#3D1F0C")
            .html);
    art::setText(art::field(ui.get(), "levelTf"), std::to_string(f.level));
}

// Runs again from the destructor after an explicit call, so its steps have to cope with a ui that
// is already null.
void ArenaPepoleItem::destory() {
    buttons_.clear();
    if (auto icon = art::box(ui.get(), "iconMc")) icon->removeChildren();
    ui.reset();
    data.reset();
}

}  // namespace arena
