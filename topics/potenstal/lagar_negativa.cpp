// The laws with negative exponents: a product and a quotient of two powers
// of one base, worked out by the law and confirmed without it, and a power
// of a power with positive and with negative exponents.

#include "topics/potenstal/potenstal.h"
#include "topics/potenstal/potenstal_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>

namespace zok {

using potenstal::Kedja;
using potenstal::kNivåerS23;
using potenstal::PotensAv;

namespace {

// Types 25 and 26: a base, two sizes at least 2 apart and which of the two
// powers carry a minus sign.
struct Negativa {
    // v selects the signs: 1 puts the minus on the second power, 2 on the first, 3 on both. m and
    // n are stored as positive sizes, and each user adds the sign from v.
    int b, m, n, v;
};
// The extra arguments of SH are values to leave out, so m differs from b, and n keeps at least 2
// away from m. A difference m - n is therefore never 0, 1 or -1, and an answer such as b^(m-n)
// never collapses to 1, b or 1 over b. Nothing keeps n away from b.
Negativa DraNegativa() {
    const int b = SH(2, 9);
    const int m = SH(2, 9, b);
    const int n = SH(2, 9, m, m + 1, m - 1);
    return {b, m, n, SH(1, 3)};
}

// The sentence must name the power that Potenspar gives a minus sign for the same v: the last for
// 1, the first for 2, both otherwise. Renumbering the variants means changing both functions
// together.
const char* SistaMening(int v) {
    switch (v) {
    case 1:
        return "Bekräfta att regelns svar är riktigt genom att i stället först skriva sista potensen utan negativ "
               "exponent och sedan beräkna utan regel.  ";
    case 2:
        return "Bekräfta att regelns svar är riktigt genom att i stället först skriva första potensen utan negativ "
               "exponent och sedan beräkna utan regel.  ";
    default:
        return "Bekräfta att regelns svar är riktigt genom att i stället först skriva potenserna utan negativa "
               "exponenter och sedan beräkna utan regel. ";
    }
}

// The two powers of the variant with " · " or " / " between.
QString Potenspar(const Negativa& x, const char* mellan) {
    // Each exponent stays positive in just one variant. With b = 4, m = 5, n = 2 the pairs are 4^5
    // and 4^-2 for v = 1, 4^-5 and 4^2 for v = 2, 4^-5 and 4^-2 for v = 3.
    const int e1 = x.v == 1 ? x.m : -x.m;
    const int e2 = x.v == 2 ? x.n : -x.n;
    return Txt(PotensAv(x.b, e1), mellan, PotensAv(x.b, e2));
}

// "Förkorta med fem tre gånger till" and the result: b^s, or 1 over b^-s;
// type 25 adds that this is the same answer.
QString Förkortning(const Negativa& x, int s, bool sammaSvar) {
    // The shorter chain cancels completely, so the number of cancelled factors is the smaller of m
    // and n. With m = 5, n = 2 and s = 3, two factors go and b^3 remains on top; with s = -3 the
    // three left over stand below the line. The test s > 0 is enough, because the callers pass a
    // difference of m and n, which is never 0.
    return Txt("Förkorta med ", TalTillText(x.b), " ", TalTillText(std::min(x.m, x.n)), " gånger till",
               s > 0 ? Txt("#Ó", Upphöjt(x.b, s), "Ò#", sammaSvar ? " dvs samma svar." : "")
                     : Txt("#Óß1÷", Upphöjt(x.b, -s), "¶Ò# ", sammaSvar ? "dvs samma svar. " : "", NyRad()));
}

// The bold result of the law: b^s, or b^s = 1 over b^-s.
QString Lagsvar(int b, int s) {
    // The bold part is the form without a minus sign: s = 3 gives b^3 directly, s = -3 gives b^-3
    // = 1 over b^3. Both forms end with the "#" that closes the unit opened by the caller's rule
    // text.
    return s > 0 ? Txt("Ó", Upphöjt(b, s), "Ò#") : Txt(Upphöjt(b, s), " = Óß1÷", Upphöjt(b, -s), "¶Ò# ");
}

}  // namespace

constexpr Uppgiftshuvud kNr25{
    .version = 70,
    .rubrik = "Bekräfta att 4^5 · 4^-2 = 4^5+(-2) ",
    .sökmärken = Sök(kNivåerS23, 7, "MRK"),
    .beskrivning = "Multiplikation mellan två potenser där minst en har negativ exponent. Uppgiften är att i ett "
                   "givet exempel bekräfta att man kan addera exponenterna även nu. ",
    .listform = {Listform::Slag::Enkel, "Bekräfta att 4^5» · 4^-2» = 4^5+(-2)» "},
};

// The header call comes first, and a false result ends the method before any number is drawn.
// After that the law gives the answer in the question, and the solution reaches the same value
// through fractions.
void frmPotenstal::Nr25(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr25)) return;
    const Negativa x = DraNegativa();
    const auto [b, m, n, v] = x;
    // The sum of the two signed exponents. For m = 5 and n = 2 the variants give 5 - 2 = 3, 2 - 5
    // = -3 and -(5 + 2) = -7, so only the first two can be positive.
    const int s = v == 1 ? m - n : v == 2 ? n - m : -(m + n);
    // The text opens a "#" unit and leaves it open for Lagsvar to close. Variant 2 needs no middle
    // step, since -m+n has no parentheses to remove; the other two first show the exponent with
    // the parentheses taken away.
    const QString regel = v == 1   ? Txt("#", b, "^", m, "+(-", n, ")» = ", Upphöjt(b, Txt(m, " -", n)), " = ")
                          : v == 2 ? Txt("#", b, "^", -m, "+", n, "» = ")
                                   : Txt("#", b, "^", -m, "+(-", n, ")» = ", Upphöjt(b, Txt(-m, " -", n)), " = ");
    const QString fråga =
        Txt(v == 3 ? "Följande potenser skall multipliceras. Båda har negativa exponenter. "
                   : "Följande potenser skall multipliceras. En har negativ exponent. ",
            NyRad(), Potenspar(x, " · "), NyRad(), "Regeln #a^m» · a^n» = a^m+n»# ger i detta exempel ", NyRad(),
            regel, Lagsvar(b, s), NyRad(), SistaMening(v));
    QString lösning = Txt("ÓSvar:Ò Båda potenserna skrivs i bråkform. ", NyRad());
    if (v == 1) {
        // The negative power becomes 1 over b^n, so b^m ends up over b^n. The chains then show
        // every factor, and Förkortning removes the common ones.
        lösning += Txt("#ß", Upphöjt(b, m), "÷1¶ · ", "ß1÷", Upphöjt(b, n), "¶ = ", "ß", Upphöjt(b, m), " · 1÷1 · ",
                       Upphöjt(b, n), "¶ = ", "ß", Upphöjt(b, m), " ÷", Upphöjt(b, n), "¶# ", NyRad(),  //
                       "#= ß", Kedja(b, m), "÷", Kedja(b, n), "¶# ", NyRad(), Förkortning(x, s, true));
    } else if (v == 2) {
        // Mirror image of variant 1: the first power goes below the line, so the fraction is b^n
        // over b^m and the chains change places.
        lösning += Txt("#ß1÷", Upphöjt(b, m), "¶ · ", "ß", Upphöjt(b, n), "÷1¶ = ", "ß1·", Upphöjt(b, n), "÷ ",
                       Upphöjt(b, m), "·1¶ = ", "ß", Upphöjt(b, n), " ÷", Upphöjt(b, m), "¶# ", NyRad(),  //
                       "#= ß", Kedja(b, n), "÷", Kedja(b, m), "¶# ", NyRad(), Förkortning(x, s, true));
    } else {
        // Both powers land in the denominator, so there is nothing to cancel and Förkortning is
        // not used. The m + n factors are counted instead: m = 5 and n = 2 give seven factors, 1
        // over b^7.
        lösning += Txt("#ß1÷", Upphöjt(b, m), "¶ · ", "ß1÷", Upphöjt(b, n), "¶ = ", "ß1 · 1÷", Upphöjt(b, m), " · ",
                       Upphöjt(b, n), "¶# ", NyRad(),  //
                       "#= ß1÷", Kedja(b, m), " · ", Kedja(b, n), "¶ = ", "Óß1÷", Upphöjt(b, m + n),
                       "¶Ò# dvs samma svar. ", NyRad());
    }
    // The whole derivation is passed as solution and as answer, because the confirmation itself is
    // what is asked for.
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 79);
}

