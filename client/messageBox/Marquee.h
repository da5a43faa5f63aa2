#pragma once
// The run's marquee port: the server's marquee bulletins run on one
// announcement bar of the run's art, made at the first one; it waits while a
// battle runs.
#include <memory>
#include <string>

#include "client/ports/MarqueePort.h"

namespace platform {
class SymbolTable;
}

namespace messageBox {

class BullitenBar;

class Marquee final : public client::MarqueePort {
public:
    // The art must outlive the port.
    explicit Marquee(platform::SymbolTable& art);
    ~Marquee() override;
    Marquee(const Marquee&) = delete;
    Marquee& operator=(const Marquee&) = delete;

    void push(const std::string& text) override;

    // The bar (nullptr until the first bulletin).
    const std::shared_ptr<BullitenBar>& bar() const { return bar_; }

private:
    platform::SymbolTable& art_;
    std::shared_ptr<BullitenBar> bar_;
};

}  // namespace messageBox
