/*
 * Tests ToolbarLayoutStore: saving and loading keep the order of items, repeated spaces and the
 * visibility flag. Files not starting with the MySampleToolbar header, a header alone, and very
 * large files load as nothing. A file with a valid header but damaged lines keeps only its known
 * items, each once.
 */
#include "mainwindow/toolbarlayoutstore.h"
#include "mainwindow/toolbaritems.h"
#include "support/filebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ToolbarLayoutStore, RoundTripKeepsOrderSpacesAndVisibility)
{
    QTemporaryDir dir;
    // The sub folder does not exist yet, so load finds nothing and save has to create it.
    const ToolbarLayoutStore store(dir.path() + "/sub");   // made on save
    EXPECT_FALSE(store.load().has_value());
    const ToolbarLayout layout{{"My ListReload Toolbar Item", ToolbarItems::kFlexibleSpaceItem,
                                "My Exif Toolbar Item", ToolbarItems::kSpaceItem,
                                ToolbarItems::kSpaceItem},
                               false};
    ASSERT_TRUE(store.save(layout));
    EXPECT_EQ(store.load(), layout);

    // An empty item list with the toolbar visible round-trips as well.
    const ToolbarLayout empty{{}, true};
    ASSERT_TRUE(store.save(empty));
    EXPECT_EQ(store.load(), empty);
}

TEST(ToolbarLayoutStore, ForeignOrDamagedFilesAreIgnoredOrCleaned)
{
    QTemporaryDir dir;
    const ToolbarLayoutStore store(dir.path());
    fixture::writeBytes(store.filePath(), "something else\nvisible=1\nMy Exif Toolbar Item\n");
    EXPECT_FALSE(store.load().has_value());
    fixture::writeBytes(store.filePath(), "MySampleToolbar\n");
    EXPECT_FALSE(store.load().has_value());
    // The damaged bytes include a NUL. Taking sizeof - 1 keeps that NUL in the data but drops the
    // string's terminator.
    const char damaged[] = "MySampleToolbar\nvisible=1\n\xff\xfe\0junk\n"
                           "My Exif Toolbar Item\nMy Exif Toolbar Item\n";
    fixture::writeBytes(store.filePath(), QByteArray(damaged, sizeof(damaged) - 1));
    const auto loaded = store.load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->identifiers, QStringList{"My Exif Toolbar Item"});
    // A 100 KiB file is rejected without being read as a layout.
    fixture::writeBytes(store.filePath(), QByteArray(100 * 1024, 'x'));
    EXPECT_FALSE(store.load().has_value());
}
