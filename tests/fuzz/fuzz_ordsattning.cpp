// Random words of markup codes, letters and digits (one Windows-1252 code
// a byte) through the line breaking (DelaText) and the word typesetter
// (SkrivOrd) on the recording surface. No error may escape, every
// coordinate is finite and each word's drawing stays near its row.

#include "core/formelkod.h"
#include "core/utyta.h"
#include "core/win1252.h"
#include "platform/inspelningsyta.h"
#include "typeset/grans.h"
#include "typeset/radbrytning.h"
#include "typeset/skrivord.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace zok;

namespace {

[[noreturn]] void Fel(const char* vad, const QString& ord, const Ritning& r) {
    std::fprintf(stderr, "%s: ord \"%s\" (UTF-8 %s), primitiv (%g, %g)-(%g, %g) r %g storlek %g \"%s\"\n", vad,
                 ord.toUtf8().constData(), ord.toUtf8().toHex().constData(), r.x1, r.y1, r.x2, r.y2, r.radie,
                 static_cast<double>(r.läge.storlek), r.text.toUtf8().constData());
    std::abort();
}

// The word drawn from (x0, y0) at the base size: finite coordinates, and
// nothing further from its row than a few line heights up or down and its
// own length (five times over: a "lim" code draws "lim ", limits stand left of their sign) sideways.
void KontrolleraOrd(const InspelningsYta& ut, const QString& ord, double x0, double y0, double storlek) {
    // The fixed metrics of the recording surface; positions are whole
    // twips, so a tiny size gets a few twips of rounding on top, and the
    // codes that set whole points never go below 1 pt.
    const double s = std::max(storlek, 1.0);
    const double h = s * 23;
    const double tecken = s * 10;
    const double bredd = (static_cast<double>(ord.size()) + 6) * tecken * 5 + 40;   // a "lim" code is four characters wide
    // Each root's vinculum stands clear above the roots inside it: at the
    // least a point of clear room and two half pens, some 40 twips a root at
    // any size, up from the row; a denominator comes down by as much as its
    // roots rise.
    const double rötter = static_cast<double>(ord.count(fk::RotStart));
    for (const Ritning& r : ut.Logg()) {
        for (double v : {r.x1, r.y1, r.x2, r.y2, r.radie})
            if (!std::isfinite(v)) Fel("koordinat som inte är ändlig", ord, r);
        const bool linje = r.slag == Ritslag::Linje;
        for (double y : {r.y1, linje ? r.y2 : r.y1})
            if (y < y0 - 3 * h - 40 - 40 * rötter || y > y0 + 4 * h + 40 + 40 * rötter) Fel("långt från raden", ord, r);
        for (double x : {r.x1, linje ? r.x2 : r.x1})
            if (x < x0 - bredd || x > x0 + bredd) Fel("långt från ordet", ord, r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    const double storlek = d.ConsumeIntegralInRange<int>(1, 480) / 10.0;
    const int radlängd = d.ConsumeIntegralInRange<int>(200, 20000);
    const bool gränser = d.ConsumeBool();
    const std::string bytes = d.ConsumeRemainingBytesAsString();
    QString text;
    for (unsigned char c : bytes) text += Chr(c);

    InspelningsYta ut, mät;
    ut.SetFontSize(storlek);
    MedUt medUt(ut);
    SättMätyta(&mät);
    ÅterställGränser();
    if (gränser) {
        Gränstabeller& g = Gränser();
        g.AntalSummor = 3;
        for (int k = 1; k <= 3; ++k) {
            g.SummagränsÖver[k] = QStringLiteral("n");
            g.SummagränsUnder[k] = QStringLiteral("k=1");
            g.LimVariabel[k] = QStringLiteral("x");
            g.LimGräns[k] = k == 2 ? ChrS(216) : QStringLiteral("0");
        }
    }

    // The whole text as one word, then the text broken into rows.
    SkrivOrd(1000, 600, text);
    KontrolleraOrd(ut, text, 1000, 600, storlek);

    ut.SetFontSize(storlek);
    DelaText(text, radlängd);
    KollaMerPlatsRadHöjd();
    const Radtabell& rader = Radbrytning();
    for (int rad = 1; rad <= rader.AntalRader(); ++rad) {
        for (int o = 1; o <= rader.AntalOrd(rad); ++o) {
            const QString ord = rader.Rader(rad, o);
            ut.TömLogg();
            ut.SetFontSize(storlek);
            SkrivOrd(1000, 600, ord);
            KontrolleraOrd(ut, ord, 1000, 600, storlek);
        }
    }
    SättMätyta(nullptr);
    ÅterställGränser();
    return 0;
}
