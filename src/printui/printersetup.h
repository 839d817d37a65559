#pragma once
// Between Qt's printer and our page-setup text: which printer, which page,
// which margins. The margins are the job's own page layout in points (full
// rectangle less paint rectangle), never device pixels.

#include "print/pagesetuptext.h"
#include "print/printplatform.h"

#include <QStringList>

class QPrinter;

namespace PrinterSetup {

// The printers CUPS offers now; empty when there are none or no server.
QStringList availablePrinters();

// The printer a stored name selects: the name itself when it is available,
// otherwise the default printer; empty means PDF output.
QString choosePrinter(const QString& stored, const QStringList& available, const QString& fallback);

// Points the printer at a printer (or PDF output for an empty name), its
// margins starting at that printer's minimum.
void selectPrinter(QPrinter& printer, const QString& name);

// Applies the text's page, orientation and margins; the printer only when it
// is available (otherwise the default one). False for a text we cannot read.
bool apply(QPrinter& printer, const QByteArray& setupText);

PageSetupText describe(const QPrinter& printer);
PrinterPage page(const QPrinter& printer);

} // namespace PrinterSetup
