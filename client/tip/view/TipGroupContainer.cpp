/*
 * Builds a tip section by stacking line sprites, made from symbols of the tip art, inside an inner
 * sprite that is indented by the left margin. The add methods mostly go through append, which
 * creates the line and records it; they then fill the line's named text fields. Nothing is placed
 * vertically until updateLayout runs, so it has to be called after the lines have their texts and
 * final heights. release takes the lines, the button and the digit panels down again. The compose
 * pair at the end drives two item slots in art that it is handed.
 */
#include "client/tip/view/TipGroupContainer.h"

#include <cmath>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace tip {

// Accepts a null line and also gives nullptr when the child exists but is not a text field, so
// callers test the result and simply leave that text out.
std::shared_ptr<platform::TextField> fieldOf(const platform::DisplayObjectContainer* line, std::string_view name) {
    return line ? std::dynamic_pointer_cast<platform::TextField>(line->getChildByName(name)) : nullptr;
}

TipGroupContainer::TipGroupContainer(platform::SymbolTable& art, std::string groupName)
    : art_(art), name_(std::move(groupName)), inner_(std::make_shared<platform::Sprite>()) {
    setName(name_);
    inner_->setMouseEnabled(false);
    addChild(inner_);
    inner_->setX(margingLeft);
}

// Defined here rather than in the header because the vector of unique_ptr needs the complete
// DigitPanel type to destroy its elements, and the header only forward-declares it.
TipGroupContainer::~TipGroupContainer() = default;

std::shared_ptr<platform::DisplayObjectContainer> TipGroupContainer::append(const std::string& symbol, bool shifted) {
    auto art = art_.createSprite(symbol);
    if (!art) {
        platform::logWarning("item tip: the tip art has no symbol " + symbol + "; the line is left out");
        return nullptr;
    }
    // A shifted line cancels the indent of the inner sprite: with a margin of 5 it sits at -5
    // inside, hence at 0 in the group. The margin is read at this moment, so set margingLeft
    // before adding lines.
    if (shifted) art->setX(-margingLeft);
    inner_->addChild(art);
    // lines_ and fixed_ run in parallel, one flag per line; whatever adds to one must add to the
    // other, since updateLayout indexes both with the same number.
    lines_.push_back(art);
    fixed_.push_back(false);
    return art;
}

void TipGroupContainer::addTitle(const std::string& title) {
    auto line = append("groupTitlesLine", true);
    if (!line) return;
    line->setMouseChildren(false);
    line->setMouseEnabled(false);
    if (auto tf = fieldOf(line.get(), "textTf")) tf->setHtmlText(title);
}

void TipGroupContainer::addLine() { append("share_line", true); }

