// The graph tool: the function texts of the curve types, the picture
// settings' checks, the picture drawn as topic 99's figure within its square
// on the sheet, and the window driven by mouse and keys (the way in from the
// start menu, a curve typed and sent to the page window and printed, the
// hand-over from the coefficient service and the way back to it).
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"
#include "tests/tools/koefficientfixtur.h"

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "output/frmsidor.h"
#include "output/urvalskoppling.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/graph/grafbild.h"
#include "topics/moment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

namespace zok::test {
namespace {

TEST(Grafbild, FunktionstexternaSomDeSkrivs) {
    const struct {
        int typ;
        double k[5];
        const char* text;
    } fall[] = {
        {1, {2, -3, 1, 0, 0}, "n   y = 2x^2» - 3x + 1"},
        {7, {-1, 1, 0, 0, 0}, "   y = -x + 1"},
        {6, {1, 2, 3, 4, 5}, "n   y = x^4» + 2x ^3» + 3x^2»+ 4x + 5"},
        {8, {2, 3, -1, 0, 0}, "n   y = 2sin(3x) - 1"},
        {4, {3, -2, 1, 0, 0}, "n   y = 3e^-2x» + 1"},
        {5, {2, 3, 1, -4, 0}, "n   y = 2·3^x» - 4"},
        // The constant terms keep their 1; a whole number is written plainly,
        // anything else to three digits.
        {10, {-1, 1, -1, -1, 0}, "n   y = -x^3» + x ^2» - x- 1"},
        {1, {0.5, 0, -1, 0, 0}, "n   y = 0,500x^2» - 1"},
        {4, {1, 0, 0, 0, 0}, "n   y = e^0»"},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Funktionstext(f.typ, f.k), QString::fromUtf8(f.text));
    }
    // B = 0 warns for a periodic curve, C = 0 for type 5; the text is still built.
    QStringList varningar;
    const auto Varna = [&](const QString& m) { varningar << m; };
    EXPECT_EQ(Funktionstext(2, {1, 0, 0, 0, 0}, Varna), QStringLiteral("n   y = cos(0x) "));
    EXPECT_EQ(Funktionstext(5, {1, 2, 0, 0, 0}, Varna), QStringLiteral("n   y = 2^0·x»"));
    EXPECT_EQ(varningar, QStringList({QStringLiteral("Om B = 0 blir kurvan bara en enda punkt"),
                                      QStringLiteral("Om C = 0 blir kurvan bara en punkt")}));
}

TEST(Grafbild, BildinställningarnaPrövas) {
    EXPECT_FALSE(UtanförPapperet(150, 25, 25));
    EXPECT_FALSE(UtanförPapperet(150, 60, 25));
    EXPECT_TRUE(UtanförPapperet(150, 61, 25));
    EXPECT_FALSE(UtanförPapperet(150, 25, 135));
    EXPECT_TRUE(UtanförPapperet(150, 25, 136));
    EXPECT_TRUE(UtanförPapperet(190, 25, 25));
    EXPECT_EQ(BildinställningFel(150, 25, 25), QString());
    for (const auto& [s, h, n] : {std::tuple{0, 25, 25}, {-5, 25, 25}, {600, 25, 25}, {150, 2, 25}, {150, 25, 0}})
        EXPECT_FALSE(BildinställningFel(s, h, n).isEmpty()) << s << " " << h << " " << n;
    // Whole numbers only: a decimal, no number, or beyond 16 bits, is nothing.
    EXPECT_EQ(LäsInställning(QStringLiteral("150")), Heltal{150});
    EXPECT_EQ(LäsInställning(QStringLiteral("-6")), Heltal{-6});
    for (const char* t : {"", "abc", "40000", "-", "2,5e1", "2,5", "3,5", "150,6", "150.6", "0x10"})
        EXPECT_FALSE(LäsInställning(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(LäsKurvtal(QStringLiteral("1") + QString(39, QLatin1Char('0'))));
    EXPECT_EQ(LäsKurvtal(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(LäsKurvtal(QString()), 0.0);
    // A word, or a number with a word after it, is no coefficient.
    for (const char* t : {"infinity", "NaN", "-inf", " + INF", "info", "x", "2,5x", "1e3"})
        EXPECT_FALSE(LäsKurvtal(QString::fromUtf8(t))) << t;
}

class Grafbildtest : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställGrafverktyget();
        ÅterställKörvärden();
        ÅterställSidor();
        AvregistreraAllaMoment();
        RegistreraMomentgeneratorer();
        Kör().KurvaXMin = -6;
        Kör().KurvaXMax = 6;
        Kör().KurvaYMin = -6;
        Kör().KurvaYMax = 6;
        SättUt(&yta);
    }
    void TearDown() override {
        SättUt(nullptr);
        AvregistreraAllaMoment();
        ÅterställGrafverktyget();
        ÅterställKörvärden();
        ÅterställSidor();
    }
    // Curve k of type typ with coefficients a..e.
    static void Kurva(int k, int typ, std::initializer_list<double> koeff) {
        Grafkurvor& g = Grafverktyget();
        g.Kurvtypnummer[k] = static_cast<Byte>(typ);
        g.Kurvbokstav[k] = QString(QChar(KurvtypNr(typ)->bokstav));
        int i = 0;
        for (double v : koeff) g.Koeff[i++][k] = static_cast<Enkel>(v);
    }
    // Draws the picture as the page writer does and returns the ink that
    // lies outside the square.
    std::vector<Ritning> Rita(int sida, int höger, int nedåt) {
        const double x0 = (höger - 3) * 57.0, y0 = (nedåt - 3) * 57.0, b = sida * 57.0;
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(99, 1, 1, false, QStringLiteral("f"), QStringLiteral(" "), QString(), static_cast<float>(b));
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0));
        std::vector<Ritning> utanför;
        // The y axis's arrow head reaches 1 % of the side above the square.
        const double m = 0.01 * b;
        const auto Inne = [&](double x, double y) { return x >= x0 - 1 && x <= x0 + b + 1 && y >= y0 - m && y <= y0 + b + 1; };
        for (const Ritning& r : yta.Logg()) {
            const bool inne = r.slag == Ritslag::Linje ? Inne(r.x1, r.y1) && Inne(r.x2, r.y2)
                              : r.slag == Ritslag::Text ? Inne(r.x1, r.y1 + 0.02 * b)   // the y letter stands on the edge
                                                        : Inne(r.x1, r.y1);
            if (!inne) utanför.push_back(r);
        }
        return utanför;
    }
    std::size_t Linjer() const {
        return static_cast<std::size_t>(std::count_if(yta.Logg().begin(), yta.Logg().end(),
                                                      [](const Ritning& r) { return r.slag == Ritslag::Linje; }));
    }
    InspelningsYta yta;
};

TEST_F(Grafbildtest, BildenRitasInomSinRutaPåArket) {
    Grafkurvor& g = Grafverktyget();
    g.AntalRutor = 14;
    // Nothing defined: an empty picture, not even the axes.
    EXPECT_TRUE(Rita(150, 25, 25).empty());
    EXPECT_EQ(Linjer(), 0u);
    // A parabola with a tangent, a steep cubic, a sine and a horizontal line.
    Kurva(1, 1, {1, 0, -4});
    g.TangentText[0][1] = QStringLiteral("1");
    g.TangentX[0][1] = 1;
    Kurva(2, 10, {5, 0, -3, 1});
    Kurva(3, 8, {2, 3, 0});
    Kurva(4, 7, {0, 3});
    for (const auto& [s, h, n] : {std::tuple{150, 25, 25}, {100, 60, 135}}) {
        const std::vector<Ritning> ut = Rita(s, h, n);
        EXPECT_TRUE(ut.empty()) << s << "/" << h << "/" << n << ": " << ut.size() << " utanför, först ("
                                << ut.front().x1 << ", " << ut.front().y1 << ")";

        EXPECT_GT(Linjer(), 200u);
    }
    // The horizontal line takes part by its own type, whatever was chosen last.
    g.ValdKurvtyp = 1;
    Rita(150, 25, 25);
    const std::size_t medLinje = Linjer();
    Kurva(4, 7, {0, 0});
    Rita(150, 25, 25);
    EXPECT_LT(Linjer(), medLinje);
    // The empty system: axes and the tangent only, the curves left out; curve 1 unchanged.
    g.TomtKoordinatsystem = true;
    EXPECT_TRUE(Rita(150, 25, 25).empty());
    const std::size_t tomt = Linjer();
    EXPECT_GT(tomt, 10u);
    EXPECT_LT(tomt, medLinje / 4);
    EXPECT_EQ(g.Kurvtypnummer[1], 1);
    EXPECT_EQ(g.Koeff[0][1], 1);
    // The exercise: the fixed fields only.
    Plats(1).Svarstext = QStringLiteral("kvar");
    KörUppgift(99, 1, 1, false);
    EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty() && Plats(1).Uppgiftsrubrik.isEmpty());
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral(" "));
    EXPECT_TRUE(Plats(1).HarFigur);
    EXPECT_FALSE(Plats(1).HarSvarsfigur);
    EXPECT_EQ(Plats(1).Svarstext, QStringLiteral("kvar"));
}

