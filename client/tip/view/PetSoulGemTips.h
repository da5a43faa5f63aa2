#pragma once
// The tips of pets, life souls and gems.
#include "client/tip/view/BaseTip.h"

namespace tip {

class PetCardTips : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
};

class LifeSoulItemTips : public BaseTip {
public:
    static constexpr int SOUL_EXP_ONLY = 90000;
    static constexpr int SOUL_TEMPORARY = 90001;
    using BaseTip::BaseTip;
    void initialize() override;
};

class GemItemTips : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
};

}  // namespace tip
