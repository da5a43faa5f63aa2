/*
 * Declares controls that add behaviour to existing clips, which they hold by shared pointer and do
 * not draw themselves. TabList and FlipPage are event dispatchers, so a screen listens on the
 * control and then reads the new index or page from it. CheckBox has no events and hands itself to
 * one callback.
 */
#pragma once
// Three small controls over art already placed in a screen:
//  * TabList: the tab strip (clips "tab_0", "tab_1", ...; frame 1 normal,
//    frame 3 selected; optional "nameTf" label and "notifyMc" red dot); it
//    dispatches "change_tab" on itself;
//  * FlipPage: previous/next touch buttons with a "current/total" text; it
//    dispatches "change_page" on itself;
//  * CheckBox: a two-state box over a four-frame clip with a click callback.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {

class TabList : public platform::EventDispatcher {
public:
    static constexpr std::string_view CHANGE_TAB = "change_tab";
    // One entry of the strip, top to bottom: id is an index into tabArray, while the entry's
    // position in the list decides where the tab stands.
    struct OpenTab {
        int id = 0;
        bool hasRed = false;
    };

    explicit TabList(std::shared_ptr<platform::DisplayObjectContainer> container);
    ~TabList() override;

    // The constructor already runs this, so a new list is ready for use.
    void init();
    void setEnable(bool able);
    void showTabNum(int num);
    void updateTabList(const std::vector<OpenTab>& open, double y, double gap);
    void updateSimpleTabState(int index, bool hasRed = false);
    void destroy();
    int currIndex() const { return currIndex_; }
    // An index out of range, or that of the current tab, changes nothing and sends no event.
    void setCurrIndex(int n);
    const std::shared_ptr<platform::MovieClip>& currTab() const { return currTab_; }
    // Only the remembered clip changes: no frame moves, no event goes out and currIndex keeps its
    // value. Passing an empty pointer lets setCurrIndex select the same tab again.
    void setCurrTab(std::shared_ptr<platform::MovieClip> tab) { currTab_ = std::move(tab); }
    bool isHide() const;
    void setIsHide(bool shown);
    std::vector<std::shared_ptr<platform::TextField>>& tabNameArray() { return tabNameArray_; }

    std::shared_ptr<platform::DisplayObjectContainer> container;
    // The index is the tab's number. The listeners are taken off by walking this list, so a clip
    // removed from it by a caller keeps its own.
    std::vector<std::shared_ptr<platform::MovieClip>> tabArray;

private:
    void listenTabs(bool on);
    void onTabClick(platform::MouseEvent& e);
    void onTabOut(platform::MouseEvent& e);
    void select(int n);
    int indexOf(const platform::EventDispatcher* target) const;

    std::vector<std::shared_ptr<platform::TextField>> tabNameArray_;
    // 0 both before any selection and when tab 0 is chosen; an empty currTab_ tells the two apart.
    int currIndex_ = 0;
    std::shared_ptr<platform::MovieClip> currTab_;
};

class FlipPage : public platform::EventDispatcher {
public:
    static constexpr std::string_view CHANGE_PAGE = "change_page";
    FlipPage() = default;
    ~FlipPage() override;

    const std::shared_ptr<zek::TouchButton>& prevBtn() const { return prev_; }
    const std::shared_ptr<zek::TouchButton>& nextBtn() const { return next_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& skin() const { return skin_; }
    void setSkin(std::shared_ptr<platform::DisplayObjectContainer> skin);
    void destroy();
    int totalPage() const { return total_; }
    void setTotalPage(int n);
    int currPage() const { return curr_; }
    void setCurrPage(int n);
    void setEnabled(bool on);

    std::shared_ptr<platform::TextField> pageTf;

private:
    void writeText();
    void listen(bool on);
    std::shared_ptr<platform::DisplayObjectContainer> skin_;
    std::shared_ptr<zek::TouchButton> prev_, next_;
    platform::ListenerId prevId_ = 0, nextId_ = 0;
    // Pages count from 1, and 0 stands only until the setters have run; setTotalPage never stores
    // a total of 0.
    int curr_ = 0, total_ = 0;
};

class CheckBox {
public:
    explicit CheckBox(std::shared_ptr<platform::MovieClip> clip);
    ~CheckBox();
    void setEnable(bool on);
    // There is one callback at a time: a new function replaces the old one, and an empty one turns
    // the reports off.
    void setClickCallFunc(std::function<void(CheckBox&)> fn) { callback_ = std::move(fn); }
    bool isSelected() const { return selected_; }
    void setIsSelected(bool on);
    void setVisible(bool v);
    void destroy();
    void release();
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

private:
    void listen(bool on);
    std::shared_ptr<platform::MovieClip> clip_;
    bool selected_ = false;
    bool enabled_ = true;
    std::function<void(CheckBox&)> callback_;
    std::vector<platform::ListenerId> ids_;
};

}  // namespace GameLogic
