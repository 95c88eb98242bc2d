// The diagram topic, types 1-12 built so far: answers recomputed from the
// question and figure strings, the charts on the recording surface against
// the data, the dispatcher's routes and the figure methods fed with strings
// no exercise writes.

#include "diagramfixtur.h"

#include "topics/diagram/diagram.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>
#include <set>

namespace zok::test::diagramtest {
namespace {

// ---- dispatcher ----------------------------------------------------------------

TEST_F(Diagram, DispatchernsVägar) {
    // The text is a marker: any generator that ran would overwrite it, so finding it unchanged
    // proves that the numbers below lead nowhere.
    Plats(1).Uppgiftstext = U("orörd");
    for (int nr : {0, 28, 29, 30, 31, 44}) {
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, U("orörd")) << nr;
    }
    const QString stapel = U("3£liter£Bo£Ada£Ken£7£9£5");
    // Type 1 has no answer figure, type 2 no question figure; other letters run nothing.
    for (auto [typ, bild] : std::vector<std::pair<int, const char*>>{
             {1, "s"}, {1, "S"}, {2, "f"}, {2, "F"}, {1, "x"}, {1, " f"}, {1, "ff"}, {28, "f"}, {11, "s"}}) {
        // Rita goes through the drawing route. An empty log shows that nothing was drawn, and the
        // marker that no exercise was written either.
        Rita(typ, bild, stapel);
        EXPECT_TRUE(yta.Logg().empty()) << typ << bild;
        EXPECT_EQ(Plats(1).Uppgiftstext, U("orörd"));
    }
    Rita(1, "F", stapel);
    const auto stor = yta.Logg().size();
    Rita(1, "f", stapel);
    // The capital letter must lead to the same drawing as the small one. Each call to Rita starts
    // a new log, so the sizes can be compared directly.
    EXPECT_EQ(yta.Logg().size(), stor);
    EXPECT_GT(stor, 0u);
    // The answer figure of type 2 is the same chart as the question figure of type 1, so equal
    // data gives an equally long log.
    Rita(2, "s", stapel);
    EXPECT_EQ(yta.Logg().size(), stor);

    // A header-only pass writes the header fields and nothing else.
    ÅterställUppgiftsplatser();
    // The slots were reset just before this; otherwise the marker would still stand there and the
    // check for an empty text would fail.
    KörUppgift(kMoment, 1, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, U("Stapeldiagram - Namn? - Läs av "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 60);
    EXPECT_TRUE(Plats(1).Uppgiftstext.isEmpty());
    EXPECT_TRUE(Plats(1).FigurParameter.isEmpty());
    // The header records of all 27 types.
    EXPECT_EQ(frmDiagram::Huvudpost(12).rubrik, std::string("Gör cirkeldiagram från avprickning  "));
    EXPECT_EQ(frmDiagram::Huvudpost(27).version, 200311);
    EXPECT_TRUE(frmDiagram::Huvudpost(11).miniräknare);
    int medMiniräknare = 0;
    for (int nr = 1; nr <= 27; ++nr) medMiniräknare += frmDiagram::Huvudpost(nr).miniräknare;
    // The flags are added up as 0 or 1. A sum of 1, together with the check of type 11 above,
    // means that no other type has the flag.
    EXPECT_EQ(medMiniräknare, 1);
    EXPECT_EQ(Sök("s123ytYS", 2, "BCT").Bygg(), frmDiagram::Huvudpost(1).sökmärken.Bygg());
}

// ---- 1, 2: bar charts ---------------------------------------------------------------

TEST_F(Diagram, StapeldiagrammetsArbetadeFall) {
    // The string holds the count, the unit, that many names and then that many values: 3, liter,
    // three names, 7, 9 and 5.
    Rita(1, "f", U("3£liter£Bo£Ada£Ken£7£9£5"));
    const auto v = Stapelvärden();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0], 7, 0.05);
    EXPECT_NEAR(v[1], 9, 0.05);
    EXPECT_NEAR(v[2], 5, 0.05);
    // The scale has to end above the tallest bar, here at 11 or more for a highest value of 9.
    EXPECT_GE(UtDiagram().Läge().NySkalsluty, 11);
    // The data says "liter" while the figure is expected to write "Liter", so the chart
    // capitalises the unit.
    for (const char* n : {"Bo", "Ada", "Ken", "Liter"}) EXPECT_TRUE(yta.Texter().contains(U(n))) << n;
}

