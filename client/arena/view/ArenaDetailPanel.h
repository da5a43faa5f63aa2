#pragma once
// ArenaDetailPanel: the title panel over the art's "titlePanel": the current
// and the next realm with their title pictures ("icon/chenghao/chenghao" +
// level + ".png") and glows, their bonuses and reputation deduction (two
// ArenaTitleItem over "attr1Mc" and "attr2Mc"), the reputation bar and what
// the next realm still needs. It only shows.
#include <memory>

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class SymbolTable;
class MovieClip;
}  // namespace platform
namespace utils {
class UpgradeLevelVO;
}
namespace com {
class BmdClip;
}

namespace arena {

class ArenaTitleItem {
public:
    explicit ArenaTitleItem(std::shared_ptr<platform::DisplayObjectContainer> clip) : ui_(std::move(clip)) {}
    // Fills the row of one realm; none blanks its texts.
    void updateData(const utils::UpgradeLevelVO* row);
    void destroy() { ui_.reset(); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
};

class ArenaDetailPanel : public GameLogic::PopupView {
public:
    static constexpr int CHENGHAO_ONE = 23, CHENGHAO_TWO = 24, CHENGHAO_THREE = 25;
    ArenaDetailPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, platform::SymbolTable& art);
    ~ArenaDetailPanel() override;
    void updateData(const BillboardTitleInfoResponseProtocol& reply);
    void setDisplayTitle(const utils::UpgradeLevelVO* row);
    void release() override;
    // The bar's width for a reputation (an empty bar for a maximum of 0).
    static double barWidth(double full, int reputation, int maxReputation);
    // The glow clip of a realm level, "" for none.
    static std::string effectOf(int title);
    // The glow playing over the current (0) or the next (1) title picture.
    const std::shared_ptr<com::BmdClip>& effect(int which) const { return effects_[which == 0 ? 0 : 1]; }

    int index = 1;

private:
    void setEffect(const std::string& holder, int title);
    void releaseEffects();
    platform::SymbolTable& art_;
    std::unique_ptr<ArenaTitleItem> current_, next_;
    double fullWidth_ = 0;
    std::shared_ptr<com::BmdClip> effects_[2];
};

}  // namespace arena
