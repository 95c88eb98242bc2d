// Fractions whose numerators and denominators must be factorised first:
// by the square and conjugate rules or a common number, then multiplied
// (39), divided (40) or cancelled (41), and a quotient of two quadratics
// factorised through their roots (42).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

namespace zok {

using namespace rationellalgebra;

namespace {

// Types 39 to 41 leave out the last argument of Huvudet, the one that holds a sample expression
// for type 42.
constexpr Uppgiftshuvud kNr39 = Huvudet(70, "Mult. bråk. Kvad/Konj/Bryt ut först", "E3tSYTN", 7, "C",
                                        "Två bråk skall multipliceras. Täljarna och nämnarna kan faktoriseras med "
                                        "kvadrerings-och konjugatreglerna samt utbrytning. Produkten kan förkortas. ");
constexpr Uppgiftshuvud kNr40 = Huvudet(70, "Div. bråk. Kvad/Konj/Bryt ut först", "E3tSYTN", 7, "C",
                                        "Två bråk skall divideras. Täljarna och nämnarna kan faktoriseras med "
                                        "kvadrerings-och konjugatreglerna samt utbrytning. Kvoten kan förkortas. ");
constexpr Uppgiftshuvud kNr41 = Huvudet(70, "Förkorta efter kvad/konj/bryt ut", "E3tSYTN", 7, "C",
                                        "Ett bråk skall förkortas där täljare och nämnare först skall faktoriseras med "
                                        "kvadrerings-konjugatreglerna eller utbrytning. ");
constexpr Uppgiftshuvud kNr42 = Huvudet(70, "Förenkla (x²-x-6)/(x²+10x+16) ", "E3tSYTN", 8, "C",
                                        "Täljare och nämnare är andragradspolynom, som faktoriseras genom att "
                                        "polynomen sätts lika med noll och motsvarande ekvationer löses. ",
                                        "Förenkla ßx²-x-6÷x²+10x+16¶ ");

// The two letters of types 39-41: a letter and the one after it (x and y
// when only the usual letters are wanted), then SH(1, 3) empties the
// first, the second or neither.
std::pair<QString, QString> Binombokstäver() {
    auto [p, q] = Par(Bokstavskod(100));
    switch (SH(1, 3)) {
    case 1: p.clear(); break;
    case 2: q.clear(); break;
    default: break;
    }
    return {p, q};
}

// The binomials a·p ± b·q and the expansions of types 39-41.
struct Binom {
    QString S0, D0;   // without parentheses
    QString S, D;     // with parentheses
    // With S = a·p + b·q and D = a·p - b·q, these are the expanded forms of S·S, D·D, S·D, c·S and
    // c·D. For a = 2, b = 3, c = 5, p = x and q empty they are 4x² + 12x + 9, 4x² - 12x + 9, 4x² -
    // 9, 10x + 15 and 10x - 15.
    QString SS, DD, SD, cS, cD;
};

// a·p + b·q with the sign of b, through the term writer.
QString Tvåterm(int a, const QString& p, int b, const QString& q) {
    return Ekvation(static_cast<float>(a), p, {}, static_cast<float>(b), q, {});
}

// Types 39 and 40: every number written, the square mark only after a
// letter.
Binom Binom39(int a, int b, int c, const QString& p, const QString& q) {
    // For an empty letter the exponent must go too, otherwise the finished square b * b would
    // carry a further power of 2.
    const auto kv = [](const QString& L) { return L.isEmpty() ? QString() : Txt(L, "^2»"); };
    Binom B;
    B.S0 = Tvåterm(a, p, b, q);
    B.D0 = Tvåterm(a, p, -b, q);
    B.S = Txt("(", Tvåterm(a, p, b, q), ")");
    B.D = Txt("(", Tvåterm(a, p, -b, q), ")");
    B.SS = Txt(a * a, kv(p), " + ", 2 * a * b, p, q, " + ", b * b, kv(q));
    B.DD = Txt(a * a, kv(p), " - ", 2 * a * b, p, q, " + ", b * b, kv(q));
    B.SD = Txt(a * a, kv(p), " - ", b * b, kv(q));
    B.cS = Txt(a * c, p, " + ", b * c, q);
    B.cD = Txt(a * c, p, " - ", b * c, q);
    return B;
}

// Type 41: the expansions through the term writer, two blanks before each
// sign; a coefficient 1 before a letter is dropped.
Binom Binom41(int a, int b, int c, const QString& p, const QString& q) {
    // Exponents follow their letters: an empty letter gets an empty exponent, so a plain number is
    // written without a power. The squared terms use ep and eq, the mixed term uses p1 and q1.
    const QString ep = p.isEmpty() ? QString() : QStringLiteral("2");
    const QString eq = q.isEmpty() ? QString() : QStringLiteral("2");
    const QString p1 = p.isEmpty() ? QString() : QStringLiteral("1");
    const QString q1 = q.isEmpty() ? QString() : QStringLiteral("1");
    Binom B;
    B.SS = Txt(Term(true, a * a, p, ep), " ", Term(false, 2 * a * b, p, p1, q, q1), " ", Term(false, b * b, q, eq));
    // Subtraction is expressed by a negative coefficient, and the first argument is true only for
    // the term that opens the expression.
    B.DD = Txt(Term(true, a * a, p, ep), " ", Term(false, -2 * a * b, p, p1, q, q1), " ", Term(false, b * b, q, eq));
    B.SD = Txt(Term(true, a * a, p, ep), " ", Term(false, -b * b, q, eq));
    B.S0 = Tvåterm(a, p, b, q);
    B.D0 = Tvåterm(a, p, -b, q);
    B.cS = Tvåterm(a * c, p, b * c, q);
    B.cD = Tvåterm(a * c, p, -b * c, q);
    B.S = Txt("(", Tvåterm(a, p, b, q), ")");
    B.D = Txt("(", Tvåterm(a, p, -b, q), ")");
    return B;
}

// Types 39 and 40 share everything but the operation.
void MultipliceraEllerDividera(Byte Nr, bool dividera) {
    const auto [p, q] = Binombokstäver();
    const int a = SH(2, 9);
    int b = 0;
    do b = SH(2, 9);
    while (SGF(a, b) != 1);
    const int c = SH(2, 9, a, b);
    const Binom B = Binom39(a, b, c, p, q);
    const QString C = Txt(c);
    // One fraction: expanded numerator and denominator and their factors.
    struct Bråkdel {
        QString t, n, ft, fn;
    };
    // The name gives the numerator before the underscore and the denominator after it. The first
    // two strings are the expanded forms shown in the question, the last two the same polynomials
    // as factors, so the pairs must match.
    const Bråkdel SS_cD{B.SS, B.cD, Txt(B.S, "·", B.S), Txt(C, "·", B.D)};
    const Bråkdel cD_SS{B.cD, B.SS, Txt(C, "·", B.D), Txt(B.S, "·", B.S)};
    const Bråkdel SS_cS{B.SS, B.cS, Txt(B.S, "·", B.S), Txt(C, "·", B.S)};
    const Bråkdel cS_SS{B.cS, B.SS, Txt(C, "·", B.S), Txt(B.S, "·", B.S)};
    const Bråkdel DD_SD{B.DD, B.SD, Txt(B.D, "·", B.D), Txt(B.S, "·", B.D)};
    const Bråkdel SD_DD{B.SD, B.DD, Txt(B.S, "·", B.D), Txt(B.D, "·", B.D)};
    const Bråkdel SS_cD2 = SS_cD;
    const auto vänd = [](const Bråkdel& f) { return Bråkdel{f.n, f.t, f.fn, f.ft}; };
    // The first fraction and the second one of the product, and the answer.
    struct Variant {
        Bråkdel första, andra;
        QString svarT, svarN;
    };
    // Each row is a product whose factors cancel down to its stated answer. In the first,
    // S·S/(c·D) times D·D/(S·D) leaves S/c. Rows two and four are reciprocals of one and three,
    // and rows three and four have the fractions in the opposite order; the last four rows repeat
    // this pattern with c·S, leaving D.
    const Variant varianter[8] = {
        {SS_cD2, DD_SD, B.S0, C}, {cD_SS, SD_DD, C, B.S0}, {DD_SD, SS_cD, B.S0, C}, {SD_DD, cD_SS, C, B.S0},
        {SS_cS, DD_SD, B.D0, C},  {cS_SS, SD_DD, C, B.D0}, {DD_SD, SS_cS, B.D0, C}, {SD_DD, cS_SS, C, B.D0},
    };
    const Variant& v = varianter[SH(1, 8) - 1];
    // The table holds the product, so for division the question shows the second fraction
    // inverted. The solution inverts it back and can use v.andra unchanged, and the answer is the
    // same for both operations.
    const Bråkdel fråga2 = dividera ? vänd(v.andra) : v.andra;
    const QString svar = Txt("#ÓSvar: ", Txt("ß", v.svarT, "÷", v.svarN, "¶ "), "Ò# ");
    SkrivUppgift(
        Nr,
        Txt(dividera ? "Dividera till ett bråk och svara i enklaste form. "
                     : "Multiplicera till ett bråk och svara i enklaste form. ",
            NyRad(), "#ß", v.första.t, "÷", v.första.n, "¶", dividera ? " / " : " · ", "ß", fråga2.t, "÷", fråga2.n,
            "¶# "),
        Txt("(Faktorisera alla täljare och nämnare. ", NyRad(),
            dividera ? "Vid division inverteras andra bråket (vänds uppochned) så det blir ´´Täljare gånger nämnare_ "
                       "Nämnare gånger täljare´´) "
                     : "´´Täljare gånger täljare_ Nämnare gånger nämnare´´) ",
            NyRad(), "#ß", v.första.ft, " · ", v.andra.ft, "÷", v.första.fn, " · ", v.andra.fn, "¶# ", NyRad(),
            "(Förkorta)", NyRad(), svar),
        svar, 6, dividera ? 18 : 11);
}

}  // namespace

void frmRationellAlgebra::Nr39(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr39)) return;
    MultipliceraEllerDividera(Nr, false);
}

