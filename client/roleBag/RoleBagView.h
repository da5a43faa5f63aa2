#pragma once
// RoleBagView: the bag screen over the art symbol "rolebag_ui": 16 item slots
// a page ("slot_0".."slot_15"), the four row overlays of locked rows
// ("unlock_0".."unlock_3", their "contentTf" a price template with
// "|param1|"), the team-slot tab strip ("tablist": three team slots and the
// bonds page), the filter strip ("tablist_bag": all, equipment, fighter cards,
// fragments), the page control ("flipPage"), the coin, gold and soul counts,
// the sort button ("clearUpBtn") and the formation button ("zhenweiBtn").
// It reads the bag from the shared data at every redraw and sends every change
// as a notification for the bag module to turn into a request.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace platform {
class Sprite;
class Stage;
}  // namespace platform

namespace GameLogic {
class AttributePanel;
class ItemLabel;
class ReelInfo;
class TabList;
class FlipPage;
}  // namespace GameLogic

namespace client {
class FeatureGuidePort;
class TutorialPort;
}  // namespace client

namespace roleBag {

class RoleBagProxy;
struct ToCntBagItemMove;

class RoleBagView : public basic::BasicView, public guide::IGuideComponent {
public:
    RoleBagView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                RoleBagProxy& proxy);
    ~RoleBagView() override;

    void initialize() override;

    // The operations of the bag module.
    void showPackage();
    void updateBaseInfo();
    void updateBase();
    void updateMoveResult(const ToCntBagItemMove& move);
    void changeItem(const GameLogic::ItemPtr& item);
    void addItem(int packetType, const GameLogic::ItemPtr& item);
    void delItem(int packetType, int pos);
    void enableItemId();
    // The enable switch: disabled, taps open no tip and the sort button and
    // the team-slot tabs do not answer.
    void setEnable(bool able);

    // Draws page `page` (1-based) of the current filter.
    void updateBag(int page);
    // The filter tab's tap.
    void changeFilter(int filter);
    // A tap on the overlay of row `row` of the page shown.
    void buyRows(int row);
    // A tap on slot `index` of the page: the item's tip.
    void tapSlot(int index);

    // The drag of an item out of slot `index`: press at a stage point, moves,
    // release at a stage point (the pointer's events on the stage call them).
    void pressSlot(int index);
    void dragMove();
    void release();

    GameLogic::AttributePanel* sheet() const { return sheet_.get(); }
    const std::shared_ptr<platform::Sprite>& dropRect() const { return dropRect_; }
    int currentPage() const { return page_; }
    int pageCount() const { return pages_; }
    int filter() const { return filter_; }
    GameLogic::ItemPtr itemAt(int index) const;

    // The guide hooks: the screen hosts the tutorial's steps of "背包" while
    // the tutorial runs (registered at opening, withdrawn at closing) and the
    // bag's feature guide otherwise; `tutorial` draws the masks of both and
    // `featureGuides` tells the other guides' recorded steps.
    static constexpr std::string_view GUIDE_NAME = "背包";
    static constexpr int GUIDE_CLOSE_STEP = 58;
    // The story step whose tap closes the bag and opens the campaign.
    static constexpr int GUIDE_TO_CAMPAIGN_STEP = 540;
    void useGuides(client::TutorialPort* tutorial, const client::FeatureGuidePort* featureGuides) {
        tutorial_ = tutorial;
        featureGuides_ = featureGuides;
    }
    void registerGuide();
    void unregisterGuide();
    // guide::IGuideComponent: shows step `sequence` of kind `subSeq` with its text.
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }
    int guideStep() const { return guideStep_; }
    // The close button: after the guide's close step 58 the feature guide is
    // saved and the pet house opens (when the pet feature is open);
    // otherwise queued level-up popups may show.
    void onCloseViewHandler() override;
    const std::shared_ptr<platform::MovieClip>& overlay(int row) const {
        return overlays_[static_cast<std::size_t>(row)];
    }
    std::string overlayText(int row) const;
    std::string pageText() const;

private:
    void guideMask(const std::shared_ptr<platform::DisplayObject>& target, int pointer, const std::string& caption);
    int guideSlot(const std::function<bool(const GameLogic::ItemPtr&)>& wanted) const;
    client::TutorialPort* tutorial_ = nullptr;
    const client::FeatureGuidePort* featureGuides_ = nullptr;
    bool inTutorial_ = false;
    std::string instanceName_{GUIDE_NAME};
    int guideStep_ = 0;
    void showItem(int index, const GameLogic::ItemPtr& item);
    bool onPage(int pos) const;
    void drawTabs();
    void setPageCount();
    void stopDrag();
    void resolveDrop(double x, double y);
    std::shared_ptr<GameLogic::ReelInfo> shownReel() const;

    RoleBagProxy& proxy_;
    int page_ = 1;
    int pages_ = 1;
    int filter_ = 0;
    bool enabled_ = true;
    std::string priceTemplate_ = "|param1|";
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 16> labels_;
    std::array<std::shared_ptr<platform::MovieClip>, 4> overlays_;
    std::unique_ptr<GameLogic::TabList> teamTabs_, filterTabs_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::shared_ptr<platform::TextField> coinTf_, goldTf_, soulTf_;
    std::unique_ptr<GameLogic::AttributePanel> sheet_;
    std::shared_ptr<platform::DisplayObject> bagArea_;
    std::shared_ptr<platform::Sprite> dropRect_, follow_;
    platform::Stage* dragStage_ = nullptr;
    std::uint64_t moveId_ = 0, upId_ = 0;
    int pressed_ = -1;
    bool iconAsked_ = false;
};

}  // namespace roleBag
