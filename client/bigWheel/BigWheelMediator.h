#pragma once
// BigWheelMediator: the big wheel. Registered, it builds its view on
// "bigWheelMc", asks for the wheel's record (5150 {6024}) with the spinner up
// and hands each record of 6024 (5203) to its view. Its command and proxy
// stay when it closes; closing lets a waiting level-up notice show.
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace opActivity {
struct ReturnOpActivityInfoSrvPtl;
}

namespace bigWheel {

class BigWheelView;

class BigWheelMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "BigWheelMediator";
    explicit BigWheelMediator(com::RecordPtr body);
    ~BigWheelMediator() override;
    void onRegister() override;
    void onRemove() override;
    void closeMediator() override;
    std::shared_ptr<BigWheelView> screen() const;

private:
    void onRecord(opActivity::ReturnOpActivityInfoSrvPtl& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace bigWheel
