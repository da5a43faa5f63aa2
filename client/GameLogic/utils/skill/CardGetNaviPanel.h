#pragma once
// CardGetNaviPanel: the popup that tells where an item can be obtained and
// takes the player there; the card tip opens it from its picture panel's
// button, the card workshop and the skill screen each keep one of their own. It shows the item with its name and level or description and one
// row (CardGetNavigateItem) per source of the item's material-link row: the
// source's text and a go button, or a not-open text while the player cannot
// use that source yet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class DisplayObjectContainer;
class Services;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace utils {
class CardMatLinkCfg;
}

namespace GameLogic {

class ItemLabel;

class CardGetNavigateItem {
public:
    static constexpr int FIGHTER_CARD = 16;

    // The campaign stages are the campaign store's of `run` (none without one).
    CardGetNavigateItem(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Services& run);
    ~CardGetNavigateItem();
    CardGetNavigateItem(const CardGetNavigateItem&) = delete;
    CardGetNavigateItem& operator=(const CardGetNavigateItem&) = delete;

    // The source's text, its target string (ids joined by "|"; "0" for no
    // target) and the kind of the item.
    void updata(const std::string& text, const std::string& targets, int itemKind);
    // The go button's work: opens the targets from the last to the first
    // (a campaign stage or a shop page ends it), then closes the popup once
    // and the card workshop. A shop page opens only while its feature is
    // open and for a page above 0; every id that opens nothing is logged.
    void go();
    void release();

    // The popup's close, called once after the go button did its work.
    std::function<void()> onClick;
    bool isFighterCard() const { return fighterCard_; }
    bool available() const { return available_; }
    const std::vector<int>& targets() const { return ids_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<zek::TouchButton>& button() const { return button_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    platform::Services* run_;
    std::shared_ptr<zek::TouchButton> button_;
    std::vector<int> ids_;
    bool fighterCard_ = false;
    bool available_ = false;
};

class CardGetNaviPanel : public GameLogic::PopupView {
public:
    static constexpr double ROW_GAP = 81;

    // Built on its art ("tipsLinkmc" for the card tip, the screen's "tipsMc"
    // for the workshop and the skill screen); starts hidden. Its rows are
    // made from the symbols of `run`.
    CardGetNaviPanel(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Services& run);
    ~CardGetNaviPanel() override;

    // Fills the popup from an item's material-link row.
    void updateData(const utils::CardMatLinkCfg& row);
    void release() override;

    const std::vector<std::unique_ptr<CardGetNavigateItem>>& rows() const { return rows_; }

private:
    void releaseRows();
    platform::Services* run_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<GameLogic::ItemLabel> slot_;
    std::vector<std::unique_ptr<CardGetNavigateItem>> rows_;
    bool released_ = false;
};

}  // namespace GameLogic
