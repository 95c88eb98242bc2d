#pragma once
// The generator of topic 50, probability: outcome spaces and tree diagrams
// (1-4), the meaning and notation of probability (5-11), an urn and an
// empirical probability (12, 13), two dice on the outcome grid (14-17),
// repeated trials and draws (18-21) and the wheel of fortune (22).
//
// A figure request for a type without figures does nothing (it does not
// generate the slot anew, which would part the question from its answer).

#include "core/generator.h"

#include <QString>

#include <vector>

namespace zok {

class frmSannolikhet : public Momentgenerator {
public:
    static constexpr int Moment = 50;

    frmSannolikhet();

    // Outcome spaces and tree diagrams
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
    // Meaning and notation
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    // Urn and empirical probability
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    // Two dice
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17s(Byte Nr, const QString& Parameter, float Bredd);
    // Repeated trials and draws
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    // Wheel of fortune
    void Nr22(Byte& Nr, bool Kort);
    void Nr22F(Byte Nr, const QString& Parameter, float BreddIn);
    // The tree diagram's developer test; no exercise number reaches it.
    void Nr99(Byte& Nr, bool Kort);
    void Nr99F(Byte Nr, const QString& Parameter, float Bredd);
};

// The header records of the window's 22 types (index 1..22).
const Uppgiftshuvud& SannolikhetHuvud(int typ);

namespace sannolikhet {
// Word tables; a number they do not list gives the empty text.
QString Kortfärg(double n);
QString Kortvalör(double n);
QString Tärningssida(double n);
QString Färgnamn(double n);
// The probability n/m: the reduced fraction, then "(= " when it has an exact
// two-decimal form and "(Ã " otherwise; the percentage with the given
// decimals, halves up.
QString Bråk(long n, long m);
QString Relation(long n, long m, const char* lika, const char* ungefär);
QString Procent(long n, long m, int decimaler);
// "ÓSvar:Ò Sannolikheten #är Ó" fraction "Ò# " (= or Ã) percent "%).#Ò" row break,
// the common ending of the dice and repeated-draw types.
QString Sannolikhetsblock(const QString& huvud, long n, long m, int decimaler);
// Splits a figure parameter into antal fields: "£" moves to the next field
// while the current one is at most sistaDelare, "@" always moves on; every
// other character (and "£" from then on) belongs to the current field.
std::vector<QString> Parameterfält(const QString& p, int antal, int sistaDelare);
}  // namespace sannolikhet

}  // namespace zok
