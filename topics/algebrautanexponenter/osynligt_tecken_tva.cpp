// The hidden multiplication sign with two letters: b·a written ab (22),
// a·4·b written 4ab (23), and the value of Kab for given values (24).

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/txt.h"

namespace zok {

using algebrautanexponenter::AnnanBokstav;
using algebrautanexponenter::Huvudet;

constexpr Uppgiftshuvud kNr22 = Huvudet(60, "Skriv b·a enklare ", 3, "DB",
                                        "ab har ett ´´osynligt´´ gångertecken mellan variablerna. ");

void frmAlgebraUtanExponenter::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    // A from a..k and B from k..z, never both k: A comes first in the alphabet.
    QString B = SlumpaBokstav(QStringLiteral("k"), QStringLiteral("z"), false);
    // B is drawn first and then kept out of A's draw. The two ranges meet only at k, so when B is
    // k, A comes from a to j, and A stands before B in every case.
    QString A = AnnanBokstav(B, QStringLiteral("a"), QStringLiteral("k"));
    // The fixed pair must keep the same order, B after A, because the answer is put together as A
    // then B without any sorting: y·x becomes xy.
    if (Flaggor().VanligaBeteckningar) {
        B = QStringLiteral("y");
        A = QStringLiteral("x");
    }
    const QString svar = Txt("ÓSvar:Ò ", B, "·", A, " = Ó", A, B, "Ò");
    SkrivUppgift(Nr, Txt("Skriv ", B, "·", A, " enklare "),
                 Txt(svar, NyRad(), "[Variablerna (bokstäverna) i bokstavsordning.] "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr23 = Huvudet(60, "Skriv a·4·b enklare ", 4, "DB",
                                        "7ab har ´´osynliga´´ gångertecken mellan ´´symbolerna´´. ");

void frmAlgebraUtanExponenter::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const int K = SlumpaHeltal(2, 9, 0);
    QString P = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
    // Q may be any letter but P, on either side of it in the alphabet, so the order isn't known
    // here and the letters have to be sorted before the answer is written.
    QString Q = AnnanBokstav(P, QStringLiteral("a"), QStringLiteral("z"));
    if (Flaggor().VanligaBeteckningar) {
        // Drawing which letter comes first keeps both orders possible with the fixed pair too, so
        // x·4·y and y·4·x can both be asked.
        const bool xFörst = SH(1, 2) == 1;
        P = xFörst ? QStringLiteral("x") : QStringLiteral("y");
        Q = xFörst ? QStringLiteral("y") : QStringLiteral("x");
    }
    // The number between the letters (form 2) or last (form 3), never first.
    const int form = SlumpaHeltal(2, 3, 0);
    // With P = b, K = 4 and Q = a, form 2 gives b·4·a and form 3 gives b·a·4. The answer to both
    // is 4ab.
    const QString E = form == 2 ? Txt(P, "·", K, "·", Q) : Txt(P, "·", Q, "·", K);
    // The letters in the order of their character codes.
    const QString bokstäver = P < Q ? P + Q : Q + P;
    const QString svar = Txt("ÓSvar:Ò ", E, " = Ó", K, bokstäver, "Ò");
    SkrivUppgift(Nr, Txt("Skriv ", E, " enklare "),
                 Txt(svar, NyRad(), "[Variablerna i bokstavsordning. Koefficienten (talet) först.] "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr24 = Huvudet(60, "Värdet av 2ab om a=3 och b=4? ", 2, "CH",
                                        "Träning på de ´´osynliga´´ gångertecknen i tex 5xy. ");

void frmAlgebraUtanExponenter::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const int K = SlumpaHeltal(2, 5, 0);
    const int V1 = SlumpaHeltal(2, 5, K);
    // The three numbers are all different, so a value in the working can be traced to one symbol.
    // The range 2 to 5 holds four numbers, which leaves two to choose from here. The product lies
    // between 2·3·4 = 24 and 3·4·5 = 60.
    const int V2 = SlumpaHeltal(2, 5, K, V1);
    QString P = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("j"), false);
    // The range starts at P, but P itself is left out, so Q comes later in the alphabet and the
    // term reads in order. P is at most j, so there are letters left to draw.
    QString Q = AnnanBokstav(P, P, QStringLiteral("z"));
    if (Flaggor().VanligaBeteckningar) {
        P = QStringLiteral("x");
        Q = QStringLiteral("y");
    }
    const QString svar = Txt("ÓSvar:Ò ", "#Värdet är Ó", K * V1 * V2, "Ò#", NyRad());
    // The solution first shows the hidden signs and then puts in the values, for example 2ab =
    // 2·a·b = 2·3·4, before the line with the value 24. The short answer is that last line alone.
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av ", K, P, Q, " om #", P, " = ", V1, "# och #", Q, " = ", V2, " #"),
                 Txt("#", K, P, Q, " = ##", K, "·", P, "·", Q, " = ##", K, "·", V1, "·", V2, "Ò#", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