class Grafverktyg : public Graftest {
protected:
    static frmVäljKurva& f() { return Fönster<frmVäljKurva>(); }
    static frmVälkommen& meny() { return Fönster<frmVälkommen>(); }
};

TEST_F(Grafverktyg, FrånStartmenynEnKurvaTillPapperOchTillbaka) {
    KlickaVal(meny().OptKurvor);
    Klicka(meny().cmdFortsätta1);
    ASSERT_TRUE(f().Visas());
    EXPECT_FALSE(meny().Laddat());
    EXPECT_EQ(f().Caption(), QStringLiteral("Rita grafer  ZOKX version 2023-08-22"));
    EXPECT_EQ(f().txtKoord(1).Text(), QStringLiteral("-6"));
    EXPECT_EQ(f().txtKoord(4).Text(), QStringLiteral("6"));
    EXPECT_EQ(f().txtBildStorlek.Text(), QStringLiteral("150"));
    EXPECT_EQ(f().txtmmNedåt.Text(), QStringLiteral("25"));
    EXPECT_EQ(f().lstKurvor.List(9), QStringLiteral("10.  Tredjegradskurva"));
    EXPECT_EQ(f().fraKurvnummer.Caption(), QStringLiteral("Koefficienterna gäller nu graf nummer 1"));
    EXPECT_TRUE(Layout().FrånVäljKurva);

    // No type yet: entering a coefficient says so.
    dialoger->TillåtMeddelande(QStringLiteral("Du måste välja kurva först!"));
    Klicka(f().txtA());
    Tabb(f().txtA());

    // Curve 1: a parabola x² - 4 with a tangent at 1.
    KlickaRad(f().lstKurvor, 0);
    EXPECT_FALSE(f().txtKoeff(4).Enabled());
    Skriv(f().txtA(), QStringLiteral("1"));
    Skriv(f().txtKoeff(2), QStringLiteral("0"));
    Skriv(f().txtKoeff(3), QStringLiteral("-4"));
    Skriv(f().txtTangent(1), QStringLiteral("1"));
    Klicka(f().cmdVisaMedKoeff);
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" Andragradskurvan   y = x^2» - 4"));
    // Curve 2: a straight line; curve 1 keeps its values.
    KlickaVal(f().OptKurva(2));
    EXPECT_EQ(f().txtA().Text(), QString());
    KlickaRad(f().lstKurvor, 6);
    EXPECT_FALSE(f().txtKoeff(3).Enabled());
    Skriv(f().txtA(), QStringLiteral("-0,5"));
    Skriv(f().txtKoeff(2), QStringLiteral("2"));
    Klicka(f().cmdVisaMedKoeff);
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" Räta linjen   y = -0,500x + 2"));
    KlickaVal(f().OptKurva(1));
    EXPECT_EQ(f().txtKoeff(3).Text(), QStringLiteral("-4"));

    // The txtA type size stays readable however often the box is visited.
    for (int i = 0; i < 40; ++i) {
        Skriv(f().txtA(), QStringLiteral("1234567,891"));
        Tabb(f().txtA());
    }
    EXPECT_GE(f().txtA().FontSize(), 7.0);
    Skriv(f().txtA(), QStringLiteral("1"));

    // Picture settings: a side that leaves the sheet warns and stays; 600 mm is refused.
    dialoger->TillåtMeddelande(kUtanförPapperet);
    Skriv(f().txtBildStorlek, QStringLiteral("190"));
    Tabb(f().txtBildStorlek);
    EXPECT_EQ(Sidor().BildStorlekMm, 190);
    dialoger->TillåtMeddelande(QStringLiteral("Bildens sida"));
    Skriv(f().txtBildStorlek, QStringLiteral("600"));
    Tabb(f().txtBildStorlek);
    EXPECT_EQ(Sidor().BildStorlekMm, 190);
    Skriv(f().txtBildStorlek, QStringLiteral("150"));
    Tabb(f().txtBildStorlek);
    EXPECT_EQ(Sidor().BildStorlekMm, 150);
    // A reversed coordinate window is refused and the boxes get the old values back.
    dialoger->TillåtMeddelande(QStringLiteral("Koordinatsystemet"));
    Skriv(f().txtKoord(1), QStringLiteral("6"));
    Skriv(f().txtKoord(2), QStringLiteral("-6"));
    Klicka(f().cmdFortsätta11);
    EXPECT_FALSE(Fönster<frmSidor>().Visas());
    EXPECT_EQ(f().txtKoord(1).Text(), QStringLiteral("-6"));

    // The coordinates are whole numbers: "22,5" is refused by what was
    // typed, and the box shows the old value again.
    Skriv(f().txtKoord(3), QStringLiteral("-5"));
    Skriv(f().txtKoord(4), QStringLiteral("22,5"));
    dialoger->VäntaMeddelande(QStringLiteral("Rutan ´´Ymax´´ ska ha ett helt tal, inte ´´22,5´´. "), Svar::OK,
                              QStringLiteral("Stopp!"));
    Klicka(f().cmdFortsätta11);
    EXPECT_FALSE(Fönster<frmSidor>().Visas());
    EXPECT_EQ(f().txtKoord(4).Text(), QStringLiteral("6"));
    // To paper: y from -5 to 22, the page window on top.
    Skriv(f().txtKoord(4), QStringLiteral("22"));
    Klicka(f().cmdFortsätta11);
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    EXPECT_TRUE(f().Laddat());
    EXPECT_EQ(Kör().KurvaYMax, 22);
    EXPECT_TRUE(Layout().OHBild);
    EXPECT_EQ(Valda().AntalValda, 1);
    EXPECT_EQ(Plats(1).Uppgiftsmoment, 99);
    const QString mappA = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mappA);
    f().Widget()->grab().save(mappA + QStringLiteral("/grafverktyg.png"));
    Klicka(sidor.cmdSkrivUt);
    ASSERT_EQ(pdf->Filer().size(), 1);
    const QString ut = mappA + QStringLiteral("/grafverktyg.pdf");
    QFile::remove(ut);
    ASSERT_TRUE(QFile::copy(pdf->Filer()[0], ut));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), ut,
                           mappA + QStringLiteral("/grafverktyg")});

    // Back from the page window to the tool, and from the tool to the start menu.
    Klicka(sidor.cmdBacka5);
    EXPECT_TRUE(f().Visas());
    EXPECT_FALSE(sidor.Laddat());
    Klicka(f().cmdBacka11);
    EXPECT_TRUE(meny().Visas());
    EXPECT_FALSE(f().Laddat());
    // The curves outlast the window.
    EXPECT_EQ(Grafverktyget().KoeffText[2][1], QStringLiteral("-4"));
}

