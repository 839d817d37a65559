// Test main: widget tests need a QApplication; it lives for the whole run.
#include "platform/loosethreads.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <chrono>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Workers a test left behind end before the statics they use.
    return Platform::LooseThreads::finish(RUN_ALL_TESTS(), std::chrono::seconds(2));
}
