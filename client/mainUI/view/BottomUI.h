#pragma once
// The bottom bar: five feature buttons in a row and two in a column that fold
// into the fold button. Taps go out as MAINUI_CLICK with the button's name;
// the fold state lives in MainUIProxy::isZhanKai.
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace client {
class TutorialPort;
}  // namespace client

namespace mainUI {

class MainUIProxy;

class BottomUI {
public:
    static constexpr auto ROW =
        std::to_array<std::string_view>({"beibaoBtn", "jinengBtn", "haoyouBtn", "mailBtn", "lifeBtn"});
    static constexpr auto COLUMN = std::to_array<std::string_view>({"shezhiBtn", "gonggaoMc"});
    static constexpr double DURATION = 0.5;

    // `tutorial`: the run's tutorial, which a tap on a button moves on.
    BottomUI(std::shared_ptr<platform::DisplayObjectContainer> ui, client::TutorialPort* tutorial);
    ~BottomUI();
    BottomUI(const BottomUI&) = delete;
    BottomUI& operator=(const BottomUI&) = delete;

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    // The element of a button by name ("beibaoBtn", ..., "kongzhiBtn"), or nullptr.
    std::shared_ptr<platform::DisplayObjectContainer> element(std::string_view name) const;
    std::shared_ptr<zek::TouchButton> button(std::string_view name) const;

    void kongzhiRun();
    void expandImmediately();
    void closeImmediately();
    void setEnable(bool able);
    void update();
    void startAlpha();
    void stopAlpha();
    void updateOpenUi(const std::vector<int>& ids);
    void release();

    bool folded() const;
    // The art of the fold button's red dot.
    std::shared_ptr<platform::DisplayObject> foldDot() const;

private:
    struct Entry {
        std::shared_ptr<platform::DisplayObjectContainer> element;
        std::shared_ptr<zek::TouchButton> button;
        double home = 0;  // x for the row, y for the column
        bool row = true;
    };
    void onTap(platform::Event& e);
    void onFoldPress(platform::Event& e);
    void onFoldUp(platform::Event& e);
    void setState(bool open);
    static bool anyNotice();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    client::TutorialPort* tutorial_;
    std::shared_ptr<MainUIProxy> proxy_;
    std::vector<Entry> entries_;
    std::map<int, std::shared_ptr<platform::DisplayObjectContainer>> featureButtons_;
    std::shared_ptr<platform::MovieClip> fold_;
    std::shared_ptr<platform::DisplayObjectContainer> foldBox_;
    std::shared_ptr<zek::TouchButton> foldButton_;
    std::shared_ptr<platform::DisplayObject> bg_;
    double foldX_ = 0, foldY_ = 0;
    double toRight_ = 0, height_ = 0;
};

}  // namespace mainUI
