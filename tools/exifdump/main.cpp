// exifdump [FILE...]: what the Exif reader decodes, one JSON object per file
// and line, for comparison with independent tools such as exiftool.
#include "exif/exifgps.h"
#include "jsonout.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

struct Options {
    QStringList files;
};

Options parseArgs(const QStringList& args)
{
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i)
        o.files.append(args[i]);
    return o;
}

QString thumbnailJson(const QString& path)
{
    exifGPS r;
    r.Orientation = true;
    r.NoThumb = false;
    r.fitem = path;
    r.GetThumbNail();
    const QSize size = r.ret ? r.Thumbnail.size() : QSize(0, 0);
    return QStringLiteral("{\"ret\": %1, \"width\": %2, \"height\": %3, \"rotate\": %4}")
        .arg(r.ret ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(size.width())
        .arg(size.height())
        .arg(r.ret ? r.Rotate : 0);
}

QString jsonLine(const QString& path)
{
    exifGPS r;
    r.fitem = path;
    r.GetExif();
    return QStringLiteral("{\"file\": %1, \"ret\": %2, \"IFD0\": %3, \"IFD1\": %4, \"IFDe\": %5, "
                          "\"IFDg\": %6, \"thumbnail\": %7}")
        .arg(jsonout::string(path), r.ret ? QStringLiteral("true") : QStringLiteral("false"),
             jsonout::dict(r.IFD0), jsonout::dict(r.IFD1), jsonout::dict(r.IFDe),
             jsonout::dict(r.IFDg), thumbnailJson(path));
}

void printLine(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Options opts = parseArgs(app.arguments());
    if (opts.files.isEmpty()) {
        std::fputs("usage: exifdump FILE...\n", stderr);
        return 2;
    }
    for (const QString& f : opts.files)
        printLine(jsonLine(f));
    return 0;
}
