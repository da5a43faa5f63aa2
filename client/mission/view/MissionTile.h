#pragma once
// MissionTile: one row of the branch and daily lists over a "mission_tile"
// clip: the title "titleTf" (the trace title and "(progress/target)"), the
// claim button "receiveBtn" with the stamp "iscomplete_mc" for a finished
// task, the go-to button "gotoBtn" otherwise, and three reward slots (a card
// fragment wears its mark).
#include <functional>
#include <memory>

#include "client/mission/MissionGoto.h"
#include "client/mission/view/MissionSlots.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace mission {

class MissionTile {
public:
    struct Handlers {
        std::function<void(const utils::TaskVo&, const TraceText&)> onGoto;
        std::function<void(const utils::TaskVo&)> onReceive;
    };
    MissionTile(std::shared_ptr<platform::DisplayObjectContainer> ui, Handlers handlers);
    ~MissionTile();

    void setVo(std::shared_ptr<utils::TaskVo> task);
    const std::shared_ptr<utils::TaskVo>& vo() const { return task_; }
    void removeParent();
    void destory();
    bool visible() const;

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    MissionSlots& slots() { return slots_; }
    static std::string title(const TraceText& trace, const utils::TaskVo& task);

private:
    platform::LifeGuard alive_;
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    Handlers handlers_;
    std::shared_ptr<platform::DisplayObject> receiveBtn_, gotoBtn_, stamp_;
    std::shared_ptr<platform::TextField> titleTf_;
    MissionSlots slots_;
    std::shared_ptr<utils::TaskVo> task_;
    TraceText trace_;
    platform::ListenerId receiveId_ = 0, gotoId_ = 0;
};

}  // namespace mission
