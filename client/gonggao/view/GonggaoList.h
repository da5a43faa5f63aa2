#pragma once
// GonggaoList: the notice list over the art clip "scroller_mc": its scroll bar
// "scrollbar" and mask area "maskArea" stay, the template rows "item0" and
// "item1" inside "content_mc" give the first row's place and the row pitch,
// and everything else of the clip is removed; the rows go into a new sprite
// `contents` that scrolls vertically inside the clip.
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
}  // namespace platform

namespace zek {
class ScrollView;
}

namespace gonggao {

class GonggaoList {
public:
    static constexpr double FRICTION = 0.5;

    explicit GonggaoList(std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~GonggaoList();
    GonggaoList(const GonggaoList&) = delete;
    GonggaoList& operator=(const GonggaoList&) = delete;

    // Builds the scroll view once the list is on a stage.
    void attach(platform::Stage* stage);
    // Back to the first row.
    void resetPos();
    void destroy();

    int ITEM_X = 5;
    int ITEM_Y = 5;
    int CAP_Y = 2;
    const std::shared_ptr<platform::Sprite>& contents() const { return contents_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    zek::ScrollView* scrollview() const { return scroll_.get(); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObject> scrollbar_ui_, masker_ui_;
    std::shared_ptr<platform::Sprite> contents_;
    std::unique_ptr<zek::ScrollView> scroll_;
};

}  // namespace gonggao
