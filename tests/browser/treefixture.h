/*
 * Sets up a test fixture around FolderTreeController: a temporary folder tree with a desk folder
 * as its root, plus a fake volume source, eject runner and thumbnail probe, and the mount event
 * source the controller follows. SetUp saves the globals the tree reads and zeroes the ones it
 * needs. It wires the controller's picture test, messages and signals into fields that tests
 * inspect. TearDown destroys the controller before putting the globals back. Helpers make folders
 * and files under the temporary folder and wait for the off-thread listings before tests read
 * rows.
 */
#pragma once
// A temporary folder tree with fake volumes, mount events, eject runner and
// thumbnail probe, for the folder-tree tests.

#include "core/globals.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/picturefoldertest.h"
#include "platform/ejectrunner.h"
#include "platform/mountevents.h"
#include "platform/volumesource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

// Volume source fed from plain lists. mountedVolumes records in askedForHidden whether hidden
// volumes were asked for, and appends them after the shown ones only in that case.
class FakeVolumes : public Platform::VolumeSource {
public:
    QStringList shown;
    QStringList hidden;
    QString backup;
    mutable bool askedForHidden = false;
    QStringList mountedVolumes(bool includeHidden) const override
    {
        askedForHidden = includeHidden;
        return includeHidden ? shown + hidden : shown;
    }
    QString backupVolumePath() const override { return backup; }
};

// Eject runner that records each mount point it is asked to eject, in call order, and returns code
// as its result, which is 0 unless a test sets it.
class FakeEject : public Platform::EjectRunner {
public:
    int code = 0;
    QStringList ejected;
    int eject(const QString& mountPoint) override
    {
        ejected.append(mountPoint);
        return code;
    }
};

// A file "yields a thumbnail" when it starts with THUMB; with noThumb, a
// file starting with EXIF counts too.
class FakeProbe : public ThumbnailProbe {
public:
    // Atomic because the probe is shared with the listing workers and can be called from their
    // threads.
    mutable std::atomic<int> calls{0};
    bool yieldsThumbnail(const QString& file, bool noThumb) const override
    {
        ++calls;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // Five bytes are enough to hold THUMB; a shorter file gives a head that is neither THUMB
        // nor long enough to matter beyond the EXIF prefix.
        const QByteArray head = f.read(5);
        return head == "THUMB" || (noThumb && head.startsWith("EXIF"));
    }
};

class TreeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are copied whole, so TearDown can restore them after tests change single
        // entries.
        savedPref_ = gPref;
        savedFI_ = gFI;
        gPref[prefMarkGxFolder] = 0;
        gPref[prefVolumeMode] = 0;
        gPref[prefCamAutoSelect] = 0;
        gPref[prefCamEject] = 0;
        gPref[prefNoThumb] = 0;
        gFI.clear();
        ASSERT_TRUE(tmp_.isValid());
        desk = mkdir("desk");
        controller = std::make_unique<FolderTreeController>(tree, volumes);
        controller->setRootFolder(desk);
        // The provider runs each time a picture test is needed, so noThumb follows
        // gPref[prefNoThumb] as it is at that call, not as it was at SetUp.
        controller->setPictureTestProvider([this] {
            PictureFolderTest t;
            t.probe = probeOwner_;
            t.isPictureName = [](const QString& n) {
                return n.endsWith(".jpg", Qt::CaseInsensitive);
            };
            t.noThumb = gPref[prefNoThumb] >= 1;
            return t;
        });
        controller->followMounts(&events);
        controller->setEjectRunner(ejectorOwner_);
        controller->setMessageSink([this](const QString& m) { messages.append(m); });
        QObject::connect(controller.get(), &FolderTreeController::folderChosen,
                         [this](const QString& p) { chosen.append(p); });
        QObject::connect(controller.get(), &FolderTreeController::folderCleared,
                         [this] { ++cleared; });
    }

    void TearDown() override
    {
        // The controller goes first, so it no longer exists when gPref and gFI are put back.
        controller.reset();
        gPref = savedPref_;
        gFI = savedFI_;
    }

    QString mkdir(const QString& rel)
    {
        // Makes any missing parents too and returns the absolute path, which tests also pass to
        // the fakes as mount points.
        const QString p = tmp_.filePath(rel);
        QDir().mkpath(p);
        return p;
    }

    void touch(const QString& rel, const QByteArray& content = "x")
    {
        QFile f(tmp_.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QString path(const QString& rel) const { return tmp_.filePath(rel); }

    QTreeWidgetItem* root() const { return tree.rootRow(); }

    // Folders are listed off the main thread: these wait for the rows.
    void initList()
    {
        // Listing is started here and then awaited, so the root's rows exist when the test reads
        // them.
        controller->InitList();
        controller->waitForListings();
    }
    void expand(QTreeWidgetItem* row)
    {
        tree.setRowExpanded(row, true);
        controller->waitForListings();
    }

    // Texts of one column for the children of a row.
    static QStringList column(const QTreeWidgetItem* parent, int col)
    {
        QStringList out;
        // A null parent gives an empty list rather than a crash.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            out.append(parent->child(i)->text(col));
        return out;
    }

    // Returns the first child whose column-0 text equals name, or null when none matches or parent
    // is null.
    QTreeWidgetItem* child(const QTreeWidgetItem* parent, const QString& name) const
    {
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            if (parent->child(i)->text(0) == name)
                return parent->child(i);
        }
        return nullptr;
    }

private:
    // Shared with the workers, which may outlast the controller.
    std::shared_ptr<FakeEject> ejectorOwner_ = std::make_shared<FakeEject>();
    std::shared_ptr<FakeProbe> probeOwner_ = std::make_shared<FakeProbe>();

protected:
    FolderTree tree;
    FakeVolumes volumes;
    Platform::MountEvents events;
    // These references bind to the shared objects declared above; members are built in declaration
    // order, so those objects already exist here.
    FakeEject& ejector = *ejectorOwner_;
    FakeProbe& probe = *probeOwner_;
    // Declared after tree, volumes and events, so it is destroyed before them even if TearDown did
    // not reset it.
    std::unique_ptr<FolderTreeController> controller;
    QString desk;
    // Each path that folderChosen gives, in the order the signal fired.
    QStringList chosen;
    // Number of times folderCleared was emitted.
    int cleared = 0;
    QStringList messages;

private:
    QTemporaryDir tmp_;
    // Same type as gPref, so the whole array can be saved and restored in one assignment.
    decltype(gPref) savedPref_{};
    QString savedFI_;
};
