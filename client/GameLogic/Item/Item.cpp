/*
 * Reads the head shared by item records, fills display data from the template table and copies
 * base fields between items. parseBinary runs the head, then the kind's virtual tail. Cloning and
 * template filling write the same private fields by other routes.
 */
#include "client/GameLogic/Item/Item.h"

#include "client/utils/CommonUtils.h"
#include "platform/bytes/ByteArray.h"
#include "platform/xml/Xml.h"

namespace GameLogic {

// The head must come first: tails look up the template by the id it reads, and some use the name
// and tips it sets.
void Item::parseBinary(platform::ByteArray& bytes, bool kindRead) {
    parseHead(bytes, kindRead);
    parseTail(bytes);
}

void Item::parseHead(platform::ByteArray& bytes, bool kindRead) {
    if (!kindRead) type_ = bytes.readInt();
    const int pos = bytes.readInt();
    // A negative position keeps the current value, which is -1 on a new item.
    if (pos >= 0) pos_ = pos;
    itemId_ = bytes.readInt();
    guid_ = bytes.readString();
    soldMoney_ = bytes.readInt();
    soldType_ = bytes.readInt();
    stack_ = bytes.readInt();
    maxStack_ = bytes.readInt();
    // Without a template row the display fields keep their earlier values.
    if (const auto cfg = templateRow()) {
        name_ = cfg->name;
        icon_ = cfg->icon;
        tips_ = cfg->tips;
        color_ = platform::xml::toInt(cfg->color);
        resolvesoul = cfg->resolvesoul;
    }
}

std::shared_ptr<utils::ItemCfg> Item::templateRow() const { return utils::CommonUtils::GetItemCfg(itemId_); }

void Item::CloneBase(Item& target) const {
    // Name(), Color() and Icon() are virtual, so the target stores the value an override resolves,
    // not the raw field.
    target.setPos(Pos());
    target.setGuid(Guid());
    target.setColor(Color());
    target.setName(Name());
    target.setTips(Tips());
    target.setType(Type());
    target.setIcon(Icon());
    target.setSoldMoney(SoldMoney());
    target.setStack(Stack());
    target.setMaxStack(MaxStack());
    target.setItemID(ItemID());
    target.setDupIDs(DupIDs());
    target.setDupNames(DupNames());
    target.setSoldType(SoldType());
}

std::shared_ptr<Item> Item::Clone() const {
    auto copy = std::make_shared<Item>();
    CloneBase(*copy);
    return copy;
}

void Item::WriteByCfg(const utils::ItemCfg& cfg) {
    type_ = cfg.type;
    itemId_ = cfg.id;
    name_ = cfg.name;
    soldMoney_ = cfg.price;
    soldType_ = cfg.sellType;
    maxStack_ = cfg.overLap;
    tips_ = cfg.tips;
    icon_ = cfg.icon;
}

void Item::destroy() {
    // Clones sharing these lists keep them alive; afterwards this item's list accessors return
    // null.
    dupIds_.reset();
    dupNames_.reset();
}

}  // namespace GameLogic
