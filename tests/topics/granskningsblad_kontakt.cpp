// Review sheets of formulas on paper where brackets, roots and bars come
// nearest other ink, one per font the layout offers for the exercise texts:
// the cases of the report in every font, and the closest approaches the
// contact sweep found in that font (its artefakter/kontakter/moment-NN.txt,
// the closest of each kind and the closest types, eight in all), each printed by the page writer with the real
// fonts at 300 dpi and cut out around the place, with the closest approach
// the recording shows there now within a point (a contact under 0.4 pt is
// ringed), or "fritt" with the closest approach within 12 pt, where the
// cut-out then stands. Written to
// artefakter/kontakter/<ZOK_KONTAKT_BLAD or "efter">-<font>.png. The cases
// and their places are kept in artefakter/kontakter/platser.txt: a sheet
// drawn after a change shows the cases and places of the one drawn before
// it (the sweep's lists are read for a font that has none kept).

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
#include <optional>
#include <vector>

using namespace zok;
using namespace zok::test;

namespace {

constexpr double kGap = 8;
constexpr double kNärmast = 20;   // the closest approach shown, contact or not
constexpr double kVidare = 240;   // where none is that close: the closest within 12 pt
constexpr double kPapper = 1440.0 / 600.0;
constexpr double kA4Bredd = 210.0 / 25.4 * 1440.0, kA4Höjd = 297.0 / 25.4 * 1440.0;
constexpr Byte kPlats = 1;
constexpr double kDpi = 300;

struct Fall {
    QString typsnitt;
    int moment, nr, frö;
    QString blad;   // "fråga", "lösning", "svar"
};

const char* const kTypsnitt[] = {"Times New Roman", "Arial", "Comic Sans MS", "Symbol"};

// The examples of the report, shown in every font.
struct Exempel {
    int moment, nr, frö;
    const char* blad;
};
const Exempel kExempel[] = {{11, 13, 1, "svar"}, {11, 13, 2, "svar"}, {58, 5, 1, "fråga"}, {21, 56, 2, "lösning"}};

// The closest types of each font in the sweep's lists.
constexpr int kVärstaPerTypsnitt = 8;

class UtanFigur final : public Figurritare {
public:
    void RitaFigur(Byte, Byte, Byte, const QString&, const QString&, const QString&, float) override {}
};

void SkrivBlad(Yta& yta, const Fall& f) {
    UtanFigur utan;
    Figurritare* förra = SättFigurritare(&utan);
    {
        MedUt med(yta, true);
        const Layoutinställningar sparad = Layout();
        Layout().FacitEndastSvar = f.blad == QStringLiteral("svar");
        Layout().Typsnitt = f.typsnitt;
        SkrivAllaSidor(f.blad == QStringLiteral("fråga") ? QStringLiteral("f") : QStringLiteral("s"), 1, true);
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

// "Comic_Sans_MS|11:13:1:svar": a word without blanks.
QString Nyckel(const Fall& f) {
    return QString(f.typsnitt).replace(QLatin1Char(' '), QLatin1Char('_')) +
           QStringLiteral("|%1:%2:%3:%4").arg(f.moment).arg(f.nr).arg(f.frö).arg(f.blad);
}

std::optional<Fall> FallAv(const QString& nyckel) {
    const QStringList delar = nyckel.split(QLatin1Char('|'));
    if (delar.size() != 2) return std::nullopt;
    const QStringList d = delar[1].split(QLatin1Char(':'));
    if (d.size() != 4) return std::nullopt;
    return Fall{QString(delar[0]).replace(QLatin1Char('_'), QLatin1Char(' ')), d[0].toInt(), d[1].toInt(), d[2].toInt(),
                d[3]};
}

// The sweep's closest contacts in the font: the closest sheet of each of
// the kVärstaPerTypsnitt closest types.
std::vector<Fall> Värsta(const QString& mapp, const QString& typsnitt) {
    struct Post {
        double avstånd;
        Fall fall;
        QString slag;   // "rottecken", "bråkstreck", "«)»", ...
    };
    std::vector<Post> poster;
    for (const QString& namn : QDir(mapp).entryList({QStringLiteral("moment-*.txt")}, QDir::Files)) {
        QFile f(mapp + QLatin1Char('/') + namn);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (const QString& rad : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList d = rad.split(QLatin1Char('|'));
            if (d.size() < 3 || d[0] != typsnitt) continue;
            const QStringList k = d[1].split(QLatin1Char(':'));
            if (k.size() != 4) continue;
            poster.push_back({d[2].toDouble(), Fall{typsnitt, k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3]},
                              d.size() > 3 ? d[3].section(QLatin1Char(' '), 0, 0) : QString()});
        }
    }
    std::stable_sort(poster.begin(), poster.end(), [](const Post& a, const Post& b) { return a.avstånd < b.avstånd; });
    // The closest of each kind (a root, a bar, a bracket ...) first, then
    // the closest of the rest; one sheet per type.
    std::vector<Fall> ut;
    std::vector<QString> slag;
    const auto Ta = [&](const Post& p) {
        if (static_cast<int>(ut.size()) >= kVärstaPerTypsnitt) return;
        const bool sett = std::any_of(ut.begin(), ut.end(), [&](const Fall& f) {
            return f.moment == p.fall.moment && f.nr == p.fall.nr;
        });
        if (!sett) ut.push_back(p.fall);
    };
    for (const Post& p : poster)
        if (std::find(slag.begin(), slag.end(), p.slag) == slag.end()) {
            slag.push_back(p.slag);
            Ta(p);
        }
    for (const Post& p : poster) Ta(p);
    return ut;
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
                if (d.size() == 4 && FallAv(d[0]))
                    platser[d[0]] = {d[1].toInt(), QPointF(d[2].toDouble(), d[3].toDouble())};
            }
    }
    constexpr double utsnittB = 2600, utsnittH = 1000;   // twips cut out around the place
    constexpr double skala = 1.5;                        // the cut-out enlarged on the sheet
    const int bildB = static_cast<int>(utsnittB / 1440 * kDpi * skala);
    const int bildH = static_cast<int>(utsnittH / 1440 * kDpi * skala);
    constexpr int rubrik = 34, kolumner = 2;

