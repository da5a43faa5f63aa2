/*
 * Builds the pool's mediator with the run's tutorial port, or with null when the run has no ports
 * or no such port, so the screen also opens without a tutorial.
 */
#include "client/training/TrainingRoomCommand.h"

#include "client/ports/TutorialPort.h"
#include "client/training/TrainingRoomMediator.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace training {

std::shared_ptr<basic::BasicMediator> TrainingRoomCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    auto* tutorial = ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr;
    return std::make_shared<TrainingRoomMediator>(std::move(body), tutorial);
}

}  // namespace training
