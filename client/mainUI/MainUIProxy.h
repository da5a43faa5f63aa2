#pragma once
// MainUIProxy: the town's own state that outlives the town screen: whether the
// bottom bar is unfolded and the map's last scroll offset, and the names of
// the town's notifications.
#include <string_view>

#include "client/basic/BasicProxy.h"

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

    // The proxy is registered at start-up and outlives every town screen.
    MainUIProxy() : basic::BasicProxy(std::string(NAME)) {}

    bool isZhanKai = true;  // the bottom bar is unfolded
    int lastX = -1;         // the map's horizontal scroll offset
};

}  // namespace mainUI
