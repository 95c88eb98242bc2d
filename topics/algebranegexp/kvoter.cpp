// Quotients of powers of one base with negative exponents: the quotient
// law confirmed on a number, the quotient of two powers of a letter, and
// the quotient of two products of powers of two letters.

#include "topics/algebranegexp/algebranegexp.h"
#include "topics/algebranegexp/algebranegexp_intern.h"

#include "core/falt.h"

#include <array>

namespace zok {

using algebranegexp::EnklastePotens;
using algebranegexp::EttGenom;
using algebranegexp::Huvudet;
using algebranegexp::Svarsrad;

namespace {

// What follows the power b^r at the end of a chain: its value when r is
// 1, 0 or negative.
QString Värdesvans(const QString& b, int r) {
    // Above 1 the tail stays empty, because the power already written is the final form.
    if (r > 1) return {};
    if (r == 1) return Txt(" = ", b);
    if (r == 0) return QStringLiteral(" = 1");
    // With r = -1 the bare base goes under the bar, so the tail reads 1/b and not 1/b^1. With r =
    // -3 it reads 1/b^3.
    return Txt(" = ", EttGenom(r == -1 ? b : Upphöjt(b, -r)));
}

}  // namespace

constexpr Uppgiftshuvud kNr13 =
    Huvudet("Bekräfta a^m/a^n=a^(m-n)  för neg exp ", 7, "RM",
            "Uppgiften är att med ett givet exempel visa att #ßa^m»÷a^n»¶ = a^m-n»# ger rätt svar även med en eller "
            "båda exponenterna negativa. ",
            "Bekräfta ßa^m» ÷ a^n»¶ = a^m-n» för neg. exp. ");

// Computes one quotient twice, by the law in regel and by rewriting with positive exponents in
// omskrivning, and both chains end in the same value. v picks the signs: 1 makes the first
// exponent negative, 2 the second, 3 both.
void frmAlgebraNegExp::Nr13(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr13)) return;
    const int p = SH(2, 9);
    const int q = SH(2, 9);
    const int b = SH(2, 9, p, q);
    const int v = SH(1, 3);
    const int e1 = v == 2 ? p : -p;
    const int e2 = v == 1 ? q : -q;
    // v = 1 gives -(p + q) and v = 2 gives p + q, so their size is at least 4. Only v = 3 gives q
    // - p, which can be 0, 1 or -1, and so only that case needs Värdesvans.
    const int r = e1 - e2;
    const QString B = Txt(b);
    // Takes a number or a text, so one helper writes both the worked-out exponent and the sum
    // still to be done, such as -3-4.
    const auto P = [b](const TextEllerTal& e) { return Upphöjt(b, e); };

    const QString positiv = v == 1   ? Txt(EttGenom(P(p)), " / ", P(q))
                            : v == 2 ? Txt(P(p), " / ", EttGenom(P(q)))
                                     : Txt(EttGenom(P(p)), " / ", EttGenom(P(q)));
    QString regel, omskrivning;
    // Both strings end in the # that closes the one svar opens ahead of them. The ## inside a
    // chain closes one unit and opens the next.
    switch (v) {
    case 1:
        regel = Txt(P(Txt(e1, "-", q)), " = ", P(r), " = ", EttGenom(P(p + q)), "#", NyRad());
        // With b = 5, p = 3, q = 4: 1/5^3 / 5^4/1 = 1·1/(5^3·5^4) = 1/5^7, matching 5^(-3-4) =
        // 5^-7 in regel.
        omskrivning = Txt(EttGenom(P(p)), " / ", Bråk(P(q), 1), " = ", Bråk("1 · 1", Txt(P(p), " · ", P(q))), " = ",
                          "##", EttGenom(P(p + q)), "# ", NyRad());
        break;
    case 2:
        regel = Txt(P(Txt(p, "-(-", q, ")")), " = ", P(Txt(p, "+", q)), " = ", P(r), "#", NyRad());
        // Dividing by 1/b^q becomes multiplying by b^q/1. With b = 5, p = 3, q = 4 the chain ends
        // in 5^(3+4)/1 = 5^7.
        omskrivning = Txt(Bråk(P(p), 1), " / ", EttGenom(P(q)), " = ", Bråk(P(p), 1), " · ", Bråk(P(q), 1), " = ", "##",
                          Bråk(Txt(P(p), " · ", P(q)), " 1 · 1 "), " = ", Bråk(P(Txt(p, " + ", q)), 1), " = ", P(p + q),
                          "# ", NyRad());
        break;
    default:
        regel = Txt(P(Txt(e1, " - (-", q, ")")), " = ##", P(Txt(e1, "+", q)), " = ", P(r), Värdesvans(B, r), " # ",
                    NyRad());
        // Starts with the division already turned into a multiplication. With p = 5, q = 3:
        // b^3/b^5 = b^(3-5) = b^-2 = 1/b^2. Equal p and q end in b^0 = 1.
        omskrivning =
            Txt(EttGenom(P(p)), " · ", Bråk(P(q), 1), " = ", Bråk(Txt("1 · ", P(q)), Txt(P(p), " · ", 1)), " = ", "##",
                Bråk(P(q), P(p)), " = ", P(Txt(q, "-", p)), " = ", P(r), Värdesvans(B, r), "  ", "# ", NyRad());
        break;
    }
    const QString fråga = Txt(algebranegexp::kPositivaExponenter, "Visa att potenslagen #", Upphöjt("a", "m"), " / ",
                              Upphöjt("a", "n"), " = ", Upphöjt("a", "m-n"), "# ger rätt svar på #divisionen #", P(e1),
                              " / ", P(e2), "#", algebranegexp::Avslutning(v));
    const QString svar = Txt("Potenslagen #a^m»/a^n» = a^m-n»# ger ", NyRad(),       //
                             "#", P(e1), " / ", P(e2), " = ", regel,                 //
                             "Enligt definition kan divisionen #skrivas ", positiv,  //
                             "# dvs med bara positiva exponenter. ", NyRad(),        //
                             "#", positiv, " = ", omskrivning,                       //
                             "Båda ger samma svar. ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(svar, NyRad()), svar, 6, 17);
}

