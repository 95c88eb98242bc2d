// Arithmetic sequences (1-5) and sums of consecutive integers with the
// derivation of their sum formula (6-11).

#include "topics/talfoljder/talfoljder.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

namespace {

// The difference as a factor: plain digits, or "(-d)" when negative.
QString Faktor(int d) { return d >= 0 ? TalTillSträng(d, 0, false) : Txt("(-", std::abs(d), ")"); }

// Term number n of a sequence from its first two terms (3 and 4).
void TalNummer(Byte Nr, int a1, int d, int n) {
    // a1, a2 and a3 feed the worked rows, and an takes n - 1 steps from a1, since number 1 has had
    // no step yet. With a1 = 10, d = -3 and n = 20 the rows show 7 and 4, and an is 10 + 19·(-3) =
    // -47.
    const int a2 = a1 + d, a3 = a2 + d, an = a1 + (n - 1) * d;
    const QString D = Faktor(d);
    // The question gives the first two numbers but not the difference. Finding it is the first
    // step of the solution, which writes it as a2 - a1.
    const QString fråga = Txt("Första talet i en aritmetisk talföljd är #talet ", a1, ".# ", "Andra talet i talföljden är talet ",
                              a2, ". Beräkna storleken på tal nummer ", n, " i talföljden. ", NyRad());
    // The answer row ends with its own line break, because it is used twice: as the last row of
    // the solution and as the separate answer.
    const QString svar = Txt("ÓSvar:Ò Tal nummer ", n, " #är Ó", an, "Ò# ", NyRad());
    // The rows for numbers 2 and 3 write the factors 1 and 2 out, so that the factor n - 1 in the
    // last row reads as the same pattern. D puts a negative difference in parentheses, as in "10 +
    // 2·(-3) = 4", while the first row shows the bare d as the result of a subtraction.
    const QString lösning =
        Txt("Talet som adderas från första talet till andra är #", a2, " - ", a1, " = ", d, "# ", NyRad(),
            "#Första talet =  ", a1, "# ", NyRad(), "Andra talet = #", a1, " + 1·", D, " = ", a2, "# ", NyRad(),
            "Tredje talet = #", a1, " + 2·", D, " = ", a3, "# ", NyRad(), "···", NyRad(), "Tal nr ", n, " = #", a1,
            " + ", n - 1, "·", D, " = ", TalTillSträng(an, 0, false), "# ", NyRad(), svar);
    // TalNummer writes the exercise itself, so Nr3 and Nr4 have nothing left to do after calling
    // it.
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 19);
}

// This text opens a # and an Ó that it does not close. Each user must append the sum and then "Ò#
// ", as Nr6 to Nr9 do.
constexpr const char* kSvarSumma = "ÓSvar:Ò Summan av talen #är Ó";
// Nr8, Nr9 and Nr10 append this after the answer row. Nr11 has a longer wording of its own, which
// adds that the formula is the same for both parities.
constexpr const char* kHälften = "(Hälften av antalet tal gånger summan av första och sista talet.) ";

// The three pairing rows of 8 and 9 (first f, last l, pair sum s).
QString Par(int f, int l, int s) {
    // Each step inwards adds 1 at the low end and takes 1 from the high end, so the pair sum stays
    // s. For f = 24 and l = 87 the rows read 24 + 87 = 111 and 25 + 86 = 111. The caller must pass
    // s = f + l, as it is not checked here.
    return Txt("Första talet plus sista talet blir #", f, " + ", l, " = ", s, "# ", NyRad(),
               "Andra talet plus näst sista talet blir #", f + 1, " + ", l - 1, " = ", s, "# ", NyRad(),
               "Tredje talet plus näst, näst sista #blir också ", s, "#", NyRad());
}
// ... and of 6 and 7, summing 1 to a.
QString ParFrånEtt(int a) {
    // This is the same pairing with the first number fixed at 1, so the pair sum is a + 1. For a =
    // 50 the rows read 1 + 50 = 51 and 2 + 49 = 51.
    return Txt("Första talet plus sista talet blir #1 +  ", a, " = ", a + 1, "# ", NyRad(),
               "Andra talet plus näst sista talet blir #2 + ", a - 1, " = ", a + 1, "# ", NyRad(),
               "Tredje talet plus näst, näst sista #blir också ", a + 1, "#", NyRad());
}

