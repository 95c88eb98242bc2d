// Every equation of topic 9 solved again from its text: the short answer
// solves the question, and every equation row of the worked solution has
// that same single solution (a sign lost in a move changes it). The
// explaining types are checked against what they state.

#include "forstagrad_fixtur.h"

#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

namespace zok::test {
namespace {

// Generates exercise types 1 to 33 with seeds 1 to 60 and reads the finished texts back, so the
// checks rest on what is printed and not on the drawn numbers. For most types the stated letter
// and value are read first, and the equations of question and solution are then solved exactly in
// that letter and compared with the value. Types with check rows, several equations or a word
// problem have tests of their own that capture the numbers by pattern. Row and equation counts are
// checked too, since a loop over rows would pass silently if the rows were gone.
constexpr int kFrön = 60;

TEST_F(EkvationerFörstaGraden, EkvationsradernaHarSvaretsLösning) {
    for (int typ : {4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QChar L = Svarsbokstav(p.Svarstext);
            const auto svar = Svarsvärde(p.Svarstext);
            // Stops the test before *svar is read below; without a letter the equations could not
            // be solved either.
            ASSERT_TRUE(svar && !L.isNull()) << typ << ": " << p.Svarstext.toStdString();
            int frågerader = 0;
            for (const QString& rad : Textrader(p.Uppgiftstext)) {
                // Rows of plain wording, such as the heading, hold no equation and are passed
                // over; the count after the loop makes sure that exactly one row was solved.
                if (!rad.contains(u'=')) continue;
                const auto x = EnLösning(rad, L);
                ASSERT_TRUE(x) << typ << " fråga: " << rad.toStdString();
                EXPECT_EQ(*x, *svar) << typ << " fråga: " << rad.toStdString();
                ++frågerader;
            }
            EXPECT_EQ(frågerader, 1) << typ << ": " << p.Uppgiftstext.toStdString();
            int lösningsrader = 0;
            for (const QString& rad : Textrader(p.Lösningstext)) {
                // The answer row carries the word "Svar" in front of its equation, so it is left
                // out here and compared as a whole text after the loop.
                if (!rad.contains(u'=') || rad.contains(QStringLiteral("Svar"))) continue;
                const auto x = EnLösning(rad, L);
                ASSERT_TRUE(x) << typ << " lösning: " << rad.toStdString();
                EXPECT_EQ(*x, *svar) << typ << " lösning: " << rad.toStdString() << "\n"
                                     << p.Lösningstext.toStdString();
                ++lösningsrader;
            }
            EXPECT_GE(lösningsrader, 1) << typ;
            // Compared with the marks still in place, so the solution must end up quoting the
            // short answer character for character, blanks and line feed included.
            EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext)) << typ;
        }
    }
}

// A chain "a = b = c" of the check rows: every link has the same value.
std::optional<Bråktal> Kedja(const QString& rad) {
    // The pieces are evaluated from left to right and compared with the one before, which is
    // enough because equality carries along the chain. "9 + 12 = 21" gives 21 twice and returns
    // 21; "2 + 1 = 4" gives 3 and then 4 and returns nullopt, as does a piece that can't be read.
    const QStringList delar = rad.split(u'=');
    std::optional<Bråktal> v;
    for (const QString& d : delar) {
        const auto x = Värde(d);
        if (!x || (v && !(*v == *x))) return std::nullopt;
        v = x;
    }
    return v;
}

TEST_F(EkvationerFörstaGraden, Typ1VärdetÄrBådaLedensVärde) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(1, frö);
        // The first group is the proposed number and the second the equation, which runs up to the
        // question mark.
        const auto m = Fånga(UtanMärken(p.Uppgiftstext), "talet (\\d+) är lösning till ekvationen +\\n([^?]*)\\?");
        const auto v = Fånga(UtanMärken(p.Svarstext), "variabeln ([xyz]),.*blir (\\d+)$");
        const QChar L = v[1].at(0);
        const Bråktal s{H(m[1]), 1};
        // An optional compared with a plain value is unequal when empty, so an unreadable equation
        // fails here without a separate check.
        EXPECT_EQ(EnLösning(m[2], L), s) << m[2].toStdString();
        // Solving alone would not show that the printed common value is right, so the number is
        // put into both sides and each must come to that value.
        for (const QString& led : m[2].split(u'='))
            EXPECT_EQ(Värde(led, {{L, s}}), (Bråktal{H(v[2]), 1})) << m[2].toStdString();
        EXPECT_EQ(p.Lösningstext, p.Svarstext + ". ");
    }
}

