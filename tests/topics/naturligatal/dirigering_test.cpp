// The dispatcher of topic 52 and the frame of its exercise methods: which
// letter reaches which method, what a header-only pass and the two listing
// modes write, and the redrawing of a column that breaks its rule.

#include "naturligatal_fixtur.h"

#include "../vakthund.h"

#include "core/sokmarken.h"

#include <chrono>
#include <set>

namespace zok::test {
namespace {

class Dirigering : public NaturligaTalTest {
protected:
    void Markera() {
        Uppgiftsplats& p = Plats(1);
        p.Uppgiftstext = QStringLiteral("före");
        p.Lösningstext = QStringLiteral("före");
        p.FigurParameter = QStringLiteral("3£2£6£4");
        p.FigurParameterSvar = QStringLiteral("3£2£6£4");
        p.HarFigur = true;
        p.HarSvarsfigur = true;
        p.UppgiftVersion = 1;
    }
    // What the letter bild does for exercise nr: generates ("u"), draws ("r") or nothing ("-").
    std::string Effekt(int nr, const char* bild) {
        Markera();
        yta.TömLogg();
        StandardSlump().Frö(5);
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false, QString::fromUtf8(bild), Plats(1).FigurParameter,
                   Plats(1).FigurParameterSvar, 2700);
        const bool genererad = Plats(1).Uppgiftstext != QStringLiteral("före");
        const bool ritad = !yta.Logg().empty();
        EXPECT_FALSE(genererad && ritad);
        return genererad ? "u" : ritad ? "r" : "-";
    }
};

// The letters of the dispatcher for every routed exercise: "" generates, "f"
// and "F" draw the question figure where there is one, "s" and "S" the answer
// figure, anything else nothing; the types without figures generate whatever
// the letter.
TEST_F(Dirigering, BokstävernaNårRättMetod) {
    const std::set<int> frågefigur{28, 30, 34, 36, 41, 42, 43, 46, 48, 50};
    const std::set<int> utanFigur{45, 52, 53};
    for (int nr = 28; nr <= 53; ++nr) {
        if (nr == 33 || nr == 40 || nr == 44) continue;
        SCOPED_TRACE(nr);
        if (utanFigur.count(nr)) {
            for (const char* b : {"", "f", "s", "x"}) EXPECT_EQ(Effekt(nr, b), "u") << b;
            continue;
        }
        EXPECT_EQ(Effekt(nr, ""), "u");
        const std::string f = frågefigur.count(nr) ? "r" : "-";
        EXPECT_EQ(Effekt(nr, "f"), f);
        EXPECT_EQ(Effekt(nr, "F"), f);
        EXPECT_EQ(Effekt(nr, "s"), "r");
        EXPECT_EQ(Effekt(nr, "S"), "r");
        EXPECT_EQ(Effekt(nr, "x"), "-");
        EXPECT_EQ(Effekt(nr, "sf"), "-");
    }
    // Outside the topic's numbers nothing happens.
    for (int nr : {0, 55, 99}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(Effekt(nr, ""), "-");
        EXPECT_EQ(Plats(1).UppgiftVersion, 1);
    }
}

// A header-only pass writes the four header fields and nothing else.
TEST_F(Dirigering, EndastHuvudet) {
    Markera();
    Plats(1).Skrivrader = 9;
    SkriptadSlump tom;
    MedSlump med(tom);
    KörUppgift(kMoment, 28, 1, true);
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.UppgiftVersion, 130703);
    EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Beräkna 23 + 46 uppställt i ett rutnät "));
    EXPECT_EQ(p.Sökmärken, SkapaSökmärken(QStringLiteral("213ystYSTE"), 3, QStringLiteral("C")));
    EXPECT_FALSE(p.MiniräknareTillåten);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("före"));
    EXPECT_EQ(p.Skrivrader, 9);
    EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
}