QString FrågaFrånEtt(int a) {
    // Only a varies here. The last two numbers are both shown so that the step of 1 is visible at
    // the end of the row as well.
    return Txt("Beräkna summan av talen i aritmetiska talföljden #1  2  3 ... ", a - 1, "   ", a, "# ", NyRad());
}
QString FrågaFrånTill(int f, int l) {
    // Three numbers from the start and two from the end fix the sequence. For f = 24 and l = 87
    // the row holds 24, 25, 26 and then 86, 87, so the two ends must lie well apart, as they do in
    // Nr8 and Nr9.
    return Txt("Beräkna summan av talen i aritmetiska talföljden #", f, ", ", f + 1, ", ", f + 2, ", ...,", l - 1, ", ",
               l, "# ", NyRad());
}

// The letters that stand for the first (L1) and the last (L2) number in the formula exercises. The
// pointers refer to string literals, so a copy stays usable after DragBokstäver has returned.
struct Bokstäver {
    const char* L1;
    const char* L2;
};

Bokstäver DragBokstäver() {
    static constexpr Bokstäver kPar[] = {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}, {"m", "n"}, {"p", "q"}};
    // The draw runs from 1 and the array from 0, hence the - 1. The upper bound must follow the
    // number of pairs in kPar.
    return kPar[SH(1, 6) - 1];
}

// The two formula exercises differ in their question only by paritet, the closing sentence that
// says whether the count of numbers is even or odd.
QString FormelFråga(const Bokstäver& b, const char* paritet) {
    return Txt("Skriv en formel för summan av talen i aritmetiska talföljden #", b.L1, ", ", b.L1, "+1, ", b.L1, "+2, ...,",
               b.L2, "-1, ", b.L2, "# ", NyRad(), paritet, NyRad());
}
// One formula serves both parities: (b - a + 1)/2·(a + b). For 3 to 6 it gives 4/2·9 = 18, and for
// 3 to 7 it gives 5/2·10 = 25. The line break is left to the caller.
QString FormelSvar(const Bokstäver& b) {
    return Txt("ÓSvar:Ò Formeln för summan av talen är #Óß", b.L2, " - ", b.L1, " + 1 ÷2¶ ·(", b.L1, " + ", b.L2, ")Ò# ");
}

}  // namespace

void frmTalföljder::Nr1(Byte& Nr, bool Kort) {
    // When Huvud returns false the method leaves before anything is drawn or written. All the Nr
    // methods of the class start this way, each asking for the header of its own number.
    if (!Huvud(Nr, Kort, TalföljderHuvud(1))) return;
    const int t1 = SH(5, 10);
    // The difference must stay negative: the solution text below writes a fixed minus sign
    // followed by std::abs(d), so a positive d would be shown with the wrong sign.
    const int d = SH(-6, -2, 0);
    QString rad = QStringLiteral("#");
    // The row holds t1 + 0·d to t1 + 4·d, so the sixth number is t1 + 5·d. With t1 = 8 and d = -3
    // it reads 8, 5, 2, -1, -4 and the answer is -7. The # that opens rad is closed after the
    // question mark in the question.
    for (int k = 1; k <= 5; ++k) rad += Txt(t1 + (k - 1) * d, "   ");
    const QString fråga = Txt("Här står en följd av fem tal. Vilket tal bör stå som tal nummer sex? ", NyRad(), rad, "?# ",
                              NyRad());
    const QString svarsrad = Txt("ÓSvar:Ò Talet bör vara Ó", t1 + 5 * d, "Ò ");
    // Here the answer comes first and the explanation after it. For that reason svarsrad has no
    // line break of its own; one is added at each use.
    const QString lösning =
        Txt(svarsrad, NyRad(), "Ó(ÒVarje tal fås genom att föregående tal adderas med talet ", "(-", std::abs(d), ").",
            " En talföljd där nästa tal fås genom addition med samma positiva eller negativa tal kallas Óaritmetisk "
            "talföljd.)Ò ");
    SkrivUppgift(Nr, fråga, lösning, svarsrad + NyRad(), 0, 11);
}