void frmRationellAlgebra::Nr40(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr40)) return;
    MultipliceraEllerDividera(Nr, true);
}

void frmRationellAlgebra::Nr41(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr41)) return;
    const auto [p, q] = Binombokstäver();
    const int a = SH(1, 9);
    int b = 0;
    do b = SH(1, 9, a);
    while (SGF(a, b) != 1);
    // As a and b have no common factor, c is all that can be taken out of c·S and c·D, and a
    // quotient such as S/c has no number left to cancel.
    const int c = SH(2, 9, a, b);
    const Binom B = Binom41(a, b, c, p, q);
    const QString C = Txt(c);
    const QString utbrytning = Txt("genom utbrytning av talet ", c);
    const char* förstaKv = "med första kvadreringsregeln";
    const char* andraKv = "med andra kvadreringsregeln";
    struct Variant {
        // All nine members are strings filled by position, so the compiler will not notice two
        // that are swapped. The order is the expanded fraction, the rule for each part, the
        // factored fraction, the factor to cancel and the answer.
        QString t, n, regelT, regelN, ft, fn, bort, svarT, svarN;
    };
    Variant v;
    switch (SH(1, 8)) {
    // Factors are joined without a dot, which gives forms such as 5(2x + 3). In this case S·S over
    // c·S loses one S and leaves S/c, so bort is S and the answer uses S0, the form without
    // parentheses.
    case 1: v = {B.SS, B.cS, förstaKv, utbrytning, B.S + B.S, C + B.S, B.S, B.S0, C}; break;
    case 2: v = {B.cS, B.SS, utbrytning, förstaKv, C + B.S, B.S + B.S, B.S, C, B.S0}; break;
    case 3: v = {B.SS, B.SD, förstaKv, "med kunjugatregeln", B.S + B.S, B.S + B.D, B.S, B.S0, B.D0}; break;
    case 4: v = {B.SD, B.SS, "med kunjugatregeln", förstaKv, B.S + B.D, B.S + B.S, B.S, B.D0, B.S0}; break;
    case 5: v = {B.DD, B.cD, andraKv, utbrytning, B.D + B.D, C + B.D, B.D, B.D0, C}; break;
    case 6: v = {B.cD, B.DD, utbrytning, andraKv, C + B.D, B.D + B.D, B.D, C, B.D0}; break;
    case 7:
        // The conjugate product S·D contains both binomials, so either c·D or c·S can be its
        // denominator. The second draw picks one, and the binomial that is not cancelled ends up
        // in the answer.
        v = SH(1, 2) == 1 ? Variant{B.SD, B.cD, "med konjugatregeln", utbrytning, B.S + B.D, C + B.D, B.D, B.S0, C}
                          : Variant{B.SD, B.cS, "med konjugatregeln", utbrytning, B.S + B.D, C + B.S, B.S, B.D0, C};
        break;
    default:
        v = SH(1, 2) == 1 ? Variant{B.cD, B.SD, utbrytning, "med konjugatregeln", C + B.D, B.S + B.D, B.D, C, B.S0}
                          : Variant{B.cS, B.SD, utbrytning, "med konjugatregeln", C + B.S, B.S + B.D, B.S, C, B.D0};
        break;
    }
    const QString svar = Txt("ÓSvar: ", "#ß", v.svarT, "÷", v.svarN, "¶# ", "Ò");
    SkrivUppgift(Nr, Txt("Förkorta bråket så långt som möjligt ", NyRad(), "#ß", v.t, "÷", v.n, "¶# "),
                 Txt("(Täljaren faktoriseras ", v.regelT, ". Nämnaren faktoriseras ", v.regelN, ".)", NyRad(), "#ß",
                     v.ft, "÷", v.fn, "¶# ", NyRad(), "[Förkorta med talet #", v.bort, "]#", NyRad(), svar),
                 svar, 6, 11);
}

