#pragma once
// The base of the main window tests: a home folder of the test's own, with
// HOME and XDG_CONFIG_HOME pointing into it and the application's settings
// folder made, and preferences at their defaults without a remembered window
// place, folder marking or camera handling. Everything is put back afterwards.

#include "core/appinit.h"
#include "core/globals.h"
#include "support/scopedenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace fixture {

class WindowTestHome : public ::testing::Test {
protected:
    // Derived set-ups call this first and return on HasFatalFailure().
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        homeEnv_.emplace("HOME", QFile::encodeName(home_.path()));
        configEnv_.emplace("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        AppInit::InitColor();
        AppInit::InitPref(Qt::blue);
        gPref[prefWinLeft] = gPref[prefWinTop] = gPref[prefWinWidth] = gPref[prefWinHeight] = 0;
        gPref[prefMarkGxFolder] = 0;
        gPref[prefCamAutoSelect] = 0;
        gPref[prefCamEject] = 0;
        ASSERT_TRUE(QDir().mkpath(home_.filePath("config/Zizuvarore")));
    }

    QString homePath(const QString& rel) const { return home_.filePath(rel); }
    // The pictures' folder on the desktop, for the tests that make it.
    QString shots() const { return homePath("Desktop/Shots"); }

    // The window deletes itself on close; a window left over would leak
    // into the next test.
    static void closeWindow(QWidget* w)
    {
        QPointer<QWidget> guard(w);
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
    }

private:
    ScopedPrefs prefs_;
    QTemporaryDir home_;
    std::optional<ScopedEnv> homeEnv_;
    std::optional<ScopedEnv> configEnv_;
};

} // namespace fixture
