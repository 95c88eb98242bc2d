// A fraction of a variable as one fraction (19) and without the fraction
// line (20); dividing fractions of letters only (21), with the same letter
// in both numerators (22), with numbers and letters that cancel (23) and
// with the letter squared (38); power quotients of one letter (24, 25).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

#include "core/markup.h"
#include "core/taltillord.h"

namespace zok {

using namespace rationellalgebra;

namespace {

constexpr Uppgiftshuvud kNr19 = Huvudet(70, "Skriv två tredjedels x  som ett bråk", "E3tSYTN", 4, "CD",
                                        "En variabel med en rationell koefficient skall skrivas i bråkform. ",
                                        "Skriv  ß2÷3¶x  som ett bråk");
// The methods for types 19 to 25 and 38 each write the whole chain of steps as strings; nothing is
// simplified symbolically. A change to how the numbers or letters are drawn must therefore be
// followed through every intermediate string as well as the answer.
constexpr Uppgiftshuvud kNr20 =
    Huvudet(70, "Skriv  2x/5  utan bråkstreck ", "E3tSYTN", 6, "C",
            "Variabel med koefficient i täljaren. Tal i nämnaren. Kan omvandlas till variabeln med kofficient i "
            "decimalform. ",
            "Skriv  ß2x÷5¶  utan bråkstreck ");
constexpr Uppgiftshuvud kNr21 = Huvudet(70, "Dividera  a/b med c/d ", "E3tSYTN", 3, "CD",
                                        "Division mellan två bråk med enbart variabler. Liksom vid tal skall andra "
                                        "bråket inverteras. Kvoten kan inte förkortas. ",
                                        "Dividera  ßa÷b¶ / ßc÷d¶ ");
constexpr Uppgiftshuvud kNr22 = Huvudet(60, "Dividera  a/3 med a/5 ", "E3tSYTN", 4, "C",
                                        "Division mellan två bråk. Båda med en (samma) variabel i täljaren och tal i "
                                        "nämnaren. Kvoten kan förkortas. ",
                                        "Dividera  ßa÷3¶ / ßa÷5¶ ");
constexpr Uppgiftshuvud kNr23 = Huvudet(70, "Dividera  9a/bc med 6a/b", "E3tSYTN", 5, "C",
                                        "Division mellan två bråk med både tal och variabler. Kvoten kan förkortas "
                                        "med både tal och variabler. ",
                                        "Dividera  ß9a÷bc¶ / ß6a÷b¶ ");
constexpr Uppgiftshuvud kNr38 = Huvudet(
    70, "Dividera  a/3 med 4/a ", "E3tSYTN", 4, "C",
    "Division mellan två bråk. Ena med tal andra med variabel i nämnaren. Tvärt om i täljarna. ",
    "Dividera  ßa÷3¶ med ß4÷a¶ ");
constexpr Uppgiftshuvud kNr24 = Huvudet(60, "Förenkla  a³/a² ", "E3tSYTN", 2, "CD",
                                        "Svaret alltid en potens med positiv exponent. Regeln för division mellan "
                                        "potenser med samma bas finns i facit. ",
                                        "Förenkla  ßa³÷a²¶  ");
constexpr Uppgiftshuvud kNr25 = Huvudet(
    70, "Förenkla  a³/a ", "E3tSYTN", 2, "CD",
    "Variabel med positiv exponent i täljaren och samma variabel utan exponent i nämnaren. #(x = ´´x upphöjt i 1´´).# ",
    "Förenkla  ßa³÷a¶ ");

// One of a, b, c, x, y, z; x when only the usual letters are wanted.
QString SexBokstäver() {
    // The upper bound in SH must equal the number of letters here, because the draw minus 1 is the
    // index, 0 to 5.
    static const char* const bokstäver[] = {"a", "b", "c", "x", "y", "z"};
    return Vanlig(QString::fromUtf8(bokstäver[SH(1, 6) - 1]));
}

// Two letters side by side in alphabetical order.
QString IOrdning(const QString& a, const QString& b) { return a < b ? a + b : b + a; }

// "·" + L written n times.
QString Gånger(const QString& L, int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QStringLiteral("·") + L;
    return s;
}

}  // namespace

void frmRationellAlgebra::Nr19(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr19)) return;
    const QString v = SexBokstäver();
    int t = 0, n = 0;
    do {
        t = SH(2, 7);
        n = SH(3, 13, 5);
    } while (!Primtal(n) || t >= n);
    // S1 gives the variable the denominator 1 and S2 multiplies straight across: 2/3 · x/1 = 2 ·
    // x/3 · 1, which A then shortens to 2x/3.
    const QString S1 = Txt("ß", t, "÷", n, "¶ · ß", v, "÷1¶ ");
    const QString S2 = Txt("ß", t, " · ", v, "÷", n, " · 1¶ ");
    const QString A = Txt("ß", t, v, "÷", n, "¶ ");
    const QString svar = Txt("#ÓSvar: ", A, "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Skriv #", "ß", t, "÷", n, "¶", v, " ", "(", TalTillText(t, true), " ", DelarText(n, true), "s ",
                     v, ")# som ett bråk. ", NyRad()),
                 Txt("[Mellan ", v, " och bråket (som är koefficienten på ", v,
                     ") finns ett ´´osynligt gångertecken´´. Variabel utan nämnare har ´´osynliga nämnaren 1´´.] ",
                     NyRad(), "#", S1, " = ", S2, "#", NyRad(), svar),
                 svar, 0, 19);
}

