// The methods of topic 7 that no exercise number reaches (179-190, 189s),
// called directly: the dispatcher runs none of them; each writes exactly
// its own fields and leaves the rest of the slot as it was; the four
// generating methods are read back over 100 seeds and every number is
// recomputed here (whole numbers and exact fractions), beside one example
// of each written out in full. The answer figure 189s is drawn on the
// recording surface.

#include "derivata_fixtur.h"
#include "figurkoll.h"

#include "../figurmomentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace zok::test {

using namespace derivata;

namespace {

using Metod = void (frmDerivata::*)(Byte&, bool);

// A whole number as a fraction over 1, so that expected values can be compared exactly with what
// the expression readers return, with no rounding in between.
Bråktal Hel(long long v) { return Bråktal{v, 1}; }

// A value in every field, none of them one the methods write.
void Främmande(Uppgiftsplats& p) {
    p.UppgiftVersion = 4711;
    p.Uppgiftsrubrik = QStringLiteral("gammal rubrik");
    p.Sökmärken = QStringLiteral("XX9");
    p.MiniräknareTillåten = true;
    p.HarFigur = true;
    // Nr189 sets this flag to true itself, so this value alone could not show whether it was
    // written. GenereradeSkriverBaraSinaFält therefore turns the flag round after the fill.
    p.HarSvarsfigur = true;
    p.Uppgiftsbeskrivning = QStringLiteral("gammal beskrivning");
    p.Uppgiftstext = QStringLiteral("gammal fråga");
    p.Lösningstext = QStringLiteral("gammal lösning");
    p.Svarstext = QStringLiteral("gammalt svar");
    p.FigurParameter = QStringLiteral("1£2£3");
    p.FigurParameterSvar = QStringLiteral("4£5£6");
    p.Skrivrader = 7;
    p.SkärmFaktor = 9;
    p.Uppgiftsmoment = 12;
    p.Uppgiftsnummer = 34;
}

// The fields of a slot by name, for reporting which one differs.
std::map<std::string, QString> Fälten(const Uppgiftsplats& p) {
    // The values are turned into text so that one loop can compare fields of different types. The
    // flags go through int and come out as "0" or "1", which is how the expected maps must write
    // them. Summor is not among the fields here; the template test checks it separately.
    return {{"UppgiftVersion", Txt(p.UppgiftVersion)},
            {"Uppgiftsrubrik", p.Uppgiftsrubrik},
            {"Sökmärken", p.Sökmärken},
            {"MiniräknareTillåten", Txt(int(p.MiniräknareTillåten))},
            {"HarFigur", Txt(int(p.HarFigur))},
            {"HarSvarsfigur", Txt(int(p.HarSvarsfigur))},
            {"Uppgiftsbeskrivning", p.Uppgiftsbeskrivning},
            {"Uppgiftstext", p.Uppgiftstext},
            {"Lösningstext", p.Lösningstext},
            {"Svarstext", p.Svarstext},
            {"FigurParameter", p.FigurParameter},
            {"FigurParameterSvar", p.FigurParameterSvar},
            {"Skrivrader", Txt(int(p.Skrivrader))},
            {"SkärmFaktor", Txt(int(p.SkärmFaktor))},
            {"Uppgiftsmoment", Txt(int(p.Uppgiftsmoment))},
            {"Uppgiftsnummer", Txt(int(p.Uppgiftsnummer))}};
}

// Every field of efter is that of före, but for the named ones, which must
// hold the given values ("*": any value).
void FörväntaFält(const Uppgiftsplats& före, const Uppgiftsplats& efter, const std::map<std::string, QString>& skrivna,
                  const std::string& vem) {
    // The loop walks the names from Fälten, so a name in skrivna must be spelled as it is there to
    // have any effect. A field that is not named must be unchanged, a named one must have its new
    // value, and "*" lets a drawn text through for the caller to check by other means.
    const auto f = Fälten(före), e = Fälten(efter);
    for (const auto& [namn, värde] : e) {
        const auto s = skrivna.find(namn);
        if (s == skrivna.end()) {
            EXPECT_EQ(värde, f.at(namn)) << vem << ": " << namn << " skrivet";
        } else if (s->second != QStringLiteral("*")) {
            EXPECT_EQ(värde, s->second) << vem << ": " << namn;
        }
    }
}

// Two ways to run a method on slot 1: MedDrag with scripted draws, for examples whose numbers are
// known beforehand, and MedFrö with a seed, for runs over many exercises. Both call the method
// through a member pointer on the fixture's own frmDerivata, since the dispatcher does not lead to
// these methods.
class EjDirigerade : public Derivata {
protected:
    frmDerivata g;

