#pragma once
// CardTip: the tip of a fighter card: its picture panel and level bar, its ten
// attributes (with the differences to the card of the current team slot), its
// talents, exclusive skills and bonds, and the bag buttons.
#include <memory>

#include "client/tip/view/BaseTip.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace GameLogic {
class CardGetNaviPanel;
}

namespace tip {

class TipsSingleCardPanel;

class CardTip : public BaseTip {
public:
    CardTip(TipRun tips, std::shared_ptr<GameLogic::Item> card, int fromType = -1, int fromPos = -1,
            bool compare = true, bool recommend = false);
    ~CardTip() override;
    void initialize() override;
    void release() override;
    void addLine(const std::string& group = "default") override;
    void addLabelDesc(const std::string& title, const std::string& desc, const std::string& group = "default") override;
    void addDesc(const std::string& desc, std::uint32_t color = 0, const std::string& group = "default") override;

    bool compareFlag() const { return compare_; }
    bool recommendFlag() const { return recommend_; }
    const std::unique_ptr<TipsSingleCardPanel>& picturePanel() const { return panel_; }
    const std::shared_ptr<platform::Sprite>& outer() const { return outer_; }
    // The shared recommendation panel while this tip holds it.
    const std::shared_ptr<platform::DisplayObjectContainer>& recommendation() const { return recommendation_; }
    // Opens the navigation popup of the card's sources (the picture panel's
    // button), when the card's item has a material-link row.
    void openGetPanel();
    const std::unique_ptr<GameLogic::CardGetNaviPanel>& naviPanel() const { return navi_; }
    // The width of the level bar.
    double levelBarWidth() const;

protected:
    void onBtnUseAsHead() override;
    void initSlider() override;

private:
    void centreOuter();
    bool compare_;
    bool recommend_;
    std::unique_ptr<TipsSingleCardPanel> panel_;
    std::unique_ptr<GameLogic::CardGetNaviPanel> navi_;
    std::shared_ptr<platform::Sprite> outer_;
    std::shared_ptr<platform::DisplayObjectContainer> recommendation_;
};

}  // namespace tip
