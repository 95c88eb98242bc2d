// The trigonometry topic: routing, the worked cases, and answer checks that
// read the numbers back from the question, the rows and the figure string:
// ratios of shown decimals are rounded exactly (whole numbers and powers of
// ten), trigonometric values only within half a unit of their last digit.

#include "../konformitet.h"
#include "../figurmomentfixtur.h"

#include "topics/trigonometri/trigonometri.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zok::test::trigonometri {
namespace {

constexpr int kMoment = 62;
constexpr double kGrad = std::numbers::pi / 180.0;

// A decimal "12,345" as an exact fraction m / 10^d.
struct Dec {
    long long m = 0;
    long long skala = 1;
    double v() const { return static_cast<double>(m) / static_cast<double>(skala); }
};
Dec LäsDec(const QString& s) {
    Dec d;
    const QStringList delar = s.trimmed().split(QLatin1Char(','));
    QString siffror = delar[0];
    if (delar.size() > 1) {
        siffror += delar[1];
        for (int i = 0; i < delar[1].size(); ++i) d.skala *= 10;
    }
    d.m = siffror.toLongLong();
    return d;
}

// An irrational x (no half to meet) to three significant figures.
double TreGällande(double x) {
    const double steg = std::pow(10.0, std::floor(std::log10(x)) - 2);
    return std::floor(x / steg + 0.5) * steg;
}

// A shown value lies within half a unit of its last digit of x (and the
// single precision the values are held in).
void InomSista(const QString& text, double x, const char* vad) {
    const Dec d = LäsDec(text);
    EXPECT_LE(std::fabs(d.v() - x), 0.5 / static_cast<double>(d.skala) + 1e-7 * std::fabs(x) + 1e-9) << vad << " " << text.toStdString()
                                                                             << " mot " << x;
}

// A shown sine, cosine or tangent is x rounded at its last digit: no more
// than half a unit away, with nothing for single precision (the ratios are
// irrational, so no half is ever met).
void AvrundadVid(const QString& text, double x, const char* vad) {
    const Dec d = LäsDec(text);
    EXPECT_LE(std::fabs(d.v() - x), 0.5 / static_cast<double>(d.skala) * (1 + 1e-9)) << vad << " " << text.toStdString()
                                                                                      << " mot " << x;
}

class Trigonometri : public Figurmomentfixtur {
protected:
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    void Rita(int typ, const char* bild, const QString& data, float bredd = 4500) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, bredd);
    }
    QStringList Fält(const Uppgiftsplats& p) const { return p.FigurParameter.split(QChar(0xA3)); }
};

