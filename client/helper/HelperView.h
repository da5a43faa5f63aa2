#pragma once
// HelperView: the daily helper over the art symbol "mc_helperPanel": the entry
// list in "scroller"/"content_mc" (rows 62 apart, in message order), the gold
// "jinbi"/"goldTf" and coin "tongqian"/"silverTf" texts, eight question buttons
// "btn1".."btn8" (text pages 1 to 8) and seven guide buttons "guid1".."guid7"
// (pages 9 to 15) that open the question-and-answer panel.
#include <memory>
#include <vector>

#include "client/GameLogic/protocols/helper/HelperCommonInfo.h"
#include "client/basic/BasicView.h"

namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek

namespace helper {

class HelperItemRenderer;
class HelperTextPanel;

class HelperView : public basic::BasicView {
public:
    static constexpr int VIGOUR_ID = 8;
    static constexpr int QUESTION_BUTTONS = 8;
    static constexpr int GUIDE_BUTTONS = 7;

    HelperView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~HelperView() override;

    void initialize() override;
    void updateData(const std::vector<HelperCommonInfo>& infos);
    // The vigour entry takes the player's vigour purchases of today.
    void updatePlayerInfo();
    void updateJinbi();
    void updateTongqian();
    // The action of an entry's button (by its activity id).
    void onItemClick(const HelperCommonInfo& entry);
    void showTextPage(int page);
    void destroy();

    const std::vector<std::unique_ptr<HelperItemRenderer>>& rows() const { return rows_; }
    HelperItemRenderer* vigourRow() const { return vigour_; }
    HelperTextPanel* textPanel() const { return panel_.get(); }
    std::shared_ptr<zek::TouchButton> pageButton(const std::string& name) const;

private:
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<HelperItemRenderer>> rows_;
    HelperItemRenderer* vigour_ = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<zek::TouchButton>>> pageButtons_;
    std::unique_ptr<HelperTextPanel> panel_;
};

}  // namespace helper
