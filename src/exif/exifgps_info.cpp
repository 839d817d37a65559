// Plain-text rendering of the decoded Exif data: six blocks built from IFD0
// and IFDe by the pure functions of ExifInfoText.
#include "exif/exifgps.h"

#include "exif/exifinfotext.h"

#include <utility>

void exifGPS::GetInfo(QString& s1, QString& s2, QString& s3, QString& s4, QString& s5, QString& s6) const
{
    // Built first and handed over together, so the arguments never hold a
    // mix of old and new blocks.
    QString b1 = GetInfo1();
    QString b2 = GetInfo2();
    QString b3 = GetInfo3();
    QString b4 = GetInfo4();
    QString b5 = GetInfo5();
    QString b6 = GetInfo6();
    s1 = std::move(b1);
    s2 = std::move(b2);
    s3 = std::move(b3);
    s4 = std::move(b4);
    s5 = std::move(b5);
    s6 = std::move(b6);
}

QString exifGPS::GetInfo1() const { return ExifInfoText::identityBlock(IFD0); }
QString exifGPS::GetInfo2() const { return ExifInfoText::dateBlock(IFD0, IFDe); }
QString exifGPS::GetInfo3() const { return ExifInfoText::exposureBlock(IFDe); }
QString exifGPS::GetInfo4() const { return ExifInfoText::imageBlock(IFDe); }
QString exifGPS::GetInfo5() const { return ExifInfoText::mainImageListing(IFD0); }
QString exifGPS::GetInfo6() const { return ExifInfoText::exifListing(IFDe); }
