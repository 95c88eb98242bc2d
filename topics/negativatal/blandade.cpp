// Mixed operations with negative numbers: a sum or difference with one
// product or one quotient, all four operations in one expression, and a
// product of three factors. The worked solutions put each multiplication and
// division in square brackets, work it out first and then rewrite the signs.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using negativatal::Belopp;
using negativatal::kNivåerS23;

namespace {

// A negative number in brackets, any other as it is.
QString Q(int x) { return x < 0 ? MedParentes(x) : Heltalstext(x); }

// The expression, its rows and its value for variant v (1 to 6) of types 23
// and 24: a plus (odd v) or minus (even v) the operation of x and y, whose
// value has the size w. x is negative in variants 1, 2, 5 and 6, y in 3 to
// 6, so the operation is negative in variants 1 to 4.
struct Variant {
    QString E, R1, R2, R3;
    int svar = 0;
};

Variant ByggVariant(int v, int a, int x, int y, int w, const char* op) {
    const bool plus = v % 2 == 1;
    const bool negativ = v <= 4;
    const char* tecken = plus ? " + " : " - ";
    const QString X = (v == 3 || v == 4) ? Heltalstext(x) : MedParentes(-x);
    const QString Y = v >= 3 ? MedParentes(-y) : Heltalstext(y);
    Variant r;
    r.E = Txt(a, tecken, X, op, Y);
    r.R1 = Txt(a, plus ? " + [" : " - [", X, op, Y, "]");
    r.R2 = Txt(a, tecken, negativ ? MedParentes(-w) : Heltalstext(w));
    if (negativ)
        r.R3 = Txt(plus ? "[Byt + (- mot ett minustecken]" : "[Byt - (- mot ett plustecken]", NyRad(), "#", a,
                   plus ? " - " : " + ", w, "# ");
    const int värde = negativ ? -w : w;
    r.svar = plus ? a + värde : a - värde;
    return r;
}

}  // namespace

constexpr Uppgiftshuvud kNr23{
    .version = 60,
    .rubrik = "Beräkna 6 - (-3) · 2",
    .sökmärken = Sök(kNivåerS23, 6, "C"),
    .beskrivning = "Addition/subtraktion och multiplikation där minst en av faktorerna är ett negativt tal.  ",
};

void frmNegativaTal::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    int a = 0, b = 0, c = 0;
    do {
        a = SlumpaHeltal(2, 15, 0);
        b = SlumpaHeltal(2, 9, 0);
        c = SlumpaHeltal(2, 9, 0);
        Hjälp().Hjälptal5 = static_cast<Enkel>(c);
    } while (b * c == a);
    const Variant t = ByggVariant(SlumpaHeltal(1, 6, 0), a, b, c, b * c, " · ");
    const QString svar = Txt("ÓSvar: ", t.svar, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), "#", t.E, "# "),
                 Txt("(Räkna först ut multiplikationen) ", NyRad(), "# ", t.R1, "# ", NyRad(), "(så det blir) ",
                     NyRad(), " # ", t.R2, " # ", NyRad(), t.R3, NyRad(), svar, NyRad()),
                 svar, 0, 11);
}

// The contents list shows the division as a stacked fraction.
constexpr Uppgiftshuvud kNr24{
    .version = 60,
    .rubrik = "Beräkna 6 - (-8)/2",
    .sökmärken = Sök(kNivåerS23, 7, "C"),
    .beskrivning = "Addition/subtraktion och division där minst ett av divisionstalen är ett negativt tal.  ",
    .listform = {Listform::Slag::Inramad, "Beräkna 6 - ß- 8÷2¶"},
};