void frmRationellAlgebra::Nr20(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr20)) return;
    const QString v = SexBokstäver();
    // Every denominator divides 100, so c/n is exact with at most two decimals, the number asked
    // for from TalTillSträng below. A new entry such as 8 would break this, since 3/8 is 0.375.
    // The bound of 5 in the index draw follows the length of the list.
    static constexpr int nämnare[] = {4, 5, 10, 20, 25};
    const int n = nämnare[SH(1, 5) - 1];
    int c = 0;
    // Starting at 2 avoids a coefficient of 1 and stopping at n - 1 keeps the value below 1. With
    // n = 4 the only c that passes is 3, since 2 shares a factor with 4.
    do c = SH(2, n - 1);
    while (SGF(c, n) != 1);
    const QString F = Bråk(Txt(c, v), n);
    const QString P1 = Bråk(c, n);
    const QString P2 = Bråk(v, 1);
    // The cast comes before the division; two integers would give 0 here because c is less than n.
    // With c = 7 and n = 20 the text is the decimal form of 0.35.
    const QString D = TalTillSträng(static_cast<double>(c) / n, 2, false);
    const QString svar = Txt("#ÓSvar: ", D, v, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", F, " utan att använda bråkstreck. "),
                 Txt("(Uttrycket fås tex om man multiplicerar #", P1, " · ", P2, " )# ", NyRad(), "#", F, " = ", P1,
                     " · ", P2, " = ", D, v, " ", "# ", NyRad(), svar),
                 svar, 1, 11);
}

void frmRationellAlgebra::Nr21(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr21)) return;
    const auto L = Bokstavsgrupp({"abcd", "xyzw", "mnpq", "fghk"}, 4, 2, false);
    const QString F1 = Bråk(L[0], L[1]);
    const QString F2 = Bråk(L[2], L[3]);
    // Inverting the second fraction pairs L[0] with L[3] above the line and L[1] with L[2] below
    // it. For a/b divided by c/d this is a · d/b · c, and A is the same fraction with the dots
    // removed and each pair sorted, ad/bc.
    const QString P = Bråk(Txt(L[0], " · ", L[3]), Txt(L[1], " · ", L[2]));
    const QString A = Bråk(IOrdning(L[0], L[3]), IOrdning(L[1], L[2]));
    const QString svar = Txt("#ÓSvar: #", A, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ", F1, " / ", F2, " ", NyRad()),
                 Txt("[Vid division skall (liksom vid räkning med tal) andra bråket ´´inverteras´´ (vändas "
                     "uppochned) och bråken i stället multipliceras.] ",
                     NyRad(), "#", F1, " / ", F2, " = ", P, " = ", A, "# ", NyRad(), svar,
                     "(Variablerna i bokstavsordning.) ", NyRad()),
                 svar, 1, 19);
}

