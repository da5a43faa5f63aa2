/*
 * Implements the kind-specific part of item records: the tails that follow the common head, the
 * clones and the fields taken from templates. Item::parseBinary calls a tail once the head is
 * stored, so a tail can rely on the item id and display data. Tails must consume exactly their own
 * bytes, because records follow one another in one buffer. List counts pass through readCount
 * before space is reserved, and a fragment's tail re-enters ItemFactory for its nested item.
 */
#include "client/GameLogic/Item/ItemKinds.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/utils/ConfigResManager.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

namespace {
// Smallest sizes of nested entries, for the count checks.
constexpr std::size_t kFormulaElemMin = 4 * 4 + 4;  // four int32 and an empty string
// One int32 and one float32, as the effect loop in BuffItem reads them.
constexpr std::size_t kBuffEffectSize = 8;
// The depth is tested before it is raised, so eight fragments may nest and a ninth throws.
constexpr int kMaxFragmentNesting = 8;
}  // namespace

std::shared_ptr<Item> MaterialItem::Clone() const {
    auto copy = std::make_shared<MaterialItem>();
    CloneBase(*copy);
    return copy;
}

void FormulaElemInfo::parseBinary(platform::ByteArray& bytes) {
    id = bytes.readInt();
    icon = bytes.readInt();
    color = bytes.readInt();
    name = bytes.readString();
    count = bytes.readInt();
}

void FormulaItem::parseTail(platform::ByteArray& bytes) {
    // Only the ingredients of the record read last are kept.
    fElemVec = std::make_shared<std::vector<FormulaElemInfo>>();
    // An entry takes at least 20 bytes, so a count of 5 is refused when fewer than 100 bytes
    // remain.
    const std::size_t n = readCount(bytes, kFormulaElemMin, heldBytes<FormulaElemInfo>());
    fElemVec->reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        FormulaElemInfo e;
        e.parseBinary(bytes);
        fElemVec->push_back(std::move(e));
    }
    useLv = bytes.readInt();
}

std::shared_ptr<Item> FormulaItem::Clone() const {
    auto copy = std::make_shared<FormulaItem>();
    CloneBase(*copy);
    // The ingredient list is shared with the clone. Parsing either item again installs a new list
    // and leaves the other's untouched.
    copy->fElemVec = fElemVec;
    return copy;
}

void BuffItem::parseTail(platform::ByteArray& bytes) {
    buffId = bytes.readInt();
    buffT = bytes.readInt();
    buffIcon = bytes.readInt();
    buffIp = bytes.readInt();
    buffLevel = bytes.readInt();
    buffType = bytes.readInt();
    buffTime = bytes.readInt();
    buffMagic = bytes.readInt();
    buffCm = bytes.readInt();
    buffAt = bytes.readInt();
    buffAf = bytes.readInt();
    buffAfn = bytes.readString();
    const std::size_t n = readCount(bytes, kBuffEffectSize, heldBytes<Effect>());
    if (!effects) effects = std::make_shared<std::vector<Effect>>();
    // Effects are appended to the list already held, so the reservation adds its present size: 2
    // held and 3 announced reserve 5.
    effects->reserve(effects->size() + n);
    for (std::size_t i = 0; i < n; ++i) {
        Effect e;
        e.t = bytes.readInt();
        e.c = bytes.readFloat();
        effects->push_back(e);
    }
    // These copies rely on the head having run; with no template row on a new item both are empty.
    buffName = Name();
    buffTips = Tips();
    useLv = bytes.readInt();
}

std::shared_ptr<Item> BuffItem::Clone() const {
    auto copy = std::make_shared<BuffItem>();
    CloneBase(*copy);
    copy->buffTips = buffTips;
    copy->buffIcon = buffIcon;
    copy->buffId = buffId;
    copy->buffIp = buffIp;
    copy->buffMagic = buffMagic;
    copy->buffName = buffName;
    copy->buffAt = buffAt;
    // Clone and original point to the same effect list, so an effect added through one appears in
    // both.
    copy->effects = effects;
    copy->buffTime = buffTime;
    copy->buffType = buffType;
    copy->buffLevel = buffLevel;
    return copy;
}

void ScriptItem::parseTail(platform::ByteArray& bytes) { useLv = bytes.readInt(); }

void SparItem::parseTail(platform::ByteArray& bytes) {
    chakela = bytes.readInt();
    fragment = bytes.readInt();
}

std::shared_ptr<Item> SparItem::Clone() const {
    auto copy = std::make_shared<SparItem>();
    CloneBase(*copy);
    return copy;
}

void EqFragmentItem::parseTail(platform::ByteArray& bytes) {
    // A fragment nests one item; fragments inside fragments are bounded so that
    // a hostile record cannot exhaust the stack.
    static thread_local int depth = 0;
    // Throwing before the increment leaves the counter as it was. The counter is per thread, so
    // parsing on one thread doesn't use up another's allowance.
    if (depth >= kMaxFragmentNesting) throw platform::FormatError("item record: fragments nested too deeply");
    ++depth;
    try {
        selfItem = ItemFactory::CreateItemByBinary(bytes);
    } catch (...) {
        // The counter must fall on failure too; otherwise failed records would add up until this
        // thread refused even a single fragment.
        --depth;
        throw;
    }
    --depth;
}

std::shared_ptr<Item> EqFragmentItem::Clone() const {
    auto copy = std::make_shared<EqFragmentItem>();
    CloneBase(*copy);
    // The nested item is shared with the clone, not cloned itself.
    copy->selfItem = selfItem;
    return copy;
}

