/*
 * Builds the four summary blocks line by line with no labels, so each block's line count is fixed
 * by its addLine calls: four, three, six and six. Every helper hands over an optional text, and
 * appendLine writes the missing mark for an absent one, so a missing tag never shifts later lines.
 * The order of the calls is the order the header promises; moving one changes what a reader finds
 * at each position.
 */
#include "exif/exifinfotext.h"

#include "exif/exiftexts.h"

namespace ExifInfoText {

using namespace ExifTexts;

namespace {

// A summary line has no label.
void addLine(QString& block, const std::optional<QString>& value)
{
    appendLine(block, {}, value);
}

} // namespace

QString identityBlock(const ExifDict& ifd0)
{
    QString block;
    addLine(block, storedText(ifd0, QStringLiteral("ImageDescription")));
    addLine(block, storedText(ifd0, QStringLiteral("Make")));
    addLine(block, storedText(ifd0, QStringLiteral("Model")));
    addLine(block, storedText(ifd0, QStringLiteral("Software")));
    return block;
}

QString dateBlock(const ExifDict& ifd0, const ExifDict& ifde)
{
    QString block;
    addLine(block, shootingDateText(ifd0, ifde));
    // Resolution is read from IFD0, not the Exif sub-directory, as a whole quotient followed by "
    // DPI"; X and Y each take their own line even when equal.
    addLine(block, decorated({}, quotientText(ifd0, QStringLiteral("XResolution"), wholeQuotientText), u" DPI"));
    addLine(block, decorated({}, quotientText(ifd0, QStringLiteral("YResolution"), wholeQuotientText), u" DPI"));
    return block;
}

QString exposureBlock(const ExifDict& ifde)
{
    QString block;
    // Both aperture lines carry the "f " prefix, so the FNumber line and the MaxApertureValue line
    // look alike and are told apart only by position.
    addLine(block, decorated(u"f ", quotientText(ifde, QStringLiteral("FNumber"), fNumberText)));
    addLine(block, decorated(u"f ", quotientText(ifde, QStringLiteral("MaxApertureValue"), maxApertureText)));
    addLine(block, quotientText(ifde, QStringLiteral("ExposureTime"), exposureTimeText));
    addLine(block, quotientText(ifde, QStringLiteral("ExposureBiasValue"), exposureBiasText));
    addLine(block, codeText(ifde, QStringLiteral("ExposureProgram"), exposureProgramText));
    addLine(block, codeText(ifde, QStringLiteral("Flash"), flashText));
    return block;
}

QString imageBlock(const ExifDict& ifde)
{
    QString block;
    addLine(block, pixelSizeOf(ifde));
    addLine(block, quotientText(ifde, QStringLiteral("CompressedBitsPerPixel"), floorQuotientText));
    addLine(block, quotientText(ifde, QStringLiteral("FocalLength"), focalLengthText));
    addLine(block, codeText(ifde, QStringLiteral("MeteringMode"), meteringModeText));
    addLine(block, codeText(ifde, QStringLiteral("LightSource"), lightSourceText));
    // Only the first of several ISO values is shown, keeping this block at six lines.
    addLine(block, isoFirstText(ifde));
    return block;
}

} // namespace ExifInfoText
