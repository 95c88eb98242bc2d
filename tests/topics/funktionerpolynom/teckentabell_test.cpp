// Topic 23's sign studies (62-71): the sign tables' two layouts, answer
// checks that recompute the derivative, its roots, the test-point values,
// arrows and kinds from the question, and the worked cases.

#include "funktioner_fixtur.h"
#include "polynomlasare.h"

#include "topics/funktionerpolynom/teckentabell.h"

#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"


#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

namespace zok::test::funktioner {
namespace {

using FunktionerTecken = Funktioner;
using funktionerpolynom::kNer;
using funktionerpolynom::kPlant;
using funktionerpolynom::kUpp;

// The cells of a table row that starts with the label (marks and label
// dropped, split at blanks).
QStringList Rad(const QString& text, const QString& etikett) {
    // Walks the text line by line, and the first row with the label wins. Runs of padding
    // disappear in the split, so the result holds bare cells and says nothing about column
    // spacing.
    for (QString r : text.split(u'\n')) {
        // The label must stand right after the opening #, so a sentence that mentions it further
        // in is not taken for the row.
        if (!r.startsWith(Txt("#", etikett))) continue;
        r = r.mid(etikett.size() + 1);
        r.remove(u'#').remove(QChar(0xD3)).remove(QChar(0xD2));
        return r.split(u' ', Qt::SkipEmptyParts);
    }
    // ADD_FAILURE does not stop the test. The empty list sent back is what makes a caller's size
    // check or list comparison fail in turn.
    ADD_FAILURE() << "ingen rad " << etikett.toStdString() << " i " << text.toStdString();
    return {};
}

// Zero gets the flat arrow, so the same rule serves both test columns and stationary columns.
QChar PilFör(long long v) { return QChar(v > 0 ? kUpp : v < 0 ? kNer : kPlant); }

// The kind of a stationary point from the signs on its two sides.
const char* Slag(long long vänster, long long höger) {
    // Only a strict change of sign gives max or min. Equal signs, and a zero on either side, fall
    // through to the terrace.
    if (vänster > 0 && höger < 0) return "max";
    if (vänster < 0 && höger > 0) return "min";
    return "terrass";
}

// The arrows of a table agree with the signs of its derivative row, and
// the kinds named in the answer, in order, follow the sign changes.
void KontrolleraTabell(const QString& svar, const QString& dEtikett, const QString& pEtikett,
                       const std::vector<long long>& derivata, const std::string& vem) {
    // Reads both rows back from the answer and holds them against derivata, which the caller
    // computes from the question. An ASSERT here leaves only this helper; the calling loop carries
    // on with its next seed.
    const QStringList d = Rad(svar, dEtikett), p = Rad(svar, pEtikett);
    // The sizes must agree before the loop, since i indexes d, p and derivata alike.
    ASSERT_EQ(d.size(), static_cast<qsizetype>(derivata.size())) << vem;
    ASSERT_EQ(p.size(), d.size()) << vem;
    for (qsizetype i = 0; i < d.size(); ++i) {
        EXPECT_EQ(H(d[i]), derivata[static_cast<std::size_t>(i)]) << vem << " kolumn " << i;
        EXPECT_EQ(p[i], QString(PilFör(derivata[static_cast<std::size_t>(i)]))) << vem << " kolumn " << i;
    }
    // Kinds named after the table, in order of appearance.
    QString mening = svar.mid(svar.indexOf(Txt("#", pEtikett)));
    // Continues from the line break that ends the arrow row, so the search for kinds sees only the
    // sentences below the table.
    mening = mening.mid(mening.indexOf(u'\n'));
    // The match is case sensitive. Lower-case words such as maxvärde, maximipunkt or terrasspunkt
    // leave their kind in group 1, while a capitalised Max or Min matches through the bare
    // alternatives and leaves group 1 empty.
    const QRegularExpression ord(QStringLiteral("(max|min|terrass)(?:värde|imipunkt|punkt)|Max|Min"));
    std::vector<std::string> fått;
    for (auto it = ord.globalMatch(mening); it.hasNext();) {
        const auto m = it.next();
        // An empty group 1 means a bare Max or Min, which is lowered so that it compares equal to
        // the strings from Slag.
        fått.push_back((m.captured(1).isEmpty() ? m.captured(0).toLower() : m.captured(1)).toStdString());
    }
    std::vector<std::string> väntat;
    // Stationary columns sit at odd indices with a test column on both sides. For {5, 0, -3} the
    // one step is Slag(5, -3), max; five columns give two kinds and seven give three.
    for (std::size_t i = 1; i + 1 < derivata.size(); i += 2) väntat.push_back(Slag(derivata[i - 1], derivata[i + 1]));
    // Comparing whole lists fixes number and order too: a kind mentioned once too often after the
    // table fails just like a wrong one.
    EXPECT_EQ(fått, väntat) << vem << " " << mening.toStdString();
}

// 65-67: the table's x row, derivative row and arrows from the question's
// given values, the kinds from their signs.
TEST_F(FunktionerTecken, GivnaDerivatorGerPilarOchTyper) {
    for (int typ = 65; typ <= 67; ++typ) {
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            // Starts at the prime sign, so the pattern fits whichever function letter the question
            // uses.
            const QRegularExpression re(QStringLiteral("'\\((-?\\d+)\\) = (-?\\d+)"));
            std::vector<std::pair<long long, long long>> givna;
            for (auto it = re.globalMatch(u.Uppgiftstext); it.hasNext();) {
                const auto m = it.next();
                givna.emplace_back(H(m.captured(1)), H(m.captured(2)));
            }
            std::vector<long long> xs, ds;
            // The full stop before the closing # is part of the pattern: it picks out stationary
            // points written as #x = 3.#, not other mentions of x.
            const QRegularExpression extrem(QStringLiteral("#x = (-?\\d+)\\.#"));
            std::vector<long long> stationära;
            for (auto it = extrem.globalMatch(u.Uppgiftstext); it.hasNext();) stationära.push_back(H(it.next().captured(1)));
            if (typ == 65) {
                ASSERT_EQ(givna.size(), 2u) << vem;
                // The stationary point goes between the two given points with derivative 0, for
                // instance x 1, 3, 6 with 5, 0, -3. at(0) throws if the question named no such
                // point.
                xs = {givna[0].first, stationära.at(0), givna[1].first};
                ds = {givna[0].second, 0, givna[1].second};
            } else {
                ASSERT_EQ(givna.size(), 3u) << vem;
                ASSERT_EQ(stationära.size(), 2u) << vem;
                // With two stationary points the order is given, stationary, given, stationary,
                // given, which puts the zeros at the odd indices KontrolleraTabell relies on.
                xs = {givna[0].first, stationära[0], givna[1].first, stationära[1], givna[2].first};
                ds = {givna[0].second, 0, givna[1].second, 0, givna[2].second};
            }
            // Strictly rising x means that each given derivative really lies on the side of the
            // stationary point where its sign is used.
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) EXPECT_LT(xs[i], xs[i + 1]) << vem;
            const QStringList x = Rad(u.Svarstext, QStringLiteral("x:"));
            ASSERT_EQ(x.size(), static_cast<qsizetype>(xs.size())) << vem;
            for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(H(x[static_cast<qsizetype>(i)]), xs[i]) << vem;
            KontrolleraTabell(u.Svarstext, QStringLiteral("f '(x):"), QStringLiteral("Lutn:"), ds, vem);
        }
    }
}

