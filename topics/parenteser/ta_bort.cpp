// Removing parentheses: with plain numbers (1, 2), one parenthesis with a
// minus (3) or plus (4) sign in front, and one of each (5).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/txt.h"

namespace zok {

using parenteser::Bokstav;
using parenteser::Enterm;
using parenteser::Huvudet;
using parenteser::kLF;
using parenteser::SummaUtanNolltermer;

namespace {

// Term with the letter (exponent "1") or without it.
QString F(int k, const QString& L = {}) { return Term(true, k, L, L.isEmpty() ? "0" : "1"); }
// The same for a term that follows another, so its sign is written as an operator. F is for the
// first term of an expression or a parenthesis, N for the later ones.
QString N(int k, const QString& L = {}) { return Term(false, k, L, L.isEmpty() ? "0" : "1"); }

}  // namespace

constexpr Uppgiftshuvud kNr1 =
    Huvudet(60, "Jämför 9+(4-2) med 9+4-2", "32ystYSTEN", 1, "C",
            "Upptäck att parenteser med plus framför kan tas bort utan annan ändring. ");

// Computes the same sum without and with the parenthesis, so that the pupil sees both give M.
void frmParenteser::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int a = SlumpaHeltal(10, 20, 21);
    const int b = SlumpaHeltal(5, 15, 21);
    // c stays below b, so b - c is at least 1 and the parenthesis never becomes zero or negative.
    const int c = SlumpaHeltal(1, b - 1, 21);
    const bool minus = SlumpaHeltal(0, 1, 21) == 1;
    const QString op = minus ? " - " : " + ";
    // One value serves both rows. With a = 12, b = 7, c = 3 and minus, A is 19 - 3 = 16 and B is
    // 12 + 4 = 16.
    const int M = minus ? a + b - c : a + b + c;
    const int bc = minus ? b - c : b + c;
    const QString fråga = Txt("A/ Beräkna ", kLF, "#", a, " + ", b, op, c, "# ", kLF, "B/ Beräkna också ", kLF, "#", a,
                              " + (", b, op, c, ")# ", kLF);
    const QString svar = Txt("ÓSvar:Ò ÓBåda ger svaret ", M, "Ò. ", NyRad());
    const QString lösning =
        Txt("#A/ ", a + b, op, c, " = ", M, "# ", kLF, "#B/ ", a, " + ", bc, " = ", M, "# ", kLF, svar,
            "(En parentes betyder ´´Räkna ut mig först´´. Men om det är plus framför parentesen kan den tas bort. "
            "Svaret blir detsamma även om den inte räknas ut först.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

constexpr Uppgiftshuvud kNr2 = Huvudet(60, "Jfr 12-(7-3),  12-7-3,  12-7+3", "32ystYSTEN", 1, "C",
                                       "Upptäck att resultatet blir detsamma, om man tar bort en parentes med "
                                       "minustecken framför och samtidigt byter tecken i parentesen. ");

// Sets three expressions side by side: A with the parenthesis, B with it merely dropped, and C
// with it dropped and the inner sign changed.
void frmParenteser::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // a is at least 21 while b + c is at most 10 + 9 = 19, so all three results stay positive.
    const int a = SlumpaHeltal(21, 30, 21);
    const int b = SlumpaHeltal(5, 10, 21);
    const int c = SlumpaHeltal(1, b - 1, 21);
    const bool s1 = SlumpaHeltal(0, 1, 21) == 1;
    // op1 is the sign inside the parenthesis and op2 its opposite, used only in C.
    const QString op1 = s1 ? " - " : " + ", op2 = s1 ? " + " : " - ";
    const int bc = s1 ? b - c : b + c;
    // A and C are equal for both signs, while B differs from them by 2c and c is at least 1. With
    // a = 25, b = 7, c = 3 and a minus inside: A = 25 - 4 = 21, B = 18 - 3 = 15, C = 18 + 3 = 21.
    const int A = a - bc;
    const int B = s1 ? a - b - c : a - b + c;
    const int C = s1 ? a - b + c : a - b - c;
    const QString fråga =
        Txt("A/ Beräkna ", kLF, "#", a, " - (", b, op1, c, ") # ", kLF, "B/ Beräkna också ", kLF, "#", a, " - ", b,
            op1, c, " # ", kLF, "C/ Beräkna till slut ", kLF, "#", a, " - ", b, op2, c, " # ", kLF,
            "Jämför dina tre svar. Vilken slutsats kan man dra? ", NyRad());
    // The answer can be a fixed text because A equals C, and B differs, for every draw the ranges
    // allow.
    const QString svar = Txt("ÓSvar:Ò ÓA och C ger samma svar.Ò ", NyRad());
    const QString lösning = Txt("#A/ ", a, " - ", bc, " = ", A, "# ", kLF, "#B/ ", a - b, op1, c, " = ", B, "# ", kLF,
                                "#C/ ", a - b, op2, c, " = ", C, "# ", kLF, svar,
                                "En parentes med ett minustecken framför sig kan tas bort, om man samtidigt ändrar "
                                "tecken inuti parentesen. ");
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 88);
}

