// A review sheet of formulas on paper where brackets, roots and bars met
// other ink: the cases the contact sweep found, each printed by the page
// writer with the real fonts at 300 dpi and cut out around the place, with
// the contact the recording shows there now (or "fritt"). Written to
// artefakter/kontakter/<ZOK_KONTAKT_BLAD or "efter">.png; the places are
// kept in artefakter/kontakter/platser.txt, so a sheet drawn after a change
// shows the same places as the one drawn before it.

#include "formelblack.h"
#include "konformitetsfixtur.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "typeset/grans.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <map>
#include <vector>

using namespace zok;
using namespace zok::test;

namespace {

constexpr double kGap = 8;
constexpr double kPapper = 1440.0 / 600.0;
constexpr double kA4Bredd = 210.0 / 25.4 * 1440.0, kA4Höjd = 297.0 / 25.4 * 1440.0;
constexpr Byte kPlats = 1;
constexpr double kDpi = 300;

struct Fall {
    int moment, nr, frö;
    const char* blad;   // "fråga", "lösning", "svar"
};

// The examples of the report, then the closest contacts the sweep found
// before the clear room (one per kind and type).
const Fall kFall[] = {
    {11, 13, 1, "lösning"}, {58, 5, 1, "fråga"},    {21, 56, 2, "lösning"}, {11, 1, 1, "lösning"},
    {61, 28, 1, "fråga"},   {10, 29, 1, "fråga"},   {10, 33, 1, "lösning"}, {51, 29, 1, "fråga"},
    {34, 17, 1, "lösning"}, {55, 11, 3, "fråga"},   {61, 24, 3, "fråga"},   {7, 83, 3, "lösning"},
    {4, 10, 3, "lösning"},  {32, 3, 1, "lösning"},  {54, 60, 3, "fråga"},   {12, 31, 1, "lösning"},
};

class UtanFigur final : public Figurritare {
public:
    void RitaFigur(Byte, Byte, Byte, const QString&, const QString&, const QString&, float) override {}
};

void SkrivBlad(Yta& yta, const char* blad) {
    const bool fråga = QString::fromUtf8(blad) == QStringLiteral("fråga");
    UtanFigur utan;
    Figurritare* förra = SättFigurritare(&utan);
    {
        MedUt med(yta, true);
        const Layoutinställningar sparad = Layout();
        Layout().FacitEndastSvar = QString::fromUtf8(blad) == QStringLiteral("svar");
        SkrivAllaSidor(fråga ? QStringLiteral("f") : QStringLiteral("s"), 1, true);
        Layout() = sparad;
        yta.EndDoc();
    }
    SättFigurritare(förra);
}

bool Generera(const Fall& f) {
    StandardSlump().Frö(static_cast<std::uint64_t>(f.frö) * 7919u +
                        static_cast<std::uint64_t>(f.moment * 101 + f.nr));
    ÅterställGränser();
    try {
        KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(f.nr), kPlats, false);
    } catch (const std::exception&) {
        return false;
    }
    Plats(kPlats).Uppgiftsmoment = static_cast<Byte>(f.moment);
    Plats(kPlats).Uppgiftsnummer = static_cast<Byte>(f.nr);
    Valda().AntalValda = kPlats;
    return true;
}

QString Nyckel(const Fall& f) {
    return QStringLiteral("%1:%2:%3:%4").arg(f.moment).arg(f.nr).arg(f.frö).arg(QString::fromUtf8(f.blad));
}

class KontaktGranskning : public Konformitetsfixtur {};

}  // namespace

