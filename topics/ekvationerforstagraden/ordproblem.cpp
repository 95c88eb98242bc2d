// Word problems solved with one linear equation: the sides (31) and the
// angles (32) of a triangle, and the ages in a family of four (33).

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include "core/taltillord.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zok {

using namespace ekvationerforstagraden;

constexpr Uppgiftshuvud kNr31 = MedVersion(
    Huvudet("Ber. en triangels sidor med ekv. ", 5, "CP", true,
            "Uppgift där man vet att en sida är ett givet antal ggr längre än,  och en andra sida ett givet antal "
            "cm längre än den tredje. Beräkna sidornas längder när omkretsen är given.  "),
    170423);

// The shortest side m is drawn first and the other lengths follow from it: BC = m, AB = k·m and AC
// = m + c. The text gives only k, c and the perimeter P, and the rows lead back to m.
void frmEkvationerFörstaGraden::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int m = SH(4, 9);
    const int k = SH(3, 5);
    // This is how much AC differs from AB, and leaving out 0 keeps those two sides unequal. It
    // must stay smaller in size than m, which is at least 4, or the three lengths might not form a
    // triangle.
    const int t = SH(-3, 3, 0);
    // Since AC = m + c, this makes AC = k·m + t. The smallest value is 4·2 - 3 = 5, so c is
    // positive, which the fixed plus signs in the rows and the words "längre än" in the question
    // depend on.
    const int c = m * (k - 1) + t;   // AC - BC
    // The sum of the sides in the form that the rows undo: P - c is exactly (k + 2)·m. For m = 5,
    // k = 3 and t = -2, c is 8 and P is 33, so 5x = 25 and the sides are 5, 15 and 13.
    const int P = (k + 2) * m + c;
    const QString x = QStringLiteral("x");
    // The array size must follow the number of rows: a missing row would leave an empty string,
    // which the loop below still prints as a blank line.
    const std::array<QString, 14> rader{
        Txt("Antag att sidan BC är #", x, " cm# "),
        Txt("I så fall är de andra två sidorna "),
        Txt("#", k, x, " cm# och #(", x, " + ", c, ") cm# "),
        Txt("Ekvation: "),
        Txt("#x + ", k, "x + (x + ", c, ") = ", P, "# "),
        Txt("(Parenteser med plus framför kan tas bort) "),
        Txt("#x + ", k, "x + x + ", c, " = ", P, "# "),
        Txt("(Minska båda leden med ", c, ") "),
        Txt("#x + ", k, "x + x  = ", P, " - ", c, "# "),
        Txt("#", k + 2, x, " = ", P - c, "# "),
        Txt("#ß", k + 2, "x÷", k + 2, "¶ = ß", P - c, "÷", k + 2, "¶# "),
        Txt("#x = ", m, "# "),
        Txt("#", k, "x = ", k * m, "# "),
        Txt("#x + ", c, " = ", m + c, "# "),
    };
    QString lösning;
    for (const QString& rad : rader) lösning += Txt(rad, NyRad());
    const QString svar =
        Txt("ÓSvar:Ò Sidorna är #Ó", m, " cm,# #", k * m, " cmÒ# och #Ó", m + c, " cm.Ò# ");
    SkrivUppgift(Nr,
                 Txt("I triangeln ABC är sidan AB ", TalTillText(k), " gånger längre än sidan BC. ", "Sidan AC är #",
                     c, " cm# längre än sidan BC. ", "Beräkna sidornas längder om triangelns omkrets är #", P,
                     " cm.# ", NyRad()),
                 lösning + svar, svar, 12, 16);
}

constexpr Uppgiftshuvud kNr32 =
    Huvudet("En triangels vinklar ", 5, "CP", true,
            "Uppgift där man vet att en vinkel är ett visst antal grader större/mindre än den minsta/mellersta och "
            "den tredje ett visst antal gånger större än den minsta/mellersta. ");

