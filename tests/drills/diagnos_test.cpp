// The diagnosis sheets: every item read back from its plain text (three
// numbers, the operator, where the blank and " = " stand), the answer
// equation true and equal to the question with the blank filled, each
// slot's form as the sheet's table gives it, the drawing rules of every
// group over many seeds, the pair lists, the item writer's examples and
// the headings character by character.
#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "drills/diagnosis/diagnosblad.h"
#include "tests/topics/vakthund.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace zok::test {
namespace {

using namespace zok::diagnos;

// One equation read back: "X op Y = Z" (form 2) or "X = Y op Z" (form 1).
struct Post {
    // Stays false until Läs has passed every check, so an early return hands back a rejected item
    // whose other fields may be partly filled. Callers must test ok before they use tal.
    bool ok = false;
    int form = 0;
    QChar op;
    // An empty optional marks the blank and keeps it apart from a real 0, which is a valid number
    // in an item.
    std::array<std::optional<long>, 3> tal;   // nothing: the blank
    int blank = 0;                            // 1..3, 0 none
};

// Reads strictly by position: five pieces between single blanks. "7 + 2 = ___" has "=" as its
// fourth piece and becomes form 2 with blank 3; "8 = 3 + ___" has it as the second and becomes
// form 1, also with blank 3.
Post Läs(const QString& text) {
    Post p;
    const QStringList t = text.split(u' ');
    // A doubled, leading or trailing blank gives an empty piece and so a count other than five.
    // The spacing of an item is thereby tested along with its numbers.
    if (t.size() != 5 || t.join(u' ') != text) return p;
    // The operator piece must be a single character, since only its first character is looked at
    // afterwards.
    if (t[1] == u"=" && t[3].size() == 1) p.form = 1;
    else if (t[3] == u"=" && t[1].size() == 1) p.form = 2;
    else return p;
    p.op = p.form == 1 ? t[3][0] : t[1][0];
    if (p.op != u'+' && p.op != u'-' && p.op != u'·' && p.op != u'/') return p;
    const std::array<QString, 3> tal{t[0], t[2], t[4]};
    for (int i = 0; i < 3; ++i) {
        if (tal[i] == u"___") {
            // A second blank rejects the item: with two unknown numbers the question would not fix
            // one answer.
            if (p.blank != 0) return p;
            p.blank = i + 1;
            continue;
        }
        bool ok = false;
        const long v = tal[i].toLong(&ok);
        // Writing the number out again and comparing catches what toLong would let through, such
        // as "+7" or "007", which both come back as "7".
        if (!ok || QString::number(v) != tal[i]) return p;
        p.tal[i] = v;
    }
    p.ok = true;
    return p;
}

// Any operator other than + and - is multiplied, so division must be dealt with before the call,
// as Kontrollera does.
long Räkna(QChar op, long a, long b) { return op == u'+' ? a + b : op == u'-' ? a - b : a * b; }

// The complete equation of slot k after the question/answer check; fails
// the test when the pair does not hold.
std::array<long, 3> Kontrollera(int k) {
    const Uppgiftsplats& s = Plats(k);
    // Both texts are read afresh from the shared slot, so the builder must have run just before
    // and nothing may have rewritten the slot since.
    const Post f = Läs(s.Uppgiftstext), sv = Läs(s.Lösningstext);
    EXPECT_TRUE(f.ok && f.blank != 0) << k << ": " << s.Uppgiftstext.toStdString();
    EXPECT_TRUE(sv.ok && sv.blank == 0) << k << ": " << s.Lösningstext.toStdString();
    // The expectations above only record a failure and let the run go on, so the function must
    // leave by itself before it reads an empty optional. The caller then gets three zeros for this
    // slot, and the sheet's rules may report further failures that merely follow from it.
    if (!f.ok || !sv.ok || sv.blank != 0) return {};
    EXPECT_EQ(f.form, sv.form) << k;
    EXPECT_EQ(f.op, sv.op) << k;
    // Compares the numbers the question states and skips the blank. With "3 + ___ = 8" and "3 + 5
    // = 8" the 3 and the 8 must agree, while the 5 is judged by the equation below.
    for (int i = 0; i < 3; ++i)
        if (f.tal[i]) {
            EXPECT_EQ(*f.tal[i], *sv.tal[i]) << k << " tal " << i;
        }
    const long x = *sv.tal[0], y = *sv.tal[1], z = *sv.tal[2];
    // Division is checked as a product, 42 / 6 = 7 by 42 = 6 · 7. That demands an exact quotient
    // and spares the test from dividing by a number it has only read.
    if (sv.op == u'/') {
        EXPECT_EQ(sv.form, 2);
        EXPECT_EQ(x, y * z) << k << ": " << s.Lösningstext.toStdString();
    } else if (sv.form == 2) {
        EXPECT_EQ(Räkna(sv.op, x, y), z) << k << ": " << s.Lösningstext.toStdString();
    } else {
        // In form 1 the result stands first: "8 = 3 + 5" compares 8 with 3 + 5.
        EXPECT_EQ(x, Räkna(sv.op, y, z)) << k << ": " << s.Lösningstext.toStdString();
    }
    // The slot keeps the answer in two fields, and a sheet must fill both with the same text.
    EXPECT_EQ(s.Svarstext, s.Lösningstext) << k;
    return {x, y, z};
}

// Reads question and answer of slot k by two patterns; the numbers of the
// answer (the question's must be its first ones), empty when they fail.
std::vector<long> LäsMönster(int k, const QString& fråga, const QString& svar) {
    // fråga and svar are pattern pieces, not plain text, so characters special to a pattern must
    // arrive escaped. The anchors make the whole text count, including hash signs and trailing
    // blanks.
    const auto f = QRegularExpression(QStringLiteral("^") + fråga + QStringLiteral("$")).match(Plats(k).Uppgiftstext);
    const auto sv = QRegularExpression(QStringLiteral("^") + svar + QStringLiteral("$")).match(Plats(k).Lösningstext);
    EXPECT_TRUE(f.hasMatch()) << k << ": " << Plats(k).Uppgiftstext.toStdString();
    EXPECT_TRUE(sv.hasMatch()) << k << ": " << Plats(k).Lösningstext.toStdString();
    if (!f.hasMatch() || !sv.hasMatch()) return {};
    std::vector<long> tal;
    // Capture 0 is the whole match, so the numbers begin at 1. They are stored in the order of the
    // groups, and LäsSumma and LäsRest rely on that order for their indices.
    for (int i = 1; i <= sv.lastCapturedIndex(); ++i) {
        bool ok = false;
        const long v = sv.captured(i).toLong(&ok);
        if (ok) tal.push_back(v);
    }
    // The question may have fewer groups than the answer but not more: at() throws if the answer
    // has no number at that place.
    for (int i = 1; i <= f.lastCapturedIndex(); ++i) EXPECT_EQ(f.captured(i).toLong(), tal.at(i - 1)) << k;
    return tal;
}

// AG7's "#x · y + c =  _______ #" and "#x · y + c = r#" (sign text " = " or " =  ").
std::vector<long> LäsSumma(int k, const QString& likhet) {
    // Gives {x, y, c, r}, or nothing when a text does not match. "#8 · 4 + 5 =  _______ #" with
    // the answer "#8 · 4 + 5 = 37#" gives {8, 4, 5, 37}. likhet goes into the pattern as it
    // stands, so the number of blanks after the equals sign is tested too.
    auto t = LäsMönster(k, QStringLiteral("#(\\d+) · (\\d+) \\+ (\\d+) =  _______ #"),
                        QStringLiteral("#(\\d+) · (\\d+) \\+ (\\d+)") + likhet + QStringLiteral("(\\d+)#"));
    if (t.size() == 4) { EXPECT_EQ(t[0] * t[1] + t[2], t[3]) << k; }
    return t;
}

// AG8's "#D / d = ___ Rest __# " and "#D / d = q Rest r# ".
std::vector<long> LäsRest(int k) {
    // Gives {D, d, q, r}. "#26 / 4 = 6 Rest 2# " is read as {26, 4, 6, 2} and holds because 6 · 4
    // + 2 = 26.
    auto t = LäsMönster(k, QStringLiteral("#(\\d+) / (\\d+) = ___ Rest __# "),
                        QStringLiteral("#(\\d+) / (\\d+) = (\\d+) Rest (\\d+)# "));
    if (t.size() == 4) {
        EXPECT_EQ(t[0], t[2] * t[1] + t[3]) << k;
        // The remainder must be at least 1, so a division that comes out even fails here, and
        // below the divisor, or the quotient would be too small.
        EXPECT_TRUE(1 <= t[3] && t[3] < t[1]) << k;
    }
    return t;
}

// A slot's form: operator, equality form, blank place.
struct Form {
    // Both ends belong to the range.
    int från, till;
    QChar op;
    // blank counts the three numbers from the left, not their roles: 3 is the result in form 2 but
    // the second operand in form 1.
    int form, blank;
};

using Blad = std::map<int, std::array<long, 3>>;
using Regler = std::function<void(const Blad&)>;

// One row of the table that drives the main test. The builder writes into the shared slots; the
// test turns these into a Blad and hands it to the rules, which judge the draw as a whole.
struct Arkfall {
    const char* namn;
    Bladinställningar (*bygg)();
    // Used three ways: as the expected number of chosen items, as the last slot that may hold
    // text, and as an offset to the seed.
    int antal;
    Byte kolumner;
    std::vector<Form> former;
    // Receives only the slots that Kontrollera could read. Slots between egnaFrån and egnaTill are
    // not in the map, and at() on one of them throws, so the rules of AG7 and AG8 read those texts
    // themselves.
    Regler regler;
    // The default range is empty: every slot lies above -1, so all of them go through Kontrollera.
    int egnaFrån = 0, egnaTill = -1;   // slots of the sheet's own text form, checked by its rules
};

// The size of the returned set tells whether pairs repeat: six slots that give a set of six have
// six different pairs. par decides which two numbers make up the pair.
std::set<std::pair<long, long>> Parmängd(const Blad& b, int från, int till,
                                         std::function<std::pair<long, long>(const std::array<long, 3>&)> par) {
    std::set<std::pair<long, long>> m;
    for (int k = från; k <= till; ++k) m.insert(par(b.at(k)));
    return m;
}
// The order counts: 4 + 5 and 5 + 4 are two different pairs. Rules that regard them as one sort
// the two numbers first.
auto XY = [](const std::array<long, 3>& t) { return std::pair{t[0], t[1]}; };
// Both bounds are included, and a range whose lower bound lies above the upper one admits nothing.
bool Inom(long v, long låg, long hög) { return låg <= v && v <= hög; }

// A slot range that changes in a builder must be changed both in the row's list of forms and in
// the numbers written into its rules. The two are not linked.
std::vector<Arkfall> Ark() {
    return {
        {"AG1", AG1, 36, 3,
         {{1, 6, u'+', 2, 3}, {7, 12, u'-', 2, 3}, {13, 18, u'+', 2, 3}, {19, 24, u'-', 2, 3},
          {25, 30, u'+', 2, 2}, {31, 36, u'+', 1, 3}},
         [](const Blad& b) {
             EXPECT_EQ(Parmängd(b, 1, 6, XY).size(), 6u);
             for (int k = 1; k <= 12; ++k) EXPECT_TRUE(Inom(b.at(k)[0], 4, 9)) << k;
             for (int k = 1; k <= 10; ++k) EXPECT_TRUE(Inom(b.at(k)[1], 1, 2)) << k;
             // 11, 12 take away a - b: the answer is b (1 or 2)
             for (int k = 11; k <= 12; ++k) EXPECT_TRUE(Inom(b.at(k)[2], 1, 2)) << k;
             // Slots 7 to 12 are drawn from one list of pairs (a, b), so the last two must be
             // turned back before counting. 9 - 7 = 2 in slot 11 stands for (9, 2); 9 - 2 = 7 in
             // slot 7 would be the same pair and bring the size down to 5.
             std::set<std::pair<long, long>> b1 = Parmängd(b, 7, 10, XY);
             for (int k = 11; k <= 12; ++k) b1.insert({b.at(k)[0], b.at(k)[2]});
             EXPECT_EQ(b1.size(), 6u);
             EXPECT_EQ(Parmängd(b, 13, 18, XY).size(), 6u);
             for (int k = 13; k <= 18; ++k)
                 EXPECT_TRUE(Inom(b.at(k)[0], 3, 5) && Inom(b.at(k)[1], 3, 5) && Inom(b.at(k)[2], 6, 10));
             EXPECT_EQ(Parmängd(b, 19, 24, XY).size(), 6u);
             for (int k = 19; k <= 24; ++k) EXPECT_TRUE(Inom(b.at(k)[0], 6, 9) && Inom(b.at(k)[1], 3, 5));
             // The blank is the middle number here, so the first term and the sum make the pair.
             auto xz = [](const std::array<long, 3>& t) { return std::pair{t[0], t[2]}; };
             EXPECT_EQ(Parmängd(b, 25, 30, xz).size(), 6u);
             for (int k = 25; k <= 30; ++k) EXPECT_TRUE(Inom(b.at(k)[0], 1, 5) && Inom(b.at(k)[2], 7, 9));
             EXPECT_EQ(Parmängd(b, 31, 36, XY).size(), 6u);
             for (int k = 31; k <= 36; ++k) {
                 const auto& t = b.at(k);
                 // Keeps both terms at 2 or more: for 8 the first term may be 2 to 6, and 8 = 6 +
                 // 2 is the outermost case.
                 EXPECT_TRUE(Inom(t[0], 7, 9) && Inom(t[1], 2, t[0] - 2) && t[2] >= 2) << k;
             }
         }},
        {"AG2", AG2, 48, 4,
         {{1, 4, u'+', 2, 3}, {5, 6, u'+', 2, 2}, {7, 10, u'-', 2, 3}, {11, 12, u'-', 2, 2},
          {13, 18, u'+', 2, 3}, {19, 24, u'-', 2, 3}, {25, 30, u'+', 2, 3}, {31, 36, u'-', 2, 3},
          {37, 42, u'+', 2, 2}, {43, 48, u'+', 1, 3}},
         [](const Blad& b) {
             std::set<long> a1;
             for (int k = 1; k <= 6; ++k) {
                 const auto& t = b.at(k);
                 // The ten may stand on either side. The other term is collected, and six
                 // different values show that no sum occurs twice with its terms swapped.
                 EXPECT_TRUE(t[0] == 10 || t[1] == 10) << k;
                 a1.insert(t[0] == 10 ? t[1] : t[0]);
             }
             EXPECT_EQ(a1.size(), 6u);
             // A set is sorted, so testing its first and last element bounds all of them. Two tens
             // in one item would put a 10 into the set and fail here.
             EXPECT_TRUE(Inom(*a1.begin(), 2, 8) && Inom(*a1.rbegin(), 2, 8));
             std::set<long> a2;
             for (int k = 7; k <= 12; ++k) {
                 const auto& t = b.at(k);
                 EXPECT_TRUE(Inom(t[0], 14, 19)) << k;
                 a2.insert(t[0] - 10);
             }
             // Six slots and six admitted values: each ones digit from 4 to 9 must occur exactly
             // once.
             EXPECT_EQ(a2, (std::set<long>{4, 5, 6, 7, 8, 9}));
             // Comparing sets leaves open which of the two slots gets which number, but demands
             // that both numbers appear.
             EXPECT_EQ((std::set<long>{b.at(17)[0], b.at(18)[0]}), (std::set<long>{1, 2}));
             EXPECT_EQ((std::set<long>{b.at(15)[0], b.at(16)[0]}), (std::set<long>{11, 12}));
             EXPECT_NE(b.at(15)[1], b.at(16)[1]);
             // The limit on the sum is narrower than the two ranges alone: 12 + 8 = 20 has both
             // terms in range and is still refused, so the ones never carry.
             for (int k = 15; k <= 16; ++k) EXPECT_TRUE(Inom(b.at(k)[1], 5, 8) && b.at(k)[2] <= 19);
             EXPECT_EQ((std::set<long>{b.at(19)[1], b.at(20)[1]}), (std::set<long>{1, 2}));
             EXPECT_NE(b.at(19)[0], b.at(20)[0]);
             for (int k = 19; k <= 20; ++k) EXPECT_TRUE(Inom(b.at(k)[0], 17, 19));
             EXPECT_EQ((std::set<long>{b.at(21)[1], b.at(22)[1]}), (std::set<long>{11, 12}));
             // The four first terms are shared out over slots 21 to 24, although 21 and 22 are
             // ruled by what is taken away and 23 and 24 by what is left.
             EXPECT_EQ((std::set<long>{b.at(21)[0], b.at(22)[0], b.at(23)[0], b.at(24)[0]}),
                       (std::set<long>{16, 17, 18, 19}));
             EXPECT_EQ((std::set<long>{b.at(23)[2], b.at(24)[2]}), (std::set<long>{1, 2}));
             std::set<std::pair<long, long>> p3;
             for (int k = 25; k <= 30; ++k) {
                 const auto& t = b.at(k);
                 // Puts the larger term first, so 3 + 13 and 13 + 3 both count as (13, 3). The set
                 // must then hold each of the six pairs once, and the two loops below fix which
                 // slots begin with the small term.
                 p3.insert({std::max(t[0], t[1]), std::min(t[0], t[1])});
             }
             EXPECT_EQ(p3, (std::set<std::pair<long, long>>{{13, 3}, {13, 4}, {13, 5}, {14, 3}, {14, 4}, {14, 5}}));
             for (int k : {27, 28, 30}) EXPECT_LT(b.at(k)[0], 10) << k;
             for (int k : {25, 26, 29}) EXPECT_GT(b.at(k)[0], 10) << k;
             // 34, 35 the pairs of 31, 32; 36 the first term of 33 and the answer 5
             for (int i = 0; i < 2; ++i) {
                 // The later slot swaps what is taken away and what is left: if slot 31 were 17 -
                 // 3 = 14, slot 34 would be 17 - 14 = 3.
                 EXPECT_EQ(b.at(34 + i)[0], b.at(31 + i)[0]);
                 EXPECT_EQ(b.at(34 + i)[2], b.at(31 + i)[1]);
             }
             EXPECT_EQ(b.at(36)[0], b.at(33)[0]);
             EXPECT_EQ(b.at(36)[2], 5);
             for (int k = 37; k <= 42; ++k) {
                 const auto& t = b.at(k);
                 EXPECT_TRUE(Inom(t[2], 17, 19)) << k;
                 EXPECT_TRUE(Inom(t[1], 4, 6) || Inom(t[1], 11, 15)) << k;
             }
             // In form 1 the third number is the second operand, so this rule bounds the blank
             // itself: large in the odd slots, small in the even ones.
             for (int k : {43, 45, 47}) EXPECT_TRUE(Inom(b.at(k)[2], 10, 17)) << k;
             for (int k : {44, 46, 48}) EXPECT_TRUE(Inom(b.at(k)[2], 2, 5)) << k;
         }},
        {"AG3", AG3, 48, 4,
         {{1, 2, u'+', 2, 3}, {3, 4, u'+', 2, 2}, {5, 6, u'+', 2, 1}, {7, 9, u'-', 2, 3},
          {10, 12, u'-', 2, 2}, {13, 18, u'+', 2, 3}, {19, 24, u'-', 2, 3}, {25, 30, u'+', 2, 3},
          {31, 36, u'-', 2, 3}, {37, 42, u'+', 2, 3}, {43, 48, u'-', 2, 3}},
         [](const Blad& b) {
             std::set<long> x;
             for (int k = 1; k <= 6; ++k) {
                 // The sum is fixed at ten, so the first term alone identifies the item, and six
                 // different first terms are enough to rule out a repeat.
                 EXPECT_EQ(b.at(k)[2], 10) << k;
                 x.insert(b.at(k)[0]);
             }
             EXPECT_EQ(x, (std::set<long>{2, 3, 4, 5, 6, 7}));
             std::set<long> y;
             for (int k = 7; k <= 12; ++k) {
                 EXPECT_EQ(b.at(k)[0], 10);
                 y.insert(b.at(k)[1]);
             }
             EXPECT_EQ(y.size(), 6u);
             EXPECT_TRUE(Inom(*y.begin(), 2, 9) && Inom(*y.rbegin(), 2, 9));
             for (int g : {13, 25}) {
                 // Two groups follow one rule with different constants: slots 13 to 18 add to 9,
                 // slots 25 to 30 add to 8.
                 const long c = g == 13 ? 9 : 8;
                 std::set<long> t;
                 for (int k = g; k < g + 6; ++k) {
                     // The parity of the slot decides the side of the fixed number: slot 13 could
                     // be 9 + 4, slot 14 then has the form 4 + 9.
                     const bool udda = k % 2 == 1;
                     EXPECT_EQ(b.at(k)[udda ? 0 : 1], c) << k;
                     t.insert(b.at(k)[udda ? 1 : 0]);
                 }
                 EXPECT_EQ(t.size(), 6u);
                 // With 9 the free term comes from 1 to 8, so two of the eight values stay unused.
                 // With 8 only 3 to 8 are allowed, and six different terms must use every one of
                 // them.
                 EXPECT_TRUE(g == 13 ? Inom(*t.begin(), 1, 8) && *t.rbegin() <= 8
                                     : Inom(*t.begin(), 3, 8) && *t.rbegin() <= 8);
             }
             for (int g : {19, 31}) {
                 std::set<long> f;
                 for (int k = g; k < g + 6; ++k) {
                     const auto& t = b.at(k);
                     // The first term is above ten and the answer at most 9, so each of these
                     // subtractions passes below ten, as 13 - 7 = 6 does.
                     EXPECT_LE(t[2], 9) << k;
                     EXPECT_TRUE(g == 19 ? Inom(t[0], 11, 18) && Inom(t[1], 6, 9)
                                         : Inom(t[0], 11, 16) && Inom(t[1], 3, 9)) << k;
                     f.insert(t[0]);
                 }
                 // Different first terms already make the items differ. For slots 31 to 36 the
                 // range 11 to 16 has just six numbers, so each is used once.
                 EXPECT_EQ(f.size(), 6u);
             }
             EXPECT_EQ(Parmängd(b, 37, 42, XY).size(), 6u);
             for (int k = 37; k <= 42; ++k) EXPECT_TRUE(Inom(b.at(k)[0], 5, 7) && Inom(b.at(k)[1], 5, 7));
             EXPECT_EQ(Parmängd(b, 43, 48, XY).size(), 6u);
             for (int k = 43; k <= 48; ++k) EXPECT_TRUE(Inom(b.at(k)[0], 11, 14) && Inom(b.at(k)[1], 5, 7));
         }},
        {"AG4", AG4, 48, 4,
         {{1, 2, u'+', 2, 3}, {3, 4, u'+', 2, 2}, {5, 6, u'+', 2, 1}, {7, 9, u'-', 2, 3},
          {10, 12, u'-', 2, 2}, {13, 14, u'+', 2, 3}, {15, 16, u'+', 2, 2}, {17, 18, u'+', 2, 1},
          {19, 20, u'-', 2, 3}, {21, 22, u'-', 2, 2}, {23, 24, u'-', 2, 1}, {25, 26, u'+', 2, 3},
          {27, 28, u'+', 2, 2}, {29, 30, u'+', 2, 1}, {31, 36, u'-', 2, 3}, {37, 42, u'+', 2, 3},
          {43, 48, u'-', 2, 3}},
         [](const Blad& b) {
             for (int g : {1, 7}) {
                 std::set<long> a;
                 for (int k = g; k < g + 6; ++k) {
                     const auto& t = b.at(k);
                     // Turns a subtraction back into the sum it comes from, so one set of checks
                     // serves both groups: 80 - 30 = 50 is taken as 50 + 30 = 80, with först 50,
                     // andra 30 and summa 80.
                     const long först = g == 1 ? t[0] : t[2], andra = t[1], summa = g == 1 ? t[2] : t[0];
                     a.insert(först);
                     EXPECT_TRUE(summa == 80 || summa == 90) << k;
                     EXPECT_TRUE(Inom(andra, 20, 70) && andra % 10 == 0) << k;
                 }
                 EXPECT_EQ(a, (std::set<long>{20, 30, 40, 50, 60, 70}));
             }
             // A whole ten plus a single digit, as in 40 + 7: the digits are only set side by side
             // and nothing carries.
             for (int k = 13; k <= 18; ++k) EXPECT_TRUE(b.at(k)[0] % 10 == 0 && Inom(b.at(k)[1], 3, 9));
             std::set<long> f;
             for (int k = 19; k <= 24; ++k) {
                 const auto& t = b.at(k);
                 // The item takes away its own ones digit, so a whole ten is left: 47 - 7 = 40.
                 EXPECT_EQ(t[1], t[0] % 10) << k;
                 EXPECT_TRUE(Inom(t[2], 20, 90) && t[2] % 10 == 0) << k;
                 f.insert(t[0]);
             }
             EXPECT_EQ(f.size(), 6u);
             // The ones stay at 9 or below, so the tens digit does not change: 32 + 7 is the limit
             // for an item starting with 32.
             for (int k = 25; k <= 30; ++k) EXPECT_LE(b.at(k)[0] % 10 + b.at(k)[1], 9) << k;
             for (int k = 31; k <= 36; ++k) {
                 const auto& t = b.at(k);
                 // In slots 33 and 34 the small number is the answer rather than the number taken
                 // away: 47 - 44 = 3 is judged by its 3, just as 47 - 3 = 44 is.
                 const long b1 = (k == 33 || k == 34) ? t[2] : t[1];
                 // The small number is below the ones digit of the first term, so nothing is
                 // borrowed. It must be at least 1, which is why that ones digit must be 2 or
                 // more.
                 EXPECT_TRUE(t[0] % 10 >= 2 && Inom(b1, 1, t[0] % 10 - 1)) << k;
             }
             for (int k = 37; k <= 42; ++k) {
                 const auto& t = b.at(k);
                 // Slots 39 and 40 put the single digit first. The swap lets the carry rule be
                 // written once.
                 const bool omvänd = k == 39 || k == 40;
                 const long a = omvänd ? t[1] : t[0], d = omvänd ? t[0] : t[1];
                 // The ones must add up to at least 11, so there is always a carry and the sum
                 // does not end in 0: 46 + 7 has 6 + 7 = 13.
                 EXPECT_TRUE(d <= 9 && a % 10 + d >= 11) << k;
             }
             // More is taken away than the ones digit holds, so a ten must be broken up.
             for (int k : {43, 44, 47, 48}) EXPECT_GT(b.at(k)[1], b.at(k)[0] % 10) << k;
             for (int k : {45, 46}) {
                 // These two subtract neighbouring numbers across a ten: 41 - 39 = 2.
                 EXPECT_EQ(b.at(k)[2], 2);
                 EXPECT_TRUE(b.at(k)[0] % 10 == 1 && Inom(b.at(k)[0], 31, 81));
             }
         }},
        {"AG6", AG6, 36, 3, {{1, 36, u'·', 2, 3}},
         [](const Blad& b) {
             // Each row gives the first slot of a group of six, its fixed factor and the slots
             // where that factor stands on the left. The order is irregular, as in the second
             // group with 7, 8, 9 and 12, so it is listed slot by slot.
             const struct {
                 int första;
                 long t;
                 std::set<int> tFörst;
             } grupper[] = {{1, 2, {1, 2, 3}}, {7, 4, {7, 8, 9, 12}}, {13, 3, {13, 14, 15}},
                            {19, 6, {19, 20, 21}}, {25, 5, {25, 26, 27}}};
             for (const auto& g : grupper) {
                 std::set<long> y;
                 for (int k = g.första; k < g.första + 6; ++k) {
                     const auto& t = b.at(k);
                     const bool först = g.tFörst.count(k) > 0;
                     EXPECT_EQ(t[först ? 0 : 1], g.t) << k;
                     y.insert(t[först ? 1 : 0]);
                 }
                 // The free factor runs through 4 to 9 exactly once in each group, in any order.
                 EXPECT_EQ(y, (std::set<long>{4, 5, 6, 7, 8, 9})) << g.första;
             }
             std::multiset<long> produkter;
             for (int k = 31; k <= 36; ++k) {
                 EXPECT_TRUE(Inom(b.at(k)[0], 7, 9) && Inom(b.at(k)[1], 7, 9)) << k;
                 produkter.insert(b.at(k)[2]);
             }
             // These are the six products of two factors from 7 to 9 when order is ignored: 7 · 8
             // and 8 · 7 both give 56, so only one of them may appear.
             EXPECT_EQ(produkter, (std::multiset<long>{49, 56, 63, 64, 72, 81}));
         }},
        {"AG7", AG7, 36, 3, {{13, 18, u'·', 2, 3}, {19, 24, u'·', 2, 3}, {25, 36, u'·', 2, 2}},
         [](const Blad& b) {
             for (int k = 1; k <= 12; ++k) {
                 // Slots 2 to 6 have two blanks after the equals sign in the answer; slot 1 and
                 // slots 7 to 12 have one.
                 const auto t = LäsSumma(k, k >= 2 && k <= 6 ? QStringLiteral(" =  ") : QStringLiteral(" = "));
                 // A failed read has already been reported. Skipping the slot keeps the lines
                 // below from indexing an empty vector.
                 if (t.size() != 4) continue;
                 const long x = t[0], y = t[1], c = t[2];
                 if (k <= 6) {
                     // Odd slots multiply by 8 and even ones by 9. Only slots 3 and 4 have that
                     // factor on the left.
                     const long fast = k % 2 == 1 ? 8 : 9;
                     const bool fastFörst = k == 3 || k == 4;
                     EXPECT_EQ(fastFörst ? x : y, fast) << k;
                     // The added number must not carry into the tens: 8 · 4 = 32 and 32 + 5 is
                     // allowed, 32 + 8 is not.
                     EXPECT_LT((x * y) % 10 + c, 10) << k;
                     EXPECT_TRUE(Inom(c, 2, 8)) << k;
                 } else {
                     EXPECT_TRUE(x != 5 && y != 5 && Inom(x, 3, 9) && Inom(y, 3, 9)) << k;
                     // The ones digit must be at least 2 because the added number is at most 9 and
                     // together they must reach 11. 7 · 6 = 42 with 9 added just meets it: 2 + 9 =
                     // 11.
                     EXPECT_TRUE(x * y >= 10 && (x * y) % 10 >= 2) << k;
                     EXPECT_GE((x * y) % 10 + c, 11) << k;
                     EXPECT_TRUE(Inom(c, 2, 9)) << k;
                 }
             }
             // the digits of slots 1, 3, 5 differ, and those of 2, 4, 6
             for (int start : {1, 2}) {
                 std::set<long> d;
                 for (int k = start; k <= 6; k += 2) {
                     // Slot 1 is the only one of these six with a single blank after the equals
                     // sign. A slot that cannot be read adds no digit, so the count below then
                     // fails as well.
                     const auto t = LäsSumma(k, k == 1 ? QStringLiteral(" = ") : QStringLiteral(" =  "));
                     if (t.size() == 4) d.insert(k == 3 || k == 4 ? t[1] : t[0]);
                 }
                 EXPECT_EQ(d.size(), 3u);
             }
             for (int k = 13; k <= 24; ++k) {
                 const auto& t = b.at(k);
                 // The factor ending in 0 is taken as the ten. If the left one does not end in 0
                 // the right one must, which the next expectation checks.
                 const bool tioFörst = t[0] % 10 == 0;
                 const long tio = tioFörst ? t[0] : t[1], ental = tioFörst ? t[1] : t[0];
                 EXPECT_EQ(tio % 10, 0) << k;
                 EXPECT_TRUE(ental < 10) << k;
                 // In slots 13 and 14 the single digit stands first, in 15 and 16 the ten. From
                 // slot 19 on either order is accepted.
                 if (k <= 16) { EXPECT_EQ(tioFörst, k >= 15) << k; }
                 if (k <= 16) { EXPECT_TRUE((tio == 30 || tio == 40) && Inom(ental, 3, 5)) << k; }
                 else if (k <= 18) { EXPECT_TRUE(Inom(tio, 70, 90) && Inom(ental, 3, 4)) << k; }
                 else EXPECT_TRUE(Inom(tio, 60, 90) && Inom(ental, 6, 9)) << k;
             }
             EXPECT_EQ(b.at(17)[0] % 10 == 0, false);
             EXPECT_EQ(b.at(18)[0] % 10, 0);
             for (int k = 25; k <= 36; ++k) {
                 const auto& t = b.at(k);
                 const long lo = k <= 30 ? 2 : 6;
                 // Either factor may be the one from the narrower range, so both assignments are
                 // tried. From slot 31 on both ranges are 6 to 9 and the two halves mean the same.
                 const bool ok = (Inom(t[0], lo, k <= 30 ? 5 : 9) && Inom(t[1], 6, 9)) ||
                                 (Inom(t[1], lo, k <= 30 ? 5 : 9) && Inom(t[0], 6, 9));
                 EXPECT_TRUE(ok) << k;
             }
         },
         1, 12},
        {"AG8", AG8, 36, 3, {{1, 24, u'/', 2, 3}},
         [](const Blad& b) {
             std::multiset<long> rest;
             for (int k = 25; k <= 36; ++k) {
                 const auto t = LäsRest(k);
                 if (t.size() != 4) continue;
                 const long d = t[1], q = t[2], r = t[3];
                 const std::set<std::pair<long, long>> fakta =
                     k <= 30 ? std::set<std::pair<long, long>>{{3, 6}, {3, 8}, {4, 6}, {4, 9}, {3, 9}, {5, 9}}
                             : std::set<std::pair<long, long>>{{7, 7}, {7, 8}, {7, 9}, {8, 8}, {8, 9}};
                 // Divisor and quotient are sorted before the lookup, so 26 / 4 = 6 and 26 / 6 = 4
                 // rest on the same table fact (4, 6).
                 EXPECT_EQ(fakta.count({std::min(d, q), std::max(d, q)}), 1u) << k;
                 if (k >= 31 && k <= 34) { EXPECT_TRUE(Inom(r, 1, 3)) << k; }
                 // A remainder of 6 or more needs a divisor of at least 7, which every fact listed
                 // for these slots provides.
                 if (k >= 35) { EXPECT_GE(r, 6) << k; }
             }
             for (int k = 1; k <= 24; ++k) EXPECT_EQ(b.at(k)[2] * b.at(k)[1], b.at(k)[0]);
             EXPECT_TRUE(b.at(1)[1] == 2 && Inom(b.at(1)[2], 6, 9));
             std::set<long> D;
             for (int k = 2; k <= 6; ++k) {
                 // The five dividends must all differ. The 3 is the divisor in slots 2 and 4 and
                 // the quotient in the others, so 24 / 3 = 8 and 24 / 8 = 3 cannot both occur.
                 D.insert(b.at(k)[0]);
                 if (k == 2 || k == 4) { EXPECT_TRUE(b.at(k)[1] == 3 && Inom(b.at(k)[2], 5, 9)) << k; }
                 else EXPECT_EQ(b.at(k)[2], 3) << k;
             }
             EXPECT_EQ(D, (std::set<long>{15, 18, 21, 24, 27}));
             D.clear();
             for (int k = 7; k <= 12; ++k) D.insert(b.at(k)[0]);
             EXPECT_EQ(D, (std::set<long>{24, 28, 32, 42, 48, 54}));
             D.clear();
             for (int k = 13; k <= 18; ++k) {
                 D.insert(b.at(k)[0]);
                 // The 5 may be divisor or quotient; the set of dividends makes sure that each
                 // multiple from 20 to 45 occurs once all the same.
                 EXPECT_TRUE(b.at(k)[1] == 5 || b.at(k)[2] == 5) << k;
             }
             EXPECT_EQ(D, (std::set<long>{20, 25, 30, 35, 40, 45}));
             std::multiset<std::pair<long, long>> fakta;
             for (int k = 19; k <= 24; ++k)
                 fakta.insert({std::min(b.at(k)[1], b.at(k)[2]), std::max(b.at(k)[1], b.at(k)[2])});
             // Each of the six facts with both numbers from 7 to 9 must occur once. Since the
             // numbers are sorted, 56 / 7 and 56 / 8 would count as a repeat of (7, 8).
             EXPECT_EQ(fakta, (std::multiset<std::pair<long, long>>{{7, 7}, {8, 8}, {9, 9}, {7, 8}, {7, 9}, {8, 9}}));
         },
         25, 36},
    };
}

TEST(Diagnosblad, VarjeSvarRäknasOmOchVarjePlatsHarSinForm) {
    for (const Arkfall& ark : Ark()) {
        // Every draw ends: 300 sheets well within the limit.
        const Vakthund vakt(ark.namn, std::chrono::seconds(60));
        for (std::uint64_t frö = 1; frö <= 300; ++frö) {
            // Seeding before each sheet makes every draw repeatable. The failure message gives
            // frö, not the seed itself: frö 2 for AG1 means 2 · 7919 + 36 = 15874.
            StandardSlump().Frö(frö * 7919 + ark.antal);
            const Bladinställningar inst = ark.bygg();
            EXPECT_EQ(Valda().AntalValda, ark.antal) << ark.namn;
            EXPECT_EQ(inst.Kolumner, ark.kolumner) << ark.namn;
            EXPECT_EQ(inst.TypstorlekFrågor, 14);
            EXPECT_EQ(inst.TypstorlekSvar, 14);
            Blad blad;
            // Slots with a text of their own are left out here, as Läs would reject them; the
            // sheet's rules read them later.
            for (int k = 1; k <= ark.antal; ++k)
                if (k < ark.egnaFrån || k > ark.egnaTill) blad[k] = Kontrollera(k);
            // Only the question is read again, since Kontrollera has already shown that the answer
            // has the same form and operator.
            for (const Form& f : ark.former)
                for (int k = f.från; k <= f.till; ++k) {
                    const Post p = Läs(Plats(k).Uppgiftstext);
                    EXPECT_EQ(p.op, f.op) << ark.namn << " " << k;
                    EXPECT_EQ(p.form, f.form) << ark.namn << " " << k;
                    EXPECT_EQ(p.blank, f.blank) << ark.namn << " " << k;
                }
            // The slots outlive a sheet, so leftovers would show here: AG6 with 36 items is built
            // after AG4 with 48, and slots 37 to 48 must have been emptied.
            for (int k = ark.antal + 1; k <= 100; ++k)
                EXPECT_TRUE(Plats(k).Uppgiftstext.isEmpty() && Plats(k).Lösningstext.isEmpty()) << k;
            ark.regler(blad);
            // HasFailure looks at the whole test so far, so the run stops at the first bad sheet
            // and names its seed instead of repeating the same fault for hundreds of draws. The
            // sheets after it are then not tested.
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << ark.namn << " frö " << frö;
                return;
            }
        }
    }
}

