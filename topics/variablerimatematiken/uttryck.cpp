// Topic 63's types 9-11: what x and x ± d kronor tell, what m·x tells in
// ten situations, and expressions for k times as many and k more or fewer.

#include "topics/variablerimatematiken/variablerimatematiken.h"
#include "topics/variablerimatematiken/variabler_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace variabler;

namespace {

// The three headers share difficulty 3 and type "B"; only heading and description differ, and the
// rest comes from Huvud111. The numbers in these texts are examples, not the ranges the methods
// draw from.
constexpr Uppgiftshuvud kNr9 = Huvud111("Förklara betyd. av (x +/- 7) jfrt med x ", 3, "B",
                                        "I ett exempel beskrivs att två belopp (kr) är x resp x plus eller minus ett "
                                        "heltal. Uppgiften är att i text förklara vad detta ´´berättar´´. ");
constexpr Uppgiftshuvud kNr10 = Huvud111("Förklara betydelsen av 7x jfrt med x ", 3, "B",
                                         "I ett exempel beskrivs att två värden är x resp 3x. Uppgiften är att i "
                                         "text förklara vad detta ´´berättar´´. ");
constexpr Uppgiftshuvud kNr11 = Huvud111("Skriv 4 ggr och 4 fler/färre än x ", 3, "B",
                                         "Givet att ett antal av något kallas tex y st. Uppgift: Skriv dels 5 gånger "
                                         "fler och dels 5 fler/färre  än y. ");

// Three people of a story: their numbers, sexes and names, the names all
// different.
struct Tre {
    // Person numbers 1 to 21, all different. NamngeTre may replace the second and third, so they
    // are final only after naming.
    int i[3] = {};
    // 1 is a woman and 0 a man; naming never changes these.
    int g[3] = {};
    QString namn[3];
};
// Draws numbers and sexes only. The names stay empty until NamngeTre has run on the result.
Tre DraTre() {
    Tre t;
    t.i[0] = SH(1, 21);
    // The arguments after the range are values the draw must avoid, which keeps the three numbers
    // apart.
    t.i[1] = SH(1, 21, t.i[0]);
    t.i[2] = SH(1, 21, t.i[0], t.i[1]);
    for (int& g : t.g) g = SH(0, 1);
    return t;
}
// Names the people in order, since each name is checked against those already given: the first is
// taken as it comes, the second must differ from the first, and the third from both. Different
// numbers alone do not ensure different names.
void NamngeTre(Tre& t) {
    t.namn[0] = Namn(t.i[0], t.g[0] == 1);
    // The third person's number is avoided too, although that person has no name yet, so a redraw
    // here cannot take a number already reserved.
    t.namn[1] = EgetNamn(t.i[1], t.g[1], t.namn[0], QString(), t.i[0], t.i[2]);
    t.namn[2] = EgetNamn(t.i[2], t.g[2], t.namn[0], t.namn[1], t.i[0], t.i[1]);
}

// The possessive ending of a name: none after "s" or "x".
QString Genitiv(const QString& namn) {
    // Positions count from 1, so the size is the position of the last character. Only a lower-case
    // "s" or "x" suppresses the ending.
    const QString sist = TeckenPå(namn, namn.size());
    return sist == QLatin1String("s") || sist == QLatin1String("x") ? QString() : QStringLiteral("s");
}

}  // namespace

// C tells the story, A has the unknown amount and B has it plus or minus d. With the letter x and
// d = -7 the exercise shows "(x - 7) kr" for B, and the answer says that B has 7 kr less than A.
void frmVariablerIMatematiken::Nr9(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends here, before anything is drawn or any exercise is
    // written.
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString L = Variabel();
    Tre t = DraTre();
    // The pronoun belongs to C, the third person. Unlike the result of Pronomen it has no trailing
    // space, because the sentences below add their own.
    const QString pron = t.g[2] == 1 ? QStringLiteral("hon") : QStringLiteral("han");
    NamngeTre(t);
    const QString& A = t.namn[0];
    const QString& B = t.namn[1];
    const QString& C = t.namn[2];
    // Leaving out -1, 0 and 1 keeps the difference at 2 to 25 kr in either direction; with 0 the
    // two amounts would be equal and there would be nothing to explain.
    const int d = SH(-25, 25, 0, -1, 1);
    const QString Pron = VersalFörst(pron);
    // The size of d is printed without its sign, because "mindre" or "mer" carries the direction
    // here, as the minus or plus does in the exercise text.
    const QString svar = Txt("ÓSvar:Ò ", C, " vet inte hur mycket pengar ", A, " har. ", Pron, " kallar då det #", L,
                             " kr.# ", NyRad(), Pron, " har tydligen fått reda på att ", B, " har #", std::abs(d),
                             " kr# ", d < 0 ? " mindre" : " mer", " än ", A, ". ", NyRad());
    // The same text fills both answer arguments, since this type has no further explanation to add
    // to its answer.
    SkrivUppgift(Nr,
                 Txt("I en matematikuppgift har ", C, " skrivit följande", NyRad(), "#  # ", NyRad(), "#´´Antag att ",
                     A, " har ", L, " kr.# ", NyRad(), "#I så fall har ", B, " (", L, d < 0 ? " - " : " + ",
                     std::abs(d), ") kr.´´# ", NyRad(), "#  # ", NyRad(), "Förklara vad ", C,
                     " vet om hur mycket pengar ", A, " och ", B, " har. ", NyRad()),
                 svar, svar, 0, 91);
}

