#include "app/app.h"

#include "app/globals.h"

#include <QFont>

namespace {
App* gApp = nullptr;
}

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    gApp = this;
    setApplicationName(QStringLiteral("Kovara mini"));
    setApplicationVersion(QStringLiteral("4.3.2"));
    setOrganizationName(QStringLiteral("Zizuvarore"));
    // Layout arithmetic throughout assumes a 12-pixel UI font.
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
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

void App::GetOSver() {}
void App::InitVal() {}
void App::InitColor() {}
void App::InitColorTxt() {}
void App::InitPref() {}
void App::LoadPref() {}
void App::SavePref() {}

void App::Event_OpenDocument(const QString& path)
{
    TNextract(path);
}

void App::CloseApp()
{
    SavePref();
}