TEST(Diagnosblad, RubrikerTeckenFörTecken) {
    // Used by the sheets with four columns. The runs of blanks place the labels above the columns,
    // and the blank inside "4 b" belongs to the expected text.
    const QString kolumner4 =
        QStringLiteral("  1a och 1b            2a och 2b             3a och 3b             4a och 4 b");
    const struct {
        Bladinställningar (*bygg)();
        QString huvud, under;
    } fall[] = {
        {AG1, QStringLiteral("Diagnos AG1   Namn: .................................... Klass: .......  Poäng: ........"),
         QStringLiteral("    1a och 1b                         2a och 2b                         3a och 3b ")},
        {AG2, QStringLiteral("Diagnos AG2   Namn: .................................... Klass: .......  Poäng: ........"), kolumner4},
        {AG3, QStringLiteral("Diagnos AG3   Namn: .................................... Klass: .......  Poäng: ........"), kolumner4},
        {AG6, QStringLiteral("Diagnos AG6   Namn: .................................... Klass: .......  Poäng: ........"),
         QStringLiteral("    1a och 1b                         2a och 2b                         3a och 3b ")},
        {AG7, QStringLiteral("Diagnos AG7   Namn: .................................... Klass: .......  Poäng: ........"),
         QStringLiteral("    1a och 1b                         2a och 2b                         3a och 3b ")},
        {AG8, QStringLiteral("Diagnos AG8   Namn: .................................... Klass: .......  Poäng: ........"),
         QStringLiteral("    1a och 1b                         2a och 2b                         3a och 3b ")},
        {AG4, QStringLiteral("Diagnos AG4   Namn: .................................... Klass: .......  Poäng: ........"), kolumner4},
    };
    for (const auto& f : fall) {
        // Each builder overwrites the one shared layout, so both headings must be compared before
        // the next builder runs. No seed is needed, because the headings hold nothing that is
        // drawn.
        f.bygg();
        EXPECT_EQ(Layout().Huvudrubrik, f.huvud);
        EXPECT_EQ(Layout().Underrubrik, f.under);
    }
}

