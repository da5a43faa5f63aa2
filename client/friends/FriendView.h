#pragma once
// FriendView: the friends window over "friend_ui": four tabs (friends,
// strangers, applications, vigour gifts), the pooled person rows in the
// server's order, each tab's buttons, the strangers search, the friend count
// with its more-slots button, the gift counter, the applications and vigour
// badges, the player's coins, gold and friend points, and the popup of
// another player's team.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/friends/net/FriendMessages.h"

namespace platform {
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
class ScrollView;
}  // namespace zek

namespace GameLogic {
class TabList;
class FriendTipsPopupWindow;
}  // namespace GameLogic

namespace shareDataModule {
class ShareDataProxy;
struct ReturnFriendShipInfoSrvPtl;
struct ReturnCheckPersonPropertySrvPtl;
}  // namespace shareDataModule

namespace friends {

class FriendProxy;
class FriendTile;

class FriendView : public basic::BasicView {
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr int SEARCH_MAX_CHARS = 8;
    static constexpr double ROW_GAP = 5;
    static constexpr double SORT_SECONDS = 0.4;
    static constexpr int BOX_ACCEPT_ALL_FULL = 3300;
    static constexpr int BOX_MORE_SLOTS = 3301;

    FriendView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
               std::shared_ptr<FriendProxy> proxy);
    ~FriendView() override;

    void initialize() override;
    // Selects a tab (nothing when it is the current one).
    void showPanel(int page);
    void updateFriendInfo(const Persons& persons, int page);
    void updateBaseInfo(const shareDataModule::ReturnFriendShipInfoSrvPtl& info);
    void updateReciveTime(int reciveTime);
    void updateAllAgree(bool isFull);
    void setApplyNumber(int n);
    void delPersonAt(const std::string& guid);
    void addChangeFriend(const std::string& guid);
    void getVigourGived(const std::string& guid);
    void changePerson(const std::shared_ptr<utils::PersonVO>& person);
    void popupPersonInfoTips(const shareDataModule::ReturnCheckPersonPropertySrvPtl& reel);
    void updateBase();
    void sort();
    void releaseView();

    int tabIndex() const { return tabIndex_; }
    const std::vector<std::unique_ptr<FriendTile>>& rows() const { return rows_; }
    std::size_t poolSize() const { return pool_.size(); }
    const std::optional<Persons>& currentData() const { return data_; }
    int removedDiff() const { return removedDiff_; }
    bool allGiven() const { return allGiven_; }
    GameLogic::FriendTipsPopupWindow* personTips() const { return tips_.get(); }
    // The row placed at index i: i times (row height + 5) below the first.
    double rowY(std::size_t i) const;
    const std::string& searchPrompt() const { return prompt_; }
    // Whether the window's button of that art name is enabled (false without one).
    bool buttonEnabled(std::string_view name) const;

private:
    void ensureScroll();
    void selectTab(int page);
    void returnRows();
    void buildRows();
    FriendTile* lastRowOf(const std::string& guid) const;
    void setCounter(int left, int limit);
    void onSearch();
    void onRefresh();
    void onSearchFocus(bool in);
    std::shared_ptr<shareDataModule::ShareDataProxy> store() const;

    std::shared_ptr<FriendProxy> proxy_;
    int tabIndex_ = -1;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::shared_ptr<platform::DisplayObjectContainer> area_, content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<FriendTile>> rows_;
    std::deque<std::unique_ptr<FriendTile>> pool_;
    std::optional<Persons> data_;
    int removedDiff_ = -1;
    bool allGiven_ = true;
    std::string prompt_;
    double firstX_ = 0, firstY_ = 0, rowH_ = 80;
    std::shared_ptr<zek::TouchButton> okGiveBtn_, allAgreeBtn_, okGetBtn_, addBtn_, searchBtn_, refreshBtn_;
    std::shared_ptr<platform::TextField> searchTf_, countTf_, numTf_, coinTf_, goldTf_, friendTf_;
    std::shared_ptr<platform::DisplayObject> giveSp_, getSp_, searchLabel_;
    std::shared_ptr<platform::DisplayObjectContainer> notifyMc_, getNotifyMc_;
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> tips_;
    bool released_ = false;
};

}  // namespace friends
