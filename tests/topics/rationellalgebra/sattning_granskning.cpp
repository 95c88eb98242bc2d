// The texts of topic 4 that leave a formula unit open or close one never
// opened (21's question, 25's question, 32's condition) are broken into
// rows without losing a word.

#include "../momentfixtur.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "typeset/radbrytning.h"

namespace zok::test {
namespace {

// The characters of a text that carry words: no blanks, row breaks or marks.
QString Tecknen(QString t) {
    for (const QChar c : {u' ', u'\n', u'#', u'Ó', u'Ò'}) t.remove(c);
    return t;
}

class RationellSättning : public Momentfixtur {};

TEST_F(RationellSättning, ObalanseradeEnheterTapparIngetOrd) {
    InspelningsYta ut;
    ut.SetFontSize(12);
    MedUt med(ut);
    for (const int typ : {21, 25, 32})
        for (int frö = 1; frö <= 20; ++frö) {
            const QString text = GenereraMedFrö(4, typ, frö).Uppgiftstext;
            for (const Långt bredd : {3000, 9000}) {
                DelaText(text, bredd);
                const Radtabell& t = Radbrytning();
                QString satt;
                for (int r = 1; r <= t.AntalRader(); ++r)
                    for (int k = 1; k <= t.AntalOrd(r); ++k) satt += t.Rader(r, k);
                EXPECT_EQ(Tecknen(satt), Tecknen(text)) << typ << " vid bredden " << bredd;
            }
        }
}

}  // namespace
}  // namespace zok::test