TEST_F(EkvationerFörstaGraden, Typ2InteNärLedenSkiljer) {
    int medInte = 0;
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(2, frö);
        const QStringList rader = Textrader(p.Svarstext);
        ASSERT_GE(rader.size(), 4);
        ASSERT_TRUE(rader[0].startsWith(QStringLiteral("VL = ")) && rader[1].startsWith(QStringLiteral("HL = ")));
        // The first five characters, "VL = " or "HL = ", are cut off, because Kedja evaluates what
        // stands between the equal signs and the label has no value. "VL = 2·2 = 4" leaves "2·2 =
        // 4", which gives 4.
        const auto vl = Kedja(rader[0].mid(5)), hl = Kedja(rader[1].mid(5));
        ASSERT_TRUE(vl && hl) << rader[0].toStdString() << " / " << rader[1].toStdString();
        // The verdict is worked out from the two chains and then has to agree with both printed
        // sentences and, further down, with the equation solved on its own. If VL is 4 and HL is
        // 3, both sentences must contain "inte" and the solution must differ from the proposed
        // number.
        const bool inte = !(*vl == *hl);
        EXPECT_EQ(rader[2].contains(QStringLiteral("blir inte lika")), inte);
        EXPECT_EQ(rader[3].contains(QStringLiteral("är inte lösning")), inte);
        const auto m = Fånga(UtanMärken(p.Uppgiftstext), "talet (\\d+) är lösning till ekvationen +\\n([^\\n]*) \\n");
        const auto L = Fånga(p.Lösningstext, "^\\(Variabeln ([xyz]) byts mot (\\d+)\\) ");
        // The solution text must substitute the same number as the question proposes.
        EXPECT_EQ(L[2], m[1]);
        const auto x = EnLösning(m[2], L[1].at(0));
        ASSERT_TRUE(x) << m[2].toStdString();
        EXPECT_EQ(*x == (Bråktal{H(m[1]), 1}), !inte) << m[2].toStdString();
        medInte += inte;
    }
    // Both outcomes have to turn up among the 60 seeds; otherwise one of the two wordings would go
    // untested.
    EXPECT_GT(medInte, 0);
    EXPECT_LT(medInte, kFrön);
}

TEST_F(EkvationerFörstaGraden, Typ3TäcktaRadenOchDx) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(3, frö);
        const auto x0 = Svarsvärde(p.Svarstext);
        // After this, x0 holds a value, so the comparisons with EnLösning below can't pass by
        // matching two empty optionals.
        ASSERT_TRUE(x0);
        const auto fråga = EnLösning(Textrader(p.Uppgiftstext).at(1), u'x');
        EXPECT_EQ(fråga, x0) << p.Uppgiftstext.toStdString();
        // Matched against the text with its marks, which are part of the pattern. The whole match
        // is the row d · x = value, and the # signs are removed before it is solved.
        const auto dx = Fånga(p.Lösningstext, "#(\\d) · x  = (-?\\d+)# ");
        EXPECT_EQ(EnLösning(QString(dx[0]).remove(u'#'), u'x'), x0);
        // The covered x-term stands for d·x0.
        const auto täckt = Fånga(UtanMärken(p.Lösningstext), "\\n([^\\n]*\\?[^\\n]*)\\n");
        // The question mark hides the whole x-term, not x. With d = 3 and x0 = 2 it is replaced by
        // 6, so a row "? + 4 = 10" becomes "6 + 4 = 10" and both sides can be evaluated without a
        // letter.
        const QString ifylld = QString(täckt[1]).replace(u'?', QString::number(H(dx[1]) * x0->t));
        const QStringList led = ifylld.split(u'=');
        ASSERT_EQ(led.size(), 2) << täckt[1].toStdString();
        EXPECT_EQ(Värde(led[0]), Värde(led[1])) << ifylld.toStdString();
    }
}

