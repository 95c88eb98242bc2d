#include "core/taltext.h"

#include "core/fel.h"
#include "core/formelkod.h"
#include "core/win1252.h"
#include "core/yta.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

// GCC 12 at -O3 reports overlapping copies (-Wrestrict) inside std::string's
// inlined assign and concatenation here ("s = \"0\"", "\"(\" + a + \";\""),
// copies of sizes near 2^63 that cannot happen: GCC's own false positive
// (its bug 105329). It moves to another line when one place is rewritten, so
// it is silenced for this file and for GCC 12 alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace zok {

namespace {

// ---------------------------------------------------------------------------
// Decimal digits of a value, rounded to a number of significant digits.
// The mantissa digits carry no trailing zeros; the value is
// 0.d1d2d3... * 10^(exponent + 1), i.e. d1.d2d3... * 10^exponent.
struct Mantissa {
    char siffror[24];
    int antal = 0;
    int exponent = 0;
};

template <class F>
Mantissa TillMantissa(F v, int gällande) {
    // v >= 0 and finite
    Mantissa m;
    char buf[48];
    const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                                           gällande - 1);
    (void)fel;
    const char* p = buf;
    const char* e = buf;
    while (e < slut && *e != 'e') ++e;
    for (; p < e; ++p)
        if (*p >= '0' && *p <= '9') m.siffror[m.antal++] = *p;
    while (m.antal > 1 && m.siffror[m.antal - 1] == '0') --m.antal;
    int exp = 0;
    const char* q = e + 1;
    bool neg = false;
    if (q < slut && (*q == '+' || *q == '-')) {
        neg = *q == '-';
        ++q;
    }
    std::from_chars(q, slut, exp);
    m.exponent = neg ? -exp : exp;
    if (m.antal == 1 && m.siffror[0] == '0') m.exponent = 0;
    return m;
}

// Infinities and NaN have no number text: they are refused wherever one is
// made, as the overflow they come from.
void KontrolleraÄndligt(double v) {
    if (!std::isfinite(v)) throw Överflöde();
}

// A digit text with a comma that reads as zero ("0", "0,00").
bool TextenÄrNoll(std::string_view s) {
    for (char c : s)
        if (c != '0' && c != ',') return false;
    return true;
}

// The digit form of |x|: digits D (no leading zeros; "0" for zero) and the
// count of decimals E, value D * 10^-E. Plain positional form for
// 1e-4 <= |x| < 1e15, exponent form outside.
struct Siffertal {
    std::string D;
    int E = 0;
};

Siffertal SiffertalAv(double ax) {
    Siffertal s;
    if (ax == 0) {
        s.D = "0";
        return s;
    }
    const Mantissa m = TillMantissa(ax, 15);
    s.D.assign(m.siffror, static_cast<std::size_t>(m.antal));
    const int X = m.exponent;
    if (X >= -4 && X < 15 && X >= m.antal - 1) {
        s.D.append(static_cast<std::size_t>(X - (m.antal - 1)), '0');
        s.E = 0;
    } else {
        s.E = (m.antal - 1) - X;
    }
    return s;
}

bool LäsesSomNoll(std::string_view s) {
    // A digit text that reads as zero (the empty text included).
    for (char c : s)
        if (c != '0') return false;
    return true;
}

std::string AvrundaSiffrorS(std::string_view in) {
    if (LäsesSomNoll(in)) return "0";
    if (in.size() == 1) return in[0] >= '5' ? "1" : "0";
    std::string s(in.substr(0, in.size() - 1));
    if (in.back() >= '5') {
        std::size_t i = s.size();
        while (i > 0) {
            --i;
            if (s[i] == '9') {
                s[i] = '0';
                if (i == 0) s.insert(s.begin(), '1');
            } else {
                ++s[i];
                break;
            }
        }
    }
    return s;
}

std::string SättDecimalkommaS(std::string s, int n, bool behåll) {
    if (LäsesSomNoll(s)) s = "0";
    if (n == 0) return s;
    if (n < 0) {
        if (s == "0") return s;
        s.append(static_cast<std::size_t>(-n), '0');
        return s;
    }
    const std::size_t L = s.size();
    const std::size_t un = static_cast<std::size_t>(n);
    if (L > un)
        s.insert(L - un, 1, ',');
    else
        s = "0," + std::string(un - L, '0') + s;
    if (!behåll) {
        for (int i = 0; i <= n && !s.empty(); ++i) {
            const char c = s.back();
            if (c == '0') {
                s.pop_back();
            } else {
                if (c == ',') s.pop_back();
                break;
            }
        }
    }
    return s;
}

