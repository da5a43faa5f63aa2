/*
 * Turns vip.xml into two tables, the privileges of each level and the packs on sale, and decodes
 * the VIP state message into the same privilege record. The table kFields ties names to members
 * for both paths, so its order and spelling matter to the message as well as to the XML. The two
 * tables are parsed on first use from one document kept in the run's cache, each on its own. While
 * there is no document the callers get empty tables and the next call tries again. useDocument
 * swaps the document and drops both tables.
 */
#include "client/shareDataModule/state/VipState.h"

#include <optional>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/NetManager/ProtocolInspector.h"
#include "client/com/load/ZipManager.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "platform/core/Error.h"
#include "platform/xml/Xml.h"

namespace shareDataModule {

namespace {

// Each entry of kFields sets exactly one of the two pointers. setField, field and getData test
// which one it is to choose between a number and a yes/no, so an entry with neither would store
// nothing, and field would dereference null.
struct FieldRef {
    std::string_view name;
    std::int32_t VIPLevelVO::*number = nullptr;
    bool VIPLevelVO::*flag = nullptr;
};

#define VIP_INT(f) \
    FieldRef { #f, &VIPLevelVO::f, nullptr }
#define VIP_BOOL(f) \
    FieldRef { #f, nullptr, &VIPLevelVO::f }
// The entries before expeditionRebornTime follow the byte order of message 4689, because getData
// walks them to read the body. Moving or inserting one there shifts the reads after it. A field
// that is not in the message belongs at the end, like vipupexp and entertainingDiversions.
const FieldRef kFields[] = {
    VIP_INT(maxGainMoneyTime),
    VIP_INT(maxBuyVigourTime),
    VIP_INT(arenatime),
    VIP_BOOL(wentai),
    VIP_BOOL(fasttrain),
    VIP_INT(exppooltime),
    VIP_BOOL(fastclimb),
    VIP_BOOL(autoclimb),
    VIP_INT(climbtime),
    VIP_BOOL(thesixthskill),
    VIP_BOOL(additionmine),
    VIP_BOOL(skipfight),
    VIP_BOOL(oneKeyIntensify),
    VIP_BOOL(batchXilian),
    VIP_BOOL(bingliangwan),
    VIP_INT(maxVipRefreshCardExchange),
    VIP_INT(fortuneCatCrit),
    VIP_INT(contractCellLevel),
    VIP_INT(giveVigourTime),
    VIP_INT(reciveVigourTime),
    VIP_INT(resettingFightTimes),
    VIP_INT(teamDuplicateRefreshCount),
    VIP_INT(expeditionRebornTime),
    VIP_INT(expeditionResetTime),
    VIP_BOOL(wipeOutTenTime),
    VIP_INT(vipupexp),
    VIP_INT(entertainingDiversions),
};
#undef VIP_INT
#undef VIP_BOOL

}  // namespace

// The run's vip table.
struct VipState::RunState {
    static constexpr std::string_view SERVICE_NAME = "vip table";
    // Becomes true only together with a non-null doc, so a load that failed is not remembered as
    // final.
    bool docSet = false;
    std::shared_ptr<platform::XmlDocument> doc;
    // An empty optional means not parsed yet, which differs from a parsed table without rows; the
    // latter is kept and not parsed again.
    std::optional<VipTable> table;
    std::optional<std::map<std::int32_t, VipItemPrizes>> prizes;
};

std::shared_ptr<VipState::RunState> VipState::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using Cache = VipState::RunState;
Cache& cache() { return platform::Services::current().ensure<Cache>(); }

// Returns the kept document, or asks the archive for vip.xml. A missing or unreadable file leaves
// docSet false, so the result is nullptr now and the next call loads again.
std::shared_ptr<platform::XmlDocument> vipDocument() {
    Cache& c = cache();
    if (c.docSet) return c.doc;
    try {
        if (auto doc = com::ZipManager::Instance().getXml("vip.xml")) {
            c.doc = doc;
            c.docSet = true;
        }
    } catch (const platform::FormatError& e) {
        platform::logWarning(std::string("vip.xml unreadable: ") + e.what());
    }
    return c.doc;
}

}  // namespace

const std::vector<std::string>& vipTypeIndexNames() { return VIPLevelVO::typeIndexNames(); }

const std::vector<std::string>& VIPLevelVO::typeIndexNames() {
    // The position is the type number of a row: 4 gives wentai and 14 gives vipupexp. The empty
    // strings at 0, 9 and 15 to 18 hold the places of unused numbers; removing one would rename
    // the types after it. oneKeyIntensify has no position here, so no XML row can set it.
    static const std::vector<std::string> names = {"",
                                                   "maxGainMoneyTime",
                                                   "maxBuyVigourTime",
                                                   "arenatime",
                                                   "wentai",
                                                   "fasttrain",
                                                   "exppooltime",
                                                   "fastclimb",
                                                   "autoclimb",
                                                   "",
                                                   "climbtime",
                                                   "thesixthskill",
                                                   "additionmine",
                                                   "skipfight",
                                                   "vipupexp",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "batchXilian",
                                                   "bingliangwan",
                                                   "maxVipRefreshCardExchange",
                                                   "fortuneCatCrit",
                                                   "contractCellLevel",
                                                   "giveVigourTime",
                                                   "reciveVigourTime",
                                                   "resettingFightTimes",
                                                   "expeditionRebornTime",
                                                   "expeditionResetTime",
                                                   "wipeOutTenTime",
                                                   "teamDuplicateRefreshCount",
                                                   "entertainingDiversions"};
    return names;
}

bool VIPLevelVO::setField(std::string_view name, std::int32_t value) {
    for (const FieldRef& f : kFields) {
        if (f.name != name) continue;
        if (f.number) this->*f.number = value;
        if (f.flag) this->*f.flag = value != 0;
        return true;
    }
    return false;
}

std::optional<VIPLevelVO::Value> VIPLevelVO::field(std::string_view name) const {
    for (const FieldRef& f : kFields) {
        if (f.name != name) continue;
        if (f.number) return Value{this->*f.number, false};
        return Value{this->*f.flag ? 1 : 0, true};
    }
    return std::nullopt;
}

// The reads must keep this order, since each one moves the stream on to the next field and the
// item record lies between rank and moneyType.
void VipSellItem::parse(platform::ByteArray& bytes) {
    rank = bytes.readInt();
    item = GameLogic::ItemFactory::CreateItemByBinary(bytes);
    moneyType = bytes.readInt();
    price = bytes.readInt();
    realPrize = bytes.readInt();
    isget = bytes.readInt();
}

void VIPInfoRespProtocol::getData() {
    if (read_) return;
    platform::ByteArray* b = body();
    if (!b) return;
    // Everything is read into a second object first. If a read or the range check throws, this
    // object keeps its old fields and read_ stays false.
    VIPInfoRespProtocol next(id);
    next.level = b->readInt();
    next.should = b->readInt();
    next.exp = b->readInt();
    next.maxExp = b->readInt();
    next.leftTime = b->readInt();
    // Levels 0 and 99 pass, 100 and -1 throw. should and leftTime are taken as they come.
    if (next.level < 0 || next.level > MAX_LEVEL || next.exp < 0 || next.maxExp < 0)
        throw platform::RangeError("VIP state: level " + std::to_string(next.level) + ", experience " +
                                   std::to_string(next.exp) + "/" + std::to_string(next.maxExp) + " out of range");
    VIPLevelVO& v = *next.vo;
    // The 22 privileges in the message's order.
    for (const FieldRef& f : kFields) {
        // The pack list follows the 22nd privilege, so the walk stops at this name. The three
        // expedition and wipe-out fields come after the packs and are read below; the last two
        // entries of kFields keep their defaults.
        if (f.name == "expeditionRebornTime") break;
        if (f.number) v.*f.number = b->readInt();
        if (f.flag) v.*f.flag = b->readBoolean();
    }
    const std::int32_t n = readCountOf<decltype(next.items)>(*b, 24);
    for (std::int32_t i = 0; i < n; ++i) {
        auto pack = std::make_shared<VipSellItem>();
        pack->parse(*b);
        next.items.push_back(std::move(pack));
    }
    v.expeditionRebornTime = b->readInt();
    v.expeditionResetTime = b->readInt();
    v.wipeOutTenTime = b->readBoolean();
    level = next.level;
    should = next.should;
    exp = next.exp;
    maxExp = next.maxExp;
    leftTime = next.leftTime;
    // The record is replaced, not overwritten: whoever holds the previous vo pointer goes on
    // seeing the old values.
    vo = next.vo;
    items = std::move(next.items);
    read_ = true;
}

// The document has a row per privilege and a column per level, while the table needs a record per
// level, so each accepted row writes one field into all 13 records. A row of type 4 marked as a
// switch sets wentai for the levels 0 to 12.
VipTable VipState::parseVIPXMLDoc(const platform::XmlDocument& doc) {
    namespace xml = platform::xml;
    std::vector<std::string> names, kinds, labels;
    std::vector<std::int32_t> order;
    VipTable table;
    const auto& lookup = VIPLevelVO::typeIndexNames();
    std::string buffer;
    xml::forEachDescendant(doc.root(), "vipfunction", [&](platform::XmlNode row) {
        const auto type = xml::parseNumber(xml::childTextOr(row, "类型"));
        // Rows without a number, or with one outside the lookup, are skipped. A fraction is cut by
        // the cast below, so 4.7 counts as 4.
        if (!type || *type < 0 || *type >= static_cast<double>(lookup.size())) return;
        const std::string& name = lookup[static_cast<std::size_t>(*type)];
        if (name.empty()) return;
        const bool isSwitch = xml::childTextOr(row, "数值类型") == "1";
        names.push_back(name);
        kinds.push_back(isSwitch ? "Boolean" : "int");
        labels.emplace_back(xml::childTextOr(row, "特权名字"));
        order.push_back(xml::toInt(xml::childTextOr(row, "前端排序")));
        for (int level = 0; level < vipMaxLevel; ++level) {
            const auto text = xml::childText(row, xml::numbered(buffer, "Vip", level));
            // The keys are text, so iterating the map gives "10" before "2"; look levels up by key
            // instead of relying on order.
            auto& vo = table[std::to_string(level)];
            if (!vo) vo = std::make_shared<VIPLevelVO>();
            // A switch is off only when its text is exactly "0"; a missing column or any other
            // text turns it on. A missing number column is converted from empty text.
            const std::int32_t value = isSwitch ? (text && *text == "0" ? 0 : 1) : xml::toInt(text.value_or(""));
            vo->setField(name, value);
        }
    });
    // The four lists are replaced together after the walk. Skipped rows added to none of them,
    // which keeps their indexes in step.
    VIPLevelVO::propertyNames = std::move(names);
    VIPLevelVO::propertyType = std::move(kinds);
    VIPLevelVO::propertyLabel = std::move(labels);
    VIPLevelVO::propertyId = std::move(order);
    return table;
}

// Keyed by vipLevel: when two rows name the same level, the later one replaces the earlier.
std::map<std::int32_t, VipItemPrizes> VipState::parseVipPrizes(const platform::XmlDocument& doc) {
    namespace xml = platform::xml;
    std::map<std::int32_t, VipItemPrizes> out;
    std::string buffer;
    xml::forEachDescendant(doc.root(), "vipitem", [&](platform::XmlNode row) {
        VipItemPrizes p;
        p.vipLevel = xml::toInt(xml::childTextOr(row, "vipLevel"));
        p.itemId = xml::toInt(xml::childTextOr(row, "itemID"));
        p.oldcharge = xml::toInt(xml::childTextOr(row, "oldcharge"));
        p.newcharge = xml::toInt(xml::childTextOr(row, "newcharge"));
        for (int k = 1; k <= 6; ++k) {
            const std::int32_t id = xml::toInt(xml::childTextOr(row, xml::numbered(buffer, "prize", k)));
            const std::int32_t number = xml::toInt(xml::childTextOr(row, xml::numbered(buffer, "number", k)));
            // Pairs with id 0 are left out and the rest close up. With the ids 5, 0, 7 the array
            // holds two prizes, and the 7 sits at index 1.
            if (id != 0) p.prizeArr.push_back({id, number});
        }
        out[p.vipLevel] = std::move(p);
    });
    return out;
}

// The static empty table is returned without being stored, so a later call can still parse. A
// reference to the parsed table holds until useDocument resets it. Parsing also replaces the
// property lists, which vipPrizeDic does not do.
const VipTable& VipState::configVIPData() {
    Cache& c = cache();
    if (c.table) return *c.table;
    static const VipTable empty;
    auto doc = vipDocument();
    if (!doc) return empty;
    c.table = parseVIPXMLDoc(*doc);
    return *c.table;
}

const std::map<std::int32_t, VipItemPrizes>& VipState::vipPrizeDic() {
    Cache& c = cache();
    if (c.prizes) return *c.prizes;
    static const std::map<std::int32_t, VipItemPrizes> empty;
    auto doc = vipDocument();
    if (!doc) return empty;
    c.prizes = parseVipPrizes(*doc);
    return *c.prizes;
}

// The table covers the levels 0 to 12 only, while the state message admits up to 99, so callers
// must expect nullptr for 13 and above.
std::shared_ptr<VIPLevelVO> VipState::getVipVOByLevel(int level) {
    const VipTable& t = configVIPData();
    auto it = t.find(std::to_string(level));
    return it == t.end() ? nullptr : it->second;
}

// Passing nullptr clears docSet as well, which sends the next lookup back to the archive. The
// optionals are reset, so references taken from configVIPData or vipPrizeDic end here.
void VipState::useDocument(std::shared_ptr<platform::XmlDocument> doc) {
    Cache& c = cache();
    c.doc = std::move(doc);
    c.docSet = c.doc != nullptr;
    c.table.reset();
    c.prizes.reset();
    VIPLevelVO::propertyNames = VIPLevelVO::typeIndexNames();
}

void registerVipProtocols() {
    NetManager::ProtocolInspector::registerClass<VIPInfoRespProtocol>("VIPInfoRespProtocol");
}

}  // namespace shareDataModule