// f '(t) of a polynomial text, exactly.
Bråktal Derivatan(const std::vector<Bråktal>& c, Bråktal t) {
    // p holds t to the power i - 1 when term i is added, and c[i] is the coefficient of x to the
    // power i; the constant c[0] is skipped. With c = {5, -12, 2} and t = 2 the sum is -12 + 2·2·2
    // = -4.
    Bråktal v = B(0), p = B(1);
    for (std::size_t i = 1; i < c.size(); ++i) {
        v = v + B(static_cast<long long>(i)) * c[i] * p;
        p = p * t;
    }
    return v;
}

// 68-70: the derivative row is the derivative of the question's function,
// the roots make it zero, the test values are f '(t), the arrows and kinds
// follow their signs.
TEST_F(FunktionerTecken, TeckenstudiumAvFrågansFunktion) {
    for (int typ = 68; typ <= 70; ++typ) {
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList q = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = (.*?)# ");
            const std::vector<Bråktal> c = Koefficienter(q[2], u'x', 3);
            // The texts write f with a blank before the prime, "f '(x)", but the other letters
            // without one, "g'(x)".
            const QString D = q[1] == u"f" ? QStringLiteral("f ") : q[1];
            // The byte array made by toUtf8 lives until the end of the whole expression, so the
            // pointer stays valid throughout the call.
            const QString rad = Fånga(u.Lösningstext, (D + "'\\(x\\) = (.*?)# ").toUtf8().constData())[1];
            // Two polynomials of degree two or lower that agree at three points are the same, so
            // five points settle the written derivative without comparing its text.
            for (int t = -2; t <= 2; ++t) EXPECT_EQ(*PVärde(rad, u'x', B(t)), Derivatan(c, B(t))) << vem;
            if (typ == 68) {
                // Type 68 answers with a sentence instead of a table, so it is checked here on its
                // own and leaves the loop body before the table part.
                const long long x0 = H(Fånga(u.Svarstext, "#Ó x = (-?\\d+)Ò#")[1]);
                EXPECT_EQ(Derivatan(c, B(x0)), B(0)) << vem;
                // Groups 1 to 3 are the point, value and sign word to the left of the root, groups
                // 4 to 6 the same to the right.
                const QStringList v = Fånga(u.Lösningstext, "'\\((-?\\d+)\\) = (-?\\d+) \\((neg|pos).*'\\((-?\\d+)\\) = "
                                                            "(-?\\d+) \\((neg|pos)");
                EXPECT_EQ(H(v[1]), x0 - 1) << vem;
                EXPECT_EQ(H(v[4]), x0 + 1) << vem;
                EXPECT_EQ(B(H(v[2])), Derivatan(c, B(x0 - 1))) << vem;
                EXPECT_EQ(B(H(v[5])), Derivatan(c, B(x0 + 1))) << vem;
                EXPECT_EQ(v[3] == u"neg", H(v[2]) < 0) << vem;
                // Plus followed by minus is a maximum; any other pair makes the next line expect
                // Minimipunkt.
                const bool max = H(v[2]) > 0 && H(v[5]) < 0;
                EXPECT_TRUE(u.Svarstext.contains(max ? QStringLiteral("Maximipunkt") : QStringLiteral("Minimipunkt"))) << vem;
                continue;
            }
            const QStringList x = Rad(u.Svarstext, QStringLiteral("x:"));
            std::vector<long long> ds;
            for (const QString& t : x) {
                // The x values come from the answer but the derivative from the question, so a
                // table may choose its own test points as long as its values are right for them.
                const Bråktal v = Derivatan(c, B(H(t)));
                // A denominator of 1 is required before the numerator alone is used as the whole
                // value.
                ASSERT_EQ(v.n, 1) << vem;
                ds.push_back(v.t);
            }
            // The stationary columns are the roots.
            for (std::size_t i = 1; i < ds.size(); i += 2) EXPECT_EQ(ds[i], 0) << vem << " kolumn " << i;
            KontrolleraTabell(u.Svarstext, QStringLiteral("f '(x):"), QStringLiteral("Lutn:"), ds, vem);
        }
    }
}

