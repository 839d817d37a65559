/*
 * Builds the five print commands on the window and forwards them to a child PrintSetting that
 * holds the print list, once InitPrintSetting has made it. Until then every command and query
 * returns without effect. The print services are made on first need by either InitPrintSetting or
 * setPrintDialogs, and are attached to the print object so its dialogs and alerts show over the
 * window. After each change of the list, stateChanged is emitted so the window can refresh
 * commands and badges.
 */
#include "mainwindow/printcontroller.h"

#include "app/commandbinding.h"
#include "browser/gridselection.h"
#include "browser/thumblistmodel.h"
#include "platform/standardfolders.h"
#include "print/printplatform.h"
#include "print/printsetting.h"
#include "printui/printservices.h"
#include "printui/printsettingdlg.h"
#include "printui/printsheet.h"

#include <QAction>

PrintController::PrintController(ThumbListModel& model, QWidget& window, QObject* parent)
    : QObject(parent), model_(model), window_(window)
{
    // Each command is bound to its menu item name and to the window; the lambdas reach print_ only
    // through the methods below, which check it first.
    pageSetup_ = own("FilePageSetup", [this] { PrintSetup(); });
    printSetup_ = own("FilePrintSetup", [this] { ShowPanel(); });
    printCommand_ = own("FilePrint", [this] { PrintImage(); });
    add_ = own("ThmbAdd", [this] { AddPrintItem(); });
    remove_ = own("ThmbRemove", [this] { RemovePrintItem(); });
}

PrintController::~PrintController() = default;

QAction* PrintController::own(const char* menuItem, std::function<void()> command)
{
    return Commands::create(QString::fromLatin1(menuItem), this, &window_, std::move(command));
}

void PrintController::InitPrintSetting()
{
    // A second call keeps the first object and its list.
    if (print_)
        return;
    print_ = new PrintSetting(this);
    // Services made earlier by setPrintDialogs are kept, so replacement dialogs set before this
    // call stay in use.
    if (!services_)
        services_ = std::make_unique<PrintServices>(&window_);
    services_->attach(*print_);
    // The folder is set before InitApp so the page setup is read from it.
    print_->setPreferencesFolder(Platform::preferencesFolder());
    print_->InitApp();
    connect(print_, &PrintSetting::commandStatesChanged, this, &PrintController::stateChanged);
    // Emitted once so the window recomputes its commands now that they can act.
    emit stateChanged();
}

namespace {
// Takes the page setup's own report of a lost file at the quit, so that the
// quit's one alert names it with the other settings.
class QuitAlerts : public PrintAlerts {
public:
    void caution(bool, const QString&, const QString&) override { reported = true; }
    bool ask(const QString&, const QString&, const QString&, const QString&) override
    {
        return false;
    }
    bool reported = false;
};
} // namespace

bool PrintController::ClosePrintSetting()
{
    // Nothing was opened, so nothing can be lost.
    if (!print_)
        return true;
    QuitAlerts quit;
    // While closing, the print object's alerts go to quit, which records any caution and declines
    // every question, so no alert reaches the user here.
    print_->setPlatform(nullptr, &quit);
    print_->CloseApp();
    // Reattaching the services puts the window's platform back after the close.
    services_->attach(*print_);
    // A caution during the close means the page setup file was not kept.
    return !quit.reported;
}

void PrintController::AddPrintItem()
{
    // A locked model leaves the list untouched and emits nothing.
    if (!print_ || model_.locked())
        return;
    for (const int i : model_.targets())
        print_->AddPrintItemSingle(*model_.item(i));
    emit stateChanged();
}

void PrintController::RemovePrintItem()
{
    if (!print_ || model_.locked())
        return;
    for (const int i : model_.targets())
        print_->RemovePrintItemSingle(model_.item(i)->path);
    emit stateChanged();
}

QSet<QString> PrintController::listedPaths() const
{
    return print_ ? print_->listedPaths() : QSet<QString>();
}

int PrintController::GetPrintStat() const
{
    const PrintSetting* print = print_;
    // With no print object the predicate is false for every path.
    return GridSelection::GetPrintStat(model_.items(), [print](const QString& path) {
        return print && print->GetPrintItem(path) >= 0;
    });
}

void PrintController::setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs)
{
    if (!services_)
        services_ = std::make_unique<PrintServices>(&window_);
    services_->setDialogs(std::move(dialogs));
}

void PrintController::PrintSetup()
{
    if (print_)
        print_->PrintSetup();
}

// Printing changes neither the list nor its confirmation.
void PrintController::PrintImage()
{
    if (print_)
        print_->PrintImage();
}

void PrintController::ShowPanel()
{
    if (!print_)
        return;
    PrintSetting* print = print_;
    // Asks for a page setup when there is none yet.
    const auto hasPageSetup = [print] { return print->GetMargin(); };
    PrintSettingDlg* sheet = PrintSheet::ShowPanel(*print, &window_, hasPageSetup);
    // No sheet was shown, so nothing can have changed.
    if (!sheet)
        return;
    // Rows deleted in the sheet take their print badges with them.
    connect(sheet, &QDialog::finished, this, &PrintController::stateChanged);
}
