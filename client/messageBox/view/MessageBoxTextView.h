#pragma once
// MessageBoxTextView: a resource toast over the main movie's symbol
// share_textView ("iconMc" the icon holder, "tipAddMc" the plus sign), with a
// row of TipNumber digit clips (frames 1..10 = digits 0..9, 26 px apart) after
// the plus sign. It pops up in the middle of the screen and floats 50 px up in
// about 2020 ms, then releases itself. It takes no touches.
#include <any>
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class SymbolTable;
}

namespace messageBox {

class Tween;

class MessageBoxTextView : public platform::Sprite {
public:
    static constexpr double DIGIT_GAP = 26;
    static constexpr int CREATURE_ICON_SET = 99000;

    // Animated by the given engine (the service's).
    // Made from `art` (the run's symbol table).
    explicit MessageBoxTextView(platform::SymbolTable& art, Tween* tween = nullptr);
    ~MessageBoxTextView() override;

    // body: com::RecordPtr {id, value}.
    void updateDatas(const std::any& data);
    void newPlayTo();
    // Ends the toast at once: it leaves the screen; its tweens run on unseen.
    void onTimerComplete();
    void release();

    int id() const { return id_; }
    double h() const { return h_; }
    bool removed() const { return removed_; }
    const std::shared_ptr<platform::Sprite>& digits() const { return digits_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& iconHolder() const { return icon_; }
    // What the icon holder was asked to show: the icon id, or the creature appearance.
    int iconId() const { return iconId_; }
    bool creatureIcon() const { return creature_; }
    std::function<void()> onRelease;

private:
    void ended();

    Tween* tween_;
    int id_ = 0;
    double h_ = 0;
    bool removed_ = false;
    bool released_ = false;
    int iconId_ = 0;
    bool creature_ = false;
    platform::SymbolTable& symbols_;
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::DisplayObjectContainer> icon_;
    std::shared_ptr<platform::Sprite> digits_;
};

}  // namespace messageBox
