#pragma once
// The module manager: itself a module (ModuleManagerModule, -Command, -Proxy,
// -Mediator) created first at start-up and alive for the whole run, with its
// module catalog and command table. One class per header; this one brings in
// all of them (and what their users have always found through it).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicCommand.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/com/utils/Record.h"
#include "client/runtime/moduleManager/ModuleArt.h"
#include "client/runtime/moduleManager/ModuleCatalog.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/runtime/moduleManager/ModuleManagerCommand.h"
#include "client/runtime/moduleManager/ModuleManagerMediator.h"
#include "client/runtime/moduleManager/ModuleManagerModule.h"
#include "client/runtime/moduleManager/ModuleManagerProxy.h"
#include "platform/bytes/ByteArray.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"
