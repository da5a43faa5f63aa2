#pragma once
// ActivityMediator: the activity hub on its layer. It keeps its command on
// close, builds the view on "activity_ui", registers it with the feature
// guides (id 200) on every opening, and redraws the tiles and currencies on
// the activity-state push and the experience-pool push. Every close sends
// the level-up effect notification.
#include <memory>

#include "client/basic/BasicMediator.h"

namespace guide {
class GuideManager;
}

namespace activity {

class ActivityView;

class ActivityMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "ActivityMediator";
    static constexpr std::string_view ART = "activity_ui";
    static constexpr std::string_view GUIDE_REGISTER = "FunctionControlerMediator_register";

    ActivityMediator(com::RecordPtr body, std::shared_ptr<guide::GuideManager> guides);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<ActivityView> screen() const;

private:
    std::shared_ptr<guide::GuideManager> guides_;
};

}  // namespace activity
