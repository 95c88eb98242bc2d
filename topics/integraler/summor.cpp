// Rectangle sums and the area function as a limit: the upper sum (13), the
// notation "summan av" (14), the limit of the sums (15), the derivative of
// the area function (16) and the same limit between two x values (27).
// Fixed texts; every figure is drawn from fixed data in the window -1..4
// around the parabola y = 3 - 0,333x².

#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/uppgiftsplatser.h"
#include "typeset/grans.h"

namespace zok {

using namespace integraler;

namespace {

constexpr const char* kNivåer = "s3ytSTYEN";
constexpr Uppgiftshuvud kNr13 = Huvudet(180110, "Tolka A(x)=lim av summor när deltax --> 0 ", kNivåer, 0, "C",
                                        "Förstå att arean under en graf är gränsvärdet av rektangelsummorna under "
                                        "när deras bredd går emot noll (antalet går mot oändligheten).  ",
                                        true, false);
constexpr Uppgiftshuvud kNr14 = Huvudet(180110, "Skrivsättet ´´summan av´´ ", kNivåer, 0, "C",
                                        "Förstå symbolen ´´Summan av alla ...´´ ", true, false);
constexpr Uppgiftshuvud kNr15 = Huvudet(180114, "Tolka A(x)=lim av summor när deltax --> 0 ", kNivåer, 0, "C",
                                        "Förstå skrivsättet att summan av alla går mot ett gränsvärde.  ", true,
                                        false);
constexpr Uppgiftshuvud kNr16 = Huvudet(180112, "Bevisa: Primitiva funktionen kan ge arean   ", kNivåer, 0, "C",
                                        "Allmängiltiga beviset för att primitiva funktionen kan ge arean ", true,
                                        false);
constexpr Uppgiftshuvud kNr27 = Huvudet(180117, "A(x)=lim x mellan AoB  när deltax --> 0 ", kNivåer, 0, "C",
                                        "Skrivsättet A(x)=lim av summor #när deltax --> 0# och med gränser för "
                                        "områdets x-värden. ",
                                        true, true);

// One sum sign in the slot's texts, with the limits over and under it.
void EnSumma(Byte Nr, const QString& över, const QString& under) { SättSummagränser(Nr, 1, &över, &under); }

}  // namespace

// All texts are fixed and nothing is drawn at random. There is no sum sign in them, so unlike
// types 14, 15 and 27 no limits are set.
void frmIntegraler::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const QString fråga = Txt("Adderar man areorna från alla rektanglarna blir resultatet större än arean under "
                              "funktionen #y = f(x).# ",
                              "Hur kan man få ett resultat som närmar sig arean under funktionen? ", NyRad());
    // Bold is switched off after the marked words.
    const QString svar =
        Txt("ÓSvar: ÒMan delar in området i Ófler rektanglar med en smalare breddÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

void frmIntegraler::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    // The sum sign stands in the answer. Its limits are set, here to nothing, because the tables
    // keep what an earlier exercise left and would otherwise print those limits on it.
    EnSumma(Nr, {}, {});
    const QString fråga = Txt("Alla rektanglarna har bredden h. Övre hörnets läge bestäms av en funktion "
                              "#y = f(x).# ",
                              NyRad(), "ÓA/Ò Hur stor är arean på rektangeln med ett ´´h´´? ", NyRad(),
                              "ÓB/Ò Hur skriver man med matematikens symboler summan av alla rektanglarnas area? ",
                              NyRad());
    const QString svar =
        Txt("ÓSvar: A/Ò Arean är f(x)·h ", NyRad(), "# # ", NyRad(), "ÓB/Ò Arean är Éf(x)·h ", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt(svar, "(I matematiken används ofta Ðx för bredden i stället för h.) ", NyRad()), svar, 0,
                 91);
}

void frmIntegraler::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    EnSumma(Nr, {}, {});
    const QString fråga = Txt("Bredden på varje lodrät rektangel är Ðx. ", NyRad(),
                              "I en mattebok kan det vid ovanstående figur stå: ", NyRad(), "#A(x) = Ì Éf(x)·Ðx# ",
                              NyRad(), "Förklara vad det innebär. ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Det innebär att arean av rektanglarna tillsammans blir lika med arean under "
                             "grafen f(x) när bredden på rektanglarna går emot noll (antalet rektanglar ökar mot "
                             "oändligheten). ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

void frmIntegraler::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // The steps lead to the derivative's definition: the added rectangle f(x)·h is nearly A(x+h) -
    // A(x), division by h isolates f(x), and the limit makes it exact. ß, ÷ and ¶ open, divide and
    // close a fraction.
    const QString fråga =
        Txt("A(x) är arean mellan y-axeln och den markerade rektangeln. ",
            "A(x+h) är arean A(x) plus arean på rektangeln. ", "Rektangelarean på två sätt: ", NyRad(),
            "f(x)·h eller A(x+h) - A(x) ", NyRad(), "För små h-värden gäller: ", NyRad(),
            "#f(x)·h Ã A(x+h) - A(x) # ", NyRad(), "Division av båda med h ger ", NyRad(),
            " f(x) = Í #ßA(x+h) - A(x)÷h¶# ", NyRad(), "Tolka resultatet. ", NyRad());
    const QString lösning =
        Txt("ÓSvar: Ò Í #ßA(x+h) - A(x)÷h¶# är derivatans definition för funktionen A. ", NyRad(), "f(x) = Aª(x) ",
            NyRad(), "Det innebär att arean under grafen till f(x) kan fås från en primitiv funktionen till f(x). ");
    const QString svar = QStringLiteral(
        "ÓSvar: Arean under grafen till funktionen f(x) kan fås från en primitiv funktionen till f(x)Ò. ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
}

void frmIntegraler::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    // Upper limit first, lower second: the call's order is the reverse of the text's È1£2@.
    EnSumma(Nr, QStringLiteral("2"), QStringLiteral("1"));
    Gränstabeller& g = Gränser();
    // The integral tables are shared state, so the counter is put back to 0 and the count set to
    // the single integral in this text. The limits go in index 1, the first integral, and have to
    // match the 1 and 2 written in the text.
    g.IntegralRäknare = 0;
    g.AntalIntegraler = 1;
    g.IntegralgränsÖver[1] = QStringLiteral("2");
    g.IntegralgränsUnder[1] = QStringLiteral("1");
    // The integral sign carries its limits 1 and 2 in the text: without
    // them the integrand would be read as the lower limit. It stands in a
    // unit of its own, apart from the sum sign.
    const QString fråga = Txt("Bredden på varje lodrät rektangel är Ðx. ", NyRad(),
                              "I en mattebok kan det vid ovanstående figur stå: ", NyRad(), "# # ", NyRad(),
                              "#A(x) = Ì Éf(x)·Ðx# #= È1£2@f(x)Ðx# ", NyRad(), "#  #", NyRad(),
                              "Förklara vad det innebär. ", NyRad());
    const QString svar = Txt("Det är en formel för att beräkna arean av det markerade området under grafen mellan "
                             "x-värdena a och b och ovanför x-axeln. ",
                             NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

namespace {

// The curve is drawn from this constant while f writes out 0.333 itself; both must change together
// or the rectangles leave the curve.
constexpr double kAK = -0.333;
// Falls as x grows from 0, which decides whether a rectangle is too high or too low. f(3) = 0.003,
// and just past 3 the value turns negative.
double f(double x) { return float(3 - 0.333 * float(x * x)); }

// Keeps the figure width, the coordinate system and the pen together so that the lines of one
// figure go through one pen. The window -1 to 4 both ways, 5 units wide, is repeated in Linje,
// System and Kurva; if they differ, axes, curve and rectangles no longer line up.
struct Fönster {
    explicit Fönster(float b) : Bredd(b) {}
    float Bredd;
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    void Linje(double x1, double y1, double x2, double y2) {
        penna([&] { k.LinjeP1P2(Bredd, 5, -1, 4, -1, 4, x1, y1, x2, y2); });
    }
    void System() {
        penna([&] { k.Koordinatsystem(Bredd, 5, -1, 4, -1, 4); });
    }
    void Kurva() {
        penna([&] { k.FunktionsKurva(QStringLiteral("A"), Bredd, kAK, 0, 3, 0, 0, 0, 5, -1, 4, -1, 4); });
    }
    // Rectangle at x of width w and height h: its top and right side.
    void Rektangel(double x, double w, double h) {
        // Just past x = 3 the curve goes under the axis; a negative height is set to 0, so the
        // rectangle shrinks to a line on the axis. f(10/3) is about -0.7.
        if (h < 0) h = 0;
        Linje(x, h, x + w, h);
        // The left side is left to the previous rectangle, whose right side is at least as high
        // because f falls, or to the y-axis for the first one.
        Linje(x + w, h, x + w, 0);
    }
    void Pekare() {
        penna.Återställ();
        Linje(1, 2.7, 1.4, 3.2);
    }
};

void Översumma(Fönster& F) {
    F.System();
    F.Kurva();
    Ut().SetDrawWidth(1);
    const double w = float(5.0 / 15.0);
    // The height is taken at the left edge, the largest value in each strip, so the tops lie above
    // the curve: an upper sum. Twelve strips of 1/3 reach from 0 to 4, the edge of the window.
    for (int g = 0; g <= 11; ++g) F.Rektangel(g * w, w, f(g * w));
}

}  // namespace

void frmIntegraler::Nr13F(Byte, const QString&, float Bredd) {
    Fönster F{Bredd};
    Översumma(F);
    F.penna.Skriv(Bredd, 0.46, 0.08, QStringLiteral("y=f(x)"));
    Ut().SetFontTransparent(true);
    F.Pekare();
    F.penna.Återställ();
}
void frmIntegraler::Nr15F(Byte Nr, const QString& P, float Bredd) { Nr13F(Nr, P, Bredd); }
void frmIntegraler::Nr27f(Byte Nr, const QString& P, float Bredd) { Nr13F(Nr, P, Bredd); }

void frmIntegraler::Nr14F(Byte, const QString&, float Bredd) {
    Fönster F{Bredd};
    F.System();
    Ut().SetDrawWidth(1);
    const double w = float(3.0 / 9.0);
    // The height is taken at the right edge, which gives the smallest value in each strip. The
    // first top is f(1/3) = 2.963, and the last strip, from 3, is cut to height 0.
    for (int g = 0; g <= 9; ++g) F.Rektangel(g * w, w, f(g * w + w));
    Etikettfont(Bredd, 300);
    F.penna.Skriv(Bredd, 0.347, 0.75, QStringLiteral("h"));
    F.penna.Skriv(Bredd, 0.46, 0.08, QStringLiteral("y=f(x)"));
    Blanka(F.penna, Bredd, 0.903, 0.82, 5);
    Ut().SetFontTransparent(true);
    F.Pekare();
    F.penna.Återställ();
}

void frmIntegraler::Nr16F(Byte, const QString&, float Bredd) {
    Fönster F{Bredd};
    F.System();
    F.Kurva();
    Ut().SetDrawWidth(1);
    const double w = 0.5;
    // Strips of 0.5; the one marked in the text is g = 2, from x = 1 to 1.5 with height f(1) =
    // 2.667.
    for (int g = 0; g <= 6; ++g) F.Rektangel(g * w, w, f(g * w));
    const float v = float(w / 10);
    for (int i = 0; i <= 60; ++i) {
        const float x = float(i) * v;
        // Hatches that strip: x from 1 to 1.4 in steps of 0.05 puts nine lines at 1.05 to 1.45,
        // clear of both its sides. They stop at 2.65, just under its top.
        if (x >= 1 && x <= 1.4f) F.Linje(double(float(i + 1) * v), 2.65, double(float(i + 1) * v), 0);
    }
    Etikettfont(Bredd, 300);
    F.penna.Skriv(Bredd, 0.417, 0.75, QStringLiteral(" h"));
    F.penna.Skriv(Bredd, 0.39, 0.81, QStringLiteral("x"));
    F.penna.Skriv(Bredd, 0.25, 0.45, QStringLiteral("A(x)"));
    F.penna.Skriv(Bredd, 0.28, 0.62, QStringLiteral("A(x+h)"));
    F.penna.Skriv(Bredd, 0.46, 0.08, QStringLiteral("y=f(x)"));
    Blanka(F.penna, Bredd, 0.903, 0.82, 5);
    Ut().SetFontTransparent(true);
    F.Pekare();
    F.penna.Återställ();
}

void frmIntegraler::Nr88s(Byte, const QString&, float Bredd) {
    Fönster F{Bredd};
    Översumma(F);
    Ut().SetDrawWidth(1);
    // Steps of 1/15, five to a strip. The lines run from x = 1 to 29/15, one step short of 2, and
    // end at f of their own x, so they fill the area under the curve and not the rectangles.
    for (int j = 15; j <= 29; ++j) F.Linje(j / 15.0, f(j / 15.0), j / 15.0, 0);
    F.penna.Skriv(Bredd, 0.46, 0.08, QStringLiteral("y=f(x)"));
    F.Pekare();
    Ut().SetFontSize(Bredd / 2800 * 10);
    // The limits are written opaque and bold, and both settings are turned back afterwards so that
    // they do not carry over to later text.
    Ut().SetFontTransparent(false);
    Ut().SetFontBold(true);
    F.penna.Skriv(Bredd, 0.385, 0.83, QStringLiteral("1"));
    F.penna.Skriv(Bredd, 0.58, 0.83, QStringLiteral("2"));
    Ut().SetFontTransparent(true);
    Ut().SetFontBold(false);
    F.penna.Återställ();
}
void frmIntegraler::Nr87s(Byte Nr, const QString& P, float Bredd) { Nr88s(Nr, P, Bredd); }

}  // namespace zok