std::string TalTillSträngS(double x, int n, bool behåll) {
    KontrolleraÄndligt(x);
    const bool negativ = x < 0;
    Siffertal st = SiffertalAv(std::fabs(x));
    std::string& d = st.D;
    if (n > st.E) {
        d.append(static_cast<std::size_t>(n - st.E), '0');
    } else if (n < st.E) {
        const long k = static_cast<long>(d.size()) - (static_cast<long>(st.E) - n) + 1;
        if (k <= 0)
            d = "0";
        else
            d = AvrundaSiffrorS(std::string_view(d).substr(0, static_cast<std::size_t>(k)));
    }
    std::string s = SättDecimalkommaS(std::move(d), n, behåll);
    // A value that rounds to zero is written without a sign: a pupil reads
    // "-0" as a sign error.
    if (negativ && !TextenÄrNoll(s)) s.insert(s.begin(), '-');
    return s;
}

std::string TillGällandeS(double x, int n) {
    KontrolleraÄndligt(x);
    const bool negativ = x < 0;
    Siffertal st = SiffertalAv(std::fabs(x));
    std::string s = st.D;
    int E = st.E;
    const int L0 = static_cast<int>(s.size());
    if (L0 < n) {
        s.append(static_cast<std::size_t>(n - L0), '0');
        E += n - L0;
    } else if (L0 > n) {
        std::string behållna = s.substr(0, static_cast<std::size_t>(n) + 1);
        if (behållna.back() == '5') behållna.back() = '6';
        // The kept digits are read as a 32-bit whole number.
        if (behållna.size() > 10) throw Överflöde();
        long long v = 0;
        std::from_chars(behållna.data(), behållna.data() + behållna.size(), v);
        TillLångt(v);
        v = (v + 5) / 10 * 10;   // no halves: a last 5 was made a 6
        TillLångt(v);
        const std::string vt = std::to_string(v);
        s = vt.substr(0, static_cast<std::size_t>(n));
        E += n - L0;
        if (vt.size() > behållna.size()) E -= 1;
    }
    std::string ut = SättDecimalkommaS(std::move(s), E, true);
    if (negativ) ut.insert(ut.begin(), '-');
    return ut;
}

double LäsPunkttal(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    const auto [p, fel] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)p;
    if (fel == std::errc::result_out_of_range) throw Överflöde();
    return v;
}

// ---------------------------------------------------------------------------
// The general conversions.
enum class Stil { Komma, Punkt, PunktUtanNolla };

template <class F>
std::string AllmänText(F v, int gällande, int maxExponent, Stil stil) {
    KontrolleraÄndligt(static_cast<double>(v));
    std::string s;
    const bool negativ = v < 0;
    if (negativ) s.push_back('-');
    else if (stil == Stil::PunktUtanNolla) s.push_back(' ');
    const char sep = stil == Stil::Komma ? ',' : '.';
    if (v == 0) {
        s.push_back('0');
        return s;
    }
    const Mantissa m = TillMantissa(negativ ? -v : v, gällande);
    const int X = m.exponent;
    if (X >= -4 && X < maxExponent) {
        if (X >= 0) {
            for (int i = 0; i <= X; ++i) s.push_back(i < m.antal ? m.siffror[i] : '0');
            if (m.antal > X + 1) {
                s.push_back(sep);
                s.append(m.siffror + X + 1, static_cast<std::size_t>(m.antal - X - 1));
            }
        } else {
            if (stil != Stil::PunktUtanNolla) s.push_back('0');
            s.push_back(sep);
            s.append(static_cast<std::size_t>(-X - 1), '0');
            s.append(m.siffror, static_cast<std::size_t>(m.antal));
        }
    } else {
        s.push_back(m.siffror[0]);
        if (m.antal > 1) {
            s.push_back(sep);
            s.append(m.siffror + 1, static_cast<std::size_t>(m.antal - 1));
        }
        s.push_back('E');
        s.push_back(X < 0 ? '-' : '+');
        const int ax = std::abs(X);
        if (ax < 10) s.push_back('0');
        s += std::to_string(ax);
    }
    return s;
}

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// --- General conversions ------------------------------------------------------

