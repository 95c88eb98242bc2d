// Brackets, roots and fraction bars on paper keep clear of what stands next
// to them. Every text of every exercise type (question, worked solution and
// short answer) over the conformance sweep's seeds is printed by the page
// writer on A4 paper, recorded with the real metrics; the ink is read back
// from the recording (formelblack.h): every glyph's outline where the font
// puts it and every line as the pen draws it. A bracket, a root's stroke or
// a bar closer than kGap to another ink is a contact.
//
// Every sheet is printed in each font the layout window lets the teacher
// choose for the exercise texts: Times New Roman over ZOK_KONTAKT_FRON seeds
// of each type (50 by default, 3 in a sanitizer build); Arial, Comic Sans MS
// and Symbol (taken when typed into the font box) over the first fifth of
// them (at least one).

#include "formelblack.h"
#include "konformitetsfixtur.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "topics/moment.h"
#include "typeset/grans.h"
#include "typeset/sidskrivare.h"
#include "typeset/skrivord.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace zok;
using namespace zok::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kStandardFrön = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr int kStandardFrön = 3;
#else
constexpr int kStandardFrön = 50;
#endif
#else
constexpr int kStandardFrön = 50;
#endif

int AntalFrön() {
    if (const char* s = std::getenv("ZOK_KONTAKT_FRON")) {
        const int n = std::atoi(s);
        if (n > 0) return n;
    }
    return kStandardFrön;
}

// The clear room a bracket, a root or a bar keeps from other ink: 0.4 pt (a
// seventh of a millimetre). A root's hook 0.3 pt from a bracket reads as
// touching on paper.
constexpr double kGap = 8;
// The review sheet shows the closest approaches within a point, contacts or
// not.
constexpr double kNärmast = 20;
constexpr double kPapper = 1440.0 / 600.0;
constexpr double kA4Bredd = 210.0 / 25.4 * 1440.0, kA4Höjd = 297.0 / 25.4 * 1440.0;
constexpr Byte kPlats = 1;

// The fonts the layout window takes, and the share of the seeds each is
// printed with.
struct Teckensnitt {
    const char* namn;
    int delAvFrön;
};
const Teckensnitt kTypsnitt[] = {{"Times New Roman", 1}, {"Arial", 5}, {"Comic Sans MS", 5}, {"Symbol", 5}};

struct Blad {
    const char* namn;
    const char* blankett;
    bool endastSvar;
};
const Blad kBlad[] = {{"fråga", "f", false}, {"lösning", "s", false}, {"svar", "s", true}};

class UtanFigur final : public Figurritare {
public:
    void RitaFigur(Byte, Byte, Byte, const QString&, const QString&, const QString&, float) override {}
};

// The sheet of slot 1 (without its figures) on the surface: the question
// sheet, or the answer sheet with the worked solution or the short answer.
void SkrivBlad(Yta& yta, const Blad& b, const QString& typsnitt) {
    UtanFigur utan;
    Figurritare* förra = SättFigurritare(&utan);
    {
        MedUt med(yta, true);
        const Layoutinställningar sparad = Layout();
        Layout().FacitEndastSvar = b.endastSvar;
        Layout().Typsnitt = typsnitt;
        SkrivAllaSidor(QString::fromLatin1(b.blankett), 1, true);
        Layout() = sparad;
        yta.EndDoc();
    }
    SättFigurritare(förra);
}

std::vector<Ritning> Spela(const Blad& b, const QString& typsnitt) {
    InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
    ut.SättMätare(Pappersmått());
    SkrivBlad(ut, b, typsnitt);
    return ut.Logg();
}

// The page's frame and column rules are a paper dot wide; every stroke of a
// formula is at least a screen dot (15 twips).
std::vector<bool> Ramlinjer(const std::vector<Ritning>& logg) {
    std::vector<bool> ram(logg.size(), false);
    for (std::size_t i = 0; i < logg.size(); ++i)
        ram[i] = logg[i].slag == Ritslag::Linje && logg[i].läge.linjebredd * kPapper < 10;
    return ram;
}

// Generates the type from the conformance sweep's seed into slot 1.
bool Generera(int moment, int nr, int frö) {
    StandardSlump().Frö(static_cast<std::uint64_t>(frö) * 7919u + static_cast<std::uint64_t>(moment * 101 + nr));
    // The "lim" tables left by another exercise are not this one's (each
    // slot loads its own sum limits).
    ÅterställGränser();
    try {
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
    } catch (const std::exception&) {
        return false;   // the conformance sweep reports it
    }
    Uppgiftsplats& p = Plats(kPlats);
    p.Uppgiftsmoment = static_cast<Byte>(moment);
    p.Uppgiftsnummer = static_cast<Byte>(nr);
    Valda().AntalValda = kPlats;
    return true;
}

