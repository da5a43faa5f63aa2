#pragma once
// AttributePanel: the character sheet of the bag screen, over its art child
// "info_mc": one team slot's fighter (picture, fighting power, card level,
// ten attributes with their derived percentages), its six gear slots and its
// pet, the realm-title glow; the bonds page ("jibanAttr") in its place on the
// bag's bonds tab. A click on a filled slot asks for the item's tip.
//
// Taking off by drag (only where the sheet's parent has the bag area
// "dragBagArea", the drop area, hidden except during a drag): a press on a
// filled gear slot, the pet slot or a filled bond slot's card icon starts a
// follower icon; a release over the drop area shows the spinner and sends
// "RoleBagProxy_ToSrvMove" (gear: type 2, its server place, to the bag), the
// pet take-off 5121 or the bond take-out 5209 (put 0) for the team slot shown.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/GameLogic/protocols/recruit/JibanMessages.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
}  // namespace platform

namespace GameLogic {

class Fighter;
class Item;
class ItemLabel;
class JibanPanel;
class NumberBitmapRanger;
class PetItem;
class ReelInfo;

class AttributePanel {
public:
    static constexpr int CONST_EQUIPITEM_NUM = 6;
    static constexpr int CONST_ROLEINFO = 0;
    static constexpr int CONST_ATTRINFO = 1;
    static constexpr int CHENGHAO_ONE = 23;
    static constexpr int CHENGHAO_TWO = 24;
    static constexpr int CHENGHAO_THREE = 25;
    static constexpr int ATTRIBUTE_COUNT = 10;

    // The art children of the ten attribute texts, in the order of attributeTexts.
    static const std::array<const char*, ATTRIBUTE_COUNT>& attributeFields();
    // The ten attribute texts of a fighter (HTML: the derived part in "#0000ff").
    static std::array<std::string, ATTRIBUTE_COUNT> attributeTexts(const Fighter& f);
    // The texts of a slot without a fighter.
    static std::array<std::string, ATTRIBUTE_COUNT> emptyAttributeTexts();
    // The sheet slot (0 to 5) of a server gear place (0 to 3, 6, 7), or -1.
    static int slotOfPlace(int place);
    // The glow symbol of a realm level ("" below 23 and above 25).
    static std::string glowSymbol(int realmLevel);

    // The tips' origins of a gear slot's and the pet's click: worn items (2) on
    // the bag's sheet; another player's popup passes 12 and 7 (read-only tips).
    explicit AttributePanel(std::shared_ptr<platform::DisplayObjectContainer> art, int gearFromType = 2,
                            int petFromType = 2);
    ~AttributePanel();
    AttributePanel(const AttributePanel&) = delete;
    AttributePanel& operator=(const AttributePanel&) = delete;

    void updateAttributeInfo(const std::shared_ptr<ReelInfo>& reel, int selectedTab);
    // Shows the glow of the realm level (made from `makeGlow`'s symbol).
    void jingjieInfo(int realmLevel,
                     const std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>& makeGlow);
    void gotoTypeAt(int page);
    int type() const { return type_; }
    void setEnable(bool able);
    void updateEquipSlotItem(int place, const std::shared_ptr<Item>& item);
    // A bond list arrived: the bonds page shows it (slots opened by the
    // viewer's level) and becomes the page shown.
    void onBondList(const std::vector<recruit::JibanSlot>& slots, int viewerLevel);
    JibanPanel* jiban() const { return jiban_.get(); }
    const std::array<std::unique_ptr<ItemLabel>, CONST_EQUIPITEM_NUM>& equipLabelsArr() const { return labels_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& equipMc() const { return equipMc_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    int shownReelPos() const { return reelPos_; }
    const std::shared_ptr<platform::DisplayObject>& dropArea() const { return dropArea_; }
    bool dragging() const { return dragStage_ != nullptr; }
    std::string attributeText(int index) const;
    int power() const;
    void release();

private:
    // What a take-off drag carries.
    enum class DragKind { none, gear, pet, bond };
    void listenPress(const std::shared_ptr<platform::DisplayObjectContainer>& target, DragKind kind, int index);
    void press(DragKind kind, int index, platform::DisplayObjectContainer& slot);
    void dragMove();
    void dragRelease();
    void endDrag();
    std::shared_ptr<Item> dragItem() const;
    void listen(const std::shared_ptr<platform::DisplayObjectContainer>& target, std::function<void()> onClick);
    void clickSlot(int index);
    void clickPet();
    void clickFighter();

    std::shared_ptr<platform::DisplayObjectContainer> art_, equipMc_, attrMc_, jibanAttr_, jingjieMc_, cardLevel_;
    std::shared_ptr<platform::DisplayObjectContainer> roleSp_, petSlot_;
    std::array<std::unique_ptr<ItemLabel>, CONST_EQUIPITEM_NUM> labels_;
    std::unique_ptr<ItemLabel> petLabel_;
    std::unique_ptr<JibanPanel> jiban_;
    std::unique_ptr<NumberBitmapRanger> power_, level_;
    std::shared_ptr<PetItem> pet_;
    std::shared_ptr<ReelInfo> reel_;
    std::shared_ptr<platform::DisplayObject> glow_;
    int type_ = CONST_ROLEINFO;
    int reelPos_ = 0;
    int lastSlot_ = 0;
    int gearFromType_ = 2, petFromType_ = 2;
    std::vector<std::pair<std::shared_ptr<platform::DisplayObjectContainer>, platform::ListenerId>> listeners_;
    std::shared_ptr<platform::DisplayObject> dropArea_;
    std::shared_ptr<platform::Sprite> follower_;
    platform::Stage* dragStage_ = nullptr;
    platform::ListenerId moveId_ = 0, upId_ = 0;
    DragKind dragKind_ = DragKind::none;
    int dragIndex_ = -1;
    bool followerShown_ = false;
    double offsetX_ = 0, offsetY_ = 0;
};

}  // namespace GameLogic
