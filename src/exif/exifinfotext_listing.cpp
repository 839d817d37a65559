/*
 * Turns a row table into "Name=value" lines, one per row in table order, so a listing has as many
 * lines as its table has rows whatever the dictionary holds; the two listings differ only in the
 * table they pass.
 */
#include "exif/exifinfotext.h"

#include "exif/exiftexts.h"
#include "exif/taglisting.h"

#include <span>

namespace ExifInfoText {

using namespace ExifTexts;
using TagListing::Row;

namespace {

QString listing(const ExifDict& dict, std::span<const Row> rows)
{
    QString block;
    for (const Row& row : rows)
        appendLine(block, row.name.toString() + u'=', TagListing::rowValue(dict, row));
    return block;
}

} // namespace

QString mainImageListing(const ExifDict& ifd0) { return listing(ifd0, TagListing::mainImageRows()); }
QString exifListing(const ExifDict& ifde) { return listing(ifde, TagListing::exifRows()); }

} // namespace ExifInfoText
