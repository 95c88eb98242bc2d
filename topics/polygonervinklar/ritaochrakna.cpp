// Kinds of triangles (types 20, 21), drawing figures with given measures
// (22-25, the answer a labelled sketch), vertical and side angles (26),
// perimeters and sides (27, 28). Lengths in half centimetres are held as
// whole halves; figure data write them with a decimal point.

#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"
#include "figures/utgeometri.h"

#include <array>

namespace zok {

namespace {

// A whole number of halves as the pupil reads it ("3,5") and as figure data
// hold it (" 3.5").
QString Halvor(int halvor) { return SättDecimalkomma(Txt(5 * halvor), 1); }
// Dividing by 2.0 keeps the half: 7 gives 3.5, where whole-number division would give 3. Figure
// methods read the value back as centimetres, so halves never reach them.
QString HalvorStr(int halvor) { return Punkttext(halvor / 2.0); }

}  // namespace

constexpr Uppgiftshuvud kNr20{
    .version = 60,
    .rubrik = "Likbent/Liksidig triangel ",
    .sökmärken = Sök("s23ytYST", 4, "BT"),
    .beskrivning = "I slumpad ordning frågas efter vad som menas med en likbent resp. liksidig triangel samt vad som "
                   "gäller om deras vinklar och sidor. ",
};

// One draw decides which kind is asked as A and which as B. Question and answer are both built
// from the same pair, which keeps the letters in step.
void frmPolygonerVinklar::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    struct Slag {
        const char *först, *sedan, *förklaring;
    };
    // The text in först follows an "#A/ " written by the question itself, while sedan brings its
    // own "#B/ " label. Both rows need both forms, as either kind can come first.
    static constexpr std::array<Slag, 2> slag{{
        {"liksidig?# ", "#B/ liksidig?# ",
         "I en LIKSIDIG triangel är ÓALLA sidor lika långa. Alla vinklar är 60°Ò. "},
        {"likbent?# ", "#B/ likbent?# ",
         "I en LIKBENT triangel är BARA ÓTVÅ sidor lika långaÒ. De Ótvå vinklarÒ, som INTE ligger vid spetsen "
         "mellan dessa, är Ólika storaÒ. "},
    }};
    const int ordning = SlumpaHeltal(1, 2, 0);
    const Slag& a = slag.at(ordning == 1 ? 0 : 1);
    // Takes the row that a did not take, so the two kinds always differ: ordning 2 asks for
    // likbent as A and liksidig as B.
    const Slag& b = slag.at(ordning == 1 ? 1 : 0);
    const QString fråga = Txt("Vad gäller för sidorna och vinklarna i en triangel, om den är ", NyRad(), "#A/ ",
                              a.först, NyRad(), b.sedan, NyRad());
    const QString svar = Txt("ÓSvar: A/Ò ", a.förklaring, NyRad(), "ÓB/Ò ", b.förklaring, " ", NyRad());
    // The explanation is the whole answer, so the same text serves as worked solution and as short
    // answer.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr21{
    .version = 60,
    .rubrik = "Rätvinklig/Spetsv./Trubbv. triangel  ",
    .sökmärken = Sök("s23ytYST", 3, "BT"),
    .beskrivning = "I slumpad ordning frågas efter vad som menas med en rätvinklig, trubbvinklig och spetsvinklig "
                   "triangel. ",
};

void frmPolygonerVinklar::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    // ord and förklaring are parallel: index 0, 1 and 2 must mean the same kind of triangle in
    // both, since the question reads one and the answer the other through the same index.
    static constexpr std::array<const char*, 3> ord{"rätvinklig?", "spetsvinklig?", "trubbvinklig?"};
    static constexpr std::array<const char*, 3> förklaring{
        "I en RÄTVINKLIG triangel är Óen vinkel 90°Ò. (De övriga två naturligtvis mindre än 90°.) ",
        "I en SPETSVINKLIG triangel är Óalla vinklar mindre än 90°Ò. ",
        "I en TRUBBVINKLIG triangel är Óen vinkel större än 90°Ò. (De övriga två naturligtvis mindre än 90°.) "};
    // R = 0, S = 1, T = 2: RST, RTS, STR, SRT, TRS, TSR.
    static constexpr std::array<std::array<int, 3>, 6> ordningar{
        {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}}};
    // The draw 1 to 6 is shifted to index 0 to 5. A draw of 4 picks {1, 0, 2}, so A asks about
    // spetsvinklig, B about rätvinklig and C about trubbvinklig.
    const auto& o = ordningar.at(static_cast<std::size_t>(SlumpaHeltal(1, 6, 0) - 1));
    // Gives the kind asked at place i, converted to the unsigned type that at() takes.
    const auto O = [&](int i) { return static_cast<std::size_t>(o.at(static_cast<std::size_t>(i))); };
    const QString fråga = Txt("Vad gäller för vinklarna i en triangel, om den är ", NyRad(), "#A/ ", ord.at(O(0)), "#",
                              NyRad(), "#B/ ", ord.at(O(1)), "#", NyRad(), "#C/ ", ord.at(O(2)), "#");
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "ÓA/Ò", förklaring.at(O(0)), NyRad(), "ÓB/Ò ", förklaring.at(O(1)),
                             NyRad(), "ÓC/Ò ", förklaring.at(O(2)));
    SkrivUppgift(Nr, fråga, svar, svar, 4, 17);
}

