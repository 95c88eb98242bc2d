/*
 * Turns a value typed in one box into the values of the other boxes in its row, and holds the
 * table that describes the rows. Omvandla picks the row, then the box; most rows first bring the
 * input to one base quantity, such as km or Celsius, and derive the rest from it. Row 8 has
 * Parallellkoppling instead, and row 1 its own code and character helpers. Accepted numeric
 * answers pass through Klart, which alone sets ok; an empty answer means the input was refused,
 * while a wrong row number throws. Nothing is remembered between calls.
 */
#include "tools/cheatsheets/lathundar.h"

#include "core/fel.h"
#include "core/polynom.h"
#include "core/taltext.h"
#include "core/win1252.h"

#include <cfloat>
#include <cmath>

namespace zok {

namespace {

// Entry 0 is row 1. Label slot 0 is a blank filler so that box numbers index the labels directly,
// and a 0 in the input order means no further box. Box numbers here must agree with the cases in
// Omvandla: row 2 tries box 4, nautical miles, first.
const Lathundsrad kRader[kLathundRader] = {
    {QStringLiteral("ASC-kod, Tecken, Binära tal"),
     {QString(), QStringLiteral(" Tecken"), QStringLiteral(" ASC-nummer"), QStringLiteral(" Koden binärt"), QString(), QString()},
     3, {2, 3, 1, 0, 0}, 0},
    {QStringLiteral("Långa sträckor"),
     {QString(), QStringLiteral(" km"), QStringLiteral(" Svenska  mil"), QStringLiteral(" Engelska mil"),
      QStringLiteral(" Sjömil (nautiska)"), QString()},
     4, {4, 3, 2, 1, 0}, 4},
    {QStringLiteral("Hastigheter"),
     {QString(), QStringLiteral(" m/s"), QStringLiteral(" km/h"), QStringLiteral(" mph (miles per.. )"),
      QStringLiteral(" knop"), QString()},
     4, {4, 3, 2, 1, 0}, 4},
    {QStringLiteral("Vinklar"),
     {QString(), QStringLiteral(" grader"), QStringLiteral(" radianer"), QStringLiteral(" radianer med pi"), QString(), QString()},
     3, {1, 2, 3, 0, 0}, 5},
    {QStringLiteral("Tal kvad rot lg ln "),
     {QString(), QStringLiteral(" Tal"), QStringLiteral(" i kvadrat"), QStringLiteral(" roten ur"),
      QStringLiteral(" 10-log"), QStringLiteral(" ln")},
     5, {1, 2, 3, 4, 5}, 5},
    {QStringLiteral("Temperaturer "),
     {QString(), QStringLiteral(" Celsius"), QStringLiteral(" Farenheit"), QStringLiteral(" Kelvin"), QString(), QString()},
     3, {1, 2, 3, 0, 0}, 5},
    {QStringLiteral("Korta sträckor"),
     {QString(), QStringLiteral(" cm"), QStringLiteral(" tum (verktum)"), QStringLiteral(" fot"), QStringLiteral(" aln "),
      QStringLiteral(" yard")},
     5, {1, 2, 3, 4, 5}, 5},
    {QStringLiteral("Parallellkopplade resistorer"),
     {QString(), QStringLiteral(" R1  (>R)  "), QStringLiteral(" R2  (>R) "), QStringLiteral(" R   "), QString(), QString()},
     3, {3, 2, 1, 0, 0}, 5},
    {QStringLiteral("Trigonometri radianer"),
     {QString(), QStringLiteral("Vinkel 0 < v < 1,57"), QStringLiteral("   0 < sin < 1"), QStringLiteral("   0 < cos < 1"),
      QStringLiteral("   tan > 0"), QStringLiteral("   cot > 0")},
     5, {1, 2, 3, 4, 5}, 5},
    {QStringLiteral("Trigonometri grader"),
     {QString(), QStringLiteral(" Vinkel 0 < v < 90 "), QStringLiteral("   0 < sin < 1"), QStringLiteral("   0 < cos < 1"),
      QStringLiteral("   tan > 0"), QStringLiteral("   cot > 0")},
     5, {1, 2, 3, 4, 5}, 5},
};

// Every value written must be a number the boxes can show.
Lathundsvar Klart(Lathundsvar s) {
    // One bad value refuses the whole row, so no half-filled answer gets out. The limit is that of
    // a float although the sums are in double: 1e39 is finite here but still refused. Boxes
    // without a value are skipped.
    for (const auto& v : s.ruta)
        if (v && (!std::isfinite(*v) || std::fabs(*v) > FLT_MAX)) return {};
    s.ok = true;
    return s;
}

// Boxes left out of the list stay without a value, which is how a conversion leaves the typed box
// alone. The index is not checked, so k must lie within 0..5.
Lathundsvar Värden(std::initializer_list<std::pair<int, double>> par) {
    Lathundsvar s;
    for (const auto& [k, v] : par) s.ruta[static_cast<std::size_t>(k)] = v;
    return Klart(s);
}

// Row 9 and 10 take the first quadrant only.
bool Kvadrant(int k, double v, double rät) {
    // The comparisons are strict, which keeps zero out of the divisions in Trigonometri, and NaN
    // fails them all.
    if (k == 1) return v > 0 && v < rät;
    if (k == 2 || k == 3) return v > 0 && v < 1;
    return v > 0;
}

// Fills all five boxes; the typed one gets its own value back unchanged. Only the angle depends on
// the unit, since the sine and cosine are taken in radians for both rows.
Lathundsvar Trigonometri(int k, double v, bool grader) {
    const double pi = std::acos(-1.0);
    if (!Kvadrant(k, v, grader ? 90 : pi / 2)) return {};
    constexpr double kRadPerGrad = 0.0174532925, kGradPerRad = 57.29564553;
    double vinkel = 0, s = 0, c = 0, t = 0, cot = 0;
    // From a sine or cosine typed in, the other through 1 - x^2; from an
    // angle, its own cosine: near the right angle 1 - sin^2 would lose every
    // digit to cancellation.
    auto Cos = [](double sin) { return std::pow(1 - sin * sin, 0.5); };
    switch (k) {
    case 1:
        vinkel = v;
        s = std::sin(grader ? v * kRadPerGrad : v);
        c = std::cos(grader ? v * kRadPerGrad : v);
        t = s / c;
        cot = 1 / t;
        break;
    case 2:
        // A sine of 0.6 gives cosine 0.8, tangent 0.75 and cotangent 1.333.
        s = v;
        vinkel = grader ? std::asin(s) * kGradPerRad : std::asin(s);
        c = Cos(s);
        t = s / c;
        cot = 1 / t;
        break;
    case 3:
        c = v;
        // The angle is found from the sine, which is unambiguous because only the first quadrant
        // gets here.
        s = Cos(c);
        vinkel = grader ? std::asin(s) / kRadPerGrad : std::asin(s);
        t = s / c;
        cot = 1 / t;
        break;
    default: {
        // A cotangent is first turned into a tangent: 2 becomes 0.5, an angle of about 26.57
        // degrees. Kvadrant has already ruled out a zero divisor.
        t = k == 4 ? v : 1 / v;
        const double r = std::atan(t);
        vinkel = grader ? r * kGradPerRad : r;
        s = std::sin(r);
        c = std::cos(r);
        cot = k == 4 ? 1 / t : v;
        break;
    }
    }
    return Värden({{1, vinkel}, {2, s}, {3, c}, {4, t}, {5, cot}});
}

}  // namespace

const Lathundsrad& LathundRad(int r) {
    if (r < 1 || r > kLathundRader) throw IndexFel();
    return kRader[r - 1];
}

// Only the row number is checked. The default cases take whichever box remains, and row 7 uses k
// as an array index, so the caller must pass a box that the row has.
Lathundsvar Omvandla(int rad, int k, double v) {
    switch (rad) {
    case 2: {
        // English miles per nautical mile, about 1.1508: 10 in box 4 gives 18.52 km, 1.852 mil and
        // about 11.508 English miles.
        const double f = 1.852 / 1.609344;
        switch (k) {
        case 4: { const double km = v * 1.852; return Värden({{1, km}, {2, km / 10}, {3, f * v}}); }
        case 3: { const double km = v * 1.609344; return Värden({{1, km}, {2, km / 10}, {4, v / f}}); }
        case 2: { const double km = v * 10; return Värden({{1, km}, {3, km / 1.609344}, {4, km / 1.852}}); }
        default: return Värden({{2, v / 10}, {3, v / 1.609344}, {4, v / 1.852}});
        }
    }
    case 3:
        switch (k) {
        // Metres per second is the middle step: 10 knots is 5.144406 m/s, hence about 18.52 km/h.
        case 4: { const double ms = v * 0.5144406; return Värden({{1, ms}, {2, ms * 3.6}, {3, ms / 0.4470338}}); }
        case 3: { const double ms = v * 0.4470338; return Värden({{1, ms}, {2, ms * 3.6}, {4, ms / 0.5144406}}); }
        case 2: { const double ms = v / 3.6; return Värden({{1, ms}, {3, ms / 0.4470338}, {4, ms / 0.5144406}}); }
        default: return Värden({{2, v * 3.6}, {3, v * 2.2369668}, {4, v * 1.9438587}});
        }
    case 4:
        switch (k) {
        // Box 3 holds the factor in front of pi, so 180 degrees gives 0.999999, which rounds to 1
        // at the row's five digits.
        case 1: return Värden({{2, v * 0.017453292}, {3, v * 0.00555555}});
        case 2: { const double g = v / 0.017453292; return Värden({{1, g}, {3, g * 0.00555555}}); }
        default: { const double g = v / 0.00555555; return Värden({{1, g}, {2, g * 0.017453292}}); }
        }
    // Each box is first turned into the number x itself, and the other forms follow from x.
    case 5: {
        double x = 0;
        switch (k) {
        case 1: if (!(v > 0)) return {}; x = v; break;
        case 2: if (!(v > 0)) return {}; x = std::sqrt(v); break;
        // A negative root is accepted: -3 gives x = 9, and the typed box is not rewritten.
        case 3: if (v == 0) return {}; x = v * v; break;
        case 4: x = std::pow(10.0, v); break;
        default: x = std::pow(2.718281828, v); break;
        }
        // Catches what the cases let through: a 10-log of 400 overflows to infinity and one of
        // -400 underflows to 0, which has no logarithm.
        if (!(x > 0) || !std::isfinite(x)) return {};
        Lathundsvar s;
        const double värden[] = {0, x, x * x, std::sqrt(x), log10(x), std::log(x)};
        for (int i = 1; i <= 5; ++i)
            if (i != k || k == 5) s.ruta[static_cast<std::size_t>(i)] = värden[i];
        // Puts back the typed ln in place of the recomputed one, which would differ slightly
        // because the base above is rounded.
        if (k == 5) s.ruta[5] = v;
        return Klart(s);
    }
    case 6:
        switch (k) {
        case 1: return Värden({{1, v}, {2, v * 1.8 + 32}, {3, v + 273.15}});
        case 2: { const double c = (v - 32) / 1.8; return Värden({{1, c}, {2, v}, {3, c + 273.15}}); }
        default: { const double c = v - 273.15; return Värden({{1, c}, {2, c * 1.8 + 32}, {3, v}}); }
        }
    case 7: {
        // Centimetres per unit, by box; slot 0 is filler. One foot is 30.48 cm, and 30.48 / 91.44
        // gives 0.3333 yard. The typed box gets v itself, free of rounding.
        static constexpr double kCm[] = {0, 1, 2.474175, 30.48, 59.3812, 91.44};
        const double cm = v * kCm[k];
        Lathundsvar s;
        for (int i = 1; i <= 5; ++i) s.ruta[static_cast<std::size_t>(i)] = i == k ? v : cm / kCm[i];
        return Klart(s);
    }
    case 9: return Trigonometri(k, v, false);
    case 10: return Trigonometri(k, v, true);
    default: throw OgiltigtArgument(QStringLiteral("Lathundsraden räknar inte så"));
    }
}

// Solves 1/R = 1/R1 + 1/R2 for the empty box; the argument passed for that box is overwritten
// unread. With R1 = 6 and R = 2, R2 becomes 2 * 6 / 4 = 3.
Lathundsvar Parallellkoppling(int tom, double r1, double r2, double r) {
    double nämnare = 0;
    switch (tom) {
    case 3: nämnare = r1 + r2; r = r1 * r2 / nämnare; break;
    case 2: nämnare = r1 - r; r2 = r * r1 / nämnare; break;
    default: nämnare = r2 - r; r1 = r * r2 / nämnare; break;
    }
    // The division has already been done, but its infinity or NaN is dropped here, as when R1
    // equals R.
    if (nämnare == 0) return {};
    return Värden({{1, r1}, {2, r2}, {3, r}});
}

QString BinärRuta(int kod) {
    // The padding below also makes the eight zeros for codes of 0 and less. Code 65 is 1000001 in
    // base two and comes out as 01000001.
    QString s = kod <= 0 ? QString() : kod >= 2048 ? QStringLiteral("11111111111") : TalTillBinär(kod);
    if (s.size() < 8) s.prepend(QString(8 - s.size(), u'0'));
    return s;
}

std::optional<QString> TeckenFörKod(int kod) {
    if (kod < 35 || kod > 255) return std::nullopt;
    // Windows-1252 assigns no character to these five codes.
    if (kod == 129 || kod == 141 || kod == 143 || kod == 144 || kod == 157) return std::nullopt;
    return ChrS(kod);
}

int KodFörTecken(QChar c) {
    // A negative result from Asc is not passed on; 63 lies in the range TeckenFörKod accepts, so
    // it has a character to show.
    const int kod = Asc(c);
    return kod < 0 ? 63 : kod;
}

QString UtanförOmrådet(int rad) {
    switch (rad) {
    case 1: return QStringLiteral("Skriv ett tecken, en kod från -32768 till 32767 eller koden binärt i en av rutorna. ");
    case 5: return QStringLiteral("Talet måste vara större än 0 och roten får inte vara 0. ");
    case 8: return QStringLiteral("Fyll i två rutor: R1 och R2 större än R, och inte R1 = R eller R2 = R. ");
    case 9:
        return QStringLiteral("Raden gäller första kvadranten: vinkeln mellan 0 och 1,57, sin och cos mellan 0 och 1, "
                              "tan och cot större än 0. ");
    case 10:
        return QStringLiteral("Raden gäller första kvadranten: vinkeln mellan 0 och 90, sin och cos mellan 0 och 1, "
                              "tan och cot större än 0. ");
    // Rows 2, 3, 4, 6 and 7 end here: their conversions refuse input only through the size check
    // in Klart.
    default: return QStringLiteral("Talet är för stort för raden. ");
    }
}

}  // namespace zok
