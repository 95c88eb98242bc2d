// The meaning and notation of probability (5-11): what a probability says,
// equally likely outcomes, one die, P(...), the complement and "at most" or
// "at least" on one die.

#include "topics/sannolikhet/sannolikhet.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace sannolikhet;

namespace {

// Writes the exercises on what a probability says, on comparing outcomes, on one die and on the
// complement. Each method first passes its own header record to Huvud and returns before drawing
// or writing anything if that gives false. Otherwise it draws a variant with SH, builds the texts
// with their markup and hands question, solution and short answer to SkrivUppgift. The short
// answer is either passed as the solution too or set inside a longer one, so the two cannot
// disagree. The complement exercises take their numbers from one shared helper.
QString KronaKlave(int n) { return n == 1 ? QStringLiteral("krona") : QStringLiteral("klave"); }

// The given and the asked probability of types 9 and 10 and the calculation.
struct Komplement {
    // All three use the same notation. C carries no # marks of its own; Nr9 and Nr10 put them
    // round it.
    QString G, H, C;
};

// Gives k/N and 1 - k/N in one of three notations. With N = 20 and k = 7 the pair is 7/20 and
// 13/20, 0,35 and 0,65, or 35% and 65%.
Komplement DragKomplement() {
    int N = 0;
    // Only divisors of 100 pass, here 4, 5, 10, 20 and 25. Each k/N is then a whole percentage
    // with at most two decimals, so the two-decimal texts below lose nothing.
    do N = SH(4, 25);
    while (100 % N != 0);
    int k = 0;
    // k and N must share no factor, so that the fraction form is already in lowest terms. The same
    // then holds for m = N - k, because a factor common to m and N would divide k as well. The
    // loop can end for each N, since k = 1 qualifies.
    do k = SH(1, N - 1);
    while (SGF(k, N) != 1);
    const int m = N - k;
    const int form = SH(1, 3);
    Komplement r;
    if (form == 1) {
        r.G = Txt("ß", k, "÷", N, "¶");
        r.H = Txt("ß", m, "÷", N, "¶");
        // Writes the 1 as N/N to put the subtraction on a common denominator: 1 - 7/20 = 20/20 -
        // 7/20 = 13/20.
        r.C = Txt("1 - ", r.G, " = ß", N, "÷", N, "¶ - ", r.G, " = ", r.H);
    } else if (form == 2) {
        // The cast must come before the division; whole-number division would turn k/N into 0.
        r.G = TalTillSträng(static_cast<double>(k) / N, 2, false);
        r.H = TalTillSträng(static_cast<double>(m) / N, 2, false);
        r.C = Txt("1 - ", r.G, " = ", r.H);
    } else {
        const QString g = TalTillSträng(100.0 * k / N, 2, false), h = TalTillSträng(100.0 * m / N, 2, false);
        r.G = g + QStringLiteral("%");
        r.H = h + QStringLiteral("%");
        r.C = Txt("100% - ", g, "% = ", h, "%");
    }
    return r;
}

}  // namespace