// A coefficient or tangent box left with a value no curve can have says so,
// and the box and the curve keep what they had.
TEST_F(Grafverktyg, OändligtNaNOchFörStoraTalVägras) {
    KlickaVal(meny().OptKurvor);
    Klicka(meny().cmdFortsätta1);
    ASSERT_TRUE(f().Visas());
    KlickaRad(f().lstKurvor, 0);
    Skriv(f().txtKoeff(2), QStringLiteral("3"));
    Skriv(f().txtTangent(1), QStringLiteral("2"));
    Tabb(f().txtTangent(1));
    const struct {
        const char* text;
        const char* koefficient;
        const char* xvärde;
    } fall[] = {
        {"infinity", "´´infinity´´ är inget tal för en koefficient. ", "´´infinity´´ är inget tal för ett x-värde. "},
        {"NaN", "´´NaN´´ är inget tal för en koefficient. ", "´´NaN´´ är inget tal för ett x-värde. "},
        {"-inf", "´´-inf´´ är inget tal för en koefficient. ", "´´-inf´´ är inget tal för ett x-värde. "},
        {"1000000000000000000000000000000000000000", "Talet är för stort för en koefficient.", "Talet är för stort för ett x-värde."},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.text);
        dialoger->VäntaMeddelande(QString::fromUtf8(c.koefficient), Svar::OK, QStringLiteral("Stopp!"));
        Skriv(f().txtKoeff(2), QString::fromUtf8(c.text));
        Tabb(f().txtKoeff(2));
        EXPECT_EQ(f().txtKoeff(2).Text(), QStringLiteral("3"));
        dialoger->VäntaMeddelande(QString::fromUtf8(c.xvärde), Svar::OK, QStringLiteral("Stopp!"));
        Skriv(f().txtTangent(1), QString::fromUtf8(c.text));
        Tabb(f().txtTangent(1));
        EXPECT_EQ(f().txtTangent(1).Text(), QStringLiteral("2"));
        dialoger->KontrolleraFörbrukade();
    }
    EXPECT_EQ(Grafverktyget().Koeff[1][1], 3.0F);
    EXPECT_EQ(Grafverktyget().TangentX[0][1], 2.0F);
}

