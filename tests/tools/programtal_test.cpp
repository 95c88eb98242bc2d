// The numbers the windows write into their own number boxes (the y1 copy of
// the coefficient service, the coefficients it hands the graph tool, the
// cuboid's stored values and the length scale shown again, the cheat
// sheets' results, the defaults and the values put back after a refusal)
// read back through the box's own reader as the number written: no
// exponent the box refuses, digits enough for the number, and the box's
// next reading takes it without a message. The numbers are those a teacher
// types, written here as the teacher types them, at the thresholds where a
// general number format turns to an exponent (0,0001 and 10 000 000), just
// past them, and at the edges of the double range.
#include "tests/tools/koefficientfixtur.h"
#include "tests/tools/ritverktygsfixtur.h"

#include "core/korvarden.h"
#include "core/rutetal.h"
#include "core/txt.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "output/frmvisningpaskarmen.h"
#include "output/urvalskoppling.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmvaljenhet.h"
#include "start/snabbval.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/cheatsheets/lathundar.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/coefficients/koefficienter.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/graph/grafbild.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "tools/ritverktyg/frmritaratblock.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace zok::test {
namespace {

// A number as the teacher types it, and the number it is.
struct Typat {
    QString text;
    double tal;
};

// The exact decimal digits of a double, to the given decimals, with a comma:
// another writing of the edges of the range than any the windows use.
QString Decimalt(double v, int decimaler) {
    char buf[1200];
    const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimaler);
    EXPECT_EQ(fel, std::errc());
    return QString::fromLatin1(buf, slut - buf).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The thresholds, the numbers just past them, and the edges of the doubles.
std::vector<Typat> Gränstalen() {
    const double max = std::numeric_limits<double>::max(), min = std::numeric_limits<double>::min(),
                 minst = std::numeric_limits<double>::denorm_min();
    return {
        {QStringLiteral("0,0001"), 0.0001},
        {QStringLiteral("0,00009999"), 0.00009999},
        {QStringLiteral("-0,00009999"), -0.00009999},
        {QStringLiteral("0,00001"), 0.00001},
        {QStringLiteral("10 000 000"), 10000000},
        {QStringLiteral("9 999 999,5"), 9999999.5},
        {QStringLiteral("-9 999 999,5"), -9999999.5},
        {QStringLiteral("12 345 678"), 12345678},
        {QStringLiteral("1,23456789"), 1.23456789},
        {Decimalt(max, 0), max},
        {Decimalt(-max, 0), -max},
        {Decimalt(min, 330), min},
        {Decimalt(minst, 340), minst},
    };
}

// A long text is pasted, as no one types three hundred digits.
void Fyll(Textruta& ruta, const QString& text) {
    if (text.size() > 40) KlistraIn(ruta, text);
    else Skriv(ruta, text);
}

bool HarExponent(const QString& text) { return text.contains(QLatin1Char('e'), Qt::CaseInsensitive); }

// Every default a window writes into a number box, every stored setting it
// shows, and every value it puts back after a refusal, read through the
// box's reader as the number the window means: the setting, or the default
// as the window shows it.
struct Förval {
    const char* fönster;
    std::function<void(SkriptadeDialoger&)> öppna;
    std::function<Textruta&()> ruta;
    std::function<double()> tal;
    Talform form = kDecimaltal;
};

class Programtalen : public Verktygsfönstertest {
protected:
    static std::vector<Förval> Förvalen();
    void SetUp() override {
        Verktygsfönstertest::SetUp();
        NollställKoefficientservicen();
        frmLathundar::Teckenkod = 0;
    }
    static frmKoefficientservice& ks() { return Fönster<frmKoefficientservice>(); }
};

// Function task 6 copies y1 into the y2 box when y1 is left and again when
// the teacher goes to y2; "Visa " reads the copy as the number y1 is and
// computes the parabola, or, for a y1 of more digits than a box takes, says
// so of the y1 box, never that y2 holds no number.
TEST_F(Programtalen, Y1KopianLäsesSomY1AvVisa) {
    ÖppnaKoefficientservicen();
    for (const Typat& y1 : Gränstalen()) {
        SCOPED_TRACE(y1.text.left(30).toStdString());
        KlickaVal(ks().optFunktion);
        KlickaVal(ks().optEF(6));
        ASSERT_EQ(ks().lbl(4).Caption(), QStringLiteral("y2:"));
        Skriv(ks().txt(1), QStringLiteral("1"));
        Fyll(ks().txt(2), y1.text);
        Skriv(ks().txt(3), QStringLiteral("2"));
        const QString kopia = ks().txt(4).Text();
        EXPECT_FALSE(HarExponent(kopia)) << kopia.toStdString();
        EXPECT_EQ(LäsRutetal(kopia), y1.tal) << kopia.toStdString();
        // Another y2 typed: the window puts y1 back.
        Skriv(ks().txt(4), QStringLiteral("5"));
        Skriv(ks().txt(5), QStringLiteral("1"));
        EXPECT_EQ(LäsRutetal(ks().txt(4).Text()), y1.tal) << ks().txt(4).Text().toStdString();
        // The parabola's constant is y1 - 2 (a = -1, b = 3 through x = 1 and 2).
        // The edges of the doubles written out have hundreds of digits: the
        // y1 box refuses them.
        const bool långt = y1.text.size() > 40;
        frmKoefficientservice::HarResultat = false;
        if (långt)
            dialoger->VäntaMeddelande(
                QStringLiteral("Talet i rutan ´´y1´´ har fler än 15 siffror. Skriv det med högst 15 siffror. "),
                Svar::OK, QStringLiteral("Kan inte fortsätta"));
        Klicka(ks().cmdVisa);
        dialoger->KontrolleraFörbrukade();
        EXPECT_EQ(frmKoefficientservice::HarResultat, !långt);
        if (!långt) {
            // Shown to seven figures.
            EXPECT_EQ(frmKoefficientservice::Kurvtyp, 1);
            EXPECT_LE(std::fabs(frmKoefficientservice::Koefficient[2] - (y1.tal - 2)), 5e-7 * std::fabs(y1.tal - 2));
        }
        EXPECT_EQ(LäsRutetal(ks().txt(4).Text()), y1.tal);
    }
}

// "Visa / Rita grafen" writes the line's coefficients into the graph tool's
// boxes; each reads back as the curve's single, and a box the teacher clicks
// and leaves untouched is read as it stands when the function is shown.
// Seven figures at most, which the service keeps, and the edges of the
// normal singles, reached with a parabola's vertex: task 3 with the vertex
// (x1; y1) through (x2; y2) has A = (y2 - y1) / (x2 - x1)^2.
TEST_F(Programtalen, ÖverlämnadeKoefficienterLäsesSomKurvansTal) {
    const float störst = std::numeric_limits<float>::max();
    const struct {
        int uppgift;
        std::vector<QString> rutor;
        int koefficient;   // the graph tool's box that holds the number
        double tal;
    } fall[] = {
        // Task 2 through (0; v) with the slope v: y = v·x + v.
        {2, {QStringLiteral("0"), QStringLiteral("0,0001"), QStringLiteral("0,0001")}, 1, 0.0001},
        {2, {QStringLiteral("0"), QStringLiteral("0,00009999"), QStringLiteral("0,00009999")}, 1, 0.00009999},
        {2, {QStringLiteral("0"), QStringLiteral("-0,00009999"), QStringLiteral("-0,00009999")}, 1, -0.00009999},
        {2, {QStringLiteral("0"), QStringLiteral("0,00001"), QStringLiteral("0,00001")}, 1, 0.00001},
        {2, {QStringLiteral("0"), QStringLiteral("10 000 000"), QStringLiteral("10 000 000")}, 1, 10000000},
        {2, {QStringLiteral("0"), QStringLiteral("9 999 999"), QStringLiteral("9 999 999")}, 1, 9999999},
        {2, {QStringLiteral("0"), QStringLiteral("-12 345 680"), QStringLiteral("-12 345 680")}, 1, -12345680},
        {2, {QStringLiteral("0"), QStringLiteral("0,3333333"), QStringLiteral("0,3333333")}, 1, 0.3333333},
        {2, {QStringLiteral("0"), QStringLiteral("0,3333333"), QStringLiteral("0,3333333")}, 2, 0.3333333},
        // 340 282 300 000 000 / 10^-24: the largest single to seven figures.
        {3, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0,000000000001"),
             QStringLiteral("340 282 300 000 000")}, 1, 3.402823e38},
        // 0,00000001175495 / 10^30: the smallest normal single (1,17549435e-38)
        // to seven figures, rounded up.
        {3, {QStringLiteral("-500 000 000 000 000"), QStringLiteral("0"), QStringLiteral("500 000 000 000 000"),
             QStringLiteral("0,00000001175495")}, 1, 1.175495e-38},
    };
    for (const auto& v : fall) {
        SCOPED_TRACE(v.rutor.back().toStdString());
        ÖppnaKoefficientservicen();
        KlickaVal(ks().optFunktion);
        KlickaVal(ks().optEF(v.uppgift));
        for (std::size_t i = 0; i < v.rutor.size(); ++i) Fyll(ks().txt(static_cast<int>(i) + 1), v.rutor[i]);
        Klicka(ks().cmdVisa);
        ASSERT_TRUE(ks().cmdRita.Enabled());
        Klicka(ks().cmdRita);
        frmVäljKurva& g = Fönster<frmVäljKurva>();
        ASSERT_TRUE(g.Visas());
        const float väntat = static_cast<float>(v.tal);
        ASSERT_LE(std::fabs(väntat), störst);
        const int i = v.koefficient;
        const QString text = g.txtKoeff(i).Text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(HarExponent(text));
        const std::optional<double> läst = LäsKurvtal(text);
        ASSERT_TRUE(läst);
        EXPECT_EQ(static_cast<float>(*läst), väntat);
        EXPECT_EQ(Grafverktyget().Koeff[i - 1][1], väntat);
        // Clicked and left untouched: the box is read when the function is
        // shown, and takes its number without a message.
        Klicka(g.txtKoeff(i));
        Klicka(g.cmdVisaMedKoeff);
        dialoger->KontrolleraFörbrukade();
        EXPECT_EQ(Grafverktyget().Koeff[i - 1][1], väntat);
        EXPECT_FALSE(g.Funktionsrad().isEmpty());
        Klicka(g.cmdBacka11);
        ASSERT_TRUE(ks().Visas());
        Klicka(ks().cmdBacka10);
        ÅterställGrafverktyget();
        Kör().BackaVäg.clear();
    }
}