// 71: the roots, the rounded test values, arrows, kinds and the points
// with the rounded values of the function at the outer roots.
TEST_F(FunktionerTecken, FjärdegradarensTeckenstudium) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(71, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const QStringList q = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = (.*?)# ");
        const std::vector<Bråktal> c = Koefficienter(q[2], u'x', 4);
        ASSERT_EQ(c.size(), 5u) << vem;
        // The measured layout labels its derivative row without "(x):", and the place of the blank
        // depends on the letter.
        const QString märke = q[1] == u"f" ? QStringLiteral("f '") : Txt(q[1], "' ");
        const QStringList x = Rad(u.Svarstext, QStringLiteral("x "));
        // Three roots and a test point on both sides of each make seven columns.
        ASSERT_EQ(x.size(), 7) << vem;
        std::vector<long long> ds;
        for (const QString& t : x) {
            const Bråktal v = Derivatan(c, B(H(t)));
            // llround rounds to the nearest whole number with halves away from zero, so -14,4 is
            // expected as -14 and 4,8 as 5. The arrows are then judged from these rounded values.
            ds.push_back(std::llround(static_cast<double>(v.t) / static_cast<double>(v.n)));
        }
        for (int i : {1, 3, 5}) EXPECT_EQ(ds[static_cast<std::size_t>(i)], 0) << vem;
        KontrolleraTabell(u.Svarstext, märke, QStringLiteral("lut"), ds, vem);
        // The outer points with f rounded to whole numbers.
        const QRegularExpression punkt(QStringLiteral("\\((-?\\d+)[;,](-?\\d+)\\)"));
        int n = 0;
        for (auto it = punkt.globalMatch(u.Svarstext.mid(u.Svarstext.indexOf(QStringLiteral("ÓSvar")))); it.hasNext();) {
            const auto m = it.next();
            // The value is computed exactly from the question's expression and rounded only in the
            // comparison: -9,45 at x = -3 is expected as -9.
            const Bråktal y = *PVärde(q[2], u'x', B(H(m.captured(1))));
            EXPECT_EQ(H(m.captured(2)), std::llround(static_cast<double>(y.t) / static_cast<double>(y.n))) << vem;
            ++n;
        }
        // Without the count, an answer whose points did not match the pattern would pass with
        // nothing compared.
        EXPECT_EQ(n, 3) << vem;
        EXPECT_FALSE(u.HarFigur) << vem;
        EXPECT_FALSE(u.HarSvarsfigur) << vem;
    }
}

