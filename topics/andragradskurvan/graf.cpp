// The boat under the bridge (16) and the equation of a parabola estimated
// from its graph (17-20): zeros symmetric about the y-axis, one zero at the
// origin, zeros on either side of the origin, and no zeros. The four graphs
// share one figure routine; 17-19 send "a£b£c", 20 adds its window.

#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/andragradskurvan/andragradskurvan_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace andragradskurvan;

constexpr Uppgiftshuvud kNr16 =
    Huvudet(150724, "Kommer båten under bron?    ", "S123sytYTE", 3, "C", false,
            "Bro över vatten öppning 80 m bred vid vattenytan. Undersidan parabelformad enligt given ´´formel´´. "
            "Beräkna högsta segelhöjd vid mitten. ",
            true, false, false);

// The arch has its zeros at x = 0 and x = 80 and its top H at x = 40, which gives y = a·x·(x - 80)
// with a = -H/1600. For H = 16 a is -0.01 and the linear coefficient 0.8, so the top is -16 + 32 =
// 16. The height is drawn first and the coefficients follow from it, so the answer can print H
// directly.
void frmAndragradsKurvan::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const long H = SH(10, 19);
    const float a = float(H) / -1600.f;
    const float ar = float(LäsTal(KommaTillpunkt(TillGällande(a, 2))));
    // b is kept negative, as a·80, while the equation needs +0.8x. The texts therefore print its
    // absolute value, and Nr16F changes the sign when it draws.
    const float b = a * 80.f;
    // The rounded text is read back as a number, so the question, the solution and the figure
    // field all use the same two-digit value. Since b is -H/20 and H is 10 to 19, two digits are
    // enough for it; a can lose digits, as 13/1600 = 0.008125 does.
    const float br = float(LäsTal(KommaTillpunkt(TillGällande(b, 2))));
    const float tio = br * 10.f;
    // A value with one decimal gets a closing zero, so -0.8 is sent as -0.80. The test asks
    // whether ten times the value is whole. It relies on b lying between -0.95 and -0.5, because a
    // whole number would also pass and have its size changed by the extra digit.
    const QString fält2 = Punkttext(br) + (std::round(tio) == tio ? QStringLiteral("0") : QString());
    const QString A4 = TalTillSträng(a, 4, true), B2 = TalTillSträng(std::fabs(br), 2, true);
    const QString EQ = Txt("#y = ", A4, "x² + ", B2, "x# ");
    const QString fråga =
        Txt("En segelbåt skall passera under en bro som har parabelformad undersida. ",
            "På bilden är x-axeln vattenytan. Vid vattenytan är öppningen 80 m bred. ",
            "Hur högt är det från vattenytan till brons högsta underdel? . ", NyRad(),
            "De som byggde bron använde ekvationen ", NyRad(), EQ, NyRad(), "som ´´formel´´ vid byggandet. ", NyRad(),
            NyRad());
    const QString svar = Txt("ÓSvar:Ò Höjden under bron är #Ócirka ", TalTillSträng(double(H), 0, false), " m.Ò# ",
                             NyRad());
    const QString lösning =
        Txt("Ekvationen för parabelns symmetrilinje #är x = 40.# ", NyRad(), "Insättning i ", NyRad(), EQ, NyRad(),
            "ger höjden till maxpunkten. ", NyRad(), "#y = ", A4, "·40² + ", B2, "·40 # ", NyRad(), "#y Ã ",
            TalTillSträng(a * 40.f * 40.f, 0, false), " + ", TalTillSträng(std::fabs(br) * 40.f, 0, false), "# ",
            NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 78);
    // The four fields are a, b, the span and the height, in the order Nr16F reads them as 1 to 4.
    // The span must stay 80, the zero that the equation and the question text are built on.
    Plats(Nr).FigurParameter = Txt(Punkttext(ar), "£", fält2, "£80£", H);
}

