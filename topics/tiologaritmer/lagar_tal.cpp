// Types 11, 14 and 17-20 of topic 41: the laws of logarithms applied to
// numbers, from given rounded logarithms (11, 14, 17, 18) and in the head
// (19, 20).

#include "topics/tiologaritmer/tiologaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <cmath>
#include <utility>

namespace zok {

using namespace logaritmer;

namespace {

// Sets six exercises where the laws are used on actual numbers, chosen first so that the answer
// follows from them. Types 11 and 14 share ProduktEllerKvot, which shows two four-decimal
// logarithms and adds or subtracts them as printed through SummaAvFyra. Types 17 and 18 go between
// a small number and one of its powers. Types 19 and 20 pick numbers whose product or quotient is
// a power of ten, so that the answer is whole, and HelLogaritm rounds off the error of the
// computed logarithm.
constexpr const char* kNivåT = "T3tsSTYN";
constexpr const char* kNivåE = "E3tsSTYN";

constexpr Uppgiftshuvud kNr11 =
    LogHuvud(180515, "lg7 c:a 0,845   lg3 c:a 0,477   lg21 ?  ", kNivåT, 4, "RPK", false,
             "Givet avrundade logaritmer för två naturliga tal. Ange utan miniräknare ungefär logaritmen för deras "
             "produkt. ");
constexpr Uppgiftshuvud kNr14 =
    LogHuvud(180515, "lg12 c:a 1,0792   lg3 c:a 0,4771   lg4 ?  ", kNivåT, 5, "RPK", false,
             "Givet avrundade logaritmer för två naturliga tal. Ange utan miniräknare ungefär logaritmen för deras "
             "kvot. ");
constexpr Uppgiftshuvud kNr17 =
    LogHuvud(180515, "lg5 är c:a 0,6990   Ange lg625  ", kNivåT, 5, "RPK", false,
             "Givet avrundad logaritm för ett litet naturliga ental. Ange utan miniräknare ungefär logaritmen för "
             "ett tal som skall upptäckas vara samma tal upphöjt i 3, eller 4. ");
constexpr Uppgiftshuvud kNr18 =
    LogHuvud(180515, "lg625 är c:a 2,796   Ange lg5  ", kNivåT, 6, "RPK", false,
             "Givet avrundad logaritm för ett stort tal. Beräkna utan miniräknare logaritmen för ett givet litet "
             "tal genom att upptäcka att det stora talet kan skrivas som det lilla med positiv exponent. ");
constexpr Uppgiftshuvud kNr19 =
    LogHuvud(70, "Huvudräkna lg2 + lg5 ", kNivåE, 6, "CHKR", false,
             "Två tiologaritmer skall adderas. När talen efter lg multipliceras fås en multipel av 10. Svaret blir "
             "ett naturligt tal #1 - 4.# ");
constexpr Uppgiftshuvud kNr20 =
    LogHuvud(70, "Huvudräkna lg400 - lg4 ", kNivåE, 6, "CHKR", false,
             "Subtraktion mellan två tiologaritmer. När talen efter lg divideras fås en multipel av 10. Svaret blir "
             "ett naturligt tal #1 - 4.# ");

// Two different factors from 3-13 without 5 and 10.
std::pair<int, int> TvåFaktorer() {
    // Within 3-13 only 5 and 10 contain the factor 5, so without them the product is never a
    // multiple of 5 or 10. It lies between 3 · 4 = 12 and 12 · 13 = 156.
    const int a = SH(3, 13, 5, 10);
    const int b = SH(3, 13, 5, 10, a);
    return {a, b};
}

// lg of a whole power of ten, rounded: ln 1000 / ln 10 lies just below 3.
int HelLogaritm(double x) { return CLng(zok::log10(x)); }

}  // namespace

namespace {

// The sum or difference of two logarithm texts of four decimals, worked on
// their digits: what the shown logarithms give (0,7782 + 1,0414 = 1,8196),
// which can differ from the rounded logarithm of the asked number (1,8195)
// in the last digit, as the closing note says.
QString SummaAvFyra(const QString& a, const QString& b, bool summa) {
    // Taking out the comma turns four decimals into whole ten-thousandths: 0,7782 is read as 7782.
    // Both texts must have exactly four decimals, which L4 ensures by writing trailing zeros; with
    // three decimals a term would count ten times too little. t is a copy, so the caller's text
    // keeps its comma.
    const auto tiotusendelar = [](QString t) { return t.remove(u',').toLongLong(); };
    // Whole numbers keep the last digit exact: 7782 + 10414 = 18196, which gets its comma back
    // four places from the end.
    const long long r = summa ? tiotusendelar(a) + tiotusendelar(b) : tiotusendelar(a) - tiotusendelar(b);
    return SättDecimalkomma(Heltalstext(r), 4, true);
}

// The product (11) or quotient (14) of two factors a and b from rounded
// logarithms: 11 gives a and b and asks for c = a·b, 14 gives c and b and
// asks for a. The worked row adds or subtracts the shown logarithms; the
// answer is the rounded logarithm of the asked number.
void ProduktEllerKvot(Byte Nr, bool produkt) {
    const auto [a, b] = TvåFaktorer();
    const int c = a * b;
    // b is shown in both types, and only its partner changes places with the asked number. With a
    // = 4 and b = 3, type 11 gives lg 4 and lg 3 and asks for 12, while type 14 gives lg 12 and lg
    // 3 and asks for 4.
    const int givet = produkt ? a : c;
    const int frågat = produkt ? c : a;
    const QString svar = Txt("ÓSvar:Ò Logaritmen för talet ", frågat, " är ungefär ", L4(frågat), ". ", NyRad());
    const QString förklaring =
        produkt ? Txt(c, " är produkten mellan ", a, " och ", b, ". ",
                      "Alltså är logaritmen för produkten summan av faktorernas logaritmer. ", NyRad(), "#", L4(a),
                      " + ", L4(b), " = ", SummaAvFyra(L4(a), L4(b), true), ". # ", NyRad())
                : Txt(a, " är kvoten mellan ", c, " och ", b, ". ",
                      "Alltså är logaritmen för kvoten differensen mellan deras logaritmer. ", NyRad(), "#", L4(c),
                      " - ", L4(b), " = ", SummaAvFyra(L4(c), L4(b), false), ". # ", NyRad());
    // The note goes with every exercise, also when row and answer agree, as in 1,0792 - 0,4771 =
    // 0,6021 for the number 4.
    const char* slutnot = produkt ? "(Sista siffran eventuellt ett steg fel, i så fall på grund av avrundningarna.) "
                               : "(Sista siffran är eventuellt ett steg fel, i så fall på grund av avrundningar.) ";
    SkrivUppgift(Nr,
                 Txt("Logaritmen för talet  ", givet, " är ungefär ", L4(givet), " och för talet  ", b, " ungefär ",
                     L4(b), ". ", " Hur stor är ungefär logaritmen för talet ", frågat, "? ", NyRad()),
                 Txt(förklaring, svar, slutnot, NyRad()), svar, 5, 15);
}

}  // namespace

void frmTioLogaritmer::Nr11(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr11)) ProduktEllerKvot(Nr, true);
}
void frmTioLogaritmer::Nr14(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr14)) ProduktEllerKvot(Nr, false);
}

