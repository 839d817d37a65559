#pragma once
// Finding a camera's memory card among the mounted volumes: a volume whose
// "DCIM" folder holds a camera folder, one whose name begins with three
// digits ("100CANON").
//
// The search reads the volumes, so it runs off the main thread (see
// VolumeProbe): a card reader that does not answer must not freeze the
// window.

#include <QString>
#include <QStringList>
#include <optional>

struct CameraFolder {
    QString volume;   // the card's mount point
    QString dcim;     // its "DCIM" folder as the folder tree lists it
    QString folder;   // the first camera folder in it, likewise
};

namespace CameraCard {

bool isCameraFolderName(const QString& name);

// The first camera folder of the volume, folders in name order; links are
// resolved first, and the folder is tested and given by its target, as the
// folder tree lists it. Hidden folders are passed over.
std::optional<CameraFolder> findOn(const QString& volume);

// The same over several volumes: the first card in the given order.
std::optional<CameraFolder> find(const QStringList& volumes);

// What the user is told when ejecting the card failed.
QString ejectFailureText(int exitCode);

} // namespace CameraCard
