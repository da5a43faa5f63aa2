#pragma once
// TrainingRoomMediator: registered, it shows the spinner, builds the pool's
// view over "trainingroom_ui" hidden, asks for the pool state (5041) and plays
// the hot-spring entry cue. Each state the store announces
// ("protocol_trainingroom_info") shows the view, registers it with the
// feature guide (id 20), shows the state and hides the spinner. Start and
// collect (5042, 5043) wait with the spinner for the next state.
#include "client/basic/BasicMediator.h"

namespace client {
class TutorialPort;
}

namespace training {

class TrainingRoomView;

class TrainingRoomMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "TrainingRoomMediator";
    static constexpr int FUNCTION_ID = 20;

    TrainingRoomMediator(com::RecordPtr body, client::TutorialPort* tutorial);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<TrainingRoomView> screen() const;

private:
    void ask();
    client::TutorialPort* tutorial_;
};

}  // namespace training
