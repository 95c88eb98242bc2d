// An urn and an empirical probability (12, 13), and repeated trials and
// draws with and without putting back (18-21).

#include "topics/sannolikhet/sannolikhet.h"

#include "core/delbarhet.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace sannolikhet;

namespace {

// Writes word problems on drawing from an urn, on a probability estimated from counts, and on
// succeeding several times in a row. Each method stops at once if Huvud refuses; otherwise it
// draws its numbers, keeps the favourable and the possible count as whole numbers, and formats
// them only when the texts are built. The repeated exercises multiply these counts up over the
// trials, show the product step by step and end the solution with Sannolikhetsblock, while their
// short answer comes from KortSvar. The other exercises use one answer text in both places.
const char* Pronomen(bool kvinna) { return kvinna ? "hon" : "han"; }

// Gives the fraction alone, without the percentage that ends the solution. It takes unreduced
// counts, since Bråk reduces them: 16 and 100 are shown as 4/25.
QString KortSvar(long n, long m) { return Txt("ÓSvar:Ò Sannolikheten #är Ó", Bråk(n, m), "Ò# "); }

}  // namespace

void frmSannolikhet::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(12))) return;
    // The order must match a[] and the order of the colours in the question, because t picks both
    // the count and the word. The words are stems to which the texts add an a for the plural.
    static constexpr const char* kC[] = {"gul", "röd", "grön", "blå"};
    int a[4];
    // Each draw is given the counts already taken, so the four colours have different counts and
    // different probabilities. Five values are available for four colours, so a free one remains
    // at the last draw.
    a[0] = SH(2, 6);
    a[1] = SH(2, 6, a[0]);
    a[2] = SH(2, 6, a[0], a[1]);
    a[3] = SH(2, 6, a[0], a[1], a[2]);
    const int T = a[0] + a[1] + a[2] + a[3];
    const int t = SH(1, 4);
    const int antal = a[t - 1];
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(SH(1, 21), kvinna);
    const QString fråga = Txt("I en burk ligger ", a[0], " ", "gul", "a bollar, ", a[1], " ", "röd", "a bollar, ", a[2],
                              " ", "grön", "a bollar och ", a[3], " ", "blå", "a bollar. ",
                              "Burken skakas om och därefter får ", namn, " dra en boll ur burken ",
                              " utan att titta. Hur stor är sannolikheten att ", Pronomen(kvinna), " drar en ",
                              kC[t - 1], " boll? ");
    const QString E = Txt("I burken finns ", T, " bollar. ", VersalFörst(TalTillText(antal)), " ", kC[t - 1],
                          "a bollar av ", TalTillText(T), " bollar totalt. ", NyRad());
    // With 5 balls of 18 this reads 5/18 (Ã 28%), from 27,8; with 4 of 16 it reads 1/4 (= 25%).
    const QString L = Txt("ÓSvar:Ò Sannolikheten är #Ó", Bråk(antal, T), Relation(antal, T, " (= ", " (Ã "),
                          Procent(antal, T, 0), "%)", "Ò#", NyRad());
    SkrivUppgift(Nr, fråga, E + L, L, 0, 91);
}

void frmSannolikhet::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(13))) return;
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(SH(1, 21), kvinna);
    // N is a whole number of hundreds and u a whole percentage, so N / 100 * u is exact and the
    // two counts add up to N. With N = 600 and u = 58 they are 348 and 252. As u is at least 56,
    // point up is the more frequent result each time.
    const int N = 100 * SH(4, 8);
    const int u = SH(56, 63), d = 100 - u;
    const int upp = N / 100 * u, ned = N / 100 * d;
    const bool uppåt = SH(0, 1) == 1;
    // p and c must describe the same direction, the one the question asks about.
    const int p = uppåt ? u : d, c = uppåt ? upp : ned;
    const QString fråga = Txt(namn, " har släppt ett häftstift många gånger. ", "Stiftet hamnade med spetsen uppåt ", upp,
                              " gånger och spetsen nedåt ", ned, " gånger. ",
                              "Hur stor är ungefär sannolikheten, att spetsen hamnar", uppåt ? " uppåt " : " nedåt ",
                              "nästa gång, ", kvinna ? " hon " : " han ", "släpper stiftet? ");
    const QString svar = Txt("ÓSvar:Ò Sannolikheten är ungefär Ó", p, "%Ò. ");
    // The quotient is printed from p instead of being divided out. That is exact, because c/N
    // equals p/100 by construction: 348/600 = 0,58.
    const QString lösning = Txt(uppåt ? "Spetsen kom uppåt i " : "Spetsen kom nedåt i ", c, " fall av totalt ", N, ". ",
                                NyRad(), "#ß", c, "÷", N, "¶# = ", TalTillSträng(p / 100.0, 2, true), " ", NyRad(),
                                svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
}

