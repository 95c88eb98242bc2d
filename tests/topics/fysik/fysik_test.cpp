// The physics topic: its dispatcher, every computing type's answer
// recomputed exactly from the numbers its texts show, every "a op b = c"
// row recomputed, and the worked cases.

#include "fysik_fixtur.h"

#include "topics/fysik/fysik.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>

namespace zok::test::fysik {
namespace {

// Seeds run from 1 to this number for each type, both when answers are recomputed and when
// solution rows are; the second test also takes half of it as the fewest rows it must find.
constexpr int kFrön = 300;
// A number with an optional decimal comma, in one capturing group. A comma or full stop that no
// digit follows stays outside, so "1528. " is read as 1528.
const char* const N = "(-?[0-9]+(?:,[0-9]+)?)";

// The texts around the number are regular expressions, not plain text: parentheses in them must be
// escaped, and a group placed after the number becomes group 2.
QString M(const char* före, const char* efter = "") {
    return QString::fromUtf8(före) + N + QString::fromUtf8(efter);
}
// Without a match the result is 0 instead of an index out of range, so a changed wording normally
// shows up as a wrong number in the comparison that follows.
Q Tal(const QString& text, const QString& mönster, int grupp = 1) {
    const QStringList c = Fånga(text, mönster.toUtf8().constData());
    return c.size() > grupp ? Läs(c[grupp]) : Q();
}
// Keeps the text as written, trailing zeros included, which a number from Tal would lose. Without
// a match it is empty.
QString Str(const QString& text, const QString& mönster, int grupp = 1) {
    const QStringList c = Fånga(text, mönster.toUtf8().constData());
    return c.size() > grupp ? c[grupp] : QString();
}
// A double rounded to g figures on its decimal value (for roots and powers,
// whose exact value is not a fraction).
QString GD(double x, int g) {
    // The double is first fixed to nine decimals as a whole number over 10^9, and the rounding to
    // g figures is then exact. The scaled value must fit in a long long, so x has to stay below
    // about 9,2·10^9.
    const Q q(static_cast<Heltal128>(std::llround(x * 1e9)), 1000000000);
    return G(q, g);
}

class Fysik : public Momentfixtur {};

// --- The dispatcher -----------------------------------------------------------

TEST_F(Fysik, DispatchernLämnarPlatsenOrördUtanomTabellen) {
    // Of these requests the first is empty and asks for the exercise itself; the others must leave
    // the slot alone.
    const QStringList bilder{"", "f", "F", "s", "S", "x", " "};
    // Numbers with no exercise behind them: even the empty request must write nothing.
    std::vector<int> tomma{0};
    for (int nr = 32; nr <= 41; ++nr) tomma.push_back(nr);
    // Types without a figure: a figure letter or any other text does nothing.
    std::vector<int> byggda{1, 2, 3, 4, 5, 9, 10, 11};
    for (int nr = 17; nr <= 29; ++nr) byggda.push_back(nr);
    // The marker text is put back before each run, so what an earlier run wrote cannot pass for a
    // change made by this one. What is tested is whether the text changed, not what it became.
    auto körOchJämför = [](int nr, const QString& bild, bool ändras) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        Plats(1).UppgiftVersion = 1;
        Momentgeneratorn(kMoment)->KörFrånFormuläret(nr, 1, false, bild);
        EXPECT_EQ(Plats(1).Uppgiftstext != QStringLiteral("orörd"), ändras)
            << "nr " << nr << " bild «" << bild.toStdString() << "»";
    };
    for (int nr : tomma)
        for (const QString& b : bilder) körOchJämför(nr, b, false);
    for (int nr : byggda) {
        for (const QString& b : bilder) körOchJämför(nr, b, b.isEmpty());
    }
    // Types with figures: only an empty request writes the exercise.
    for (int nr : {6, 7, 8, 12, 13, 14, 15, 16, 30, 31})
        for (const QString& b : {QString(), QStringLiteral("x"), QStringLiteral(" ")})
            körOchJämför(nr, b, b.isEmpty());
}

// Called directly on the class, past the dispatcher, with number 0, and read back from slot 0. The
// exercise is an empty line, and answer and solution hold just the label, with Ó and Ò turning
// bold on and off.
TEST_F(Fysik, SkelettuppgiftenNr99) {
    frmFysik f;
    Byte nr = 0;
    f.Nr99(nr, false);
    const Uppgiftsplats& p = Plats(0);
    EXPECT_EQ(p.UppgiftVersion, 200305);
    EXPECT_EQ(p.Uppgiftstext, NyRad());
    EXPECT_EQ(p.Svarstext, QStringLiteral("ÓSvar:Ò "));
    EXPECT_EQ(p.Lösningstext, QStringLiteral("ÓSvar:Ò "));
    EXPECT_EQ(p.Skrivrader, 4);
    EXPECT_EQ(p.SkärmFaktor, 18);
}

TEST_F(Fysik, HuvudOchInnehållsförteckning) {
    // A header request writes the list title; Nr9 never writes a version.
    Plats(1).UppgiftVersion = 7;
    // A marker: if it is still there afterwards, the header pass has left the solution alone.
    Plats(1).Lösningstext = QStringLiteral("kvar");
    KörUppgift(kMoment, 3, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Nu 200Bq, Halver.tid 5år, Bq eft. 13år ? "));
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("kvar"));
    KörUppgift(kMoment, 9, 1, false);
    EXPECT_EQ(Plats(1).UppgiftVersion, 70);
    // The contents listing shows Nr3's own title and draws nothing.
    Flaggor().KortBeskrivning = true;
    // The marker is set again because a full run of type 9 came between.
    Plats(1).Lösningstext = QStringLiteral("kvar");
    KörUppgift(kMoment, 3, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QString::fromUtf8("#1. Nu 200Bq, Halver.tid 5år, ?Bq eft. 13år # "));
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("kvar"));
    // The flag is shared with the generators. EXPECT does not leave the test on failure, so this
    // line is reached even if a comparison above fails.
    Flaggor().KortBeskrivning = false;
}

// --- Answers from the numbers the texts show ------------------------------------

using Kontroll = std::function<void(const Uppgiftsplats&)>;

