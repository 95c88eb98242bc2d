// A formula of letters solved for one of them: a sum or difference (type
// 1), the numerator and the denominator of a quotient (2, 3), and the
// denominator of a quotient beside a fourth letter (4). No numbers drawn.

#include "topics/formler/formler.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <initializer_list>

namespace zok {

namespace {

// Builds algebra exercises in which random letters stand in a formula and one of them is to be
// isolated, with every step of the solution written out. A method passes its header, takes
// distinct letters from Bokstäver, puts them into a fixed pattern and hands question, solution and
// answer to SkrivUppgift. Nothing is solved by the program: the rows are prepared templates, so
// question, steps and answer must be changed together. Types 1 and 4 also draw one of four
// variants, H, which chooses both the formula and the matching rows.
constexpr Uppgiftshuvud Bokstavshuvud(const char* rubrik, int svårighet, const char* beskrivning,
                                       const char* listrubrik = nullptr) {
    Uppgiftshuvud h{.version = 60, .rubrik = rubrik, .sökmärken = Sök("S3tsyYE", svårighet, "C"),
                    .miniräknare = false, .beskrivning = beskrivning};
    // Stays null unless a list title is given. Types 2 and 3 give one, with the quotient written
    // as a typeset fraction, and they are also the two that call HuvudMedListrubrik instead of
    // Huvud.
    h.listform.egenText = listrubrik;
    return h;
}

// The title shows just one example. Nr1 also produces differences, and it can ask for either term
// on the right.
constexpr Uppgiftshuvud kNr1 = Bokstavshuvud(
    "Lös ut b ur Y = a + b ", 4,
    "Högra ledet har två termer som är variabler. Variabel i högra ledet skall lösas ut. ");
constexpr Uppgiftshuvud kNr2 = Bokstavshuvud(
    "Lös ut a ur x = a/c ", 4,
    "Högra ledet i formeln är en kvot mellan två variabler. Täljaren skall lösas ut. ", "Lös ut a ur x = ßa÷c¶ ");
constexpr Uppgiftshuvud kNr3 = Bokstavshuvud(
    "Lös ut c ur x = a/c ", 4,
    "Högra ledet i formeln är en kvot mellan två variabler. Nämnaren skall lösas ut. ", "Lös ut c ur x = ßa÷c¶ ");
// Again only an example: this is the shape of variant 4 in Nr4, and the other three place the
// quotient or the signs differently.
constexpr Uppgiftshuvud kNr4 = Bokstavshuvud(
    "Lös ut c ur x = D - a/c ", 7,
    "Högra ledet är två termer. Ena är en variabel, andra en kvot mellan två variabler. Nämnaren skall lösas ut. ");

// n letters, each different from those before it (compared exactly, so b
// and B may both come).
std::vector<QString> Bokstäver(int n) {
    std::vector<QString> v;
    while (static_cast<int>(v.size()) < n) {
        QString b;
        bool ny;
        // Draws again until the letter differs from all earlier ones, since a repeated letter
        // would turn Y = a + b into something like a = a + b, with another solution. The loop ends
        // only if SlumpaBokstav can supply at least n different letters; the callers here ask for
        // three or four.
        do {
            b = SlumpaBokstav(QStringLiteral("A"), QStringLiteral("z"), false);
            ny = true;
            for (const QString& tidigare : v) ny = ny && tidigare != b;
        } while (!ny);
        v.push_back(b);
    }
    return v;
}

QString Fråga(const QString& U, const QString& formel) { return Txt("Lös ut ", U, " ur formeln ", NyRad(), formel); }

// Ends each row with a line break, so the answer can be appended straight after the last row. A
// function with the same name stands in bmi.cpp; both are in unnamed namespaces and don't collide.
QString Rader(std::initializer_list<QString> rader) {
    QString s;
    for (const QString& r : rader) s += r + NyRad();
    return s;
}

}  // namespace

void frmFormler::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const auto V = Bokstäver(3);
    // References to the elements of V, not copies, so V must live as long as they are used.
    const QString &V1 = V[0], &V2 = V[1], &V3 = V[2];
    // H packs two choices into one number: 1 and 2 give a sum, 3 and 4 a difference, and odd
    // values ask for the first term on the right, even ones for the second.
    const int H = SlumpaHeltal(1, 4, 0);
    const QString U = H == 1 || H == 3 ? V2 : V3;
    const QString formel = Txt(" #", V1, " = ", V2, H <= 2 ? " + " : " - ", V3, "# ", NyRad());
    QString lösning = Txt("[Flytta termen, som skall lösas ut till vänster led, övriga till det högra. Byt tecken på "
                          "termer, som byter sida] ",
                          NyRad());
    // The wanted term moves to the left and V1 to the right, and each changes sign. From Y = a -
    // b, variant 3 gives -a = -b - Y. In variant 4 the wanted b already has a minus, so it arrives
    // positive as b = a - Y.
    switch (H) {
        case 1: lösning += Txt("#-", V2, " = ", V3, " - ", V1, "#", NyRad()); break;
        case 2: lösning += Txt("#-", V3, " = ", V2, " - ", V1, "#", NyRad()); break;
        case 3: lösning += Txt("#-", V2, " = -", V3, " - ", V1, "#", NyRad()); break;
        default: lösning += Txt("#", V3, " = ", V2, " - ", V1, "#", NyRad()); break;
    }
    // Variant 4 skips this step, since its unknown is already positive after the move.
    if (H <= 3) lösning += Txt("[Byt tecken på alla termer (dvs multiplidera alla termer med -1)] ", NyRad());
    if (H == 2 || H == 3) lösning += NyRad();
    QString svar;
    // Both orders of the two terms are shown as correct answers. In variant 1 with Y = a + b they
    // are a = -b + Y and a = Y - b; with Y = 7 and b = 3 both give 4.
    switch (H) {
        case 1:
            svar = Txt("ÓSvar:Ò #Ó", V2, " = -", V3, " + ", V1, "Ò# eller ", NyRad(), "#Ó", V2, " = ", V1, " - ", V3,
                       "Ò#", NyRad());
            break;
        case 2:
            svar = Txt("ÓSvar:Ò #Ó", V3, " = -", V2, " + ", V1, "Ò# eller ", NyRad(), "#Ó", V3, " = ", V1, " - ", V2,
                       "Ò#", NyRad());
            break;
        case 3:
            svar = Txt("ÓSvar:Ò #Ó", V2, " = ", V3, " + ", V1, "Ò# eller ", NyRad(), "#Ó", V2, " = ", V1, " + ", V3,
                       "Ò#", NyRad());
            break;
        default:
            svar = Txt("ÓSvar:Ò Ó", V3, "# = ", V2, " - ", V1, "Ò eller Ó", "#", NyRad(), "#", V3, " = -", V1, " + ",
                       V2, "Ò#", NyRad());
            break;
    }
    // svar already ends with a line break and is used twice, as the last part of the solution and
    // as the short answer.
    SkrivUppgift(Nr, Fråga(U, formel), lösning + svar, svar, 2, 18);
}