void frmTioLogaritmer::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    // Leaves 2, 3 and 5. A power of 4 is also a power of 2, as 4^3 = 2^6.
    const int b = SH(2, 5, 4);
    // Base 3 excludes the exponent 3 and so gets 4. The possible powers are 8, 16, 81, 125 and
    // 625.
    const int n = SH(3, 4, b);
    const int p = HelPotens(b, n);
    // Three decimals here against four in the given logarithm, because multiplying by n also
    // multiplies its rounding error, to at most 4 · 0,00005 = 0,0002. For 5^4 the row has 4 ·
    // 0,6990 = 2,7960, which agrees with 2,796 for 625.
    const QString svar = Txt("ÓSvar:Ò Logaritmen för talet ", p, " är ungefär ", L3(p), ". ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Logaritmen för talet  ", b, " är ungefär ", L4(b), ". ",
                     " Hur stor är ungefär logaritmen för talet ", p, " ? ", NyRad()),
                 Txt(p, " kan skrivas ", b, "^", n, "». ", NyRad(), "Sambandet #lgb^a» = a·lgb ger# ", NyRad(), n,
                     " · ", L4(b), " Ã ", L3(p), " ", NyRad(), svar),
                 svar, 5, 15);
}

void frmTioLogaritmer::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const int b = SH(2, 5);
    // The exponent differs from the base, so 5^5 never comes up and the largest power is 4^5 =
    // 1024.
    const int n = SH(3, 5, b);
    const int p = HelPotens(b, n);
    // Dividing by n shrinks the rounding error, so the answer can keep four decimals: for 5^4 the
    // row has 2,7959 / 4 = 0,698975, shown as 0,6990.
    const QString svar = Txt("ÓSvar:Ò Logaritmen för talet ", b, " är ungefär ", L4(b), ". ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Logaritmen för talet  ", p, " är ungefär ", L4(p), ". ",
                     " Hur stor är ungefär logaritmen för talet ", b, " ? ", NyRad()),
                 Txt(p, " kan skrivas ", b, "^", n, "». ", NyRad(), "Sambandet #lgb^a»  = a·lgb kan skrivas# ",
                     NyRad(), "lgb = lgb^a» / a ", NyRad(), L4(p), " / ", n, " Ã ", L4(b), " ", NyRad(), svar),
                 svar, 5, 15);
}

