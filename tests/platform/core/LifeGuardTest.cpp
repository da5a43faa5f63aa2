#include "platform/core/LifeGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace {

// An object that hands out callbacks, as a view hands them to timers and buttons.
struct Owner {
    LifeGuard alive_;
    int calls = 0;
    std::function<void()> callback() {
        return [this, alive = alive_.watch()] {
            if (!alive.expired()) ++calls;
        };
    }
};

TEST(LifeGuard, CallbacksOfAGoneOrRevokedOwnerDoNothingAndACopyGuardsItself) {
    std::function<void()> late;
    {
        auto owner = std::make_unique<Owner>();
        late = owner->callback();
        late();
        EXPECT_EQ(owner->calls, 1);
        Owner copy = *owner;
        auto ofCopy = copy.callback();
        owner.reset();
        late();  // the owner is gone: nothing runs (ASan would report a use after free)
        ofCopy();
        EXPECT_EQ(copy.calls, 2) << "the copy counted its own call and the copied count";
        copy.alive_.revoke();
        ofCopy();
        EXPECT_EQ(copy.calls, 2);
        copy.callback()();
        EXPECT_EQ(copy.calls, 3) << "a watch taken after the revoke is live";
    }
    late();
    EXPECT_TRUE(LifeGuard::Watch().expired());
}

}  // namespace
}  // namespace platform
