/*
 * Gives the directory's command its mediator and passes the request body on to it.
 */
#include "client/directory/DirectoryCommand.h"

#include "client/directory/DirectoryMediator.h"

namespace directory {

std::shared_ptr<basic::BasicMediator> DirectoryCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<DirectoryMediator>(std::move(body));
}

}  // namespace directory
