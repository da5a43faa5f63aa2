#pragma once
// NoviceGuidMediator: the tutorial's ears. It routes the guide information
// (4454) and the guide update (4453) to itself, starts the tutorial at the
// server's step, announces the tutorial as a module that opens with every
// finished step and closes at the end, and hides the dialogue box and the
// mask on logout and on a confirmed reconnect. It has no view.
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace guide {
class GuideManager;
}  // namespace guide

namespace NoviceGuid {

class NoviceGuidMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "NoviceGuidMediator";
    static constexpr std::string_view GuideInfoResponse = "NGGuideInfoResponse";
    static constexpr std::string_view GuideUpdateResponse = "NGGuideUpdateResponse";
    static constexpr std::string_view NoviceGuid_DESTORY = "NoviceGuidMediator_distory";
    static constexpr int GUIDE_INFO = 4454;
    static constexpr int GUIDE_UPDATE = 4453;

    // `runner`: the run's step runner, whose dialogue box and mask it hides.
    NoviceGuidMediator(com::RecordPtr body, std::shared_ptr<guide::GuideManager> runner);

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;

private:
    std::shared_ptr<guide::GuideManager> runner_;
};

}  // namespace NoviceGuid
