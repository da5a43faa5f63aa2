#pragma once
// BaseTip: the view of an item tip and the base of every tip kind. It builds
// the frame all tips share from the art symbol "share_baseTip": the header
// (item slot, coloured name, count line), a body of named groups in a
// scroller, up to four placed action buttons, the dimming mask and the ways
// to close (close button, a tap on the mask or on a "DragSp" background). A
// button press becomes "TipProxy_TIP_BTN_CLICK" with its action word, or one
// of the tip requests (compose, split, set as head picture).
//
// Tips are made with BasicView::create<T>(tips, ...), given the run they
// serve (its socket and screens' state): a derived tip's own values are in
// place before initialize runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/tip/TipSend.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
class Event;
}  // namespace platform
namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek
namespace utils {
class ItemCfg;
}
namespace GameLogic {
class Item;
class ItemLabel;
struct SkillCell;
}  // namespace GameLogic

namespace tip {

class TipGroupContainer;

class BaseTip : public basic::BasicView {
public:
    static constexpr double TIP_BUTTON_HEIGHT = 60;
    static constexpr std::string_view DEFAULT_COLOR = "#cca376";

    // One button of the tip: its action word ("use", "sell", ..., or "setHead",
    // "compose", "split"), its art and its press-animated button.
    struct Button {
        std::string word;
        std::shared_ptr<platform::DisplayObjectContainer> art;
        std::shared_ptr<zek::TouchButton> button;
    };

    BaseTip(TipRun tips, std::shared_ptr<GameLogic::Item> item, int fromType = -1, int fromPos = -1);
    ~BaseTip() override;

    void initialize() override;
    virtual void release();
    void onCloseViewHandler() override;

    // Content, into the named group.
    virtual void addLine(const std::string& group = "default");
    virtual void addLabelDesc(const std::string& title, const std::string& desc, const std::string& group = "default");
    virtual void addDesc(const std::string& desc, std::uint32_t color = 0, const std::string& group = "default");
    void drawCardPropety(const std::string& left, const std::string& right, const std::string& group = "default");
    void drawTitleDesc(const std::string& text, std::uint32_t color = 0, double size = 12,
                       const std::string& group = "default");
    void addPetSkillTitle(const std::string& group = "default");
    void addPetSkillGrid(const std::vector<GameLogic::SkillCell>& cells, const std::string& group = "default");

    // Buttons.
    void addBtnUse();
    void addBtnEquip();
    void addBtnShow();
    void addBtnUpgrade();
    void addBtnUnequip();
    void addPickUp();
    void addBtnSell();
    void addBtnDecomp();
    void addBtnBuy();
    void addBtnDrop();
    void addUseAsHead();
    void addComposeBtn();
    void addSplitBtn();

    // The sale line of a bag tip (origin 0 only).
    void canSell();
    // Centres the tip, makes the scroller and places the buttons.
    void updateStageSize();
    // Keeps the count in step with the bag: by item id, or by bag position.
    void updateUseTime(int itemId, int count, int pos = -1);
    // The attribute value as shown: percentage codes as value x 100 with two
    // decimals at most and "%", others as the plain number.
    static std::string convertToPercent(int code, double value);
    // The text of a number without trailing zeros ("12", "0.5").
    static std::string plainNumber(double value);

    std::function<void()> closeTipsFunction;

    // State, for the service and tests.
    const std::shared_ptr<GameLogic::Item>& item() const { return _baseItem; }
    int fromType() const { return _fromType; }
    int fromPos() const { return _fromPos; }
    bool released() const { return released_; }
    const std::vector<Button>& buttons() const { return buttons_; }
    std::vector<std::string> buttonWords() const;
    const std::vector<std::shared_ptr<TipGroupContainer>>& groups() const { return groups_; }
    TipGroupContainer* findGroup(std::string_view name) const;
    const std::shared_ptr<platform::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<platform::TextField>& typeTf() const { return _typeTf; }
    const std::shared_ptr<platform::DisplayObjectContainer>& useBadge() const { return useBadge_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& scroller() const { return _containerCC; }
    const std::shared_ptr<platform::DisplayObjectContainer>& content() const { return _container; }
    // The drag scroller over the content (none before the layout or without a viewport).
    zek::ScrollView* slider() const { return _slider.get(); }

protected:
    // The run the tip serves.
    TipRun tips_;

    void addTips();
    TipGroupContainer& getGroup(const std::string& name);
    void updateLayout();
    std::shared_ptr<platform::DisplayObjectContainer> addBaoshiDesc(const std::string& text,
                                                                    const std::string& group = "default");
    void addGodcastDesc(int lit, int possible, const std::string& group = "default");
    void addSkillDelBtn(const std::string& group, bool passive = true);
    virtual void initSlider();
    // An invisible plate under the body's lines, across the viewport's width.
    void coverBody();
    virtual void onBtnUseAsHead();
    // Sends "TipProxy_TIP_BTN_CLICK" with the action word and this tip's item.
    void sendAction(const std::string& word, int fromType);
    void petDesc(int textId, const std::string& text);
    Button* addButton(const std::string& symbol, const std::string& word, std::function<void()> onPress,
                      const std::string& face = {});

    std::shared_ptr<GameLogic::Item> _baseItem;
    int _fromType;
    int _fromPos;
    std::shared_ptr<utils::ItemCfg> _cfg;
    std::shared_ptr<platform::DisplayObjectContainer> _equipGroup;
    std::unique_ptr<GameLogic::ItemLabel> _equipItem;
    std::shared_ptr<platform::TextField> _nameTf;
    std::shared_ptr<platform::TextField> _typeTf;
    std::shared_ptr<platform::MovieClip> _equipMc;
    std::shared_ptr<platform::DisplayObjectContainer> _cardGroup;
    std::shared_ptr<platform::DisplayObjectContainer> _containerCC;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::DisplayObject> _maskArea;
    double maskHeight_ = 0;  // the art's viewport height
    std::vector<std::shared_ptr<platform::DisplayObject>> stars;
    std::vector<std::shared_ptr<TipGroupContainer>> groups_;
    std::vector<Button> buttons_;
    std::shared_ptr<platform::DisplayObjectContainer> useBadge_;
    bool sliderMade_ = false;
    std::unique_ptr<zek::ScrollView> _slider;
    std::shared_ptr<platform::Sprite> touchPlate_;
    // Button positions of four or more buttons (the card tip has its own).
    std::vector<std::pair<double, double>> fourPositions_ = {{-295, 485}, {-143, 485}, {-2, 485}, {133, 485}};

private:
    void onStageTap(platform::Event& e);
    bool released_ = false;
    bool watching_ = false;
};

// The text of a number: whole numbers without decimals.
std::string numberText(double value);

}  // namespace tip