// The function written on the window shows whole: its raised 2 of x² is not
// drawn where the type list covers the picture, nor under the coefficient
// heading below.
TEST_F(Grafverktyg, FunktionenSkrivsUnderTyplistan) {
    KlickaVal(meny().OptKurvor);
    Klicka(meny().cmdFortsätta1);
    ASSERT_TRUE(f().Visas());
    KlickaRad(f().lstKurvor, 0);   // "1.  Andragradskurva"
    Skriv(f().txtA(), QStringLiteral("1"));
    Skriv(f().txtKoeff(2), QStringLiteral("0"));
    Skriv(f().txtKoeff(3), QStringLiteral("-2"));
    Klicka(f().cmdVisaMedKoeff);
    LåtHändelsernaKöra();
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" Andragradskurvan   y = x^2» - 2"));
    const QImage bild = f().pctYta.Bildyta().Bild();
    QWidget* yta = f().pctYta.Widget();
    const double sx = double(bild.width()) / yta->width(), sy = double(bild.height()) / yta->height();
    QWidget* fönster = f().Widget();
    const QPoint ytan = yta->mapTo(fönster, QPoint(0, 0));
    const auto IBilden = [&](Kontroll& k) {
        const QRect r(k.Widget()->mapTo(fönster, QPoint(0, 0)) - ytan, k.Widget()->size());
        return QRect(int(r.x() * sx), int(r.y() * sy), int(r.width() * sx), int(r.height() * sy));
    };
    const QRgb bakgrund = bild.pixel(0, bild.height() - 1);
    const auto Bläck = [&](const QRect& r) {
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(bild.width() - 1, r.right()); ++x)
                if (bild.pixel(x, y) != bakgrund) ++n;
        return n;
    };
    const QRect lista = IBilden(f().lstKurvor), rubrik = IBilden(f().lblKoeff);
    bild.save(QStringLiteral(ZOK_ARTEFAKTER "/grafverktyg-funktionen.png"));
    // The row between the list and the heading holds the function.
    EXPECT_GT(Bläck(QRect(0, lista.bottom() + 1, bild.width(), rubrik.top() - lista.bottom() - 1)), 50);
    EXPECT_EQ(Bläck(lista), 0);
    EXPECT_EQ(Bläck(rubrik), 0);
}

