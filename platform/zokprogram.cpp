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
    InstalleraSvenskaDialoger(*this);
}

void InstalleraSvenskaDialoger(QCoreApplication& program) {
    // Qt's own dialogs (printing, files, standard buttons) in Swedish,
    // whatever the desktop's language. Numbers never go through the locale,
    // so only the translations are Swedish. Qt's catalogue first, then the
    // program's own, which holds what Qt's lacks and is asked first.
    const auto installera = [&program](const QString& namn, const QString& mapp) {
        auto* översättning = new QTranslator(&program);
        if (översättning->load(QLocale(QLocale::Swedish, QLocale::Sweden), namn, QStringLiteral("_"), mapp))
            program.installTranslator(översättning);
        else
            delete översättning;
    };
    installera(QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installera(QStringLiteral("zok"), QStringLiteral(":/oversattning"));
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
