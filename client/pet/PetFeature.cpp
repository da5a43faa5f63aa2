// The pet house as a feature module of the run: its catalog row, its command,
// the two replies its proxy reads (5132, 5161) and the ports its screens take.
#include "client/pet/PetFeature.h"

#include "client/pet/PetCommand.h"
#include "client/pet/net/PetRoomMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace pet {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the pet house",
        {D::PetModule},
        {{D::PetCommand, basic::commandOf<PetCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "shoppingmallMc",
                                           .module = D::PetModule,
                                           .feature = D::PetModuleID,
                                           .box = 56,
                                           .place = client::TownPlace::building,
                                           .open = client::TownOpen::toggle});
        },
        {basic::reads<ReciveContractInfo>(), basic::reads<ReturnPetTransformTime>()}};
    return module;
}

}  // namespace pet
