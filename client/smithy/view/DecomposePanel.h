#pragma once
// DecomposePanel: the forge's decompose tab over "decompose_mc": ten slots
// ("slot_0".."slot_9") for the equipment to decompose, the stones they yield
// ("numTf": stones a piece times its random properties), what decomposing
// costs ("costTf") and the coin the server gives back ("coinTf", its answer to
// the preview 4377 sent on every change that leaves the list non-empty). The
// decompose button raises "protocol_decompose"; a grey copy stands in its
// place while the list is empty. A piece pressed and let go anywhere but the
// slot grid leaves the list ("event_drag_remove" with its slot, still
// holding the piece).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace com {
class LoadPicker;
}

namespace GameLogic {
class ItemLabel;
}

namespace smithy {

class DecomposePanel {
public:
    static constexpr int CONST_DECOMPOSE_NUM = 10;

    explicit DecomposePanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~DecomposePanel();
    DecomposePanel(const DecomposePanel&) = delete;
    DecomposePanel& operator=(const DecomposePanel&) = delete;

    void addMask();
    bool visible() const;
    void setVisible(bool v);
    void showDragArea(bool on);
    void reset();
    // Into the first empty slot; false (nothing changes) with all ten full.
    bool addDecompose(const GameLogic::ItemPtr& item);
    // The slot holding the very item of the bag cell, or none.
    GameLogic::ItemLabel* getDecomposeLabel(const GameLogic::ItemLabel& cell) const;
    void setRestitutionCoin(int coin);
    void clearDecomposeLabel(com::LoadPicker* picker);
    void destroy();

    // The player presses.
    void onDecompose();
    void pressSlot(int index);

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::vector<std::string>& decomposes() const { return _decomposes; }
    GameLogic::ItemLabel* slot(int i) const { return labels_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<zek::TouchButton>& decomposeBtn() const { return button_; }
    const std::shared_ptr<platform::Bitmap>& greyButton() const { return grey_; }
    const std::shared_ptr<platform::Sprite>& dragArea() const { return dragArea_; }
    std::string text(const char* field) const;

private:
    void preview();
    void onMove();
    void onUp();
    void stopFollowing();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, CONST_DECOMPOSE_NUM> labels_;
    std::array<platform::ListenerId, CONST_DECOMPOSE_NUM> pressIds_{};
    std::vector<std::string> _decomposes;
    std::shared_ptr<zek::TouchButton> button_;
    std::shared_ptr<platform::Bitmap> grey_;
    std::shared_ptr<platform::TextField> numTf_, costTf_, coinTf_;
    std::shared_ptr<platform::Sprite> dragArea_;
    GameLogic::IconDrag drag_;
    platform::ListenerId clickId_ = 0;
    int pressed_ = -1;
    bool destroyed_ = false;
};

}  // namespace smithy