constexpr Uppgiftshuvud kNr26{
    .version = 70,
    .rubrik = "Bekräfta att 4^5 / 4^-2 = 4^5-(-2) ",
    .sökmärken = Sök(kNivåerS23, 7, "MRK"),
    .beskrivning = "Division mellan två potenser där minst en har negativ exponent. Uppgiften är att i ett givet "
                   "exempel bekräfta att man kan subtrahera exponenterna även nu. ",
    .listform = {Listform::Slag::Enkel, "Bekräfta att ß4^5»÷4^-2»¶ = 4^5-(-2)» "},
};

// Same draw and same closing sentence as type 25, but the exponents are subtracted. That changes
// which variant can cancel: here it is the third, where both exponents are negative.
void frmPotenstal::Nr26(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr26)) return;
    const Negativa x = DraNegativa();
    const auto [b, m, n, v] = x;
    QString regel;
    // Subtracting a negative exponent adds its size, so variant 1 gives 4^(5+2) = 4^7. Variant 2
    // has -5 - 2 = -7 and is also shown as 1 over 4^7. In variant 3, -5 + 2 = -3 gets the fraction
    // form, while m = 2 and n = 5 give 4^3 and need none. Each branch closes its own "#" unit, so
    // Lagsvar is not involved.
    if (v == 1)
        regel = Txt("#", b, "^", m, "-(-", n, ")» = ", Upphöjt(b, Txt(m, "+", n)), " = ", "Ó", Upphöjt(b, m + n),
                    "Ò", "#");
    else if (v == 2)
        regel = Txt("#", b, "^", -m, " -", n, "» = ", Upphöjt(b, -(m + n)), " = ", " Óß1÷", Upphöjt(b, m + n),
                    "¶Ò #");
    else
        regel = Txt("#", b, "^", -m, " -(-", n, ")» = ", b, "^", -m, " + ", n, "» = ",
                    m > n ? Txt(Upphöjt(b, n - m), " = Óß1÷", Upphöjt(b, m - n), "¶Ò #")
                          : Txt("Ó", Upphöjt(b, n - m), "Ò ", "# "));
    const QString fråga =
        Txt(v == 1   ? "Följande potenser skall divideras. En har negativ exponent. "
            : v == 2 ? "Division mellan två potenser med samma bas. En med negativ exponent. "
                     : "Division mellan två potenser med samma bas. Båda med negativ exponent. ",
            NyRad(), Potenspar(x, " / "), NyRad(), "Regeln # ßa^m»÷a^n»¶ = a^m-n»# ger i detta exempel ", NyRad(),
            regel, NyRad(), SistaMening(v));
    QString lösning = Txt("ÓSvar:Ò Båda potenserna skrivs i bråkform. ", NyRad());
    if (v == 1) {
        // Dividing by 1 over b^n is multiplying by b^n over 1. All factors gather in the
        // numerator, so no chains or cancelling are needed.
        lösning += Txt("#ß", Upphöjt(b, m), "÷1¶ / ", "ß1÷", Upphöjt(b, n), "¶ = ", "ß", Upphöjt(b, m), "÷1¶ · ",
                       "ß", Upphöjt(b, n), "÷1¶# ", "# = ß", Upphöjt(b, m), " · ", Upphöjt(b, n), "÷1 · 1¶ =  ", "ß",
                       Upphöjt(b, m + n), "÷1¶ = ", "Ó", Upphöjt(b, m + n), "Ò#  dvs samma svar. ");
    } else if (v == 2) {
        // Turning b^n over 1 upside down puts both powers in the denominator, which gives 1 over
        // b^(m+n) without cancelling.
        lösning += Txt("#ß1÷", Upphöjt(b, m), "¶ / ", "ß", Upphöjt(b, n), "÷1¶ = ", "ß1÷", Upphöjt(b, m), "¶ · ",
                       "ß1÷", Upphöjt(b, n), "¶ = ", "ß1·1÷", Upphöjt(b, m), "·", Upphöjt(b, n), "¶ = ", "ßÓ1÷",
                       Upphöjt(b, m + n), "¶Ò# ", NyRad());
    } else {
        // The inverted second fraction moves b^n to the numerator, leaving b^n over b^m. Only this
        // variant has common factors to cancel; the exponent left is n - m, and the remark about
        // the same answer is switched off.
        lösning += Txt("#ß1÷", Upphöjt(b, m), "¶ / ", "ß1÷", Upphöjt(b, n), "¶ = ", "ß1÷", Upphöjt(b, m), "¶ · ", "ß",
                       Upphöjt(b, n), "÷1¶ = ", "ß1·", Upphöjt(b, n), "÷", Upphöjt(b, m), "·1¶ = ", "ß",
                       Upphöjt(b, n), "÷", Upphöjt(b, m), "¶ # ", NyRad(),  //
                       "#= ß", Kedja(b, n), "÷", Kedja(b, m), "¶# ", NyRad(), Förkortning(x, n - m, false));
    }
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 71);
}

