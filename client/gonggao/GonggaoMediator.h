#pragma once
// GonggaoMediator: builds the board on the art symbol "gonggaoModule", puts
// it on the debug layer (above tips and guide masks, below the message-box
// container so that it never covers an open box), and fills it from the
// shared notice list on every opening.
#include "client/basic/BasicMediator.h"

namespace gonggao {

class GonggaoView;

class GonggaoMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "GonggaoMediator";
    // The message-box service's container on the debug layer.
    static constexpr std::string_view MESSAGE_CONTAINER = "messageBoxContainer";

    explicit GonggaoMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override { return {}; }
    void handleNotification(platform::Notification&) override {}

    std::shared_ptr<GonggaoView> board() const;

private:
    // The opening raises the board; the message-box container goes back above it.
    void keepBoxesAbove();
};

}  // namespace gonggao
