#include "exif/exifinfotext.h"

#include "exif/exiftexts.h"
#include "exif/numberformat.h"

namespace ExifInfoText {

using namespace ExifTexts;

namespace {

// A summary line has no label.
void addLine(QString& block, const std::optional<QString>& value)
{
    appendLine(block, {}, value);
}

template <typename Render>
std::optional<QString> quotient(const ExifDict& dict, const QString& name, Render render)
{
    const auto r = storedRational(dict, name);
    return r ? std::optional<QString>(render(*r)) : std::nullopt;
}

template <typename Render>
std::optional<QString> code(const ExifDict& dict, const QString& key, Render render)
{
    return dict.hasKey(key) ? std::optional<QString>(render(dict.intValue(key))) : std::nullopt;
}

// A value without a number reads the fixed text alone, as on every other line.
std::optional<QString> decorated(QStringView prefix, const std::optional<QString>& value, QStringView suffix = {})
{
    if (!value || *value == kNonFiniteText)
        return value;
    return prefix.toString() + *value + suffix.toString();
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

QString dateBlock(const ExifDict& ifd0)
{
    QString block;
    const auto date = storedText(ifd0, QStringLiteral("DateTime"));
    addLine(block, date ? std::optional<QString>(dateText(*date)) : std::nullopt);
    addLine(block, decorated({}, quotient(ifd0, QStringLiteral("XResolution"), wholeQuotientText), u" DPI"));
    addLine(block, decorated({}, quotient(ifd0, QStringLiteral("YResolution"), wholeQuotientText), u" DPI"));
    return block;
}

QString exposureBlock(const ExifDict& ifde)
{
    QString block;
    addLine(block, decorated(u"f ", quotient(ifde, QStringLiteral("FNumber"), fNumberText)));
    addLine(block, decorated(u"f ", quotient(ifde, QStringLiteral("MaxApertureValue"), maxApertureText)));
    addLine(block, quotient(ifde, QStringLiteral("ExposureTime"), exposureTimeText));
    addLine(block, quotient(ifde, QStringLiteral("ExposureBiasValue"), exposureBiasText));
    addLine(block, code(ifde, QStringLiteral("ExposureProgram"), exposureProgramText));
    addLine(block, code(ifde, QStringLiteral("Flash"), flashText));
    return block;
}

QString imageBlock(const ExifDict& ifde)
{
    QString block;
    const QString width = QStringLiteral("PixelXDimension");
    const QString height = QStringLiteral("PixelYDimension");
    addLine(block, ifde.hasKey(width) && ifde.hasKey(height)
                       ? std::optional<QString>(pixelSizeText(ifde.value(width), ifde.value(height)))
                       : std::nullopt);
    addLine(block, quotient(ifde, QStringLiteral("CompressedBitsPerPixel"), floorQuotientText));
    addLine(block, quotient(ifde, QStringLiteral("FocalLength"), focalLengthText));
    addLine(block, code(ifde, QStringLiteral("MeteringMode"), meteringModeText));
    addLine(block, code(ifde, QStringLiteral("LightSource"), lightSourceText));
    addLine(block, isoSpeedText(ifde));
    return block;
}

} // namespace ExifInfoText