TEST_F(Trigonometri, RutterOchHuvud) {
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (int nr : {0, 26}) {
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
    const QString data = QString::fromUtf8("14£7£7,1414£20£10£17,3205£0,7");
    Rita(1, "s", data);
    EXPECT_TRUE(yta.Logg().empty());
    Rita(1, "F", data);
    EXPECT_FALSE(yta.Logg().empty());
    for (const char* b : {"f ", "ff"}) {
        Rita(2, b, data);
        EXPECT_TRUE(yta.Logg().empty()) << b;
    }
    Rita(22, "s", QString::fromUtf8("48£35£25£30£ cm£137"));
    EXPECT_TRUE(yta.Logg().empty());
    // 7 and 14 generate again for every figure letter.
    for (int nr : {7, 14}) {
        Plats(1).Uppgiftstext.clear();
        Rita(nr, "s", {});
        EXPECT_FALSE(Plats(1).Uppgiftstext.isEmpty()) << nr;
    }
    // A header-only pass writes the four header fields and draws nothing.
    Plats(1) = Uppgiftsplats{};
    Generera(25, {Drag(6, 4, 9), Drag(50, 25, 60)});
    KörUppgift(kMoment, 25, 1, true);
    EXPECT_EQ(Plats(1).UppgiftVersion, 99);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Transversalfiguren testas  "));
    EXPECT_NEAR(frmTrigonometri::SinusG(30), 0.5, 1e-15);
    EXPECT_EQ(frmTrigonometri::SinusG(270), -1.0);
    // sin 37° is 0,6018150232: five figures 0,60182 (single precision,
    // 0,60181499, gives 0,60181).
    EXPECT_EQ(TillGällande(frmTrigonometri::SinusG(37), 5), QStringLiteral("0,60182"));
}

TEST_F(Trigonometri, UpptäcktaKvoter) {
    // v 30, k 0,7, H 20.
    const auto& p = Generera(1, {Drag(30, 15, 60), Drag(70, 60, 80), Drag(20, 19, 60)});
    const QStringList f = Fält(p);
    ASSERT_EQ(f.size(), 7);
    EXPECT_EQ(f[0], "14");
    EXPECT_EQ(f[1], "7");
    EXPECT_EQ(f[4], "10");
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("cirka Ó0,500Ò"))) << p.Svarstext.toStdString();
    // Both quotients of every draw come near the shown answer.
    for (int typ : {1, 3, 5})
        for (int frö = 1; frö <= 60; ++frö) {
            const auto& q = MedFrö(typ, frö);
            const QStringList g = Fält(q);
            const double hp = LäsDec(g[0]).v(), ap = LäsDec(g[1]).v(), bp = LäsDec(g[2]).v(), H = LäsDec(g[3]).v(),
                         a = LäsDec(g[4]).v(), b = LäsDec(g[5]).v();
            const double stor = typ == 1 ? a / H : typ == 3 ? b / H : a / b;
            const double liten = typ == 1 ? ap / hp : typ == 3 ? bp / hp : ap / bp;
            const QString Q = Fånga(q.Svarstext, "cirka Ó([\\d,]+)Ò")[1];
            InomSista(Q, stor, "stora kvoten");
            EXPECT_NEAR(liten, stor, 0.002);
            EXPECT_NEAR(ap * ap + bp * bp, hp * hp, 0.01 * hp);
        }
}

