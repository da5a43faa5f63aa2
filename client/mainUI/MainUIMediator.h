#pragma once
// MainUIMediator: the town's mediator. It opens the town (the requests it
// sends, the module it reopens after a battle, the feature guide it starts),
// routes every control name of MAINUI_CLICK by the entry its feature declared
// (with the feature's lock check), keeps the red dots and event buttons up to date and
// pauses the town's animations while a full screen covers it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace client {
class TownEntryPort;
class TutorialPort;
}  // namespace client
namespace platform {
class Ports;
}  // namespace platform

namespace mainUI {

class MainUIView;

class MainUIMediator : public basic::BasicMediator {
public:
    // The main fighter changed: body a Player (its reelFighter), the Fighter
    // itself or a record with "reelFighter".
    static constexpr std::string_view REFRESH = "Refresh";
    static constexpr std::string_view NAME = "MainUIMediator";
    // The controls the town routes itself; every other MAINUI_CLICK type
    // routes by the entry a feature declared for it (client/ports/TownEntryPort.h).
    static const std::vector<std::string_view>& ownControls();
    // The mediators whose screens cover the town (its animations pause).
    static const std::vector<std::string_view>& coveringScreens();

    // `ports`: the run's ports; the town reads the tutorial's at each call (the
    // run withdraws it at its end) and hands it and the card reveal to its view
    // and bars when it makes them.
    MainUIMediator(com::RecordPtr record, platform::Ports& ports);
    ~MainUIMediator() override;

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void closeMediator() override;
    void openMediator(com::RecordPtr body = nullptr) override;

    const std::shared_ptr<MainUIView>& townView() const { return townView_; }
    int pendingGuide() const { return guidui_; }

private:
    void route(const std::string& type);
    void special(const std::string& type);
    void pause(const std::string& mediatorName, bool opened);
    // The run's tutorial (nullptr, with one warning, when nobody provides it).
    client::TutorialPort* tutorial() const;
    // The entries the features declared (nullptr, with one warning, when the
    // run has none).
    client::TownEntryPort* entries() const;

    platform::Ports& ports_;
    std::shared_ptr<MainUIView> townView_;
    com::RecordPtr created_;
    int guidui_ = 0;
};

}  // namespace mainUI
