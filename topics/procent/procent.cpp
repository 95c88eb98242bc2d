/*
 * Connects exercise numbers to the methods that write the exercises and draw their figures, and
 * supplies words for the exercise texts. The constructor fills two inherited route tables, one for
 * the numbered types and one for a type kept apart from them. Control then reaches a generator or
 * a figure method through its entry, not through a switch on the number. The word functions use no
 * object state: each hands its own fixed table to one shared lookup, which counts from 1 and
 * answers an index without an entry with an empty string.
 */
#include "topics/procent/procent.h"

#include <array>

namespace zok {

frmProcent::frmProcent() {
    using P = frmProcent;
    // After the number come the generator, the question figure and the answer figure, told apart
    // by position. Types 15 to 19 have no answer figure, since their question already shows the
    // marked squares; types 24 and 28 need both, an empty grid and a filled one. A new type needs
    // its entry here as well as its declaration in the class.
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1)},
        {2, Metod(this, &P::Nr2)},
        {3, Metod(this, &P::Nr3)},
        {4, Metod(this, &P::Nr4), Figur(this, &P::Nr4F), Figur(this, &P::Nr4s)},
        {5, Metod(this, &P::Nr5)},
        {6, Metod(this, &P::Nr6), Figur(this, &P::Nr6F), Figur(this, &P::Nr6s)},
        {7, Metod(this, &P::Nr7), Figur(this, &P::Nr7F), Figur(this, &P::Nr7s)},
        {8, Metod(this, &P::Nr8)},
        {9, Metod(this, &P::Nr9)},
        {10, Metod(this, &P::Nr10)},
        {11, Metod(this, &P::Nr11)},
        {12, Metod(this, &P::Nr12)},
        {13, Metod(this, &P::Nr13)},
        {14, Metod(this, &P::Nr14)},
        {15, Metod(this, &P::Nr15), Figur(this, &P::Nr15F)},
        {16, Metod(this, &P::Nr16), Figur(this, &P::Nr16F)},
        {17, Metod(this, &P::Nr17), Figur(this, &P::Nr17F)},
        {18, Metod(this, &P::Nr18), Figur(this, &P::Nr18F)},
        {19, Metod(this, &P::Nr19), Figur(this, &P::Nr19F)},
        {20, Metod(this, &P::Nr20)},
        {21, Metod(this, &P::Nr21)},
        {22, Metod(this, &P::Nr22)},
        {23, Metod(this, &P::Nr23)},
        {24, Metod(this, &P::Nr24), Figur(this, &P::Nr24F), Figur(this, &P::Nr24s)},
        {25, Metod(this, &P::Nr25)},
        {26, Metod(this, &P::Nr26)},
        {27, Metod(this, &P::Nr27)},
        {28, Metod(this, &P::Nr28), Figur(this, &P::Nr28f), Figur(this, &P::Nr28s)},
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
        {55, Metod(this, &P::Nr55)},
        {56, Metod(this, &P::Nr56)},
        {57, Metod(this, &P::Nr57)},
        {58, Metod(this, &P::Nr58)},
        {59, Metod(this, &P::Nr59)},
        {60, Metod(this, &P::Nr60)},
        {61, Metod(this, &P::Nr61)},
        {62, Metod(this, &P::Nr62)},
        {63, Metod(this, &P::Nr63)},
        {64, Metod(this, &P::Nr64)},
        {65, Metod(this, &P::Nr65)},
        {66, Metod(this, &P::Nr66)},
        {67, Metod(this, &P::Nr67)},
        {68, Metod(this, &P::Nr68)},
        {69, Metod(this, &P::Nr69)},
        {70, Metod(this, &P::Nr70)},
        {71, Metod(this, &P::Nr71)},
        {72, Metod(this, &P::Nr72)},
        {73, Metod(this, &P::Nr73)},
        {74, Metod(this, &P::Nr74)},
        {75, Metod(this, &P::Nr75)},
        {76, Metod(this, &P::Nr76)},
    });
    // Kept out of m_rutter, so a lookup there does not find 170.
    m_utanNummer = Ruttabell({
        {170, Metod(this, &P::Nr170), Figur(this, &P::Nr170f)},
    });
}

namespace {

QString UrTabell(const std::array<const char*, 10>& tabell, double index) {
    const Byte i = CByte(index);
    // The range test must come first: for i = 0, i - 1u wraps to a huge unsigned value and would
    // index far outside the table. The null test covers tables with fewer than ten words.
    if (i < 1 || i > tabell.size() || tabell[i - 1u] == nullptr) return {};
    // The words contain letters such as ö and å, which take more than one byte, so the bytes are
    // decoded explicitly as UTF-8.
    return QString::fromUtf8(tabell[i - 1u]);
}

}  // namespace

QString frmProcent::Sakord(double index) {
    // Entry i belongs with entry i in Platsfras: 1 pairs "bilar" with "i ett garage", 10 pairs
    // "tabletter" with "i en tablettask". Reordering one table alone breaks the pairs.
    static constexpr std::array<const char*, 10> k{"bilar",     "karameller", "bollar", "kulor",
                                                   "pennor",    "cyklar",     "mopeder", "ballonger",
                                                   "lampor",    "tabletter"};
    return UrTabell(k, index);
}

QString frmProcent::Platsfras(double index) {
    static constexpr std::array<const char*, 10> k{
        "i ett garage",    "i en skål",       "i ett bollhav",    "i en kulpåse",
        "i en pennburk",   "i ett cykelställ", "på en parkering", "på ett barnkalas",
        "i en julgran",    "i en tablettask"};
    return UrTabell(k, index);
}

QString frmProcent::Färgord(double index) {
    // Seven colours, padded with nullptr to the ten entries UrTabell takes. Index 3 gives "röd",
    // while 8 to 10 give an empty string.
    static constexpr std::array<const char*, 10> k{"vit", "svart", "röd", "gul", "grön", "blå", "brun",
                                                   nullptr, nullptr, nullptr};
    return UrTabell(k, index);
}

}  // namespace zok
