#pragma once
// LotteryActivityMediator: the lucky wheel. Registered, it builds its view on
// "lotteryActivity_mc", asks for the wheel's record (5150 {6025}) with the
// spinner up, hands each record of 6025 (5203) to its view and each draw
// result ("get_luckytable_result") to the view's marker. Its command and
// proxy stay when it closes.
#include <string_view>

#include "client/basic/TypedMediator.h"

namespace opActivity {
struct ReturnOpActivityInfoSrvPtl;
}

namespace lotteryActivity {

class LotteryActivityView;

class LotteryActivityMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "LotteryActivityMediator";
    explicit LotteryActivityMediator(com::RecordPtr body);
    ~LotteryActivityMediator() override;
    void onRegister() override;
    void onRemove() override;
    void closeMediator() override;
    std::shared_ptr<LotteryActivityView> screen() const;

private:
    void addHandlers();
    void onRecord(opActivity::ReturnOpActivityInfoSrvPtl& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace lotteryActivity