struct Sidkontakt {
    Kontakt k;
    QString vad;
    int sida = 0;
    QPointF mitt;
};

// The contacts of one recorded sheet closer than gap, described, with the
// page they are on, the closest first.
std::vector<Sidkontakt> KontakterPå(const std::vector<Ritning>& logg, double gap = kGap) {
    const std::vector<bool> ram = Ramlinjer(logg);
    const std::vector<Bläck> bläck = LäsBläck(logg, kPapper, 0, logg.size(), &ram);
    std::vector<int> sida(logg.size(), 1);
    for (std::size_t i = 1; i < logg.size(); ++i) sida[i] = sida[i - 1] + (logg[i - 1].slag == Ritslag::NySida);
    std::vector<Sidkontakt> ut;
    for (const Kontakt& k : Kontakter(bläck, gap)) {
        const QRectF a = bläck[k.a].ruta, b = bläck[k.b].ruta;
        ut.push_back({k, Beskriv(bläck, k.a, logg) + QStringLiteral(" mot ") + Beskriv(bläck, k.b, logg),
                      sida[bläck[k.a].primitiv], (a.center() + b.center()) / 2});
    }
    std::sort(ut.begin(), ut.end(), [](const auto& x, const auto& y) { return x.k.avstånd < y.k.avstånd; });
    return ut;
}

class KonformitetKontakt : public Konformitetsfixtur {};

}  // namespace

TEST_P(KonformitetKontakt, KlamrarRotteckenOchBråkstreckHållerAvstånd) {
    const int moment = GetParam();
    if (!ÄrRegistrerat(moment)) GTEST_SKIP() << "moment " << moment << " har ingen generator";
    const Momentgenerator* g = Momentgeneratorn(moment);
    std::vector<int> nummer;
    for (int nr = 1; nr <= Moment().AntalIMomentet[moment]; ++nr) nummer.push_back(nr);
    if (g)
        for (int extra : g->ExtraNummer()) nummer.push_back(extra);
    const int frön = AntalFrön();
    int blad = 0, formler = 0;
    std::map<std::string, int> perTypsnitt;
    // The closest approach within kNärmast of each sheet that has one, for
    // the review sheet (granskningsblad_kontakt.cpp):
    // font|moment:nr:seed:sheet|twips|what.
    QString närmasteText;
    QTextStream närmaste(&närmasteText);
    for (int nr : nummer) {
        if (!g || !g->Rutter().Hitta(nr)) continue;
        int fel = 0;
        for (int frö = 1; frö <= frön; ++frö) {
            if (!Generera(moment, nr, frö)) continue;
            for (const Teckensnitt& t : kTypsnitt) {
                if (frö > std::max(1, frön / t.delAvFrön)) continue;
                for (const Blad& b : kBlad) {
                    const std::vector<Ritning> logg = Spela(b, QString::fromUtf8(t.namn));
                    ++blad;
                    formler += static_cast<int>(std::count_if(logg.begin(), logg.end(), [](const Ritning& r) {
                        return r.slag == Ritslag::Linje && r.läge.linjebredd * kPapper >= 10;
                    }));
                    std::vector<Sidkontakt> kontakter = KontakterPå(logg, kNärmast);
                    if (!kontakter.empty())
                        närmaste << QStringLiteral("%1|%2:%3:%4:%5|%6|%7\n")
                                        .arg(QString::fromUtf8(t.namn))
                                        .arg(moment)
                                        .arg(nr)
                                        .arg(frö)
                                        .arg(QString::fromUtf8(b.namn))
                                        .arg(kontakter.front().k.avstånd, 0, 'f', 2)
                                        .arg(kontakter.front().vad);
                    std::erase_if(kontakter, [](const Sidkontakt& k) { return k.k.avstånd >= kGap; });
                    perTypsnitt[t.namn] += static_cast<int>(kontakter.size());
                    // A few per type show the fault.
                    for (const Sidkontakt& k : kontakter) {
                        if (++fel > 3) break;
                        ADD_FAILURE() << moment << ":" << nr << " frö " << frö << " (" << t.namn << ", " << b.namn
                                      << ", sida " << k.sida << "): " << k.vad.toStdString() << " "
                                      << k.k.avstånd / 20.0 << " pt isär";
                    }
                }
            }
            Valda().AntalValda = 0;
        }
    }
    närmaste.flush();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/kontakter");
    QDir().mkpath(mapp);
    QFile fil(mapp + QStringLiteral("/moment-%1.txt").arg(moment, 2, 10, QLatin1Char('0')));
    if (närmasteText.isEmpty()) {
        fil.remove();
    } else if (fil.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        fil.write(närmasteText.toUtf8());
    }
    RecordProperty("blad", blad);
    RecordProperty("streck", formler);
    for (const Teckensnitt& t : kTypsnitt)
        std::printf("kontakter moment %d %s: %d\n", moment, t.namn, perTypsnitt[t.namn]);
}

