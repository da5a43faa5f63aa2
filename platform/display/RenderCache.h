#pragma once
// Internal: the off-screen pictures kept for an object: drawn with filters or
// cached as a bitmap, or kept by the stage renderer while it is still.
#include <cairo.h>

#include <optional>

#include "platform/display/Geometry.h"
#include "platform/display/KeptPictures.h"

namespace platform {

struct RenderCache {
    cairo_surface_t* surface = nullptr;  // grows, never shrinks
    int capacityW = 0;
    int capacityH = 0;
    int width = 0;  // the part in use
    int height = 0;
    // What the picture was drawn with: the matrix without its whole-pixel
    // translation, the colour transform (alpha apart), and the picture's place
    // in that matrix's pixel space.
    Matrix key;
    ColorTransform tint;
    double originX = 0;
    double originY = 0;
    bool clamped = false;  // only part of the object was drawn
    bool fixed = false;    // drawn with the object's cache matrix (the key)
    // The object's cache matrix (platform/display/CacheMatrix.h), if any, and
    // how many times the picture has been drawn.
    std::optional<Matrix> cacheMatrix;
    int draws = 0;
    bool valid = false;
    // The stage renderer's picture of the subtree when it is a still
    // container (platform/display/KeptPictures.h).
    KeptPicture kept;
    // Drops the renderer's pictures (the object leaves the stage).
    void dropKept() {
        if (kept.store) kept.store->dropSurface(kept);
    }

    RenderCache() = default;
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;
    ~RenderCache() {
        if (surface) cairo_surface_destroy(surface);
    }
};

}  // namespace platform
