#include "core/prefstore.h"

#include "core/globals.h"
#include "core/preffile.h"
#include "platform/standardfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <optional>

namespace PrefStore {

namespace {

// Far above any file this program writes; a bigger file is not ours.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

std::optional<PrefFile::Contents> readFile(const QString& filePath)
{
    const std::optional<QByteArray> data = Platform::readSettingsFile(filePath, kMaxFileSize);
    if (!data)
        return std::nullopt;
    return PrefFile::read(*data);
}

void applyStrings(const QStringList& strings)
{
    for (int i = 0; i < strings.size(); ++i)
        gPrefS[i] = strings[i];
}

// The highest string index that the file writer keeps.
int storedStringMax()
{
    return int(std::clamp<qint64>(PrefFile::parseDecimal(gPrefS[prefsCount]), 0,
                                  Globals::kPrefSMax));
}

} // namespace

qint64 sanitize(int index, qint64 value)
{
    switch (index) {
    // A count of 0 or less would keep only entry 0 at the next quit, and
    // so on at every start: anything outside 1..100 keeps every entry.
    case prefCount:
        return value >= 1 && value <= Globals::kPrefMax ? value : Globals::kPrefMax;
    case prefBkClr:
    case prefSeClr:
    case prefGxClr:
    case 7:
    case prefLsClr:
    case prefPrtCutMarkClr:
        return value & 0xFFFFFF;
    case prefTypeListCount:
        return std::clamp<qint64>(value, 0, Globals::kPrefSMax);
    // Choices: a value that is none of them is the default, wherever it is
    // read (the preferences dialog shows it by this same rule).
    case prefLastPage:
        return value >= 0 && value <= 6 ? value : 0;
    case prefVolumeMode:
        return value >= 0 && value <= 2 ? value : 0;
    case prefPrtResolution:
        return value == 1 ? 1 : 5;
    case prefPrtDefaultArea:
        // A row of the area pop-up: 0..7 portrait, 8 its separator, 9..16
        // landscape.
        return value >= 0 && value <= 16 && value != 8 ? value : 1;
    // On/off preferences become 0 or 1, so that the preferences dialog and
    // every reader agree whatever test they make. Two are on only at
    // exactly 1, as their readers have always taken them.
    case prefKeepExpert:
    case prefPrtCutMarks:
        return value == 1 ? 1 : 0;
    case prefBeep:
    case prefMarkGxFolder:
    case prefExifRotate:
    case prefCamAutoSelect:
    case prefCamEject:
    case prefNoThumb:
    case prefShowExtn:
    case prefPrtKeepSetup:
    case prefPlainImages:
    case prefPrtForceBottom:
    case prefPrtShowFrame:
    case prefPrtAutoRotate:
    case prefPrtNoDialog2nd:
        return value >= 1 ? 1 : 0;
    default:
        return value;
    }
}

bool LoadPref2(const QString& filePath)
{
    const auto contents = readFile(filePath);
    if (!contents)
        return false;
    for (int i = 0; i < contents->numbers.size(); ++i)
        gPref[i] = sanitize(i, contents->numbers[i]);
    applyStrings(contents->strings);
    return true;
}

bool LoadPref1(const QString& filePath)
{
    const auto contents = readFile(filePath);
    if (!contents)
        return false;
    // The legacy numbering kept only these print settings; position -> index.
    static constexpr std::pair<int, int> legacy[] = {
        {3, 63}, {5, 65}, {6, 66}, {7, 67}, {8, 68}, {9, 69}, {11, 71}, {13, 73}, {32, 74},
    };
    for (const auto& [position, index] : legacy) {
        if (position < contents->numbers.size())
            gPref[index] = sanitize(index, contents->numbers[position]);
    }
    applyStrings(contents->strings);
    return true;
}

void LoadPref(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            qWarning("Cannot create the preferences folder %s", qPrintable(folder));
        return;
    }
    const QString pref = dir.filePath(QStringLiteral("pref"));
    const QString pref2 = dir.filePath(QStringLiteral("pref2"));
    if (QFileInfo::exists(pref) && !QFileInfo::exists(pref2))
        LoadPref1(pref);
    else if (QFileInfo::exists(pref2))
        LoadPref2(pref2);
}

bool SavePref(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        qWarning("Cannot create the preferences folder %s", qPrintable(folder));
        return false;
    }
    PrefFile::Contents contents;
    const int numberMax = int(sanitize(prefCount, gPref[prefCount]));
    for (int i = 0; i <= numberMax; ++i)
        contents.numbers.append(gPref[i]);
    const int stringMax = storedStringMax();
    for (int i = 0; i <= stringMax; ++i)
        contents.strings.append(gPrefS[i]);

    const QString path = QDir(folder).filePath(QStringLiteral("pref2"));
    if (!Platform::writeSettingsFile(path, PrefFile::write(contents))) {
        qWarning("Cannot write the preferences file %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace PrefStore
