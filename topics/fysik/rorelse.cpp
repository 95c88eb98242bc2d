// Motion and force: uniform motion, acceleration, braking, stopping
// distance, motion after uniform motion and the force equation. Every row
// computes with the rounded numbers the rows above show, on their decimal
// values, and rounds half up on the decimal.

#include "topics/fysik/fysik.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

using namespace fysik;

namespace {

// Short form used by nearly every row: the text of x rounded to n significant figures. The result
// is text, so rows that go on calculating with the shown value must read it back with Läs.
QString Gt(double x, int n) { return TillGällande(x, n); }
// Turns a shown number back into a double, for example 12,5 into 12.5. The comma has to become a
// point before LäsTal gets the text. This is how a check can calculate on the very digits the
// pupil sees instead of on the unrounded value behind them.
double Läs(const QString& text) { return LäsTal(KommaTillpunkt(text)); }

// x on the row the answer svar follows from: n figures, or as many more as
// it takes for the value shown, divided by delare and rounded to two
// figures, to give that answer (12,495 and not 12,50 for an answer of 12).
QString Visad(double x, int n, double delare, const QString& svar) {
    // The lambda tries a candidate text: read it back, divide, round to two figures and compare as
    // text. svar must therefore itself come from Gt with two figures, or no candidate can match.
    // With delare 1 and the value 124,6, the three-figure text 125 would round to 130 instead of
    // 120, so 124,6 is shown. A delare of 1000 is used when the row is in metres and the answer in
    // kilometres.
    return TillGällandeSåAtt(x, n, [&](const QString& t) { return Gt(Läs(t) / delare, 2) == svar; });
}

// Common last step for every exercise type here. The two figure parameter lists of the slot are
// emptied before the texts are written, since none of these exercises sets figure parameters and
// whatever the slot held before would otherwise stay. The arguments 4 and 18 are the same for all
// types, so a change here affects all of them.
void Skriv(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

}  // namespace

// --- Uniform motion ----------------------------------------------------------------

constexpr Uppgiftshuvud kNr17{
    .version = 210108,
    .rubrik = "Utan krafter: Likformig rörelse (s = v·t) ",
    .sökmärken = Sök("312styYSE", 6, "CRE"),
    .miniräknare = true,
    .beskrivning = "Newtons första (tröghets)lag innebär utan kraft: ingen rörelse, eller om rörelse: fortsatt "
                   "likformig rörelse. Träning mellan m/s och km/h och slumpvis med sökt s, v eller t #i formeln s = "
                   "v·t.# 6 alternativ.  ",
};

// One speed in km/h and one time in hours are drawn, and distance, metres, seconds and m/s are
// derived from them. One of six variants then hides a different quantity. Each variant must fill
// fråga, lösning and svar; the shared introduction is added after the switch. The variants
// calculate on the two-figure values their question shows, not on the drawn ones.
void frmFysik::Nr17(Byte& Nr, bool Kort) {
    // When Huvud returns false the method stops before a number is drawn or the slot is written.
    // Each exercise method in this group starts with the same test.
    if (!Huvud(Nr, Kort, kNr17)) return;
    const double t = SH(41, 59, 50) / 100.0;
    const double v = SH(11, 17);
    // Rounding to 15 figures removes binary noise from the product without touching its real
    // decimals. Without it a product that should end in an exact 5 could lie just below the half
    // and be rounded down in the two-figure text. The same G(..., 15) is used for that reason on
    // the other exact products.
    const double s = G(v * t, 15);
    const double sm = G(s * 1000, 15);
    const double ts = G(t * 3600, 15);
    // Speed in m/s to three figures; the variants that use it show it with two. A speed of 13 km/h
    // gives 3,61 here and 3,6 in the question.
    const double u = G(v / 3.6, 3);
    const int variant = SH(1, 6);
    const QString n = NyRad();
    const QString inledning = "En luftkuddefarkost svävar fram i likformig rörelse. ";
    QString fråga, lösning, svar;
    switch (variant) {
    case 1: {
        // With v = 13 and t = 0,45 the distance is 5850 m, shown as 5900. Then u1 = 13000 / 3600 =
        // 3,611 and T = 5900 / 3,611, about 1633,9. The answer is 1600 seconds and the division
        // row shows 1634, which Visad has checked against that answer.
        const double smS = G(sm, 2), vS = G(v, 2);
        const double u1 = G(vS * 1000 / 3600, 4);
        const double T = smS / u1;
        fråga = Txt(inledning, "Hur många sekunder tar det för den att färdas #", Gt(sm, 2), " m#  med hastigheten #",
                    Gt(v, 2), " km/h ?# ");
        const QString sekunder = Gt(T, 2);
        svar = Txt("ÓSvar:Ò Det tar ungefär #Ó", sekunder, " sekunderÒ. # ", n);
        lösning = Txt(Gt(v, 2), " km/h  innebär att farkosten hinner #", TalTillSträng(vS * 1000, 0),
                      " meter# på 3600 sekunder. ", n, "Det motsvarar ungefär #", Gt(u1, 4), " m/s.# ", n, "#",
                      Gt(sm, 2), " / ", Gt(u1, 4), " Ã ", Visad(T, 4, 1, sekunder), "# ", n, n, svar);
        break;
    }
    case 2: {
        // Example: 5900 m at 3,6 m/s gives 1638,9 seconds. The solution first shows this as 1639,
        // then divides the three-figure 1640 by 3600, which gives 0,4556 and the answer 0,46
        // hours.
        const double sekunder = G(sm, 2) / G(u, 2);
        const double T = G(sekunder, 4);
        // The hours are the seconds to three figures, as the division
        // shows them, divided by 3600.
        const double T3 = G(sekunder, 3);
        const double H = T3 / 3600;
        fråga = Txt(inledning, "Hur lång tid i timmar tar det för den att färdas #", Gt(sm, 2), " m#  med hastigheten #",
                    Gt(u, 2), " m/s ?# ");
        svar = Txt("ÓSvar:Ò Det tar ungefär #Ó", Gt(H, 2), " timmarÒ. # ", n);
        lösning = Txt("Tiden i sekunder är #", Gt(sm, 2), " / ", Gt(u, 2), "# dvs ungefär ", Gt(T, 4), ". ", n,
                      "Tid i timmar #", Gt(T3, 3), " / 3600# ", n, svar);
        break;
    }
    case 3: {
        // W from the speed itself; the speed and its metres are shown with
        // as many figures as the division by 3600 needs to give W.
        const double V = G(s, 2) / G(t, 2);
        // W is kept to four figures because the last division row shows it that way, while the
        // answer takes two figures from it. For 5,9 km in 0,45 hours V is 13,111, W is 3,642 and
        // the answer 3,6 m/s.
        const double W = G(V * 1000 / 3600, 4);
        fråga = Txt(inledning, "Beräkna hastigheten i meter per sekund för farkosten om den färdas #", Gt(s, 2),
                    " km# på ", Gt(t, 2), " timmar. ");
        svar = Txt("ÓSvar:Ò Hastigheten är ungefär #Ó", Gt(W, 2), " m/sÒ. # ", n);
        // k starts at the four figures asked for and is handed over by address, so that V1000
        // afterwards is written with as many figures as Vt got. It must be read only after that
        // call. In the example Vt stays at 13,11, since 13110 / 3600 also gives 3,642, and V1000
        // becomes 13110.
        int k = 4;
        const QString Vt = TillGällandeSåAtt(
            V, 4, [&](const QString& x) { return Gt(Läs(x) * 1000 / 3600, 4) == Gt(W, 4); }, &k);
        const QString V1000 = Gt(Läs(Vt) * 1000, k);
        lösning = Txt("Hastigheten i km/h är #", Gt(s, 2), " / ", Gt(t, 2), "# dvs ungefär #", Vt, ".# ", n, Vt,
                      " km/h motsvarar ", V1000, " meter på 3600 sekunder. ", n, "#", V1000, " / 3600 Ã ", Gt(W, 4),
                      "# ", n, svar);
        break;
    }
    case 4: {
        // The answer from the speed itself; the metres an hour are shown
        // with the figures their kilometres need to round to it, and the
        // speed with the figures its product with 3600 needs to give them.
        const double U = G(sm, 2) / G(ts, 2);
        // The texts are built backwards from the answer. For 5900 m in 1600 seconds U is 3,6875,
        // so kmh is 13. U3600 is 13280, which divided by 1000 still rounds to 13, and Ut is 3,688,
        // whose product 13276,8 gives 13280 again at four figures.
        const QString kmh = Gt(U * 3.6, 2);
        fråga = Txt(inledning, "Beräkna hastigheten i km per timme för farkosten om den färdas #", Gt(sm, 2), " m# på ",
                    Gt(ts, 2), " sekunder. ");
        svar = Txt("ÓSvar:Ò Hastigheten är ungefär #Ó", kmh, " km/hÒ. # ", n);
        int k = 4;
        const QString U3600 = TillGällandeSåAtt(
            U * 3600, 4, [&](const QString& x) { return Gt(Läs(x) / 1000, 2) == kmh; }, &k);
        // Depends on the call before it: k is the number of figures in U3600, and the candidate's
        // product is formatted with that same k. With another figure count the two texts could
        // differ although the numbers agree.
        const QString Ut = TillGällandeSåAtt(U, 4, [&](const QString& x) { return Gt(Läs(x) * 3600, k) == U3600; });
        lösning = Txt("Hastigheten i m/s är #", Gt(sm, 2), " / ", Gt(ts, 2), "# dvs ungefär ", Ut, ". ", n, "#", Ut,
                      "·", 3600, " Ã ", U3600, "# ", n, Ut, " m/s  motsvarar  #", U3600, " m# på 3600 sekunder. ", n,
                      svar);
        break;
    }
    case 5: {
        // Here both factors are the rounded ones from the question. 1600 s at 3,6 m/s gives 5760 m
        // and the answer 5,8 km; the row keeps 5760 because 5,760 rounds to that answer.
        const double D = G(G(ts, 2) * G(u, 2), 15);
        fråga = Txt(inledning, "Hur långt i km hinner farkosten om den färdas ", Gt(ts, 2),
                    " sekunder med hastigheten  #", Gt(u, 2), " m/s?# ");
        const QString km = Gt(D / 1000, 2);
        svar = Txt("ÓSvar:Ò Farkosten hinner ungefär #Ó", km, " kmÒ# ", n);
        lösning = Txt("Med hastigheten #", Gt(u, 2), " m/s# hinner farkosten ", Gt(ts, 2), " · ", Gt(u, 2),
                      " meter  på ", Gt(ts, 2), " sekunder ", n, "Produkten blir ", Visad(D, 3, 1000, km), " ", n,
                      svar);
        break;
    }
    // Takes the sixth variant, and as the default branch it also ensures that the three texts are
    // filled on every path through the switch.
    default: {
        const double D = G(G(v, 2) * G(t, 2), 15);
        const double Dm = G(D * 1000, 15);
        fråga = Txt(inledning, "Hur många meter hinner farkosten om den färdas ", Gt(t, 2),
                    " timmar med hastighetenen  ", Gt(v, 2), " km/h? ");
        svar = Txt("ÓSvar:Ò Farkosten hinner ungefär #Ó", Gt(Dm, 2), " mÒ# ", n);
        // The product is exact: three figures, four where it has them
        // (17 · 0,59 = 10,03).
        int k = 3;
        // The text read back is compared within 1e-9 and not with ==, since both sides are
        // doubles. The product is a whole number of hundredths, at most 17 · 0,59 = 10,03, so four
        // figures are always enough to show it exactly. k then gives the metres the same number of
        // figures, 10030 for 10,03.
        const QString Dt = TillGällandeSåAtt(D, 3, [&](const QString& x) { return std::fabs(Läs(x) - D) < 1e-9; }, &k);
        lösning = Txt("Med hastigheten ", Gt(v, 2), " km/h hinner farkosten ", Gt(v * 1000, 3), " meter  på ",
                      Gt(3600, 2), " sekunder ", n, "s = v · t ger ", n, Gt(v, 2), " · ", Gt(t, 2), " = ", Dt, n, Dt,
                      " km = ", Gt(Dm, k), " m ", n, svar, n);
        break;
    }
    }
    const QString helFråga =
        Txt("Under 16 till 17-hundratalet forskade Newton bl.a. fram (d.v.s. upptäckte) tre ´´lagar´´. Första "
            "(tröghets)lagen innebär att ett föremål i rörelse fortsätter i samma rörelse så länge det inte påverkas av "
            "någon kraft. ",
            "Det kallas i fysiken för likformig rörelse. ", n, "ÓUppgift:Ò ", n, " ", fråga, n, n);
    Skriv(Nr, helFråga, lösning + n, svar);
}

// --- Acceleration ----------------------------------------------------------------------

constexpr Uppgiftshuvud kNr18{
    .version = 201215,
    .rubrik = "Vad är acceleration? Enhet? ",
    .sökmärken = Sök("312styYSE", 5, "TBE"),
    .beskrivning = " En av Newtons lagar innebär att i saknad av kraft på ett föremål blir det fortsatt likformig "
                   "rörelse alternativt fortatt stillastående. När en kraft ändrar ett föremåls rörelse kallas det "
                   "acceleration.  ",
};

// Acceleration and time are drawn as whole numbers and the final speed is their product, both in
// the worked example and in the exercise. The division in the solution therefore comes out even: 4
// m/s² for 8 s gives 32 m/s in the question and 32 ÷ 4 = 8 in the solution.
void frmFysik::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const int aE = SH(2, 5);
    const int tE = SH(6, 9);
    const int vE = aE * tE;
    const int aU = SH(2, 5, aE);
    const int tU = SH(6, 9, tE);
    const int vU = aU * tU;
    const QString n = NyRad();
    const QString fråga =
        Txt("När en kraft får ett föremål att ändra sin hastighet kallas det acceleration. ", n,
            "ÓExempel:Ò Om en bil från stillastående accelererar till hastigheten #", vE, " m/s# efter #", tE,
            " sekunder# har den i genomsnitt ökat hastigheten med #", aE, " m/s varje sekund.# ",
            "Accelerationen har i genomsnitt varit #", aE, " m/s²# (´´meter per sekundkvadrat´´). ", n, "ÓUppgift:Ò ", n,
            "Hur lång tid tar det för ett fordon att nå hastigheten ", vU,
            " m/s om den accelererar från stillastående med accelerationen ", aU, " m/s² ", n);
    const QString svar = Txt("ÓSvar:Ò Det tar #", tU, " sekunder# att nå hastigheten #", vU, " m/s.# ", n);
    const QString lösning =
        Txt("[Exemplet visade att medelaccelerationen (a) från stillastående är sluthastigheten (v) dividerad med "
            "tiden (t) det tog att nå sluthastigheten. ",
            n, "Formeln vid medelacceleration från stillastående kan alltså skrivas #a = ßv÷t¶.# ", n,
            "Beroende på vad man söker kan den formuleras om till #v = a·t.#  eller #t = ßv÷a¶]# ", n, "ÓUppgiften:Ò ",
            n, "Den senare formeln ger #tiden = ß", vU, "÷", aU, "¶# ", n, svar, n);
    Skriv(Nr, fråga, lösning, svar);
}