// --- Drawing with given measures ---------------------------------------------------

constexpr Uppgiftshuvud kNr22{
    .version = 60,
    .rubrik = "Rita en kvadrat som... ",
    .sökmärken = Sök("s23ytYST", 1, "C"),
    .beskrivning = "Rita en kvadrat med givna mått. ",
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    // Counted in halves, so the side is 3 to 5 cm in steps of 0.5. A draw of 7 is written "3,5" in
    // the text and 3.5 in the figure data.
    const int s = SlumpaHeltal(6, 10, 0);
    // The figure data go straight into the slot, because SkrivUppgift is given only the texts and
    // two numbers.
    Plats(Nr).FigurParameterSvar = HalvorStr(s);
    SkrivUppgift(Nr, Txt("Rita en kvadrat med sidan #", Halvor(s), " cm.# "), QStringLiteral("(Alla vinklar är 90°.) "),
                 {}, 6, 11);
}

namespace {
// Takes centimetres as read from the figure data, not halves.
QString Sidtext(double cm) { return Txt(" ", Taltext(cm), " cm "); }
}  // namespace

void frmPolygonerVinklar::Nr22S(Byte, const QString& Parameter, float Bredd) {
    const double s = Figurdata(Parameter).Tal(1);
    // A square is drawn as a rectangle with equal measures and no turn. The corner names are empty
    // and only two of the sides are labelled.
    UTGeometri().Rektangel(Bredd, s, s, 0, {}, {}, {}, {}, Sidtext(s), Sidtext(s));
}

// The header announces an answer figure but no question figure, matching the table row, whose
// question figure is {}. The same holds for types 24 and 25.
constexpr Uppgiftshuvud kNr23{
    .version = 60,
    .rubrik = "Rita en rektangel som... ",
    .sökmärken = Sök("s23ytYST", 2, "C"),
    .beskrivning = "Rita en rektangel med givna mått. ",
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    int L = 0, B = 0;
    // Redraws until L is at least two halves, 1 cm, longer than B, so that the figure is clearly
    // no square. L = 8 and B = 7 are rejected since 7 + 1 reaches 8; L = 8 and B = 6 give 4 cm by
    // 3 cm. As B is at least 5, L always ends as 7 or more.
    do {
        L = SlumpaHeltal(6, 10, 0);
        B = SlumpaHeltal(5, 8, 0);
    } while (B + 1 >= L);
    Plats(Nr).FigurParameterSvar = Txt(HalvorStr(L), "£", HalvorStr(B));
    SkrivUppgift(Nr, Txt("Rita en rektangel med sidorna #", Halvor(L), " cm# och #", Halvor(B), " cm.# "),
                 QStringLiteral("(Alla vinklar är 90°.) "), {}, 6, 11);
}

void frmPolygonerVinklar::Nr23s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double L = d.Tal(1), B = d.Tal(2);
    // The first two side texts are left empty and the last two are used, with the shorter side's
    // label before the longer one's.
    UTGeometri().Rektangel(Bredd, L, B, 0, {}, {}, {}, {}, {}, {}, Sidtext(B), Sidtext(L));
}

constexpr Uppgiftshuvud kNr24{
    .version = 60,
    .rubrik = "Rita en triangel som... ",
    .sökmärken = Sök("s23ytYST", 5, "C"),
    .beskrivning = "Rita en triangel med givna mått. ",
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    // No triangle test is needed: the longest side is at most 10 halves and the two others
    // together at least 12. A wider range would need one, since 5, 5, 10 is only a line.
    const int a = SlumpaHeltal(6, 10, 0);
    const int b = SlumpaHeltal(6, 10, a);
    const int c = SlumpaHeltal(6, 10, a, b);
    Plats(Nr).FigurParameterSvar = Txt(HalvorStr(a), "£", HalvorStr(b), "£", HalvorStr(c));
    SkrivUppgift(Nr,
                 Txt("Rita en triangel med en sida #", Halvor(a), " cm#, en sida #", Halvor(b), " cm# och en sida #",
                     Halvor(c), " cm.# "),
                 QStringLiteral("[Rita först en sida (AB). Måtta från den sidans ändpunkter med passare ut var "
                                "tredje hörnet skall ligga.]  "),
                 {}, 8, 11);
}

