#pragma once
// MessageBoxMediator: the one place where the client asks, warns and informs.
// A start-up module in keep mode, outside the module manager's stack. Its
// container on the debug layer holds every confirm box, buy box, warning and
// resource toast; the marquee runs on the tips layer.
//
// Notifications (bodies as mathext's entry points build them, com::RecordPtr):
//   MessageBoxOpen         a confirm box (one per id; a second request refills it)
//   MessageBoxWarnOpen     a warning; held while a battle runs or a confirm box
//                          is up. The warning that refuses a battle's skip
//                          carries "tiaoguoClicked": true and shows at once.
//   MessageBoxClose / MessageBoxWarnClose   {id}: that box or warning goes
//                          (mathext's closeMessageBox / closeWarning)
//   MessageBoxTextOpen     a resource toast {id, value}
//   MessageBoxShopOpen     the buy-quantity box
//   MessageBoxBulletinOpen / MessageBoxBulletinClose   the marquee
//   MessageBoxGonggaoOpen  a system notice in the world chat channel
//   ModuleManager_Module_Opened   releases held warnings, starts waiting toasts
//   the resource-change notifications of the shared data: toasts for gains
//
// The battle state (fighting, and the kind: 1 arena, 2 team dungeon) comes
// from the run's battle flow port; without it no battle is fought.
//
// Touches: the dim mask of a confirm or buy box stops every tap to the screens
// below; warning and toast views take none, so a box under a warning stays
// touchable.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class Sprite;
}

namespace messageBox {

class MessageBoxView;
class MessageBoxWarnView;
class MessageBoxTextView;
class MessageBoxShopView;
class BullitenBar;
class Tween;

class MessageBoxMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "MessageBoxMediator";
    // Screens over which the marquee may run (the one list, kept in
    // client/utils/MarqueeScreens.h, which the module manager reads too: opening any
    // other screen sends MessageBoxBulletinClose, which hides the bar).
    static const std::vector<std::string>& CANSHOW_PAOMADENG_MODULES();
    static constexpr double TOAST_GAP_MS = 500;
    static constexpr std::size_t MAX_RUNNING_TOASTS = 3;

    explicit MessageBoxMediator(com::RecordPtr body = nullptr);
    ~MessageBoxMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    struct HeldWarning {
        int id = 0;
        std::any params;
    };

    // State, for the start-up and tests.
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    std::shared_ptr<MessageBoxView> confirmBox(int id) const;
    std::shared_ptr<MessageBoxWarnView> warning(int id) const;
    std::shared_ptr<MessageBoxShopView> shopBox(int id) const;
    const std::vector<HeldWarning>& heldWarnings() const { return held_; }
    const std::vector<std::shared_ptr<MessageBoxTextView>>& waitingToasts() const { return waitingToasts_; }
    const std::vector<std::shared_ptr<MessageBoxTextView>>& runningToasts() const { return runningToasts_; }
    bool toastLoopRunning() const { return toastFrame_ != 0; }
    const std::shared_ptr<BullitenBar>& marquee() const { return marquee_; }

private:
    platform::RepeatCollapsingLog shownLog_;  // the boxes and warnings shown
    bool fighting() const;
    int battleKind() const;
    void openConfirm(const com::RecordPtr& body);
    void openWarning(const com::RecordPtr& body, bool releasing);
    void releaseHeld();
    void onModuleOpened(const std::shared_ptr<basic::BasicMediator>& opened);
    void openToast(const com::RecordPtr& body);
    void startToastLoop();
    void stopToastLoop();
    void toastStep();
    void onResourceChange(int id, int value);
    void openShop(const com::RecordPtr& body);
    void openBulletin(const com::RecordPtr& body);
    void openGonggao(const com::RecordPtr& body);

    std::shared_ptr<platform::Sprite> container_;
    std::map<int, std::shared_ptr<MessageBoxView>> boxes_;
    std::map<int, std::shared_ptr<MessageBoxWarnView>> warnings_;
    std::map<int, std::shared_ptr<MessageBoxShopView>> shops_;
    std::vector<std::shared_ptr<MessageBoxTextView>> waitingToasts_;
    std::vector<std::shared_ptr<MessageBoxTextView>> runningToasts_;
    double lastToastStart_ = 0;
    platform::FrameListenerId toastFrame_ = 0;
    platform::EventLoop* loop_ = nullptr;
    std::vector<HeldWarning> held_;
    std::shared_ptr<BullitenBar> marquee_;
    std::unique_ptr<Tween> tween_;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
