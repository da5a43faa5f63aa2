#pragma once
// GonggaoView: the announcement board over the art sprite "gonggaoModule": the
// list of notice rows (a GonggaoList on "scroller_mc") and the reading pane,
// the heading "title" and the formatted text "content" inside
// "scroll_content"/"content_mc", which scrolls vertically.
#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/shareDataModule/state/SocialState.h"

namespace platform {
class TextField;
}

namespace zek {
class ScrollView;
}

namespace gonggao {

class GonggaoList;
class GonggaoTile;
using shareDataModule::GonggaoData;

class GonggaoView : public basic::BasicView {
public:
    static constexpr double FRICTION = 0.5;
    static constexpr double LINE_HEIGHT = 35;
    static constexpr int EXTRA_LINES = 5;

    GonggaoView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~GonggaoView() override;

    void initialize() override;
    // Rebuilds the rows in list order and selects the first notice; none or an
    // empty list shows no rows and leaves the heading and text as they are.
    void updateList(const std::shared_ptr<std::vector<GonggaoData>>& list);
    void showContent(const GonggaoData& notice);
    void destroy();

    GonggaoList* list() const { return list_.get(); }
    const std::vector<std::unique_ptr<GonggaoTile>>& tiles() const { return tiles_; }
    const std::shared_ptr<platform::TextField>& contentField() const { return content_; }
    const std::shared_ptr<platform::TextField>& titleField() const { return title_; }
    zek::ScrollView* contentScroll() const { return scroll_.get(); }

private:
    void onSelect(const GonggaoData& notice);
    void attachScrolls();

    std::unique_ptr<GonggaoList> list_;
    std::shared_ptr<platform::DisplayObjectContainer> scrollContent_, contentMc_;
    std::shared_ptr<platform::TextField> content_, title_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<GonggaoTile>> tiles_;
};

}  // namespace gonggao