    // Runs m on slot 1 with exactly the given draws.
    void MedDrag(Metod m, const std::vector<double>& drag) {
        // The draws are handed out in the order they are added, so the list must follow the order
        // in which the method draws: for Nr184 the coefficient, then x0, then the letter.
        SkriptadSlump skript;
        for (double u : drag) skript.Lägg(u);
        {
            // The inner block ends the life of med as soon as the call is done; the script itself
            // lives on, so that its remaining draws can be counted below.
            MedSlump med(skript);
            Byte nr = 1;
            (g.*m)(nr, false);
        }
        // A draw left over means that the method took fewer than the example assumes, and that the
        // numbers may have gone to other quantities than intended.
        EXPECT_EQ(skript.Kvar(), 0u) << "färre slumptal dragna än skriptet";
    }
    Uppgiftsplats& MedFrö(Metod m, int frö) {
        // Seeding before the call makes the exercise depend on frö alone, so a failure can be
        // repeated from the seed in its message. The returned reference is to slot 1 itself: the
        // next run overwrites it, so it must be read before then.
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte nr = 1;
        (g.*m)(nr, false);
        return Plats(1);
    }
};

// ---------------------------------------------------------------------------

TEST_F(EjDirigerade, IngetNummerNårDem) {
    Främmande(Plats(1));
    // This has to be a copy. A reference would compare the slot with itself and let any change
    // pass. The slot is not refilled between the 36 calls, as none of them may touch it.
    const Uppgiftsplats före = Plats(1);
    for (int nr = 179; nr <= 190; ++nr)
        for (const char* bild : {"", "f", "s"}) {
            KörUppgift(7, static_cast<Byte>(nr), 1, false, QString::fromUtf8(bild));
            FörväntaFält(före, Plats(1), {}, "nummer " + std::to_string(nr) + bild);
        }
}

// The templates, the test texts and the empty exercise of the negative
// exponents: a table of what each writes, read off the texts they hold.
TEST_F(EjDirigerade, MallarOchTestTexterSkriverBaraSinaFält) {
    struct Fall {
        Metod metod;
        const char* namn;
        const char* rubrik;
        QString fråga, lösning;
    };
    // The four templates leave the heading and both texts empty, while the other three methods
    // write fixed texts. A null QString in the table compares equal to an empty one, so {} stands
    // for both.
    const Fall fall[] = {
        {&frmDerivata::Nr180, "Nr180", "", {}, {}},
        {&frmDerivata::Nr181, "Nr181", "", {}, {}},
        {&frmDerivata::Nr182, "Nr182", "", {}, {}},
        {&frmDerivata::Nr183, "Nr183", "", {}, {}},
        {&frmDerivata::Nr188, "Nr188", "Testa TillGällandeTal", QStringLiteral("1,2345"), QStringLiteral("1,2")},
        {&frmDerivata::Nr187, "Nr187", "Test asc-tecken o Exaktlika", QStringLiteral("asc(Ã) = 195   \nasc(·) = 183"),
         QStringLiteral("Ð")},
        {&frmDerivata::Nr186, "Nr186", "Testar lim ", QStringLiteral("#Í ß3x-4÷h¶# "), QStringLiteral("#Í ß3x-4÷h¶# ")},
    };
    // The contents-listing modes change nothing: the methods do not look at them.
    for (const bool listning : {false, true}) {
        Flaggor().KortBeskrivning = listning;
        for (const Fall& f : fall) {
            const std::string vem = std::string(f.namn) + (listning ? " i listningsläge" : "");
            Främmande(Plats(1));
            // The copy is taken before the short run and serves the full run as well: Främmande
            // puts the same values back in between, so före still describes the slot that the
            // second call starts from.
            Uppgiftsplats före = Plats(1);
            Byte nr = 1;
            (g.*f.metod)(nr, true);
            // With Kort true the method must stop after these three fields. The other fields must
            // still hold the foreign values, which shows that nothing past the header has run.
            const std::map<std::string, QString> huvud = {
                {"UppgiftVersion", "70"}, {"Uppgiftsrubrik", QString::fromUtf8(f.rubrik)}, {"Sökmärken", ""}};
            FörväntaFält(före, Plats(1), huvud, vem + " kort");
            Främmande(Plats(1));
            (g.*f.metod)(nr, false);
            // The full run writes the header again and then more, so the map grows from huvud.
            // Svarstext, Skrivrader and SkärmFaktor are left out because these methods do not set
            // them; FörväntaFält then demands that they are unchanged.
            auto alla = huvud;
            alla.insert({{"HarFigur", "0"},
                         {"HarSvarsfigur", "0"},
                         {"Uppgiftsbeskrivning", " "},
                         {"Uppgiftstext", f.fråga},
                         {"Lösningstext", f.lösning}});
            FörväntaFält(före, Plats(1), alla, vem);
            EXPECT_FALSE(Plats(1).Summor.satta) << vem;
            // nr goes in by reference, so the method could change the caller's slot number. It
            // must still be 1 afterwards.
            EXPECT_EQ(nr, 1) << vem;
        }
        // The empty exercise writes the calculator flag in its header and
        // an empty answer, no rows and the display size 11.
        Främmande(Plats(1));
        const Uppgiftsplats före = Plats(1);
        Byte nr = 1;
        g.Nr179(nr, true);
        // Unlike the methods in the table above, Nr179 sets the calculator flag already in the
        // short run, so the flag belongs to the header here.
        const std::map<std::string, QString> huvud = {
            {"UppgiftVersion", "70"}, {"Uppgiftsrubrik", ""}, {"Sökmärken", ""}, {"MiniräknareTillåten", "0"}};
        FörväntaFält(före, Plats(1), huvud, "Nr179 kort");
        Främmande(Plats(1));
        g.Nr179(nr, false);
        auto alla = huvud;
        alla.insert({{"HarFigur", "0"},
                     {"HarSvarsfigur", "0"},
                     {"Uppgiftsbeskrivning", " "},
                     {"Uppgiftstext", ""},
                     {"Lösningstext", ""},
                     {"Svarstext", ""},
                     {"Skrivrader", "0"},
                     {"SkärmFaktor", "11"}});
        FörväntaFält(före, Plats(1), alla, std::string("Nr179") + (listning ? " i listningsläge" : ""));
    }
    // The flag is shared state outside the fixture's own members, so it is put back by hand after
    // the last round.
    Flaggor().KortBeskrivning = false;
}

// The generating methods: the header alone with Kort, and past it the
// flags, the description and the texts (and 189's answer-figure data),
// never the calculator flag, the answer, the rows or the display size.
TEST_F(EjDirigerade, GenereradeSkriverBaraSinaFält) {
    struct Fall {
        Metod metod;
        const char* namn;
        const char* version;
        const char* rubrik;
        const char* sökmärken;
        QString beskrivning;
        bool svarsfigur;
    };
    // Nr189 is the only row with an answer figure, so it alone has true in the last column and
    // gets FigurParameterSvar added to its expected fields. The question marks in the headings and
    // descriptions are part of the texts and must match as they stand.
    const Fall fall[] = {
        {&frmDerivata::Nr189, "Nr189", "70", "Dubbelarbetat in som 13 B ??? ", "CR4",
         QStringLiteral("Andragradsfunktion. Beräkna funktionens förändringshastighet. Intervall med negativa "
                        "x-värden.  "),
         true},
        {&frmDerivata::Nr185, "Nr185", "60", "Derivera x³ ", "CD2CF2",
         QStringLiteral("Derivering av x upphöjt i ett heltal större än ett. "), false},
        {&frmDerivata::Nr184, "Nr184", "60", "k i en punkt med deriv. def. ", "CR7",
         QStringLiteral("Beräkning av lutningen i en bestämd punkt på en andragradskurva genom användande av "
                        "derivatans definition.  \nEnbart x²-term med ibland negativ koefficient.  "),
         false},
        {&frmDerivata::Nr190, "Nr190", "60", "3:e grad. ????? i intervall? ", "CR7",
         QStringLiteral("Bestäm ??? i ett intervall på en tredjegradsfunktion (enstaka gånger andragradare).  "), false},
    };
    for (const bool listning : {false, true}) {
        Flaggor().DetaljeradBeskrivning = listning;
        for (const Fall& f : fall) {
            const std::string vem = std::string(f.namn) + (listning ? " i listningsläge" : "");
            Främmande(Plats(1));
            // The flag starts as the opposite of what the method should write: false for Nr189,
            // true for the other three. A method that forgot to write it would then be caught in
            // either case.
            Plats(1).HarSvarsfigur = !f.svarsfigur;
            const Uppgiftsplats före = Plats(1);
            Byte nr = 1;
            (g.*f.metod)(nr, true);
            const std::map<std::string, QString> huvud = {{"UppgiftVersion", QString::fromUtf8(f.version)},
                                                          {"Uppgiftsrubrik", QString::fromUtf8(f.rubrik)},
                                                          {"Sökmärken", QString::fromUtf8(f.sökmärken)}};
            FörväntaFält(före, Plats(1), huvud, vem + " kort");
            (g.*f.metod)(nr, false);
            // The slot is not refilled between the two runs. The check above has shown that the
            // short run changed the header alone, and the full run writes those fields again, so
            // före remains the right reference.
            auto alla = huvud;
            alla.insert({{"HarFigur", "0"},
                         {"HarSvarsfigur", f.svarsfigur ? "1" : "0"},
                         {"Uppgiftsbeskrivning", f.beskrivning},
                         {"Uppgiftstext", "*"},
                         {"Lösningstext", "*"}});
            // The texts and the figure data depend on the draws, so "*" accepts any value here.
            // The tests over 100 seeds check their contents.
            if (f.svarsfigur) alla.insert({"FigurParameterSvar", "*"});
            FörväntaFält(före, Plats(1), alla, vem);
            // A listing mode still generates the exercise.
            EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Be"))) << vem;
            EXPECT_EQ(nr, 1) << vem;
        }
    }
    Flaggor().DetaljeradBeskrivning = false;
}

// ---------------------------------------------------------------------------
// Nr184: the slope of a·x² at x0 by the definition.

TEST_F(EjDirigerade, LutningMedDefinitionenEttExempel) {
    // a = -3, x0 = 2, the letter g.
    MedDrag(&frmDerivata::Nr184, {Drag(-3, -4, 4), Drag(2, -4, 4), Drag(103, 102, 104)});
    // Here y0 = -3·2² = -12 and the slope 2·(-3)·2 = -12 happen to be the same number, so a mix-up
    // of the two would not show. The second example below has 18 and -12 and keeps them apart.
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Bestäm, med hjälp av derivatans definition, lutningen på kurvan  \n"
                                             "#g(x) = -3x^2»# \n"
                                             " i den punkt på kurvan där x-koordinaten #x = 2.#  \n"));
    EXPECT_EQ(p.Lösningstext,
              QStringLiteral("Punktens y-koordinat blir #-3·2^2» = -12. # \n"
                             "Punkten är alltså (2,-12).  \n"
                             "En punkt nära den första med x-koordinaten #x = 2 + h# har y-koordinaten  \n"
                             "#-3·(2 + h)^2» =# # -12 - 12h - 3h^2»#  \n"
                             "Andra punkten är alltså  \n"
                             "#(2 + h , -12 - 12h - 3h^2» )#  \n"
                             "Medellutningen mellan dem  \n"
                             "#k = ß-12-12h-3h^2»-(-12)÷2 + h -2¶  =# #ß-12h-3h^2»÷h¶  =# #ßh·(-12-3h)÷h¶#=# "
                             "-12-3h.#  \n"
                             "När punkterna kommer ´´oändligt nära´´ varandra (h går mot noll) blir lutningen -12.  \n"
                             "ÓSvar:Ò #ÓLutningen (k) = -12Ò#  \n"));
    // a = 2 and x0 = -3 with the usual letters: brackets round x0 and the
    // positive terms with their plus signs.
    Flaggor().VanligaBeteckningar = true;
    // The letter draw is 104, which would otherwise give h, yet the text must say f(x). The draw
    // is still taken from the script, since MedDrag demands that none is left. p refers to slot 1
    // and so shows the new exercise from here on.
    MedDrag(&frmDerivata::Nr184, {Drag(2, -4, 4), Drag(-3, -4, 4), Drag(104, 102, 104)});
    const QStringList r = Raderna(p.Lösningstext);
    // The flag is put back before the checks, because a failing ASSERT leaves the test at once and
    // would let the flag stay on.
    Flaggor().VanligaBeteckningar = false;
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#f(x) = 2x^2»#")));
    // The text has ten rows and ends with a line feed, so the split gives an empty eleventh part.
    // The indices below count from 0: r[3] is the expansion of f(x0 + h) and r[7] the chain of
    // quotients.
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0], QStringLiteral("Punktens y-koordinat blir #2·(-3)^2» = 18. # "));
    EXPECT_EQ(r[3], QStringLiteral("#2·(-3 + h)^2» =# # 18 - 12h + 2h^2»#  "));
    EXPECT_EQ(r[7], QStringLiteral("#k = ß18-12h+2h^2»-18÷-3 + h -(-3)¶  =# #ß-12h+2h^2»÷h¶  =# "
                                   "#ßh·(-12+2h)÷h¶#=# -12+2h.#  "));
}

