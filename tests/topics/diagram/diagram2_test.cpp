// The diagram topic, types 13-27: stick diagrams, box plots, the speed tally,
// the bar chart redrawn as a pie, the normal curves and the body-mass chart.
// Answers are recomputed from the question and figure strings in whole
// numbers; the charts are read back from the recording surface.

#include "diagramfixtur.h"

#include "topics/diagram/diagram.h"

#include "core/taltillord.h"
#include "core/txt.h"

#include <QRegularExpression>

#include <map>
#include <numeric>

namespace zok::test::diagramtest2 {
namespace {

using diagramtest::Diagram;
using diagramtest::kMoment;
using diagramtest::kPund;
using diagramtest::U;

// The index is the value, so a word found in a question turns straight back into a count: "tre"
// sits at 3. New words must keep that order.
const char* const kTalord[] = {"noll", "ett", "två", "tre", "fyra", "fem", "sex"};

// Per cent rounded half up, from the exact fraction a / b.
int ProcentHalvtUpp(int a, int b) { return (200 * a + b) / (2 * b); }

// Every written sum or difference of decimals with one decimal ("0,1 + 2,1 =
// 2,2", "100 - 15,8 = 84,2") equals the value after its "=", in tenths.
void RadernaGårIhop(const QString& text, int frö) {
    // Terms and operators must be parted by exactly one space, and a decimal part has one digit.
    // At least one operator is required, so a plain "x = y" row is not matched and not judged
    // here.
    static const QRegularExpression rad(
        QStringLiteral("(\\d+(?:,\\d)?(?: [+-] \\d+(?:,\\d)?)+) = (\\d+(?:,\\d)?)"));
    // Tenths as whole numbers keep the comparison free of floating-point error: "2,2" becomes 22
    // and "100", which has no decimal part, becomes 1000.
    const auto tiondelar = [](const QString& t) {
        const QStringList d = t.split(u',');
        return d[0].toInt() * 10 + (d.size() > 1 ? d[1].toInt() : 0);
    };
    // A text without such a row passes silently, so callers that need the row to exist must check
    // for it themselves.
    for (auto m = rad.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch r = m.next();
        // Splitting on spaces puts terms at the even places and operators at the odd ones. "100 -
        // 15,8" gives 100, -, 15,8 and is summed as 1000 - 158 = 842, which must match "84,2".
        const QStringList led = r.captured(1).split(u' ');
        int summa = tiondelar(led[0]);
        for (qsizetype i = 1; i + 1 < led.size(); i += 2)
            summa += (led[i] == u"+" ? 1 : -1) * tiondelar(led[i + 1]);
        EXPECT_EQ(summa, tiondelar(r.captured(2))) << frö << ": " << r.captured(0).toStdString();
    }
}

// A field that is empty or not a number becomes 0 without any error, so the callers check the
// number of fields or the values themselves.
std::vector<int> Heltalen(const QStringList& f) {
    std::vector<int> v;
    for (const QString& s : f) v.push_back(s.toInt());
    return v;
}

// ---- 13, 14: stick diagrams ----------------------------------------------------------

TEST_F(Diagram, StolpdiagramProcentUrTabellen) {
    // A run of seeds covers many random exercises. What must hold is worked out from the strings
    // of the same exercise, so no expected texts are stored per seed.
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& p = MedFrö(13, frö);
        // The figure string is one word followed by seven counts. Dropping the word makes the
        // index in d the same as the number being counted, 0 to 6.
        const QStringList f = p.FigurParameter.split(kPund);
        ASSERT_EQ(f.size(), 8);
        const std::vector<int> d = Heltalen(f.mid(1));
        EXPECT_EQ(d[6], 0);
        EXPECT_GE(d[0], 1);
        EXPECT_GE(d[1], 5);
        if (f[0] == U("bilar")) {
            EXPECT_EQ(d[4] + d[5], 1);
        }
        const int summa = std::accumulate(d.begin(), d.end(), 0);
        // The greedy middle part leaves the last two words before the question mark to the groups:
        // first the asked number as a word, then the thing counted, which must be the word in the
        // figure string.
        const QStringList c = Fånga(p.Uppgiftstext, "C/ Hur många procent av kamraterna .* (\\S+) (\\S+)\\? $");
        ASSERT_EQ(c[2], f[0]);
        // The search ends at 7 when no word fits. The assertion after it stops the test then,
        // before k is used as an index into the seven counts.
        int k = 0;
        while (k <= 6 && U(kTalord[k]) != c[1]) ++k;
        ASSERT_TRUE(k >= 2 && k <= 6) << c[1].toStdString();
        const int dk = d[static_cast<std::size_t>(k)];
        EXPECT_GE(dk, 2);
        // Exact means a whole number of per cent. 3 of 20 gives 300 % 20 = 0 and an equals sign,
        // while 5 of 18 gives 500 % 18 = 14 and the approximation sign, and the answer then also
        // starts with "Ungefär".
        const bool exakt = 100 * dk % summa == 0;
        const int pr = ProcentHalvtUpp(dk, summa);
        // The sum row leaves out the empty values from 2 on.
        QString rad = Txt("Antal kamrater totalt #", d[0], " + ##", d[1]);
        for (int v = 2; v <= 6; ++v)
            if (d[static_cast<std::size_t>(v)]) rad += Txt(" + ##", d[static_cast<std::size_t>(v)]);
        // The row is compared from the start of the solution, spaces included. The values 0 and 1
        // are written even when they are small, and zeros are skipped from 2 on, so the text
        // depends on which counts are empty.
        rad += Txt(" = #", summa, NyRad());
        EXPECT_TRUE(p.Lösningstext.startsWith(rad)) << p.Lösningstext.toStdString();
        // The share is written from the rounded percentage, not rounded a second time: 28 gives
        // "0,28", and a value below 10 needs the padding zero, as 5 gives "0,05". Share and
        // percentage can therefore not disagree.
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#", dk, "/", summa, exakt ? " = #" : " Ã #", "#", pr / 100, ",",
                                                pr % 100 < 10 ? "0" : "", pr % 100, " = ", pr, "%# ")))
            << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(Txt("ÓC/ ", exakt ? "" : "Ungefär ", pr, "%Ò ")));
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        // The sticks are the counts of 0 to 5.
        Rita(13, "f", p.FigurParameter);
        // The values are read back from what was drawn, so this compares the picture with the
        // string. The tolerance takes up the rounding in drawing coordinates and is far too small
        // to hide a stick that is off by one.
        const auto v = Stapelvärden();
        ASSERT_EQ(v.size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], d[static_cast<std::size_t>(i)], 0.05);
    }
}