// The angles are a1, a1 + d and f·a1, so (f + 2)·a1 + d = 180 fixes a1 once d and f are drawn. For
// d = 20 and f = 3 they are 32°, 52° and 96°.
void frmEkvationerFörstaGraden::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const QString v = Bokstav();
    // The upper limit matters when d is made negative below. With D = 25 and f = 6, a1 is 205/8 =
    // 25,625 and the second angle only 0,625°; a D of 26 would already make that angle negative.
    int d = SlumpaHeltal(5, 25, 0);
    const int s = SlumpaHeltal(1, 2, 0);
    // A negative d puts the second angle below a1, and f·a1 lies above it, so a1 is the middle
    // angle. With a positive d both others are larger and a1 is the smallest. The word in referens
    // must follow this same choice.
    if (s == 1) d = -d;
    const char* jämförelse = s == 1 ? "mindre" : "större";
    const char* referens = s == 1 ? "mellersta" : "minsta";
    // The values 4 and 5 are left out because they would divide by 6 and 7, which seldom gives a
    // finite decimal. That leaves 2, 3 and 6, the cases faktorord has words for; a new factor
    // needs a word there too.
    const int f = SlumpaHeltal(2, 6, 4, 5);
    const char* faktorord = f == 2 ? "dubbelt " : f == 3 ? "tre gånger " : "sex gånger ";
    // The angles from (180 - d)/(f + 2), whose denominator 4, 5 or 8 leaves
    // at most three decimals; written from the exact quotient.
    const double a1 = static_cast<double>(180 - d) / (f + 2);
    const double a2 = d + a1;
    const double a3 = f * a1;
    // Texts that carry the direction in a word or in tecken use this size, while the Ekv rows take
    // the signed d. Mixing them would turn the sign twice.
    const int D = std::abs(d);
    const char* tecken = s == 2 ? " + " : " - ";
    const Ekvterm x{1, v}, fx{K(f), v};
    // The first four rows set up the equation with D and a written sign. From the fifth on, the
    // signed d is a term of its own, so moving it across is just K(-d) and one set of rows serves
    // both directions.
    const std::array<QString, 11> rader{
        Txt("Antag att ", referens, " vinkeln är ", v, "°. "),
        Txt("I så fall är de andra två ", "#(", v, tecken, D, ")°# och ", f, v, "°. "),
        Txt("Ekvation "),
        Txt("#", v, " + (", v, tecken, D, ")", " + ", f, v, " = 180# "),
        Txt("#", Ekv({x, x, {K(d)}, fx, Lika(), {K(180)}}), "#"),
        Txt("#", Ekv({x, x, fx, Lika(), {K(180)}, {K(-d)}}), "#"),
        Txt("#", Ekv({{K(f + 2), v}, Lika(), {K(180 - d)}}), "#"),
        Txt("#ß", f + 2, v, "÷", f + 2, "¶ = ß", 180 - d, "÷", f + 2, "¶# "),
        Txt("#", Ekv({x, Lika(), {static_cast<float>(a1)}}), "#"),
        Txt("#", Ekv({x, {K(d)}, Lika(), {static_cast<float>(a2)}}), "#"),
        Txt("#", Ekv({fx, Lika(), {static_cast<float>(a3)}}), "#"),
    };
    QString lösning;
    for (const QString& rad : rader) lösning += Txt(rad, NyRad());
    // Formatted from the double values and not from the float terms of the rows. Three decimals
    // are enough for eighths, the finest fraction that occurs.
    const QString svar = Txt("ÓSvar:Ò Vinklarna är Ó", TalTillSträng(a1, 3, false), "° ÒochÓ ",
                             TalTillSträng(a2, 3, false), "° ÒochÓ ", TalTillSträng(a3, 3, false), "°. Ò", NyRad());
    SkrivUppgift(Nr,
                 Txt("I en triangel är en vinkel ", D, "° ", jämförelse, " än den ", referens,
                     " och den tredje vinkeln ", faktorord, "så stor som den ", referens,
                     ". Beräkna triangelns vinklar med hjälp av ekvation. "),
                 lösning + svar, svar, 10, 16);
}

constexpr Uppgiftshuvud kNr33 = Huvudet(
    "Ålder i en familj ", 7, "CP", false,
    "Familj med fyra peroner vars innebördes och sammalagda ålder är kända. Vars och ens ålder skall räknas ut mha "
    "ekvation. ");