void frmTalföljder::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(2))) return;
    // One draw picks the direction: either the definition is given and the name is asked for, or
    // the reverse. The question and the answer below must both follow this same flag.
    const bool namnet = SH(1, 2) == 1;
    const char* fråga =
        namnet ? "I en följd av tal är varje tal lika med föregående tal adderat med ett bestämt positiv eller negativt "
                 "tal. Vad kallas en sådan följd av tal? "
               : "Vad menas i matematiken med en aritmetisk talföljd? ";
    const char* svar = namnet ? "En sådan följd av tal kallas en Óaritmetisk talföljdÒ? "
                              : "En aritmetisk talföljd är en följd av tal där varje tal är lika med föregående tal "
                                "adderat med ett bestämt positiv eller negativt tal. ";
    // There is nothing to work out, so the same text serves as both solution and answer.
    const QString s = Txt("ÓSvar:Ò ", svar, NyRad());
    SkrivUppgift(Nr, Txt(fråga, NyRad()), s, s, 0, 11);
}

void frmTalföljder::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(3))) return;
    const int a1 = SH(10, 20);
    // A positive difference, so the numbers grow. The results run from 10 + 19·2 = 48 to 20 + 39·5
    // = 215.
    const int d = SH(2, 5);
    const int n = SH(20, 40);
    TalNummer(Nr, a1, d, n);
}

void frmTalföljder::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(4))) return;
    const int a1 = SH(10, 20);
    // With a difference of at most -2 and n of at least 20, the number asked for is at most 20 -
    // 38 = -18, so the answer to this type is negative.
    const int d = SH(-6, -2);
    const int n = SH(20, 40);
    TalNummer(Nr, a1, d, n);
}

void frmTalföljder::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(5))) return;
    // Nothing is drawn here; the exercise has the same text each time. The question names a¿1« + d
    // as the second number, which lets the solution count the steps: 1·d, 2·d and then (n-1)·d.
    const QString fråga = Txt("a¿1« är första talet i en aritmetisk talföljd. a¿1«+d är andra talet i talföljden. "
                              "Skriv formeln som beräknar tal nummer n (a¿n«) i talföljden. ",
                              NyRad());
    const QString svar = Txt("ÓSvar: #a¿n« = a¿1« + d(n-1)Ò# ", NyRad());
    const QString lösning = Txt("#Tal nr 1 = a¿1«# ", NyRad(), "#Tal nr 2 = a¿1« + 1·d = a¿1« + d# ", NyRad(),
                                "#Tal nr 3 = a¿1« + 2·d = a¿1« + 2d# ", NyRad(), "···", NyRad(),
                                "Tal nr n = #a¿1« + (n-1)·d = a¿1« + d(n-1)# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 19);
}

void frmTalföljder::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(6))) return;
    // Doubling the draw makes a even, from 50 to 98, so the numbers pair off with none left over.
    const int a = 2 * SH(25, 49);
    // One of a and a + 1 is even, so the integer division is exact. For a = 50 the sum is 50·51/2
    // = 1275, and the solution reaches the same value as 25 · 51.
    const int S = a * (a + 1) / 2;
    const QString svar = Txt(kSvarSumma, S, "Ò# ", NyRad());
    const QString lösning = Txt(ParFrånEtt(a), "Eftersom det är ", a, " tal kan man bilda ", a / 2, " par med summan ",
                                a + 1, " ", NyRad(), "#", a / 2, " · ", a + 1, " = ", S, "# ", NyRad(), svar);
    SkrivUppgift(Nr, FrågaFrånEtt(a), lösning, svar, 4, 18);
}

