// Products from a known product of two whole numbers whose factors are made
// 10, 100 or 1000 times smaller or 100 times larger, and products of two
// one-digit decimals through fractions.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace decimaltal;

namespace {

// v · 10^e written with at most `decimaler` decimals (e below 0 divides).
QString Skalat(long long v, int e, int decimaler = 3) {
    // Dec takes the number of places to move the comma left, so a negative power is passed with
    // its sign turned: Skalat(47, -3) gives 0,047. A power from 0 up multiplies first and needs no
    // decimals: Skalat(63, 2) gives 6300.
    return e >= 0 ? Dec(v * Tiopotens(e), 0) : Dec(v, -e, decimaler);
}

// One case of types 24 to 26: the powers of ten on a and b, the product's
// power and the decimals of the answer.
struct Fall {
    // In each table row below ep = ea + eb, and n is at least -ep so that no digit of the answer
    // is cut. The factors are written with the default three decimals, so ea and eb must not go
    // below -3.
    int ea, eb, ep, n;
};

struct Kändprodukt {
    int a, b, p;
};

// The two factors are drawn independently and may be equal. The product is at most 99 · 99 = 9801,
// far inside int.
Kändprodukt DragKändprodukt() {
    Kändprodukt k{};
    k.a = UtanSlutnolla(11, 99);
    k.b = UtanSlutnolla(11, 99);
    k.p = k.a * k.b;
    return k;
}

// The question of types 24 to 26 and the answer line.
void Texter(const Kändprodukt& k, const Fall& f, const QString& fråga1, const QString& frågaslut, QString& fråga,
            QString& L) {
    // The known product is stated with whole factors, then the same factors are shown moved by ea
    // and eb. For 63 · 47 and the row {2, -3, -1, 4} the student sees 6300 · 0,047.
    fråga = Txt("Du får reda på att ", "#", k.a, " · ", k.b, " = ", k.p, "# ", NyRad(), fråga1, " ",
                Skalat(k.a, f.ea), " · ", Skalat(k.b, f.eb), frågaslut, NyRad());
    // The answer is scaled from the exact whole product, not computed from the written decimals:
    // 2961 with ep = -1 becomes 296,1. Callers use L both as the short answer and as the start of
    // the solution.
    L = Txt("#ÓSvar:Ò Produkten är Ó", Skalat(k.p, f.ep, f.n), "Ò# ", NyRad());
}

// The rows come in pairs with the same power, first on a and then on b. Nr24 picks its word from
// the pair number, so a new row must keep this order.
constexpr Fall kFall24[] = {{-1, 0, -1, 3}, {0, -1, -1, 3}, {-2, 0, -2, 3},
                            {0, -2, -2, 3}, {-3, 0, -3, 3}, {0, -3, -3, 3}};
// Rows 1 and 2 move a one step and rows 3 and 4 two steps; odd rows move b one step and even rows
// two. The solution text of Nr25 is chosen from the row number alone and depends on this.
constexpr Fall kFall25[] = {{-1, -1, -2, 3}, {-1, -2, -3, 3}, {-2, -1, -3, 3}, {-2, -2, -4, 4}};
// Each pair shares its product power, in the order 1, 0, -1. Both text arrays in Nr26 are indexed
// by the pair.
constexpr Fall kFall26[] = {{-1, 2, 1, 3}, {2, -1, 1, 3}, {-2, 2, 0, 3},
                            {2, -2, 0, 4}, {-3, 2, -1, 3}, {2, -3, -1, 4}};

}  // namespace

constexpr Uppgiftshuvud kNr24{
    .version = 130730,
    .rubrik = "63 · 47 = 2961     63 · 0,047 = ?  ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "Produkten mellan två tvåsiffriga naturliga tal känd. Beräkna produkten om det ena är 10, 100 "
                   "eller 1000 gånger mindre? ",
};

void frmDecimaltal::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const Kändprodukt k = DragKändprodukt();
    const int c = SH(1, 6);
    const Fall& f = kFall24[c - 1];
    const char* const W[] = {"tio", "hundra", "tusen"};
    // Integer division maps draws 1 and 2 to "tio", 3 and 4 to "hundra", 5 and 6 to "tusen".
    const char* w = W[(c - 1) / 2];
    QString fråga, L;
    Texter(k, f, "#Beräkna ", " # ", fråga, L);
    // ep is negative in every row of kFall24, so -ep is a valid exponent for the divisor: 2961 /
    // 1000 = 2,961 when c is 5 or 6.
    const QString lösning = Txt(L, "(En av faktorerna är ", w, " gånger mindre. Det gör att även produkten blir ", w,
                                " gånger mindre. ", "#", k.p, " / ", Tiopotens(-f.ep), " = ", Skalat(k.p, f.ep),
                                ".) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr25{
    .version = 130730,
    .rubrik = "63 · 47 = 2961     6,3 · 0,47 = ?  ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "Produkten mellan två tvåsiffriga naturliga tal känd. Beräkna produkten om båda förses med "
                   "decimalkomma någonstans. ",
};

