#pragma once
// The working drive: the folder under which the saved selections are kept,
// in <drive>/ZOKX/DinaVal/. On this system a drive is a working root: the
// home folder, or a mounted volume such as a USB stick or a network share
// (Enheter() in platform/skarm.h). The teacher picks it from a list and
// never types it.

#include <QString>

namespace zok {

struct Arbetsenhet {
    // The working drive (its path).
    QString ValdEnhet;
    // The same path, written with ValdEnhet whenever the drive list stores a
    // drive: the copy that survives when ValdEnhet is used for something else.
    QString ValdEnhetFast;
};
Arbetsenhet& Enhetsval();

// The folder of the saved selections on a working drive.
QString DinaValMapp(const QString& enhet);

// Back to the values at program start (tests).
void ÅterställEnhetsval();

}  // namespace zok
