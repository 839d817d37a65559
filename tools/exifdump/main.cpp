// exifdump [FILE...]: what the Exif reader decodes, one JSON object per file
// and line, for comparison with independent tools such as exiftool.
// exifdump --text [--raw] FILE...: the six plain-text blocks of each file.
// exifdump --window FILE...: the rows of the Exif window's four pages.
#include "exif/exifgps.h"
#include "jsonout.h"
#include "textdump.h"
#include "windowdump.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// What the command line asked for: the files, and which of the three outputs (JSON, text blocks,
// window rows) to print.
struct Options {
    QStringList files;
    bool text = false;
    bool window = false;
    TextDumpMode textMode = TextDumpMode::Readable;
};

// Starts at 1 to skip the program name. Flags count only before "--"; after it every argument,
// even "--text", is a file name. Any unrecognised argument, such as "-x", is also taken as a file.
// "--raw" sets text mode as well, so "--raw a.jpg" alone gives the raw text dump.
Options parseArgs(const QStringList& args)
{
    Options o;
    bool filesOnly = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!filesOnly && a == QLatin1String("--")) {
            filesOnly = true;
        } else if (!filesOnly && a == QLatin1String("--text")) {
            o.text = true;
        } else if (!filesOnly && a == QLatin1String("--window")) {
            o.window = true;
        } else if (!filesOnly && a == QLatin1String("--raw")) {
            o.text = true;
            o.textMode = TextDumpMode::Raw;
        } else {
            o.files.append(a);
        }
    }
    return o;
}

// Uses a fresh reader of its own, asking for the thumbnail with orientation applied. When reading
// fails it reports 0x0 and rotate 0 instead of the reader's leftover fields.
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

// The four dictionaries are written even when ret is false, so a failed read still gives one
// complete object for that file.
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

// Writes the UTF-8 bytes as they are, then a newline, so each file's object fills exactly one
// line.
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
    // Also reached when only flags were given, since parseArgs then collects no files.
    if (opts.files.isEmpty()) {
        std::fputs("usage: exifdump [--text [--raw] | --window] FILE...\n"
                   "  --text  the six text blocks, line ends as \\n, control characters escaped\n"
                   "  --raw   the text blocks' exact bytes (carriage-return line ends)\n"
                   "  --window  the Exif window's pages: label<TAB>value[<TAB>* when bold]\n",
                   stderr);
        return 2;
    }
    // Window mode is checked first, so it takes precedence when both --window and --text are
    // given.
    if (opts.window) {
        for (const QString& f : opts.files) {
            const QByteArray out = windowDump(f);
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        }
        return 0;
    }
    if (opts.text) {
        // One reader serves every file. textDump sets its path and reads again each time, so the
        // ret checked below belongs to the file just dumped.
        exifGPS reader;
        for (const QString& f : opts.files) {
            const QByteArray out = textDump(reader, f, opts.textMode);
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            // The blocks of an unreadable file are all "--"; say why once.
            if (!reader.ret)
                std::fprintf(stderr, "exifdump: %s: no Exif data read\n", qUtf8Printable(readableText(f)));
        }
        return 0;
    }
    // Default mode: one JSON line per file.
    for (const QString& f : opts.files)
        printLine(jsonLine(f));
    return 0;
}
