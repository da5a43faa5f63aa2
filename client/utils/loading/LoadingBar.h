#pragma once
// The two loading overlays. Both raise the reconnecting box 299 (through the
// notification "ModuleManagerProxy_openSocketClose" {noticeId: 299}) when they
// are still up 15 s after a show that armed the time-out; the overlay stays up.
//
// LoadingBar: the small spinner (symbol "__progressBar2" with children "bkg1"
// and "bkg2") on top of the tips layer.
// UiLoadingBar: the full-screen loading picture (symbol "__progressBar1" with
// "loadingBkg", "loadTxtMc", "tips" and optionally "enterBtn") on the debug
// layer or a given parent.
//
// Both belong to the current run (kept by its services): outside a run they
// are hidden and the calls that take them down do nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Services;
}  // namespace platform

namespace utils {

// The two overlays of one run (the spinner and the loading picture), held by
// the run: an overlay left up by one run (or test) is not seen by the next.
struct LoadingPanels;
// The run's overlays, made when the run has none yet.
std::shared_ptr<LoadingPanels> shareLoadingPanels(platform::Services& run);

class LoadingBar {
public:
    static constexpr double TIME_OUT = 15000;

    static void show(bool isTimeout = true);
    static void hide();

    static bool visible();
    static std::shared_ptr<platform::DisplayObjectContainer> spinner();
    static double firstAngle();
    static double secondAngle();
};

class UiLoadingBar {
public:
    static constexpr double TIME_OUT = 15000;
    static constexpr double WAIT_TIME = 1000;
    // The numbers of the loading pictures still to come ({1, 2}; dispose
    // empties the list).
    static const std::vector<int>& LOADING_PICTURES();

    static void show(bool loop = false, bool isDelay = false, bool isMove = true,
                     std::shared_ptr<platform::DisplayObjectContainer> parent = nullptr);
    static void hide();
    static bool isShow();
    static void showAni(double /*fraction*/) {}
    static void changeTips(const std::string& html);
    static void randomPic();
    static void showEnterGame(bool show);
    static void pushLoadedPic(int number, std::shared_ptr<platform::DisplayObject> picture);
    static int getLoadingPicId();
    static void dispose();

    static std::shared_ptr<platform::DisplayObjectContainer> panel();
    static bool isDelay();
};

}  // namespace utils
