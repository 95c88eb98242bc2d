/*
 * Turns typed texts into curve numbers and picture settings, curve coefficients into marked-up
 * function text, and the shared set of curves into a drawn picture. Grafverktyget() hands out the
 * one Grafkurvor object, and RitaGrafbild reads it together with the coordinate window in Kör().
 * Drawing goes from Nr1F to RitaGrafbild and on to the coordinate-system window, so the picture
 * shows what the set holds when it is drawn, not when Nr1 filled the slot. Funktionstext takes its
 * coefficients as an argument and does not touch the shared set.
 */
#include "tools/graph/grafbild.h"

#include "core/fel.h"
#include "core/korvarden.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"


#include <cmath>
#include <limits>

namespace zok {

namespace {

// The order is part of the contract: type t is row t - 1, and Funktionstext and RitaGrafbild test
// the same numbers (7 is the straight line). The letters differ by case alone for some pairs, such
// as C for cosine and c for cotangent, so compare them case-sensitively.
const Kurvtyp kKurvtyper[10] = {
    {u"Andragradskurva", u" y = A·x^2» + B·x + C ", u'A', 3, u"Andragradskurva", u"n "},
    {u"Cosinuskurva", u" y = A·cos(B·x) + C ", u'C', 3, u"Cosinuskurva", u"n "},
    {u"Cotangenskurva", u" y = A·cot(B·x) + C ", u'c', 3, u"Cotangenskurva", u"n "},
    {u"Exponentialkurva (e bas) ", u" y = A·e^B·x» + C ", u'e', 3, u"Exponentialkurva", u"n "},
    {u"Exponentialkurva (välj bas)", u" y = A·B^C·x» + D ", u'E', 4, u"Exponentialkurva", u"n "},
    {u"Fjärdegradskurva", u" y = A·x^4» + B·x^3» + C·x^2» + D·x + E ", u'F', 5, u"Fjärdegradskurva", u"n "},
    {u"Räta linjen", u" y = A·x + B ", u'L', 2, u"Räta linjen", u" "},
    {u"Sinuskurva", u" y = A·sin(B·x) + C ", u'S', 3, u"Sinuskurva", u"n "},
    {u"Tangenskurva", u" y = A·tan(B·x) + C ", u't', 3, u"Tangenskurva", u"n "},
    {u"Tredjegradskurva", u" y = A·x^3» + B·x^2» + C·x + D ", u'T', 4, u"Tredjegradskurva", u"n "},
};

// The coefficient form: nothing for 1, a whole number in plain digits,
// otherwise three significant digits.
QString N(double v) {
    // The sign is dropped here because the callers write it themselves, before the number.
    const double a = std::fabs(v);
    // Compared in single precision, so 0.99999999 counts as 1 too.
    if (static_cast<float>(a) == 1.0f) return QString();
    if (ExaktLika(v, std::round(v))) return Taltext(std::round(a));
    return TillGällande(a, 3);
}
// The plain form: the general text of a single.
QString P(double v) { return Taltext(static_cast<float>(v)); }
// The same test N uses, so a caller knows when N gives an empty text and a standing 1 must be
// written out.
bool Ett(double v) { return static_cast<float>(std::fabs(v)) == 1.0f; }
// Zero would get a plus, so callers skip a zero term before asking for its sign.
QString S2(double v) { return v < 0 ? QStringLiteral("- ") : QStringLiteral("+ "); }
QString S3(double v) { return v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "); }

}  // namespace

const Kurvtyp* KurvtypNr(int t) { return t >= 1 && t <= 10 ? &kKurvtyper[t - 1] : nullptr; }

Grafkurvor& Grafverktyget() {
    static Grafkurvor g;
    return g;
}

// Assigns into the existing object, so references already taken from Grafverktyget() stay valid
// and see the emptied set.
void ÅterställGrafverktyget() { Grafverktyget() = Grafkurvor{}; }

std::optional<double> LäsKurvtal(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0;
    const std::optional<double> v = LäsRutetal(text);
    // The comparison is negated so that a NaN is refused along with the too large numbers.
    if (!v || !(std::fabs(*v) <= std::numeric_limits<float>::max())) return std::nullopt;
    return v;
}

// Meant for a text LäsKurvtal has refused: whatever reads as a number gets the too large message,
// whatever its size.
QString KurvtalFel(const QString& text, const QString& vad) {
    if (!LäsRutetal(text)) return Txt("´´", SkrivetIRutan(text), "´´ är inget tal för ", vad, ". ");
    return Txt("Talet är för stort för ", vad, ".");
}

std::optional<Heltal> LäsInställning(const QString& text) {
    const std::optional<double> v = LäsRutetal(text, kHeltal);
    // The range is tested before the cast, since converting a double that does not fit an integer
    // type is undefined. 32767 is taken, 32768 refused.
    if (!v || !(*v >= -32768 && *v <= 32767)) return std::nullopt;
    return static_cast<Heltal>(*v);
}

// Builds the text from left to right and leaves out added terms that are zero. Type 1 with 2, -3,
// 1 gives "n   y = 2x^2» - 3x + 1", where » closes the exponent opened by ^.
QString Funktionstext(int typ, const double (&k)[5], const std::function<void(const QString&)>& varning) {
    const double A = k[0], B = k[1], C = k[2], D = k[3], E = k[4];
    const auto Varna = [&](const QString& m) {
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (varning) varning(m);
    };
    QString t;
    if (typ != 7) t += QStringLiteral("n");
    t += QStringLiteral("   y = ");
    if (A < 0) t += QStringLiteral("-");
    t += N(A);
    switch (typ) {
    // The polynomials share one path, so a coefficient's power depends on the type: B goes with x,
    // x^3 or x^2 for types 1, 6 and 10, but is the constant of type 7.
    case 1: case 6: case 7: case 10: {
        t += typ == 1 ? QStringLiteral("x^2» ") : typ == 6 ? QStringLiteral("x^4» ")
                                                  : typ == 7 ? QStringLiteral("x ") : QStringLiteral("x^3» ");
        if (B != 0) {
            t += S2(B);
            // N gives nothing for 1, which suits a factor before x but would leave a bare sign for
            // a constant.
            if (Ett(B) && typ == 7) t += QStringLiteral("1");
            t += N(B);
            if (typ != 7) {
                t += QStringLiteral("x ");
                if (typ == 6) t += QStringLiteral("^3» ");
                if (typ == 10) t += QStringLiteral("^2» ");
            }
        }
        if (typ != 7 && C != 0) {
            t += S2(C);
            if (Ett(C) && typ == 1) t += QStringLiteral("1");
            t += N(C);
            if (typ != 1) t += QStringLiteral("x") + (typ == 6 ? QStringLiteral("^2»") : QString());
        }
        if ((typ == 6 || typ == 10) && D != 0) {
            t += S2(D);
            if (Ett(D)) t += typ == 10 ? QStringLiteral("1") : QStringLiteral("x ");
            else t += N(D) + (typ == 6 ? QStringLiteral("x ") : QString());
        }
        if (typ == 6 && E != 0) t += S2(E) + (Ett(E) ? QStringLiteral("1") : N(E));
        break;
    }
    case 2: case 3: case 8: case 9:
        t += typ == 2 ? QStringLiteral("cos(") : typ == 3 ? QStringLiteral("cot(")
                                               : typ == 8 ? QStringLiteral("sin(") : QStringLiteral("tan(");
        // The warning does not stop the work; the text is still written with the 0.
        if (B == 0) Varna(QStringLiteral("Om B = 0 blir kurvan bara en enda punkt"));
        if (B < 0) t += QStringLiteral("-");
        if (!Ett(B)) t += P(std::fabs(B));
        t += QStringLiteral("x) ");
        // P writes 1 as a digit, so these constants need no special case: type 8 with 1, -2, 1
        // ends in "sin(-2x) + 1".
        if (C != 0) t += S2(C) + P(std::fabs(C));
        break;
    case 4:
        t += QStringLiteral("e^");
        if (B == 0) {
            t += QStringLiteral("0»");
        } else {
            if (B < 0) t += QStringLiteral("-");
            if (!Ett(B)) t += P(std::fabs(B));
            t += QStringLiteral("x»");
        }
        // S3 brings its own leading blank because the text before it ends at » without one.
        if (C != 0) t += S3(C) + P(std::fabs(C));
        break;
    case 5:
        // With A = 1 or -1 no digits were written, so there is nothing for the dot to multiply.
        // With 3, 2, -4, -1 the function reads "3·2^-4·x» - 1".
        if (!Ett(A)) t += QStringLiteral("·");
        t += P(B) + QStringLiteral("^");
        if (C == 0) Varna(QStringLiteral("Om C = 0 blir kurvan bara en punkt"));
        if (C < 0) t += QStringLiteral("-");
        if (!Ett(C)) t += P(std::fabs(C)) + QStringLiteral("·");
        t += QStringLiteral("x»");
        if (D != 0) t += S3(D) + P(std::fabs(D));
        break;
    default:
        break;
    }
    return t;
}

QString BildinställningFel(int storlek, int höger, int nedåt) {
    // The side is judged first, so it is the one reported when a distance is wrong too.
    if (storlek < 1 || storlek > 574)
        return QStringLiteral("Bildens sida måste vara ett helt antal millimeter från 1 till 574.");
    if (höger < 3 || höger > 577 || nedåt < 3 || nedåt > 577)
        return QStringLiteral("Bildens avstånd från papperets kanter måste vara från 3 till 577 mm.");
    return QString();
}

bool UtanförPapperet(int storlek, int höger, int nedåt) {
    // Tests the bottom and right edges. A side of 100 placed 110 from the left ends at 210 and
    // fits; at 111 it does not.
    return nedåt + storlek > 285 || höger + storlek > 210;
}

void RitaGrafbild(float bredd) {
    const Grafkurvor& g = Grafverktyget();
    const Körvärden& kv = Kör();
    frmUtKoordinatsystem& u = UtKoordinatsystem();
    const double steg = g.AntalRutor;
    const auto Axlar = [&] { u.Koordinatsystem(bredd, steg, kv.KurvaXMin, kv.KurvaXMax, kv.KurvaYMin, kv.KurvaYMax); };
    // The empty system gets its axes once, here; otherwise they are drawn again after each curve
    // that takes part.
    if (g.TomtKoordinatsystem) Axlar();
    for (int i = 1; i <= 5; ++i) {
        const auto K = [&](int b) { return static_cast<double>(g.Koeff[b][i]); };
        // A curve takes part with a leading coefficient, or as a horizontal line.
        if (!(K(0) != 0 || (g.Kurvtypnummer[i] == 7 && K(1) != 0))) continue;
        if (!g.TomtKoordinatsystem) {
            u.FunktionsKurva(g.Kurvbokstav[i], bredd, K(0), K(1), K(2), K(3), K(4), K(5), steg, kv.KurvaXMin,
                             kv.KurvaXMax, kv.KurvaYMin, kv.KurvaYMax);
            Axlar();
        }
        for (int j = 0; j < 5; ++j) {
            // The text decides, not the stored number, because 0 is a valid place for a tangent.
            if (g.TangentText[j][i].isEmpty()) continue;
            u.Tangent(g.TangentX[j][i], g.Kurvbokstav[i], bredd, K(0), K(1), K(2), K(3), K(4), K(5), steg,
                      kv.KurvaXMin, kv.KurvaXMax, kv.KurvaYMin, kv.KurvaYMax);
        }
    }
}

frmOHBild::frmOHBild() {
    m_rutter.Lägg({1, Metod(this, &frmOHBild::Nr1), Figur(this, &frmOHBild::Nr1F)});
}

void frmOHBild::Nr1(Byte& Nr, bool) {
    // The picture is the whole exercise: no title, version or text of its own.
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik.clear();
    p.Uppgiftsbeskrivning.clear();
    p.Uppgiftstext.clear();
    p.Lösningstext = QStringLiteral(" ");
    p.FigurParameter = QStringLiteral(" ");
    p.FigurParameterSvar = QStringLiteral(" ");
    p.HarFigur = true;
    p.HarSvarsfigur = false;
}

// Number and parameter are ignored, since the whole picture comes from the shared set.
void frmOHBild::Nr1F(Byte, const QString&, float Bredd) { RitaGrafbild(Bredd); }

}  // namespace zok
