#pragma once
// RankList: a ranking in a scrolled area (its "content" inside the area, its
// viewport the area's "maskArea"): one copy of a row symbol per entry, in the
// order received, labelled by list position ("rankTf" = i + 1), with the
// entry's "nameTf" and "totalTf" (its score), at x 3 and y 3 + i x the row's
// height. Each update replaces every row; the scroll position stays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"

namespace platform {
class DisplayObjectContainer;
}
namespace zek {
class ScrollView;
}

namespace OpActivity {

class RankList {
public:
    using MakeRow = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;
    RankList(const std::shared_ptr<platform::DisplayObjectContainer>& area, MakeRow makeRow, std::string owner);
    ~RankList();

    void updateTiles(const std::vector<opActivity::IncomeRank>& ranks);
    void destroy();

    const std::vector<std::shared_ptr<platform::DisplayObjectContainer>>& rows() const { return rows_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> area_, content_;
    MakeRow makeRow_;
    std::string owner_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> rows_;
};

// The vertical scroll view of an area over its "content" (viewport "maskArea"),
// none (and a line in the log) when the art lacks them.
std::unique_ptr<zek::ScrollView> scrollOf(const std::shared_ptr<platform::DisplayObjectContainer>& area,
                                          const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                          const std::string& owner);

}  // namespace OpActivity
