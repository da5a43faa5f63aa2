#pragma once
// MessageBoxProxy: hears the server's box requests (4361) for the whole run
// and turns them into the service's notifications; a confirmed server box may
// buy vigour (104), buy team-copy entries (1203-1206) or open the shop (3000).
#include <cstdint>

#include "client/basic/BasicProxy.h"

namespace messageBox {

struct ToCntMessageWarning;

class MessageBoxProxy : public basic::BasicProxy {
public:
    MessageBoxProxy();
    void onRegister() override;
    void onRemove() override;

    // Turns one parsed request into its notification.
    static void dispatch(const ToCntMessageWarning& message);
    // What OK on a server box does, by its id.
    static void serverBoxAction(int boxId);

private:
    void onMessageWarning(ToCntMessageWarning& message);
};

}  // namespace messageBox
