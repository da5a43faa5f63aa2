/*
 * Serves stage rows from the campaign table and joins them to the chapter list received from the
 * server. preLoadXml has to run first, since it sets the table and the last chapter id that bounds
 * the row caches. Normal rows are read there, elite rows one chapter at a time in chapterRows, and
 * the rows are shared between the caches and the index by stage id. fillDupinfoByChapterId copies
 * row data into the server's stages, and getChapterNumber finds only stages merged that way.
 */
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Saturate.h"

namespace GameLogic {

std::shared_ptr<RaidInfo> NormalRaidManager::readRow(platform::XmlNode element) {
    platform::XmlRow row(element);
    auto r = std::make_shared<RaidInfo>();
    r->chapterId = row.toInt("chapterID");
    r->chapterName = row.str("chapterName");
    r->id = row.toInt("sectionID");
    r->name = row.str("sectionName");
    r->appr = row.toInt("appr");
    r->dramabegin = row.toInt("dramabegin");
    r->dramaend = row.toInt("dramaend");
    r->fightBJ = row.toInt("fightbj");
    r->diaoluoFighterId = row.toInt("prizefighter");
    r->storydes = row.str("storydes");
    r->fighttimes = row.toInt("fighttimes");
    r->costvigour = row.toInt("挑战消耗");
    // The loops push six monsters and two awards for every row, so entry i always belongs to
    // column i + 1.
    for (long i = 1; i <= 6; ++i) r->monsters.push_back(row.toInt("monster", i));
    for (long i = 1; i <= 2; ++i) r->awards.push_back({row.toInt("prizetype", i), row.toInt("number", i)});
    r->type = row.toInt("type");
    r->suggestFighterStar = row.toInt("推荐武将星级");
    r->suggestFighterType = row.str("推荐武将类型");
    r->suggestFighterSkill1 = row.toInt("推荐技能1");
    r->suggestFighterSkill2 = row.toInt("推荐技能2");
    r->suggestFighterSkill3 = row.toInt("推荐技能3");
    return r;
}

// Until a table is loaded lastChapter_ is 0, so chapter 0 is the one id accepted.
bool NormalRaidManager::inTable(std::int32_t chapterId) const { return chapterId >= 0 && chapterId <= lastChapter_; }

NormalRaidManager::Rows* NormalRaidManager::slot(std::vector<Rows>& cache, std::int32_t chapterId) {
    if (!inTable(chapterId)) return nullptr;
    const auto at = static_cast<std::size_t>(chapterId);
    // Grows on demand: chapter 7 in a cache of one entry resizes it to 8. Growth can move the
    // entries, so a pointer from an earlier call on the same cache must not be used after it.
    if (cache.size() <= at) cache.resize(at + 1);
    return &cache[at];
}

void NormalRaidManager::preLoadXml(Doc table, const std::function<void()>& done) {
    if (!table) return;
    table_ = std::move(table);
    chapterMap_.assign(1, {});
    normalLoaded_.clear();
    lastChapter_ = 0;
    std::size_t skipped = 0;
    // A first pass over both kinds of element finds the last chapter, because slot refuses ids
    // above lastChapter_ and would turn away every chapter but 0 in the second pass.
    for (auto element : {NORMAL_ELEMENT, ELITE_ELEMENT})
        platform::xml::forEachChild(table_->root(), element, [&](platform::XmlNode e) {
            const std::int32_t id = platform::xml::toInt(platform::xml::childTextOr(e, "chapterID"));
            // Tested before the maximum is taken, so that one row with a chapter id of 2000000
            // cannot let a cache grow to 2000001 entries.
            if (id > MAX_CHAPTER_ID)
                ++skipped;
            else
                lastChapter_ = std::max(lastChapter_, id);
        });
    if (skipped > 0)
        platform::logWarning("campaign: " + std::to_string(skipped) + " stage rows with a chapter id above " +
                             std::to_string(MAX_CHAPTER_ID) + " are left out");
    platform::xml::forEachChild(table_->root(), NORMAL_ELEMENT, [&](platform::XmlNode e) {
        auto r = readRow(e);
        Rows* rows = slot(chapterMap_, r->chapterId);
        // Rows with a negative chapter id, and those counted as skipped above, get no slot and are
        // dropped here.
        if (!rows) return;
        rows->push_back(r);
        if (normalLoaded_.size() <= static_cast<std::size_t>(r->chapterId)) normalLoaded_.resize(r->chapterId + 1);
        // Tells chapterRows that this chapter is complete; without it the first request would
        // append the same rows again.
        normalLoaded_[r->chapterId] = true;
        index_[r->id] = r;
    });
    if (done) done();
}

// Returns a reference into the cache, or to a shared empty list for an id outside the table. The
// reference lasts until that cache grows, so use it before asking for another chapter.
const NormalRaidManager::Rows& NormalRaidManager::chapterRows(std::int32_t chapterId, std::int32_t kind) {
    static const Rows kNone;
    const bool normal = kind == 0;
    auto& cache = normal ? chapterMap_ : eliteMap_;
    auto& loaded = normal ? normalLoaded_ : eliteLoaded_;
    Rows* found = slot(cache, chapterId);
    if (!found) return kNone;
    Rows& rows = *found;
    if (loaded.size() <= static_cast<std::size_t>(chapterId)) loaded.resize(chapterId + 1);
    // Without a table the flag stays unset, so the chapter can still be read once there is one.
    if (loaded[chapterId] || !hasTable()) return rows;
    // Set even if the scan finds nothing, so a chapter without rows costs one pass over the table
    // and not one per call.
    loaded[chapterId] = true;
    platform::xml::forEachChild(table_->root(), normal ? NORMAL_ELEMENT : ELITE_ELEMENT, [&](platform::XmlNode e) {
        if (platform::xml::toInt(platform::xml::childTextOr(e, "chapterID")) != chapterId) return;
        auto r = readRow(e);
        rows.push_back(r);
        index_[r->id] = r;
    });
    return rows;
}

std::shared_ptr<RaidInfo> NormalRaidManager::getRaidInfoById(std::int32_t id, std::int32_t /*type*/) {
    // The index covers normal rows and the elite chapters chapterRows has read. The scan below
    // looks at normal elements alone, so an elite id is found only after its chapter was read.
    if (auto it = index_.find(id); it != index_.end()) return it->second;
    // Ids below 100 give chapter 0 or less and are refused without a scan; 305 gives chapter 3.
    const std::int32_t chapter = id / 100;
    if (!hasTable() || chapter <= 0) return nullptr;
    std::shared_ptr<RaidInfo> found;
    platform::xml::forEachChild(table_->root(), NORMAL_ELEMENT, [&](platform::XmlNode e) {
        // The walk does not stop at a match, so the test on found makes the first matching row
        // win.
        if (found || platform::xml::toInt(platform::xml::childTextOr(e, "sectionID")) != id) return;
        found = readRow(e);
    });
    if (!found) return nullptr;
    // A row whose chapter id has no slot joins no chapter list, but it is still indexed and
    // returned.
    if (Rows* rows = slot(chapterMap_, found->chapterId)) rows->push_back(found);
    index_[id] = found;
    return found;
}

bool NormalRaidManager::fillDupinfoByChapterId(std::int32_t id, const std::shared_ptr<RaidDiffInfo>& difficult) {
    // Nothing to merge counts as success and leaves the chapter as it was.
    if (!difficult) return true;
    // The id is checked before it reaches any cache: it indexes the chapter
    // list and sizes the table's row caches.
    if (!chapters_ || id <= 0 || static_cast<std::size_t>(id) > chapters_->size()) return false;
    // Chapters are addressed by position here, chapter 1 at index 0, whereas
    // getChapterInfoByChapterId compares the stored ids.
    auto& chapter = (*chapters_)[static_cast<std::size_t>(id - 1)];
    if (!chapter) return false;
    const Rows& rows = chapterRows(id, difficult->difficulty);
    // The caller's object is shared, not copied, so the loop below completes the same stages the
    // caller holds. A stage without a matching row keeps its fields unchanged.
    chapter->difficulty = difficult;
    for (auto& s : difficult->sections) {
        for (auto& r : rows) {
            if (r->id != s->id) continue;
            s->name = r->name;
            s->chapterId = r->chapterId;
            s->awards = r->awards;
            s->monsters = r->monsters;
            s->type = r->type;
            break;
        }
    }
    // The table supplies the chapter name. Both lists are tested because back() needs a row;
    // otherwise the chapter keeps its earlier name.
    if (!difficult->sections.empty() && !rows.empty()) chapter->name = rows.back()->chapterName;
    return true;
}

std::shared_ptr<RaidChapterInfo> NormalRaidManager::getChapterInfoByChapterId(std::int32_t id) const {
    if (!chapters_) return nullptr;
    for (auto& c : *chapters_)
        if (c && c->id == id) return c;
    return nullptr;
}

std::optional<std::pair<int, int>> NormalRaidManager::getChapterNumber(std::int32_t id) const {
    if (!chapters_) return std::nullopt;
    for (std::size_t c = 0; c < chapters_->size(); ++c) {
        auto& chapter = (*chapters_)[c];
        // Chapters whose stage list has not been merged yet are passed over but still count in the
        // position returned.
        if (!chapter || !chapter->difficulty) continue;
        auto& sections = chapter->difficulty->sections;
        for (std::size_t s = 0; s < sections.size(); ++s)
            if (sections[s]->id == id) return std::pair{static_cast<int>(c), static_cast<int>(s)};
    }
    return std::nullopt;
}

std::int32_t NormalRaidManager::getChapterLastDupID(std::int32_t cid, std::int32_t /*dupid*/, std::int32_t dupType,
                                                    const RaidProgress& p) {
    if (dupType != 0 && dupType != 1) return -1;
    const Rows& rows = chapterRows(cid, dupType);
    // The progress comes from the server: a stage id of 0 or below names no
    // stage before it.
    if (dupType == 0) {
        // With progress at chapter 3, stage 305, chapter 2 gives the id of its last table row,
        // chapter 3 gives 304 and chapter 4 gives -1.
        if (cid < p.chapterId) return rows.empty() ? -1 : rows.back()->id;
        if (cid == p.chapterId) return p.sectionId > 0 ? p.sectionId - 1 : -1;
        return -1;
    }
    if (cid < p.eliteChapterId) return rows.empty() ? -1 : rows.back()->id;
    // Elite progress is held without the 10000 that elite ids carry, so stage 305 gives 10304. The
    // sum is made in 64 bits and saturated so that a huge server value cannot overflow.
    if (cid == p.eliteChapterId)
        return p.eliteSectionId > 0 ? platform::saturateToInt(std::int64_t{p.eliteSectionId} - 1 + 10000) : -1;
    return -1;
}

bool NormalRaidManager::isDupPassedByDupId(std::int32_t id, const RaidProgress& p, std::int32_t dupType) const {
    if (dupType == 0) {
        // With progress at chapter 3, stage 305, stage 304 is passed and 305 is not, since
        // progress names the first stage still to clear.
        const std::int32_t c = id / 100;
        return c < p.chapterId || (c == p.chapterId && id < p.sectionId);
    }
    if (dupType == 1) {
        // Brings the elite id down to the scale of the progress: 10304 becomes stage 304 of
        // chapter 3. In 64 bits the subtraction cannot overflow for a very low id.
        const std::int64_t stage = std::int64_t{id} - 10000;
        const std::int64_t c = stage / 100;
        return c < p.eliteChapterId || (c == p.eliteChapterId && stage < p.eliteSectionId);
    }
    return false;
}

void NormalRaidManager::refreshAwardBox(std::int32_t chapterId) {
    if (!chapters_) return;
    for (auto& c : *chapters_) {
        if (!c || c->id != chapterId) continue;
        // The flag lives in the merged stage list, so a chapter without one is left untouched.
        if (c->difficulty) c->difficulty->got = true;
        return;
    }
}

void preloadCampaignTable(NormalRaidManager& store, NormalRaidManager::Doc table, const std::function<void()>& done) {
    if (!table || table->empty()) {
        platform::logWarning("start-up: no campaign stage table (mystical.xml); the campaign starts empty");
        // This path returns before preLoadXml, which otherwise makes the call, so done has to be
        // called here for start-up to go on.
        if (done) done();
        return;
    }
    store.preLoadXml(std::move(table), done);
}

}  // namespace GameLogic