TEST_F(Diagram, StolpdiagramArbetadeProcentfall) {
    struct Fall {
        int d[6], k;
        const char* rad;
        const char* svar;
    };
    // The counts of the first case add up to 18, and (200 * 5 + 18) / 36 = 28. The second adds up
    // to 16, where 2 is 12,5 % and (400 + 16) / 32 = 13. The third adds up to 20 and holds an
    // empty last count.
    const Fall fall[] = {
        {{3, 6, 5, 2, 1, 1}, 2, "#5/18 Ã ##0,28 = 28%# ", "ÓC/ Ungefär 28%Ò har två syskon. "},
        // A half goes up, and the share row agrees with the answer.
        {{2, 5, 3, 2, 2, 2}, 3, "#2/16 Ã ##0,13 = 13%# ", "ÓC/ Ungefär 13%Ò har tre syskon. "},
        // 3 of 20 is exactly 15 %.
        {{5, 7, 3, 3, 2, 0}, 3, "#3/20 = ##0,15 = 15%# ", "ÓC/ 15%Ò har tre syskon. "},
    };
    for (const Fall& f : fall) {
        // The scripted draws form one sequence, so their order and their ranges have to follow the
        // generator's own requests. A draw added to or moved in the generator shifts everything
        // after it, and this list must change with it.
        std::vector<double> drag = {Drag(1, 1, 2), Drag(1, 1, 21), Drag(1, 1, 11)};
        // Lower and upper bound of the draw for each of the counts 0 to 5. The scripted count must
        // lie within its pair, which is why the cases above use 2 to 5 for the first and at most 2
        // for the last two.
        const int gränser[6][2] = {{2, 5}, {5, 10}, {3, 6}, {1, 3}, {0, 2}, {0, 2}};
        for (int i = 0; i < 6; ++i) drag.push_back(Drag(f.d[i], gränser[i][0], gränser[i][1]));
        drag.push_back(Drag(f.k, 2, 6));
        const Uppgiftsplats& p = Generera(13, drag);
        EXPECT_TRUE(p.Lösningstext.contains(U(f.rad))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(U(f.svar))) << p.Svarstext.toStdString();
    }
}

TEST_F(Diagram, StolpdiagramFrånAvprickning) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& p = MedFrö(14, frö);
        const QStringList s = p.FigurParameterSvar.split(kPund);
        ASSERT_EQ(s.size(), 8);
        // Question and answer share the same counts; the strings differ just in the capital letter
        // of the leading word. Slicing at the length of that word compares the rest, separators
        // included.
        EXPECT_EQ(p.FigurParameter, Txt(VersalFörst(s[0]), p.FigurParameterSvar.mid(s[0].size())));
        // The answer is blank but not empty: it holds white space alone, since the drawn diagram
        // is the answer. Both checks are needed to tell that apart from a text that was never
        // written.
        EXPECT_FALSE(p.Svarstext.isEmpty());
        EXPECT_TRUE(p.Svarstext.trimmed().isEmpty());
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt(" prickade av i en tabell hur många ", s[0], " några kamrater ")));
        Rita(14, "s", p.FigurParameterSvar);
        const auto v = Stapelvärden();
        ASSERT_EQ(v.size(), 6u);
        // Field 0 is the word, so the count for stick i is in field i + 1.
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], s[i + 1].toInt(), 0.05);
        Rita(14, "f", p.FigurParameter);
        EXPECT_TRUE(yta.Texter().contains(s[0].isEmpty() ? s[0] : VersalFörst(s[0])));
    }
}

TEST_F(Diagram, HuvudetSätterFigurflaggornaFör13_14_16) {
    for (auto [typ, fråga, svar] : std::vector<std::tuple<int, bool, bool>>{{13, true, false}, {14, true, true},
                                                                             {16, false, true}}) {
        ÅterställUppgiftsplatser();
        // Both flags start as the opposite of what is expected. A run that failed to write one of
        // them would leave the wrong value behind and be caught, instead of passing on a leftover.
        Plats(1).HarFigur = !fråga;
        Plats(1).HarSvarsfigur = !svar;
        // The last argument asks for the header alone. The flags must be in place already after
        // such a run, while the question text stays empty.
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, true);
        EXPECT_EQ(Plats(1).HarFigur, fråga) << typ;
        EXPECT_EQ(Plats(1).HarSvarsfigur, svar) << typ;
        EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty());
    }
}

// ---- 15, 16: box plots ------------------------------------------------------------------

TEST_F(Diagram, LådagramFyraEleverOchEttYtterläge) {
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& p = MedFrö(15, frö);
        // The five box values must rise strictly. The lookup further down depends on this, because
        // a repeated value would make its place in the row ambiguous.
        const std::vector<int> v = Heltalen(p.FigurParameter.split(kPund));
        ASSERT_EQ(v.size(), 5u);
        for (int i = 1; i < 5; ++i) EXPECT_LT(v[i - 1], v[i]) << p.FigurParameter.toStdString();
        EXPECT_EQ(p.Svarstext, p.Lösningstext);
        // The phrases follow the order of the box values, from the smallest to the largest, so the
        // place of a pupil's points among the five values also picks the phrase that the answer
        // must use.
        const char* start[] = {"Ingen elev har sämre", "25% av eleverna har sämre", "50% av eleverna",
                               "25% av eleverna har bättre", "Ingen elev har bättre"};
        int ytter = 0;
        std::set<int> frågade;
        for (QChar bokstav : {u'B', u'C', u'D', u'E'}) {
            // The groups are the pupil's name and points in the row with this letter. The points
            // decide which phrase is expected, and the name must turn up in the answer as well.
            const QStringList c = Fånga(p.Uppgiftstext, Txt("#", bokstav, "/ (\\S+) - (\\d+) poäng #").toUtf8().constData());
            const int värde = static_cast<int>(H(c[2]));
            const auto it = std::find(v.begin(), v.end(), värde);
            ASSERT_NE(it, v.end()) << värde;
            const int i = static_cast<int>(it - v.begin());
            frågade.insert(i);
            // The condition counts as 1 at either end of the box plot. Four different places with
            // one end among them, as checked below, mean that both quartiles and the median are
            // asked about in every exercise, and one end is left out.
            ytter += i == 0 || i == 4;
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", bokstav, "/Ò ", start[i]))) << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Svarstext.contains(Txt(start[i])) && p.Svarstext.contains(Txt(c[1], ". ")));
        }
        EXPECT_FALSE(p.Uppgiftstext.contains(U("#F/")));
        EXPECT_EQ(ytter, 1);
        EXPECT_EQ(frågade.size(), 4u);
        // Used on two truth values, the inequality is an exclusive or: one of the two words must
        // occur, but not both.
        EXPECT_TRUE(p.Uppgiftstext.contains(U("testet ")) != p.Uppgiftstext.contains(U("provet ")));
    }
}

