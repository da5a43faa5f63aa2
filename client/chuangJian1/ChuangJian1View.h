#pragma once
// The role screen (art "create_UI", centred on its origin): the male figure
// p1Mc (mark "nan"), the female figure p2Mc (mark "nv"), the name panel nameMc
// (name field nameTf, dice button touzi), the create button and the
// background DragSp. Figures show their selected look on frame 1 and their
// unselected look on frame 2.
#include <functional>
#include <memory>
#include <string>

#include "client/chuangJian1/RandomNames.h"
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}

namespace chuangJian1 {

class ChuangJian1View : public platform::Sprite {
public:
    static constexpr double FLY_IN_DELAY = 0.5;
    static constexpr double FLY_IN = 0.6;

    // `random(lo, hi)` draws names; the lists come from loginname.xml.
    ChuangJian1View(std::shared_ptr<platform::DisplayObjectContainer> art, RandomNames names,
                    std::function<unsigned(unsigned, unsigned)> random);
    ~ChuangJian1View() override;
    // Starts the fly-in (once on the display list).
    void start();
    void release();

    // A tap on a figure (1 male, 2 female).
    void selectFigure(int figure);
    void onDice();
    void onClickCreate();
    void flyOut(std::function<void()> done);

    int sex() const { return sex_; }
    std::string name() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    RandomNames names_;
    std::function<unsigned(unsigned, unsigned)> random_;
    std::shared_ptr<platform::MovieClip> p1_, p2_;
    std::shared_ptr<platform::DisplayObjectContainer> nameMc_, createBtn_;
    std::shared_ptr<platform::DisplayObject> dragSp_;
    std::shared_ptr<platform::TextField> nameTf_;
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
    int sex_ = 0;
    int selected_ = 0;  // 0 none, 1 male, 2 female
};

}  // namespace chuangJian1
