#pragma once
// IClientProtocol: a request whose body is JSON text. json() gives none (the
// body "{}" is sent), the empty text (an empty body) or the text itself.
#include <cstdint>
#include <optional>
#include <string>

namespace GameLogic {

class IClientProtocol {
public:
    virtual ~IClientProtocol() = default;
    virtual std::int32_t cmdID() const = 0;
    virtual std::optional<std::string> json() const = 0;
};

}  // namespace GameLogic
