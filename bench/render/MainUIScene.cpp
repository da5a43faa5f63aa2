/*
 * Loads the town movie, builds the map, chat, top, bottom and role parts on its art, and stacks
 * them in one sprite on the stage. The closures it returns either advance a frame with one small
 * change or freeze and resume the scene's motion. They share a Held that scene.keep owns and point
 * to it and the stage without owning them. Copies of the town art can also be made on their own,
 * from the symbol table current at that moment.
 */
#include "bench/render/MainUIScene.h"

#include "bench/render/SceneRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/view/BottomUI.h"
#include "client/mainUI/view/ChatUI.h"
#include "client/mainUI/view/MapUI.h"
#include "client/mainUI/view/RoleUI.h"
#include "client/mainUI/view/TopUI.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace bench {

namespace {

struct Held {
    SceneRun run;
    std::shared_ptr<platform::Movie> movie;
    std::shared_ptr<platform::Sprite> view = std::make_shared<platform::Sprite>();
    std::shared_ptr<mainUI::MapUI> map;
    std::shared_ptr<mainUI::ChatUI> chat;
    std::unique_ptr<mainUI::TopUI> top;
    std::unique_ptr<mainUI::BottomUI> bottom;
    std::unique_ptr<mainUI::RoleUI> role;
    // May be null; idleFrame then ticks without changing anything itself.
    std::shared_ptr<platform::DisplayObject> dot;
    // What holdStill(true) stopped, to be let go again.
    bool mapMoved = false, topMoved = false;
    // Owning pointers, so a clip taken off the stage while held can still be played again.
    std::vector<std::shared_ptr<platform::MovieClip>> stopped;
};

// Stops every playing timeline of more than one frame under `o`.
void stopTimelines(platform::DisplayObject& o, std::vector<std::shared_ptr<platform::MovieClip>>& stopped) {
    // Clips that were already stopped are not recorded, so the release does not start them. A clip
    // of one frame has nothing to advance.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(&o); clip && clip->isPlaying() && clip->totalFrames() > 1) {
        clip->stop();
        // The dynamic_cast above has proved the type, so the static cast of the shared pointer is
        // enough.
        stopped.push_back(std::static_pointer_cast<platform::MovieClip>(clip->self()));
    }
    // Descends below a stopped clip too, as its children have timelines of their own.
    if (auto* c = o.asContainer())
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto child = c->getChildAt(i)) stopTimelines(*child, stopped);
}

std::shared_ptr<platform::DisplayObjectContainer> part(const std::shared_ptr<platform::DisplayObjectContainer>& art,
                                                       const char* name) {
    // The cast gives null both for an absent child and for one that is no container, so the check
    // below covers both.
    auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName(name));
    if (!c) throw std::runtime_error(std::string("the town art lacks ") + name);
    return c;
}

// The buildings of the near layer, the clips with a press area, as the
// features of a build declare them.
std::vector<mainUI::MapUI::Building> buildingsOf(const platform::DisplayObjectContainer& near) {
    std::vector<mainUI::MapUI::Building> out;
    for (int i = 0; i < near.numChildren(); ++i) {
        // Null children and children that are no containers are passed over.
        auto* clip = near.getChildAt(i) ? near.getChildAt(i)->asContainer() : nullptr;
        if (clip && clip->getChildByName("DragSp")) out.push_back({clip->name(), "the bench"});
    }
    return out;
}

}  // namespace