constexpr Uppgiftshuvud kNr14 =
    Huvudet("Dividera x^8 / x^-5 ", 5, "CD", "Division mellan två potenser. En eller båda har negativ exponent. ",
            "Dividera ßx^8»÷x^-5»¶");

// Uses the sign patterns of Nr13 on a letter, but p and q may be 1 here.
void frmAlgebraNegExp::Nr14(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr14)) return;
    const QString L = algebranegexp::VanligEllerDragen(SlumpaHeltal(112, 121, 2));
    const int p = SH(1, 9);
    const int q = SH(1, 9);
    const int v = SH(1, 3);
    const int e1 = v == 2 ? p : -p;
    const int e2 = v == 1 ? q : -q;
    const int r = e1 - e2;
    const QString kvot = Bråk(Upphöjt(L, e1), Upphöjt(L, e2));

    // Subtracting a negative exponent takes two steps: p = 5, q = 3 and v = 3 give -5-(-3) and
    // then -5+3. With v = 1 the subtraction is already plain.
    const QString steg =
        v == 1 ? Txt(L, "^", e1, "-", q, "»") : Txt(L, "^", e1, "-(", e2, ")", "»", " = ##", L, "^", e1, "+", q, "»");
    const QString svans = r == 0 ? QStringLiteral(" = 1 ") : Värdesvans(L, r);
    QString svar;
    // A negative result is answered in two forms, x^-2 followed by 1/x^2 in parentheses. The case
    // -1 is separate so that the fraction holds x and not x^1.
    if (r >= 0)
        svar = EnklastePotens(L, r);
    else if (r == -1)
        svar = Txt(Upphöjt(L, -1), " ( ", EttGenom(L), " )");
    else
        svar = Txt(Upphöjt(L, r), " ( ", EttGenom(Upphöjt(L, -r)), " ) ");
    const QString A = Svarsrad(svar);
    SkrivUppgift(Nr, Txt("Dividera ", kvot, " ", NyRad()),
                 Txt("#( ", kvot, " = ", steg, " = ", Upphöjt(L, r), svans, ")# ", NyRad(), A), A, 1, 11);
}

constexpr Uppgiftshuvud kNr15 = Huvudet("Dividera  [a^(-3)·b^4] / [a^(-7)·b^-5] ", 6, "C",
                                        "Täljare och nämnare är produkter mellan två potenser med samma baser. Minst "
                                        "två negativa exponenter. ",
                                        "Dividera  ßa^-3» · b^4»÷a^-7» · b^-5»¶ ");