// Exercises 5 and 7: the two listed equations have the stated common
// solution; the odd label's equation has the other stated value.
void KontrolleraTreEkvationer(const Uppgiftsplats& p) {
    const QStringList fråga = Textrader(p.Uppgiftstext);
    const QChar L = Svarsbokstav(p.Svarstext);
    // The answer may word the common solution in two ways, and the pattern accepts either. The
    // second pattern keeps the slash in the label, so that "B/" can be compared directly with the
    // first two characters of a row.
    const auto gemensam = Fånga(UtanMärken(p.Svarstext), "(?:båda lösningen|samma lösning) [xyz] = (-?\\d+)");
    const auto udda = Fånga(UtanMärken(p.Lösningstext), "Ekvation ([ABC]/) har lösningen [xyz] = (-?\\d+)");
    int listade = 0;
    for (const QString& rad : Textrader(p.Svarstext)) {
        // A listed row looks like "A/ 2x = 6"; mid(3) then removes the label and its blank and
        // leaves the equation.
        if (!QRegularExpression(QStringLiteral("^[ABC]/ ")).match(rad).hasMatch()) continue;
        EXPECT_EQ(EnLösning(rad.mid(3), L), (Bråktal{H(gemensam[1]), 1})) << rad.toStdString();
        EXPECT_NE(rad.left(2), udda[1]);
        ++listade;
    }
    EXPECT_EQ(listade, 2) << p.Svarstext.toStdString();
    for (const QString& rad : fråga)
        if (rad.startsWith(udda[1])) {
            EXPECT_EQ(EnLösning(rad.mid(3), L), (Bråktal{H(udda[2]), 1})) << rad.toStdString();
        }
    // If the odd equation shared the common value, all three would belong together and the
    // question would have no answer.
    EXPECT_NE(gemensam[1], udda[2]);
}

TEST_F(EkvationerFörstaGraden, Typ5och7TvåEkvationerMedSammaLösning) {
    for (int typ : {5, 7})
        for (int frö = 1; frö <= kFrön; ++frö) KontrolleraTreEkvationer(GenereraMedFrö(typ, frö));
}

TEST_F(EkvationerFörstaGraden, Typ12NyaEkvationenOchPrövningen) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(12, frö);
        // The lazy group together with the blanks after it keeps trailing blanks out of the
        // captured equation.
        const auto k = Fånga(UtanMärken(p.Uppgiftstext), "med talet (\\d) *\\n([^\\n]*?) *\\n");
        const QStringList svar = Textrader(p.Svarstext);
        ASSERT_GE(svar.size(), 7);
        // Rows are taken by position: 1 is the new equation, 2 the answer, 4 and 5 the check of
        // each side, and 6 the conclusion. An added or removed line feed in the answer text shifts
        // them all.
        const QChar L = Svarsbokstav(svar[2]);
        const auto G = LäsEkvation(k[2], L), N = LäsEkvation(svar[1], L);
        ASSERT_TRUE(G && N) << k[2].toStdString() << " / " << svar[1].toStdString();
        const Bråktal kk{H(k[1]), 1};
        // Dividing by the number must scale the letter's coefficient and the constant alike. For 9
        // + 3x = 21 divided by 3, giving 3 + x = 7, the pairs are 3 = 1 · 3 and -12 = -4 · 3 with
        // the terms gathered on the left.
        EXPECT_EQ(G->b, N->b * kk);
        EXPECT_EQ(G->c, N->c * kk);
        // Squaring lets the coefficient be 1 or -1, so it doesn't matter on which side the letter
        // stands.
        EXPECT_EQ(N->b * N->b, (Bråktal{1, 1})) << svar[1].toStdString();   // the letter alone
        const auto s = Svarsvärde(svar[2]);
        EXPECT_EQ(EnLösning(svar[1], L), s);
        const auto vl = Kedja(svar[4].mid(5)), hl = Kedja(svar[5].mid(5));
        ASSERT_TRUE(vl && hl) << svar[4].toStdString() << " / " << svar[5].toStdString();
        EXPECT_EQ(*vl, *hl);
        // The worked side is the side of G with s put in.
        const QStringList led = k[2].split(u'=');
        // The check rows must work with the original equation: putting the solution into the new
        // one would give 7 where 9 + 3x gives 21. The right side needs no evaluation of its own,
        // since hl was compared with vl above.
        EXPECT_EQ(Värde(led[0], {{L, *s}}), vl);
        EXPECT_EQ(svar[6], QStringLiteral("VL = HL"));
    }
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