void frmSannolikhet::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(5))) return;
    const int v = SH(1, 4);
    QString W;
    const char* F = "";
    // p is the percentage that belongs to the wording in F: 1/13 is 7,7 and becomes 8, 1/6 is 16,7
    // and becomes 17. The two rounded variants say cirka, so wording and number have to be changed
    // together.
    int p = 0;
    switch (v) {
    case 1:
        W = KronaKlave(SH(1, 2));
        F = " då man singlar slant är ";
        p = 50;
        break;
    case 2:
        W = Kortfärg(SH(1, 4));
        F = " då man drar ett kort ur en kortlek med 52 kort är  ";
        p = 25;
        break;
    case 3:
        W = Kortvalör(SH(1, 13));
        F = " då man drar ett kort ur en kortlek med 52 kort är cirka ";
        p = 8;
        break;
    default:
        W = Tärningssida(SH(1, 6));
        F = " då man slår en tärning en gång är cirka ";
        p = 17;
        break;
    }
    const QString fråga = Txt("Sannolikheten att få en ", W, F, "#", p, " %.# Vad innebär det? ");
    const QString svar = Txt("ÓSvar:Ò Det innebär att om försöket upprepas väldigt Ómånga gångerÒ, blir det Ói genomsnitt ",
                             W, " i # Ã ", p, " %Ò# ", " av försöken. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmSannolikhet::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(6))) return;
    // The first four cases have unequal outcomes, the last four equal ones. The draw of c relies
    // on this split, and kR answers kS at the same index, so a new case must go into the matching
    // half of both arrays.
    static constexpr const char* kS[] = {
        "Vinst eller nit i ett lotteri. ",
        "Hur ett släppt häftstift landar. ",
        "Rött, gult eller grönt ett visst ögonblick på ett trafikljus. ",
        "Få betyget IG, G, VG eller MVG i ett skolämne. ",
        "1, 2, 3, 4, 5 eller 6 då man slår en tärning. ",
        "Spader, Hjärter, Klöver eller Ruter när man drar ett kort. ",
        "Flicka eller pojke när man skall få ett barn. ",
        "Krona eller Klave när man singlar slant. ",
    };
    // The Ò in each entry closes the Ó that svar writes before the letter.
    static constexpr const char* kR[] = {
        "Olika sannolikhet.Ò (Normalt är sannolikheten för nit betydligt större än för vinst.) ",
        "Olika sannolikhet.Ò (Normalt lite vanligare att stiftet hamnar med spetsen uppåt men beror på stiftets form.) ",
        "Olika sannolikhet.Ò (Normalt kortast tid (=minst sannolikhet) för gult.) ",
        "Olika sannolikhet.Ò IG och MVG har oftast lägst sannolikhet. ",
        "Lika stor sannolikhetÒ #(ß 1 ÷ 6 ¶)# (Förutsätter en ´´perfekt´´ tärning.) ",
        "Lika stor sannolikhetÒ #(ß 1 ÷ 4 ¶) # ",
        "Lika stor sannolikhetÒ #(ß 1 ÷ 2 ¶)# (Egentligen lär det födas något fler flickor.) ",
        "Lika stor sannolikhetÒ #(ß 1 ÷ 2 ¶)# ",
    };
    const int a = SH(1, 8);
    const int b = SH(1, 8, a);
    int c = 0;
    // Makes both kinds occur among A, B and C. With a = 2 and b = 4, both unequal, c comes from
    // 5-8; with two equal ones it comes from 1-4. If a and b already differ in kind, either half
    // will do, and only then must a and b be kept out of the draw.
    if (a <= 4 && b <= 4) c = SH(5, 8);
    else if (a <= 4 || b <= 4) c = SH(1, 8, a, b);
    else c = SH(1, 4);
    const QString fråga = Txt("Ange om händelserna i utfallsrummen i dessa fall har lika stor sannolikhet eller ej. ",
                              NyRad(), "A/ ", kS[a - 1], NyRad(), "B/ ", kS[b - 1], NyRad(), "C/ ", kS[c - 1],
                              NyRad());
    const QString svar = Txt("ÓSvar: A/ ", kR[a - 1], NyRad(), "ÓB/ ", kR[b - 1], NyRad(), "ÓC/ ", kR[c - 1], NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 88);
}