void frmAndragradsKurvan::Nr16F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const double W = f.Tal(3), Hf = f.Tal(4);
    // The curve goes through (0, 0), (W/2, Hf) and (W, 0): drawn from the
    // height, since the two-digit coefficients of fields 1 and 2 miss the
    // water at x = W by up to 2,4 m. Without a height the fields are used.
    double A = f.Tal(1), B = f.Tal(2);
    // With W = 80 and Hf = 16 this gives A = -64/6400 = -0.01 and B = -64/80 = -0.8. B keeps the
    // negative sign of field 2, so the curve call can pass -B whichever source was used.
    if (Hf > 0 && W > 0) {
        A = -4 * Hf / (W * W);
        B = -4 * Hf / W;
    }
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    // The step 10 and the window -10..90 by -10..70 are repeated in each call below and must be
    // changed together, or curve, line and label would no longer fit the axes. The line at 1.3·Hf
    // and the label at 1.5·Hf scale with the height; at the largest height, 19, the label is at
    // 28.5, well inside the window.
    penna([&] { k.Koordinatsystem(Bredd, 10, -10, 90, -10, 70); });
    penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, A, -B, 0, 0, 0, 0, 10, -10, 90, -10, 70, 0.0, W); });
    penna([&] { k.FunktionsKurva(QStringLiteral("L"), Bredd, 0, 1.3 * Hf, 0, 0, 0, 0, 10, -10, 90, -10, 70); });
    penna([&] {
        k.PunktK(Bredd, W / 2, 1.5 * Hf, QStringLiteral("vägbana "), 0, 0, 10, -10, 90, -10, 70, true);
    });
}

namespace {

// Fixes what 17-20 have in common, so that they differ only in title, difficulty and description:
// a question figure but no answer figure, no calculator, and the framed list form.
constexpr Uppgiftshuvud Graf(const char* rubrik, int svårighet, const char* beskrivning) {
    return Huvudet(72, rubrik, "E3ystYSTN", svårighet, "MR", false, beskrivning, true, false, true);
}

const char* const kFråga = "Här ser du grafen till en andragradsekvation (funktion). Beräkna ekvationen med hjälp "
                           "av lämpliga avläsningar från grafen. ";
const char* const kExakta = "(om avläsningarna vore exakta)";
const QString kX = QStringLiteral("x");
const QString kX2 = QStringLiteral("²");
const QString kLika = QStringLiteral("=");

// The field order a, b, c is the one RitaGraf reads as fields 1 to 3. Nr20 appends its window
// after these, so a new field must not be put in front of them.
QString Abc(float a, float b, float c) { return Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c)); }

// "a = value" as the equation writer gives it.
QString AEkv(float a) { return Ekvation(1, QStringLiteral("a"), {}, 0.f, kLika, {}, a, {}, {}); }

// y = a·(x-p)·(x-q) through the zeros p and q and the y-intercept k: the
// rows of 17 and 19 from the factored form to the equation.
struct Faktorform {
    // P is the bracket without the factor a, and EQ is the finished equation. For zeros -1 and 4,
    // P is x² - 3x - 4.
    QString P, EQ;
};

// Only the bracket is worked out from the zeros; a, b and c are taken as given. The caller must
// have computed them from the same p and q, or the rows of the solution would not lead to the
// answer.
Faktorform Faktorisera(float p, float q, float a, float b, float c) {
    return {Ekvation(1, kX, kX2, -(q + p), kX, {}, q * p, {}, {}), YEkvation(a, b, c)};
}

// One graph of the family: room for n fields, the window of the member or
// of fields 4-7.
void RitaGraf(const QString& Parameter, float Bredd, int rum, bool fönsterIFältet, double fönster) {
    // A parameter with more fields than the calling type has room for is refused with an exception
    // before anything is drawn.
    const Figurdata f(Parameter);
    if (f.Antal() > rum) throw OgiltigtArgument("Figurdata: för många fält");
    const double a = float(f.Tal(1)), b = float(f.Tal(2)), c = float(f.Tal(3));
    double minX = -fönster, maxX = fönster, minY = -fönster, maxY = fönster;
    // Only Nr20f takes this branch, and the fields must come in the order minX, maxX, minY, maxY
    // that Nr20 writes. For the other types the window is a square centred on the origin.
    if (fönsterIFältet) {
        minX = f.TalSomHeltal(4);
        maxX = f.TalSomHeltal(5);
        minY = f.TalSomHeltal(6);
        maxY = f.TalSomHeltal(7);
    }
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd, 20, minX, maxX, minY, maxY); });
    penna([&] { k.FunktionsKurva(QStringLiteral("A"), Bredd, a, b, c, 0, 0, 0, 20, minX, maxX, minY, maxY); });
}

}  // namespace

