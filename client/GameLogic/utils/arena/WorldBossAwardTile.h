#pragma once
// WorldBossAwardTile: one reward row over a sprite with the name "nameTf"
// (HTML, optional) and up to four icon slots "slot_0-3", each with its count
// text "nameTf_0-3". A reward is an item taken as it is (its own stack) or an
// item id with a count, made into an item; a slot shows the item's 64 x 64
// icon (a fighter card the head of its fighter) and "x" with the count, and
// stays empty for an unknown id or a count of 0. Where the sprite has a clip
// "di_0-3" of quality frames, a shown slot's frame follows its item's quality.
// The world boss's awards and the arena's prize tiers use it.
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {

class Item;

class WorldBossAwardTile {
public:
    static constexpr int SLOTS = 4;
    static constexpr int ICON_SIZE = 64;
    static constexpr int CARD_KIND = 16;
    struct Reward {
        std::shared_ptr<Item> item;  // taken as it is when set
        int id = 0;                  // otherwise an item of this id
        int num = 0;                 // and this count
    };

    explicit WorldBossAwardTile(std::shared_ptr<platform::DisplayObjectContainer> sprite);
    ~WorldBossAwardTile();
    WorldBossAwardTile(const WorldBossAwardTile&) = delete;
    WorldBossAwardTile& operator=(const WorldBossAwardTile&) = delete;

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    // No list (nullptr): only the name is emptied.
    void updateData(const std::vector<Reward>* list, const std::string& name = {});
    void updateData(const std::vector<std::shared_ptr<Item>>& items, const std::string& name = {});
    void dispose();

private:
    void clearSlot(int i);
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::TextField> nameTf_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> slots_;
    std::vector<std::shared_ptr<platform::TextField>> counts_;
    std::vector<std::shared_ptr<platform::MovieClip>> frames_;
};

}  // namespace GameLogic
