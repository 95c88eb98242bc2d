// The answers of the computing types checked against the mathematics: over
// many seeds the numbers are read back from the question, the answer is
// computed here with exact fractions and compared with the short answer.
// Where a worked solution shows a rounded quotient and a percentage, the two
// must agree with each other and with the answer.

#include "procent_fixtur.h"

#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace zok::test {
namespace {

// An exact fraction t / n (n > 0).
struct Tal {
    // The sign of the number is carried by t. The defaults make 0/1, a valid zero.
    long long t = 0;
    long long n = 1;
};

// Cross multiplication compares values without reducing them, so 1/2 equals 50/100. Both
// denominators must be non-zero, as 0/0 would equal everything, and the products must fit in a
// long long.
bool operator==(Tal a, Tal b) { return a.t * b.n == b.t * a.n; }
std::ostream& operator<<(std::ostream& os, Tal a) { return os << a.t << "/" << a.n; }

// Zero or a negative k gives 1, which the check of type 55 leans on for short numbers. Above k =
// 18 the result no longer fits.
long long Tiopotens(int k) {
    long long p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// A number as the texts write it ("12,5", "-0,17", "3400").
Tal Läs(const QString& text) {
    const QStringList delar = text.split(QLatin1Char(','));
    // The sign is taken from the text because the whole part of "-0,17" is read as 0 and loses it.
    // The digits are therefore assembled without sign, giving 17/100, and t is negated last.
    const bool negativ = text.startsWith(QLatin1Char('-'));
    Tal x;
    x.t = std::llabs(delar[0].toLongLong());
    if (delar.size() == 2) {
        // The denominator follows from the number of decimals as written, so leading zeros count:
        // "0,05" becomes 5/100 and "12,5" becomes 125/10.
        x.n = Tiopotens(static_cast<int>(delar[1].size()));
        x.t = x.t * x.n + delar[1].toLongLong();
    }
    if (negativ) x.t = -x.t;
    return x;
}

int Decimaler(const QString& text) {
    // Trailing zeros count here, while equality of Tal ignores them. That is why checks that care
    // about how a number is written call this as well as Läs.
    const int i = static_cast<int>(text.indexOf(QLatin1Char(',')));
    return i < 0 ? 0 : static_cast<int>(text.size()) - i - 1;
}

// The whole number nearest to t / n, a half away from zero.
long long Närmast(long long t, long long n) {
    const long long a = std::llabs(t);
    // Adding half of n before the whole-number division rounds halves up: 5/2 gives (10 + 2) / 4 =
    // 3 and 7/3 gives (14 + 3) / 6 = 2. The sign is put back afterwards, so -5/2 becomes -3.
    const long long q = (2 * a + n) / (2 * n);
    return t < 0 ? -q : q;
}

// t / n rounded to k decimals.
Tal Avrunda(long long t, long long n, int k) { return {Närmast(t * Tiopotens(k), n), Tiopotens(k)}; }

using Kontroll = std::function<void(const Uppgiftsplats&)>;

// Larger and smaller: the one share a teacher rounds to whole percent.
void KontrolleraÄndring(long long från, long long till, const QString& svar) {
    // The comparison is exact, with från as the base: 400 to 500 must give 25. The callers capture
    // whole digits, so a change that is not a whole percentage would fail here.
    EXPECT_EQ(Läs(svar), (Tal{100 * std::llabs(till - från), från}));
}

// The rows "ßh÷d¶ = o = v %#" and the answer of types 73 and 74.
void KontrolleraAndel(const Uppgiftsplats& p, long long d, long long h) {
    // d is the base and h the signed change, both in percentage points. With d = 7 and h = 2,
    // 200/7 rounds to 29 and is not exact, so the answer must say "cirka" and the row must show Ã
    // instead of =.
    const long long v = Närmast(100 * h, d);
    const bool exakt = (100 * h) % d == 0;
    const QStringList s = Fånga(p.Svarstext, "Ó(minskning|ökning)  med #(cirka )?(\\d+) %\\.Ò#");
    EXPECT_EQ(s[1], QString::fromUtf8(h < 0 ? "minskning" : "ökning"));
    EXPECT_EQ(s[2].isEmpty(), exakt) << d << " " << h;
    // The answer gives the size without a sign and leaves the direction to the word before it. The
    // row in the solution keeps the minus sign, so it is compared with v itself.
    EXPECT_EQ(H(s[3]), std::llabs(v)) << d << " " << h;
    const QStringList r = Fånga(p.Lösningstext, "ß(-?\\d+)÷(\\d+)¶ (=|Ã) (-?[\\d,]+) = (-?\\d+) %#");
    EXPECT_EQ(H(r[1]), h);
    EXPECT_EQ(H(r[2]), d);
    EXPECT_EQ(r[3] == QStringLiteral("="), exakt);
    // The quotient must be the rounded percentage divided by 100, not a more precise value. For
    // 2/7 that is 0,29, which leads straight to 29 %.
    EXPECT_EQ(Läs(r[4]), (Tal{v, 100}));
    EXPECT_EQ(H(r[5]), v);
}

const std::map<QString, int>& Räkneord() {
    // The words are capitalised because they are read from the start of the sentence. A word
    // outside this table stops the check of type 45 before the lookup.
    static const std::map<QString, int> m{{QStringLiteral("Två"), 2}, {QStringLiteral("Tre"), 3},
                                          {QStringLiteral("Fyra"), 4}, {QStringLiteral("Sex"), 6},
                                          {QStringLiteral("Sju"), 7}, {QString::fromUtf8("Åtta"), 8},
                                          {QStringLiteral("Nio"), 9}};
    return m;
}

const std::map<int, Kontroll>& Kontroller() {
    // Each entry reads the numbers from the question, computes the answer independently and
    // compares it with the generated texts. Captured groups are used from index 1. A type run by
    // the parameterised test needs an entry here, because at() throws for a missing key.
    static const std::map<int, Kontroll> k{
        {41,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "ß(\\d+)÷(\\d+)¶");
             const QStringList s = Fånga(p.Svarstext, "ÓSvar: ([\\d,]+) %Ò");
             EXPECT_EQ(Läs(s[1]), (Tal{100 * H(f[1]), H(f[2])}));
         }},
        {42,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "ß(\\d+)÷(\\d+)¶");
             const QStringList s = Fånga(p.Svarstext, "ÓSvar: Ã ([\\d,]+) %Ò");
             // One third must be answered as 33,3. The number of decimals is checked separately
             // because an answer of 33 for 33,0 would compare as equal.
             EXPECT_EQ(Läs(s[1]), Avrunda(100 * H(f[1]), H(f[2]), 1));
             EXPECT_EQ(Decimaler(s[1]), 1);
             const QStringList r = Fånga(p.Lösningstext, "¶ Ã ([\\d,]+) = ([\\d,]+) %#");
             // Three decimals in the quotient carry the same digits as one decimal in the
             // percentage: 0,333 and 33,3.
             EXPECT_EQ(Läs(r[1]), Avrunda(H(f[1]), H(f[2]), 3));
             EXPECT_EQ(r[2], s[1]);
         }},
        {44,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "#(\\d+) av (\\d+)\\?#");
             const QStringList s = Fånga(p.Svarstext, "ÓSvar: (\\d+) %Ò");
             EXPECT_EQ(Läs(s[1]), (Tal{100 * H(f[1]), H(f[2])}));
         }},
        {45,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "^(\\S+) av klassens 25 elever");
             const QStringList s = Fånga(p.Svarstext, "ÓSvar: (\\d+) %Ò");
             // A failed ASSERT leaves this lambda and not the test itself. The loop over seeds
             // notices it through HasFailure.
             ASSERT_TRUE(Räkneord().count(f[1])) << f[1].toStdString();
             EXPECT_EQ(Läs(s[1]), (Tal{100 * Räkneord().at(f[1]), 25}));
         }},
        {46,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "har (\\d+) invånare\\. Av dessa \\S+ (\\d+) ");
             const long long Hela = H(f[1]), D = H(f[2]);
             const long long P = Närmast(100 * D, Hela);
             EXPECT_EQ(H(Fånga(p.Svarstext, "Ungefär (\\d+) %")[1]), P) << D << "/" << Hela;
             // The quotient as written must lead to the same whole percentage.
             const QStringList r = Fånga(p.Lösningstext, "¶ Ã ([\\d,]+) Ã (\\d+) %#");
             // This guards against rounding twice. 1246 of 10000 is 12 %, but a quotient written
             // as 0,125 would round on to 13 %, so it needs enough decimals, here 0,1246. Their
             // number is free, but the last one must be correctly rounded.
             const Tal q = Läs(r[1]);
             EXPECT_EQ(Närmast(100 * q.t, q.n), P) << r[1].toStdString();
             EXPECT_EQ(q, Avrunda(D, Hela, Decimaler(r[1])));
             EXPECT_EQ(H(r[2]), P);
         }},
        {47,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "av (\\d+)#");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "ÓSvar: (\\d+)Ò")[1]), (Tal{H(f[1]), 100}));
         }},
        {48,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Beräkna 1 % av (\\d+) ");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "ÓSvar: ([\\d,]+)Ò")[1]), (Tal{H(f[1]), 100}));
         }},
        {49,
         [](const Uppgiftsplats& p) {
             const Tal x = Läs(Fånga(p.Uppgiftstext, "Beräkna 1 % av ([\\d,]+) ")[1]);
             // One percent of a decimal number multiplies the denominator, which keeps it exact:
             // 12,5 is 125/10 and becomes 125/1000, that is 0,125.
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "ÓSvar: ([\\d,]+)Ò")[1]), (Tal{x.t, 100 * x.n}));
         }},
        {50,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "#10 % av (\\d+) kr\\?#");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "är #Ó(\\d+) krÒ")[1]), (Tal{H(f[1]), 10}));
         }},
        {51,
         [](const Uppgiftsplats& p) {
             const Tal a = Läs(Fånga(p.Uppgiftstext, "#10 % av ([\\d,]+) m\\?#")[1]);
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "är #Ó([\\d,]+) m\\.Ò")[1]), (Tal{a.t, 10 * a.n}));
         }},
        {52,
         [](const Uppgiftsplats& p) {
             const long long B = H(Fånga(p.Uppgiftstext, "värdet (\\d+) kr")[1]);
             const QRegularExpression rad(QString::fromUtf8("(\\d+) % av (\\d+) kr är #Ó(\\d+) krÒ"));
             std::set<long long> procent;
             for (auto it = rad.globalMatch(p.Svarstext); it.hasNext();) {
                 const auto m = it.next();
                 EXPECT_EQ(H(m.captured(2)), B);
                 EXPECT_EQ(Läs(m.captured(3)), (Tal{H(m.captured(1)) * B, 100}));
                 procent.insert(H(m.captured(1)));
             }
             // The comparison demands each of the five percentages and no others. It also catches
             // a pattern that matches no row, since the loop would then run zero times and check
             // nothing.
             EXPECT_EQ(procent, (std::set<long long>{1, 10, 25, 50, 100}));
         }},
        {53,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Beräkna (\\d) % av (\\d+) kr#");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "ÓSvar: (\\d+) kr Ò")[1]), (Tal{H(f[1]) * H(f[2]), 100}));
         }},
        {54,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Beräkna #(\\d+) % av (\\d+) kronor");
             const QString A = Fånga(p.Svarstext, "ÓSvar: ([\\d,]+) kr Ò")[1];
             const Tal rätt{H(f[1]) * H(f[2]), 100};
             EXPECT_EQ(Läs(A), rätt);
             // Whole kronor are written without decimals and other amounts with two. 7 % of 250 is
             // 1750/100 and needs 17,50, while 8 % of 250 is 2000/100 and needs 20.
             EXPECT_EQ(Decimaler(A), rätt.t % 100 == 0 ? 0 : 2) << A.toStdString();
         }},
        {55,
         [](const Uppgiftsplats& p) {
             const QStringList f =
                 Fånga(p.Uppgiftstext, "var (\\d+) personer röstberättigade.*det ([\\d,]+) procent");
             const long long a = H(f[1]);
             const Tal t = Läs(f[2]);
             // a * t / 100 to four significant digits.
             const Tal N{a * t.t, 100 * t.n};
             // The digits before the comma decide how coarse the rounding is. For 123456 people
             // and 41,2 percent, N is about 50863,9, which has five digits, so skala is 10 and M
             // is 50860. With four digits or fewer skala is 1 and M is the nearest whole number.
             const int siffror = static_cast<int>(std::to_string(N.t / N.n).size());
             const long long skala = Tiopotens(siffror - 4);
             const long long M = Närmast(N.t, N.n * skala) * skala;
             EXPECT_EQ(H(Fånga(p.Svarstext, "var Ó(\\d+) personerÒ")[1]), M) << a;
             // The note about four digits depends on the number in the question having at least
             // five digits, not on the size of the answer.
             EXPECT_EQ(p.Lösningstext.contains(QStringLiteral("(Avrundat till 4-siffrig")), a > 9999);
         }},
        {56,
         [](const Uppgiftsplats& p) {
             const long long d = H(Fånga(p.Uppgiftstext, "är #(\\d+) kr\\.#")[1]);
             // The question gives the value of one percent, so the whole is a hundred times as
             // much.
             EXPECT_EQ(H(Fånga(p.Svarstext, "är #Ó(\\d+) krÒ")[1]), 100 * d);
         }},
        {57,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "fått #(\\d+) %# .*andel var #(\\d+) kronor");
             // The whole is found backwards from a share: if 20 % is 300 kronor, it is 100 · 300 /
             // 20 = 1500. The comparison is exact, so the whole must come out in even kronor.
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "var #Ó(\\d+) kronorÒ")[1]), (Tal{100 * H(f[2]), H(f[1])}));
         }},
        {58,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "fått #(\\d+) %# .*andel var #(\\d+) kronor");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "var #Ó(\\d+) kronorÒ")[1]), (Tal{100 * H(f[2]), H(f[1])}));
         }},
        {59,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Öka #(\\d+) kr# med #(\\d+) %");
             // Adding the percentage to 100 gives the new price in one step: 400 kr raised by 15 %
             // is 400 · 115 / 100 = 460. The decreases in types 61 and 62 subtract from 100 in the
             // same way.
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "ÓSvar: (\\d+) krÒ")[1]),
                       (Tal{H(f[1]) * (100 + H(f[2])), 100}));
         }},
        {60,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Öka beloppet #(\\d+) kr# med #(\\d+) %");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "blir #Ó(\\d+) krÒ")[1]), (Tal{H(f[1]) * (100 + H(f[2])), 100}));
         }},
        {61,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Minska #(\\d+) kr# med #(\\d+) %");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "ÓSvar: (\\d+) krÒ")[1]),
                       (Tal{H(f[1]) * (100 - H(f[2])), 100}));
         }},
        {62,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "Minska beloppet #(\\d+) kr# med #(\\d+) %");
             EXPECT_EQ(Läs(Fånga(p.Svarstext, "blir #Ó([\\d,]+) krÒ")[1]),
                       (Tal{H(f[1]) * (100 - H(f[2])), 100}));
         }},
        {63,
         [](const Uppgiftsplats& p) {
             // Spaces in the patterns are literal. Types 63 and 65 have two after "från", types 64
             // and 66 have one, so the patterns cannot be shared.
             const QStringList f = Fånga(p.Uppgiftstext, "från  #(\\d+) kr# till #(\\d+) kr");
             KontrolleraÄndring(H(f[1]), H(f[2]), Fånga(p.Svarstext, "ÓSvar: (\\d+) % höjningÒ")[1]);
         }},
        {64,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "från #(\\d+) kr# till #(\\d+) kr");
             // KontrolleraÄndring takes the absolute difference and cannot tell a rise from a
             // fall. The direction is therefore checked here, and the opposite one in type 66.
             EXPECT_GT(H(f[2]), H(f[1]));
             KontrolleraÄndring(H(f[1]), H(f[2]), Fånga(p.Svarstext, "ökat med #Ó(\\d+) %Ò")[1]);
         }},
        {65,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "från  #(\\d+) kr# till #(\\d+) kr");
             KontrolleraÄndring(H(f[1]), H(f[2]), Fånga(p.Svarstext, "ÓSvar: (\\d+) % sänkningÒ")[1]);
         }},
        {66,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "från #(\\d+) kr# till #(\\d+) kr");
             EXPECT_LT(H(f[2]), H(f[1]));
             KontrolleraÄndring(H(f[1]), H(f[2]), Fånga(p.Svarstext, "minskat med #Ó(\\d+)%Ò")[1]);
         }},
        {68,
         [](const Uppgiftsplats& p) {
             const QStringList f = Fånga(p.Uppgiftstext, "större är talet (\\d+) än talet (\\d+)");
             const long long c = H(f[1]), a = H(f[2]), d = c - a;
             // The same difference is judged against two bases, held in r. From 40 to 50 the
             // difference 10 is 25 % of the smaller number and 20 % of the larger, and each has
             // its own sentence and its own row.
             struct Del {
                 const char* svar;
                 const char* rad;
                 long long r;
             };
             for (const Del& del : {Del{"är (ungefär )?([\\d,]+) %# större", "%1/%2 (=|Ã) ([\\d,]+) = #([\\d,]+) %", a},
                                    Del{"är (ungefär )?([\\d,]+) % mindre", "%1/%2 (=|Ã) ([\\d,]+) = ([\\d,]+) %", c}}) {
                 // Exact here means exact to one decimal of a percent, so 1/8 counts as exact with
                 // 12,5 %, while 1/3 does not and must be marked as approximate.
                 const bool exakt = (1000 * d) % del.r == 0;
                 const QStringList s = Fånga(p.Svarstext, del.svar);
                 EXPECT_EQ(s[1].isEmpty(), exakt) << d << "/" << del.r;
                 EXPECT_EQ(Läs(s[2]), Avrunda(100 * d, del.r, 1)) << d << "/" << del.r;
                 if (!exakt) { EXPECT_EQ(Decimaler(s[2]), 1); }
                 // The difference and the base are put into the pattern before the search, so a
                 // row with other numbers is not found. The percent sign at the end has no digit
                 // after it and is left alone by arg.
                 const QByteArray rad = QString::fromUtf8(del.rad).arg(d).arg(del.r).toUtf8();
                 const QStringList r = Fånga(p.Lösningstext, rad.constData());
                 EXPECT_EQ(r[1] == QStringLiteral("="), exakt);
                 EXPECT_EQ(Läs(r[2]), Avrunda(d, del.r, 3));
                 EXPECT_EQ(Läs(r[3]), Avrunda(100 * d, del.r, 1));
             }
         }},
        {69,
         [](const Uppgiftsplats& p) {
             QList<long long> tal;
             const QRegularExpression nummer(QStringLiteral("#(\\d+)"));
             for (auto it = nummer.globalMatch(p.Uppgiftstext); it.hasNext();) tal << H(it.next().captured(1));
             // The first two numbers marked with # are the values compared, the smaller one first.
             // Both must exist before they are indexed.
             ASSERT_GE(tal.size(), 2);
             const long long x = tal[0], y = tal[1];
             ASSERT_GT(y, x);
             // "how many percent more ... than" compares with the smaller value.
             static const std::set<QString> mer{QStringLiteral("längre"), QStringLiteral("mer"),
                                                QString::fromUtf8("äldre"), QString::fromUtf8("högre"),
                                                QStringLiteral("fler"), QStringLiteral("snabbare")};
             const QString ord = Fånga(p.Uppgiftstext, "Hur många procent (\\S+)")[1];
             // The word decides the base. With 40 and 50, "längre" compares with 40 and gives 25
             // %, while a word outside the set compares with 50 and gives 20 %.
             const long long r = mer.count(ord) ? x : y;
             const long long P = Närmast(100 * (y - x), r);
             const bool exakt = (100 * (y - x)) % r == 0;
             const QStringList s = Fånga(p.Svarstext, "#Ó(cirka )?(\\d+) %Ò#");
             EXPECT_EQ(s[1].isEmpty(), exakt);
             EXPECT_EQ(H(s[2]), P) << x << " " << y << " " << ord.toStdString();
             const QStringList rad = Fånga(p.Lösningstext, "#(\\d+)/(\\d+) (=|Ã) ([\\d,]+) = (\\d+) %#");
             EXPECT_EQ(H(rad[2]), r);
             EXPECT_EQ(rad[3] == QStringLiteral("="), exakt);
             EXPECT_EQ(Läs(rad[4]), (Tal{P, 100}));
             EXPECT_EQ(H(rad[5]), P);
             // Two different people.
             const QStringList namn = Fånga(p.Svarstext, "ÓSvar:Ò (\\p{L}+).* än (\\p{L}+)");
             EXPECT_NE(namn[1], namn[2]);
         }},
        {73,
         [](const Uppgiftsplats& p) {
             const QStringList f =
                 Fånga(p.Uppgiftstext, "genomsnitt av #(\\d+) %#.*#(\\d+) procentenheter# (färre|fler)");
             // The first number is the base itself, and the word turns the second into a signed
             // change: "färre" makes it negative.
             KontrolleraAndel(p, H(f[1]), f[3] == QString::fromUtf8("färre") ? -H(f[2]) : H(f[2]));
         }},
        {74,
         [](const Uppgiftsplats& p) {
             const QStringList f =
                 Fånga(p.Uppgiftstext, "läsår #(\\d+) %#.*vilket var (\\d+) procentenheter# (mindre|mer)");
             const long long h = f[3] == QStringLiteral("mindre") ? -H(f[2]) : H(f[2]);
             // The question states the value after the change, so the base is found by undoing it:
             // 30 % that is 5 points "mindre" gives h = -5 and a base of 35.
             KontrolleraAndel(p, H(f[1]) - h, h);
         }},
        {75,
         [](const Uppgiftsplats& p) {
             // The whole and the two parts of each scenario.
             long long T = 0, x = 0, y = 0;
             const QString& q = p.Uppgiftstext;
             if (q.startsWith(QStringLiteral("I bowling"))) {
                 const QStringList f = Fånga(q, "först #(\\d+) poäng.* #(\\d+) poäng av 300");
                 T = 300, x = H(f[1]), y = H(f[2]);
             } else if (q.contains(QStringLiteral("timmar"))) {
                 const QStringList f = Fånga(q, "sovit (\\d+) timmar.*sovtiden till (\\d+) timmar");
                 // The whole is set here and not captured from the question, so it must follow any
                 // change in that scenario.
                 T = 168, x = H(f[1]), y = H(f[2]);
             } else if (q.contains(QStringLiteral("hästar"))) {
                 const QStringList f = Fånga(q, "tillsammans #(\\d+) kr\\.#.*satsa #(\\d+) kr#.*stället #(\\d+) kr#");
                 T = H(f[1]), x = H(f[2]), y = H(f[3]);
             } else if (q.contains(QStringLiteral("hyra"))) {
                 const QStringList f = Fånga(q, "tjänar  #(\\d+) kr/månad.*från #(\\d+) kr/mån# till #(\\d+) kr");
                 T = H(f[1]), x = H(f[2]), y = H(f[3]);
             } else {
                 const QStringList f = Fånga(q, "cyklas #(\\d+) mil.*dagen är #(\\d+) mil.*dagen är #(\\d+) mil");
                 T = H(f[1]), x = H(f[2]), y = H(f[3]);
             }
             ASSERT_GT(T, 0) << q.toStdString();
             // The exact difference is rounded once. With T = 300, x = 100 and y = 200 it is 33,
             // whereas subtracting the rounded shares 33 and 67 would give 34.
             const long long j = Närmast(100 * (y - x), T);
             const QStringList s = Fånga(p.Svarstext, "(cirka )?#Ó(\\d+) procentenheter # (\\S+) ");
             EXPECT_EQ(H(s[2]), std::llabs(j)) << x << " " << y << " av " << T;
             static const std::set<QString> större{QString::fromUtf8("bättre"), QStringLiteral("mer"),
                                                   QString::fromUtf8("längre")};
             EXPECT_EQ(större.count(s[3]) == 1, j > 0) << s[3].toStdString();
             // The difference may be called exact when both shares are whole percentages. An exact
             // difference between two uneven shares still needs "cirka".
             EXPECT_EQ(s[1].isEmpty(), (100 * x) % T == 0 && (100 * y) % T == 0);
             // The rows: each share rounded, and a difference that gives j.
             const QRegularExpression andel(QString::fromUtf8("ß(\\d+)÷(\\d+)¶ (=|Ã) ([\\d,]+) = ([\\d,]+) %#"));
             QList<Tal> procent;
             for (auto it = andel.globalMatch(p.Lösningstext); it.hasNext();) {
                 const auto m = it.next();
                 const long long del = H(m.captured(1));
                 // Each row chooses its own number of decimals, k, and its quotient must have two
                 // more to match. For 1 of 8, k = 1 goes with 0,125 and 12,5, and since nothing is
                 // lost the sign must be =.
                 const int k = Decimaler(m.captured(5));
                 EXPECT_EQ(Läs(m.captured(4)), Avrunda(del, T, k + 2));
                 EXPECT_EQ(Läs(m.captured(5)), Avrunda(100 * del, T, k));
                 EXPECT_EQ(m.captured(3) == QStringLiteral("="), (100 * Tiopotens(k) * del) % T == 0);
                 procent << Läs(m.captured(5));
             }
             // The rows are collected in text order, the earlier share first. The subtraction
             // below depends on that order and needs both.
             ASSERT_EQ(procent.size(), 2);
             const QStringList d =
                 Fånga(p.Lösningstext, "#Differens: ([\\d,]+) - ([\\d,]+) = (-?[\\d,]+)(?: Ã (-?\\d+))?# ");
             EXPECT_EQ(Läs(d[1]), procent[1]);
             EXPECT_EQ(Läs(d[2]), procent[0]);
             const Tal skillnad = Läs(d[3]);
             // The subtraction is done on the shares as written, over a common denominator: 66,7 -
             // 33,3 becomes (667 · 10 - 333 · 10) / 100, which is 33,4. Rounded, it must still
             // agree with j.
             EXPECT_EQ(skillnad, (Tal{procent[1].t * procent[0].n - procent[0].t * procent[1].n,
                                       procent[0].n * procent[1].n}));
             EXPECT_EQ(Närmast(skillnad.t, skillnad.n), j);
             // The rounded value after Ã is an optional group in the pattern. When the row leaves
             // it out, the captured text is empty and there is nothing to compare.
             if (!d[4].isEmpty()) { EXPECT_EQ(H(d[4]), j); }
             // The solution also shows a second way, dividing the signed difference of the parts
             // directly, and it must arrive at the same j.
             const QStringList annat = Fånga(p.Lösningstext, "#(-?\\d+)/([\\d,]+) (=|Ã) (-?\\d+) \\(proc");
             EXPECT_EQ(H(annat[1]), y - x);
             EXPECT_EQ(H(annat[4]), j);
         }},
    };
    return k;
}

