#pragma once
// A fixture that carries every tag the Exif sub-directory and GPS decoders
// know, so a decode exercises each of their paths once.

#include "support/jpegwriter.h"

fixture::JpegSpec fullSpec(fixture::Order order);
// The same file without the Exif sub-directory and the GPS directory.
fixture::JpegSpec withoutSubDirectories(fixture::Order order);
