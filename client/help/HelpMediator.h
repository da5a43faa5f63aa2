#pragma once
// HelpMediator: opened with {helpIdx: n}, it lays the page "ye" + n of the help
// art over the opening screen; a later opening while it is open keeps its
// page. It hears nothing.
#include "client/basic/BasicMediator.h"

namespace help {

class HelpView;

class HelpMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "HelpMediator";

    explicit HelpMediator(com::RecordPtr body);

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override { return {}; }
    void handleNotification(platform::Notification&) override {}

    std::shared_ptr<HelpView> helpView() const;
};

}  // namespace help