INSTANTIATE_TEST_SUITE_P(Moment, KonformitetKontakt, ::testing::ValuesIn(AllaMoment()));

// The reading itself: a word with a root and brackets printed with the real
// metrics has its ink where the paper shows it, and a planted contact (the
// closing bracket moved onto the root's hook, a bar run into an opening
// bracket) is found with the distance the move gives.
TEST(KontaktLäsning, HittarEnPlanteradKontakt) {
    InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
    ut.SättMätare(Pappersmått());
    {
        MedUt med(ut, true);
        ut.SetFontName(QStringLiteral("Times New Roman"));
        ut.SetFontSize(10);
        ut.SetFontBold(false);
        SkrivOrd(1000, 1000, QString::fromUtf8("(® 9¤)"));
    }
    std::vector<Ritning> logg = ut.Logg();
    // As typeset: clear.
    EXPECT_TRUE(Kontakter(LäsBläck(logg, kPapper), kGap).empty());

    // The closing bracket: its ink starts where its glyph's left bearing
    // puts it; the tick at the vinculum's end is the last line.
    const auto slut = std::find_if(logg.rbegin(), logg.rend(), [](const Ritning& r) {
        return r.slag == Ritslag::Text && r.text.contains(QLatin1Char(')'));
    });
    const auto tick = std::find_if(logg.rbegin(), logg.rend(), [](const Ritning& r) { return r.slag == Ritslag::Linje; });
    ASSERT_NE(slut, logg.rend());
    ASSERT_NE(tick, logg.rend());
    const std::vector<Bläck> före = LäsBläck(logg, kPapper);
    const auto parentes = std::find_if(före.begin(), före.end(), [](const Bläck& b) { return b.tecken == QLatin1Char(')'); });
    ASSERT_NE(parentes, före.end());
    // The bracket's ink box lies inside its advance and within the line's
    // height; the tick's ink ends half its pen before the bracket's ink.
    EXPECT_GT(parentes->ruta.left(), slut->x1);
    EXPECT_GT(parentes->ruta.top(), slut->y1);
    const double halv = tick->läge.linjebredd * kPapper / 2;
    const double mellan = parentes->ruta.left() - (tick->x2 + halv);
    EXPECT_GT(mellan, kGap);

    // Planted: the bracket moved left until its ink's left edge stands
    // where the tick's end is, under the hook.
    std::vector<Ritning> planterad = logg;
    const std::size_t k = static_cast<std::size_t>(std::distance(slut, logg.rend()) - 1);
    planterad[k].x1 -= mellan + halv;
    const std::vector<Bläck> efter = LäsBläck(planterad, kPapper);
    const std::vector<Kontakt> kontakter = Kontakter(efter, kGap);
    ASSERT_FALSE(kontakter.empty());
    EXPECT_EQ(Beskriv(efter, kontakter.front().a, planterad), QStringLiteral("rottecken"));
    EXPECT_EQ(efter[kontakter.front().b].tecken, QLatin1Char(')'));
    EXPECT_LT(kontakter.front().avstånd, kGap);

    // Planted: a bar drawn from the left into the opening bracket's middle.
    const Bläck& öppning = *std::find_if(före.begin(), före.end(), [](const Bläck& b) { return b.tecken == QLatin1Char('('); });
    Ritning bar;
    bar.slag = Ritslag::Linje;
    bar.läge.linjebredd = 12;
    bar.x1 = öppning.ruta.left() - 300;
    bar.x2 = öppning.ruta.left() + 5;
    bar.y1 = bar.y2 = öppning.ruta.center().y();
    std::vector<Ritning> medStreck = logg;
    medStreck.push_back(bar);
    const std::vector<Bläck> b2 = LäsBläck(medStreck, kPapper);
    const std::vector<Kontakt> k2 = Kontakter(b2, kGap);
    ASSERT_EQ(k2.size(), 1u);
    EXPECT_EQ(Beskriv(b2, k2.front().a, medStreck), QStringLiteral("bråkstreck"));
    EXPECT_EQ(k2.front().avstånd, 0.0);
    // The same bar ending 20 twips short of the bracket's leftmost ink (at
    // about its middle) is clear by 20 less its half width, 14.4.
    medStreck.back().x2 = öppning.ruta.left() - 20;
    const std::vector<Bläck> b3 = LäsBläck(medStreck, kPapper);
    const auto s3 = std::find_if(b3.begin(), b3.end(), [](const Bläck& b) { return b.slag == Bläckslag::Linje; });
    const auto ö3 = std::find_if(b3.begin(), b3.end(), [](const Bläck& b) { return b.tecken == QLatin1Char('('); });
    ASSERT_NE(s3, b3.end());
    ASSERT_NE(ö3, b3.end());
    const Bläck& streck = *std::find_if(b3.begin(), b3.end(), [&](const Bläck& b) {
        return b.slag == Bläckslag::Linje && b.primitiv == medStreck.size() - 1;
    });
    EXPECT_GE(Avstånd(streck, *ö3), 20 - 14.4 - 1e-6);
    EXPECT_LT(Avstånd(streck, *ö3), 20 - 14.4 + 1.0);
}