void frmPolygonerVinklar::Nr24s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double a = d.Tal(1), b = d.Tal(2), c = d.Tal(3);
    // The corner names A and B match the side AB in the hint. The third corner, which the pupil
    // finds with the compass, gets no name.
    UTGeometri().Triangel(Bredd, a, b, c, 0, QStringLiteral("A"), QStringLiteral("B"), {}, {}, {}, {}, Sidtext(a),
                          Sidtext(b), Sidtext(c), false, false, false, false, false, false, {}, {}, {}, {}, {}, {}, {},
                          QStringLiteral("1323"));
}

constexpr Uppgiftshuvud kNr25{
    .version = 60,
    .rubrik = "Rita en parallellogram som... ",
    .sökmärken = Sök("s23ytYST", 6, "C"),
    .beskrivning = "Rita en parallellogram med givna mått. ",
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const int a = SlumpaHeltal(6, 10, 0);
    const int b = SlumpaHeltal(6, 10, a);
    // Whole degrees, not halves, so the angle goes into the data through Punkttext directly and
    // not through HalvorStr.
    const int v = SlumpaHeltal(45, 80, 0);
    Plats(Nr).FigurParameterSvar = Txt(HalvorStr(a), "£", HalvorStr(b), "£", Punkttext(v));
    SkrivUppgift(
        Nr,
        Txt("Rita en parallellogram med en sida #", Halvor(a), " cm#, en sida #", Halvor(b),
            " cm# och en av vinklarna #", v, " °.# "),
        Txt("[Rita först en sida (CD). ", NyRad(), "Rita med hjälp av gradskiva (här från hörn C) en sida med rätt "
            "vinkel (", v, "°) och rätt längd upp till B. ", NyRad(),
            "Måtta med passarens hjälp (från hörnen B och D) var sista hörnet (A) skall ligga så att motstående sidor "
            "blir lika långa.] ", NyRad()),
        {}, 8, 18);
}

void frmPolygonerVinklar::Nr25s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double a = d.Tal(1), b = d.Tal(2), v = d.Tal(3);
    // The figure is given the neighbouring angle 180 - v, while the label shows the angle asked
    // for: v = 60 draws with 120 and writes 180 - 120 = 60°. The label is the third of the four
    // angle texts, as C is the third corner name, which agrees with the hint's corner C.
    UTGeometri().Parallellogram(Bredd, a, b, 180 - v, 0, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), {}, {}, Txt(Taltext(b), " cm "), Txt(Taltext(a), " cm "), false,
                                false, false, false, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                Txt(Taltext(180 - (180 - v)), "°"), {}, false, false, false, false, {}, {}, {},
                                QStringLiteral("4121"));
}

// --- Vertical and side angles, perimeters ---------------------------------------------

constexpr Uppgiftshuvud kNr26{
    .version = 60,
    .rubrik = "Beräkna vertikal- och sidovinklar ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "En vinkel känd där två linjer skär varandra. Övriga skall beräknas. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmPolygonerVinklar::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    // Character codes for three letters in a row: 97 gives a, b, c and 120 gives x, y, z. A start
    // above 120 would run past z.
    const int k = SlumpaHeltal(97, 120, 0);
    const QString L1 = ChrS(k), L2 = ChrS(k + 1), L3 = ChrS(k + 2);
    // Multiples of ten are drawn again. This also removes 90, where all four angles would be equal
    // and the exercise would lose its point.
    int v = SlumpaHeltal(25, 155, 0);
    while (v % 10 == 0) v = SlumpaHeltal(25, 155, 0);
    const int vrid = SlumpaHeltal(-90, 90, 0);
    const QString fråga =
        Txt("Två linjer skär varandra som i figuren. Beräkna vinklarna ", L1, ", ", L2, " och ", L3, ". ");
    Uppgiftsplats& p = Plats(Nr);
    // The question figure needs the letters as fields 3 to 5. The answer figure gets only angle
    // and turn, as Nr26S works out its labels from v.
    p.FigurParameter = Txt(Punkttext(v), "£", Punkttext(vrid), "£", L1, "£", L2, "£", L3);
    p.FigurParameterSvar = Txt(Punkttext(v), "£", Punkttext(vrid));
    // L1 and L3 both lie beside the given angle and L2 opposite it. With v = 65 and the letters a,
    // b, c the answer is a = 115°, c = 115° and b = 65°. This row is shared by the solution and
    // the short answer, which differ only in what follows it.
    const QString rad1 = Txt("#ÓSvar: Â ", L1, " = ", 180 - v, "°Ò# och #ÓÂ ", L3, " = ", 180 - v,
                             "°Ò# (sidovinklar är 180 grader tillsammans). ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(rad1, "#ÓÂ ", L2, " = ", v, "°Ò# (vertikvinklar är lika stora). "),
                 Txt(rad1, "#ÓÂ ", L2, " = ", v, "°Ò#. ", NyRad()), 0, 11);
}

