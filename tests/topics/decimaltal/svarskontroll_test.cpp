// Every computing type's answer recomputed exactly from the numbers its
// question shows (or, for the grid types, its figure data): decimals are
// read as fractions of whole numbers, the result worked out here and its
// expected text compared with the short answer, character for character,
// so a binary residue ("9399,999", "0,05800001") or a point fails. The
// worked solution's own result must agree with the answer.

#include "decimaltal_fixtur.h"

#include <functional>
#include <map>

namespace zok::test {
namespace {

// Seeds 1 to 300 are run for each type, and the trace in the parameterised test names the seed, so
// a failing question can be drawn again.
constexpr int kFrön = 300;

// The inner group does not capture, so each D adds exactly one group and two of them in a pattern
// are groups 1 and 2. It accepts a whole number too, but no sign and no point.
const char* const D = "([0-9]+(?:,[0-9]+)?)";   // a decimal with a comma

// Both surroundings go into the pattern unescaped, so a caller can use pattern syntax in them and
// has to escape any character that is meant literally.
QString M(const char* före, const char* efter = "") { return QString::fromUtf8(före) + D + QString::fromUtf8(efter); }

// Index 1 is the first capture group. When the list is too short for the group the result is a
// null string, so a text that does not fit shows up as a failed comparison instead of an index
// error.
QString Tal(const QString& text, const QString& mönster, int grupp = 1) {
    const QStringList c = Fånga(text, mönster.toUtf8().constData());
    return c.size() > grupp ? c[grupp] : QString();
}
DecKvot B(const QString& text, const QString& mönster, int grupp = 1) { return DecimalUrText(Tal(text, mönster, grupp)); }

// The bold number after "Svar".
QString Svarstal(const Uppgiftsplats& p, const char* före) { return Tal(p.Svarstext, M(före, "Ò")); }

// The result of a question "x op y" shown between the given texts.
using Kontroll = std::function<void(const Uppgiftsplats&)>;

// Compared as UTF-8 text, not as values, so "0,5" and "0,50" differ; the message carries the whole
// question and answer because the two short strings alone would not show which numbers were drawn.
void Lika(const QString& faktiskt, const QString& väntat, const Uppgiftsplats& p) {
    EXPECT_EQ(faktiskt.toStdString(), väntat.toStdString())
        << "fråga «" << p.Uppgiftstext.toStdString() << "» svar «" << p.Svarstext.toStdString() << "»";
}

// Two operands in "#a op b#" and the answer after "ÓSvar: ".
Kontroll Tvåtal(const char* op, std::function<DecKvot(DecKvot, DecKvot)> f, int minst = 0, const char* före = "#") {
    // The copy takes only the pointers op and före, so they must be string literals or otherwise
    // outlive the table that stores the check; f is copied whole.
    return [=](const Uppgiftsplats& p) {
        // op is spliced in as a pattern, which is why the plus is passed as an escaped "\\+". The
        // blank on each side of it is optional.
        const QStringList c =
            Fånga(p.Uppgiftstext, (QString::fromUtf8(före) + D + " ?" + op + " ?" + D).toUtf8().constData());
        // An answer worded "Produkten är" opens its bold run at the number, the others open it
        // before "Svar", so the anchor is chosen from the answer itself.
        const char* svar = p.Svarstext.contains(QString::fromUtf8("Produkten är")) ? "är Ó" : "ÓSvar: ";
        Lika(Svarstal(p, svar), DecimalText(f(DecimalUrText(c[1]), DecimalUrText(c[2])), minst), p);
    };
}

DecKvot Plus(DecKvot a, DecKvot b) { return a + b; }
DecKvot Minus(DecKvot a, DecKvot b) { return a - b; }
DecKvot Gånger(DecKvot a, DecKvot b) { return a * b; }
DecKvot Delat(DecKvot a, DecKvot b) { return a / b; }

// The terms of a written set-up "#a + b + c#" and its answer.
Kontroll Uppställning(const char* op, int minst) {
    return [=](const Uppgiftsplats& p) {
        const QString uttryck = Tal(p.Uppgiftstext, "räknare #([^#]+)#");
        // Here op is plain text for split, not a pattern, so the plus is given without a
        // backslash.
        const QStringList termer = uttryck.split(QString(" ") + op + " ");
        DecKvot r = DecimalUrText(termer[0]);
        // Folded from the left with the first term as the start: 9 - 2,5 - 1 becomes 6,5 and then
        // 5,5.
        for (int i = 1; i < termer.size(); ++i) r = op[0] == '+' ? r + DecimalUrText(termer[i]) : r - DecimalUrText(termer[i]);
        Lika(Svarstal(p, "blir #Ó"), DecimalText(r, minst), p);
        // The figure data holds the question's numbers in its order.
        EXPECT_EQ(p.FigurParameterSvar, termer.join(QChar(0xA3)));
    };
}

// Short division: the dividend and divisor shown or in the figure data.
Kontroll Kortdivision(bool frånFigur) {
    return [=](const Uppgiftsplats& p) {
        const QStringList f = p.FigurParameterSvar.split(QChar(0xA3));
        // The assertion leaves only this lambda; the HasFailure test in the seed loop is what
        // stops the remaining seeds.
        ASSERT_EQ(f.size(), 4);
        // Dividend and quotient are stored as whole numbers scaled by the same power of ten, k
        // being the number of decimals, while the divisor is unscaled. 84, 4, 21 and 1 stand for
        // 8,4 / 4 = 2,1.
        const long long N = f[0].toLongLong(), d = f[1].toLongLong(), q = f[2].toLongLong();
        const int k = f[3].toInt();
        EXPECT_EQ(q * d, N);
        DecKvot tiok(1);
        for (int i = 0; i < k; ++i) tiok = tiok * DecKvot(10);
        DecKvot dividend = DecKvot(N) / tiok;
        // One form shows the numbers in its text, which must then agree with the figure data; the
        // other is checked by its two figure strings being equal.
        if (!frånFigur) {
            const QStringList c = Fånga(p.Uppgiftstext, (QString("talet #") + D + "# med ([0-9]) ").toUtf8().constData());
            EXPECT_TRUE(DecimalUrText(c[1]) == dividend);
            EXPECT_EQ(c[2].toLongLong(), d);
        } else {
            EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
        }
        // Both sides are scaled by 10^k, so this says that the real quotient is at least 1: 21
        // against 10 for 2,1.
        EXPECT_GE(q, tiok.t) << "kvoten under 1";
        Lika(Svarstal(p, "Kvoten #blir Ó"), DecimalText(dividend / DecKvot(d)), p);
    };
}

// Keyed by type number. The static local is built on the first call, so the table is ready
// whenever Typer is asked for the test parameters.
const std::map<int, Kontroll>& Kontroller() {
    static const std::map<int, Kontroll> k = {
        {1, [](const Uppgiftsplats& p) {
             const DecKvot d = B(p.Uppgiftstext, M("talet ", " som"));
             const QStringList c = Fånga(p.Svarstext, "Óß([0-9]+)÷([0-9]+)¶Ò");
             EXPECT_TRUE(DecKvot(c[1].toLongLong(), c[2].toLongLong()) == d);
             // Relies on DecKvot reducing when constructed: 6/10 would hold 5 as its denominator,
             // not the 10 shown, and fail.
             EXPECT_EQ(DecKvot(c[1].toLongLong(), c[2].toLongLong()).n, c[2].toLongLong()) << "ej förkortat";
         }},
        {2, [](const Uppgiftsplats& p) {
             const QStringList c = Fånga(p.Uppgiftstext, "#ß([0-9]+)÷([0-9]+)¶#");
             Lika(Tal(p.Svarstext, M("= Ó", "Ò")), DecimalText(DecKvot(c[1].toLongLong(), c[2].toLongLong())), p);
         }},
        {11, [](const Uppgiftsplats& p) {
             const QStringList c = Fånga(p.Uppgiftstext, "#([0-9])ß([0-9]+)÷([0-9]+)¶#");
             // The mixed number is its whole part plus the fraction: 3 and 7/100 is 3,07.
             const DecKvot v = DecKvot(c[1].toLongLong()) + DecKvot(c[2].toLongLong(), c[3].toLongLong());
             Lika(Tal(p.Svarstext, M("= Ó", "Ò")), DecimalText(v), p);
             // Not reduced: the decimals follow the denominator.
             EXPECT_EQ(Tal(p.Svarstext, M("= Ó", "Ò")).section(u',', 1).size(), c[3].size() - 1);
         }},
        {12, [](const Uppgiftsplats& p) {
             const DecKvot d = B(p.Uppgiftstext, M("talet ", " som"));
             const QStringList c = Fånga(p.Svarstext, "#([0-9])ß([0-9]+)÷([0-9]+)¶");
             const DecKvot f(c[2].toLongLong(), c[3].toLongLong());
             EXPECT_TRUE(DecKvot(c[1].toLongLong()) + f == d);
             EXPECT_EQ(f.n, c[3].toLongLong()) << "ej förkortat";
         }},
        {13, Tvåtal("\\+", Plus, 1)},
        {17, Tvåtal("-", Minus, 1)},
        {18, Tvåtal("-", Minus)},
        {15, Uppställning("+", 0)},
        {16, Uppställning("+", 0)},
        {19, Uppställning("-", 0)},
        {20, Uppställning("-", 3)},
        {21, Tvåtal("·", Gånger)},
        {22, Tvåtal("·", Gånger, 0, "Multiplicera ")},
        {23, Tvåtal("·", Gånger, 0, "Multiplicera ")},
        {24, Tvåtal("·", Gånger, 0, "Beräkna  ")},
        {25, Tvåtal("·", Gånger, 0, "Beräkna  ")},
        {26, Tvåtal("·", Gånger, 0, "produkten  ")},
        {27, Tvåtal("·", Gånger)},
        {28, Tvåtal("/", Delat)},
        {29, Tvåtal("/", Delat)},
        {30, [](const Uppgiftsplats& p) {
             const QStringList c = Fånga(p.Uppgiftstext, (QString("ß") + D + "÷" + D + "¶").toUtf8().constData());
             Lika(Svarstal(p, "ÓSvar: "), DecimalText(DecimalUrText(c[1]) / DecimalUrText(c[2])), p);
         }},
        {31, [](const Uppgiftsplats& p) {
             const QStringList c = Fånga(p.Uppgiftstext, (QString("ß") + D + "÷" + D + "¶").toUtf8().constData());
             Lika(Svarstal(p, "ÓSvar: "), DecimalText(DecimalUrText(c[1]) / DecimalUrText(c[2])), p);
         }},
        {32, Kortdivision(true)},
        {33, Kortdivision(false)},
        {34, Kortdivision(true)},
        {35, Kortdivision(false)},
        {36, Kortdivision(true)},
        {37, Kortdivision(false)},
        {38, [](const Uppgiftsplats& p) {
             const QStringList c = Fånga(p.Uppgiftstext, (QString("#") + D + " / " + D + "#").toUtf8().constData());
             // Computed once and held against both texts, since the loop's test that the solution
             // contains the answer leaves out type 38.
             const QString v = DecimalText(DecimalUrText(c[1]) / DecimalUrText(c[2]));
             Lika(Svarstal(p, "ÓSvar: "), v, p);
             Lika(Tal(p.Lösningstext, M("ÓSvar: ", "Ò")), v, p);
         }},
        {39, [](const Uppgiftsplats& p) {
             const QStringList c =
                 Fånga(p.Uppgiftstext, (QString("#ß([0-9]+)÷") + D + "¶ = ß\\?÷([0-9])¶#").toUtf8().constData());
             // The unknown numerator is the known quotient times the other denominator: 6/1,5 =
             // ?/4 gives 4 · 4 = 16.
             Lika(Svarstal(p, "vara Ó"),
                  DecimalText(DecimalUrText(c[1]) / DecimalUrText(c[2]) * DecKvot(c[3].toLongLong())), p);
         }},
        {40, [](const Uppgiftsplats& p) {
             const QStringList c = Fånga(p.Uppgiftstext, (QString("#ß") + D + "÷" + D + "¶").toUtf8().constData());
             Lika(Svarstal(p, "blir Ó"), DecimalText(DecimalUrText(c[1]) / DecimalUrText(c[2])), p);
         }},
    };
    return k;
}

class DecimaltalSvar : public DecimaltalTest, public ::testing::WithParamInterface<int> {};

TEST_P(DecimaltalSvar, SvaretRäknasOmExaktUrFrågansTal) {
    const int typ = GetParam();
    const Kontroll& kontroll = Kontroller().at(typ);
    for (int frö = 1; frö <= kFrön; ++frö) {
        SCOPED_TRACE("typ " + std::to_string(typ) + " frö " + std::to_string(frö));
        const Uppgiftsplats& p = GenereraMedFrö(kDecimaltal, typ, frö);
        kontroll(p);
        // The short answer stands in the worked solution (32 to 37: the figure is the solution).
        if (typ != 38) { EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext.trimmed())); }
        // Requires a digit on both sides of the point, so a full stop that ends a sentence passes.
        EXPECT_FALSE(p.Svarstext.contains(QRegularExpression("[0-9]\\.[0-9]")));
        // Stops at the first failing seed, whether the failure was fatal or not.
        if (HasFailure()) return;
    }
}

