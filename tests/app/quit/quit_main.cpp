// Main of the quit tests: the application object itself, as the program makes
// it, so that closing the main window writes the preferences as at a quit.
#include "app/app.h"
#include "core/filetypes.h"
#include "platform/loosethreads.h"

#include <gtest/gtest.h>

#include <chrono>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FileTypes::_Initialize();
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Workers a test left behind end before the statics they use.
    return Platform::LooseThreads::finish(RUN_ALL_TESTS(), std::chrono::seconds(2));
}
