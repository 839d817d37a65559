#pragma once
// What printing needs of the printing system and of the user, as interfaces:
// the application supplies Qt's printers and dialogs, tests supply fakes.

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;

// A printer setup as the platform reports it, in points.
struct PrinterPage {
    QByteArray setupText;   // the page setup, opaque to everything but the platform
    QSizeF paper;
    QRectF printable;       // measured from the paper's top-left corner
    bool landscape = false;
};

// One single-page job. The painter's origin is the printable area's top-left
// corner and its unit one dot at the job's resolution.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual QPainter* painter() = 0;
    // Ends the job and hands it to the printer; false when that failed.
    virtual bool finish() = 0;
};

// What opening a job gave: the job, or why there is none.
struct OpenedJob {
    std::unique_ptr<PrintJob> job;
    // Without a job: true when the user cancelled the print dialog (or was
    // told there why the chosen settings cannot print), false when the job
    // could not start (no printer, no output file).
    bool cancelled = false;
};

// One run of the print command: a job opened without asking reuses the
// printer settings of the last dialog the user accepted in this run.
class PrintRun {
public:
    virtual ~PrintRun() = default;
    // The title names the job in the printer's queue.
    virtual OpenedJob open(const QByteArray& setupText, int factor, bool ask, const QString& title) = 0;
};

class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;
    // False when not even a fresh printer setup can be made.
    virtual bool printerAvailable() = 0;
    // The page-setup dialog opened on the given setup (empty: the default);
    // nothing when the user cancelled it.
    virtual std::optional<PrinterPage> runPageSetup(const QByteArray& setupText) = 0;
    // The setup the text describes, on the printers present now; nothing
    // when the text cannot be read.
    virtual std::optional<PrinterPage> restore(const QByteArray& setupText) = 0;
    virtual std::unique_ptr<PrintRun> startRun() = 0;
};

// The caution alerts printing shows.
class PrintAlerts {
public:
    virtual ~PrintAlerts() = default;
    // A one-button "OK" alert, modal on the main window or, without it, on
    // the whole application.
    virtual void caution(bool onWindow, const QString& message, const QString& explanation) = 0;
    // Two buttons; true for the action button.
    virtual bool ask(const QString& action, const QString& cancel, const QString& message,
                     const QString& explanation) = 0;
};
