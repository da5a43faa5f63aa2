#pragma once
// OpActivityProxy: while registered it reads the arena master's and tower
// king's content (4698), sent as PROTOCOL_KINGOFARENA with the message, and
// the growth plan (5139), whose LevelGrowthPlanInfo goes out as
// PROTOCOL_OPACTIVITY. It stays registered when the screen closes.
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace opActivity {
struct ReturnIncomeSrvPtl;
struct ReturnLevelGrowthPlan;
}  // namespace opActivity

namespace OpActivity {

class OpActivityProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "OpActivityProxy";
    static constexpr std::string_view PROTOCOL_KINGOFARENA = "protocol_king_of_arena";
    static constexpr std::string_view PROTOCOL_OPACTIVITY = "protocol_opactivity";

    OpActivityProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~OpActivityProxy() override;
    void onRegister() override;
    void onRemove() override;

private:
    void onKings(opActivity::ReturnIncomeSrvPtl& msg);
    void onPlan(opActivity::ReturnLevelGrowthPlan& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace OpActivity
