// The operations and their names (1 to 7): what the natural numbers are,
// what the four operations, their numbers and their results are called.
// Exercises 2, 3, 5, 6 and 7 list the four operations in a random order on
// the lines A to D.

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using naturligatal::kNivåer;

namespace {

// Builds question and answer side by side, so that a label means the same line in both. Where the
// order is random, a string of four digits is drawn once before the loop; Räknesätt reads digit k
// as an operation and Bokstav turns k into the label. Exercises 2, 3 and 5 form their lines in a
// switch with numbers from DraPar, while 6 and 7 look up fixed texts by operation. Each method
// stops at once if Huvud gives false, and otherwise ends in SkrivUppgift.
const QChar LF(10);

// The label letter of line k (1 to 4).
QString Bokstav(int k) { return QString(QChar(u'A' + k - 1)); }

// Two numbers of a line: 5 <= a <= 9 and 2 <= b < a.
struct Par {
    // b < a keeps the difference at 1 or more, and b >= 2 avoids multiplying or dividing by 1. The
    // methods unpack the pair by position, so the order of the two members matters.
    int a, b;
};
// a is drawn first because it limits b; even the lowest a, 5, leaves 2 to 4 to choose from.
// Division lines use a · b as the dividend, so the quotient is a: 7 and 3 give 7 + 3 = 10, 7 - 3 =
// 4, 7 · 3 = 21 and 21 / 3 = 7.
Par DraPar() {
    const int a = SlumpaHeltal(5, 9, 0);
    const int b = SlumpaHeltal(2, a - 1, 0);
    return {a, b};
}

// The operation of line k (1 addition, 2 subtraction, 3 multiplication, 4 division).
int Räknesätt(const QString& ordning, int k) { return TeckenNummer(k, ordning).toInt(); }

}  // namespace

constexpr Uppgiftshuvud kNr1{.version = 130715, .rubrik = "Vilka tal kallas de naturliga talen? ",
                             .sökmärken = Sök(kNivåer, 8, "BDT"),
                             .beskrivning = "Terminologifråga på vad som menas med de ´´naturliga talen´´. "};
constexpr Uppgiftshuvud kNr2{.version = 60, .rubrik = "Vad kallas räknesätten? ", .sökmärken = Sök(kNivåer, 6, "BT"),
                             .beskrivning = "De fyra räknesätten visas i exempel i slumpad ordning. Räknesättens "
                                            "namn skall anges. "};
constexpr Uppgiftshuvud kNr3{.version = 60, .rubrik = "Add..., Sub..., Mult...  ", .sökmärken = Sök(kNivåer, 5, "BC"),
                             .beskrivning = "Träning på vilket räknesätt, som motsvarar orden addition, "
                                            "subtraktion... "};
constexpr Uppgiftshuvud kNr4{.version = 60, .rubrik = "Term,Faktor,... Vilket räknesätt? ",
                             .sökmärken = Sök(kNivåer, 6, "BT"),
                             .beskrivning = "Övning på att koppla orden term, faktor, täljare och nämnare till resp "
                                            "räknesätt.  "};
constexpr Uppgiftshuvud kNr5{.version = 60, .rubrik = "Namn på talen vid Add, Sub, ...",
                             .sökmärken = Sök(kNivåer, 7, "BT"),
                             .beskrivning = "Tecknade uträkningar med de fyra räknesätten visas. Frågor på vad de "
                                            "ingående talen kallas. "};
constexpr Uppgiftshuvud kNr6{.version = 60, .rubrik = "Summa,Kvot,Prod, ... Räknesätt? ",
                             .sökmärken = Sök(kNivåer, 5, "BT"),
                             .beskrivning = "Koppla rätt räknesätt till begreppen summa, differens, produkt och "
                                            "kvot. "};
constexpr Uppgiftshuvud kNr7{.version = 60, .rubrik = "Namn på resultatet vid Add, Sub, ... ",
                             .sökmärken = Sök(kNivåer, 6, "BT"),
                             .beskrivning = "Ange vad resultaten kallas vid de fyra olika räknesätten. "};

void frmNaturligaTal::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // Asks in one of two directions: from the name to the numbers, or from the numbers to the
    // name. Unlike in the later exercises, the worked answer and the short one differ here.
    if (SH(1, 2) == 1) {
        // The short answer leaves out the label and the remark about counting. The same row of
        // numbers is written out again in the worked answer and in the other branch, so a change
        // must be made in all of them.
        const QString talen = "Naturliga talen är namnet på talen #0, 1, 2, 3, 4, 5, ... # ";
        SkrivUppgift(Nr, Txt("Vad menar man i matematiken med de NATURLIGA TALEN? ", NyRad()),
                     Txt("ÓSvar:Ò ",
                         "Naturliga talen är namnet på talen #0, 1, 2, 3, 4, 5, ... # (de som används för att ange "
                         "antal av någonting och t.ex. vid svar på #´´Hur många ...´´)# ",
                         NyRad()),
                     talen, 0, 11);
    } else {
        // Carries no "Svar:" label, because the worked answer is made by putting one in front of
        // this text.
        const QString svar = Txt("I matematiken kallar man dessa de #ÓNATURLIGA TALEN.Ò# ", NyRad());
        SkrivUppgift(Nr,
                     Txt("Vad kallas i matematiken talen #0, 1, 2, 3, 4, 5, ... ?# (de som används för att ange "
                         "antal av någonting och t.ex. vid svar på #´´Hur många ...´´)# ",
                         NyRad()),
                     Txt("ÓSvar:Ò ", svar), svar, 0, 11);
    }
}

