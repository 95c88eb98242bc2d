// The coefficient service's result on paper, as a teacher gets it: the
// service opened from the start menu, a task typed and shown (and perhaps
// equations after it, or the way back to the start menu and in again),
// "Visa / Rita grafen", the graph tool's "Visa graf(erna)" and "Skriv ut"
// to PDF. The printed picture is read back: the curve goes through every
// point of the task, worked out by hand from the numbers typed.
#include "tests/tools/koefficientfixtur.h"

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "tools/coefficients/koefficienter.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/graph/grafbild.h"
#include "topics/moment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zok::test {
namespace {

constexpr int kDpi = 100;

// The first page of a PDF file in grey at kDpi.
QImage Sida(const QString& pdf) {
    QTemporaryDir dir;
    const QString bas = dir.filePath(QStringLiteral("sida"));
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, bas}) != 0)
        return {};
    return QImage(bas + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

bool Mörk(const QImage& b, int x, int y) { return qGray(b.pixel(x, y)) < 128; }
bool Ljus(const QImage& b, int x, int y) { return qGray(b.pixel(x, y)) >= 192; }

// One step as the teacher takes it in the service: the kind, the task and
// what is typed into its boxes ("" for the box the window fills itself).
struct Steg {
    bool funktion;
    int n;
    std::vector<const char*> värden;
};

struct Fall {
    const char* namn;
    std::vector<Steg> före;            // shown first: the function
    std::vector<Steg> efter;           // shown after it: the equations
    // To the start menu and back in before "Visa / Rita grafen": the way to
    // it after an equation, whose kind has no such button.
    bool lämnaOchKomIgen;
    std::vector<QPointF> punkter;      // on the curve, by hand
    const char* kurva;                 // how the graph tool's row begins
};

class Koefficientgrafen : public Graftest {
protected:
    static frmVälkommen& meny() { return Fönster<frmVälkommen>(); }
    static frmKoefficientservice& ks() { return Fönster<frmKoefficientservice>(); }
    static frmVäljKurva& graf() { return Fönster<frmVäljKurva>(); }

    void TillTjänsten() {
        ASSERT_TRUE(meny().Visas());
        KlickaVal(meny().optKoefficienter);
        Klicka(meny().cmdFortsätta1);
        ASSERT_TRUE(ks().Visas());
    }
    void TillMenyn() {
        ks().Widget()->activateWindow();
        LåtHändelsernaKöra();
        Klicka(ks().cmdBacka10);
        ASSERT_TRUE(meny().Visas());
    }
    void Visa(const Steg& s) {
        ks().Widget()->activateWindow();
        LåtHändelsernaKöra();
        // The other kind first: a fresh choice whatever was chosen before.
        KlickaVal(s.funktion ? ks().optEkvation : ks().optFunktion);
        KlickaVal(s.funktion ? ks().optFunktion : ks().optEkvation);
        KlickaVal(ks().optEF(s.n));
        for (std::size_t i = 0; i < s.värden.size(); ++i)
            if (*s.värden[i]) Skriv(ks().txt(static_cast<int>(i) + 1), QString::fromUtf8(s.värden[i]));
        Klicka(ks().cmdVisa);
    }
    // "Visa graf(erna)" and "Skriv ut" in the page window; the page read
    // back. The page window is left to the graph tool again.
    QImage SkrivUt(const QString& namn) {
        Klicka(graf().cmdFortsätta11);
        frmSidor& sidor = Fönster<frmSidor>();
        EXPECT_TRUE(sidor.Visas());
        const auto före = pdf->Filer().size();
        Klicka(sidor.cmdSkrivUt);
        EXPECT_EQ(pdf->Filer().size(), före + 1);
        if (pdf->Filer().size() != före + 1) return {};
        const QString ut = QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/koefficientgraf/") + namn;
        QDir().mkpath(QFileInfo(ut).path());
        const QImage bild = Sida(pdf->Filer().back());
        bild.save(ut + QStringLiteral(".png"));
        Klicka(sidor.cmdBacka5);
        EXPECT_TRUE(graf().Visas());
        return bild;
    }
    // The empty coordinate system, printed from the graph tool opened from
    // the start menu: axes and grid without a curve.
    QImage TomtSystem() {
        KlickaVal(meny().OptKurvor);
        Klicka(meny().cmdFortsätta1);
        EXPECT_TRUE(graf().Visas());
        Klicka(graf().cmdTomtKoordinatsystem);
        QImage bild = SkrivUt(QStringLiteral("tomt"));
        Klicka(graf().cmdBacka11);
        EXPECT_TRUE(meny().Visas());
        return bild;
    }

};

// Where the paper puts x = 0 and y = 0, and pixels per unit: the axes are
// the row and the column with the most ink of the empty system, and the
// picture's side (in the page writer's 57 twips a millimetre) holds the 12
// units from -6 to 6.
struct Skala {
    double x0 = 0, y0 = 0, enhet = 0;
    QPointF Punkt(QPointF p) const { return {x0 + p.x() * enhet, y0 - p.y() * enhet}; }
};

Skala Axlarna(const QImage& tomt) {
    Skala s;
    const auto Mitten = [](const std::vector<int>& antal) {
        const int störst = *std::max_element(antal.begin(), antal.end());
        double summa = 0;
        int n = 0;
        for (std::size_t i = 0; i < antal.size(); ++i)
            if (antal[i] >= 0.9 * störst) {
                summa += static_cast<double>(i);
                ++n;
            }
        return summa / n;
    };
    std::vector<int> rader(static_cast<std::size_t>(tomt.height())), kolumner(static_cast<std::size_t>(tomt.width()));
    for (int y = 0; y < tomt.height(); ++y)
        for (int x = 0; x < tomt.width(); ++x)
            if (Mörk(tomt, x, y)) {
                ++rader[static_cast<std::size_t>(y)];
                ++kolumner[static_cast<std::size_t>(x)];
            }
    s.y0 = Mitten(rader);
    s.x0 = Mitten(kolumner);
    s.enhet = Sidor().BildStorlekMm * 57.0 / 1440.0 * kDpi / 12.0;
    return s;
}

// The curve's ink: dark on the page, light on the empty system's page.
bool Kurvbläck(const QImage& sida, const QImage& tomt, int x, int y) { return Mörk(sida, x, y) && Ljus(tomt, x, y); }

// Whether the printed curve goes through p within a pixel: its nearest ink
// within 1,5 dots of p's place. A point on the x axis, which hides the
// curve where it crosses, is judged by the crossing: the curve's ink in the
// rows just above and just below the axis, joined by a straight line, meets
// the axis's middle within 1,5 dots of p. (The other points lie off the
// grid lines.)
::testing::AssertionResult GårGenom(const QImage& sida, const QImage& tomt, const Skala& s, QPointF p) {
    const QPointF q = s.Punkt(p);
    const int kx = static_cast<int>(std::floor(q.x())), ky = static_cast<int>(std::floor(q.y()));
    if (p.y() == 0) {
        int topp = ky, botten = ky;
        while (topp > 0 && !Ljus(tomt, kx, topp)) --topp;
        while (botten + 1 < tomt.height() && !Ljus(tomt, kx, botten)) ++botten;
        // The middle of the run of curve ink nearest p in the row.
        const auto Närmast = [&](int y) -> std::optional<double> {
            std::optional<double> bäst;
            for (int x = kx - 20; x <= kx + 20; ++x) {
                if (!Kurvbläck(sida, tomt, x, y) || (x > kx - 20 && Kurvbläck(sida, tomt, x - 1, y))) continue;
                int slut = x;
                while (slut + 1 <= kx + 20 && Kurvbläck(sida, tomt, slut + 1, y)) ++slut;
                const double mitt = (x + slut + 1) / 2.0;
                if (!bäst || std::abs(mitt - q.x()) < std::abs(*bäst - q.x())) bäst = mitt;
            }
            return bäst;
        };
        const std::optional<double> över = Närmast(topp), under = Närmast(botten);
        if (!över || !under)
            return ::testing::AssertionFailure() << "(" << p.x() << "; 0): ingen kurva över och under x-axeln";
        const double korsar = *över + (*under - *över) * (q.y() - (topp + 0.5)) / (botten - topp);
        if (std::abs(korsar - q.x()) <= 1.5) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << p.x() << "; 0): korsar x-axeln " << korsar - q.x()
                                             << " punkter därifrån";
    }
    if (!Ljus(tomt, kx, ky))
        return ::testing::AssertionFailure() << "(" << p.x() << "; " << p.y() << ") ligger under en linje";
    double bläck = 1e9;
    const int r = 15;
    for (int y = ky - r; y <= ky + r; ++y)
        for (int x = kx - r; x <= kx + r; ++x) {
            if (x < 0 || y < 0 || x >= sida.width() || y >= sida.height()) continue;
            if (Kurvbläck(sida, tomt, x, y)) bläck = std::min(bläck, std::hypot(x + 0.5 - q.x(), y + 0.5 - q.y()));
        }
    if (bläck <= 1.5) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x() << "; " << p.y() << "): närmaste kurvbläck " << bläck
                                         << " punkter därifrån";
}

long Kurvpixlar(const QImage& sida, const QImage& tomt) {
    long n = 0;
    for (int y = 0; y < sida.height(); ++y)
        for (int x = 0; x < sida.width(); ++x) n += Kurvbläck(sida, tomt, x, y);
    return n;
}

// Every task's curve, after equations of every degree, after leaving and
// coming back, and the results whose leading coefficients are 0. Where the
// curve is level the points lie off the grid lines, which would hide it.
TEST_F(Koefficientgrafen, DenUtskrivnaKurvanGårGenomUppgiftensPunkter) {
    // The cubic through -2,5, 0,5 and 2,5 whose larger extreme in size is
    // 2,5: p = x³ - 0,5x² - 6,25x + 3,125, p' = 3x² - x - 6,25.
    const auto P = [](double x) { return ((x - 0.5) * x - 6.25) * x + 3.125; };
    const double e1 = (1 - std::sqrt(76.0)) / 6, e2 = (1 + std::sqrt(76.0)) / 6;
    const double c8 = 2.5 / std::max(std::abs(P(e1)), std::abs(P(e2)));
    const double a7 = 10.0 / 27;   // extremes (-1,5; 2,5) and (1,5; -2,5): a7 (x³ - 6,75x)
    const auto T7 = [&](double x) { return a7 * (x * x * x - 6.75 * x); };
    const Fall fall[] = {
        // y = -0,5x + 0,25
        {"linje_1", {{true, 1, {"-2,5", "1,5", "3,5", "-1,5"}}}, {}, false, {{-2.5, 1.5}, {3.5, -1.5}, {1.5, -0.5}},
         " Räta linjen"},
        // y = -0,5x + 2,75
        {"linje_2_lamna", {{true, 2, {"0,5", "2,5", "-0,5"}}}, {}, true, {{0.5, 2.5}, {2.5, 1.5}, {-3.5, 4.5}},
         " Räta linjen"},
        // y = (x - 0,5)² - 2,5
        {"parabel_3", {{true, 3, {"0,5", "-2,5", "2,5", "1,5"}}}, {}, false, {{0.5, -2.5}, {2.5, 1.5}, {-1.5, 1.5}},
         " Andragradskurvan"},
        // y = 0,875(x + 2,5)(x - 1,5)
        {"parabel_4_ekv_1",
         {{true, 4, {"-2,5", "1,5", "-3,5"}}},
         {{false, 1, {"1", "2"}}},
         true,
         {{-2.5, 0}, {1.5, 0}, {-0.5, -3.5}, {0.5, -2.625}},
         " Andragradskurvan"},
        // y = x² - 0,5
        {"parabel_5_ekv_2",
         {{true, 5, {"-1,5", "1,75", "0,5", "-0,25", "2,5", "5,75"}}},
         {{false, 2, {"1", "2", "3"}}},
         true,
         {{-1.5, 1.75}, {0.5, -0.25}, {2.5, 5.75}, {1.5, 1.75}},
         " Andragradskurvan"},
        // y = -0,5(x - 0,5)² + 3,5
        {"parabel_6_ekv_3",
         {{true, 6, {"-1,5", "1,5", "2,5", "", "2"}}},
         {{false, 3, {"1", "2", "3", "4"}}},
         true,
         {{-1.5, 1.5}, {2.5, 1.5}, {0.5, 3.5}},
         " Andragradskurvan"},
        // The equation's x³ - 5x passes through neither extreme point.
        {"tredje_7_ekv_4_lamna",
         {{true, 7, {"-1,5", "2,5", "1,5", "-2,5"}}},
         {{false, 4, {"-2", "-1", "0", "1", "2"}}},
         true,
         {{-1.5, 2.5}, {1.5, -2.5}, {2.5, T7(2.5)}, {-2.5, T7(-2.5)}, {0.5, T7(0.5)}},
         " Tredjegradskurvan"},
        {"tredje_8_alla_ekv",
         {{true, 8, {"-2,5", "0,5", "2,5", "2,5"}}},
         {{false, 1, {"1", "2"}}, {false, 2, {"1", "2", "3"}}, {false, 3, {"1", "2", "3", "4"}},
          {false, 4, {"-2", "-1", "0", "1", "2"}}},
         true,
         {{-2.5, 0}, {0.5, 0}, {2.5, 0}, {e1, c8 * P(e1)}, {e2, c8 * P(e2)}},
         " Tredjegradskurvan"},
        // Three points on the line y = 2x.
        {"tre_punkter_pa_linje",
         {{true, 5, {"0,1", "0,2", "0,2", "0,4", "0,3", "0,6"}}},
         {},
         false,
         {{-1.25, -2.5}, {1.75, 3.5}, {0.25, 0.5}},
         " Räta linjen"},
        // The extreme point and the point at one height: y = 2,5.
        {"extrempunkt_och_punkt_lika_hoga", {{true, 3, {"0,5", "2,5", "3,5", "2,5"}}}, {}, false,
         {{-3.5, 2.5}, {0.5, 2.5}, {3.5, 2.5}}, " Räta linjen"},
        // Slope 0 at the point: the horizontal line y = 2,5.
        {"lutning_noll", {{true, 6, {"-1,5", "2,5", "3,5", "", "0"}}}, {}, false, {{-1.5, 2.5}, {3.5, 2.5}, {4.5, 2.5}},
         " Räta linjen"},
        // Both extreme points at one height: y = 2,5.
        {"extrempunkter_lika_hoga", {{true, 7, {"-1,5", "2,5", "1,5", "2,5"}}}, {{false, 1, {"1", "2"}}}, true,
         {{-1.5, 2.5}, {1.5, 2.5}, {-4.5, 2.5}}, " Räta linjen"},
    };
    const QImage tomt = TomtSystem();
    ASSERT_FALSE(tomt.isNull());
    const Skala s = Axlarna(tomt);
    // The axes cross at the middle of the picture's square: 3 mm less than
    // the distances set from the paper's edges, and half the side.
    EXPECT_NEAR(s.x0, (Sidor().BildMmHöger - 3 + Sidor().BildStorlekMm / 2.0) * 57.0 / 1440.0 * kDpi, 3);
    EXPECT_NEAR(s.y0, (Sidor().BildMmNedåt - 3 + Sidor().BildStorlekMm / 2.0) * 57.0 / 1440.0 * kDpi, 3);
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TillTjänsten();
        for (const Steg& st : c.före) Visa(st);
        for (const Steg& st : c.efter) Visa(st);
        if (c.lämnaOchKomIgen) {
            TillMenyn();
            TillTjänsten();
        }
        ASSERT_TRUE(ks().cmdRita.Enabled());
        Klicka(ks().cmdRita);
        ASSERT_TRUE(graf().Visas());
        EXPECT_TRUE(graf().Funktionsrad().startsWith(QString::fromUtf8(c.kurva))) << graf().Funktionsrad().toStdString();
        const QImage sida = SkrivUt(QString::fromUtf8(c.namn));
        ASSERT_FALSE(sida.isNull());
        EXPECT_GT(Kurvpixlar(sida, tomt), 200);
        for (const QPointF& p : c.punkter) EXPECT_TRUE(GårGenom(sida, tomt, s, p));
        // Back to the service, and from it to the start menu.
        Klicka(graf().cmdBacka11);
        ASSERT_TRUE(ks().Visas());
        TillMenyn();
    }
}

// The zero function has no curve: the teacher is told, and the graph tool
// does not open on an empty picture.
TEST_F(Koefficientgrafen, NollfunktionenGerEttBesked) {
    const Steg noll[] = {{true, 4, {"-2", "2", "0"}}, {true, 8, {"-2", "0", "2", "0"}}};
    for (const Steg& st : noll) {
        SCOPED_TRACE(st.n);
        TillTjänsten();
        Visa(st);
        EXPECT_EQ(ks().Funktionsrad(), QStringLiteral("y = 0"));
        ASSERT_TRUE(ks().cmdRita.Enabled());
        dialoger->VäntaMeddelande(QStringLiteral("Grafen till y = 0 är x-axeln och ingen kurva att rita. Ett "
                                                 "koordinatsystem utan grafer ritar grafverktyget med ´´Tomt "
                                                 "koordinatsystem´´."),
                                  Svar::OK);
        Klicka(ks().cmdRita);
        dialoger->KontrolleraFörbrukade();
        EXPECT_FALSE(graf().Laddat());
        EXPECT_TRUE(ks().Visas());
        TillMenyn();
    }
}

}  // namespace
}  // namespace zok::test
