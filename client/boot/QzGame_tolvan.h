#pragma once
// QzGame_tolvan: the boot class, the first code that runs. It prepares the
// stage, recognises the kind of device from the operating-system name, fixes
// the stage size and the one scale factor of the whole client, shows the
// progress symbol, brings the resources up to date (phones and unrecognised
// devices), loads the main movie "resource/QzMain" (an asset movie: the game
// itself is compiled in), hands the stage settings to Const, creates the game
// root QzMain, connects it to the native-extension bridge, handles the back
// key and finally exits the application.
//
//   booting -> updating (device kind < 3: the hot update reports its phases)
//           or waiting (Windows: 3000 ms)
//   -> loading the main movie -> initialising (Windows: 500 ms after the load)
//   -> running -> exiting (after exit box 501 is confirmed)
//
// A failed main-movie load leaves the client in the loading state with the
// last progress text shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/com/version/CheckVersion.h"
#include "platform/core/LifeGuard.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class Device;
class Event;
class Movie;
class Services;
class Stage;
class TextField;
}  // namespace platform

namespace com {
class CheckVersion;
class LoadItem;
class LoadTransfer;
}  // namespace com

namespace client {

class QzMain;

// The stage geometry that follows from the device kind and the screen.
struct BootLayout {
    int stageWidth = 0;  // device pixels
    int stageHeight = 0;
    double widthRatio = 0;   // stage width / 1136, up to the next hundredth
    double heightRatio = 0;  // stage height / 640, the same way
    double scale = 0;        // applied to both axes
    int versionType = 0;     // 4 when the scale came from the width of a screen taller than 720
    double progressX = 0;    // the progress symbol, in design units
    double progressY = 0;
};

class QzGame_tolvan : public platform::Sprite {
public:
    enum class State { Booting, Updating, Waiting, Loading, Initialising, Running, Exiting };

    static constexpr int DESIGN_WIDTH = 1136;  // _cStageWidth
    static constexpr int DESIGN_HEIGHT = 640;  // _cStageHeight
    static constexpr double WINDOWS_LOAD_DELAY = 3000;
    static constexpr double WINDOWS_START_DELAY = 500;
    static constexpr std::string_view MAIN_MOVIE = "resource/QzMain";
    // The launcher movie's progress symbol (one text field named "title").
    static constexpr std::string_view PROGRESS_SYMBOL = "LoadingProgress";
    // The launcher's loading picture, shown at once under the progress symbol
    // (which fades in) so that the first frame is the loading screen.
    static constexpr std::string_view BACKDROP_SYMBOL = "LoadingBackdrop";
    static constexpr int EXIT_BOX = 501;

    struct Options {
        std::string localBase = "resource/";     // the local base of the version check
        std::string updateBaseUrl;               // ends in "/version/velmora/v272/"
        std::int64_t maxVersionDistance = 1000;  // published ahead of installed at most
        com::StatementPolicy statement{};        // how fresh the update statement must be
    };

    // Builds the boot class of the run on the stage (as its first child) and
    // starts it; the run must outlive it.
    static std::shared_ptr<QzGame_tolvan> create(platform::Stage& stage, platform::Device& device,
                                                 platform::Services& run, Options options);
    ~QzGame_tolvan() override;

    // --- the rules of the boot, without side effects ---
    // 1 Android ("Linux"), else 2 iOS ("iPhone OS"), else 3 ("Windows"), else 0.
    static int deviceKindOf(std::string_view osName);
    // The stage size, ratios, scale, layout mark and progress position.
    static BootLayout layoutFor(int deviceKind, int resolutionX, int resolutionY);
    // size * 100 / design, taken up to the next whole number, divided by 100.
    static double ratioOf(int size, int design);
    // The progress text of one report of the version check; nullopt leaves the
    // text as it is (phase 5, one archive of several finished).
    static std::optional<std::string> progressText(int phase, double ratio);

    // --- state ---
    State state() const { return state_; }
    int deviceType() const { return DEVICE_TYPE; }
    const BootLayout& layout() const { return layout_; }
    // The progress symbol (none once the game is initialised) and its text.
    const std::shared_ptr<platform::DisplayObject>& progressSymbol() const { return _loadSp; }
    const std::shared_ptr<platform::DisplayObject>& backdrop() const { return backdrop_; }
    std::string progressTitle() const;
    const std::shared_ptr<QzMain>& qzMain() const { return qzMain_; }

    // The report handler of the version check (public for the update's tests).
    void onCheckVersion(int phase, double ratio);
    // The confirmed exit: bridge, game root, display list, application.
    void exitApplication();

    QzGame_tolvan(platform::Stage& stage, platform::Device& device, platform::Services& run, Options options);

private:
    void boot();
    void showProgress();
    void setTitle(const std::string& text);
    void loadMainMovieFromStorage();
    void loadMainMovieFromFolder();
    void initGame();
    void start();
    void onStageKeyDown(platform::Event& event);
    void onBackKey(platform::Event& event);
    void onExtensionNotify(platform::Event& event);

    platform::Stage& stage_;
    platform::Device& device_;
    platform::Services& run_;
    Options options_;
    State state_ = State::Booting;

    int DEVICE_TYPE = 0;
    BootLayout layout_;
    std::shared_ptr<platform::DisplayObject> _loadSp;
    std::shared_ptr<platform::DisplayObject> backdrop_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<QzMain> qzMain_;

    std::unique_ptr<com::CheckVersion> check_;
    std::shared_ptr<com::LoadItem> mainMovieItem_;
    std::unique_ptr<com::LoadTransfer> _swfLoad;
    std::shared_ptr<platform::Movie> mainMovie_;
    platform::TimerId timer_ = 0;
    bool listening_ = false;
    platform::LifeGuard alive_;
};

}  // namespace client
