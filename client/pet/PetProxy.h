#pragma once
// PetProxy: what the pet house works on while it is open. It keeps no copy of
// any pet: every list is built from the shared player data when it is read
// (the team slots' pets, stamped with their worn numbers, and the bag's pets
// in bag order); it holds the indexes the panels share, the look-ups into
// petcard.xml, and listens for the two replies it parses (5132 as
// "Contractcell", 5161 as "RECIVE_TIMES"). Registered when the house opens and
// removed when it closes, so its fields start over at every opening.
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/utils/FeatureCfg.h"

namespace GameLogic {
class PetItem;
class ReelInfo;
}  // namespace GameLogic

namespace shareDataModule {
class ShareDataProxy;
}

namespace pet {

struct ReciveContractInfo;
struct ReturnPetTransformTime;

using PetPtr = std::shared_ptr<GameLogic::PetItem>;
using PetList = std::vector<PetPtr>;

class PetProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "PetProxy";
    static constexpr std::string_view CONTRACTCELL = "Contractcell";
    static constexpr std::string_view OPEN_BATCHFEED = "openBatchFeed";
    static constexpr std::string_view DROP_ITEM = "petDropItem";
    static constexpr std::string_view FEED_UNDERSTOOD = "petUnderstood";
    static constexpr std::string_view FEED_GOTOMALL = "FEED_GOTOMALL";
    static constexpr std::string_view RECIVE_TIMES = "RECIVE_TIMES";
    static constexpr std::string_view ENSURE_THE_TARGET = "ENSURE_THE_TARGET";
    static constexpr std::string_view PETCARD_ITEM_CHANG = "PETCARD_ITEM_CHANG";

    // The item ids the house counts in the bag.
    static constexpr int FRESH_ITEM = 5056;   // contract refresh
    static constexpr int LOCK_ITEM = 5057;    // skill lock, 10 gold each when bought
    static constexpr int DIRECT_ITEM = 5058;  // direct pick of the top contract
    static constexpr int LOCK_ITEM_GOLD = 10;

    PetProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~PetProxy() override;
    void onRegister() override;
    void onRemove() override;

    // The team slot the feeding tab shows; written through setCurReelIndex,
    // which the item tips read too.
    int curReelIndex() const { return curReelIndex_; }
    void setCurReelIndex(int index);
    int curReelComposeIndex = 0;
    int curBagIndex = -1;

    // One entry per team slot (null for a slot without a pet); restamps worn.
    PetList reelPets() const;
    PetList reelPetsNotNull() const;
    PetList bagPets() const;
    PetList allPets() const;
    static int sortPets(const GameLogic::PetItem& x, const GameLogic::PetItem& y);
    PetPtr getCurReelPets(int index = -1) const;
    // The player's team slots (empty without a player).
    std::vector<std::shared_ptr<GameLogic::ReelInfo>> reels() const;

    // Look-ups of petcard.xml; null (0) when the table has no row.
    std::shared_ptr<utils::PetContractPlace> getContractPlace(int pos) const;
    std::shared_ptr<utils::PetCompose> getCompose(int level) const;
    std::shared_ptr<utils::PetContract> getContract(int seq) const;
    const std::array<int, 3>* getLevelconsuVec(int seq) const;
    int getSkillIcon(int id) const;
    std::shared_ptr<utils::Petvo> getPetItem(int itemId) const;

    std::shared_ptr<shareDataModule::ShareDataProxy> store() const;

    void onContractInfo(ReciveContractInfo& msg);
    void onTransformTime(ReturnPetTransformTime& msg);

private:
    void listen(bool on);
    bool listening_ = false;
    int curReelIndex_ = 0;
};

}  // namespace pet