void frmSannolikhet::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(7))) return;
    // The face changes only the wording; the probability is 1/6 for each of them.
    const QString W = Tärningssida(SH(1, 6));
    const QString fråga = Txt("Hur stor är sannolikheten att man får en ", W, ", om man slår en vanlig tärning en gång? ");
    const QString svar = Txt("ÓSvar:Ò Sannolikheten för ", W, " är #Óß1÷6¶ (Ã 17%)Ò.# ", NyRad());
    const QString lösning = svar + Txt("[Det finns sex möjliga händelser. Alla är lika sannolika. ", NyRad(),
                                       "Svaret skrivs kortare #ÓP(", W, ") = ß1÷6¶Ò.#] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmSannolikhet::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(8))) return;
    const int v = SH(1, 3);
    QString W;
    const char* A = "";
    // V holds the finished result without its # marks, which svar adds. Only the die variant needs
    // Ã, because 1/6 has no exact decimal form.
    const char* V = "";
    if (v == 1) {
        W = KronaKlave(SH(1, 2));
        A = "singlar slant";
        V = "ß1÷2¶ (= 0,5 = 50%) ";
    } else if (v == 2) {
        W = Kortfärg(SH(1, 4));
        A = "drar ett kort ur en kortlek";
        V = "ß1÷4¶ (= 0,25 = 25%) ";
    } else {
        W = Tärningssida(SH(1, 6));
        A = "slår en vanlig tärning";
        V = "ß1÷6¶ (Ã 0,17) (Ã 17%) ";
    }
    const QString fråga = Txt("A/ Vad menas med ´´Beräkna P(", W, ")´´, när man ", A, "? ", NyRad(), "B/ Beräkna P(", W,
                              "). ");
    const QString svar = Txt("ÓSvar: A/Ò Uttrycket betyder ´´Ó Beräkna sannolikheten att få ", W, "´´Ò. ", NyRad(),
                             "ÓB/Ò P(", W, ") = #Ó", V, "Ò#");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmSannolikhet::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(9))) return;
    const Komplement k = DragKomplement();
    const QString fråga =
        Txt("Sannolikheten att lyckas med ett experiment är ", k.G, ". ", "Hur stor är sannolikheten att ÓinteÒ lyckas? ");
    const QString svar = Txt("#ÓSvar:Ò P(inte lyckas) = Ó", k.H, "Ò#  ", NyRad());
    const QString lösning =
        Txt("#", k.C, "#", NyRad(), svar, "[Summan av sannolikheterna för alla möjliga händelser är alltid ett (=100%). ",
            NyRad(), "Sannolikheten att INTE lyckas kallas ´´KOMPLEMENTHÄNDELSEN´´ till att lyckas.]");
    // Eighty writing rows would not fit on any page and hold back every
    // later exercise; like its twin (10) the type gets none.
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmSannolikhet::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(10))) return;
    const Komplement k = DragKomplement();
    const QString fråga = Txt("Sannolikheten att lyckas med ett försök är ", k.G, ". ",
                              "Hur stor är sannolikheten för komplementhändelsen? ");
    const QString svar = Txt("ÓSvar:Ò #P(komplementhändelsen) = Ó", k.H, "Ò.#  ", NyRad());
    const QString lösning = Txt("#", k.C, "#", NyRad(), svar,
                                "[Summan av sannolikheterna för alla möjliga händelser är alltid ett (=100%).]", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmSannolikhet::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(11))) return;
    // 1 and 6 are left out: they would make the event either certain or a single face. The count n
    // therefore stays between 2 and 5.
    const int v = SH(2, 5);
    const QString W = Tärningssida(v);
    const bool högst = SH(0, 1) == 1;
    // The favourable faces are från to till, both included. At least 4 gives 4..6 and n = 6 - 4 +
    // 1 = 3, shown as 1/2 (= 50%); at most 2 gives 1..2 and 1/3 (Ã 33%).
    const int från = högst ? 1 : v, till = högst ? v : 6;
    const int n = till - från + 1;
    const QString fråga = Txt("Hur stor är sannolikheten att man får ", högst ? "högst" : "minst", " en ", W,
                              ", om man slår en vanlig tärning en gång? ");
    const QString L = Txt("ÓSvar:Ò Sannolikheten är #Ó", Bråk(n, 6), Relation(n, 6, " (= ", " (Ã "), Procent(n, 6, 0),
                          "%)", "Ò#", NyRad());
    QString sidor;
    for (int i = från; i <= till; ++i) {
        // Commas between the faces and och before the last, as in "fyra, femma och sexa". The
        // range holds at least two faces, so the first is never also the last.
        if (i > från) sidor += i == till ? QStringLiteral(" och ") : QStringLiteral(", ");
        sidor += Tärningssida(i);
    }
    const QString lösning = Txt(L, "[Det finns sex möjliga händelser. Alla är lika sannolika. Här duger nu ", sidor,
                                " (dvs ", TalTillText(n), " av sex).] ");
    SkrivUppgift(Nr, fråga, lösning, L, 0, 19);
}

}  // namespace zok