void frmTalföljder::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(7))) return;
    // Subtracting 1 from the doubled draw makes a odd, from 49 to 97, so one number is left
    // without a partner.
    const int a = 2 * SH(25, 49) - 1;
    // The middle number is half a pair sum. For a = 49 there are 24 pairs of 50 and the number 25
    // is left over: 24·50 + 25 = 1225.
    const int m = (a + 1) / 2;
    const int S = a * (a + 1) / 2;
    const QString svar = Txt(kSvarSumma, S, "Ò# ", NyRad());
    // The leftover counts as half a pair, so the factor is a / 2.0. It must be a floating-point
    // division shown with one decimal, since an odd a gives a half: 24,5 · 50 = 1225.
    const QString lösning =
        Txt(ParFrånEtt(a), "Eftersom det är ", a, " tal kan man bilda ", (a - 1) / 2, " par med summan ", a + 1, ". ",
            NyRad(), "Mittersta talet ", m, " ´´blir över.´´ ",
            "Det är hälften av övriga parens summor. Alltså kan man skriva totala summan ", "#",
            TalTillSträng(a / 2.0, 1, true), " · ", a + 1, " = ", S, "# ", NyRad(), svar);
    SkrivUppgift(Nr, FrågaFrånEtt(a), lösning, svar, 4, 17);
}

void frmTalföljder::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(8))) return;
    int f = SH(23, 41);
    const int l = SH(86, 119);
    // An even distance means an odd count, so f moves up one to make the count even. Drawing 23
    // and 87 gives f = 24 and 87 - 23 = 64 numbers.
    if ((l - f) % 2 == 0) ++f;
    // c is even by now, so both c / 2 and c * s / 2 are exact. With f = 24 and l = 87, c is 64, s
    // is 111 and S is 32·111 = 3552.
    const int c = l - f + 1, s = f + l, S = c * s / 2;
    const QString svar = Txt(kSvarSumma, S, "Ò# ", NyRad());
    const QString lösning = Txt("Antalet tal är ", l, " - ", f - 1, " = ", c, " ", NyRad(), Par(f, l, s),
                                "Eftersom det är ", c, " tal kan man bilda ", c / 2, " par med summan ", s, " ", NyRad(),
                                "#", c / 2, " · ", s, " = ", S, "# ", NyRad(), svar, kHälften, NyRad());
    SkrivUppgift(Nr, FrågaFrånTill(f, l), lösning, svar, 1, 17);
}

void frmTalföljder::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(9))) return;
    int f = SH(19, 41);
    const int l = SH(86, 119);
    // The opposite test to that of Nr8: an even count is made odd by moving f up one. Drawing 19
    // and 86 gives f = 20 and 67 numbers.
    if ((l - f + 1) % 2 == 0) ++f;
    // An odd count means that f and l have the same parity, so s is even and the middle number s /
    // 2 is whole. With f = 20 and l = 86, s is 106, the middle is 53 and S is 67·53 = 3551.
    const int c = l - f + 1, s = f + l, S = c * s / 2;
    const QString svar = Txt(kSvarSumma, S, "Ò# ", NyRad());
    // (c - 1) / 2 pairs and the middle number make c / 2.0 pairs in all. For c = 67 that is 33
    // pairs plus half a pair, or 33,5 · 106 = 3551.
    const QString lösning =
        Txt("Antalet tal är ", l, " - ", f - 1, " = ", c, " ", NyRad(), Par(f, l, s), "De ", c, " talen kan bilda ",
            TalTillSträng((c - 1) / 2, 0, false), " par med summan ", s, ". ", "Mittersta talet ´´blir över´´. ", NyRad(),
            "Talet i mitten är #ß", l, " + ", f, "÷2¶ = ", s / 2, ".# ",
            "Det är hälften av övriga parens summor. Alltså kan man skriva totala summan ", "#",
            TalTillSträng(c / 2.0, 1, true), " · ", s, " = ", S, "# ", NyRad(), svar, kHälften, NyRad());
    SkrivUppgift(Nr, FrågaFrånTill(f, l), lösning, svar, 4, 16);
}

