// Types 28-58 of topic 21: worked cases with chosen draws, and every answer
// recomputed exactly from the question (points, slopes and equations read
// back), every equation row of a worked solution checked against the
// answer's line.

#include "linjara_fixtur.h"

#include "core/dispatcher.h"
#include "topics/funktionerlinjara/funktionerlinjara.h"

#include <QRegularExpression>

#include <numeric>

namespace zok::test {

using namespace linjara;

namespace {

// Generates line exercises and verifies them with exact fractions instead of floating point. The
// helpers turn text into values: formula units are cut out, read as numbers or equations, and
// reduced to a slope k and intercept m that can be compared with the answer. The worked cases pin
// exact wording for chosen draws, while the large loop runs types 28 to 56 over this many seeds
// and picks its check by type. Types 57 and 58 are called directly on the topic object, since the
// dispatcher does not run them. Most text readers record a failure and return a harmless default,
// so one bad text does not stop a run.
constexpr int kFrön = 150;

// Cross-multiplies, so neither fraction needs lowest terms: 1/2 and 2/4 compare as 1·4 = 2·2. Both
// denominators must be nonzero.
bool Lika(Bråktal a, Bråktal b) { return a.t * b.n == b.t * a.n; }

// Formula marks are stripped first, so a whole unit can be passed in. Unreadable text records a
// failure and yields 0/1, which lets the caller carry on.
Bråktal Läs(QString s) {
    s.remove(u'#');
    const auto v = Värde(s.trimmed());
    EXPECT_TRUE(v) << "«" << s.toStdString() << "»";
    return v.value_or(Bråktal{0, 1});
}

// The formula units "#...#" of a text.
QStringList Enheter(const QString& text) {
    QStringList ut;
    // Marks are paired from the left, so adjacent units such as "#a##b#" give a and b. A single
    // stray mark would shift all pairs after it.
    auto it = QRegularExpression(QStringLiteral("#([^#]*)#")).globalMatch(text);
    while (it.hasNext()) ut << it.next().captured(1);
    return ut;
}

// k and m of a line a·x + b·y + c = 0 read as an equation (b not 0).
std::pair<Bråktal, Bråktal> KM(const Linjeekvation& e) {
    const Bråktal noll{0, 1}, ett{1, 1};
    // Left side minus right side is linear in x and y, so its values at (0,0), (1,0) and (0,1)
    // give c, a + c and b + c. For 2x - 3y = 6 they give c = -6, a = 2 and b = -3, hence k = 2/3
    // and m = -2.
    const Bråktal c = *e.Skillnad(noll, noll);
    const Bråktal a = Minus(*e.Skillnad(ett, noll), c), b = Minus(*e.Skillnad(noll, ett), c);
    EXPECT_NE(b.t, 0);
    return {Förkorta({-a.t * b.n, a.n * b.t}), Förkorta({-c.t * b.n, c.n * b.t})};
}

Linjeekvation Ekv(const QString& text) {
    const auto e = LäsEkvation(text);
    EXPECT_TRUE(e) << "«" << text.toStdString() << "»";
    // The fallback 0 = 0 has no y term, so passing it on to KM records a second failure there.
    return e.value_or(Linjeekvation{QStringLiteral("0"), QStringLiteral("0")});
}

// The points "(x,y)" of a text, whole numbers.
std::vector<std::pair<long long, long long>> Punkter(const QString& text) {
    std::vector<std::pair<long long, long long>> ut;
    // A decimal in brackets, such as (-1,5), matches this pattern too. Callers therefore pass
    // question texts, answer texts or the closing part of a solution, not the whole working.
    auto it = QRegularExpression(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)")).globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        ut.emplace_back(m.captured(1).toLongLong(), m.captured(2).toLongLong());
    }
    return ut;
}

// Every unit of the solution that is an equation in x and y names the
// answer's line y = kx + m.
void RadernaÄrLinjen(const QString& lösning, Bråktal k, Bråktal m, const std::string& vem) {
    // k and m are the expected line; vem only labels failures. Units lacking x or y, or without
    // exactly one equals sign, are passed over, so "3 = 4 + m" is not tested.
    for (const QString& enhet : Enheter(lösning)) {
        if (!enhet.contains(u'x') || !enhet.contains(u'y') || enhet.count(u'=') != 1) continue;
        // Formulas with other letters (k, m, indices) are not the line itself.
        if (enhet.contains(QStringLiteral("¿")) || Bokstäver(enhet).remove(u'x').remove(u'y').size() > 0) continue;
        // The reader drops square brackets; here they group like round ones.
        const auto e = LäsEkvation(QString(enhet).replace(u'[', u'(').replace(u']', u')'));
        // A fatal failure here leaves this helper but not the calling test, so the remaining rows
        // of this solution go unchecked while the loop over seeds continues.
        ASSERT_TRUE(e) << vem << " «" << enhet.toStdString() << "»";
        EXPECT_TRUE(e->ÄrLinjen(k, m)) << vem << " «" << enhet.toStdString() << "»";
    }
}

// The slips that single precision and careless signs leave in a text.
void RenText(const QString& t, const std::string& vem) {
    // In order: five or more decimals, a bare -0, a written coefficient 1 before x, a plus
    // followed by a minus, and a negative number starting 0,0. The leading groups let 11x and 2,1x
    // through, and the lookahead lets -0,5 through.
    for (const char* m : {",\\d{5,}", "(^|[^\\d,])-0(?![,\\d])", "(^|[^\\d,])1x", "\\+ -", "(?<![\\d])-0,0"}) {
        const auto r = QRegularExpression(QString::fromUtf8(m)).match(t);
        EXPECT_FALSE(r.hasMatch()) << vem << " " << m << " «" << t.toStdString() << "»";
    }
}

std::string Vem(int typ, int frö) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); }

}  // namespace

