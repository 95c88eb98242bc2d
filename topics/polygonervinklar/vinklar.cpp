// Angle concepts (types 1-4) and measuring with a protractor (5, 6). The
// figures of 4-6 turn their angle anew at each drawing (4's question figure
// also draws its angle): the dispatcher seeds those draws from the figure
// data, so one slot draws the same figure every time.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <array>

namespace zok {

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Begreppet vinkel ",
    .sökmärken = Sök("s23ytYST", 1, "BT"),
    .beskrivning = "Begreppen vinkel, vinkelben och spets. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = QStringLiteral("Vad kallas detta i matematiken? ");
    const int a = SlumpaHeltal(30, 120, 0);
    // The turn is drawn here and stored with the angle, for example "75£-40". Nr1F therefore draws
    // nothing at random and depends on its parameter alone.
    const int r = SlumpaHeltal(-180, 180, 0);
    p.FigurParameter = Txt(a, "£", r);
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Figuren visar en ÓvinkelÒ. Den består av två VINKELBEN, som bildar en (VINKEL)SPETS. ");
    // The question has already been put in the slot and is passed on from there; the same text
    // serves as both solution and short answer.
    SkrivUppgift(Nr, p.Uppgiftstext, svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr1F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    UTGeometri().Vinkel(Bredd, d.Tal(1), d.Tal(2));
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Enheten grader ",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning = "360° på ett varv repeteras på något av flera sätt.  ",
};

void frmPolygonerVinklar::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    static constexpr std::array<const char*, 3> fraser{"ett varv", "ett halvt varv", "ett kvarts varv"};
    // Runs parallel to fraser: d = 2 picks "ett halvt varv" and 180. A new phrase needs its
    // degrees at the same place and a higher upper bound for d.
    static constexpr std::array<int, 3> grader{360, 180, 90};
    const int d = SlumpaHeltal(1, 3, 0);
    const QString fras = QString::fromUtf8(fraser.at(static_cast<std::size_t>(d - 1)));
    const QString fråga =
        Txt("Vinklar mäts i grader (13 grader skrivs 13°). Hur många grader är ", fras, "? ");
    QString svar = Txt("ÓSvar:Ò ", VersalFörst(fras), " är Ó", grader.at(static_cast<std::size_t>(d - 1)), "°Ò. ");
    // The reminder about the full turn is added for the half and quarter turn only; for d = 1 it
    // would just repeat the answer.
    if (d >= 2) svar += Txt(NyRad(), "(Ett helt varv är 360°.) ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Rät, Spetsig, Trubbig, Konvex ",
    .sökmärken = Sök("s23ytYST", 2, "BT"),
    .beskrivning =
        "Alla begreppen spetsig, rät, trubbig och konvex vinkel finns med i frågan varje gång. ",
};

void frmPolygonerVinklar::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    static constexpr std::array<const char*, 4> slag{"spetsig", "rät ", "trubbig", "konvex"};
    // Must stay in the same order as slag, since one index k picks both the term and its
    // definition.
    static constexpr std::array<const char*, 4> definition{
        "En spetsig vinkel är Ómindre än 90°Ò. ", "En rät vinkel är Ó90°Ò. ",
        "En trubbig vinkel är Ómellan 90° och 180°Ò. ", "En konvex vinkel är Óstörre än 180°Ò. "};
    // The order of the four terms as a text of digits, from which the loop takes one per row.
    const QString ordning = SlumpaSiffror(4, false);
    static constexpr std::array<char16_t, 4> rader{u'A', u'B', u'C', u'D'};
    QString fråga = Txt("Vad menas med en ", NyRad());
    QString svar = Txt("ÓSvar: Ò ", NyRad());
    for (std::size_t i = 0; i < rader.size(); ++i) {
        // Row i takes digit number i + 1, and subtracting 1 turns it into an index. With "3142",
        // row A gets index 2, "trubbig", and row B index 0, "spetsig". A digit outside 1 to 4
        // would make at() throw.
        const auto k = static_cast<std::size_t>(TeckenNummer(static_cast<double>(i + 1), ordning).toInt() - 1);
        fråga += Txt("#", rader.at(i), "/ ", slag.at(k), "#", NyRad());
        // Question and answer are built in the same pass with the same k, so each row letter
        // stands for the same term in both.
        svar += Txt("Ó", rader.at(i), "/Ò ", definition.at(k), NyRad());
    }
    fråga += QStringLiteral("vinkel? ");
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Hur markera rät vinkel? ",
    .sökmärken = Sök("s23ytYST", 1, "B"),
    .beskrivning = "90°-vinkel markeras med en hake. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString fråga = QStringLiteral(
        "För att visa vilken vinkel man menar, kan vinkeln markeras med en båge. "
        "Hur markerar man att en vinkel är rät? ");
    Uppgiftsplats& p = Plats(Nr);
    // Neither Nr4F nor Nr4s reads its parameter, so both fields are emptied instead of filled.
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
    const QString svar = QStringLiteral("ÓSvar:Ò Rät vinkel (90°) Ómarkeras med en ´´hake´´Ò. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr4F(Byte, const QString&, float Bredd) {
    // Angle first, then turn: both come from the same random sequence, so swapping the two draws
    // would change the figure.
    const int a = SlumpaHeltal(30, 150, 0);
    const int r = SlumpaHeltal(-180, 180, 0);
    UTGeometri().VertikalVinkel(Bredd, a, r, true);
}

