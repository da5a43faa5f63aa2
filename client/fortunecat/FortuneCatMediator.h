#pragma once
// FortuneCatMediator: the fortune cat. Opened, it lays its view on its layer,
// routes the state (4434, heard as INFO_RESP) and the gain (4435, GAIN_RESP),
// shows the spinner, asks for the state (4433) and registers the view with
// the feature guide (id 201). A gain reply plays the coin cue and goes on
// with the guide. Its command and proxy stay registered when it closes; a
// close on the default scene opens the town again.
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace client {
class TutorialPort;
class SoundPort;
}  // namespace client

namespace fortunecat {

class FortuneCatView;
class FortuneCatProxy;

class FortuneCatMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "FortuneCatMediator";
    static constexpr std::string_view GAIN_RESP = "FortuneCatMediator_GAIN_RESP";
    static constexpr std::string_view INFO_RESP = "FortuneCatMediator_INFO_RESP";
    static constexpr int GUIDE_ID = 201;

    FortuneCatMediator(com::RecordPtr body, client::TutorialPort* tutorial, client::SoundPort* sound);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override {
        return {std::string(INFO_RESP), std::string(GAIN_RESP)};
    }
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<FortuneCatView> screen() const;

private:
    std::shared_ptr<FortuneCatProxy> proxy() const;
    client::TutorialPort* tutorial_;
    client::SoundPort* sound_;
};

}  // namespace fortunecat
