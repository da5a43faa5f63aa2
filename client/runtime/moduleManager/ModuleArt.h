#pragma once
// ModuleArt: the art of a module as the module manager loads it.
#include <string_view>

namespace runtime {

// The art of a module (its row in the module catalog).
struct ModuleArt {
    std::string_view path;  // below the resource base, without the movie extension
    bool picture = false;   // full-screen loading picture and the 3000 ms wait
};

}  // namespace runtime
