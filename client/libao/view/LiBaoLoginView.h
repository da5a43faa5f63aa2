#pragma once
// LiBaoLoginView: the monthly sign-in calendar on the panel art "awardArea":
// up to 31 day slots "slot_0".."slot_30" in "content_mc" (a vertical scroll
// view, friction 0.8), filled from the shared sign-in push (4933) and the
// month's row of qiandao.xml; the window's text line shows the signed days.
// Touching the claimable day sends 4938; a future day shows its prize (a
// card's tip, or warning 900).
#include <functional>
#include <memory>
#include <vector>

#include "client/utils/records/SharedRecords.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace zek {
class ScrollView;
}

namespace shareDataModule {
class ShareDataProxy;
}

namespace libao {

class LiBaoLoginItem;

class LiBaoLoginView {
public:
    using SharedState = std::function<std::shared_ptr<shareDataModule::ShareDataProxy>()>;
    static constexpr int DAYS = 31;
    static constexpr int ROW_DAYS = 5;
    static constexpr double ROW_HEIGHT = 130;
    static constexpr int HEADER_TEXT = 245;
    static constexpr int DAY_WARNING = 900;
    static constexpr int NO_COVER_WARNING = 901;
    static constexpr int COVER_CONFIRM = 30;

    LiBaoLoginView(std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared,
                   std::shared_ptr<platform::TextField> textTf);
    ~LiBaoLoginView();

    bool visible() const;
    void setVisible(bool on);
    void updateDataInfo();
    // The make-up sign-in: confirm box 30 and 5060 on OK, or warning 901 with none left.
    void coverSign();
    void release();

    // The scroll position for these days: the row of the last day above state 0, 130 points a row.
    static double scrollFor(const std::vector<utils::LoginDayPrize>& days);

    const std::vector<std::unique_ptr<LiBaoLoginItem>>& slots() const { return slots_; }
    zek::ScrollView* scroll() const { return scroll_.get(); }
    int coverNum() const { return coverNum_; }

private:
    void onDay(LiBaoLoginItem& slot);

    std::shared_ptr<platform::DisplayObjectContainer> art_, content_;
    std::shared_ptr<platform::TextField> textTf_;
    SharedState shared_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<LiBaoLoginItem>> slots_;
    std::vector<platform::ListenerId> slotIds_;
    int coverNum_ = 0;
};

}  // namespace libao
