#pragma once
// TipGroupContainer: one named section of an item tip's body, a vertical stack
// of lines built from the tip art's line symbols (title bar, separator, label
// with value, wrapped text, two-column figures, gem line, god-cast stars,
// pet-skill heading and grid, skill-detail button). ComposeTipGroup: the two
// item slots of a compose or split pair.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class SymbolTable;
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace GameLogic {
class DigitPanel;
class Item;
class ItemLabel;
struct SkillCell;
}  // namespace GameLogic

namespace tip {

class TipGroupContainer : public platform::Sprite {
public:
    // Its lines are made from `art` (the tip's run's symbol table).
    explicit TipGroupContainer(platform::SymbolTable& art, std::string groupName = "default");
    ~TipGroupContainer() override;

    const std::string& groupName() const { return name_; }
    platform::SymbolTable& art() const { return art_; }
    double margingLeft = 5;
    double margingBottom = 0;
    double gap = 0;
    double colgap = 5;

    void addTitle(const std::string& title);
    void addLine();
    void addLabelDesc(const std::string& label, const std::string& value);
    void addCardLabelDesc(const std::string& label, const std::string& value);
    void addDesc(const std::string& text, std::uint32_t color = 0);
    void addCardDesc(const std::string& text, std::uint32_t color = 0);
    void addTitleDesc(const std::string& text, std::uint32_t color = 0, double fontSize = 12);
    void addCardPropety(const std::string& left, const std::string& right);
    // Returns the line so that a tip can fill its gem slot.
    std::shared_ptr<platform::DisplayObjectContainer> addBaoshiDesc(const std::string& text);
    void addGodCastDesc(int lit, int possible);
    void addPetSkillTitle();
    void addPetSkillLabel(const std::vector<GameLogic::SkillCell>& cells);
    void addSkillDetBtn(std::function<void()> callback);
    // A drawing that keeps the place its tip gives it (a compose pair).
    void addFixed(std::shared_ptr<platform::DisplayObject> drawing);

    void updateLayout();
    void release();

    const std::shared_ptr<platform::Sprite>& inner() const { return inner_; }
    const std::vector<std::shared_ptr<platform::DisplayObject>>& lines() const { return lines_; }
    const std::shared_ptr<zek::TouchButton>& skillDetailButton() const { return detailBtn_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> append(const std::string& symbol, bool shifted);
    void addWrapped(const std::string& text, std::uint32_t color, double width, double fontSize);

    platform::SymbolTable& art_;
    std::string name_;
    std::shared_ptr<platform::Sprite> inner_;
    std::vector<std::shared_ptr<platform::DisplayObject>> lines_;
    std::vector<bool> fixed_;
    std::shared_ptr<zek::TouchButton> detailBtn_;
    std::function<void()> detailCallback_;
    std::vector<std::unique_ptr<GameLogic::DigitPanel>> digits_;  // the pet skills' bonus digits
};

class ComposeTipGroup {
public:
    explicit ComposeTipGroup(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~ComposeTipGroup();
    void updateData(const std::shared_ptr<GameLogic::Item>& left, const std::shared_ptr<GameLogic::Item>& right,
                    int leftCount = 0, int rightCount = 0);
    void release();

    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    GameLogic::ItemLabel* item1() const { return left_.get(); }
    GameLogic::ItemLabel* item2() const { return right_.get(); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::unique_ptr<GameLogic::ItemLabel> left_, right_;
};

// The text field of that name among the children of a line, or nullptr.
std::shared_ptr<platform::TextField> fieldOf(const platform::DisplayObjectContainer* line, std::string_view name);

}  // namespace tip