TEST_F(Diagram, LådagramSkalningHalvtTillJämnt) {
    // Subject 1, name numbers 1-6, six women, the values 15, 23, 45, 60 and
    // 75 on the 0-100 scale and G 90; the digits' order draws.
    std::vector<double> drag = {Drag(1, 1, 11)};
    for (int n : {1, 2, 3, 4, 5, 6}) drag.push_back(Drag(n, 1, 21));
    for (int i = 0; i < 6; ++i) drag.push_back(Drag(1, 1, 2));
    // Each value is given with the range it is drawn from. Scaled by 90/100, 23 becomes 20,7 and
    // rounds to 21, 45 becomes 40,5 and goes to the even 40, and 60 becomes 54 with nothing to
    // round.
    for (auto [v, lo, hi] : {std::tuple{15, 1, 20}, {23, 23, 40}, {45, 31, 60}, {60, 53, 85}, {75, 68, 100}})
        drag.push_back(Drag(v, lo, hi));
    // The 9 is the G of 90 described above, drawn in tens.
    drag.push_back(Drag(9, 2, 10));
    for (int c = 5; c >= 2; --c) drag.push_back(Drag(1, 1, c));
    const Uppgiftsplats& p = Generera(15, drag);
    // The single-precision quotient 100/90 turns 15 into 13,4999... (13) and
    // 75 into 67,5 (68, the even neighbour); text and figure show the same.
    EXPECT_EQ(p.FigurParameter, U("13£21£40£54£68"));
    EXPECT_TRUE(p.Uppgiftstext.startsWith(U("Läraren Fia visade ett diagram över klassens resultat på senaste matteprovet ")));
    // One of the five values belongs to no pupil, since just one end of the scale is asked about,
    // so four of them are found in the text.
    int poster = 0;
    for (const char* v : {"13", "21", "40", "54", "68"}) poster += p.Uppgiftstext.contains(Txt(" - ", v, " poäng #"));
    EXPECT_EQ(poster, 4);
}

TEST_F(Diagram, LåddiagramKvartilerUrListan) {
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& p = MedFrö(16, frö);
        // The text ends with a line break, which leaves an empty last piece, so the list of points
        // is the last but one. The size check keeps that index valid.
        const QStringList rader = p.Uppgiftstext.split(NyRad());
        ASSERT_GE(rader.size(), 3);
        const std::vector<int> lista = Heltalen(rader[rader.size() - 2].split(U(", ")));
        const int n = static_cast<int>(lista.size());
        ASSERT_TRUE(n == 15 || n == 19 || n == 23 || n == 27) << n;
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
        // The length is n = 4w + 7 with w from 2 to 5. For n = 15, w is 2 and the places below are
        // 3, 7 and 11: seven values lie on each side of the median, and the quartile is the fourth
        // of its seven.
        const int w = (n - 7) / 4;
        // The median leaves both halves; the quartiles are their middles.
        const int fem[] = {lista.front(), lista[static_cast<std::size_t>(w + 1)],
                           lista[static_cast<std::size_t>(2 * w + 3)], lista[static_cast<std::size_t>(3 * w + 5)],
                           lista.back()};
        const char* rubrik[] = {"Minsta poängen är ", "Nedre kvartilen är ", "Medianen är ", "Övre kavartilen är ",
                                "Högsta poängen är "};
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(p.Lösningstext.contains(Txt(rubrik[i], fem[i], " ", NyRad()))) << p.Lösningstext.toStdString();
        // Field 0 is the title of the plot, which shifts the five values one step in the string.
        const QStringList s = p.FigurParameterSvar.split(kPund);
        ASSERT_EQ(s.size(), 6);
        EXPECT_TRUE(s[0].startsWith(U("Resultat på ")) && s[0].endsWith(U("provet")));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s[i + 1].toInt(), fem[i]);
        EXPECT_EQ(p.Svarstext, p.Lösningstext);
    }
}

TEST_F(Diagram, LåddiagramMedTvåPass) {
    // The first five draws are the smallest value, lower quartile, median, upper quartile and
    // largest value. The sixth is the number of passes, and each pass adds one value to each of
    // the four gaps between them.
    std::vector<double> drag = {Drag(5, 5, 10), Drag(8, 7, 12), Drag(12, 10, 16), Drag(15, 14, 19),
                                Drag(20, 17, 25), Drag(2, 2, 5)};
    for (auto [a, b, c, d] : {std::tuple{6, 9, 13, 17}, std::tuple{7, 10, 14, 18}}) {
        drag.push_back(Drag(a, 5, 8));
        drag.push_back(Drag(b, 8, 12));
        drag.push_back(Drag(c, 12, 15));
        drag.push_back(Drag(d, 15, 20));
    }
    // One more value on each side of the median completes the list: 5 + 2 * 4 + 2 = 15 values. 13
    // has then been drawn twice, and the sorted list must keep both, or the median would no longer
    // be the eighth value.
    drag.push_back(Drag(11, 8, 12));
    drag.push_back(Drag(13, 12, 15));
    // Together these pick the teacher Alf, the pupil Ada and the subject NO, along with the
    // pronouns that the text has to use for them.
    for (double x : {Drag(1, 1, 2), Drag(1, 1, 21), Drag(2, 1, 2), Drag(1, 1, 21), Drag(5, 1, 8)}) drag.push_back(x);
    const Uppgiftsplats& p = Generera(16, drag);
    EXPECT_TRUE(p.Uppgiftstext.startsWith(U("NOläraren Alf gav Ada i uppgift")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("Han var snäll nog att ge henne poängen")));
    EXPECT_TRUE(p.Uppgiftstext.contains(Txt("5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 14, 15, 17, 18, 20", NyRad())));
    EXPECT_EQ(p.FigurParameterSvar, U("Resultat på NOprovet£5£8£12£15£20"));
    EXPECT_TRUE(p.Lösningstext.contains(U("Medianen är 12 ")));
}

// ---- 17, 18: speed tally, bar chart to pie --------------------------------------------

