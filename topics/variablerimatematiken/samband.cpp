// Topic 63's types 12-19: one variable k times another, exactly or ´´så
// när som på´´ r (12-15), and one variable a given amount more or less than
// another (16-19).

#include "topics/variablerimatematiken/variablerimatematiken.h"
#include "topics/variablerimatematiken/variabler_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace variabler;

namespace {

// Composes exercises on how two variables relate: one a multiple of the other, exactly or short by
// a small amount, or one larger by a fixed amount. A type method passes its header to Huvud, draws
// letters and numbers, builds expressions for the relation and ends in SkrivSamband. Where the
// pupil chooses among candidates, array E holds them in a fixed order with known right ones, and
// the digit string P decides the order shown. Question and answer must therefore use the same E
// and P. Types 12 to 15 share the same kind of letter pair, while 17 to 19 take the initials of
// the persons' names.
constexpr const char* kNivå1 = "213sytYST";
constexpr const char* kNivå2 = "s213ytYST";

constexpr Uppgiftshuvud kNr12 = Huvud1219(160525, "Förstå innebörden av  ´´så när som på´´   ", kNivå2, 7, "CT",
                                          "Tolka ett uttryck med variabler där texten ´´så när som på´´ ingår i "
                                          "uppgiften. ");
constexpr Uppgiftshuvud kNr13 = Huvud1219(160525, "Skriv uttryck - ´´så när som på´´ i texten    ", kNivå1, 8, "CT",
                                          "Skriv ett matematiskt uttryck där sambandet mellan två variabler bl.a i "
                                          "text beskrivs med ´´så när som på´´. ");
constexpr Uppgiftshuvud kNr14 = Huvud1219(160525, "I vilka uttryck är x 4 ggr så stort som y?     ", kNivå1, 7, "C",
                                          "Givet sex olika uttryck. Uppgift att avgöra vilka tre som innebär att ena "
                                          "talet är givet antal gånger större än det andra. ");
constexpr Uppgiftshuvud kNr15 = Huvud1219(160525, "Skriv uttryck där x är 4 ggr så stort som y     ", kNivå1, 5, "C",
                                          "Skriv en likhet där det framgår att en variabel är ett givet antal gånger "
                                          "större än en annan. ");
constexpr Uppgiftshuvud kNr16 = Huvud1219(160525, "En variabel ger lite till den andra ", kNivå2, 7, "CT",
                                          "Skriv en likhet där två olika variabler blir lika stora när den större ger "
                                          "given mängd till den mindre. ");
// Types 17 to 19 spell out the same level string as kNivå2 instead of using it, so a change to
// that constant does not reach them.
constexpr Uppgiftshuvud kNr17 =
    Huvud1219(160727, "Vilket uttryck visar x är 7 mer än y? ", "s213ytYST", 4, "C",
              "Fyra samband mellan två åldrar t.ex. A och B eller x och y visas. Vilket / vilka (bara ett är rätt) "
              "visar att A är givet antal år större än P? Välj före mellan x och y (´´de vanliga´´) eller slumpade "
              "variabelnamn. ");
constexpr Uppgiftshuvud kNr18 =
    Huvud1219(160727, "Vilka uttryck visar x är 7 mindre än y? ", "s213ytYST", 4, "C",
              "Fyra samband mellan två åldrar t.ex. A och B eller x och y visas. Vilket / vilka (två är rätt) visar "
              "att A är givet antal år större än P?   Välj före mellan x och y (´´de vanliga´´) eller slumpade "
              "variabelnamn. ");
constexpr Uppgiftshuvud kNr19 =
    Huvud1219(160728, "Beskriv med uttryck: x är 7 mindre än y  ", "s213ytYST", 5, "C",
              "Två givna variabelbeteckningar för olika åldrar. Beskriv med ett uttryck att den ena är givet antal år "
              "äldre / yngre än den andra. Välj före mellan x och y (´´de vanliga´´) eller slumpade variabelnamn. ");

// The fields every type of 12-19 writes last; with tömFigur the figure
// data are emptied as well.
void SkrivSamband(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, bool tömFigur) {
    // Emptying both fields before the write keeps figure data left at this place from following
    // the new exercise. Types 14 and 15 pass false and leave the fields as they are.
    if (tömFigur) {
        Plats(Nr).FigurParameter.clear();
        Plats(Nr).FigurParameterSvar.clear();
    }
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

// The numbered list "#Ó1/Ò E# " of the candidates E[1..n] in the order P.
QString Numrerad(const QString& P, const QString* E) {
    QString s;
    for (int i = 1; i <= P.size(); ++i) s += Txt("#Ó", i, "/Ò ", E[TeckenPå(P, i).toInt()], "# ", NyRad());
    return s;
}

// The six candidates of types 14 and 15: E1-E3 say V1 = k·V2.
void ExaktMultipel(QString* E, const Bokstavspar& v, int k) {
    // The first three are one relation solved in three ways: with k = 6, V2 = 2 and V1 = 12 they
    // read 12 = 6 · 2, 2 = 12/6 and 12/2 = 6. The last three are the same forms with the letters
    // swapped, so they say that V2 is k times V1 and are the wrong choices. Callers must supply
    // room for E[6].
    E[1] = Txt(v.V1, " = ", k, " · ", v.V2);
    E[2] = Txt(v.V2, " = ß", v.V1, "÷", k, "¶ ");
    E[3] = Txt("ß", v.V1, "÷", v.V2, "¶ = ", k);
    E[4] = Txt(v.V2, " = ", k, " · ", v.V1);
    E[5] = Txt(v.V1, " = ß", v.V2, "÷", k, "¶ ");
    E[6] = Txt("ß", v.V2, "÷", v.V1, "¶ = ", k);
}

// Types 14 and 15 add this closing remark to the worked solution but not to the short answer.
QString Avslutning(const Bokstavspar& v, int k) {
    return Txt("(I alla dessa uttryck är talet ", v.V1, " ", TalTillText(k), " gånger större än talet ", v.V2, ".) ",
               NyRad());
}

// The letters of types 17-19: the initials of the names, x and y with the
// usual letters.
Bokstavspar Initialer(const Namnpar& n) {
    // Unless the usual letters are set, this relies on names drawn with DraNamnpar(true);
    // otherwise both persons could get the same letter.
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {TeckenPå(n.N1, 1), TeckenPå(n.N2, 1)};
}

}  // namespace

void frmVariablerIMatematiken::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // The initials need not differ here, since the variables come from DraBokstavspar and not from
    // the names.
    const Namnpar n = DraNamnpar(false);
    const int k = SH(6, 9);
    const int r = SH(2, 4);
    const Bokstavspar v = DraBokstavspar();
    QString E[5];
    // E[1] and E[2] are right and say that V1 falls r short of k times V2; E[3] and E[4] exceed it
    // by r. With k = 6, r = 2 and V2 = 5, V1 is 28: E[2] gives (28 + 2)/6 = 5, while E[4] gives
    // 26/6. The whole sum stands as numerator, so it needs no parentheses.
    E[1] = Txt(v.V1, " = ", k, v.V2, " - ", r, " ");
    E[2] = Txt(v.V2, " = ß", v.V1, " + ", r, "÷", k, "¶ ");
    E[3] = Txt(v.V1, " = ", k, v.V2, " + ", r, " ");
    E[4] = Txt(v.V2, " = ß", v.V1, " - ", r, "÷", k, "¶ ");
    const QString P = SlumpaSiffror(4, false);
    // The right candidates are fixed as 1 and 2, but the pupil sees them by place, so each number
    // is looked up in the same P that Numrerad uses for the question.
    const QString par = Txt("#Ó", Visningsnummer(P, 1), "/Ò ", E[1], "# och #Ó", Visningsnummer(P, 2), "/Ò ", E[2],
                            "# ", NyRad());
    // The check uses the age 5 both as text and in 5 * k - r, so the two must be changed together.
    // With k at least 6 and r at most 4 the other age is never below 26.
    const QString T = Txt(par, "[Dessa uttryck innebär att ", v.V1, " är ", k, " gånger större än ", v.V2,
                          " så när som på ", r, ". ", NyRad(), "Du kan pröva att uttrycken stämmer t.ex när ", n.N2,
                          " (", v.V2, ") är #5 år# och i så fall ", n.N1, "#(", v.V1, ") # (", k, " · ", "5", " - ", r,
                          " = ", 5 * k - r, ") år.]# ");
    SkrivSamband(Nr,
          Txt("#", n.N1, " är ", v.V1, " år.# ", n.N2, " är ", v.V2, " år.# ",
              "Vilka två av följande uttryck innebär att ", n.N1, " är ", TalTillText(k), " gånger så gammal som ",
              n.N2, " så när som på #", TalTillText(r), " år?# ", NyRad(), "#  #", NyRad(), Numrerad(P, E)),
          Txt("ÓSvar:Ò ", NyRad(), T, NyRad()), Txt("ÓSvar:Ò ", par), true);
}