TEST_F(EjDirigerade, LutningMedDefinitionen100Frön) {
    const QString fråga = QStringLiteral(
        "^Bestäm, med hjälp av derivatans definition, lutningen på kurvan  \n#([fgh])\\(x\\) = (-?\\d)x\\^2»# \n"
        " i den punkt på kurvan där x-koordinaten #x = (-?\\d)\\.#  \n$");
    // The groups are later used by number. 1, 6, 7 and 9 are expressions, 10 to 13 the four forms
    // of the quotient, and the rest are whole numbers. Fånga puts the whole match at 0, so 15
    // groups give a list of 16; a new group in the middle moves the indices after it.
    const QString lösning = QStringLiteral(
        "^Punktens y-koordinat blir #([^\\n]+) = (-?\\d+)\\. # \n"
        "Punkten är alltså \\((-?\\d),(-?\\d+)\\)\\.  \n"
        "En punkt nära den första med x-koordinaten #x = (-?\\d) \\+ h# har y-koordinaten  \n"
        "#([^\\n]+) =# # ([^\\n]+)#  \n"
        "Andra punkten är alltså  \n#\\((-?\\d) \\+ h , ([^\\n]+) \\)#  \n"
        "Medellutningen mellan dem  \n"
        "#k = (ß[^¶]+¶)  =# #(ß[^¶]+¶)  =# #(ß[^¶]+¶)#=# ([^\\n]+)\\.#  \n"
        "När punkterna kommer ´´oändligt nära´´ varandra \\(h går mot noll\\) blir lutningen (-?\\d+)\\.  \n"
        "ÓSvar:Ò #ÓLutningen \\(k\\) = (-?\\d+)Ò#  \n$");
    std::set<long long> lutningar;
    std::set<QString> bokstäver;
    for (int frö = 1; frö <= 100; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        const Uppgiftsplats& p = MedFrö(&frmDerivata::Nr184, frö);
        const QStringList q = Fånga(p.Uppgiftstext, fråga.toUtf8().constData());
        const QStringList l = Fånga(p.Lösningstext, lösning.toUtf8().constData());
        ASSERT_EQ(q.size(), 4) << vem;
        ASSERT_EQ(l.size(), 16) << vem;
        bokstäver.insert(q[1]);
        const long long a = H(q[2]), x0 = H(q[3]);
        EXPECT_TRUE(std::abs(a) >= 2 && std::abs(a) <= 4) << vem << " a " << a;
        EXPECT_TRUE(x0 != 0 && std::abs(x0) <= 4) << vem << " x0 " << x0;
        // The point on the curve, the slope 2·a·x0 of a·x².
        const long long y0 = a * x0 * x0, s = 2 * a * x0;
        lutningar.insert(s);
        // Reads an expression with h replaced by a whole number. Group 1 contains no h, so the 0
        // given for it below has no effect on the value.
        const auto vid = [](const QString& e, long long h) { return Värde(e, {{QChar(u'h'), Bråktal{h, 1}}}); };
        EXPECT_EQ(vid(l[1], 0), Hel(y0)) << vem << " " << l[1].toStdString();
        EXPECT_EQ(H(l[2]), y0) << vem;
        EXPECT_EQ(H(l[3]), x0) << vem;
        EXPECT_EQ(H(l[4]), y0) << vem;
        EXPECT_EQ(H(l[5]), x0) << vem;
        EXPECT_EQ(H(l[8]), x0) << vem;
        // f(x0 + h), its expansion, and the three forms of the quotient, at
        // whole h other than 0.
        for (long long h : {-3LL, -1LL, 1LL, 2LL, 5LL}) {
            // For a = 2, x0 = -3 and h = 1 the curve gives 2·(-2)² = 8 and the quotient is -12 + 2
            // = -10, which agrees with (8 - 18)/1.
            const Bråktal f{a * (x0 + h) * (x0 + h), 1}, kvot{s + a * h, 1};
            EXPECT_EQ(vid(l[6], h), f) << vem << " " << l[6].toStdString();
            EXPECT_EQ(vid(l[7], h), f) << vem << " " << l[7].toStdString();
            EXPECT_EQ(vid(l[9], h), f) << vem;
            for (int i : {10, 11, 12, 13}) EXPECT_EQ(vid(l[i], h), kvot) << vem << " " << l[i].toStdString();
        }
        EXPECT_EQ(H(l[14]), s) << vem;
        EXPECT_EQ(H(l[15]), s) << vem;
        // Stops at the first seed that fails, so that one fault does not fill the output with a
        // hundred similar reports.
        if (HasFailure()) return;
    }
    // The products a·x0 have the sizes 2, 3, 4, 6, 8, 9, 12 and 16, with either sign, so 16 slopes
    // are possible. More than ten of them must turn up, which shows that the seeds really spread
    // over the exercises.
    EXPECT_GT(lutningar.size(), 10u);
    EXPECT_EQ(lutningar.count(0), 0u);
    EXPECT_EQ(bokstäver.size(), 3u);
}

