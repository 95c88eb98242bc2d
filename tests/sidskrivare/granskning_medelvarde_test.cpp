// A review sheet of the normal curve's axis symbols (topic 8 exercise 20):
// the question and answer pages of both notations, the mean written with a
// bar over the letter (v̄) and as µ, printed to a PDF and its pages kept as
// PNG images in the build directory (artefakter/) for a reviewer.
#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <iostream>

using namespace zok;

TEST(Granskningsblad, MedelvärdetsStreckPåPapper) {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Layout().Huvudrubrik = QStringLiteral("Granskning");
    Layout().Underrubrik = QStringLiteral("Gausskurvans axelsymboler");

    // Three seeds of the bar notation and one of the Greek one.
    int i = 0, streck = 0, grekiska = 0;
    for (std::uint64_t frö = 1; frö <= 200 && (streck < 3 || grekiska < 1); ++frö) {
        StandardSlump().Frö(frö);
        KörUppgift(8, 20, static_cast<Byte>(i + 1), false);
        const bool medStreck = Plats(i + 1).FigurParameter.startsWith(QStringLiteral("2v"));
        if (medStreck ? streck >= 3 : grekiska >= 1) continue;
        ++(medStreck ? streck : grekiska);
        ++i;
        Plats(i).Uppgiftsmoment = 8;
        Plats(i).Uppgiftsnummer = 20;
    }
    ASSERT_EQ(i, 4);
    Valda().AntalValda = static_cast<Byte>(i);

    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const QString pdf = mapp + QStringLiteral("/granskning_medelvarde.pdf");
    {
        PdfYta yta(pdf);
        ASSERT_TRUE(yta.Aktiv());
        MedUt med(yta, true);
        SkrivAllaSidor(QStringLiteral("f"), 1, true);
        yta.NewPage();
        SkrivAllaSidor(QStringLiteral("s"), 1, true);
        yta.EndDoc();
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    std::cout << "Granskning: " << QFileInfo(pdf).absoluteFilePath().toStdString() << '\n';
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"), pdf,
                                             mapp + QStringLiteral("/granskning_medelvarde")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_TRUE(QFileInfo::exists(mapp + QStringLiteral("/granskning_medelvarde-1.png")));
    }
    Valda().AntalValda = 0;
}
