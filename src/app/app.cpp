/*
 * Implements the application object. The constructor names the application, fixes the UI font
 * size, installs translations and records itself as the one instance that instance() returns.
 * Event_Open runs the start-up steps, most of which hand straight to AppInit, Preferences or
 * PrefStore with values from the platform layer. CloseApp writes the preferences back. Paths given
 * at launch are filtered through gFileMatch, and each one it accepts has its thumbnails extracted
 * before every window closes and the application quits.
 */
#include "app/app.h"

#include "app/qttranslations.h"
#include "core/appinit.h"
#include "core/filenames.h"
#include "core/preferences.h"
#include "core/prefstore.h"
#include "platform/osversion.h"
#include "platform/standardfolders.h"

#include <QFont>
#include <QPalette>

namespace {
// Set by the constructor and cleared by the destructor, so instance() gives nullptr before
// construction and after destruction.
App* gApp = nullptr;
}

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    gApp = this;
    setApplicationName(QStringLiteral("Kovara mini"));
    setApplicationVersion(QString::fromLatin1(kShortVersion));
    setOrganizationName(QStringLiteral("Zizuvarore"));
    // Layout arithmetic throughout assumes a 12-pixel UI font.
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    QtTranslations::install(*this);
}

App::~App()
{
    gApp = nullptr;
}

App* App::instance()
{
    return gApp;
}

void App::Event_Open()
{
    InitApp();
}

// The order carries data: InitPref reads the palette, LoadPref overrides InitPref.
void App::InitApp()
{
    GetOSver();
    InitVal();
    InitColor();
    InitColorTxt();
    InitMenu();
    InitPref();
    LoadPref();
}

void App::GetOSver()
{
    AppInit::GetOSver(Platform::osProductVersion());
}

void App::InitVal()
{
    AppInit::InitVal();
}

void App::InitColor()
{
    AppInit::InitColor();
}

void App::InitColorTxt()
{
    AppInit::InitColorTxt();
}

void App::InitPref()
{
    // The defaults take the active highlight colour, so the palette must be settled before this
    // runs.
    Preferences::instance().setDefaults(palette().color(QPalette::Active, QPalette::Highlight));
}

void App::LoadPref()
{
    Preferences::instance().load(Platform::preferencesFolder());
}

void App::LoadPref1(const QString& filePath)
{
    PrefStore::LoadPref1(filePath);
}

void App::LoadPref2(const QString& filePath)
{
    PrefStore::LoadPref2(filePath);
}

bool App::SavePref()
{
    return Preferences::instance().save(Platform::preferencesFolder());
}

void App::Event_OpenDocument(const QString& path)
{
    openDocuments({path});
}

void App::openDocuments(const QStringList& paths)
{
    for (const QString& path : paths) {
        // Paths that gFileMatch rejects are skipped without any message.
        if (Globals::gFileMatch(path, QStringLiteral("MACS"), QStringLiteral("fold")))
            TNextract(path);
    }
    // Runs once after the whole list, even when the list is empty or no path matched.
    quitAfterDocuments();
}

// Quitting goes through the main window's close, which writes the preferences.
void App::quitAfterDocuments()
{
    closeAllWindows();
    quit();
}

bool App::CloseApp()
{
    // Passes on the save result, so a caller can tell that the preferences were not written.
    return SavePref();
}