// ---------------------------------------------------------------------------
// Nr185: the derivative of x^n.

TEST_F(EjDirigerade, DeriveraXUpphöjtTill) {
    MedDrag(&frmDerivata::Nr185, {Drag(5, 3, 9), Drag(102, 102, 104)});
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("Bestäm f '(x) när  \n#f(x) = x^5»# "));
    EXPECT_EQ(Plats(1).Lösningstext,
              QStringLiteral("[Exponenten gånger talet framför x (här en etta) gånger x upphöjt i exponenten minus "
                             "ett.]  \nÓSvar:Ò #Óf '(x) = 5x^4»Ò#  \n"));
    std::set<long long> exponenter;
    for (int frö = 1; frö <= 100; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        const Uppgiftsplats& p = MedFrö(&frmDerivata::Nr185, frö);
        // The letter f is written with a space before the prime, but g and h without one. The
        // first group therefore holds "f " with its space, and it is trimmed before it is compared
        // with the letter in the function.
        const QStringList q = Fånga(p.Uppgiftstext, "^Bestäm (f |g|h)'\\(x\\) när  \n#([fgh])\\(x\\) = (x\\^\\d»)# $");
        const QStringList l = Fånga(p.Lösningstext,
                                    "^\\[Exponenten gånger talet framför x \\(här en etta\\) gånger x upphöjt i "
                                    "exponenten minus ett\\.\\]  \nÓSvar:Ò #Ó(f |g|h)'\\(x\\) = (\\d+x\\^\\d+»)Ò#  \n$");
        ASSERT_EQ(q.size(), 4) << vem;
        ASSERT_EQ(l.size(), 3) << vem;
        EXPECT_EQ(q[1].trimmed(), q[2]) << vem;
        EXPECT_EQ(l[1], q[1]) << vem;
        // n read from x^n at x = 2; the derivative n·x^(n-1) at 2 and 3.
        const auto f = VidX(q[3], 2);
        ASSERT_TRUE(f) << vem;
        // At x = 2 the value of x^n is a power of two, and counting the halvings down to 1 gives
        // n: 32, 16, 8, 4, 2, 1 is n = 5. Whole-number division would also give 5 for 33, so the
        // next check requires the value to be exactly 2^n.
        long long n = 0;
        for (long long v = f->t; v > 1; v /= 2) ++n;
        EXPECT_EQ(*f, Hel(1LL << n)) << vem;
        EXPECT_TRUE(n >= 3 && n <= 9) << vem << " n " << n;
        exponenter.insert(n);
        for (long long x : {2LL, 3LL}) {
            // Starts at n and multiplies by x n - 1 times, which is n·x^(n-1). For n = 5 that is
            // 5·16 = 80 at x = 2 and 5·81 = 405 at x = 3. The two places together expose a wrong
            // exponent that a single value might hide.
            long long d = n;
            for (long long i = 1; i < n; ++i) d *= x;
            EXPECT_EQ(VidX(l[2], x), Hel(d)) << vem << " " << l[2].toStdString();
        }
        if (HasFailure()) return;
    }
    EXPECT_EQ(exponenter.size(), 7u);
}

// ---------------------------------------------------------------------------
// Nr189: the average slope of a parabola through three fixed points.

// The ten rows (y1, x2, y2, y3) of the points (1, y1), (x2, y2), (-4, y3).
constexpr std::array<std::array<long long, 4>, 10> kRader = {{{1, 5, 2, 2},
                                                               {1, 3, 3, 3},
                                                               {1, 3, 2, 2},
                                                               {1, 3, 5, 5},
                                                               {1, 2, 5, 2},
                                                               {5, 5, 4, -5},
                                                               {5, 3, 3, -4},
                                                               {5, 3, 4, -3},
                                                               {5, 2, 1, -2},
                                                               {5, 2, 3, -3}}};