constexpr Uppgiftshuvud kNr27{
    .version = 70,
    .rubrik = "Beräkna (7^3)^4 ",
    .sökmärken = Sök(kNivåerS23, 5, "CD"),
    .beskrivning = "Givet en potens med positiv exponent. Allt upphöjt i ett positivt heltal. Uppgift att skriva det "
                   "som en potens. I facit lagen #(a^m»)^n» = a^m·n».# ",
    .listform = {Listform::Slag::Enkel, "Beräkna (7^3»)^4» "},
};

namespace {

// Shared by types 27 and 28. The inner power stands in parentheses, so n applies to all of it,
// also when m or n is negative.
QString PotensAvPotens(int b, int m, int n) {
    return Txt("Skriv uttrycket ", "#(", Upphöjt(b, m), ")^", n, "»# ", " som en potens med basen ", b, ". ",
               NyRad());
}

}  // namespace

void frmPotenstal::Nr27(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr27)) return;
    // Small ranges keep the written-out chain short: m·n is 6, 8 or 12. Because m, n and b all
    // differ, each number in the solution can be traced to its place in the question.
    const int m = SH(2, 4);
    const int n = SH(3, 4, m);
    const int b = SH(5, 9, m, n);
    const QString svar = Txt("ÓSvar: ", Upphöjt(b, m * n), "Ò ", NyRad());
    // The inner chain uses the bare dot and the outer one a dot with blanks, so the groups stay
    // visible: (7^3)^4 becomes four groups of 7·7·7, twelve factors in all. The last argument but
    // two is the answer line alone.
    SkrivUppgift(Nr, PotensAvPotens(b, m, n),
                 Txt("(Exponenten ", n, " innebär upprepade multiplikationen ", NyRad(),  //
                     "#", Kedja(Upphöjt(b, m), n, " · "), " = #", "#", Kedja(Kedja(b, m), n, " · "), " = ##",
                     Upphöjt(b, Txt(m, "·", n)), " =  ", Upphöjt(b, m * n), ")# ", NyRad(),  //
                     svar, "[Kan skrivas som en potenslag #(a^m»)^n» = a^m·n»]# ", NyRad()),
                 svar, 2, 19);
}