// Runs both bar chart types over 120 seeds and compares three things built from one draw: the
// text, the parameter string and the bars as read back from the recording surface.
TEST_F(Diagram, StapeldiagramSvarOchFigurUrSammaData) {
    for (int frö = 1; frö <= 120; ++frö) {
        // Odd seeds run type 1, which has the string in its question figure; even seeds run type
        // 2, which has it in its answer figure.
        const bool typ1 = frö % 2;
        const Uppgiftsplats& p = MedFrö(typ1 ? 1 : 2, frö);
        const QString data = typ1 ? p.FigurParameter : p.FigurParameterSvar;
        const QStringList f = data.split(kPund);
        const int n = f[0].toInt();
        // The count and the unit come first, then n names and n values, so n = 3 gives 8 fields.
        // This is an ASSERT because the indexing below relies on it.
        ASSERT_EQ(f.size(), 2 * n + 2) << data.toStdString();
        ASSERT_TRUE(typ1 ? n >= 3 : n >= 4);
        const QString enhet = f[1];
        QStringList namn = f.mid(2, n);
        std::vector<int> värden;
        int summa = 0;
        for (int i = 0; i < n; ++i) värden.push_back(f[2 + n + i].toInt()), summa += värden.back();
        // Each person named once, and no two alike.
        EXPECT_EQ(QSet<QString>(namn.begin(), namn.end()).size(), n) << data.toStdString();
        if (typ1) {
            EXPECT_TRUE(p.Svarstext.contains(Txt("dom Ó", summa, " ", enhet, "Ò. "))) << p.Svarstext.toStdString();
            // The first row of the listing alone opens the parenthesis; the others start with the
            // bare mark.
            for (int i = 0; i < n; ++i)
                EXPECT_TRUE(p.Svarstext.contains(Txt(i == 0 ? "#(" : "#", namn[i], " - ", värden[i], " ", enhet)))
                    << p.Svarstext.toStdString();
            EXPECT_EQ(p.Lösningstext, p.Svarstext);
        } else {
            for (int i = 0; i < n; ++i)
                EXPECT_TRUE(p.Uppgiftstext.contains(Txt(namn[i], " ", värden[i], " ", enhet, NyRad())));
            // Type 2 is answered by its figure, so the answer text consists of blanks only, yet
            // must not be an empty string.
            EXPECT_FALSE(p.Svarstext.isEmpty());
            EXPECT_TRUE(p.Svarstext.trimmed().isEmpty());
        }
        Rita(typ1 ? 1 : 2, typ1 ? "f" : "s", data);
        const auto v = Stapelvärden();
        ASSERT_EQ(static_cast<int>(v.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(v[static_cast<std::size_t>(i)], värden[static_cast<std::size_t>(i)], 0.05);
            EXPECT_TRUE(yta.Texter().contains(namn[i])) << namn[i].toStdString();
        }
    }
}

// The line factor changes just above a width of 5000: the widest line at 5001 is twice that at
// 5000. The factor lives in the shared layout, so each figure must set it back to 1 or the next
// drawing would inherit it.
TEST_F(Diagram, LinjefaktornFöljerBreddenOchÅterställs) {
    const QString data = U("3£liter£Bo£Ada£Ken£7£9£5");
    int bredast[2] = {0, 0};
    int k = 0;
    for (float b : {5000.0f, 5001.0f}) {
        Rita(1, "f", data, b);
        for (const Ritning& r : yta.Logg()) bredast[k] = std::max(bredast[k], r.läge.linjebredd);
        EXPECT_EQ(Layout().Linjefaktor, 1) << b;
        ++k;
    }
    EXPECT_EQ(bredast[1], 2 * bredast[0]);
    // The line diagram is held to the same rule as the bar chart.
    Rita(3, "f", U("3£1£12£15£9£17£14£19£16"), 5001);
    EXPECT_EQ(Layout().Linjefaktor, 1);
}

// ---- 3, 4: line diagrams ---------------------------------------------------------------

TEST_F(Diagram, LinjediagramDifferensOchExtremernasPerioder) {
    // Indexed by the second field less one: 1 is weekdays, 2 clock hours and 3 months.
    const char* slagOrd[] = {"Veckodag", "Klockslag", "Månad"};
    for (int frö = 1; frö <= 90; ++frö) {
        const Uppgiftsplats& p = MedFrö(3, frö);
        const QStringList f = p.FigurParameter.split(kPund);
        ASSERT_EQ(f.size(), 9);
        // Field 0 is the period before the first reading and field 1 the kind of period; the seven
        // temperatures follow from field 2.
        const int start = f[0].toInt(), slag = f[1].toInt();
        std::vector<int> t;
        for (int i = 2; i < 9; ++i) t.push_back(f[i].toInt());
        const int hög = *std::max_element(t.begin(), t.end()), låg = *std::min_element(t.begin(), t.end());
        EXPECT_TRUE(p.Svarstext.contains(Txt("Temperaturdifferensen är Ó", hög - låg, "°CÒ")));
        // Positions count from 1, and find stops at the first hit, so a temperature that occurs
        // twice is expected at its earliest period.
        const int iHög = static_cast<int>(std::find(t.begin(), t.end(), hög) - t.begin()) + 1;
        const int iLåg = static_cast<int>(std::find(t.begin(), t.end(), låg) - t.begin()) + 1;
        const auto period = [&](int i) {
            // Hours run from 1 to 24, never 0: with start 20 the fourth reading gives 23 % 24 + 1
            // = 24 and the fifth 24 % 24 + 1 = 1.
            if (slag == 2) return Txt("klockan  ", (start + i - 1) % 24 + 1);
            if (slag == 1) return Txt("på ", VeckoDag(start + i), "en");
            return Txt("i ", Månad(start + i));
        };
        EXPECT_TRUE(p.Lösningstext.contains(Txt(period(iHög), " (", hög, "°C)"))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Lösningstext.contains(Txt(period(iLåg), " (", låg, "°C)"))) << p.Lösningstext.toStdString();
        Rita(3, "f", p.FigurParameter);
        EXPECT_TRUE(yta.Texter().contains(U(slagOrd[slag - 1])));
    }
}

// Feeds a fixed list of draws through the generator. Drag(5, 1, 21) stands for drawing 5 out of 1
// to 21, and the list must follow the order in which the generator asks; a draw added or moved
// there shifts every later one here.
TEST_F(Diagram, TimserieFrånTjugoGårÖverMidnatt) {
    // Type 4: name 5 (man), place, kind 2, start 20, readings at their base.
    std::vector<double> drag = {Drag(5, 1, 21), Drag(0, 0, 1), Drag(1, 1, 10), Drag(1, 1, 10), Drag(2, 1, 3),
                                Drag(20, 0, 23)};
    for (int i = 0; i < 7; ++i) drag.push_back(0.5);
    drag.push_back(Drag(7, 1, 100));
    const Uppgiftsplats& p = Generera(4, drag);
    QStringList timmar;
    // Start 20 means that the first reading is at 21; the row passes 24 and goes on from 1.
    for (int h : {21, 22, 23, 24, 1, 2, 3}) timmar << Txt("kl  ", h, "  ");
    int från = 0;
    for (const QString& t : timmar) {
        // Each search starts at the previous hit, so the hours must stand in this order and not
        // merely occur somewhere in the text.
        const int i = static_cast<int>(p.Uppgiftstext.indexOf(t, från));
        ASSERT_GE(i, 0) << t.toStdString() << " i " << p.Uppgiftstext.toStdString();
        från = i;
    }
    // The answer is the figure, and the text is exactly seven blanks.
    EXPECT_EQ(p.Svarstext, QString(7, QLatin1Char(' ')));
    // The table rows are the figure's points.
    const QStringList f = p.FigurParameterSvar.split(kPund);
    ASSERT_EQ(f.size(), 9);
    EXPECT_EQ(f[0], U("20"));
    // Reading i is field i + 2, after the start and the kind, and has to stand right behind its
    // hour in the table.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt(timmar[i], f[i + 2], "°C ")));
    Rita(4, "s", p.FigurParameterSvar);
    for (int h : {21, 22, 23, 24, 1, 2, 3}) EXPECT_TRUE(yta.Texter().contains(Txt(" ", h))) << h;
}

// ---- 5, 6: stem-and-leaf diagrams ---------------------------------------------------------

TEST_F(Diagram, StambladAntalOchExtremÅlder) {
    for (int frö = 1; frö <= 120; ++frö) {
        const Uppgiftsplats& p = MedFrö(5, frö);
        const QStringList f = p.FigurParameter.split(kPund);
        std::vector<int> å;
        for (const QString& a : f) å.push_back(a.toInt());
        const int N = static_cast<int>(å.size());
        // More than six ages are needed because the answer quotes the first six; 31 is the upper
        // limit.
        ASSERT_GT(N, 6);
        ASSERT_LE(N, 31);
        EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", N, " "))) << p.Svarstext.toStdString();
        // Rebuilds the quoted start of the list, in the order of the data. Ages 18, 19, 25 and so
        // on give "#(18 år,# #19 år,# #25 år,#" and the sixth closes with " år...).# ".
        QString sex = Txt("#(");
        for (int i = 0; i < 6; ++i) sex += Txt(å[i], i < 5 ? " år,# #" : " år...).# ");
        EXPECT_TRUE(p.Svarstext.contains(sex)) << p.Svarstext.toStdString();
        // The generator asks for either the youngest or the oldest, and only the question text
        // tells which, so the expected extreme is chosen from it.
        const bool yngste = p.Uppgiftstext.contains(U("yngste"));
        const int ålder = yngste ? *std::min_element(å.begin(), å.end()) : *std::max_element(å.begin(), å.end());
        EXPECT_TRUE(p.Svarstext.contains(Txt("ÓC/Ò Den ", yngste ? "yngste " : "äldste ", " ")));
        EXPECT_TRUE(p.Svarstext.contains(Txt(" är Ó", ålder, " årÒ. "))) << p.Svarstext.toStdString();
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
        Rita(5, "f", p.FigurParameter);
        EXPECT_TRUE(yta.Texter().contains(U("Ålder")));
    }
}

TEST_F(Diagram, StambladMinstStörstOchEttEntydigtTypvärde) {
    for (int frö = 1; frö <= 120; ++frö) {
        const Uppgiftsplats& p = MedFrö(6, frö);
        QStringList f = p.FigurParameterSvar.split(kPund);
        // The string ends with a separator, which leaves an empty last field. Eight values
        // therefore make ten fields: the count, the values and the empty one.
        ASSERT_TRUE(f.last().isEmpty());
        const int n = f[0].toInt();
        ASSERT_EQ(f.size(), n + 2);
        std::map<int, int> antal;
        int minst = 1000, störst = 0;
        QString lista;
        for (int i = 1; i <= n; ++i) {
            const int v = f[i].toInt();
            ++antal[v], minst = std::min(minst, v), störst = std::max(störst, v);
            // The question ends with the whole list, and the comma and blank after the last value
            // belong to it.
            lista += Txt(v, ", ");
        }
        EXPECT_TRUE(p.Uppgiftstext.endsWith(lista));
        int högst = 0;
        for (auto [v, a] : antal) högst = std::max(högst, a);
        std::vector<int> typ;
        // Gathers every value that reaches the highest frequency. The map is sorted, so the last
        // one is the largest, though over these seeds there must be just one.
        for (auto [v, a] : antal)
            if (a == högst) typ.push_back(v);
        EXPECT_EQ(typ.size(), 1u);
        EXPECT_TRUE(p.Svarstext.contains(Txt("Minsta värdet är Ó", minst, "Ò")));
        EXPECT_TRUE(p.Svarstext.contains(Txt("Största värdet är Ó", störst, "Ò")));
        EXPECT_TRUE(p.Svarstext.contains(Txt("värdet är Ó", typ.back(), "Ò")));
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    }
}

// The generator draws anew while the most common value is shared, but gives up after a hundred
// attempts. This test keeps all hundred tied and checks that the exercise then names the largest
// of the tied values.
TEST_F(Diagram, StambladEfterHundraDeladeTypvärdenDetStörsta) {
    // Every draw: 20 values, 10 of 7 and 10 of 12, a shared mode each time.
    std::vector<double> drag;
    for (int försök = 0; försök < 100; ++försök) {
        // One attempt takes 23 draws: the number of values, the lower limit 5, the upper limit 35
        // and twenty values between those limits. A wrong number here would put the later attempts
        // out of step.
        drag.push_back(Drag(20, 20, 35));
        drag.push_back(Drag(5, 3, 8));
        drag.push_back(Drag(35, 31, 40));
        // Even turns draw 7 and odd turns 12, ten of each, so neither can win.
        for (int i = 0; i < 20; ++i) drag.push_back(Drag(i % 2 ? 12 : 7, 5, 35));
    }
    const Uppgiftsplats& p = Generera(6, drag);
    EXPECT_TRUE(p.Svarstext.contains(U("Typvärdet (vanligaste) värdet är Ó12Ò"))) << p.Svarstext.toStdString();
    EXPECT_TRUE(p.Svarstext.contains(U("Minsta värdet är Ó7Ò")));
}

// ---- 7, 8: histograms of whole-number classes --------------------------------------------

TEST_F(Diagram, HistogrammetsArbetadeFall) {
    // The fields are two axis headings, the number of the class asked for and six counts.
    Rita(7, "f", U("Antal besök £Antal elever £3£2£4£9£6£3£2"));
    const auto b = Rutor();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(UtDiagram().Läge().NySkalsluty, 10);
    // Class 3 is asked for, so the bar with index 2 is the only one with a fill.
    for (std::size_t i = 0; i < b.size(); ++i)
        EXPECT_EQ(b[i].läge.fyllning != Fyllning::Ingen, i == 2) << i;
    const auto v = Stapelvärden();
    const double väntat[] = {2, 4, 9, 6, 3, 2};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], väntat[i], 0.05);
    // The answer figure of 8: no hatching.
    Rita(8, "s", U("Antal besök £Antal elever £3£2£4£9£6£3£2"));
    for (const Ritning& r : Rutor()) EXPECT_EQ(r.läge.fyllning, Fyllning::Ingen);
}