void frmVariablerIMatematiken::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const int k = SH(3, 7);
    // r avoids k, because x = 4y - 4 is 4·(y - 1), itself a multiple of 4, which would blur what
    // the remainder means.
    const int r = SH(2, 4, k);
    const Bokstavspar v = DraBokstavspar(true);
    const QString E1 = Txt(v.V1, " = ", k, v.V2, " - ", r, " ");
    const QString E2 = Txt(v.V2, " = ß", v.V1, " + ", r, "÷", k, "¶ ");
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "Exempel på riktiga svar: ", NyRad(), "#", E1, "# ", NyRad(), "#",
                             E2, "# ", NyRad(), NyRad());
    SkrivSamband(Nr,
          Txt(v.V1, " och ", v.V2, " är två heltal. Skriv ett matematiskt uttryck där det framgår att ", v.V1, " är ",
              TalTillText(k), " gånger större än ", v.V2, " så när som på ", TalTillText(r), ". ", NyRad()),
          svar, svar, true);
}

void frmVariablerIMatematiken::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int k = SH(6, 9);
    const Bokstavspar v = DraBokstavspar();
    QString E[7];
    ExaktMultipel(E, v, k);
    const QString P = SlumpaSiffror(6, false);
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    // The answer follows the order of E, not the order on the page. With P = 416253 the three
    // right ones stand at places 2, 4 and 6.
    for (int j = 1; j <= 3; ++j) svar += Txt("#Ó", Visningsnummer(P, j), "/Ò ", E[j], "# ", NyRad());
    SkrivSamband(Nr,
          Txt("Vilka tre av följande uttryck innebär att talet ", v.V1, " är ", TalTillText(k),
              " gånger större än talet ", v.V2, "? ", NyRad(), "#  #", NyRad(), Numrerad(P, E)),
          svar + Avslutning(v, k), svar, false);
}