// a, b, c of the parabola through the three points, exactly (Lagrange).
std::array<Bråktal, 3> Parabel(const std::array<long long, 3>& x, const std::array<long long, 3>& y) {
    // Each point adds w·(x - p)(x - q), where p and q are the other two x values and w is y over
    // the product of the distances to them. The x values must differ, or that product is 0. For
    // (1, 1), (3, 3) and (-4, 3) the weights are -1/10, 3/14 and 3/35, whose sum is a = 1/5.
    std::array<Bråktal, 3> k{Bråktal{0, 1}, Bråktal{0, 1}, Bråktal{0, 1}};
    for (int i = 0; i < 3; ++i) {
        const long long p = x[(i + 1) % 3], q = x[(i + 2) % 3];
        const Bråktal w = Bråktal{y[i], 1} / Bråktal{(x[i] - p) * (x[i] - q), 1};
        k[0] = k[0] + w;
        k[1] = k[1] + w * Bråktal{-(p + q), 1};
        k[2] = k[2] + w * Bråktal{p * q, 1};
    }
    return k;
}

bool NäraText(const QString& text, Bråktal v, double tol) {
    // A text that cannot be read as a decimal number gives false, so it fails the check in the
    // same way as a wrong value.
    const auto t = LäsDecimalBråk(text.trimmed());
    return t && std::fabs(double(t->t) / double(t->n) - double(v.t) / double(v.n)) <= tol;
}

TEST_F(EjDirigerade, MedellutningEttExempel) {
    // Row 2: (1, 1), (3, 3) and (-4, 3), y = 0,2x² + 0,2x + 0,6; the letter f.
    MedDrag(&frmDerivata::Nr189, {Drag(2, 1, 10), Drag(102, 102, 104)});
    const Uppgiftsplats& p = Plats(1);
    // The function gives f(1) = 0,2 + 0,2 + 0,6 = 1 and f(3) = 1,8 + 0,6 + 0,6 = 3, so the slope
    // is (3 - 1)/(3 - 1) = 1.
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Beräkna medellutningen på grafen till funktionen  \n"
                                             "#f(x) = 0,2x² + 0,2x + 0,6#  \n"
                                             "mellan en punkt på grafen, som har x-värdet 1 och en med x-värdet 3. "
                                             "Grafen behöver inte ritas.  \n"));
    EXPECT_EQ(p.Lösningstext, QStringLiteral("Punkternas y-värden  \n"
                                             "#f(1) = 0,2·1·1 + 0,2·1 + 0,6#  \n"
                                             "#f(1) = 1#  \n"
                                             "#f(3) = 0,2·3·3 + 0,2·3 + 0,6#  \n"
                                             "#f(3) = 3#  \n"
                                             "Värdetabell   \n"
                                             "#    x:        1     3#  \n"
                                             "#    f(x):    1     3#  \n"
                                             "#k = (3-1)/(3-1) = 1#  \n"
                                             "ÓSvar: #Medellutningen är 1#Ò i intervallet #1 æ x æ 3#  \n"
                                             "(Grafens medellutning kallas funktionens ???????.)  \n"));
    // The third point appears in the figure data but not in the texts: x = -4 gives 3,2 - 0,8 +
    // 0,6 = 3. The order is x and y of the three points, then a, b and c.
    EXPECT_EQ(p.FigurParameterSvar, QStringLiteral("1£1£3£3£-4£3£0,2£0,2£0,6"));
}

