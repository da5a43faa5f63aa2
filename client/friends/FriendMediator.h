#pragma once
// FriendMediator: builds the friends window on the module's layer, asks for
// the VIP row and the friendship info, and turns the friends' notifications
// into calls on the window; it makes the friend menu once and opens the mail
// writer of the mail feature (client::MailWriterPort) for a friend. Command
// and proxy stay when it goes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace platform {
class Services;
}

namespace friends {

class FriendMenu;
class FriendProxy;
class FriendView;

class FriendMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "FriendMediator";
    static constexpr std::string_view VIP_INFO_RESP = "VipInfoResp";

    FriendMediator(platform::Services& run, std::shared_ptr<FriendProxy> proxy, com::RecordPtr body);
    ~FriendMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<FriendView> friendView() const;
    FriendMenu* menu() const { return menu_.get(); }
    // The tab the opening body names ("page"), 0 without one.
    static int pageOf(const com::RecordPtr& body);

private:
    platform::Services& run_;
    std::shared_ptr<FriendProxy> proxy_;
    std::unique_ptr<FriendMenu> menu_;
};

}  // namespace friends
