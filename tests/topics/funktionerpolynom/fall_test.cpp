// Worked cases of topic 23 with chosen draws, and the dispatcher: which
// number and figure letter reach which method, and what is left untouched.

#include "funktioner_fixtur.h"

#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/dispatcher.h"
#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

namespace zok::test::funktioner {
namespace {

using FunktionerFall = Funktioner;

// The draw that makes SlumpaBokstav("f", "h") give the letter.
double Bokstav(char b) { return Drag(b, 'f', 'h'); }

TEST_F(FunktionerFall, LinjärFunktionMedNegativtX) {
    // k -5, m 3, a -4
    const Uppgiftsplats& u = Generera(5, {Drag(-5, -9, 9), Drag(3, -9, 9), Drag(-4, -9, -1)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#f(x) = -5x + 3#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#f(-4) = -5·(-4) + 3# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#f(-4) = 20 + 3]# ")));
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar: #f(-4) = 23Ò# ", NyRad()));
}

TEST_F(FunktionerFall, KubiskFunktionMedPositivtX) {
    // g; a 2, b 1, c -1, d 3; pattern 8 (a, c, d); x0 3
    const Uppgiftsplats& u = Generera(7, {Bokstav('g'), Drag(2, -4, 4), Drag(1, -4, 4), Drag(-1, -4, 4),
                                          Drag(3, -4, 4), Drag(8, 1, 9), Drag(3, 1, 5)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral(" #g(x) = 2x^3» - x + 3# "))) << u.Uppgiftstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#g(3) = 2·3·3·3 - 3 + 3#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#g(3) = 54 - 3 + 3#")));
    const QString svar = Txt("ÓSvar:Ò #Óg(3) = 54Ò# ", NyRad());
    EXPECT_EQ(u.Svarstext, svar);
    EXPECT_TRUE(u.Lösningstext.startsWith(svar));
    EXPECT_TRUE(u.Lösningstext.endsWith(Txt(svar, NyRad())));
}

TEST_F(FunktionerFall, KubiskFunktionMedNegativtXOchVanligaBeteckningar) {
    Flaggor().VanligaBeteckningar = true;
    // (g drawn, f used); a -1, b 3, c 1, d 2; pattern 7 (a, b, d); x0 -2
    const Uppgiftsplats& u = Generera(8, {Bokstav('g'), Drag(-1, -4, 4), Drag(3, -4, 4), Drag(1, -4, 4),
                                          Drag(2, -4, 4), Drag(7, 1, 9), Drag(-2, -5, -1)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#f(x) = -x^3» + 3x^2» + 2# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("f(-2) = #-[(-2)·(-2)·(-2)]## + [3·(-2)·(-2)]## + 2#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#f(-2) = -(-8) + (+12) + 2#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#f(-2) = 8 + 12 + 2#")));
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Óf(-2) = 22Ò#", NyRad()));
}

TEST_F(FunktionerFall, LösFxLikaMedB) {
    // k 3, m 2, x0 4
    const Uppgiftsplats& u = Generera(10, {Drag(3, 2, 5), Drag(2, 2, 5), Drag(4, 2, 5)});
    const QStringList rader = u.Lösningstext.split(u'\n');
    ASSERT_EQ(rader.size(), 7);
    EXPECT_EQ(rader[0], QStringLiteral("f(x) i funktionen ersätts med 14.  "));
    EXPECT_EQ(rader[1], QStringLiteral("#14 = 3x + 2#  "));
    EXPECT_EQ(rader[2], QStringLiteral("#-3x = 2 - 14#  "));
    EXPECT_EQ(rader[3], QStringLiteral("#-3x =  -12#  "));
    EXPECT_EQ(rader[4], QStringLiteral("#ß-3x÷-3¶ = ß-12÷-3¶# "));
    EXPECT_EQ(u.Svarstext, Txt("#ÓSvar: x = 4Ò# gör att #f(4) = 14# ", NyRad()));
}

TEST_F(FunktionerFall, LinjenAvTyp1HarAldrigKonstanten0) {
    // k 1, m 4: "y = x + 4"
    const Uppgiftsplats& u = Generera(1, {Drag(1, 1, 9), Drag(4, -9, 9)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#y = x + 4#")));
}

// The field splitter of the figure data: numbers without a leading zero, a
// comma as the decimal point, empty and missing fields 0, at most 255
// characters and no field beyond the count.
TEST(FunktionerFältdelning, FältLäsesSomTal) {
    const funktionerpolynom::Fältdelning f(QStringLiteral(" .25£-.5££2,5"), 5);
    EXPECT_EQ(f.Tal(1), 0.25);
    EXPECT_EQ(f.Tal(2), -0.5);
    EXPECT_EQ(f.Tal(3), 0);
    EXPECT_EQ(f.Tal(4), 2.5);
    EXPECT_EQ(f.Tal(5), 0);
    EXPECT_THROW(f.Tal(6), IndexFel);
    EXPECT_THROW(f.Tal(0), IndexFel);
    const funktionerpolynom::Fältdelning lång(QString(254, u'1') + QStringLiteral("£7"), 2);
    EXPECT_EQ(lång.Tal(2), 0);   // the "7" lies beyond character 255
}

// Type 2's rows are measured in the question sheet's font on the current
// surface, which keeps its own font.
TEST_F(FunktionerFall, RadbreddenMätsISidansTypsnitt) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(8);
    yta.SetFontBold(true);
    Layout().TypstorlekFrågor = 14;
    const double b = funktionerpolynom::Radbredd(QStringLiteral("#x: 1  -3"));
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 8.f);
    EXPECT_TRUE(yta.FontBold());
    yta.SetFontName(Layout().Typsnitt);
    yta.SetFontSize(14);
    yta.SetFontBold(false);
    EXPECT_DOUBLE_EQ(b, yta.TextWidth(QStringLiteral("#x: 1  -3")));
    // A generated table lines up on this surface too.
    const Uppgiftsplats& u = GenereraMedFrö(2, 5);
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#x:")));
}

// --- The dispatcher --------------------------------------------------------------

class FunktionerDispatcher : public Funktioner {
protected:
    static frmFunktionerPolynom& G() { return Generator<frmFunktionerPolynom>(); }
    static void Märk() {
        Plats(1) = Uppgiftsplats{};
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        Plats(1).FigurParameter = QStringLiteral("1£1£0£-4£-2£2");
        Plats(1).FigurParameterSvar = QStringLiteral("1£1£0£-4£-2£2");
    }
    static bool Orörd() { return Plats(1).Uppgiftstext == QStringLiteral("orörd") && Plats(1).Uppgiftsrubrik.isEmpty(); }
    // What a figure request draws on a recording surface.
    static std::size_t Ritat(int nr, const QString& bild, const QString& f, const QString& s) {
        InspelningsYta yta;
        MedUt ut(yta);
        G().KörFrånFormuläret(nr, 1, false, bild, f, s, 3000);
        return yta.Logg().size();
    }
};

TEST_F(FunktionerDispatcher, OkändaNummerOchFigurbokstäverLämnarPlatsen) {
    for (int nr : {0, 96, 97, 120}) {
        Märk();
        G().KörFrånFormuläret(nr, 1, false);
        EXPECT_TRUE(Orörd()) << nr;
    }
    // A figure letter for a type without figures does nothing (no new
    // numbers under a question already on the page).
    for (int nr : {1, 5, 11, 30, 47, 61}) {
        for (const char* b : {"f", "F", "s", "x"}) {
            Märk();
            G().KörFrånFormuläret(nr, 1, false, QString::fromLatin1(b));
            EXPECT_TRUE(Orörd()) << nr << " " << b;
        }
    }
}

TEST_F(FunktionerDispatcher, FigurbokstävernaNårSinaMetoder) {
    const QString p25 = QStringLiteral("0.5£-0.5£-3"), s25 = p25 + QStringLiteral("£1");
    const QString kurva = QStringLiteral("2£-1£-1£6£-3£2");
    // 25, 26, 28: f and F alike, s and S alike, the answer figure from ParameterS.
    EXPECT_GT(Ritat(25, QStringLiteral("f"), p25, QString()), 0u);
    EXPECT_EQ(Ritat(25, QStringLiteral("f"), p25, QString()), Ritat(25, QStringLiteral("F"), p25, QString()));
    EXPECT_EQ(Ritat(25, QStringLiteral("s"), QString(), s25), Ritat(25, QStringLiteral("S"), QString(), s25));
    EXPECT_GT(Ritat(25, QStringLiteral("s"), QString(), s25), Ritat(25, QStringLiteral("f"), p25, QString()));
    for (int nr : {26, 28}) {
        EXPECT_EQ(Ritat(nr, QStringLiteral("f"), kurva, QString()), Ritat(nr, QStringLiteral("F"), kurva, QString()));
        EXPECT_EQ(Ritat(nr, QStringLiteral("s"), QString(), kurva), Ritat(nr, QStringLiteral("S"), QString(), kurva));
        EXPECT_GT(Ritat(nr, QStringLiteral("s"), QString(), kurva), Ritat(nr, QStringLiteral("f"), kurva, QString()));
    }
    // 27 and 29 have only an answer figure.
    EXPECT_EQ(Ritat(27, QStringLiteral("f"), QStringLiteral("2£1"), QStringLiteral("2£1")), 0u);
    EXPECT_GT(Ritat(27, QStringLiteral("s"), QString(), QStringLiteral("0,25£1")), 0u);
    EXPECT_EQ(Ritat(29, QStringLiteral("F"), kurva, kurva), 0u);
    EXPECT_EQ(Ritat(29, QStringLiteral("s"), QString(), kurva), Ritat(28, QStringLiteral("s"), QString(), kurva));
    // Any other letter draws nothing.
    for (const char* b : {"x", "ff", " f"}) EXPECT_EQ(Ritat(25, QString::fromLatin1(b), p25, s25), 0u) << b;
}

TEST_F(FunktionerDispatcher, RubrikpassetNårVarjeByggdTyp) {
    for (int nr = 1; nr <= 29; ++nr) {
        if (nr > 11 && nr < 25) continue;
        Märk();
        Plats(1).HarFigur = true;
        Plats(1).HarSvarsfigur = true;
        G().KörFrånFormuläret(nr, 1, true);
        EXPECT_FALSE(Plats(1).Uppgiftsrubrik.isEmpty()) << nr;
        EXPECT_EQ(Plats(1).UppgiftVersion, nr == 7 || nr == 8 ? 60 : 70) << nr;
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << nr;
        // Type 2 clears its figure flags in the header pass; the others leave them.
        EXPECT_EQ(Plats(1).HarFigur, nr != 2) << nr;
    }
}

}  // namespace
}  // namespace zok::test::funktioner
