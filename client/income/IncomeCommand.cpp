/*
 * Builds the mediator of the first-recharge screen and hands it the opening record.
 */
#include "client/income/IncomeCommand.h"

#include "client/income/IncomeMediator.h"

namespace income {

std::shared_ptr<basic::BasicMediator> IncomeCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<IncomeMediator>(std::move(body));
}

}  // namespace income
