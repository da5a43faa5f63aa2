#pragma once
// MainLineMissionPanel: the main-line tab over "main_line": the description
// "scroll_content/content_mc/content" (HTML, scrolled vertically), the title
// "titleTf" (the trace title and " (progress/target)"), the finished stamp
// "iscompele_mc", four reward slots and the buttons "gotoBtn" and "prizeBtn".
// A tap on a shown reward slot reports its item.
#include <functional>
#include <memory>

#include "client/mission/MissionGoto.h"
#include "client/mission/view/MissionSlots.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace zek {
class ScrollView;
}

namespace mission {

class MainLineMissionPanel {
public:
    struct Handlers {
        std::function<void(const utils::TaskVo&, const TraceText&)> onGoto;
        std::function<void(const utils::TaskVo&)> onPrize;
        std::function<void(const std::shared_ptr<GameLogic::Item>&)> onSlot;
    };
    MainLineMissionPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Handlers handlers);
    ~MainLineMissionPanel();

    void setVo(std::shared_ptr<utils::TaskVo> task);
    const std::shared_ptr<utils::TaskVo>& vo() const { return task_; }
    void resetPanel();
    bool visible() const;
    void setVisible(bool v);
    void release();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<platform::DisplayObject>& gotoBtn() const { return gotoBtn_; }
    const std::shared_ptr<platform::DisplayObject>& prizeBtn() const { return prizeBtn_; }
    MissionSlots& slots() { return slots_; }

    static std::string title(const TraceText& trace, const utils::TaskVo& task);

private:
    platform::LifeGuard alive_;
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    Handlers handlers_;
    std::shared_ptr<platform::DisplayObject> gotoBtn_, prizeBtn_, stamp_;
    std::shared_ptr<platform::TextField> content_, titleTf_;
    std::unique_ptr<zek::ScrollView> scroll_;
    MissionSlots slots_;
    std::shared_ptr<utils::TaskVo> task_;
    TraceText trace_;
    std::vector<platform::ListenerId> slotTaps_;
    platform::ListenerId gotoId_ = 0, prizeId_ = 0;
};

}  // namespace mission
