#pragma once
// What a screen made and must give back when it closes: the live display
// objects, clips, bitmaps (and their pixel bytes), icon holders and the
// renderer's kept pictures. A screen test reads them before and after opening
// and closing a screen many times and finds them where they were.
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "platform/display/LiveObjects.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"

namespace testing_support {

struct LiveCounts {
    std::size_t objects = 0, clips = 0, bitmaps = 0, bitmapBytes = 0, icons = 0, kept = 0, keptBytes = 0;
    bool operator==(const LiveCounts&) const = default;

    static LiveCounts now(const platform::StageRenderer& renderer) {
        return {
            platform::liveDisplayObjects(), platform::MovieClip::liveCount(),         platform::liveBitmapData(),
            platform::liveBitmapBytes(),    GameLogic::IconResManager::holderCount(), renderer.keptPictures().count(),
            renderer.keptPictures().bytes()};
    }
    friend std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
        return out << c.objects << " objects, " << c.clips << " clips, " << c.bitmaps << " bitmaps of " << c.bitmapBytes
                   << " bytes, " << c.icons << " icon holders, " << c.kept << " kept pictures of " << c.keptBytes
                   << " bytes";
    }
};

}  // namespace testing_support
