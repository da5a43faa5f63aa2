#pragma once
// PetMediator: opening the pet house builds its view hidden on "pet_mainui",
// asks for the contract state (5131) under the spinner and shows the view on
// the first "Contractcell"; it routes the shared pushes (team info, an item in
// or changed, gold and coins) and the panels' notifications to the view and
// its panels, keeps the batch-feed popup, and on closing lets the feature
// guide go, releases the popup and removes command and proxy with itself.
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/TypedMediator.h"

namespace client {
class TutorialPort;
}

namespace pet {

class PetView;
class PetProxy;
class PetBatchFeedPanel;

class PetMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "PetMediator";
    static constexpr int PetModuleID = 12;

    PetMediator(com::RecordPtr body, client::TutorialPort* tutorial);
    ~PetMediator() override;

    void onRegister() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<PetView> panel() const;
    std::shared_ptr<PetProxy> petProxy() const;
    client::TutorialPort* tutorial() const { return tutorial_; }
    // Plays a cue of the run's sound port (nothing without one).
    void playCue(std::string_view cue);
    const std::shared_ptr<PetBatchFeedPanel>& batchFeed() const { return batch_; }

private:
    void addHandlers();
    void releaseBatch();
    client::TutorialPort* tutorial_;
    std::shared_ptr<PetBatchFeedPanel> batch_;
    bool closing_ = false;
};

}  // namespace pet
