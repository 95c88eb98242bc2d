// The coordinate figures of topics 42 and 20 on the recording surface: the
// tangents of 42's type 2 touch y = 2,718^x at (ln y; y) with slope y, the
// cross of type 3 lies on (ln y0; y0), the curve of type 1 passes through
// its table's points, topic 20's letters stand beside their curves; all ink
// inside the square, position and pen as they were; data that make ln
// undefined draw nothing. And a review sheet drawn with the real fonts,
// kept as artefakter/logaritmer-funktioner.png.

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "topics/funktionerallmant/funktionerallmant.h"
#include "topics/naturligalogaritmer/naturligalogaritmer.h"

#include "core/korvarden.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>

#include <cmath>
#include <functional>
#include <tuple>

namespace zok::test::logfigurer {
namespace {

class LogFigurer : public Momentfixtur {};

constexpr double X0 = 400, Y0 = 600, B = 3600;
double Px(double x) { return X0 + (x + 6) / 12 * B; }
double Py(double y) { return Y0 + (6 - y) / 12 * B; }

// The nearest stroke to p among those with value slope k (nullopt: any).
double Närmast(const std::vector<Ritning>& logg, double px, double py, std::optional<double> k) {
    double bäst = 1e9;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje) continue;
        if (k) {
            if (std::fabs(d.x2 - d.x1) < 1e-9) continue;
            const double s = -(d.y2 - d.y1) / (d.x2 - d.x1);
            if (std::fabs(s - *k) > 0.02 * std::max(1.0, std::fabs(*k))) continue;
        }
        bäst = std::min(bäst, granskning::AvståndTillLinje(d, px, py));
    }
    return bäst;
}

// Draws with the recording surface at (X0, Y0), pen width 3, and checks
// that the ink stays in the square and the state comes back.
// textband widens the square for texts only.
void RitaOchKontrollera(InspelningsYta& yta, const std::function<void()>& rita, const std::string& vem,
                        double textband = 0) {
    yta.TömLogg();
    yta.SetDrawWidth(3);
    yta.SetCurrentX(X0);
    yta.SetCurrentY(Y0);
    rita();
    EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
    EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
    EXPECT_EQ(yta.DrawWidth(), 3) << vem;
    EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + B, Y0 + B, textband), "") << vem;
}

