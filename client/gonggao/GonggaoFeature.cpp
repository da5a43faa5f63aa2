// The notice board as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/gonggao/GonggaoCommand.h"
#include "client/utils/ModuleDefined.h"

namespace gonggao {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the notice board", {D::GonggaoModule}, {{D::GonggaoCommand, basic::commandOf<GonggaoCommand>()}}, nullptr, {}};
    return module;
}

}  // namespace gonggao
