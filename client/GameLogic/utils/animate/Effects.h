#pragma once
// Small animated effects that screens put on parts of their art (30 frames
// per second assumed where frames are counted):
//  * McWaveAni: the children of a container hop one after another, then rest;
//  * FadeEffect: a panel grows from a smaller scale about its centre to full
//    size when shown and shrinks back when hidden;
//  * SelectEffect: a marker whose arrows "up", "down", "left", "right" close in
//    and open out;
//  * CommonLightEffect: two layers of light rays turning at two speeds;
//  * TextureAliterEffect: a sprite sheet ("textureMc") shown one cell at a time
//    through the window of "masker";
//  * UIMiniInstance: a named guide target.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Tween;
}  // namespace platform

namespace GameLogic {

class McWaveAni {
public:
    explicit McWaveAni(std::shared_ptr<platform::DisplayObjectContainer> container);
    ~McWaveAni();
    void play();
    void stop();
    bool visible() const;
    void setVisible(bool v);
    void destroy();
    void step();  // one frame

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<platform::DisplayObject>> children_;
    std::vector<double> angles_;
    double centre_ = 0;
    std::size_t index_ = 0;
    bool jumping_ = false;
    int pause_ = 0;
    platform::ListenerId frameId_ = 0;
};

class FadeEffect : public platform::EventDispatcher {
public:
    ~FadeEffect() override;
    std::shared_ptr<platform::DisplayObject> ui;
    double _scale = 1;
    double _duration = 0;
    std::optional<platform::Rectangle> _or;
    std::function<void()> onShowEnd;
    std::function<void()> onHideEnd;
    void defaultShowEffect();
    void defaultHideEffect();
    void release();

private:
    platform::Point centred() const;
    std::shared_ptr<platform::Tween> tween_;
};

class SelectEffect {
public:
    static constexpr double DISTANCE = 10;
    explicit SelectEffect(std::shared_ptr<platform::MovieClip> clip);
    ~SelectEffect();
    void play();
    void setVisible(bool v);
    const std::shared_ptr<platform::MovieClip>& target() const { return clip_; }
    void destroy();
    void step();

private:
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::DisplayObject> up_, down_, left_, right_;
    double upY_ = 0, downY_ = 0, leftX_ = 0, rightX_ = 0;
    double distance_ = 0;
    bool closing_ = true;
    platform::ListenerId frameId_ = 0;
};

class CommonLightEffect {
public:
    explicit CommonLightEffect(std::shared_ptr<platform::MovieClip> clip);
    ~CommonLightEffect();
    void play();
    void stop();
    void destroy();
    void step();
    double angleA() const { return a_; }
    double angleB() const { return b_; }

private:
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::DisplayObject> layerA_, layerB_;
    double a_ = 0, b_ = 0;
    platform::ListenerId frameId_ = 0;
};

class TextureAliterEffect : public platform::EventDispatcher {
public:
    static constexpr std::string_view END = "TextureAliterEffect_end";
    explicit TextureAliterEffect(std::shared_ptr<platform::DisplayObjectContainer> clip, int rate = 1,
                                 int totalFrames = -1);
    void update();
    int curFrame() const { return frame_; }
    void setCurFrame(int f) { frame_ = f; }
    void release();

    std::shared_ptr<platform::DisplayObject> _masker;
    std::shared_ptr<platform::DisplayObject> _texture;
    platform::Rectangle _chipSize;
    platform::Rectangle _or;
    int _col = 0, _row = 0, _maxFrame = 0;
    int column() const { return column_; }
    int row() const { return rowIndex_; }

private:
    int rate_ = 1;
    int frame_ = 0;
    int column_ = 0, rowIndex_ = 0;
};

struct UIMiniInstance {
    UIMiniInstance(std::string n = {}, std::shared_ptr<platform::DisplayObject> target = nullptr,
                   std::function<void(const std::string&, platform::DisplayObject*)> pre = {}, bool round = false,
                   bool circle = false)
        : name(std::move(n)), ui(std::move(target)), preprocessing(std::move(pre)), isRound(round), hasCricle(circle) {}
    void clear() {
        ui.reset();
        preprocessing = nullptr;
        name.clear();
    }
    std::string name;
    std::shared_ptr<platform::DisplayObject> ui;
    std::function<void(const std::string&, platform::DisplayObject*)> preprocessing;
    bool isRound = false;
    bool hasCricle = false;
};

}  // namespace GameLogic