QString Taltext(float v) { return Q(AllmänText(v, 7, 7, Stil::Komma)); }
QString Taltext(double v) { return Q(AllmänText(v, 15, 15, Stil::Komma)); }
QString Taltext(double v, int gällande) {
    if (gällande < 1 || gällande > 15) throw OgiltigtArgument(QStringLiteral("Antalet gällande siffror måste vara 1 till 15"));
    return Q(AllmänText(v, gällande, gällande, Stil::Komma));
}
QString Punkttext(float v) { return Q(AllmänText(v, 7, 7, Stil::PunktUtanNolla)); }
QString Punkttext(double v) { return Q(AllmänText(v, 15, 15, Stil::PunktUtanNolla)); }
QString TaltextMedPunkt(float v) { return Q(AllmänText(v, 7, 7, Stil::Punkt)); }
QString TaltextMedPunkt(double v) { return Q(AllmänText(v, 15, 15, Stil::Punkt)); }

namespace {
// Whether a number text of LäsTal ("-", digits, ".", "e" and exponent) with a
// non-zero digit is below 1 in size: its leading digit's power of ten, the
// exponent included, is negative. The exponent is held within a bound far
// beyond every double, so a text of any length is judged.
bool UnderEtt(const std::string& s) {
    const std::size_t e = s.find('e');
    const std::string_view mantissa = std::string_view(s).substr(0, e);
    long long ordning = 0;
    bool förePunkt = true, hittad = false;
    for (const char c : mantissa) {
        if (c == '.') {
            förePunkt = false;
        } else if (c < '0' || c > '9') {
            continue;   // the sign
        } else if (förePunkt) {
            if (hittad || c != '0') {
                hittad = true;
                ++ordning;
            }
        } else {
            if (hittad) break;
            --ordning;
            if (c != '0') {
                hittad = true;
                break;
            }
        }
    }
    if (!hittad) return true;
    if (ordning > 0) --ordning;  // n whole digits: the leading one is 10^(n-1)
    constexpr long long kGräns = 1'000'000'000;
    long long exponent = 0;
    bool negativ = false;
    if (e != std::string::npos) {
        for (const char c : std::string_view(s).substr(e + 1)) {
            if (c == '-') negativ = true;
            else if (c >= '0' && c <= '9') exponent = std::min(kGräns, exponent * 10 + (c - '0'));
        }
    }
    return ordning + (negativ ? -exponent : exponent) < 0;
}
}  // namespace

double LäsTal(const QString& text) {
    std::string s;
    bool tecken = false, siffror = false, punkt = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto nästa = [&]() -> char16_t {
        while (i < n) {
            const char16_t c = text[i].unicode();
            if (c == u' ' || c == u'\t' || c == u'\n') {
                ++i;
                continue;
            }
            return c;
        }
        return 0;
    };
    // Sign, digits, one point.
    for (;;) {
        const char16_t c = nästa();
        if (!tecken && !siffror && !punkt && (c == u'+' || c == u'-')) {
            tecken = true;
            if (c == u'-') s.push_back('-');
        } else if (c >= u'0' && c <= u'9') {
            siffror = true;
            s.push_back(static_cast<char>(c));
        } else if (c == u'.' && !punkt) {
            punkt = true;
            s.push_back('.');
        } else {
            break;
        }
        tecken = true;
        ++i;
    }
    if (!siffror) return 0;
    // Exponent.
    {
        const char16_t c = nästa();
        if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
            const qsizetype start = i;
            ++i;
            std::string ex = "e";
            char16_t t = nästa();
            if (t == u'+' || t == u'-') {
                if (t == u'-') ex.push_back('-');
                ++i;
                t = nästa();
            }
            bool någon = false;
            while (t >= u'0' && t <= u'9') {
                ex.push_back(static_cast<char>(t));
                någon = true;
                ++i;
                t = nästa();
            }
            if (någon)
                s += ex;
            else
                i = start;
        }
    }
    double v = 0;
    const auto [p, fel] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)p;
    if (fel == std::errc::result_out_of_range) {
        if (UnderEtt(s)) return 0;  // too small for a double: zero
        throw Överflöde();
    }
    return v + 0.0;   // no negative zero
}