TEST(Diagnosblad, EttNyttBladTömmerGamlaTexterOchFältFrånEttTidigareUrval) {
    // Fills all hundred slots with values that a fresh sheet would not have, so that anything the
    // builder fails to reset can be told from its own output.
    for (int k = 1; k <= 100; ++k) {
        Plats(k).Uppgiftstext = QStringLiteral("gammal");
        Plats(k).Lösningstext = QStringLiteral("gammal");
        Plats(k).Svarstext = QStringLiteral("främmande svar");
        Plats(k).HarFigur = true;
        Plats(k).Skrivrader = 6;
        Plats(k).Uppgiftsmoment = 12;
        Plats(k).Uppgiftsnummer = 3;
    }
    AG1();
    for (int k = 1; k <= 36; ++k) {
        // Both fields began with different texts, so equality shows that the answer was written to
        // both.
        EXPECT_EQ(Plats(k).Svarstext, Plats(k).Lösningstext);
        EXPECT_FALSE(Plats(k).HarFigur);
        EXPECT_EQ(Plats(k).Skrivrader, 0);
        EXPECT_EQ(Plats(k).Uppgiftsmoment, 0);
    }
    EXPECT_TRUE(Plats(37).Uppgiftstext.isEmpty());
}

TEST(DiamantText, ExemplenOchFörbjudnaKombinationer) {
    const struct {
        // The three numbers are not passed in full: a and b are the first two as they stand in the
        // text, and the third is worked out. In form 1 a is the result, so a = 8 and b = 3 with +
        // give 5.
        double a;
        bool p1;
        double b;
        // Each flag concerns brackets around the number in its place. The sixth case shows that a
        // true flag does not force them: -3 and -5 get brackets, while 0,6 stays bare although p3
        // is true.
        bool p2, p3;
        // op 1 to 4 stands for +, -, · and /. sökt is the place of the blank, 0 for none, and lik
        // is the equality form as in Post. dec does not pad with zeros: with 3 the number is still
        // written 0,6, with a decimal comma.
        int op, sökt, dec, lik;
        const char16_t* text;
    } fall[] = {
        {7, false, 2, false, false, 1, 3, 0, 2, u"7 + 2 = ___"},
        {7, false, 2, false, false, 1, 0, 0, 2, u"7 + 2 = 9"},
        {3, false, 5, false, false, 1, 2, 0, 2, u"3 + ___ = 8"},
        {8, false, 3, false, false, 1, 3, 0, 1, u"8 = 3 + ___"},
        {8, false, 3, false, false, 1, 0, 0, 1, u"8 = 3 + 5"},
        {-3, true, -5, true, true, 3, 0, 3, 1, u"(-3) = (-5) · 0,6"},
        {-3, false, 2, false, false, 1, 0, 0, 2, u"-3 + 2 = -1"},
        {12, false, 4, false, false, 4, 1, 0, 2, u"___ / 4 = 3"},
        {6, false, 7, false, false, 3, 2, 0, 2, u"6 · ___ = 42"},
        {9, false, 4, false, false, 2, 0, 0, 2, u"9 - 4 = 5"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(DiamantText(f.a, f.p1, f.b, f.p2, f.p3, f.op, f.sökt, f.dec, f.lik), QString::fromUtf16(f.text));
    // Form 1 accepts only + and · as operators; subtraction and division are refused even though
    // the numbers themselves would do.
    EXPECT_THROW(DiamantText(8, false, 3, false, false, 2, 0, 0, 1), OgiltigtArgument);
    EXPECT_THROW(DiamantText(8, false, 3, false, false, 4, 0, 0, 1), OgiltigtArgument);
    // A divisor of 0 has an error of its own, apart from the one for a refused form.
    EXPECT_THROW(DiamantText(8, false, 0, false, false, 4, 0, 0, 2), DivisionMedNoll);
}

TEST(SlumpaTalpar, ListformOchGränser) {
    StandardSlump().Frö(11);
    for (int n : {2, 4, 6}) {
        // The arguments are the range of the first number, the range of the second, the number of
        // pairs and a value that ties the second bound to the first; 0 leaves the second range as
        // given.
        const QString lista = SlumpaTalpar(4, 9, 1, 2, n, 0);
        // The list holds all first numbers and then all second ones, each closed by its own £. Two
        // pairs are therefore four numbers and four signs.
        EXPECT_EQ(lista.count(u'£'), 2 * n);
        EXPECT_TRUE(lista.endsWith(u'£'));
        const auto tal = LäsTalparslista(lista);
        // Must stop the test on failure, because the loop below indexes up to 2n - 1.
        ASSERT_EQ(tal.size(), static_cast<std::size_t>(2 * n));
        std::set<std::pair<double, double>> par;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(Inom(static_cast<long>(tal[i]), 4, 9));
            // The partner of first number i stands n places later, not next to it.
            EXPECT_TRUE(Inom(static_cast<long>(tal[n + i]), 1, 2));
            par.insert({tal[i], tal[n + i]});
        }
        EXPECT_EQ(par.size(), static_cast<std::size_t>(n));
    }
    // Exactly six pairs admitted: all of them appear.
    const auto sex = LäsTalparslista(SlumpaTalpar(4, 9, 10, 10, 6, 0));
    EXPECT_EQ((std::set<double>(sex.begin(), sex.begin() + 6)), (std::set<double>{4, 5, 6, 7, 8, 9}));
    // The second bound follows the first: a - 2.
    for (int i = 0; i < 50; ++i) {
        const auto t = LäsTalparslista(SlumpaTalpar(7, 9, 2, 7, 6, -2));
        // With -2 as last argument the upper bound depends on the first number: 7 allows 2 to 5,
        // while 9 allows the full 2 to 7.
        for (int j = 0; j < 6; ++j) EXPECT_TRUE(Inom(static_cast<long>(t[6 + j]), 2, static_cast<long>(t[j]) - 2));
    }
    // Never a first number 0; fewer than six pairs would never end.
    const auto noll = LäsTalparslista(SlumpaTalpar(0, 6, 1, 1, 6, 0));
    // From 0 to 6 only 1 to 6 remain as first numbers, which is just enough for six different
    // pairs.
    for (int j = 0; j < 6; ++j) EXPECT_NE(noll[j], 0);
    // One number less leaves five pairs, 1 to 5 with 1, so a sixth cannot be found and the call
    // throws instead of searching on.
    EXPECT_THROW(SlumpaTalpar(0, 5, 1, 1, 6, 0), OändligSlinga);
    // Two numbers on each side give at most four different pairs.
    EXPECT_THROW(SlumpaTalpar(1, 2, 1, 2, 6, 0), OändligSlinga);
    EXPECT_EQ(LäsTalparslista(QStringLiteral("-3£12£")), (std::vector<double>{-3, 12}));
}

TEST(Rensa, TömmerBaraTexternaIPlats1Till100) {
    // Takes slots on both sides of each limit, so clearing one slot too many or too few is noticed
    // at either end.
    for (int k : {0, 1, 100, 101, 120}) {
        Plats(k).Uppgiftstext = QStringLiteral("t");
        Plats(k).Lösningstext = QStringLiteral("l");
        Plats(k).Svarstext = QStringLiteral("s");
    }
    Rensa();
    for (int k : {1, 100}) {
        EXPECT_TRUE(Plats(k).Uppgiftstext.isEmpty() && Plats(k).Lösningstext.isEmpty());
        // The answer copy is not touched, so a builder cannot count on Rensa to renew it and must
        // write it itself.
        EXPECT_EQ(Plats(k).Svarstext, u"s");
    }
    for (int k : {0, 101, 120}) EXPECT_EQ(Plats(k).Uppgiftstext, u"t");
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

using namespace zok::diagnos;

// Collects runs of digits in the order of the text, without signs; numbers written as words are
// left out. The formulas below index this list, so one more numeral in a question shifts every
// later index.
std::vector<long> Heltalen(const QString& text) {
    std::vector<long> tal;
    auto it = QRegularExpression(QStringLiteral("\\d+")).globalMatch(text);
    while (it.hasNext()) tal.push_back(it.next().captured().toLong());
    return tal;
}

// Works on its own copy, so the text in the slot keeps its marks for the checks that count them.
QString UtanMarkering(QString t) {
    t.remove(QChar(0xD3));   // bold on
    t.remove(QChar(0xD2));   // bold off
    t.remove(u'#');
    return t;
}

// The word problems: each answer recomputed from the numbers the question
// states, by a formula per slot; the answer's own rows agree with it.
TEST(Diagnosblad, OrdproblemenRäknasOmUrFråganstal) {
    struct Svar {
        long resultat;
        QString räkning;   // the answer's calculation as it must stand
    };
    using Formel = std::function<Svar(const std::vector<long>&)>;
    // Short form for building the expected texts.
    auto Tv = [](long v) { return QString::number(v); };
    // One formula per slot; q holds the numerals in the order the question states them. Slot 1 is
    // absent because it is the fixed worked example, compared as a whole at the end.
    const std::map<int, Formel> ag5 = {
        {2, [&](const auto& q) { return Svar{q[0] + q[1], Tv(q[0]) + " + " + Tv(q[1])}; }},
        {3, [&](const auto& q) { return Svar{q[0] - q[1], Tv(q[0]) + " - " + Tv(q[1])}; }},
        {4, [&](const auto& q) { return Svar{q[0] - q[1], Tv(q[0]) + " - " + Tv(q[1])}; }},
        {5, [&](const auto& q) { return Svar{q[0] - q[1], Tv(q[0]) + " - " + Tv(q[1])}; }},
        {6, [&](const auto& q) { return Svar{q[0] + q[1], Tv(q[0]) + " + " + Tv(q[1])}; }},
        {7, [&](const auto& q) { return Svar{q[0] - q[1], Tv(q[0]) + " - " + Tv(q[1])}; }},
        {8, [&](const auto& q) { return Svar{q[0] + q[1], Tv(q[0]) + " + " + Tv(q[1])}; }},
        {9, [&](const auto& q) { return Svar{q[0] - q[1], Tv(q[0]) + " - " + Tv(q[1])}; }},
    };
    // Also demands that the division comes out even, since these answers have no remainder. d must
    // not be 0.
    auto Kvot = [&](long D, long d) {
        EXPECT_EQ(D % d, 0) << D << "/" << d;
        return Svar{D / d, Tv(D) + " / " + Tv(d)};
    };
    // The expected calculation often reverses the order of the question: with 4 and 6 stated, slot
    // 3 must read "6 · 4". In slot 6 the divisor is stated first, hence the swapped arguments.
    // Slot 9 has a remainder and is checked apart.
    const std::map<int, Formel> ag9 = {
        {2, [&](const auto& q) { return Svar{7 * q[1], Tv(q[1]) + " · 7"}; }},
        {3, [&](const auto& q) { return Svar{q[0] * q[1], Tv(q[1]) + " · " + Tv(q[0])}; }},
        {4, [&](const auto& q) { return Svar{q[0] * q[1] + q[2], Tv(q[1]) + " · " + Tv(q[0]) + " + " + Tv(q[2])}; }},
        {5, [&](const auto& q) { return Svar{q[0] * q[1], Tv(q[1]) + " · " + Tv(q[0])}; }},
        {6, [&](const auto& q) { return Kvot(q[1], q[0]); }},
        {7, [&](const auto& q) { return Kvot(q[0], q[1]); }},
        {8, [&](const auto& q) { return Kvot(q[0], q[1]); }},
    };
    const std::map<QString, long> ord = {{"tre", 3}, {"fyra", 4}, {"fem", 5}};
    const Vakthund vakt("AG5, AG9", std::chrono::seconds(60));
    for (std::uint64_t frö = 1; frö <= 400; ++frö) {
        StandardSlump().Frö(frö);
        const Bladinställningar i5 = AG5();
        EXPECT_EQ(Valda().AntalValda, 9);
        EXPECT_TRUE(i5.Kolumner == 1 && i5.TypstorlekFrågor == 11 && i5.TypstorlekSvar == 11);
        for (const auto& [k, f] : ag5) {
            const QString& fr = Plats(k).Uppgiftstext;
            const QStringList rader = Plats(k).Lösningstext.split(NyRad());
            // Must stop the test on failure, as both rows are indexed below.
            ASSERT_EQ(rader.size(), 2) << k;
            const Svar s = f(Heltalen(fr));
            EXPECT_EQ(rader[0], s.räkning + " = " + Tv(s.resultat) + " ") << k;
            // The blank after the number is needed: without it an expected 4 would also accept an
            // answer of 42.
            EXPECT_TRUE(rader[1].startsWith("Svar: " + Tv(s.resultat) + " ")) << k;
            EXPECT_TRUE(fr.endsWith(QStringLiteral("________________# "))) << k;
            EXPECT_FALSE(fr.endsWith(NyRad()));
            // Every "#" unit is closed, in the questions and the answers.
            EXPECT_EQ(fr.count(u'#') % 2, 0) << k;
            EXPECT_EQ(Plats(k).Lösningstext.count(u'#') % 2, 0) << k;
        }
        EXPECT_EQ(Plats(5).Lösningstext.split(NyRad())[1].trimmed(),
                  "Svar: " + Tv(Heltalen(Plats(5).Uppgiftstext)[0] - Heltalen(Plats(5).Uppgiftstext)[1]) + " kr");
        // AG9 writes into the same slots as AG5, so everything about AG5 must have been checked
        // before this call.
        const Bladinställningar i9 = AG9();
        EXPECT_TRUE(i9.Kolumner == 2 && i9.TypstorlekFrågor == 12 && i9.TypstorlekSvar == 11);
        for (const auto& [k, f] : ag9) {
            const Svar s = f(Heltalen(Plats(k).Uppgiftstext));
            const QString svar = UtanMarkering(Plats(k).Lösningstext);
            // Here calculation and result share one row after "Svar:", unlike AG5 with its two
            // rows, and the marks must be removed before the start can be compared.
            EXPECT_TRUE(svar.startsWith("Svar: " + s.räkning + " = " + Tv(s.resultat) + " ")) << k << svar.toStdString();
            EXPECT_EQ(Plats(k).Lösningstext.count(u'#'), 2) << k;
        }
        // 7: the friends in words, then as a numeral.
        const auto m7 = QRegularExpression(QStringLiteral("bjuda (\\S+) kamrater")).match(Plats(7).Uppgiftstext);
        ASSERT_TRUE(m7.hasMatch());
        // Heltalen sees only the numeral, so the word is translated separately. at() throws for a
        // word outside the table, which limits the number to 3, 4 or 5.
        EXPECT_EQ(ord.at(m7.captured(1)), Heltalen(Plats(7).Uppgiftstext)[1]);
        // 9: m / p = n rest r.
        const auto q9 = Heltalen(Plats(9).Uppgiftstext);
        const long p = q9[0], m = q9[1];
        const QStringList r9 = UtanMarkering(Plats(9).Lösningstext).split(NyRad());
        // Integer division and remainder give the expected row: m = 14 and p = 4 give "14 / 4 = 3
        // rest 2 ".
        EXPECT_EQ(r9[0], Tv(m) + " / " + Tv(p) + " = " + Tv(m / p) + " rest " + Tv(m % p) + " ");
        EXPECT_TRUE(r9[1].startsWith("Svar: " + Tv(m / p) + " (")) << r9[1].toStdString();
        // The division must not come out even, and the quotient lies between 3 and 6 and differs
        // from the divisor, so an answer that mixed up the two would not pass as correct.
        EXPECT_TRUE(m % p >= 1 && m / p != p && m / p >= 3 && m / p <= 6);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "frö " << frö;
            return;
        }
    }
    // The fixed examples.
    EXPECT_EQ(Plats(1).Lösningstext, QString(QChar(0xD3)) + "Svar: 16 st" + QChar(0xD2) + " ");
    // Until this call slot 1 still holds the example of the last AG9 sheet. The example is the
    // same for every draw, so no seed is set.
    AG5();
    EXPECT_EQ(Plats(1).Lösningstext, "7 - 3 = 4 " + NyRad() + "Svar: 4 (bollar) ");
}

// Namn replaces one men's number by a random other name, which another
// person of the item may already have: the sheet draws the persons again.
TEST(Diagnosblad, PersonernaIEnUppgiftHarOlikaNamn) {
    const Vakthund vakt("AG5 namn", std::chrono::seconds(60));
    // A clash of names depends on the draw, so many seeds are tried, and one sheet per seed is
    // enough.
    for (std::uint64_t frö = 1; frö <= 4000; ++frö) {
        StandardSlump().Frö(frö);
        AG5();
        // Two or three persons never share a name.
        for (int k : {4, 9}) {
            const auto m = QRegularExpression(QStringLiteral("äldre är (\\S+) än (\\S+)\\?")).match(Plats(k).Uppgiftstext);
            // Without a match the captures would both be empty and the comparison below would say
            // nothing about the names.
            ASSERT_TRUE(m.hasMatch()) << Plats(k).Uppgiftstext.toStdString();
            EXPECT_NE(m.captured(1), m.captured(2)) << "frö " << frö;
        }
        const auto m6 = QRegularExpression(QStringLiteral("^(\\S+) får \\d+ kr av (\\S+) och.*kr av (\\S+)\\. Hur"),
                                           QRegularExpression::DotMatchesEverythingOption)
                            .match(Plats(6).Uppgiftstext);
        // The pattern lets the dot match line breaks, so the text between the second and the third
        // person may run over several rows.
        ASSERT_TRUE(m6.hasMatch()) << Plats(6).Uppgiftstext.toStdString();
        // A set of three proves all pairs different at once, including the first person and the
        // third.
        EXPECT_EQ((std::set<QString>{m6.captured(1), m6.captured(2), m6.captured(3)}).size(), 3u) << "frö " << frö;

        if (::testing::Test::HasFailure()) return;
    }
}

TEST(Diagnosblad, Ordproblemensrubriker) {
    const QString redovisa = QStringLiteral("Första uppgiften visar hur du skall redovisa dina svar. ");
    AG5();
    EXPECT_EQ(Layout().Huvudrubrik,
              QStringLiteral("Diagnos AG5   Namn: .................................... Klass: .......  Poäng: ........"));
    EXPECT_EQ(Layout().Underrubrik, redovisa);
    // The worked example has its answer already entered on the line where the other items leave a
    // gap.
    EXPECT_TRUE(Plats(1).Uppgiftstext.endsWith(
        QStringLiteral("#                                                                      Svar: __4 (bollar)____# ")));
    AG9();
    EXPECT_EQ(Layout().Huvudrubrik,
              QStringLiteral("Diagnos AG9   Namn: .................................... Klass: .......  Poäng: ........"));
    EXPECT_EQ(Layout().Underrubrik, redovisa);
    // In contrast to the AG5 questions, this one ends with a line break after the answer line.
    EXPECT_TRUE(Plats(2).Uppgiftstext.endsWith(QStringLiteral("______________  =_____  ") + NyRad() +
                                               QStringLiteral("#    # ") + NyRad() + QStringLiteral("Svar:____________ ") +
                                               NyRad()));
    const Bladinställningar as = AS1();
    // AS1 divides its heading differently: the title stands alone, and the line for name, class
    // and points moves to the second heading.
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Diagnos AS1  "));
    EXPECT_EQ(Layout().Underrubrik,
              QStringLiteral("Namn: ........................................................ Klass: .......  Poäng: ........ "));
    EXPECT_TRUE(as.Kolumner == 1 && as.TypstorlekFrågor == 14);
    EXPECT_EQ(Valda().AntalValda, 5);
    for (int k = 1; k <= 5; ++k) {
        // All five slots carry the same fixed item, with no blank in the text and no answer
        // stored; the room for working comes from the writing rows instead.
        EXPECT_EQ(Plats(k).Uppgiftstext, QStringLiteral("Beräkna 67 + 86") + NyRad());
        EXPECT_TRUE(Plats(k).Lösningstext.isEmpty());
        EXPECT_EQ(Plats(k).Skrivrader, 6);
    }
    // A later sheet clears the writing rows.
    AG1();
    // Slot 3 had 6 rows from AS1. They are kept in the slot, so a builder that does not use them
    // must still set them back to 0.
    EXPECT_EQ(Plats(3).Skrivrader, 0);
}

}  // namespace
}  // namespace zok::test