void frmSannolikhet::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(18))) return;
    // Only the name varies here, so the answers can be fixed text.
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(SH(1, 21), kvinna);
    const QString fråga =
        Txt("I en tävling, skall ", namn,
            " först lyckas gissa vilken av tre personer (A, B eller C), som håller i priset. Därefter gissa vilken hand, ",
            " höger (H) eller vänster (V), personen håller priset i. ", NyRad(),
            "A/ Beskriv utfallsrummet för de möjliga gissningarna. ", NyRad(),
            "B/ Hur stor är sannolikheten att man gissar på rätt person? ", NyRad(),
            "C/ Hur stor är sannolikheten att man gissar på rätt hand? ", NyRad(),
            "D/ Hur stor är sannolikheten att ÓbådeÒ gissa på rätt person och rätt hand? ", NyRad());
    // Three persons times two hands give the six pairs in U. One pair is right, which agrees with
    // the product 1/3 · 1/2 = 1/6 in the solution.
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "ÓA/ U = {AV, AH, BV, BH, CV, CH}Ò ", NyRad(), "#ÓB/ ß1÷3¶Ò# ", NyRad(),
                             "#ÓC/ ß1÷2¶Ò# ", NyRad(), "#ÓD/ ß1÷6¶Ò# ", NyRad());
    const QString lösning = Txt(svar, " (Sannolikheten att lyckas med båda är produkten av sannolikheterna ",
                                "#ß1÷3¶ · ß1÷2¶ = ß1÷6¶#). ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 67);
}

void frmSannolikhet::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(19))) return;
    const bool kvinna = SH(0, 1) == 1;
    const char* P = Pronomen(kvinna);
    const QString namn = Namn(SH(1, 21), kvinna);
    // c picks one of four stories whose single trial has probability 1/2. The calculation below is
    // shared, so another story fits only if its chance is 1/2 too.
    const int c = SH(1, 4);
    const int r = SH(3, 5);
    // The number of equally likely sequences, 2 to the power r: 8, 16 or 32 for r = 3, 4 or 5.
    const long m = 1L << r;
    // One draw settles both the card colour and the side of the coin; a story uses at most one of
    // them.
    const bool röd = SH(1, 2) == 1;
    const char* K = röd ? "rött" : "svart";
    const char* S = röd ? "krona" : "klave";
    const QString gånger = TalTillText(r);
    QString fråga;
    switch (c) {
    case 1:
        fråga = Txt(namn, " drar kort ur en blandad kortlek. Hur stor är sannolikheten, att ", P, " drar ett ", K,
                    " kort ", gånger, " gånger i rad? ");
        break;
    case 2:
        fråga = Txt(namn, " har inte läst sin läxa. Den består av Ja/Nej-frågor. Hur stor är sannolikheten, att ", P,
                    " gissar rätt på ", gånger, " frågor i rad? ");
        break;
    case 3:
        fråga = Txt(namn, " blundar och gissar om ett nummer, ", P,
                    " pekar på i telefonkatalogen, är udda eller jämnt. Hur stor är sannolikheten, att ", P,
                    " har rätt ", gånger, " nummer i rad? ");
        break;
    default:
        fråga = Txt(namn, " singlar slant. Hur stor är sannolikheten, att ", P, " får ", S, " ", gånger, " gånger i rad? ");
        break;
    }
    // The text starts with one factor, so the loop adds r - 1 more. The # opened here is closed in
    // lösning, right after the product.
    QString produkt = QStringLiteral("#ß1÷2¶");
    for (int i = 1; i < r; ++i) produkt += QStringLiteral(" · ß1÷2¶");
    // Shows the product, then the power, then 1/m. For r = 3 the block ends with 1/8 (Ã 13%),
    // since 12,5 is rounded up.
    const QString lösning =
        Txt("Sannolikheten att lyckas en gång är ß1÷2¶. ", NyRad(), "Sannolikheten att lyckas ", gånger, " gånger i rad är ",
            produkt, "# = #", "ß1÷2^", r, "»¶ = ", "ß1÷", m, "¶#", NyRad(),
            Sannolikhetsblock(QStringLiteral("ÓSvar:Ò Sannolikheten #är Ó"), 1, m, 0));
    SkrivUppgift(Nr, fråga, lösning, KortSvar(1, m), 0, 19);
}

