// The chat window as a feature module of the run: its catalog row, its
// command and the player port it reads the own name and level from. The
// lines it shows are the shared store's (heard there, never here).
#include "client/chat/ChatFeature.h"

#include "client/chat/ChatCommand.h"
#include "client/ports/PlayerPort.h"
#include "client/utils/ModuleDefined.h"

namespace chat {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the chat window",
                                             {D::ChatModule},
                                             {{D::ChatCommand, basic::commandOf<ChatCommand>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::PlayerPort>(); },
                                             {}};
    return module;
}

}  // namespace chat
