// The clock topic: the spoken time of every clock exercise against the
// test's own table of Swedish readings, the conversions recomputed from the
// numbers of the question, the worked cases, the routing of figure requests
// and the clock figures on the recording surface.

#include "../figurmomentfixtur.h"

#include "topics/klockan/klockan.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace zok::test {
namespace {

constexpr int kMoment = 39;

// ---- the test's own Swedish clock readings ---------------------------------

const char* const kEntalEn[] = {"", "en", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio", "tio", "elva",
                                "tolv", "tretton", "fjorton", "femton", "sexton", "sjutton", "arton", "nitton"};
const char* const kTimmar[] = {"tolv", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio", "tio", "elva",
                               "tolv"};

QString Minuttal(int k) {   // "en" form, 1..59
    if (k < 20) return QString::fromUtf8(kEntalEn[k]);
    const char* const tiotal[] = {"", "", "tjugo", "trettio", "fyrtio", "femtio"};
    return QString::fromUtf8(tiotal[k / 10]) + QString::fromUtf8(kEntalEn[k % 10]);
}
QString Minuter(int k) { return Minuttal(k) + (k == 1 ? QStringLiteral(" minut") : QStringLiteral(" minuter")); }

// The reading of timme 0..11 and minut, with or without the second reading.
QString Läsning(int timme, int minut, bool andra) {
    const QString H = QString::fromUtf8(kTimmar[timme]), N = QString::fromUtf8(kTimmar[timme + 1]);
    if (minut == 0) return H;
    if (minut == 15) return "kvart över " + H;
    if (minut <= 20) return Minuter(minut) + " över " + H;
    if (minut < 30) return Minuter(30 - minut) + " i halv " + N + (andra ? " (" + Minuter(minut) + " över " + H + ")" : "");
    if (minut == 30) return "halv " + N;
    if (minut < 40)
        return Minuter(minut - 30) + " över halv " + N + (andra ? " (" + Minuttal(60 - minut) + " minuter i " + N + ")" : "");
    if (minut == 45) return "kvart i " + N;
    return Minuter(60 - minut) + " i " + N;
}
QString Dagsdel(int timme) {
    if (timme <= 5) return QStringLiteral("på natten");
    if (timme <= 7) return QStringLiteral("på morgonen");
    if (timme <= 10) return QStringLiteral("på förmiddagen");
    if (timme <= 14) return QStringLiteral("på dagen");
    if (timme <= 17) return QStringLiteral("på eftermiddagen");
    return QStringLiteral("på kvällen");
}
QString Enkla(QString s) { return s.simplified(); }

TEST(KlockansLäsningar, TestetsEgenTabell) {
    EXPECT_EQ(Läsning(3, 25, true), QString::fromUtf8("fem minuter i halv fyra (tjugofem minuter över tre)"));
    EXPECT_EQ(Läsning(11, 45, true), QString::fromUtf8("kvart i tolv"));
}

class Klockan : public Figurmomentfixtur {
protected:
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    void Rita(int typ, const char* bild, const QString& data, float bredd = 4500, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, bredd);
    }
};

