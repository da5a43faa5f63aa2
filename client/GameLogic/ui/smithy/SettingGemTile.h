#pragma once
// SettingGemTile: one gem socket of one equipment, over its clip ("gem_slot"
// holding the icon with "fit" and the quality frame "di_mc", the lock
// "gem_lock", the empty-socket picture "gem_area" and the attribute text
// "attrTf"). It shows the socket as the server reported it (locked, open and
// empty, or holding a gem), places a gem (the set request 5013) and, pressed
// and let go while it holds a gem, asks to take it out (5016). A placed gem
// stays pending in the tile only: the equipment's socket record changes when
// the server's push brings it, so a refusal shows the socket as it was.
//
// The socket panel of the forge and the inlay panel of the gem workshop hold
// three each; placeGem is their one rule for a new gem (one gem of an
// attribute type on an equipment, warning 7604).
#include <array>
#include <memory>
#include <string>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace GameLogic {

class SettingGemTile {
public:
    explicit SettingGemTile(std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~SettingGemTile();
    SettingGemTile(const SettingGemTile&) = delete;
    SettingGemTile& operator=(const SettingGemTile&) = delete;

    // Shows a socket record as the server reported it (kept, not copied).
    void updateData(const GemPos* record);
    // Places a gem (and sends the set request), or with none shows the kept
    // record again and sends nothing.
    void setPlacingGem(const ItemPtr& gem);
    const ItemPtr& placingGem() const { return placing_; }
    void reset();
    void setEquipItem(std::shared_ptr<EquipItem> equip) { equip_ = std::move(equip); }
    const std::shared_ptr<EquipItem>& equipItem() const { return equip_; }
    const GemPos* gemPos() const { return record_; }
    int gemItemId() const { return gemItemId_; }
    int state() const { return state_; }
    // True shows the lock picture (without one, hides the whole tile).
    void setEnabled(bool lock);
    bool enabled() const;
    bool isLock() const;
    bool visible() const;
    void setVisible(bool v);
    // The socket panel's tiles only show: they take no presses.
    void setTouchable(bool on);
    // The panel's drop area ("dragArea"), over which a release still asks
    // for the removal.
    void setDropArea(const std::shared_ptr<platform::DisplayObject>& area) { dropArea_ = area; }
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& clip() const { return clip_; }
    std::string attrText() const;

    // The attribute text of an item id's first base attribute: for an
    // enchanted gem base (whole) + increase + enchant value of its level's row,
    // else a percentage of two decimals for types 80 to 104 or the number.
    static std::string attributeText(int itemId, int enchantType, int enchantLevel);
    // The attribute type of a gem: its item row's last base attribute above 0.
    static int attributeType(int itemId);

private:
    void showRecord();
    void showGem(int itemId, int enchantType, int enchantLevel);
    void onDown();
    void onMove();
    void onUp();
    void stopFollowing();

    std::shared_ptr<platform::DisplayObjectContainer> clip_, gemSlot_;
    std::shared_ptr<platform::DisplayObject> lock_, area_;
    std::shared_ptr<platform::MovieClip> di_;
    std::shared_ptr<platform::TextField> attrTf_;
    std::weak_ptr<platform::DisplayObject> dropArea_;
    const GemPos* record_ = nullptr;
    std::shared_ptr<EquipItem> equip_;
    ItemPtr placing_;
    int gemItemId_ = 0;
    int state_ = 0;
    platform::ListenerId downId_ = 0;
    IconDrag drag_;
};

// Places `gem` into socket `index` of the tiles' equipment under the rule of
// one gem per attribute type (warning 7604 and false when a confirmed gem of
// its type is set already); a tile that holds this very gem pending lets it go
// first.
bool placeGem(std::array<std::unique_ptr<SettingGemTile>, 3>& tiles, const std::shared_ptr<EquipItem>& equip,
              const ItemPtr& gem, int index);
// The socket's value text: for types 80 to 104 the base × 100 with two
// decimals and "%" (0.125 -> "12.50%"), else the number as it is.
std::string socketValueText(int type, double base);
// The tile whose pending gem is this very item, or none.
SettingGemTile* tileOfGem(const std::array<std::unique_ptr<SettingGemTile>, 3>& tiles, const ItemPtr& gem);

}  // namespace GameLogic
