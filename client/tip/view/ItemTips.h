#pragma once
// The tips of the item kinds that need little beyond the base tip: materials,
// formula, buff and script items and the goods of the mall.
#include "client/tip/view/BaseTip.h"

namespace tip {

class MaterialTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
};

class FormulaTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
};

class BuffTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
};

class ScriptTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
};

// Goods of the mall (a GoodsVO): its description goes to "goodTips"; Buy when
// the goods allow any number of purchases.
class GoodsTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    void initialize() override;
    void addLine(const std::string& group = "default") override;
    void addDesc(const std::string& desc, std::uint32_t color = 0, const std::string& group = "default") override;
};

}  // namespace tip
