#pragma once
// The tips' view of the screens around them, read from what those screens
// keep in the shared data (ShareDataProxy: the bag's, pet's, skill's and
// life-soul screen's records). The start-up fills the run's TipServices with it.
#include "client/tip/TipServices.h"

namespace tip {

// Sets the bag, pet, skill and life-soul calls of `services` to read the
// shared data store of the run's facade; a missing store or record reads as
// "that screen's data does not exist".
void readScreensFromShareData(TipServices& services);

}  // namespace tip
