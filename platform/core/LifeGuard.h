#pragma once
// LifeGuard: tells a callback that an object handed out (to a timer, a posted
// call, a tween, a button, a socket) whether the object is still there. The
// object keeps a LifeGuard member; each callback captures a watch() and does
// nothing once the watch has expired: when the object is destroyed, or when it
// revoked its watches (a destructor does so first, so nothing calls into an
// object whose members are being torn down).
//
//     loop.post([this, alive = alive_.watch()] { if (!alive.expired()) step(); });
#include <memory>

namespace platform {

class LifeGuard {
public:
    class Watch {
    public:
        Watch() = default;  // expired
        bool expired() const { return token_.expired(); }

    private:
        friend class LifeGuard;
        explicit Watch(const std::shared_ptr<const char>& token) : token_(token) {}
        std::weak_ptr<const char> token_;
    };

    LifeGuard() = default;
    // A copy guards its own object: the original's watches stay with the original.
    LifeGuard(const LifeGuard&) : LifeGuard() {}
    LifeGuard& operator=(const LifeGuard&) { return *this; }
    ~LifeGuard() = default;

    Watch watch() const { return Watch(token_); }
    // Every watch handed out so far expires; later ones watch anew.
    void revoke() { token_ = std::make_shared<const char>(0); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace platform
