// The answers of topic 10 checked independently of the generator: the
// question's equation read back exactly, every root of the short answer put
// into it, no real root missing, and the worked rows that are equations
// holding at the roots.

#include "andragrad_fixtur.h"

#include "core/taltext.h"

#include <QRegularExpression>

#include <cmath>
#include <random>

namespace zok::test {

namespace {

constexpr int kFrön = 150;

// The letter of the unknown: the first of x, y, z in the question's equation.
QChar Obekant(const QString& ekvation) {
    for (QChar c : ekvation)
        if (c == u'x' || c == u'y' || c == u'z') return c;
    return u'x';
}

// The question's equation: the first row of the question with "=" that reads.
std::optional<std::pair<Andragradare, QChar>> FrågansEkvation(const QString& fråga) {
    for (const QString& rad : fråga.split(u'\n')) {
        if (!rad.contains(u'=')) continue;
        const QChar L = Obekant(rad);
        if (auto e = LäsEkvation(rad, L)) return std::make_pair(*e, L);
    }
    return std::nullopt;
}

bool ÄrKvadrat(Bråktal v, long long& rot) {
    if (v.t < 0) return false;
    const auto kv = [](long long n, long long& r) {
        r = std::llround(std::sqrt(static_cast<double>(n)));
        return r * r == n;
    };
    long long rt = 0, rn = 0;
    if (!kv(v.t, rt) || !kv(v.n, rn)) return false;
    rot = rt;   // only used for whole squares
    return true;
}

// The number of different real roots of a·x² + b·x + c = 0 (a or b not 0).
int AntalReellaRötter(const Andragradare& e) {
    const Bråktal noll{0, 1};
    if (e.a == noll) return e.b == noll ? 0 : 1;
    const Bråktal D = e.b * e.b + -(Bråktal{4, 1} * e.a * e.c);
    if (D == noll) return 1;
    return D.t * D.n > 0 ? 2 : 0;
}

void KontrolleraRötter(int typ, int frö, const Uppgiftsplats& p) {
    const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö);
    const auto fe = FrågansEkvation(p.Uppgiftstext);
    ASSERT_TRUE(fe) << vem << ": frågans ekvation oläslig i «" << p.Uppgiftstext.toStdString() << "»";
    const auto& [e, L] = *fe;
    const Svarsrötter r = LäsSvarsrötter(p.Svarstext);
    const Bråktal noll{0, 1};
    const int väntade = AntalReellaRötter(e);
    if (r.ingenLösning) {
        EXPECT_EQ(väntade, 0) << vem << ": svaret säger ingen lösning";
        return;
    }
    if (r.plusMinusRot) {
        // ±√p are the roots exactly when b = 0 and c = -a·p, p not a square.
        const long long q = *r.plusMinusRot;
        EXPECT_TRUE(e.b == noll && e.c == -(e.a * Bråktal{q, 1})) << vem;
        long long rot = 0;
        EXPECT_FALSE(ÄrKvadrat({q, 1}, rot)) << vem << ": roten ur " << q << " är hel";
        ASSERT_TRUE(r.närmevärde) << vem;
        EXPECT_NEAR(*r.närmevärde, std::sqrt(static_cast<double>(q)), 0.0005 + 1e-12) << vem;
        EXPECT_EQ(väntade, 2) << vem;
        return;
    }
    ASSERT_FALSE(r.rationella.empty()) << vem << ": inga rötter i «" << p.Svarstext.toStdString() << "»";
    for (const Bråktal& x : r.rationella)
        EXPECT_EQ(e.Värde(x), noll) << vem << ": roten " << x << " uppfyller inte frågans ekvation";
    EXPECT_EQ(static_cast<int>(r.rationella.size()), väntade) << vem << ": en reell rot saknas eller är för mycket";
    for (const auto& [rot, decimal] : r.decimalform) EXPECT_EQ(rot, decimal) << vem << ": decimalformen";