TEST_F(EjDirigerade, Medellutning100Frön) {
    const char* fråga = "^Beräkna medellutningen på grafen till funktionen  \n#([fgh])\\(x\\) = ([^\\n]+)#  \n"
                        "mellan en punkt på grafen, som har x-värdet (-?\\d+) och en med x-värdet (-?\\d+)\\. "
                        "Grafen behöver inte ritas\\.  \n$";
    // The value table is expected to say f(x) even when the function is called g or h, so that
    // letter is fixed in the pattern. The other four places capture it, and they are compared with
    // the question's letter below.
    const char* lösning = "^Punkternas y-värden  \n"
                          "#([fgh])\\((-?\\d+)\\) = ([^\\n]+)#  \n#([fgh])\\((-?\\d+)\\) = (-?\\d+)#  \n"
                          "#([fgh])\\((-?\\d+)\\) = ([^\\n]+)#  \n#([fgh])\\((-?\\d+)\\) = (-?\\d+)#  \n"
                          "Värdetabell   \n"
                          "#    x:        (-?\\d+)     (-?\\d+)#  \n"
                          "#    f\\(x\\):    (-?\\d+)     (-?\\d+)#  \n"
                          "#k = \\((-?\\d+)-(-?\\d+)\\)/\\((-?\\d+)-(-?\\d+)\\) = (-?[\\d,]+)#  \n"
                          "ÓSvar: #Medellutningen är (-?[\\d,]+)#Ò i intervallet #(-?\\d+) æ x æ (-?\\d+)#  \n"
                          "\\(Grafens medellutning kallas funktionens \\?\\?\\?\\?\\?\\?\\?\\.\\)  \n$";
    std::set<int> rader;
    for (int frö = 1; frö <= 100; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        const Uppgiftsplats& p = MedFrö(&frmDerivata::Nr189, frö);
        const QStringList q = Fånga(p.Uppgiftstext, fråga);
        const QStringList l = Fånga(p.Lösningstext, lösning);
        ASSERT_EQ(q.size(), 5) << vem;
        ASSERT_EQ(l.size(), 25) << vem;
        const QString L = q[1];
        for (int i : {1, 4, 7, 10}) EXPECT_EQ(l[i], L) << vem;
        // The row of the table that the two x values and the y values name.
        const long long x1 = H(q[3]), x2 = H(q[4]), y1 = H(l[6]), y2 = H(l[12]);
        EXPECT_EQ(x1, 1) << vem;
        int rad = -1;
        // The texts do not mention the third point, so the row is found from y1, x2 and y2
        // together. No two rows share those three values, and a changed table must keep it so,
        // since y3 is then taken from the row found.
        for (int i = 0; i < 10; ++i)
            if (kRader[i][0] == y1 && kRader[i][1] == x2 && kRader[i][2] == y2) rad = i;
        ASSERT_GE(rad, 0) << vem << " (" << x1 << "," << y1 << ") (" << x2 << "," << y2 << ")";
        rader.insert(rad);
        const long long y3 = kRader[rad][3];
        const auto [a, b, c] = Parabel({x1, x2, -4}, {y1, y2, y3});
        // The function as written, to six figures: its value at each end and
        // at -4 is the point's y.
        const QString F = q[2];
        const QRegularExpression termer(QStringLiteral("^(-?[\\d,]*)x² ([+-]) ([\\d,]*)x ([+-]) ([\\d,]+)$"));
        const auto m = termer.match(F);
        ASSERT_TRUE(m.hasMatch()) << vem << " " << F.toStdString();
        // Puts a coefficient back together as a readable number. A coefficient of 1 is written
        // without its digit, so 1 is added: "-x²" gives "-1". The signs of b and c stand apart
        // from their digits and are fetched from a group of their own; tecken 0 means that the
        // sign is already in the number.
        const auto koeff = [&](int tecken, int tal) {
            const QString t = m.captured(tal).isEmpty() || m.captured(tal) == QStringLiteral("-")
                                  ? m.captured(tal) + QStringLiteral("1")
                                  : m.captured(tal);
            return (tecken && m.captured(tecken) == QStringLiteral("-") ? QStringLiteral("-") : QString()) + t;
        };
        // For a number from 1 up to 10, rounding to six figures moves the value by at most 5e-6,
        // which is the tolerance here. The exact fractions come from Parabel and carry no rounding
        // of their own.
        EXPECT_TRUE(NäraText(koeff(0, 1), a, 5e-6)) << vem << " a " << F.toStdString();
        EXPECT_TRUE(NäraText(koeff(2, 3), b, 5e-6)) << vem << " b " << F.toStdString();
        EXPECT_TRUE(NäraText(koeff(4, 5), c, 5e-6)) << vem << " c " << F.toStdString();
        // The ends substituted: the coefficients as the function writes
        // them, and the value of the row is the y of the point.
        const auto insatt = [&](long long v) {
            return Txt(m.captured(1), "·", v, "·", v, " ", m.captured(2), " ", m.captured(3), "·", v, " ",
                       m.captured(4), " ", m.captured(5));
        };
        EXPECT_EQ(l[3], insatt(x1)) << vem;
        EXPECT_EQ(l[9], insatt(x2)) << vem;
        EXPECT_EQ(H(l[2]), x1) << vem;
        EXPECT_EQ(H(l[5]), x1) << vem;
        EXPECT_EQ(H(l[8]), x2) << vem;
        EXPECT_EQ(H(l[11]), x2) << vem;
        // rad2 is the index of the substituted expression in l, not a row of kRader. The tolerance
        // is wider than for the coefficients, because the rounding in a is multiplied by x², which
        // is 25 at x = 5.
        for (const auto& [rad2, y] : {std::pair{3, y1}, std::pair{9, y2}}) {
            const auto v = Tal(l[rad2]);
            ASSERT_TRUE(v) << vem << " " << l[rad2].toStdString();
            EXPECT_TRUE(Nära(*v, double(y), 1e-4)) << vem << " " << l[rad2].toStdString();
        }
        // The value table, the quotient and the answer.
        EXPECT_EQ(H(l[13]), x1);
        EXPECT_EQ(H(l[14]), x2);
        EXPECT_EQ(H(l[15]), y1);
        EXPECT_EQ(H(l[16]), y2);
        EXPECT_EQ(H(l[17]), y2);
        EXPECT_EQ(H(l[18]), y1);
        EXPECT_EQ(H(l[19]), x2);
        EXPECT_EQ(H(l[20]), x1);
        // The x distances in the table are 1, 2 and 4, so the quotient always has a finite decimal
        // form and can be compared exactly. Row 1 gives (2 - 1)/(5 - 1) = 0,25.
        const Bråktal k{y2 - y1, x2 - x1};
        EXPECT_EQ(LäsDecimalBråk(l[21]), k) << vem << " k " << l[21].toStdString();
        EXPECT_EQ(l[22], l[21]) << vem;
        EXPECT_EQ(H(l[23]), x1);
        EXPECT_EQ(H(l[24]), x2);
        // The figure data: the three points, then a, b, c to seven figures.
        const QStringList d = p.FigurParameterSvar.split(QStringLiteral("£"));
        ASSERT_EQ(d.size(), 9) << vem;
        // The first six fields are whole numbers and are compared as text. The coefficients that
        // follow are rounded, so they are compared by value.
        EXPECT_EQ(d.mid(0, 6), (QStringList{Txt(x1), Txt(y1), Txt(x2), Txt(y2), "-4", Txt(y3)})) << vem;
        EXPECT_TRUE(NäraText(d[6], a, 5e-6)) << vem << " " << d[6].toStdString();
        EXPECT_TRUE(NäraText(d[7], b, 5e-6)) << vem << " " << d[7].toStdString();
        EXPECT_TRUE(NäraText(d[8], c, 5e-6)) << vem << " " << d[8].toStdString();
        if (HasFailure()) return;
    }
    // With 100 seeds the ten rows must all have been drawn, so no set of points in the table goes
    // unchecked.
    EXPECT_EQ(rader.size(), 10u);
}

// ---------------------------------------------------------------------------
// Nr190: type 14's first form.

TEST_F(EjDirigerade, VariantAvTyp14EttExempel) {
    // Exponents 3, 1, 0, 2 with the coefficients 0, 3, 2, -1 (second
    // degree: 3x + 2 - x²), x1 = 0 and d = 3: y1 = y2 = 2, and x1 and y1
    // not negative, so the slope formula has no middle fraction. At x = 3
    // the x³ term's value 0 stands first: the equation writer leaves it out
    // and the next value keeps its " + ", as only the first term goes
    // without.
    std::vector<double> drag = DragFörOrdning(QStringLiteral("4213"));
    for (double u : {Drag(0, -3, 3), Drag(3, -3, 3), Drag(2, -3, 3), Drag(-1, -3, 3), Drag(0, -4, 2), Drag(3, 1, 4),
                     FDrag()})
        drag.push_back(u);
    MedDrag(&frmDerivata::Nr190, drag);
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Bestäm ????? på funktionen  \n#f(x) = 3x + 2 - x^2»# \n"
                                             "i intervallet #0 æ x æ 3#  \n"));
    // At x = 0 only the constant 2 is left, so the row of term values is empty there. At x = 3 the
    // terms are 9, 2 and -9, so the row is written and adds up to 2. Both ends have y = 2, and k =
    // 0/3 = 0.
    EXPECT_EQ(p.Lösningstext, QStringLiteral("Funktionsvärde för x = 0  \n"
                                             "#f(0) =  3·0 + 2 - 0^2»# \n"
                                             " \n"
                                             "f(0) = 2 \n"
                                             "Funktionsvärde för x = 3  \n \n"
                                             "#f(3) =  3·3 + 2 - 3^2»# \n"
                                             "#f(3) =  + 9 + 2 - 9# \n"
                                             "#f(3) = 2#  \n"
                                             "(???????  är k för talparen med ....)  \n"
                                             "k-formeln ger  \n"
                                             " #k = ß2 - 2÷3 - 0¶# = #ß0÷3¶#  \n \n"
                                             "ÓSvar:Ò #Ó???? = 0Ò# \n"));
}