void frmTioLogaritmer::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    static constexpr int kFörsta[] = {2, 5, 20, 25, 50, 200, 250, 500};
    // The draw counts from 1 and the array from 0. The upper limit 8 is the number of entries and
    // has to follow the table if it changes.
    int f = kFörsta[SH(1, 8) - 1];
    int g = 1;
    // Draws 10, 100, 1000 or 10000 until f divides it. Every table entry divides 10000, so a
    // fitting power exists; 250 rejects 10 and 100 and accepts 1000 or 10000. An added entry that
    // divides none of the four would make the loop endless.
    do {
        g = CLng(TiopotensGenom<double>(SH(1, 4)));
    } while (g % f != 0);
    // At least 2, since no table entry is itself a power of ten; f = 25 and g = 100 give 4.
    int m = g / f;
    // Lets the table number stand as the second term too. The product is still g.
    if (SH(1, 2) == 1) std::swap(f, m);
    const int t = HelLogaritm(static_cast<double>(f) * m);
    const QString svar = Txt("#ÓSvar: ", t, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Huvudräkna #lg", f, " + lg", m, "# ", NyRad()),
                 Txt(svar, "(Logaritmlagen #lgA + lgB = lg(A·B) ger# ", NyRad(), "#lg", f, " + lg", m, " = #",
                     "#lg(", f, "·", m, ") = ##lg", g, " = ", t, ")# ", NyRad()),
                 svar, 0, 11);
}

void frmTioLogaritmer::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    int B = SH(2, 9);
    const int k = SH(0, 2);
    B *= CLng(TiopotensGenom<double>(k));
    // Caps k + t0 at 4, so A is at most 9 · 10^4 = 90000. A larger B leaves less room: k = 2
    // allows only the answers 1 and 2.
    const int t0 = SH(1, 4 - k);
    const int A = B * CLng(TiopotensGenom<double>(t0));
    const double kvot = static_cast<double>(A) / B;
    // A is B times a power of ten, so the quotient is that power and t equals t0: B = 400 and t0 =
    // 2 give 40000 / 400 = 100 and the answer 2.
    const int t = HelLogaritm(kvot);
    const QString svar = Txt("#ÓSvar: ", t, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Huvudräkna #lg", A, " - lg", B, "# ", NyRad()),
                 Txt(svar, "(Logaritmlagen #lgA - lgB = lgßA÷B¶ ger# ", NyRad(), "#lg", A, " - lg", B, " = #",
                     "#lgß", A, "÷", B, "¶ = #", "#lg", CLng(kvot), " = ", t, ")# ", NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