TEST_F(Trigonometri, Nr25fEtiketter) {
    Rita(25, "f", QString::fromUtf8("0,6£5"));
    QStringList t;
    for (const QString& s : yta.Texter()) t << s.trimmed();
    for (const char* s : {"4,00", "5,00", "3,00", "0,60", "0,80", "1", "Enhet dm"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " i " << t.join(QLatin1Char('|')).toStdString();
}

// 2, 4, 6: the ratio of the two shown sides, rounded exactly.
TEST_F(Trigonometri, KvotenAvVisadeSidor) {
    for (int typ : {2, 4, 6})
        for (int frö = 1; frö <= 150; ++frö) {
            const auto& p = MedFrö(typ, frö);
            const QStringList f = Fält(p);
            ASSERT_EQ(f.size(), 5);
            const double BC = LäsDec(f[0]).v(), AB = LäsDec(f[1]).v();
            InomSista(f[2], std::sqrt(BC * BC - AB * AB), "AC");
            EXPECT_GT(BC - AB, 1 - 1e-6);
            const int val = f[3].toInt();
            const auto m = Fånga(p.Lösningstext, "= ß([\\d,]+)÷([\\d,]+)¶ Ã ([\\d,]+)# ");
            const auto svar = Fånga(p.Svarstext, "ungefär Ó([\\d,]+)Ò");
            EXPECT_EQ(m[3], svar[1]);
            // v at B (opposite AC) or at C (opposite AB); f holds BC, AB, AC.
            const bool vidB = typ == 6 ? val == 2 : val == 1;
            const int iMot = vidB ? 2 : 1, iNär = vidB ? 1 : 2;
            const int iT = typ == 4 ? iNär : iMot;
            const int iN = typ == 6 ? iNär : 0;
            const Dec T = LäsDec(m[1]), N = LäsDec(m[2]);
            InomSista(m[1], LäsDec(f[iT]).v(), "täljare");
            InomSista(m[2], LäsDec(f[iN]).v(), "nämnare");
            const long long t = static_cast<long long>(T.m) * N.skala, n = static_cast<long long>(N.m) * T.skala;
            if (typ == 6) {
                EXPECT_EQ(m[3], KvotGällande(t, n, 3)) << p.Lösningstext.toStdString();
            } else
                EXPECT_EQ(LäsDec(m[3]).m, static_cast<long long>((2 * t * 1000 + n) / (2 * n)))
                    << p.Lösningstext.toStdString();
        }
}

TEST_F(Trigonometri, VärdenUrMiniräknaren) {
    for (int frö = 1; frö <= 80; ++frö) {
        const auto& p = MedFrö(7, frö);
        const int v = Fånga(p.Uppgiftstext, "vinkeln (\\d+)° ")[1].toInt();
        const auto s = Fånga(p.Svarstext, "sin \\d+° är cirka Ó([\\d,]+)Ò.*cos \\d+° är cirka Ó([\\d,]+)Ò.*"
                                          "tan \\d+° är cirka Ó([\\d,]+)Ò");
        AvrundadVid(s[1], std::sin(v * kGrad), "sin");
        AvrundadVid(s[2], std::cos(v * kGrad), "cos");
        AvrundadVid(s[3], std::tan(v * kGrad), "tan");
        const auto& q = MedFrö(14, frö);
        const auto t = Fånga(q.Uppgiftstext, "sin v1 = ([\\d,]+)#.*cos v2 = ([\\d,]+)#.*tan v3 = ([\\d,]+)#");
        const auto a = Fånga(q.Svarstext, "v1 är ungefär Ó(\\d+)°.*v2 är ungefär Ó(\\d+)°.*v3 är ungefär Ó(\\d+)°");
        EXPECT_EQ(std::lround(std::asin(LäsDec(t[1]).v()) / kGrad), a[1].toInt()) << t[1].toStdString();
        EXPECT_EQ(std::lround(std::acos(LäsDec(t[2]).v()) / kGrad), a[2].toInt()) << t[2].toStdString();
        EXPECT_EQ(std::lround(std::atan(LäsDec(t[3]).v()) / kGrad), a[3].toInt()) << t[3].toStdString();
    }
}

// 8-13: the rows read back against the figure string; the answer from the
// shown numbers.
TEST_F(Trigonometri, SidorFrånVinkel) {
    // h 20, α 35, cm, orientation 1.
    const auto& p = Generera(8, {Drag(20, 8, 30), Drag(35, 25, 65), Drag(1, 1, 3), Drag(1, 1, 2),
                                 Drag(120, 120, 122)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("20£11,47153£16,38304£ cm£1£35"));
    for (int typ = 8; typ <= 13; ++typ)
        for (int frö = 1; frö <= 100; ++frö) {
            const auto& q = MedFrö(typ, frö);
            const QStringList f = Fält(q);
            ASSERT_EQ(f.size(), typ >= 11 ? 7 : 6);
            const int h = f[0].toInt(), α = f[5].toInt(), β = 90 - α;
            const double P = LäsDec(f[1]).v(), Q = LäsDec(f[2]).v();
            EXPECT_NEAR(P, h * std::sin(α * kGrad), 1e-4);
            EXPECT_NEAR(Q, h * std::cos(α * kGrad), 1e-4);
            const QString A = Fånga(q.Svarstext, "ungefär #?Ó?#? ?([\\d,]+) ")[1];
            if (typ <= 9) {
                InomSista(A, h * (typ == 8 ? std::cos(α * kGrad) : std::sin(α * kGrad)), "A");
                continue;
            }
            const char* mönster = typ == 10 ? "Ã ([\\d,]+) · ([\\d,]+)# " : "Ã ß([\\d,]+)÷([\\d,]+)¶# ";
            const auto r = Fånga(q.Lösningstext, mönster);
            const Dec G = LäsDec(r[1]), T = LäsDec(r[2]);
            const double t = typ <= 11 ? std::tan(β * kGrad) : typ == 12 ? std::sin(β * kGrad) : std::cos(β * kGrad);
            AvrundadVid(r[2], t, "T");
            InomSista(r[1], typ == 10 ? P : Q, "G");
            if (typ == 11) {
                // The shown leg over tan β itself, not over the rounded T;
                // over tan 45° = 1 exactly, a half rounds up.
                if (β == 45) {
                    EXPECT_EQ(A, KvotGällande(G.m, G.skala, 3)) << frö;
                } else {
                    EXPECT_NEAR(LäsDec(A).v(), TreGällande(G.v() / std::tan(β * kGrad)), 1e-9)
                        << frö << " " << q.Lösningstext.toStdString();
                }
                continue;
            }
            const long long a = static_cast<long long>(G.m) * (typ == 10 ? T.m : T.skala);
            const long long b = static_cast<long long>(G.skala) * (typ == 10 ? T.skala : T.m);
            EXPECT_EQ(A, KvotGällande(a, b, 3)) << q.Lösningstext.toStdString();
        }
}

// Type 11 seeds whose answer over the four-figure tangent was a unit off in
// its third figure (19,42 / tan 46° = 18,754 answered 18,7).
TEST_F(Trigonometri, NärliggandeKatetUrVinkelnsTangens) {
    for (int frö : {22, 50, 80}) {
        const auto& q = MedFrö(11, frö);
        const auto r = Fånga(q.Lösningstext, "#tan (\\d+)° = ß([\\d,]+)÷");
        const double x = LäsDec(r[2]).v() / std::tan(r[1].toInt() * kGrad);
        const QString A = Fånga(q.Svarstext, "ungefär #Ó([\\d,]+) ")[1];
        EXPECT_NEAR(LäsDec(A).v(), TreGällande(x), 1e-9) << frö << " " << x;
    }
}

// 15-17: the whole-degree inverse of the shown quotient is the answer.
TEST_F(Trigonometri, VinkelFrånTvåSidor) {
    // 16 with v 40 and AB 2,50; 17 the same.
    const auto& p = Generera(16, {Drag(40, 25, 65), Drag(250, 100, 999), Drag(1, 1, 3), Drag(30, 25, 335)});
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("cos v = ß2,50÷3,26¶ "))) << p.Lösningstext.toStdString();
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("cos v Ã 0,767"))) << p.Lösningstext.toStdString();
    const auto& q = Generera(17, {Drag(40, 25, 65), Drag(250, 100, 999), Drag(1, 1, 3), Drag(30, 25, 335)});
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8("tan v = ß2,10÷2,50¶ "))) << q.Lösningstext.toStdString();
    EXPECT_TRUE(q.Lösningstext.contains(QString::fromUtf8("tan v Ã 0,840")));
    for (int typ : {15, 16, 17})
        for (int frö = 1; frö <= 300; ++frö) {
            const auto& r = MedFrö(typ, frö);
            const auto m = Fånga(r.Lösningstext, "v = ß([\\d,]+)÷([\\d,]+)¶ .*v Ã ([\\d,]+)\\s.*v Ã (\\d+)° ");
            const double k = LäsDec(m[1]).v() / LäsDec(m[2]).v();
            const double v = (typ == 15 ? std::asin(k) : typ == 16 ? std::acos(k) : std::atan(k)) / kGrad;
            EXPECT_EQ(std::lround(v), m[4].toInt()) << r.Lösningstext.toStdString();
            InomSista(m[3], k, "kvot");
            EXPECT_TRUE(r.Svarstext.contains(Txt("ungefär Ó", m[4], "°")));
        }
}

