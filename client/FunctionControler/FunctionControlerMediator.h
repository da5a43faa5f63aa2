#pragma once
// FunctionControlerMediator: runs one feature guide at a time. A feature
// screen announces itself when it opens (SYSTEM_GUIDE_REGISTER with
// {componet, id}); the mediator looks up that screen's script, resumes after
// the feature's last recorded step when the gate lets it, shows the steps one
// by one through the screen's guideProcess and reports finished steps (4452).
// It has no view and is never opened or closed. A guide's screen that goes
// (closed by its ✖, Escape, a box or a shortcut to another screen) sets the
// running step aside: its mask, pointer and dialogue go with it, nothing is
// reported, and the next opening of the screen resumes after the last
// reported step.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/FunctionControler/vo/FunctionGuidVO.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicMediator.h"

namespace FunctionControler {

class FunctionControlerProxy;

class FunctionControlerMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "FunctionControlerMediator";
    static constexpr std::string_view SYSTEM_GUIDE_REGISTER = "FunctionControlerMediator_register";
    static constexpr std::string_view SYSTEM_GUIDE_NEXT = "FunctionControlerMediator_nextSysGuide";
    static constexpr std::string_view SYSTEM_GUIDE_SAVE = "FunctionControlerMediator_saveSystemGuide";
    static constexpr std::string_view SYSTEM_GUIDE_SKIP = "FunctionControlerMediator_skipSystemGuide";
    static constexpr std::string_view DESDROY = "FunctionControlerMediator_DESDROY";
    static constexpr std::string_view GuideInfoResponse = "FunctionControlerMediator_guideinfo";
    static constexpr std::string_view OPEN = "FunctionControlerMediator_OPEN";
    static constexpr int GUIDE_INFO = 4454;
    // Module ids whose open views are enabled again when a guide is dropped.
    static constexpr int LAST_ENABLED_MODULE_ID = 22;

    explicit FunctionControlerMediator(com::RecordPtr body);

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;

    // The state of the running guide (-1 when none).
    std::int32_t currentId() const { return ui_; }
    std::int32_t currentStep() const { return current_; }
    std::int32_t nextStep() const { return next_; }
    std::shared_ptr<guide::IGuideComponent> currentScreen() const { return screen_.lock(); }

    // Whether the guide of feature `ui` may start at step `index` of `steps`.
    static bool gate(const FunctionControlerProxy& proxy, std::int32_t ui, const FunctionGuidVO& steps, int index);

private:
    void registerScreen(const std::shared_ptr<guide::IGuideComponent>& screen, std::int32_t ui);
    void advance();
    void finishStep(int k);
    void save();
    void skip();
    void drop(bool enableViews);
    // The current screen is no longer shown: the step it showed is set aside.
    void setAsideIfGone();
    // Takes the shown step's mask, pointer and dialogue away (nothing is reported).
    void takeAwayStep(std::string_view why);
    std::shared_ptr<FunctionControlerProxy> guides() const;

    std::int32_t ui_ = -1;
    std::int32_t current_ = -1;
    std::int32_t next_ = 0;
    std::weak_ptr<guide::IGuideComponent> screen_;
    bool hasScreen_ = false;
    std::shared_ptr<FunctionGuidVO> list_;
};

}  // namespace FunctionControler
