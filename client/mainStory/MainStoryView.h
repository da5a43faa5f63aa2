#pragma once
// MainStoryView: the dialogue player over the main art movie's `darma_ui`.
// A drama's lines type themselves out one character every 50 ms; a click on
// the story layer finishes the line, or, once it is finished, moves on to the
// next. Each line's speaker stands as a portrait on the left or the right and
// is named on that side's plate; a new speaker on a side makes an entrance, the
// speaking portrait stands at scale 1.1 and the silent one at 1. An optional
// background picture sits behind the dialogue. After the last line one more
// click hides the portraits, plates and box and sends "const_drama_end".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class Timer;
class TextField;
class Bitmap;
}  // namespace platform

namespace com {
class LoadItem;
}

namespace utils {
class StoryCfg;
}

namespace mainStory {

class MainStoryView : public basic::BasicView {
public:
    static constexpr double TYPE_INTERVAL_MS = 50;
    static constexpr int PLAYER_FIGHTER = 110;
    static constexpr const char* PLAYER_NAME_MARK = "110";
    static constexpr const char* NAME_MARKER = "param";
    static constexpr std::uint32_t PORTRAIT_KIND = 99007;
    static constexpr int BOY_APPEARANCE = 10001;
    static constexpr int GIRL_APPEARANCE = 10002;
    static constexpr double DESIGN_HEIGHT = 640;

    MainStoryView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~MainStoryView() override;

    void initialize() override;
    // Stops the dialogue and releases the view (once): the clicks, the timer,
    // the picture loader, pending portrait downloads, tweens, icons and the
    // background picture.
    void release();

    // Starts a drama (its background first when bgId is not 0).
    void showPanel(int dramaId = 1, int bgId = 0);
    // Finishes the current line at once.
    void talkQuickEnd();
    // Hides both portraits.
    void perperClose();
    // Places the dialogue art at the bottom centre of the screen.
    void resetLication();
    // Scales and places the background picture over the whole visible screen.
    void fitBackground();
    // Loads the background picture; the drama starts when it is in (or has failed).
    void setBg(int bgId);

    // What the player sees and the state of the dialogue.
    int dramaId() const { return dramaId_; }
    int stepIndex() const { return step_; }
    bool lineFinished() const { return finished_; }
    const std::string& playerName() const { return playerName_; }
    int playerAppearance() const { return playerAppr_; }
    int fighterOnShow(bool left) const { return side(left).fighter; }
    std::shared_ptr<platform::DisplayObjectContainer> portrait(bool left) const { return side(left).portrait; }
    bool backgroundShown() const { return bg_ != nullptr; }

private:
    struct Side {
        std::shared_ptr<platform::DisplayObjectContainer> portrait;
        std::shared_ptr<platform::DisplayObjectContainer> role;
        std::shared_ptr<platform::DisplayObjectContainer> plate;
        std::shared_ptr<platform::TextField> name;
        double homeX = 0;
        int fighter = 0;
        std::uint32_t pendingIcon = 0;
    };
    Side& side(bool left) { return left ? left_ : right_; }
    const Side& side(bool left) const { return left ? left_ : right_; }

    void showStep(int i);
    void onTick();
    void onClick();
    void entrance(bool left);
    void listenIcon(bool left, std::uint32_t requestId);
    void stopIcon(bool left);
    void onBackground(bool loaded);
    void dropLoader();

    Side left_, right_;
    std::shared_ptr<platform::TextField> content_;
    std::shared_ptr<platform::DisplayObject> dragSp_;
    std::unique_ptr<platform::Timer> timer_;
    std::shared_ptr<com::LoadItem> bgLoader_;
    std::shared_ptr<platform::Bitmap> bg_;
    std::shared_ptr<platform::DisplayObjectContainer> clickLayer_;
    std::shared_ptr<utils::StoryCfg> story_;
    int dramaId_ = 0;
    int step_ = 0;
    bool started_ = false;
    bool finished_ = false;
    // The current line, one character (code point) per entry.
    std::vector<std::string> line_;
    std::size_t typed_ = 0;
    std::string playerName_;
    int playerAppr_ = BOY_APPEARANCE;
    double artBottom_ = 640;
    double artWidth_ = 0;
    double artHeight_ = 0;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace mainStory
