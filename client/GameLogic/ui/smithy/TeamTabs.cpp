/*
 * Redraws up to three tabs from the player's reelInfoVec, tab and entry matched by position. Each
 * tab first takes its closed or open look, then its tint, and a dark strip loses its touch last.
 * The art is optional throughout: a tab without the head or the name skips that part.
 */
#include "client/GameLogic/ui/smithy/TeamTabs.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/CommonUtils.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

void drawTeamTabs(TabList& strip, bool dark) {
    auto player = utils::CommonUtils::GetPlayer();
    const auto* reels = player && player->reelInfoVec ? player->reelInfoVec.get() : nullptr;
    for (std::size_t i = 0; i < 3 && i < strip.tabArray.size(); ++i) {
        const auto& tab = strip.tabArray[i];
        auto icon = tab->getChild<platform::DisplayObjectContainer>("cardicon");
        auto name = tab->getChild<platform::TextField>("nameTf");
        // No player, no list, a short list and a null entry all count as closed: with two entries,
        // tab 2 gets null here.
        const auto reel = reels && i < reels->size() ? (*reels)[i] : nullptr;
        if (!reel) {
            if (icon) icon->setVisible(false);
            if (name) name->setVisible(true);
            tab->setMouseEnabled(false);
        } else {
            if (name) name->setVisible(false);
            tab->setMouseEnabled(true);
            if (icon) {
                // An open slot without a fighter shows neither head nor name, yet still takes
                // touches.
                icon->setVisible(reel->hasFighter && reel->fighter);
                if (reel->fighter) {
                    IconServices::creature(reel->fighter->appr, 99000, *icon);
                    if (auto use = icon->getChild<platform::DisplayObjectContainer>("useSp")) {
                        use->setVisible(true);
                        if (auto text = use->getChild<platform::TextField>("text"))
                            text->setText("Lv." + std::to_string(reel->fighter->level));
                    }
                }
            }
        }
        // Set on every call, so a later call without dark takes the grey off again. Dark lowers
        // each colour channel by 50, for example 200 to 150.
        tab->setColorTransform(dark ? platform::ColorTransform(1, 1, 1, 1, -50, -50, -50, 0)
                                    : platform::ColorTransform());
        // Has to follow the branches above, as an open slot has just switched touch on.
        if (dark) tab->setMouseEnabled(false);
    }
}

}  // namespace GameLogic
