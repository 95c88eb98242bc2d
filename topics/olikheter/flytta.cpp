// Solving by moving: a number (types 8-10) or a variable term (types 11 and
// 12) crosses the sign with its sign changed; nothing is divided.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using olikheter::kNivåer;

namespace {

// The draws of types 8 and 9: L ± m R c with c > m, solved as L R c - b.
struct Flyttning {
    QString L;
    // m is the size of the moved number without its sign, c is the number on the right, and b is m
    // with the sign it has in the question.
    int m, c, b;
    // Moving a number leaves the inequality sign as it is, so this one string serves the question,
    // the rewritten form and the answer.
    QString R;
    const char* op1;   // the sign of the number in the question
    const char* op2;   // its sign after the move
    // Subtracting the signed b covers both cases: x + 3 < 7 has b = 3 and gives 4, while x - 3 > 5
    // has b = -3 and gives 8.
    int Gräns() const { return c - b; }
    // op1 and op2 bring their own spaces, so m is joined to them without any. With m = 3 and c = 7
    // this gives x + 3 < 7, and M gives x < 7 - 3.
    QString F() const { return Txt("#", L, op1, m, " ", R, " ", c, "#"); }
    QString M() const { return Txt("#", L, " ", R, " ", c, op2, m, "#"); }
};

Flyttning DraFlyttning() {
    Flyttning f;
    f.L = olikheter::Obekant();
    f.m = SlumpaHeltal(2, 5, 0);
    // Starting at m + 1 keeps the bound positive even when m is subtracted from c: the smallest
    // bound is 1, and the largest is 9 + 5 = 14.
    f.c = SlumpaHeltal(f.m + 1, 9, 0);
    const bool subtraheras = SlumpaHeltal(1, 2, 0) == 1;
    // b, op1 and op2 must follow the same choice, otherwise the bound from Gräns would not fit the
    // printed inequality.
    f.b = subtraheras ? -f.m : f.m;
    f.op1 = subtraheras ? " - " : " + ";
    f.op2 = subtraheras ? " + " : " - ";
    f.R = SlumpaHeltal(1, 2, 0) == 1 ? QStringLiteral("<") : QStringLiteral(">");
    return f;
}

const QString kTomt;

// Here 1 stands for < and other values for >. The graphical types instead let h == 1 stand for >,
// so the two codes can't be exchanged.
QString Tecken(int s) { return s == 1 ? QStringLiteral("<") : QStringLiteral(">"); }

}  // namespace

constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "En lösning till x + 2 < 5? ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Upptäck att en olikhet med samma lösning fås, om ett tal byter led och tecken. ",
};

void frmOlikheter::Nr8(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends before anything is drawn at random or written to
    // the slot.
    if (!Huvud(Nr, Kort, kNr8)) return;
    const Flyttning f = DraFlyttning();
    const char* Q = f.R == QLatin1String(">") ? "Óstörre än " : "Ómindre än ";
    // A is both the whole short answer and the beginning of the full solution, so the two always
    // state the same bound.
    const QString A = Txt("ÓSvar: Alla talÒ, som är ", Q, f.Gräns(), "Ò, gör att olikheten stämmer. ", NyRad());
    SkrivUppgift(Nr, Txt("Hitta på ett ", f.L, "-värde, som gör att denna olikhet ´´stämmer´´. ", NyRad(), f.F()),
                 Txt(A, "(Olikheten kan tydligen skrivas ", NyRad(), f.M(), NyRad(), "dvs ", NyRad(), "#", f.L, " ",
                     f.R, " ", f.Gräns(), "#", NyRad(),
                     "Precis som i ekvationer kan man låta ett tal ´´hoppa över´´ olikhetstecknet, om man samtidigt "
                     "byter tecken på talet.) "),
                 A, 0, 18);
}

constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Lös olikheten x - 3 > 5",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Lös genom att först flytta över talet och byta tecken. Endast hela tal. ",
};