// Members left out of such a header, here miniräknare, get their default value. Designated
// initialisers must follow the order in which the members are declared, so a new one cannot be put
// in at an arbitrary place.
constexpr Uppgiftshuvud kNr19{
    .version = 201217,
    .rubrik = "Acceleration efter likformig rörelse ",
    .sökmärken = Sök("312styYSE", 7, "CER"),
    .beskrivning = "Formeln #a = ßv÷t¶# gäller bara för genomsnittliga accelerationen från stillastående till "
                   "hastigheten v. Efter likformig rörelse gäller v2 = v1 + hastighetsökningen. Uppgift med "
                   "omvandling m/s < > km/h. ",
};

// The exercise is built from its end: the final speed v is drawn in m/s, and the increase a·t is
// subtracted to get the speed before. v is a multiple of 5, which makes the final speed in km/h a
// whole number, since 5 m/s is 18 km/h.
void frmFysik::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const int v = 5 * SH(2, 6);
    int a10 = 0, t10 = 0;
    // The increase a·t, in hundredths, strictly between 0,3·v and 0,7·v.
    do {
        // Both are tenths, so their product is hundredths and the test needs no floating point.
        // There is no limit on the attempts: products run from 140 to 2400, and the window goes
        // from 300–700 at v = 10 to 900–2100 at v = 30, so it always lies within reach.
        a10 = SH(7, 40);
        t10 = SH(20, 60);
    } while (!(30 * v < a10 * t10 && a10 * t10 < 70 * v));
    const int dv100 = a10 * t10;
    const double a = a10 / 10.0, t = t10 / 10.0, dv = dv100 / 100.0;
    const double u = (100 * v - dv100) / 100.0;
    // Whole hundredths are multiplied by 36 before the single division, which is the same as 3,6
    // per hundred. With v = 20, a = 2,3 and t = 3,7 the increase is 8,51, the speed before is
    // 11,49 m/s, and 1149 · 36 / 1000 = 41,364 gives the answer 41 km/h.
    const double uk = (100 * v - dv100) * 36 / 1000.0;
    const int vk = v * 36 / 10;
    // Three decimals lose nothing here: a and t have one decimal, and their product and the
    // difference from v have at most two.
    const auto T3 = [](double x) { return TalTillSträng(x, 3); };
    const QString n = NyRad();
    const QString fråga =
        Txt("Formeln #a = ßv÷t¶# gäller för genomsnittlig acceleration från stillastående till hastigheten v. ",
            " Den kan skrivas #v = a·t# där v är hastighetsökningen under tiden accelerationen pågår. ", n,
            "Vid acceleration från en pågående likformig rörelse adderas ökningen till ursprungliga hastigheten. ", n,
            "ÓUppgift:Ò ", n, "En bil  accelerar med medelaccelerationen #", Rak(a), " m/s²# i ", Rak(t),
            " sekunder och når då hastigheten #", vk,
            " km/h.# Hur stor var bilens hastighet i km/h när den började accelerera? ", n, n);
    const QString svar =
        Txt("ÓSvar:Ò Före accelerationen var hastigheten Óungefär  #", TalTillSträng(uk, 0), " km/h.#Ò# ", n);
    const QString lösning =
        Txt("(Enhetsomvandling: ", n, "1 m/s motsvarar 3600 m på 3600 sekunder d.v.s. #3,6 km/h.)# ", n,
            "Sluthastigheten #", T3(vk), " km/h# motsvarar ", T3(vk), " / 3,6 m/s d.v.s. ", T3(v), "  m/s. ", n,
            "Hastighetsökningen (a·t): ", n, "#", T3(a), " · ", T3(t), " = ", T3(dv), " (m/s)# ", n,
            "Hastighet före accelerationen: ", n, T3(v), " - ", T3(dv), " = ", T3(u), " (m/s) ", n, "#", T3(u),
            " m/s# motsvarar #", T3(u), "·3,6 km/h.# ", n, svar, n);
    Skriv(Nr, fråga, lösning, svar);
}