// 18, 19: h = s2 · sin v to tenths, v from the three sides.
TEST_F(Trigonometri, Höjder) {
    const auto& p = Generera(19, {Drag(70, 30, 70), Drag(130, 100, 130), Drag(40, 25, 40), Drag(1, 1, 3)});
    EXPECT_TRUE(p.FigurParameter.startsWith(QString::fromUtf8("70£309£259£"))) << p.FigurParameter.toStdString();
    for (int typ : {18, 19})
        for (int frö = 1; frö <= 100; ++frö) {
            const auto& q = MedFrö(typ, frö);
            const QStringList f = Fält(q);
            const double s1 = f[0].toInt(), s2 = f[1].toInt(), s3 = f[2].toInt();
            const int v = f[3].toInt();
            EXPECT_EQ(std::lround(std::acos((s1 * s1 + s2 * s2 - s3 * s3) / (2 * s1 * s2)) / kGrad), v);
            // The angle at B: acute in 18, obtuse in 19.
            EXPECT_EQ(s1 * s1 + s3 * s3 < s2 * s2, typ == 19);
            const QString H = Fånga(q.Svarstext, "ungefär Ó#?([\\d,]+) ")[1];
            InomSista(H, s2 * std::sin(v * kGrad), "h");
            AvrundadVid(Fånga(q.Lösningstext, "h Ã \\d+ · ([\\d,]+)# ")[1], std::sin(v * kGrad), "sin");
            EXPECT_EQ(q.FigurParameterSvar, q.FigurParameter);
        }
}