// Types 7 and 8 use the same nine fields but ask opposite questions: type 7 reads a count off the
// histogram, type 8 builds the histogram from a tally.
TEST_F(Diagram, HistogramSvarUrSträngarna) {
    for (int frö = 1; frö <= 120; ++frö) {
        const bool typ7 = frö % 2;
        const Uppgiftsplats& p = MedFrö(typ7 ? 7 : 8, frö);
        const QStringList f = (typ7 ? p.FigurParameter : p.FigurParameterSvar).split(kPund);
        ASSERT_EQ(f.size(), 9);
        const int k = f[2].toInt();
        std::vector<int> antal;
        for (int i = 3; i < 9; ++i) antal.push_back(f[i].toInt());
        EXPECT_EQ(p.Svarstext, p.Lösningstext);
        if (typ7) {
            ASSERT_TRUE(k >= 2 && k <= 5);
            // Class k covers 5k - 5 to 5k, so k = 3 must be answered with the limits 10 and 15 and
            // the third count.
            const QStringList c = Fånga(p.Svarstext, "visar att Ó(\\d+)[^Ó]* mellan (\\d+) och (\\d+) ");
            EXPECT_EQ(H(c[1]), antal[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(H(c[2]), 5 * k - 5);
            EXPECT_EQ(H(c[3]), 5 * k);
        } else {
            ASSERT_TRUE(k >= 1 && k <= 5);
            QStringList tabell;
            for (int a : antal) tabell << Txt(a);
            // The question figure gets the six counts alone, without the headings and the class
            // number of the answer string.
            EXPECT_EQ(p.FigurParameter, tabell.join(kPund));
            EXPECT_TRUE(p.Uppgiftstext.contains(Txt("klassen #  Û ", 5 * k, " ?# ")));
            // The upper limit belongs to the next class, so the class up to 15 takes 10, 11, 12,
            // 13 and 14.
            EXPECT_TRUE(p.Svarstext.contains(Txt("talen Ó", 5 * k - 5, ", ", 5 * k - 4, ", ", 5 * k - 3, ", ",
                                                 5 * k - 2, "Ò och Ó", 5 * k - 1, "Ò föras in. ")));
            // The answer histogram's bars are the tally's counts.
            Rita(8, "s", p.FigurParameterSvar);
            const auto v = Stapelvärden();
            ASSERT_EQ(v.size(), 6u);
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], antal[i], 0.05);
            Rita(8, "f", p.FigurParameter);
            // The tally texts are trimmed first, since the figure may pad its numbers with blanks.
            QStringList t;
            for (const QString& s : yta.Texter()) t << s.trimmed();
            for (int a : antal) EXPECT_TRUE(t.contains(Txt(a))) << a;
        }
    }
}