// ---- worked cases ---------------------------------------------------------

TEST_F(FunktionerLinjara, Typ29MedNegativaKoordinater) {
    // The first two draws form the point named second in the question. The slope is (6 - (-3)) /
    // (-1 - 4) = 9/-5, and the minus sign must move in front of the fraction in the answer.
    const auto& u = Generera(29, {Drag(4, -9, 9), Drag(-3, -9, 9), Drag(-1, -9, 9), Drag(6, -9, 9)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("(-1,6) och (4,-3)"))) << u.Uppgiftstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("ß6 - (-3)÷-1 - 4¶"))) << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral(" = ß6 + 3÷-1 - 4¶ = ß9÷-5¶# ")));
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar: #k = -ß9÷5¶Ò# \n"));
    EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext));
}

TEST_F(FunktionerLinjara, Typ30OrdningMedLikhetstecknetTredje) {
    std::vector<double> d{Drag(2, -6, 6), Drag(3, -6, 6), Drag(-3, -6, 6)};
    // The term order takes several draws, which must follow the three coefficients.
    for (double v : DragFörOrdning(QStringLiteral("2413"))) d.push_back(v);
    const auto& u = Generera(30, d);
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#2x - 3y = 6#"))) << u.Uppgiftstext.toStdString();
    // Setting y = 0 in 2x - 3y = 6 leaves 2x = 6, which gives the intercept x = 3.
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#2x = 6#"))) << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò Linjen Óskär x-axeln i (3,0)Ò.  \n"));
    // Header only: the description is written too, nothing else.
    Plats(2) = Uppgiftsplats{};
    KörUppgift(21, 30, 2, true);
    EXPECT_EQ(Plats(2).Uppgiftsbeskrivning,
              QStringLiteral("Hur man beräknar skärningen med x-axeln. Skärningen med x-axeln kallas nollställe. "));
    EXPECT_TRUE(Plats(2).Uppgiftstext.isEmpty());
}

TEST_F(FunktionerLinjara, Typ39MedNegativMultiplikator) {
    // The line y = 3x + 1 is multiplied by -2 to give -2y = -6x - 2. The solution must undo this
    // by changing signs and then dividing by 2.
    std::vector<double> d{Drag(3, -5, 5), Drag(1, -5, 5), Drag(-2, -5, 5)};
    for (double v : DragFörOrdning(QStringLiteral("1234"))) d.push_back(v);
    const auto& u = Generera(39, d);
    for (const char* rad : {"#-2y =  -6x - 2# ", "#2y = 6x + 2# ", "y = 3x + 1 \n"})
        EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8(rad))) << rad << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar:Ò  Lutningen är Ó3Ò  \n"));
}