namespace {

// One parenthesis with a sign in front (s = -1 minus, 1 plus): the
// question's expression, the row without the parenthesis and the answer.
struct EnParentes {
    // The strings hold no # marks; the callers add them around each part.
    QString uttryck, rad, svar;
};

// Draws a ± (b + c) where the letter sits on one term of the parenthesis and, in forms 1 and 2, on
// a. The term in the parenthesis of the same kind as a is collected with it, and the other is
// carried over with its sign multiplied by s.
EnParentes DraEnParentes(int s) {
    const int f = SlumpaHeltal(1, 4, 5);
    const int a = SlumpaHeltal(10, 20, 21);
    // With b below a and c between -5 and 5 against an a of at least 10, the collected coefficient
    // is always positive. The carried term is not zero either, so the answer needs no handling of
    // vanishing terms.
    const int b = SlumpaHeltal(2, a - 1, 21);
    const int c = SlumpaHeltal(-5, 5, 0);
    const QString L = Bokstav();
    const QString op = s < 0 ? " - (" : " + (";
    switch (f) {
    case 1:
        // Form 1, letter on a and c. With a = 12, b = 3, c = -5, s = -1: 12x - (3 - 5x) becomes
        // 12x - 3 + 5x and then 17x - 3.
        return {Txt(F(a, L), op, F(b), N(c, L), ") "), Txt(F(a, L), N(s * b), N(s * c, L)),
                Txt(F(a + s * c, L), N(s * b))};
    case 2:
        // Form 2, letter on a and b: b joins a, and c is left as the number.
        return {Txt(F(a, L), op, F(b, L), N(c), ") "), Txt(F(a, L), N(s * b, L), N(s * c)),
                Txt(F(a + s * b, L), N(s * c))};
    case 3:
        // Form 3, letter on b alone, so c joins a. With a = 12, b = 4, c = -5, s = -1: 12 - (4x -
        // 5) becomes 17 - 4x.
        return {Txt(F(a), op, F(b, L), N(c), ")"), Txt(F(a), N(s * b, L), N(s * c)), Txt(F(a + s * c), N(s * b, L))};
    default:
        // Form 4, letter on c alone, so b joins a.
        return {Txt(F(a), op, F(b), N(c, L), ")"), Txt(F(a), N(s * b), N(s * c, L)), Txt(F(a + s * b), N(s * c, L))};
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr3 = Huvudet(60, "Förenkla 8 - (2x + 3) ", "3ystYSTEN", 3, "C",
                                       "Förenkling med parentes med minustecken framför. ");

void frmParenteser::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // The -1 must agree with the hint in the solution, which tells the pupil to change the signs.
    const EnParentes p = DraEnParentes(-1);
    const QString svar = Txt("ÓSvar:Ò #Ó", p.svar, "Ò# ");
    SkrivUppgift(Nr, Txt("Förenkla ", NyRad(), " #", p.uttryck, "# "),
                 Txt("[Ta först bort parentesen och ändra tecken i den (minus framför).] ", kLF, "#", p.rad, " #",
                     NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr4 = Huvudet(60, "Förenkla 8 + (2x + 3) ", "3ystYSTEN", 3, "C",
                                       "Förenkling med parentes med plustecken framför. ");

void frmParenteser::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // With s = 1 the row without the parenthesis keeps the signs of b and c, as the hint below
    // says.
    const EnParentes p = DraEnParentes(1);
    SkrivUppgift(Nr, Txt("Förenkla ", NyRad(), " #", p.uttryck, "# "),
                 Txt("[Ta först bort parentesen utan att ändra några tecken i den (plus framför).] ", kLF, "#",
                     p.rad, "#", NyRad(), "Svar. #Ó", p.svar, "Ò# "),
                 Txt("#ÓSvar. ", p.svar, "Ò# "), 2, 11);
}

constexpr Uppgiftshuvud kNr5 = Huvudet(60, "Förenkla 8-(2x+3)+(4-2x) ", "3ystYSTEN", 5, "C",
                                       "Förenkling med en parentes med minus framför och en med plus framför. "
                                       "Kända termer och termer med en variabel. ");

// Draws a ± (b + c) ∓ (d + e), removes both parentheses in one row and then collects letter terms
// and numbers separately.
void frmParenteser::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString L = Bokstav();
    const int f = SlumpaHeltal(1, 8, 9);
    const int a = SlumpaHeltal(1, 10, 31);
    const int b = SlumpaHeltal(1, 10, 11);
    // c and e may be negative, as they come second in their parentheses. b and d come first and
    // are drawn positive.
    const int c = SlumpaHeltal(-5, 5, 0);
    const int d = SlumpaHeltal(1, 10, 11);
    const int e = SlumpaHeltal(-5, 5, 0);
    // Which terms carry the letter: forms 1, 2 (a, b, e), 3, 4 (a, c, d),
    // 5, 6 (c, d), 7, 8 (b, e).
    const int grupp = (f + 1) / 2;
    // b and c never carry the letter together. d follows c and e follows b, so each parenthesis
    // holds one letter term and one number, in opposite order.
    const bool la = grupp <= 2, lb = grupp == 1 || grupp == 4, lc = grupp == 2 || grupp == 3;
    const QString E1 = la ? "1" : "0", E2 = lb ? "1" : "0", E3 = lc ? "1" : "0", E4 = E3, E5 = E2;
    const bool udda = f % 2 == 1;
    const QString op1 = udda ? " + " : " - ", op2 = udda ? " - " : " + ";
    // The parentheses always have opposite signs in front: odd forms add the first and subtract
    // the second, even forms the reverse.
    const int s1 = udda ? 1 : -1, s2 = -s1;
    const QString fråga = Txt("Förenkla ", kLF, "#", Term(true, a, L, E1), op1, "(", Term(true, b, L, E2),
                              Term(false, c, L, E3), ")", op2, "(", Term(true, d, L, E4), Term(false, e, L, E5), ")# ");
    // Each term is multiplied by the sign before its parenthesis. Form 2 with a = 8, b = 2, c = 3,
    // d = 4, e = -2 turns 8x - (2x + 3) + (4 - 2x) into 8x - 2x - 3 + 4 - 2x.
    const QString R = Txt("#", Term(true, a, L, E1), Term(false, s1 * b, L, E2), Term(false, s1 * c, L, E3),
                          Term(false, s2 * d, L, E4), Term(false, s2 * e, L, E5), "# ");
    // a's kind collects with b and e (forms 1, 2, 5, 6) or with c and d.
    const bool medBE = grupp == 1 || grupp == 3;
    // P collects the terms of a's kind and Q the other kind. In the example for form 2, P = 8 - 2
    // - 2 = 4 and Q = -3 + 4 = 1, giving 4x + 1.
    const int P = medBE ? a + s1 * b + s2 * e : a + s1 * c + s2 * d;
    const int Q = medBE ? s1 * c + s2 * d : s1 * b + s2 * e;
    // Unlike in 3 and 4, a sum can vanish here: a = 3, b = 5, e = 2 in form 2 gives P = 3 - 5 + 2
    // = 0. That term is then left out and Q is written as the first term.
    const QString A = SummaUtanNolltermer({{P, L, E1}, {Q, L, medBE ? E3 : E2}});
    const QString svar = parenteser::Svarsrad(A);
    // The two tests on f are complementary, so R is written exactly once, before NyRad in form 1
    // and after it in the others.
    const QString lösning = Txt("(Tag först bort parenteserna. Kontrollera att tecknen blir rätt.) ", kLF,
                                f == 1 ? R : QString(), NyRad(), f == 1 ? QString() : R, kLF, "(Räkna ihop ", L,
                                "-termerna för sig och kända talen för sig.) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 11);
}

}  // namespace zok
