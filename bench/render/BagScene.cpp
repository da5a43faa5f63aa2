/*
 * Fills a shared data store with a generated bag and team, then hands back closures that drive the
 * real bag view over it. The data is first written as protocol bytes and parsed again, so the
 * store receives it in the form the parsers give. The closures share one Held, which scene.keep
 * owns. Call open first: turning pages and pressing use the view it creates, and moveBy and
 * release continue from the point that press stored.
 */
#include "bench/render/BagScene.h"

#include "bench/render/SceneRun.h"

#include <cairo.h>

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/Module.h"
#include "client/roleBag/RoleBagProxy.h"
#include "client/roleBag/RoleBagView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "platform/codec/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"
#include "platform/tween/Tween.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace bench {

namespace {

constexpr int kBagSize = 272;
constexpr const char* kIconName = "benchIcon";

// Members are destroyed in reverse order, so this reference to the view goes before the proxy it
// was built on, then the store, the movie and last the run with its loop.
struct Held {
    SceneRun run;
    std::shared_ptr<platform::Movie> movie;
    std::shared_ptr<shareDataModule::ShareDataProxy> store;
    std::unique_ptr<roleBag::RoleBagProxy> bag;
    std::shared_ptr<roleBag::RoleBagView> view;
    std::map<int, std::shared_ptr<platform::BitmapData>> icons;  // one ready picture per icon id
    // The press point stays fixed for a whole drag, while the drag point follows the pointer.
    double pressX = 0, pressY = 0, dragX = 0, dragY = 0;
    // Counts icons put, including one that replaces an earlier icon in the same container.
    long iconLoads = 0;
};

// An icon picture of a kind of its own (a framed, shaded square).
std::shared_ptr<platform::BitmapData> iconPicture(int id) {
    constexpr int kSize = 60;
    auto bd = platform::BitmapData::create(kSize, kSize, true, 0);
    cairo_t* cr = cairo_create(bd->surface());
    // The remainder caps a channel at 199/255, about 0.78, so the lighter stop 0.2 higher stays
    // below 1. Id 2001 gives remainders 37, 71 and 13, a dark green.
    const double r = ((id * 37) % 200) / 255.0, g = ((id * 71) % 200) / 255.0, b = ((id * 13) % 200) / 255.0;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, kSize, kSize);
    cairo_pattern_add_color_stop_rgb(fill, 0, r + 0.2, g + 0.2, b + 0.2);
    cairo_pattern_add_color_stop_rgb(fill, 1, r, g, b);
    cairo_set_source(cr, fill);
    cairo_rectangle(cr, 4, 4, kSize - 8, kSize - 8);
    // Keeps the rectangle as the current path, so the stroke below frames the same 52 pixel
    // square.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.9, 0.8, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern since cairo_set_source; this drops the
    // creator's, or the pattern would leak.
    cairo_pattern_destroy(fill);
    cairo_destroy(cr);
    bd->changed();
    return bd;
}

// The icon service as the loader leaves a loaded icon: a picture in the slot.
std::shared_ptr<GameLogic::IconServices> icons(Held& h) {
    auto s = std::make_shared<GameLogic::IconServices>();
    // Holds Held by plain reference, so Held must stay at its address for as long as the service
    // may be called.
    auto put = [&h](int id, platform::DisplayObjectContainer& c) {
        ++h.iconLoads;
        auto& picture = h.icons[id];
        // The lookup inserts a null entry for a new id, so a picture is drawn once and later
        // bitmaps of that id share its pixels.
        if (!picture) picture = iconPicture(id);
        // Finding the old icon by name keeps one icon per container when a slot is filled again,
        // as on a page turn.
        if (auto old = c.getChildByName(kIconName)) c.removeChild(*old);
        auto bitmap = std::make_shared<platform::Bitmap>(picture);
        bitmap->setName(kIconName);
        c.addChild(bitmap);
    };
    // The three loaders lead to the same put, which looks at the id alone; an item and a skill
    // with equal ids would show the same picture.
    s->loadIcon = [put](int id, platform::DisplayObjectContainer& c, bool) { put(id, c); };
    s->loadCreatureIcon = [put](int id, int, platform::DisplayObjectContainer& c, bool) { put(id, c); };
    s->loadSkillIcon = [put](int id, platform::DisplayObjectContainer& c) { put(id, c); };
    s->clearIcon = [](platform::DisplayObjectContainer& c) {
        if (auto old = c.getChildByName(kIconName)) c.removeChild(*old);
    };
    return s;
}

