#pragma once
// FankuiMediator: the feedback screen. Every opening asks for the history
// (4945) under the small spinner; the send button's SAVE_HISTORY saves a
// suggestion (4942); the replies 4944 and 4943 come back as HISTORY_INFOS and
// SUGGEST_INFO with their message objects. The history list lives here while
// the screen is open, newest first.
#include <optional>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "client/fankui/vo/SuggestData.h"

namespace fankui {

class FankuiView;

class FankuiMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "FankuiMediator";
    static constexpr std::string_view HISTORY_INFOS = "FankuiMediator_historyInfos";
    static constexpr std::string_view SUGGEST_INFO = "FankuiMediator_suggestInfo";
    static constexpr std::string_view SAVE_HISTORY = "FankuiMediator_saveHistory";

    explicit FankuiMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    const std::optional<std::vector<SuggestData>>& historyS() const { return historyS_; }
    std::shared_ptr<FankuiView> fankuiView() const;

private:
    std::optional<std::vector<SuggestData>> historyS_;
};

}  // namespace fankui