// --- Braking -------------------------------------------------------------------------------

constexpr Uppgiftshuvud kNr20{
    .version = 201221,
    .rubrik = "Negativ acceleration är minskad hastighet  ",
    .sökmärken = Sök("312styYSE", 7, "CRE"),
    .miniräknare = true,
    .beskrivning = "Uppgift på negativ acceleration (retardation) med start från en likformig rörelse.  ",
};

// The road's limit Gk is 30, 50, 70, 90 or 110 km/h, and the driver's speed lies above it by the
// drop a·t. The drawn acceleration only places that higher speed. The answer is worked out afresh
// from the rounded speeds, so it need not equal the drawn value.
void frmFysik::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const int Gk = 20 * SH(1, 5) + 10;
    // The drop a·t, in hundredths, strictly between 0,3 and 0,7 times the
    // signed speed in m/s (Gk / 3,6); at most 1001 attempts.
    int a10 = 0, t10 = 0;
    for (int försök = 1;; ++försök) {
        a10 = SH(7, 40);
        t10 = SH(20, 60);
        const int d100 = a10 * t10;
        // Whole-number form of the window: 0,3 · 100 / 3,6 is 25/3 and 0,7 · 100 / 3,6 is 175/9.
        // For Gk = 50 this admits products from 417 to 972. When the limit on attempts is reached
        // the latest draw is used even if it falls outside.
        if ((3 * d100 > 25 * Gk && 9 * d100 < 175 * Gk) || försök > 1000) break;
    }
    const double t = t10 / 10.0;
    // The increase is converted to km/h (hundredths · 36 / 1000) before Gk is added, and the sum
    // is rounded to two figures. With a10 = 20, t10 = 30 and Gk = 50 that is 21,6 + 50 = 71,6,
    // shown as 72.
    const double F = G(a10 * t10 * 36 / 1000.0 + Gk, 2);
    const double f = G(F / 3.6, 4);
    const double g = G(Gk / 3.6, 4);
    // Final speed minus starting speed, in that order, is what makes the result negative.
    // Continuing the example: 13,89 - 20 = -6,11, divided by 3 s gives -2,04 and the answer -2,0
    // m/s². Each step uses the rounded value from the step before, as the rows show.
    const double D = G(g - f, 3);
    const double A = G(D / t, 3);
    // The second argument goes with the pronouns of the text: here it is false and the text says
    // han, while Nr23 passes true and says hon. Change them together.
    const QString namn = Namn(SH(1, 21), false, false);
    const QString n = NyRad();
    const QString fråga =
        Txt("Fartidioten ", namn, " riskerar andras (och sitt eget) liv när han kör ", TalTillSträng(F, 0),
            " km/h på en ", TalTillSträng(Gk, 0), "-väg. ",
            "Han ser en skylt som visar den hastighet han skulle ha hållit följd av en fartkamera. ",
            "Som väntat bromsar han tills han har nått ner till skyltens angivna hastighet för att sedan (hänsynslöst) "
            "öka igen efter skylten. ",
            "Beräkna accelerationen vid inbromsningen om den tog ", Rak(t), " sekunder. ", n, n);
    // The short answer is the solution's answer line: the computed,
    // negative acceleration.
    const QString svarsrad = Txt("ÓSvar:Ò Accelerationen var  Óungefär #", Gt(A, 2), " m/s².#Ò ");
    const QString lösning =
        Txt("Hastigheten #", Rak(F), " km/h# motsvarar  ungefär #", Rak(f), "  m/s.# ", n, "Hastigheten #", Rak(Gk),
            " km/h# motsvarar  ungefär #", Rak(g), "  m/s.# ", n, "Hastighetsändring: ", n, Rak(g), " - ", Rak(f),
            " Ã  ", Rak(D), " (m/s)", n, "Accelerationen = Hastighetsändringen / Tiden: ", n, Rak(D), " / ",
            TalTillSträng(t, 1), " Ã ", Rak(A), " (m/s²)", n, svarsrad, n,
            "(Hastighetminskning är Ónegativ acceleration.Ò) ", n);
    // The stored answer is worded separately from svarsrad, with its own markers and a line break.
    // Both take their number from Gt(A, 2), so a change of rounding has to be made in both.
    Skriv(Nr, fråga, lösning, Txt("ÓSvar:Ò Accelerationen var Óungefär #", Gt(A, 2), " m/s².#Ò ", n));
}