namespace {

// The light plate that a heading in a dark colour of the design stands on:
// the special attributes' "#0000ff" reads on it at 6.9:1.
constexpr std::uint32_t kPlateFill = 0xE4ECFA;
constexpr std::uint32_t kPlateEdge = 0x8FA8E0;
constexpr double kPlatePad = 6;

// Whether a title's markup names a colour too dark to read on the tips' navy
// panel (the special attributes' "#0000ff", say): relative luminance below 0.1.
bool darkOnPanel(const std::string& markup) {
    // Tests every '#' followed by six hex digits, and one dark colour is enough. "#0000ff" gives
    // 0.0722 and counts as dark; "#ff0000" gives 0.2126 and does not.
    for (std::size_t at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
        // Fewer than six characters follow this '#', and any later one has fewer still, so the
        // search can end.
        if (at + 7 > markup.size()) break;
        unsigned rgb = 0;
        bool hex = true;
        for (std::size_t i = at + 1; i < at + 7; ++i) {
            const char c = markup[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                hex = false;
                break;
            }
            rgb = rgb * 16 + static_cast<unsigned>(digit);
        }
        // Not a colour, for instance a numeric character entity; the search resumes right after
        // this '#', so a colour further on is still found.
        if (!hex) continue;
        // Turns an sRGB channel into linear light, as the relative luminance formula requires; the
        // weights below apply to linear values, not to the raw bytes.
        const auto linear = [](unsigned v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double luminance =
            0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
        if (luminance < 0.1) return true;
    }
    return false;
}

}  // namespace

void TipGroupContainer::addLabelDesc(const std::string& label, const std::string& value) {
    auto line = append("share_titledesc", false);
    if (!line) return;
    auto title = fieldOf(line.get(), "title");
    auto desc = fieldOf(line.get(), "desc");
    if (title) {
        title->setWordWrap(false);
        title->setAutoSize(platform::TextFieldAutoSize::Left);
        title->setHtmlText(label);
        // A title in a dark colour of the design keeps its colour and stands
        // out on a light plate behind it, so that it reads on the panel.
        if (darkOnPanel(label)) {
            auto plate = std::make_shared<platform::Shape>();
            plate->setName("plate");
            auto& g = plate->graphics();
            g.lineStyle(1, kPlateEdge);
            g.beginFill(kPlateFill);
            // The plate is measured from the title, so this has to follow setHtmlText, which with
            // auto-size settles the width. It reaches 6 beyond the title on either side.
            g.drawRoundRect(title->x() - kPlatePad, title->y(), title->width() + 2 * kPlatePad, title->height(), 10);
            g.endFill();
            // Inserting at the title's own index pushes the title one place up, which puts the
            // plate directly behind it.
            line->addChildAt(plate, line->getChildIndex(*title));
        }
    }
    if (desc) {
        desc->setAutoSize(platform::TextFieldAutoSize::Left);
        desc->setHtmlText(value);
        // The value starts where the label's text ends: a title at x 10 that is 60 wide puts it at
        // 75 with the default colgap of 5.
        if (title) desc->setX(title->x() + title->width() + colgap);
    }
}

void TipGroupContainer::addCardLabelDesc(const std::string& label, const std::string& value) {
    addLabelDesc(label, value);
    if (lines_.empty()) return;
    auto line = lines_.back()->asContainer();
    auto title = fieldOf(line, "title");
    auto desc = fieldOf(line, "desc");
    if (title) title->setX(39);
    // addLabelDesc placed the value from the title's earlier x, so it is placed again after the
    // move.
    if (title && desc) desc->setX(title->x() + title->width() + colgap);
}

// Shared by the three wrapped-text variants. Zero for width, size or colour means keep what the
// art's field has, so a colour of 0 cannot be used to ask for black.
void TipGroupContainer::addWrapped(const std::string& text, std::uint32_t color, double width, double fontSize) {
    auto line = append("share_desc", false);
    if (!line) return;
    auto desc = fieldOf(line.get(), "desc");
    if (!desc) return;
    if (width > 0) desc->setWidth(width);
    desc->setWordWrap(true);
    desc->setMultiline(true);
    desc->setAutoSize(platform::TextFieldAutoSize::Left);
    auto format = desc->defaultTextFormat();
    format.leading = 0;
    if (fontSize > 0) format.size = fontSize;
    if (color > 0) format.color = color;
    // The format goes in before the text so that the new text is laid out with it; markup inside
    // the text can still override it.
    desc->setDefaultTextFormat(format);
    desc->setHtmlText(text);
}

void TipGroupContainer::addDesc(const std::string& text, std::uint32_t color) { addWrapped(text, color, 0, 0); }
void TipGroupContainer::addCardDesc(const std::string& text, std::uint32_t color) { addWrapped(text, color, 380, 0); }
void TipGroupContainer::addTitleDesc(const std::string& text, std::uint32_t color, double fontSize) {
    addWrapped(text, color, 0, fontSize);
}

void TipGroupContainer::addCardPropety(const std::string& left, const std::string& right) {
    auto line = append("cardpropety", false);
    if (!line) return;
    if (auto tf = fieldOf(line.get(), "tf1")) tf->setHtmlText(left);
    if (auto tf = fieldOf(line.get(), "tf2")) tf->setHtmlText(right);
}

std::shared_ptr<platform::DisplayObjectContainer> TipGroupContainer::addBaoshiDesc(const std::string& text) {
    auto line = append("share_baoshi_desc", false);
    if (!line) return nullptr;
    if (auto tf = fieldOf(line.get(), "desc")) {
        tf->setWordWrap(false);
        tf->setAutoSize(platform::TextFieldAutoSize::Left);
        tf->setHtmlText(text);
    }
    return line;
}

// Stars from possible upwards are hidden, even if lit is larger; the others show frame 2 when lit
// and frame 1 when not. With lit 3 and possible 5, stars 0 to 2 are lit, 3 and 4 unlit, 5 and 6
// hidden.
void TipGroupContainer::addGodCastDesc(int lit, int possible) {
    auto line = append("mc_tipsgodcast", false);
    if (!line) return;
    for (int i = 0; i < 7; ++i) {
        auto star = std::dynamic_pointer_cast<platform::MovieClip>(line->getChildByName("star_" + std::to_string(i)));
        if (!star) continue;
        if (i >= possible) {
            star->setVisible(false);
            continue;
        }
        star->gotoAndStop(i < lit ? 2 : 1);
    }
}

void TipGroupContainer::addPetSkillTitle() { append("petTips_skill", true); }

// Lays the cells out four to a row, so cell 5 lands in column 1 of row 1. The whole grid counts as
// a single line for updateLayout.
void TipGroupContainer::addPetSkillLabel(const std::vector<GameLogic::SkillCell>& cells) {
    auto grid = std::make_shared<platform::Sprite>();
    grid->setName("petSkillGrid");
    grid->setX(-margingLeft);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto cell = art_.createSprite("pet_skill");
        if (!cell) break;
        // Measured while the cell is still bare, before the icon and digits are added, so that
        // they cannot alter the grid's spacing.
        const double w = cell->width(), h = cell->height();
        cell->setName("skill" + std::to_string(i));
        cell->setX(static_cast<double>(i % 4) * w);
        cell->setY(static_cast<double>(i / 4) * h);
        if (auto row = utils::ConfigResManager::instance().getPetSkillIcon(cells[i].skillid))
            if (auto icon = cell->getChild<platform::DisplayObjectContainer>("Icon"))
                GameLogic::IconResManager::loadIcon(row->petskillIcon, icon);
        // The bonus digits over the cell (its icon is loaded later and has no size yet).
        if (cells[i].skillid != 0) {
            digits_.push_back(std::make_unique<GameLogic::DigitPanel>(cells[i].skillid, cell, art_));
            digits_.back()->setDigit(0, 5);
        }
        grid->addChild(cell);
    }
    inner_->addChild(grid);
    lines_.push_back(grid);
    fixed_.push_back(false);
}

