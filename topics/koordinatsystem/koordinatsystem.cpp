/*
 * Connects the exercise numbers 1 to 27 with the member functions that write and draw them, and
 * holds the helpers shared by the decimal number lines. An exercise fills a Tallinjeparametrar,
 * stores its Text() as the slot's figure data, and uses Blankenhet() as its written solution. When
 * a figure is wanted, RitaDecimallinje turns that text back into numbers with Läs and hands them
 * to the number line of UtKoordinatsystem(). The text is all that the writing and the drawing step
 * share, so Text and Läs must agree on the order of the fields.
 */
#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/koordinatsystem/koordinatsystem_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "figures/utkoordinatsystem.h"

namespace zok {

frmKoordinatsystem::frmKoordinatsystem() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using K = frmKoordinatsystem;
    // Each row holds the exercise number, the method that fills the slot, then the question figure
    // and the answer figure. Swapping the last two would show the answer with the question. Row 25
    // has no figures, which is the case the flag above covers.
    m_rutter = Ruttabell({
        {1, Metod(this, &K::Nr1), Figur(this, &K::Nr1F), Figur(this, &K::Nr1s)},
        {2, Metod(this, &K::Nr2), Figur(this, &K::Nr2f), Figur(this, &K::Nr2s)},
        {3, Metod(this, &K::Nr3), Figur(this, &K::Nr3f), Figur(this, &K::Nr3s)},
        {4, Metod(this, &K::Nr4), Figur(this, &K::Nr4F), Figur(this, &K::Nr4s)},
        {5, Metod(this, &K::Nr5), Figur(this, &K::Nr5F), Figur(this, &K::Nr5s)},
        {6, Metod(this, &K::Nr6), Figur(this, &K::Nr6F), Figur(this, &K::Nr6s)},
        {7, Metod(this, &K::Nr7), Figur(this, &K::Nr7F), Figur(this, &K::Nr7s)},
        {8, Metod(this, &K::Nr8), Figur(this, &K::Nr8F), Figur(this, &K::Nr8s)},
        {9, Metod(this, &K::Nr9), Figur(this, &K::Nr9F), Figur(this, &K::Nr9s)},
        {10, Metod(this, &K::Nr10), Figur(this, &K::Nr10F), Figur(this, &K::Nr10s)},
        {11, Metod(this, &K::Nr11), Figur(this, &K::Nr11F), Figur(this, &K::Nr11s)},
        {12, Metod(this, &K::Nr12), Figur(this, &K::Nr12F), Figur(this, &K::Nr12S)},
        {13, Metod(this, &K::Nr13), Figur(this, &K::Nr13F), Figur(this, &K::Nr13s)},
        {14, Metod(this, &K::Nr14), Figur(this, &K::Nr14F), Figur(this, &K::Nr14s)},
        {15, Metod(this, &K::Nr15), Figur(this, &K::Nr15F), Figur(this, &K::Nr15s)},
        {16, Metod(this, &K::Nr16), Figur(this, &K::Nr16F), Figur(this, &K::Nr16s)},
        {17, Metod(this, &K::Nr17), Figur(this, &K::Nr17F), Figur(this, &K::Nr17s)},
        {18, Metod(this, &K::Nr18), Figur(this, &K::Nr18F), Figur(this, &K::Nr18s)},
        {19, Metod(this, &K::Nr19), Figur(this, &K::Nr19F), Figur(this, &K::Nr19s)},
        {20, Metod(this, &K::Nr20), Figur(this, &K::Nr20f), Figur(this, &K::Nr20s)},
        {21, Metod(this, &K::Nr21), Figur(this, &K::Nr21F), Figur(this, &K::Nr21s)},
        {22, Metod(this, &K::Nr22), Figur(this, &K::Nr22F), Figur(this, &K::Nr22S)},
        {23, Metod(this, &K::Nr23), Figur(this, &K::Nr23F), Figur(this, &K::Nr23s)},
        {24, Metod(this, &K::Nr24), Figur(this, &K::Nr24F), Figur(this, &K::Nr24s)},
        {25, Metod(this, &K::Nr25)},
        {26, Metod(this, &K::Nr26), Figur(this, &K::Nr26F), Figur(this, &K::Nr26S)},
        {27, Metod(this, &K::Nr27), Figur(this, &K::Nr27f), Figur(this, &K::Nr27s)},
    });
}


namespace koordinatsystem {

QString Blankenhet() {
    // Drawn anew on each call, so two exercises seldom get equally wide rows; n = 3 gives "#   #".
    const Heltal n = SH(1, 100);
    return Txt("#", QString(n, QLatin1Char(' ')), "#");
}

QString Tallinjeparametrar::Text() const {
    // The fields carry no names, only positions. A line in hundredths around 3 with the numbers
    // 3.04 and 3.15 becomes 2,98£3,22£0,01£3£0,1£3,04£3,15.
    return Txt(Taltext(Lägsta), kSkiljare, Taltext(Högsta), kSkiljare, Taltext(Indelning), kSkiljare,
               Taltext(SkalTal1), kSkiljare, Taltext(SkalDiff), kSkiljare, Taltext(Tal1), kSkiljare,
               Taltext(Tal2));
}

Tallinjeparametrar Tallinjeparametrar::Läs(const QString& Parameter) {
    const Figurdata d(Parameter);
    // Tal counts fields from 1, and the braces fill the members in the order they are declared, so
    // moving a member in the struct means changing this list and Text() too.
    return {CSng(d.Tal(1)), CSng(d.Tal(2)), CSng(d.Tal(3)), CSng(d.Tal(4)),
            CSng(d.Tal(5)), CSng(d.Tal(6)), CSng(d.Tal(7))};
}

// Question and answer figures can use the same data text, since only pilar decides how much of it
// is shown.
void RitaDecimallinje(const QString& Parameter, float BreddIn, Pilar pilar) {
    const Tallinjeparametrar t = Tallinjeparametrar::Läs(Parameter);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    // There is no default branch: a new Pilar value draws nothing until it gets a case here.
    switch (pilar) {
    case Pilar::Inga:
        // Tal1 and Tal2 are in the data but are not passed on, so the bare line does not give away
        // the answer.
        k.Tallinje(BreddIn, t.Lägsta, t.Högsta, t.Indelning, t.SkalTal1, t.SkalDiff);
        break;
    case Pilar::Omärkta:
        k.Tallinje(BreddIn, t.Lägsta, t.Högsta, t.Indelning, t.SkalTal1, t.SkalDiff, t.Tal1, QString(), t.Tal2);
        break;
    case Pilar::Märkta:
        // Each number is its own label, written as the single's shortest text.
        k.Tallinje(BreddIn, t.Lägsta, t.Högsta, t.Indelning, t.SkalTal1, t.SkalDiff, t.Tal1, Taltext(t.Tal1),
                   t.Tal2, Taltext(t.Tal2));
        break;
    }
}

}  // namespace koordinatsystem
}  // namespace zok