// Everything is counted from the reference child's age a: the other child is b, one parent F·a and
// the other F·a + dd. Which child and which parent hold these roles is drawn separately, so the
// arithmetic is the same in all four combinations.
void frmEkvationerFörstaGraden::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    const QString v = Bokstav();
    const int a = SlumpaHeltal(4, 11, 0);
    // Must differ from a, since a difference of 0 years would make the older or younger sentence
    // false.
    const int b = SlumpaHeltal(1, 14, a);
    // About 30 years older than the elder child, a half to the even neighbour.
    const int F = CInt(static_cast<double>(std::max(a, b) + 30) / a);
    int dd = SlumpaHeltal(1, 5, 0);
    // Gives dd the opposite sign to b - a. The choice of tecken and tecken2 further down relies on
    // this, so the three must be changed together.
    if (b > a) dd = -dd;
    const bool dotternA = SlumpaHeltal(1, 2, 0) == 1;   // the reference child is the daughter
    const bool mammanFa = SlumpaHeltal(1, 2, 0) == 1;   // the first parent is the mother
    // Equal to (2F + 2)·a + (b - a) + dd, which is why taking away the two differences leaves a
    // multiple of 2F + 2. With a = 8, b = 11, F = 5 and dd = -2, T is 97, and (97 - 3 + 2)/12 = 8.
    const int T = F * a + (F * a + dd) + a + b;
    const int c = SlumpaHeltal(1, 2, 0);
    const int dotter = dotternA ? a : b, son = dotternA ? b : a;
    // The parent named in the multiple sentence must get F·a exactly; the other gets the shifted
    // age.
    const int mamma = mammanFa ? F * a : F * a + dd, pappa = mammanFa ? F * a + dd : F * a;
    // Neither difference can be 0, so the comparisons dotter > son and mamma > pappa below have no
    // tie to handle.
    const int barnskillnad = std::abs(b - a), föräldraskillnad = std::abs(dd);

    // Slot 0 compares the parents, slot 1 gives the multiple and slot 2 compares the children. The
    // value of c makes one comparison say older and the other younger: c = 1 words the children
    // with "äldre" and the parents with "yngre", c = 2 the reverse.
    std::array<QString, 3> meningar;
    if (c == 1)
        meningar[2] = dotter > son ? Txt("Dottern är ", barnskillnad, " år äldre än sonen. ")
                                   : Txt("Sonen är ", barnskillnad, " år äldre än dottern. ");
    else
        meningar[2] = dotter > son ? Txt("Sonen är ", barnskillnad, " år yngre än dottern. ")
                                   : Txt("Dottern är ", barnskillnad, " år yngre än sonen. ");
    meningar[1] = Txt(mammanFa ? "Mamman är " : "Pappan är ", F, " gånger äldre än ",
                      dotternA ? "dottern. " : "sonen. ");
    if (c == 2)
        meningar[0] = mamma > pappa ? Txt("Mamman är ", föräldraskillnad, " år äldre än pappan. ")
                                    : Txt("Pappan är ", föräldraskillnad, " år äldre än mamman. ");
    else
        meningar[0] = mamma > pappa ? Txt("Pappan är ", föräldraskillnad, " år yngre än mamman. ")
                                    : Txt("Mamman är ", föräldraskillnad, " år yngre än pappan. ");
    const QString ordning = SlumpaSiffror(3, false);
    QString fråga = Txt("I en 2-barnsfamilj är alla tillsammans ", T, " år. ");
    // The digits of ordning, less one, pick the slots. Each of 1, 2 and 3 has to occur once,
    // because a clue left out would make the ages impossible to work out.
    for (int i = 1; i <= 3; ++i)
        fråga += meningar.at(static_cast<std::size_t>(TeckenNummer(i, ordning).toInt() - 1));
    fråga += Txt("Hur gamla är var och en i familjen? ", NyRad(), "Skall lösas med ekvation. ");

    const char* tecken = b > a ? "+" : "-";
    const char* tecken2 = b > a ? "-" : "+";
    const Ekvterm x{1, v};
    const QString tom;
    // The variable stands for the reference child, so the names in the first rows follow dotternA
    // and mammanFa. The rows with parentheses use sizes with written signs; after that b - a and
    // dd go in as signed terms and change sign when they move to the right side.
    const std::array<QString, 7> rader{
        Txt(dotternA ? "Antag att dottern är " : "Antag att sonen är ", v, " år. "),
        Txt(dotternA ? "Då är sonen " : "Då är dottern ", "#(", v, tecken, barnskillnad, ")# år, ",
            mammanFa ? "mamman " : "pappan ", F, v, mammanFa ? " år, och pappan #(" : " år, och mamman #(", F, v,
            tecken2, föräldraskillnad, ")# år. "),
        Txt("#", v, "+(", v, tecken, barnskillnad, ")+", F, v, "+(", F, v, tecken2, föräldraskillnad, ")", "=", T,
            "#"),
        Txt("#", Ekvation(1, v, tom, 1, v, tom, K(b - a), tom, tom, K(F), v, tom, K(F), v, tom, K(dd), tom, tom, 0,
                          QStringLiteral("="), tom, K(T), tom, tom),
            "#"),
        Txt("#", Ekv({{K(2 * F + 2), v}, Lika(), {K(T)}, {K(-(b - a))}, {K(-dd)}}), "#"),
        Txt("#", Ekv({{K(2 * F + 2), v}, Lika(), {K(T - (b - a) - dd)}}), "#"),
        Txt("#", Ekv({x, Lika(), {K(a)}}), "#"),
    };
    QString lösning;
    for (const QString& rad : rader) lösning += Txt(rad, NyRad());
    // The order of the persons is fixed here, whoever the variable stood for.
    const QString svar = Txt("ÓSvar:Ò ÓMamman är #", mamma, " år#", NyRad(), "Pappan är #", pappa, " år#", NyRad(),
                             "Dottern är #", dotter, " år#", NyRad(), "Sonen är #", son, " år#Ò", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 12, 97);
}

}  // namespace zok
