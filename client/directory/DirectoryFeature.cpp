// The directory as a feature module of the run: its catalog rows and its commands.
#include "client/basic/FeatureModule.h"
#include "client/directory/DirectoryCommand.h"
#include "client/utils/ModuleDefined.h"

namespace directory {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the directory",
                                             {D::DirectoryModule},
                                             {{D::DirectoryCommand, basic::commandOf<DirectoryCommand>()}},
                                             nullptr,
                                             {}};
    return module;
}

}  // namespace directory