void frmVariablerIMatematiken::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int k = SH(6, 9);
    const Bokstavspar v = DraBokstavspar();
    // The whole set is built, but only E[1] to E[3] are used: the question is open, and the three
    // right forms are given as the answer.
    QString E[7];
    ExaktMultipel(E, v, k);
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "#", E[1], "# ", NyRad(), "#", E[2], "# ", NyRad(), "#", E[3], "# ",
                             NyRad());
    SkrivSamband(Nr,
          Txt(v.V1, " och ", v.V2, " är två heltal. Skriv ett uttryck som visar att ", v.V1, " är ", TalTillText(k),
              " gånger större än ", v.V2, ". ", NyRad(), "#  #", NyRad()),
          svar + Avslutning(v, k), svar, false);
}

void frmVariablerIMatematiken::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const Namnpar n = DraNamnpar(false);
    const int m = SH(12, 34);
    const Bokstavspar v = DraBokstavspar();
    // The amount leaves one side and is added to the other, so the two sums of money differ by 2m,
    // not m: with m = 12, 50 kr and 26 kr both become 38 kr.
    const QString svar = Txt("ÓSvar:Ò #Ó", v.V1, " - ", m, " = ", v.V2, " + ", m, "Ò# ", NyRad());
    SkrivSamband(Nr,
          Txt(n.N1, " har #", v.V1, " kr. # ", n.N2, " har #", v.V2, " kr.# ", NyRad(),
              "Skriv en likhet där det framgår att de har lika mycket pengar om ", n.N1, " ger #", m, " kr# till ",
              n.N2, ". ", NyRad()),
          svar, svar, true);
}

