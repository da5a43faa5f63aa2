#pragma once
// PetFeedPanel: the feeding tab ("petFeedPanel"): the nine contract cells
// (closed, cooling with their countdown, free), the team-slot pager with one
// entry per team slot, the current pet's twelve skill slots with their bonus
// digits, the lock-item and chakra counts, and the buttons: raise, handbook,
// previous and next slot, clear all cooldowns and batch feed. Every cell
// action is priced here from petcard.xml, asked in its box, checked against
// the player's gold and sent; the server's contract state (5132) comes back
// through updateContractCell.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "client/pet/vo/ContractCell.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
class Timer;
}  // namespace platform
namespace zek {
class TouchButton;
class SlidePage;
}  // namespace zek
namespace GameLogic {
class PetItem;
struct SkillCell;
}  // namespace GameLogic

namespace pet {

class PetMediator;
class PetFeedReelItem;
class PetCardCellView;
class PetSkillView;
class PetHandbookView;
struct ReciveContractInfo;

class PetFeedPanel {
public:
    PetFeedPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, PetMediator& mediator);
    ~PetFeedPanel();

    void updateContractCell(const ReciveContractInfo& info);
    void updatePetCar();
    void updateLockNum();
    void updatePetSkill(const std::vector<GameLogic::SkillCell>& cells);
    int getEmptyContractNum() const;
    void doClickUnderStander(const std::shared_ptr<GameLogic::PetItem>& pet);
    void onComfirmUnderStand(int boxId);
    bool visible() const;
    void setVisible(bool v);
    void release();

    // What a player presses (the buttons' handlers).
    void pressCell(int index);
    void pressSkill(int index);
    void pressRaise();
    void pressClearAll();
    void pressBatchFeed();
    void pressHandbook();
    void page(int step);
    // The timer's tick: countdowns, the clear-all and batch-feed buttons.
    void tick();

    std::shared_ptr<GameLogic::PetItem> petItem() const;
    std::shared_ptr<platform::DisplayObjectContainer> _ui;
    const std::vector<std::shared_ptr<PetFeedReelItem>>& petFeedItems() const { return entries_; }
    std::shared_ptr<platform::DisplayObjectContainer> cellArt(int index) const;
    const std::vector<ContractCell>& cells() const { return cells_; }
    std::shared_ptr<PetCardCellView> freshView() const { return fresh_; }
    std::shared_ptr<PetSkillView> skillView() const { return skill_; }
    std::shared_ptr<PetHandbookView> handbook() const { return handbook_; }
    zek::TouchButton* button(const char* name) const;
    int currPage() const { return _currPage; }
    int totalPage() const { return _totalPage; }
    int conType() const { return _conType; }

private:
    void fillCells(bool first);
    void showCellState(std::size_t i);
    std::int64_t now() const;
    int gold() const;
    int bagCount(int itemId) const;
    // Sends when the player has the gold, else box 3000 with (price, 1).
    void payGold(int price, const std::function<void()>& send);
    void showPage(int index, bool animate);
    void clearSkillSlot(std::size_t i);

    PetMediator& mediator_;
    std::vector<ContractCell> cells_;
    bool hasInfo_ = false;
    int _conType = 0, _freshCount = 0;
    bool _isFirst = false;
    int _lockNum = 0;
    int _currPage = 1, _totalPage = 0;
    int lastCell_ = 0;
    std::vector<GameLogic::SkillCell> shownSkills_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 9> cellArt_{};
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 12> skillArt_{};
    std::array<std::unique_ptr<GameLogic::DigitPanel>, 12> digits_{};
    std::map<std::string, std::shared_ptr<zek::TouchButton>> buttons_;
    std::shared_ptr<zek::SlidePage> pager_;
    std::vector<std::shared_ptr<PetFeedReelItem>> entries_;
    std::shared_ptr<platform::TextField> openLockTf_, chakelaTf_;
    std::shared_ptr<platform::Timer> timer_;
    std::shared_ptr<PetCardCellView> fresh_;
    std::shared_ptr<PetSkillView> skill_;
    std::shared_ptr<PetHandbookView> handbook_;
    platform::LifeGuard alive_;
    bool released_ = false;
};

}  // namespace pet