void frmNaturligaTal::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // Drawn once, outside the loop, so that the four lines share one order and each operation gets
    // its line. A draw per line could repeat one operation and miss another.
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("Vad kallas räknesätten i följande fyra exempel? ", LF);
    QString svar = Txt("ÓSvar:Ò", NyRad(), "Räknesättens namn ", LF);
    for (int k = 1; k <= 4; ++k) {
        // A new pair for each line. Two lines may happen to get the same numbers, which does no
        // harm as their operations differ.
        const auto [a, b] = DraPar();
        const QString L = Bokstav(k);
        QString exempel, lösning;
        // Each branch builds both the example and its answer, so the two show the same numbers.
        switch (Räknesätt(P, k)) {
        case 1:
            exempel = Txt(a, " + ", b, " = ", a + b);
            // The # at the end closes the one that is put before the letter after the switch; each
            // branch must end with it.
            lösning = Txt(a, "+", b, "=", a + b, "  ÓAdditionÒ# ");
            break;
        case 2:
            exempel = Txt(a, " - ", b, " = ", a - b);
            lösning = Txt(a, "-", b, "=", a - b, "  ÓSubtraktionÒ# ");
            break;
        case 3:
            exempel = Txt(a, " · ", b, " = ", a * b);
            lösning = Txt(a, "·", b, "=", a * b, "  ÓMultiplikationÒ# ");
            break;
        // Takes operation 4, and also any value outside 1 to 3. The dividend is the product, so
        // that the division comes out even: 8 and 3 give 24 / 3 = 8.
        default:
            exempel = Txt(a * b, " / ", b, " = ", a);
            lösning = Txt(a * b, " / ", b, "=", a, "  ÓDivisionÒ# ");
            break;
        }
        fråga += Txt("#", L, "/ ", exempel, "# ", LF);
        svar += Txt("#Ó", L, "/Ò ", lösning);
    }
    SkrivUppgift(Nr, fråga, svar, svar, 3, 11);
}

void frmNaturligaTal::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("Teckna och räkna ut följande uppgifter. ", LF);
    QString svar = Txt("ÓSvar:Ò", NyRad());
    for (int k = 1; k <= 4; ++k) {
        const auto [a, b] = DraPar();
        const QString L = Bokstav(k);
        QString uppdrag, lösning;
        switch (Räknesätt(P, k)) {
        case 1:
            uppdrag = Txt(" Addera talen ", a, " och ", b);
            // The Ò closes the Ó that stands before the letter after the switch, so letter and
            // calculation lie inside the pair and the name outside. Exercise 2 instead encloses
            // the letter and the name separately.
            lösning = Txt(a, "+", b, "=", a + b, "Ò  (Addition)# ");
            break;
        case 2:
            // The order of the numbers matters here and in the division: a must come first, or the
            // result would be negative.
            uppdrag = Txt(" Subtrahera talet ", a, " med ", b);
            lösning = Txt(a, "-", b, "=", a - b, "Ò  (Subtraktion)# ");
            break;
        case 3:
            uppdrag = Txt(" Multiplicera talen ", a, " och ", b);
            lösning = Txt(a, "·", b, "=", a * b, "Ò  (Multiplikation)# ");
            break;
        default:
            uppdrag = Txt(" Dividera talet ", a * b, " med ", b);
            lösning = Txt(a * b, "/", b, "=", a, "Ò  (Division)# ");
            break;
        }
        fråga += Txt("#", L, "/ ", uppdrag, "# ", LF);
        svar += Txt("#Ó", L, "/ ", lösning);
    }
    SkrivUppgift(Nr, fråga, svar, svar, 2, 11);
}

// Always the same texts: its variants are alike.
void frmNaturligaTal::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Terms belong to both addition and subtraction, so three lines cover the four operations. The
    // letters are typed into both texts and must be kept in step by hand.
    const QString svar = Txt("ÓSvar:Ò", NyRad(), "ÓA/ ADDITIONÒ och/eller ÓSUBTRAKTIONÒ vid termer. ", LF,
                             "ÓB/ MULTIPLIKATIONÒ vid faktorer. ", LF, "ÓC/ DIVISIONÒ vid täljare och nämnare. ", LF);
    SkrivUppgift(Nr,
                 Txt("Vilket / vilka räknesätt gäller, när talen är ", LF, "#A/ termer?# ", LF, "#B/ faktorer?# ", LF,
                     "#C/ täljare och nämnare?# ", LF),
                 svar, svar, 1, 19);
}

