#pragma once
// The compose tab ("petUpgradePanel"): PetBagPanel, the paged grid of every
// owned pet (16 a page; a tap marks and places a pet, a second tap on the
// marked cell opens its tip, a drag of 20 points or more drops it), and
// PetUpgradePanel, the main, material and result slots with the cost: the
// material is the first bag pet of the same species and level other than the
// main pet; composing sends 5122 (asking box 2750 when the material has
// learned skills) and every pet pushed while the tab shows is its result.
#include <memory>
#include <optional>
#include <vector>

#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace GameLogic {
class ItemLabel;
class FlipPage;
class PetItem;
}  // namespace GameLogic

namespace pet {

class PetMediator;

class PetBagPanel {
public:
    static constexpr int pageSize = 16;
    static constexpr double TAP_DISTANCE = 20;

    PetBagPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, PetMediator& mediator);
    ~PetBagPanel();
    void onUpdateBag();
    void showPage(int page);
    // A press on cell i at a point of the grid's art, and its release there.
    void press(int cell, platform::Point at);
    void move(platform::Point at);
    void releaseAt(platform::Point at, platform::Point stagePoint);
    void release();
    int pageCount() const;
    int page() const { return page_; }
    const std::vector<std::shared_ptr<GameLogic::PetItem>>& pets() const { return pets_; }
    GameLogic::ItemLabel* cell(int i) const;
    int marked() const { return marked_; }
    std::shared_ptr<platform::DisplayObjectContainer> ui;

private:
    void mark(int cell);
    PetMediator& mediator_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::vector<std::unique_ptr<GameLogic::ItemLabel>> itemLabels_;
    std::vector<std::shared_ptr<GameLogic::PetItem>> pets_;
    int page_ = 1;
    int marked_ = -1;
    int pressed_ = -1;
    platform::Point startPos_;
    std::shared_ptr<platform::Sprite> dragPicture_;
};

class PetUpgradePanel {
public:
    PetUpgradePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, PetMediator& mediator);
    ~PetUpgradePanel();

    bool visible() const;
    void setVisible(bool v);
    void dropItem(double x, double y, const std::shared_ptr<GameLogic::PetItem>& item, bool isDrag = true);
    void updateDatas();
    void onResult(const std::shared_ptr<GameLogic::PetItem>& item);
    void clearIcons();
    void pressCompose();
    void release();
    PetBagPanel& bag() { return *bag_; }
    bool hasSubCard() const { return hasSubCard_; }
    const std::shared_ptr<GameLogic::PetItem>& mainPet() const { return main_; }
    const std::shared_ptr<GameLogic::PetItem>& materialPet() const { return material_; }
    std::string costText() const;
    std::shared_ptr<platform::DisplayObjectContainer> ui;

private:
    void send();
    // The drag out of the placed pets: a press on the drop area, a picture of
    // the main pet once the pointer is 20 points away, the slots emptied when
    // it is let go outside the area.
    void pressDragArea();
    void dragOutMove();
    void releaseDragOut();
    PetMediator& mediator_;
    std::unique_ptr<GameLogic::ItemLabel> slot1_, slot2_, rsSlot2_;
    std::shared_ptr<platform::TextField> costTf_;
    std::shared_ptr<zek::TouchButton> composeBtn_;
    std::vector<std::shared_ptr<platform::MovieClip>> effects_;
    std::unique_ptr<PetBagPanel> bag_;
    std::shared_ptr<platform::DisplayObject> dragArea_;
    GameLogic::IconDrag dragOut_;
    platform::Point startPos2_;
    bool moved_ = false;
    bool dragAreaListens_ = false;
    std::shared_ptr<GameLogic::PetItem> main_, material_;
    bool hasSubCard_ = false;
    bool released_ = false;
};

}  // namespace pet
