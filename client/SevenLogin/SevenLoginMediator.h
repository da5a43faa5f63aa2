#pragma once
// SevenLoginMediator: the seven-day login. It fills the days from the shared
// data store when it opens and on every "updata_sevlogin_award" (each 5237).
// The loading spinner never outlives a fill: a set with no row of the table,
// or no state yet, leaves the slots as built with one log line.
#include "client/basic/BasicMediator.h"

namespace SevenLogin {

class SevenLoginView;

class SevenLoginMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "SevenLoginMediator";
    static constexpr std::string_view ART = "sevLogin_mc";
    static constexpr std::string_view GRADE_ART = "card_categray";

    explicit SevenLoginMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;
    std::shared_ptr<SevenLoginView> screen() const;

private:
    void fill();
};

}  // namespace SevenLogin