// ---- 9, 10: histograms of decimal classes -------------------------------------------------

// The captures of every match.
std::vector<QStringList> FångaAlla(const QString& text, const char* mönster) {
    // Each inner list has the whole match at index 0 and the captures from index 1 on. A text
    // without a match gives an empty vector, which the callers catch by checking the size.
    const QRegularExpression re(QString::fromUtf8(mönster));
    std::vector<QStringList> alla;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QStringList c;
        for (int i = 0; i <= re.captureCount(); ++i) c << m.captured(i);
        alla.push_back(c);
    }
    return alla;
}

// "2,75" -> 275 (metres with two decimals to whole centimetres).
int Cm(const QString& m) {
    const QStringList d = m.split(u',');
    // A length without a comma counts as whole metres: "2" gives 200. With a comma there must be
    // two decimals, as "2,7" would be read as 207.
    return d[0].toInt() * 100 + d.value(1).toInt();
}
// The inverse of Cm. The extra zero keeps two decimals: 205 becomes 2,05 and 200 becomes 2,00.
QString Metertext(int cm) { return Txt(cm / 100, ",", cm % 100 < 10 ? "0" : "", cm % 100); }
// "0,635" -> 635, "1485" -> 1485000 (a listed value to whole thousandths).
long long Tusendel(const QString& v) {
    const QStringList d = v.split(u',');
    // Decimals are filled up with zeros on the right, so "0,6" gives 600; at most three are
    // allowed. Whole numbers let the class limits be compared exactly, without rounding.
    return d[0].toLongLong() * 1000 + (d.size() > 1 ? d[1].leftJustified(3, u'0').toLongLong() : 0);
}