void frmTalföljder::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(10))) return;
    const Bokstäver b = DragBokstäver();
    const QString L1 = QString::fromUtf8(b.L1), L2 = QString::fromUtf8(b.L2);
    const QString svar = FormelSvar(b) + NyRad();
    // The pairing of Nr8 is repeated with letters: the +1 and the -1 cancel, so each pair gives L1
    // + L2. The number of pairs, half of L2 - L1 + 1, is whole only because the count is even.
    const QString lösning =
        Txt("Antalet tal är ", L2, " - ", L1, " + 1 ", NyRad(), "Första talet plus sista talet blir #", L1, " + ", L2,
            ".# ", NyRad(), "Andra talet plus näst sista talet blir #", L1, "+1 + ", L2, "-1 = #", L1, " + ", L2, ".# ",
            NyRad(), "Tredje talet plus näst, näst sista #blir också ", L1, " + ", L2, ".# ", NyRad(),
            "När det är jämnt antal tal kan det bildas ", "#ß", L2, " - ", L1, " + 1 ÷2¶# par med summan #", L1, " + ",
            L2, ".# ", NyRad(), "Summan av alla talen blir #ß", L2, " - ", L1, " + 1 ÷2¶ ·(", L1, " + ", L2, ")# ", NyRad(),
            svar, kHälften, NyRad());
    SkrivUppgift(Nr, FormelFråga(b, "när det är ett jämnt antal tal i talföljden. "), lösning, svar, 6, 16);
}

void frmTalföljder::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(11))) return;
    const Bokstäver b = DragBokstäver();
    const QString L1 = QString::fromUtf8(b.L1), L2 = QString::fromUtf8(b.L2);
    const QString svar = FormelSvar(b) + NyRad();
    // An odd count leaves (L2 - L1)/2 pairs and a middle number worth half a pair. The factor 1/2
    // + (L2 - L1)/2 equals (L2 - L1 + 1)/2, which is why FormelSvar fits here too. For 3 to 7
    // there are 2 pairs of 10 plus 5, which is 25.
    const QString lösning =
        Txt("Antalet tal är ", L2, " - ", L1, " + 1 ", NyRad(), "Första talet plus sista = #", L1, " + ", L2, ".# ",
            NyRad(), "Andra talet plus näst sista talet blir #(", L1, "+1) + (", L2, "-1) = #", L1, " + ", L2, ".# ",
            NyRad(), "Tredje talet plus näst, näst sista #blir också ", L1, " + ", L2, ".# ", NyRad(),
            "Udda antal tal kan bilda ", "#ß", L2, " - ", L1, "÷2¶# par med summan #", L1, " + ", L2, ".# ", NyRad(),
            "Mellersta talet #ß", L1, " + ", L2, "÷2¶# blir ´´över´´ (hälften av parens summa).", NyRad(),
            "Summan av alla talen blir #( ß1÷2¶ + ß", L2, " - ", L1, "÷2¶ ) ·(", L1, " + ", L2, ")# ", NyRad(), svar,
            "(Hälften av antalet tal gånger summan av första och sista talet. Samma formel som när det är jämnt antal "
            "tal.) ",
            NyRad());
    SkrivUppgift(Nr, FormelFråga(b, "när det är ett udda antal tal i talföljden. "), lösning, svar, 8, 16);
}

}  // namespace zok
