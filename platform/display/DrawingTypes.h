#pragma once
// The drawing library's handles, declared opaque: display headers name them
// without bringing in the library, so code above the platform neither sees
// nor links it. Only the platform's drawing code includes <cairo.h>.
struct _cairo;
struct _cairo_surface;
struct _cairo_pattern;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;