// Follows the long jump exercise from the question string to the answer: the three late lengths
// are placed in their classes, and the text, the answer string and the drawn bars must all agree
// with the new counts.
TEST_F(Diagram, HopplängdernasKlasserOchTalliga) {
    // The lower limit of the first class in centimetres for each school year. A year outside 4 to
    // 9 makes at() throw and fails the test.
    const std::map<int, int> bas = {{4, 150}, {5, 175}, {6, 200}, {7, 200}, {8, 225}, {9, 250}};
    for (int frö = 1; frö <= 120; ++frö) {
        const Uppgiftsplats& p = MedFrö(9, frö);
        const QStringList f = p.FigurParameter.split(kPund);
        ASSERT_EQ(f.size(), 11);
        // The eight class counts come first, then the base, the year and the class letter.
        const int år = f[9].toInt(), b = f[8].toInt();
        ASSERT_EQ(bas.at(år), b);
        ASSERT_TRUE(f[10] >= U("A") && f[10] <= U("G") && f[10].size() == 1);
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt(" i klass ", år, f[10], " var"))) << p.Uppgiftstext.toStdString();
        int antal[8], summa = 0;
        for (int i = 0; i < 8; ++i) summa += antal[i] = f[i].toInt();
        // The figure shows 22 results; the three late jumps are not among them and are added to
        // the copy further down.
        EXPECT_EQ(summa, 22);
        const QStringList c =
            Fånga(p.Uppgiftstext, "då#(\\d+,\\d\\d) m,# #(\\d+,\\d\\d) m# och #(\\d+,\\d\\d) m\\.# ");
        ASSERT_EQ(c.size(), 4) << p.Uppgiftstext.toStdString();
        const int A = Cm(c[1]), D = Cm(c[2]), B = Cm(c[3]);
        // A and B open two different classes 2..8; D lies strictly inside one.
        EXPECT_NE(A, B);
        // Classes are 25 cm wide and there are eight, so a class limit above the base is one of b
        // + 25 to b + 175.
        for (int x : {A, B}) EXPECT_TRUE((x - b) % 25 == 0 && x > b && x < b + 200) << x;
        EXPECT_TRUE(D % 5 != 0 && D > b && D < b + 200) << D;
        int efter[8];
        std::copy(antal, antal + 8, efter);
        QString rader;
        for (int x : {A, D, B}) {
            // Integer division finds the class: 163 with base 150 gives 13 / 25 = 0, the class
            // from 1,50 up to but not including 1,75.
            const int k = (x - b) / 25;   // 0-based
            ++efter[k];
            EXPECT_TRUE(p.Svarstext.contains(Txt(Metertext(x), " tillhör klass #", Metertext(b + 25 * k), " æ v < ",
                                                 Metertext(b + 25 * k + 25), "# ")))
                << p.Svarstext.toStdString();
        }
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
        const QStringList s = p.FigurParameterSvar.split(kPund);
        ASSERT_EQ(s.size(), 12);
        // The first field is the highest count after the late jumps are added; the eight new
        // counts, the year and the letter follow it.
        EXPECT_EQ(s[0].toInt(), *std::max_element(efter, efter + 8));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(s[i + 1].toInt(), efter[i]);
        EXPECT_EQ(s[9].toInt(), år);
        EXPECT_EQ(s[10], f[10]);
        // The answer string carries the upper limit of the first class, not the base that the
        // question string has.
        EXPECT_EQ(s[11].toInt(), b + 25);
        // The answer histogram: eight bars of the 25 results from the base on.
        Rita(9, "s", p.FigurParameterSvar);
        const auto v = Stapelvärden();
        ASSERT_EQ(v.size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], efter[i], 0.05);
        EXPECT_TRUE(yta.Texter().contains(Txt("Längdhopp ", år, f[10])));
    }
}