void frmFormler::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    const auto V = Bokstäver(3);
    const QString &V1 = V[0], &V2 = V[1], &V3 = V[2];
    // The product is given in both orders, so a pupil who writes the factors the other way round
    // also finds the answer. If x = a/c with x = 3 and c = 2, both give a = 6.
    const QString svar = Txt("ÓSvar:Ò #Ó", V2, " =", V1, "·", V3, "Ò# eller Ó", NyRad(), "#", V2, " =", V3, "·", V1,
                             "Ò#", NyRad());
    // The steps multiply both sides by the denominator V3, cancel it on the right and then swap
    // the sides, which leaves V2 alone on the left.
    const QString lösning =
        Rader({Txt("(Multiplicera båda termerna med enda #nämnaren, ", V3, ")# "),
               Txt(" #", V3, "·", V1, " = ß", V3, "·", V2, "÷", V3, "¶# "),
               QStringLiteral("[Förkorta ´´bort´´ nämnaren i högra ledet (den blir 1)] "),
               Txt(" #", V3, "·", V1, " = ", V2, "# "),
               QStringLiteral("[Byt plats på HELA Vänstra ledet och HELA högra ledet utan att byta tecken. Det innebär "
                              "att alla (här två) termer byter sida och tecken men att båda också direkt multipliceras "
                              "med -1.] ")}) +
        svar + QStringLiteral("(Gångertecknet behöver inte skrivs ut.)");
    SkrivUppgift(Nr, Fråga(V2, Txt("#", V1, " = ß", V2, "÷", V3, "¶# ")), lösning, svar, 2, 16);
}

