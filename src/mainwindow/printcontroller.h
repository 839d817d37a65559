#pragma once
// Printing as the main window reaches it: the print settings object with
// the print list, and the print commands.
//
// Owns `PrintSetting` (the print list, the print preferences and the
// confirmation flag) and the commands "FilePageSetup" (toolbar 601),
// "FilePrintSetup" (607), "FilePrint" (608), "ThmbAdd" (605) and
// "ThmbRemove" (606). Adding and removing act on the thumbnail model's
// targets (the current item, or every selected one).
//
// PrintSetup runs the page setup, ShowPanel opens the print settings sheet,
// window-modal on the main window, once a page setup exists (asking for one
// when there is none), and PrintImage prints the confirmed entries. Printers,
// dialogs and alerts are Qt's, through the print services. After a change
// of the list or of the confirmation, emit stateChanged
// (PrintSetting::commandStatesChanged is forwarded; the window then
// recomputes its commands and repaints badges).

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class PrintDialogs;
class PrintServices;
class PrintSetting;
class QAction;
class QWidget;
class ThumbListModel;

class PrintController : public QObject {
    Q_OBJECT
public:
    // Dialogs show over window; the list is filled from model.
    PrintController(ThumbListModel& model, QWidget& window, QObject* parent = nullptr);
    ~PrintController() override;

    // The print settings object (`pPrintSetting`), made when the window opens.
    PrintSetting* printSetting() const { return print_; }
    // Made when the window opens: the page setup is read then and written
    // when it closes.
    void InitPrintSetting();
    // Writes the page-setup file; false when it could not be kept. The
    // window's quit names it in its one alert.
    bool ClosePrintSetting();
    // Replaces Qt's page-setup and print dialogs (tests answer them).
    void setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs);

    QAction* pageSetupAction() const { return pageSetup_; }
    QAction* printSetupAction() const { return printSetup_; }
    QAction* printAction() const { return printCommand_; }
    QAction* addAction() const { return add_; }
    QAction* removeAction() const { return remove_; }

    // The list commands on the model's targets; nothing while the model is
    // locked by a job.
    void AddPrintItem();
    void RemovePrintItem();

    // Seams: page setup, the print settings sheet, printing.
    void PrintSetup();
    void ShowPanel();
    void PrintImage();

    // Paths on the print list, for the grid's badges.
    QSet<QString> listedPaths() const;
    // -1 nothing selected, 0 none of the selection listed, 1 all, 2 some.
    int GetPrintStat() const;

signals:
    // The print list or its confirmation changed.
    void stateChanged();

private:
    QAction* own(const char* menuItem, std::function<void()> command);

    ThumbListModel& model_;
    QWidget& window_;
    PrintSetting* print_ = nullptr;   // child object
    std::unique_ptr<PrintServices> services_;
    QAction* pageSetup_ = nullptr;
    QAction* printSetup_ = nullptr;
    QAction* printCommand_ = nullptr;
    QAction* add_ = nullptr;
    QAction* remove_ = nullptr;
};