// Compared as numbers: TillGällande keeps the zeros that belong to its figures.
void Lika(const QString& faktiskt, const QString& väntat, const Uppgiftsplats& p) {
    // The actual text is normalised if it is a number, "0,70" becoming "0,7"; the expected one is
    // taken as it stands, so callers pass it through Text or write it without trailing decimal
    // zeros. Words such as a metal's name are compared letter by letter. A missing match gives an
    // empty text, which is no number and differs from the expected answer.
    static const QRegularExpression tal(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    const QString f = tal.match(faktiskt).hasMatch() ? Text(Läs(faktiskt)) : faktiskt;
    EXPECT_EQ(f.toStdString(), väntat.toStdString())
        << "fråga «" << p.Uppgiftstext.toStdString() << "»\nlösning «" << p.Lösningstext.toStdString() << "»";
}

// Reads a number in powers of ten: "2,683·10^5»" becomes 2,683 · 100000 = 268300. The groups are
// used without a size check, so the text must match.
Q Mantissa10(const QString& text, const char* före) {
    const QStringList c = Fånga(text, (QString::fromUtf8(före) + "([0-9],[0-9]+)·10\\^([0-9]+)»").toUtf8().constData());
    return Läs(c[1]) * Q(P10(c[2].toInt()), 1);
}

// One check per type, each reading the numbers from the question and computing the answer from
// them, independently of the draws. Where a solution goes on from a rounded intermediate result,
// the check rounds at the same step and to the same number of figures; computing straight through
// could differ in the last figure. The map is built on the first call and sorted by type, whatever
// the order written here.
const std::map<int, Kontroll>& Kontroller() {
    static const std::map<int, Kontroll> k{
        {1,
         [](const Uppgiftsplats& p) {
             // 268300 AE times 8,31 minutes is 2229573 minutes; divided by the 525600 minutes of a
             // year it gives 4,24, answered 4,2. The decimal is required even when it is zero,
             // which Lika alone would not notice.
             const Q ae = Mantissa10(p.Uppgiftstext, "ungefär #");
             const QString år = Str(p.Svarstext, M("ungefär #", " år"));
             EXPECT_TRUE(år.contains(',')) << "en decimal, nollan kvar";
             Lika(Text(Läs(år)), Text(RundaDec(ae * Läs("8,31") / Q(525600), 1)), p);
         }},
        {2,
         [](const Uppgiftsplats& p) {
             // The part left after one unit of time is the T-th root of one half: T 37 gives
             // 0,9814.
             const double T = Tal(p.Uppgiftstext, M("halveringstiden ")).D();
             Lika(Str(p.Svarstext, M("ungefär ")), GD(std::pow(0.5, 1 / T), 4), p);
         }},
        {3,
         [](const Uppgiftsplats& p) {
             // Uses the factor a as the solution prints it, not one computed from the half-life,
             // so the answer must follow from the row the reader sees.
             const double S0 = Tal(p.Uppgiftstext, M("preparat #", " Bq")).D();
             const double t = Tal(p.Uppgiftstext, M("strålningen ", " ")).D();
             const double a = Tal(p.Lösningstext, M("a Ã ")).D();
             Lika(Str(p.Svarstext, M("ungefär #Ó", " Bq")), GD(S0 * std::pow(a, t), 2), p);
         }},
        {4,
         [](const Uppgiftsplats& p) {
             // Watts to kilowatts, compared without rounding: the answer must be the exact
             // product.
             const Q U = Tal(p.Uppgiftstext, M("till #", " V")), I = Tal(p.Uppgiftstext, M("märkt #", " A"));
             Lika(Str(p.Svarstext, M("än ", " kW")), Text(U * I / Q(1000)), p);
         }},
        {5,
         [](const Uppgiftsplats& p) {
             // Both numbers follow the same words, so the unit after them tells voltage from
             // current.
             const Q U = Tal(p.Uppgiftstext, M("är #", " V")), I = Tal(p.Uppgiftstext, M("är #", " A"));
             Lika(Str(p.Svarstext, M("ungefär ", " Õ")), G(U / I, 2), p);
         }},
        {6,
         [](const Uppgiftsplats& p) {
             // The solution must show the exact product and the answer the same product to two
             // figures: 220 · 0,12 = 26,4 and then 26.
             const Q R = Tal(p.Uppgiftstext, M("resistans #", " Õ")), I = Tal(p.Uppgiftstext, M("visar #", " A"));
             Lika(Str(p.Lösningstext, M("[^#]x = ", " ")), Text(R * I), p);
             Lika(Str(p.Svarstext, M("cirka ", " V")), G(R * I, 2), p);
         }},
        {7,
         [](const Uppgiftsplats& p) {
             // The question gives both current and voltage, so they must agree exactly: (22 + 88)
             // · 0,15 = 16,5. Only then does the current worked out from the voltage, 16,5 / 110 =
             // 0,150, equal the ammeter's, and the two ways to the voltage over R1 give the same
             // 3,3.
             const QString& f = p.Uppgiftstext;
             const Q R1 = Tal(f, M("resistans #", " Õ")), R2 = Tal(f, M("R2 #", " Õ"));
             const Q I = Tal(f, M("visar #", " A")), U = Tal(f, M("spånningen #", " V"));
             EXPECT_EQ(U, (R1 + R2) * I) << f.toStdString();
             const Q x = Tal(p.Lösningstext, M("x Ã "));
             EXPECT_EQ(x, RundaDec(U / (R1 + R2), 3));
             EXPECT_EQ(x, I) << "strömmen räknad ur spänningen är amperemeterns";
             Lika(Str(p.Lösningstext, M("y Ã ", " ")), G(x * R1, 2), p);
             Lika(Str(p.Svarstext, M("cirka ", " V")), G(R1 * I, 2), p);
         }},
        {11,
         [](const Uppgiftsplats& p) {
             // Group 2 is the unit. With 10 N to the kilogram, 1,9 kg gives 19 N, while grams are
             // divided by 100: 11 g gives 0,11 N.
             const QString& f = p.Uppgiftstext;
             const QString enhet = Str(f, M("väger #", " (k?g) "), 2);
             const Q m = Tal(f, M("väger #", " "));
             const Q F = enhet == "kg" ? m * Q(10) : m / Q(100);
             Lika(Str(p.Svarstext, M("ungefär #", " N")), Text(F), p);
             EXPECT_EQ(p.Lösningstext, p.Svarstext);
         }},
        {14,
         [](const Uppgiftsplats& p) {
             // The two forces are at right angles in the sum: squares are added exactly as
             // fractions, and the double comes in at the root.
             const Q F2 = Tal(p.Uppgiftstext, M("kraften #", " N")), F1 = Tal(p.Uppgiftstext, M("samtidigt [^#]+#", " N"));
             Lika(Str(p.Svarstext, M("ungefär #", " N")), GD(std::sqrt((F1 * F1 + F2 * F2).D()), 2), p);
             EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
         }},
        {31,
         [](const Uppgiftsplats& p) {
             // Here m is the weight in newtons, ten times the mass in the question: 31 N belongs
             // to 3,1 kg. The figure gets the weight and the height in that order.
             const Q m = Tal(p.Uppgiftstext, M("Tyngd = ", " N")), h = Tal(p.Uppgiftstext, M("Höjd = "));
             EXPECT_EQ(Tal(p.Uppgiftstext, M("väger ", " kg")), m / Q(10));
             EXPECT_EQ(p.FigurParameter, Text(m) + QString::fromUtf8("£") + Text(h));
             // F = m·h/√(h² + 10⁴): the whole number n with (n ∓ 1/2)² on either side of F².
             const Q F2 = m * m * h * h / (h * h + Q(10000));
             // Comparing squares avoids the root. Weight 31 and height 30 give F² = 961 · 900 /
             // 10900, about 79,35, which lies between 8,5² = 72,25 and 9,5² = 90,25, so n must be
             // 9.
             const Q n = Tal(p.Lösningstext, M("ungefär ", " N"));
             EXPECT_TRUE((n - Q(1, 2)) * (n - Q(1, 2)) < F2 && F2 < (n + Q(1, 2)) * (n + Q(1, 2)))
                 << p.Lösningstext.toStdString();
         }},
        {9,
         [](const Uppgiftsplats& p) {
             // The expected numbers by measure, in the proportions 1 : 5 : 15 : 150. A measure
             // outside the table makes at() throw, which fails the test.
             static const std::map<QString, QString> antal{
                 {"krm", "24"}, {"tsk", "120"}, {"msk", "360"}, {"kkp", "3600"}};
             const QString mått = Str(p.Uppgiftstext, "ner 1 ([a-z]+) ");
             Lika(Str(p.Svarstext, "genomsnitt ([0-9]+) "), antal.at(mått), p);
         }},
        {10,
         [](const Uppgiftsplats& p) {
             // Mass over the rise of the water level gives g/ml, rounded to one decimal as in the
             // solution and then multiplied by 1000 for kg/m³. A mass of 54 g and a rise of 20 ml
             // would give 2,7 and 2700.
             const Q V1 = Tal(p.Uppgiftstext, M("läser av #", " ml")), V2 = Tal(p.Uppgiftstext, M("till #", " ml"));
             const Q m = Tal(p.Uppgiftstext, M("väger #", " g"));
             const Q X = RundaDec(m / (V2 - V1), 1);
             Lika(Str(p.Lösningstext, M("(?:[\\r\\n]|Ã )", " kg/m³ ")), G(X * Q(1000), 2), p);
             static const std::map<QString, int> metaller{
                 {"Aluminium", 2700}, {"Bly", 11300}, {"Järn", 7870}, {"Koppar", 8960}, {"Tenn", 7310}};
             // The nearest metal is sought with the unrounded density, so the rounding to one
             // decimal above cannot tip the choice between two metals.
             QString närmast;
             double bäst = 1e9;
             for (const auto& [namn, d] : metaller)
                 if (std::fabs(m.D() / (V2 - V1).D() * 1000 - d) < bäst) bäst = std::fabs(m.D() / (V2 - V1).D() * 1000 - d), närmast = namn;
             Lika(Str(p.Svarstext, "metallen är Ó([^Ò]+)Ò"), närmast, p);
         }},
        {17,
         [](const Uppgiftsplats& p) {
             // The wording of the question tells which of the variants was drawn; the last branch
             // takes whatever the phrases above it did not catch. The branches differ in which
             // intermediate results are rounded and to how many figures.
             const QString& f = p.Uppgiftstext;
             const QString svar = Str(p.Svarstext, M("ungefär #Ó"));
             if (f.contains("Hur många sekunder")) {
                 // The speed is turned into m/s and cut to four figures before the division, since
                 // that is the number the solution divides by.
                 const Q sm = Tal(f, M("färdas #", " m#")), v = Tal(f, M("hastigheten #", " km/h"));
                 Lika(svar, G(sm / RundaSiff(v * Q(1000) / Q(3600), 4), 2), p);
             } else if (f.contains("i timmar")) {
                 const Q sm = Tal(f, M("färdas #", " m#")), u = Tal(f, M("hastigheten #", " m/s"));
                 // The hours from the seconds to three figures.
                 Lika(svar, G(RundaSiff(sm / u, 3) / Q(3600), 2), p);
             } else if (f.contains("meter per sekund")) {
                 // Rounded three times: km/h to four figures, m/s to four figures, and the answer
                 // to two.
                 const Q s = Tal(f, M("färdas #", " km#")), t = Tal(f, M("på ", " timmar"));
                 Lika(svar, G(RundaSiff(RundaSiff(s / t, 4) * Q(1000) / Q(3600), 4), 2), p);
             } else if (f.contains("km per timme")) {
                 // The speed in m/s is held to four figures before the factor 3,6, written as the
                 // fraction 36/10 to stay exact.
                 const Q sm = Tal(f, M("färdas #", " m#")), ts = Tal(f, M("på ", " sekunder"));
                 Lika(svar, G(RundaSiff(sm / ts, 4) * Q(36, 10), 2), p);
             } else if (f.contains("i km hinner")) {
                 const Q ts = Tal(f, M("färdas ", " sekunder")), u = Tal(f, M("hastigheten  #", " m/s"));
                 Lika(svar, G(ts * u / Q(1000), 2), p);
             } else {
                 // The spelling and the two spaces in the pattern follow the question's own text
                 // and must change together with it. With v 17 and t 0,45 the product is 7650 m,
                 // which rounds half up to 7700.
                 const Q t = Tal(f, M("färdas ", " timmar")), v = Tal(f, M("hastighetenen  ", " km/h"));
                 Lika(svar, G(v * t * Q(1000), 2), p);
             }
         }},
        {18,
         [](const Uppgiftsplats& p) {
             // Compared without rounding, so speed and acceleration must be drawn so that the
             // quotient is a decimal that ends.
             const Q v = Tal(p.Uppgiftstext, M("hastigheten ", " m/s om")),
                     a = Tal(p.Uppgiftstext, M("accelerationen ", " m/s² "));
             Lika(Str(p.Svarstext, M("tar #", " sek")), Text(v / a), p);
         }},
        {19,
         [](const Uppgiftsplats& p) {
             // Works back from the final speed: 72 km/h is 20 m/s, less 2,3 · 4,1 = 9,43 leaves
             // 10,57 m/s, which is 38,05 km/h and is answered 38.
             const Q a = Tal(p.Uppgiftstext, M("medelaccelerationen #")), t = Tal(p.Uppgiftstext, M("m/s²# i ")),
                     vk = Tal(p.Uppgiftstext, M("hastigheten #", " km/h"));
             Lika(Str(p.Svarstext, M("ungefär  #")), Text(RundaDec((vk / Q(36, 10) - a * t) * Q(36, 10), 0)), p);
         }},
        {20,
         [](const Uppgiftsplats& p) {
             const Q t = Tal(p.Uppgiftstext, M("tog ", " sek"));
             // The first two rows of the solution each hold one speed in m/s, the one before and
             // the one after; the order gives the sign.
             const QStringList r = p.Lösningstext.split(NyRad());
             const Q f = Tal(r[0], M("ungefär #")), g = Tal(r[1], M("ungefär #"));
             // The difference and the quotient are each cut to three figures: -8,33 / 2 = -4,165
             // becomes -4,17, and the answer -4,2. Halves are rounded away from zero on the
             // negative side too.
             const Q A = RundaSiff(RundaSiff(g - f, 3) / t, 3);
             EXPECT_TRUE(A < Q(0));
             Lika(Str(p.Svarstext, M("ungefär #", " m/s")), G(A, 2), p);
         }},
        {21,
         [](const Uppgiftsplats& p) {
             // From standstill the distance is a · t² / 2: 4,2 · 25 / 2 = 52,5, answered 53.
             const Q a = Tal(p.Uppgiftstext, M("accelerationen #")), t = Tal(p.Uppgiftstext, M("på #", " sek"));
             Lika(Str(p.Svarstext, M("ungefär Ó")), G(a * t * t / Q(2), 2), p);
         }},
        {22,
         [](const Uppgiftsplats& p) {
             // The same formula solved for the time, t = √(2s / a), with the fraction exact up to
             // the root.
             const Q a = Tal(p.Uppgiftstext, M("accelerationen ", " m/s")), s = Tal(p.Uppgiftstext, M("accelerera "));
             Lika(Str(p.Svarstext, M("ungefär ")), GD(std::sqrt((Q(2) * s / a).D()), 2), p);
         }},
        {23,
         [](const Uppgiftsplats& p) {
             const Q V = Tal(p.Uppgiftstext, M("hon kör ", " km/h")), a = Tal(p.Uppgiftstext, M("mer än ", " m/s"));
             // 92 km/h gives 25,56 m/s, and 25,56 / 2,4 = 10,65 becomes 10,7. The distance is
             // computed from that shown time: 2,4 · 10,7² / 2 is about 137,4, answered 140.
             const Q v = RundaSiff(V / Q(36, 10), 4);
             const Q t = RundaSiff(v / a, 3);
             Lika(Str(p.Lösningstext, M("Ã ", " \\(sekunder")), Text(t), p);
             Lika(Str(p.Svarstext, M("ungefär ", " meter")), G(a * t * t / Q(2), 2), p);
         }},
        {25,
         [](const Uppgiftsplats& p) {
             const QString& f = p.Uppgiftstext;
             // The distance rolled before, the distance at constant speed and the one from the
             // acceleration are added, then rounded to three figures for the row and to two for
             // the answer.
             const Q s0 = Tal(f, M("rullar ", " meter")), v = Tal(f, M("hastigheten #", " m/s")),
                     a = Tal(f, M("accelerationen #")), t = Tal(f, M("under ", " sek"));
             Lika(Str(p.Svarstext, M("cirka Ó")), G(RundaSiff(s0 + v * t + a * t * t / Q(2), 3), 2), p);
         }},
        {26,
         [](const Uppgiftsplats& p) {
             const QString& f = p.Uppgiftstext;
             // Solves the same sum for the speed before the acceleration. With s0 5, a 2, t 1,5
             // and a total of 13 it is (13 - 5 - 2,25) / 1,5 = 3,833333, and one figure gives 4.
             const Q s0 = Tal(f, M("hastighet ", " meter")), s = Tal(f, M("totalt ", " meter")),
                     a = Tal(f, M("accelerationen #")), t = Tal(f, M("under ", " sek"));
             Lika(Str(p.Svarstext, M("ungefär Ó")), G((s - s0 - a * t * t / Q(2)) / t, 1), p);
         }},
        {27, [](const Uppgiftsplats& p) { Lika(Str(p.Svarstext, M("cirka ", " m/s")), "10", p); }},
        {28,
         [](const Uppgiftsplats& p) {
             const Q m = Tal(p.Uppgiftstext, M("väger ", " kg")), v = Tal(p.Uppgiftstext, M("hastigheten #")),
                     F = Tal(p.Uppgiftstext, M("kraften #"));
             // t = v / a with a = F / m unrounded: v·m / F; the division row
             // divides by F / m written out and shows t rounded.
             Lika(Str(p.Svarstext, M("ungefär #", " sek")), G(v * m / F, 2), p);
             // The acceleration is shown to three figures for reading, though the time is not
             // computed from it.
             Lika(Str(p.Lösningstext, M("blir #ungefär ", " m/s²")), G(F / m, 3), p);
             Lika(Str(p.Lösningstext, M(" / [0-9]+ Ã ", "# ")), G(v * m / F, 2), p);
         }},
        {29,
         [](const Uppgiftsplats& p) {
             const Q m = Tal(p.Uppgiftstext, M("väger ", " kg")), v = Tal(p.Uppgiftstext, M("hastigheten #")),
                     F = Tal(p.Uppgiftstext, M("kraften #"));
             // Both stay exact fractions through the whole chain; rounding comes in only where a
             // shown number is compared. F 21, m 35 and v 9 give 0,6 and 15, and 0,6 · 225 / 2 =
             // 67,5 is answered 68.
             const Q a = F / m, t = v / a;
             Lika(Str(p.Svarstext, M("ungefär #", " meter")), G(a * t * t / Q(2), 2), p);
             Lika(Str(p.Lösningstext, M("blir #ungefär ", " m/s²")), G(a, 3), p);
             Lika(Str(p.Lösningstext, M(" / [0-9]+ Ã ", "# ")), G(t, 3), p);
             Lika(Str(p.Lösningstext, M("\\) Ã ", "# ")), G(a * t * t / Q(2), 2), p);
         }},
    };
    return k;
}

TEST_F(Fysik, SvaretRäknasUrFrågansTal) {
    for (const auto& [typ, kontroll] : Kontroller())
        for (int frö = 1; frö <= kFrön; ++frö) {
            // Names type and seed in a failure, which is what it takes to generate the same
            // exercise again.
            SCOPED_TRACE(::testing::Message() << "typ " << typ << " frö " << frö);
            kontroll(GenereraMedFrö(kMoment, typ, frö));
            // Stops at the first failure, so one wrong formula does not fill the log with hundreds
            // of similar texts.
            if (HasFailure()) return;
        }
}

// Each row "a op b = c" or "a op b Ã c" gives c: the exact result rounded
// half up at c's last digit.
int KontrolleraRader(const QString& text, int typ) {
    // Returned so that the caller can demand a minimum: a pattern that finds nothing would
    // otherwise pass.
    int rader = 0;
    // Takes rows of exactly two operands. The lookarounds refuse a number cut out of a longer one
    // or out of a power, and a result that goes on into a unit letter. A longer chain with spaces,
    // such as 9 · 32 / 24 Ã 12, would be read from 32 on, so the function suits only texts without
    // such chains.
    static const QRegularExpression re(QString::fromUtf8(
        "(?<![0-9,^·/])(-?[0-9]+(?:,[0-9]+)?) ?([·/+\\-]) ?(-?[0-9]+(?:,[0-9]+)?) +(=|Ã) +(-?[0-9]+(?:,[0-9]+)?)(?![0-9,·^a-zA-Z])"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++rader;
        const Q a = Läs(m.captured(1)), b = Läs(m.captured(3)), c = Läs(m.captured(5));
        const QString op = m.captured(2);
        const Q r = op == "·" ? a * b : op == "/" ? a / b : op == "+" ? a + b : a - b;
        // c's last digit: decimals shown, or the trailing zeros of a whole number.
        const QString cs = m.captured(5);
        // The position of the last digit, in the sense RundaDec uses: "10,57" gives 2, "38" gives
        // 0 and "7700" gives -2. The loop stops at a single digit, so that "0" is not emptied.
        int d = cs.contains(',') ? static_cast<int>(cs.size() - cs.indexOf(',') - 1) : 0;
        if (!cs.contains(',')) {
            QString s = cs;
            while (s.endsWith('0') && s.size() > 1 && s != "-0") s.chop(1), --d;
        }
        bool träff = false;
        // A whole number with trailing zeros does not tell where it was rounded: 7700 may be
        // rounded to hundreds, tens or ones, so -2, -1 and 0 are all tried. With decimals shown
        // there is one position, since written zeros count.
        for (int dd = d; dd <= (cs.contains(',') ? d : 0) && !träff; ++dd) träff = RundaDec(r, dd) == c;
        EXPECT_TRUE(träff) << "typ " << typ << ": «" << m.captured(0).toStdString() << "» ger " << Text(RundaDec(r, 7)).toStdString();
    }
    return rader;
}

// Types 28 and 29 divide by F / m written out, in rows of more than two
// operands that the row check of every type reads (radkontroll_test.cpp).
TEST_F(Fysik, VarjeRäkneradGerSittResultat) {
    for (int typ : {10, 17, 19, 20, 23}) {
        int rader = 0;
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            rader += KontrolleraRader(p.Lösningstext, typ);
            if (HasFailure()) return;
        }
        // With 300 seeds at least 150 rows must have been recognised for each type.
        EXPECT_GE(rader, kFrön / 2) << "typ " << typ << ": raderna hittades inte";
    }
}

// --- Worked cases ----------------------------------------------------------------

TEST_F(Fysik, AlfaCentauri) {
    // The list gives the draws in the order the exercise makes them, each as a value followed by
    // its lowest and highest bound. If an exercise changes its order or bounds, these lists must
    // follow.
    const Uppgiftsplats& p = GenereraMed(kMoment, 1, {Drag(1, 1, 6)});
    EXPECT_EQ(p.Uppgiftstext.count("Alfa Centauri"), 2);
    EXPECT_TRUE(p.Uppgiftstext.contains("#2,683·10^5»AE #"));
    // The chain of units: 2229573 / 60 = 37160 hours, / 24 = 1548 days, / 365 = 4,24 years.
    for (const char* rad : {"2229573 min ", "37160 tim ", "1548 dygn ", "4,24 år "})
        EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(rad))) << rad;
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò Det tar ungefär #4,2 år.# ") + NyRad());
    EXPECT_TRUE(p.Lösningstext.endsWith(NyRad() + p.Svarstext));
    EXPECT_TRUE(GenereraMed(kMoment, 1, {Drag(2, 1, 6)}).Svarstext.contains("#6,0 år"));
    EXPECT_TRUE(GenereraMed(kMoment, 1, {Drag(6, 1, 6)}).Uppgiftstext.contains("#5,520·10^5»AE"));
}