    int rutor = 0;
    for (const char* tn : kTypsnitt) {
        const QString typsnitt = QString::fromUtf8(tn);
        // The report's cases, the places kept for the font and the sweep's
        // closest, each once.
        std::vector<Fall> fall;
        const auto Lägg = [&](const Fall& f) {
            const bool finns = std::any_of(fall.begin(), fall.end(), [&](const Fall& g) { return Nyckel(g) == Nyckel(f); });
            if (!finns) fall.push_back(f);
        };
        for (const Exempel& e : kExempel) Lägg(Fall{typsnitt, e.moment, e.nr, e.frö, QString::fromUtf8(e.blad)});
        bool kvar = false;
        for (const auto& [nyckel, plats] : platser)
            if (const std::optional<Fall> f = FallAv(nyckel); f && f->typsnitt == typsnitt) {
                Lägg(*f);
                kvar = true;
            }
        if (!kvar)
            for (const Fall& f : Värsta(mapp, typsnitt)) Lägg(f);
        // After the report's cases in the order of their keys, as they are
        // kept.
        std::stable_sort(fall.begin() + static_cast<std::ptrdiff_t>(std::size(kExempel)), fall.end(),
                         [](const Fall& a, const Fall& b) { return Nyckel(a) < Nyckel(b); });

        const int rader = (static_cast<int>(fall.size()) + kolumner - 1) / kolumner;
        QImage blad(kolumner * (bildB + 20) + 20, rader * (bildH + rubrik + 20) + 60, QImage::Format_RGB32);
        blad.fill(Qt::white);
        QPainter målare(&blad);
        QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
        liten.setPixelSize(18);
        målare.setFont(liten);
        målare.setPen(Qt::black);
        målare.drawText(20, 30, QStringLiteral("%1 (%2)").arg(typsnitt, namn));

        int ruta = 0;
        for (const Fall& f : fall) {
            SCOPED_TRACE(Nyckel(f).toStdString());
            if (!Generera(f)) continue;
            // The recording: the contacts there now.
            InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
            ut.SättMätare(Pappersmått());
            SkrivBlad(ut, f);
            const std::vector<Ritning>& logg = ut.Logg();
            std::vector<bool> ram(logg.size());
            for (std::size_t i = 0; i < logg.size(); ++i)
                ram[i] = logg[i].slag == Ritslag::Linje && logg[i].läge.linjebredd * kPapper < 10;
            const std::vector<Bläck> bläck = LäsBläck(logg, kPapper, 0, logg.size(), &ram);
            std::vector<Kontakt> kontakter = Kontakter(bläck, kNärmast);
            // A formula clear by more than a point is still cut out where its
            // bracket, root or bar comes nearest other ink, so the sheet shows it.
            if (kontakter.empty()) kontakter = Kontakter(bläck, kVidare);
            std::sort(kontakter.begin(), kontakter.end(), [](auto& a, auto& b) { return a.avstånd < b.avstånd; });
            std::vector<int> sida(logg.size(), 1);
            for (std::size_t i = 1; i < logg.size(); ++i)
                sida[i] = sida[i - 1] + (logg[i - 1].slag == Ritslag::NySida);
            QString text = QStringLiteral("%1:%2 frö %3 %4: ").arg(f.moment).arg(f.nr).arg(f.frö).arg(f.blad);
            std::pair<int, QPointF> plats{1, QPointF(kA4Bredd / 4, 3000)};
            const auto kept = platser.find(Nyckel(f));
            if (kept != platser.end()) plats = kept->second;
            const bool kontakt = !kontakter.empty() && kontakter.front().avstånd < kGap;
            if (!kontakter.empty()) {
                const Kontakt& k = kontakter.front();
                text += QStringLiteral("%1%2 mot %3, %4 pt")
                            .arg(kontakt ? QString() : QStringLiteral("fritt, närmast "))
                            .arg(Beskriv(bläck, k.a, logg), Beskriv(bläck, k.b, logg))
                            .arg(k.avstånd / 20.0, 0, 'f', 2);
                if (kept == platser.end())
                    plats = {sida[bläck[k.a].primitiv], (bläck[k.a].ruta.center() + bläck[k.b].ruta.center()) / 2};
                platser[Nyckel(f)] = plats;
            } else {
                text += QStringLiteral("fritt");
            }

            // The page with the real fonts, as paper shows its lines.
            BildYta bild(kA4Bredd, kA4Höjd, kDpi);
            bild.SomPapper(true);
            // Only the page of the place: the others are drawn over by it.
            {
                UtanFigur utan;
                Figurritare* förra = SättFigurritare(&utan);
                MedUt med(bild, true);
                const Layoutinställningar sparad = Layout();
                Layout().FacitEndastSvar = f.blad == QStringLiteral("svar");
                Layout().Typsnitt = f.typsnitt;
                Utdata().Blankett = f.blad == QStringLiteral("fråga") ? QStringLiteral("f") : QStringLiteral("s");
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
                                static_cast<int>((plats.second.y() - utsnittH / 2) * px),
                                static_cast<int>(utsnittB * px), static_cast<int>(utsnittH * px));
            const QImage del = bild.BildRef().copy(utsnitt).scaled(bildB, bildH, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
            const int x = 20 + (ruta % kolumner) * (bildB + 20);
            const int y = 60 + (ruta / kolumner) * (bildH + rubrik + 20);
            målare.setPen(Qt::black);
            målare.drawText(x, y + 20, målare.fontMetrics().elidedText(text, Qt::ElideRight, bildB));
            målare.drawImage(x, y + rubrik, del);
            målare.setPen(QColor(200, 200, 200));
            målare.drawRect(x, y + rubrik, bildB, bildH);
            if (kontakt) {
                målare.setPen(QPen(QColor(220, 0, 0), 2));
                målare.drawEllipse(QPointF(x + bildB / 2.0, y + rubrik + bildH / 2.0), 30, 30);
            }
            ++ruta;
        }
        målare.end();
        rutor += ruta;
        EXPECT_GE(ruta, static_cast<int>(std::size(kExempel))) << tn;
        const QString fil = QString(typsnitt).replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
        EXPECT_TRUE(blad.save(mapp + QLatin1Char('/') + namn + QLatin1Char('-') + fil + QStringLiteral(".png")));
    }
    EXPECT_GT(rutor, 0);
    QFile f(mapp + QStringLiteral("/platser.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream s(&f);
    for (const auto& [k, p] : platser) s << k << ' ' << p.first << ' ' << p.second.x() << ' ' << p.second.y() << '\n';
}
