/*
 * Reads the text, item, fighter and experience tables and caches their rows. Look-ups try the
 * cache first, then ask root() for the table, which gets the document from the installed source.
 * The caller must keep the returned document pointer as long as it uses nodes. Text and experience
 * tables are built aside and stored only when the document was there, so a failed read is tried
 * again. Items and fighters may instead be cached row by row before a full read.
 */
#include "client/utils/ConfigResManager.h"

#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace utils {

using platform::XmlDocument;
using platform::XmlNode;
using platform::XmlRow;
namespace xml = platform::xml;

namespace {

// Table files of the configuration archive, matched by exact name.
constexpr const char* kNotice = "notice.xml";
constexpr const char* kItem = "item.xml";
constexpr const char* kFightconfig = "fightconfig.xml";
constexpr const char* kExp = "exp.xml";

// The order is fixed by the indexes that the accessors in the class pass to section(): "confirm"
// is 0 and "UiTips" is 5. Reordering the names alone would make accessors return the wrong maps.
constexpr std::array<const char*, 6> kSections = {"confirm", "warning",   "announcement",
                                                  "loading", "attribute", "UiTips"};

}  // namespace

ConfigResManager& ConfigResManager::instance() {
    if (auto* services = platform::Services::currentOrNull()) return services->ensure<ConfigResManager>();
    // Outside a run (message readers in tools and tests): a reader that never
    // has a source, so every table reads as not loaded and nothing is stored.
    static ConfigResManager none(NoRun{});
    return none;
}

void ConfigResManager::setXmlSource(XmlSource source) {
    // The reader outside a run is one static object shared by the whole process, so a source set
    // on it would carry over to every later use outside a run.
    if (noRun_) throw std::logic_error("the configuration tables are set within a run");
    source_ = std::move(source);
}

void ConfigResManager::resetInstance() {
    if (auto* services = platform::Services::currentOrNull()) services->withdraw<ConfigResManager>();
}

std::shared_ptr<XmlDocument> ConfigResManager::document(const std::string& fileName) const {
    if (!source_) return nullptr;
    // Only a FormatError counts as a broken table; any other exception from the source passes on
    // to the caller.
    try {
        return source_(fileName);
    } catch (const platform::FormatError& e) {
        // A broken table reads as a missing one; it is reported once.
        if (brokenTables_.insert(fileName).second) {
            platform::logError("config: table " + fileName + " is not readable: " + e.what());
        }
        return nullptr;
    }
}

// The root element of a table, or an empty node when the table cannot be had.
// `hold` keeps the document alive while the caller walks it.
XmlNode ConfigResManager::root(const std::string& fileName, std::shared_ptr<XmlDocument>& hold) const {
    hold = document(fileName);
    return hold ? hold->root() : XmlNode{};
}

// --- text table ----------------------------------------------------------------------

const ConfigResManager::MessageBoxMap* ConfigResManager::section(int index) {
    // The first request for any section reads all six in one pass.
    if (!notice_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kNotice, doc);
        // The document is tested, not the root: without a document nothing is stored and the next
        // call tries again, while a document without matching rows is stored as six empty maps.
        if (!doc) return nullptr;
        std::array<MessageBoxMap, 6> maps;
        XmlRow row;
        xml::forEachChild(r, [&](XmlNode n) {
            for (std::size_t s = 0; s < kSections.size(); ++s) {
                if (xml::name(n) != kSections[s]) continue;
                row.reset(n);
                auto cfg = std::make_shared<MessageBoxCfg>();
                cfg->read(row);
                // std::move is only a cast here, so cfg->index is still read before the assignment
                // empties cfg.
                maps[s][cfg->index] = std::move(cfg);  // a later row wins
                break;
            }
        });
        notice_ = std::move(maps);
    }
    // The pointer leads into notice_, which is not replaced once set, so it stays valid as long as
    // this reader does.
    return &(*notice_)[static_cast<std::size_t>(index)];
}

std::string ConfigResManager::getUiTips(int id) {
    const MessageBoxMap* m = uiTips();
    if (!m) return {};
    auto it = m->find(id);
    return it == m->end() ? std::string() : it->second->notice;
}

std::string ConfigResManager::getAttributes(int code) {
    const MessageBoxMap* m = attribute();
    if (!m) return {};
    auto it = m->find(code);
    return it == m->end() ? std::string() : it->second->notice;
}

std::array<std::string, 2> ConfigResManager::getUnsignedAttributes(int code) {
    std::string name = getAttributes(code);
    // Checking the last byte works for Chinese names too, because in UTF-8 no byte of a multi-byte
    // character equals an ASCII sign. Only one sign is cut: "X+" gives "X" and "+", and a name
    // without a sign comes back whole.
    if (!name.empty() && (name.back() == '+' || name.back() == '-')) {
        std::string sign(1, name.back());
        name.pop_back();
        return {name, sign};
    }
    return {name, ""};
}

// --- item table ----------------------------------------------------------------------

ConfigResManager::Ptr<ItemCfg> ConfigResManager::storeItem(const XmlRow& row) {
    // items_ must already hold a map; both callers create it first. A row with an id already
    // present replaces the earlier record.
    auto cfg = std::make_shared<ItemCfg>(row);
    (*items_)[cfg->id] = cfg;
    return cfg;
}

