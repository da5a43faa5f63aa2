#pragma once
// PetFeedReelItem: one page of the feeding tab's team-slot pager
// ("PetFeed_reelItem"): the slot's pet with its name and level, the chakra a
// skill understanding costs and the lock items it takes, and the understand
// button; or, without a pet, the way to the bag (and to the shop when no pet
// is owned at all).
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace GameLogic {
class PetItem;
}

namespace pet {

class PetProxy;

class PetFeedReelItem {
public:
    PetFeedReelItem(std::shared_ptr<platform::DisplayObjectContainer> ui, PetProxy* proxy);
    ~PetFeedReelItem();

    void updateData(std::shared_ptr<GameLogic::PetItem> pet, int index, int chakra, bool isFirst);
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    std::shared_ptr<platform::DisplayObject> nopetMc() const;
    std::shared_ptr<platform::DisplayObject> goMallMc() const;
    std::shared_ptr<platform::DisplayObject> understandArt() const;
    const std::shared_ptr<zek::TouchButton>& understandBtn() const { return understand_; }
    const std::shared_ptr<GameLogic::PetItem>& pet() const { return pet_; }
    int index() const { return index_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    PetProxy* proxy_;
    std::shared_ptr<GameLogic::PetItem> pet_;
    int index_ = 0;
    std::shared_ptr<platform::MovieClip> reelMc_;
    std::shared_ptr<platform::DisplayObjectContainer> nopet_, gotoshop_, petInfo_, icon_;
    std::shared_ptr<zek::TouchButton> understand_, shopBtn_;
};

}  // namespace pet