TEST_F(Diagram, HopplängdFrånBas150) {
    // Woman, name 1, year 4, letter "C", 22 pupils at r 50 (class 4), the
    // 23rd at r 0 (class 1) with a length of 160 redrawn to 163, a 5, b 2.
    std::vector<double> drag = {Drag(2, 1, 2), Drag(1, 1, 21), Drag(4, 4, 9), Drag(67, 65, 71)};
    for (int i = 0; i < 22; ++i) drag.push_back(Drag(50, 0, 99));
    drag.push_back(Drag(0, 0, 99));
    // A length divisible by five is not accepted, so 160 forces the second draw, and 163 is used.
    drag.push_back(Drag(160, 150, 174));
    drag.push_back(Drag(163, 150, 174));
    // These two choose class limits in steps of 25 from 150: 5 gives 275 and 2 gives 200.
    drag.push_back(Drag(5, 1, 7));
    drag.push_back(Drag(2, 1, 7));
    const Uppgiftsplats& p = Generera(9, drag);
    // All 22 pupils stand in the fourth class, the draw of 0 having left no trace in the counts.
    EXPECT_EQ(p.FigurParameter, U("0£0£0£22£0£0£0£0£150£4£C"));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("Ada i klass 4C var funktionär")));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("resultat.Tre elever kom senare och hoppade då#2,75 m,# #1,63 m# och #2,00 m.# ")));
    EXPECT_TRUE(p.Svarstext.startsWith(U("2,75 tillhör klass #2,75 æ v < 3,00# ")));
    EXPECT_TRUE(p.Svarstext.contains(U("1,63 tillhör klass #1,50 æ v < 1,75# ")));
    EXPECT_TRUE(p.Svarstext.contains(U("2,00 tillhör klass #2,00 æ v < 2,25# ")));
    // 1,63 falls in class 1, 2,00 in class 3 and 2,75 in class 6, one each beside the 22 in class
    // 4; 175 is the base plus 25.
    EXPECT_EQ(p.FigurParameterSvar, U("22£1£0£1£22£0£1£0£0£4£C£175"));
}

// Twenty draws: six in class 1, three in each of 2-5, 107 and 120 in class 6.
std::vector<double> Mätdrag(int m, int skala, int sjätte = 119) {
    // The twenty value draws come first, then m and the scale, in the order the generator asks for
    // them. Twenty steps make a class, and sjätte replaces the next to last value within class 6.
    std::vector<double> drag;
    for (int d : {1, 5, 10, 15, 19, 7, 20, 25, 39, 40, 50, 59, 60, 70, 79, 80, 90, 99, sjätte, 120})
        drag.push_back(Drag(d, 1, 120));
    drag.push_back(Drag(m, 1, 9));
    drag.push_back(Drag(skala, 1, 4));
    return drag;
}

// Takes the listed numbers out of the question text and counts the classes anew from them, so the
// answer must fit what the pupil sees rather than the values before they were written out.
TEST_F(Diagram, KlassindelningUrDeListadeVärdena) {
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& p = MedFrö(10, frö);
        EXPECT_EQ(p.FigurParameter, U("6,5"));
        std::vector<long long> värden;
        for (const QStringList& r : FångaAlla(p.Uppgiftstext, "#([\\d,]+)  ([\\d,]+)  ([\\d,]+)  ([\\d,]+)# "))
            for (int i = 1; i <= 4; ++i) värden.push_back(Tusendel(r[i]));
        ASSERT_EQ(värden.size(), 20u) << p.Uppgiftstext.toStdString();
        const auto klasser = FångaAlla(p.Svarstext, "#([\\d,]+) æ v < ([\\d,]+)   (\\d+) (värden?) # ");
        ASSERT_EQ(klasser.size(), 6u) << p.Svarstext.toStdString();
        const long long start = Tusendel(klasser[0][1]);
        const long long bredd = Tusendel(klasser[0][2]) - start;
        int summa = 0, topp = 0;
        // Builds the expected answer string: the constant, the lower limit of the first class, the
        // upper limit of the last, and then the six counts added in the loop.
        QStringList svarsfält{U("6,5"), klasser[0][1], klasser[5][2]};
        for (int i = 0; i < 6; ++i) {
            const long long låg = Tusendel(klasser[i][1]), hög = Tusendel(klasser[i][2]);
            EXPECT_EQ(låg, start + i * bredd);
            EXPECT_EQ(hög, låg + bredd);
            // The lower limit is included and the upper is not, so a value on a limit is counted
            // once, in the class above it.
            const int n = static_cast<int>(
                std::count_if(värden.begin(), värden.end(), [&](long long v) { return låg <= v && v < hög; }));
            EXPECT_EQ(H(klasser[i][3]), n) << p.Svarstext.toStdString();
            // The noun follows the number: one value is "värde", two or more are "värden".
            EXPECT_EQ(klasser[i][4], n == 1 ? U("värde") : U("värden"));
            EXPECT_GE(n, 1);
            summa += n, topp = std::max(topp, n);
            svarsfält << Txt(n);
        }
        EXPECT_EQ(summa, 20);
        // The fullest class always holds six, which is why the figures can use a fixed height.
        EXPECT_EQ(topp, 6);
        // In thousandths these are class widths of 100, 10, 1 and 0,1, one for each scale.
        EXPECT_TRUE(bredd == 100000 || bredd == 10000 || bredd == 1000 || bredd == 100) << bredd;
        const auto [min, max] = std::minmax_element(värden.begin(), värden.end());
        const QStringList c = Fånga(p.Svarstext, "^Största tal: ([\\d,]+) .*Minsta tal: ([\\d,]+) ");
        ASSERT_EQ(c.size(), 3) << p.Svarstext.toStdString();
        EXPECT_EQ(Tusendel(c[1]), *max);
        EXPECT_EQ(Tusendel(c[2]), *min);
        EXPECT_TRUE(p.Uppgiftstext.contains(c[1]) && p.Uppgiftstext.contains(c[2]));   // written as listed
        EXPECT_EQ(p.FigurParameterSvar, svarsfält.join(kPund));
        EXPECT_EQ(p.Lösningstext, Txt("(Leta upp största och minsta tal.)", NyRad(), p.Svarstext));
        Rita(10, "s", p.FigurParameterSvar);
        const auto v = Stapelvärden();
        ASSERT_EQ(v.size(), 6u);
        // The counts begin at field 3, after the constant and the two limits.
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[static_cast<std::size_t>(i)], H(svarsfält[i + 3]), 0.05);
    }
}

