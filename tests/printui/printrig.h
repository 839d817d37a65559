#pragma once
// A print setting on Qt's own printing whose dialogs answer as the test's
// fakes say, with the page already set up through them.

#include "print/fakeprintplatform.h"
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "printui/qtprintplatform.h"

struct PrintRig {
    explicit PrintRig(FakePrintDialogs& dialogs) : platform(dialogs, alerts, nullptr)
    {
        ps.setPlatform(&platform, &alerts);
        ps.InitApp();
        ps.PrintSetup();
    }
    PrintRig(const PrintRig&) = delete;
    PrintRig& operator=(const PrintRig&) = delete;

    FakePrintAlerts alerts;
    QtPrintPlatform platform;
    PrintSetting ps;
};
