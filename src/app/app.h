#pragma once
// The application object: start-up, shut-down and the application's own
// menu commands. One instance lives for the whole run.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMenuBar;
class QAction;

class App : public QApplication {
    Q_OBJECT
public:
    // Version data.
    static constexpr int kMajorVersion = 4;
    static constexpr int kMinorVersion = 3;
    static constexpr int kBugVersion = 2;
    static constexpr int kNonReleaseVersion = 0;
    static constexpr int kStageCode = 3;   // final
    static constexpr const char* kShortVersion = "4.3.2";
    static constexpr const char* kPackageInfo = "Kovara mini 4.3.2";

    App(int& argc, char** argv);
    ~App() override;

    // The running application object (the accessor other subsystems use).
    static App* instance();

    // Start-up and shut-down.
    void Event_Open();                              // runs InitApp
    void Event_OpenDocument(const QString& path);   // a folder given on the command line
    // Several documents at once: each folder gets its thumbnails extracted,
    // then the application quits once.
    void openDocuments(const QStringList& paths);
    bool CloseApp();   // writes the preferences file; false when that failed

    // Application menu commands.
    bool _ApplicationAbout_Action();
    bool _HelpHelpbook_Action();
    bool _HelpHome_Action();
    bool _HelpReadme_Action();
    bool _WinWindow1_Action();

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
    void LoadPref1(const QString& filePath);
    void LoadPref2(const QString& filePath);
    bool SavePref();
    void GenAboutPanel();
    void ConnectHP();
    void TNextract(const QString& folder);
    void quitAfterDocuments();

    QPointer<QWidget> mainWindow_;
};
