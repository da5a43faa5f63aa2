#pragma once
// HireMediator: the formation screen's mediator. It lays the screen on the
// user-interface layer, redraws it on every role-information push
// ("const_get_roleinfo", which also hides the spinner) and, on
// "event_show_writemail", opens the write-mail popup through the mail writer
// its command hands it with the recipient's name (nothing without one).
// At each opening the screen joins the tutorial while that runs, else the
// formation's feature guide (id 14).
#include <memory>

#include "client/basic/BasicMediator.h"

namespace platform {
class Services;
}
namespace client {
class MailWriterPort;
}

namespace client {
class TutorialPort;
}

namespace guide {
class GuideManager;
}

namespace hire {

class HireView;

// What the screen's guide steps use of the run (none where the run lacks it):
// the tutorial, which the screen joins while it runs, and the guide runner,
// whose dialogue and mask the steps show.
struct HireGuides {
    client::TutorialPort* tutorial = nullptr;
    std::shared_ptr<guide::GuideManager> runner;
};

class HireMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "HireMediator";
    static constexpr std::string_view EVENT_SHOWWRITEMAIL = "event_show_writemail";

    // `mail`: the run's mail writer, or nullptr; `guides`: what the guide steps use.
    HireMediator(com::RecordPtr body, platform::Services& run, client::MailWriterPort* mail, HireGuides guides = {});

    void onRegister() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<HireView> screen() const;

private:
    platform::Services& run_;
    client::MailWriterPort* mail_;
    HireGuides guides_;
};

}  // namespace hire