TEST_F(LogFigurer, TangenterKryssOchKurva) {
    InspelningsYta yta;
    MedUt ut(yta);
    auto& g = Generator<frmNaturligaLogaritmer>();
    for (int frö = 1; frö <= 30; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        {
            const auto& u = GenereraMedFrö(42, 2, frö);
            const QString data = u.FigurParameter;
            RitaOchKontrollera(yta, [&] { g.Nr2f(1, data, B); }, vem + " 2f");
            const auto c = Fånga(u.Uppgiftstext, "där #y = ([\\d,]+)# och där #y = (\\d)\\.#");
            for (const QString& t : {c[1], c[2]}) {
                const double y = LäsTal(KommaTillpunkt(t));
                // At the point of contact (a line at the top edge stops
                // short of it), and a little to its left.
                if (y < 6) { EXPECT_LE(Närmast(yta.Logg(), Px(std::log(y)), Py(y), y), 3.0) << vem << " tangenten vid y = " << y; }
                const double x1 = std::log(y) - 0.3;
                EXPECT_LE(Närmast(yta.Logg(), Px(x1), Py(y + y * (x1 - std::log(y))), y), 3.0) << vem << " y = " << y;
            }
            // The curve 2,718^x itself passes through (0; 1) and (1; 2,718).
            EXPECT_LE(Närmast(yta.Logg(), Px(0), Py(1), std::nullopt), 3.0) << vem;
            EXPECT_LE(Närmast(yta.Logg(), Px(1), Py(2.718), std::nullopt), 3.0) << vem;
        }
        {
            const auto& u = GenereraMedFrö(42, 3, frö);
            const QString data = u.FigurParameter;
            RitaOchKontrollera(yta, [&] { g.Nr3f(1, data, B); }, vem + " 3f");
            const double y0 = LäsTal(Fånga(u.Svarstext, "Ók Ã (\\d)Ò")[1]);
            const double px = Px(std::log(y0)), py = Py(y0);
            int kryss = 0, text = 0;
            for (const Ritning& d : yta.Logg()) {
                if (d.slag == Ritslag::Linje && std::fabs((d.x1 + d.x2) / 2 - px) < 1.5 &&
                    std::fabs((d.y1 + d.y2) / 2 - py) < 1.5 && std::fabs(d.x2 - d.x1) > 1)
                    ++kryss;
                if (d.slag == Ritslag::Text && d.text == QLatin1String("P") && std::hypot(d.x1 - px, d.y1 - py) < 400)
                    ++text;
            }
            EXPECT_GE(kryss, 2) << vem << " krysset på (ln " << y0 << "; " << y0 << ")";
            EXPECT_EQ(text, 1) << vem;
        }
        {
            const auto& u = GenereraMedFrö(42, 1, frö);
            const QString data = u.FigurParameterSvar;
            RitaOchKontrollera(yta, [&] { g.Nr1s(1, data, B); }, vem + " 1s");
            const double a = LäsTal(data);
            for (int x = -3; x <= 3; ++x)
                if (std::pow(a, x) < 6) { EXPECT_LE(Närmast(yta.Logg(), Px(x), Py(std::pow(a, x)), std::nullopt), 3.0) << vem << " x " << x; }
        }
    }
    // Data without a positive value leave ln undefined: nothing is drawn.
    for (const QString& data : {QString(), QStringLiteral(" 0£ 5"), QStringLiteral(" .5"), QStringLiteral("-1£ 4")}) {
        yta.TömLogg();
        g.Nr2f(1, data, B);
        EXPECT_TRUE(yta.Logg().empty()) << data.toStdString();
    }
    for (const QString& data : {QString(), QStringLiteral(" 0"), QStringLiteral("-2")}) {
        yta.TömLogg();
        g.Nr3f(1, data, B);
        EXPECT_TRUE(yta.Logg().empty()) << data.toStdString();
    }
}

TEST_F(LogFigurer, SambandensBokstäverVidKurvorna) {
    InspelningsYta yta;
    MedUt ut(yta);
    auto& g = Generator<frmFunktionerAllmant>();
    // Window 0..10 by 0..100 (type 4) and 0..60 by 0..5 (type 5).
    const auto px = [](double x, double xmax) { return X0 + x / xmax * B; };
    const auto py = [](double y, double ymax) { return Y0 + (1 - y / ymax) * B; };
    RitaOchKontrollera(yta, [&] { g.Nr4F(1, QStringLiteral("3142"), B); }, "4F");
    struct Etikett {
        const char* text;
        double x, y;
        std::function<double(double)> kurva;
    };
    const Etikett fyra[] = {{"A", 5, 90, [](double x) { return 3.14 * x * x; }},
                            {"B", 9.1, 62, [](double x) { return 6.28 * x; }},
                            {"C", 9.1, 40, [](double x) { return 80 * std::pow(0.85, x) + 20; }},
                            {"D", 9.1, 25, [](double x) { return -3 * x + 50; }}};
    for (const Etikett& e : fyra) {
        bool hittad = false;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag != Ritslag::Text || d.text != QString::fromUtf8(e.text)) continue;
            hittad = true;
            // Beside its curve: within a grid step of where the curve is drawn.
            EXPECT_LE(std::hypot(d.x1 - px(e.x, 10), d.y1 - py(e.y, 100)), B / 10) << e.text;
        }
        EXPECT_TRUE(hittad) << e.text;
        // The curve passes close to the label's point (within 12 units of y).
        EXPECT_LE(std::fabs(e.kurva(e.x) - e.y), 12) << e.text;
        const double xs = e.x - 1;
        EXPECT_LE(Närmast(yta.Logg(), px(xs, 10), py(e.kurva(xs), 100), std::nullopt), 3.0) << e.text;
    }
    RitaOchKontrollera(yta, [&] { g.Nr4s(1, QString(), B); }, "4s");
    // The coordinate system sets a y-axis name other than "y" ("km") a
    // little smaller, its top a few twips above the square.
    RitaOchKontrollera(yta, [&] { g.Nr5F(1, QStringLiteral("1234"), B); }, "5F", 5);
    for (const auto& [namn, x, y] : {std::tuple{"Alf", 5.0, 0.5}, std::tuple{"Pia", 5.0, 5 - 0.1666 * 5}}) {
        bool hittad = false;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && d.text == QString::fromUtf8(namn)) hittad = true;
        EXPECT_TRUE(hittad) << namn;
        EXPECT_LE(Närmast(yta.Logg(), px(x, 60), py(y, 5), std::nullopt), 3.0) << namn;
    }
}

