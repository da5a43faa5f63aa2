/*
 * Maps a drawn item to the frames and fighter a result panel shows, and runs the reveal tweens.
 * Fighter and exp cards are told apart by dynamic type, an exp card's class by its id. No state is
 * held here; the tween callbacks carry the shared pointer and so keep their target alive.
 */
#include "client/clawCard/view/CardLook.h"

#include <charconv>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace clawCard::look {

std::shared_ptr<GameLogic::Fighter> fighterOf(const GameLogic::Item* item) {
    const auto* card = dynamic_cast<const GameLogic::FighterCard*>(item);
    return card ? card->fighter : nullptr;
}

bool isExpCard(const GameLogic::Item* item) { return dynamic_cast<const GameLogic::ExpCard*>(item) != nullptr; }

int expClass(int itemId) {
    switch (itemId) {
    case 70001: return 4;
    case 70002: return 3;
    case 70003: return 2;
    case 70004: return 1;
    default: return 0;
    }
}

int starFrame(const GameLogic::Fighter& fighter) { return fighter.starlv < 1 ? 1 : fighter.starlv; }

// The whole string must be a positive number: "3" gives 3, while "", "3a", "0" or a value too
// large for int gives 1.
int typeFrame(const GameLogic::Fighter& fighter) {
    int kind = 0;
    const auto* first = fighter.type.data();
    const auto [end, ec] = std::from_chars(first, first + fighter.type.size(), kind);
    return ec == std::errc() && end == first + fighter.type.size() && kind > 0 ? kind : 1;
}

// Grows from 0.5 to 1, dips to 0.94 and returns to 1, taking 0.24 + 0.12 + 0.18 = 0.54 in all.
// Older tweens go first, so two reveals do not write the same properties.
void popIn(const std::shared_ptr<platform::DisplayObject>& card) {
    if (!card) return;
    platform::Tween::killTweensOf(card);
    card->setScaleX(0.5);
    card->setScaleY(0.5);
    card->setAlpha(0);
    platform::Tween::to(card, 0.24, platform::TweenVars().scale(1).alpha(1).onComplete([card] {
        platform::Tween::to(card, 0.12, platform::TweenVars().scale(0.94).onComplete([card] {
            platform::Tween::to(card, 0.18, platform::TweenVars().scale(1));
        }));
    }));
}

void flash(const std::shared_ptr<platform::DisplayObject>& white) {
    if (!white) return;
    platform::Tween::killTweensOf(white);
    white->setAlpha(0);
    platform::Tween::to(white, 0.24, platform::TweenVars().alpha(1).onComplete([white] {
        platform::Tween::to(white, 0.36, platform::TweenVars().alpha(0));
    }));
}

}  // namespace clawCard::look
