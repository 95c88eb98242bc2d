#include "platform/fonstermatt.h"

#include "platform/skarm.h"

#include <algorithm>

namespace zok {

namespace {
Skärmmetrik g_metrik;
}  // namespace

Skärmmetrik& Metrik() { return g_metrik; }

double SkärmBredd() { return Fönsterrum().width(); }
double SkärmHöjd() { return Fönsterrum().height(); }

void BeräknaFönstermått() {
    Skärmmetrik& m = g_metrik;
    m.Skalfaktor = m.Längdskala / 100.0f;
    // Single times single, rounded to a whole twip with halves to even.
    m.FönsterHöjd = CLng(static_cast<double>(m.Skalfaktor * CSng(SkärmHöjd())));
    m.FönsterBredd = CLng(static_cast<double>(m.Skalfaktor * CSng(SkärmBredd())));
}

void BeräknaFyraTredjedelsmått() {
    Skärmmetrik& m = g_metrik;
    m.Skalfaktor = m.Längdskala / 100.0f;
    m.FönsterHöjd = CLng(SkärmHöjd() * static_cast<double>(m.Skalfaktor));
    const double bredast = SkärmBredd() * static_cast<double>(m.Skalfaktor);
    if (static_cast<double>(m.FönsterHöjd) * 1.33333 > bredast) m.FönsterHöjd = CLng(bredast / 1.33333);
    m.FönsterBredd = CLng(static_cast<double>(m.FönsterHöjd) * 1.33333);
}

// The design screen was 15360 x 11520 twips (4:3). Type sizes follow the
// dimension that grew least, so a caption that fitted its control there fits
// it alike on a wide screen and on a narrow one.
double Typfaktor(double bredd, double höjd) { return std::min(bredd / 15360.0, höjd / 11520.0); }

void BeräknaFontFaktor() { g_metrik.FontFaktor = CSng(Typfaktor(g_metrik.FönsterBredd, g_metrik.FönsterHöjd)); }

void BeräknaFontLiten() { g_metrik.FontLiten = CSng(g_metrik.FönsterHöjd / 1400.0); }

void BeräknaTypstorlekar() {
    Skärmmetrik& m = g_metrik;
    BeräknaFontLiten();
    m.FontStor = CSng(m.FönsterHöjd / 650.0);
    m.FontMellan = CSng(m.FönsterHöjd / 1150.0);
    m.FontStandard = m.FontMellan;
}

void BeräknaNettomått() {
    Skärmmetrik& m = g_metrik;
    m.SkärmBreddNetto = CLng(SkärmBredd() * 0.93);
    m.SkärmHöjdNetto = CLng(SkärmHöjd() * 0.93);
    m.Skärmskala = CSng(SkärmBredd() * 0.93 / 15320.0);
    m.Typskala = CSng(std::min(m.Skärmskala, CSng(SkärmHöjd() * 0.93 / 11490.0)));
}

double FönsterVänster() { return g_metrik.Högerflytt / 100.0 * SkärmBredd(); }
double FönsterÖverkant() { return g_metrik.Nedåtflytt / 100.0 * SkärmHöjd(); }

void ÅterställMetrik() { g_metrik = Skärmmetrik{}; }

}  // namespace zok
