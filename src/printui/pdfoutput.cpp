#include "printui/pdfoutput.h"

#include "core/thumbfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// "startxref", the table's offset and "%%EOF" fit in the file's last bytes.
constexpr qint64 kTailBytes = 1024;
// A table entry: ten digits of offset, five of generation, its type, the
// line end.
constexpr qint64 kEntryBytes = 20;

// The table's offset from the file's tail; -1 when the tail is not there.
qint64 crossReferenceOffset(QFile& file)
{
    const qint64 size = file.size();
    const qint64 start = qMax<qint64>(0, size - kTailBytes);
    if (!file.seek(start))
        return -1;
    const QByteArray tail = file.read(size - start).trimmed();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (!tail.endsWith("%%EOF") || at < 0)
        return -1;
    bool ok = false;
    const qint64 offset = tail.sliced(at + 9, tail.size() - 5 - at - 9).trimmed().toLongLong(&ok);
    return ok && offset < size ? offset : -1;
}

bool objectAt(QFile& file, qint64 offset, qint64 number, int generation)
{
    const QByteArray head = QByteArray::number(number) + ' ' + QByteArray::number(generation) + " obj";
    return offset >= 0 && offset < file.size() && file.seek(offset) && file.read(head.size()) == head;
}

} // namespace

PdfOutput::PdfOutput(QString target, QString work, bool ownsTarget)
    : target_(std::move(target)), work_(std::move(work)), ownsTarget_(ownsTarget)
{
}

PdfOutput::~PdfOutput()
{
    if (committed_)
        return;
    QFile::remove(work_);
    if (ownsTarget_)
        QFile::remove(target_);
}

std::unique_ptr<PdfOutput> PdfOutput::beside(const QString& target, bool ownsTarget)
{
    const QFileInfo info(target);
    if (target.isEmpty() || info.isDir())
        return nullptr;
    // A link the user chose is printed through, as Qt's writer does: the
    // new file goes beside the file it leads to, and replaces that.
    const QString resolved =
        info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QDir dir = QFileInfo(resolved).absoluteDir();
    for (int n = 1;; ++n) {
        const QString work = dir.filePath(QStringLiteral(".kovara-print-%1.pdf").arg(n));
        switch (ThumbFiles::writeNew(work, QByteArray())) {
        case ThumbFiles::WriteResult::Written:
            return std::unique_ptr<PdfOutput>(new PdfOutput(resolved, work, ownsTarget));
        case ThumbFiles::WriteResult::Exists:
            continue;
        case ThumbFiles::WriteResult::Failed:
            if (ownsTarget)
                QFile::remove(target);
            return nullptr;
        }
    }
}

bool PdfOutput::commit()
{
    if (committed_ || !isWhole(work_))
        return false;
    // The replaced file keeps the access the user gave it.
    const QFileInfo earlier(target_);
    if (!ownsTarget_ && earlier.isFile())
        QFile::setPermissions(work_, earlier.permissions());
    if (std::rename(QFile::encodeName(work_).constData(), QFile::encodeName(target_).constData()) != 0)
        return false;
    committed_ = true;
    return true;
}

bool PdfOutput::isWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 table = crossReferenceOffset(file);
    if (table < 0 || !file.seek(table) || file.readLine().trimmed() != "xref")
        return false;
    // One section, as Qt writes it: "first count", then count entries.
    const QList<QByteArray> section = file.readLine().simplified().split(' ');
    bool firstOk = false;
    bool countOk = false;
    const qint64 first = section.value(0).toLongLong(&firstOk);
    const qint64 count = section.value(1).toLongLong(&countOk);
    if (section.size() != 2 || !firstOk || !countOk || first < 0 || count < 1
        || count > (file.size() - file.pos()) / kEntryBytes)
        return false;
    const QByteArray entries = file.read(count * kEntryBytes);
    if (entries.size() != count * kEntryBytes)
        return false;
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray entry = entries.mid(i * kEntryBytes, kEntryBytes);
        if (entry.at(17) != 'n')
            continue;
        bool offsetOk = false;
        bool generationOk = false;
        const qint64 offset = entry.left(10).toLongLong(&offsetOk);
        const int generation = entry.mid(11, 5).toInt(&generationOk);
        if (!offsetOk || !generationOk || !objectAt(file, offset, first + i, generation))
            return false;
    }
    return true;
}