TEST_F(Fysik, Sönderfall) {
    // Nr2: T 37 (no tenfold), any unit.
    const Uppgiftsplats& a = GenereraMed(kMoment, 2, {Drag(37, 11, 90), Drag(1, 1, 5), Drag(2, 1, 2)});
    EXPECT_TRUE(a.Svarstext.contains("ungefär 0,9814 ")) << a.Svarstext.toStdString();
    // Nr3: S0 8400, T 20, t 6 (the short kind: 6 to 12).
    const Uppgiftsplats& b = GenereraMed(
        kMoment, 3, {Drag(1, 1, 5), Drag(84, 41, 95), Drag(20, 11, 35), Drag(1, 1, 2), Drag(6, 6, 12)});
    EXPECT_TRUE(b.Lösningstext.contains("a Ã 0,965936")) << b.Lösningstext.toStdString();
    // 8400 · 0,965936^6 is about 6823, and two figures make it 6800.
    EXPECT_TRUE(b.Svarstext.contains("#Ó6800 Bq#Ò")) << b.Svarstext.toStdString();
    // T 11, S0 4400, t 44: four half-lives, 275 Bq, answered 280.
    const Uppgiftsplats& c = GenereraMed(
        kMoment, 3, {Drag(1, 1, 5), Drag(44, 41, 95), Drag(11, 11, 35), Drag(2, 1, 2), Drag(44, 23, 55)});
    EXPECT_TRUE(c.Lösningstext.contains("0,938931")) << c.Lösningstext.toStdString();
    EXPECT_TRUE(c.Svarstext.contains("#Ó280 Bq")) << c.Svarstext.toStdString();
}

