#pragma once
// ZhenweiPanel: one team slot on the formation screen: the card clip "zhen"
// (frame 1 not granted, 2 granted and empty, 3 a fighter, whose "head" holds
// "di_mc" and "iconMc"), the sortie marker "chuzhanBtn", the fighting power
// "cardZhanli" (digit clips), the press and drop area "put_area", the in-use
// marker "on_equip" and the background "bg" (frame 1 open, 2 locked or not
// sortied).
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace GameLogic {
class NumberBitmapRanger;
class ReelInfo;
}  // namespace GameLogic

namespace hire {

class ZhenweiPanel {
public:
    static constexpr double RAISED = 50;

    explicit ZhenweiPanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~ZhenweiPanel();

    void showContent(const std::shared_ptr<GameLogic::ReelInfo>& reel);
    // The sortie state in tower mode (`tower`) or dungeon mode.
    void switchChuzhanBtn(bool tower);
    void destroy();

    const std::shared_ptr<GameLogic::ReelInfo>& reel() const { return reel_; }
    int pos() const { return pos_; }
    int power() const;
    int cardFrame() const;
    bool sortieShown() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<platform::DisplayObject>& putArea() const { return putArea_; }
    const std::shared_ptr<platform::MovieClip>& card() const { return card_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::MovieClip> card_, bg_;
    std::shared_ptr<platform::DisplayObject> chuzhan_, onEquip_, putArea_, zhanliArt_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> zhanli_;
    std::shared_ptr<GameLogic::ReelInfo> reel_;
    int pos_ = 0;
    double restY_ = 0;
};

}  // namespace hire
