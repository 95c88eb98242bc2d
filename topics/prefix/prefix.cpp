/*
 * Ties the exercise numbers of the topic to its methods and holds the first three exercises, which
 * ask what liter, meter and gram measure. The constructor fills the route table, including methods
 * defined in other source files. The three exercises share one table of units, read through
 * EnhetNr: two of them take all the units in a random order from Ordning, the third draws a single
 * one. Each calls Huvud first and stops if it returns false, then builds its texts and passes them
 * to SkrivUppgift, with one text as both solution and answer.
 */
#include "topics/prefix/prefix.h"

#include "core/fel.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

frmPrefix::frmPrefix() {
    // No type has a figure: a figure request does nothing, where running
    // the exercise would draw new numbers into a slot already on the page.
    m_figurBaraMedFigurmetod = true;
    using P = frmPrefix;
    // The left number is the exercise asked for and the right side the method that runs. A method
    // without a row here can still be called directly but has no route in the table.
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1)},   {2, Metod(this, &P::Nr2)},   {3, Metod(this, &P::Nr3)},
        {4, Metod(this, &P::Nr4)},   {5, Metod(this, &P::Nr5)},   {6, Metod(this, &P::Nr6)},
        {7, Metod(this, &P::Nr7)},   {8, Metod(this, &P::Nr8)},   {9, Metod(this, &P::Nr9)},
        {10, Metod(this, &P::Nr10)}, {11, Metod(this, &P::Nr11)}, {12, Metod(this, &P::Nr12)},
        {13, Metod(this, &P::Nr13)}, {14, Metod(this, &P::Nr14)}, {15, Metod(this, &P::Nr15)},
        {16, Metod(this, &P::Nr16)}, {17, Metod(this, &P::Nr17)},
        // Exercise 55 is the type Nr56 generates (and 56 the one of Nr55):
        // saved selections hold the exercise numbers in this order.
        {18, Metod(this, &P::Nr18)},
        {19, Metod(this, &P::Nr19)},
        {20, Metod(this, &P::Nr20)},
        {21, Metod(this, &P::Nr21)},
        {22, Metod(this, &P::Nr22)},
        {23, Metod(this, &P::Nr23)},
        {24, Metod(this, &P::Nr24)},
        {25, Metod(this, &P::Nr25)},
        {26, Metod(this, &P::Nr26)},
        {27, Metod(this, &P::Nr27)},
        {28, Metod(this, &P::Nr28)},
        {29, Metod(this, &P::Nr29)},
        {30, Metod(this, &P::Nr30)},
        {31, Metod(this, &P::Nr31)},
        {32, Metod(this, &P::Nr32)},
        {33, Metod(this, &P::Nr33)},
        {34, Metod(this, &P::Nr34)},
        {35, Metod(this, &P::Nr35)},
        {36, Metod(this, &P::Nr36)},
        {37, Metod(this, &P::Nr37)},
        {38, Metod(this, &P::Nr38)},
        {39, Metod(this, &P::Nr39)},
        {40, Metod(this, &P::Nr40)},
        {41, Metod(this, &P::Nr41)},
        {42, Metod(this, &P::Nr42)},
        {43, Metod(this, &P::Nr43)},
        {44, Metod(this, &P::Nr44)},
        {45, Metod(this, &P::Nr45)},
        {46, Metod(this, &P::Nr46)},
        {47, Metod(this, &P::Nr47)},
        {48, Metod(this, &P::Nr48)},
        {49, Metod(this, &P::Nr49)},
        {50, Metod(this, &P::Nr50)},
        {51, Metod(this, &P::Nr51)},
        {52, Metod(this, &P::Nr52)},
        {53, Metod(this, &P::Nr53)},
        {54, Metod(this, &P::Nr54)},
        {55, Metod(this, &P::Nr56)}, {56, Metod(this, &P::Nr55)}, {57, Metod(this, &P::Nr57)},
    });
}

