#pragma once
// The tips of items that combine or split: fragments (with the preview tip of
// their product), experience cards and card compose items.
#include "client/tip/view/BaseTip.h"
#include "client/tip/view/TipGroupContainer.h"

namespace tip {

class ComposeTipGroup;

class SuipianTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    ~SuipianTip() override;
    void initialize() override;
    void release() override;
    // The product tip opened from the pair's right slot, or none.
    const std::shared_ptr<BaseTip>& productTip() const { return productTip_; }
    // A tap on the product slot.
    void onProductTap();
    const std::unique_ptr<ComposeTipGroup>& pair() const { return pair_; }

protected:
    // Experience cards show no caption and do not answer taps on the product.
    virtual bool previewsProduct() const { return true; }
    std::unique_ptr<ComposeTipGroup> pair_;
    std::shared_ptr<BaseTip> productTip_;
    double rememberedX_ = 0;
};

class ExpCardTips : public SuipianTip {
public:
    using SuipianTip::SuipianTip;

protected:
    bool previewsProduct() const override { return false; }
};

class ComposeItemTip : public BaseTip {
public:
    using BaseTip::BaseTip;
    ~ComposeItemTip() override;
    void initialize() override;
    void release() override;
    const std::unique_ptr<ComposeTipGroup>& composePair() const { return compose_; }
    const std::unique_ptr<ComposeTipGroup>& splitPair() const { return split_; }

private:
    std::unique_ptr<ComposeTipGroup> compose_, split_;
};

}  // namespace tip
