/*
 * Keeps the one working-drive choice that all callers share by reference, and builds the
 * selections folder's path from a drive.
 */
#include "start/arbetsenhet.h"

#include <QDir>

namespace zok {

namespace {
Arbetsenhet g_enhet;
}  // namespace

Arbetsenhet& Enhetsval() { return g_enhet; }

QString DinaValMapp(const QString& enhet) {
    return QDir::cleanPath(QDir(enhet).filePath(QStringLiteral("ZOKX/DinaVal")));
}

void ÅterställEnhetsval() { g_enhet = Arbetsenhet{}; }

}  // namespace zok