void frmDecimaltal::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const Kändprodukt k = DragKändprodukt();
    const int c = SH(1, 4);
    const Fall& f = kFall25[c - 1];
    QString fråga, L;
    Texter(k, f, "#Beräkna ", "# # ", fråga, L);
    const QString lösning = Txt(L, "(Första faktorn innebär att svaret skall vara ", c <= 2 ? "tio" : "hundra",
                                " gånger mindre än ", k.p, ". Andra faktorn ytterligare ´´", c % 2 == 1 ? "ett" : "två",
                                " steg med kommat´´.)  ");
    SkrivUppgift(Nr, fråga, lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr26{
    .version = 130730,
    .rubrik = "63 · 47 = 2961      6300 · 0,047 = ?  ",
    .sökmärken = Sök(kNivåer, 4, "CH"),
    .beskrivning = "Produkten mellan två tvåsiffriga naturliga tal känd. Beräkna produkten om ena faktorn görs 100 "
                   "gånger större och den andra 10, 100 eller 1000 gånger mindre. ",
};

void frmDecimaltal::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const Kändprodukt k = DragKändprodukt();
    const int c = SH(1, 6);
    const Fall& f = kFall26[c - 1];
    static const char* const kFörsta[] = {
        "[En decimal på en faktor gör produkten tio gånger mindre (kommat ett steg vänster). ",
        "[Två decimaler på en faktor gör produkten hundra gånger mindre (kommat två steg vänster). ",
        "[Tre decimaler på en faktor gör produkten tusen gånger mindre (kommat tre steg vänster). "};
    static const char* const kSlutsats[] = {"Produkten blir här tio gånger större än ",
                                            "Produkten blir alltså oförändrad ",
                                            "Produkten blir alltså tio gånger mindre än "};
    // Draws 5 and 6 give group 2: three decimals on one factor and two extra zeros on the other
    // leave the product ten times smaller.
    const int grupp = (c - 1) / 2;
    QString fråga, L;
    Texter(k, f, "#Vad blir produkten ", "# # ", fråga, L);
    const QString lösning =
        Txt(L, kFörsta[grupp], NyRad(),
            "Två nollor ´´extra´´ på en faktor gör produkten 100 gånger större (kommat två steg höger). ", NyRad(),
            kSlutsats[grupp], k.p, ".] ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr27{
    .version = 60,
    .rubrik = "Multiplicera 0,2 · 0,03 ",
    .sökmärken = Sök(kNivåer, 5, "CH"),
    .beskrivning = "I facit visas hur man får produkten genom att gå via bråk med bråkstreck. ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    // A 5 times an even digit ends in zero, as in 0,5 · 0,4 = 0,2, and the closing rule about
    // counting decimals would then not show in the answer.
    const int u = SH(2, 9, 5);
    const int v = SH(2, 9, 5, u);
    const int c = SH(1, 4);
    // c runs through the four combinations of one or two decimals: 1 gives (1, 1), 2 gives (2, 1),
    // 3 gives (1, 2) and 4 gives (2, 2).
    const int e1 = c == 2 || c == 4 ? 2 : 1, e2 = c >= 3 ? 2 : 1;
    const long long n1 = Tiopotens(e1), n2 = Tiopotens(e2);
    // The product is formed from whole numbers, so no rounding enters. With u = 2, v = 3 and c = 3
    // this writes 0,2 and 0,03, and P is 6 / 1000 = 0,006. Four decimals cover the largest e1 +
    // e2.
    const QString x = Dec(u, e1, 2), y = Dec(v, e2, 2), P = Dec(u * v, e1 + e2, 4);
    const QString L = Txt("ÓSvar: ", P, "Ò", NyRad());
    const QString lösning = Txt(L, "#(", x, " · ", y, " = #", "#ß", u, "÷", n1, "¶ · ß", v, "÷", n2, "¶ =  # #ß", u,
                                " · ", v, "÷", n1, " · ", n2, "¶#  = #ß", u * v, "÷", n1 * n2, "¶# = ", P, ")", NyRad(),
                                "(Multipliceras först ´´utan komma´´. ", NyRad(), u, " · ", v, " = ", u * v, NyRad(),
                                "Ge svaret lika många decimaler, som faktorerna har tillsammans.) ");
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", x, " · ", y, "#"), lösning, L, 0, 18);
}

}  // namespace zok
