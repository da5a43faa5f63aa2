#pragma once
// IncomeMediator: the first-recharge screen. It draws the gift from the
// shared data store when it opens and again on every "update_incom_award"
// (each 5146), also while it stays open after a claim.
#include "client/basic/BasicMediator.h"

namespace income {

class IncomeView;

class IncomeMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "IncomeMediator";
    static constexpr std::string_view ART = "income_ui";

    explicit IncomeMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;
    std::shared_ptr<IncomeView> screen() const;
};

}  // namespace income
