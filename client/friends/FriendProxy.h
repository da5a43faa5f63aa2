#pragma once
// FriendProxy: turns the friends window's replies into its notifications and
// keeps the VIP row the window reads its gift limits from. Registered at the
// first opening, it stays (with its nine listeners) when the window closes.
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace shareDataModule {
class VIPLevelVO;
}

namespace friends {

struct ReturnGetStrangersSrvPtl;
struct ReturnFriendApplySrvPtl;
struct ReturnAddFriendFeedBackSrvPtl;
struct ReturnAckStautsChangeSrvPtl;
struct ReturnOneKeyAddFriendInfoSrvPtl;
struct ReturnGetVigourInfoSrvPtl;
template <std::int32_t Id>
struct GuidReply;

class FriendProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FriendProxy";
    static constexpr std::string_view PROTOCOL_ACKSTAUTS_CHANGE = "protocol_ackstauts_change";
    static constexpr std::string_view PROTOCOL_ADDFRIEND_FEEDBACK = "protocol_addfriend_feedback";
    static constexpr std::string_view PROTOCOL_DELFRIEND_FEEDBACK = "protocol_delfriend_feedback";
    static constexpr std::string_view PROTOCOL_IGNOREFRIENDAPPLY = "protocol_ignorefriendapply";
    static constexpr std::string_view PROTOCOL_VIGOURGIVED_FEEDBACK = "protocol_vigourgived_feedback";
    static constexpr std::string_view PROTOCOL_GETVIGOURINFO = "protocol_get_vigourinfo";
    static constexpr std::string_view PROTOCOL_OneKeyAddFriendInfo = "protocol_OneKeyAddFriendInfo";
    static constexpr std::string_view EVENT_SHOW_FRIENDMENU = "event_show_friendMenu";

    FriendProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~FriendProxy() override;

    void onRegister() override;
    void onRemove() override;

    // The VIP privilege row of the player's level: none until the first VIP
    // reply after the proxy was registered.
    std::shared_ptr<shareDataModule::VIPLevelVO> vip;

private:
    void listen(bool on);
    void onStrangers(ReturnGetStrangersSrvPtl& msg);
    void onApplications(ReturnFriendApplySrvPtl& msg);
    void onAdded(ReturnAddFriendFeedBackSrvPtl& msg);
    void onChanged(ReturnAckStautsChangeSrvPtl& msg);
    void onIgnored(GuidReply<6924>& msg);
    void onDeleted(GuidReply<6926>& msg);
    void onGiven(GuidReply<6936>& msg);
    void onAcceptAll(ReturnOneKeyAddFriendInfoSrvPtl& msg);
    void onVigourList(ReturnGetVigourInfoSrvPtl& msg);
    bool listening_ = false;
};

}  // namespace friends