// --- Acceleration from rest and stopping distance ----------------------------------------

constexpr Uppgiftshuvud kNr21{
    .version = 201227,
    .rubrik = "Sträcka efter acc. från stillastående ",
    .sökmärken = Sök("312styYSE", 5, "CRE"),
    .miniräknare = true,
    .beskrivning = "Formeln #s = ßa·t²÷2¶.# gäller för sambandet mellan sträckan (s) man hinner från stillastående vid "
                   "konstant acceleration (a) under tiden (t). ",
};

void frmFysik::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const int a10 = SH(20, 60);
    const int t = SH(4, 9);
    const double a = a10 / 10.0;
    // a10 is in tenths, so dividing by 20 covers both the tenths and the half in the formula. The
    // numerator is a whole number and there is one division, so exact halves survive: 3,0 m/s² for
    // 5 s gives 750 / 20 = 37,5 and the answer 38 metres.
    const double s = a10 * t * t / 20.0;
    const QString n = NyRad();
    const QString fråga =
        Txt("(Formeln s = v·t gäller för beräkning av sträckan man hinner på en viss tid med likformig rörelse.) ", n,
            "Vid acceleration gäller i stället formeln #s = ßa·t²÷2¶.# för sambandet mellan sträckan (s) man hinner "
            "under tiden (t) från stillastående med konstant acceleration (a) . ",
            n, "Enheterna skall vara i meter, meter/s² och sekunder. ", n, "ÓUppgift:Ò ", n,
            "En bil accelererar från stillastående med accelerationen #", Rak(a), " m/s².# Hur långt hinner den på #",
            t, " sekunder?# ", n, n);
    const QString svar = Txt("ÓSvar:Ò Bilen hinner ungefär Ó", Gt(s, 2), " meter.Ò ");
    Skriv(Nr, fråga, Txt("Den givna formeln ger  #s = ß", Rak(a), "·", t, "²÷2¶.# ", n, svar, n), svar);
}