TEST_F(FunktionerLinjara, Typ44EnpunktsformelnMedNegativtK) {
    // Point (-3,5) and slope -4. The minus stays outside while 4 is multiplied in, giving -(4x +
    // 12), and the sign change comes in its own row; -12 + 5 = -7 ends it.
    const auto& u = Generera(44, {Drag(-3, -7, 7), Drag(5, -7, 7), Drag(-4, -7, -2)});
    for (const char* rad : {"#y - 5 = -4·(x - (-3))##y - 5 = -4·(x + 3)#", "Multiplicera in 4 i parentesen  \n \n",
                            "#y - 5 = -(4x + 12)#", "#y - 5 = -4x - 12#", "#y = -4x - 12 + 5#"})
        EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8(rad))) << rad << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar: #y = -4x - 7Ò# \n"));
}

TEST_F(FunktionerLinjara, Typ48Och49GenomTvåPunkter) {
    // The points are (-3,-2) and (-1,4), so k = (4 + 2) / (-1 + 3) = 3. The point-slope form then
    // gives 3x + 9 - 2.
    const auto& a = Generera(48, {Drag(2, -5, 5), Drag(-3, -7, 7), Drag(-1, -7, 7), Drag(-2, -6, 6), Drag(4, -6, 6)});
    for (const char* rad : {" #k = ß4 - (-2)÷-1 - (-3)¶  = ##ß4 + 2÷-1 + 3¶ = ##ß6÷2¶  = 3#",
                            "#y - (-2) = 3·(x - (-3))##y + 2 = 3·(x + 3)#", "#y + 2 = (3x + 9)#", "#y = 3x + 9 - 2#"})
        EXPECT_TRUE(a.Lösningstext.contains(QString::fromUtf8(rad))) << rad << a.Lösningstext.toStdString();
    EXPECT_EQ(a.Svarstext, QStringLiteral("ÓSvar: #y = 3x + 7Ò# \n"));

    // Type 49 finds m by inserting a point instead: with (-2,3) and k = -8/4 = -2, 3 = 4 + m gives
    // m = -1.
    const auto& b = Generera(49, {Drag(4, -5, 5), Drag(-2, -7, 7), Drag(2, -7, 7), Drag(3, -6, 6), Drag(-5, -6, 6)});
    for (const char* rad : {" #k = ß-5 - 3÷2 - (-2)¶  = ##ß-5 - 3÷2 + 2¶ = ##ß-8÷4¶  = -2#", "#3 = (-2)·(-2) + m# ",
                            "#3 = 4 + m# ", "#-m = 4 - 3#", "#-m = 1#", "#m = -1#"})
        EXPECT_TRUE(b.Lösningstext.contains(QString::fromUtf8(rad))) << rad << b.Lösningstext.toStdString();
    EXPECT_EQ(b.Svarstext, QStringLiteral("ÓSvar: #y = -2x - 1Ò# \n"));
}

