#pragma once
// LibaoOnlinePanel: the online-time prizes on the panel art "onlinePanel"
// ("contentMc" in a vertical scroll view) and the online time on the
// window's text line, counting up every second with the shared counter
// "playerOnlineTimer".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Services;
class TextField;
}  // namespace platform

namespace zek {
class ScrollView;
}

namespace shareDataModule {
class ShareDataProxy;
}

namespace GameLogic {
class CooldownTimer;
}

namespace libao {

class LiBaoLevelItem;

class LibaoOnlinePanel {
public:
    using SharedState = std::function<std::shared_ptr<shareDataModule::ShareDataProxy>()>;
    using RowMaker = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;
    static constexpr int ONLINE_TEXT = 243;

    LibaoOnlinePanel(std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared, RowMaker makeRow,
                     std::shared_ptr<platform::TextField> textTf,
                     std::shared_ptr<platform::DisplayObjectContainer> textLine, platform::Services& run);
    ~LibaoOnlinePanel();

    bool visible() const;
    // Showing the panel fills it and shows the text line.
    void setVisible(bool on);
    void updateDatas();
    // The per-second step of the counter (other counters are ignored).
    void onTimerStep(platform::Event& e);
    void clear();
    void release();

    // The text line for that many online seconds (text 243 with hh:mm:ss in #FFCC00).
    static std::string onlineLine(std::int64_t seconds);

    const std::vector<std::unique_ptr<LiBaoLevelItem>>& rows() const { return rows_; }
    std::vector<LiBaoLevelItem*> listed() const;

private:
    void writeLine(std::int64_t seconds);
    void listen(bool on);

    std::shared_ptr<platform::DisplayObjectContainer> art_, content_, textLine_;
    std::shared_ptr<platform::TextField> textTf_;
    SharedState shared_;
    RowMaker makeRow_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<LiBaoLevelItem>> rows_;
    GameLogic::CooldownTimer* timer_ = nullptr;
    // The shared state of the panel's run, which holds the countdown timer.
    std::weak_ptr<shareDataModule::ShareDataProxy::RunState> runState_;
    platform::ListenerId stepId_ = 0;
};

}  // namespace libao