namespace {

// Shared by the first two headings; the third writes out its own string, which has one more
// character at the end.
constexpr const char* kNivåer = "s123tyYSE";

// A unit with the phrases the exercises need. The three descriptions of what it measures are not
// interchangeable, as each is worded for one sentence: mäter for Nr1, storhet for Nr2 and mätning
// for Nr3.
struct Enhet {
    const char* namn;
    const char* bokstav;
    const char* mäter;      // what one measures with it
    const char* storhet;    // the quantity
    const char* mätning;    // a measurement
};
// The number three is repeated in EnhetNr, in the calls of Ordning and in the draw of Nr3, so
// another unit means changing those as well.
constexpr Enhet kEnheter[3] = {
    {"liter", "l", "volymen på något", "volym", "volymen på ett föremål"},
    {"meter", "m", "en sträckas längd", "längd", "längden på en sträcka"},
    {"gram", "g", "vikten (massan) på något", "vikt (massa)", "vikten på ett föremål"},
};
// Counts from 1, so 2 gives meter; 0 or 4 throws IndexFel instead of reading outside the table.
const Enhet& EnhetNr(int i) {
    if (i < 1 || i > 3) throw IndexFel();
    return kEnheter[i - 1];
}

// A random order of 1..n: the digits of SlumpaSiffror.
std::vector<int> Ordning(int n) {
    // One character stands for one number, so n can be at most 9. The text 312 becomes the list 3,
    // 1, 2.
    const QString s = SlumpaSiffror(n, false);
    std::vector<int> d;
    for (int i = 1; i <= n; ++i) d.push_back(TeckenNummer(i, s).toInt());
    return d;
}

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Enheterna liter, gram, meter ",
    .sökmärken = Sök(kNivåer, 1, "BED"),
    .beskrivning = "Frågar efter VAD man mäter, när man använder respektive enhet. ",
};
constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Enheterna l, g och m ",
    .sökmärken = Sök(kNivåer, 2, "BED"),
    .beskrivning = "Förkortningarna l, m och g visas. Enhetens hela namn efterfrågas samt när den används. ",
};
constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Välj enhet till längd / vikt / volym ",
    .sökmärken = Sök("s123tyYSEV", 1, "BED"),
    .beskrivning = "Fråga om vilken av tre enheter, som skall väljas, vid mätning av endera vikt, volym eller sträcka. ",
};

}  // namespace

// The first unit in the random order is explained in the question as a pattern, and the other two
// are asked for as A and B. With the order 3, 1, 2 the text explains gram and asks about liter and
// meter. The order holds each number once, so the pattern never gives away an answer.
void frmPrefix::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const auto d = Ordning(3);
    const Enhet& a = EnhetNr(d[0]);
    const Enhet& b = EnhetNr(d[1]);
    const Enhet& c = EnhetNr(d[2]);
    const QString fråga = Txt("Enheten ", a.namn, " (", a.bokstav, ") kan användas när man mäter ", a.mäter, ". ",
                              NyRad(), "Vad är det man mäter när man använder ", NyRad(), "#A/ enheten ", b.namn,
                              "?#", NyRad(), "#B/ enheten ", c.namn, "?#", NyRad());
    const QString svar = Txt("ÓSvar:Ò ÓA/Ò Enheten Ó", b.namn, "Ò (", b.bokstav, ") används när man mäter Ó",
                             b.mäter, "Ò. ", NyRad(), "ÓB/Ò Enheten Ó", c.namn, "Ò (", c.bokstav,
                             ") används när man mäter Ó", c.mäter, "Ò. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// Shows the three letters in random order and asks for the name and use of each.
void frmPrefix::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const auto d = Ordning(3);
    QString fråga = Txt("Vilka tre enheter är dessa bokstäver förkortningar för och vad är det som kan mätas i dessa "
                        "enheter? ",
                        NyRad());
    QString svar = QStringLiteral("ÓSvar:Ò ");
    const char* etiketter[3] = {"A", "B", "C"};
    // Question and answer grow in the same round from the same unit, so the label A, B or C stands
    // for the same letter in both.
    for (int i = 0; i < 3; ++i) {
        const Enhet& e = EnhetNr(d[static_cast<std::size_t>(i)]);
        fråga += Txt("#", etiketter[i], "/ ", e.bokstav, "#", NyRad());
        svar += Txt("Ó", etiketter[i], "/ ", e.bokstav, "Ò står för Ó", e.namn, "Ò, som används vid mätning av Ó",
                    e.storhet, "Ò. ", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

void frmPrefix::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // Drawn once and used for both the name and the pronoun, so that the two agree.
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(25, kvinna);
    const QString hon = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    // The question gives only what is to be measured, and the answer names the unit from the same
    // entry. The units to choose from are listed in a fixed order, so their place gives no hint.
    const Enhet& e = EnhetNr(SH(1, 3));
    const QString fråga = Txt(namn, " skall mäta ", e.mätning, ". Vilken av enheterna gram, liter eller meter, kan ",
                              hon, " använda? ");
    // The pronoun opens the sentence the first time and needs a capital; the second time it stands
    // inside the sentence and is used as it is.
    const QString svar = Txt("ÓSvar:Ò ", VersalFörst(hon), " kan använda enheten Ó", e.namn, "Ò, när ", hon,
                             " anger Ó", e.mätning, "Ò. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