void frmRationellAlgebra::Nr22(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr22)) return;
    const QString v = EnBokstav();
    int N1 = 0, N2 = 0;
    do {
        N1 = SH(2, 13);
        N2 = SH(2, 13, N1);
    } while (SGF(N1, N2) != 1);
    const QString F1 = Txt("ß", v, "÷", N1, "¶");
    const QString F2 = Txt("ß", v, "÷", N2, "¶");
    // The letter stands in both numerators, so after the inversion it appears above and below the
    // line. S1 shows it, S2 has 1 in its places and S3 is the bare number fraction: a/3 divided by
    // a/5 goes by a · 5/3 · a and 1 · 5/3 · 1 to 5/3.
    const QString S1 = Txt("ß", v, " · ", N2, "÷", N1, " · ", v, "¶");
    const QString S2 = Txt("ß1 · ", N2, "÷", N1, " · 1¶");
    const QString S3 = TillBråk(0, N2, N1, false, true, false, false);
    const QString M = TillBråk(0, N2, N1, true, true, false, false);
    QString R = Txt("ÓSvar: #", M);
    // A decimal form is added only when two decimals express the quotient exactly. N2 = 3 and N1 =
    // 4 gives 300 % 4 = 0, so 0.75 is shown; N2 = 5 and N1 = 3 leaves 2, and the fraction stands
    // alone. R is closed on the next line, so this must come before it.
    if (100 * N2 % N1 == 0) R += Txt(" ( ", TalTillSträng(static_cast<double>(N2) / N1, 2, false), " ) ");
    R += Txt("#Ò ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ", F1, " / ", F2, "# ", NyRad()),
                 Txt("[Nämnaren inverteras (vänds uppochned). Bråken multipliceras. Förkorta med ", v, ".] ",
                     NyRad(), "#", F1, " / ", F2, " = ", S1, " = ", S2, " = ", S3, "#", NyRad(), R),
                 R, 2, 11);
}

void frmRationellAlgebra::Nr23(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr23)) return;
    auto L = Bokstavsgrupp({"abc", "xyz", "fgh", "mnp"}, 3, 2, false);
    int N1 = 0, N2 = 0;
    do {
        N1 = SH(2, 7);
        N2 = SH(2, 7);
    } while (SGF(N1, N2) != 1);
    const int k = SH(2, 6);
    const int u = SH(1, 2);
    // The two letters are put in alphabetical order before m and r are picked from them. Sorting
    // later would leave the product in the first denominator out of step with the steps that
    // follow.
    if (L[2] < L[1]) std::swap(L[1], L[2]);
    // The letter m is the denominator of the second fraction and cancels; r is the one left in the
    // answer. With N1 = 3, N2 = 2, k = 3, letters a, b, c and u = 1, the task is 9a/bc divided by
    // 6a/b, m is b, r is c and the answer is 3/2c.
    const QString m = u == 1 ? L[1] : L[2];
    const QString r = u == 1 ? L[2] : L[1];
    const QString F1 = Bråk(Txt(N1 * k, L[0]), Txt(L[1], L[2]));
    const QString F2 = Bråk(Txt(N2 * k, L[0]), m);
    const QString S1 = Bråk(Txt(N1 * k, " · ", L[0], " · ", m), Txt(L[1], " · ", L[2], " · ", N2 * k, " · ", L[0]));
    // The 1 must stand where the cancelled letter stood in S1, so the order depends on u: 1 · c ·
    // 2 · 1 when b cancels, b · 1 · 2 · 1 when c does.
    const QString D = u == 1 ? Txt("1 · ", L[2], " · ", N2, " ·  1") : Txt(L[1], " · 1 · ", N2, " ·  1");
    const QString S2 = Bråk(Txt(N1, " ·  1  ·  1"), D);
    const QString A = Bråk(N1, Txt(N2, r));
    const QString svar = Txt("#ÓSvar: ", A, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ", F1, " / ", F2, "# ", NyRad()),
                 Txt("[Invertera andra bråket (vänd det uppochned) och multiplicera bråken. Förkorta med ", k,
                     ", med ", L[0], " och med ", m, ".] ", NyRad(), "#", F1, " / ", F2, " = ", S1, " = # # ", S2,
                     " = ", A, "# ", NyRad(), svar),
                 svar, 4, 18);
}

