#pragma once
// OpActivityMediator: the operations events screen. Registered, it builds its
// view on "op_activity_ui", asks for the open events (5157) with the spinner
// up, reads each event's content (5203) for its view and hears the open
// events ("protocol_open_income"), the growth plan ("protocol_opactivity"),
// the kings ("protocol_king_of_arena") and the claim results
// ("protocol_receive_turn"), hiding the spinner after each. Its command and
// proxy stay registered when it closes.
#include <string_view>

#include "client/basic/TypedMediator.h"

namespace opActivity {
struct ReturnOpActivityInfoSrvPtl;
}

namespace OpActivity {

class OpActivityView;

class OpActivityMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "OpActivityMediator";

    explicit OpActivityMediator(com::RecordPtr body);
    ~OpActivityMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<OpActivityView> screen() const;

private:
    void addHandlers();
    void onContent(opActivity::ReturnOpActivityInfoSrvPtl& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace OpActivity