// WithParamInterface adds the type number as a parameter to the existing fixture, so the checks
// keep the generating helpers of Procent.
class Svarskontroll : public Procent, public ::testing::WithParamInterface<int> {};

TEST_P(Svarskontroll, SvaretStämmerMedMatematiken) {
    const int typ = GetParam();
    const Kontroll& kontroll = Kontroller().at(typ);
    for (int frö = 1; frö <= 400; ++frö) {
        SCOPED_TRACE(testing::Message() << "uppgift " << typ << " frö " << frö);
        kontroll(GenereraMedFrö(typ, frö));
        // The first failing seed ends the test for that type. The trace above names the type and
        // seed, and the remaining seeds would mostly repeat the same message.
        if (HasFailure()) return;
    }
}

// A new type must be listed here as well as in Kontroller, since an entry in the map alone is
// never run.
INSTANTIATE_TEST_SUITE_P(Procent, Svarskontroll,
                         ::testing::Values(41, 42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
                                           60, 61, 62, 63, 64, 65, 66, 68, 69, 73, 74, 75));

// 45 and 76 differ only in the bold of the answer line; 76 is checked like 45.
TEST_F(Procent, Typ76SvararSomTyp45) {
    for (int frö = 1; frö <= 50; ++frö) {
        // The text is copied before type 76 is generated, so it remains valid whatever the second
        // call does with the slot. The same seed is used for both types so that their numbers
        // agree.
        const QString s45 = GenereraMedFrö(45, frö).Svarstext;
        const Uppgiftsplats& p = GenereraMedFrö(76, frö);
        QString väntat = s45;
        // The mark Ò, which ends the bold, moves from after the percent sign to just after
        // "Svar:". The rest of the line must be identical.
        väntat.replace(QString::fromUtf8("ÓSvar: "), QString::fromUtf8("ÓSvar:Ò "))
            .replace(QString::fromUtf8(" %Ò av"), QStringLiteral(" % av"));
        EXPECT_EQ(p.Svarstext, väntat);
    }
}

}  // namespace
}  // namespace zok::test