// Below the smallest normal single (1,17549435e-38) a coefficient not 0 is
// refused as too small: 0,00000001175494 / 10^30 = 1,175494e-38, just under.
TEST_F(Programtalen, KoefficientUnderMinstaSingelVägras) {
    ÖppnaKoefficientservicen();
    KlickaVal(ks().optFunktion);
    KlickaVal(ks().optEF(3));
    Skriv(ks().txt(1), QStringLiteral("-500 000 000 000 000"));
    Skriv(ks().txt(2), QStringLiteral("0"));
    Skriv(ks().txt(3), QStringLiteral("500 000 000 000 000"));
    Skriv(ks().txt(4), QStringLiteral("0,00000001175494"));
    dialoger->VäntaMeddelande(QStringLiteral("Koefficienterna blir för små"), Svar::OK);
    Klicka(ks().cmdVisa);
    dialoger->KontrolleraFörbrukade();
    EXPECT_FALSE(ks().cmdRita.Enabled());
}

// The cuboid tool shows its values again when the page window's back
// button brings it back: each box reads back as the single the tool took,
// and the preview and "Fortsätta" take them all again without a message.
// Each number lies in its box's range and just past a threshold.
TEST_F(Programtalen, RätblocketsVärdenVisasIgenSomDeTogs) {
    frmRitaRätblock& r = Fönster<frmRitaRätblock>();
    const struct {
        Textruta& ruta;
        Typat tal;
    } fall[] = {
        {r.txtBas, {QStringLiteral("0,00009999"), 0.00009999}},
        {r.txtHöjd, {QStringLiteral("0,0001"), 0.0001}},
        {r.txtDjup, {QStringLiteral("0,00001"), 0.00001}},
        {r.txtSidled, {QStringLiteral("-0,00009999"), -0.00009999}},
        {r.txtUppifrån, {QStringLiteral("59,999999"), 59.999999}},
        {r.txtAvstånd, {QStringLiteral("99,99999"), 99.99999}},
        {r.txtRotera, {QStringLiteral("-179,99999"), -179.99999}},
        {r.txtStorlek, {QStringLiteral("140"), 140}},
        {r.txtmmUppifrån, {QStringLiteral("0,00009999"), 0.00009999}},
        {r.txtHöger, {QStringLiteral("0,0001"), 0.0001}},
    };
    ÖppnaVerktyg(1);
    ASSERT_TRUE(r.Visas());
    for (const auto& f : fall) Fyll(f.ruta, f.tal.text);
    Klicka(r.cmdFortsätta);
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    Klicka(sidor.cmdBacka5);
    ASSERT_TRUE(r.Visas());
    for (const auto& f : fall) {
        const QString text = f.ruta.Text();
        SCOPED_TRACE(Txt(f.ruta.Namn(), " ", text).toStdString());
        EXPECT_FALSE(HarExponent(text));
        EXPECT_EQ(IckeTalIRutorna({&f.ruta}), std::nullopt);
        EXPECT_EQ(static_cast<float>(LäsRittal(text)), static_cast<float>(f.tal.tal));
    }
    // The preview and the page window read every box again.
    Klicka(r.cmdVisaAktuell);
    Klicka(r.cmdFortsätta);
    EXPECT_TRUE(sidor.Visas());
    dialoger->KontrolleraFörbrukade();
}

