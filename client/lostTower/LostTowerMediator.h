#pragma once
// LostTowerMediator: the climbing tower's screen. It keeps the screen's mode
// (0 normal, 1 quick climbing, 2 auto climbing), the floors of the last floor
// state, and reacts to the tower's notifications: the floor state, the mode
// switch, the floor results, the quick run's end, the auto run's states, the
// climbing animation's events. Closing the screen keeps the proxy.
#include <cstdint>
#include <memory>

#include "client/basic/TypedMediator.h"

namespace client {
class RoleBarPort;
class TutorialPort;
}  // namespace client

namespace platform {
class Timer;
}

namespace lostTower {

class DuihuanShop;
class LostTowerProxy;
class LostTowerView;

class LostTowerMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "LostTowerMediator";
    static constexpr std::string_view MallInfoResp = "MallInfoResp";
    static constexpr std::string_view MallGoodsInfoUpdateResp = "MallGoodsInfoUpdateResp";
    // How long the quick climb's waiting animation waits for the run's end (4815).
    static constexpr double QUICK_WAIT_MS = 15000;

    LostTowerMediator(com::RecordPtr body, client::RoleBarPort* roleBars, client::TutorialPort* tutorial);
    ~LostTowerMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<LostTowerView> screen() const;
    std::shared_ptr<LostTowerProxy> proxy() const;
    std::int32_t state() const { return state_; }
    std::int32_t curlevel() const { return curlevel_; }
    std::int32_t maxlevel() const { return maxlevel_; }
    std::int32_t toplevel() const { return toplevel_; }
    DuihuanShop* shop() const { return shop_.get(); }

private:
    void addHandlers();
    void waitQuick(bool on);
    // The exchange button: the shop made once, shown, its catalogue asked for.
    void openShop();
    void releaseShop();
    void onQuickWaitOver();

    client::RoleBarPort* roleBars_;
    client::TutorialPort* tutorial_;
    std::int32_t curlevel_ = 0, maxlevel_ = 0, toplevel_ = 0;
    std::int32_t state_ = 0;
    bool init_ = false;
    bool quickStart_ = false;
    std::unique_ptr<platform::Timer> quickWait_;
    std::shared_ptr<DuihuanShop> shop_;
    // The tower asked for the catalogue "suitshop": the next catalogue reply is its.
    bool askedShop_ = false;
};

}  // namespace lostTower
