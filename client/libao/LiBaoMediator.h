#pragma once
// LiBaoMediator: the gift-pack window on the UI layer. It opens on the
// sign-in tab whatever the opener's body says, counts the three badges on
// opening, and refreshes a panel (and its badge) when the shared data store
// announces a new sign-in push, online push or level-prize list while that
// panel is shown.
#include <memory>
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace shareDataModule {
class ShareDataProxy;
}

namespace libao {

class LiBaoView;

class LiBaoMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "LiBaoMediator";

    explicit LiBaoMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    // Recounts the three badges from the shared state.
    void showNums();
    std::shared_ptr<LiBaoView> panel() const;
    static std::shared_ptr<shareDataModule::ShareDataProxy> shareProxy();

    static int signinCount(const shareDataModule::ShareDataProxy& s);
    static int onlineCount(const shareDataModule::ShareDataProxy& s);
    static int levelCount(const shareDataModule::ShareDataProxy& s);
};

}  // namespace libao
