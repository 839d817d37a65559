// Plain-text rendering of the decoded Exif data.
#include "exif/exifgps.h"

void exifGPS::GetInfo(QString& s1, QString& s2, QString& s3, QString& s4, QString& s5, QString& s6)
{
    s1 = GetInfo1();
    s2 = GetInfo2();
    s3 = GetInfo3();
    s4 = GetInfo4();
    s5 = GetInfo5();
    s6 = GetInfo6();
}

QString exifGPS::GetInfo1() { return {}; }
QString exifGPS::GetInfo2() { return {}; }
QString exifGPS::GetInfo3() { return {}; }
QString exifGPS::GetInfo4() { return {}; }
QString exifGPS::GetInfo5() { return {}; }
QString exifGPS::GetInfo6() { return {}; }