void PrintTal(Yta& yta, double v, bool stayOnLine) {
    yta.Print((v < 0 ? QString() : QStringLiteral(" ")) + Taltext(v) + QLatin1Char(' '), stayOnLine);
}
void PrintTal(Yta& yta, float v, bool stayOnLine) {
    yta.Print((v < 0 ? QString() : QStringLiteral(" ")) + Taltext(v) + QLatin1Char(' '), stayOnLine);
}
void PrintTal(Yta& yta, long long v, bool stayOnLine) {
    yta.Print((v < 0 ? QString() : QStringLiteral(" ")) + Heltalstext(v) + QLatin1Char(' '),
              stayOnLine);
}

// --- Decimal texts ----------------------------------------------------------------

QString TalTillSträng(double tal, double decimaler, bool behållNollor) {
    return Q(TalTillSträngS(tal, CInt(decimaler), behållNollor));
}

namespace {
// Significant figures: at least one, and no more than the 15 digits a number
// text holds.
int Gällande(double gällande) {
    const Byte n = CByte(gällande);
    if (n < 1 || n > 15) throw OgiltigtArgument(QStringLiteral("Antalet gällande siffror måste vara 1 till 15"));
    return n;
}
}  // namespace

QString TillGällande(double tal, double gällande) { return Q(TillGällandeS(tal, Gällande(gällande))); }

double Avrundat(double tal, double decimaler) {
    const int n = CInt(decimaler);
    KontrolleraÄndligt(tal);
    // A small lift so that a value stored just below a half (a widened single
    // such as 0.285f = 0.28499999...) rounds up as its decimal text does.
    // The lift is a relative 1e-7 but never more than a hundredth of the
    // last kept decimal, so that large values are not pushed a unit up.
    const double lyft = std::fabs(tal) * 1e-7;
    const double tak = std::pow(10.0, -n) / 100;
    const double x = lyft <= tak ? tal * 1.0000001 : tal + std::copysign(tak, tal);
    const double v = LäsPunkttal(TalTillSträngS(std::fabs(x), n, false));
    if (v == 0) return 0;
    return x < 0 ? -v : v;
}

double AvrundaGällande(double tal, double gällande) {
    return LäsPunkttal(TillGällandeS(tal, Gällande(gällande)));
}

QString TalSiffror(double tal, bool läge) {
    KontrolleraÄndligt(tal);
    const Siffertal st = SiffertalAv(std::fabs(tal));
    return läge ? Heltalstext(st.E) : Q(st.D);
}

namespace {
std::string SiffertextTillS(const QString& t) {
    std::string s;
    s.reserve(static_cast<std::size_t>(t.size()));
    for (QChar c : t) {
        if (c < u'0' || c > u'9') throw OgiltigtArgument(QStringLiteral("Inte en siffertext: ") + t);
        s.push_back(static_cast<char>(c.unicode()));
    }
    return s;
}
}  // namespace

QString SättDecimalkomma(const QString& siffror, double decimaler, bool behållNollor) {
    const int n = CInt(decimaler);
    // Any text is accepted; one that reads as zero becomes "0".
    QString s = LäsTal(siffror) == 0 ? QStringLiteral("0") : siffror;
    if (n == 0) return s;
    if (n < 0) return s == u"0" ? s : s + QString(-n, QLatin1Char('0'));
    const qsizetype L = s.size();
    if (L > n)
        s.insert(L - n, QLatin1Char(','));
    else
        s = QStringLiteral("0,") + QString(n - L, QLatin1Char('0')) + s;
    if (!behållNollor) {
        for (int i = 0; i <= n && !s.isEmpty(); ++i) {
            const QChar c = s.back();
            if (c == u'0') {
                s.chop(1);
            } else {
                if (c == u',') s.chop(1);
                break;
            }
        }
    }
    return s;
}

QString AvrundaSiffror(const QString& siffror) { return Q(AvrundaSiffrorS(SiffertextTillS(siffror))); }

// --- Equality tests -----------------------------------------------------------------

