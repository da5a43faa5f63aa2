#pragma once
// MainUIView: the town screen. It assembles the map, the chat bar, the top
// bar, the bottom bar and the role bar, keeps the friend, mail and fold-button
// dots and the buildings' red dots, hosts the town's tutorial steps ("主城")
// and shows where a feature guide that starts in the town points.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/basic/BasicView.h"

namespace GameLogic {
class Player;
}
namespace client {
class TownEntryPort;
class CardRevealPort;
class TutorialPort;
}  // namespace client
namespace utils {
struct ChatData;
}

namespace mainUI {

class BottomUI;
class ChatUI;
class MapUI;
class RoleUI;
class TopUI;

// The ports of other features that the town's view and bars use, its run's
// (nullptr: not provided).
struct TownPorts {
    client::TutorialPort* tutorial = nullptr;
    client::CardRevealPort* cardReveal = nullptr;
    // The entries the features declared: a button for each declared building.
    const client::TownEntryPort* entries = nullptr;
};

class MainUIView : public basic::BasicView {
public:
    static constexpr std::string_view INSTANCE_NAME = "主城";

    MainUIView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
               TownPorts ports);
    ~MainUIView() override;

    void initialize() override;
    void openView();
    void setEnable(bool able);
    void release();
    void updatePlayer(const std::shared_ptr<GameLogic::Player>& player);
    void update();
    void changeMailNotify();
    void showJianzhuMark(int uiid, bool hasMark);
    void kongzhiRun();
    void scrollToBotton(std::string_view name);
    void showChatUI(bool v = true);
    void showLatestInfo(const utils::ChatData& chat);
    void showMissionState();
    void startSystemGuide(int uiid);
    void startAlpha();
    void stopAlpha();

    // A step of the tutorial that the town hosts (under INSTANCE_NAME): points
    // at the control its sub-step label names, or shows the dialogue.
    void guideProcess(const std::string& subSeq, const std::string& tips);

    const std::shared_ptr<RoleUI>& roleUI() const { return role_; }
    const std::shared_ptr<BottomUI>& bottomUI() const { return bottom_; }
    const std::shared_ptr<TopUI>& topUI() const { return top_; }
    const std::shared_ptr<MapUI>& mapUI() const { return map_; }
    const std::shared_ptr<ChatUI>& chatUI() const { return chat_; }

    int notifySum = 0;
    // The card of the first team slot is up (the tutorial's card step).
    bool showsCard() const { return static_cast<bool>(takeCard_); }

private:
    // The tutorial's card step: the first team slot's fighter on the guide
    // layer; one tap on that layer takes it away and moves the tutorial on.
    void showCard();
    void onCardTap();
    void takeCardAway();
    // Masks the target: the window in the coordinates of the view's parent,
    // adjusted by (dx, dy, dw, dh); a missing target masks nothing.
    void maskTarget(const std::shared_ptr<platform::DisplayObject>& target, double dx, double dy, double dw, double dh,
                    const std::string& tips);
    void maskBuilding(std::string_view name, double dx, double dy, double dw, double dh, const std::string& tips);
    void setFriendDot();

    TownPorts ports_;
    std::shared_ptr<RoleUI> role_;
    std::shared_ptr<ChatUI> chat_;
    std::shared_ptr<TopUI> top_;
    std::shared_ptr<BottomUI> bottom_;
    std::shared_ptr<MapUI> map_;
    std::shared_ptr<platform::DisplayObject> ownDragSp_;
    std::function<void()> takeCard_;
    std::shared_ptr<platform::DisplayObjectContainer> cardLayer_;
};

}  // namespace mainUI