// A brace of two rows is read as the pen draws it: its arcs and its stroke
// are one bracket, the pieces of Symbol's tall braces are brackets, and a
// letter planted on the brace's arc is a contact with it.
TEST(KontaktLäsning, KlammerbågarOchKlammerbitarÄrKlamrar) {
    EXPECT_TRUE(ÄrKlammer(QChar(0x23A7)));   // ⎧, Symbol 236
    EXPECT_TRUE(ÄrKlammer(QChar(0x23A8)));   // ⎨
    EXPECT_TRUE(ÄrKlammer(QChar(0x23A9)));   // ⎩
    EXPECT_FALSE(ÄrKlammer(QChar(0x23AE)));  // ⎮, a piece of the integral sign
    InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
    ut.SättMätare(Pappersmått());
    {
        MedUt med(ut, true);
        ut.SetFontName(QStringLiteral("Times New Roman"));
        ut.SetFontSize(10);
        ut.SetFontBold(false);
        SkrivOrd(1000, 1000, QString::fromUtf8("ƒy"));
        SkrivOrd(1000, 1230, QString::fromUtf8("ðx"));
    }
    std::vector<Ritning> logg = ut.Logg();
    const std::vector<Bläck> bläck = LäsBläck(logg, kPapper);
    // Four arcs as chords and two upright strokes, all one brace.
    const auto bågar = std::count_if(bläck.begin(), bläck.end(), [](const Bläck& b) { return b.båge; });
    EXPECT_GE(bågar, 4 * 8);
    for (std::size_t i = 0; i < bläck.size(); ++i) {
        if (bläck[i].slag == Bläckslag::Linje) {
            EXPECT_EQ(Beskriv(bläck, i, logg), QStringLiteral("klammerbåge"));
        }
    }
    // As typeset: the letters stand clear of the brace.
    EXPECT_TRUE(Kontakter(bläck, kGap).empty());
    // Planted: the "y" moved left onto the brace's upper arc.
    const auto y = std::find_if(logg.begin(), logg.end(), [](const Ritning& r) {
        return r.slag == Ritslag::Text && r.text == QStringLiteral("y");
    });
    ASSERT_NE(y, logg.end());
    y->x1 = 1000;
    const std::vector<Bläck> efter = LäsBläck(logg, kPapper);
    const std::vector<Kontakt> k = Kontakter(efter, kGap);
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(Beskriv(efter, k.front().a, logg), QStringLiteral("klammerbåge"));
    EXPECT_EQ(efter[k.front().b].tecken, QLatin1Char('y'));
}

