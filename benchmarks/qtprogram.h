#pragma once
// The application object the benchmarks on real surfaces need (fonts,
// painting): made once, on the offscreen platform unless QT_QPA_PLATFORM
// names another.

#include <QByteArray>
#include <QGuiApplication>

namespace zok::bench {

inline void SäkraQtProgram(const char* programnamn) {
    static int argc = 1;
    static QByteArray namn = programnamn;
    static char* argv[] = {namn.data(), nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

}  // namespace zok::bench
