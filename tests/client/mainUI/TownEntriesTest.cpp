// The entries the features declare for the town: what cannot be routed is
// refused when it is declared, with one line naming the feature and the
// control, so a misspelt or doubled declaration stops the start.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "client/mainUI/TownEntries.h"

namespace {

// Each case gets its own table of entries, holding one name the town routes itself and one the bag
// has declared. The case then declares a second entry for the forge, and the outcome is compared
// with the expected text.
TEST(TownEntries, AnEntryThatCannotBeRoutedIsRefusedNamingItsFeature) {
    using P = client::TownPlace;
    using O = client::TownOpen;
    struct Case {
        client::TownEntry entry;
        std::string error;  // "" when it is taken
    };
    // Members left out of an entry keep their defaults, so each refused case breaks one rule.
    // Feature 5 with box 57 is taken, while the same feature without a box is refused. A button
    // that opens by itself may toggle its module, but may carry no lock and may not close the
    // town.
    const Case cases[] = {
        {{.control = "forgeMc", .module = "SmithyModule", .feature = 5, .box = 57}, ""},
        {{.control = "", .module = "SmithyModule"}, "the forge declares the town control \"\", an empty name"},
        {{.control = "forgeMc"}, "the forge declares the town control \"forgeMc\", opening no module"},
        {{.control = "forgeMc", .module = "SmithyModul"},
         "the forge declares the town control \"forgeMc\", opening SmithyModul, which the module catalog lacks"},
        {{.control = "forgeMc", .module = "SmithyModule", .feature = 5},
         "the forge declares the town control \"forgeMc\", locked by feature 5 without its box"},
        {{.control = "mallBtn", .module = "SmithyModule", .place = P::opensItself, .open = O::toggle}, ""},
        {{.control = "mallBtn", .module = "SmithyModule", .feature = 5, .box = 57, .place = P::opensItself},
         "the forge declares the town control \"mallBtn\", as a button that opens by itself, with a lock, a "
         "spinner or a closing of the town"},
        {{.control = "mallBtn", .module = "SmithyModule", .place = P::opensItself, .open = O::closeTownThenOpen},
         "the forge declares the town control \"mallBtn\", as a button that opens by itself, with a lock, a "
         "spinner or a closing of the town"},
        {{.control = "gonggaoMc", .module = "SmithyModule"},
         "the forge declares the town control \"gonggaoMc\", which the town routes itself"},
        {{.control = "bagBtn", .module = "SmithyModule"},
         "the forge declares the town control \"bagBtn\", which the bag declares already"},
    };
    for (const Case& c : cases) {
        // A table shared by the cases would let a taken "mallBtn" make the later "mallBtn" cases
        // doubles.
        mainUI::TownEntries town({"gonggaoMc"});
        town.declare("the bag", {.control = "bagBtn", .module = "RoleBagModule"});
        try {
            town.declare("the forge", c.entry);
            // Reached only when nothing was thrown, so a case that expects a refusal fails here.
            EXPECT_EQ(c.error, "") << "taken";
            ASSERT_NE(town.entry(c.entry.control), nullptr);
            EXPECT_EQ(town.entry(c.entry.control)->module, c.entry.module);
            EXPECT_EQ(town.declaredBy(c.entry.control), "the forge");
        } catch (const std::logic_error& e) {
            // The whole message is compared, so a change of wording must be made in the cases too.
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

}  // namespace
