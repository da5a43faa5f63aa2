/*
 * Fills bitmap sets by asking a source function for symbols by name, then disposes what it
 * obtained. The number set loads everything on construction, while the skill-name set loads a
 * picture the first time its id is requested and keeps it for later calls.
 */
#include "client/battle/view/BattleBitmapSets.h"

#include "platform/movie/SymbolTable.h"

namespace battle {

// The returned function holds `art` by reference, so the table must outlive it.
BitmapSource artBitmaps(platform::SymbolTable& art) {
    return [&art](const std::string& symbol) { return art.bitmapData(symbol); };
}

NumberBitmapdata::NumberBitmapdata(const BitmapSource& source) {
    auto take = [&](const std::string& name) { return source ? source("__Battle_" + name) : nullptr; };
    for (int d = 0; d < 10; ++d) {
        bmd_aList[d] = take("a" + std::to_string(d));
        bmd_bList[d] = take("b" + std::to_string(d));
        bmd_cList[d] = take("c" + std::to_string(d));
        bmd_nList[d] = take("n" + std::to_string(d));
    }
    bmd_plus = take("plus");
    bmd_subtract = take("subtract");
    bmd_cPlus = take("cPlus");
    bmd_cSubtract = take("cSubtract");
    bmd_nSubtract = take("nSubtract");
    // The digit 8 of the b list sets the cell size; without it the size and the rectangle stay 0.
    if (bmd_bList[8]) {
        numAddWidth = bmd_bList[8]->width();
        numAddHeight = bmd_bList[8]->height();
    }
    bmdAddSourceRect = {0, 0, static_cast<double>(numAddWidth), static_cast<double>(numAddHeight)};
}

void NumberBitmapdata::destroy() {
    for (auto* list : {&bmd_aList, &bmd_bList, &bmd_cList, &bmd_nList})
        for (auto& b : *list) {
            if (b) b->dispose();
            b.reset();
        }
    for (auto* b : {&bmd_plus, &bmd_subtract, &bmd_cPlus, &bmd_cSubtract, &bmd_nSubtract}) {
        if (*b) (*b)->dispose();
        b->reset();
    }
    numAddWidth = numAddHeight = 0;
    bmdAddSourceRect = {};
}

std::shared_ptr<platform::BitmapData> SkillNameBitmapdata::getSkillNameBmdById(int id) {
    // Id 37 gets a new 1x1 white bitmap per call, which is not kept in `slots_`, so destroy() does
    // not dispose it.
    if (id == 37) return platform::BitmapData::create(1, 1, true, 0xFFFFFFFFu);
    const bool cached = id == 0 || (id >= 1 && id <= 36) || (id >= 38 && id <= 49) || id == 56 || id == 58;
    if (!cached) return nullptr;
    auto& slot = slots_[id];
    // A symbol the source lacks leaves a null slot, so the next call asks again.
    if (!slot && source_) slot = source_(id == 0 ? "skillnamebkg" : "skillname" + std::to_string(id));
    return slot;
}

void SkillNameBitmapdata::destroy() {
    for (auto& [id, b] : slots_)
        if (b) b->dispose();
    slots_.clear();
}

}  // namespace battle
