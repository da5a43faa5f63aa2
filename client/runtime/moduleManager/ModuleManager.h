#pragma once
// The module manager: itself a module (ModuleManagerModule, -Command, -Proxy,
// -Mediator) created first at start-up and alive for the whole run, with its
// module catalog and command table. One class per header; this one brings in
// all of them.
#include "client/runtime/moduleManager/ModuleArt.h"
#include "client/runtime/moduleManager/ModuleCatalog.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/runtime/moduleManager/ModuleManagerCommand.h"
#include "client/runtime/moduleManager/ModuleManagerMediator.h"
#include "client/runtime/moduleManager/ModuleManagerModule.h"
#include "client/runtime/moduleManager/ModuleManagerProxy.h"
