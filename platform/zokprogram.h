#pragma once
// The application object. Every event handler of every window runs inside
// notify(); an error thrown there (overflow, index out of range, division by
// zero, or anything else) is caught, shown to the teacher as a message and
// the program goes on with the selection as it was.

#include <QApplication>

#include <functional>

namespace zok {

class ZokProgram : public QApplication {
public:
    ZokProgram(int& argc, char** argv);
    bool notify(QObject* mottagare, QEvent* händelse) override;
};

// Runs an action where an error must not end the program; the error is shown
// as a message. Returns false when the action failed.
bool KörSäkert(const std::function<void()>& handling);

// Installs the Swedish translations of Qt's own dialogs: Qt's catalogue and
// the program's own, which is asked first (ZokProgram does it at start).
void InstalleraSvenskaDialoger(QCoreApplication& program);

// Whether Qt's own dialogs speak Swedish (its translations were found).
bool ÄrQtPåSvenska();
// The message shown for an error with the given description.
QString Felmeddelande(const QString& beskrivning);

}  // namespace zok