// The listing lines: "#7. title# " and the detailed form; exercise 45 without the "#" marks.
TEST_F(Dirigering, Listrader) {
    struct Fall { int nr; bool kort, detaljerad; QString väntat; };
    const QString t28 = QStringLiteral("Beräkna 23 + 46 uppställt i ett rutnät ");
    const QString b28 = QString::fromUtf8(
        "Addera två tvåsiffriga tal uppställt i ett rutnät. Leder inte till några tiotalsövergångar. ");
    const QString t45 = QString::fromUtf8("356·77 = ? av fyra alternativ  ");
    const QString b45 = QString::fromUtf8(
        "Fyra förslag till produkt. Ett är rätt. Vilket? Endast ett slutar på rätt siffra.  ");
    for (const Fall& f : {Fall{28, true, false, Txt("#7. ", t28, "# ")},
                          Fall{28, false, true, Txt("#7. ", t28, "# ", NyRad(), b28, " ", NyRad())},
                          Fall{28, true, true, Txt("#7. ", t28, "# ", NyRad(), b28, " ", NyRad())},
                          Fall{45, true, false, Txt("7. ", t45)},
                          Fall{45, false, true, Txt("7. ", t45, " ", NyRad(), b45, " ", NyRad())}}) {
        SCOPED_TRACE(testing::Message() << f.nr << " " << f.kort << f.detaljerad);
        Plats(7).Lösningstext = QStringLiteral("före");
        Plats(7).HarFigur = Plats(7).HarSvarsfigur = true;
        Flaggor().KortBeskrivning = f.kort;
        Flaggor().DetaljeradBeskrivning = f.detaljerad;
        SkriptadSlump tom;
        MedSlump med(tom);
        KörUppgift(kMoment, static_cast<Byte>(f.nr), 7, false);
        EXPECT_EQ(Plats(7).Uppgiftstext, f.väntat);
        EXPECT_FALSE(Plats(7).HarFigur || Plats(7).HarSvarsfigur);
        EXPECT_EQ(Plats(7).Lösningstext, QStringLiteral("före"));
    }
    Flaggor().KortBeskrivning = Flaggor().DetaljeradBeskrivning = false;
    const Uppgiftsplats& p = MedFrö(28, 3);
    EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
}

// A column that breaks its rule draws both of its digits again. A first
// draw that no second digit can mend (A = 1 in a sum that must carry or a
// difference that must not borrow, tens 2 in a borrowing difference, a
// minuend ones digit 9) must not hang the exercise.
TEST_F(Dirigering, EnKolumnSomBryterRegelnDrasOmHelt) {
    Vakthund vakt("omdragning av kolumner", std::chrono::seconds(20));
    struct Fall { int typ; std::vector<double> drag; int T1, T2; };
    const auto S18 = [](int v) { return Drag(v, 1, 8); };
    const auto S09 = [](int v) { return Drag(v, 0, 9); };
    const std::vector<Fall> fall{
        // Ones: A = 1, B = 5 cannot carry; then 5 and 7; tens 6 and 8.
        {30, {S18(1), S18(5), S18(5), S18(7), S18(6), S18(8)}, 65, 87},
        {31, {S18(1), S18(5), S18(5), S18(7), S18(6), S18(8)}, 65, 87},
        // Ones: A = 1 has no smaller B; then 5 and 2; tens 7 and 3.
        {34, {S18(1), S18(3), S18(5), S18(2), S18(7), S18(3)}, 75, 32},
        {35, {S18(1), S18(3), S18(5), S18(2), S18(7), S18(3)}, 75, 32},
        // Ones 3 and 7; tens: A2 = 2 leaves no B2 below 1; then 6 and 2.
        {36, {S09(3), S09(7), Drag(2, 2, 9), Drag(1, 1, 9), Drag(6, 2, 9), Drag(2, 1, 9)}, 63, 27},
        {37, {S09(3), S09(7), Drag(2, 2, 9), Drag(1, 1, 9), Drag(6, 2, 9), Drag(2, 1, 9)}, 63, 27},
        // Ones: 9 over 5 cannot borrow; then 3 over 8; inner 4; leading 5 over 2.
        {38, {Drag(9, 1, 9), S09(5), Drag(3, 1, 9), S09(8), S09(4), Drag(5, 2, 9), Drag(2, 1, 9)}, 503, 248},
        {39, {Drag(9, 1, 9), S09(5), Drag(3, 1, 9), S09(8), S09(4), S09(0), Drag(5, 2, 9), Drag(2, 1, 9)}, 5003, 2048},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.typ);
        const Uppgiftsplats& p = Generera(f.typ, f.drag);
        const auto c = Fånga(p.FigurParameterSvar + Txt(" ", p.Svarstext), ".* #(?:Summan|Differensen) blir Ó(\\d+)Ò#");
        EXPECT_EQ(H(c[1]), f.typ <= 31 ? f.T1 + f.T2 : f.T1 - f.T2);
        if (f.typ % 2 == 1 || f.typ >= 38) {
            const auto q = Fånga(p.Uppgiftstext, "#(\\d+) [-+] (\\d+)#");
            EXPECT_EQ(H(q[1]), f.T1);
            EXPECT_EQ(H(q[2]), f.T2);
        }
    }
}

}  // namespace
}  // namespace zok::test
