#pragma once
// The diagnosis sheets' shared item procedures: emptying the slots, drawing
// a list of different number pairs, reading such a list back and writing
// one item ("7 + ___ = 9") as a question or as the complete equation.
// Item texts are plain one-line texts without markup.

#include "core/omvandla.h"

#include <QString>

#include <vector>

namespace zok::diagnos {

// The operation codes of DiamantText.
inline constexpr int Plus = 1, Minus = 2, Gånger = 3, Delat = 4;
// The equality forms: Form1 writes "a = b op R", Form2 "a op b = R".
inline constexpr int Form1 = 1, Form2 = 2;
// The blank that stands for the sought number.
inline const QString Lucka = QStringLiteral("___");

// Empties Uppgiftstext and Lösningstext of slots 1..100.
void Rensa();

// Draws six different pairs (a, b), a from t1Min..t1Max never 0, b from
// t2Min..t2Max or, when addT2 is not 0, from t2Min..a + addT2; returns the
// first antalPar of them as "a1£a2£..£b1£b2£..£". Bounds that admit fewer
// than six pairs throw OändligSlinga (the draw could never end).
QString SlumpaTalpar(double t1Min, double t1Max, double t2Min, double t2Max, double antalPar,
                     double addT2);

// The numbers of a pair list in order (element 0 is the first number).
std::vector<double> LäsTalparslista(const QString& lista);

// One item: first number, operator or " = ", second number, " = " or
// operator, result; the number in place sökt (1..3) is the blank, 0 none.
// Form 1 with subtraction or division would write a false equation and
// throws OgiltigtArgument; a zero divisor throws DivisionMedNoll.
QString DiamantText(double tal1, bool par1, double tal2, bool par2, bool par3, int räknesätt,
                    int sökt, int antalDec, int liktecken);

// What a sheet hands the layout window besides the headings.
struct Bladinställningar {
    Byte Kolumner = 0;
    Byte TypstorlekFrågor = 0;
    Byte TypstorlekSvar = 0;
};

// Writes question and answer of one equation item into slot nr as a drill
// item (the short answer the same equation, nothing of an earlier selection
// left in the slot).
void SkrivEkvation(int nr, double a, double b, int räknesätt, int sökt, int liktecken = Form2);

}  // namespace zok::diagnos
