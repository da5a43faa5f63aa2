#pragma once
// The bitmap sets cut from the battle art: the digits and signs of the
// floating numbers, and the skill-name pictures of the banner. Each set takes
// private copies of the art's bitmap symbols and owns them.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

namespace platform {
class SymbolTable;
}

namespace battle {

// A private copy of a bitmap symbol of the battle art, or nullptr.
using BitmapSource = std::function<std::shared_ptr<platform::BitmapData>(const std::string& symbol)>;
// The bitmaps of `art` (the battle's run's symbol table), by symbol name.
BitmapSource artBitmaps(platform::SymbolTable& art);

class NumberBitmapdata {
public:
    explicit NumberBitmapdata(const BitmapSource& source);
    ~NumberBitmapdata() { destroy(); }
    NumberBitmapdata(const NumberBitmapdata&) = delete;
    NumberBitmapdata& operator=(const NumberBitmapdata&) = delete;

    using Digits = std::array<std::shared_ptr<platform::BitmapData>, 10>;
    Digits bmd_aList, bmd_bList, bmd_cList, bmd_nList;
    std::shared_ptr<platform::BitmapData> bmd_plus, bmd_subtract, bmd_cPlus, bmd_cSubtract, bmd_nSubtract;
    int numAddWidth = 0;
    int numAddHeight = 0;
    platform::Rectangle bmdAddSourceRect;

    void destroy();
};

class SkillNameBitmapdata {
public:
    explicit SkillNameBitmapdata(BitmapSource source) : source_(std::move(source)) {}
    ~SkillNameBitmapdata() { destroy(); }
    SkillNameBitmapdata(const SkillNameBitmapdata&) = delete;
    SkillNameBitmapdata& operator=(const SkillNameBitmapdata&) = delete;

    // The picture of a skill name (0: the banner background); nullptr when none.
    std::shared_ptr<platform::BitmapData> getSkillNameBmdById(int id);
    void destroy();

private:
    BitmapSource source_;
    std::map<int, std::shared_ptr<platform::BitmapData>> slots_;
};

}  // namespace battle
