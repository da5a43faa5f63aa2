#pragma once
// StrategyView: the strategy viewer over the art of its mode: "boss" lists a
// stage's recorded fights (BossStrategyView), "card" a fighter's
// recommendation (CardStrategyView).
#include <memory>
#include <string>
#include <vector>

#include "client/Strategy/vo/StrategyRankVo.h"
#include "client/basic/BasicView.h"

namespace Strategy {

class BossStrategyView;
class CardStrategyView;

class StrategyView : public basic::BasicView {
public:
    StrategyView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                 std::string type);
    ~StrategyView() override;

    void initialize() override;
    void onCloseViewHandler() override;
    void updateBossInfo(const std::vector<StrategyRankVo>& list);
    void updateCardInfo(int appr);
    // Releases the rows, bars and slots with their buttons and icons.
    void destroy();

    BossStrategyView* boss() const { return boss_.get(); }
    CardStrategyView* card() const { return card_.get(); }

private:
    std::string type_;
    std::unique_ptr<BossStrategyView> boss_;
    std::unique_ptr<CardStrategyView> card_;
};

}  // namespace Strategy