void GemItem::parseTail(platform::ByteArray& bytes) {
    gemEnchantLevel = bytes.readInt();
    type = bytes.readInt();
}

void SuipianItem::parseTail(platform::ByteArray&) {
    // Nothing is read from the buffer: the fields depend on the id from the head, and stay
    // unchanged when it has no row.
    if (const auto cfg = templateRow()) {
        useLv = cfg->useLv;
        level = cfg->level;
        productId = cfg->productId;
        productNumber = cfg->productNumber;
    }
}

FighterCard::FighterCard(int fighterId) {
    // Both early returns leave the fighter null, so users of a card must test it.
    if (fighterId <= 0) return;
    const auto info = utils::ConfigResManager::instance().getFighterInfoById(fighterId);
    if (!info) return;
    fighter = std::make_shared<Fighter>();
    Fighter& f = *fighter;
    f.appr = info->appr;
    f.name = info->fightname;
    f.id = fighterId;
    f.starlv = info->starLv;
    f.type = info->type;
    f.hp = info->hp;
    f.charkra = info->chakera;
    f.setAttack(info->attack);
    f.defense = info->defense;
    f.speed = info->speed;
    f.hit = info->hit;
    f.crush = info->crush;
    f.rxClass = info->rxClass;
    f.miss = info->miss;
    f.critical = info->critical;
}

void FighterCard::parseTail(platform::ByteArray& bytes) {
    // A card without bytes after its head, or of item id 0, holds no fighter.
    if (bytes.bytesAvailable() == 0 || ItemID() == 0) return;
    fighter = std::make_shared<Fighter>();
    fighter->paresBinary(bytes);
    needtype = bytes.readInt();
    needmoney = bytes.readInt();
    // Experience and cost come from the template here, whereas ExpCard reads its own from the
    // record.
    if (const auto cfg = templateRow()) {
        exp = cfg->exp;
        cost = cfg->cost;
    }
}

// Two int32 and two one-byte booleans make the 10 bytes of kBinarySize; a change to these reads
// must change that constant, which the count check uses.
void SkillCell::parseBinary(platform::ByteArray& bytes) {
    pos = bytes.readInt();
    skillid = bytes.readInt();
    open = bytes.readBoolean();
    lock = bytes.readBoolean();
}

void SkillRate::parseBinary(platform::ByteArray& bytes) {
    type = bytes.readInt();
    rate = bytes.readInt();
}

void PetCard::parseBinary(platform::ByteArray& bytes) {
    level = bytes.readInt();
    // A tally of 12 passes; 13 or -1 throws platform::RangeError.
    lockNum = readTally(bytes, "pet's locked skills", MAX_LOCKS);
    const std::size_t n = readCount(bytes, SkillCell::kBinarySize, heldBytes<SkillCell>());
    // The old list is replaced after the count has been accepted, so a refused count leaves it in
    // place.
    skillCell = std::make_shared<std::vector<SkillCell>>();
    skillCell->reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        SkillCell c;
        c.parseBinary(bytes);
        skillCell->push_back(c);
    }
}

void PetItem::parseTail(platform::ByteArray& bytes) {
    // The card is created when a record is read, so a pet item built from a template id has a null
    // card.
    pc = std::make_shared<PetCard>();
    pc->parseBinary(bytes);
}

void PetItem::destroy() {
    // Destroying the card before dropping the pointer frees its skill list even if someone else
    // still holds the card.
    if (pc) pc->destroy();
    pc.reset();
    Item::destroy();
}

ExpCard::ExpCard(const utils::ItemCfg& cfg)
    : exp(cfg.exp), cost(cfg.cost), productId(cfg.productId), productNumber(cfg.productNumber) {}

void ExpCard::parseTail(platform::ByteArray& bytes) {
    exp = bytes.readInt();
    cost = bytes.readInt();
    // The record gives experience and cost; the product fields come from the template and keep
    // their values when there is no row.
    if (const auto cfg = templateRow()) {
        productId = cfg->productId;
        productNumber = cfg->productNumber;
    }
}

CardComposeItem::CardComposeItem(const utils::ItemCfg& cfg) {
    setItemID(cfg.id);
    takeTemplate(cfg);
}

// Shared by the constructor and parseTail, so cards built from a template id and from a record get
// the same fields.
void CardComposeItem::takeTemplate(const utils::ItemCfg& cfg) {
    productId = cfg.productId;
    productNumber = cfg.productNumber;
    splitId = cfg.splitId;
    splitNumber = cfg.splitNumber;
    useLv = cfg.useLv;
    level = cfg.level;
}

void CardComposeItem::parseTail(platform::ByteArray&) {
    if (const auto cfg = templateRow()) takeTemplate(*cfg);
}

void LifeSoulItem::parseTail(platform::ByteArray& bytes) {
    level = bytes.readInt();
    exp = bytes.readInt();
    const std::size_t n = readCount(bytes, PlusProperty::kBinarySize, heldBytes<PlusProperty>());
    plusProVec.clear();
    plusProVec.reserve(n);
    // Each element's constructor receives the buffer and reads its own entry, so the entries must
    // be built in order, before the total that follows them.
    for (std::size_t i = 0; i < n; ++i) plusProVec.emplace_back(bytes);
    totalExp = bytes.readInt();
}

}  // namespace GameLogic
