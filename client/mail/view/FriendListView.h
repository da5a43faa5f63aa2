#pragma once
// FriendListView: the mail writer's friend picker ("mailfriend_ui"): the
// player's friends ("mail_friend_tile" rows with their heads, built once) or, without any, the
// prompt to go and add friends ("addfriend_mc"). A press on a row picks that
// friend ("event_sel_friend" {name}); a press on the prompt opens the friends
// window on its search page and closes the mail; any other press hides it.
// The screen is dimmed once, under the picker: while it shows, the dim of the
// box it opened over (`coverDim`) is hidden, and shown again when it hides if
// that box still shows.
#include <functional>
#include <memory>
#include <vector>

#include "client/utils/records/SharedRecords.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class Sprite;
class Stage;
class SymbolTable;
}  // namespace platform

namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek

namespace mail {

class FriendListView {
public:
    static constexpr double SHOW_SECONDS = 0.4;
    static constexpr int ADD_FRIEND_PAGE = 2;
    static constexpr int HEAD_KIND = 99000;  // the friend's small head, as in the friends window

    FriendListView(platform::SymbolTable& art,
                   std::function<std::shared_ptr<std::vector<std::shared_ptr<utils::PersonVO>>>()> friends);
    ~FriendListView();
    FriendListView(const FriendListView&) = delete;
    FriendListView& operator=(const FriendListView&) = delete;

    void show(platform::Stage* stage);
    void hide();
    void addMask(platform::DisplayObjectContainer& parent);
    // The dim of the box below (`box`), which the picker's own dim replaces while it shows.
    void coverDim(std::weak_ptr<platform::DisplayObject> dim, std::weak_ptr<platform::DisplayObject> box) {
        below_ = std::move(dim);
        belowBox_ = std::move(box);
    }
    void destroy();
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return panel_; }
    bool built() const { return built_; }
    std::size_t rowCount() const { return rows_.size(); }

private:
    void build();
    void onStagePress(platform::Event& e);

    platform::SymbolTable& art_;
    std::function<std::shared_ptr<std::vector<std::shared_ptr<utils::PersonVO>>>()> friends_;
    std::shared_ptr<platform::DisplayObjectContainer> panel_, area_, contents_;
    std::shared_ptr<platform::DisplayObject> addFriend_;
    std::shared_ptr<platform::Sprite> mask_;
    std::weak_ptr<platform::DisplayObject> below_, belowBox_;
    bool belowHidden_ = false;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> rows_;
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
    double firstX_ = 0, firstY_ = 0, pitch_ = 60, hiddenY_ = 0;
    bool built_ = false;
    platform::Stage* watching_ = nullptr;
};

}  // namespace mail