// 62-64: the kind follows the conditions.
TEST_F(FunktionerTecken, StationäraPunkterUrVillkoren) {
    for (int typ = 63; typ <= 64; ++typ) {
        for (int frö = 1; frö <= 30; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            // Groups 1 and 3 are the inequality signs to the left and right of the point; groups 2
            // and 4 are its x, a single digit.
            const QStringList c = Fånga(u.Uppgiftstext, "'\\(x\\) ([<>]) 0# för #x < (\\d).*'\\(x\\) ([<>]) 0# för #x > (\\d)");
            // Only the signs matter, so 1 and -1 stand in for the unknown derivatives: > and then
            // < gives Slag(1, -1), max.
            const char* slag = Slag(c[1] == u">" ? 1 : -1, c[3] == u">" ? 1 : -1);
            // Wrapping slag in std::string compares the characters; == on two const char* would
            // compare addresses.
            const QString väntat = std::string(slag) == "max"   ? QStringLiteral("maximipunkt")
                                   : std::string(slag) == "min" ? QStringLiteral("minimipunkt")
                                                                : QStringLiteral("terrassvärde");
            EXPECT_TRUE(u.Svarstext.contains(väntat)) << typ << " " << frö;
            EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << typ << " " << frö;
        }
    }
}

// The estimated layout: the Part's table of 65 (x 1, 3, 6; values 5, 0, -3).
TEST_F(FunktionerTecken, UppskattadTabell) {
    // f; a 3, d1 2, d2 3, k1 5, k2 3, maximum
    const Uppgiftsplats& u = Generera(65, {Drag('f', 'f', 'h'), Drag(3, 2, 7), Drag(2, 1, 4), Drag(3, 1, 4),
                                           Drag(5, 1, 9), Drag(3, 1, 9), Drag(1, 1, 2)});
    // Seven blanks before the two characters of -3 take the same width as eight before one digit,
    // which keeps the last digits of a column in line.
    const QString b8(8, u' '), b7(7, u' '), b6(6, u' '), b30(30, u' ');
    // The table is spelled out in full because Rad throws the blanks away, so the other checks
    // cannot notice a shifted column.
    const QString T = Txt("#x:      ", b8, "1", b8, "3", b8, "6", b30, "# ", NyRad(), "#f '(x):", b8, "5", b8, "0", b7,
                          "-3", b30, "# ", NyRad(), "#Lutn:  ", b6, QChar(kUpp), b6, QChar(kPlant), b6, QChar(kNer), b30,
                          "# ", NyRad(), "#", QString(60, u' '), "# ", NyRad());
    EXPECT_EQ(u.Svarstext, Txt(T, "Funktionen har ett ÓmaxvärdeÒ. ", NyRad()));
    // The given points are 3 - 2 = 1 and 3 + 3 = 6, with k1 as the slope on the left and -k2 on
    // the right, as a maximum needs.
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("när #x = 3.# För funktionen gäller #f '(1) = 5# och #f '(6) = -3.# ")));
}