constexpr Uppgiftshuvud kNr22{
    .version = 201227,
    .rubrik = "Tid för acceleration given sträcka ",
    .sökmärken = Sök("312styYSE", 7, "CR"),
    .beskrivning = "Formeln #s = ßa·t²÷2¶.# gäller för sambandet mellan sträckan (s) man hinner från stillastående vid "
                   "konstant acceleration (a) under tiden (t).  Här en enkel uppgift på användande av formeln. ",
};

void frmFysik::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const int s = 100 * SH(1, 4);
    const int t0 = SH(2, 5);
    const double a = Avrundat(std::sqrt(2.0 * s / (t0 * t0)), 1);
    // The time comes from the rounded acceleration that the question shows, not from t0, so the
    // pupil's own calculation agrees. For s = 200 and a = 5,0 it is the square root of 80, about
    // 8,94, given as 8,9 seconds.
    const double t = std::sqrt(2 * s / a);
    const QString n = NyRad();
    const QString fråga =
        Txt("Vid acceleration från stillastående gäller formeln #s = ßa·t²÷2¶.# för sambandet mellan sträckan man "
            "hinner från stillastående med konstant acceleration under tiden t. ",
            n, "Enheterna skall vara i meter, meter/s² och sekunder. ", n, "ÓUppgift:Ò ", n,
            "En snabb bil accelererar från stillastående med accelerationen ", Rak(a),
            " m/s². Hur lång tid tar det för den att accelerera ", s, " meter?  ", n, n);
    const QString svarsrad = Txt("ÓSvar:Ò Accelerationen tar Óungefär ", Gt(t, 2), " sekunder.Ò ");
    const QString lösning = Txt("Tiden t löses ut ur formeln: ", "#s = ßa·t²÷2¶# ", n, "#ß2·s÷a¶ = t²# ", n,
                                "#t = ® ß2·s÷a¶¤# ", n, "Formeln ger: ", n, "#t = ® ß2·", s, "÷", Rak(a), "¶¤# ", n,
                                svarsrad, n, n);
    Skriv(Nr, fråga, lösning, svarsrad + n);
}

constexpr Uppgiftshuvud kNr23{
    .version = 201229,
    .rubrik = "Stanna för att undvika krock ",
    .sökmärken = Sök("312styYSE", 7, "CR"),
    .miniräknare = true,
    .beskrivning = "Uppgift på formeln  #s = ßa·t²÷2¶.#  Hur lång sträcka behövs för att stanna från given hatighet "
                   "och med given retardation.  ",
};