TEST_F(KontaktGranskning, Granskningsblad) {
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/kontakter");
    ASSERT_TRUE(QDir().mkpath(mapp));
    const QString namn = qEnvironmentVariableIsSet("ZOK_KONTAKT_BLAD") ? qEnvironmentVariable("ZOK_KONTAKT_BLAD")
                                                                        : QStringLiteral("efter");
    // The places kept from an earlier sheet: key, page, x, y.
    std::map<QString, std::pair<int, QPointF>> platser;
    {
        QFile f(mapp + QStringLiteral("/platser.txt"));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString& rad : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList d = rad.split(QLatin1Char(' '));
                if (d.size() == 4) platser[d[0]] = {d[1].toInt(), QPointF(d[2].toDouble(), d[3].toDouble())};
            }
    }
    constexpr double utsnittB = 2600, utsnittH = 1000;   // twips cut out around the place
    constexpr double skala = 1.5;                        // the cut-out enlarged on the sheet
    const int bildB = static_cast<int>(utsnittB / 1440 * kDpi * skala);
    const int bildH = static_cast<int>(utsnittH / 1440 * kDpi * skala);
    constexpr int rubrik = 34, kolumner = 2;
    const int rader = (static_cast<int>(std::size(kFall)) + kolumner - 1) / kolumner;
    QImage blad(kolumner * (bildB + 20) + 20, rader * (bildH + rubrik + 20) + 20, QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
    liten.setPixelSize(18);
    målare.setFont(liten);

    int ruta = 0;
    for (const Fall& f : kFall) {
        SCOPED_TRACE(Nyckel(f).toStdString());
        if (!Generera(f)) continue;
        // The recording: the contacts there now.
        InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
        ut.SättMätare([](const QString& text, const Ritläge& l) {
            const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
            return Textmått{m.bredd, m.höjd()};
        });
        SkrivBlad(ut, f.blad);
        const std::vector<Ritning>& logg = ut.Logg();
        std::vector<bool> ram(logg.size());
        for (std::size_t i = 0; i < logg.size(); ++i)
            ram[i] = logg[i].slag == Ritslag::Linje && logg[i].läge.linjebredd * kPapper < 10;
        const std::vector<Bläck> bläck = LäsBläck(logg, kPapper, 0, logg.size(), &ram);
        std::vector<Kontakt> kontakter = Kontakter(bläck, kGap);
        std::sort(kontakter.begin(), kontakter.end(), [](auto& a, auto& b) { return a.avstånd < b.avstånd; });
        std::vector<int> sida(logg.size(), 1);
        for (std::size_t i = 1; i < logg.size(); ++i) sida[i] = sida[i - 1] + (logg[i - 1].slag == Ritslag::NySida);
        QString text = QStringLiteral("%1:%2 frö %3 %4: ").arg(f.moment).arg(f.nr).arg(f.frö).arg(QString::fromUtf8(f.blad));
        std::pair<int, QPointF> plats{1, QPointF(kA4Bredd / 4, 3000)};
        const auto kept = platser.find(Nyckel(f));
        if (kept != platser.end()) plats = kept->second;
        if (!kontakter.empty()) {
            const Kontakt& k = kontakter.front();
            text += QStringLiteral("%1 mot %2, %3 pt")
                        .arg(Beskriv(bläck, k.a, logg), Beskriv(bläck, k.b, logg))
                        .arg(k.avstånd / 20.0, 0, 'f', 2);
            if (kept == platser.end())
                plats = {sida[bläck[k.a].primitiv], (bläck[k.a].ruta.center() + bläck[k.b].ruta.center()) / 2};
        } else {
            text += QStringLiteral("fritt");
        }
        platser[Nyckel(f)] = plats;

        // The page with the real fonts, as paper shows its lines.
        BildYta bild(kA4Bredd, kA4Höjd, kDpi);
        bild.SomPapper(true);
        // Only the page of the place: the others are drawn over by it.
        {
            UtanFigur utan;
            Figurritare* förra = SättFigurritare(&utan);
            MedUt med(bild, true);
            const Layoutinställningar sparad = Layout();
            Layout().FacitEndastSvar = QString::fromUtf8(f.blad) == QStringLiteral("svar");
            Utdata().Blankett = QString::fromUtf8(f.blad) == QStringLiteral("fråga") ? QStringLiteral("f")
                                                                                      : QStringLiteral("s");
            Sidor().AllaUppgifterSkrivna = false;
            for (int nu = 1; nu <= plats.first; ++nu) {
                if (nu > 1) bild.NewPage();
                SkrivEnSida(nu, 1, true);
                if (Sidor().AllaUppgifterSkrivna) break;
            }
            Layout() = sparad;
            SättFigurritare(förra);
        }
        const double px = kDpi / 1440.0;
        const QRect utsnitt(static_cast<int>((plats.second.x() - utsnittB / 2) * px),
                            static_cast<int>((plats.second.y() - utsnittH / 2) * px), static_cast<int>(utsnittB * px),
                            static_cast<int>(utsnittH * px));
        const QImage del = bild.BildRef().copy(utsnitt).scaled(bildB, bildH, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
        const int x = 20 + (ruta % kolumner) * (bildB + 20);
        const int y = 20 + (ruta / kolumner) * (bildH + rubrik + 20);
        målare.setPen(Qt::black);
        målare.drawText(x, y + 20, text);
        målare.drawImage(x, y + rubrik, del);
        målare.setPen(QColor(200, 200, 200));
        målare.drawRect(x, y + rubrik, bildB, bildH);
        if (!kontakter.empty()) {
            målare.setPen(QPen(QColor(220, 0, 0), 2));
            målare.drawEllipse(QPointF(x + bildB / 2.0, y + rubrik + bildH / 2.0), 30, 30);
        }
        ++ruta;
    }
    målare.end();
    EXPECT_GT(ruta, 10);
    EXPECT_TRUE(blad.save(mapp + QLatin1Char('/') + namn + QStringLiteral(".png")));
    QFile f(mapp + QStringLiteral("/platser.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream s(&f);
    for (const auto& [k, p] : platser) s << k << ' ' << p.first << ' ' << p.second.x() << ' ' << p.second.y() << '\n';
}