TEST_F(Diagram, HastighetstabellUrDeListadeFarterna) {
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& p = MedFrö(17, frö);
        // The 15 is the length of the marker: 13 characters for the words, colon and space, and 2
        // for the line break, which is a space and a newline. If the marker changes, this number
        // must change with it.
        const QString lista = p.Uppgiftstext.mid(p.Uppgiftstext.indexOf(Txt("hastigheter: ", NyRad())) + 15);
        ASSERT_TRUE(lista.endsWith(U(", ")));
        std::vector<int> antal(8, 0);
        int N = 0;
        // The list ends with a separator. Cutting off those two characters avoids an empty last
        // item, which would be read as the speed 0.
        for (const QString& h : lista.chopped(2).split(U(", "))) {
            const int v = h.toInt();
            ASSERT_TRUE(v >= 20 && v < 60) << v;
            // The classes are 5 wide and start at 20, so 37 gives (37 - 20) / 5 = 3 and 59 gives
            // 7. The range check above keeps the index within the eight classes.
            ++antal[static_cast<std::size_t>((v - 20) / 5)], ++N;
        }
        EXPECT_TRUE(N >= 22 && N <= 42);
        EXPECT_EQ(Heltalen(p.FigurParameterSvar.split(kPund)), antal);
        const int c = antal[0];
        // With 3 of 34 this is (6000 + 34) / 68 = 88, written as "0,088" and as "8,8" per cent.
        // Padding to three digits keeps the zero after the comma, and both figures come from the
        // same rounded number.
        const int t = (2000 * c + N) / (2 * N);   // thousandths, half up
        const bool exakt = 1000 * c % N == 0;
        EXPECT_TRUE(p.Lösningstext.contains(Txt(c, " av ", N, " = ß", c, "÷", N, "¶ ", exakt ? " = " : " Ã ",
                                                t / 1000, ",", QString::number(t % 1000).rightJustified(3, u'0'),
                                                "# = ", t / 10, ",", t % 10, "  %)# ")))
            << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.trimmed().isEmpty() && !p.Svarstext.isEmpty());
        Rita(17, "s", p.FigurParameterSvar);
        // The drawn texts may carry spaces around them, so they are trimmed before the total is
        // looked up as a whole text.
        QStringList texter;
        for (const QString& s : yta.Texter()) texter << s.trimmed();
        EXPECT_TRUE(texter.contains(Txt(N))) << N;
    }
}

TEST_F(Diagram, StapelTillCirkelVarjeRadSann) {
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& p = MedFrö(18, frö);
        EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
        const QStringList f = p.FigurParameter.split(kPund);
        const int m = f[0].toInt();
        ASSERT_TRUE(m == 4 || m == 5);
        // The string is the number of persons, the unit, all the names and then all the amounts,
        // so m persons make 2m + 2 fields and the amounts begin at field 2 + m.
        ASSERT_EQ(f.size(), 2 * m + 2);
        const QStringList namn = f.mid(2, m);
        EXPECT_EQ(QSet<QString>(namn.begin(), namn.end()).size(), m);
        const std::vector<int> a = Heltalen(f.mid(2 + m));
        EXPECT_NE(a[0], a[1]);
        const int V = std::accumulate(a.begin(), a.end(), 0);
        EXPECT_TRUE(p.Lösningstext.startsWith(Txt(namn[2], " måste räkna ut följande: ", NyRad(), "Totalt ", V, " ",
                                                  f[1], NyRad())));
        for (int i = 0; i < m; ++i) {
            // The whole percentage, and the sector's angle from the share's
            // fraction, each half up.
            const long g = std::lround(360.0 * a[i] / V);
            // Percentage and angle get their signs separately, because one can be exact when the
            // other is not. 5 of 40 leaves 500 % 40 = 20, an approximate percentage, but 360 * 5 %
            // 40 = 0, an exact angle of 45°.
            const QString rader = Txt(namn[i], " ", a[i], " av ", V, 100 * a[i] % V ? " Ã " : " = ",
                                      ProcentHalvtUpp(a[i], V), " % ", NyRad(), "#ß", a[i], "÷", V, "¶ · 360°",
                                      360 * a[i] % V ? " Ã " : " = ", static_cast<int>(g), "°# ", NyRad());
            EXPECT_TRUE(p.Lösningstext.contains(rader))
                << rader.toStdString() << " i " << p.Lösningstext.toStdString();
        }
        EXPECT_EQ(p.Svarstext, p.Lösningstext);
        // The pie's sectors are the chart's amounts.
        Rita(18, "s", p.FigurParameterSvar);
        const auto v = Sektorvinklar();
        ASSERT_EQ(static_cast<int>(v.size()), m);
        // The tolerance is so tight that sectors drawn from the rounded degrees in the text would
        // fail: 5 of 39 must be drawn as 46,15°, not 46°.
        for (int i = 0; i < m; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], 360.0 * a[i] / V, 0.01);
        Rita(18, "f", p.FigurParameter);
        const auto b = Stapelvärden();
        ASSERT_EQ(static_cast<int>(b.size()), m);
        for (int i = 0; i < m; ++i) EXPECT_NEAR(b[static_cast<std::size_t>(i)], a[i], 0.05);
    }
}

