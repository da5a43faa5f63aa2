#pragma once
// The scene the client shows until the game's boot chain takes the stage: the
// bundled demo movie (<resources>/demo.vmv) with its Chinese texts, a start
// button that reacts to the mouse and a few tweens.
//
//   - "title" bounces in from above when the scene starts;
//   - "spinner" plays its timeline and pulses in scale, back and forth;
//   - "startBtn" shows its over/down states under the pointer (the button does
//     that itself); a click counts, writes the count into "subtitle" and
//     plays the spinner's "sparkle" frames.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.h"

namespace platform {
class Movie;
class MovieClip;
class SimpleButton;
class Stage;
class SymbolTable;
class TextField;
}  // namespace platform

namespace app {

class DemoScene {
public:
    static constexpr std::string_view kMovieFile = "demo.vmv";
    static constexpr std::uint32_t kBackground = 0x101828;
    static constexpr double kTitleDrop = 140;     // pixels above its place the title starts
    static constexpr double kTitleSeconds = 0.9;  // the title's bounce
    static constexpr double kPulseSeconds = 0.6;  // one half of the spinner's pulse
    static constexpr double kPulseScale = 1.15;

    // Loads the demo movie of the resource folder into `symbols` and puts its
    // root on the stage. Throws IoError when the file cannot be read and
    // FormatError when it is not a movie or lacks one of the parts above; the
    // message names the file. Needs a current TweenManager.
    DemoScene(platform::Stage& stage, const std::filesystem::path& resources, platform::SymbolTable& symbols);
    // Takes the scene off the stage, ends its tweens and unloads the movie.
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    int clicks() const { return clicks_; }
    platform::MovieClip& root() { return *root_; }
    // The subtitle's text after `clicks` clicks.
    static std::string clickText(int clicks);

private:
    template <class T>
    std::shared_ptr<T> part(std::string_view name) const;
    void onStartClick(platform::Event& event);
    void pulse(bool grow);

    platform::Stage& stage_;
    platform::SymbolTable& symbols_;
    std::string file_;
    std::shared_ptr<platform::Movie> movie_;
    std::shared_ptr<platform::MovieClip> root_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::TextField> subtitle_;
    std::shared_ptr<platform::SimpleButton> startButton_;
    std::shared_ptr<platform::MovieClip> spinner_;
    int clicks_ = 0;
};

}  // namespace app
