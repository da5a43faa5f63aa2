#pragma once
// RowWindow: the rows of a scrolled list that its window shows. Row i stands
// at i x pitch in the list's content, whose height a transparent spacer keeps
// for the scroll view; only the rows in view are on the content, taken from a
// pool and filled again as the list scrolls, so a list costs what its window
// shows, whatever its length. Without a scroll view every row is shown.
// `Row` has `ui()`, the row's display object.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "client/zek/components/ScrollView.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace teamRaid {

template <class Row>
class RowWindow {
public:
    using Make = std::function<std::unique_ptr<Row>()>;         // a new row; nullptr when the art has none
    using Fill = std::function<void(Row& row, std::size_t i)>;  // shows entry i on the row

    RowWindow(double pitch, Make make, Fill fill) : pitch_(pitch), make_(std::move(make)), fill_(std::move(fill)) {}

    void attach(std::shared_ptr<platform::DisplayObjectContainer> content, zek::ScrollView* scroll) {
        content_ = std::move(content);
        scroll_ = scroll;
    }

    // A list of `count` entries from its start: the rows go back to the pool
    // and the rows in view are filled.
    void reset(std::size_t count) {
        count_ = count;
        if (!content_) return;
        if (!spacer_) {
            spacer_ = std::make_shared<platform::Shape>();
            spacer_->setName("rowsSpacer");
            content_->addChildAt(spacer_, 0);
        }
        const bool resized = count != spacerFor_;
        if (resized) {
            spacerFor_ = count;
            auto& g = spacer_->graphics();
            g.clear();
            if (count_ > 0) {
                g.beginFill(0, 0);
                g.drawRect(0, 0, 1, pitch_ * static_cast<double>(count_));
                g.endFill();
            }
        }
        if (scroll_) {
            resetting_ = true;                       // the move to the start fills nothing: the fill below does
            if (resized) scroll_->updateViewArea();  // the spacer sets the content's height
            scroll_->resetPos();
            resetting_ = false;
        }
        fill(true);
    }

    // After the list moved: fills again only when other entries came into view.
    void follow() {
        if (!resetting_) fill(false);
    }
    // The shown rows filled again from their entries (an entry's state changed).
    void refill() { fill(true); }

    const std::vector<std::unique_ptr<Row>>& rows() const { return rows_; }
    std::size_t pooled() const { return pool_.size(); }
    // The entry a shown row stands for.
    std::size_t first() const { return first_; }

    void clear() {
        rows_.clear();
        pool_.clear();
        spacer_.reset();
        spacerFor_ = static_cast<std::size_t>(-1);
        content_.reset();
        scroll_ = nullptr;
        count_ = first_ = 0;
    }

private:
    void fill(bool force) {
        if (!content_) return;
        std::size_t first = 0, count = count_;
        if (scroll_) {
            // Row i spans [i x pitch, (i + 1) x pitch) of the content, which
            // stands `position` below the window's top.
            const double top = -scroll_->position(), height = scroll_->scrollRect().height;
            first = std::min(count_, static_cast<std::size_t>(std::max(0.0, std::floor(top / pitch_))));
            const auto last = static_cast<std::size_t>(std::max(0.0, std::floor((top + height) / pitch_)));
            count = std::min(count_, last + 1) - first;
        }
        if (!force && first == first_ && count == rows_.size()) return;
        // A row whose entry stays in view keeps its place (filled again only
        // when forced); the others go back to the pool for the entries that
        // came into view.
        std::vector<std::unique_ptr<Row>> kept(count);
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            const std::size_t i = first_ + k;
            if (i >= first && i < first + count) {
                kept[i - first] = std::move(rows_[k]);
            } else {
                if (auto* p = rows_[k]->ui()->parent()) p->removeChild(*rows_[k]->ui());
                pool_.push_back(std::move(rows_[k]));
            }
        }
        rows_.clear();
        first_ = first;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = first + k;
            std::unique_ptr<Row> row = std::move(kept[k]);
            if (row) {
                if (force) fill_(*row, i);
                rows_.push_back(std::move(row));
                continue;
            }
            if (!pool_.empty()) {
                row = std::move(pool_.front());
                pool_.pop_front();
            } else {
                row = make_ ? make_() : nullptr;
                if (!row) break;
            }
            fill_(*row, i);
            row->ui()->setY(pitch_ * static_cast<double>(i));
            content_->addChild(row->ui());
            rows_.push_back(std::move(row));
        }
    }

    double pitch_;
    Make make_;
    Fill fill_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    zek::ScrollView* scroll_ = nullptr;
    std::shared_ptr<platform::Shape> spacer_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::deque<std::unique_ptr<Row>> pool_;
    std::size_t count_ = 0, first_ = 0;
    std::size_t spacerFor_ = static_cast<std::size_t>(-1);  // the length the spacer stands for
    bool resetting_ = false;
};

}  // namespace teamRaid
