#pragma once
// ChoosePanel: the devour material chooser over "chooseMc": a scrolled list
// ("scrollerMc" / "contentMc", the tile size from its hidden "pos_item") of
// the soul bag's souls but the main soul, one tile ("sel_lifeSoul": icon
// "iconMc", tick "cardSel_mc", name "text") per soul in rows of six, of
// which up to eight are ticked, kept in the order ticked. OK sends
// "ok_choosepanel", cancel "close_choosepanel".
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class TextField;
}  // namespace platform

namespace GameLogic {
class ItemLabel;
}

namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek

namespace lifeSoul {

class LifeSoulView;

// One tile: the soul's label, its tick and its name.
class LifeSoulChooseItem {
public:
    LifeSoulChooseItem(std::shared_ptr<platform::DisplayObjectContainer> clip, int index);
    ~LifeSoulChooseItem();
    void update(const GameLogic::ItemPtr& soul);
    bool gouVisible() const;
    void setGouVisible(bool v);
    void destory();
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const GameLogic::ItemPtr& soul() const { return soul_; }
    const std::shared_ptr<platform::DisplayObject>& icon() const { return iconMc_; }
    const std::shared_ptr<platform::DisplayObject>& tick() const { return tick_; }
    std::string nameHtml() const;

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObject> iconMc_, tick_;
    std::shared_ptr<platform::TextField> text_;
    std::unique_ptr<GameLogic::ItemLabel> label_;
    GameLogic::ItemPtr soul_;
};

class ChoosePanel {
public:
    static constexpr int COLUMNS = 6;
    static constexpr double GAP_X = 16, GAP_Y = 18;

    ChoosePanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulView& view);
    ~ChoosePanel();
    ChoosePanel(const ChoosePanel&) = delete;
    ChoosePanel& operator=(const ChoosePanel&) = delete;

    void choosePupdate(const std::vector<GameLogic::ItemPtr>& bag);
    const std::vector<GameLogic::ItemPtr>& chooseItemVec() const { return chooseItemVec_; }
    bool visible() const;
    void setVisible(bool v);
    void destroy();

    // A tap on tile i's icon (tick) or on its tick (untick).
    void selectItem(int i);
    void cancelItem(int i);
    void onOk();
    void onCancel();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::vector<std::unique_ptr<LifeSoulChooseItem>>& tiles() const { return tiles_; }
    const std::shared_ptr<platform::DisplayObject>& emptyText() const { return emptyTf_; }

private:
    void clearTiles();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    LifeSoulView& view_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::shared_ptr<platform::DisplayObject> emptyTf_;
    std::unique_ptr<zek::ScrollView> scoller;
    std::shared_ptr<zek::TouchButton> okBtn_, cancelBtn_;
    double tileW_ = 80, tileH_ = 100;
    std::vector<GameLogic::ItemPtr> list_;
    std::vector<GameLogic::ItemPtr> chooseItemVec_;
    std::vector<std::unique_ptr<LifeSoulChooseItem>> tiles_;
};

}  // namespace lifeSoul