// The measured layout: a one-digit cell centred between equal runs of
// blanks, the stationary columns bold in the number rows only, the
// derivative row marked "f '" or "g' ".
TEST_F(FunktionerTecken, MättTabell) {
    InspelningsYta yta;
    MedUt ut(yta);
    // The same columns as the worked case of 71 in Fall: roots -3, 0 and 2, with whole-number test
    // points around them.
    const std::array<QString, 7> x{"-4", "-3", "-2", "0", "1", "2", "3"};
    const std::array<QString, 7> d{"-14", "0", "5", "0", "-2", "0", "11"};
    const std::array<QString, 7> p{QString(QChar(kNer)), QString(QChar(kPlant)), QString(QChar(kUpp)),
                                   QString(QChar(kPlant)), QString(QChar(kNer)), QString(QChar(kPlant)),
                                   QString(QChar(kUpp))};
    for (const char* L : {"f", "g"}) {
        const QString t = funktionerpolynom::MättTeckentabell(x, d, p, QString::fromLatin1(L));
        const QStringList rader = t.split(u'\n');
        // Five line breaks give six pieces. The assertion comes before the rows are indexed.
        ASSERT_EQ(rader.size(), 6);
        EXPECT_EQ(rader[0], QStringLiteral("#------------------------------------------#  "));
        // Both labels fill four characters after the #, so the cells can start at the same place
        // for either letter. The std::string makes this a comparison of text, not of pointers.
        EXPECT_TRUE(rader[2].startsWith(L == std::string("f") ? QStringLiteral("#f ' ") : QStringLiteral("#g'  ")))
            << rader[2].toStdString();
        // One bold mark for each of the three stationary columns, here and in the derivative row,
        // but none among the arrows.
        EXPECT_EQ(rader[1].count(QChar(0xD3)), 3);
        EXPECT_EQ(rader[2].count(QChar(0xD3)), 3);
        EXPECT_EQ(rader[3].count(QChar(0xD3)), 0);
        // The x row holds a single 1, so the match is its fifth cell; the greedy runs take in the
        // blanks next to it on both sides.
        const QRegularExpression cell(QStringLiteral("( +)1( +)"));
        const auto m = cell.match(rader[1]);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).size(), m.captured(2).size());
        EXPECT_TRUE(rader[3].startsWith(QStringLiteral("#lut    ")));
    }
}