// Braking to a stop at constant retardation covers the same distance as accelerating from rest to
// the same speed, which is why the formula without a starting speed can be used. Speed, time and
// distance are calculated in turn, each from the rounded value before it.
void frmFysik::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const QString namn = Namn(SH(1, 21), true, false);
    const int V = SH(70, 120);
    const double a = SH(17, 45) / 10.0;
    const double v = G(V / 3.6, 4);
    const double t = G(v / a, 3);
    // t is already rounded to three figures, as in the row that squares it. For 100 km/h and 3,0
    // m/s² the steps are 27,78 m/s, 9,26 s and 128,6 m. The row shows 129 and the answer is 130
    // metres.
    const double s = G(a * t * t / 2, 15);
    const QString n = NyRad();
    const QString fråga =
        Txt("Vilda ", namn, " kör väldigt ofta för fort. På en isig väg, när hon kör ", V,
            " km/h, ser hon en skylt med texten OLYCKA. ", " Halkan gör att hon inte lyckas  minska farten med mer än ",
            Rak(a), " m/s varje sekund. ",
            "Hur långt måste det vara till olyckan för att hon skall hinna stanna innan hon är där? ", n, n);
    const QString svarsrad = Txt("ÓSvar:Ò Det måste vara minst ungefär ", Gt(s, 2), " meter fram till olyckan. ");
    const QString lösning =
        Txt(namn, " måste minska hastigheten från  #", V, "  km/h# till #0 km/h# d.v.s. cirka #", Rak(v), " m/s. # ", n,
            " Tiden det tar är ", Rak(v), " / ", TalTillSträng(a, 1, true), " Ã ", Rak(t), " (sekunder). ", n,
            "#s = ßa·t²÷2¶# ger sträckan som behövs för hastighetsminskningen: ", n, "(", Gt(a, 2), " · ", Rak(t),
            "²) / 2  Ã ", Visad(s, 3, 1, Gt(s, 2)), " ", n, svarsrad, n, n);
    Skriv(Nr, fråga, lösning, svarsrad + n);
}

// --- Acceleration after uniform motion --------------------------------------------------------

constexpr Uppgiftshuvud kNr24{
    .version = 210113,
    .rubrik = "Sträcka vid acc. från pågående rörelse ",
    .sökmärken = Sök("312styYSE", 7, "CRM"),
    .miniräknare = true,
    .beskrivning = "Formeln #s = ßa·t²÷2¶# måste kompletteras med sträckökningen (v·t) under accelerationen från "
                   "tidigare rörelse (v) före accelerationen. ",
};

// Asks for a formula and draws no numbers, so the texts are the same each time. The answer doubles
// as the solution, with only a line break added.
void frmFysik::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const QString n = NyRad();
    const QString fråga =
        Txt("Ett fordon har åkt #s¿o« (m)# med hastigheten #v m/s.# ", n,
            "Fortsätter fordonet med samma hastighet i t sekunder till har det åkt sträckan #s¿o« + v·t (m).# ", n,
            "Har fordonet i stället accelererat under dessa t sekunder med accelerationen #a m/s^2» # tillkommer också "
            "sträckan #ßa·t²÷2¶ (m).#",
            n, "ÓUppgiftÒ: ", n,
            "Hur blir formeln för beräkning av sträckan (s) en bil kört om den efter att ha kört s¿o« meter "
            "accelererat med accelerationen #a m/s^2»# under #t sekunder.?# ",
            n);
    const QString svar = Txt("ÓSvar:Ò ", n, "Formeln blir: ", n, "s = s¿o« + v·t + ", "#ßa·t²÷2¶# ", n);
    Skriv(Nr, fråga, svar + n, svar);
}

namespace {
// One rolling movement shared by Nr25 and Nr26: s0 metres at the steady speed v, then acceleration
// a during t seconds. s is the total distance, already rounded when it is stored, so code that
// needs the exact distance must recompute it from the other fields.
struct Rullning {
    int s0, v, a;
    double t, s;
};
// gällande sets the figures kept in the total: three for Nr25, which asks for the distance, and
// two for Nr26, which gives it. s0, v and a are made different from each other, so they can be
// told apart in the formula row. Each loop always has a permitted value left, so it ends.
Rullning DragRullning(int gällande) {
    Rullning r{};
    r.s0 = SH(5, 9);
    do r.v = SH(4, 8);
    while (r.v == r.s0);
    do r.a = SH(2, 4);
    while (r.a == r.s0 || r.a == r.v);
    int k = 0;
    // k counts half seconds, so t is 1,5, 2 or 2,5. The comparison with a concerns k itself and
    // not the time: a = 4 rules out 2 seconds.
    do k = SH(3, 5);
    while (k == r.a);
    r.t = k / 2.0;
    // Whole numbers and half seconds make every term exact before the rounding. With s0 = 7, v =
    // 5, a = 3 and t = 2,5 the sum is 9,375 + 12,5 + 7 = 28,875, stored as 28,9 with three figures
    // or 29 with two.
    r.s = G(r.a * r.t * r.t / 2 + (r.t * r.v + r.s0), gällande);
    return r;
}
}  // namespace

constexpr Uppgiftshuvud kNr25{
    .version = 210113,
    .rubrik = "Beräkna s med s = s(noll) + vt + at²/2  ",
    .sökmärken = Sök("312styYSE", 4, "CR"),
    .miniräknare = true,
    .beskrivning = "Enkel övning på att beräkna totalsträckan där likformig rörelse  följts av acceleration. Formel s = "
                   "s¿o« + vt + #ßa·t²÷2¶#",
};

// The total is shown as stored, with three figures, and the answer rounds that shown value to two:
// 28,9 becomes 29. svar holds the whole calculation, so the solution is the same text with a line
// break.
void frmFysik::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const Rullning r = DragRullning(3);
    const QString n = NyRad();
    const QString t = Rak(r.t);
    const QString fråga = Txt("En kula rullar ", r.s0, " meter med hastigheten #", r.v, " m/s# över en horisontell yta. ",
                              "Den kommer fram till en plan nedförsbacke, där den accelererar med accelerationen #",
                              r.a, " m/s²# under ", t, " sekunder till ett stopp. ", n,
                              "Hur lång sträcka rullar kulan totalt innan det tar stopp? ", n);
    const QString svar = Txt("Formel:  s = s¿o« + v·t + ", "#ßa·t²÷2¶# ", " ", n, "#", r.s0, " + ", r.v, " · ", t,
                             " + ", r.a, " · ", t, " · ", t, " / 2 # ", n, Rak(r.s), " ", n,
                             "ÓSvar:Ò Kulan rullar cirka Ó", Gt(r.s, 2), " meter.Ò ", n);
    Skriv(Nr, fråga, svar + n, svar);
}