bool ExaktLika(double a, double b) {
    KontrolleraÄndligt(a);
    KontrolleraÄndligt(b);
    if (b != 0) return std::fabs(a / b - 1) < 1e-10;
    return a == 0;
}

QString LikaEllerUngefär(double a, double b) {
    KontrolleraÄndligt(a);
    KontrolleraÄndligt(b);
    if (a == 0) throw DivisionMedNoll();
    const double q = b / a;
    if (q > 0.9999999 && q < 1.000001) return QStringLiteral(" = ");
    return QLatin1Char(' ') + QString(fk::UngefärLika) + QLatin1Char(' ');
}

bool KanSkrivasDecimalt(double tal, double decimaler) {
    KontrolleraÄndligt(tal);
    const int n = CByte(decimaler);
    double y = std::fabs(tal);
    for (int i = 0; i < n; ++i) y *= 10;
    return std::fabs(y - HalvaTillJämn(y)) <= 1e-6;
}

bool ÄrHeltal(double tal) {
    KontrolleraÄndligt(tal);
    return std::fabs(tal) == HalvaTillJämn(std::fabs(tal)); }

// --- Pairs and powers of ten ------------------------------------------------------------

QString Talpar(double x, double y, double decimaler, bool behållNollor) {
    KontrolleraÄndligt(x);
    KontrolleraÄndligt(y);
    const float fx = CSng(x);
    const float fy = CSng(y);
    const int n = CInt(decimaler);
    auto inteHel = [](float v) {
        const double d = static_cast<double>(v);
        return std::fabs(d - HalvaTillJämn(d)) > 0.0001;
    };
    const std::string tx = TalTillSträngS(Avrundat(static_cast<double>(fx), n), n, behållNollor);
    const std::string ty = TalTillSträngS(Avrundat(static_cast<double>(fy), n), n, behållNollor);
    // A coordinate written with a decimal comma also needs ";": "(0,5,2)"
    // could not be read.
    const bool komma = tx.find(',') != std::string::npos || ty.find(',') != std::string::npos;
    const char* skiljare = (behållNollor || komma || inteHel(fx) || inteHel(fy)) ? ";" : ",";
    return Q("(" + tx + skiljare + ty + ")");
}

QString TalparGällande(double x, double y, double, double) {
    KontrolleraÄndligt(x);
    KontrolleraÄndligt(y);
    const float fx = CSng(x);
    const float fy = CSng(y);
    return Q("(" + TillGällandeS(static_cast<double>(fx), 2) + ";" +
             TillGällandeS(static_cast<double>(fy), 2) + ")");
}

QString TillGrundPotensForm(double tal, double decimaler, bool behållNollor, bool skrivEtta,
                            bool skrivExponentEtt, bool skrivExponentNoll) {
    KontrolleraÄndligt(tal);
    float x = CSng(tal);
    const int n = CByte(decimaler);
    if (behållNollor) skrivEtta = true;
    QString t;
    if (x < 0) {
        t += QLatin1Char('-');
        x = -x;
    }
    int e = 0;
    while (x >= 10) {
        x = x / 10.0f;
        ++e;
    }
    if (x != 0 && x < 1) {
        while (x < 1) {
            x = x * 10.0f;
            --e;
        }
    }
    bool mantissa = false;
    std::string avrundad;
    if (x != 1) {
        avrundad = TalTillSträngS(static_cast<double>(x), n, behållNollor);
        // A mantissa that rounds up to 10 (9,96 with one decimal) moves to
        // the next power: 1·10^(e+1).
        if (LäsPunkttal(avrundad) >= 10) {
            x = x / 10.0f;
            ++e;
            avrundad = TalTillSträngS(static_cast<double>(x), n, behållNollor);
        }
    }
    if (x != 1) {
        t += Q(avrundad);
        mantissa = true;
    } else if (skrivEtta) {
        t += Q(TalTillSträngS(1, n, behållNollor));
        mantissa = true;
    } else if (e == 0 && !skrivExponentNoll) {
        t += QLatin1Char('1');
    }
    const QString tio = mantissa ? QString(Chr(183)) + QStringLiteral("10") : QStringLiteral("10");
    if (e == 1) {
        t += tio;
        if (skrivExponentEtt) t += QString(fk::ExpStart) + QLatin1Char('1') + QString(fk::ExpSlut);
    } else if (e == 0) {
        if (skrivExponentNoll) t += tio + QString(Chr(186));
    } else {
        t += tio + QString(fk::ExpStart) + Heltalstext(e) + QString(fk::ExpSlut);
    }
    return QString(fk::Enhet) + t + QString(fk::Enhet);
}