// Pins whole expressions and sentences for one fixed set of draws per type, the wording that the
// seeded tests read only through patterns.
TEST_F(FunktionerTecken, Fall) {
    // 68: f; a 2, m -3, c 5
    const Uppgiftsplats& u68 = Generera(68, {Drag('f', 'f', 'h'), Drag(2, -4, 4), Drag(-3, -4, 4), Drag(5, -9, 9)});
    // The middle coefficient is 2·a·m = 2·2·(-3) = -12, which puts the root of 4x - 12 at x = -m =
    // 3.
    EXPECT_TRUE(u68.Uppgiftstext.contains(QStringLiteral("#f(x) = 2x² - 12x + 5# ")));
    EXPECT_TRUE(u68.Lösningstext.contains(QStringLiteral("#f '(x) = 4x - 12# ")));
    EXPECT_TRUE(u68.Lösningstext.contains(
        QStringLiteral("#f '(2) = -4 (neg. lutn. till vänster)# #f '(4) = 4 (pos. lutn. till höger)# ")));
    EXPECT_EQ(u68.Svarstext, Txt("ÓSvar: Minimipunkt Òi punkten där #Ó x = 3Ò# ", NyRad()));
    // 69: f; a 1, x1 -1, x2 2, d 5
    const Uppgiftsplats& u69 =
        Generera(69, {Drag('f', 'f', 'h'), Drag(1, -3, 3), Drag(-1, -5, 0), Drag(2, 1, 5), Drag(5, -9, 9)});
    // The roots -1 and 2 give the derivative 6(x + 1)(x - 2) = 6x² - 6x - 12, and this cubic with
    // constant 5 is a function having it.
    EXPECT_TRUE(u69.Uppgiftstext.contains(QStringLiteral("#f(x) = 2x³ - 3x² - 12x + 5# ")));
    EXPECT_TRUE(u69.Lösningstext.contains(QStringLiteral("#f '(x) = 6x² - 6x - 12# ")));
    EXPECT_TRUE(u69.Lösningstext.contains(QStringLiteral("#0 = x² - x - 2# ")));
    EXPECT_EQ(Rad(u69.Svarstext, QStringLiteral("x:")), (QStringList{"-2", "-1", "0", "2", "3"}));
    // From 6x² - 6x - 12: 24 + 12 - 12 = 24 at -2, -12 at 0 and 54 - 18 - 12 = 24 at 3. Plus,
    // minus, plus gives the maximum first and then the minimum.
    EXPECT_EQ(Rad(u69.Svarstext, QStringLiteral("f '(x):")), (QStringList{"24", "0", "-12", "0", "24"}));
    EXPECT_TRUE(u69.Svarstext.endsWith(
        Txt("Funktionen har ett Ómaxvärde när #x = -1Ò# och ett Óminvärde när #x = 2Ò.# ", NyRad())));
    // 71: f; A 0,6, p 2, q 3
    const Uppgiftsplats& u71 =
        Generera(71, {Drag('f', 'f', 'h'), Drag(1, 1, 4), Drag(2, 1, 2), Drag(2, 2, 4), Drag(3, 2, 4)});
    // The derivative 0,6·x·(x - 2)(x + 3) = 0,6x³ + 0,6x² - 3,6x is integrated term by term: 0,6/4
    // = 0,15, 0,6/3 = 0,2 and 3,6/2 = 1,8.
    EXPECT_TRUE(u71.Uppgiftstext.contains(QStringLiteral("#f(x) = 0,15x^4» + 0,2x^3» - 1,8x^2»# ")));
    EXPECT_TRUE(u71.Lösningstext.contains(QStringLiteral("#f '(x) = 0,6x^3» + 0,6x^2» - 3,6x# ")));
    EXPECT_TRUE(u71.Lösningstext.contains(QStringLiteral("#0 = 0,6·x·( x² + x - 6)# ")));
    // Rounded from -14,4, 4,8, -2,4 and 10,8 at the test points -4, -2, 1 and 3.
    EXPECT_EQ(Rad(u71.Svarstext, QStringLiteral("f '")), (QStringList{"-14", "0", "5", "0", "-2", "0", "11"}));
    // The function is -9,45 at -3 and -3,2 at 2, so the points carry the rounded -9 and -3.
    EXPECT_TRUE(u71.Svarstext.endsWith(QStringLiteral("ÓSvar: Min Ã(-3;-9), Max (0,0) och Min Ã(2;-3)Ò")));
    // The first three fields are the coefficients of the question's function with their signs,
    // joined by £.
    EXPECT_EQ(u71.FigurParameter, QStringLiteral("0,15£0,2£-1,8£10"));
}

}  // namespace
}  // namespace zok::test::funktioner