constexpr Uppgiftshuvud kNr17 =
    Graf("Uppskatta ekv 2:grad Extrem på y-axeln  ", 6,
         "Grafen är en parabel med två nollställen och extrempunkt på y-axeln. Gör lämpliga avläsningar och beräkna "
         "grafens (ungefärliga) ekvation (funktion). ");

void frmAndragradsKurvan::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    // The zeros are p and -p, which puts the vertex on the y-axis and makes b zero. With 6 and 7
    // excluded, p is 1 to 5 or 8 and fits inside the ±9 window.
    const long p = SH(1, 8, 6, 7), q = -p;
    long k;
    // Since a = -k/p², each zero has its own set of heights, chosen so that a has at most four
    // decimals. For p = 3 only k = 9 is used, giving a = -1, since a smaller k would leave thirds
    // or ninths. The default branch is p = 8, where k is 4 or 8 and a is -0.0625 or -0.125 before
    // the sign draw below.
    switch (p) {
    case 1: k = SH(1, 5); break;
    case 2: k = SH(1, 7); break;
    case 3: k = 9; break;
    case 4: k = 2 * SH(1, 4); break;
    case 5: k = SH(2, 8); break;
    default: k = 4 * SH(1, 2); break;
    }
    if (SH(1, 2) == 1) k = -k;
    const float P = float(p), Q = float(q), K = float(k);
    // Q·P is -p², so a positive k opens the parabola downward. For p = 4 and k = 6, a = 6/(-16) =
    // -0.375 and c comes back as 6. The solution can write its minus sign as fixed text because
    // the product of the zeros is negative for each p.
    const float a = K / (Q * P);
    const float b = -(Q + P) * a;
    const float c = a * P * Q;
    const Faktorform f = Faktorisera(P, Q, a, b, c);
    const QString lösning =
        Txt("En andragradsgraf med nollställena p och q kan beskrivas med ", NyRad(), "#y = a·(x-p)·(x-q)# ", NyRad(),
            "#y = a·Ó(Òx² - (p+q)·x + p·qÓ)Ò# ", NyRad(), "Här är p+q = 0 ", NyRad(), "#y = a·Ó(Òx² + p·qÓ)Ò# ",
            NyRad(), "Avlästa nollställena ", TalTillSträng(P, 0, false), " och ", TalTillSträng(Q, 0, false),
            " ger  ", NyRad(), "#y = a·(", f.P, ")# ", NyRad(), "Avläst skärning med y-axeln ", Talpar(0, K, 0, false),
            " ger ", NyRad(), "#", Taltext(K), " = a·", "(- ", Taltext(std::fabs(Q * P)), ")", "# ", NyRad(), "#",
            AEkv(a), "# ", NyRad(), "#y = a·(", f.P, ")# ger ekvationen", NyRad(), "ÓSvar: #", f.EQ, "Ò# ", NyRad(),
            kExakta, NyRad(), NyRad());
    const QString svar = Txt("ÓSvar: #", f.EQ, "Ò# ", NyRad(), " ", kExakta, NyRad());
    SkrivUppgift(Nr, Txt(kFråga, NyRad()), lösning, svar, 0, 16);
    Plats(Nr).FigurParameter = Abc(a, b, c);
}

constexpr Uppgiftshuvud kNr18 =
    Graf("Uppskatta ekv 2:grad Ena nollst i origo ", 7,
         "Grafen är en parabel med ett nollställe i origo. Gör lämpliga avläsningar och beräkna grafens "
         "(ungefärliga) ekvation (funktion). ");

