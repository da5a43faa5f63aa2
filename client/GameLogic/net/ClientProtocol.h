#pragma once
// ClientProtocol: a message object of the registry style. Requests override
// setData to build their body from an argument; responses override getData to
// parse the body into their own fields. Every parse starts again at the first
// byte, so several receivers of one object all read the same values.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/net/IClientProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

class ClientProtocol : public IClientProtocol {
public:
    explicit ClientProtocol(std::int32_t cmd) : id(cmd) {}
    ~ClientProtocol() override = default;

    // The command id (the registry sets it again to the received frame's id).
    std::int32_t id;
    // The body, or none.
    std::shared_ptr<platform::ByteArray> clientData;

    std::int32_t cmdID() const override { return id; }
    std::optional<std::string> json() const override { return std::string(); }

    // Keeps the value as the body when it is a byte buffer
    // (std::shared_ptr<platform::ByteArray>), otherwise keeps none.
    virtual void setData(std::any value);
    // Rewinds the body (when there is one). Responses parse here; a body
    // shorter than the fields throws platform::RangeError.
    virtual void getData();
    // The class name the registry knows this object by.
    virtual std::string className() const { return "ClientProtocol"; }

    // A new empty little-endian buffer.
    static std::shared_ptr<platform::ByteArray> getEmpty();

protected:
    // The body rewound, or nullptr.
    platform::ByteArray* body();
    // Whether the body has bytes left to parse.
    bool hasBytes() const { return clientData && clientData->bytesAvailable() > 0; }
};

// A message object for a registry class that is not built yet: it holds the
// body unparsed under the class name of the registry's table.
class RawClientProtocol : public ClientProtocol {
public:
    RawClientProtocol(std::int32_t cmd, std::string name) : ClientProtocol(cmd), className_(std::move(name)) {}
    std::string className() const override { return className_; }

private:
    std::string className_;
};

}  // namespace GameLogic