// The full bag as the server sends it (4401): 272 places, a mix of every kind.
shareDataModule::ToCntBagAllInfos fullBag() {
    platform::ByteArray b;
    // Set before the first write, since the byte order applies to the numbers written after it.
    b.setEndian(platform::Endian::Little);
    b.writeInt(kBagSize);
    b.writeInt(0);
    b.writeBoolean(false);
    b.writeInt(kBagSize);
    const int gearPlaces[] = {0, 1, 2, 3, 6, 7};
    for (int pos = 0; pos < kBagSize; ++pos) {
        platform::JsonValue item = platform::JsonValue::object();
        item["pos"] = pos;
        item["guid"] = "b-" + std::to_string(pos);
        // 272 places over four kinds give 68 of each, interleaved so that neighbouring places
        // differ in kind.
        switch (pos % 4) {
        case 0:
            item["kind"] = "equip";
            // The id and the gear place use the same remainder, so an id keeps its place: pos 4
            // gives id 2005, level 14 and place 6.
            item["id"] = 2001 + pos % 6;
            item["equipLevel"] = 10 + pos % 30;
            item["equipPos"] = gearPlaces[pos % 6];
            break;
        case 1:
            item["kind"] = "material";
            item["id"] = 1000 + pos % 5;
            item["stack"] = 1 + pos % 50;
            item["maxStack"] = 99;
            break;
        case 2:
            item["kind"] = "card";
            // Card and fighter ids step together. Pos 10 has remainder 3, giving card 3004 with
            // fighter 1004, star level 1 and level 11.
            item["id"] = 3001 + pos % 7;
            item["fighter"] = platform::JsonValue::object({{"guid", "f-" + std::to_string(pos)},
                                                           {"id", 1001 + pos % 7},
                                                           {"appr", 300},
                                                           {"starlv", 1 + pos % 10},
                                                           {"level", 1 + pos % 40}});
            break;
        // Reached by remainder 3. Pos 7 gives id 5001 with a stack of 8.
        default:
            item["kind"] = "suipian";
            item["id"] = 5001 + pos % 7;
            item["stack"] = 1 + pos % 30;
            item["maxStack"] = 99;
            break;
        }
        recordbuilder::writeItem(b, item);
    }
    // Writing left the position at the end; parsing has to start from the first byte.
    b.setPosition(0);
    return shareDataModule::ToCntBagAllInfos::parse(b);
}

// Three team slots, the first with a fighter, its card, six pieces of gear.
std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ReelInfo>>> teamSlots() {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    // The slot count; it must match the number of writeTeamSlot calls below.
    b.writeInt(3);
    // The slot's fighter and the card's fighter carry the same guid, so both describe one fighter.
    auto first = platform::JsonValue::parse(R"({"pos": 1, "zhanli": 2400,
        "fighter": {"guid": "f-main", "id": 1001, "appr": 300, "starlv": 4, "level": 30, "quality": 2,
                    "hp": 2400, "maxHp": 2400, "charkra": 300, "maxCharkra": 300, "minattack": 320,
                    "defense": 210, "speed": 120},
        "card": {"kind": "card", "id": 3001, "guid": "c-main",
                 "fighter": {"guid": "f-main", "id": 1001, "appr": 300, "starlv": 4, "level": 30}}})");
    platform::JsonValue equips = platform::JsonValue::array();
    // One piece for each place from 0 to 7, with the place also setting id and guid: place 3 gives
    // id 2104 and "w-3".
    for (int place = 0; place < 8; ++place)
        equips.push_back(platform::JsonValue::object({{"kind", "equip"},
                                                      {"pos", place},
                                                      {"id", 2101 + place},
                                                      {"guid", "w-" + std::to_string(place)},
                                                      {"equipLevel", 20},
                                                      {"equipPos", place}}));
    first["equips"] = equips;
    recordbuilder::writeTeamSlot(b, first);
    // The other two slots carry a position and no fighter, card or equips.
    recordbuilder::writeTeamSlot(b, platform::JsonValue::parse(R"({"pos": 2})"));
    recordbuilder::writeTeamSlot(b, platform::JsonValue::parse(R"({"pos": 3})"));
    b.setPosition(0);
    return shareDataModule::RoleInfoSrvPtl::parse(b).reelInfoVec;
}

