#include "client/basic/ScreenDim.h"

#include <algorithm>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/loop/Services.h"

namespace basic {

struct ScreenDim::RunState {
    static constexpr std::string_view SERVICE_NAME = "screen dims";
    struct Dim {
        std::weak_ptr<platform::Sprite> sprite;
        double alpha = 0;
    };
    std::vector<Dim> dims;
};

std::shared_ptr<ScreenDim::RunState> ScreenDim::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using RunDims = ScreenDim::RunState;

// Where an object is drawn: the child indices from the stage down, so that a
// later path is drawn above an earlier one.
std::vector<int> drawOrder(const platform::DisplayObject& o) {
    std::vector<int> path;
    const platform::DisplayObject* at = &o;
    while (const platform::DisplayObjectContainer* parent = at->parent()) {
        path.push_back(parent->getChildIndex(*at));
        at = parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

void applyDims(RunDims* run, const platform::DisplayObject* leaving) {
    if (!run) return;
    std::erase_if(run->dims, [](const RunDims::Dim& d) { return d.sprite.expired(); });
    std::shared_ptr<platform::Sprite> top;
    std::vector<int> topOrder;
    for (const auto& d : run->dims) {
        auto sprite = d.sprite.lock();
        if (!sprite || sprite.get() == leaving || !sprite->stage() || d.alpha <= 0 || !sprite->visible()) continue;
        auto order = drawOrder(*sprite);
        if (!top || order > topOrder) {
            top = sprite;
            topOrder = std::move(order);
        }
    }
    for (const auto& d : run->dims)
        if (auto sprite = d.sprite.lock(); sprite && d.alpha > 0) sprite->setAlpha(sprite == top || !top ? 1 : 0);
}

}  // namespace

std::shared_ptr<platform::Sprite> ScreenDim::make(const std::string& name, double alpha, double x, double y, double w,
                                                  double h) {
    auto dim = std::make_shared<platform::Sprite>();
    dim->setName(name);
    dim->graphics().beginFill(0x000000, alpha);
    dim->graphics().drawRect(x, y, w, h);
    dim->graphics().endFill();
    // Outside a run (no services) a dim stands alone.
    platform::Services* services = platform::Services::currentOrNull();
    if (!services) return dim;
    // The dims of the run that made it, whichever run is installed when it
    // enters or leaves the stage; nothing once that run has gone.
    const std::shared_ptr<RunDims> run = services->share<RunDims>();
    run->dims.push_back({dim, alpha});
    platform::DisplayObject* self = dim.get();
    dim->addEventListener(platform::Event::ADDED_TO_STAGE,
                          [weak = std::weak_ptr(run)](platform::Event&) { applyDims(weak.lock().get(), nullptr); });
    dim->addEventListener(platform::Event::REMOVED_FROM_STAGE,
                          [weak = std::weak_ptr(run), self](platform::Event&) { applyDims(weak.lock().get(), self); });
    return dim;
}

void ScreenDim::refresh() { applyDims(platform::lookupService<RunDims>(), nullptr); }

void ScreenDim::show(platform::DisplayObject& dim, bool on) {
    dim.setVisible(on);
    refresh();
}

}  // namespace basic