void frmNaturligaTal::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // The order of the operations is the random part that decides which sentence goes with which
    // letter; the numbers only vary the examples.
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("Vad kallas talen vid de olika räknesätten? ", LF);
    QString svar = Txt("ÓSvar:Ò", NyRad());
    for (int k = 1; k <= 4; ++k) {
        const auto [a, b] = DraPar();
        const QString L = Bokstav(k);
        QString uttryck, mening;
        switch (Räknesätt(P, k)) {
        case 1:
            // Shows no result, since the question is about the numbers that go into the
            // calculation.
            uttryck = Txt("#", a, "+", b, "#   ");
            mening = Txt("I additionen ", a, "+", b, " kallas talen ÓTERMERÒ. ");
            break;
        case 2:
            uttryck = Txt("#", a, "-", b, "# ");
            // Gives the same word as addition, so the sentence has to name the operation to tell
            // the two lines apart.
            mening = Txt("I subtraktionen ", a, "-", b, " kallas talen ÓTERMERÒ. ");
            break;
        case 3:
            uttryck = Txt("#", a, "·", b, "# ");
            mening = Txt("I multiplikationen ", a, "·", b, " kallas talen för ÓFAKTORERÒ. ");
            break;
        default:
            uttryck = Txt("#", a * b, "/", b, "# ");
            // The only branch with two names, given in the order of the numbers: for 6 and 2 the
            // expression is 12/2, where 12 is the "täljare" and 2 the "nämnare".
            mening = Txt("I divisionen ", a * b, "/", b, " kallas talen för ÓTÄLJAREÒ resp. ÓNÄMNAREÒ. ");
            break;
        }
        fråga += Txt(L, "/ ", uttryck, LF);
        svar += Txt("Ó", L, "/Ò ", mening, LF);
    }
    SkrivUppgift(Nr, fråga, svar, svar, 2, 17);
}

void frmNaturligaTal::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    // Each entry ends with the # that closes the one opened before the letter in the loop. A new
    // text must keep it.
    static const std::array<const char*, 4> kResultat{"en summa# ", "en differens# ", "en produkt# ", "en kvot# "};
    // Each entry holds the Ò for the Ó opened before the letter, so letter and operation stand
    // inside the pair and the rest outside.
    static const std::array<const char*, 4> kSvar{"ADDITIONÒ vid summa. ", "SUBTRAKTIONÒ vid differens. ",
                                        "MULTIPLIKATIONÒ vid produkt. ", "DIVISIONÒ vid kvot. "};
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("Resultaten vid olika uträkningar blev ", LF);
    QString svar = Txt("ÓSvar:Ò", NyRad(), "Räknesättens namn ", LF);
    for (int k = 1; k <= 4; ++k) {
        // Turns operation 1 to 4 into index 0 to 3. The same r is used in both tables, so their
        // entries must stand in the order addition, subtraction, multiplication, division. A 0
        // from Räknesätt would wrap to a huge index, and at() would throw.
        const auto r = static_cast<std::size_t>(Räknesätt(P, k) - 1);
        fråga += Txt("#", Bokstav(k), "/ ", kResultat.at(r), LF);
        svar += Txt("Ó", Bokstav(k), "/ ", kSvar.at(r), LF);
    }
    // Added after the loop because the sentence refers back to the finished list.
    fråga += "Vilka räknesätt har man använt i de olika fallen? ";
    SkrivUppgift(Nr, fråga, svar, svar, 2, 99);
}

void frmNaturligaTal::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // The reverse of exercise 6: here the operation is given and the name of its result is asked
    // for. The closing # again sits in the table.
    static const std::array<const char*, 4> kRäknesätt{"Addition# ", "Subtraktion# ", "Multiplikation# ", "Division# "};
    static const std::array<const char*, 4> kSvar{"SUMMAÒ vid addition ", "DIFFERENSÒ vid subtraktion ",
                                        "PRODUKTÒ vid multiplikation ", "KVOTÒ vid division "};
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt("Vad kallas slutresultaten vid de olika räknesätten?  ", LF);
    QString svar = Txt("ÓSvar:Ò", NyRad());
    for (int k = 1; k <= 4; ++k) {
        // If the order begins with 3, line A gets r = 2, so the question shows "Multiplikation"
        // and the answer "PRODUKT".
        const auto r = static_cast<std::size_t>(Räknesätt(P, k) - 1);
        fråga += Txt("#", Bokstav(k), "/ ", kRäknesätt.at(r), LF);
        svar += Txt("Ó", Bokstav(k), "/ ", kSvar.at(r), LF);
    }
    // As in the other listing exercises, the full list is both the worked and the short answer,
    // because there is no calculation to explain.
    SkrivUppgift(Nr, fråga, svar, svar, 1, 11);
}

}  // namespace zok
