/*
 * Cuts skill icons out of one large sheet and shows them in containers through a child bitmap
 * named "iconBmp". A request goes from loadSkillIcon to getSkillIcon, which looks the id up in the
 * XML atlas, draws that region of the sheet into its own picture and caches it by id. Atlas,
 * sheet, cut pictures and gray copies live in the run's state and are made on first need. Cut
 * pictures are shared between containers, while a gray copy belongs to one container.
 */
#include "client/GameLogic/ui/icon/SkillIconManager.h"

#include <map>
#include <string>

#include "client/GameLogic/utils/mathext.h"
#include "client/com/load/ZipManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/xml/Xml.h"

namespace GameLogic {
// The run's sheet and cut pictures.
struct SkillIconManager::RunState {
    static constexpr std::string_view SERVICE_NAME = "skill icons";
    std::shared_ptr<platform::XmlDocument> atlas;
    std::shared_ptr<platform::BitmapData> sheet;
    // By icon id. Several bitmaps may show the same picture, so only destroy() disposes of these.
    std::map<int, std::shared_ptr<platform::BitmapData>> cachesDict;
    // Per container (not per id); a container that is gone no longer matches.
    std::map<std::weak_ptr<platform::DisplayObjectContainer>, std::shared_ptr<platform::BitmapData>, std::owner_less<>>
        grayCopies;
};

std::shared_ptr<SkillIconManager::RunState> SkillIconManager::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using State = SkillIconManager::RunState;

// The design's static calls reach their run as the current one, here alone;
// the sheet is drawn from that run's art.
platform::Services& run() { return platform::Services::current(); }
State& state() { return run().ensure<State>(); }

// Returns a null pointer when the symbol is missing or has no usable size; nothing is stored then,
// so the next call tries again.
const std::shared_ptr<platform::BitmapData>& sheet(platform::Services& run) {
    auto& s = run.ensure<State>();
    if (s.sheet) return s.sheet;
    auto symbol = run.ensure<platform::SymbolTable>().createInstance(SkillIconManager::SHEET_SYMBOL);
    if (!symbol) return s.sheet;
    auto bounds = symbol->getBounds(symbol.get());
    // The sheet reaches from the symbol's origin to the right edge of its art, which keeps atlas
    // coordinates valid as they are: bounds with x 10 and width 500 need 510 pixels.
    int w = static_cast<int>(bounds.width + bounds.x);
    int h = static_cast<int>(bounds.height + bounds.y);
    if (w <= 0 || h <= 0) return s.sheet;
    s.sheet = platform::BitmapData::create(w, h, true, 0);
    s.sheet->draw(*symbol, {}, {}, platform::BlendMode::Normal, {}, true);
    return s.sheet;
}

}  // namespace

// Gives null when the atlas is missing or empty, the id is not listed, or its region has no area.
// Such misses are not cached, so each repeat searches the atlas again.
std::shared_ptr<platform::BitmapData> SkillIconManager::getSkillIcon(int skillIconId) {
    auto& r = run();
    auto& s = r.ensure<State>();
    if (auto it = s.cachesDict.find(skillIconId); it != s.cachesDict.end()) return it->second;
    if (!s.atlas) s.atlas = com::ZipManager::Instance().getXml(com::ZipType::ZIP_XML_skillicon);
    if (!s.atlas || s.atlas->empty()) return nullptr;
    std::string id = std::to_string(skillIconId);
    for (auto node : s.atlas->root().children("SubTexture")) {
        if (id != node.attribute("name").value()) continue;
        int width = node.attribute("width").as_int();
        int height = node.attribute("height").as_int();
        int x = node.attribute("x").as_int();
        int y = node.attribute("y").as_int();
        if (width <= 0 || height <= 0) return nullptr;
        auto cut = platform::BitmapData::create(width, height, true, 0);
        if (const auto& source = sheet(r)) {
            // The matrix shifts the sheet so that the region's corner lands on 0,0, and the
            // rectangle clips to its size. A region at 128,64 of 50 x 50 is drawn with the offset
            // -128,-64.
            cut->draw(*source, platform::Matrix(1, 0, 0, 1, -x, -y), {}, platform::BlendMode::Normal,
                      platform::Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)}, isSmooth);
        }
        s.cachesDict[skillIconId] = cut;
        return cut;
    }
    return nullptr;
}

void SkillIconManager::loadSkillIcon(int skillIconId, const Container& container, bool isGray, bool isAutoFit) {
    if (!container) return;
    // The child's name is the only link between container and icon, so a repeated load swaps the
    // picture in the existing bitmap instead of stacking another one.
    auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(container->getChildByName("iconBmp"));
    bool made = false;
    if (!bitmap) {
        made = true;
        bitmap = std::make_shared<platform::Bitmap>();
        bitmap->setName("iconBmp");
        container->addChild(bitmap);
        if (auto fit = container->getChildByName("fit")) {
            fit->setVisible(false);
            // Moves the new bitmap from the top to the placeholder's place in the child order, so
            // children that belong above the icon stay above it.
            container->setChildIndex(*bitmap, container->getChildIndex(*fit));
            bitmap->setX(fit->x());
            bitmap->setY(fit->y());
        }
    }
    auto& s = state();
    if (isGray) {
        // Indexing creates the container's entry if needed. If no icon is found the entry stays
        // null, and the next gray load tries again.
        auto& gray = s.grayCopies[container];
        if (!gray) {
            auto icon = getSkillIcon(skillIconId);
            gray = icon ? mathext::changeGray(icon.get()) : nullptr;
        }
        bitmap->setBitmapData(gray);
    } else {
        bitmap->setBitmapData(getSkillIcon(skillIconId));
    }
    bitmap->setSmoothing(true);
    // Only a bitmap made by this call is sized here, after its picture has been set.
    if (isAutoFit && made) {
        if (auto fit = container->getChildByName("fit")) {
            bitmap->setWidth(fit->width());
            bitmap->setHeight(fit->height());
        }
    }
}

void SkillIconManager::clearSkillIcon(const Container& container) {
    if (!container) return;
    // The bitmap comes off before its gray copy is disposed of, and also when the run is already
    // gone.
    if (auto bitmap = container->getChildByName("iconBmp")) container->removeChild(*bitmap);
    State* run = platform::lookupService<State>();  // none when the run has gone
    if (!run) return;
    auto& s = *run;
    // owner_less compares ownership, so the shared handle can be looked up directly among the weak
    // keys, and expired keys keep their order.
    if (auto it = s.grayCopies.find(container); it != s.grayCopies.end()) {
        if (it->second) it->second->dispose();
        s.grayCopies.erase(it);
    }
}

// Meant for when no container shows a skill icon any more, because displayed bitmaps use these
// same pictures. The emptied state remains usable, and a later load builds everything again.
void SkillIconManager::destroy() {
    State* run = platform::lookupService<State>();
    if (!run) return;
    auto& s = *run;
    for (auto& [id, cut] : s.cachesDict)
        if (cut) cut->dispose();
    s.cachesDict.clear();
    if (s.sheet) s.sheet->dispose();
    s.sheet.reset();
    for (auto& [container, gray] : s.grayCopies)
        if (gray) gray->dispose();
    s.grayCopies.clear();
    s.atlas.reset();
}

}  // namespace GameLogic
