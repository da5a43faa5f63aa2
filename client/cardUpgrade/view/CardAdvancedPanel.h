#pragma once
// CardAdvancedPanel: the workshop's advance (tab 1) and deflation (tab 2)
// panel over "advance". It shows the chosen card, its ten steps with the
// talents that open on the way, the next step's requirements (card level,
// copies, up to five materials, silver) or, in deflation, the current step's
// materials and cost, and four attributes before and after. The advance
// button sends 5178, the deflate button 5198; a material cell opens the
// material navigation popup ("CardUpgradeProxy_OPEN_TIPS").
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}
namespace zek {
class TouchButton;
}
namespace GameLogic {
class FighterCard;
class Item;
class ItemLabel;
class NumberBitmapRanger;
}  // namespace GameLogic

namespace cardUpgrade {

class CardUpgradeProxy;

class CardAdvanceMetalItem {
public:
    explicit CardAdvanceMetalItem(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~CardAdvanceMetalItem();
    void updateData(std::shared_ptr<GameLogic::Item> item = nullptr, const std::string& label = {}, bool grey = false);
    void release();
    const std::shared_ptr<GameLogic::Item>& item() const { return item_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    std::string label() const;
    // The item id the cell stands for (-11 for the soul).
    int materialId = 0;

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::unique_ptr<GameLogic::ItemLabel> slot_;
    std::shared_ptr<GameLogic::Item> item_;
};

class CardAdvancedPanel {
public:
    static constexpr int JINJIE_MAT_COUNT = 6;
    static constexpr int STEPS = 10;
    static constexpr int SOUL = -11;
    static constexpr int WARNING_NO_CARD = 234;
    static constexpr int TEXT_TALENT_STEP = 511;
    static constexpr int TEXT_NEED_LEVEL = 512;

    CardAdvancedPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, CardUpgradeProxy& proxy,
                      std::function<void()> advance);
    ~CardAdvancedPanel();

    void setItem(std::shared_ptr<GameLogic::FighterCard> card = nullptr, int tab = 1);
    void release();
    bool visible() const;
    void setVisible(bool on);
    void playJinjieEff() {}

    void onAdvance();
    void onDeflate();
    void onCard();
    void onMaterial(const CardAdvanceMetalItem& cell);

    int tab() const { return tab_; }
    std::string text(const std::string& field) const;
    const std::vector<CardAdvanceMetalItem*>& metalItems() const { return shown_; }
    CardAdvanceMetalItem* cell(int i) const { return cells_[static_cast<std::size_t>(i)].get(); }
    std::shared_ptr<platform::DisplayObjectContainer> targetMc;
    std::shared_ptr<zek::TouchButton> advancedBtn, lowBtn;

private:
    void clearTarget();
    double targetW_ = 180, targetH_ = 230;
    void setText(const std::string& field, const std::string& text);
    void clearCells();
    void fillCell(int index, std::shared_ptr<GameLogic::Item> item, int materialId, const std::string& label,
                  bool grey);
    void emptyColumns();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    CardUpgradeProxy& proxy_;
    std::function<void()> advance_;
    std::array<std::unique_ptr<CardAdvanceMetalItem>, JINJIE_MAT_COUNT> cells_;
    std::vector<CardAdvanceMetalItem*> shown_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> num1_, num2_, levelDigits_, qualityDigits_;
    int tab_ = 1;
};

}  // namespace cardUpgrade