MainUIScene buildMainUIScene(platform::Stage& stage, const std::string& moviePath) {
    std::ifstream in(moviePath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + moviePath);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto held = std::make_shared<Held>();
    // The stage size is set before any part is built and before the visible size is asked for
    // below.
    utils::Module::setStageWidth(stage.stageWidth());
    utils::Module::setStageHeight(stage.stageHeight());
    auto& table = platform::SymbolTable::current();
    // Must come before the createInstance calls, which look up this movie's symbols by name.
    held->movie = table.load(platform::ByteArray(std::move(bytes)), "resource/ui/dialog/mainui/mainui");
    auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(table.createInstance("mainui_UI"));
    auto far = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(table.createInstance("mainbg_far"));
    auto near = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(table.createInstance("mainbg_near"));
    if (!art || !far || !near) throw std::runtime_error("the town art lacks its symbols");

    // As the town view stacks them: map, chat bar, top, bottom, role bar; no
    // tutorial runs.
    stage.addChild(held->view);
    // The building list is read from the near layer's own children, so it follows whatever the art
    // contains.
    held->map = std::make_shared<mainUI::MapUI>(far, near, buildingsOf(*near), nullptr, platform::EventLoop::current());
    held->map->init();
    held->view->addChild(held->map);
    // The parts are taken out of art by name; art itself is not put on the stage here.
    held->chat = std::make_shared<mainUI::ChatUI>(table, part(art, "chatUI"));
    held->chat->init();
    held->top = std::make_unique<mainUI::TopUI>(part(art, "topUI"), nullptr);
    held->bottom = std::make_unique<mainUI::BottomUI>(part(art, "bottomUI"), nullptr);
    held->role = std::make_unique<mainUI::RoleUI>(table, part(art, "roleUI"), nullptr, nullptr);
    // Map and chat are display objects themselves, while the other three wrap their art and are
    // added through ui().
    held->view->addChild(held->chat);
    held->view->addChild(held->top->ui());
    held->view->addChild(held->bottom->ui());
    held->view->addChild(held->role->ui());
    // The parts are updated once they are in the tree under the stage.
    held->chat->update();
    held->chat->setX(0);
    held->top->update();
    held->bottom->update();
    held->role->update(platform::Rectangle{0, 0, static_cast<double>(basic::BasicView::visibleWidth()),
                                           static_cast<double>(basic::BasicView::visibleHeight())});
    held->dot = held->map->buildingDot("jingjichangMc");

    MainUIScene scene;
    scene.keep = held;
    Held* h = held.get();
    platform::Stage* s = &stage;
    scene.idleFrame = [h, s] {
        // Flipping one dot gives the frame a small visible change; two calls bring the dot back to
        // where it was.
        if (h->dot) h->dot->setVisible(!h->dot->visible());
        s->tick();
    };
    // Pair each true with a false: a second true in a row would overwrite the two flags with the
    // state of a scene already held.
    scene.holdStill = [h, s](bool still) {
        if (still) {
            // Read before the handlers are removed, so that the release restarts just what was
            // moving.
            h->mapMoved = h->map->moving();
            h->topMoved = h->top->moving();
            h->map->unregMoveEvent();
            h->top->unregMoveEvent();
            // Walks the whole stage, so playing clips outside the town view are stopped as well.
            stopTimelines(*s, h->stopped);
            return;
        }
        if (h->mapMoved) h->map->regMoveEvent();
        if (h->topMoved) h->top->regMoveEvent();
        for (const auto& clip : h->stopped) clip->play();
        // Empties the list so that the next hold does not restart clips from this one, and drops
        // the references to them.
        h->stopped.clear();
    };
    return scene;
}

// Puts three symbols per copy into a sprite that is on no stage: 2 copies give 6 children, 0 an
// empty sprite. The town movie must already be loaded in the current symbol table, or the first
// lookup throws. The copies are not moved apart, so they lie over each other.
std::shared_ptr<platform::DisplayObject> townArtCopies(int copies) {
    auto holder = std::make_shared<platform::Sprite>();
    auto& table = platform::SymbolTable::current();
    for (int i = 0; i < copies; ++i)
        for (const char* symbol : {"mainbg_far", "mainbg_near", "mainui_UI"}) {
            auto art = table.createInstance(symbol);
            if (!art) throw std::runtime_error(std::string("the town art lacks ") + symbol);
            holder->addChild(art);
        }
    return holder;
}

}  // namespace bench
