// Concavity: a graph whose derivative grows or falls on -6..6, with three
// example parabolas on the answer sheet (86), and four labelled parabolic
// arcs to classify by function, derivative and second derivative (87).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <array>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Computes parabolas whose bend is known beforehand and asks how the function, its derivative and
// its second derivative behave on -6..6. Nr86 and Nr87 draw the shapes, pack the coefficients into
// one "£" string in the task's place and write the texts. Nr86s and Nr87f unpack such a string,
// draw the curves and put the letters at x = -5. The string carries no names, so the curve order
// in Nr86 and the stacking heights in Nr87 must agree with the labels in the drawing methods.
constexpr Uppgiftshuvud kNr86 =
    Huvudet(71, "Skissa graf där f '(x) växer/avtar ", 7, "C", false,
            "Uppgift att rita graf till funktion med växande/avtagande derivata. Svara på vilket tecken andraderivatan "
            "får och hur dess tecken hänger ihop med konkav/konvex uppifrån. ",
            false, true);
// The flags are the reverse of those of kNr86: here the figure belongs to the question and is
// stored in FigurParameter, there it belongs to the answer and is stored in FigurParameterSvar.
constexpr Uppgiftshuvud kNr87 = Huvudet(71, "f(x), f '(x) och f ''(x) ur grafer ", 7, "B", false, "", true, false);

// Coefficients of ax² + bx + c. Data writes them in the order a, b, c, which Läs and both drawing
// methods rely on, and adds no separator at the end, so the caller must put "£" between curves.
struct Parabel {
    float a = 0, b = 0, c = 0;
    QString Data() const { return Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c)); }
};

// The three coefficients of a "£" text of the core's coefficient finders.
Parabel Läs(const QString& text) {
    const Fältdelning f(KommaTillpunkt(text), 3);
    return {static_cast<float>(f.Tal(1)), static_cast<float>(f.Tal(2)), static_cast<float>(f.Tal(3))};
}

// The shapes of 87 by digit: unlifted vertex and point, and the words for
// the function, its derivative and its second derivative.
struct Form {
    // xv and yv are the vertex, xp and yp the other point. The vertex lies outside -6..6, at 8 or
    // -8, so the function only grows or only falls in the window.
    int xv, yv, xp, yp;
    const char* funktion;
    const char* derivata;
    const char* andra;
};
// The words must fit the numbers. In the first form the vertex (8, 0) lies above the point (-6,
// -3), so the parabola opens downwards and rises up to x = 8: growing function, falling
// derivative, negative second derivative.
constexpr std::array<Form, 4> kFormer{{
    {8, 0, -6, -3, "växande", "avtagande", "negativ"},
    {8, -6, -6, -3, "avtagande", "växande", "positiv"},
    {-8, -3, 6, 0, "växande", "växande", "positiv"},
    {-8, -3, 6, -6, "avtagande", "avtagande", "negativ"},
}};

}  // namespace

void frmFunktionerPolynom::Nr86(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr86)) return;
    const bool växer = SH(1, 2) == 1;
    // Multiplying the heights by v mirrors the whole figure in the x axis, so one set of numbers
    // serves both growing and falling derivatives.
    const int v = växer ? 1 : -1;
    const Heltal d1 = SH(4, 5);
    // The vertex at x = -10 lies left of the window, so the slope of A keeps one sign there. B has
    // its vertex at x = 10 and slopes the other way, but bends in the same direction.
    const Parabel A = Läs(KoeffAndraGradTopp(-10, static_cast<float>(-6 * v), 6, static_cast<float>(d1 * v)));
    const Heltal d2 = SH(4, 5);
    const Parabel B = Läs(KoeffAndraGradTopp(10, static_cast<float>(-6 * v), -6, static_cast<float>(d2 * v)));
    const Heltal y1 = SH(-2, 4);
    const Heltal x2 = SH(-2, 2);
    // y2 is at most -3 while y1 and y3 are at least -2. Before mirroring, the middle point
    // therefore lies below both ends, which makes C open upwards with its vertex inside the
    // window.
    const Heltal y2 = SH(-5, -3);
    Heltal y3 = 0;
    // Equal end heights would make b zero, as f(6) - f(-6) = 12b, and put the vertex of C on the y
    // axis.
    do y3 = SH(-2, 4);
    while (y3 == y1);
    const Parabel C = Läs(KoeffAndraGradTrePunkter(-6, static_cast<float>(y1 * v), x2, static_cast<float>(y2 * v), 6,
                                                   static_cast<float>(y3 * v)));
    // The order C, A, B must match the name array in Nr86s, or the letters end up on the wrong
    // curves.
    Plats(Nr).FigurParameterSvar = Txt(C.Data(), "£", A.Data(), "£", B.Data());
    const QString fråga = Txt("Skissa i intervallet #-6 æ x æ 6# en graf, som i hela intervallet har ",
                              växer ? " växande" : " avtagande", " derivata. ", NyRad(),
                              "Vad gäller för den skissade funktionens andraderivat? ", NyRad(),
                              "Hur blir grafens utseende? ", NyRad());
    // Mirroring exchanges the roles of A and B: with a growing derivative A is the rising curve,
    // with a falling one it is B. Hence the two texts describe them in opposite order.
    const QString lösning =
        växer ? Txt("Här tre exempel. ", NyRad(), "A har lutning, som växer. ", NyRad(),
                    "B har lutning, som blir mindre och mindre negativ (=växer). ", NyRad(),
                    "C är en kombination av dessa. ", NyRad(),
                    "Växande derivata innebär att Óderivatan av derivatan är positiv.Ò ", NyRad(),
                    "Positiv andraderivata visar att Ógrafen är konkav sedd uppifrånÒ (´´del av glad mun´´) ", NyRad())
              : Txt("Här tre exempel. ", NyRad(), "B har lutning, som avtar. ", NyRad(),
                    "A har lutning, som blir mer och mer negativ (=avtar). ", NyRad(),
                    "C är en kombination av dessa. ", NyRad(),
                    "Avtagande derivata innebär att Óderivatan av derivatan är negativ.Ò ", NyRad(),
                    "Negativ andraderivata visar att grafen är Ókonvex sedd uppifrånÒ (´´del av ledsen mun´´). ",
                    NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 8, 18);
}

