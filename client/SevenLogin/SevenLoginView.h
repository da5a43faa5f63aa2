#pragma once
// SevenLoginView: the seven-day login over "sevLogin_mc": the day slots
// "slot_0".."slot_6" of "content_mc", each a LiBaoLoginItem. Filled from the
// reward set of the table and the server's day list: a day past the set's
// rewards hides. A tap on a day still to come tells what it will give; a tap
// on the claimable day claims it with the consecutive-day count.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/shareDataModule/state/GiftState.h"
#include "client/utils/ConfigResManager.h"

namespace platform {
class MovieClip;
}

namespace SevenLogin {

class LiBaoLoginItem;

class SevenLoginView : public basic::BasicView {
public:
    static constexpr int DAYS = 7;
    static constexpr int COMING_DAY_WARNING = 900;
    static constexpr int FROM_TYPE_LIBAO = 14;

    struct Actions {
        std::function<std::shared_ptr<platform::MovieClip>()> makeGrade;
        // The consecutive-day count of the last 5237.
        std::function<int()> contineyDay;
    };

    SevenLoginView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                   Actions actions);
    ~SevenLoginView() override;

    void initialize() override;
    // Fills the days; false (nothing changed) without rewards.
    bool fill(const std::vector<utils::ConfigResManager::SevenDayAward>* rewards,
              const std::vector<shareDataModule::SevenInfo>& days);
    void release();

    LiBaoLoginItem* day(int i) const { return days_[static_cast<std::size_t>(i)].get(); }

private:
    void onTap(int i);

    Actions actions_;
    std::array<std::unique_ptr<LiBaoLoginItem>, DAYS> days_;
    bool released_ = false;
};

}  // namespace SevenLogin
