#pragma once
// CardExpBar: the level-up panel's experience bar over the art child "pbMc".
// Its width shows the experience within the shown level against T(level + 1);
// after a level-up it animates to the new level and experience, one
// eighteenth of a level a frame. At a level without a next row (T(level + 1)
// = 0: the top of the table) the bar is full, the animation ends there and
// nothing divides by zero.
#include <map>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace cardUpgrade {

class CardExpBar {
public:
    static constexpr int _TIME = 18;

    explicit CardExpBar(std::shared_ptr<platform::DisplayObject> bar);

    // The level table of the star class, the experience within level L.
    void init(int exp, int level, std::shared_ptr<const std::map<int, int>> table);
    void playTo(int exp, int level);
    // One frame.
    void update();
    void reset();
    void destroy();

    int level() const { return level_; }
    bool isPlay() const { return playing_; }
    double current() const { return current_; }
    int next() const { return next_; }
    double fraction() const;
    const std::shared_ptr<platform::DisplayObject>& skin() const { return bar_; }

private:
    int need(int level) const;
    void draw();

    std::shared_ptr<platform::DisplayObject> bar_;
    double fullWidth_ = 0;
    std::shared_ptr<const std::map<int, int>> table_;
    double current_ = 0, speed_ = 0;
    int level_ = 0, next_ = 0, targetLevel_ = 0, targetExp_ = 0;
    bool playing_ = false;
};

}  // namespace cardUpgrade
