#pragma once
// The VIP privilege table (vip.xml, parsed once per process and kept across
// logouts), the VIP pack table of the same document, and the VIP state
// message 4689 that the VIP, shop, campaign and friend screens read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "platform/loop/RunField.h"

namespace platform {
class Services;
class XmlDocument;
}  // namespace platform

namespace shareDataModule {

// A VIP pack on sale (inside 4689): int32 rank, item record, int32 moneyType,
// int32 price, int32 realPrize, int32 isget (0: not yet bought).
struct VipSellItem {
    void parse(platform::ByteArray& bytes);
    std::int32_t rank = 0;
    GameLogic::ItemPtr item;
    std::int32_t moneyType = 0;
    std::int32_t price = 0;
    std::int32_t realPrize = 0;
    std::int32_t isget = 0;
};

// The vip.xml type index -> field name lookup (VIPLevelVO::typeIndexNames).
const std::vector<std::string>& vipTypeIndexNames();

// The run's property lists of VIPLevelVO (see there).
struct VipPropertyLists {
    static constexpr std::string_view SERVICE_NAME = "vip property lists";
    std::vector<std::string> propertyNames = vipTypeIndexNames();
    std::vector<std::string> propertyType;
    std::vector<std::string> propertyLabel;
    std::vector<std::int32_t> propertyId;
};

// The privileges of one VIP level.
class VIPLevelVO {
public:
    std::int32_t maxGainMoneyTime = 0;
    std::int32_t maxBuyVigourTime = 0;
    std::int32_t arenatime = 0;
    bool wentai = false;
    bool fasttrain = false;
    std::int32_t exppooltime = 0;
    bool fastclimb = false;
    bool autoclimb = false;
    std::int32_t climbtime = 0;
    bool thesixthskill = false;
    bool additionmine = false;
    bool skipfight = false;
    bool oneKeyIntensify = false;
    bool batchXilian = false;
    bool bingliangwan = false;
    std::int32_t maxVipRefreshCardExchange = 0;
    std::int32_t fortuneCatCrit = 0;
    std::int32_t contractCellLevel = 0;
    std::int32_t giveVigourTime = 0;
    std::int32_t reciveVigourTime = 0;
    std::int32_t resettingFightTimes = 0;
    std::int32_t teamDuplicateRefreshCount = 0;
    std::int32_t expeditionRebornTime = 0;
    std::int32_t expeditionResetTime = 0;
    bool wipeOutTenTime = false;
    std::int32_t vipupexp = 0;
    std::int32_t entertainingDiversions = 0;
    // The pack of the level, set by the VIP screen.
    std::shared_ptr<VipSellItem> item;

    // Sets the named field; a number in a switch field is true when not 0, a
    // switch in a number field is 1 or 0. Unknown names change nothing.
    bool setField(std::string_view name, std::int32_t value);
    // The value of the named privilege: a whole number, or 1/0 for a yes/no
    // (isSwitch); nullopt for a name that is no privilege.
    struct Value {
        std::int32_t value = 0;
        bool isSwitch = false;
    };
    std::optional<Value> field(std::string_view name) const;

    // The vip.xml type index -> field name lookup (32 entries; "" = unused).
    static const std::vector<std::string>& typeIndexNames();
    // Before parsing: the lookup above. After parsing, the accepted rows'
    // names, kinds ("int" / "Boolean"), labels and order numbers, so that
    // entry k of all four lists belongs to the same row. The lists are the
    // run's, as is the table they come from.
    static inline platform::RunField<&VipPropertyLists::propertyNames> propertyNames;
    static inline platform::RunField<&VipPropertyLists::propertyType> propertyType;
    static inline platform::RunField<&VipPropertyLists::propertyLabel> propertyLabel;
    static inline platform::RunField<&VipPropertyLists::propertyId> propertyId;
};

using VipTable = std::map<std::string, std::shared_ptr<VIPLevelVO>>;

// One VIP pack row of vip.xml.
struct VipItemPrizes {
    struct Prize {
        std::int32_t prizeId = 0;
        std::int32_t number = 0;
    };
    std::int32_t vipLevel = 0;
    std::int32_t itemId = 0;
    std::int32_t oldcharge = 0;
    std::int32_t newcharge = 0;
    std::vector<Prize> prizeArr;
};

// 5066: asks for the VIP state (empty body).
class VIPInfoReqProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 5066;
    VIPInfoReqProtocol() : ClientProtocol(COMMAND_ID) {}
    std::string className() const override { return "VIPInfoReqProtocol"; }
};

// 4689 (registry class): int32 level, should, exp, maxExp, leftTime, the
// privilege record (22 fields), int32 n, n VIP packs, then int32
// expeditionRebornTime, int32 expeditionResetTime, bool wipeOutTenTime. The
// first read fills the fields; later reads of the same object keep them.
// A level outside 0..MAX_LEVEL or a negative experience is no VIP state: it
// throws platform::RangeError and the message is dropped.
class VIPInfoRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4689;
    static constexpr std::int32_t MAX_LEVEL = 99;
    using ClientProtocol::ClientProtocol;
    std::int32_t level = 0;
    std::int32_t should = 0;
    std::int32_t exp = 0;
    std::int32_t maxExp = 0;
    std::int32_t leftTime = 0;
    std::shared_ptr<VIPLevelVO> vo = std::make_shared<VIPLevelVO>();
    std::vector<std::shared_ptr<VipSellItem>> items;
    void getData() override;
    std::string className() const override { return "VIPInfoRespProtocol"; }

private:
    bool read_ = false;
};

class VipState {
public:
    static constexpr int vipMaxLevel = 13;

    // Builds a privilege table from a vip.xml document and replaces the four
    // property lists of VIPLevelVO.
    static VipTable parseVIPXMLDoc(const platform::XmlDocument& doc);
    static std::map<std::int32_t, VipItemPrizes> parseVipPrizes(const platform::XmlDocument& doc);

    // The tables, parsed on first use from vip.xml of the configuration
    // archive (while the archive is not in they are empty and not yet kept).
    static const VipTable& configVIPData();
    static const std::map<std::int32_t, VipItemPrizes>& vipPrizeDic();
    // The record of a level, or nullptr.
    static std::shared_ptr<VIPLevelVO> getVipVOByLevel(int level);

    // Uses `doc` as vip.xml from now on and forgets the parsed tables (tests
    // and tools; the game reads the archive's table).
    static void useDocument(std::shared_ptr<platform::XmlDocument> doc);

    // The run's vip table: a member of the run (client::ClientRun); a loop
    // without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

// Registers 4689 with the message registry.
void registerVipProtocols();

}  // namespace shareDataModule