// The terms of the function text (" 3x + 2 - x^2»"): the coefficient of
// each exponent, nullopt when the text is not such a sum.
std::optional<std::map<int, long long>> Termer(const QString& text) {
    // A term is a sign, then a digit, an x and an exponent, of which the last three may be
    // missing. The first term has a lone space as its sign, so the text must begin with one. " 3x
    // + 2 - x^2»" is read as 3 for exponent 1, 2 for 0 and -1 for 2.
    static const QRegularExpression term(QStringLiteral("( - | \\+ | -| )(\\d?)(x?)(?:\\^([23])»)?"));
    std::map<int, long long> k;
    qsizetype läst = 0;
    for (auto it = term.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A global match skips what it does not recognise. Requiring each term to start where the
        // last one ended turns such a gap into nullopt, and the length check after the loop does
        // the same for a leftover at the end.
        if (m.capturedStart() != läst || m.capturedLength() == 0) return std::nullopt;
        läst = m.capturedEnd();
        const bool x = !m.captured(3).isEmpty();
        const int e = !m.captured(4).isEmpty() ? m.captured(4).toInt() : x ? 1 : 0;
        if (!x && !m.captured(4).isEmpty()) return std::nullopt;
        const long long v = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
        // Two terms of the same degree are refused, since the exercise should write one term for
        // each exponent. A sign with neither a digit nor an x after it is no term either.
        if (k.count(e) || (m.captured(2).isEmpty() && !x)) return std::nullopt;
        k[e] = m.captured(1).contains(u'-') ? -v : v;
    }
    if (läst != text.size()) return std::nullopt;
    return k;
}

TEST_F(EjDirigerade, VariantAvTyp14100Frön) {
    const char* fråga = "^Bestäm \\?\\?\\?\\?\\? på funktionen  \n#([fgh])\\(x\\) =([^\\n]+)# \n"
                        "i intervallet #(-?\\d+) æ x æ (-?\\d+)#  \n$";
    // Three parts may be missing: the rows of term values, groups 5 to 7 and 15 to 17, and the
    // middle fraction, groups 25 to 30. Groups without a match come back empty and keep their
    // places, so the indices are the same in all cases and an empty group tells that the part was
    // left out.
    const char* lösning = "^Funktionsvärde för x = (-?\\d+)  \n#([fgh])\\((-?\\d+)\\) = ([^\\n]+)# \n(?:#([fgh])\\((-?\\d+)\\) = ([^\\n]+)#)? \n"
                          "([fgh])\\((-?\\d+)\\) = (-?\\d+) \n"
                          "Funktionsvärde för x = (-?\\d+)  \n \n"
                          "#([fgh])\\((-?\\d+)\\) = ([^\\n]+)# \n(?:#([fgh])\\((-?\\d+)\\) = ([^\\n]+)#)? \n"
                          "#([fgh])\\((-?\\d+)\\) = (-?\\d+)#  \n"
                          "\\(\\?\\?\\?\\?\\?\\?\\?  är k för talparen med \\.\\.\\.\\.\\)  \n"
                          "k-formeln ger  \n"
                          " #k = ß(-?\\d+) - (\\(-\\d+\\)|\\d+)÷(-?\\d+) - (\\(-\\d+\\)|\\d+)¶# "
                          "(?: = #ß(-?\\d+) ([+-]) (\\d+)÷(-?\\d+) ([+-]) (\\d+)¶# )?"
                          "= #ß(-?\\d+)÷(\\d+)¶#  \n \n"
                          "ÓSvar:Ò #Ó\\?\\?\\?\\? = (-?\\d+)Ò# \n$";
    std::set<long long> starter, längder;
    int andragrad = 0, utanMitten = 0;
    for (int frö = 1; frö <= 100; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        const Uppgiftsplats& p = MedFrö(&frmDerivata::Nr190, frö);
        const QStringList q = Fånga(p.Uppgiftstext, fråga);
        const QStringList l = Fånga(p.Lösningstext, lösning);
        ASSERT_EQ(q.size(), 5) << vem;
        ASSERT_EQ(l.size(), 34) << vem << " " << p.Lösningstext.toStdString();
        const QString L = q[1];
        const auto k = Termer(q[2]);
        ASSERT_TRUE(k) << vem << " «" << q[2].toStdString() << "»";
        // Three or four different coefficients from -3 to 3 (one left out
        // when it is 0), on different exponents 0..3.
        std::set<long long> olika;
        for (const auto& [e, c] : *k) {
            EXPECT_TRUE(e >= 0 && e <= 3 && c != 0 && std::abs(c) <= 3) << vem;
            olika.insert(c);
        }
        // The set merges equal coefficients, so equal sizes mean that they all differ. Of the four
        // drawn, at most one can be 0 and missing from the text, which leaves three or four terms.
        EXPECT_TRUE(k->size() >= 3 && olika.size() == k->size()) << vem;
        andragrad += k->count(3) == 0;
        const auto f = [&](long long x) {
            long long s = 0;
            for (const auto& [e, c] : *k) {
                long long t = c;
                for (int i = 0; i < e; ++i) t *= x;
                s += t;
            }
            return s;
        };
        const long long x1 = H(q[3]), x2 = H(q[4]);
        EXPECT_TRUE(x1 >= -4 && x1 <= 2 && x2 - x1 >= 1 && x2 - x1 <= 4) << vem << " " << x1 << " " << x2;
        starter.insert(x1);
        längder.insert(x2 - x1);
        const long long y1 = f(x1), y2 = f(x2);
        // Each end: the substituted row, the term values (when more than
        // one is not 0) and the value.
        const auto ände = [&](int i, long long x, long long y) {
            // The two ends have the same ten groups, starting at i = 1 and i = 11. The offsets
            // below depend on this: 3 is the substituted row, 4 to 6 the optional row of term
            // values and 9 the final y.
            EXPECT_EQ(H(l[i]), x) << vem;
            EXPECT_EQ(l[i + 1], L) << vem;
            EXPECT_EQ(H(l[i + 2]), x) << vem;
            EXPECT_EQ(Tal(l[i + 3]), Hel(y)) << vem << " " << l[i + 3].toStdString();
            int ickeNoll = 0;
            // The coefficients in k are not 0, so a term vanishes only when x = 0 and its exponent
            // is above 0. At x = 0 at most the constant remains, and then the row of term values
            // must be missing.
            for (const auto& [e, c] : *k) ickeNoll += e == 0 || x != 0;
            EXPECT_EQ(!l[i + 4].isEmpty(), ickeNoll > 1) << vem << " x " << x;
            if (!l[i + 4].isEmpty()) {
                EXPECT_EQ(l[i + 4], L) << vem;
                EXPECT_EQ(H(l[i + 5]), x) << vem;
                EXPECT_EQ(Tal(l[i + 6]), Hel(y)) << vem << " " << l[i + 6].toStdString();
            }
            EXPECT_EQ(l[i + 7], L) << vem;
            EXPECT_EQ(H(l[i + 8]), x) << vem;
            EXPECT_EQ(H(l[i + 9]), y) << vem;
        };
        ände(1, x1, y1);
        ände(11, x2, y2);
        // The slope formula: y2 - (y1) over x2 - (x1), the middle form only
        // when y1 or x1 is negative, the differences and the whole k.
        const auto iParentes = [](long long v) { return v < 0 ? Txt("(", v, ")") : Txt(v); };
        EXPECT_EQ(H(l[21]), y2) << vem;
        EXPECT_EQ(l[22], iParentes(y1)) << vem;
        EXPECT_EQ(H(l[23]), x2) << vem;
        EXPECT_EQ(l[24], iParentes(x1)) << vem;
        // The middle form resolves a minus before a negative number, so it has nothing to show
        // when both y1 and x1 are zero or more.
        const bool mitten = y1 < 0 || x1 < 0;
        EXPECT_EQ(!l[25].isEmpty(), mitten) << vem;
        utanMitten += !mitten;
        if (mitten) {
            EXPECT_EQ(H(l[25]), y2) << vem;
            // The sign and the number are read apart and combined again: for y2 = 2 and y1 = -3
            // the text is "2 + 3" and the value 5, the same as 2 - (-3).
            EXPECT_EQ(Hel(y2 - (l[26] == "+" ? -1 : 1) * H(l[27])), Hel(y2 - y1)) << vem;
            EXPECT_EQ(H(l[28]), x2) << vem;
            EXPECT_EQ(Hel(x2 - (l[29] == "+" ? -1 : 1) * H(l[30])), Hel(x2 - x1)) << vem;
        }
        EXPECT_EQ(H(l[31]), y2 - y1) << vem;
        EXPECT_EQ(H(l[32]), x2 - x1) << vem;
        // The remainder is checked before the division below, since whole-number division would
        // drop it and let a slope that is not whole pass as correct.
        EXPECT_EQ((y2 - y1) % (x2 - x1), 0) << vem;
        EXPECT_EQ(H(l[33]), (y2 - y1) / (x2 - x1)) << vem;
        if (HasFailure()) return;
    }
    // x1 runs from -4 to 2 and the interval length from 1 to 4, which makes seven starts and four
    // lengths. The two counts after these make sure that the rarer forms, without an x³ term and
    // without the middle fraction, have been met at least once.
    EXPECT_EQ(starter.size(), 7u);
    EXPECT_EQ(längder.size(), 4u);
    EXPECT_GT(andragrad, 0);
    EXPECT_GT(utanMitten, 0);
}

