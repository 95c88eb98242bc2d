// A caption as a screen reader hears it: on one row, without the hyphen
// that breaks a word over two rows, but with the hyphen of a compound that
// a second word completes. Captions of the windows, as a teacher reads them.
#include "platform/etikettpar.h"

#include <gtest/gtest.h>

namespace zok {
namespace {

TEST(SomNamn, AvstavningenHörsInteMenSammansättningensBindestreckBlir) {
    const struct {
        const char16_t *rubrik, *hörs;
    } fall[] = {
        {u"  Visa sektor- värdena", u"Visa sektorvärdena"},
        {u"Sektor-  mönster   (0..7)", u"Sektormönster (0..7)"},
        {u"Miniräknar-\nuppgift", u"Miniräknaruppgift"},
        {u"Text- och bakgrundsfärger", u"Text- och bakgrundsfärger"},
        {u"höger- eller vänsterkant", u"höger- eller vänsterkant"},
        {u"47 Procent  - Procentenheter", u"47 Procent - Procentenheter"},
        {u"35 (Huvud-) Räkna utan miniräknare", u"35 (Huvud-) Räkna utan miniräknare"},
        {u"Skall x-axelns start", u"Skall x-axelns start"},
        {u"Rotera -180 ... +180", u"Rotera -180 ... +180"},
        {u"Sektor- Mönster", u"Sektor- Mönster"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(SomNamn(QString::fromUtf16(f.rubrik)), QString::fromUtf16(f.hörs)) << QString::fromUtf16(f.rubrik).toStdString();
}

}  // namespace
}  // namespace zok