std::vector<int> Typer() {
    std::vector<int> t;
    // The parameters come from the table's own keys, so a new row is tested without further
    // registration and the lookup with at cannot miss.
    for (const auto& [typ, k] : Kontroller()) t.push_back(typ);
    return t;
}

INSTANTIATE_TEST_SUITE_P(Decimaltal, DecimaltalSvar, ::testing::ValuesIn(Typer()));

// The worked solutions' last fraction is the answer.
TEST_F(DecimaltalTest, LösningensSistaBråkÄrSvaret) {
    for (int typ : {13, 17, 18, 27, 29, 30, 31}) {
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kDecimaltal, typ, frö);
            // Only fractions with a plain number above and below the line match; one holding an
            // expression such as 3 · 4 is passed over.
            const QRegularExpression bråk(QString::fromUtf8("ß") + D + QString::fromUtf8("÷") + D + QString::fromUtf8("¶"));
            DecKvot sista;
            auto it = bråk.globalMatch(p.Lösningstext);
            while (it.hasNext()) {
                const auto m = it.next();
                // Overwritten for each match, so after the loop it holds the value of the last
                // fraction in the text.
                sista = DecimalUrText(m.captured(1)) / DecimalUrText(m.captured(2));
            }
            const QString svar = Tal(p.Svarstext, M("ÓSvar: ", "Ò"));
            ASSERT_EQ(DecimalText(sista).toStdString(), svar.toStdString()) << typ << " «" << p.Lösningstext.toStdString() << "»";
        }
    }
}

}  // namespace
}  // namespace zok::test