void TipGroupContainer::addSkillDetBtn(std::function<void()> callback) {
    auto line = append("skillDetBtn", true);
    if (!line) return;
    // On a repeated call the earlier button loses its listener, so a click on it no longer reaches
    // the callback, which is replaced below.
    if (detailBtn_) detailBtn_->removeEventListenersOf(this);
    detailBtn_ = std::make_shared<zek::TouchButton>(line, nullptr, false);
    detailCallback_ = std::move(callback);
    detailBtn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
        if (detailCallback_) {
            // Runs a copy because the callback may call release or addSkillDetBtn, which would
            // clear or replace detailCallback_ while it is still executing.
            auto call = detailCallback_;
            call();
        }
    });
}

void TipGroupContainer::addFixed(std::shared_ptr<platform::DisplayObject> drawing) {
    if (!drawing) return;
    inner_->addChild(drawing);
    lines_.push_back(std::move(drawing));
    fixed_.push_back(true);
}

// Each line goes below the previous one: after a line at y 20 that is 30 high, a gap of 4 gives
// 54. The first line keeps its own y and its fixed flag is not looked at. The first fixed line
// after it ends the stacking, so that line and all later ones stay where they are.
void TipGroupContainer::updateLayout() {
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        if (fixed_[i]) break;
        const auto& prev = lines_[i - 1];
        lines_[i]->setY(prev->y() + prev->height() + gap);
    }
    // Applied again because margingLeft is public and may have changed since construction.
    inner_->setX(margingLeft);
}

// Ends the group's use: inner_ is detached and nothing attaches it again, so lines added
// afterwards would not show. A second call finds everything empty and does nothing.
void TipGroupContainer::release() {
    if (detailBtn_) {
        detailBtn_->removeEventListenersOf(this);
        detailBtn_->destroy();
        detailBtn_.reset();
    }
    detailCallback_ = nullptr;
    // The digit panels were built on cells of the grid, so they are taken down while those cells
    // still exist.
    for (auto& d : digits_) d->destory();
    digits_.clear();
    for (auto& line : lines_)
        if (line->parent()) line->parent()->removeChild(*line);
    lines_.clear();
    fixed_.clear();
    if (inner_->parent()) removeChild(*inner_);
}

// Without art both slots stay null, and updateData and release then do nothing.
ComposeTipGroup::ComposeTipGroup(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    if (!art_) return;
    left_ = std::make_unique<GameLogic::ItemLabel>(art_->getChild<platform::DisplayObjectContainer>("item0"), 1);
    right_ = std::make_unique<GameLogic::ItemLabel>(art_->getChild<platform::DisplayObjectContainer>("item1"), 1);
}

ComposeTipGroup::~ComposeTipGroup() = default;

void ComposeTipGroup::updateData(const std::shared_ptr<GameLogic::Item>& left,
                                 const std::shared_ptr<GameLogic::Item>& right, int leftCount, int rightCount) {
    if (left_) {
        left_->setItemVo(left);
        // A count of 0, the default, leaves the number as setItemVo set it up.
        if (leftCount != 0) left_->setUseNumber(leftCount);
    }
    if (right_) {
        right_->setItemVo(right);
        if (rightCount != 0) right_->setUseNumber(rightCount);
    }
}

// The slots are dropped, so item1 and item2 return nullptr afterwards and updateData has no
// effect; art_ is kept and stays attached to its parent.
void ComposeTipGroup::release() {
    if (left_) left_->relase();
    if (right_) right_->relase();
    left_.reset();
    right_.reset();
}

}  // namespace tip