constexpr Uppgiftshuvud kNr28{
    .version = 70,
    .rubrik = "Beräkna (7^-3)^-4 ",
    .sökmärken = Sök(kNivåerS23, 6, "CD"),
    .beskrivning = "Givet en potens med negativ exponent. Allt upphöjt i ett negativt heltal. Uppgift att skriva det "
                   "som en potens. I facit lagen #(a^m»)^n» = a^m·n».# ",
    .listform = {Listform::Slag::Enkel, "Beräkna (7^-3»)^-4» "},
};

void frmPotenstal::Nr28(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr28)) return;
    const int b = SH(5, 13);
    int m = 0, n = 0;
    // Redraws until at least one exponent is negative. n is drawn against m before the signs are
    // set, so the sizes always differ and a pair such as 3 and -3 cannot occur.
    do {
        m = SH(2, 7);
        n = SH(2, 7, m);
        if (SH(1, 2) == 1) m = -m;
        if (SH(1, 2) == 1) n = -n;
    } while (m > 0 && n > 0);
    // A negative factor needs parentheses in the product: -3 and -4 are written (-3)·(-4), while a
    // positive one stays bare.
    const auto iParentes = [](int e) { return e < 0 ? Txt("(", e, ")") : Txt(e); };
    // The answer remains a power even when its exponent is negative. Two negative exponents give a
    // positive one, (7^-3)^-4 = 7^12; one negative gives, for example, 7^-12.
    const QString svar = Txt("#ÓSvar: ", Upphöjt(b, m * n), "Ò# ");
    SkrivUppgift(Nr, PotensAvPotens(b, m, n),
                 Txt("[Potenslagen #(a^m»)^n» = a^m·n» ger# ", NyRad(),  //
                     "#(", Upphöjt(b, m), ")^", n, "» = ##", Upphöjt(b, Txt(iParentes(m), "·", iParentes(n))), " = ",
                     Upphöjt(b, m * n), "]# ", NyRad(), svar),
                 svar, 2, 11);
}

}  // namespace zok
