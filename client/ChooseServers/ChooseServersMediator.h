#pragma once
// The server choice screen's mediator: builds ChooseServersView and drives the
// server-list connection. Each opening re-arms the socket's relays; an
// opening with `isUpdate` shows the spinner, connects at once and again every
// 15000 ms until a list has arrived. Request 20481 goes out on every
// connection made until then; the first list that arrives is handed to the
// view. The connection is left open; the mediator's removal stops the timer
// and its listening.
#include <memory>
#include <optional>
#include <vector>

#include "client/ChooseServers/net/SeverListSrvPtl.h"
#include "client/ChooseServers/vo/SeverInfoData.h"
#include "client/basic/BasicMediator.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class Storage;
}  // namespace platform

namespace ChooseServers {

class ChooseServersView;

class ChooseServersMediator : public basic::BasicMediator {
public:
    static constexpr double RETRY_MS = 15000;

    // `recent`: where the view keeps the recent servers (none: not kept).
    ChooseServersMediator(com::RecordPtr record, platform::Storage* recent);
    ~ChooseServersMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;

    std::shared_ptr<ChooseServersView> chooseView() const;
    const std::optional<std::vector<SeverInfoData>>& serverList() const { return serverList_; }
    bool retrying() const { return retry_ != 0; }

private:
    void start(const com::RecordPtr& body);
    void reqServerInfo();
    void openDefaultServer();
    void listenSocket(bool on);
    void onSocketConnect();
    void onSocketFailure();
    void doReceiveServerList(SeverListSrvPtl& msg);
    void stopRetry();

    platform::Storage* recent_;
    std::optional<std::vector<SeverInfoData>> serverList_;
    platform::TimerId retry_ = 0;
    platform::EventLoop* retryLoop_ = nullptr;
    bool listening_ = false;
    bool registered_ = false;
};

}  // namespace ChooseServers