void frmSannolikhet::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(20))) return;
    const int g = SH(3, 5);
    const int r = SH(2, 3);
    // Leaves at least two balls of the other colour. Prime totals are drawn again; each g still
    // has allowed totals, for example 8, 9, 10 and 12 for g = 5, so the loop can end.
    int T = 0;
    do T = SH(g + 2, 12);
    while (Primtal(T));
    // The second draw is given c1, so that the two colours differ.
    const int c1 = SH(0, 5), c2 = SH(0, 5, c1);
    const QString W1 = Färgnamn(c1), W2 = Färgnamn(c2);
    long n = 1, m = 1;
    // The ball is put back, so each draw has the same g and T and the counts become powers. g = 4,
    // T = 10 and r = 2 give 16 and 100.
    for (int i = 0; i < r; ++i) n *= g, m *= T;
    const QString fråga = Txt("I en burk ligger ", T, " kulor. ", g, " av dem är ", W1, "a. Resten är ", W2, "a. ",
                              " Man blandar kulorna, tar slumpvis en kula ur burken.  ",
                              "Kulan läggs tillbaka. Detta görs ", TalTillText(r), " gånger. ",
                              "Hur stor är sannolikheten för att kulan är ", W1, r == 2 ? " båda" : " alla",
                              " gångerna? ");
    const QString bråk = Txt("ß", g, "÷", T, "¶");
    QString lösning = Txt("Varje gång man tar en kula är sannolikheten att den är ", W1, " #", bråk, ".# ",
                          "Sannolikheten att lyckas med detta ", TalTillText(r), " gånger är ", "#", bråk, " · ", bråk);
    // r is 2 or 3, so two factors are written above and only a third can be lacking.
    if (r == 3) lösning += Txt(" · ", bråk);
    lösning += Txt(" = # #", Bråk(n, m), ".#", NyRad());
    // n and m are powers of g and T, so they share a factor exactly when g and T do. The hint
    // therefore appears only when the single fraction can be reduced: 4/10 to 2/5, and the product
    // to 4/25.
    if (SGF(n, m) > 1) lösning += Txt("(Förkorta bråken före multiplikationen.) ", NyRad());
    lösning += Sannolikhetsblock(QStringLiteral("ÓSvar:Ò Sannolikheten #är Ó"), n, m, 0);
    SkrivUppgift(Nr, fråga, lösning, KortSvar(n, m), 0, 98);
}

void frmSannolikhet::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(21))) return;
    const int g = SH(3, 5);
    const int r = SH(2, 3);
    int T = 0;
    // Also rejects equal numbers of the two colours, so 8 is not allowed with g = 4. Allowed
    // totals remain for each g, such as 9 and 12.
    do T = SH(g + 2, 12);
    while (Primtal(T) || T - g == g);
    const int o = T - g;
    const int c1 = SH(0, 5), c2 = SH(0, 5, c1);
    const QString W1 = Färgnamn(c1), W2 = Färgnamn(c2);
    long n = 1, m = 1;
    // Nothing is put back, so both counts fall by one per draw. g = 4, T = 10 and r = 2 give 4 · 3
    // = 12 and 10 · 9 = 90. With g at least 3 and r at most 3 the smallest factor is 1, so n never
    // becomes 0.
    for (int i = 0; i < r; ++i) n *= g - i, m *= T - i;
    const QString fråga = Txt("I en burk ligger ", TalTillText(o), " ", W2, "a kulor ", " och ", TalTillText(g), " ", W1,
                              "a kulor. ",
                              " Man blandar kulorna och tar bort en kula i taget ur burken utan att lägga tillbaka den.  ",
                              "Detta görs ", TalTillText(r), " gånger. ", "Hur stor är sannolikheten att kulan är ", W1,
                              r == 2 ? " båda" : " alla", " gångerna? ");
    QString lösning = Txt("Första gången är sannolikheten att den är ", W1, " #ß", g, "÷", T, "¶.# ", "Andra gången  ",
                          " #ß", g - 1, "÷", T - 1, "¶.# ", "(En ", W1, " kula är borta.) ");
    if (r == 3) lösning += Txt("Tredje gången  ", " #ß", g - 2, "÷", T - 2, "¶.# ");
    lösning += Txt("Sannolikheten att lyckas vid  ", TalTillText(r), " dragningar är ");
    // Writes the separate fractions first, then one fraction with both products, as in 4/10 · 3/9
    // = (4 · 3)/(10 · 9). The last # stays open until the reduced result is added after the
    // branch.
    if (r == 2)
        lösning += Txt("#ß", g, "÷", T, "¶ · ß", g - 1, "÷", T - 1, "¶ = # #", "ß", g, " · ", g - 1, "÷", T, " · ", T - 1,
                       "¶ = # #");
    else
        lösning += Txt("#ß", g, "÷", T, "¶ · ß", g - 1, "÷", T - 1, "¶ · ß", g - 2, "÷", T - 2, "¶ = # #", "ß", g, " · ",
                       g - 1, " · ", g - 2, "÷", T, " · ", T - 1, " · ", T - 2, "¶ = # #");
    lösning += Txt(Bråk(n, m), "#");
    if (SGF(n, m) > 1) lösning += Txt("(Förkorta bråket före multiplikationen.) ", NyRad());
    // Uses one decimal, unlike Nr20: 12/90 is shown as 2/15 (Ã 13,3%).
    lösning += Sannolikhetsblock(QStringLiteral("ÓSvar:Ò Sannolikheten #är Ó"), n, m, 1);
    SkrivUppgift(Nr, fråga, lösning, KortSvar(n, m), 0, 87);
}

}  // namespace zok