// Gives the slot's bounds in stage coordinates, the ones the pointer calls take. It throws unless
// the slot is on a stage, so the view must have been opened.
platform::Rectangle slotRect(const roleBag::RoleBagView& view, int slot) {
    auto art = view.ui();
    auto s = art ? art->getChildByName("slot_" + std::to_string(slot)) : nullptr;
    if (!s || !s->stage()) throw std::runtime_error("the bag art lacks slot_" + std::to_string(slot));
    return s->getBounds(s->stage());
}

}  // namespace

BagScene buildBagScene(platform::Stage& stage, const std::string& resources) {
    auto held = std::make_shared<Held>();
    Held& h = *held;
    h.movie = loadScreenMovie(stage, resources, "ui/dialog/rolebag", "roleBag");
    // The service is provided before the store is built from the same registry and before any view
    // can ask for icons.
    h.run.loop.services().provide(icons(h));
    utils::Module::setFacade(platform::Facade::getInstance("bench bag"));
    h.store = std::make_shared<shareDataModule::ShareDataProxy>(h.run.loop.services());
    utils::Module::RegisterProxy(h.store);
    h.store->player = std::make_shared<GameLogic::Player>();
    h.store->player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
    h.store->player->baseInfo->level = 40;
    h.store->player->baseInfo->gold = 1880;
    h.store->player->baseInfo->silver = 265000;
    h.store->player->baseInfo->soul = 4200;
    h.store->player->reelInfoVec = teamSlots();
    // The callback drops whatever commit reports; no view exists yet that would have to react.
    shareDataModule::BagStore::commit(*h.store, fullBag(), [](std::string_view, std::any) {});
    // Built once the store is registered and filled, as it is given no data of its own.
    h.bag = std::make_unique<roleBag::RoleBagProxy>();

    BagScene scene;
    scene.keep = held;
    // The closures hold raw pointers, so a copied closure works only while some copy of scene.keep
    // and the stage are alive.
    Held* hp = held.get();
    platform::Stage* sp = &stage;
    // Remembers a single view, so close the current one before opening again. The view borrows the
    // proxy, which stays in Held across openings.
    scene.open = [hp, sp] {
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            platform::SymbolTable::current().createInstance("rolebag_ui"));
        if (!art) throw std::runtime_error("the bag art lacks rolebag_ui");
        hp->view = basic::BasicView::create<roleBag::RoleBagView>(nullptr, art, *hp->bag);
        sp->addChild(hp->view);
        hp->view->showPackage();
        hp->view->updateBaseInfo();
    };
    scene.close = [hp, sp] {
        // Closing a screen that is not open does nothing.
        if (!hp->view) return;
        sp->removeChild(*hp->view);
        // Comes after the removal, which still needs the pointer.
        hp->view.reset();
    };
    scene.turnPage = [hp] {
        auto& v = *hp->view;
        // Pages count from 1. With 4 pages, page 3 gives 3 % 4 + 1 = 4 and page 4 gives 0 + 1 = 1.
        v.updateBag(v.currentPage() % v.pageCount() + 1);
    };
    scene.press = [hp, sp] {
        const auto r = slotRect(*hp->view, 0);
        hp->pressX = hp->dragX = r.x + r.width / 2;
        hp->pressY = hp->dragY = r.y + r.height / 2;
        // pressSlot is given a slot number and no coordinates, so the pointer is brought to the
        // slot's centre beforehand.
        sp->pointerMove(hp->pressX, hp->pressY);
        hp->view->pressSlot(0);
    };
    scene.moveBy = [hp, sp](double dx, double dy) {
        // Offsets add up: two moves by (5, 0) leave the pointer 10 to the right of the press
        // point.
        hp->dragX += dx;
        hp->dragY += dy;
        sp->pointerMove(hp->dragX, hp->dragY);
    };
    // Lets go at the press point, however far the moves went, so the drop hits the slot the drag
    // began on.
    scene.release = [hp, sp] { sp->pointerUp(hp->pressX, hp->pressY); };
    // A running total that neither open nor close resets; take the difference of two readings to
    // measure one step.
    scene.iconLoads = [hp] { return hp->iconLoads; };
    return scene;
}

}  // namespace bench