// The minute rule of each level, and the spoken time against the figure
// string: analogue 0-11, digital 0-23 with the part of the day.
TEST_F(Klockan, TaladTidMotFigursträngen) {
    for (int typ = 4; typ <= 23; ++typ) {
        const bool analog = typ <= 8 || (typ >= 14 && typ <= 18);
        const bool läsning = typ <= 13;
        const int nivå = (typ - 4) % 5;   // 0 hours .. 4 free
        std::set<int> timmar;
        for (int frö = 1; frö <= 150; ++frö) {
            const Uppgiftsplats& p = MedFrö(typ, frö);
            const QStringList f = (läsning ? p.FigurParameter : p.FigurParameterSvar).split(QChar(0xA3));
            ASSERT_EQ(f.size(), 2) << typ;
            const int timme = f[0].toInt(), minut = f[1].toInt();
            timmar.insert(timme);
            ASSERT_TRUE(timme >= 0 && timme <= (analog ? 11 : 23)) << typ << " " << timme;
            switch (nivå) {
            case 0: ASSERT_EQ(minut, 0); break;
            case 1: ASSERT_TRUE(minut == 15 || minut == 30 || minut == 45) << minut; break;
            case 2: ASSERT_TRUE(minut % 5 == 0 && minut % 15 != 0) << minut; break;
            case 3: ASSERT_TRUE(minut % 5 != 0) << minut; break;
            default: ASSERT_TRUE(minut >= 0 && minut <= 59); break;
            }
            // Only the reading exercises add the second reading.
            QString tid = Läsning(timme % 12, minut, läsning);
            if (!analog) tid += " " + Dagsdel(timme);
            const QString text = Enkla(läsning ? p.Svarstext : p.Uppgiftstext);
            ASSERT_TRUE(text.contains(tid)) << typ << ": " << text.toStdString() << " / " << tid.toStdString();
            ASSERT_EQ(p.Svarstext, p.Lösningstext);
            if (analog && !läsning) { ASSERT_EQ(p.FigurParameter, QStringLiteral("-1£-1")); }
            if (analog && läsning) { ASSERT_EQ(p.FigurParameterSvar, p.FigurParameter); }
        }
        EXPECT_EQ(static_cast<int>(timmar.size()), analog ? 12 : 24) << typ;
    }
}

TEST_F(Klockan, DigitalaFalletKvartIEttPåNatten) {
    // Exercise 10: quarter 3 (45), hour 0.
    const Uppgiftsplats& p = Generera(10, {Drag(3, 1, 3), Drag(0, 0, 23)});
    EXPECT_EQ(p.FigurParameter, QStringLiteral("0£45"));
    EXPECT_TRUE(Enkla(p.Svarstext).contains(QString::fromUtf8("kvart i ett på natten"))) << p.Svarstext.toStdString();
    const Uppgiftsplats& q = Generera(9, {Drag(12, 0, 23)});
    EXPECT_TRUE(Enkla(q.Svarstext).contains(QString::fromUtf8("Klockan är Ótolv på dagen."))) << q.Svarstext.toStdString();
    EXPECT_EQ(q.FigurParameter, QStringLiteral("12£0"));
}

// ---- 24 to 43 recomputed from the question ------------------------------------

std::vector<long long> Tal(const QString& s) {
    static const QRegularExpression re(QStringLiteral("\\d+"));
    std::vector<long long> v;
    for (auto it = re.globalMatch(s); it.hasNext();) v.push_back(it.next().captured().toLongLong());
    return v;
}
long long Sgd(long long a, long long b) { return b == 0 ? a : Sgd(b, a % b); }
// A value in hundredths written with at most the given decimals, trailing zeros dropped.
QString Hundradelar(long long h, int decimaler = 2) {
    QString s = QString::number(h / 100);
    QString d = QStringLiteral("%1").arg(h % 100, 2, 10, QLatin1Char('0')).left(decimaler);
    while (d.endsWith(QLatin1Char('0'))) d.chop(1);
    return d.isEmpty() ? s : s + "," + d;
}