void frmFormler::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const auto V = Bokstäver(3);
    const QString &V1 = V[0], &V2 = V[1], &V3 = V[2];
    // The unknown is the denominator, so the answer is the numerator divided by the left side: x =
    // a/c with x = 3 and a = 6 gives c = 2.
    const QString svar = Txt("ÓSvar:Ò #Ó", V3, " =ß", V2, "÷", V1, "¶Ò# ", NyRad());
    // Starts with the same multiplication and cancelling as Nr2, but the unknown V3 then stands in
    // a product with V1. A second division, by V1, is therefore needed to free it.
    const QString lösning = Rader({Txt("(Multiplicera båda leden med enda nämnaren, ", V3, ") "),
                                   Txt(" #", V3, "·", V1, " = ß", V3, "·", V2, "÷", V3, "¶# "),
                                   QStringLiteral("(Förkorta ´´bort´´ nämnaren i högra ledet) "),
                                   Txt(" #", V3, "·", V1, " = ", V2, "# "),
                                   Txt("(Dividera båda leden med  ", V1, ") "),
                                   Txt(" #ß", V3, "·", V1, "÷", V1, "¶ = ß", V2, "÷", V1, "¶ # "),
                                   QStringLiteral("(Förkorta bort nämnaren i vänstra ledet) ")}) +
                            svar;
    SkrivUppgift(Nr, Fråga(V3, Txt("#", V1, " = ß", V2, "÷", V3, "¶# ")), lösning, svar, 2, 17);
}

