/*
 * Ties exercise numbers to the methods that fill a slot and draw its figures. The constructor
 * builds two tables: m_rutter for the numbers 1 to 64, and m_utanNummer for three methods paired
 * with figures that m_rutter does not give them. A row holds the exercise method, then the
 * question figure, then the answer figure, the last two optional. A new numbered type needs its
 * method declared in the class and a row here; a number above 61 must also be listed by
 * ExtraNummer.
 */
#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/uppgiftsplatser.h"

namespace zok {

frmBråk::frmBråk() {
    using B = frmBråk;
    // Numbers without figure methods run their exercise method whatever
    // figure letter comes (15 among them: it prints without a figure); 0 and
    // 65 and above do nothing.
    m_rutter = Ruttabell({
        {1, Metod(this, &B::Nr1)},
        {2, Metod(this, &B::Nr2)},
        {3, Metod(this, &B::Nr3)},
        {4, Metod(this, &B::Nr4)},
        {5, Metod(this, &B::Nr5), Figur(this, &B::Nr5F)},
        {6, Metod(this, &B::Nr6)},
        {7, Metod(this, &B::Nr7)},
        {8, Metod(this, &B::Nr8)},
        {9, Metod(this, &B::Nr9)},
        {10, Metod(this, &B::Nr10)},
        {11, Metod(this, &B::Nr11)},
        {12, Metod(this, &B::Nr12), Figur(this, &B::Nr12F), Figur(this, &B::Nr12S)},
        {13, Metod(this, &B::Nr13)},
        {14, Metod(this, &B::Nr14)},
        {15, Metod(this, &B::Nr15)},
        {16, Metod(this, &B::Nr16)},
        {17, Metod(this, &B::Nr17)},
        {18, Metod(this, &B::Nr18)},
        {19, Metod(this, &B::Nr19)},
        {20, Metod(this, &B::Nr20)},
        {21, Metod(this, &B::Nr21)},
        {22, Metod(this, &B::Nr22)},
        {23, Metod(this, &B::Nr23)},
        {24, Metod(this, &B::Nr24)},
        {25, Metod(this, &B::Nr25), Figur(this, &B::Nr25f)},
        {26, Metod(this, &B::Nr26)},
        {27, Metod(this, &B::Nr27)},
        {28, Metod(this, &B::Nr28)},
        {29, Metod(this, &B::Nr29), Figur(this, &B::Nr29f)},
        {30, Metod(this, &B::Nr30)},
        {31, Metod(this, &B::Nr31)},
        {32, Metod(this, &B::Nr32)},
        {33, Metod(this, &B::Nr33)},
        {34, Metod(this, &B::Nr34)},
        {35, Metod(this, &B::Nr35)},
        {36, Metod(this, &B::Nr36)},
        {37, Metod(this, &B::Nr37)},
        {38, Metod(this, &B::Nr38)},
        {39, Metod(this, &B::Nr39)},
        {40, Metod(this, &B::Nr40)},
        {41, Metod(this, &B::Nr41)},
        {42, Metod(this, &B::Nr42)},
        {43, Metod(this, &B::Nr43)},
        {44, Metod(this, &B::Nr44)},
        {45, Metod(this, &B::Nr45)},
        {46, Metod(this, &B::Nr46)},
        {47, Metod(this, &B::Nr47)},
        {48, Metod(this, &B::Nr48)},
        {49, Metod(this, &B::Nr49)},
        {50, Metod(this, &B::Nr50)},
        {51, Metod(this, &B::Nr51)},
        {52, Metod(this, &B::Nr52)},
        {53, Metod(this, &B::Nr53)},
        {54, Metod(this, &B::Nr54)},
        {55, Metod(this, &B::Nr55)},
        {56, Metod(this, &B::Nr56), Figur(this, &B::Nr56f), Figur(this, &B::Nr56s)},
        {57, Metod(this, &B::Nr57)},
        {58, Metod(this, &B::Nr58)},
        {59, Metod(this, &B::Nr59)},
        {60, Metod(this, &B::Nr60)},
        {61, Metod(this, &B::Nr61), Figurmetod{}, Figur(this, &B::Nr61s)},
        {62, Metod(this, &B::Nr62)},
        {63, Metod(this, &B::Nr63)},
        {64, Metod(this, &B::Nr64)},
    });
    // Position decides the role of a figure, so the empty braces keep Nr11s and Nr96s as answer
    // figures. Number 15 stands in both tables but has Nr15F only in this one. Nr97 goes with
    // Nr11s, which reads the shaded columns and rows from the parameter, while Nr96s ignores them.
    m_utanNummer = Ruttabell({
        {97, Metod(this, &B::Nr97), {}, Figur(this, &B::Nr11s)},
        {15, Metod(this, &B::Nr15), Figur(this, &B::Nr15F)},
        {96, Metod(this, &B::Nr96), {}, Figur(this, &B::Nr96s)},
    });
}

constexpr Uppgiftshuvud kNr999{.version = 99};

// Huvud is called directly, as kNr999 has no listform title; types that set one, such as Nr44, go
// through BråkHuvud. The question is emptied and the solution gets just its answer label, so
// earlier text does not linger in those two fields.
void frmBråk::Nr999(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr999)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = QString();
    p.Lösningstext = QStringLiteral("ÓSvar:Ò ");
}

}  // namespace zok