TEST_F(Grafverktyg, TomtKoordinatsystemÄrEttLägeSomInteSkriverÖverKurvan1) {
    KlickaVal(meny().OptKurvor);
    Klicka(meny().cmdFortsätta1);
    ASSERT_TRUE(f().Visas());
    KlickaRad(f().lstKurvor, 0);
    Skriv(f().txtA(), QStringLiteral("2"));
    Skriv(f().txtKoeff(2), QStringLiteral("-3"));
    Skriv(f().txtKoeff(3), QStringLiteral("1"));
    Klicka(f().cmdTomtKoordinatsystem);
    const Grafkurvor& g = Grafverktyget();
    EXPECT_TRUE(g.TomtKoordinatsystem);
    EXPECT_EQ(f().cmdFortsätta11.Caption(), QStringLiteral("Visa det tomma koordinatsystemet"));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(f().OptKurva(k).Value());
    EXPECT_EQ(g.Kurvtypnummer[1], 1);
    EXPECT_EQ(g.Koeff[0][1], 2);
    EXPECT_EQ(g.Koeff[1][1], -3);
    // Leaving and opening the window again ends the mode; the curve is as typed.
    Klicka(f().cmdBacka11);
    ASSERT_TRUE(meny().Visas());
    KlickaVal(meny().OptKurvor);
    Klicka(meny().cmdFortsätta1);
    EXPECT_FALSE(g.TomtKoordinatsystem);
    EXPECT_EQ(f().txtKoeff(2).Text(), QStringLiteral("-3"));
    Klicka(f().cmdVisaMedKoeff);
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" Andragradskurvan   y = 2x^2» - 3x + 1"));
}

