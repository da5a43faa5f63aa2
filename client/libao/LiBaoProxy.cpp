/*
 * Hands NAME to the base proxy and adds no state.
 */
#include "client/libao/LiBaoProxy.h"

#include <string>

namespace libao {

LiBaoProxy::LiBaoProxy() : basic::BasicProxy(std::string(NAME)) {}

}  // namespace libao
