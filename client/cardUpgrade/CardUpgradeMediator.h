#pragma once
// CardUpgradeMediator: the card workshop's mediator. It builds the screen on
// "card_upgrade" and shows the tab of the open body (`page`, with `itemID`
// preselected on the resolve tab); every notification it hears first hides
// the spinner. It opens and applies the card picker ("const_open_cardbag",
// "const_close_cardbag"), redraws on the player's property push, passes a
// changed target card to the advance panel (role push 4364, item change
// 4404) and a level-up result (5009, "protocol_compose_done") to the
// level-up or advance panel, each with its cue, rebuilds the resolve list on
// 5220 (with the success cue when it succeeded) and opens its own material
// navigation popup.
#include <memory>

#include "client/basic/BasicMediator.h"

namespace platform {
class Services;
}
namespace client {
class SoundPort;
}

namespace cardUpgrade {

class CardBagPanel;
class CardUpgradeProxy;
class CardUpgradeView;

class CardUpgradeMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "CardUpgradeMediator";
    // The cues: a target card advanced or deflated, levelled up, cards resolved.
    static constexpr std::string_view ADVANCED_SOUND = "card_jingjie_mp3";
    static constexpr std::string_view UPGRADED_SOUND = "card_upgrade_mp3";
    static constexpr std::string_view RESOLVED_SOUND = "qianghuachenggong_mp3";

    CardUpgradeMediator(com::RecordPtr body, platform::Services& run);
    ~CardUpgradeMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<CardUpgradeView> panel() const;
    CardUpgradeProxy* cuProxy() const;
    CardBagPanel* cardBagPanel() const { return picker_.get(); }

private:
    void openPicker(const com::RecordPtr& body);
    void closePicker(const com::RecordPtr& body);
    void destroyPicker();

    void playSound(std::string_view cue);

    platform::Services& run_;
    client::SoundPort* sound_;
    std::unique_ptr<CardBagPanel> picker_;
    int pickerMode_ = 1;
};

}  // namespace cardUpgrade