TEST_F(FunktionerLinjara, Typ48Och49UtanEnkelPrecisionsRester) {
    // Single precision wrote these "y = -1,2x - 0,5999999", "(1,2x + 8,400001)",
    // "m = -0" and "-0" for x1·k.
    const auto& a = Generera(48, {Drag(-5, -5, 5), Drag(2, -7, 7), Drag(-3, -7, 7), Drag(-3, -6, 6), Drag(3, -6, 6)});
    EXPECT_EQ(a.Svarstext, QStringLiteral("ÓSvar: #y = -1,2x - 0,6Ò# \n")) << a.Lösningstext.toStdString();
    // Here k = 6/5 and the point is (-7,-5), so the bracket holds 1,2 · 7 = 8,4.
    const auto& b = Generera(48, {Drag(5, -5, 5), Drag(-7, -7, 7), Drag(-2, -7, 7), Drag(-5, -6, 6), Drag(1, -6, 6)});
    EXPECT_TRUE(b.Lösningstext.contains(QStringLiteral("(1,2x + 8,4)#"))) << b.Lösningstext.toStdString();
    // Points (-1,-1) and (-6,-6) give k = 1 and m = 0; neither the factor 1 nor a zero term may be
    // written.
    const auto& c = Generera(49, {Drag(-5, -5, 5), Drag(-1, -7, 7), Drag(-6, -7, 7), Drag(-1, -6, 6), Drag(-6, -6, 6)});
    EXPECT_TRUE(c.Lösningstext.contains(QStringLiteral("#m = 0#"))) << c.Lösningstext.toStdString();
    EXPECT_EQ(c.Svarstext, QStringLiteral("ÓSvar: #y = xÒ# \n"));
    // A first point with x = 0 makes the product k·x zero, which must be printed without a sign
    // although k = -1,5.
    const auto& d = Generera(49, {Drag(2, -5, 5), Drag(0, -7, 7), Drag(2, -7, 7), Drag(4, -6, 6), Drag(1, -6, 6)});
    EXPECT_TRUE(d.Lösningstext.contains(QStringLiteral("#-m = 0 - 4#"))) << d.Lösningstext.toStdString();
    EXPECT_TRUE(d.Lösningstext.contains(QStringLiteral("#4 = (-1,5)·0 + m# "))) << d.Lösningstext.toStdString();
}

TEST_F(FunktionerLinjara, Typ50ParallellGenomPunkt) {
    // The given line is y = 3x + 5 and the point (1,4). Keeping k = 3 gives m = 4 - 3 = 1.
    const auto& u = Generera(50, {Drag(1, 1, 8), Drag(4, 1, 8), Drag(3, 2, 6), Drag(5, 1, 8)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#y = 3x + 5#  och som går genom punkten (1,4). ")));
    for (const char* rad : {" #y - 4 = 3(x - 1)# ", " #y - 4 = 3x - 3# ", " #y = 3x - 3 + 4# "})
        EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8(rad))) << rad << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, QStringLiteral("ÓSvar: #y = 3x + 1Ò#  \n"));
}

TEST_F(FunktionerLinjara, Typ53Och56Vinkelräta) {
    // The unknown slope z solves (-5/2)·z = -1, so z = 2/5. The working must show division by the
    // fraction turned into multiplication by its inverse.
    const auto& a = Generera(53, {Drag(122, 120, 122), Drag(5, 2, 6), Drag(2, 1, 4), Drag(1, 1, 2), Drag(1, 1, 2)});
    for (const char* rad : {"#(- ß5÷2¶) · z = - 1# ", "#z = (-1) / (- ß5÷2¶)# ", "#z = (-1) · (- ß2÷5¶)# ",
                            "#z = ß2÷5¶#"})
        EXPECT_TRUE(a.Lösningstext.contains(QString::fromUtf8(rad))) << rad << a.Lösningstext.toStdString();
    EXPECT_EQ(a.Svarstext, QStringLiteral("ÓSvar:Ò Vinkelräta linjen har #lutningen Óß2÷5¶Ò.#"));

    // Slope -3/7 gives the perpendicular slope 7/3 through (-2,-3). Multiplying by 3 yields 3y + 9
    // = 7x + 14, which collects to 7x - 3y + 5 = 0.
    const auto& b = Generera(56, {Drag(3, 3, 9), Drag(7, 3, 9), Drag(-6, -9, 9), Drag(2, 1, 2), Drag(-2, -9, 9),
                                  Drag(-3, -9, 9)});
    for (const char* rad : {"#y = -ß3÷7¶x + ß6÷7¶#", "Givna linjen har lutningen -ß3÷7¶", "#k = ß7÷3¶#",
                            "# y - (-3) = ß7÷3¶[x - (-2)]# ", "Ekvationen mult. med 3", "#3y  + 9 = 7(x  + 2)# ",
                            "#3y  + 9 = 7x  + 14# "})
        EXPECT_TRUE(b.Lösningstext.contains(QString::fromUtf8(rad))) << rad << b.Lösningstext.toStdString();
    EXPECT_EQ(b.Svarstext,
              QStringLiteral("ÓSvar:Ò Vinkelräta linjens ekvation är #Ó7x - 3y + 5 = 0Ò# #(-7x + 3y - 5 = 0)#  \n"));
}

