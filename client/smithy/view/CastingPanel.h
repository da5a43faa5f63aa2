#pragma once
// CastingPanel: the forge's casting tab over "casting_mc": a list of suit
// tabs ("suit_label" clips in the scrolled "list_area"/"content", frame 2 the
// chosen suit), the chosen suit's recipes twelve a page ("slot_0".."slot_11",
// "flipPage"), the selected recipe's equipment ("equip_slot", "nameTf"), up to
// three materials ("castslot_0".."castslot_2", "numTf_0".."numTf_2"
// owned/needed) and its silver ("costTf"). The button sends 5274 with the
// equipment's id; silver is tested first (warning 4), then the materials
// (warning 7601). Suit ids run 1, 2, ...: the tab of suit id k is tab k − 1.
#include <array>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Stage;
class TextField;
}  // namespace platform

namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek

namespace com {
class LoadPicker;
}

namespace GameLogic {
class FlipPage;
class ItemLabel;
}  // namespace GameLogic

namespace utils {
class CastingCfg;
}

namespace smithy {

class CastingPanel {
public:
    static constexpr int CONST_CASTING_NUM = 3;
    static constexpr int ROW_COL = 12;

    CastingPanel(std::shared_ptr<platform::DisplayObjectContainer> art, com::LoadPicker* picker);
    ~CastingPanel();
    CastingPanel(const CastingPanel&) = delete;
    CastingPanel& operator=(const CastingPanel&) = delete;

    void reset();
    void updateCasting();
    bool visible() const;
    void setVisible(bool v);
    void destroy();

    // The player presses.
    void chooseSuit(int suitId);
    void showPage(int page);
    void selectSlot(int index);
    void onCasting();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    int currentSuit() const { return suit_; }
    int currentPage() const { return page_; }
    int totalPages() const;
    std::string pageText() const;
    GameLogic::ItemLabel* listSlot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }
    GameLogic::ItemLabel* equipLabel() const { return equipLabel_.get(); }
    const std::shared_ptr<zek::TouchButton>& castingBtn() const { return castingBtn_; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& suitTabs() const { return suitTabs_; }
    std::string text(const std::string& field) const;

private:
    void pressSlot(int index);
    void onUp(int index);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    com::LoadPicker* picker_;  // the module's art, kept by the forge's mediator while the panel lives
    std::unique_ptr<GameLogic::ItemLabel> equipLabel_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, CONST_CASTING_NUM> materials_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, ROW_COL> slots_;
    std::array<int, ROW_COL> pos_{};
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::shared_ptr<platform::MovieClip>> suitTabs_;
    std::shared_ptr<zek::TouchButton> castingBtn_;
    const std::vector<std::shared_ptr<utils::CastingCfg>>* recipes_ = nullptr;
    std::shared_ptr<utils::CastingCfg> selected_;
    int selectedSlot_ = -1;
    int suit_ = 1, page_ = 1;
    bool unEnough_ = true, canDo_ = true;
    platform::Stage* stage_ = nullptr;
    platform::ListenerId upId_ = 0, btnId_ = 0;
    std::vector<platform::ListenerId> ids_;
    bool destroyed_ = false;
};

}  // namespace smithy
