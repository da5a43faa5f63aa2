#pragma once
// The three pointers a guide mask draws above itself: the frame effect (a
// frame around the target, a spinning ring, a tapping hand and a caption), the
// stage-map arrow (an arrow bobbing over a stage cell) and the drag hand (a
// hand moving from one rectangle to another, with a caption). None of their
// parts takes touches. Each is made from the main movie's art on first use;
// a symbol that is missing draws nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class SymbolTable;
class TextField;
class Tween;
}  // namespace platform

namespace guide {

// The art symbols of the pointers.
struct GuideArt {
    static constexpr const char* FRAME = "mc_GuideKuang";
    static constexpr const char* RING = "mc_GuideRoate";
    static constexpr const char* HAND = "mc_GuidHand";
    static constexpr const char* CAPTION = "mc_GuidArrowText";
    static constexpr const char* MAP_ARROW = "mc_GuideMap";
};

class GuideKuangEff {
public:
    static constexpr double CAPTION_TEXT_Y = 25;  // the caption text's y for one line
    // Made from `art` (the run's symbol table), as are the others.
    explicit GuideKuangEff(platform::SymbolTable& art);
    ~GuideKuangEff();
    GuideKuangEff(const GuideKuangEff&) = delete;
    GuideKuangEff& operator=(const GuideKuangEff&) = delete;

    void show(platform::DisplayObjectContainer& parent, std::int32_t x, std::int32_t y, std::int32_t width,
              std::int32_t height, const std::string& caption);
    void hide();
    void destroy();

    const std::shared_ptr<platform::DisplayObject>& frame() const { return frame_; }
    const std::shared_ptr<platform::DisplayObject>& ring() const { return ring_; }
    const std::shared_ptr<platform::MovieClip>& hand() const { return hand_; }
    const std::shared_ptr<platform::DisplayObject>& captionBox() const { return caption_; }
    // The ring's turn in degrees since the show (whole turns included).
    int ringAngle() const { return angle_; }

private:
    void onFrame();

    std::shared_ptr<platform::DisplayObject> frame_, ring_, caption_;
    std::shared_ptr<platform::MovieClip> hand_;
    platform::ListenerId frameId_ = 0;
    int angle_ = 0;
};

class GuideMapEff {
public:
    static constexpr int BOB_HEIGHT = 30;
    explicit GuideMapEff(platform::SymbolTable& art);
    ~GuideMapEff();
    GuideMapEff(const GuideMapEff&) = delete;
    GuideMapEff& operator=(const GuideMapEff&) = delete;

    void show(platform::DisplayObjectContainer& parent, std::int32_t x, std::int32_t y, std::int32_t width,
              std::int32_t height);
    void hide();
    void destory();

    const std::shared_ptr<platform::DisplayObject>& clip() const { return clip_; }
    int offset() const { return offset_; }

private:
    void onFrame();

    std::shared_ptr<platform::DisplayObject> clip_, arrow_;
    double arrowY_ = 0;
    int offset_ = 0;
    bool up_ = true;
    platform::ListenerId frameId_ = 0;
};

class GuideMoveItemEff {
public:
    static constexpr double MOVE_SECONDS = 1.5;
    explicit GuideMoveItemEff(platform::SymbolTable& art);
    ~GuideMoveItemEff();
    GuideMoveItemEff(const GuideMoveItemEff&) = delete;
    GuideMoveItemEff& operator=(const GuideMoveItemEff&) = delete;

    void show(platform::DisplayObjectContainer& parent, const platform::Rectangle& from, const platform::Rectangle& to,
              const std::string& caption);
    void hide();
    void destroy();

    const std::shared_ptr<platform::MovieClip>& hand() const { return hand_; }
    const std::shared_ptr<platform::DisplayObject>& captionBox() const { return caption_; }

private:
    void move();

    std::shared_ptr<platform::MovieClip> hand_;
    std::shared_ptr<platform::DisplayObject> caption_;
    std::shared_ptr<platform::Tween> tween_;
    platform::Point from_, to_;
    bool shown_ = false;
};

// Puts `html` into the caption box's text field "textTf".
std::shared_ptr<platform::TextField> captionText(const std::shared_ptr<platform::DisplayObject>& box);

}  // namespace guide
