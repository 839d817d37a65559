/*
 * Tests the FileTypes table. _Initialize fills twelve entries in a fixed order, and each accessor
 * returns a reference into pAllFileTypes at its own index. A second _Initialize still leaves
 * twelve entries. Dialog filters are built from the type name and its semicolon-separated
 * extensions.
 */
#include "core/filetypes.h"

#include <gtest/gtest.h>

TEST(FileTypes, TableInOrder)
{
    FileTypes::_Initialize();
    struct Row {
        const FileType& (*accessor)();
        const char* name;
        const char* extensions;
        const char* type;
        const char* creator;
    };
    const Row rows[] = {
        {FileTypes::SpecialAny, "special/any", "", "????", "????"},
        {FileTypes::ImageJpeg, "image/jpeg", ".jpe;.jpeg;.jpg", "JPEG", "????"},
        {FileTypes::ImageTiff, "image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"},
        {FileTypes::ImagePict, "image/pict", ".pict;.pic;.pct", "PICT", "????"},
        {FileTypes::ImageGif, "image/gif", ".gif", "GIFf", "????"},
        {FileTypes::ImagePng, "image/png", ".png", "PNGf", "????"},
        {FileTypes::PrefFile, "prefFile", "", "pref", "KvMn"},
        {FileTypes::SpecialFolder, "special/folder", "", "fold", "MACS"},
        {FileTypes::ImageJpegX, "image/jpeg/X", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
        {FileTypes::ImageTiffX, "image/tiff/X", ".jfx;.tif;.tiff", "TIFF", "prvw"},
        {FileTypes::ImageJpeg9, "image/jpeg/9", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "ogle"},
        {FileTypes::ImageTiff9, "image/tiff/9", ".jfx;.tif;.tiff", "TIFF", "ogle"},
    };
    const QList<FileType>& all = FileTypes::pAllFileTypes();
    ASSERT_EQ(all.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const FileType& t = rows[i].accessor();
        // Compares addresses, not just values, because accessors hand out the table's own entries.
        EXPECT_EQ(&t, &all[i]) << i;
        EXPECT_EQ(t.name, rows[i].name);
        EXPECT_EQ(t.extensions, rows[i].extensions);
        EXPECT_EQ(t.macType, rows[i].type);
        EXPECT_EQ(t.macCreator, rows[i].creator);
        EXPECT_TRUE(t.mimeType.isEmpty());
        EXPECT_TRUE(t.conformsTo.isEmpty());
        EXPECT_TRUE(t.imported);
    }
    // Running it again must not add a second set of entries.
    FileTypes::_Initialize();
    EXPECT_EQ(FileTypes::pAllFileTypes().size(), 12);
}

TEST(FileTypes, DialogFilters)
{
    // Extensions lose their leading dots, so .jpe;.jpeg;.jpg becomes jpe, jpeg and jpg, and the
    // filter reads image/jpeg (*.jpe *.jpeg *.jpg).
    EXPECT_EQ(FileTypes::ImageJpeg().extensionList(), (QStringList{"jpe", "jpeg", "jpg"}));
    EXPECT_EQ(FileTypes::ImageJpeg().dialogFilter(), "image/jpeg (*.jpe *.jpeg *.jpg)");
    EXPECT_EQ(FileTypes::ImageTiff().dialogFilter(), "image/tiff (*.jfx *.tif *.tiff)");
    // With no extensions, the filter matches every file.
    EXPECT_EQ(FileTypes::PrefFile().dialogFilter(), "prefFile (*)");
}
