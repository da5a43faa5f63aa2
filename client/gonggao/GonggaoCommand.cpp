/*
 * Hands the opening's record to a new GonggaoMediator, which builds and fills the board.
 */
#include "client/gonggao/GonggaoCommand.h"

#include "client/gonggao/GonggaoMediator.h"

namespace gonggao {

std::shared_ptr<basic::BasicMediator> GonggaoCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<GonggaoMediator>(std::move(body));
}

}  // namespace gonggao
