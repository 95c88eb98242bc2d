/*
 * Links exercise numbers to the methods that write the exercises and draw their figures, and
 * supplies small text helpers for the topic. The constructor fills two tables once: one for the
 * numbered exercises and one for a method kept outside that numbering. The helpers hold no state
 * of their own, but two of them read the shared flags, so the function letter they return depends
 * on the setting in force when an exercise is written.
 */
#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

// A row reads: number, exercise method, question figure, answer figure, where figures at the end
// may be left out. An exercise that is declared in the class but has no row here isn't found
// through the table, and a method placed in the wrong row would be run under another exercise's
// number.
frmDerivata::frmDerivata() {
    // A figure request for a type without figure methods does nothing: it
    // would otherwise generate the slot anew while its page is drawn. Of the
    // figure types, 2 and 22 have a question figure only; any other figure letter
    // than f, F, s, S does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmDerivata;
    // One row per exercise number.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1), Figur(this, &T::Nr1F), Figur(this, &T::Nr1s)},
        {2, Metod(this, &T::Nr2), Figur(this, &T::Nr2f)},
        {3, Metod(this, &T::Nr3), Figur(this, &T::Nr3f), Figur(this, &T::Nr3s)},
        {4, Metod(this, &T::Nr4), Figur(this, &T::Nr4F), Figur(this, &T::Nr4s)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)},
        {11, Metod(this, &T::Nr11)},
        {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)},
        {14, Metod(this, &T::Nr14)},
        {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)},
        {17, Metod(this, &T::Nr17)},
        {18, Metod(this, &T::Nr18), Figur(this, &T::Nr18F), Figur(this, &T::Nr18s)},
        {19, Metod(this, &T::Nr19), Figur(this, &T::Nr19F), Figur(this, &T::Nr19s)},
        {20, Metod(this, &T::Nr20), Figur(this, &T::Nr20f), Figur(this, &T::Nr20s)},
        {21, Metod(this, &T::Nr21), Figur(this, &T::Nr21F), Figur(this, &T::Nr21s)},
        {22, Metod(this, &T::Nr22), Figur(this, &T::Nr22F)},
        {23, Metod(this, &T::Nr23)},
        {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)},
        {26, Metod(this, &T::Nr26)},
        {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)},
        {29, Metod(this, &T::Nr29)},
        {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)},
        {32, Metod(this, &T::Nr32)},
        {33, Metod(this, &T::Nr33)},
        {34, Metod(this, &T::Nr34)},
        {35, Metod(this, &T::Nr35)},
        {36, Metod(this, &T::Nr36)},
        {37, Metod(this, &T::Nr37)},
        {38, Metod(this, &T::Nr38)},
        {39, Metod(this, &T::Nr39)},
        {40, Metod(this, &T::Nr40)},
        {41, Metod(this, &T::Nr41)},
        {42, Metod(this, &T::Nr42)},
        {43, Metod(this, &T::Nr43)},
        {44, Metod(this, &T::Nr44)},
        {45, Metod(this, &T::Nr45)},
        {46, Metod(this, &T::Nr46)},
        {47, Metod(this, &T::Nr47)},
        {48, Metod(this, &T::Nr48)},
        {49, Metod(this, &T::Nr49)},
        {50, Metod(this, &T::Nr50)},
        {51, Metod(this, &T::Nr51)},
        {52, Metod(this, &T::Nr52)},
        {53, Metod(this, &T::Nr53)},
        {54, Metod(this, &T::Nr54)},
        {55, Metod(this, &T::Nr55)},
        {56, Metod(this, &T::Nr56)},
        {57, Metod(this, &T::Nr57)},
        {58, Metod(this, &T::Nr58)},
        {59, Metod(this, &T::Nr59)},
        {60, Metod(this, &T::Nr60)},
        {61, Metod(this, &T::Nr61)},
        {62, Metod(this, &T::Nr62)},
        {63, Metod(this, &T::Nr63)},
        {64, Metod(this, &T::Nr64)},
        {65, Metod(this, &T::Nr65)},
        {66, Metod(this, &T::Nr66)},
        {67, Metod(this, &T::Nr67)},
        {68, Metod(this, &T::Nr68)},
        {69, Metod(this, &T::Nr69)},
        {70, Metod(this, &T::Nr70)},
        {71, Metod(this, &T::Nr71)},
        {72, Metod(this, &T::Nr72)},
        {73, Metod(this, &T::Nr73)},
        {74, Metod(this, &T::Nr74)},
        {75, Metod(this, &T::Nr75)},
        {76, Metod(this, &T::Nr76)},
        {77, Metod(this, &T::Nr77)},
        {78, Metod(this, &T::Nr78)},
        {79, Metod(this, &T::Nr79)},
        {80, Metod(this, &T::Nr80)},
        {81, Metod(this, &T::Nr81)},
        {82, Metod(this, &T::Nr82)},
        {83, Metod(this, &T::Nr83)},
        {84, Metod(this, &T::Nr84)},
        {85, Metod(this, &T::Nr85)},
        {86, Metod(this, &T::Nr86)},
        {87, Metod(this, &T::Nr87)},
    });
    // The empty braces hold the place of the question figure. Without them Nr189s would move one
    // place forward and be taken for the question figure instead of the answer figure.
    m_utanNummer = Ruttabell({
        {189, Metod(this, &T::Nr189), {}, Figur(this, &T::Nr189s)},
    });
}

namespace derivata {

// kod is a character code, for example 103 for g. With VanligaBeteckningar set it is ignored and
// the letter is f.
QString Funktionsbokstav(Heltal kod) {
    if (Flaggor().VanligaBeteckningar) return QStringLiteral("f");
    return QString(QChar(static_cast<char16_t>(kod)));
}

// The same rule for a letter the caller has already drawn as text: the flag replaces it with f,
// otherwise it comes back unchanged.
QString FunktionsbokstavAv(const QString& dragen) {
    return Flaggor().VanligaBeteckningar ? QStringLiteral("f") : dragen;
}

// The codes 102 to 104 are f, g and h. The number is drawn before the flag is looked at, so a draw
// is used up even when the result is bound to be f.
QString Funktionsbokstav() { return Funktionsbokstav(SlumpaHeltal(102, 104, 0)); }

// The space keeps a following prime mark clear of the f, as in f '(x); other letters are returned
// as they are.
QString MedPrim(const QString& L) { return L == QStringLiteral("f") ? Txt(L, " ") : L; }

// For a number that follows an operator: -3 becomes "(-3)", while 0 and 3 stay bare.
QString Parentes(long v) { return v < 0 ? Txt("(", v, ")") : Txt(v); }

// Writes the subtraction of v with the double sign removed. Given " + " and " - ", v = -3 yields "
// + 3" and v = 4 yields " - 4". Zero takes the minus text, giving " - 0".
QString Utan(long v, const char* plus, const char* minus) {
    return v < 0 ? Txt(plus, -v) : Txt(minus, v);
}

}  // namespace derivata

}  // namespace zok
