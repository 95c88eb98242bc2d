// Random numbers and counts into every number-text procedure. Each call
// either throws a typed error (ZokFel) or gives a text a pupil may see: no
// "nan" or "inf", no negative zero, no exponent form in the decimal texts,
// and a power-of-ten mantissa below 10.

#include "core/fel.h"
#include "core/omvandla.h"
#include "core/taltext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace zok;

namespace {

// Aborting makes libFuzzer report a crash and keep the input that led to it.
[[noreturn]] void Fel(const char* vad, const QString& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", vad, text.toUtf8().constData());
    std::abort();
}

// Any double, NaN and the infinities included, or a value from a range that
// the procedures meet (whole numbers, decimals, halves, small and large).
double Tal(FuzzedDataProvider& d) {
    // Raw bit patterns alone would seldom hit ordinary numbers, so three of the four branches draw
    // from ranges.
    switch (d.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: {
            const std::uint64_t bitar = d.ConsumeIntegral<std::uint64_t>();
            // The bits are copied with memcpy, the defined way to read an integer's bytes as a
            // double.
            double v;
            std::memcpy(&v, &bitar, sizeof v);
            return v;
        }
        case 1: return static_cast<double>(d.ConsumeIntegralInRange<int>(-100000, 100000));
        // Up to three decimals within ±200: 12345 becomes 12.345.
        case 2: return d.ConsumeIntegralInRange<int>(-200000, 200000) / 1000.0;
        default: return d.ConsumeFloatingPointInRange<double>(-1e6, 1e6) * std::pow(10.0, d.ConsumeIntegralInRange<int>(-12, 12));
    }
}

// A number of decimals, digits or a position: small whole numbers with some negative ones, halves
// such as 2.5 that put the rounding of the count itself to the test, or any double at all.
double Antal(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: return d.ConsumeIntegralInRange<int>(-6, 20);
        case 1: return d.ConsumeIntegralInRange<int>(-400, 400) / 2.0;
        default: return Tal(d);
    }
}

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool ÄrSiffra(QChar c) { return c >= u'0' && c <= u'9'; }

// No "nan", "inf" or negative zero.
void KontrolleraAllmän(const QString& t) {
    const QString l = t.toLower();
    if (l.contains(QStringLiteral("nan")) || l.contains(QStringLiteral("inf"))) Fel("icke-tal i texten", t);
    QString utanTecken = t.trimmed();
    if (utanTecken.startsWith(u'-')) {
        // A leading minus needs a digit other than 0 somewhere after it: "-0,05" passes, "-0,00"
        // fails.
        bool noll = true;
        for (QChar c : utanTecken.mid(1))
            if (ÄrSiffra(c) && c != u'0') noll = false;
        if (noll) Fel("minus noll", t);
    }
}

// "-"? digits ("," digits)?, and no "-0".
void KontrolleraDecimaltext(const QString& t) {
    // Scans from the left and must end exactly at the end of the text. "-12,50" passes; "12," has
    // no decimals, ",5" has no digits in front, and a point, a space or an "e" stops the scan
    // early and fails.
    KontrolleraAllmän(t);
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const qsizetype start = i;
    while (i < t.size() && ÄrSiffra(t[i])) ++i;
    if (i == start) Fel("inga siffror", t);
    if (i < t.size() && t[i] == u',') {
        ++i;
        const qsizetype dec = i;
        while (i < t.size() && ÄrSiffra(t[i])) ++i;
        if (i == dec) Fel("komma utan decimaler", t);
    }
    if (i != t.size()) Fel("annat än en decimaltext", t);
}

void KontrolleraPar(const QString& t) {
    if (!t.startsWith(u'(') || !t.endsWith(u')')) Fel("par utan parenteser", t);
    const QString inne = t.mid(1, t.size() - 2);
    // The semicolon is looked for first, since a comma may be a decimal comma: "(1,5;2)" splits
    // into "1,5" and "2". Without a semicolon the first comma separates.
    qsizetype s = inne.indexOf(u';');
    if (s < 0) s = inne.indexOf(u',');
    if (s < 0) Fel("par utan skiljetecken", t);
    KontrolleraDecimaltext(inne.left(s));
    KontrolleraDecimaltext(inne.mid(s + 1));
}