void frmRationellAlgebra::Nr38(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr38)) return;
    const QString v = EnBokstav();
    int N1 = 0, N2 = 0;
    do {
        N1 = SH(2, 9);
        N2 = SH(2, 9, N1);
    } while (SGF(N2, N1) != 1 || N1 >= N2);
    // This choice decides which fraction comes first, and E, S1 and A must all follow it. With N1
    // = 3 and N2 = 4, a/4 divided by 3/a gives a²/12, and the reverse order gives 12/a².
    const bool först = SH(1, 2) == 1;
    const QString E =
        först ? Txt("ß", v, "÷", N2, "¶ / ß", N1, "÷", v, "¶") : Txt("ß", N1, "÷", v, "¶ / ß", v, "÷", N2, "¶");
    const QString S1 =
        först ? Txt("ß", v, " · ", v, "÷", N2, " · ", N1, "¶") : Txt("ß", N1, " · ", N2, "÷", v, " · ", v, "¶");
    const QString A = först ? Txt("ß", v, "^2»", "÷", N1 * N2, "¶") : Txt("ß", N1 * N2, "÷", v, "^2»", "¶");
    const QString svar = Txt("ÓSvar: #", A, "#Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Dividera #", E, "# till ett bråk.  "),
                 Txt("#", E, "# = #", S1, "# = #", A, "# ", NyRad(), svar,
                     "(Andra bråket skall ´´inverteras = vändas uppochned´´.) ", NyRad()),
                 svar, 2, 11);
}

void frmRationellAlgebra::Nr24(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr24)) return;
    const QString L = EnBokstav();
    const int P = SlumpaHeltal(4, 8, 0);
    // The upper limit P - 2 leaves an exponent of at least 2 in the answer, and the lower limit 2
    // leaves at least two factors in the denominator. Every repeat count passed to Gånger below is
    // therefore at least 1.
    const int Q = SlumpaHeltal(2, P - 2, 0);
    const QString svar = Txt("ÓSvar:  #Ó", L, "^", P - Q, "»Ò# ", NyRad());
    // The solution writes P factors over Q factors and then replaces Q factors on each side by 1.
    // With P = 5 and Q = 2, a·a·a·a·a/a·a becomes a·a·a·1·1/1·1, and the answer is a to the power
    // 3.
    SkrivUppgift(Nr, Txt("Förenkla ", "# ß", L, "^", P, "»÷", L, "^", Q, "» ¶ #", " där #", L, " ¥ 0# "),
                 Txt("(Faktorisera till ", "#ß", L, Gånger(L, P - 1), "÷", L, Gånger(L, Q - 1), "¶ # ",
                     " som kan förkortas med ", L, " ", TalTillText(Q), " gånger till ",  //
                     "#ß", L, Gånger(L, P - Q - 1), Gånger(QStringLiteral("1"), Q), "÷1",
                     Gånger(QStringLiteral("1"), Q - 1), "¶)#", NyRad(),  //
                     svar, NyRad(),
                     "(Svaret blir rätt, om man tar exponenten i täljaren minus exponenten i nämnaren. ", NyRad(),
                     "Kan skrivas som en formel, ´´potensräkningslag´´ ", NyRad(), " # ßa^m»÷a^n»¶ = ", "a^m-n»)# ",
                     NyRad()),
                 svar, 0, 17);
}

void frmRationellAlgebra::Nr25(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr25)) return;
    const QString L = EnBokstav();
    // From 3 upwards, the exponent P - 1 in the answer is at least 2, so an exponent of 1 never
    // has to be written there.
    const int P = SH(3, 13);
    const QString F1 = Bråk(Txt(L, "^", P, "»"), L);
    const QString F2 = Bråk(Txt(L, "^", P, "»"), Txt(L, "^1»"));
    // E1 keeps the subtraction unevaluated inside the exponent and E2 holds its result: for P = 5
    // the solution shows the exponent 5-1 and then 4. F2 comes before them to show where the 1
    // comes from, the unwritten exponent of the denominator.
    const QString E1 = Txt(L, "^", P, "-1»");
    const QString E2 = Txt(L, "^", P - 1, "»");
    const QString svar = Txt("#ÓSvar: ", E2, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Förenkla ", F1, "# ", NyRad()),
                 Txt("#( ", F1, " = ", F2, " = ", E1, " = ", E2, " )# ", NyRad(), svar), svar, 2, 11);
}

}  // namespace zok