// Four men, berries in litres, persons 1-4 with the drawn amounts (two equal
// first draws make the first one 2 smaller). The rows as a pupil reads them:
// 5 of 39 is 12,8 % (13 %) and 46,2° (46°); 5 of 40 is 12,5 %, which rounds
// up to 13 %, and exactly 45°.
TEST_F(Diagram, StapelTillCirkelRadernaPerAndel) {
    const struct {
        std::vector<int> drag;
        const char* figur;
        std::vector<const char*> rader;
    } fall[] = {
        {{5, 5, 5, 7},
         "4£liter£Alf£Bo£Carl£Dan£3£5£5£7",
         {"Alf 3 av 20 = 15 %  \n#ß3÷20¶ · 360° = 54°#  \n", "Bo 5 av 20 = 25 %  \n#ß5÷20¶ · 360° = 90°#  \n",
          "Dan 7 av 20 = 35 %  \n#ß7÷20¶ · 360° = 126°#  \n"}},
        {{5, 12, 12, 10},
         "4£liter£Alf£Bo£Carl£Dan£5£12£12£10",
         {"Alf 5 av 39 Ã 13 %  \n#ß5÷39¶ · 360° Ã 46°#  \n", "Bo 12 av 39 Ã 31 %  \n#ß12÷39¶ · 360° Ã 111°#  \n",
          "Dan 10 av 39 Ã 26 %  \n#ß10÷39¶ · 360° Ã 92°#  \n"}},
        {{5, 12, 12, 11},
         "4£liter£Alf£Bo£Carl£Dan£5£12£12£11",
         {"Alf 5 av 40 Ã 13 %  \n#ß5÷40¶ · 360° = 45°#  \n", "Bo 12 av 40 = 30 %  \n#ß12÷40¶ · 360° = 108°#  \n",
          "Dan 11 av 40 Ã 28 %  \n#ß11÷40¶ · 360° = 99°#  \n"}},
    };
    for (const auto& f : fall) {
        // These draws settle the unit, the kind of things counted and the number of persons, here
        // 4. Names, sexes and amounts then follow as three separate groups, not person by person.
        std::vector<double> drag = {Drag(2, 1, 3), Drag(1, 1, 2), Drag(1, 1, 6), Drag(4, 4, 5)};
        for (int n : {1, 2, 3, 4}) drag.push_back(Drag(n, 1, 21));
        for (int i = 0; i < 4; ++i) drag.push_back(Drag(1, 1, 2));
        for (int a : f.drag) drag.push_back(Drag(a, 5, 12));
        const Uppgiftsplats& p = Generera(18, drag);
        EXPECT_EQ(p.FigurParameter, U(f.figur));
        for (const char* rad : f.rader)
            EXPECT_TRUE(p.Lösningstext.contains(U(rad))) << rad << " i " << p.Lösningstext.toStdString();
    }
}

// ---- 19-26: normal curves ---------------------------------------------------------------

TEST_F(Diagram, GaussNamnSymbolerOchAvstånd) {
    const Uppgiftsplats& p19 = MedFrö(19, 1);
    EXPECT_TRUE(p19.Svarstext.contains(U("ÓGausskurvaÒ eller ÓKlockkurvaÒ")));
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& p = MedFrö(20, frö);
        const QString s = p.FigurParameter;
        // Two characters for the symbols are followed by seven marks, one for each place on the
        // axis. The mean is the middle mark, at index 5 of the whole string.
        ASSERT_EQ(s.size(), 9);
        const bool grekisk = s[0] == u'1';
        EXPECT_EQ(s.mid(0, 2), grekisk ? U("10") : U("2v"));
        // Two labels: the mean and one more place, named in the explanation.
        EXPECT_EQ(s.mid(2).count(u'1'), 2);
        EXPECT_EQ(s[5], u'1');
        const char* rader[] = {" - 2á", " - á", " + á", " + 2á"};
        const int plats = static_cast<int>(s.mid(2).indexOf(u'1'));   // 1, 2 above; or below the mean
        // The marks run from the highest place to the lowest. In "100001010" the first mark is the
        // mean, so the other lies below it, and a 1 at index 7 means two deviations below, t = 1.
        // A first mark at 2 is one deviation above, otherwise two.
        const int t = plats == 3 ? (s[7] == u'1' ? 1 : 2) : (plats == 2 ? 3 : 4);
        EXPECT_TRUE(p.Svarstext.contains(Txt(grekisk ? U("µ") : U("v\u0304"), rader[t - 1], " betyder"))) << s.toStdString();
    }
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& p = MedFrö(21, frö);
        const int f = static_cast<int>(H(Fånga(p.Uppgiftstext, "standardavvikelsen #(\\d+) poäng")[1]));
        const QStringList s = p.FigurParameterSvar.split(kPund);
        ASSERT_EQ(s.size(), 8);
        const int d = s[4].toInt();
        EXPECT_NE(d % 10, 0);
        EXPECT_NE(f, 10);
        // The question figure hides places behind letters that follow the position, not the number
        // of hidden places. When the mean is the one shown, D is skipped: A, B, C, 61, E, F, G.
        const QStringList q = p.FigurParameter.split(kPund);
        int tal = 0;
        for (int l = 1; l <= 7; ++l) {
            EXPECT_EQ(s[l].toInt(), d + (l - 4) * f);
            if (q[l] == s[l]) {
                ++tal;
            } else {
                EXPECT_EQ(q[l], QString(QChar(u'A' + l - 1)));
            }
        }
        EXPECT_EQ(tal, 1);
        EXPECT_TRUE(p.Svarstext.contains(Txt("skall vara ", f, " poäng. ")));
    }
}

TEST_F(Diagram, GaussFemkampMedel61Avvikelse11) {
    // The scripted mean 61 and deviation 11 give an axis from 61 - 33 = 28 to 61 + 33 = 94. The
    // last draw chooses which of the seven places keeps its number in the question.
    const Uppgiftsplats& p = Generera(21, {Drag(1, 1, 21), Drag(61, 60, 95), Drag(11, 6, 11), Drag(4, 1, 7)});
    EXPECT_EQ(p.FigurParameter, U("1£A£B£C£61£E£F£G"));
    EXPECT_EQ(p.FigurParameterSvar, U("1£28£39£50£61£72£83£94"));
    Rita(21, "s", p.FigurParameterSvar);
    const QStringList texter = yta.Texter();
    for (const char* t : {"28", "39", "50", "61", "72", "83", "94"}) EXPECT_TRUE(texter.contains(U(t))) << t;
}

