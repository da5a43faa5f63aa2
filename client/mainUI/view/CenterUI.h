#pragma once
// The centre bar of the role bar: the three currencies with their add
// buttons and the row of shop and event entry buttons with their red dots.
// Every mark is read from the shared store at the moment of each call.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class TextField;
}  // namespace platform

namespace client {
class TownEntryPort;
}  // namespace client

namespace zek {
class TouchButton;
}

namespace mainUI {

class CenterUI {
public:
    // `entries`: the town's entries, whose buttons that open by themselves
    // this bar's entry buttons open (none: they open nothing).
    CenterUI(std::shared_ptr<platform::DisplayObjectContainer> ui, const client::TownEntryPort* entries);
    ~CenterUI();
    CenterUI(const CenterUI&) = delete;
    CenterUI& operator=(const CenterUI&) = delete;

    void updateBase();
    void updateIncomeState();
    void updateBigTableRedPoint();
    void isShowZhuanPanBtn();
    void isShowBigTableRedPoint();
    void isShowLotteryBtn();
    void isShowAPKBtn();
    void updateActivityState();
    void updateTeamInviteState();
    void updateFestivalShopState();
    void updateLoginPrizeStatus();
    void updateSevenLoginState();
    void updateMoneyTime() {}
    void release();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    // The art of an entry button by its art name ("mallBtn", "addCoinBtn", ...), or nullptr.
    std::shared_ptr<platform::DisplayObjectContainer> control(std::string_view name) const;
    std::shared_ptr<zek::TouchButton> button(std::string_view name) const;
    const std::shared_ptr<platform::TextField>& coinTf() const { return coinTf_; }
    const std::shared_ptr<platform::TextField>& goldTf() const { return goldTf_; }
    const std::shared_ptr<platform::TextField>& engTf() const { return engTf_; }

private:
    struct Control {
        std::shared_ptr<platform::DisplayObjectContainer> art;
        std::shared_ptr<zek::TouchButton> button;
        std::string event;
    };
    // Builds the touch button of the art `element` named `name`: with the
    // widget's bitmap cache or not, acting on the release or the click event,
    // hidden or as in the art.
    void addControl(std::string name, std::shared_ptr<platform::DisplayObjectContainer> element, bool cached,
                    bool onRelease, bool hidden);
    void onTap(const std::string& name);
    void setShown(std::string_view name, bool shown);
    // Lays the shown buttons of the first row into its places in order.
    void packRow();
    void setDot(std::string_view name, bool shown);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    const client::TownEntryPort* entries_;
    std::shared_ptr<platform::TextField> coinTf_, goldTf_, engTf_;
    std::map<std::string, Control, std::less<>> controls_;
    std::vector<double> rowPlaces_;  // the art's x of the first row's places, left to right
};

}  // namespace mainUI