// The length scale tried is shown again when the window opens anew: the box
// reads back as the scale taken, decimals and all.
TEST_F(Programtalen, LängdskalanVisasSomDenTogs) {
    const Typat fall[] = {
        {QStringLiteral("10"), 10},          {QStringLiteral("200"), 200},
        {QStringLiteral("62,5"), 62.5},      {QStringLiteral("12,3456789"), 12.3456789},
        {QStringLiteral("10,000001"), 10.000001}, {QStringLiteral("199,99999"), 199.99999},
    };
    frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
    for (const Typat& f : fall) {
        SCOPED_TRACE(f.text.toStdString());
        v.Show();
        Skriv(v.txtProcent, f.text);
        Klicka(v.cmdProva);
        ASSERT_TRUE(v.Visas());
        const QString text = v.txtProcent.Text();
        EXPECT_FALSE(HarExponent(text)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
        const std::optional<double> läst = LäsRutetal(text);
        ASSERT_TRUE(läst) << text.toStdString();
        EXPECT_EQ(static_cast<float>(*läst), static_cast<float>(f.tal)) << text.toStdString();
        // Tried again as it stands: the same scale.
        Klicka(v.cmdProva);
        EXPECT_EQ(Metrik().Längdskala, static_cast<float>(f.tal));
        ÅterställMetrik();
        v.Unload();
    }
}

// The cheat sheets write a row's results into its other boxes: each reads
// back as its result to the row's figures, and "Visa" with the row full
// reads every box without a message.
TEST_F(Programtalen, LathundarnasResultatLäsesTillbaka) {
    frmLathundar& l = Fönster<frmLathundar>();
    const auto Fyllt = [&](int rad, const QString& text) {
        l.Show();
        Klicka(l.cmdRadera);
        KlickaVal(l.Op(rad));
        Fyll(l.T(1, rad), text);
        Klicka(l.cmdVisa);
    };
    // A box's number against its result: to the four or five figures the
    // row shows, half a unit of the last.
    const auto Nära = [](Textruta& t, double väntat, int figurer) {
        const std::optional<double> läst = LäsRutetal(t.Text());
        ASSERT_TRUE(läst) << t.Text().left(60).toStdString();
        EXPECT_FALSE(HarExponent(t.Text()));
        EXPECT_LE(std::fabs(*läst - väntat), 5 * std::pow(10.0, -figurer) * std::fabs(väntat))
            << t.Text().left(60).toStdString() << " " << väntat;
    };
    // Long distances, four figures: km into Swedish, English and nautical miles.
    for (const Typat& km : Gränstalen()) {
        SCOPED_TRACE(km.text.left(30).toStdString());
        const bool förStor = std::fabs(km.tal / 1.609344) > std::numeric_limits<float>::max();
        if (förStor) dialoger->VäntaMeddelande(UtanförOmrådet(2), Svar::OK, QStringLiteral("Kan inte fortsätta"));
        Fyllt(2, km.text);
        dialoger->KontrolleraFörbrukade();
        if (förStor) continue;
        Nära(l.T(2, 2), km.tal / 10, 4);
        Nära(l.T(3, 2), km.tal / 1.609344, 4);
        Nära(l.T(4, 2), km.tal / 1.852, 4);
        Klicka(l.cmdVisa);
        dialoger->KontrolleraFörbrukade();
    }
    // A number, its square, root and logarithms, five figures.
    const struct {
        const char* text;
        double tal, lg;
    } tal[] = {{"0,0001", 0.0001, -4}, {"0,00009999", 0.00009999, -4.0000434}, {"10 000 000", 1e7, 7},
               {"9 999 999,5", 9999999.5, 6.99999998}};
    for (const auto& t : tal) {
        SCOPED_TRACE(t.text);
        Fyllt(5, QString::fromUtf8(t.text));
        Nära(l.T(2, 5), t.tal * t.tal, 5);
        Nära(l.T(3, 5), std::sqrt(t.tal), 5);
        Nära(l.T(4, 5), t.lg, 5);
        Nära(l.T(5, 5), t.lg * 2.302585093, 5);
        Klicka(l.cmdVisa);
        dialoger->KontrolleraFörbrukade();
    }
}

// The unit circle converts an angle typed in one box into the two others:
// each reads back as the angle to the decimals it shows (radians to two,
// pi to three, degrees to two or three).
TEST_F(Programtalen, EnhetscirkelnsOmvandlingarLäsesTillbaka) {
    const double pi = std::acos(-1.0);
    ÖppnaVerktyg(11);
    frmEnhetscirkeln& e = Fönster<frmEnhetscirkeln>();
    ASSERT_TRUE(e.Visas());
    frmEnhetscirkeln::Kolumn& k = e.K(2);
    // Left for the heading's box: the next box in the Tab order would be
    // emptied for typing.
    const auto Lämna = [&e] { Klicka(e.txtFigurRubrik); };
    const auto Nära = [](Textruta& t, double väntat, int decimaler) {
        const std::optional<double> läst = LäsRutetal(t.Text());
        ASSERT_TRUE(läst) << t.Text().toStdString();
        EXPECT_FALSE(HarExponent(t.Text()));
        EXPECT_LE(std::fabs(*läst - väntat), 0.5 * std::pow(10.0, -decimaler) + 1e-12)
            << t.Text().toStdString() << " " << väntat;
    };
    for (const Typat& g : {Typat{QStringLiteral("0,00009999"), 0.00009999}, Typat{QStringLiteral("-0,0001"), -0.0001},
                           Typat{QStringLiteral("0,00001"), 0.00001}, Typat{QStringLiteral("719,99999"), 719.99999},
                           Typat{QStringLiteral("-720"), -720}, Typat{QStringLiteral("359,55"), 359.55}}) {
        SCOPED_TRACE(g.text.toStdString());
        Skriv(k.txtGrad, g.text);
        Lämna();
        Nära(k.txtRad, g.tal * pi / 180, 2);
        Nära(k.txtPi, g.tal / 180, 3);
    }
    for (const Typat& r : {Typat{QStringLiteral("0,00009999"), 0.00009999}, Typat{QStringLiteral("12,566"), 12.566}}) {
        SCOPED_TRACE(r.text.toStdString());
        Skriv(k.txtRad, r.text);
        Lämna();
        Nära(k.txtGrad, r.tal * 180 / pi, 2);
        Nära(k.txtPi, r.tal / pi, 3);
    }
    for (const Typat& p : {Typat{QStringLiteral("0,00009999"), 0.00009999}, Typat{QStringLiteral("-3,99999"), -3.99999}}) {
        SCOPED_TRACE(p.text.toStdString());
        Skriv(k.txtPi, p.text);
        Lämna();
        Nära(k.txtRad, p.tal * pi, 2);
        Nära(k.txtGrad, p.tal * 180, 3);
    }
}

std::vector<Förval> Programtalen::Förvalen() {
    std::vector<Förval> f;
    const auto Tal = [](double v) { return [v] { return v; }; };
    // The layout window: the column mode's defaults as it opens, another
    // mode's, the run's settings as the page window's back button shows
    // them, and a refused value put back.
    const auto layout = [](SkriptadeDialoger&) {
        frmLayout& l = Fönster<frmLayout>();
        l.Load();
        l.Show();
    };
    const auto L = [](Textruta frmLayout::*r) { return [r]() -> Textruta& { return Fönster<frmLayout>().*r; }; };
    f.push_back({"frmLayout", layout, L(&frmLayout::txtAntalKolumnerFrågor), Tal(3), kHeltal});
    f.push_back({"frmLayout", layout, L(&frmLayout::txtAntalKolumnerSvar), Tal(4), kHeltal});
    f.push_back({"frmLayout", layout, L(&frmLayout::txtTypStorlekFrågor), Tal(10), kHeltal});
    f.push_back({"frmLayout", layout, L(&frmLayout::txtTypstorlekSvar), Tal(8), kHeltal});
    const auto enITaget = [layout](SkriptadeDialoger& d) {
        layout(d);
        KlickaVal(Fönster<frmLayout>().OptEnITaget);
    };
    f.push_back({"frmLayout", enITaget, L(&frmLayout::txtAntalKolumnerFrågor), Tal(1), kHeltal});
    f.push_back({"frmLayout", enITaget, L(&frmLayout::txtTypstorlekSvar), Tal(15), kHeltal});
    const auto körningens = [](SkriptadeDialoger&) {
        Layoutinställningar& l = Layout();
        l.AntalKolumnerFrågor = 2;
        l.AntalKolumnerSvar = 5;
        l.TypstorlekFrågor = 14;
        l.TypstorlekSvar = 11;
        l.Tilläggsrader = 7;
        Fönster<frmLayout>().VisaKörningensInställningar();
        Fönster<frmLayout>().Show();
    };
    f.push_back({"frmLayout", körningens, L(&frmLayout::txtAntalKolumnerFrågor),
                 [] { return double(Layout().AntalKolumnerFrågor); }, kHeltal});
    f.push_back({"frmLayout", körningens, L(&frmLayout::txtAntalKolumnerSvar),
                 [] { return double(Layout().AntalKolumnerSvar); }, kHeltal});
    f.push_back({"frmLayout", körningens, L(&frmLayout::txtTypStorlekFrågor),
                 [] { return double(Layout().TypstorlekFrågor); }, kHeltal});
    f.push_back({"frmLayout", körningens, L(&frmLayout::txtTypstorlekSvar),
                 [] { return double(Layout().TypstorlekSvar); }, kHeltal});
    f.push_back({"frmLayout", körningens, L(&frmLayout::txtTilläggsrader), [] { return double(Layout().Tilläggsrader); },
                 kHeltal});
    f.push_back({"frmLayout",
                 [layout](SkriptadeDialoger& d) {
                     layout(d);
                     frmLayout& l = Fönster<frmLayout>();
                     d.TillåtMeddelande(QStringLiteral("Rutan ´´Antal kolumner på facitblanketten´´"));
                     Skriv(l.txtAntalKolumnerSvar, QStringLiteral("2,6"));
                     Klicka(l.TxtHuvudrubrik);
                 },
                 L(&frmLayout::txtAntalKolumnerSvar), Tal(4), kHeltal});

    // The graph tool: the coordinate window and the picture's millimetres,
    // and the values put back after refusals.
    const auto graf = [](SkriptadeDialoger&) {
        frmVäljKurva& g = Fönster<frmVäljKurva>();
        g.Show();
        KlickaRad(g.lstKurvor, 0);
        Skriv(g.txtA(), QStringLiteral("1"));
        Klicka(g.cmdVisaMedKoeff);
    };
    const Heltal Körvärden::*koord[] = {&Körvärden::KurvaXMin, &Körvärden::KurvaXMax, &Körvärden::KurvaYMin,
                                        &Körvärden::KurvaYMax};
    for (int i = 1; i <= 4; ++i)
        f.push_back({"frmVäljKurva", graf, [i]() -> Textruta& { return Fönster<frmVäljKurva>().txtKoord(i); },
                     [i, koord] { return double(Kör().*koord[i - 1]); }, kHeltal});
    f.push_back({"frmVäljKurva", graf, []() -> Textruta& { return Fönster<frmVäljKurva>().txtBildStorlek; },
                 [] { return double(Sidor().BildStorlekMm); }, kHeltal});
    f.push_back({"frmVäljKurva", graf, []() -> Textruta& { return Fönster<frmVäljKurva>().txtmmHöger; },
                 [] { return double(Sidor().BildMmHöger); }, kHeltal});
    f.push_back({"frmVäljKurva", graf, []() -> Textruta& { return Fönster<frmVäljKurva>().txtmmNedåt; },
                 [] { return double(Sidor().BildMmNedåt); }, kHeltal});
    f.push_back({"frmVäljKurva",
                 [graf](SkriptadeDialoger& d) {
                     graf(d);
                     frmVäljKurva& g = Fönster<frmVäljKurva>();
                     d.TillåtMeddelande(QStringLiteral("Rutan ´´Ymax´´"));
                     Skriv(g.txtKoord(4), QStringLiteral("22,5"));
                     Klicka(g.cmdFortsätta11);
                 },
                 []() -> Textruta& { return Fönster<frmVäljKurva>().txtKoord(4); }, [] { return double(Kör().KurvaYMax); },
                 kHeltal});
    f.push_back({"frmVäljKurva",
                 [graf](SkriptadeDialoger& d) {
                     graf(d);
                     frmVäljKurva& g = Fönster<frmVäljKurva>();
                     d.TillåtMeddelande(QStringLiteral("Skriv ett helt antal millimeter"));
                     Skriv(g.txtBildStorlek, QStringLiteral("x"));
                     Tabb(g.txtBildStorlek);
                 },
                 []() -> Textruta& { return Fönster<frmVäljKurva>().txtBildStorlek; },
                 [] { return double(Sidor().BildStorlekMm); }, kHeltal});
    f.push_back({"frmVäljKurva",
                 [graf](SkriptadeDialoger& d) {
                     graf(d);
                     frmVäljKurva& g = Fönster<frmVäljKurva>();
                     Skriv(g.txtKoeff(2), QStringLiteral("0,00009999"));
                     Tabb(g.txtKoeff(2));
                     d.TillåtMeddelande(QStringLiteral("´´inf´´ är inget tal"));
                     Skriv(g.txtKoeff(2), QStringLiteral("inf"));
                     Tabb(g.txtKoeff(2));
                 },
                 []() -> Textruta& { return Fönster<frmVäljKurva>().txtKoeff(2); }, Tal(0.00009999)});

    // The screen display: the run's length scale and moves.
    const auto visning = [](SkriptadeDialoger&) { Fönster<frmVisningPåSkärmen>().Show(); };
    f.push_back({"frmVisningPåSkärmen", visning, []() -> Textruta& { return Fönster<frmVisningPåSkärmen>().txtProcent; },
                 [] { return double(Metrik().Längdskala); }});
    f.push_back({"frmVisningPåSkärmen", visning, []() -> Textruta& { return Fönster<frmVisningPåSkärmen>().txtHöger; },
                 [] { return double(Metrik().Högerflytt); }, kHeltal});
    f.push_back({"frmVisningPåSkärmen", visning, []() -> Textruta& { return Fönster<frmVisningPåSkärmen>().txtNer; },
                 [] { return double(Metrik().Nedåtflytt); }, kHeltal});

    // The formula editor's type size and place.
    const auto formel = [](SkriptadeDialoger&) { Fönster<frmSkrivMatematikUttryck>().Show(); };
    f.push_back({"frmSkrivMatematikUttryck", formel,
                 []() -> Textruta& { return Fönster<frmSkrivMatematikUttryck>().txtTeckenStorlek; }, Tal(22)});
    f.push_back({"frmSkrivMatematikUttryck", formel,
                 []() -> Textruta& { return Fönster<frmSkrivMatematikUttryck>().txtAvståndÖverkant; }, Tal(30)});
    f.push_back({"frmSkrivMatematikUttryck", formel,
                 []() -> Textruta& { return Fönster<frmSkrivMatematikUttryck>().txtAvståndVänsterkant; }, Tal(30)});

    // Quick selection: the difficulties by the "all" box, and as saved.
    const auto snabb = [](SkriptadeDialoger&) { Fönster<frmSnabbslumpning>().Show(); };
    const auto Från = []() -> Textruta& { return Fönster<frmSnabbslumpning>().txtSvårFrån; };
    const auto Till = []() -> Textruta& { return Fönster<frmSnabbslumpning>().txtSvårTill; };
    f.push_back({"frmSnabbslumpning", snabb, Från, Tal(4), kHeltal});
    f.push_back({"frmSnabbslumpning", snabb, Till, Tal(4), kHeltal});
    const auto alla = [snabb](SkriptadeDialoger& d) {
        snabb(d);
        KlickaVal(Fönster<frmSnabbslumpning>().chkSvårAlla);
    };
    f.push_back({"frmSnabbslumpning", alla, Från, Tal(1), kHeltal});
    f.push_back({"frmSnabbslumpning", alla, Till, Tal(9), kHeltal});
    const auto sparat = [](SkriptadeDialoger&) {
        Snabbminne().SnabbSvårFrån = 2;
        Snabbminne().SnabbSvårTill = 7;
        Fönster<frmSnabbslumpning>().VisaMedSparadeVal();
    };
    f.push_back({"frmSnabbslumpning", sparat, Från, Tal(2), kHeltal});
    f.push_back({"frmSnabbslumpning", sparat, Till, Tal(7), kHeltal});

    // The drills' counts.
    f.push_back({"frmMultiplikationstabellen", [](SkriptadeDialoger&) { Fönster<frmMultiplikationstabellen>().Show(); },
                 []() -> Textruta& { return Fönster<frmMultiplikationstabellen>().txtAntal; }, Tal(16), kHeltal});

    // The drawing tools' examples and defaults.
    const auto Verktyg = [](int n) { return [n](SkriptadeDialoger&) { ÖppnaVerktyg(n); }; };
    const auto R = [](Textruta frmRitaRätblock::*r) { return [r]() -> Textruta& { return Fönster<frmRitaRätblock>().*r; }; };
    for (auto [ruta, tal] : {std::pair{&frmRitaRätblock::txtBas, 5.5}, std::pair{&frmRitaRätblock::txtHöjd, 4.0},
                             std::pair{&frmRitaRätblock::txtDjup, 3.0}, std::pair{&frmRitaRätblock::txtSidled, 20.0},
                             std::pair{&frmRitaRätblock::txtUppifrån, 10.0}, std::pair{&frmRitaRätblock::txtAvstånd, 40.0},
                             std::pair{&frmRitaRätblock::txtRotera, 0.0}, std::pair{&frmRitaRätblock::txtStorlek, 140.0},
                             std::pair{&frmRitaRätblock::txtmmUppifrån, 25.0}, std::pair{&frmRitaRätblock::txtHöger, 25.0}})
        f.push_back({"frmRitaRätblock", Verktyg(1), R(ruta), Tal(tal)});
    const auto rensat = [](SkriptadeDialoger&) {
        ÖppnaVerktyg(1);
        Klicka(Fönster<frmRitaRätblock>().cmdRensa);
    };
    f.push_back({"frmRitaRätblock", rensat, R(&frmRitaRätblock::txtSidled), Tal(20)});
    f.push_back({"frmRitaRätblock", rensat, R(&frmRitaRätblock::txtAvstånd), Tal(40)});
    const auto E = [](int n, Textruta frmEnhetscirkeln::Kolumn::*r) {
        return [n, r]() -> Textruta& { return Fönster<frmEnhetscirkeln>().K(n).*r; };
    };
    f.push_back({"frmEnhetscirkeln", Verktyg(11), E(1, &frmEnhetscirkeln::Kolumn::txtGrad), Tal(133)});
    f.push_back({"frmEnhetscirkeln", Verktyg(11), E(3, &frmEnhetscirkeln::Kolumn::txtGrad), Tal(-315)});
    f.push_back({"frmEnhetscirkeln", Verktyg(11), E(1, &frmEnhetscirkeln::Kolumn::txtBågStart), Tal(0.15)});
    f.push_back({"frmEnhetscirkeln", Verktyg(11), E(3, &frmEnhetscirkeln::Kolumn::txtBågStart), Tal(0.3)});
    f.push_back({"frmEnhetscirkeln", Verktyg(11), []() -> Textruta& { return Fönster<frmEnhetscirkeln>().txtStorlek; },
                 Tal(180)});
    f.push_back({"frmEnhetscirkeln",
                 [](SkriptadeDialoger&) {
                     ÖppnaVerktyg(11);
                     Klicka(Fönster<frmEnhetscirkeln>().cmdDemoDuk);
                 },
                 []() -> Textruta& { return Fönster<frmEnhetscirkeln>().txtStorlek; }, Tal(200)});
    f.push_back({"frmEnhetscirkeln",
                 [](SkriptadeDialoger&) {
                     ÖppnaVerktyg(11);
                     KlickaVal(Fönster<frmEnhetscirkeln>().K(2).chkVinkelJa);
                 },
                 E(2, &frmEnhetscirkeln::Kolumn::txtBågStart), Tal(0.19)});
    const auto Låda = [](Textruta frmRitaLådagram::*r) { return [r]() -> Textruta& { return Fönster<frmRitaLådagram>().*r; }; };
    for (auto [ruta, tal] : {std::pair{&frmRitaLådagram::txtLägsta, -0.094}, std::pair{&frmRitaLådagram::txtNedre, -0.07},
                             std::pair{&frmRitaLådagram::txtMedian, -0.064}, std::pair{&frmRitaLådagram::txtÖvre, 0.002},
                             std::pair{&frmRitaLådagram::txtHögsta, 0.02}})
        f.push_back({"frmRitaLådagram", Verktyg(10), Låda(ruta), Tal(tal)});
    f.push_back({"frmRitaLådagram", Verktyg(10), []() -> Textruta& { return Fönster<frmRitaLådagram>().txtStorlek; },
                 Tal(180)});
    f.push_back({"frmRitaHistogram", Verktyg(3), []() -> Textruta& { return Fönster<frmRitaHistogram>().txtStorlek; },
                 Tal(100)});
    f.push_back({"frmRitaHistogram",
                 [](SkriptadeDialoger& d) {
                     ÖppnaVerktyg(3);
                     frmRitaHistogram& h = Fönster<frmRitaHistogram>();
                     Skriv(h.txtKlassBredd, QStringLiteral("0,00009999"));
                     Tabb(h.txtKlassBredd);
                     d.TillåtMeddelande(QStringLiteral("Rutan ´´Klassbredd´´"));
                     Skriv(h.txtKlassBredd, QStringLiteral("x"));
                     Tabb(h.txtKlassBredd);
                 },
                 []() -> Textruta& { return Fönster<frmRitaHistogram>().txtKlassBredd; }, Tal(0.00009999)});

    // The cheat sheets' character row: a character gives its code and its
    // code in base two.
    const auto tecken = [](SkriptadeDialoger&) {
        frmLathundar& l = Fönster<frmLathundar>();
        l.Show();
        KlickaVal(l.Op(1));
        Skriv(l.T(1, 1), QStringLiteral("A"));
        Klicka(l.cmdVisa);
    };
    f.push_back({"frmLathundar", tecken, []() -> Textruta& { return Fönster<frmLathundar>().T(2, 1); }, Tal(65), kHeltal});
    return f;
}

TEST_F(Programtalen, FörvalOchÅterställdaVärdenLäsesTillbaka) {
    for (const Förval& f : Förvalen()) {
        // Each from the program's start: a mode or setting chosen before
        // would change what the next window shows.
        TearDown();
        SetUp();
        f.öppna(*dialoger);
        Textruta& ruta = f.ruta();
        SCOPED_TRACE(Txt(f.fönster, " ", ruta.Namn(), " ´", ruta.Text(), "´").toStdString());
        EXPECT_TRUE(ruta.Visible());
        EXPECT_FALSE(HarExponent(ruta.Text()));
        EXPECT_EQ(LäsRutetal(ruta.Text(), f.form), f.tal());
    }
}

}  // namespace
}  // namespace zok::test