constexpr Uppgiftshuvud kNr26{
    .version = 210113,
    .rubrik = "Beräkna v med s = s(noll) + vt + at²/2  ",
    .sökmärken = Sök("312styYSE", 6, "CR"),
    .miniräknare = true,
    .beskrivning = "Övning på att beräkna hastgheten där likformig rörelse  följts av acceleration. Formel s = s¿o« + "
                   "vt + #ßa·t²÷2¶#",
};

// Runs the formula of Nr25 backwards: the total is given and the first speed is sought. The totals
// lie between 10 and 100 m, so two figures mean whole metres.
void frmFysik::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const Rullning r = DragRullning(2);
    const double w = r.a * r.t * r.t / 2;
    const double d = r.s - r.s0 - w;
    // x differs a little from the drawn speed because the total was rounded. The error is at most
    // 0,5 m over at least 1,5 s, about 0,33 m/s, so x still rounds to the whole number r.v that
    // the answer states. With the total 29 from 7, 5, 3 and 2,5, d is 12,625 and x is 5,05. Longer
    // totals or shorter times would break this margin.
    const double x = d / r.t;
    const QString n = NyRad();
    const QString t = Rak(r.t), s = Rak(r.s);
    const QString fråga =
        Txt("En vagn rullar med konstant hastighet ", r.s0, " meter över en horisontell yta. ",
            "Den kommer fram till en plan nedförsbacke, där den accelererar med accelerationen #", r.a, " m/s²# under ",
            t, " sekunder till ett stopp. ", n, "Vagnen rullade totalt ", s, " meter. ", n,
            "Beräkna vagnens hastighet på den horisontella ytan? ", n);
    const QString svar =
        Txt("Antag att hastigheten var x m/s ", n, "Formel:  s = s¿o« + v·t + ", "#ßa·t²÷2¶# ", " ", n, "#", s, " = ",
            r.s0, " + x · ", t, " + ", r.a, " · ", t, " · ", t, " / 2 # ", n, "#", s, " - ", r.s0, " - ", r.a, " · ", t,
            " · ", t, " / 2 = ", t, "x # ", n, "#", s, " - ", r.s0, " - ", Rak(w), " = ", t, "x # ", n, "#", Rak(d),
            " = ", t, "x # ", n, "#", "x  = ", Rak(x), "# ", n, "ÓSvar:Ò hastigheten var ungefär Ó", Gt(r.v, 1),
            " m/s.Ò ", n);
    Skriv(Nr, fråga, svar + n, svar);
}

// --- Force and acceleration ----------------------------------------------------------------

constexpr Uppgiftshuvud kNr27{
    .version = 220102,
    .rubrik = "Kraftekvationen F  = a · m  ",
    .sökmärken = Sök("312styYSE", 3, "CT"),
    .beskrivning = "Newton upptäckte att accelerationen (a) är direkt proportionell mot kraften (F) och omvänt "
                   "proportionell mot massan (m). Def av 1 N här.",
};

void frmFysik::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    int k = 0;
    // Hundredths of a kilogram, from 0,09 to 0,19 kg. The value 10 is drawn again, as it would
    // give a piece of exactly 1 hg.
    do k = SH(9, 19);
    while (k == 10);
    const double massa = G(k / 100.0, 2);
    // Used in two roles: as the mass in hectograms in the question and as the weight in newtons in
    // the solution, because 1 hg weighs about 1 N. For k = 14 the division is 1,4 ÷ 0,14, and the
    // quotient is 10 for every k, so the answer can be fixed text.
    const double hg = G(massa * 10, 15);
    const QString n = NyRad();
    const QString fråga =
        Txt("Isac Newton upptäckte att accelerationen för ett föremål är proportionell mot kraftens storlek. ",
            "Om massan ändras är det omvänt så att dubblad massa ger halva accelerationen o.s.v.. ",
            "EXAKTA definitionen på storleken 1 N är i dag den kraft, som kan ge massan 1 kg accelerationen 1 m/s².", n,
            "Detta sammanfattas som ´´Newtons andra lag´´ eller ´´kraftekvationen´´ ", n, "F  = a · m ", n,
            " #Enheter:  Newton - m/s² - kg# ", n, "ÓUppgift:Ò ",
            "Beräkna med formeln accelerationen för en metallbit som släpps i fritt fall. Biten väger ungefär ", Rak(hg),
            " hg. ", n, "Tyngden på 1 kg vet du sedan tidigare. ", n);
    const QString svar =
        Txt(" Formeln kan skrivas ", n, "#a = ßF÷m¶ #  ", n, "#a = ß", Gt(hg, 2), "÷", Gt(k / 100.0, 2), "¶# ", n,
            "ÓSvar:Ò Accelerationen är cirka 10 m/s². ", n,
            "(Newton upptäckte också att alla föremål accelerer lika fort vid fritt fall när luftmotståndet eller "
            "annan friktion tas bort. ",
            "Den kallas tyngdaccelerationen. I fysikproblem används ofta vid markytan noggrannare 9.82 m/s² eller "
            "t.om. 9.80665 m/s²) ");
    Skriv(Nr, fråga, svar + n, svar);
}