// --- Text procedures ----------------------------------------------------------------------

QString KommaTillpunkt(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

QString PunktTillKomma(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString TaBortSlutnollor(const QString& text) {
    qsizetype nollor = 0;
    bool blandat = false;    // another character met after the trailing zeros
    bool skiljeTecken = false;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == u'.' || c == u',') {
            skiljeTecken = true;
            break;
        }
        if (c == u'0' && !blandat)
            ++nollor;
        else
            blandat = true;
    }
    if (!skiljeTecken) return text;
    QString t = text.left(text.size() - nollor);
    if (!t.isEmpty() && (t.back() == u'.' || t.back() == u',')) t.chop(1);
    return t;
}

QString TeckenPå(const QString& text, double plats) {
    const Långt p = CLng(plats);
    if (p < 1 || p > text.size()) return QString();
    return text.mid(p - 1, 1);
}

QString TeckenNummer(double plats, const QString& text) {
    if (text.isEmpty()) return QStringLiteral("0");
    const Långt p = CLng(plats);
    if (p < 0) throw OgiltigtArgument(QStringLiteral("Negativ teckenplats"));
    if (p == 0 || p > text.size()) return QString();
    return text.mid(p - 1, 1);
}

Byte SiffraPåPlats(double tal, double plats) {
    const Långt x = CLng(tal);
    const Byte p = CByte(plats);
    const QString t = (x >= 0 ? QStringLiteral(" ") : QString()) + Heltalstext(x);
    if (p >= t.size()) return 0;
    const QChar c = t[p];
    return (c >= u'0' && c <= u'9') ? static_cast<Byte>(c.unicode() - u'0') : 0;
}

Heltal BinärTillTal(const QString& text) {
    long summa = 0;
    long vikt = 1;
    for (qsizetype i = text.size() - 1, pos = 1; i >= 0 && pos <= 11; --i, ++pos, vikt *= 2) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') summa += (c.unicode() - u'0') * vikt;
    }
    return TillHeltal(summa);
}

QString TalTillBinär(double tal) {
    int rest = CInt(tal);
    if (rest < 0 || rest > 2047) throw OgiltigtArgument(QStringLiteral("Binärt tal utanför 0 till 2047"));
    QString s;
    bool börjat = false;
    for (int vikt = 1024; vikt >= 1; vikt /= 2) {
        if (!börjat && vikt <= rest) börjat = true;
        if (!börjat) continue;
        if (rest >= vikt) {
            s += QLatin1Char('1');
            rest -= vikt;
        } else {
            s += QLatin1Char('0');
        }
    }
    return s;
}

QString MinuterTillTid(double minuter) {
    const float m = CSng(minuter);
    const Byte h = CByte(std::floor(m / 60.0f));
    const float r = m - 60.0f * static_cast<float>(h);
    std::string rest = TalTillSträngS(static_cast<double>(r), 1, true);
    if (rest[0] != '-' && rest != "60,0") {
        // Two-digit minutes: a zero in front of a rest that is written with one digit.
        if (rest.find(',') == 1) rest.insert(rest.begin(), '0');
        return Heltalstext(h) + QLatin1Char('.') + Q(rest);
    }
    // The rest rounds to a whole hour (or lies a hair below it after the
    // single-precision split): round the whole value to tenths and split that.
    std::string helt = TalTillSträngS(static_cast<double>(m), 1, true);
    helt.erase(helt.find(','), 1);
    long tiondelar = 0;
    std::from_chars(helt.data(), helt.data() + helt.size(), tiondelar);
    const Byte timmar = TillByte(tiondelar / 600);
    const long min = tiondelar % 600;
    std::string ut = std::to_string(min / 10);
    if (ut.size() == 1) ut.insert(ut.begin(), '0');
    ut += ',';
    ut += static_cast<char>('0' + min % 10);
    return Heltalstext(timmar) + QLatin1Char('.') + Q(ut);
}

}  // namespace zok