// The equations of a row: the "#…#" pieces holding "=", or the whole row
// when it has no marks; a closing ".)" or ")" left open by the row's own
// bracket is dropped.
QStringList Ekvationsdelar(const QString& rad) {
    // Splitting at # puts the marked pieces at odd indexes, so the loop starts at 1 and steps by
    // 2. "Nu #2x = 6# ger #x = 3#" yields pieces 1 and 3. A row without marks is one piece at
    // index 0. For "x = 3.)" the unmatched bracket goes first and then the stop, while the bracket
    // in "6 = 2(x + 1)" is kept because it has a partner.
    QStringList delar;
    const QStringList bitar = rad.split(u'#');
    for (int i = bitar.size() > 1 ? 1 : 0; i < bitar.size(); i += bitar.size() > 1 ? 2 : 1) {
        QString d = UtanMärken(bitar.at(i)).trimmed();
        if (!d.contains(u'=')) continue;
        while (d.endsWith(u'.') || (d.endsWith(u')') && d.count(u'(') < d.count(u')'))) d = d.chopped(1).trimmed();
        delar << d;
    }
    return delar;
}

// Every equation of the question and of the worked solution (the answer
// line left out) has the single solution x0 in the letter L; the question
// holds the given number of equations. Returns the number of solution
// equations.
int AllaEkvationerLöses(const Uppgiftsplats& p, QChar L, Bråktal x0, const std::string& vem,
                        int frågeekvationer = 1) {
    // Rows are split from the raw text, because Ekvationsdelar needs the # marks to tell equations
    // from wording. Two counters are kept: the question's is checked here, and the solution's is
    // handed back, since the expected number differs between types. Word problems pass 0 for the
    // question.
    int fråga = 0, lösning = 0;
    for (const QString& rad : p.Uppgiftstext.split(u'\n'))
        for (const QString& e : Ekvationsdelar(rad)) {
            EXPECT_EQ(EnLösning(e, L), x0) << vem << " fråga: " << e.toStdString();
            ++fråga;
        }
    EXPECT_EQ(fråga, frågeekvationer) << vem << ": " << p.Uppgiftstext.toStdString();
    for (const QString& rad : p.Lösningstext.split(u'\n')) {
        if (rad.contains(QStringLiteral("Svar"))) continue;
        for (const QString& e : Ekvationsdelar(rad)) {
            EXPECT_EQ(EnLösning(e, L), x0) << vem << " lösning: " << e.toStdString() << "\n"
                                           << p.Lösningstext.toStdString();
            ++lösning;
        }
    }
    return lösning;
}

TEST_F(EkvationerFörstaGraden, Typ24till30AllaRaderHarSvaretsLösning) {
    for (int typ = 24; typ <= 30; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const std::string vem = std::to_string(typ) + "/" + std::to_string(frö);
            const QChar L = Svarsbokstav(p.Svarstext);
            const auto svar = Svarsvärde(p.Svarstext);
            ASSERT_TRUE(svar && !L.isNull()) << vem << ": " << p.Svarstext.toStdString();
            // Types 29 and 30 must show at least five equations in the solution and the others at
            // least two; an empty solution would otherwise pass.
            EXPECT_GE(AllaEkvationerLöses(p, L, *svar, vem), typ >= 29 ? 5 : 2) << vem;
            EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext)) << vem;
        }
}

