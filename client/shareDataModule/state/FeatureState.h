#pragma once
// Unlocked features: the list the server sends after login (4554) and the
// features a level-up opens (4382). The feature guide hears
// "FunctionControlerMediator_INFO" / "FunctionControlerMediator_OPEN" after
// each change.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/ProtocolConst.h"
#include "client/shareDataModule/state/StateCommon.h"

namespace shareDataModule {

class ShareDataProxy;

// 4554 (registry class): int32 n, then n int32 feature ids.
class FunctionInfoResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::FunctionInfoResponse;
    using ClientProtocol::ClientProtocol;
    std::vector<std::int32_t> uis;
    // Clears uis and reads it again from the first byte; a short body throws
    // and leaves uis empty.
    void getData() override;
    std::string className() const override { return "FunctionInfoResponseProtocol"; }
};

// 4382 (registry class), the level-up message: int32 level, string exp,
// string maxExp, two int32 lists (new skills, special skills; the first of
// each is kept), then openUis: int32 n, n x (int32 ui, bool guide). The first
// read fills the fields; later reads of the same object keep them, so the
// store and the level-up popup see the same values. The fields after openUis
// belong to the level-up popup and are left in the body.
class OneGeneralLevelAndExpProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::MAIN_NOTIFY_OneGeneralLevelAndExp;
    using ClientProtocol::ClientProtocol;
    struct OpenUi {
        std::int32_t ui = 0;
        bool guide = false;
    };
    std::int32_t level = 0;
    std::string exp;
    std::string maxExp;
    std::int32_t newSkill = 0;
    std::int32_t specialSkill = 0;
    std::vector<OpenUi> openUis;
    void getData() override;
    std::string className() const override { return "OneGeneralLevelAndExpProtocol"; }

private:
    bool read_ = false;
};

class FeatureState {
public:
    static constexpr std::string_view FUNCTION_INFO = "FunctionControlerMediator_INFO";
    static constexpr std::string_view FUNCTION_OPEN = "FunctionControlerMediator_OPEN";

    static void commitList(ShareDataProxy& s, std::vector<std::int32_t> uis, const Notify& notify);
    static void commitOpened(ShareDataProxy& s, const std::vector<OneGeneralLevelAndExpProtocol::OpenUi>& opened,
                             const Notify& notify);
    static bool hasFunction(const ShareDataProxy& s, std::int32_t id);
};

}  // namespace shareDataModule
