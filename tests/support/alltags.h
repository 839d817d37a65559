#pragma once
// A file that carries every tag the main-image, Exif sub-directory and GPS
// decoders know, so one decode runs each of their paths; for tests and
// benchmarks.

#include "support/jpegwriter.h"

namespace fixture {

JpegSpec allTagsSpec(Order order);
// The same file without the Exif sub-directory and the GPS directory.
JpegSpec withoutSubDirectories(Order order);

} // namespace fixture
