#pragma once
// The transform tab ("petTransPanel"): PetTransPanel, the grid of every owned
// pet (16 a page), the chosen pet's picture and name, the coin and gold
// prices, the manual and automatic modes; TargetPetView, the chooser of the
// target species ("targetpet_ui", nine PetLabel places). A manual press
// transforms the chosen pet once (5159); an automatic run goes on with each
// pushed pet until it has the target species, the player stops it, or the
// next step's price is more than the player holds in its currency; any
// refusal (a warning from the server) ends it too.
#include <memory>
#include <vector>

#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "client/pet/view/PetPopup.h"
#include "client/utils/FeatureCfg.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace com {
class BmdClip;
}
namespace GameLogic {
class ItemLabel;
class FlipPage;
class PetItem;
class CDControler;
}  // namespace GameLogic

namespace pet {

class PetMediator;

class PetLabel : public platform::EventDispatcher {
public:
    static constexpr std::string_view TAP = "petlabel_tap";
    explicit PetLabel(std::shared_ptr<platform::DisplayObjectContainer> cell);
    ~PetLabel() override;
    const std::shared_ptr<utils::Petvo>& petvo() const { return _petvo; }
    void setPetvo(std::shared_ptr<utils::Petvo> species);
    bool select() const { return _select; }
    void setSelect(bool on);
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return _container; }
    void destory();

private:
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<utils::Petvo> _petvo;
    bool _select = false;
};

class TargetPetView : public PetPopup {
public:
    static constexpr int ROW_COL = 9;
    TargetPetView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~TargetPetView() override;
    void initialize() override;
    void updateContent();
    void choose(int place);
    void confirm();
    const std::shared_ptr<utils::Petvo>& current() const { return _curpet; }
    const std::vector<std::unique_ptr<PetLabel>>& places() const { return itemLabels_; }

private:
    void releaseParts() override;
    std::vector<std::unique_ptr<PetLabel>> itemLabels_;
    std::shared_ptr<zek::TouchButton> confirmBtn_;
    std::shared_ptr<utils::Petvo> _curpet;
};

class PetTransPanel {
public:
    static constexpr int ROW_COL = 16;
    PetTransPanel(PetMediator& mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PetTransPanel();

    bool visible() const;
    void setVisible(bool v);
    void updateNeedCoinTf(int count);
    void setTarget(const std::shared_ptr<utils::Petvo>& species);
    void update(const std::shared_ptr<GameLogic::PetItem>& pet);
    bool hasSkill() const;
    void updateBag(int page = -1);
    void release();

    // What a player presses. A press on a cell with a pet starts its drag;
    // let go over the panel's "dragArea", the pet is chosen.
    void tapCell(int cell);
    void pressCell(int cell);
    void pressTransform();
    void pressAutoTransform();
    void pressStop();
    void tapTab(bool automatic);
    void tapTarget();
    // The answer of the server refusing a step (a warning): an automatic run ends.
    void refused();

    std::shared_ptr<platform::DisplayObjectContainer> _ui;
    const std::shared_ptr<GameLogic::PetItem>& chosen() const { return _mainTransform; }
    const std::shared_ptr<utils::Petvo>& target() const { return target_; }
    bool automatic() const { return automatic_; }
    bool running() const { return _auto; }
    std::int64_t needCoin() const { return needCoin_; }
    std::string coinText() const;
    std::string goldText() const;
    const std::shared_ptr<TargetPetView>& chooser() const { return _targetPetView; }
    zek::TouchButton* transformButton() const { return _transformBtn.get(); }
    zek::TouchButton* autoButton() const { return _selftransformBtn.get(); }
    zek::TouchButton* stopButton() const { return _stoptransformBtn.get(); }
    int page() const { return _curPage; }
    // The fog over the picture (resting on its "stop" frame) and the small
    // effect played once with each result.
    const std::shared_ptr<platform::MovieClip>& fog() const { return _flogeffect; }
    const std::shared_ptr<com::BmdClip>& smallEffect() const { return _bmdclip; }

private:
    void choose(int index);
    void placeEffects();
    void playEffects();
    void dragMove();
    void releaseDrag();
    void sendTransform(const std::shared_ptr<GameLogic::PetItem>& pet);
    void endRun();
    void showPrices(int level);
    int playerCoins() const;
    int playerGold() const;

    PetMediator& _thisMdiator;
    std::shared_ptr<platform::MovieClip> _handler, _self;
    std::shared_ptr<zek::TouchButton> _transformBtn, _selftransformBtn, _stoptransformBtn;
    std::shared_ptr<platform::TextField> _needCoinTf, _needGoldTf, _nameTf;
    std::unique_ptr<GameLogic::FlipPage> _flipPage;
    std::vector<std::unique_ptr<GameLogic::ItemLabel>> itemLabels_;
    std::unique_ptr<PetLabel> _targetItem;
    std::shared_ptr<TargetPetView> _targetPetView;
    std::unique_ptr<GameLogic::CDControler> _cdCtrl;
    std::vector<std::shared_ptr<GameLogic::PetItem>> _items;
    std::shared_ptr<GameLogic::PetItem> _mainTransform;
    std::shared_ptr<utils::Petvo> target_;
    std::shared_ptr<platform::MovieClip> _flogeffect;
    std::shared_ptr<com::BmdClip> _bmdclip;
    GameLogic::IconDrag drag_;
    int pressed_ = -1;  // the cell a drag started from
    int _curPage = 1;
    int _curLabel = -1;
    std::int64_t needCoin_ = 0;
    bool automatic_ = false;
    bool _auto = false, _stop = false, siInauto = false;
    bool released_ = false;
};

}  // namespace pet