TEST_F(Fysik, OhmsLagOchEffekt) {
    // The two draws, the case and the number d, with the solution row and the answer they must
    // give.
    struct Fall {
        int fall, d;
        const char *rad, *svar;
    };
    // The sign is part of what is tested: = where the decimal is complete, Ã where it was rounded,
    // as in 7,059. The last case holds the half: 12,5 is answered 13.
    for (const Fall& f : {Fall{4, 10, "7,059 Ã  x ", "ungefär 7,1 Õ"}, Fall{3, 6, "12 =  x ", "ungefär 12 Õ"},
                          Fall{2, 4, "25 =  x ", "ungefär 25 Õ"}, Fall{1, 3, "7,5 =  x ", "ungefär 7,5 Õ"},
                          Fall{2, 8, "12,5 =  x ", "ungefär 13 Õ"}}) {
        const Uppgiftsplats& p = GenereraMed(kMoment, 5, {Drag(f.fall, 1, 6), Drag(f.d, 3, 20)});
        EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8(f.rad))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8(f.svar))) << p.Svarstext.toStdString();
    }
}

TEST_F(Fysik, Acceleration) {
    // Nr19: v 20, a 2,3, t 4,1.
    const Uppgiftsplats& p = GenereraMed(kMoment, 19, {Drag(4, 2, 6), Drag(23, 7, 40), Drag(41, 20, 60)});
    EXPECT_TRUE(p.Uppgiftstext.contains("#2,3 m/s²# i 4,1 sekunder och når då hastigheten #72 km/h"));
    EXPECT_TRUE(p.Lösningstext.contains("2,3 · 4,1 = 9,43 (m/s)"));
    EXPECT_TRUE(p.Lösningstext.contains("20 - 9,43 = 10,57 (m/s)"));
    EXPECT_TRUE(p.Svarstext.contains("#38 km/h"));
    // Nr20: G 90, a 3,8, t 2,0: the short answer is the computed -4,2.
    const Uppgiftsplats& b = GenereraMed(kMoment, 20, {Drag(4, 1, 5), Drag(38, 7, 40), Drag(20, 20, 60), Drag(1, 1, 21)});
    EXPECT_TRUE(b.Uppgiftstext.contains("kör 120 km/h på en 90-väg"));
    EXPECT_TRUE(b.Lösningstext.contains("-8,33 / 2 Ã -4,17 (m/s²)")) << b.Lösningstext.toStdString();
    EXPECT_TRUE(b.Svarstext.contains("#-4,2 m/s²")) << b.Svarstext.toStdString();
    // G 30, a 0,7, t 4,0: -2,78 / 4 = -0,695, answered -0,70.
    const Uppgiftsplats& c = GenereraMed(kMoment, 20, {Drag(1, 1, 5), Drag(7, 7, 40), Drag(40, 20, 60), Drag(1, 1, 21)});
    EXPECT_TRUE(c.Svarstext.contains("#-0,70 m/s²")) << c.Svarstext.toStdString();
}

