#pragma once
// The host of role creation (art "openGameEff": the line of text endTxt, the
// continue button goonBtn holding next, the background bgMc): the opening
// fade, the comic pages 1 to 3, the dark screen with a line of text, the role
// screen, and after the creation the fly-out, comic page 4 and the
// transition into the first battle.
#include <functional>
#include <memory>

#include "client/basic/BasicView.h"
#include "client/chuangJian1/RandomNames.h"

namespace com {
class LoadPicker;
}
namespace platform {
class Shape;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}

namespace chuangJian1 {

class ChuangJian1View;
class PlayComicPanel;

class OpenLightPanel : public basic::BasicView {
public:
    static constexpr double FADE_SECONDS = 2.5;
    static constexpr double DARK_SECONDS = 3;

    OpenLightPanel(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art, std::shared_ptr<com::LoadPicker> picker);
    ~OpenLightPanel() override;

    void initialize() override;
    void destroy();

    // The role was created: the role screen flies out.
    void createCb();
    void doClickBtn();

    // Runs at the end of the transition (the module closes, the first battle starts).
    std::function<void()> onHandOff;

    PlayComicPanel* comic() const { return comic_.get(); }
    ChuangJian1View* roleView() const { return role_.get(); }
    const std::shared_ptr<platform::TextField>& endTxt() const { return endTxt_; }
    bool darkScreen() const { return dark_ != nullptr; }

private:
    void startComic();
    void playEndFilmEff();
    void openSexSelectView();
    void handOff();
    void centreText();
    double stageW() const;
    double stageH() const;

    std::shared_ptr<com::LoadPicker> picker_;
    std::shared_ptr<platform::TextField> endTxt_;
    std::shared_ptr<platform::DisplayObjectContainer> goonBtn_;
    std::shared_ptr<zek::TouchButton> next_;
    std::shared_ptr<PlayComicPanel> comic_;
    std::shared_ptr<ChuangJian1View> role_;
    std::shared_ptr<platform::Shape> dark_;
    bool handingOff_ = false;
};

}  // namespace chuangJian1
