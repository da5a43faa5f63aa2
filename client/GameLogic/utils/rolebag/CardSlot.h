#pragma once
// LabelSlot: the base of slot widgets that show a quality frame ("di_mc")
// behind an icon. CardSlot: the touchable slot for fighter cards, equipment,
// gems, pets, fragments and other items, with star class, strengthening or
// quality number, level label, stack count (also for a stack of 1), fragment
// mark and selection mark, and an effect that plays over it and empties it.
// A click on the slot dispatches CardSlot::CLICK ("click_cardslot") as a
// CommonEvent on the container, whose "slot" parameter is the CardSlot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace platform {
class EventLoop;
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {

class Item;
class NumberBitmapRanger;

class LabelSlot {
public:
    static constexpr int EXPCARD_C = 70004;
    static constexpr int EXPCARD_B = 70003;
    static constexpr int EXPCARD_A = 70002;
    static constexpr int EXPCARD_S = 70001;

    explicit LabelSlot(std::shared_ptr<platform::DisplayObjectContainer> slot, int itemPos = -1);
    virtual ~LabelSlot();

    int index() const { return index_; }
    bool visible() const;
    void setVisible(bool v);
    virtual void reset();
    virtual void destroy();
    void removeParent();
    static int getExpCardLevel(int itemId);

    std::shared_ptr<platform::DisplayObjectContainer> ui;
    std::shared_ptr<platform::Bitmap> graybgBmp;

protected:
    void clearGray();
    void setIconBG(const Item& item, bool isGray = false);
    std::shared_ptr<platform::MovieClip> di_;

private:
    int index_ = -1;
};

class CardSlot : public LabelSlot {
public:
    static constexpr std::string_view CLICK = "click_cardslot";

    explicit CardSlot(std::shared_ptr<platform::DisplayObjectContainer> slot, int itemPos = -1);
    ~CardSlot() override;

    void setItemVo(const std::shared_ptr<Item>& item, const std::string& name = {}, bool showNum = true,
                   bool isGray = false, bool useHtmlTxt = true);
    bool isSelected() const;
    void setIsSelected(bool on);
    void updateNum(int count);
    const std::shared_ptr<Item>& item() const { return item_; }
    void reset() override;
    void destroy() override;
    void playEffect(const std::shared_ptr<platform::MovieClip>& effect, std::string_view mode = "add",
                    int specialFrame = 0, double posX = 0, double posY = 0, std::function<void()> specialFunction = {});
    int pos() const { return pos_; }
    void setPos(int p) { pos_ = p; }
    const std::shared_ptr<platform::DisplayObject>& suipianMark() const { return mark_; }

private:
    void removeMark();
    void onEffectFrame();
    void stopEffect();

    std::shared_ptr<Item> item_;
    std::shared_ptr<platform::DisplayObjectContainer> strengthenSp_, useSp_, numSp_, selMc_;
    std::shared_ptr<platform::MovieClip> cardType_, classMc_;
    std::shared_ptr<platform::DisplayObject> fit_;
    std::unique_ptr<NumberBitmapRanger> spDigits_, numDigits_;
    std::shared_ptr<platform::DisplayObject> mark_;
    std::shared_ptr<platform::MovieClip> effect_;
    int effectEmptyFrame_ = 0;
    int effectFrames_ = 0;  // loop frames since the effect began
    bool effectEmptied_ = false;
    std::function<void()> effectEnd_;
    platform::ListenerId clickId_ = 0;
    // The effect's steps follow the run's loop frames (not the clip's own
    // enter-frame event), so the slot empties and the effect ends on time
    // whatever the clip's ticking does.
    platform::EventLoop* effectLoop_ = nullptr;
    std::uint64_t effectFrameId_ = 0;
    int pos_ = 0;
};

}  // namespace GameLogic
