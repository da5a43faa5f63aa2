#pragma once
// ComposePanel: the workshop's compose tab over "HeCheng_mc", a panel of its
// own (not a one-slot work panel). A gem dropped on it becomes material 0
// ("sloton_0"); the panel finds its partner, another gem of its id in the
// workshop's last list, for material 1 ("sloton_1", the gem again greyed when
// there is none), and shows the gem the two make in the result slot
// ("equip_slot") with the attributes ("attrTf0", "attrTf1", "attrTf") and the
// cost ("costTf"). The compose button sends 5018 with both gems. Gems of level
// 9 or more are refused (warning 1603). Pressing a material and letting go
// anywhere but the drop area or the result slot empties the panel.
#include <array>
#include <memory>
#include <string>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class ItemLabel;
}

namespace goldFang {

class GoldFangProxy;

class ComposePanel {
public:
    static constexpr int kTopLevel = 9;

    ComposePanel(std::shared_ptr<platform::DisplayObjectContainer> art, GoldFangProxy& proxy);
    ~ComposePanel();
    ComposePanel(const ComposePanel&) = delete;
    ComposePanel& operator=(const ComposePanel&) = delete;

    void addMask();
    void updateComposePreview(const GameLogic::ItemPtr& gem);
    void updateItem(const GameLogic::ItemPtr& gem);
    void clearPreview();
    void reset();
    bool visible() const;
    void setVisible(bool v);
    void showDragArea(bool on);
    void playCompleteEffect();
    void destroy();

    // The player presses.
    void onCompose();
    void pressMaterial(int index);

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    GameLogic::ItemLabel* equipLabel() const { return equipLabel_.get(); }
    GameLogic::ItemLabel* previewLabel(int i) const { return previewLabels_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<zek::TouchButton>& composeBtn() const { return composeBtn_; }
    const std::shared_ptr<platform::Sprite>& dragArea() const { return dragArea_; }
    std::string text(const char* field) const;

private:
    void onMove();
    void onUp();
    void stopFollowing();
    void clearTexts();

    GoldFangProxy& proxy_;
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::unique_ptr<GameLogic::ItemLabel> equipLabel_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 2> previewLabels_;
    std::shared_ptr<platform::TextField> attrTf0_, attrTf1_, attrTf_, costTf_, nameTf_;
    std::shared_ptr<zek::TouchButton> composeBtn_, quickComposeBtn_;
    std::shared_ptr<platform::MovieClip> completeEffect_, hechengEffect_, leftEff_, rightEff_;
    std::shared_ptr<platform::Sprite> dragArea_;
    GameLogic::IconDrag drag_;
    std::array<platform::ListenerId, 2> pressIds_{};
    platform::ListenerId composeId_ = 0;
    int pressed_ = -1;
    bool destroyed_ = false;
};

// A gem's first base attribute as the socket and compose rule writes it.
std::string firstAttributeText(int itemId);

}  // namespace goldFang
