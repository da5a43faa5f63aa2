#pragma once
// ItemLabel: the generic item slot of the bag, forge, pet, reward, shop and
// tip screens. A controller over one slot container of the screen's art: it
// shows an item (or a bare icon id, or a fighter's creature icon) with the
// marks that the art provides (quality frame "di_mc", name "nameTf",
// strengthening number "strengthenSp", level label "useSp", stack count
// "numSp", star class "cardType", fighter kind "gongsufang", gift glow
// "libaoeff", fragment mark "SuipianMark") and three overlays that the screen
// hands in (worn mark, forge mark, lock picture). Every art child is optional.
// It does not react to touches: screens listen on labelContainer().
#include <memory>
#include <string>

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace basic {
class BasicProxy;
}

namespace GameLogic {

class Item;
class NumberBitmapRanger;

class ItemLabel {
public:
    ItemLabel(std::shared_ptr<platform::DisplayObjectContainer> slot, int labelType, int itemPos = -1);
    virtual ~ItemLabel();

    bool visible() const;
    void setVisible(bool v);
    void setPropertyVo(int icon, const std::string& name = {}, int num = 0);
    void setItemVo(const std::shared_ptr<Item>& item, const std::string& name = {}, bool showNum = true,
                   bool isGray = false, bool useHtmlTxt = true);
    void setUseNumber(int value);
    void setCardStar(int starLevel);
    void setLevelNumber(int value);
    void setSpNumber(int value);
    void setText(const std::string& text);
    const std::shared_ptr<Item>& item() const { return item_; }
    // The shared player-data proxy (registered as "ShareDataProxy"), or nullptr.
    std::shared_ptr<basic::BasicProxy> shareDataProxy() const;
    void setFighterVo(int fighterId, int sizeId);
    void clearIcon();
    int iconId() const { return iconId_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& labelContainer() const { return slot_; }
    int fighterId() const { return fighterId_; }
    void setUnlock(bool unlocked, std::shared_ptr<platform::Bitmap> picture = nullptr);
    void addEquipIcon(std::shared_ptr<platform::Bitmap> picture = nullptr);
    void addGlassIcon(std::shared_ptr<platform::Bitmap> picture = nullptr);
    void removeGlassIcon();
    bool isUnlock() const { return unlock_; }
    void reset();
    void relase();
    void playEffect(const std::shared_ptr<platform::MovieClip>& clip);
    static int getExpCardLevel(int itemId);
    int pos() const { return pos_; }
    void setPos(int p) { pos_ = p; }

    // The fragment mark, once made.
    const std::shared_ptr<platform::DisplayObject>& suipianMark() const { return mark_; }
    const std::shared_ptr<platform::Bitmap>& grayCopy() const { return gray_; }

private:
    void hideChild(const std::shared_ptr<platform::DisplayObject>& c);
    void removeMark();
    void emptyOverlay(platform::Bitmap& overlay, bool freePicture);
    void dropGray(bool removeFromParent);

    int labelType_;
    int pos_;
    std::shared_ptr<platform::DisplayObjectContainer> slot_;
    std::shared_ptr<Item> item_;
    int iconId_ = 0;
    int fighterId_ = 0;
    bool unlock_ = false;
    std::shared_ptr<platform::TextField> nameTf_, numTf_;
    std::shared_ptr<platform::MovieClip> di_, cardType_, libao_, gongsufang_;
    std::shared_ptr<platform::DisplayObjectContainer> strengthenSp_, useSp_, numSp_;
    std::shared_ptr<platform::Bitmap> glass_, equip_, lock_, gray_;
    std::unique_ptr<NumberBitmapRanger> spDigits_, numDigits_;
    std::shared_ptr<platform::DisplayObject> mark_;
};

// The fragment mark symbol of the main movie (nullptr when not loaded).
std::shared_ptr<platform::DisplayObject> makeSuipianMark();

}  // namespace GameLogic
