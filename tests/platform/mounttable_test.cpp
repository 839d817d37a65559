/*
 * Feeds mountinfo-style text to parseMountInfo and checks the entries. It then checks the helpers
 * that work on those entries: the volume list with its hidden and pseudo file systems, the device
 * behind a mount point, the hidden-path rules, the mounted and unmounted sets between two lists,
 * and the eject command ProcessEjectRunner builds from a mount point, a device and a program
 * lookup.
 */
#include "platform/ejectrunner.h"
#include "platform/mounttable.h"

#include <gtest/gtest.h>

namespace {

// Ten lines with one unparsable line; \040 and \134 are the octal escapes for a blank and a
// backslash in mount points.
const QByteArray kTable =
    "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
    "25 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "26 25 0:5 / /dev rw - devtmpfs udev rw\n"
    "30 25 8:2 / /boot rw shared:5 - ext4 /dev/sda2 rw\n"
    "31 25 8:17 / /media/kai/EOS\\040DIGITAL rw,nosuid master:7 - vfat /dev/sdb1 rw\n"
    "32 25 0:40 / /run/user/1000 rw - tmpfs tmpfs rw\n"
    "33 25 8:33 / /home/kai/usb rw - exfat /dev/sdc1 rw\n"
    "34 25 8:33 / /home/kai/.cache/x rw - ext4 /dev/sdc2 rw\n"
    "garbage line\n"
    "35 25 8:49 / /mnt/back\\134up rw - btrfs /dev/sdd1 rw\n";

TEST(MountTableTest, ParsesFieldsAndDecodesEscapes)
{
    const QList<Platform::MountEntry> e = Platform::parseMountInfo(kTable);
    // The garbage line is dropped, so index 4 is the vfat card and index 8 the last line.
    ASSERT_EQ(e.size(), 9);
    EXPECT_EQ(e[1].mountPoint, "/");
    EXPECT_EQ(e[1].fsType, "ext4");
    EXPECT_EQ(e[1].device, "/dev/sda1");
    EXPECT_EQ(e[4].mountPoint, "/media/kai/EOS DIGITAL");
    EXPECT_EQ(e[4].fsType, "vfat");
    EXPECT_EQ(e[8].mountPoint, "/mnt/back\\up");
}

TEST(MountTableTest, TruncatedOrEmptyTableGivesNoEntries)
{
    EXPECT_TRUE(Platform::parseMountInfo("").isEmpty());
    // The first lacks the device after the file system type, the second lacks the - that separates
    // the fields.
    EXPECT_TRUE(Platform::parseMountInfo("25 1 8:1 / / rw - ext4").isEmpty());
    EXPECT_TRUE(Platform::parseMountInfo("25 1 8:1 / / rw ext4 /dev/sda1 rw").isEmpty());
    // A lone trailing backslash must not read past the field.
    const QList<Platform::MountEntry> e = Platform::parseMountInfo("1 1 0:1 / /mnt/x\\ rw - ext4 d rw");
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].mountPoint, "/mnt/x\\");
}

TEST(MountTableTest, VolumesLeaveOutPseudoAndHiddenFileSystems)
{
    const QList<Platform::MountEntry> e = Platform::parseMountInfo(kTable);
    // Without hidden points the proc, devtmpfs and tmpfs mounts, /boot and the dot folder under
    // home drop out; with them only the last two come back, in table order.
    EXPECT_EQ(Platform::volumeMountPoints(e, false, "/home/kai"),
              (QStringList{"/", "/media/kai/EOS DIGITAL", "/home/kai/usb", "/mnt/back\\up"}));
    EXPECT_EQ(Platform::volumeMountPoints(e, true, "/home/kai"),
              (QStringList{"/", "/boot", "/media/kai/EOS DIGITAL", "/home/kai/usb",
                           "/home/kai/.cache/x", "/mnt/back\\up"}));
}

TEST(MountTableTest, RemountOnTheSamePointListsItOnce)
{
    const QList<Platform::MountEntry> e = Platform::parseMountInfo(
        "1 0 8:1 / /media/a rw - ext4 /dev/sdb1 rw\n"
        "2 0 8:2 / /media/b rw - ext4 /dev/sdc1 rw\n"
        "3 1 8:3 / /media/a rw - vfat /dev/sdd1 rw\n");
    // A point mounted again is listed once, at the place of its last mount, and its device is the
    // latest one.
    EXPECT_EQ(Platform::volumeMountPoints(e, false, "/home/u"), (QStringList{"/media/b", "/media/a"}));
    EXPECT_EQ(Platform::deviceForMountPoint(e, "/media/a"), "/dev/sdd1");
    EXPECT_EQ(Platform::deviceForMountPoint(e, "/media/zz"), "");
}

TEST(MountTableTest, HiddenMountPoints)
{
    const struct {
        const char* path;
        bool hidden;
    } cases[] = {
        {"/", false},          {"/media/u/CARD", false}, {"/run/media/u/CARD", false},
        {"/mnt", false},       {"/mnt/disk", false},     {"/home/u/usb", false},
        {"/boot/efi", true},   {"/snap/core/1", true},   {"/mediax", true},
        {"/home/u/.x", true},  {"/media/u/.t", true},    {"/var/lib/docker", true},
    };
    // /mediax shows that /media must match a whole path part, not a prefix.
    for (const auto& c : cases)
        EXPECT_EQ(Platform::isHiddenMountPoint(c.path, "/home/u"), c.hidden) << c.path;
}

TEST(MountTableTest, DiffTellsMountedAndUnmounted)
{
    const Platform::MountDiff d =
        Platform::diffMounts({"/", "/media/a", "/media/b"}, {"/", "/media/b", "/media/c"});
    EXPECT_EQ(d.mounted, QStringList{"/media/c"});
    EXPECT_EQ(d.unmounted, QStringList{"/media/a"});
    const Platform::MountDiff none = Platform::diffMounts({"/"}, {"/"});
    EXPECT_TRUE(none.mounted.isEmpty());
    EXPECT_TRUE(none.unmounted.isEmpty());
}

TEST(EjectCommandTest, PicksTheToolAndPassesThePathAsOneArgument)
{
    // Quotes, command substitution and a trailing backslash must reach the tool unchanged as one
    // argument.
    const QString odd = QStringLiteral("/media/u/CARD \"$(rm -rf ~)`x`\\");
    const auto both = [](const QString& n) { return "/usr/bin/" + n; };
    const auto gioOnly = [](const QString& n) { return n == "gio" ? "/usr/bin/gio" : QString(); };
    const auto none = [](const QString&) { return QString(); };

    // With both tools found, udisksctl wins and is given the block device, not the mount point.
    Platform::EjectCommand c = Platform::ProcessEjectRunner::command(odd, "/dev/sdb1", both);
    EXPECT_EQ(c.program, "/usr/bin/udisksctl");
    EXPECT_EQ(c.arguments, (QStringList{"unmount", "--block-device", "/dev/sdb1"}));

    c = Platform::ProcessEjectRunner::command(odd, "/dev/sdb1", gioOnly);
    EXPECT_EQ(c.program, "/usr/bin/gio");
    EXPECT_EQ(c.arguments, (QStringList{"mount", "--eject", odd}));

    // Not a block device (a network or fuse mount): udisks cannot help.
    c = Platform::ProcessEjectRunner::command(odd, "server:/share", both);
    EXPECT_EQ(c.program, "/usr/bin/gio");

    c = Platform::ProcessEjectRunner::command(odd, "/dev/sdb1", none);
    EXPECT_TRUE(c.program.isEmpty());
}

} // namespace