// ---------------------------------------------------------------------------
// Nr189s on the recording surface: the coordinate system -6..6, the parabola
// through the three points, the secant through the two crosses.

class Medellutningsfigur : public Figurmomentfixtur {
protected:
    frmDerivata g;
};

TEST_F(Medellutningsfigur, RitarInomSinRuta) {
    // The corner is away from the origin and differs in x and y, so a figure that forgot its
    // starting position or swapped the two would miss the expected points. A unit is 300, which
    // puts (-4, 3) at 700 + 600 = 1300 and 900 + 900 = 1800.
    constexpr double X0 = 700, Y0 = 900, W = 3600;
    const auto px = [&](double x) { return X0 + (x + 6) / 12 * W; };
    const auto py = [&](double y) { return Y0 + (6 - y) / 12 * W; };
    for (int frö = 1; frö <= 100; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte nr = 1;
        g.Nr189(nr, false);
        const QString data = Plats(1).FigurParameterSvar;
        // The expected points are taken from the same data string that is given to Nr189s, so this
        // test concerns the drawing alone. Medellutning100Frön checks the numbers in the string.
        const QStringList d = data.split(QStringLiteral("£"));
        ASSERT_EQ(d.size(), 9) << vem;
        const double x1 = d[0].toDouble(), y1 = d[1].toDouble(), x2 = d[2].toDouble(), y2 = d[3].toDouble();
        const double y3 = d[5].toDouble();
        yta.TömLogg();
        SättFrämmandeRitläge();
        yta.SetCurrentX(X0);
        yta.SetCurrentY(Y0);
        g.Nr189s(1, data, static_cast<float>(W));
        const auto& logg = yta.Logg();
        // The ink of lines, crosses and texts (not the opaque background of
        // the axis letter, which holds none).
        EXPECT_EQ(granskning::Utanför(logg, X0, Y0, X0 + W, Y0 + W), "") << vem;
        EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
        EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
        // The coordinate system leaves the pen at 1 and its labels transparent.
        EXPECT_EQ(yta.DrawWidth(), 1) << vem;
        EXPECT_TRUE(yta.FontTransparent()) << vem;
        // The crosses at the two points, the secant through both with the
        // slope (y2 - y1)/(x2 - x1) on the page, the parabola through all three.
        EXPECT_TRUE(Kryss(logg, px(x1), py(y1))) << vem;
        EXPECT_TRUE(Kryss(logg, px(x2), py(y2))) << vem;
        // Both axes have the same scale, W/12 to a unit, so the slope in coordinates is also the
        // steepness on the page. The parabola check further down passes nullopt instead, because
        // the curve has no single slope to ask for.
        const double k = (y2 - y1) / (x2 - x1);
        EXPECT_LE(Närmast(logg, px(x1), py(y1), k), 2.0) << vem;
        EXPECT_LE(Närmast(logg, px(x2), py(y2), k), 2.0) << vem;
        // The third point lies on the parabola but not at an end of the secant, so this check is
        // the one that needs the curve itself to be drawn.
        EXPECT_LE(Närmast(logg, px(-4), py(y3), std::nullopt), 2.0) << vem;
        if (HasFailure()) return;
    }
    // Two points with the same x have no secant: the rest is drawn.
    yta.TömLogg();
    yta.SetCurrentX(X0);
    yta.SetCurrentY(Y0);
    // With x1 = x2 = 1 the secant's slope would divide by 0. The curve 0,05x² - 0,05x + 1 goes
    // through (1, 1) and (-4, 2) but not (1, 3), yet both crosses must be there, the ink must stay
    // inside the square and the position must be put back.
    g.Nr189s(1, QStringLiteral("1£1£1£3£-4£2£0,05£-0,05£1"), static_cast<float>(W));
    EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + W, Y0 + W), "");
    EXPECT_TRUE(Kryss(yta.Logg(), px(1), py(1)));
    EXPECT_TRUE(Kryss(yta.Logg(), px(1), py(3)));
    EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0));
    EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0));
}

}  // namespace
}  // namespace zok::test