void frmVariablerIMatematiken::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const Namnpar n = DraNamnpar(true);
    const Bokstavspar v = Initialer(n);
    const int t = SH(2, 9);
    QString E[5];
    // Only E[2] is right. For ages 12 and 7 with t = 5, E[2] gives 12 - 7 = 5, E[4] gives -5, and
    // E[1] and E[3] are the same sum, 19, with the terms in either order.
    E[1] = Txt("#", v.V1, " + ", v.V2, " = ", t, "# ");
    E[2] = Txt("#", v.V1, " - ", v.V2, " = ", t, "# ");
    E[3] = Txt("#", v.V2, " + ", v.V1, " = ", t, "# ");
    E[4] = Txt("#", v.V2, " - ", v.V1, " = ", t, "# ");
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("#", n.N1, " är ", v.V1, " år.# ", "#", n.N2, " är ", v.V2, " år.# ",
                        "Vilket eller vilka av följande uttryck visar att ", n.N1, " är ", TalTillText(t),
                        " år äldre än ", n.N2, "? ", NyRad());
    // These candidates carry their own # marks and are listed without numbers, so Numrerad is not
    // used and the answer quotes the expression itself instead of a place.
    for (int i = 1; i <= 4; ++i) fråga += Txt(E[TeckenPå(P, i).toInt()], NyRad());
    const QString svar = Txt("ÓSvar:Ò Uttrycket Ó", E[2], "Ò visar att ", n.N1, " är ", TalTillText(t),
                             " år äldre än ", n.N2, ". ", NyRad());
    SkrivSamband(Nr, fråga, svar, svar, true);
}

void frmVariablerIMatematiken::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const Namnpar n = DraNamnpar(true);
    const Bokstavspar v = Initialer(n);
    const int t = SH(2, 9);
    QString E[5];
    // The first person is the younger, so E[1] and E[4] are right: for ages 7 and 12 with t = 5, 7
    // + 5 = 12 and 12 - 5 = 7. E[2] and E[3] make the first person the older. The answer names
    // these two indices directly, so reordering E means changing it too.
    E[1] = Txt("#Ó", v.V1, " + ", t, " = ", v.V2, "Ò# ");
    E[2] = Txt("#Ó", v.V1, " - ", t, " = ", v.V2, "Ò# ");
    E[3] = Txt("#Ó", v.V2, " + ", t, " = ", v.V1, "Ò# ");
    E[4] = Txt("#Ó", v.V2, " - ", t, " = ", v.V1, "Ò# ");
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("#", n.N1, " är ", v.V1, " år.# ", "#", n.N2, " är ", v.V2, " år.# ",
                        "Vilket eller vilka av följande uttryck visar att ", n.N1, " är ", TalTillText(t),
                        " år yngre än ", n.N2, "? ", NyRad());
    for (int i = 1; i <= 4; ++i) fråga += Txt(E[TeckenPå(P, i).toInt()], NyRad());
    const QString svar = Txt("ÓSvar:Ò Uttrycken ", E[1], " och ", E[4], " visar båda att ", n.N1, " är ",
                             TalTillText(t), " år yngre än ", n.N2, ". ", NyRad());
    SkrivSamband(Nr, fråga, svar, svar, true);
}

void frmVariablerIMatematiken::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const Namnpar n = DraNamnpar(true);
    const Bokstavspar v = Initialer(n);
    const int t = SH(2, 9);
    const int d = SH(1, 2);
    // A is the letter of the older person and B that of the younger, which lets one answer text
    // serve both directions. With d = 2 and t = 4 the first person is younger, and the answer
    // starts V2 - 4 = V1. The references point into the local v, which lives until the method
    // ends.
    const QString& A = d == 1 ? v.V1 : v.V2;
    const QString& B = d == 1 ? v.V2 : v.V1;
    const QString svar = Txt("(Exempel på) ÓSvar:Ò ", "#Ó", A, " - ", t, " = ", B, "Ò# ", " eller ", "#Ó", B, " + ", t,
                             " = ", A, "Ò# ", " eller ", "#Ó", A, " - ", B, " = ", t,
                             "Ò#  är några exempel på riktiga svar. ", NyRad());
    // The choice between äldre and yngre tests the same d as A and B above; if they disagreed, the
    // answer would describe the opposite relation.
    SkrivSamband(Nr,
          Txt("#", n.N1, " är ", v.V1, " år.# ", "#", n.N2, " är ", v.V2, " år.# ", "Skriv ett uttryck som visar att ",
              n.N1, " är ", TalTillText(t), " år ", d == 1 ? "äldre " : "yngre ", " än ", n.N2, "? ", NyRad()),
          svar, svar, true);
}

}  // namespace zok