TEST_F(Diagram, MätvärdenasArbetadeFall) {
    // Scale 1, m 9: 905 ... 1495 in steps of 5, the draw 120 listed as 1485.
    const Uppgiftsplats& p = Generera(10, Mätdrag(9, 1));
    EXPECT_TRUE(p.Uppgiftstext.contains(U("#905  925  950  975# "))) << p.Uppgiftstext.toStdString();
    EXPECT_TRUE(p.Uppgiftstext.contains(U("1395  1495  1485# ")));
    EXPECT_TRUE(p.Svarstext.startsWith(U("Största tal: 1495 ")));
    EXPECT_TRUE(p.Svarstext.contains(U("Minsta tal: 905 ")));
    EXPECT_TRUE(p.Svarstext.contains(U("#900 æ v < 1000   6 värden # ")));
    EXPECT_TRUE(p.Svarstext.contains(U("#1400 æ v < 1500   2 värden # ")));
    EXPECT_EQ(p.FigurParameterSvar, U("6,5£900£1500£6£3£3£3£3£2"));
    // Scale 4, m 1: 0,1 + 107/200 is listed and answered as 0,635, the top
    // value 0,7 moved to 0,693.
    const Uppgiftsplats& q = Generera(10, Mätdrag(1, 4, 107));
    EXPECT_TRUE(q.Uppgiftstext.contains(U("0,595  0,635  0,693# "))) << q.Uppgiftstext.toStdString();
    EXPECT_TRUE(q.Svarstext.startsWith(U("Största tal: 0,693 ")));
    EXPECT_TRUE(q.Svarstext.contains(U("Minsta tal: 0,105 ")));
    EXPECT_TRUE(q.Svarstext.contains(U("#0,6 æ v < 0,7   2 värden # ")));
    // Scale 1, m 1: the draw 120 gives 0,99 x 700.
    EXPECT_TRUE(Generera(10, Mätdrag(1, 1)).Uppgiftstext.contains(U("  693# ")));
    // Both figures read 6,5 as 6 and raise it by 3 per cent: the y scale covers 6,18.
    for (const char* bild : {"f", "s"}) {
        // Each figure is given its own string, as the answer string has the limits and counts that
        // the question string lacks.
        Rita(10, bild, bild[0] == 'f' ? p.FigurParameter : p.FigurParameterSvar);
        EXPECT_GE(UtDiagram().Läge().NySkalsluty, 6.18);
        EXPECT_LT(UtDiagram().Läge().NySkalsluty, 10);
    }
    // This looks at the answer figure, which the loop drew last: one box per class.
    EXPECT_TRUE(Rutor().size() == 6u);
}

// ---- 11, 12: pie charts ---------------------------------------------------------------

TEST_F(Diagram, CirkeldiagramAndelUrVinkeln) {
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& p = MedFrö(11, frö);
        const QStringList f = p.FigurParameter.split(kPund);
        // Numbers are padded with blanks in this string, hence the trimming. Candidate i has the
        // name in field 2i and the share in field 2i + 1, counted from 1.
        const int n = f[0].trimmed().toInt(), fråga = f[1].trimmed().toInt();
        ASSERT_EQ(f.size(), 2 + 2 * n);
        int summa = 0;
        QSet<QString> namn;
        for (int i = 1; i <= n; ++i) summa += f[2 * i + 1].trimmed().toInt(), namn.insert(f[2 * i]);
        EXPECT_EQ(summa, 100);
        EXPECT_EQ(namn.size(), n) << p.FigurParameter.toStdString();
        const int andel = f[2 * fråga + 1].trimmed().toInt();
        const QString vem = f[2 * fråga];
        // One per cent is 3,6 degrees, reckoned here in whole numbers: 25 per cent gives 900 / 10
        // = 90.
        const int v = andel * 36 / 10;
        // Only shares divisible by five give whole degrees, and the answer text prints the angle
        // without decimals.
        ASSERT_EQ(andel * 36 % 10, 0);
        // Putting the share straight after "0," works because it has two digits; 5 would come out
        // as 0,5.
        const QString kvot = Txt("0,", andel);   // v / 360 = andel / 100, shares 10..40
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#", v, "/360 = ##", kvot, " = ", andel, "%.# ")))
            << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt("fick ", vem, "? ")));
        EXPECT_TRUE(p.Svarstext.contains(Txt("ÓB/Ò ", vem, " fick Ó", andel, "%Ò")));
        // The pie: n sectors of 3.6 degrees per per cent; every drawing alike.
        Rita(11, "f", p.FigurParameter);
        const auto vinklar = Sektorvinklar();
        // The log is copied because the next Rita starts a new one. Drawing the same string twice
        // must give the same result, so nothing may be carried over between the drawings.
        const auto logg = yta.Logg();
        ASSERT_EQ(static_cast<int>(vinklar.size()), n);
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(vinklar[i - 1], 3.6 * f[2 * i + 1].trimmed().toInt(), 0.01);
        Rita(11, "f", p.FigurParameter);
        EXPECT_EQ(yta.Logg().size(), logg.size());
        EXPECT_EQ(yta.Logg().front().x2, logg.front().x2);
    }
}