// The figures no exercise of the moment asks for: 42's triangle with its
// three heights and 20's answer figure of type 5.
TEST_F(LogFigurer, OanvändaFigurerna) {
    InspelningsYta yta;
    MedUt ut(yta);
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    Hjälp().Hjälptal1 = 8;
    Hjälp().Hjälptal3 = 7;
    Hjälp().Hjälptal5 = 6;
    RitaOchKontrollera(yta, [&] { Generator<frmNaturligaLogaritmer>().Nr2s(1, QString(), B); }, "42 2s", 5);
    int höjdtexter = 0;
    for (const Ritning& d : yta.Logg())
        if (d.slag == Ritslag::Text && (d.text == QString::fromUtf8("Höjd") || d.text == QStringLiteral("53") ||
                                        d.text == QStringLiteral("Fis")))
            ++höjdtexter;
    EXPECT_EQ(höjdtexter, 3);
    RitaOchKontrollera(yta, [&] { Generator<frmFunktionerAllmant>().Nr5s(1, QString(), B); }, "20 5s", 5);
    // The dispatcher draws it for type 5 and "s" and leaves the slot alone.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    yta.TömLogg();
    KörUppgift(20, 5, 1, false, QStringLiteral("s"), {}, {}, static_cast<float>(B));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    EXPECT_FALSE(yta.Logg().empty());
}

TEST_F(LogFigurer, Granskningsblad) {
    constexpr double ruta = 3000, mellan = 600, marg = 500;
    BildYta yta(2 * marg + 3 * ruta + 2 * mellan, 2 * marg + 2 * ruta + 2 * mellan, 96);
    MedUt ut(yta);
    auto& ln = Generator<frmNaturligaLogaritmer>();
    auto& fa = Generator<frmFunktionerAllmant>();
    const QString a = GenereraMedFrö(42, 1, 4).FigurParameterSvar;
    const QString t = GenereraMedFrö(42, 2, 4).FigurParameter;
    const QString p = GenereraMedFrö(42, 3, 4).FigurParameter;
    const std::pair<QString, std::function<void(float)>> figurer[] = {
        {Txt("42 1s: ", a), [&](float b) { ln.Nr1s(1, a, b); }},
        {Txt("42 2f: ", t), [&](float b) { ln.Nr2f(1, t, b); }},
        {Txt("42 3f: ", p), [&](float b) { ln.Nr3f(1, p, b); }},
        {QStringLiteral("20 4F/4s"), [&](float b) { fa.Nr4F(1, QString(), b); }},
        {QStringLiteral("20 5F"), [&](float b) { fa.Nr5F(1, QString(), b); }},
        {QStringLiteral("20 5s"), [&](float b) { fa.Nr5s(1, QString(), b); }},
    };
    int i = 0;
    for (const auto& [namn, rita] : figurer) {
        const double x = marg + (i % 3) * (ruta + mellan), y = marg + (i / 3) * (ruta + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + ruta + 60);
        yta.Print(namn);
        yta.SetFontSize(9);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        rita(static_cast<float>(ruta));
        ++i;
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/logaritmer-funktioner.png")));
}

}  // namespace
}  // namespace zok::test::logfigurer