void frmOlikheter::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const Flyttning f = DraFlyttning();
    const QString A = Txt("#ÓSvar: ", f.L, " ", f.R, " ", f.Gräns(), "Ò#", NyRad());
    // f.b is printed with its sign, so for x - 3 > 5 the explanation names the number -3 as the
    // one that has changed sides.
    SkrivUppgift(Nr, Txt("Lös olikheten ", NyRad(), f.F()),
                 Txt(f.M(), NyRad(), A, "(Olikheten ", NyRad(), f.M(), NyRad(), "har samma lösning. ", NyRad(),
                     "Talet ", f.b, " har bytt sida och tecken.) "),
                 A, 1, 11);
}

constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Lös olikheten 2,3 + x > 5,1 ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Lös genom att först flytta över talet och byta tecken. Decimaltal. ",
};

void frmOlikheter::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString L = olikheter::Obekant();
    // Both numbers are drawn as whole tenths with q above p, so the right side exceeds the size of
    // the moved number by at least 0,1.
    const int p = SlumpaHeltal(2, 50, 0);
    const int q = SlumpaHeltal(p + 1, 90, 0);
    float B = static_cast<float>(p) / 10.0f;
    const float A = static_cast<float>(q) / 10.0f;
    const int l = SlumpaHeltal(1, 3, 0);
    // Only B turns negative; p stays positive, so the difference further down has to choose
    // between q + p and q - p. With p = 23 and q = 51, x - 2,3 leads to the bound 7,4 and x + 2,3
    // to 2,8.
    if (l == 1) B = -B;
    const QString R = Tecken(SlumpaHeltal(1, 2, 0));
    // The arguments go in threes: a coefficient with its letter, a plain number with kTomt, or 0
    // with R where the inequality sign stands. For l == 3 the number opens the expression, and it
    // is positive there because only l == 1 negates it.
    const QString E1 = l == 3 ? Ekvation(B, kTomt, kTomt, 1, L, kTomt, 0, R, kTomt, A, kTomt, kTomt)
                              : Ekvation(1, L, kTomt, B, kTomt, kTomt, 0, R, kTomt, A, kTomt, kTomt);
    const QString E2 = Ekvation(1, L, kTomt, 0, R, kTomt, A, kTomt, kTomt, -B, kTomt, kTomt);
    // A - B from the whole tenths: subtracting the singles themselves leaves
    // a rounding error that six significant digits show (4,5 - 4,4 would be
    // written 0,0999999).
    const float skillnad = static_cast<float>(l == 1 ? q + p : q - p) / 10.0f;
    const QString E3 = Ekvation(1, L, kTomt, 0, R, kTomt, skillnad, kTomt, kTomt);
    const QString svar = Txt("ÓSvar: #", E3, "Ò#", NyRad());
    SkrivUppgift(Nr, Txt("Lös olikheten ", NyRad(), "#", E1, "#"),
                 Txt("#", E2, "#", NyRad(), svar, "(Flytta över talet ", Taltext(B),
                     " till andra sidan och byt tecken) ", NyRad()),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Lös olikheten 3x <6 + 2x ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Upptäck att en olikhet med samma lösning fås, om en variabelterm byter led och tecken. ",
};

