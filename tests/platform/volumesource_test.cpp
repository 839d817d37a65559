#include "platform/mounttable.h"
#include "platform/volumesource.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A by-label folder of our own whose links lead to device nodes that exist
// everywhere, as udev's links lead to the disks.
class VolumeNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(labels_.isValid());
        ASSERT_TRUE(QFile::link("/dev/null", labels_.filePath("EOS\\x20DIGITAL")));
        ASSERT_TRUE(QFile::link("/dev/zero", labels_.filePath("\\xe5\\x86\\x99\\xe7\\x9c\\x9f")));
    }
    QString labels() const { return labels_.path(); }

private:
    QTemporaryDir labels_;
};

TEST_F(VolumeNameTest, LabelFromTheLinksElseTheMountPointsLastName)
{
    const QList<Platform::MountEntry> table = Platform::parseMountInfo(
        "25 1 8:1 / / rw - ext4 /dev/full rw\n"
        "31 25 1:3 / /media/kai/card rw - vfat /dev/null rw\n"
        "32 25 1:5 / /media/kai/\\345\\206\\231 rw - exfat /dev/zero rw\n"
        "33 25 1:3 /DCIM /mnt/bound rw - vfat /dev/null rw\n"
        "34 25 0:40 / /media/kai/share rw - fuse.sshfs kai@host: rw\n"
        "35 25 0:41 / /media/kai/gone rw - vfat /dev/kovara-no-such-node rw\n");
    const struct {
        const char* mountPoint;
        const char* name;
    } cases[] = {
        {"/media/kai/card", "EOS DIGITAL"},
        {"/media/kai/写", "写真"},
        {"/", "/"},                      // no label: the root keeps its path
        {"/mnt/bound", "bound"},         // a folder bound from a labelled disk
        {"/media/kai/share", "share"},   // no device node
        {"/media/kai/gone", "gone"},
        {"/media/kai/unlisted", "unlisted"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::volumeDisplayName(QString::fromUtf8(c.mountPoint), table, labels()).toStdString(),
                  c.name)
            << c.mountPoint;
    }
    EXPECT_EQ(Platform::labelOfDevice("/dev/null", labels() + "/missing"), "");
}

} // namespace
