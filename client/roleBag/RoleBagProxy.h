#pragma once
// RoleBagProxy: the bag module's state for the rest of the run (registered at
// the bag's first opening, kept at its closings): the team-slot page the bag
// shows and the item kinds whose first sale the player confirmed, which it
// lends the shared data store while the bag is open (the item tips read them
// there). It hears the item-moved reply (4406) and re-sends it as
// "RoleBagProxy_ToCntBagItemMove_UPDATE" with a `ToCntBagItemMove` body.
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace shareDataModule {
struct RoleBagRecord;
}

namespace roleBag {

struct ToCntBagItemMove;

class RoleBagProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "RoleBagProxy";
    static constexpr std::string_view ToCntBagItemMove_UPDATE = "RoleBagProxy_ToCntBagItemMove_UPDATE";
    static constexpr std::string_view ToSrcOpenGrid = "RoleBagProxy_ToSrvOpenGrid";
    static constexpr std::string_view ReqArrangePacket = "RoleBagProxy_ReqArrangePacket";
    static constexpr std::string_view ZHENWEI_INDEX = "zhenweiIndex";
    // The page of the team-slot tab strip that shows the bonds.
    static constexpr int BONDS_PAGE = 3;

    RoleBagProxy();
    void onRegister() override;
    void onRemove() override;

    int curZhenweiIdx() const;
    void setCurZhenweiIdx(int index);
    // Lends the record to the shared data store (the bag opened) or takes it
    // back and forgets the confirmed kinds (the bag closed).
    void attach();
    void detach();
    const std::shared_ptr<shareDataModule::RoleBagRecord>& record() const { return record_; }

private:
    void onItemMoved(ToCntBagItemMove& message);
    std::shared_ptr<shareDataModule::RoleBagRecord> record_;
};

}  // namespace roleBag