    // 17-28: every worked row that reads as an equation holds at a root,
    // and one of degree two at every root.
    if (typ < 17 || typ > 28) return;
    int lästa = 0;
    for (const QString& rad : p.Lösningstext.split(u'\n')) {
        static const QRegularExpression enhet(QStringLiteral("#([^#]*)#"));
        QStringList delar;
        for (auto it = enhet.globalMatch(rad); it.hasNext();) delar << it.next().captured(1);
        if (delar.isEmpty()) delar << rad;
        for (const QString& del : delar) {
            if (!del.contains(u'=') || del.contains(QStringLiteral("Svar"))) continue;
            const auto re = LäsEkvation(del, L);
            if (!re) continue;
            ++lästa;
            int håller = 0;
            for (const Bråktal& x : r.rationella) håller += re->Värde(x) == noll;
            EXPECT_GE(håller, 1) << vem << ": raden «" << del.toStdString() << "» håller inte vid någon rot";
            if (!(re->a == noll)) { EXPECT_EQ(håller, static_cast<int>(r.rationella.size())) << vem << ": «" << del.toStdString() << "»"; }
        }
    }
    EXPECT_GE(lästa, 3) << vem << ": för få lästa lösningsrader";
}

}  // namespace

TEST_F(EkvationerAndraGraden, RötternaUppfyllerFrågansEkvation) {
    for (int typ : {3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 31, 32, 33, 35, 36, 37})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            KontrolleraRötter(typ, frö, p);
            if (HasFatalFailure()) return;
        }
}

TEST_F(EkvationerAndraGraden, KvadraternaOchProdukten) {
    for (int frö = 1; frö <= 40; ++frö) {
        const auto d = Fånga(GenereraMedFrö(1, frö).Uppgiftstext, "#(\\d) · \\d# och beräkna #\\(-(\\d)\\) · \\(-\\d\\)#");
        EXPECT_EQ(d[1], d[2]);
        EXPECT_EQ(H(Fånga(Plats(1).Svarstext, "svaret Ó(\\d+)Ò")[1]), H(d[1]) * H(d[1]));
        const auto k = H(Fånga(GenereraMedFrö(2, frö).Uppgiftstext, "svaret (\\d+)\\?")[1]);
        const auto h = H(Fånga(Plats(1).Svarstext, "#Ó(\\d) · \\d")[1]);
        EXPECT_EQ(h * h, k);
        EXPECT_TRUE(Fånga(GenereraMedFrö(11, frö).Uppgiftstext, "#([0-9 ·]+)#")[1].contains(QStringLiteral(" 0")) ||
                    Plats(1).Uppgiftstext.contains(QStringLiteral("#0 ·")));
    }
}

// 22 and 23: the binomial of the answer squared is the expression.
TEST_F(EkvationerAndraGraden, BinometIKvadratGerUttrycket) {
    std::mt19937 slump(7);
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(22, frö);
        QString E = p.Uppgiftstext.split(u'\n').at(1);
        E.replace(QStringLiteral("²"), QStringLiteral("^2»"));
        const QString T = Fånga(p.Svarstext, "Binomet är #Ó([^Ò]+)Ò")[1];
        EXPECT_TRUE(JämförUttryck(Txt("(", T, ")^2»"), E, slump)) << E.toStdString();

        const Uppgiftsplats& q = GenereraMedFrö(23, frö);
        const QString uttryck = Fånga(q.Uppgiftstext, "#([^#]*\\?)#")[1];
        const QString tal = Fånga(q.Svarstext, "talet Ó(\\d+)Ò")[1];
        const QString binom = Fånga(q.Svarstext, "Binomet blir #Ó([^Ò]+)Ò")[1];
        QString med = uttryck;
        med.replace(u'?', tal).replace(QStringLiteral("²"), QStringLiteral("^2»"));
        EXPECT_TRUE(JämförUttryck(Txt("(", binom, ")^2»"), med, slump)) << med.toStdString();
    }
}

// 29 and 30: the answer's p and q are those of the normal form.
TEST_F(EkvationerAndraGraden, POchQAvNormalformen) {
    for (int typ : {29, 30})
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            QString rad;
            for (const QString& r : p.Uppgiftstext.split(u'\n'))
                if (r.contains(u'=') && !r.contains(QStringLiteral("px"))) rad = r;
            const auto e = LäsEkvation(rad, Obekant(rad));
            ASSERT_TRUE(e) << rad.toStdString();
            const QStringList pq = typ == 29 ? Fånga(p.Svarstext, "ÓpÒ skall bytas mot Ó(-?\\d+)Ò.*ÓqÒ skall bytas mot Ó(-?\\d+)Ò")
                                             : Fånga(p.Svarstext, "p = (-?\\d+)#.*q = (-?\\d+)Ò");
            EXPECT_EQ((Bråktal{H(pq[1]), 1}), e->b / e->a) << typ << " " << rad.toStdString();
            EXPECT_EQ((Bråktal{H(pq[2]), 1}), e->c / e->a) << typ << " " << rad.toStdString();
        }
}

}  // namespace zok::test
