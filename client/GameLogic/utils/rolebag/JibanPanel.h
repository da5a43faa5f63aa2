#pragma once
// JibanPanel: the bonds page: the three team fighters ("card1".."card3"), the
// six bond slots ("jiban1".."jiban6", each "cardicon" and "nameTf") and the
// bond text ("scroll_content"/"content_mc"/"content"): for each team fighter
// its bonds, a line green ("#00FF00") when all its partners stand in the
// line-up or the bond slots, grey ("#666666") otherwise. Used by the bag's
// character sheet for the player and, read-only, by the other player's popup.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/recruit/JibanMessages.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace GameLogic {

class ItemLabel;
class ReelInfo;

class JibanPanel {
public:
    static constexpr int BOND_SLOTS = 6;
    using LineUp = std::vector<std::shared_ptr<ReelInfo>>;

    // The value of a bond: a percentage for codes 80 to 103, 244 and 246
    // (value x 100, rounded with an epsilon, then whole), else as written.
    static std::string bondValue(int attrType, double value);
    // The bond text of a line-up (HTML) with the bond slots' fighter ids.
    static std::string bondText(const LineUp& lineUp, const std::vector<int>& bondFighters);

    // `viewerLevel` opens the bond slots (the level of the player looking).
    explicit JibanPanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~JibanPanel();
    JibanPanel(const JibanPanel&) = delete;
    JibanPanel& operator=(const JibanPanel&) = delete;

    // Draws the fighter row, the bond slots and the text; without a line-up
    // the player's own.
    void updateJiban(const std::vector<recruit::JibanSlot>& slots, int viewerLevel, const LineUp* lineUp = nullptr);
    void updateZhenwei();
    void updateCheckZhenwei(const LineUp& lineUp);
    const std::array<std::unique_ptr<ItemLabel>, BOND_SLOTS>& JibanLabels() const { return bondLabels_; }
    std::string slotText(int slot) const;
    std::string text() const;
    void destroy();

private:
    std::array<std::unique_ptr<ItemLabel>, 3> cardLabels_;
    std::array<std::shared_ptr<platform::TextField>, 3> cardTexts_;
    std::array<std::unique_ptr<ItemLabel>, BOND_SLOTS> bondLabels_;
    std::array<std::shared_ptr<platform::TextField>, BOND_SLOTS> bondTexts_;
    std::shared_ptr<platform::TextField> content_;
    std::vector<int> bondFighters_;
};

}  // namespace GameLogic
