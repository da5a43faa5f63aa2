#pragma once
// MailMediator: builds the mail window on the module's layer and turns the
// mail notifications into calls on it; it builds the window's own writer
// (with the friend button) and friend picker once each and destroys them
// when it goes. Command and proxy stay.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace GameLogic {
class WriteMailView;
}

namespace mail {

class FriendListView;
class MailView;

class MailMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "MailMediator";

    explicit MailMediator(com::RecordPtr body);
    ~MailMediator() override;

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<MailView> mailView() const;
    GameLogic::WriteMailView* writer() const { return writer_.get(); }
    FriendListView* friendPicker() const { return picker_.get(); }

private:
    std::unique_ptr<GameLogic::WriteMailView> writer_;
    std::unique_ptr<FriendListView> picker_;
};

}  // namespace mail
