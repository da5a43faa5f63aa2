/*
 * Reads unlocked feature ids from two messages and keeps them as one list in the store. commitList
 * replaces that list, commitOpened adds to it, and both notify afterwards; hasFunction searches
 * the result.
 */
#include "client/shareDataModule/state/FeatureState.h"

#include <algorithm>

#include "client/shareDataModule/ShareDataProxy.h"

namespace shareDataModule {

void FunctionInfoResponseProtocol::getData() {
    uis.clear();
    platform::ByteArray* b = body();
    if (!b) return;
    std::vector<std::int32_t> read;
    const std::int32_t n = readCount(*b, 4);
    for (std::int32_t i = 0; i < n; ++i) read.push_back(b->readInt());
    uis = std::move(read);
}

void OneGeneralLevelAndExpProtocol::getData() {
    if (read_) return;
    platform::ByteArray* b = body();
    if (!b) return;
    // Everything is read into a temporary, so a throw on a short body leaves this object's fields
    // unchanged and read_ false, and a later call can try again.
    OneGeneralLevelAndExpProtocol next(id);
    next.level = b->readInt();
    next.exp = b->readString();
    next.maxExp = b->readString();
    // Both lists are read to their end although one value of each is kept, because the next field
    // starts right after them. A list of 101, 102 keeps 101; an empty one leaves 0.
    for (std::int32_t* first : {&next.newSkill, &next.specialSkill}) {
        const std::int32_t n = readCount(*b, 4);
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t v = b->readInt();
            if (i == 0) *first = v;
        }
    }
    const std::int32_t n = readCountOf<decltype(next.openUis)>(*b, 5);
    for (std::int32_t i = 0; i < n; ++i) {
        OpenUi o;
        o.ui = b->readInt();
        o.guide = b->readBoolean();
        next.openUis.push_back(o);
    }
    level = next.level;
    exp = std::move(next.exp);
    maxExp = std::move(next.maxExp);
    newSkill = next.newSkill;
    specialSkill = next.specialSkill;
    openUis = std::move(next.openUis);
    read_ = true;
}

void FeatureState::commitList(ShareDataProxy& s, std::vector<std::int32_t> uis, const Notify& notify) {
    s.functions = std::make_shared<std::vector<std::int32_t>>(std::move(uis));
    notify(FUNCTION_INFO, {});
}

void FeatureState::commitOpened(ShareDataProxy& s, const std::vector<OneGeneralLevelAndExpProtocol::OpenUi>& opened,
                                const Notify& notify) {
    // A level-up that arrives before any list starts one. With 3, 5 stored and 5, 8 opened, the
    // list becomes 3, 5, 8.
    if (!s.functions) s.functions = std::make_shared<std::vector<std::int32_t>>();
    for (const auto& o : opened)
        if (std::find(s.functions->begin(), s.functions->end(), o.ui) == s.functions->end())
            s.functions->push_back(o.ui);
    notify(FUNCTION_OPEN, {});
}

bool FeatureState::hasFunction(const ShareDataProxy& s, std::int32_t id) {
    return s.functions && std::find(s.functions->begin(), s.functions->end(), id) != s.functions->end();
}

}  // namespace shareDataModule