// Fixes the draws so that the second candidate is asked for and holds 10 per cent, which gives 36
// degrees. The quotient has to be written 0,10 with its last zero.
TEST_F(Diagram, CirkeldiagramFyraKandidaterDenAndra) {
    // Unit, girl, context 1, n 4, four distinct numbers, four sexes, asked 2.
    std::vector<double> drag = {Drag(1, 1, 6), Drag(1, 1, 2), Drag(1, 1, 10), Drag(4, 4, 6)};
    for (int k : {2, 5, 9, 12}) drag.push_back(Drag(k, 1, 21));
    for (int i = 0; i < 4; ++i) drag.push_back(Drag(2, 1, 2));
    drag.push_back(Drag(2, 1, 4));
    const Uppgiftsplats& p = Generera(11, drag);
    EXPECT_TRUE(p.Lösningstext.contains(U("Eje")));
    EXPECT_TRUE(p.Lösningstext.contains(U(" sektor har medelpunktsvinkeln 36°. ")));
    EXPECT_TRUE(p.Lösningstext.contains(U("#36/360 = ##0,10 = 10%.# ")));
    EXPECT_TRUE(p.Svarstext.contains(U(" fick Ó10%Ò av rösterna. ")));
}

TEST_F(Diagram, AvprickningTillCirkeldiagram) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& p = MedFrö(12, frö);
        // The table and the pie are two views of the same 13 fields: a heading, six categories and
        // six counts.
        EXPECT_EQ(p.FigurParameter, p.FigurParameterSvar);
        const QStringList f = p.FigurParameter.split(kPund);
        ASSERT_EQ(f.size(), 13);
        std::multiset<int> antal;
        for (int k = 7; k < 13; ++k) antal.insert(f[k].toInt());
        // The counts are the same six each time and only their order varies, so they are compared
        // as a sorted collection.
        EXPECT_EQ(antal, (std::multiset<int>{2, 3, 4, 6, 9, 12}));
        // The table: percentages adding to 100,0, degrees 20-120.
        Rita(12, "f", p.FigurParameter);
        QStringList t;
        for (const QString& s : yta.Texter()) t << s.trimmed();
        long tiondelar = 0, grader = 0;
        for (int k = 7; k < 13; ++k) {
            const int a = f[k].toInt();
            // Works in tenths of a per cent out of 36 answers: 12 gives 333, written 33,3, while 9
            // gives 250, accepted as 25,0 or 25.
            const long tiondel = std::lround(a * 1000.0 / 36);
            tiondelar += tiondel;
            grader += a * 10;
            EXPECT_TRUE(t.contains(Txt(tiondel / 10, ",", tiondel % 10)) || t.contains(Txt(tiondel / 10)))
                << a;
            EXPECT_TRUE(t.contains(Txt(a * 10))) << a;
        }
        // Each percentage is rounded on its own, so the sum may miss 1000 tenths by one.
        EXPECT_NEAR(tiondelar, 1000, 1);
        EXPECT_EQ(grader, 360);
        // The answer pie: ten degrees per answer, in the table's order.
        Rita(12, "s", p.FigurParameterSvar);
        const auto v = Sektorvinklar();
        ASSERT_EQ(v.size(), 6u);
        // With 36 answers in all, one answer is exactly ten degrees, and the degrees need no such
        // margin.
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(v[k], 10 * f[7 + k].toInt(), 0.01);
    }
}

// ---- figures: ink inside the square, and strings no exercise writes ---------------------

TEST_F(Diagram, FigurernaInomRutanOchTåligaMotSkräp) {
    // One well-formed string for each figure; the fixture's shared check, called after the list,
    // takes them from there.
    const std::vector<std::tuple<int, const char*, QString>> figurer = {
        {1, "f", U("6£rader£Alf£Bea£Cia£Dan£Eva£Fred£12£5£9£3£11£7")},
        {3, "f", U("6£3£5£7£9£13£17£19£20")},
        {5, "f", U("18£19£25£23£34£31£38£45£41£47£52£55£58£61£66£85")},
        {6, "s", U("8£12£7£31£40£12£3£25£19£")},
        {7, "f", U("Antal besök £Antal elever £3£2£4£9£6£3£2")},
        {8, "f", U("2£4£9£6£3£2")},
        {8, "s", U("Plantlängd (cm) £Antal plantor £1£12£10£11£7£5£0")},
        {9, "f", U("1£3£4£5£4£2£2£1£225£8£B")},
        {9, "s", U("7£1£3£5£7£4£3£1£1£8£B£250")},
        {10, "f", U("6,5")},
        {10, "s", U("6,5£0,3£0,9£2£4£6£3£1£4")},
        {11, "f", U(" 6£ 4£Ada£ 10£Bo£ 20£Cia£ 10£Dan£ 25£Eva£ 20£Fia£ 15")},
        {12, "f", U("Färdsätt£Buss£Cyklar£Moped£Hund£Skateboard£Förälder£4£12£6£9£2£3")},
        {12, "s", U("Färdsätt£Buss£Cyklar£Moped£Hund£Skateboard£Förälder£4£12£6£9£2£3")},
    };
    FigurerInomRutanOchTåligaMotSkräp(figurer);
    // n 0 draws no bars.
    Rita(1, "f", U("0£liter£Bo£7"));
    EXPECT_TRUE(Rutor().empty());
}

}  // namespace
}  // namespace zok::test::diagramtest
