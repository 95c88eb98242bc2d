#include "platform/zokprogram.h"

#include "core/fel.h"
#include "platform/dialoger.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

namespace zok {

QString Felmeddelande(const QString& beskrivning) {
    return QStringLiteral("Ett fel inträffade: ") + beskrivning +
           QStringLiteral("\n\nDet du gjorde avbröts. Dina valda uppgifter finns kvar.");
}

bool KörSäkert(const std::function<void()>& handling) {
    try {
        handling();
        return true;
    } catch (const ZokFel& fel) {
        Dialog().Meddelande(Felmeddelande(fel.Text()), Knappar::OK, QStringLiteral("ZOK"));
    } catch (const std::exception& fel) {
        Dialog().Meddelande(Felmeddelande(QString::fromUtf8(fel.what())), Knappar::OK, QStringLiteral("ZOK"));
    }
    return false;
}

ZokProgram::ZokProgram(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("ZOK"));
    // Qt's own dialogs (printing, standard buttons) in Swedish, whatever the
    // desktop's language. Numbers never go through the locale, so only the
    // translations are Swedish.
    auto* översättning = new QTranslator(this);
    if (översättning->load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(översättning);
    else
        delete översättning;
}

bool ÄrQtPåSvenska() {
    return QCoreApplication::translate("QPrintDialog", "Print") != QLatin1String("Print");
}

bool ZokProgram::notify(QObject* mottagare, QEvent* händelse) {
    bool resultat = false;
    KörSäkert([&] { resultat = QApplication::notify(mottagare, händelse); });
    return resultat;
}

}  // namespace zok