void frmFormler::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const auto V = Bokstäver(4);
    const QString &V1 = V[0], &V2 = V[1], &V3 = V[2], &V4 = V[3];
    const int H = SlumpaHeltal(1, 4, 0);
    const bool plus = H == 2;   // the denominator's factor is V1 + V4
    // The numbers in the names are the places of the rows in the finished solution: r2 is the
    // second row, r10 the tenth. The odd rows hold the explanations, which are common to the four
    // variants.
    QString formel, r2, r4, r6, r8, r10;
    // In each case V3 is the wanted denominator, V2 the numerator and V4 the separate term. The
    // rows follow one plan: multiply by V3, cancel, collect the V3 terms on the left, factor out
    // V3 and divide by the bracket.
    switch (H) {
        case 1:
            formel = Txt("#", V1, " = ß", V2, "÷", V3, "¶ + ", V4, ".# ");
            r2 = Txt(" #", V3, "·", V1, " = ß", V3, "·", V2, "÷", V3, "¶ + ", V3, "·", V4, "# ");
            r4 = Txt(" #", V3, "·", V1, " = ", V2, " + ", V3, "·", V4, "# ");
            r6 = Txt(" #", V3, "·", V1, " - ", V3, "·", V4, " = ", V2, " #");
            r8 = Txt(" #", V3, "·(", V1, " - ", V4, ") = ", V2, " #");
            r10 = Txt(" #ß", V3, "·(", V1, " - ", V4, ")÷", V1, "-", V4, "¶ = ß", V2, "÷", V1, "-", V4, "¶ #");
            break;
        // The only variant where V4 is subtracted on the right, so it comes over with a plus and
        // the bracket becomes V1 + V4. With 2 = 6/c - 1 the result is c = 6 / (2 + 1) = 2.
        case 2:
            formel = Txt("#", V1, " = ß", V2, "÷", V3, "¶ - ", V4, ".# ");
            r2 = Txt(" #", V3, "·", V1, " = ß", V3, "·", V2, "÷", V3, "¶ - ", V3, "·", V4, "# ");
            r4 = Txt(" #", V3, "·", V1, " = ", V2, " - ", V3, "·", V4, ".# ");
            r6 = Txt(" #", V3, "·", V1, " + ", V3, "·", V4, " = ", V2, " #");
            r8 = Txt(" #", V3, "·(", V1, " + ", V4, ") = ", V2, " #");
            r10 = Txt(" #ß", V3, "·(", V1, " + ", V4, ")÷", V1, "+", V4, "¶= ß", V2, "÷", V1, "+", V4, "¶ #");
            break;
        // Variant 1 with the terms on the right in the other order. From the collecting step on,
        // the mathematics is the same and the answer is identical.
        case 3:
            formel = Txt("#", V1, " = ", V4, " + ß", V2, "÷", V3, "¶.# ");
            r2 = Txt(" #", V3, "·", V1, " = ", V3, "·", V4, " + ß", V3, "·", V2, "÷", V3, "¶# ");
            r4 = Txt(" #", V3, "·", V1, " = ", V3, "·", V4, " + ", V2, "# ");
            r6 = Txt(" #", V3, "·", V1, " - ", V3, "·", V4, " = ", V2, "# ");
            r8 = Txt(" #", V3, "·(", V1, " - ", V4, ") = ", V2, "# ");
            r10 = Txt(" #ß", V3, "·(", V1, " - ", V4, ")÷ ", V1, "-", V4, "¶ = ß", V2, "÷", V1, "-", V4, "¶# ");
            break;
        // The quotient itself is subtracted, so V2 stays negative on the right through to the
        // answer. With 2 = 5 - 6/c the rows lead to c = -6 / (2 - 5) = 2.
        default:
            formel = Txt("#", V1, " = ", V4, " - ß", V2, "÷", V3, "¶# ");
            r2 = Txt(" #", V3, "·", V1, " = ", V3, "·", V4, " - ß", V3, "·", V2, "÷", V3, "¶# ");
            r4 = Txt(" #", V3, "·", V1, " = ", V3, "·", V4, " - ", V2, "# ");
            r6 = Txt(" #", V3, "·", V1, " - ", V3, "·", V4, " = -", V2, "# ");
            r8 = Txt(" #", V3, "·(", V1, " - ", V4, ") = -", V2, "# ");
            r10 = Txt(" #ß", V3, "·(", V1, " - ", V4, ")÷", V1, "-", V4, "¶ = ß-", V2, "÷", V1, "-", V4, "¶# ");
            break;
    }
    // Must agree with the sign inside the brackets of r8 and r10, because it writes the same
    // factor in the explanations and in the answer's denominator.
    const char* tecken = plus ? "+" : "-";
    // The minus for variant 4 is kept in the numerator, to match r10, rather than being removed by
    // turning the denominator round to V4 - V1.
    const QString svar =
        Txt("ÓSvar:Ò #Ó", V3, " = ß", H == 4 ? "-" : "", V2, "÷", V1, tecken, V4, " ¶Ò# ", NyRad());
    const QString lösning =
        Rader({Txt("(Multiplicera alla termerna med enda nämnaren, ", V3, ") "), r2,
               QStringLiteral("(Förkorta ´´bort´´ nämnaren) "), r4, Txt("(Samla ", V3, "-termerna i VL) "), r6,
               Txt("(Bryt ut ", V3, " i VL) "), r8,
               Txt("[Dividera båda termerna med talet ", "#(", V1, " ", tecken, " ", V4, ")]# "), r10,
               Txt("[Förkorta i VL med talet #(", V1, tecken, V4, ")]# ")}) +
        svar;
    SkrivUppgift(Nr, Fråga(V3, formel), lösning, svar, 2, 16);
}

}  // namespace zok