TEST_F(Fysik, SträckaFrånStillastående) {
    // Nr21: a 4,2, t 5: 52,5 rounds to 53.
    EXPECT_TRUE(GenereraMed(kMoment, 21, {Drag(42, 20, 60), Drag(5, 4, 9)}).Svarstext.contains("Ó53 meter"));
    // Nr22: all sixteen cases.
    const char* svar[4][4] = {{"5,3", "6,5", "7,6", "8,5"},
                              {"6,3", "7,7", "8,9", "10"},
                              {"7,0", "8,6", "9,9", "11"},
                              {"7,5", "9,2", "11", "12"}};
    // Rows of the table follow the first draw, 1 to 4, and columns the second, 2 to 5, hence the
    // offsets 1 and 2 in the index.
    for (int s = 1; s <= 4; ++s)
        for (int t0 = 2; t0 <= 5; ++t0) {
            const Uppgiftsplats& p = GenereraMed(kMoment, 22, {Drag(s, 1, 4), Drag(t0, 2, 5)});
            EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("Óungefär ") + svar[s - 1][t0 - 2] + " sek"))
                << s << " " << t0 << p.Svarstext.toStdString();
        }
    // Nr23: V 92, a 2,4: 25,56 / 2,4 = 10,65, shown 10,7, answered 140.
    const Uppgiftsplats& p = GenereraMed(kMoment, 23, {Drag(1, 1, 21), Drag(92, 70, 120), Drag(24, 17, 45)});
    EXPECT_TRUE(p.Lösningstext.contains("25,56 / 2,4 Ã 10,7 (sekunder)")) << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains("ungefär 140 meter"));
}

