#pragma once
// The skill screen's two widgets over the same children ("iconMc" with its
// "fit", the level box "useSp" with "text", the markers "zhuangjingMc"
// (mastery) and "tianfuMc" (talent), "lockMc" and "kuangMc"):
//  - SkillIcon, one skill of the grid (art "skill_icons"): coloured with its
//    level when the team slot learned it, grey without; a tap asks for the
//    tooltip, a move of more than 20 points of a learned one starts a drag.
//  - SkillCao, one skill slot (the art's "item_N"): locked, empty or holding
//    a skill; a tap on a held skill asks for the tooltip, a move drags it
//    out, a release on a locked slot starts its unlocking.
// Both take the touches themselves (their children take none) and report
// through the callbacks their screen sets.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Stage;
}  // namespace platform
namespace utils {
class SkillCfg;
class SkillInfo;
class SkillEquipment;
}  // namespace utils

namespace Skill {

// Follows one press of a widget on the stage: the moves and the release
// anywhere. Ends with its widget.
class PressFollow {
public:
    ~PressFollow() { stop(); }
    void start(platform::Stage* stage, std::function<void(double, double)> onMove, std::function<void()> onUp);
    void stop();
    bool active() const { return stage_ != nullptr; }

private:
    platform::Stage* stage_ = nullptr;
    platform::ListenerId moveId_ = 0, upId_ = 0;
};

class SkillIcon {
public:
    static constexpr double DRAG_DISTANCE = 20;

    explicit SkillIcon(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~SkillIcon();
    SkillIcon(const SkillIcon&) = delete;
    SkillIcon& operator=(const SkillIcon&) = delete;

    void updateCfg(std::shared_ptr<utils::SkillCfg> cfg);
    // Draws the learned skill (coloured, "Lv." and its level, the mastery
    // marker) or, without one, the grey picture without level.
    void updateData(std::shared_ptr<utils::SkillInfo> data);
    void tianfu(bool on);
    bool tianfuShown() const;
    bool zhuanjingShown() const;
    bool grey() const { return grey_; }
    void release();

    const std::shared_ptr<utils::SkillCfg>& cfg() const { return cfg_; }
    const std::shared_ptr<utils::SkillInfo>& data() const { return data_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return art_; }
    std::shared_ptr<platform::DisplayObjectContainer> iconMc() const;

    // A tap (press and release without a drag) asks for the tooltip.
    std::function<void(SkillIcon&)> onTap;
    // A drag of the learned skill starts.
    std::function<void(SkillIcon&)> onDrag;

private:
    void press();
    void moved(double x, double y);
    void releasedOn();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<utils::SkillCfg> cfg_;
    std::shared_ptr<utils::SkillInfo> data_;
    bool grey_ = false, pressed_ = false, moved_ = false, pictured_ = false;
    platform::Point down_;
    PressFollow follow_;
    platform::ListenerId downId_ = 0, upId_ = 0;
};

class SkillCao {
public:
    static constexpr double DRAG_DISTANCE = 20;

    SkillCao(std::shared_ptr<platform::DisplayObjectContainer> art, int pos);
    ~SkillCao();
    SkillCao(const SkillCao&) = delete;
    SkillCao& operator=(const SkillCao&) = delete;

    // Draws the slot record; none hides the slot.
    void updateData(std::shared_ptr<utils::SkillEquipment> data);
    // The learned skills of the fighter's open talent columns (the screen's
    // one list) and the team slot's learned skills (for the mastery marker).
    void setTalents(const std::vector<int>* talents) { talents_ = talents; }
    void setLearned(const std::vector<utils::SkillInfo>* learned) { learned_ = learned; }
    // The slot's bounds contain the centre of a picture given in stage
    // coordinates.
    bool isHit(const platform::Rectangle& pictureOnStage) const;
    void clearPicture();
    bool tianfuShown() const;
    bool zhuanjingShown() const;
    bool locked() const;
    void release();

    int pos() const { return pos_; }
    const std::shared_ptr<utils::SkillEquipment>& data() const { return data_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return art_; }
    std::shared_ptr<platform::DisplayObjectContainer> iconMc() const;

    std::function<void(SkillCao&)> onTap;
    std::function<void(SkillCao&)> onDrag;
    std::function<void(SkillCao&)> onLockedUp;

private:
    void press();
    void moved(double x, double y);
    void releasedOn();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    int pos_;
    std::shared_ptr<utils::SkillEquipment> data_;
    const std::vector<int>* talents_ = nullptr;
    const std::vector<utils::SkillInfo>* learned_ = nullptr;
    bool pressed_ = false;
    platform::Point down_;
    PressFollow follow_;
    platform::ListenerId downId_ = 0, upId_ = 0;
};

}  // namespace Skill