void frmRationellAlgebra::Nr42(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr42)) return;
    const QString X = Vanlig(SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false));
    int r1 = SH(-9, 9, 0);
    // Leaving out 0, r1 and -r1 gives the two roots different absolute values. Their sum and
    // product are then nonzero, so neither the middle term nor the constant vanishes, whichever
    // sign r1 ends up with.
    const int r2 = SH(-9, 9, 0, r1, -r1);
    int r3 = 0;
    do r3 = SH(-9, 9, 0);
    while (std::abs(r3) == std::abs(r2) || std::abs(r3) == std::abs(r1));
    // The numerator's roots get opposite signs, which makes its constant term negative. The
    // earlier tests still hold because they compare absolute values. For example, r1 = 3 and r2 =
    // 5 become -3 and 5, giving x² - 2x - 15.
    if (r1 * r2 > 0) r1 = -r1;
    // A root r gives the factor X - r, so the sign changes: 5 is written x - 5 and -3 is written x
    // + 3.
    const auto F = [&X](int r) { return Ekvation(1, X, {}, static_cast<float>(-r), {}, {}); };
    const auto Fp = [&F](int r) { return Txt("(", F(r), ")"); };
    // Expanding (X - r)(X - s) gives the coefficients -(r + s) and r * s. For r = 5 and s = -8
    // this is x² + 3x - 40.
    const auto polynom = [&X](int r, int s) {
        return Ekvation(1, X, QStringLiteral("²"), static_cast<float>(-(r + s)), X, {}, static_cast<float>(r * s), {},
                        {});
    };
    // The same coefficients as in polynom, followed by an equals sign and 0 for the solution text;
    // the two must be changed together or the equation no longer matches the question.
    const auto ekvation = [&X](int r, int s) {
        return Ekvation(1, X, QStringLiteral("²"), static_cast<float>(-(r + s)), X, {}, static_cast<float>(r * s), {},
                        {}, 0.0f, QStringLiteral("="), {}, 0.0f, {}, {});
    };
    // The common factor from r2 is gone and the factors of r1 and r3 remain. With the roots -3, 5
    // and -8, (x² - 2x - 15)/(x² + 3x - 40) becomes (x + 3)/(x + 8).
    const QString svar = Txt("ÓSvar: #ß", F(r1), "÷", F(r3), "¶#Ò ");
    SkrivUppgift(Nr, Txt("Förenkla uttrycket ", NyRad(), "#ß", polynom(r1, r2), "÷", polynom(r2, r3), "¶#", NyRad()),
                 Txt("(Täljare och nämnare måste faktoriseras. Varken utbrytning, ",
                     "kvadrerings- eller kunjugatregler fungerar. ",
                     "Tä/Nä sätts lika med noll och motsvarande andragradsekv. löses.) ", NyRad(),  //
                     ekvation(r1, r2), " ger rötterna ", r1, " och ", r2, ". ", NyRad(),             //
                     ekvation(r2, r3), " ger rötterna ", r2, " och ", r3, ". ", NyRad(),             //
                     "Bråket kan skrivas ", NyRad(),                                                  //
                     "#ß", Fp(r1), "·", Fp(r2), "÷", Fp(r2), "·", Fp(r3), "¶# ", NyRad(),             //
                     "[Förkorta med #", Fp(r2), "]#", NyRad(), svar),
                 svar, 10, 17);
}

}  // namespace zok