TEST_F(Fysik, RörelseEfterLikformigRörelse) {
    // Nr25: s0 6, v 7, a 3, t 2,5.
    const Uppgiftsplats& p = GenereraMed(kMoment, 25, {Drag(6, 5, 9), Drag(7, 4, 8), Drag(3, 2, 4), Drag(5, 3, 5)});
    EXPECT_TRUE(p.Svarstext.contains("#6 + 7 · 2,5 + 3 · 2,5 · 2,5 / 2 # "));
    // The sum is 6 + 17,5 + 9,375 = 32,875. It must stand alone on its row as 32,9 before the
    // answer rounds it to 33.
    EXPECT_TRUE(p.Svarstext.contains(NyRad() + "32,9 " + NyRad()));
    EXPECT_TRUE(p.Svarstext.contains("cirka Ó33 meter"));
    EXPECT_EQ(p.Skrivrader, 4);
    EXPECT_EQ(p.SkärmFaktor, 18);
    // Nr26: s0 5, v 4, a 2, t 1,5: x 3,833333, answered 4.
    const Uppgiftsplats& q = GenereraMed(kMoment, 26, {Drag(5, 5, 9), Drag(4, 4, 8), Drag(2, 2, 4), Drag(3, 3, 5)});
    EXPECT_TRUE(q.Svarstext.contains("#x  = 3,833333# ")) << q.Svarstext.toStdString();
    EXPECT_TRUE(q.Svarstext.contains("ungefär Ó4 m/s"));
}

