#pragma once
// Finding a camera's memory card among the mounted volumes: a volume whose
// "DCIM" folder holds a camera folder, one whose name begins with three
// digits ("100CANON").

#include <QString>
#include <QStringList>
#include <optional>

struct CameraFolder {
    QString volume;   // the card's mount point
    QString dcim;     // its "DCIM" folder, as the card spells it
    QString folder;   // the first camera folder in it
};

namespace CameraCard {

bool isCameraFolderName(const QString& name);

// The first camera folder of the first card, volumes in the given order and
// folders in name order; hidden folders are passed over.
std::optional<CameraFolder> find(const QStringList& volumes);

// What the user is told when ejecting the card failed.
QString ejectFailureText(int exitCode);

} // namespace CameraCard