TEST_F(Diagram, GaussPercentilerOchProcent) {
    // 22: the sum row in tenths, recomputed from its own terms, the
    // percentile its rounding.
    const std::map<int, const char*> ordning = {{2, "andra"}, {16, "sextonde"}, {84, "åttiofjärde"},
                                                {98, "nittioåttonde"}};
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& p = MedFrö(22, frö);
        const QStringList c = Fånga(p.Lösningstext, "^([\\d, +]+) = (\\d+),(\\d) ");
        int tiondelar = 0;
        // Each term is written with one decimal even when it is a zero, and the code relies on
        // that when it reads the part after the comma.
        for (const QString& term : c[1].split(U(" + "))) {
            const QStringList d = term.trimmed().split(u',');
            tiondelar += d[0].toInt() * 10 + d[1].toInt();
        }
        // The written sum is the sum of the written terms (not the curve's
        // true 84,1 or 97,7).
        const int summa = static_cast<int>(H(c[2]) * 10 + H(c[3]));
        EXPECT_EQ(tiondelar, summa) << frö << ": " << p.Lösningstext.toStdString();
        RadernaGårIhop(p.Lösningstext, frö);
        // Half up in tenths: 22 gives 2, 158 gives 16, and 976 gives 98. The result must be one of
        // the four percentiles in the table, since the lookup throws for any other number.
        const int pr = (summa + 5) / 10;
        EXPECT_TRUE(p.Lösningstext.contains(Txt("Ungefär ", pr, " procent"))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", ordning.at(pr), " percentilenÒ")));
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    }
    // 23: the asked distance one or two deviations from the mean, the answer
    // from the shares 0,1 2,1 13,6 34,1 on each side.
    for (int frö = 1; frö <= 120; ++frö) {
        const Uppgiftsplats& p = MedFrö(23, frö);
        RadernaGårIhop(p.Lösningstext, frö);
        const QStringList f = p.FigurParameter.split(kPund);
        EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
        // Mean and deviation are stored in tenths of a metre, so "185£25" means 18,5 and 2,5.
        const int m10 = f[0].toInt(), s10 = f[1].toInt();
        EXPECT_EQ(m10 % 20, 5) << m10;   // 18,5, 20,5, ... 34,5
        EXPECT_TRUE(s10 == 25 || s10 == 35 || s10 == 45);
        // The decimal is optional because whole metres are written without one. The third group is
        // then empty and counts as 0 tenths.
        const QStringList c = Fånga(p.Uppgiftstext, "kastade bollen (kortare|längre) än (\\d+)(?:,(\\d))? meter\\? ");
        const int x10 = static_cast<int>(H(c[2]) * 10 + (c[3].isEmpty() ? 0 : H(c[3])));
        // The signed number of deviations from the mean: (135 - 185) / 25 = -2. The division cuts
        // off, so the remainder check that follows is what proves the distance to be a whole
        // number of deviations.
        const int steg = (x10 - m10) / s10;
        ASSERT_EQ((x10 - m10) % s10, 0);
        ASSERT_TRUE(steg == -2 || steg == -1 || steg == 1 || steg == 2) << steg;
        // Tenths of a per cent below the asked distance.
        const std::map<int, int> under = {{-2, 22}, {-1, 158}, {1, 842}, {2, 977}};
        int pr10 = under.at(steg);
        // The share above is what is left of 1000 tenths, so one deviation above the mean gives
        // 1000 - 842 = 158, or 16 per cent.
        if (c[1] == U("längre")) pr10 = steg == -2 ? 980 : 1000 - pr10;   // 98: 100 - 2,2 read up
        EXPECT_TRUE(p.Svarstext.startsWith(Txt("ÓSvar:Ò Ungefär ", (pr10 + 5) / 10, " procent av eleverna kastade bollen ",
                                               c[1], " än ", c[2], c[3].isEmpty() ? "" : ",", c[3], " meter. ")))
            << p.Svarstext.toStdString();
        // The answer's first line alone is looked for, since the answer goes on after the line
        // break with text that the solution need not repeat.
        EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext.left(p.Svarstext.indexOf(NyRad()))));
    }
}

TEST_F(Diagram, GaussKastlängd135) {
    // The draws give the mean 18,5, the deviation 2,5 and a question about throws longer than 18,5
    // - 2 * 2,5 = 13,5 metres. Just 2,2 per cent lie below that, which leaves 98.
    const Uppgiftsplats& p = Generera(
        23, {Drag(1, 1, 2), Drag(1, 1, 21), Drag(37, 35, 70), Drag(12, 8, 12), Drag(2, 1, 2), Drag(1, 1, 4)});
    EXPECT_EQ(p.FigurParameter, U("185£25"));
    EXPECT_TRUE(p.Uppgiftstext.contains(Txt("kastade bollen längre än 13,5 meter? ", NyRad(), NyRad())));
    EXPECT_TRUE(p.Svarstext.startsWith(U("ÓSvar:Ò Ungefär 98 procent av eleverna kastade bollen längre än 13,5 meter. ")));
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt(" meter. ", NyRad(), NyRad())));
    Rita(23, "f", p.FigurParameter);
    QStringList t;
    for (const QString& s : yta.Texter()) t << s.trimmed();
    // The seven labels are the mean and three steps of 2,5 on each side. Whole metres are drawn
    // without a decimal, as 11, 16, 21 and 26.
    for (const char* v : {"11", "13,5", "16", "18,5", "21", "23,5", "26"}) EXPECT_TRUE(t.contains(U(v))) << v;
}

TEST_F(Diagram, GaussJämförelserOrdOchFaktorer) {
    for (int frö = 1; frö <= 90; ++frö) {
        // The remainder spreads the 90 seeds evenly, 30 for each of the types 24, 25 and 26.
        const int typ = 24 + frö % 3;
        const Uppgiftsplats& p = MedFrö(typ, frö);
        const QStringList f = p.FigurParameter.split(kPund);
        ASSERT_EQ(f.size(), 4);
        const int bredd = f[1].toInt(), höjd = f[2].toInt(), sida = f[3].toInt();
        // The value that stands for an unchanged width or height: type 24 counts in tenths and the
        // other two in hundredths. Width and height move equally far in opposite directions, as 8
        // and 12 or 120 and 80.
        const int hel = typ == 24 ? 10 : 100;
        // The national curve keeps its area: narrower means taller.
        EXPECT_EQ(bredd + höjd, 2 * hel);
        if (typ == 24) {
            EXPECT_EQ(sida, 0);
        }
        if (typ == 25) {
            EXPECT_EQ(bredd, 100);
        }
        if (typ != 24) {
            EXPECT_TRUE(sida == 6 || sida == -6);
        }
        // The expected words go against the sign of the figures: a width of 80 out of 100 calls
        // for "större" and a shift of -6 for "högre". Type 25 has no difference in width and type
        // 24 no shift, so that word is not checked there.
        const char* spridning = bredd < hel ? "större" : "mindre";
        const char* medel = sida < 0 ? "högre" : "lägre";
        if (typ != 25) {
            EXPECT_TRUE(p.Svarstext.contains(Txt(spridning))) << p.Svarstext.toStdString();
        }
        if (typ != 24) {
            EXPECT_TRUE(p.Svarstext.contains(Txt(medel))) << p.Svarstext.toStdString();
        }
        Rita(typ, "f", p.FigurParameter);
        EXPECT_TRUE(yta.Texter().join(u' ').contains(VersalFörst(f[0])));
    }
}

// ---- 27: body-mass chart ----------------------------------------------------------------