// "#" mantissa? ("·10" ("^" e "»" | "º")?)? "#", the mantissa a decimal text below 10.
void KontrolleraPotensform(const QString& t) {
    KontrolleraAllmän(t);
    // The length is tested as well, because a lone "#" both starts and ends with the sign.
    if (t.size() < 2 || !t.startsWith(u'#') || !t.endsWith(u'#')) Fel("potensform utan #", t);
    QString inne = t.mid(1, t.size() - 2);
    for (QChar c : inne)
        if (c == u'e' || c == u'E') Fel("exponentform i potensformen", t);
    // The sign goes first, so that "-10^3»" is recognised below as a power without a mantissa.
    if (inne.startsWith(u'-')) inne.remove(0, 1);
    QString mantissa;
    // "2,5·10^3»" gives the mantissa "2,5". Without a dot, "10" alone or followed by "^" or "º" is
    // a bare power and leaves the mantissa empty; anything else, such as "100", is taken whole as
    // the mantissa and fails on its size. The length 2 is tested before inne[2] is read.
    if (const qsizetype prick = inne.indexOf(QChar(0xB7)); prick >= 0)   // the multiplication dot
        mantissa = inne.left(prick);
    else if (!(inne.startsWith(QStringLiteral("10")) &&
               (inne.size() == 2 || inne[2] == u'^' || inne[2] == QChar(0xBA))))
        mantissa = inne;   // no power written
    if (mantissa.isEmpty()) return;   // "10^3»": the mantissa 1 left out
    KontrolleraDecimaltext(mantissa);
    const qsizetype komma = mantissa.indexOf(u',');
    // Counts the characters before the comma: "2,5" has one, "12,5" has two and is refused.
    if ((komma < 0 ? mantissa.size() : komma) > 1) Fel("mantissan är 10 eller mer", t);
}

void KontrolleraVärde(double v) {
    if (!std::isfinite(v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    // One input makes many calls. Each round takes at least one byte, so the loop ends; when the
    // bytes run out within a round, the provider still gives values inside the ranges asked for.
    while (d.remaining_bytes() > 0) {
        const int vilken = d.ConsumeIntegralInRange<int>(0, 22);
        const double x = Tal(d);
        const double n = Antal(d);
        const bool b = d.ConsumeBool();
        // Inside the loop, so that a ZokFel ends one call and the next round goes on. An exception
        // of another type escapes and stops the fuzzer.
        try {
            switch (vilken) {
                case 0: KontrolleraDecimaltext(TalTillSträng(x, n, b)); break;
                case 1: KontrolleraDecimaltext(TillGällande(x, n)); break;
                case 2: KontrolleraVärde(Avrundat(x, n)); break;
                case 3: KontrolleraVärde(AvrundaGällande(x, n)); break;
                case 4: KontrolleraDecimaltext(TalSiffror(x, b)); break;
                case 5: KontrolleraAllmän(Taltext(x)); break;
                case 6: KontrolleraAllmän(Taltext(static_cast<float>(x))); break;
                case 7: KontrolleraAllmän(Punkttext(x)); break;
                case 8: KontrolleraAllmän(TaltextMedPunkt(static_cast<float>(x))); break;
                case 9: KontrolleraPar(Talpar(x, Tal(d), n, b)); break;
                case 10: KontrolleraPar(TalparGällande(x, Tal(d))); break;
                case 11: {
                    // Drawn in separate declarations, since the order in which function arguments
                    // are evaluated is not fixed and the same input must give the same call.
                    const bool e1 = d.ConsumeBool(), ex1 = d.ConsumeBool(), ex0 = d.ConsumeBool();
                    KontrolleraPotensform(TillGrundPotensForm(x, n, b, e1, ex1, ex0));
                    break;
                }
                case 12: {
                    const QString s = LikaEllerUngefär(x, Tal(d));
                    if (s != QStringLiteral(" = ") && s != QStringLiteral(" \u00C3 ")) Fel("relation", s);
                    break;
                }
                // Here and in the other cases that discard the result, the test is that the call
                // returns or throws a ZokFel.
                case 13: (void)ExaktLika(x, Tal(d)); break;
                case 14: (void)KanSkrivasDecimalt(x, n); break;
                case 15: (void)ÄrHeltal(x); break;
                case 16: {
                    const QString t = MinuterTillTid(x);
                    KontrolleraAllmän(t);
                    const qsizetype p = t.indexOf(u'.');
                    // At least one character before the point and exactly four after it: with the
                    // point at index 2 the text is 7 characters long.
                    if (p < 1 || t.size() - p != 5) Fel("tid", t);
                    break;
                }
                case 17: {
                    const QString t = TalTillBinär(x);
                    // The binary text holds a whole number, so it is compared with x rounded by
                    // CInt, not with x itself.
                    if (BinärTillTal(t) != CInt(x)) Fel("binärt tal läses inte tillbaka", t);
                    break;
                }
                case 18: (void)SiffraPåPlats(x, n); break;
                case 19: {
                    const std::string s = d.ConsumeRandomLengthString(40);
                    // The length is passed along, so zero bytes inside the string are kept and do
                    // not cut it short.
                    KontrolleraVärde(LäsTal(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()))));
                    break;
                }
                case 20: {
                    const std::string s = d.ConsumeRandomLengthString(30);
                    const QString t = SättDecimalkomma(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())), n, b);
                    (void)t;
                    break;
                }
                case 21: {
                    std::string s = d.ConsumeRandomLengthString(19);
                    // Turns any byte into a digit, for example 65 into '5'. The cast to unsigned
                    // comes first, since a negative char would leave a negative remainder and a
                    // character below '0'.
                    for (char& c : s) c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
                    KontrolleraDecimaltext(AvrundaSiffror(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()))));
                    break;
                }
                // Number 22, the last of the range drawn above.
                default: (void)(TeckenPå(Taltext(x), n) + TeckenNummer(n, Punkttext(x))); break;
            }
        } catch (const ZokFel&) {
            // a typed error is an answer
        }
    }
    return 0;
}
