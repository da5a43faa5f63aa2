#pragma once
// MineTile: one mine slot over a tile clip of the art: the occupied look
// "state_mc" (texts "timeTf", "nameTf", "lvTf"), the empty look "none_mc", the
// own-slot mark "is_myself", the two-frame look "mine_type" and the working
// animation "effect" (the last four may be missing). A press released on the
// tile calls its click.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/mine/vo/MineVo.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace mine {

// Who the player is, for the tiles and the dialog.
struct MineViewer {
    std::string roleId;
    int vip = 0;
};

class MineTile {
public:
    static constexpr std::uint32_t OWN_COLOUR = 0x66FF00;
    static constexpr std::uint32_t OTHER_COLOUR = 0xFFFFFF;
    static constexpr std::uint32_t EMPTY_COLOUR = 0x03DF01;
    static constexpr int TEXT_IDLE = 80402;

    MineTile(std::shared_ptr<platform::DisplayObjectContainer> clip, int index, std::function<MineViewer()> viewer,
             std::function<void(MineTile&)> click);
    ~MineTile();
    MineTile(const MineTile&) = delete;
    MineTile& operator=(const MineTile&) = delete;

    void setVo(MineVoPtr vo);
    const MineVoPtr& vo() const { return vo_; }
    int index() const { return index_; }
    void updateTime(double seconds);
    void removeAni();
    void destroy();
    const std::shared_ptr<platform::DisplayObjectContainer>& clip() const { return clip_; }

private:
    bool mine() const;

    std::shared_ptr<platform::DisplayObjectContainer> clip_;
    int index_;
    std::function<MineViewer()> viewer_;
    std::function<void(MineTile&)> click_;
    MineVoPtr vo_;
    std::shared_ptr<platform::DisplayObjectContainer> state_, none_;
    std::shared_ptr<platform::DisplayObject> myself_;
    std::shared_ptr<platform::MovieClip> type_, effect_;
    std::shared_ptr<platform::TextField> timeTf_, nameTf_, lvTf_;
    platform::ListenerId clickId_ = 0;
};

}  // namespace mine
