/*
 * Helpers behind thumbnail export. batchNames derives unique output names, encodeJpeg produces the
 * bytes, and writeNew creates files exclusively. replaceExisting overwrites only when the caller
 * agreed. Originals resolves protected paths lazily through one shared set of folder listings.
 */
#include "core/thumbfiles.h"

#include "core/filenames.h"
#include "platform/standardfolders.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace ThumbFiles {

QString exportName(const QString& fname)
{
    QString body;
    QString extension;
    Globals::gExtractBodyAndExtn(fname, body, extension);
    return body + QStringLiteral(".jpg");
}

QStringList batchNames(const QStringList& fnames)
{
    QStringList primary;
    for (const QString& f : fnames)
        primary << exportName(f);
    // Holds every primary name, including those not reached yet, so a suffix never takes a name
    // another picture would get itself.
    const QSet<QString> anyPrimary(primary.begin(), primary.end());

    QStringList out;
    QSet<QString> used;
    for (const QString& name : primary) {
        QString chosen = name;
        if (used.contains(chosen)) {
            // exportName always appends ".jpg", so the four chopped characters are exactly that
            // suffix.
            const QString body = name.chopped(4);   // without ".jpg"
            for (int n = 2;; ++n) {
                chosen = QStringLiteral("%1 (%2).jpg").arg(body).arg(n);
                // With primaries a.jpg, a.jpg and a (2).jpg, the second a.jpg skips "a (2).jpg"
                // because it is a primary and gets "a (3).jpg".
                if (!used.contains(chosen) && !anyPrimary.contains(chosen))
                    break;
            }
        }
        used.insert(chosen);
        out << chosen;
    }
    return out;
}

QByteArray encodeJpeg(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(picture))
        return {};
    return data;
}

WriteResult writeNew(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // NewOnly creates exclusively: it fails on any existing name, a dangling
    // link included, so nothing is ever written through a link.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QFileInfo fi(path);
        // exists() is false for a dangling link, so isSymLink is needed to report it as Exists.
        return fi.exists() || fi.isSymLink() ? WriteResult::Exists : WriteResult::Failed;
    }
    const bool ok = f.write(data) == data.size() && f.flush();
    f.close();
    if (!ok) {
        // Drops the partly written file so a failed write leaves nothing behind.
        f.remove();
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

bool replaceExisting(const QString& path, const QByteArray& data)
{
    return QFileInfo(path).isFile() && Platform::writeUserFile(path, data);
}

bool sameFile(const QString& a, const QString& b)
{
    return Platform::sameEntry(a, b);
}

bool Originals::contains(const QString& target) const
{
    if (paths_.isEmpty())
        return false;
    // The reached set is built on the first call only, then reused; the empty string is removed so
    // paths that resolve to nothing never match.
    if (!reached_) {
        reached_.emplace();
        for (const QString& path : paths_)
            reached_->insert(names_.reachedPath(path));
        reached_->remove(QString());
    }
    const QString reached = names_.reachedPath(target);
    return !reached.isEmpty() && reached_->contains(reached);
}

} // namespace ThumbFiles