void frmVariablerIMatematiken::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString L = Variabel();
    const int m = SH(2, 5);
    // The answer gives the factor in words while the expression uses the digit: 2 becomes
    // "dubbelt", and 3 to 5 are spelled out before "gånger".
    const QString M = m == 2 ? QStringLiteral("dubbelt ") : TalTillText(m) + QStringLiteral(" gånger ");
    const int s = SH(1, 10);
    const int gA = SH(0, 1);
    const QString PA = Pronomen(gA);
    // Both people are drawn whatever the situation, though only cases 1, 2, 7, 8 and 9 mention
    // them.
    int iA = SH(1, 21);
    const QString A = Namn(iA, gA == 1);
    const int gB = SH(0, 1);
    int iB = SH(1, 21, iA);
    // There is only one earlier name, so the second name to avoid is left empty and iA fills both
    // places for numbers to avoid. iB is passed by reference and may be replaced.
    const QString B = EgetNamn(iB, gB, A, QString(), iA, iA);
    const QString eA = Genitiv(A);
    const QString eB = Genitiv(B);
    QString I, S, R;
    switch (s) {
    case 1:
        I = Txt("Man känner inte till ", A, eA, " ålder. ");
        // The factor and the letter are printed side by side, which reads as a product: with m = 3
        // and the letter x the two ages become "x år" and "3x år".
        S = Txt("Men om man antar att ", PA, "är #", L, " år,# så vet man att ", B, eB, " ålder kan skrivas #", m, L,
                " år.# ");
        R = Txt("Det innebär att man vet att ", B, " är ", M, " så gammal som ", A, ". ");
        break;
    case 2:
        I = Txt("Man känner inte till vad ", A, " väger. ");
        S = Txt("Men om man antar att ", PA, " väger #", L, " kg,# så vet man att ", B, eB, " vikt kan skrivas #", m,
                L, " kg.# ");
        R = Txt("Det innebär att man vet att ", B, " väger ", M, " så mycket som ", A, ". ");
        break;
    case 3:
        I = QStringLiteral("Storleken på en av vinklarna i en triangel är okänd. ");
        S = Txt("Men om antar att den är #", L, "^o»,# så vet man att en annan vinkel i triangeln är #", m, L,
                "^o».# ");
        R = Txt("Det innebär att man vet att den andra vinkeln är ", M, "så stor som den första vinkeln. ");
        break;
    case 4:
        I = QStringLiteral("Man vet inte priset på en viss kamera i en affär. ");
        S = Txt("Men om man antar att priset är #", L, " kr,# så vet man att priset på en annan kamera bredvid är #",
                m, L, " kr,# ");
        R = Txt("Det betyder att man vet att den andra kameran är ", M, " så dyr. ");
        break;
    case 5:
        I = QStringLiteral("Man vet inte hur varmt det är i en sjö på ett visst ställe. ");
        S = Txt("Men om man antar att det är #", L,
                " ^o»C# varmt i vattnet, så vet man att temperaturen i luften samtidigt är #", m, L, " ^o»C.# ");
        R = Txt("Det innebär att man vet att det just då är ", M, " så varmt i luften som i sjön. ");
        break;
    case 6:
        I = QStringLiteral("Man vet inte hur mycket bensin en liten bensindunk rymmer. ");
        S = Txt("Men om man antar att dess volym är #", L, " liter,# så vet man att en annan dunk har volymen #", m, L,
                " liter.# ");
        R = Txt("Det innebär att man vet att den andra dunken kan innehålla ", M, " så mycket bensin. ");
        break;
    case 7:
        I = Txt("Ingen vet hur många som röstade på ", A, " i skolvalet till elevrådet. ");
        S = Txt("Men om man antar att ", A, " fick #", L, " %# av rösterna, så vet man att ", B, " fick #", m, L,
                " %# av rösterna. ");
        R = Txt("Det innebär att man vet att ", B, " fick ", M, " så många procent av rösterna som ", A, ". ");
        break;
    case 8:
        I = Txt("Vi vet inte hur lång tid det tar för ", A, " att ta sig till skolan på morgonen. ");
        S = Txt("Men om vi antar att det tar ", A, " #", L, " minuter,# så vet vi att det tar ", B, " #", m, L,
                " minuter# att ta sig till skolan. ");
        R = Txt("Det innebär att vi vet att det tar ", M, " så lång tid för ", B, " att ta sig till skolan som ", A,
                ". ");
        break;
    case 9:
        I = Txt("Vi fick aldrig reda på hur många km ", A, " cyklade en viss dag. ");
        S = Txt("Men om vi antar att ", PA, " cyklade #", L, " km,# så vet vi att ", B, " cyklade #", m, L,
                " km# samma dag. ");
        R = Txt("Det innebär att vi vet att ", B, " cyklade ", M, " så långt som ", A, " den dagen. ");
        break;
    // Takes the remaining draw, s = 10. A new situation needs both its own case and a higher upper
    // limit in the draw of s.
    default:
        I = QStringLiteral("Man vet inte topphastigheten för en viss moped. ");
        S = Txt("Men om man antar att den är #", L,
                " km/h,# så vet man att en viss mindre motorcykel har topphastigheten #", m, L, " km/h.# ");
        R = Txt("Det innebär att vi vet att motorcykeln har ", M, " så hög topphastighet som mopeden. ");
        break;
    }
    // R is kept without heading or line break so that it can be used twice: after the answer
    // heading, and alone as the next argument.
    SkrivUppgift(Nr, Txt(I, S, "Förklara vad det innebär. ", NyRad()), Txt("ÓSvar:Ò ", R, NyRad()), R, 0, 11);
}