void frmNegativaTal::Nr24(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr24)) return;
    // The dividend is the quotient times the divisor, so every division is
    // whole. Only the dividend is kept from the first term, so a ± q may be 0.
    int a = 0, q = 0, d = 0;
    do {
        a = SlumpaHeltal(2, 15, 0);
        q = SlumpaHeltal(2, 9, 0);
        d = SlumpaHeltal(2, 9, 0);
        Hjälp().Hjälptal5 = static_cast<Enkel>(d);
    } while (q * d == a);
    const Variant t = ByggVariant(SlumpaHeltal(1, 6, 0), a, q * d, d, q, " / ");
    const QString svar = Txt("ÓSvar: ", t.svar, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), "#", t.E, "# "),
                 Txt("(Räkna först ut divisionen) ", NyRad(), "#", t.R1, "#", NyRad(), "(så det blir) ", NyRad(),
                     "#", t.R2, "#", NyRad(), t.R3, NyRad(), svar, NyRad()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr25{
    .version = 60,
    .rubrik = "Ber 4 + (-3) · 2 - (- 9)/(- 3) ",
    .sökmärken = Sök(kNivåerS23, 8, "C"),
    .beskrivning = "Alla fyra räknesätten. Många av talen är negativa. ",
    .listform = {Listform::Slag::Inramad, "Ber 4 + (-3) · 2 - ß- 9÷- 3¶ "},
};

void frmNegativaTal::Nr25(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr25)) return;
    const int A = SlumpaHeltal(2, 15, 0);
    int B = SlumpaHeltal(-7, -2, 0);
    int C = SlumpaHeltal(-7, -2, 0);
    int D = SlumpaHeltal(-7, -2, 0);
    int E = SlumpaHeltal(-7, -2, 0);
    switch (SlumpaHeltal(2, 5, 6)) {
    case 2: B = -B; break;
    case 3: C = -C; break;
    case 4: D = -D; break;
    default: E = -E; break;
    }
    const bool plusFörst = SlumpaHeltal(0, 1, 2) == 0;
    const char* S1 = plusFörst ? " + " : " - ";
    const char* S2 = plusFörst ? " - " : " + ";
    const bool gångerFörst = SlumpaHeltal(0, 1, 2) == 0;
    const char* O1 = gångerFörst ? " · " : " / ";
    const char* O2 = gångerFörst ? " / " : " · ";

    // The sign of each part in the sign row is read from the signs of its two
    // numbers before a dividend is made whole; a negative part turns the sign
    // in front of it. Making the dividend |C| times B keeps its sign.
    const char* tecken1 = B * C < 0 ? S2 : S1;
    if (!gångerFörst) B = Belopp(C) * B;
    const int P1 = gångerFörst ? B * C : B / C;
    const char* tecken2 = D * E < 0 ? S1 : S2;
    if (gångerFörst) D = Belopp(E) * D;
    const int P2 = gångerFörst ? D / E : D * E;
    const int svaret = (plusFörst ? A + P1 : A - P1) + (plusFörst ? -P2 : P2);

    const QString R1 = Txt(A, S1, "[", Q(B), O1, Q(C), "]", S2, "[", Q(D), O2, Q(E), "]");
    const QString R2 = Txt(A, S1, Q(P1), S2, Q(P2));
    const QString R3 = Txt(A, tecken1, Belopp(P1), tecken2, Belopp(P2));
    const QString svar = Txt("ÓSvar: ", svaret, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), "#", A, S1, Q(B), O1, Q(C), S2, Q(D), O2, Q(E), "# "),
                 Txt("(Räkna först ut multiplikationen och divisionen) ", NyRad(), "#", R1, "#", NyRad(), "#", R2,
                     "#", NyRad(), "#", R3, "# ", NyRad(), svar, NyRad()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr26{
    .version = 60,
    .rubrik = "Multiplicera (-2)·6·(-4)",
    .sökmärken = Sök(kNivåerS23, 6, "CH"),
    .beskrivning = "Multiplikation mellan tre faktorer. Minst en är negativ. ",
};

void frmNegativaTal::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    int x1 = SlumpaHeltal(2, 6, 0);
    int x2 = SlumpaHeltal(2, 6, x1);
    int x3 = SlumpaHeltal(2, 6, x1, x2);
    Hjälp().Hjälptal5 = static_cast<Enkel>(x3);
    // g negative factors; m picks which when there are one or two.
    const int g = SlumpaHeltal(1, 3, 0);
    const int m = SlumpaHeltal(1, 3, 4);
    const bool neg1 = g == 3 || (g == 1 && m == 1) || (g == 2 && m != 3);
    const bool neg2 = g == 3 || (g == 1 && m == 2) || (g == 2 && m != 2);
    const bool neg3 = g == 3 || (g == 1 && m == 3) || (g == 2 && m != 1);
    if (neg1) x1 = -x1;
    if (neg2) x2 = -x2;
    if (neg3) x3 = -x3;
    const auto P = [](int x) { return MedEvParentes(x); };
    const QString svar = Txt("ÓSvar: ", x1 * x2 * x3, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", P(x1), " · ", P(x2), " · ", P(x3), "# "),
                 Txt("(Ett sätt:) ", NyRad(), "#[", P(x1), " · ", P(x2), "] · ", P(x3), "#  = #", P(x1 * x2), " · ",
                     P(x3), "# ", NyRad(), svar, NyRad(), "(Annat sätt:) ", NyRad(), "#", P(x1), " · [", P(x2),
                     " · ", P(x3), "]#  = #", P(x1), " · ", P(x2 * x3), "# ", NyRad(), "(Tredje sätt:) ", NyRad(),
                     " #[", P(x1), " · ", P(x3), "] · ", P(x2), "#  = #", P(x1 * x3), " · ", P(x2), "# ", NyRad(),
                     "(Multiplikationer kan utföras i vilken ordning som helst.) ", NyRad()),
                 svar, 0, 19);
}

}  // namespace zok
