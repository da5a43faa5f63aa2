#pragma once
// The partner detail's three pages:
//   PartnerPropertyPanel over "attr_ui": the fighter's attributes (ratings as
//     whole(v x 100) + "%") and the three talent slots "slot_0".."slot_2"
//     (skill icons; a locked slot shows the lock picture). A locked slot asks
//     box 700 with the cost and sends 4479 on OK; an opened one sends
//     "command_show_talent" with its skill id.
//   PartnerUpgradePanel over "upgrade_mc": the level, attributes, next level
//     and its soul cost from the experience table; "comfirmBtn" checks souls
//     (warning 603) and level (warning 601) before it sends 4478.
//   PartnerFetterPanel over "jiban_mc": the bonds page, which never opens.
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace GameLogic {
class Fighter;
class ItemLabel;
}  // namespace GameLogic

namespace partnerDetail {

class PartnerPropertyPanel {
public:
    static constexpr int TALENT_SLOTS = 3;
    static constexpr int BOX_UNLOCK_TALENT = 700;
    static constexpr std::string_view COMMAND_SHOW_TALENT = "command_show_talent";
    using MakeLock = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;

    // The cost of opening a talent: 100 for each position already open.
    static int talentCost(const GameLogic::Fighter& f);
    // whole(v x 100) + "%".
    static std::string percent(double v);

    PartnerPropertyPanel(std::shared_ptr<platform::DisplayObjectContainer> art, MakeLock makeLock);
    ~PartnerPropertyPanel();
    void updateProperty(const std::shared_ptr<GameLogic::Fighter>& f);
    // The server opened talent `pos`: it shows opened.
    void unlockTalent(int pos);
    void pressSlot(int index);
    void setVisible(bool v);
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }

private:
    void drawTalents();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    MakeLock makeLock_;
    std::shared_ptr<GameLogic::Fighter> fighter_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, TALENT_SLOTS> slots_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, TALENT_SLOTS> labels_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, TALENT_SLOTS> locks_;
};

class PartnerUpgradePanel {
public:
    static constexpr int WARNING_LEVEL = 601;
    static constexpr int WARNING_SOULS = 603;

    // The souls the next level costs: the experience table at (level + 1,
    // whole stars); -1 without that row, 0 without the column.
    static int nextCost(const GameLogic::Fighter& f);

    explicit PartnerUpgradePanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    void updateUpgrade(const std::shared_ptr<GameLogic::Fighter>& f);
    void pressConfirm();
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    void setVisible(bool v);
    int nextLevel() const { return nextLevel_; }
    int cost() const { return cost_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }

private:
    void setText(const char* name, const std::string& text);

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<GameLogic::Fighter> fighter_;
    int nextLevel_ = 0, cost_ = 0, souls_ = 0;
    bool enabled_ = true;
};

class PartnerFetterPanel {
public:
    explicit PartnerFetterPanel(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {}
    void setVisible(bool v);

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
};

}  // namespace partnerDetail
