#pragma once
// LifePanel: the life-cells tab over "life": the eight cells of the chosen
// team slot ("cellslot_0".."cellslot_7") with their lock texts ("lockTf_"
// n, shown while the player's level is below the cell's opening level) and
// open marks ("kitMc_" n), the slot's fighter ("roleSp") and fight power
// ("zanli" digits "rankT_"), and the rule button. A bag soul dropped on the
// free-cell area ("fit", "dragHit") goes into the first open empty cell, one
// soul per attribute type; a cell soul dragged to the bag comes out; a tap
// opens its tip. Every change is a request (5325); the panel redraws when
// the cells come again (5324).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulReplies.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "client/utils/FeatureCfg.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace GameLogic {
class ItemLabel;
class NumberBitmapRanger;
class ReelInfo;
}  // namespace GameLogic

namespace zek {
class TouchButton;
}

namespace lifeSoul {

class LifeSoulProxy;
class LifeSoulView;

class LifePanel {
public:
    LifePanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulProxy& proxy, LifeSoulView& view);
    ~LifePanel();
    LifePanel(const LifePanel&) = delete;
    LifePanel& operator=(const LifePanel&) = delete;

    void lifeCellInfo(const GameLogic::lifeSoul::LifeCell& cells, int slot,
                      const std::shared_ptr<GameLogic::ReelInfo>& reel);
    void updateReel(const std::shared_ptr<GameLogic::ReelInfo>& reel);
    void showFighting(const std::string& text);
    void dragToLifeCell(const GameLogic::ItemPtr& soul, const std::string& target);
    void openLifeCellResule(int /*code*/) {}
    void putLifeCellRes(int /*code*/) {}
    bool visible() const;
    void setVisible(bool v);
    void reset() {}
    void destroy();

    // The drop target under a stage point: "cellslot_" n, "fit", "dragHit" or "".
    std::string targetAt(const platform::Stage& stage, double x, double y) const;
    // The player's presses on a cell: press, move, release.
    void pressCell(int place);
    void dragMove();
    void releaseDrag();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    GameLogic::ItemLabel* cellLabel(int place) const;
    const std::shared_ptr<platform::TextField>& lockText(int place) const;
    const std::shared_ptr<platform::DisplayObject>& openMark(int place) const;
    int fightPower() const;
    int teamSlot() const { return slot_; }

private:
    void stopDrag();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    LifeSoulProxy& proxy_;
    LifeSoulView& view_;
    std::vector<utils::LifeCellOpenVo> openRows_;
    int slot_ = 0;
    const GameLogic::lifeSoul::LifeCell* cells_ = nullptr;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 8> labels_;
    std::array<std::shared_ptr<platform::TextField>, 8> lockTf_;
    std::array<std::shared_ptr<platform::DisplayObject>, 8> kitMc_;
    std::vector<std::shared_ptr<platform::DisplayObject>> dropAreas_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> zhanli_;
    std::shared_ptr<platform::DisplayObjectContainer> roleSp_;
    std::shared_ptr<zek::TouchButton> ruleBtn_;
    GameLogic::IconDrag drag_;
    int pressed_ = -1;
};

}  // namespace lifeSoul