// A root's vinculum over a radicand whose ink rises to the line's top (the
// superscript "²" and the ringed capital in Comic Sans MS) clears that ink
// in every font, as the recording reads it back; over a radicand whose ink
// ends well below the line's top it stays at the top of the line. The old
// place of the vinculum over "x²" in Comic Sans MS, on the line's top, is
// planted back and found as a contact of the root with "²".
namespace {

std::vector<Ritning> OrdMed(const char* typsnitt, double punkter, const QString& ord) {
    InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
    ut.SättMätare(Pappersmått());
    {
        MedUt med(ut, true);
        ut.SetFontName(QString::fromUtf8(typsnitt));
        ut.SetFontSize(punkter);
        ut.SetFontBold(false);
        SkrivOrd(1000, 1000, ord);
    }
    return ut.Logg();
}

std::vector<Ritning> RotMed(const char* typsnitt, double punkter, const QString& radikand) {
    InspelningsYta ut(kA4Bredd, kA4Höjd, kPapper);
    ut.SättMätare(Pappersmått());
    {
        MedUt med(ut, true);
        ut.SetFontName(QString::fromUtf8(typsnitt));
        ut.SetFontSize(punkter);
        ut.SetFontBold(false);
        SkrivOrd(1000, 1000, QStringLiteral("® ") + radikand + QStringLiteral("¤"));
    }
    return ut.Logg();
}

// The level strokes of the log: the vinculums.
std::vector<std::size_t> Vågräta(const std::vector<Ritning>& logg) {
    std::vector<std::size_t> ut;
    for (std::size_t i = 0; i < logg.size(); ++i)
        if (logg[i].slag == Ritslag::Linje && logg[i].y1 == logg[i].y2 && logg[i].x2 > logg[i].x1) ut.push_back(i);
    return ut;
}

}  // namespace

TEST(KontaktLäsning, RotensStreckGårFrittÖverRadikandensBläck) {
    const char* radikander[] = {"x²", "Å", "2Å + x²", "9", "a² - b²"};
    for (const Teckensnitt& t : kTypsnitt)
        for (double punkter : {10.0, 12.0})
            for (const char* r : radikander) {
                SCOPED_TRACE(std::string(t.namn) + " " + std::to_string(punkter) + " " + r);
                const std::vector<Ritning> logg = RotMed(t.namn, punkter, QString::fromUtf8(r));
                const std::vector<Bläck> bläck = LäsBläck(logg, kPapper);
                const std::vector<Kontakt> k = Kontakter(bläck, kGap);
                EXPECT_TRUE(k.empty()) << (k.empty() ? std::string() : Beskriv(bläck, k.front().a, logg).toStdString() +
                                                                         " mot " + Beskriv(bläck, k.front().b, logg).toStdString());
                ASSERT_EQ(Vågräta(logg).size(), 1u);
            }
    // "9" in Times New Roman ends far below the line's top: the vinculum
    // lies on it, where the text's corner is.
    const std::vector<Ritning> nio = RotMed("Times New Roman", 10, QStringLiteral("9"));
    const auto text = std::find_if(nio.begin(), nio.end(), [](const Ritning& r) { return r.slag == Ritslag::Text; });
    ASSERT_NE(text, nio.end());
    EXPECT_EQ(nio[Vågräta(nio).front()].y1, text->y1);
}

TEST(KontaktLäsning, RotensGamlaStreckÖverUpphöjtIComicSansHittas) {
    std::vector<Ritning> logg = RotMed("Comic Sans MS", 12, QString::fromUtf8("x²"));
    const std::vector<Bläck> före = LäsBläck(logg, kPapper);
    ASSERT_TRUE(Kontakter(före, kGap).empty());
    const auto två = std::find_if(före.begin(), före.end(), [](const Bläck& b) { return b.tecken == QChar(0x00B2); });
    ASSERT_NE(två, före.end());
    // The ink of "²" rises nearer the line's top than the vinculum's half
    // pen and the gap: on the line's top the vinculum would touch it.
    const auto text = std::find_if(logg.begin(), logg.end(), [](const Ritning& r) { return r.slag == Ritslag::Text; });
    ASSERT_NE(text, logg.end());
    const std::size_t v = Vågräta(logg).front();
    const double halv = logg[v].läge.linjebredd * kPapper / 2;
    EXPECT_LT(två->ruta.top() - (text->y1 + halv), kGap);
    EXPECT_GE(två->ruta.top() - (logg[v].y1 + halv), kGap);

    // Planted: the sign's end, the vinculum and its tick back on the line's
    // top (the sign's strokes are the two lines before the vinculum, the
    // tick the one after it).
    ASSERT_GE(v, 2u);
    ASSERT_LT(v + 1, logg.size());
    const double ned = text->y1 - logg[v].y1;
    ASSERT_GT(ned, 0);
    logg[v - 1].y2 += ned;
    logg[v].y1 += ned;
    logg[v].y2 += ned;
    logg[v + 1].y1 += ned;
    logg[v + 1].y2 += ned;
    const std::vector<Bläck> efter = LäsBläck(logg, kPapper);
    const std::vector<Kontakt> k = Kontakter(efter, kGap);
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(Beskriv(efter, k.front().a, logg), QStringLiteral("rottecken"));
    EXPECT_EQ(efter[k.front().b].tecken, QChar(0x00B2));
}