void frmAlgebraNegExp::Nr15(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr15)) return;
    // The second letter has the code after this one, so the pairs stay within a to e or p to z.
    // The draw happens even when the usual letters x and y replace the result.
    const int kod = SH(1, 2) == 1 ? SlumpaHeltal(97, 100, 2) : SlumpaHeltal(112, 121, 2);
    const bool vanliga = Flaggor().VanligaBeteckningar;
    const QString L1 = vanliga ? QStringLiteral("x") : ChrS(kod);
    const QString L2 = vanliga ? QStringLiteral("y") : ChrS(kod + 1);
    Fält<int, 1, 4> e;
    // Slots 1 and 2 are the numerator's exponents and 3 and 4 the denominator's. L1 owns 1 and 3,
    // L2 owns 2 and 4.
    for (int i = 1; i <= 4; ++i) e[i] = SH(1, 9);
    // Which exponents the sign pattern makes negative, as digits.
    static constexpr std::array<const char*, 9> kNegativa{"34", "23", "234", "14", "12", "124", "134", "123", "1234"};
    // Each digit is an index into e, and "234" negates e[2], e[3] and e[4]. A digit repeated in a
    // pattern would flip the sign back. Every pattern gives both letters at least one negative
    // exponent, which is why "13" and "24" are absent.
    for (const char* c = kNegativa.at(static_cast<std::size_t>(SH(1, 9) - 1)); *c; ++c) e[*c - '0'] = -e[*c - '0'];
    const int r1 = e[1] - e[3];
    const int r2 = e[2] - e[4];
    // Hides an exponent of 1, as the question should look. The chain below brings it back as a
    // step of its own when one was drawn.
    const auto del = [](const QString& L, int x) { return x == 1 ? L : Upphöjt(L, x); };

    // The fraction is a unit of its own: as a plain word it would be
    // measured by its characters and cut in pieces on a narrow row.
    const QString fråga = Txt("Dividera #", Bråk(Txt(del(L1, e[1]), del(L2, e[2])), Txt(del(L1, e[3]), del(L2, e[4]))),
                              "# ", NyRad(), " ", NyRad());
    QString kedja = Txt("#", Bråk(del(L1, e[1]), del(L1, e[3])), " · ", Bråk(del(L2, e[2]), del(L2, e[4])));
    if (e[1] == 1 || e[2] == 1 || e[3] == 1 || e[4] == 1)
        kedja +=
            Txt(" = ##", Bråk(Upphöjt(L1, e[1]), Upphöjt(L1, e[3])), " · ", Bråk(Upphöjt(L2, e[2]), Upphöjt(L2, e[4])));
    // For x = -7 D writes -(-7) and Dprim writes +7. For a positive x both write the same, so the
    // Dprim step is added only when a denominator exponent is negative.
    const auto D = [](int x) { return x < 0 ? Txt("-(", x, ")") : Txt("-", x); };
    const auto Dprim = [](int x) { return x < 0 ? Txt("+", -x) : Txt("-", x); };
    kedja += Txt(" = ##", L1, "^", e[1], D(e[3]), "»", " · ", L2, "^", e[2], D(e[4]), "»");
    if (e[3] < 0 || e[4] < 0)
        kedja += Txt(" = ##", L1, "^", e[1], Dprim(e[3]), "»", " · ", L2, "^", e[2], Dprim(e[4]), "»");
    kedja += Txt(" = ##", Upphöjt(L1, r1), " · ", Upphöjt(L2, r2));
    if (r1 == 0 || r1 == 1 || r2 == 0 || r2 == 1)
        kedja += Txt(" = ##", EnklastePotens(L1, r1), " · ", EnklastePotens(L2, r2));
    // A factor with exponent 0 is worth 1 and drops out, leaving the other letter's power alone.
    if (r1 == 0 || r2 == 0) kedja += Txt(" = ## ", r1 == 0 ? EnklastePotens(L2, r2) : EnklastePotens(L1, r1));
    // Closes the parenthesis that the solution text opens before kedja.
    kedja += Txt(" )# ", NyRad());

    QString svar;
    if (r1 != 0) svar += EnklastePotens(L1, r1);
    if (r2 != 0) svar += EnklastePotens(L2, r2);
    // Both exponents 0 leave nothing to write, and the quotient is then 1.
    if (svar.isEmpty()) svar = QStringLiteral("1");
    const QString A = Txt("#ÓSvar: ", svar, "Ò# ");
    SkrivUppgift(Nr, fråga, Txt("(Uttrycket kan erhållas från t.ex. multiplikationen ", NyRad(), kedja, A), A, 0, 19);
}

}  // namespace zok