// The answer figure leaves the slot alone: its texts are the exercise's own,
// whether or not the figure has been drawn.
void frmPolygonerVinklar::Nr4s(Byte, const QString&, float Bredd) {
    const int r = SlumpaHeltal(-180, 180, 0);
    // The angle is fixed at 90° because the answer is about the right angle; only the turn varies.
    // The empty arguments are there to reach the last flag, which no other call in these angle
    // exercises sets.
    UTGeometri().Vinkel(Bredd, 90, r, false, {}, {}, {}, {}, {}, true);
}

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Mät med gradskiva < 90° ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .beskrivning = "Den slumpade vinkeln är varje gång mellan 20° och 80°. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // The upper bound stays clear of 90°, so the angle is acute in every draw, as the heading
    // promises.
    const int v = SlumpaHeltal(29, 79, 0);
    const QString fråga = QStringLiteral(
        "Mät storleken på vinkeln med gradskiva. Förläng vinkelbenen om de inte räcker fram till gradskivans "
        "skala. ");
    // The size is the whole figure data. Nr5F uses it to draw the angle but passes no label, so
    // the figure does not give away the answer.
    Plats(Nr).FigurParameter = Txt(v);
    const QString svar = Txt("ÓSvar:Ò Vinkeln är Óungefär ", v, "°Ò. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmPolygonerVinklar::Nr5F(Byte, const QString& Parameter, float Bredd) {
    // A Byte holds 0 to 255, which is enough for the sizes stored by Nr5, at most 79.
    const Byte a = Figurdata(Parameter).TalSomByte(1);
    const int r = SlumpaHeltal(-180, 180, 0);
    UTGeometri().Vinkel(Bredd, a, r);
}

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Mät med gradskiva > 90° ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "Den slumpade vinkeln är varje gång mellan 100° och 170°. ",
    .harFigur = true,
};

void frmPolygonerVinklar::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    // From 101 to 169, the angle is clearly obtuse and also clearly short of a straight angle.
    const int v = SlumpaHeltal(101, 169, 0);
    const QString b = SlumpaBokstav(QStringLiteral("s"), QStringLiteral("z"), false);
    const QString fråga = Txt("Mät storleken på vinkeln ", b,
                              " med gradskiva. Förläng vinkelbenen om de inte räcker fram till gradskivans skala. ");
    // The letter is stored with the size, as in "135£x", so that the figure shows the same name as
    // the question and the answer.
    Plats(Nr).FigurParameter = Txt(v, "£", b);
    const QString svar = Txt("ÓSvar:Ò Vinkeln ", b, " är Óungefär ", v, "°Ò. ", NyRad());
    // The solution repeats the short answer and adds the shorter notation and the rule on small
    // letters, which the short answer leaves out.
    const QString lösning = Txt(svar, "(Kan kortare skrivas #Â ", b, " Ã ", v, "°.# ", NyRad(),
                                "När man ´´döper´´ vinklar använder man små bokstäver.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmPolygonerVinklar::Nr6F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte a = d.TalSomByte(1);
    const QString namn = d.Text(2).left(1);
    const int r = SlumpaHeltal(-180, 180, 0);
    // Differs from Nr5F in that the angle's letter is passed along. The size itself is again not
    // shown, since it is what the pupil has to measure.
    UTGeometri().Vinkel(Bredd, a, r, true, namn);
}

}  // namespace zok
