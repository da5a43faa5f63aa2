// The client's reading of the server's chat lines: a chat line (6914), an item
// shown in chat (4489), an announcement (4492) or a marquee line (4477) (first
// byte picks), read as the store reads it, the line kept under its channel
// and laid out as a chat row shows it (the markup of its name, links and
// text; the row's text field).
#include <exception>
#include <memory>

#include "client/chat/view/ChatItem.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/TextField.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace shareDataModule;

struct World {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    ShareDataProxy store{loop.services()};
    std::unique_ptr<chat::ChatItem> row;

    World() {
        auto art = std::make_shared<platform::Sprite>();
        auto msg = std::make_shared<platform::TextField>();
        msg->setName("msg");
        msg->setWidth(636);
        msg->setHeight(34);
        msg->setMultiline(true);
        msg->setWordWrap(true);
        art->addChild(msg);
        row = std::make_unique<chat::ChatItem>(art, 0, nullptr);
    }
};

World* g_world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_world = new World();  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data + 1, size - 1));
    body->setEndian(platform::Endian::Little);
    const auto notify = [](std::string_view, std::any) {};
    try {
        switch (data[0] % 4) {
        case 0: {
            ChatReqProtocol line(ChatReqProtocol::COMMAND_ID);
            line.setData(std::any(body));
            line.getData();
            SocialState::saveLine(g_world->store, line.chatData, notify);
            g_world->row->updateData(line.chatData, "远山客");
            break;
        }
        case 1: {
            ShowItemResp shown(ShowItemResp::COMMAND_ID);
            shown.setData(std::any(body));
            shown.getData();
            g_world->row->updateData(shown.chatData, "远山客");
            break;
        }
        case 2: {
            AnnouncementSrvPtl notice(AnnouncementSrvPtl::COMMAND_ID);
            notice.setData(std::any(body));
            notice.getData();
            SocialState::showGonggaosInChat(g_world->store, notice.msg, notify);
            break;
        }
        default: {
            BulletinSrv marquee(BulletinSrv::COMMAND_ID);
            marquee.setData(std::any(body));
            marquee.getData();
            break;
        }
        }
    } catch (const std::exception&) {}
    return 0;
}