TEST_F(EkvationerFörstaGraden, Typ23NyaEkvationenOchPrövningen) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(23, frö);
        const QChar L = Svarsbokstav(p.Svarstext);
        const auto c = Svarsvärde(p.Svarstext);
        ASSERT_TRUE(c && !L.isNull()) << p.Svarstext.toStdString();
        const QString E1 = Textrader(p.Uppgiftstext).at(1);
        const QStringList svar = Textrader(p.Svarstext);
        // Exactly eight rows, counting empty ones, since the rows below are picked by index.
        ASSERT_EQ(svar.size(), 8) << p.Svarstext.toStdString();
        const QString& E2 = svar[2];
        EXPECT_EQ(EnLösning(E1, L), c) << E1.toStdString();
        EXPECT_EQ(EnLösning(E2, L), c) << E2.toStdString();
        // Every term of E2 is E1's with the sign changed.
        const auto e1 = LäsEkvation(E1, L), e2 = LäsEkvation(E2, L);
        ASSERT_TRUE(e1 && e2);
        // Having the same solution isn't enough here, because E2 would pass that test even if it
        // were E1 unchanged. Negating both coefficients leaves the quotient, and so the solution,
        // as it was.
        EXPECT_EQ(e2->b, -e1->b);
        EXPECT_EQ(e2->c, -e1->c);
        const auto vl = Kedja(svar[4].mid(5)), hl = Kedja(svar[5].mid(5));
        ASSERT_TRUE(vl && hl) << svar[4].toStdString() << " / " << svar[5].toStdString();
        EXPECT_EQ(*vl, *hl);
        const QStringList led = E2.split(u'=');
        EXPECT_EQ(Värde(led[0], {{L, *c}}), vl) << E2.toStdString();
        EXPECT_EQ(Värde(led[1], {{L, *c}}), hl) << E2.toStdString();
        EXPECT_EQ(svar[6], QStringLiteral("VL = HL"));
        EXPECT_GE(c->t, 1);
        EXPECT_LE(c->t, 7);
    }
}

TEST_F(EkvationerFörstaGraden, Typ31SidornaGerOmkretsenOchEnTriangel) {
    const std::map<QString, long long> ord{{QStringLiteral("tre"), 3}, {QStringLiteral("fyra"), 4},
                                           {QStringLiteral("fem"), 5}};
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(31, frö);
        const auto q = Fånga(UtanMärken(p.Uppgiftstext),
                             "sidan AB (\\w+) gånger längre än sidan BC\\. Sidan AC är (\\d+) cm längre än sidan BC\\. "
                             "Beräkna sidornas längder om triangelns omkrets är (\\d+) cm\\.");
        const auto s = Fånga(UtanMärken(p.Svarstext), "Sidorna är (\\d+) cm, (\\d+) cm och (\\d+) cm\\.");
        // The map turns the Swedish number word into the factor, and at() throws on a word outside
        // the three, which fails the test.
        const long long k = ord.at(q[1]), c = H(q[2]), P = H(q[3]);
        const long long m = H(s[1]), km = H(s[2]), mc = H(s[3]);
        // With BC = m the sides are k·m and m + c. For k = 3, c = 6 and m = 4 they are 4, 12 and
        // 10, with the perimeter 26.
        EXPECT_EQ(km, k * m);
        EXPECT_EQ(mc, m + c);
        EXPECT_EQ(m + km + mc, P);
        // The sum can be right for sides that form no triangle: k = 3, c = 3 and m = 4 give 4, 12
        // and 7, where 12 is more than 4 + 7. All three inequalities are therefore tested.
        EXPECT_LT(km, m + mc);
        EXPECT_LT(mc, m + km);
        EXPECT_LT(m, km + mc);
        EXPECT_NE(mc, km);
        EXPECT_EQ(AllaEkvationerLöses(p, u'x', {m, 1}, "31", 0), 8);
    }
}

