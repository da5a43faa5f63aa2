#pragma once
// The lucky wheel's descriptor (LotteryActivityFeature.cpp).
#include "client/basic/FeatureModule.h"
#include "client/ports/LuckyDrawPort.h"

namespace lotteryActivity {

const basic::FeatureModule& feature();

// The draw as the message boxes see it: the current run's view flag.
class LuckyDraw : public client::LuckyDrawPort {
public:
    bool isClick() const override;
};

}  // namespace lotteryActivity
