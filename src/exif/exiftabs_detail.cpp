// The main-image and Exif sub-directory pages: every tag in its own row,
// values as stored (codes as numbers, rationals as "A/B"), by the same row
// tables as the "Tag=value" text blocks.
#include "exif/exiftabs.h"

#include "exif/exiftabrow.h"
#include "exif/taglisting.h"

namespace ExifTabs {

using TagListing::Shown;

namespace {

void addListingRow(Rows& rows, const ExifDict& dict, const TagListing::Row& row, QStringView label)
{
    addRow(rows, label, TagListing::rowValue(dict, row));
}

void addValueRows(Rows& rows, const ExifDict& dict, std::initializer_list<QStringView> keys)
{
    for (const QStringView key : keys)
        addListingRow(rows, dict, {key, Shown::Value}, key);
}

} // namespace

Rows SelFileExif22(const ExifDict& ifd0)
{
    Rows rows;
    for (const TagListing::Row& row : TagListing::mainImageRows())
        addListingRow(rows, ifd0, row, row.name);
    return rows;
}

// The listing's rows, with the subject area and location one key per row
// and the ISO row named after the key that holds several values.
Rows SelFileExif23(const ExifDict& ifde)
{
    Rows rows;
    for (const TagListing::Row& row : TagListing::exifRows()) {
        switch (row.shown) {
        case Shown::SubjectArea:
            addValueRows(rows, ifde, {u"SubjectAreaX", u"SubjectAreaY", u"SubjectAreaW", u"SubjectAreaH",
                                      u"SubjectAreaD"});
            break;
        case Shown::SubjectLocation:
            addValueRows(rows, ifde, {u"SubjectLocationX", u"SubjectLocationY"});
            break;
        case Shown::Iso:
            addListingRow(rows, ifde, row, u"ISOSpeedRatingsM");
            break;
        default:
            addListingRow(rows, ifde, row, row.name);
            break;
        }
    }
    return rows;
}

} // namespace ExifTabs
