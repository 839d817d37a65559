#include "platform/desktopopener.h"
#include "support/scopedenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// PATH holds only a folder of ours, where a stand-in xdg-open records its
// argument and exits with the given status, as the real one does when no
// viewer takes the page.
class FakeOpener : public ::testing::Test {
protected:
    void install(int status)
    {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(dir_.filePath(QStringLiteral("arg")))
                     + "'\nexit " + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray argument() const
    {
        QFile f(dir_.filePath(QStringLiteral("arg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    fixture::ScopedEnv path_{"PATH", QFile::encodeName(dir_.path())};
};

TEST_F(FakeOpener, AnOpenerThatGivesUpIsReportedAfterItExits)
{
    for (const int status : {0, 3, 4}) {
        SCOPED_TRACE(status);
        install(status);
        QFile::remove(dir_.filePath(QStringLiteral("arg")));
        bool failed = false;
        // Blanks and Japanese in the name reach the opener as one argument.
        const QString page = dir_.filePath(QStringLiteral("Japanese.lproj/お読み 下さい.html"));
        Platform::openWithDesktop(QUrl::fromLocalFile(page), [&failed] { failed = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return argument() == QFile::encodeName(page); }, 10000));
        if (status != 0)
            EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 10000));
        else
            QTest::qWait(300);
        EXPECT_EQ(failed, status != 0);
    }
}

TEST_F(FakeOpener, NoOpenerAtAllIsReported)
{
    bool failed = false;
    Platform::openWithDesktop(QUrl::fromLocalFile(dir_.filePath(QStringLiteral("help.html"))),
                              [&failed] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 10000));
}

} // namespace
