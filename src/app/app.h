#pragma once
// The application object: start-up, shut-down and the application's own
// menu commands. One instance lives for the whole run.

#include <QApplication>
#include <QString>

class QMenuBar;
class QAction;

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object (the accessor other subsystems use).
    static App* instance();

    // Start-up and shut-down.
    void Event_Open();                              // runs InitApp
    void Event_OpenDocument(const QString& path);   // a folder given on the command line
    void CloseApp();                                // writes the preferences file

    // Application menu commands.
    bool _ApplicationAbout_Action();
    bool _EditPref_Action();
    bool _HelpHelpbook_Action();
    bool _HelpHome_Action();
    bool _HelpReadme_Action();
    bool _WinWindow1_Action();
    void ShowPrefDlg();

    // The window that _WinWindow1_Action brings to the front; the main
    // window registers itself so that this library does not depend on it.
    void setMainWindow(QWidget* w) { mainWindow_ = w; }
    QWidget* mainWindow() const { return mainWindow_; }

private:
    void InitApp();
    void GetOSver();
    void InitVal();
    void InitColor();
    void InitColorTxt();
    void InitPref();
    void InitMenu();
    void LoadPref();
    void SavePref();
    void GenAboutPanel();
    void ConnectHP();
    void TNextract(const QString& folder);

    QWidget* mainWindow_ = nullptr;
};