TEST_F(Diagram, BMIGränserUrTabellen) {
    // The rounded limits of lines 1-5 for each length.
    const std::map<int, std::vector<int>> gränser = {{155, {45, 61, 73, 84, 96}},  {160, {48, 66, 79, 91, 103}},
                                                     {165, {52, 70, 84, 97, 110}}, {170, {55, 75, 89, 103, 117}},
                                                     {175, {58, 79, 95, 109, 124}}};
    // The place of the phrase is also the place of its lower limit: phrase c lies between limits c
    // and c + 1, which is why four phrases need five limits. The texts are matched character by
    // character, spaces included.
    const char* fraser[] = {"ha normalvikt?", "ha övervikt ?", "ha kraftig övervikt?", "lida av fetma?"};
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& p = MedFrö(27, frö);
        const int L = static_cast<int>(H(Fånga(p.Uppgiftstext, " är #(\\d+) cm# lång")[1]));
        int c = 0;
        while (c < 4 && !p.Uppgiftstext.contains(Txt("#", fraser[c], "# "))) ++c;
        ASSERT_LT(c, 4) << p.Uppgiftstext.toStdString();
        // The lookup throws for a length outside the table, so it also checks that no other
        // lengths are drawn.
        const auto& g = gränser.at(L);
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Hans vikt skall ligga ungefär mellan #", g[c], " kg# och #", g[c + 1],
                                   " kg.#    ", NyRad()));
        EXPECT_EQ(p.Lösningstext, Txt("ÓSvar:Ò # #", NyRad(), "Hans vikt skall ligga ungefär mellan #", g[c],
                                      " kg# och #", g[c + 1], " kg.#  ", NyRad()));
        EXPECT_TRUE(p.FigurParameter.isEmpty() && p.FigurParameterSvar.isEmpty());
    }
    // The second draw is the length in steps of 5 cm from 155, so 4 gives 175 and 0 gives 155. The
    // third is the phrase, counted from 1, and the two cases cover both the first and the last
    // interval.
    const Uppgiftsplats& p = Generera(27, {Drag(1, 1, 21), Drag(4, 0, 4), Drag(1, 1, 4)});
    EXPECT_TRUE(p.Svarstext.contains(U("mellan #58 kg# och #79 kg.#")));
    const Uppgiftsplats& q = Generera(27, {Drag(1, 1, 21), Drag(0, 0, 4), Drag(4, 1, 4)});
    EXPECT_TRUE(q.Svarstext.contains(U("mellan #84 kg# och #96 kg.#")));
}

// ---- figures ------------------------------------------------------------------------------

TEST_F(Diagram, FigurernaTretton_TjugosjuInomRutan) {
    // Each row is a type, "f" for the question's figure or "s" for the answer's, and the string to
    // draw from. Types 19, 22 and 27 have fixed figures and get no string.
    const std::vector<std::tuple<int, const char*, QString>> figurer = {
        {13, "f", U("syskon£3£6£5£2£1£1£0")},
        {14, "f", U("Syskon£3£6£5£2£1£1£0")},
        {14, "s", U("syskon£3£6£5£2£1£1£0")},
        {15, "f", U("4£12£20£27£36")},
        {16, "s", U("Resultat på NOprovet£5£8£12£15£20")},
        {17, "s", U("3£5£8£4£4£3£2£1")},
        {18, "f", U("5£rader£Alf£Bea£Cia£Dan£Eva£3£7£9£5£11")},
        {18, "s", U("5£rader£Alf£Bea£Cia£Dan£Eva£3£7£9£5£11")},
        {19, "f", QString()},
        {20, "f", U("100001010")},
        {20, "f", U("2v0101000")},
        {21, "f", U("1£A£B£C£61£E£F£G")},
        {21, "s", U("1£28£39£50£61£72£83£94")},
        {22, "f", QString()},
        {23, "f", U("185£25")},
        {24, "f", U("svenska£8£12£0")},
        {25, "s", U("engelska£100£100£6")},
        {26, "f", U("matematik£120£80£-6")},
        {27, "f", QString()},
        {27, "s", QString()},
    };
    FigurerInomRutanOchTåligaMotSkräp(figurer);
    // A stick chart wider than 5000 twips draws with doubled lines.
    int bredast[2] = {0, 0};
    // The two widths sit on either side of the limit, so the test also settles that exactly 5000
    // still counts as narrow.
    for (int i : {0, 1}) {
        Rita(13, "f", U("syskon£3£6£5£2£1£1£0"), i ? 5001.0f : 5000.0f);
        for (const Ritning& r : yta.Logg()) bredast[i] = std::max(bredast[i], r.läge.linjebredd);
    }
    EXPECT_EQ(bredast[1], 2 * bredast[0]);
}

// ---- the developers' test exercises ----------------------------------------------------

TEST_F(Diagram, TestuppgifternasVärdeserier) {
    frmDiagram& g = Generator<frmDiagram>();
    // These calls write to place 2, which leaves place 1 free for the last check, that the
    // ordinary route does not reach the test exercises.
    Byte nr = 2;
    // Nr44: values from 20 to 100 in tenths, y(3) in the solution, the six
    // numerals with a point in the figure string.
    for (int frö = 1; frö <= 20; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        g.Nr44(nr, false);
        const QStringList f = Plats(2).FigurParameter.split(kPund);
        ASSERT_EQ(f.size(), 6);
        for (const QString& v : f) {
            EXPECT_TRUE(v.startsWith(u' ')) << v.toStdString();
            // The numerals use a point, which this conversion needs, and its leading space is
            // accepted. The small tolerance in the next check allows for values that come from
            // single-precision arithmetic.
            const double x = v.toDouble();
            EXPECT_TRUE(x >= 20 && x <= 100 && std::abs(x * 10 - std::round(x * 10)) < 1e-4) << x;
        }
        // y(3) is the third value, field 2. The solution writes it with a comma, so the point is
        // replaced before the comparison.
        QString y3 = f[2].trimmed();
        y3.replace(u'.', u',');
        EXPECT_EQ(Plats(2).Lösningstext, Txt("y(3) = ", y3));
        EXPECT_TRUE(Plats(2).HarFigur && !Plats(2).HarSvarsfigur);
    }
    // Nr38: rising box values, three of them negated in the string.
    StandardSlump().Frö(5);
    g.Nr38(nr, false);
    const QStringList f = Plats(2).FigurParameter.split(kPund);
    ASSERT_EQ(f.size(), 6);
    for (int i : {0, 1, 2, 5}) EXPECT_TRUE(f[i].startsWith(u'-')) << f[i].toStdString();
    EXPECT_EQ(Plats(2).Lösningstext.count(U("y(q) = ")), 5);
    // A header-only pass writes the title alone; the unfinished ones write zeros.
    Plats(2).Uppgiftstext = U("orörd");
    // The marker text set just before shows whether the pass touches the question: it must still
    // be there when the title has been written.
    g.Nr43(nr, true);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, U("Test Linjediagram"));
    EXPECT_EQ(Plats(2).Uppgiftstext, U("orörd"));
    g.Nr36(nr, false);
    EXPECT_EQ(Plats(2).FigurParameter, U(" 0£ 0£ 0£ 0£ 0£ 0"));
    EXPECT_EQ(Plats(2).Lösningstext, U("y(3) = 0"));
    // The printer tests write a contents line in the listing modes.
    Flaggor().DetaljeradBeskrivning = true;
    g.Nr33(nr, false);
    // The flag is shared by all exercises, so it is put back right after the call. Left on, it
    // would make the later runs write contents lines instead of exercises.
    Flaggor().DetaljeradBeskrivning = false;
    EXPECT_EQ(Plats(2).Uppgiftstext, Txt("#2. Test DrawWidth# ", NyRad(),
                                         "Ritar på printern parallella linjer med ökande drawwidth ", NyRad()));
    EXPECT_FALSE(Plats(2).HarFigur || Plats(2).HarSvarsfigur);
    // The same exercise once more in normal mode: it must clear the contents line and turn both
    // the figure flag and the figure string back on after the listing pass.
    g.Nr33(nr, false);
    EXPECT_EQ(Plats(2).FigurParameter, U(" "));
    EXPECT_TRUE(Plats(2).HarFigur && Plats(2).Uppgiftstext.isEmpty());
    // No exercise number reaches them.
    Plats(1).Uppgiftstext = U("orörd");
    for (int n = 31; n <= 44; ++n) KörUppgift(kMoment, static_cast<Byte>(n), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, U("orörd"));
}