// 20, 22, 23: areas and the angle from the area.
TEST_F(Trigonometri, Areor) {
    // s1 30 with s2 20, s3 16 (the sum just 1,2 s1) is drawn again.
    const auto& p = Generera(20, {Drag(30, 30, 80), Drag(20, 15, 28), Drag(16, 10, 26), Drag(25, 15, 28),
                                  Drag(20, 12, 32), Drag(1, 1, 3)});
    EXPECT_TRUE(p.FigurParameter.startsWith(QString::fromUtf8("30£25£20£"))) << p.FigurParameter.toStdString();
    // 48, 35, 25 give v 30; 40, 30, 24 (the difference just 0,15 s1) is drawn again.
    EXPECT_EQ(Generera(20, {Drag(48, 30, 80), Drag(35, 24, 46), Drag(25, 18, 46), Drag(1, 1, 3)}).FigurParameter,
              QString::fromUtf8("48£35£25£30£ cm"));
    EXPECT_EQ(Generera(20, {Drag(40, 30, 80), Drag(30, 20, 38), Drag(24, 15, 39), Drag(30, 20, 38),
                            Drag(20, 15, 39), Drag(2, 1, 3)})
                  .FigurParameter,
              QString::fromUtf8("40£30£20£29£ dm"));
    for (int frö = 1; frö <= 100; ++frö) {
        {
            const auto& q = MedFrö(20, frö);
            const QStringList f = Fält(q);
            const double s1 = f[0].toInt(), s2 = f[1].toInt();
            const int v = f[3].toInt();
            const QString A = Fånga(q.Svarstext, "ungefär Ó([\\d,]+) ")[1];
            const double exakt = s1 * s2 * std::sin(v * kGrad) / 2;
            // Three significant digits of the area from h to four: within half
            // a unit of the last digit and the height's rounding (s1 · 0,005 / 2).
            const double enhet = std::pow(10.0, std::floor(std::log10(LäsDec(A).v())) - 2);
            EXPECT_LE(std::fabs(LäsDec(A).v() - exakt), enhet / 2 + s1 * 0.0025 + 1e-9)
                << A.toStdString() << " mot " << exakt;
        }
        {
            const auto& q = MedFrö(22, frö);
            const auto r = Fånga(q.Lösningstext, "A Ã ß([\\d,]+)·([\\d,]+)·([\\d,]+)÷2¶");
            const Dec a = LäsDec(r[1]), b = LäsDec(r[2]), s = LäsDec(r[3]);
            const QStringList f = Fält(q);
            AvrundadVid(r[3], std::sin(f[3].toInt() * kGrad), "sin");
            const QString A = Fånga(q.Svarstext, "ungefär #Ó ([\\d,]+) ")[1];
            const long long t = static_cast<long long>(a.m) * b.m * s.m;
            EXPECT_EQ(A, KvotGällande(t, static_cast<long long>(2) * a.skala * b.skala * s.skala, 3));
        }
        {
            const auto& q = MedFrö(23, frö);
            const QString W = Fånga(q.Uppgiftstext, "ungefär ([\\d,]+) ")[1];
            const auto r = Fånga(q.Lösningstext, "Ã ß([\\d,]+)·([\\d,]+)· sin v");
            const double k = 2 * LäsDec(W).v() / (LäsDec(r[1]).v() * LäsDec(r[2]).v());
            const QString v = Fånga(q.Svarstext, "ungefär #Ó ([\\d,]+)°")[1];
            InomSista(v, std::asin(k) / kGrad, "v");
            EXPECT_TRUE(q.Lösningstext.contains(Txt("v Ã ", v, "° ")));
        }
    }
}