TEST_F(Fysik, KraftOchAcceleration) {
    // F 24, m 32, v 9: a 0,75, t 12, s 54.
    const std::vector<double> drag{Drag(24, 21, 33), Drag(32, 21, 39), Drag(9, 7, 13)};
    EXPECT_TRUE(GenereraMed(kMoment, 28, drag).Svarstext.contains("ungefär #12 sekunder"));
    const Uppgiftsplats& p = GenereraMed(kMoment, 29, drag);
    // Tested as text because the closing zero matters here; the numeric comparison in Lika would
    // accept 0,75 as well.
    EXPECT_TRUE(p.Svarstext.contains("#ungefär 0,750 m/s²"));
    EXPECT_TRUE(p.Svarstext.contains("ungefär #54 meter"));
    // The time and the distance divide by F / m written out, not by 0,750.
    EXPECT_TRUE(p.Svarstext.contains("#9 / (24 / 32) = 9 · 32 / 24 Ã 12,0# ")) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains("#s = (24 / 32) · (9 · 32 / 24)² / 2 # ")) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains("#s = 9 · 9 · 32 / (2 · 24) Ã 54# ")) << p.Svarstext.toStdString();
    // F 21, m 35, v 9: 0,6 · 15 · 15 / 2 = 67,5, answered 68.
    EXPECT_TRUE(GenereraMed(kMoment, 29, {Drag(21, 21, 33), Drag(35, 21, 39), Drag(9, 7, 13)})
                    .Svarstext.contains("ungefär #68 meter"));
}

TEST_F(Fysik, LikformigRörelseMedVisadeTal) {
    // v 17, t 0,45: 7,65 km is shown 7700 m; variant 6 answers 7700.
    const Uppgiftsplats& p = GenereraMed(kMoment, 17, {Drag(45, 41, 59), Drag(17, 11, 17), Drag(6, 1, 6)});
    EXPECT_TRUE(p.Svarstext.contains("#Ó7700 m")) << p.Svarstext.toStdString();
    // Variant 2, v 13, t 0,42: 5500 m at 3,6 m/s, 1528 s to four figures;
    // the hours divide 1530 s, the seconds to three figures, which the row
    // shows: 0,425 h, 0,43 to two figures (0,42 from the four figures).
    const Uppgiftsplats& q = GenereraMed(kMoment, 17, {Drag(42, 41, 59), Drag(13, 11, 17), Drag(2, 1, 6)});
    EXPECT_TRUE(q.Lösningstext.contains("ungefär 1528. ")) << q.Lösningstext.toStdString();
    EXPECT_TRUE(q.Lösningstext.contains("Tid i timmar #1530 / 3600# ")) << q.Lösningstext.toStdString();
    EXPECT_TRUE(q.Svarstext.contains("#Ó0,43 timmar")) << q.Svarstext.toStdString();
}

TEST_F(Fysik, DensitetRad4) {
    for (int frö = 1; frö <= 20; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 10, frö);
        // A cubic metre holds 1000000 ml and a kilogram 1000 g, which together make the factor
        // 1000 used in the check of type 10.
        EXPECT_TRUE(p.Lösningstext.contains("·1000000 / 1000 kg/m³ "));
    }
}


TEST_F(Fysik, SeriekretsenVisarSinaTal) {
    // R 220, I 0,12: 26,4 V, answered 26; 450 · 0,13 = 58,5 keeps its half: 59.
    const Uppgiftsplats& a = GenereraMed(kMoment, 6, {Drag(22, 22, 75), Drag(12, 12, 75)});
    EXPECT_TRUE(a.Uppgiftstext.contains("#220 Õ# och amperemetern visar #0,12 A.# ")) << a.Uppgiftstext.toStdString();
    EXPECT_TRUE(a.Lösningstext.contains(NyRad() + "x = 26,4 " + NyRad()));
    // The whole answer is compared, markup and closing line break included, and the solution must
    // end with exactly the same text.
    EXPECT_EQ(a.Svarstext, "ÓSvar:Ò Spänningen är #Ócirka 26 V.Ò# " + NyRad());
    EXPECT_TRUE(a.Lösningstext.endsWith(a.Svarstext));
    EXPECT_TRUE(GenereraMed(kMoment, 6, {Drag(45, 22, 75), Drag(13, 12, 75)}).Svarstext.contains("cirka 59 V"));
    // 700 · 0,65 = 455, where the half at the second figure goes up to 460.
    EXPECT_TRUE(GenereraMed(kMoment, 6, {Drag(70, 22, 75), Drag(65, 12, 75)}).Svarstext.contains("cirka 460 V"));
    // R1 22, R2 88, I 0,15: the source shows 16,5 V, so x is 0,150 and y 3,3.
    const Uppgiftsplats& b = GenereraMed(kMoment, 7, {Drag(22, 22, 75), Drag(4, 4, 10), Drag(15, 12, 75)});
    EXPECT_TRUE(b.Uppgiftstext.contains("spånningen #16,5 V # ")) << b.Uppgiftstext.toStdString();
    EXPECT_TRUE(b.Lösningstext.contains("#x = ß16,5÷110¶# ")) << b.Lösningstext.toStdString();
    EXPECT_TRUE(b.Lösningstext.contains("#x Ã 0,150# "));
    EXPECT_TRUE(b.Lösningstext.contains("#y = 0,150 · 22# " + NyRad() + "y Ã 3,3 "));
    EXPECT_TRUE(b.Svarstext.contains("cirka 3,3 V"));
    // R1 27, I 0,35: 9,45 V over R1 is answered 9,5.
    EXPECT_TRUE(GenereraMed(kMoment, 7, {Drag(27, 22, 75), Drag(5, 4, 10), Drag(35, 12, 75)})
                    .Svarstext.contains("cirka 9,5 V"));
    // The figure needs no data: the slot's parameter strings are left alone.
    Plats(1).FigurParameter = QStringLiteral("kvar");
    // Run for its effect on the slot alone; the marker set above must survive it.
    GenereraMed(kMoment, 7, {Drag(30, 22, 75), Drag(11, 4, 10), Drag(20, 12, 75)});
    EXPECT_EQ(Plats(1).FigurParameter, QStringLiteral("kvar"));
}

