#pragma once
// LotteryActivityProxy: while registered it reads each draw result (5336),
// keeps its prize number as resultId and announces it as
// "get_luckytable_result" {resultId}; it stays registered when the screen
// closes, and forgets the last result on "game_logout".
#include <cstdint>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace lotteryActivity {

struct ReturnGetDiamondAward;

class LotteryActivityProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "LotteryActivityProxy";
    static constexpr std::string_view GET_LUCKYTABLE_RESULT = "get_luckytable_result";
    LotteryActivityProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~LotteryActivityProxy() override;
    void onRegister() override;
    void onRemove() override;

    std::int32_t resultId = 0;

private:
    void onResult(ReturnGetDiamondAward& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace lotteryActivity