void frmFunktionerPolynom::Nr86s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 9);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    for (int i = 0; i < 3; ++i)
        k.FunktionsKurva(QStringLiteral("a"), Bredd, f.Tal(3 * i + 1), f.Tal(3 * i + 2), f.Tal(3 * i + 3));
    const char* namn[3] = {"C", "A", "B"};
    for (int i = 0; i < 3; ++i) {
        // The curve's own height at x = -5, 25a - 5b + c, so that the letter sits on the curve
        // whatever numbers were drawn.
        const auto y = static_cast<float>(25 * f.Tal(3 * i + 1) - 5 * f.Tal(3 * i + 2) + f.Tal(3 * i + 3));
        k.PunktK(Bredd, -5, y, QString::fromLatin1(namn[i]), 0, 0, 12, -6, 6, -6, 6, true, false);
    }
}

void frmFunktionerPolynom::Nr87(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr87)) return;
    // The string must hold each digit 1-4 once. A missing digit would leave a zero curve in former
    // and a null pointer in vid, and a digit outside the range makes at() throw.
    const QString placering = SlumpaSiffror(4, false);
    std::array<Parabel, 4> former{};        // by digit
    std::array<const Form*, 4> vid{};       // by position
    for (int pos = 1; pos <= 4; ++pos) {
        const int siffra = TeckenPå(placering, pos).toInt();
        const Form& fm = kFormer.at(static_cast<std::size_t>(siffra - 1));
        vid.at(static_cast<std::size_t>(pos - 1)) = &fm;
        // Each position lifts its form by 2 more than the one before. The unlifted forms have
        // heights between about -3.4 and -2.6 at x = -5, so the four curves pass near -3, -1, 1
        // and 3 there, whichever form was dealt where.
        const int s = 2 * (pos - 1);
        const int yv = fm.yv + s, yp = fm.yp + s;
        // 196 is 14², the squared distance in x between vertex and point, which is the same in the
        // four forms. The cast comes before the division, since 3 / 196 in integers would be 0.
        const float a = static_cast<float>(yp - yv) / 196;
        // b = -2·xv·a and c = 64a + yv, where 64 is xv² and 132 is 196 - 64. The first form in
        // position 4 has yv = 6 and yp = 3, so c = (192 + 792) / 196, about 5.02. A form with
        // another |xv| or another distance would need new constants.
        former.at(static_cast<std::size_t>(siffra - 1)) = {a, -2 * static_cast<float>(fm.xv) * a,
                                                           static_cast<float>(64 * yp + 132 * yv) / 196};
    }
    // Stored by digit, not by position. The drawing still fits, because the lift is already part
    // of each curve's coefficients.
    Plats(Nr).FigurParameter =
        Txt(former[0].Data(), "£", former[1].Data(), "£", former[2].Data(), "£", former[3].Data());
    const QString fråga =
        Txt("Du ser här grafer för fyra funktioner. ", NyRad(),
            "A/ Ange för var och en om funktionen är växande eller avtagande",
            ", om funktionens derivata är växande eller avtagande och om dess andraderivata är positiv eller negativ.",
            NyRad(), "B/ Vad ´´berättar´´ andraderivatans tecken om grafens utseende? ", NyRad());
    QString lösning = Txt("ÓSvar: A/Ò", NyRad());
    const char* namn[4] = {"f", "g", "h", "p"};
    for (int i = 0; i < 4; ++i) {
        // f is the topmost curve at the left edge and so has position 4, index 3; p is the lowest
        // and has index 0.
        const Form& fm = *vid.at(static_cast<std::size_t>(3 - i));
        const QString n = QString::fromLatin1(namn[i]);
        const QString prim = n == u"f" ? QStringLiteral("f ") : n;
        lösning += Txt(n, "(x) är ", fm.funktion, " ", NyRad(), prim, "'(x) är ", fm.derivata, " ", NyRad(), prim,
                       "''(x) är ", fm.andra, " ", NyRad());
    }
    lösning += Txt("ÓB/Ò Positiv andraderivata innebär att grafen är konkav sedd uppifrån (´´del av glad mun´´), ",
                   NyRad(), "Negativ andraderivata innebär konvex graf sedd uppifrån (´´ledsen mun´´). ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 85);
}

void frmFunktionerPolynom::Nr87f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 12);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    for (int i = 0; i < 4; ++i)
        k.FunktionsKurva(QStringLiteral("a"), Bredd, f.Tal(3 * i + 1), f.Tal(3 * i + 2), f.Tal(3 * i + 3));
    const char* etiketter[4] = {"f(x) ", "g(x) ", "h(x) ", "p(x) "};
    // Fixed heights 3, 1, -1 and -3 from f to p, each within about 0.42 of its curve at x = -5.
    // They depend on the lift of 2 per position in Nr87 and must be changed together with it.
    for (int i = 0; i < 4; ++i)
        k.PunktK(Bredd, -5, 3 - 2 * i, QString::fromLatin1(etiketter[i]), 0, 0, 12, -6, 6, -6, 6, true, false);
}

}  // namespace zok
