// The layout of the percent worksheet with the real font metrics: every
// primitive the page writer draws for the question and answer sheets (text
// runs with their position, font and text, lines, circles, page breaks) is
// compared with a record taken from an earlier build. Faster measuring and
// drawing must not move a single text run by more than a twip.
//
// ZOK_SKRIV_LAYOUTFIXTUR=1 writes the record anew instead of comparing.

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/teckensnitt.h"
#include "tests/sidskrivare/procentblad.h"
#include "tests/support/skriptadedialoger.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>

using namespace zok;

namespace {

const QString kFixtur = QStringLiteral(ZOK_TESTDATA "/procent_layout.txt");

QString Tal(double v) { return QString::number(v, 'f', 2); }

// One line per primitive: the kind, its numbers, then its words.
QStringList Rader(const std::vector<Ritning>& logg) {
    QStringList rader;
    for (const Ritning& r : logg) {
        const Ritläge& l = r.läge;
        switch (r.slag) {
        case Ritslag::Text:
            rader << QStringLiteral("T %1 %2 | %3 %4 %5 | %6")
                         .arg(Tal(r.x1), Tal(r.y1), l.typsnitt, Tal(l.storlek), l.fet ? QStringLiteral("b") : QStringLiteral("n"),
                              QString(r.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
            break;
        case Ritslag::Linje:
            rader << QStringLiteral("L %1 %2 %3 %4 | %5 %6")
                         .arg(Tal(r.x1), Tal(r.y1), Tal(r.x2), Tal(r.y2))
                         .arg(static_cast<int>(r.form))
                         .arg(l.linjebredd);
            break;
        case Ritslag::Cirkel:
            rader << QStringLiteral("C %1 %2 %3 | %4 %5")
                         .arg(Tal(r.x1), Tal(r.y1), Tal(r.radie), Tal(r.start.value_or(-99)), Tal(r.slut.value_or(-99)));
            break;
        case Ritslag::Punkt: rader << QStringLiteral("P %1 %2 |").arg(Tal(r.x1), Tal(r.y1)); break;
        case Ritslag::Rensa: rader << QStringLiteral("R |"); break;
        case Ritslag::NySida: rader << QStringLiteral("N |"); break;
        case Ritslag::Avsluta: rader << QStringLiteral("A |"); break;
        }
    }
    return rader;
}

// The numbers before the first bar, and the rest of the line.
std::pair<std::vector<double>, QString> Dela(const QString& rad) {
    const qsizetype streck = rad.indexOf(QLatin1Char('|'));
    std::vector<double> tal;
    const QStringList delar = rad.left(streck).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < delar.size(); ++i) tal.push_back(delar[i].toDouble());
    return {tal, rad.left(1) + rad.mid(streck)};
}

}  // namespace

TEST(ProcentLayout, PrimitivernaLiggerDärFixturenSägerInomEnTwip) {
    test::FyllProcentblad();
    // An A4 page at 600 dpi, as the PDF surface, with the metrics it uses.
    InspelningsYta ut(210.0 / 25.4 * 1440.0, 297.0 / 25.4 * 1440.0, 1440.0 / 600.0);
    ut.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    test::SkriptadeDialoger dialoger;
    {
        MedUt med(ut, true);
        Utdata().Blankett = QStringLiteral("f");
        SkrivAllaSidor(QStringLiteral("f"), 1, true);
        ut.NewPage();
        Utdata().Blankett = QStringLiteral("s");
        SkrivAllaSidor(QStringLiteral("s"), 1, true);
        ut.EndDoc();
    }
    dialoger.KontrolleraFörbrukade();
    const QStringList nu = Rader(ut.Logg());

    if (qEnvironmentVariableIsSet("ZOK_SKRIV_LAYOUTFIXTUR")) {
        QFile f(kFixtur);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream s(&f);
        for (const QString& r : nu) s << r << '\n';
        GTEST_SKIP() << "fixturen skriven: " << kFixtur.toStdString();
    }

    QFile f(kFixtur);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList förr = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(förr.size(), 1000);
    ASSERT_EQ(nu.size(), förr.size());
    int fel = 0;
    for (qsizetype i = 0; i < nu.size() && fel < 10; ++i) {
        const auto [talNu, restNu] = Dela(nu[i]);
        const auto [talFörr, restFörr] = Dela(förr[i]);
        bool lika = restNu == restFörr && talNu.size() == talFörr.size();
        for (std::size_t k = 0; lika && k < talNu.size(); ++k) lika = std::fabs(talNu[k] - talFörr[k]) <= 1.0;
        if (!lika) {
            ++fel;
            ADD_FAILURE() << "primitiv " << i << "\n  nu:   " << nu[i].toStdString()
                          << "\n  förr: " << förr[i].toStdString();
        }
    }
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
}