void frmAndragradsKurvan::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    // One zero is the origin and the other is s, which is 2, 4 or 8; leaving out 6 avoids ninths
    // in a. For s = 8 the height is kept even, so that a = -4k/s² stays a multiple of 1/8.
    long s = 2 * SH(1, 4, 3);
    long k = s == 8 ? 2 * SH(1, 4) : SH(1, 8);
    // Both signs change together, so the graph has either a maximum to the right of the y-axis or
    // a minimum to the left of it. That keeps b = 4k/s positive, and the sign of k alone can
    // choose between max and min in the solution.
    if (SH(1, 2) == 1) {
        k = -k;
        s = -s;
    }
    const float S = float(s), K = float(k);
    // k is the value at the vertex x = s/2, where x² - s·x equals -s²/4. For s = 4 and k = 6, a =
    // 6/(-4) = -1.5 and b = 6, and at x = 2 this gives -6 + 12 = 6.
    const float a = K / -(S * 0.25f * S);
    const float b = -a * S;
    const float c = 0;
    const QString T = Term(false, -S, kX, QStringLiteral("1"));
    // This is the number the solution divides by, |s²/4 - s²/2| = s²/4. As s is even it is whole:
    // 1, 4 or 16.
    const long kvart = std::labs(std::lrint(S * S * 0.25f - S * S * 0.5f));
    const QString EQ = YEkvation(a, b, c);
    const QString lösning =
        Txt("En andragradsgraf med nollställena p och q kan beskrivas med ", NyRad(), "#y = a·(x-p)·(x-q) #", NyRad(),
            "#y = a·Ó(Òx² - (p+q)·x + p·qÓ)Ò #", NyRad(), "Här är p·q = 0 och #p+q = ", Taltext(S), "# vilket ger ",
            NyRad(), "#y = a·Ó(Òx² ", T, "Ó)Ò #", NyRad(), "Avläst ", k >= 0 ? "max " : "min ", "i ",
            Talpar(S / 2, K, 0, false), " ger ", NyRad(), "#", Taltext(K), " = a·", "(- ", kvart, ")", "# ", NyRad(),
            "#", AEkv(a), "# ", NyRad(), "#y = ", Taltext(a), "·Ó(Òx² ", T, "Ó)Ò # ger ekvationen. ", NyRad(),
            "ÓSvar: #", EQ, "Ò# ", NyRad(), kExakta, NyRad(), NyRad());
    const QString svar = Txt("ÓSvar: #", EQ, "Ò# ", NyRad(), kExakta, NyRad());
    SkrivUppgift(Nr, Txt(kFråga, NyRad()), lösning, svar, 0, 16);
    Plats(Nr).FigurParameter = Abc(a, b, c);
}

constexpr Uppgiftshuvud kNr19 =
    Graf("Uppsk ekv 2:grad Nollst osymm runt y-ax  ", 7,
         "Grafen är en parabel med två nollställen på ömse sidor om origo. Max/min ej på y-axeln. Gör lämpliga "
         "avläsningar och beräkna grafens (ungefärliga) ekvation (funktion). ");

