#pragma once
// What a screen made and must give back when it closes: the live display
// objects, clips, bitmaps (and their pixel bytes), icon holders and the
// renderer's kept pictures. A screen test reads them before and after opening
// and closing a screen many times and finds them where they were.
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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

// Opens and closes a screen twice through `openAndClose(byEscape)`, which
// fills the caches (the art's symbols, the tables, the icons), reads the
// counts through `read`, then opens and closes it twenty times more, by
// Escape every second time, and expects `read` to find them where they were.
template <class OpenAndClose, class Read>
void expectTwentyOpeningsGiveBack(OpenAndClose&& openAndClose, Read&& read) {
    openAndClose(false);
    openAndClose(true);
    const LiveCounts before = read();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        openAndClose(i % 2 == 1);
    }
    EXPECT_EQ(read(), before);
}

// Art and icons load off the loop: reads through `read` until two readings
// agree, letting `wait` run the loop between them (twenty times at most).
template <class Read, class Wait>
auto settled(Read&& read, Wait&& wait) {
    auto last = read();
    for (int i = 0; i < 20; ++i) {
        wait();
        auto now = read();
        if (now == last) break;
        last = now;
    }
    return last;
}

// The counts without the renderer's kept pictures, read after a render: for
// a screen whose closing reopens another (the town), whose kept pictures
// follow that screen's own clock.
inline LiveCounts countsWithoutKept(platform::StageRenderer& renderer) {
    renderer.render();
    auto counts = LiveCounts::now(renderer);
    counts.kept = counts.keptBytes = 0;
    return counts;
}

}  // namespace testing_support
