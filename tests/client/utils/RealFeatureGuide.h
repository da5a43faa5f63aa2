#pragma once
// The feature guide as the game runs it, for a screen's guide test: the real
// guide runner (guide::GuideManager) as a service of the test's run, the
// tutorial port over it (NoviceGuid::TutorialSteps), the sample guide table
// (resources/config/systemGuide.xml) in the FunctionControler proxy and the
// guide's mediator registered. Made after the fixture's own set-up, and gone
// (everything taken back, the latest first) before its tear-down.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/FunctionControler/vo/FunctionGuidVO.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/basic/Module.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/xml/Xml.h"

namespace testing_support {

class RealFeatureGuide {
public:
    explicit RealFeatureGuide(platform::Services& run) : run_(run) {
        runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
        run_.provide(runner);
        tutorial = std::make_unique<NoviceGuid::TutorialSteps>(runner);
        platform::Ports::current().provide<client::TutorialPort>(*tutorial);
        std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/systemGuide.xml");
        const auto doc = platform::XmlDocument::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        guides =
            std::make_shared<FunctionControler::FunctionControlerProxy>(FunctionControler::readSystemGuide(doc.get()));
        utils::Module::RegisterProxy(guides);
        utils::Module::RegisterMediator(std::make_shared<FunctionControler::FunctionControlerMediator>(nullptr));
    }
    ~RealFeatureGuide() {
        utils::Module::RemoveMediator(FunctionControler::FunctionControlerMediator::NAME);
        utils::Module::RemoveProxy(FunctionControler::FunctionControlerProxy::NAME);
        platform::Ports::current().withdraw<client::TutorialPort>(*tutorial);
        run_.withdraw<guide::GuideManager>();
    }
    RealFeatureGuide(const RealFeatureGuide&) = delete;
    RealFeatureGuide& operator=(const RealFeatureGuide&) = delete;

    std::shared_ptr<guide::GuideManager> runner;
    std::unique_ptr<NoviceGuid::TutorialSteps> tutorial;
    std::shared_ptr<FunctionControler::FunctionControlerProxy> guides;

private:
    platform::Services& run_;
};

}  // namespace testing_support