void frmAndragradsKurvan::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    long x1, x2;
    // Both zeros are redrawn until they have opposite signs and a product of size 2, 4, 5, 10 or
    // 20. With those divisors a = k/(x1·x2) needs at most two decimals, and the zero ±3 never gets
    // through. Excluding -x1 keeps b from becoming 0, which would put the vertex on the y-axis as
    // in 17.
    for (;;) {
        x1 = SH(-5, 5, 0);
        x2 = SH(-5, 5, x1, -x1, 0);
        const long pr = std::labs(x1 * x2);
        if (x1 * x2 < 0 && (pr == 2 || pr == 4 || pr == 5 || pr == 10 || pr == 20)) break;
    }
    const long k = SH(-5, 5, 0);
    const float X1 = float(x1), X2 = float(x2), K = float(k);
    // Here k is the y-intercept, not the vertex height as in Nr18. For zeros -1 and 4 and k = 2, a
    // = 2/(-4) = -0.5, b = -3·(-0.5) = 1.5 and c = 2.
    const float a = K / (X2 * X1);
    const float b = -(X2 + X1) * a;
    const float c = a * X1 * X2;
    const Faktorform f = Faktorisera(X1, X2, a, b, c);
    const QString lösning =
        Txt("En andragradsgraf med nollställena p och q kan beskrivas med ", NyRad(), "#y = a·(x-p)·(x-q)# ", NyRad(),
            "#y = a·Ó(Òx² - (p+q)·x + p·qÓ)Ò# ", NyRad(), "Avlästa nollställena ", TalTillSträng(X1, 0, false),
            " och ", TalTillSträng(X2, 0, false), " ger här ", NyRad(), "#y = a·(", f.P, ")# ", NyRad(),
            "Avläst skärning med y-axeln ", Talpar(0, K, 0, false), " ger ", NyRad(), "#", Taltext(K), " = a·",
            "(- ", Taltext(std::fabs(X2 * X1)), ")", "# ", NyRad(), "#", AEkv(a), "# ", NyRad(), "#y = a·(", f.P,
            ")# ger ekationen ", NyRad(), "ÓSvar: #", f.EQ, "Ò# ", NyRad(), kExakta, NyRad(), NyRad());
    const QString svar = Txt("ÓSvar: #", f.EQ, "Ò# ", NyRad(), kExakta, NyRad());
    SkrivUppgift(Nr, Txt(kFråga, NyRad()), lösning, svar, 0, 16);
    Plats(Nr).FigurParameter = Abc(a, b, c);
}

constexpr Uppgiftshuvud kNr20 =
    Graf("Uppskatta ekv 2:grad Utan nollställen ", 8,
         "Grafen är en parabel  utan nollställen. Gör lämpliga avläsningar och beräkna grafens (ungefärliga) "
         "ekvation (funktion). ");

