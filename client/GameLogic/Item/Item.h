#pragma once
// Item: the base of every item kind read from the server's item records or
// built from a template id. Namespace GameLogic (all of client/GameLogic/).
//
// An item record starts with the common head (kind, position, template id,
// guid, price, price currency, stack, max stack); the kind's tail follows.
// Display data (name, icon, tips, colour) comes from the item template.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ByteArray;
}
namespace utils {
class ItemCfg;
}

namespace GameLogic {

class Item {
public:
    Item() = default;
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Reads a record at the buffer's position: the head, then the kind's tail,
    // then the fields the kind takes from its template. `kindRead` tells that
    // the record's kind field has already been read (the factory reads it to
    // choose the class); otherwise the head starts with it. A record cut short
    // throws platform::RangeError.
    void parseBinary(platform::ByteArray& bytes, bool kindRead = false);

    // Copies the base fields (through the accessors) into `target`; the two
    // drop lists are shared, not copied. worn, equipPos and resolvesoul are not copied.
    void CloneBase(Item& target) const;
    // A new item: a plain Item for kinds without a clone of their own.
    virtual std::shared_ptr<Item> Clone() const;
    // Fills kind, id, name, price, currency, max stack, tips and icon from a template row.
    virtual void WriteByCfg(const utils::ItemCfg& cfg);
    virtual int GetItemUpGradeLevel() const { return 0; }
    // Releases the item's parts; the item is not used afterwards.
    virtual void destroy();

    int Type() const { return type_; }
    void setType(int v) { type_ = v; }
    int Pos() const { return pos_; }
    void setPos(int v) { pos_ = v; }
    int ItemID() const { return itemId_; }
    void setItemID(int v) { itemId_ = v; }
    const std::string& Guid() const { return guid_; }
    void setGuid(std::string v) { guid_ = std::move(v); }
    virtual std::string Name() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    virtual int Color() const { return color_; }
    void setColor(int v) { color_ = v; }
    virtual int Icon() const { return icon_; }
    void setIcon(int v) { icon_ = v; }
    const std::string& Tips() const { return tips_; }
    void setTips(std::string v) { tips_ = std::move(v); }
    int SoldMoney() const { return soldMoney_; }
    void setSoldMoney(int v) { soldMoney_ = v; }
    int SoldType() const { return soldType_; }
    void setSoldType(int v) { soldType_ = v; }
    int Stack() const { return stack_; }
    void setStack(int v) { stack_ = v; }
    int MaxStack() const { return maxStack_; }
    void setMaxStack(int v) { maxStack_ = v; }
    const std::shared_ptr<std::vector<int>>& DupIDs() const { return dupIds_; }
    void setDupIDs(std::shared_ptr<std::vector<int>> v) { dupIds_ = std::move(v); }
    const std::shared_ptr<std::vector<std::string>>& DupNames() const { return dupNames_; }
    void setDupNames(std::shared_ptr<std::vector<std::string>> v) { dupNames_ = std::move(v); }

    int worn = 0;         // team slot (from 1) that wears or carries the item; 0 none
    int equipPos = -1;    // equipment slot of an equipment item
    int resolvesoul = 0;  // souls gained by resolving, from the template

protected:
    // Reads the kind's tail after the head; the base has none.
    virtual void parseTail(platform::ByteArray& /*bytes*/) {}
    // The template row of the item's id, or nullptr.
    std::shared_ptr<utils::ItemCfg> templateRow() const;

private:
    void parseHead(platform::ByteArray& bytes, bool kindRead);

    int type_ = 0;
    int pos_ = -1;
    int itemId_ = 0;
    std::string guid_;
    std::string name_;
    int color_ = 0;
    int icon_ = 0;
    std::string tips_;
    int soldMoney_ = 0;
    int soldType_ = 0;
    int stack_ = 0;
    int maxStack_ = 0;
    std::shared_ptr<std::vector<int>> dupIds_ = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<std::string>> dupNames_ = std::make_shared<std::vector<std::string>>();
};

using ItemPtr = std::shared_ptr<Item>;

// Where an item was clicked; the tip module chooses its buttons by it.
struct ItemConst {
    static constexpr int FROM_TYPE_ROLEBAG = 0;
    static constexpr int FROM_TYPE_EQUIP = 2;
    static constexpr int FROM_TYPE_SOLDRENKA = 10;
    static constexpr int FROM_TYPE_EXCHANGERENKA = 11;
    static constexpr int FROM_TYPE_RANDOMSHOP = 12;
    static constexpr int FROM_TYPE_SHILUOZHITA_DUIHUAN = 13;
    static constexpr int FROM_TYPE_LIBAO = 14;
    static constexpr int FROM_TYPE_LIFESOULPKG = 15;
    static constexpr int FROM_TYPE_LIFECELL = 16;
    static constexpr int FROM_TYPE_DEVOUR = 17;
    static constexpr int FROM_TYPE_PICKUP = 18;
};

}  // namespace GameLogic