// Asks two questions about A's unknown number of things: k times as many, and k more or fewer. The
// same k serves both, so the answers differ only in the operation: with y and k = 4 they are "4y"
// and "(y + 4)" or "(y - 4)".
void frmVariablerIMatematiken::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const QString L = Variabel();
    const int k = SH(3, 5);
    Tre t = DraTre();
    // The pronouns can be fetched before the names, because naming may change a person's number
    // but not the sex.
    const QString PB = Pronomen(t.g[1]);
    const QString PC = Pronomen(t.g[2]);
    NamngeTre(t);
    const QString& A = t.namn[0];
    const QString& B = t.namn[1];
    const QString& C = t.namn[2];
    const int w = SH(1, 2);
    // The word and the sign must follow the same w, or the answer would contradict the question.
    const QString W = w == 1 ? QStringLiteral("fler") : QStringLiteral("färre");
    const QString tecken = w == 1 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    static const char* const saker[] = {"CD-skivor",    "videospel", "tennisbollar",  "samlarkort",
                                        "klubbmärken", "mobilskal", "klistermärken", "CD-filmer"};
    // The draw runs from 1 to 8 and the array from 0, hence the minus one. The 8 is the length of
    // the list and must change with it. The names hold Swedish letters and are decoded as UTF-8.
    const QString T = QString::fromUtf8(saker[SH(1, 8) - 1]);
    // Ends in an unfinished question, which each of the two parts below completes with a person
    // and a condition.
    const QString O = Txt(A, " har ", L, " stycken ", T, ". Hur många ", T, " har ");
    const QString QT = Txt(B, ", om ", PB, " har ", k, " gånger så många ", T, " som ", A, "? ");
    const QString QF = Txt(C, ", om ", PC, " har ", k, " ", T, " ", W, w == 2 ? " (´´mindre´´)" : "", " än ", A, "? ");
    const QString AT = Txt(B, " har #", k, L, " ", T, ".# ");
    const QString AF = Txt(C, " har #(", L, tecken, k, ") ", T, ".# ");
    // Decides which question comes first. The question and the answer must both test this same
    // value, so that A/ and B/ in the answer match A/ and B/ in the question.
    const int o = SH(1, 2);
    const QString fråga = o == 1 ? Txt(O, NyRad(), "A/ ", QT, NyRad(), "B/ ", QF, NyRad())
                                 : Txt(O, NyRad(), "A/ ", QF, NyRad(), "B/ ", QT, NyRad());
    const QString X = o == 1 ? Txt("A/ ", AT, NyRad(), "B/ ", AF, "Ò ") : Txt("A/ ", AF, NyRad(), "B/ ", AT, "Ò ");
    const QString svar = Txt("ÓSvar:", NyRad(), X, NyRad());
    // The first answer argument adds a note on when an expression needs parentheses; the second
    // holds the answers alone.
    SkrivUppgift(Nr, fråga,
                 Txt(svar,
                     "[Man sätter parentes om det är plus eller minus mellan talet och variabeln (bokstaven). Det "
                     "visar att uttrycket skall betraktas som ett tal. Är det gångertecken (här osynligt) behandlas "
                     "det som ett tal även utan parentes.] ",
                     NyRad()),
                 svar, 1, 98);
}

}  // namespace zok