TEST_F(Klockan, OmvandlingarRäknasOmUrFrågan) {
    for (int frö = 1; frö <= 60; ++frö) {
        {
            const auto& p = MedFrö(25, frö);
            const long long n = Tal(p.Uppgiftstext)[0];
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", 60 * n, " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(26, frö);
            const long long t = Tal(p.Uppgiftstext)[0];
            ASSERT_EQ(t % 60, 0);
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", t / 60, " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(27, frö);
            const auto v = Tal(p.Uppgiftstext);
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", 60 * v[0] + v[1], " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(28, frö);
            const long long t = Tal(p.Uppgiftstext)[0];
            EXPECT_NE(t % 60 % 6, 0);
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó#", t / 60, " ")) && p.Svarstext.contains(Txt("#", t % 60, " ")))
                << p.Svarstext.toStdString();
            // t/60 to one decimal, half up, from whole numbers.
            const long long tiondelar = (t * 10 * 2 + 60) / 120;
            EXPECT_TRUE(p.Lösningstext.contains(Txt(t, "/60 Ã ", Hundradelar(tiondelar * 10, 1))))
                << p.Lösningstext.toStdString();
        }
        {
            const auto& p = MedFrö(30, frö);
            const long long n = Tal(p.Uppgiftstext)[0], g = Sgd(n, 60);
            EXPECT_TRUE(p.Svarstext.contains(Txt("ß", n / g, "÷", 60 / g, "¶"))) << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó0,", n / 6, " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(31, frö);
            const long long n = Tal(p.Uppgiftstext)[0];
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó0,", n / 6, " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(32, frö);
            const long long k = Tal(p.Uppgiftstext)[1];   // "#0,k"
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", 6 * k, " "))) << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Lösningstext.contains(Txt("0,", k, "·60 = ", 6 * k))) << p.Lösningstext.toStdString();
        }
        for (int typ : {33, 34}) {
            const auto& p = MedFrö(typ, frö);
            const auto v = Tal(p.Svarstext);
            // 33: d then q; 34: q then d. d/60 in hundredths is 5d/3.
            const long long d = typ == 33 ? v.front() : v.back();
            ASSERT_EQ(d % 3, 0);
            ASSERT_NE(d % 60, 0);
            EXPECT_TRUE(p.Svarstext.contains(Hundradelar(5 * d / 3) + (typ == 33 ? "" : " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(37, frö);
            const long long m = Tal(p.Uppgiftstext)[0];
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", m / 3, " kvartal"))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(38, frö);
            const long long n = Tal(p.Uppgiftstext)[0];
            long long r = 0;
            if (p.Uppgiftstext.contains(QString::fromUtf8("veckor"))) r = 7 * n;
            else if (p.Uppgiftstext.contains(QString::fromUtf8("månader"))) r = 12 * n;
            else r = 365 * n + n / 4;   // one leap day in four years
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", r, " "))) << p.Svarstext.toStdString();
        }
        {
            const auto& p = MedFrö(39, frö);
            const long long t = Tal(p.Uppgiftstext)[0];
            const long long del = p.Uppgiftstext.contains(QString::fromUtf8("veckor")) ? 7 : 12;
            EXPECT_EQ(t % del, 0);
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", t / del, " "))) << p.Svarstext.toStdString();
        }
        for (int typ : {40, 41}) {
            const auto& p = MedFrö(typ, frö);
            const bool veckor = p.Uppgiftstext.contains(QString::fromUtf8("dagar"));
            const long long del = veckor ? 7 : 12;
            const auto v = Tal(p.Uppgiftstext);
            if (typ == 40) {
                EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", del * v[0] + v[1], " "))) << p.Svarstext.toStdString();
            } else {
                const long long t = v[0];
                EXPECT_NE(t % del, 0);
                EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", t / del, " ")) && p.Svarstext.contains(Txt("#", t % del, " ")))
                    << p.Svarstext.toStdString();
                const long long tiondelar = (t * 10 * 2 + del) / (2 * del);
                EXPECT_TRUE(p.Lösningstext.contains(Txt(" Ã ", tiondelar / 10, ",", tiondelar % 10)))
                    << p.Lösningstext.toStdString();
            }
        }
        for (int typ : {42, 43}) {
            const auto& p = MedFrö(typ, frö);
            const auto m = Fånga(p.Uppgiftstext, "(\\d+)\\.(\\d\\d).*?(\\d+)\\.(\\d\\d)");
            const long long start = 60 * H(m[1]) + H(m[2]), slut = 60 * H(m[3]) + H(m[4]);
            if (typ == 42) { EXPECT_EQ(H(m[1]), H(m[3])); }
            else EXPECT_EQ(H(m[1]) + 1, H(m[3]));
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", slut - start, " minuter.Ò#"))) << p.Svarstext.toStdString();
        }
    }
}

// ---- worked cases ----------------------------------------------------------------

TEST_F(Klockan, RäknadeFall) {
    // 41, days: a 4, b 5.
    auto& p41 = Generera(41, {Drag(1, 1, 2), Drag(4, 2, 5), Drag(5, 2, 6)});
    EXPECT_TRUE(p41.Lösningstext.startsWith(QString::fromUtf8("33 / 7  Ã 4,7")));
    EXPECT_TRUE(p41.Lösningstext.contains(QString::fromUtf8("#33 - 28 = 5#")));
    EXPECT_EQ(p41.Svarstext, QString::fromUtf8("ÓSvar:Ò 33 dagar är #Ó4 veckor# och #5 dagarÒ.# "));
    // 28, seconds: a 3, b 7.
    auto& p28 = Generera(28, {Drag(1, 1, 2), Drag(3, 2, 5), Drag(7, 5, 55)});
    EXPECT_TRUE(p28.Lösningstext.contains(QString::fromUtf8("187/60 Ã 3,1")));
    EXPECT_TRUE(p28.Svarstext.contains(QString::fromUtf8("Ó#3 min# och #7 sekÒ#")));
    // 32, k 3, minutes (1 in this pair draw).
    auto& p32 = Generera(32, {Drag(3, 1, 9), Drag(1, 1, 2)});
    EXPECT_EQ(p32.Lösningstext,
              QString::fromUtf8("#(0,3# betyder tre tiondelar.  \nEn tiondel av en  timme är #6  minuter.# \nTre "
                                "tiondelar är 18 minuter.)  \n0,3·60 = 18 \nÓSvar:Ò #0,3 h# =  #Ó18 min.Ò#  \n"));
    // 32, k 1: "ett tiondel", no third row.
    auto& p32b = Generera(32, {Drag(1, 1, 9), Drag(2, 1, 2)});
    EXPECT_TRUE(p32b.Lösningstext.startsWith(QString::fromUtf8("#(0,1# betyder ett tiondel \nEn tiondel av en  minut är "
                                                               "#6  sekunder.#)")));
    // 43, start 29, end 29: 60 minutes.
    auto& p43 = Generera(43, {Drag(1, 1, 10), Drag(9, 9, 20), Drag(29, 29, 49), Drag(29, 11, 29), Drag(1, 1, 21),
                              Drag(0, 0, 1)});
    EXPECT_EQ(p43.Svarstext, QString::fromUtf8("ÓSvar:ÒSamtalet varade i #Ó60 minuter.Ò# \n"));
    EXPECT_TRUE(p43.Lösningstext.startsWith(QString::fromUtf8("När klockan var 10 hade samtalet varat i (60 - 29) "
                                                              "minuter =  31 minuter. ")));
    // 38, years: n 3 gives 1095 and the remark with 1096; n 5 two leap days.
    auto& p38 = Generera(38, {Drag(3, 1, 3), Drag(3, 2, 5)});
    EXPECT_EQ(p38.Svarstext, QString::fromUtf8("ÓSvar:Ò 3 år är #Ó1095 dagarÒ.#  \n(Om ett av åren är skottår, blir "
                                               "det 1096 dagar.)"));
    auto& p38b = Generera(38, {Drag(3, 1, 3), Drag(5, 2, 5)});
    EXPECT_TRUE(p38b.Lösningstext.contains(QString::fromUtf8("1826 (Ett av åren måste vara ett skottår.)")));
    EXPECT_TRUE(p38b.Svarstext.contains(QString::fromUtf8("1827 dagar")));
    auto& p38c = Generera(38, {Drag(3, 1, 3), Drag(4, 2, 5)});
    EXPECT_FALSE(p38c.Svarstext.contains(QStringLiteral("\n")));
    // The reading exercises 1-3 and their fixed answers.
    EXPECT_EQ(Generera(3, {Drag(6, 6, 8)}).Svarstext,
              QString::fromUtf8("ÓSvar:Ò En timme och en kvart är Ó75 minuterÒ. "));
}

// ---- routing ---------------------------------------------------------------------------

TEST_F(Klockan, FigurbegäranUtanFigurGörIngenting) {
    MedFrö(30, 3);
    const QString före = Plats(1).Uppgiftstext;
    for (const auto& [typ, bild] : std::vector<std::pair<int, const char*>>{
             {30, "f"}, {1, "s"}, {43, "x"}, {24, "f"}, {9, "s"}, {5, "x"}, {44, "f"}, {0, ""}, {45, ""}}) {
        Rita(typ, bild, QStringLiteral("7£5"));
        EXPECT_EQ(Plats(1).Uppgiftstext, före) << typ << bild;
        EXPECT_TRUE(yta.Logg().empty()) << typ << bild;
    }
    Rita(9, "F", QStringLiteral("7£5"));
    EXPECT_EQ(yta.Texter(), QStringList{QStringLiteral("07:05")});
    Rita(22, "S", QStringLiteral("0£45"));
    EXPECT_EQ(yta.Texter(), QStringList{QStringLiteral("00:45")});
    Rita(22, "f", QStringLiteral("0£45"));
    EXPECT_TRUE(yta.Texter().isEmpty());
    // 44 is the mixed-units topic's exercise 8, generated into this slot.
    Rita(44, "", QString());
    EXPECT_NE(Plats(1).Uppgiftstext, före);
}

// ---- the figures on the recording surface -----------------------------------------------

TEST_F(Klockan, FigurernaInomRutanSammaVarjeGång) {
    constexpr double x0 = 1350, y0 = 2500, W = 2700;
    for (const auto& [typ, bild, data] : std::vector<std::tuple<int, const char*, const char*>>{
             {4, "f", "0£0"}, {8, "s", "11£59"}, {14, "f", "-1£-1"}, {9, "f", "23£59"}, {19, "f", "-1£-1"},
             {23, "s", "0£45"}}) {
        yta.SetDrawWidth(3);
        Rita(typ, bild, QString::fromUtf8(data), static_cast<float>(W), x0, y0);
        const auto första = yta.Logg();
        ASSERT_FALSE(första.empty());
        for (const Ritning& r : första) {
            const bool linje = r.slag == Ritslag::Linje;
            double minX = linje ? std::min(r.x1, r.x2) : r.x1, maxX = linje ? std::max(r.x1, r.x2) : r.x1;
            double minY = linje ? std::min(r.y1, r.y2) : r.y1, maxY = linje ? std::max(r.y1, r.y2) : r.y1;
            if (r.slag == Ritslag::Cirkel) minX = r.x1 - r.radie, maxX = r.x1 + r.radie, minY = r.y1 - r.radie,
                                             maxY = r.y1 + r.radie;
            if (r.slag == Ritslag::Text) maxX += r.text.size() * r.läge.storlek * 10, maxY += r.läge.storlek * 23;
            ASSERT_TRUE(minX >= x0 && maxX <= x0 + W && minY >= y0 && maxY <= y0 + W)
                << typ << bild << " " << minX << " " << minY << " " << maxX << " " << maxY;
        }
        EXPECT_EQ(yta.CurrentX(), x0);
        EXPECT_EQ(yta.CurrentY(), y0);
        Rita(typ, bild, QString::fromUtf8(data), static_cast<float>(W), x0, y0);
        ASSERT_EQ(yta.Logg().size(), första.size());
        for (std::size_t i = 0; i < första.size(); ++i) {
            EXPECT_EQ(yta.Logg()[i].x1, första[i].x1);
            EXPECT_EQ(yta.Logg()[i].y2, första[i].y2);
            EXPECT_EQ(yta.Logg()[i].text, första[i].text);
        }
    }
}

// The hands of the analogue face point where the figure string says.
TEST_F(Klockan, VisarnaPekarDitSträngenSäger) {
    Rita(6, "f", QStringLiteral("3£40"), 9000);
    // The two last lines from the centre are the minute and the hour hand.
    std::vector<Ritning> visare;
    const double cx = 4500, cy = 4950;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Linje && r.x1 == cx && r.y1 == cy && (r.x2 != cx || r.y2 != cy)) visare.push_back(r);
    ASSERT_EQ(visare.size(), 2u);
    const auto vinkel = [&](const Ritning& r) {   // degrees clockwise from twelve
        double v = std::atan2(r.x2 - cx, -(r.y2 - cy)) * 180 / 3.14159265358979;
        return v < 0 ? v + 360 : v;
    };
    EXPECT_NEAR(vinkel(visare[0]), 240, 0.01);
    EXPECT_NEAR(vinkel(visare[1]), 3 * 30 + 20, 0.01);
}

}  // namespace
}  // namespace zok::test