void frmAndragradsKurvan::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const long t = SH(1, 8);
    struct Typ {
        long X1, X2, minX, maxX, minY, maxY;
    };
    // In each row X1 is twice X2, and the solution depends on it. Both points lie on the same side
    // of the y-axis, and each window is 15 units wide and 15 high, shifted toward the side where
    // the graph lies.
    static constexpr Typ typer[8] = {{-10, -5, -12, 3, -12, 3}, {-10, -5, -12, 3, -3, 12}, {-8, -4, -11, 4, -12, 3},
                                     {-8, -4, -11, 4, -3, 12},  {10, 5, -3, 12, -12, 3},   {10, 5, -3, 12, -3, 12},
                                     {8, 4, -4, 11, -12, 3},    {8, 4, -4, 11, -3, 12}};
    const Typ& ty = typer[t - 1];
    const bool nedåt = t % 2 == 1;   // odd types: Y negative, the parabola opens downward
    const long Y = nedåt ? SH(-6, -2) : SH(2, 6);
    long C;
    const bool långt = t == 1 || t == 2 || t == 5 || t == 6;
    // C is the y-intercept and lies farther from the x-axis than Y, so the curve turns back before
    // reaching the axis. Its vertex is at Y + (Y - C)/8; even Y = -2 with C = -11 gives -0.875.
    // For the rows with X2 = ±4 the distance is 4 or 8, which keeps a at ±0.125 or ±0.25. A
    // distance of 8 can pass the limit ±12 and is then redrawn.
    do {
        if (långt)
            C = nedåt ? SH(-11, Y - 3) : SH(Y + 3, 11);
        else
            C = nedåt ? Y - 4 * SH(1, 2) : Y + 4 * SH(1, 2);
    } while (nedåt ? !(C > -12) : !(C < 12));
    // The solution multiplies the second equation by M and the first by -1 so that the a-terms
    // cancel, which requires M = (X1/X2)². A table row with another ratio would break the printed
    // elimination, although a and b below would still be right.
    const long M = 4;
    const float X1 = float(ty.X1), X2 = float(ty.X2), Yf = float(Y), Cf = float(C), Mf = float(M);
    const float R = X1 * X1 / (X2 * X2);
    // Subtracting R times the second equation from the first removes a and leaves b. For X1 = 10,
    // X2 = 5, Y = -3 and C = -8, R is 4, b = 5·(-3)/(-10) = 1.5 and a = (-3 - 7.5 + 8)/25 = -0.1.
    const float b = (Yf - Cf) * (1 - R) / (X1 - R * X2);
    const float a = (Yf - b * X2 - Cf) / (X2 * X2);
    const float c = Cf;
    const QString a_ = QStringLiteral("a"), b_ = QStringLiteral("b");
    const auto ekv = [&](float v, float ka, float kb, float k0) {
        return Ekvation(v, {}, {}, 0.f, kLika, {}, ka, a_, {}, kb, b_, {}, k0, {}, {});
    };
    const QString EQ20 = Ekvation(a, kX, kX2, b, kX, {}, c, {}, {});
    const QString svarsrad = Txt("ÓSvar:Ò  #Ó", "y = ", EQ20, "Ò# ");
    const QString lösning = Txt(
        "Alla andragradsfunktioner kan skrivas #y = ax^2» + bx + c# ", NyRad(), "Grafen skär y-axeln i ", Taltext(Cf),
        " #(x = 0)#  dvs #c = ", Taltext(Cf), "#  ", NyRad(), "Insättning av avlästa värdena ", Talpar(X1, Yf, 0, false),
        " och ", Talpar(X2, Yf, 0, false), " ger ", NyRad(), "#ƒ", ekv(Yf, X1 * X1, X1, Cf), "# ", NyRad(), "#ð",
        ekv(Yf, X2 * X2, X2, Cf), " .....(M)# ", NyRad(), "(Ekvationerna multipliceras med respektive -1 och ", M,
        ") ", NyRad(), "#ƒ", ekv(-Yf, -X1 * X1, -X1, -Cf), "# ", NyRad(), "#ð",
        ekv(Mf * Yf, Mf * X2 * X2, Mf * X2, Mf * Cf), "# ", NyRad(), "#",
        Ekvation(Mf * Yf - Yf, {}, {}, 0.f, kLika, {}, Mf * X2 - X1, b_, {}, Mf * Cf - Cf, {}, {}), "# ", NyRad(), "#",
        Ekvation(X1 - Mf * X2, b_, {}, 0.f, kLika, {}, Mf * Cf - Cf + Yf - Mf * Yf, {}, {}), "# ", NyRad(), "#",
        Ekvation(1, b_, {}, 0.f, kLika, {}, b, {}, {}), " insättes i (M) ", "# ", NyRad(), "#",
        Ekvation(Yf, {}, {}, 0.f, kLika, {}, X2 * X2, a_, {}, b * X2, {}, {}, Cf, {}, {}), "# ", NyRad(), "#",
        Ekvation(Yf - b * X2 - Cf, {}, {}, 0.f, kLika, {}, X2 * X2, a_, {}), "# ", NyRad(), "#", AEkv(a), "# ",
        NyRad(), svarsrad, NyRad(), kExakta, NyRad());
    const QString svar = Txt(svarsrad, NyRad(), kExakta, NyRad());
    SkrivUppgift(Nr, Txt(kFråga, NyRad()), lösning, svar, 0, 15);
    Plats(Nr).FigurParameter =
        Txt(Abc(a, b, c), "£", ty.minX, "£", ty.maxX, "£", ty.minY, "£", ty.maxY);
}

void frmAndragradsKurvan::Nr17F(Byte, const QString& Parameter, float Bredd) { RitaGraf(Parameter, Bredd, 4, false, 9); }
void frmAndragradsKurvan::Nr18F(Byte, const QString& Parameter, float Bredd) { RitaGraf(Parameter, Bredd, 6, false, 9); }
void frmAndragradsKurvan::Nr19F(Byte, const QString& Parameter, float Bredd) { RitaGraf(Parameter, Bredd, 6, false, 8); }
// The window argument 0 is a placeholder that the fields replace. There is room for 8 fields, and
// Nr20 sends 7.
void frmAndragradsKurvan::Nr20f(Byte, const QString& Parameter, float Bredd) { RitaGraf(Parameter, Bredd, 8, true, 0); }

}  // namespace zok