void frmOlikheter::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const QString L = olikheter::Obekant();
    // The right side gets a - 1 of the unknown, so the move leaves exactly one and no division is
    // needed: 3x < 2x + 6 becomes 3x - 2x < 6, that is x < 6.
    const int a = SlumpaHeltal(2, 4, 0);
    const int c = SlumpaHeltal(2, 9, 0);
    const int s = SlumpaHeltal(1, 2, 0);
    const QString R = Tecken(s);
    const float fa = static_cast<float>(a), fb = static_cast<float>(a - 1), fc = static_cast<float>(c);
    const QString E1 = SlumpaHeltal(1, 2, 0) == 1
                           ? Ekvation(fa, L, kTomt, 0, R, kTomt, fb, L, kTomt, fc, kTomt, kTomt)
                           : Ekvation(fa, L, kTomt, 0, R, kTomt, fc, kTomt, kTomt, fb, L, kTomt);
    const QString E2 = Ekvation(fa, L, kTomt, -fb, L, kTomt, 0, R, kTomt, fc, kTomt, kTomt);
    const QString E3 = Ekvation(1, L, kTomt, 0, R, kTomt, fc, kTomt, kTomt);
    // The wording must agree with Tecken, which turns s == 2 into the sign >.
    const char* W = s == 2 ? "Óstörre än " : "Ómindre än ";
    const QString svar = Txt("ÓSvar: Alla talÒ, som är ", W, c, "Ò, gör att olikheten stämmer. ", NyRad());
    SkrivUppgift(Nr, Txt("Gissa fram en lösning till olikheten ", NyRad(), "#", E1, "#"),
                 Txt(svar, "(Olikheten kan skrivas ", NyRad(), "#", E2, "#", NyRad(), "dvs ", NyRad(), "#", E3, "#",
                     NyRad(), "Precis som i ekvationer kan man låta en ", L,
                     "-term ´´hoppa över´´ olikhetstecknet, om man samtidigt byter tecken på termen.) "),
                 svar, 2, 17);
}

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Lös olikheten 3x - 4 < 6 + 2x ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Olikhet med känd och en variabelterm i varje led. Efter ´´omflyttning´´ och reduktion blir det "
                   "direkt ´´x=´´ i VL.  \nEndast heltal. ",
};

void frmOlikheter::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString L = olikheter::Obekant();
    const int a = SlumpaHeltal(2, 4, 0);
    const int b = SlumpaHeltal(-9, 9, 0);
    // c also avoids b and -b. As c is never equal to b, the bound c - b can't become 0.
    const int c = SlumpaHeltal(-9, 9, 0, b, -b);
    const QString R = Tecken(SlumpaHeltal(1, 2, 0));
    const float fa = static_cast<float>(a), fa1 = static_cast<float>(a - 1);
    const float fb = static_cast<float>(b), fc = static_cast<float>(c);
    QString E1;
    // The four cases only change the order of the terms within each side, so the sorted form E2
    // and the result E3 hold for every one of them.
    switch (SlumpaHeltal(1, 4, 0)) {
    case 1: E1 = Ekvation(fa, L, kTomt, fb, kTomt, kTomt, 0, R, kTomt, fa1, L, kTomt, fc, kTomt, kTomt); break;
    case 2: E1 = Ekvation(fb, kTomt, kTomt, fa, L, kTomt, 0, R, kTomt, fa1, L, kTomt, fc, kTomt, kTomt); break;
    case 3: E1 = Ekvation(fa, L, kTomt, fb, kTomt, kTomt, 0, R, kTomt, fc, kTomt, kTomt, fa1, L, kTomt); break;
    default: E1 = Ekvation(fb, kTomt, kTomt, fa, L, kTomt, 0, R, kTomt, fc, kTomt, kTomt, fa1, L, kTomt); break;
    }
    // The variable term from the right and the number from the left are negated as they cross. 3x
    // - 4 < 6 + 2x has b = -4 and c = 6, so it becomes 3x - 2x < 6 + 4 and the bound is 10.
    const QString E2 = Ekvation(fa, L, kTomt, -fa1, L, kTomt, 0, R, kTomt, fc, kTomt, kTomt, -fb, kTomt, kTomt);
    const QString E3 = Ekvation(1, L, kTomt, 0, R, kTomt, static_cast<float>(TillHeltal(c - b)), kTomt, kTomt);
    const QString svar = Txt("ÓSvar: #", E3, "Ò#", NyRad());
    SkrivUppgift(Nr, Txt("Lös olikheten ", "#", E1, "#"),
                 Txt("#", E2, "#", NyRad(), svar,
                     "(Liksom i ekvationer ´´sorteras´´ termerna till varsin sida. Termer, som byter sida, byter "
                     "tecken) ",
                     NyRad()),
                 svar, 3, 11);
}

}  // namespace zok