TEST_F(FunktionerLinjara, Typ57Och58AnropasDirekt) {
    frmFunktionerLinjara f;
    Byte nr = 1;
    for (int typ : {57, 58}) {
        for (int frö = 1; frö <= 60; ++frö) {
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            // Without emptying the slot, text from the previous seed could pass as output of this
            // call.
            Plats(1) = Uppgiftsplats{};
            typ == 57 ? f.Nr57(nr, false) : f.Nr58(nr, false);
            const Uppgiftsplats& u = Plats(1);
            const std::string vem = Vem(typ, frö);
            EXPECT_TRUE(u.Svarstext.isEmpty()) << vem;
            EXPECT_EQ(u.SkärmFaktor, 11) << vem;
            EXPECT_EQ(u.Sökmärken, QStringLiteral("AR7BR6")) << vem;
            const auto e = Ekv(Enheter(u.Uppgiftstext).value(0));
            // These types leave the short answer empty, so the point is read from where "Svar"
            // begins in the solution.
            const auto p = Punkter(u.Lösningstext.mid(u.Lösningstext.indexOf(QStringLiteral("Svar"))));
            ASSERT_EQ(p.size(), 1u) << vem;
            EXPECT_EQ(p[0].second, 0) << vem;
            EXPECT_TRUE(e.Gäller({p[0].first, 1}, {0, 1})) << vem;
            EXPECT_NE(p[0].first, 0) << vem;
            RenText(u.Lösningstext, vem);
        }
    }
    // No exercise number reaches them.
    for (int nr2 : {57, 58}) {
        // The marker text survives if and only if the dispatcher leaves the slot's question alone.
        Plats(1).Uppgiftstext = QStringLiteral("gammal");
        KörUppgift(21, static_cast<Byte>(nr2), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal"));
    }
}

// ---- answers recomputed over many draws -------------------------------------

TEST_F(FunktionerLinjara, SvarenRäknasOmUrFrågan28Till56) {
    for (int typ = 28; typ <= 56; ++typ) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = Vem(typ, frö);
            for (const QString* t : {&u.Uppgiftstext, &u.Lösningstext, &u.Svarstext}) RenText(*t, vem);
            // The short answer closes the worked solution where the solution ends with it.
            if (typ == 28 || typ == 29 || (typ >= 36 && typ <= 40) || (typ >= 43 && typ <= 51) || typ == 55) {
                EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext)) << vem;
            }
            const QStringList fenh = Enheter(u.Uppgiftstext);
            switch (typ) {
            case 28: case 29: {
                const auto p = Punkter(u.Uppgiftstext);
                ASSERT_EQ(p.size(), 2u) << vem;
                // Numerator and denominator are compared separately below, so an unreduced answer
                // such as 6/4 fails even though it equals 3/2.
                const Bråktal k = Förkorta({p[0].second - p[1].second, p[0].first - p[1].first});
                const QStringList c = Fånga(u.Svarstext, "k = #?(-?)ß(\\d+)÷(\\d+)¶");
                const Bråktal svar{(c.value(1).isEmpty() ? 1 : -1) * H(c.value(2)), H(c.value(3))};
                EXPECT_EQ(svar.t, k.t) << vem;
                EXPECT_EQ(svar.n, k.n) << vem;   // in lowest terms
                break;
            }
            case 30: case 31: case 32: {
                const auto e = Ekv(fenh.value(0));
                const auto p = Punkter(u.Svarstext);
                ASSERT_EQ(p.size(), 1u) << vem;
                EXPECT_TRUE(e.Gäller({p[0].first, 1}, {p[0].second, 1})) << vem;
                // Type 32 asks for the crossing with the y-axis, where x is 0; types 30 and 31
                // have y = 0.
                EXPECT_EQ(typ == 32 ? p[0].first : p[0].second, 0) << vem;
                // R: the equation with the other variable 0, solved by the intercept.
                const auto r = Ekv(Enheter(u.Lösningstext).value(2));
                EXPECT_FALSE(r.vänster.isEmpty() || r.höger.isEmpty()) << vem;
                EXPECT_TRUE(r.Gäller({p[0].first, 1}, {p[0].second, 1})) << vem;
                break;
            }
            case 33: case 34: {
                const auto [k, m] = KM(Ekv(typ == 33 ? fenh.value(0) : fenh.value(0)));
                EXPECT_TRUE(Lika(Läs(Fånga(u.Svarstext, "k = ([-\\d,]+)").value(1)), k)) << vem;
                EXPECT_TRUE(Lika(Läs(Fånga(u.Svarstext, "m = (-?\\d+)").value(1)), m)) << vem;
                break;
            }
            case 35: {
                // The given point lies on the y-axis, so its y-coordinate is m directly and no
                // solving is needed.
                const Bråktal k = Läs(Fånga(u.Uppgiftstext, "lutningen (-?[\\d,]+)").value(1));
                const Bråktal m = Läs(Fånga(u.Uppgiftstext, "\\(0,(-?\\d+)\\)").value(1));
                EXPECT_TRUE(Ekv(Enheter(u.Svarstext).value(0)).ÄrLinjen(k, m)) << vem << u.Svarstext.toStdString();
                break;
            }
            case 36: case 37: case 38: case 39: {
                const auto [k, m] = KM(Ekv(fenh.value(0)));
                // Type 39 writes a whole slope in bold, while the others follow "k =" and may hold
                // any number the reader accepts.
                const QString ks = typ == 39 ? Fånga(u.Svarstext, "är Ó(-?\\d+)Ò").value(1)
                                             : Fånga(u.Svarstext, "k =  (.*)Ò").value(1);
                EXPECT_TRUE(Lika(Läs(ks), k)) << vem << " " << ks.toStdString();
                if (typ == 39) RadernaÄrLinjen(u.Lösningstext, k, m, vem);
                break;
            }
            case 40: {
                // The figure parameters are k and m joined by a separator. They must describe the
                // line in the answer and use a decimal comma.
                const QStringList f = u.FigurParameter.split(QStringLiteral("£"));
                ASSERT_EQ(f.size(), 2) << vem;
                EXPECT_EQ(u.FigurParameter, u.FigurParameterSvar);
                EXPECT_FALSE(u.FigurParameter.contains(u'.')) << vem;
                EXPECT_TRUE(Ekv(Enheter(u.Svarstext).value(0)).ÄrLinjen(Läs(f[0]), Läs(f[1]))) << vem;
                break;
            }
            case 41: case 42: {
                ASSERT_EQ(fenh.size(), 2) << vem;
                const auto [k1, m1] = KM(Ekv(fenh[0]));
                const auto [k2, m2] = KM(Ekv(fenh[1]));
                // Two coinciding lines must not be set; with that excluded, "Ja" has to appear
                // exactly when the slopes are equal.
                EXPECT_FALSE(Lika(k1, k2) && Lika(m1, m2)) << vem;
                EXPECT_EQ(u.Svarstext.contains(QStringLiteral("Ja")), Lika(k1, k2)) << vem;
                break;
            }
            case 43: case 44: case 45: case 46: case 47: case 48: case 49: case 50: case 51: {
                const auto p = Punkter(u.Uppgiftstext);
                const auto svar = Ekv(u.Svarstext);
                const auto [k, m] = KM(svar);
                if (typ <= 46) {
                    EXPECT_TRUE(Lika(k, Läs(Fånga(u.Uppgiftstext, "#k = (-?\\d+)").value(1)))) << vem;
                } else if (typ >= 50) {
                    EXPECT_TRUE(Lika(k, KM(Ekv(fenh.value(0))).first)) << vem;
                    // If the point lay on the given line, the parallel through it would be that
                    // same line and the exercise would be empty.
                    EXPECT_FALSE(Ekv(fenh.value(0)).Gäller({p.at(0).first, 1}, {p.at(0).second, 1})) << vem;
                } else {
                    ASSERT_EQ(p.size(), 2u) << vem;
                }
                // Where two distinct points are given, both lying on the answer fixes the line
                // completely, so its slope needs no separate test.
                for (const auto& [x, y] : p) EXPECT_TRUE(svar.Gäller({x, 1}, {y, 1})) << vem;
                RadernaÄrLinjen(u.Lösningstext, k, m, vem);
                break;
            }
            case 52: case 53: {
                const QString a = typ == 52 ? fenh.value(0) : fenh.value(0);
                const QString b = typ == 52 ? fenh.value(1) : Fånga(u.Svarstext, "lutningen Ó(.*)Ò\\.#").value(1);
                // A unit may end with the sentence's full stop, which is cut before reading.
                // Perpendicular slopes multiply to -1, tested as numerator = -denominator, so
                // -10/10 would do as well.
                const Bråktal p = Gånger(Läs(a.chopped(a.endsWith(u'.') ? 1 : 0)), Läs(b.chopped(b.endsWith(u'.') ? 1 : 0)));
                EXPECT_EQ(p.t, -p.n) << vem;
                break;
            }
            case 54: {
                // The last character of the unit is cut off before it is read as an equation.
                const auto [k, m] = KM(Ekv(fenh.value(0).chopped(1)));
                const Bråktal p = Gånger(k, Läs(Fånga(u.Svarstext, "lutningen Ó(.*)Ò\\.#").value(1)));
                EXPECT_EQ(p.t, -p.n) << vem;
                break;
            }
            case 55: case 56: {
                const auto [k, m] = KM(Ekv(fenh.value(0)));
                const auto p = Punkter(u.Uppgiftstext);
                ASSERT_EQ(p.size(), 1u) << vem;
                const QStringList s = Enheter(u.Svarstext);
                const auto svar = Ekv(s.value(0));
                const auto [k2, m2] = KM(svar);
                const Bråktal prod = Gånger(k, k2);
                EXPECT_EQ(prod.t, -prod.n) << vem;
                EXPECT_TRUE(svar.Gäller({p[0].first, 1}, {p[0].second, 1})) << vem;
                if (typ == 56) {
                    // Whole coprime coefficients, a positive x coefficient in bold,
                    // the bracket form the same times -1.
                    const QStringList c = Fånga(s.value(0), "Ó(\\d*)x ([+-]) (\\d*)y(?: ([+-]) (\\d+))? = 0Ò");
                    const long long a = c.value(1).isEmpty() ? 1 : H(c.value(1));
                    const long long b = (c.value(2) == QStringLiteral("-") ? -1 : 1) * H(c.value(3));
                    const long long cc = (c.value(4) == QStringLiteral("-") ? -1 : 1) * H(c.value(5));
                    // Signs do not matter to gcd: 7, -3 and 5 give 1, while 14, -6 and 10 would
                    // give 2 and fail.
                    EXPECT_EQ(std::gcd(std::gcd(a, b), cc), 1) << vem;
                    // The second unit stands in round brackets, which are removed here.
                    const auto motsatt = Ekv(s.value(1).mid(1).chopped(1));
                    // Three points not on one line determine a linear expression, so opposite
                    // differences at all of them mean that both coefficients and the constant have
                    // changed sign.
                    for (const auto& [x, y] : std::vector<std::pair<long long, long long>>{{0, 0}, {1, 0}, {0, 1}}) {
                        const auto d1 = svar.Skillnad({x, 1}, {y, 1}), d2 = motsatt.Skillnad({x, 1}, {y, 1});
                        EXPECT_TRUE(Lika(*d1, Gånger(*d2, {-1, 1}))) << vem;
                    }
                    // The solution of type 56 also shows the given line, which would fail against
                    // the answer's k2 and m2. Just the part from the point-slope step up to "Svar"
                    // is therefore checked.
                    const QString l = u.Lösningstext.mid(u.Lösningstext.indexOf(QStringLiteral("Enpunktsformeln ger")));
                    RadernaÄrLinjen(l.left(l.indexOf(QStringLiteral("Svar"))), k2, m2, vem);
                } else {
                    RadernaÄrLinjen(u.Lösningstext, k2, m2, vem);
                }
                break;
            }
            default: break;
            }
        }
    }
}

}  // namespace zok::test