namespace {
// The hovercraft of types 28 and 29 and the six answer rows they share.
// The acceleration a = F / m, the time t = v / a = v·m / F and the distance
// s = a·t·t / 2 = v·v·m / (2F) are never rounded on the way: the rows show
// them rounded, every answer comes from the unrounded values. Each is one
// quotient of the drawn whole numbers, so an exact half such as 67,5 m
// stays a half (a chain of single-precision steps gives 67,4999924).
// The acceleration is shown rounded on a row of its own; the rows that
// compute the time and the distance divide by F / m itself, written out,
// so each gives the number after it (13 / 0,897 would give 14,49, not the
// 15 that 13 · 26 / 29 rounds to).
struct Svävare {
    // Force in newtons, mass in kilograms and the speed to reach in m/s. They stay whole numbers
    // because the rows print them as they are inside the written-out fractions.
    int F, m, v;
    double a, t, s;
};
// The values 30, 30 and 10 are drawn again. F is at least 21 and m at least 21, so the divisions
// below never have a zero divisor.
Svävare DragSvävare() {
    Svävare s{};
    do s.F = SH(21, 33);
    while (s.F == 30);
    do s.m = SH(21, 39);
    while (s.m == 30);
    do s.v = SH(7, 13);
    while (s.v == 10);
    s.a = static_cast<double>(s.F) / s.m;
    // The cast comes before the multiplication, so the quotient is not cut off as a whole-number
    // division. With F = 26, m = 29 and v = 13 it is 377 / 26 = 14,5 exactly, and the distance
    // below is 4901 / 52 = 94,25.
    s.t = static_cast<double>(s.v) * s.m / s.F;
    s.s = static_cast<double>(s.v) * s.v * s.m / (2.0 * s.F);
    return s;
}
// öppning has to end directly before the speed, with a # that the one after m/s closes; both
// callers do this. The speed and unit are added here, so they must not be part of the argument.
QString SvävarFråga(const Svävare& s, const char* öppning) {
    const QString n = NyRad();
    return Txt("En svävare, som väger ", s.m, " kg, ´´flyter´´ på en luftkudde och är stilla från början. ", n, öppning,
               s.v, " m/s# om den dras av kraften #", s.F, " N# i en viss riktning hela tiden? ", n,
               "Du får anta att det inte är någon friktion. ", n);
}
// rad5 is the beginning of a sentence that the speed completes. tid arrives as finished text so
// the caller decides its figures: two in Nr28, where it is the answer, and three in Nr29, where it
// is a step on the way.
QString SvävarRader(const Svävare& s, const char* rad5, const QString& tid) {
    const QString n = NyRad();
    return Txt("Accelerationen beräknas med kraftekvationen #F = a·m.# ", n, "Den kan skrivas #a = F/m.# ", n,
               "#a = ", Gt(s.F, 2), " / ", Gt(s.m, 2), "# ", n, "Accelerationen blir #ungefär ", Gt(s.a, 3),
               " m/s². # ", n, rad5, s.v, " m/s fås med divisionen v/a : ", n, "#", s.v, " / (", s.F, " / ", s.m,
               ") = ", s.v, " · ", s.m, " / ", s.F, " Ã ", tid, "# ", n);
}
}  // namespace

constexpr Uppgiftshuvud kNr28{
    .version = 220828,
    .rubrik = "F och m givna. Tid att nå viss hast?  ",
    .sökmärken = Sök("312styYSE", 4, "CR"),
    .miniräknare = true,
    .beskrivning = "Beräkna när viss hastighet nåtts vid känd kraft på ett från början stillastående föremål med känd "
                   "massa.",
};

void frmFysik::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const Svävare s = DragSvävare();
    // Formatted once and used both in the division row and in the answer line, so the two cannot
    // disagree.
    const QString tid = Gt(s.t, 2);
    const QString svar = Txt(SvävarRader(s, "Antal sekunder för att komma upp i ", tid), "ÓSvar:Ò Det tar ungefär #",
                             tid, " sekunder.# ", NyRad());
    Skriv(Nr, SvävarFråga(s, " Hur lång tid tar det innan den når hastigheten #"), svar + NyRad(), svar);
}

constexpr Uppgiftshuvud kNr29{
    .version = 220104,
    .rubrik = "F och m givna. Sträcka? vid viss hastighet.  ",
    .sökmärken = Sök("312styYSE", 6, "CR"),
    .miniräknare = true,
    .beskrivning = "Först a med F=a·m. Sedan tiden till rätt hast med a/v. Sist s med (a·t²)/2. ",
};

void frmFysik::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const Svävare s = DragSvävare();
    // For F = 26, m = 29 and v = 13 these are 14,5 and 94. The distance is rounded from the
    // unrounded s.s and does not use t3, so changing the figures of the time row leaves the answer
    // as it is.
    const QString t3 = Gt(s.t, 3), sträcka = Gt(s.s, 2);
    const QString n = NyRad();
    // The distance rows first insert a and t as fractions into the formula and then cancel one m
    // and one F, leaving v · v · m / (2 · F). That is the same quotient DragSvävare calculates, so
    // a change to the formula there must be followed here.
    const QString svar = Txt(SvävarRader(s, "Tiden för att komma upp i ", t3),
                             "Vid acceleration från stillastående gäller formeln #s = ßa·t²÷2¶# ", n, "#s = (",
                             s.F, " / ", s.m, ") · (", s.v, " · ", s.m, " / ", s.F, ")² / 2 # ", n, "#s = ", s.v,
                             " · ", s.v, " · ", s.m, " / (2 · ", s.F, ") Ã ", sträcka, "# ", n,
                             "ÓSvar:Ò Vid hastigheten #", s.v, " m/s # har den hunnit ungefär #", sträcka,
                             " meter. # ", n);
    Skriv(Nr, SvävarFråga(s, "Hur långt har den hunnit när den nått hastigheten #"), svar + n, svar);
}

}  // namespace zok