// The report's formulas over a hundred seeds in every font, on every sheet:
// the root's end hook before ")" in 11:13 and 58:5, the bar after "-7/3"
// before "(x - 8)" in 21:56.
class KontaktExempel : public Konformitetsfixtur {};

TEST_F(KontaktExempel, RapportensFormlerHållerAvståndIVarjeTypsnitt) {
    struct Exempel {
        int moment, nr;
    };
    const Exempel exempel[] = {{11, 13}, {58, 5}, {21, 56}};
    for (const Exempel& e : exempel) {
        int fel = 0;
        for (int frö = 1; frö <= 100 && fel < 3; ++frö) {
            ASSERT_TRUE(Generera(e.moment, e.nr, frö));
            for (const Teckensnitt& t : kTypsnitt)
                for (const Blad& b : kBlad) {
                    const std::vector<Sidkontakt> k = KontakterPå(Spela(b, QString::fromUtf8(t.namn)));
                    if (k.empty()) continue;
                    ++fel;
                    ADD_FAILURE() << e.moment << ":" << e.nr << " frö " << frö << " (" << t.namn << ", " << b.namn
                                  << "): " << k.front().vad.toStdString() << " " << k.front().k.avstånd / 20.0
                                  << " pt isär";
                }
            Valda().AntalValda = 0;
        }
    }
}

// Roots whose vinculum rises over their radicand's ink, in a fraction's
// numerator or denominator, nested, over a numerator or an exponent: the
// vinculum keeps clear of the bar (a denominator comes down as far as its
// roots' vinculums rise) and of everything under it, in every font.
TEST(KontaktLäsning, RötterIBråkOchRötterIRötterHållerAvstånd) {
    const char* ord[] = {"ß1÷® x²¤¶", "ß1÷® Å¤¶",    "ß® Å¤÷2¶",   "ß® x²¤÷® Å¤¶",
                         "® ® Å¤ + 1¤", "® 3Å²¤",   "® ß1÷Å¶¤", "® x^2»¤"};
    for (const Teckensnitt& t : kTypsnitt)
        for (double punkter : {10.0, 12.0})
            for (const char* o : ord) {
                SCOPED_TRACE(std::string(t.namn) + " " + std::to_string(punkter) + " " + o);
                const std::vector<Ritning> logg = OrdMed(t.namn, punkter, QString::fromUtf8(o));
                const std::vector<Bläck> bläck = LäsBläck(logg, kPapper);
                const std::vector<Kontakt> k = Kontakter(bläck, kGap);
                EXPECT_TRUE(k.empty()) << (k.empty() ? std::string() : Beskriv(bläck, k.front().a, logg).toStdString() +
                                                                         " mot " + Beskriv(bläck, k.front().b, logg).toStdString());
            }
}

// Roots over "Å" (their vinculums rise over its ring in every font) on rows
// under rows of descenders, on the question sheet in every font: the
// vinculums keep clear of the row above as of everything else.
TEST_F(KontaktExempel, HöjdaRotstreckHållerAvståndTillRadenOvanför) {
    ASSERT_TRUE(Generera(11, 13, 1));
    Plats(kPlats).Uppgiftstext = QString::fromUtf8("gjpqy gjpqy gjpqy gjpqy") + NyRad() +
                                 QString::fromUtf8("Å = #® Å¤# och #® Åx²¤# och #® ® Å¤ + 1¤#") + NyRad() +
                                 QString::fromUtf8("gjpqy gjpqy gjpqy gjpqy") + NyRad() +
                                 QString::fromUtf8("#ß1÷® Å¤¶# och #® Å¤# gjpq");
    for (const Teckensnitt& t : kTypsnitt) {
        const std::vector<Ritning> logg = Spela(kBlad[0], QString::fromUtf8(t.namn));
        const auto åtexter = std::count_if(logg.begin(), logg.end(), [](const Ritning& r) {
            return r.slag == Ritslag::Text && r.text.contains(QChar(0xC5));
        });
        EXPECT_GE(åtexter, 6) << t.namn;
        for (const Sidkontakt& s : KontakterPå(logg))
            ADD_FAILURE() << t.namn << ": " << s.vad.toStdString() << " " << s.k.avstånd / 20.0 << " pt isär";
    }
}
