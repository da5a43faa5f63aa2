#pragma once
// BigWheelProxy: while registered it reads each spin result (5278) and keeps
// the last sector and prize; it stays registered when the screen closes, and
// forgets the last result on "game_logout", so the next role sees none.
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace utils {
class CommonAward;
}

namespace bigWheel {

struct ReturnTurnTableResult;

class BigWheelProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "BigWheelProxy";
    BigWheelProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~BigWheelProxy() override;
    void onRegister() override;
    void onRemove() override;

    std::int32_t resultId = 0;
    std::shared_ptr<utils::CommonAward> award;

private:
    void onResult(ReturnTurnTableResult& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace bigWheel