TEST_F(Diagram, TestfigurernaInomRutan) {
    frmDiagram& g = Generator<frmDiagram>();
    // Draws one method at the position 300, 700 and demands that all its ink stays within a square
    // of width b from there. Starting away from the origin exposes a figure that forgets to add
    // the current position.
    const auto rita = [&](void (frmDiagram::*m)(Byte, const QString&, float), float b) {
        yta.TömLogg();
        yta.SetCurrentX(300);
        yta.SetCurrentY(700);
        (g.*m)(1, QString(), b);
        const auto fel = FigurbläckFel(yta.Logg(), 300, 700, b);
        EXPECT_FALSE(fel.has_value()) << b << ": " << fel.value_or("");
    };
    // The surface keeps its settings between figures, so they are put back to known values before
    // a check that depends on them.
    const auto grundläge = [&] {
        yta.SetDrawWidth(1);
        yta.SetFontName(U("Times New Roman"));
        yta.SetFontSize(10);
    };
    for (float b : {1500.0f, 4500.0f, 9000.0f}) {
        rita(&frmDiagram::Nr31F, b);
        EXPECT_FALSE(yta.Logg().empty());
        grundläge();
        rita(&frmDiagram::Nr33F, b);
        int bredast = 0;
        for (const Ritning& r : yta.Logg()) bredast = std::max(bredast, r.läge.linjebredd);
        EXPECT_EQ(bredast, 15);
        // The method widens the pen up to 15 while drawing and must hand it back at 1, or later
        // figures on the same surface would get thick lines.
        EXPECT_EQ(yta.DrawWidth(), 1);
    }
    // The type test: each row at its own size, from 3 points up without a
    // gap, all 18 in the full width; a narrow square shows fewer, inside it.
    for (const auto& [b, alla] : {std::pair{9000.0f, true}, {4200.0f, false}, {2700.0f, false}}) {
        grundläge();
        rita(&frmDiagram::Nr32F, b);
        EXPECT_TRUE(yta.Texter().contains(U("Ej printer"))) << b;
        std::vector<float> storlekar;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Text && r.text.endsWith(U(" ABCDEabcde"))) {
                // The number printed in the row must be the size the row is really drawn in, so
                // the label and the surface's own setting are compared.
                EXPECT_EQ(r.text, U("%1 ABCDEabcde").arg(r.läge.storlek)) << b;
                storlekar.push_back(r.läge.storlek);
            }
        ASSERT_GE(storlekar.size(), 3u) << b;
        // Sizes must run 3, 4, 5 and so on, which makes 18 rows end at 20 points. A narrow square
        // may stop earlier but must not skip a size.
        for (std::size_t i = 0; i < storlekar.size(); ++i) EXPECT_EQ(storlekar[i], 3.0f + static_cast<float>(i)) << b;
        EXPECT_EQ(storlekar.size() == 18, alla) << b;
    }
    // Both give the surface's settings and position back.
    EXPECT_EQ(yta.FontName(), U("Times New Roman"));
    EXPECT_EQ(yta.FontSize(), 10);
    EXPECT_EQ(yta.CurrentX(), 300);
    EXPECT_EQ(yta.CurrentY(), 700);
    // The splitting methods draw nothing.
    yta.TömLogg();
    // Strings with empty fields are used on purpose: the methods must get through them without
    // leaving any trace in the log.
    g.Nr44F(1, U("1££3"), 4500);
    g.Nr34F(1, U("£"), 4500);
    EXPECT_TRUE(yta.Logg().empty());
    // A chart drawn after them draws as it draws alone.
    grundläge();
    Rita(13, "f", U("syskon£3£6£5£2£1£1£0"));
    // A copy, because the log is overwritten by the drawings that follow.
    const auto ensam = yta.Logg();
    // One of these methods changes the line width and the other the font, the settings compared
    // below. Anything left behind would show up as a difference in the chart drawn next.
    for (auto m : {&frmDiagram::Nr33F, &frmDiagram::Nr32F}) {
        grundläge();
        (g.*m)(1, QString(), 9000);
        Rita(13, "f", U("syskon£3£6£5£2£1£1£0"));
        // Equal length is asserted first, since the loop indexes both logs by the length of the
        // saved one.
        ASSERT_EQ(yta.Logg().size(), ensam.size());
        for (std::size_t i = 0; i < ensam.size(); ++i) {
            EXPECT_EQ(yta.Logg()[i].läge.linjebredd, ensam[i].läge.linjebredd) << i;
            EXPECT_EQ(yta.Logg()[i].läge.typsnitt, ensam[i].läge.typsnitt) << i;
            EXPECT_EQ(yta.Logg()[i].läge.storlek, ensam[i].läge.storlek) << i;
        }
    }
}

}  // namespace
}  // namespace zok::test::diagramtest2