void frmPolygonerVinklar::Nr26F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const int v = d.TalSomHeltal(1);
    // The texts go round the crossing in order: three unknowns, then the given angle. L2 is
    // thereby opposite v, which the answer in Nr26 relies on.
    UTGeometri().VertikalVinkel(Bredd, v, d.TalSomHeltal(2), true, true, true, true, d.Text(3), d.Text(4), d.Text(5),
                                Txt(v, "°"));
}

void frmPolygonerVinklar::Nr26S(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const int v = d.TalSomHeltal(1);
    // Same order round the crossing as in Nr26F, with values in place of letters: v = 65 gives
    // 115°, 65°, 115°, 65°.
    UTGeometri().VertikalVinkel(Bredd, v, d.TalSomHeltal(2), true, true, true, true, Txt(180 - v, "°"), Txt(v, "°"),
                                Txt(180 - v, "°"), Txt(v, "°"));
}

namespace {
// Each unit starts with a space so that it can be set directly after a number.
constexpr std::array<const char*, 3> kEnhet{" cm", " dm", " m"};
}  // namespace

constexpr Uppgiftshuvud kNr27{
    .version = 60,
    .rubrik = "Romb/Kvad sida=4. Ber. Omk. ",
    .sökmärken = Sök("s23ytYST", 3, "C"),
    .beskrivning = "Givet en sidas längd i en kvadrat/romb. Omkretsen skall beräknas. Slumpvis kvadrat eller romb. ",
};

void frmPolygonerVinklar::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const int s = SlumpaHeltal(5, 15, 8);   // halves
    const QString slag = SlumpaHeltal(1, 2, 0) == 1 ? QStringLiteral("kvadrat") : QStringLiteral("romb");
    const QString enhet = QString::fromUtf8(kEnhet.at(static_cast<std::size_t>(SlumpaHeltal(1, 3, 0) - 1)));
    const QString fråga = Txt("Längden på en sida i en ", slag, " är #", Halvor(s), enhet, ".# Beräkna ", slag,
                              "ens omkrets. ");
    // Four sides of s halves make 2 · s whole units, so the perimeter never has a decimal: s = 7
    // is a side of 3,5 and a perimeter of 14.
    const QString svar = Txt("ÓSvar:Ò Omkretsen är #Ó", 2 * s, enhet, "Ò#", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt(" Alla sidor i en ", slag, " är lika långa. ", NyRad(), "#4·", Halvor(s), enhet, "#", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr28{
    .version = 60,
    .rubrik = "En sida och O givna. Ber. övr. sidor ",
    .sökmärken = Sök("s23ytYST", 4, "C"),
    .beskrivning = "Givet en sidas längd och omkretsen på en rektangel/parallellogram. Övriga sidor skall beräknas. "
                   "Slumpvis rektangel eller parallellogram. ",
};

void frmPolygonerVinklar::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const int a0 = SlumpaHeltal(5, 15, 0);
    const int b0 = SlumpaHeltal(5, 15, a0);
    const QString enhet = QString::fromUtf8(kEnhet.at(static_cast<std::size_t>(SlumpaHeltal(1, 3, 0) - 1)));
    // The unit without its leading space.
    const QString ord = enhet.mid(1);
    const bool rektangel = SlumpaHeltal(1, 2, 0) == 1;
    const QString slag = rektangel ? QStringLiteral("rektangel") : QStringLiteral("parallellogram");
    // The halves cancel, so the perimeter is a whole number: a0 = 7 and b0 = 10 are sides of 3,5
    // and 5 with perimeter 7 + 10 = 17.
    const int O = a0 + b0;   // 2·a + 2·b with a, b in halves
    const QString a = Halvor(a0), b = Halvor(b0);
    // The endings differ because parallellogram doubles its m: rektangelns but parallellogrammens.
    const QString fråga = Txt("Längden på en sida i en ", slag, " är #", a, enhet, ".# Omkretsen är #", O, enhet,
                              ".# Beräkna ", slag, rektangel ? "ns" : "mens", " övriga sidor. ");
    // Three sides remain once one is given: the opposite one, equal to a, and two equal to b.
    const QString svar =
        Txt("ÓSvar:Ò Övriga sidorna är Ó", a, ord, ", ", b, ord, "Ò, och Ó", b, ord, ".Ò ");
    SkrivUppgift(Nr, fråga,
                 Txt("Motstående sida är också #", a, enhet, "# (motstående sidor är lika långa). ", NyRad(),
                     "Övriga två sidorna är båda #", b, enhet, "# (´´delar på det som blir kvar´´). ", NyRad(), svar),
                 svar, 2, 18);
}

}  // namespace zok