void ConfigResManager::preLoadItemXml(const std::function<void()>& done) {
    std::shared_ptr<XmlDocument> doc = document(kItem);
    if (doc) {
        // Starts a new map, dropping templates cached on demand. Records handed out earlier live
        // on through their shared pointers but are no longer the ones in the cache.
        items_.emplace();
        XmlRow row;
        xml::forEachChild(doc->root(), [&](XmlNode n) {
            row.reset(n);
            storeItem(row);
        });
        // The parsed rows are all that is needed from now on.
        doc->release();
    } else {
        platform::logError("config: the configuration archive has no item.xml; item templates are empty");
    }
    if (done) done();
}

ConfigResManager::Ptr<ItemCfg> ConfigResManager::getItemCfgById(int id) {
    if (items_) {
        auto it = items_->find(id);
        if (it != items_->end()) return it->second;
    }
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kItem, doc);
    Ptr<ItemCfg> found;
    const XmlNode match =
        xml::findChild(r, {}, [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, "编号")) == id; });
    if (match) {
        // An existing map is kept, since it may hold other ids. It is created only once a row has
        // matched, so a failed look-up leaves items_ as it was.
        if (!items_) items_.emplace();
        found = storeItem(XmlRow(match));
    }
    return found;
}

// --- fighters --------------------------------------------------------------------------

ConfigResManager::Ptr<RecuritInfo> ConfigResManager::getFighterInfoById(int id) {
    auto it = fighters_.find(id);
    if (it != fighters_.end()) return it->second;
    // After a full read a miss is final, so the table is not searched again.
    if (fightersFull_) return nullptr;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kFightconfig, doc);
    const XmlNode match =
        xml::findChild(r, "武将", [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, "编号")) == id; });
    if (!match) return nullptr;
    auto info = std::make_shared<RecuritInfo>(match);
    // try_emplace keeps a height already known for this appearance, so whichever read came first
    // decides the value.
    bodyHeights_.try_emplace(info->appr, info->bodyHeight);
    fighters_[info->fightid] = info;
    // The record is filed under its own fightid, so the look-up is repeated with the requested id
    // and answers only if the two agree.
    it = fighters_.find(id);
    return it == fighters_.end() ? nullptr : it->second;
}

const ConfigResManager::IdMap<RecuritInfo>& ConfigResManager::parserFightersXml() {
    if (fightersFull_) return fighters_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kFightconfig, doc);
    // Returns the shared empty map, not fighters_, which may already hold single fighters read on
    // demand. A reference kept from this call will not show a later successful read.
    if (!doc) return emptyOf<IdMap<RecuritInfo>>();
    xml::forEachChild(r, "武将", [&](XmlNode n) {
        auto info = std::make_shared<RecuritInfo>(n);
        // Replaces records that were read on demand, so pointers given out before the full read
        // refer to separate objects.
        fighters_[info->fightid] = std::move(info);
    });
    // Set only after the walk, because getFighterInfoById treats the map as complete from here on.
    fightersFull_ = true;
    return fighters_;
}

int ConfigResManager::getBodyHeightByAppr(int appr) {
    auto it = bodyHeights_.find(appr);
    if (it != bodyHeights_.end()) return it->second;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kFightconfig, doc);
    for (const char* rows : {"怪物", "武将"}) {
        const XmlNode match =
            xml::findChild(r, rows, [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, "appr")) == appr; });
        if (match) {
            const int height = xml::toInt(xml::childTextOr(match, "高度"));
            bodyHeights_[appr] = height;
            return height;
        }
    }
    // A missing appearance is not remembered and is searched for again next time, whereas a
    // matching row with height 0 is cached.
    return 0;
}

ConfigResManager::Ptr<FettersInfo> ConfigResManager::getFetterAt(int fighterId) {
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kFightconfig, doc);
    const XmlNode match =
        xml::findChild(r, "羁绊", [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, "fightID")) == fighterId; });
    return match ? std::make_shared<FettersInfo>(match) : nullptr;
}

const std::map<int, std::vector<std::string>>& ConfigResManager::expTable() {
    if (exp_) return *exp_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kExp, doc);
    if (!doc) return emptyOf<std::map<int, std::vector<std::string>>>();
    std::map<int, std::vector<std::string>> table;
    XmlRow row;
    xml::forEachChild(r, "武将经验", [&](XmlNode n) {
        row.reset(n);
        std::vector<std::string> values;
        // Star 1 goes to slot 0, and the first blank column ends the row, so values after a gap
        // are not read. A level whose first column is blank still gets an entry with an empty
        // list.
        for (int star = 1; !row.blank("经验", star, "星"); ++star) values.emplace_back(row.text("经验", star, "星"));
        table[row.toInt("等级")] = std::move(values);
    });
    exp_ = std::move(table);
    return *exp_;
}

// If level 10 holds "100" and "250", star 2 gives 250, star 3 gives 0 and a level without a row
// gives -1. A table that cannot be had also gives -1, since expTable() then returns an empty map.
int ConfigResManager::getExpValueAt(int level, int star) {
    const auto& table = expTable();
    auto it = table.find(level);
    if (it == table.end()) return -1;
    // Star 0 would pass the size test and then index before the first slot, so values below 1 are
    // ruled out first.
    if (star < 1 || static_cast<std::size_t>(star) > it->second.size()) return 0;
    return xml::toInt(it->second[static_cast<std::size_t>(star) - 1]);
}

}  // namespace utils