TEST_F(EkvationerFörstaGraden, Typ32VinklarnasSummaOchVillkor) {
    const std::map<QString, long long> faktor{
        {QStringLiteral("dubbelt"), 2}, {QStringLiteral("tre gånger"), 3}, {QStringLiteral("sex gånger"), 6}};
    int mellersta = 0;
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(32, frö);
        const auto q = Fånga(p.Uppgiftstext, "en vinkel (\\d+)° (större|mindre) än den (minsta|mellersta) och den "
                                             "tredje vinkeln (dubbelt|tre gånger|sex gånger) så stor som den (\\w+)\\.");
        const auto s = Fånga(UtanMärken(p.Svarstext), "Vinklarna är ([0-9,]+)° och ([0-9,]+)° och ([0-9,]+)°\\.");
        const auto a1 = LäsRotvärde(s[1]), a2 = LäsRotvärde(s[2]), a3 = LäsRotvärde(s[3]);
        ASSERT_TRUE(a1 && a2 && a3) << p.Svarstext.toStdString();
        // The second angle is d more or less than the first, and the third is a multiple of the
        // first. With d = 20 and "dubbelt", 4 · a1 = 160 gives 40°, 60° and 80°.
        EXPECT_EQ(*a1 + *a2 + *a3, (Bråktal{180, 1}));
        const Bråktal d{H(q[1]), 1};
        const bool större = q[2] == QStringLiteral("större");
        EXPECT_EQ(*a2, större ? *a1 + d : *a1 + -d);
        EXPECT_EQ(*a3, (*a1 * Bråktal{faktor.at(q[4]), 1}));
        // Both halves of the sentence must refer to the same angle, the one the letter stands for.
        EXPECT_EQ(q[3], q[5]);
        // The angles are written with at most three decimals: compared in thousandths.
        const auto tusendelar = [](Bråktal b) { return b.t * 1000 / b.n; };
        const long long v1 = tusendelar(*a1), v2 = tusendelar(*a2), v3 = tusendelar(*a3);
        EXPECT_GT(v2, 0);
        // The word used for the first angle must be true of the result. "Minsta" goes with
        // "större" and leaves the first angle smallest; "mellersta" goes with "mindre" and puts it
        // between the other two.
        if (q[3] == QStringLiteral("minsta")) {
            EXPECT_TRUE(större);
            EXPECT_TRUE(v1 < v2 && v1 < v3) << p.Svarstext.toStdString();
        } else {
            EXPECT_FALSE(större);
            EXPECT_TRUE(v2 < v1 && v1 < v3) << p.Svarstext.toStdString();
            ++mellersta;
        }
        // The answer states the angles in a sentence without "x = ", so the letter is read from
        // the solution instead.
        const QChar L = Fånga(p.Lösningstext, "vinkeln är ([xyz])°")[1].at(0);
        EXPECT_EQ(AllaEkvationerLöses(p, L, *a1, "32", 0), 8);
    }
    EXPECT_GT(mellersta, 0);
    EXPECT_LT(mellersta, kFrön);
}

TEST_F(EkvationerFörstaGraden, Typ33ÅldrarnaUppfyllerMeningarna) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(33, frö);
        const QString fråga = UtanMärken(p.Uppgiftstext);
        const QString svar = UtanMärken(p.Svarstext);
        std::map<QString, long long> ålder;
        for (const char* vem : {"Mamman", "Pappan", "Dottern", "Sonen"})
            ålder[QString::fromUtf8(vem).toLower()] = H(Fånga(svar, (std::string(vem) + " är (\\d+) år").c_str())[1]);
        const long long T = H(Fånga(fråga, "alla tillsammans (\\d+) år\\.")[1]);
        long long summa = 0;
        for (const auto& [vem, år] : ålder) summa += år;
        EXPECT_EQ(summa, T);
        static const QRegularExpression mening(QString::fromUtf8(
            "(Mamman|Pappan|Dottern|Sonen) är (\\d+) (år äldre|år yngre|gånger äldre) än (mamman|pappan|dottern|sonen)\\. "));
        int antal = 0;
        for (auto it = mening.globalMatch(fråga); it.hasNext();) {
            const auto m = it.next();
            const long long a = ålder.at(m.captured(1).toLower()), b = ålder.at(m.captured(4)), n = H(m.captured(2));
            // The pattern allows three relations, so one of these lines applies to a sentence. If
            // the mother is 36 and the daughter 12, "3 gånger äldre" checks 36 = 12 · 3.
            if (m.captured(3) == QStringLiteral("år äldre")) { EXPECT_EQ(a, b + n) << m.captured(0).toStdString(); }
            if (m.captured(3) == QStringLiteral("år yngre")) { EXPECT_EQ(a, b - n) << m.captured(0).toStdString(); }
            if (m.captured(3) == QStringLiteral("gånger äldre")) { EXPECT_EQ(a, b * n) << m.captured(0).toStdString(); }
            ++antal;
        }
        // Three relations and the total make four conditions for the four ages.
        EXPECT_EQ(antal, 3) << fråga.toStdString();
        EXPECT_NE(ålder.at(QStringLiteral("mamman")), ålder.at(QStringLiteral("pappan")));
        EXPECT_NE(ålder.at(QStringLiteral("dottern")), ålder.at(QStringLiteral("sonen")));
        // The letter stands for the child named first in the solution.
        const auto antag = Fånga(UtanMärken(p.Lösningstext), "Antag att (dottern|sonen) är ([xyz]) år");
        EXPECT_EQ(AllaEkvationerLöses(p, antag[2].at(0), {ålder.at(antag[1]), 1}, "33", 0), 5);
    }
}

}  // namespace
}  // namespace zok::test
