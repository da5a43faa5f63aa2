#pragma once
// LifeSoulProxy: the life souls' state for the rest of the run (registered at
// the module's first opening, kept by its closing): the soul bag, the
// temporary bag, the life cells of each team slot, the last result codes and
// the selection the item tips act on. Each reply replaces the fields it
// carries and is announced by its notification; replies that come while the
// screen is closed are stored all the same.
//
// The tips read the selection and the bag through the shared data's
// life-soul record, which this proxy keeps up to date and which the screen
// publishes while it is open (publish / withdraw).
#include <memory>
#include <string_view>
#include <vector>

#include "client/GameLogic/protocols/lifeSoul/LifeSoulReplies.h"
#include "client/basic/BasicProxy.h"

namespace shareDataModule {
struct LifeSoulRecord;
}

namespace lifeSoul {

class LifeSoulProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "LifeSoulProxy";
    static constexpr std::string_view RETURN_PACKAGEMSG = "return_packagemsg";
    static constexpr std::string_view RETURN_LIFECELL = "return_lifecell";
    static constexpr std::string_view RETURN_OPENLIFECELLRESULT = "return_openlifecellresult";
    static constexpr std::string_view RETURN_LIFESOULTEMPPKG = "return_lifesoultemppkg";
    static constexpr std::string_view RETURN_COLLECTLIFESOULRES = "return_collectlifesoulres";
    static constexpr std::string_view RETURN_GETLIFESOULRES = "return_getlifesoulres";
    static constexpr std::string_view RETURN_LIFESOULPKG = "return_lifesoulpkg";
    static constexpr std::string_view RETURN_PUTRES = "return_putres";
    static constexpr std::string_view RETURN_DEVOUERES = "return_devoueres";
    static constexpr std::string_view OPEN_CHOOSEPANEL = "open_choosepanel";
    static constexpr std::string_view CLOSE_CHOOSEPANEL = "close_choosepanel";
    static constexpr std::string_view OK_CHOOSEPANEL = "ok_choosepanel";
    static constexpr std::string_view OPEN_DEVOURPANEL = "open_devourpanel";
    static constexpr std::string_view OPEN_LIFERULE = "open_liferule";
    static constexpr std::string_view OPEN_SOULRULE = "open_soulrule";
    static constexpr std::string_view OPEN_DEVOURRULE = "open_devourrule";
    static constexpr std::string_view OPEN_CHOOSE_DEVOUR = "open_choose_devour";
    static constexpr std::string_view SURE_CHOOSE_DEVOUR = "sure_choose_devour";
    static constexpr std::string_view QUAL_CHOOSED = "qual_choose";

    LifeSoulProxy();
    ~LifeSoulProxy() override;
    void onRegister() override;
    void onRemove() override;

    // The soul bag (5313).
    int size() const;
    const std::vector<GameLogic::ItemPtr>& itemVec() const;
    int total = 0;
    bool bagFull() const { return static_cast<int>(itemVec().size()) >= size(); }
    // The temporary bag (5314).
    int tempSize = 0;
    std::vector<GameLogic::ItemPtr> idVec;
    int colletType = 0;
    // The life cells per team slot (5324).
    std::vector<GameLogic::lifeSoul::LifeCell> lifeCellVec;
    // The last result codes.
    int openLifeCellResult = 0, collectLifeSoulResult = 0, getLifeSoulReSult = 0, openPkgRes = 0, putRes = 0,
        upLvRes = 0;
    GameLogic::ItemPtr upItem;

    // The selection (written by the screens, read by the tips and the devour panel).
    int toReel() const;
    void setToReel(int slot);
    int cellIndex() const;
    void setCellIndex(int cell);
    int pickIndex() const;
    void setPickIndex(int place);
    bool isTempPkgBool() const;
    void setIsTempPkgBool(bool temporary);

    // Puts the record into the shared data (the screen is open) or takes it out.
    void publish();
    void withdraw();
    const std::shared_ptr<shareDataModule::LifeSoulRecord>& record() const { return record_; }

    // The reply handlers (the socket listeners call them).
    void onPackage(GameLogic::lifeSoul::ReturnLifeSoulPackage& m);
    void onTempPkg(GameLogic::lifeSoul::ReturnLifeSoulTempPkg& m);
    void onCollect(GameLogic::lifeSoul::ReturnCollectLifeSoulResule& m);
    void onGet(GameLogic::lifeSoul::ReturnGetLifeSoulResult& m);
    void onLevelUp(GameLogic::lifeSoul::ReturnLevelUpLifeSoulRes& m);
    void onCells(GameLogic::lifeSoul::ReturnLifeCellInfo& m);
    void onPut(GameLogic::lifeSoul::ReturnPutLifeSoulResult& m);
    void onOpenPkg(GameLogic::lifeSoul::ReturnOpenLifeSoulPkgMsg& m);
    void onOpenCell(GameLogic::lifeSoul::ReturnOpenLifeCell& m);

private:
    std::shared_ptr<shareDataModule::LifeSoulRecord> record_;
};

}  // namespace lifeSoul
