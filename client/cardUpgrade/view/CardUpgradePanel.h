#pragma once
// CardUpgradePanel: the workshop's level-up tab over "upgrade". The player
// picks a target (the picker in mode 1 from "targetMc"), fills the 8 feed
// slots "slot_0".."slot_7" (the picker in mode 2, or the quick fill), sees
// the projected level, stat gains and cost blink, and sends 5177 with the
// feed. After the result the experience bar ("pbMc") animates to the new
// level and the shown level and stats count up with it, while the slots
// play "card_eat_effect" and empty.
#include <array>
#include <functional>
#include <memory>

#include "client/cardUpgrade/view/CardExpBar.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Services;
class Sprite;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace GameLogic {
class CardSlot;
class FighterCard;
class NumberBitmapRanger;
}  // namespace GameLogic

namespace cardUpgrade {

class CardUpgradeProxy;
class ViceCardInfo;

class CardUpgradePanel {
public:
    static constexpr int ROW_COL = 8;
    static constexpr int WARNING_NO_TARGET = 234;
    static constexpr int WARNING_NO_FEED = 235;
    static constexpr int WARNING_NO_CANDIDATE = 236;
    static constexpr int WARNING_NOTHING_FITS = 237;
    static constexpr double BLINK_STEP = 0.025;

    CardUpgradePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, platform::Services& run,
                     CardUpgradeProxy& proxy, std::function<void()> advance, std::function<bool()> tutorialSetUp);
    ~CardUpgradePanel();

    void setItem(std::shared_ptr<GameLogic::FighterCard> card = nullptr);
    void updateCardList(std::shared_ptr<std::vector<ViceCardInfo>> list = nullptr);
    void addExp(int total);
    void playAllSlotEffect();
    void stopFrame();
    void release();
    // One frame of the handler (the panel's enter-frame).
    void frame();

    void quickFill();
    void upgrade();
    void clickSlot();
    void clickTarget();

    int costTotal = 0;
    bool isPlay() const { return bar_ && bar_->isPlay(); }
    bool visible() const;
    void setVisible(bool on);
    int previewLevel() const { return previewLevel_; }
    int shownLevel() const { return shownLevel_; }
    bool blinking() const { return blinking_; }
    bool frameRunning() const { return frameId_ != 0; }
    CardExpBar* expBar() const { return bar_.get(); }
    GameLogic::CardSlot* slot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }
    std::string text(const char* field) const;

    std::shared_ptr<platform::DisplayObjectContainer> targetMc;
    std::shared_ptr<zek::TouchButton> quickBtn, upgradeBtn;
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    void clearTarget();
    double targetW_ = 180, targetH_ = 230;
    void setText(const char* field, const std::string& text);
    void clearPanel();
    void stopBlink();
    void startFrame();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    platform::Services& run_;
    CardUpgradeProxy& proxy_;
    std::function<void()> advance_;
    std::function<bool()> tutorialSetUp_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, ROW_COL> slots_;
    std::unique_ptr<CardExpBar> bar_;
    std::shared_ptr<platform::DisplayObject> preview_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> levelDigits_, qualityDigits_;
    double barWidth_ = 0;
    int shownLevel_ = 0, previewLevel_ = 0, hpGrow_ = 0, attackGrow_ = 0, hp_ = 0, attack_ = 0;
    bool blinking_ = false, blinkUp_ = true, barReady_ = false;
    double alpha_ = 0;
    std::string lastGuid_;
    int lastExp_ = -1, lastLevel_ = -1;
    platform::ListenerId frameId_ = 0;
    std::weak_ptr<platform::DisplayObjectContainer> frameOn_;
};

}  // namespace cardUpgrade
