#pragma once
// TipsSingleCardPanel: the card picture panel on the art "SingleCardMc2" (at
// its second frame): grade digits, type frame, star frame, the card's picture
// and name picture and a button. The card tip shows it at its left; the
// town's tutorial shows it over a dark backdrop with a reveal (showAni).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Shape;
class SymbolTable;
class Event;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace GameLogic {
class Fighter;
}

namespace tip {

class TipsSingleCardPanel {
public:
    static constexpr double REVEAL_STEP = 0.06;

    // Made from the art "SingleCardMc2" of `art` (the run's symbol table); an
    // empty panel without it.
    explicit TipsSingleCardPanel(platform::SymbolTable& art);
    ~TipsSingleCardPanel();

    // The callback of the panel's button.
    std::function<void()> clickBntFun;
    // Fills the panel; with the mask flag also lays a dark mask and a white
    // layer under it. No fighter clears the pictures.
    void setFighter(const std::shared_ptr<GameLogic::Fighter>& fighter, bool mask = false);
    // The reveal: centred on the stage each frame, scaled and faded in.
    void showAni();
    void release();

    const std::shared_ptr<platform::MovieClip>& mc() const { return mc_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& nums() const { return nums_; }
    const std::shared_ptr<platform::MovieClip>& starClip() const { return stars_; }
    const std::shared_ptr<platform::MovieClip>& typeClip() const { return type_; }
    const std::shared_ptr<platform::Shape>& darkMask() const { return dark_; }
    const std::shared_ptr<platform::Shape>& whiteLayer() const { return white_; }
    const std::shared_ptr<GameLogic::Fighter>& fighter() const { return fighter_; }
    // The digits shown for the grade, for tests.
    std::vector<int> gradeDigits() const;

private:
    void centre();
    std::shared_ptr<platform::MovieClip> mc_;
    std::shared_ptr<platform::DisplayObjectContainer> nums_, picture_, name_;
    std::shared_ptr<platform::MovieClip> type_, stars_;
    std::shared_ptr<zek::TouchButton> button_;
    std::shared_ptr<GameLogic::Fighter> fighter_;
    std::shared_ptr<platform::Shape> dark_, white_;
    platform::SymbolTable& art_;
    bool centring_ = false;
    platform::LifeGuard alive_;
};

// The town tutorial's card step: a new panel on the layer showing the fighter
// over its dark backdrop, with its reveal playing. Returns the call that
// stops the reveal, takes the panel and its backdrop off the layer and
// releases it (once); an empty call when the art is missing.
std::function<void()> revealCard(platform::SymbolTable& art, const std::shared_ptr<GameLogic::Fighter>& fighter,
                                 platform::DisplayObjectContainer& layer);

}  // namespace tip