// The figures read back from the recording surface: the drawn triangle's
// sides have the ratios of the figure string, and every figure keeps its
// ink in its square and the position where it began; drawing a string
// twice gives the same recording.
TEST_F(Trigonometri, FigurerPåYtan) {
    for (int typ = 1; typ <= 25; ++typ) {
        if (typ == 7 || typ == 14 || typ == 24) continue;
        const auto& p = MedFrö(typ, 7 + typ);
        const QString data = p.FigurParameter;
        Rita(typ, "f", data);
        const auto första = yta.Logg();
        ASSERT_FALSE(första.empty()) << typ;
        EXPECT_FLOAT_EQ(yta.CurrentX(), 0) << typ;
        EXPECT_FLOAT_EQ(yta.CurrentY(), 0) << typ;
        Rita(typ, "f", data);
        ASSERT_EQ(yta.Logg().size(), första.size()) << typ;
        for (std::size_t i = 0; i < första.size(); ++i) {
            EXPECT_EQ(yta.Logg()[i].x1, första[i].x1);
            EXPECT_EQ(yta.Logg()[i].text, första[i].text);
        }
        const auto fel = FigurbläckFel(första, 0, 0, 4500);
        EXPECT_FALSE(fel.has_value()) << typ << ": " << fel.value_or("");
    }
}

// 2, 4, 6, 15-17: the three longest lines drawn are the sides, in the
// ratios of the string's BC, AB and AC; the right-angle mark stands at the
// corner where the two legs meet, beside the label A.
TEST_F(Trigonometri, RätvinkligaTriangelnsSidor) {
    for (int typ : {2, 4, 6, 15, 16, 17})
        for (int frö = 1; frö <= 20; ++frö) {
            const auto& p = MedFrö(typ, frö);
            const QStringList f = Fält(p);
            Rita(typ, "f", p.FigurParameter);
            std::vector<Ritning> linjer;
            for (const auto& r : yta.Logg())
                if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) linjer.push_back(r);
            const auto längd = [](const Ritning& r) { return std::hypot(r.x2 - r.x1, r.y2 - r.y1); };
            std::sort(linjer.begin(), linjer.end(),
                      [&](const Ritning& a, const Ritning& b) { return längd(a) > längd(b); });
            ASSERT_GE(linjer.size(), 3u);
            const double hyp = längd(linjer[0]), k1 = längd(linjer[1]), k2 = längd(linjer[2]);
            const double BC = LäsDec(f[0]).v(), AB = LäsDec(f[1]).v(), AC = LäsDec(f[2]).v();
            const double stor = std::max(AB, AC), liten = std::min(AB, AC);
            EXPECT_NEAR(k1 / hyp, stor / BC, 0.01) << typ << " " << p.FigurParameter.toStdString();
            EXPECT_NEAR(k2 / hyp, liten / BC, 0.01) << typ;
            // The corner of the two legs and the label A beside it.
            double hx = 0, hy = 0, bäst = 1e9;
            for (double x1 : {linjer[1].x1, linjer[1].x2})
                for (double y1 : {linjer[1].y1, linjer[1].y2})
                    for (const auto& [x2, y2] : {std::pair{linjer[2].x1, linjer[2].y1}, std::pair{linjer[2].x2, linjer[2].y2}})
                        if (std::hypot(x1 - x2, y1 - y2) < bäst) bäst = std::hypot(x1 - x2, y1 - y2), hx = x2, hy = y2;
            EXPECT_LT(bäst, 2);
            double närmast = 1e9;
            QString etikett;
            for (const auto& r : yta.Logg())
                if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty() && r.text.trimmed().size() == 1 &&
                    std::hypot(r.x1 - hx, r.y1 - hy) < närmast)
                    närmast = std::hypot(r.x1 - hx, r.y1 - hy), etikett = r.text.trimmed();
            EXPECT_EQ(etikett, QStringLiteral("A")) << typ << " " << frö;
            int märken = 0;   // short lines of the right-angle mark near the corner
            for (const auto& r : linjer)
                if (längd(r) < 450 && std::hypot(r.x1 - hx, r.y1 - hy) < 450 && std::hypot(r.x2 - hx, r.y2 - hy) < 450)
                    ++märken;
            EXPECT_GE(märken, 2) << typ << " " << frö;
        }
}

}  // namespace
}  // namespace zok::test::trigonometri
