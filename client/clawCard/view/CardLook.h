#pragma once
// What the result panels show of a drawn item: a fighter card's star frame,
// type frame and pictures, an exp card's class (70001 S 4, 70002 A 3, 70003 B
// 2, 70004 C 1; any other id none).
#include <memory>

namespace GameLogic {
class Fighter;
class Item;
}  // namespace GameLogic
namespace platform {
class DisplayObject;
}  // namespace platform

namespace clawCard::look {

inline constexpr int CARD_PICTURE = 99006;  // the large creature picture
inline constexpr int HEAD_ICON = 99000;     // the creature head icon
inline constexpr int TYPE_EXP = 4;          // the type frame an exp card wears

// The fighter of a fighter card (kind 16), or null.
std::shared_ptr<GameLogic::Fighter> fighterOf(const GameLogic::Item* item);
// Whether the item is an exp card (kind 18).
bool isExpCard(const GameLogic::Item* item);
// The class of an exp card by its id, 0 for none.
int expClass(int itemId);
// The star frame of a fighter (its star level, at least 1).
int starFrame(const GameLogic::Fighter& fighter);
// The type frame of a fighter (its type number, 1 when it has none).
int typeFrame(const GameLogic::Fighter& fighter);

// The result panels' reveal: a card grows from half its size while it fades
// in, overshoots a little and settles; the white flash over it shows and fades.
void popIn(const std::shared_ptr<platform::DisplayObject>& card);
void flash(const std::shared_ptr<platform::DisplayObject>& white);

}  // namespace clawCard::look
