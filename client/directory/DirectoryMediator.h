#pragma once
// DirectoryMediator: builds the catalogue on "dircetory_ui" on its layer; its
// opening draws the view's current page first, then opens the view. It hears
// nothing.
#include "client/basic/BasicMediator.h"

namespace directory {

class DirectoryView;

class DirectoryMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "DirectoryMediator";

    explicit DirectoryMediator(com::RecordPtr body);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override { return {}; }
    void handleNotification(platform::Notification&) override {}

    std::shared_ptr<DirectoryView> directoryView() const;
};

}  // namespace directory