TEST_F(Grafverktyg, KoefficientservicenLämnarÖverEnLinjeOchFårTillbakaTeckenet) {
    // A picture defined earlier: curve 1 a parabola in the empty mode.
    KlickaVal(meny().optKoefficienter);
    Klicka(meny().cmdFortsätta1);
    frmKoefficientservice& ks = Fönster<frmKoefficientservice>();
    ASSERT_TRUE(ks.Visas());
    KlickaVal(ks.optFunktion);
    KlickaVal(ks.optEF(1));
    const char* värden[] = {"1", "2", "3", "6"};
    for (int i = 1; i <= 4; ++i) Skriv(ks.txt(i), QString::fromUtf8(värden[i - 1]));
    Klicka(ks.cmdVisa);
    ASSERT_TRUE(ks.cmdRita.Enabled());
    Klicka(ks.cmdRita);
    ASSERT_TRUE(f().Visas());
    EXPECT_TRUE(ks.Laddat());
    EXPECT_EQ(Kör().BackaVäg, QStringLiteral("ks"));
    const Grafkurvor& g = Grafverktyget();
    EXPECT_EQ(g.Kurvtypnummer[1], 7);
    EXPECT_EQ(g.ValdKurvtyp, 7);
    EXPECT_EQ(g.Kurvbokstav[1], QStringLiteral("L"));
    EXPECT_EQ(f().txtA().Text(), QStringLiteral(" 2"));
    EXPECT_EQ(f().txtKoeff(2).Text(), QStringLiteral(" 0"));
    EXPECT_FALSE(f().txtKoeff(3).Enabled());
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" Räta linjen   y = 2x "));
    // Back goes to the coefficient service while the trail is "ks".
    Klicka(f().cmdBacka11);
    EXPECT_TRUE(ks.Visas());
    EXPECT_FALSE(f().Laddat());
    // A refusal after a result hands the earlier result over, unchanged:
    // task 3 gives 2x² - 4x + 4, task 1 with x1 = x2 is refused. (The window
    // stayed open beneath; the teacher's first click activates it.)
    ks.Widget()->activateWindow();
    LåtHändelsernaKöra();
    KlickaVal(ks.optEF(3));
    const char* parabel[] = {"1", "2", "3", "10"};
    for (int i = 1; i <= 4; ++i) Skriv(ks.txt(i), QString::fromUtf8(parabel[i - 1]));
    Klicka(ks.cmdVisa);
    KlickaVal(ks.optEF(1));
    const char* lika[] = {"1", "2", "1", "6"};
    for (int i = 1; i <= 4; ++i) Skriv(ks.txt(i), QString::fromUtf8(lika[i - 1]));
    dialoger->VäntaMeddelande(kLikaXMeddelande, Svar::OK);
    Klicka(ks.cmdVisa);
    Klicka(ks.cmdRita);
    ASSERT_TRUE(f().Visas());
    EXPECT_EQ(g.Kurvtypnummer[1], 1);
    EXPECT_EQ(f().txtKoeff(2).Text(), QStringLiteral("-4"));
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" Andragradskurvan   y = 2x^2» - 4x + 4"));
    Klicka(f().cmdBacka11);
    ASSERT_TRUE(ks.Visas());
    // Help beside the window.
    Klicka(ks.cmdRita);
    Klicka(f().cmdHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("29£26£27£28£"));
    EXPECT_TRUE(f().Visas());
    // Exit asks first.
    dialoger->VäntaMeddelande(QStringLiteral("Säkert att du vill avsluta?"), Svar::Nej);
    Klicka(f().cmdavsluta11);
    EXPECT_EQ(avslut, 0);
}

}  // namespace
}  // namespace zok::test
