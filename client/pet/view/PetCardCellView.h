#pragma once
// PetCardCellView: the contract popup of a free contract cell ("fresh_ui"):
// the five contract types with the chakra each gives at this cell's level,
// the mark of the type on offer, refresh (with item 5056 or gold), direct (the
// top type, with item 5058 or gold) and sign. Each paying way asks its
// confirmation box once per popup, the first time it is used.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/pet/view/PetPopup.h"
#include "client/pet/vo/ContractCell.h"

namespace platform {
class TextField;
}
namespace zek {
class TouchButton;
}
namespace GameLogic {
class PetItem;
}

namespace pet {

class PetCardCellView : public PetPopup {
public:
    enum Way { ItemRefresh, GoldRefresh, ItemDirect, GoldDirect, WAYS };

    PetCardCellView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PetCardCellView() override;
    void initialize() override;

    void updateCellCard(std::shared_ptr<GameLogic::PetItem> pet, const std::vector<ContractCell>& cells, int conType,
                        int freshCount, int cellIndex);
    int price() const { return _price; }
    int conType() const { return _conType; }
    const std::shared_ptr<platform::DisplayObject>& sureArt() const { return sureArt_; }

    void pressRefresh(bool itemButton);
    void pressDirect();
    void pressSure();

private:
    void releaseParts() override;
    void send(Way way);
    bool goldIsFull(int amount) const;
    int bagCount(int itemId) const;

    int _conType = 0;
    int _freshCount = 0;
    int _price = 0;
    std::shared_ptr<GameLogic::PetItem> pet_;
    ContractCell cell_;
    std::array<bool, WAYS> firstUse_{true, true, true, true};
    std::array<int, WAYS> sends_{};
    int lastWay_ = -1;
    std::string _refreshStr;
    std::shared_ptr<platform::TextField> refreshText_;
    std::shared_ptr<platform::DisplayObject> sureArt_, refreshArt_, itemRefreshArt_;
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
};

}  // namespace pet