TEST_F(Fysik, ParallellkopplingLösesUtFörR2) {
    // No draws are listed, and the texts expected below are fixed. In the formula ß opens a
    // fraction, ÷ parts numerator from denominator and ¶ closes it.
    const Uppgiftsplats& p = GenereraMed(kMoment, 8, {});
    const QString svar = "ÓSvar: #R2 = ßR1·R3÷R3 - R1¶ # Ò" + NyRad();
    EXPECT_EQ(p.Svarstext, svar);
    EXPECT_TRUE(p.Lösningstext.endsWith("#R2 = ßR1·R3÷R3 - R1¶ # " + NyRad() + svar));
    EXPECT_TRUE(p.Uppgiftstext.endsWith("Lös ut R2 ur denna formel. "));
    EXPECT_EQ(p.Skrivrader, 6);
    EXPECT_EQ(p.SkärmFaktor, 17);
    // The answer by substitution: R1 2, R3 6 give R2 = 2·6/(6 - 2) = 3, and
    // 1/2 = 1/3 + 1/6.
    const Q R1(2), R3(6), R2 = R1 * R3 / (R3 - R1);
    EXPECT_EQ(R2, Q(3));
    EXPECT_EQ(Q(1) / R1, Q(1) / R2 + Q(1) / R3);
    // The answer closes the bold it opens.
    EXPECT_EQ(p.Svarstext.count(QChar(0xD3)), p.Svarstext.count(QChar(0xD2)));
}

TEST_F(Fysik, NewtonOchKulanPåBordet) {
    // The second draw picks the unit: 0 reads the first as whole grams, 1 reads it as tenths of a
    // kilogram, so 19 becomes 1,9 kg.
    const Uppgiftsplats& g = GenereraMed(kMoment, 11, {Drag(11, 11, 19), Drag(0, 0, 1)});
    EXPECT_TRUE(g.Uppgiftstext.contains("väger #11 g ?# "));
    EXPECT_TRUE(g.Svarstext.contains("ungefär #0,11 N.# "));
    const Uppgiftsplats& kg = GenereraMed(kMoment, 11, {Drag(19, 11, 19), Drag(1, 0, 1)});
    EXPECT_TRUE(kg.Uppgiftstext.contains("väger #1,9 kg ?# "));
    EXPECT_TRUE(kg.Svarstext.contains("ungefär #19 N.# "));
    EXPECT_FALSE(kg.HarFigur);
    // The ball of 3,1 kg: the answer figure reads "31,0"; no short answer.
    const Uppgiftsplats& k = GenereraMed(kMoment, 12, {Drag(31, 31, 47)});
    EXPECT_TRUE(k.Uppgiftstext.contains("Kulan väger 3,1 kg. "));
    EXPECT_EQ(k.FigurParameterSvar, QStringLiteral("31,0"));
    EXPECT_TRUE(k.Svarstext.isEmpty());
    EXPECT_TRUE(k.HarFigur && k.HarSvarsfigur);
    EXPECT_EQ(GenereraMed(kMoment, 12, {Drag(47, 31, 47)}).FigurParameterSvar, QStringLiteral("47,0"));
}

TEST_F(Fysik, SaknadKraftOchJämvikt) {
    // R 9,7, A 37, k 84, r -25, w 2: K 8,148 written 8,15; the figure shows K2.
    const Uppgiftsplats& p =
        GenereraMed(kMoment, 15, {Drag(97, 80, 120), Drag(37, 12, 60), Drag(84, 70, 110), Drag(-25, -70, 70), Drag(2, 1, 2)});
    // The parameters are R, K, A, r and w joined by £. The draw k is not among them; it goes in as
    // a percentage of R: 9,7 · 0,84 = 8,148, written 8,15.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("9,7£8,15£37£-25£2"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_TRUE(p.Lösningstext.startsWith("K1 skall starta i B"));
    EXPECT_TRUE(p.Svarstext.isEmpty());
    const Uppgiftsplats& q =
        GenereraMed(kMoment, 16, {Drag(80, 70, 90), Drag(12, 12, 60), Drag(110, 70, 110), Drag(70, -70, 70)});
    // Here K is 8 · 1,10 = 8,8, and a whole number is written without decimals. Type 16 has no
    // fifth parameter.
    EXPECT_EQ(q.FigurParameter, QString::fromUtf8("8£8,8£12£70"));
    EXPECT_TRUE(q.Svarstext.isEmpty());
    EXPECT_TRUE(q.HarFigur && q.HarSvarsfigur);
}

TEST_F(Fysik, LjusBortomDeErbjudnaTalen) {
    // The header pass of the offered types never reaches 30; asking for it does.
    Plats(1).FigurParameterSvar = QStringLiteral("kvar");
    const Uppgiftsplats& p = GenereraMed(kMoment, 30, {});
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("Vad är ljus? - Reflexion  "));
    EXPECT_EQ(p.Uppgiftstext, NyRad());
    EXPECT_EQ(p.Lösningstext, NyRad());
    EXPECT_TRUE(p.Svarstext.isEmpty());
    // Empty although the marker was set before the run, so the slot has been cleared and shows
    // nothing left over from an earlier exercise.
    EXPECT_TRUE(p.FigurParameterSvar.isEmpty());
    EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
    EXPECT_EQ(Momentgeneratorn(kMoment)->ExtraNummer(), (std::vector<int>{30, 31}));
}

TEST_F(Fysik, KulanPåLutandePlanet) {
    const Uppgiftsplats& a = GenereraMed(kMoment, 31, {Drag(31, 31, 40), Drag(30, 30, 70)});
    EXPECT_TRUE(a.Uppgiftstext.contains("väger 3,1 kg. "));
    EXPECT_TRUE(a.Uppgiftstext.endsWith("Höjd = 30" + NyRad() + "Tyngd = 31 N" + NyRad()));
    // 31 · 30 / √(30² + 100²) = 930 / 104,4, about 8,9, shown as 9.
    EXPECT_TRUE(a.Lösningstext.contains("#ungefär 9 N#. "));
    EXPECT_TRUE(a.Svarstext.isEmpty());
    const Uppgiftsplats& b = GenereraMed(kMoment, 31, {Drag(40, 31, 40), Drag(70, 30, 70)});
    EXPECT_TRUE(b.Uppgiftstext.contains("väger 4,0 kg. "));
    // The other end of both ranges: 40 · 70 / √(70² + 100²) = 2800 / 122,07, about 22,9, shown as
    // 23.
    EXPECT_TRUE(b.Lösningstext.contains("#ungefär 23 N#. "));
    EXPECT_EQ(b.FigurParameter, QString::fromUtf8("40£70"));
}

}  // namespace
}  // namespace zok::test::fysik
