// The summary page: what a photographer looks for first, as readable texts
// (the value texts shared with the plain-text blocks).
#include "exif/exiftabs.h"

#include "exif/exiftabrow.h"
#include "exif/exiftexts.h"

namespace ExifTabs {

using namespace ExifTexts;

// Builds the summary rows from IFD0, the Exif sub-directory and the GPS directory: always these 22
// rows in this fixed order, which reserve(22) matches. Each value is an optional text from
// ExifTexts, absent when its key or key pair is missing.
Rows SelFileExif21(const ExifDict& ifd0, const ExifDict& ifde, const ExifDict& ifdg)
{
    Rows rows;
    rows.reserve(22);
    addRow(rows, u"タイトル", storedText(ifd0, QStringLiteral("ImageDescription")));
    addRow(rows, u"メーカー", storedText(ifd0, QStringLiteral("Make")));
    addRow(rows, u"モデル", storedText(ifd0, QStringLiteral("Model")));
    addRow(rows, u"ソフトウェア", storedText(ifd0, QStringLiteral("Software")));
    addRow(rows, u"撮影日時", shootingDateText(ifd0, ifde));
    addRow(rows, u"x 解像度", quotientText(ifd0, QStringLiteral("XResolution"), wholeQuotientText));
    addRow(rows, u"y 解像度", quotientText(ifd0, QStringLiteral("YResolution"), wholeQuotientText));
    addRow(rows, u"Fナンバー", decorated(u"F ", quotientText(ifde, QStringLiteral("FNumber"), fNumberText)));
    // MaxApertureValue is an APEX number, converted to an f-number before "F " is added. The fixed
    // text from a bad quotient gets no prefix.
    addRow(rows, u"レンズ最小Ｆ値",
           decorated(u"F ", quotientText(ifde, QStringLiteral("MaxApertureValue"), maxApertureText)));
    addRow(rows, u"露出時間", quotientText(ifde, QStringLiteral("ExposureTime"), exposureTimeText));
    addRow(rows, u"露出補正値", quotientText(ifde, QStringLiteral("ExposureBiasValue"), exposureBiasText));
    addRow(rows, u"露出プログラム", codeText(ifde, QStringLiteral("ExposureProgram"), exposureProgramText));
    addRow(rows, u"フラッシュ", codeText(ifde, QStringLiteral("Flash"), flashText));
    addRow(rows, u"画像サイズ", pixelSizeOf(ifde));
    // The value is floored, so 5/2 bits per pixel shows "2".
    addRow(rows, u"画質モード", quotientText(ifde, QStringLiteral("CompressedBitsPerPixel"), floorQuotientText));
    addRow(rows, u"レンズ焦点距離", quotientText(ifde, QStringLiteral("FocalLength"), focalLengthText));
    addRow(rows, u"測光方式", codeText(ifde, QStringLiteral("MeteringMode"), meteringModeText));
    addRow(rows, u"光源", codeText(ifde, QStringLiteral("LightSource"), lightSourceText));
    // This shows the first of several ISO values, not "**" as in the listings.
    addRow(rows, u"ISO感度", isoFirstText(ifde));
    // The GPS rows show the values stored under these keys as they are, without the rational
    // formatting used above.
    addRow(rows, u"緯度", storedText(ifdg, QStringLiteral("Latitude")));
    addRow(rows, u"経度", storedText(ifdg, QStringLiteral("Longitude")));
    addRow(rows, u"高度", storedText(ifdg, QStringLiteral("Altitude")));
    return rows;
}

} // namespace ExifTabs
