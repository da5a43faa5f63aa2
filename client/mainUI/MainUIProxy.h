#pragma once
// MainUIProxy: the town's own state that outlives the town screen: whether the
// bottom bar is unfolded and the map's last scroll offset, and the names of
// the town's notifications.
#include <cstdint>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace GameLogic {
class SocketEvent;
}

namespace mainUI {

class MainUIProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "MainUIProxy";
    // Unfold the bottom bar when it is folded (chat bar, chat screen).
    static constexpr std::string_view ZHANKAI_BOTTOMUI = "MainUIProxy_ZHANKAI_BOTTOMUI";
    // Body com::RecordPtr {uiid: int, hasMark: bool}: a building's red dot.
    static constexpr std::string_view MARK_JIANZHU_HONGDIAN = "biaoji_jianzhu_hongdian";
    // A press on the map has lasted 2 s / a press ended without a drag.
    static constexpr std::string_view MAINUI_STARTDRAG = "MainUIProxy_MAINUI_STARTDRAG";
    static constexpr std::string_view MAINUI_STOPDRAG = "MainUIProxy_MAINUI_STOPDRAG";

    // The guide information of the all-data pushes (int32 step, ...).
    static constexpr std::int32_t GUIDE_INFO = 4454;

    MainUIProxy() : basic::BasicProxy(std::string(NAME)) {}

    // The proxy is registered at start-up and outlives every town screen.
    // Until the build has the tutorial, which decides the first screen after
    // the all-data pushes, the guide information opens the town for a role
    // that was not just created.
    void onRegister() override;
    void onRemove() override;

    bool isZhanKai = true;  // the bottom bar is unfolded
    int lastX = -1;         // the map's horizontal scroll offset

private:
    void onGuideInfo(GameLogic::SocketEvent& e);
};

}  // namespace mainUI
