// The spreadsheet topic: the dispatcher and the common shape, every cell
// text of the 64 grids well formed, the answer grids recomputed from the
// grids' own cells (exact integers and decimals), the worked cases, and the
// grids on the recording surface.

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/kalkylblad/kalkylblad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace zok::test::kalkylbladet {
namespace {

using kalkylblad::Rutnät;
using kalkylblad::Rutnätet;
constexpr int kMoment = 38;

class Kalkylblad : public Momentfixtur {
protected:
    Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    // The question and answer grids of the exercise in slot 1.
    static Rutnät Fråga(int typ) { return Rutnätet(typ, false, Plats(1).FigurParameter); }
    static Rutnät Svar(int typ) { return Rutnätet(typ, true, Plats(1).FigurParameterSvar); }
};

// The sheet as drawn: cell name ("B4") -> text; a later text of a cell
// replaces an earlier one, an address without text draws nothing.
std::map<QString, QString> Bladet(const Rutnät& g) {
    std::map<QString, QString> m;
    for (const QString& c : g.celler) {
        if (c.size() <= 2) continue;
        m[QString(QChar(u'A' + c[0].unicode() - u'1')) + c[1]] = c.mid(2);
    }
    return m;
}
QString Cell(const std::map<QString, QString>& b, const QString& namn) {
    const auto it = b.find(namn);
    return it == b.end() ? QString() : it->second;
}
QString Cell(const std::map<QString, QString>& b, const char* namn) { return Cell(b, QString::fromLatin1(namn)); }

// A decimal text ("-12,54", " 29") as an exact value in ten-thousandths;
// nothing for a text that is no number.
std::optional<long long> Tiotusendelar(QString t) {
    t = t.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const bool neg = t.startsWith(u'-');
    if (neg) t = t.mid(1);
    const qsizetype k = t.indexOf(u',');
    const QString hel = k < 0 ? t : t.left(k), dec = k < 0 ? QString() : t.mid(k + 1);
    if (hel.isEmpty() || dec.size() > 4) return std::nullopt;
    for (QChar c : hel + dec)
        if (!c.isDigit()) return std::nullopt;
    const long long v = hel.toLongLong() * 10000 + (dec.isEmpty() ? 0 : dec.leftJustified(4, u'0').toLongLong());
    return neg ? -v : v;
}
long long V(const std::map<QString, QString>& b, const QString& namn) {
    const auto v = Tiotusendelar(Cell(b, namn));
    EXPECT_TRUE(v.has_value()) << namn.toStdString() << " «" << Cell(b, namn).toStdString() << "»";
    return v.value_or(0);
}
// täljare / nämnare rounded half up to d decimals, with a decimal comma and
// without trailing zeros (whole, d = 0, written as it stands).
QString Avrundad(long long täljare, long long nämnare, int d, bool nollor = false) {
    if (nämnare < 0) täljare = -täljare, nämnare = -nämnare;
    long long skala = 1;
    for (int i = 0; i < d; ++i) skala *= 10;
    const bool neg = täljare < 0;
    const long long a = neg ? -täljare : täljare;
    const long long r = (2 * a * skala + nämnare) / (2 * nämnare);
    QString dec = QString::number(r % skala).rightJustified(d, u'0');
    if (!nollor)
        while (dec.endsWith(u'0')) dec.chop(1);
    const QString s = QString::number(r / skala) + (d == 0 || dec.isEmpty() ? QString() : u',' + dec);
    return neg && r != 0 ? u'-' + s : s;
}
// The numbers of the named cells that hold a number (text left out).
std::vector<long long> Talen(const std::map<QString, QString>& b, const char* kolumner, int rad1, int rad2) {
    std::vector<long long> v;
    for (const char* k = kolumner; *k; ++k)
        for (int r = rad1; r <= rad2; ++r)
            if (const auto t = Tiotusendelar(Cell(b, Txt(QChar(*k), r).toLatin1().constData()))) v.push_back(*t);
    return v;
}
long long Summa(const std::vector<long long>& v) {
    long long s = 0;
    for (long long x : v) s += x;
    return s;
}

TEST_F(Kalkylblad, DispatchernOchDenGemensammaFormen) {
    Plats(1).Uppgiftstext = QStringLiteral("kvar");
    for (int nr : {0, 33, 99}) KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
    KörUppgift(kMoment, 1, 1, false, QStringLiteral("x"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("kvar"));

    KörUppgift(kMoment, 1, 1, true);
    EXPECT_EQ(Plats(1).UppgiftVersion, 190730);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Cellnamnen i kalkylbladet "));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("kvar"));

    Plats(7).Lösningstext = QStringLiteral("kvar");
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 1, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("#7. Cellnamnen i kalkylbladet # "));
    EXPECT_EQ(Plats(7).Lösningstext, QStringLiteral("kvar"));
    EXPECT_FALSE(Plats(7).HarFigur);
    EXPECT_FALSE(Plats(7).HarSvarsfigur);
    Flaggor().KortBeskrivning = false;

    for (int typ = 1; typ <= 32; ++typ) {
        SCOPED_TRACE(typ);
        const auto& p = Frö(typ, typ);
        EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
        EXPECT_EQ(p.Skrivrader, 0);
        EXPECT_EQ(p.SkärmFaktor, 11);
        EXPECT_FALSE(p.MiniräknareTillåten);
    }
    // The template is reached only directly.
    Byte nr = 2;
    frmKalkylblad().Nr99(nr, false);
    EXPECT_EQ(Plats(2).UppgiftVersion, 190716);
    EXPECT_EQ(Plats(2).Uppgiftstext, Txt(" ", NyRad()));
    EXPECT_TRUE(Rutnätet(99, true, {}).celler.empty());
}

TEST_F(Kalkylblad, VarjeCelltextVälformad) {
    for (int typ = 1; typ <= 32; ++typ)
        for (int frö = 1; frö <= 25; ++frö) {
            SCOPED_TRACE(::testing::Message() << typ << " frö " << frö);
            Frö(typ, frö);
            for (const Rutnät& g : {Fråga(typ), Svar(typ)}) {
                EXPECT_LE(g.celler.size(), 20u);
                double summa = 0;
                for (double b : g.kolBred) summa += b;
                EXPECT_NEAR(summa, 1.0, 1e-9);
                for (const QString& c : g.celler)
                    EXPECT_TRUE(kalkylblad::VälformadCell(c)) << c.toStdString();
            }
        }
    // The builder never makes a malformed text, and the check knows one.
    EXPECT_EQ(kalkylblad::Cell(0, 3, QStringLiteral("x")), QString());
    EXPECT_EQ(kalkylblad::Cell(10, 3, QStringLiteral("x")), QString());
    EXPECT_EQ(kalkylblad::Cell(4, 6, {}), QStringLiteral("46"));
    for (const char* fel : {"0", "4", "03x", "x3a", "4x"}) EXPECT_FALSE(kalkylblad::VälformadCell(QString::fromLatin1(fel))) << fel;
}

TEST_F(Kalkylblad, CellnamnTalOchLikamedtecken) {
    // 1: c 1, r 8 -> A8.
    const auto& p1 = Med(1, {Drag(1, 1, 5), Drag(8, 1, 8)});
    EXPECT_EQ(p1.Svarstext, Txt(" ", NyRad(), "ÓSvar:Ò Cellen heter Ó ", "A8", "Ò ", NyRad()));
    EXPECT_EQ(Cell(Bladet(Fråga(1)), "A8"), QStringLiteral("Abc"));
    for (int frö = 1; frö <= 60; ++frö) {
        const auto& p = Frö(1, frö);
        const QString namn = Fånga(p.Svarstext, "Ó ([A-E]\\d)Ò")[1];
        EXPECT_EQ(Cell(Bladet(Svar(1)), namn.toLatin1().constData()), QStringLiteral("Abc"));
        EXPECT_NE(namn[0].unicode() - u'A' + 1, namn[1].digitValue());
        // 2: the number of the question in the named cell.
        const auto& p2 = Frö(2, frö);
        const auto f = Fånga(p2.Uppgiftstext, "talet (\\d+) i kalkylbladets cell ([A-E]\\d)");
        EXPECT_EQ(Cell(Bladet(Svar(2)), f[2].toLatin1().constData()), f[1]);
        EXPECT_TRUE(Bladet(Fråga(2)).empty());
        // 3: B4 shows the value of what B2 shows typed.
        const auto& p3 = Frö(3, frö);
        const auto t = Fånga(p3.Uppgiftstext, "Skriv (\\d)\\+(\\d) i cell B2");
        const auto b = Bladet(Svar(3));
        const auto delar = Cell(b, "B2").split(u'+');
        ASSERT_EQ(delar.size(), 2);
        EXPECT_EQ(Cell(b, "B2"), Txt(t[1], "+", t[2]));
        EXPECT_EQ(V(b, "B4"), (delar[0].toLongLong() + delar[1].toLongLong()) * 10000);
        EXPECT_TRUE(p3.Lösningstext.contains(Txt("svaret ", Cell(b, "B4"), " på")));
    }
}

TEST_F(Kalkylblad, KopieringOchReferenser) {
    // 4 with name 5: =B6 and Leif in D7.
    const auto& p4 = Med(4, {Drag(5, 1, 5)});
    EXPECT_TRUE(p4.Uppgiftstext.contains(QStringLiteral("=B6 i cell D7")));
    const auto b4 = Bladet(Svar(4));
    EXPECT_EQ(Cell(b4, "D7"), QStringLiteral("Leif"));
    EXPECT_EQ(Cell(b4, "D7"), Cell(b4, "B6"));
    // 5-7: D7 joins what the formula's cells hold.
    for (int frö = 1; frö <= 40; ++frö) {
        Frö(5, frö);
        auto f = Fånga(Plats(1).Uppgiftstext, "=(B\\d)&(C\\d) ");
        auto b = Bladet(Svar(5));
        EXPECT_EQ(Cell(b, "D7"), Cell(b, f[1]) + Cell(b, f[2]));
        EXPECT_NE(f[1][1], f[2][1]);
        Frö(6, frö);
        f = Fånga(Plats(1).Uppgiftstext, "=(B\\d)&´´ - ´´&(C\\d) ");
        b = Bladet(Svar(6));
        EXPECT_EQ(Cell(b, "D7"), Cell(b, f[1]) + QStringLiteral(" - ") + Cell(b, f[2]));
        Frö(7, frö);
        f = Fånga(Plats(1).Lösningstext, "=(C\\d)#& ´´        ´´#&(B\\d)Ò");
        b = Bladet(Svar(7));
        EXPECT_EQ(Cell(b, "D7"), Cell(b, f[1]) + u' ' + Cell(b, f[2]));
        EXPECT_TRUE(Plats(1).Uppgiftstext.contains(Txt("Ó", Cell(b, "D7"), "Ò")));
    }
    // 9: the five B names moved to D, the range marked.
    const auto f9 = Bladet(Rutnätet(9, false, {})), s9 = Bladet(Rutnätet(9, true, {}));
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(Cell(s9, Txt("D", r)), Cell(f9, Txt("B", r)));
        EXPECT_EQ(Cell(s9, Txt("B", r)), QString());
    }
    // 11: each copy of D6's =B3 takes the cell two left and three up.
    const auto s11 = Bladet(Rutnätet(11, true, {}));
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(Cell(s11, Txt("D", r)), Cell(s11, Txt("B", r - 3)));
    // 12: E k shows the cell two left and one up, in the question's own grid.
    for (int k = 3; k <= 7; ++k) {
        const auto& p = Med(12, {Drag(k, 3, 7)});
        const auto fråga = Bladet(Fråga(12)), svar = Bladet(Svar(12));
        EXPECT_EQ(Cell(fråga, "D4"), Cell(fråga, "B3"));
        const QString namn = Cell(fråga, Txt("C", k - 1));
        EXPECT_EQ(Cell(svar, Txt("E", k)), namn);
        EXPECT_EQ(p.Svarstext, Txt(" ", NyRad(), "Det skulle stå ", namn, ". ", NyRad()));
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt("cell E", k, " om")));
    }
    Med(12, {Drag(3, 3, 7)});
    EXPECT_EQ(Cell(Bladet(Svar(12)), "E3"), QStringLiteral("Rut"));
    Med(12, {Drag(7, 3, 7)});
    EXPECT_EQ(Cell(Bladet(Svar(12)), "E7"), QStringLiteral("Zin"));
}

TEST_F(Kalkylblad, FyraRäknesättenISvarsbladet) {
    // 29 and 12: each sign case.
    struct Fall {
        int tecken;
        const char* data;
        const char* d3, *d4, *d5, *d6;
    };
    const Fall fall[] = {{1, "-348£12", "-336", "-360", "-4176", "-29"},
                         {2, "348£-12", " 336", " 360", "-4176", "-29"},
                         {3, "-348£-12", "-360", "-336", " 4176", " 29"},
                         {4, "348£12", " 360", " 336", " 4176", " 29"}};
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.tecken);
        const auto& p = Med(16, {Drag(29, 11, 29), Drag(12, 11, 29), Drag(f.tecken, 1, 4)});
        EXPECT_EQ(p.FigurParameter, QString::fromUtf8(f.data));
        const auto s = Bladet(Svar(16));
        EXPECT_EQ(Cell(s, "D3"), QString::fromLatin1(f.d3));
        EXPECT_EQ(Cell(s, "D4"), QString::fromLatin1(f.d4));
        EXPECT_EQ(Cell(s, "D5"), QString::fromLatin1(f.d5));
        EXPECT_EQ(Cell(s, "D6"), QString::fromLatin1(f.d6));
    }
    for (int frö = 1; frö <= 150; ++frö) {
        Frö(16, frö);
        const auto s = Bladet(Svar(16));
        const long long a = V(s, "A2") / 10000, b = V(s, "B4") / 10000;
        EXPECT_NE(a % 10, 0);
        EXPECT_EQ(a % b, 0);
        EXPECT_TRUE(std::abs(a) >= 132 && std::abs(a) <= 812);
        const long long svar[] = {a + b, a - b, a * b, a / b};
        const char* celler[] = {"D3", "D4", "D5", "D6"};
        for (int i = 0; i < 4; ++i) {
            const QString t = Cell(s, celler[i]);
            EXPECT_EQ(V(s, celler[i]), svar[i] * 10000);
            EXPECT_EQ(t.startsWith(u' '), svar[i] >= 0) << t.toStdString();
        }
        EXPECT_EQ(Cell(Bladet(Fråga(16)), "D3"), QString());
    }
    // Strings no exercise writes: the given cells, D3-D6 empty, nothing stops.
    for (const char* data : {"348£0", "abc£12", "348£x", "1£2£3£4£5£6", "", "7£2", "348,5£12"}) {
        SCOPED_TRACE(data);
        const auto s = Bladet(Rutnätet(16, true, QString::fromUtf8(data)));
        for (const char* c : {"D3", "D4", "D5", "D6"}) EXPECT_EQ(Cell(s, c), QString()) << c;
        EXPECT_EQ(Cell(s, "C3"), QStringLiteral("Sum"));
    }
}

TEST_F(Kalkylblad, TalföljderFortsätterSomFrågansRader) {
    // 17: each column goes on with the difference of its two given rows.
    const auto f17 = Bladet(Rutnätet(17, false, {})), s17 = Bladet(Rutnätet(17, true, {}));
    for (const char* k : {"B", "C", "D"}) {
        const auto c = [&](int r) { return QString::fromLatin1(k) + QString::number(r); };
        const long long d = V(f17, c(5)) - V(f17, c(4));
        const long long start = V(f17, c(4));
        for (int r = 2; r <= 7; ++r) EXPECT_EQ(V(s17, c(r)), start + (r - 4) * d) << qPrintable(c(r));
    }
    // 18: each row multiplies by the factor of its first step, every term shown
    // to two decimals; the factors 2, -5 and 1,12 read from the question.
    const auto f18 = Bladet(Rutnätet(18, false, {})), s18 = Bladet(Rutnätet(18, true, {}));
    EXPECT_EQ(Cell(f18, "B6"), QStringLiteral("11,2"));
    EXPECT_EQ(Cell(f18, "B6"), Cell(s18, "B6"));
    struct Rad {
        int r;
        long long täljare, nämnare;   // the factor
    };
    for (const Rad& rad : {Rad{2, 2, 1}, Rad{4, -5, 1}, Rad{6, 112, 100}}) {
        const long long a = V(f18, Txt("A", rad.r)) / 10000;
        long long t = a, n = 1;
        for (int i = 1; i <= 5; ++i) {
            t *= rad.täljare;
            n *= rad.nämnare;
            const QString cell = Txt(QChar(u'A' + i), rad.r);
            EXPECT_EQ(Cell(s18, cell), Avrundad(t, n, 2)) << qPrintable(cell);
        }
    }
    // 19: 100·f^m to one decimal; 12 -> 88, 77,4, 68,1, 60, 52,8, 46,4.
    for (int takt : {6, 8, 12, 14}) {
        SCOPED_TRACE(takt);
        const auto& p = Med(19, {Drag(takt / 2, 3, 7)});
        EXPECT_TRUE(p.Uppgiftstext.contains(Txt(" med ", takt, " procent")));
        const auto s = Bladet(Svar(19));
        long long t = 100, n = 1;
        for (int m = 1; m <= 6; ++m) {
            t *= 100 - takt;
            n *= 100;
            EXPECT_EQ(Cell(s, Txt("B", m + 2)), QString::number(m));
            EXPECT_EQ(Cell(s, Txt("C", m + 2)), Txt(" ", Avrundad(t, n, 1)));
        }
        const QString faktor = Avrundad(100 - takt, 100, 2, true);
        EXPECT_TRUE(p.Lösningstext.contains(Txt("förändringsfaktorn ", faktor, ". I cell C3 skriver du =C2*", faktor, ".")));
    }
    Med(19, {Drag(6, 3, 7)});
    QStringList tolv;
    for (int m = 1; m <= 6; ++m) tolv << Cell(Bladet(Svar(19)), Txt("C", m + 2));
    EXPECT_EQ(tolv.join(u'|'), QStringLiteral(" 88| 77,4| 68,1| 60| 52,8| 46,4"));
    for (int frö = 1; frö <= 40; ++frö) EXPECT_NE(Frö(19, frö).FigurParameterSvar, QStringLiteral("10"));
}

TEST_F(Kalkylblad, SummaMedelMaxOchMinAvBladetsTal) {
    const auto svar = [](int typ) { return Bladet(Rutnätet(typ, true, {})); };
    const auto s20 = svar(20), s21 = svar(21), s22 = svar(22), s23 = svar(23), s24 = svar(24);
    EXPECT_EQ(V(s20, "D6"), Summa(Talen(s20, "D", 1, 5)));
    EXPECT_EQ(V(s21, "E6"), Summa(Talen(s21, "ABCD", 6, 6)));
    EXPECT_EQ(V(s22, "D6"), Summa(Talen(s22, "D", 1, 5)));
    // 23: everything in A1:D6 that is a number; "Hej" left out.
    EXPECT_EQ(Cell(s23, "B3"), QStringLiteral("Hej"));
    EXPECT_EQ(Talen(s23, "ABCD", 1, 6).size(), 9u);
    EXPECT_EQ(V(s23, "D7"), Summa(Talen(s23, "ABCD", 1, 6)));
    // 24: odd, even and all of B1:C5.
    long long udda = 0, jämna = 0;
    for (long long v : Talen(s24, "BC", 1, 5)) ((v / 10000) % 2 ? udda : jämna) += v;
    EXPECT_EQ(V(s24, "D6"), udda);
    EXPECT_EQ(V(s24, "D7"), jämna);
    EXPECT_EQ(V(s24, "D8"), udda + jämna);
    // 25-27: means to two decimals, MAX and MIN.
    const auto medel = [](const std::vector<long long>& v) {
        return Avrundad(Summa(v), 10000 * static_cast<long long>(v.size()), 2);
    };
    const auto s25 = svar(25), s26 = svar(26), s27 = svar(27);
    EXPECT_EQ(Cell(s25, "D7"), medel(Talen(s25, "BC", 1, 5)));
    const auto rader = [&](int r1, int r2) {
        auto v = Talen(s26, "CD", r1, r1);
        for (long long x : Talen(s26, "CD", r2, r2)) v.push_back(x);
        return v;
    };
    EXPECT_EQ(Cell(s26, "B3"), QStringLiteral("Bo"));
    EXPECT_EQ(Cell(s26, "B5"), QStringLiteral("Tage"));
    EXPECT_EQ(Cell(s26, "D7"), medel(rader(3, 5)));
    EXPECT_EQ(Cell(s26, "D8"), medel(rader(2, 4)));
    const auto tal27 = Talen(s27, "ABCD", 1, 4);
    EXPECT_EQ(tal27.size(), 14u);
    EXPECT_EQ(Cell(s27, "C6"), medel(tal27));
    EXPECT_EQ(V(s27, "C7"), *std::max_element(tal27.begin(), tal27.end()));
    EXPECT_EQ(V(s27, "C8"), *std::min_element(tal27.begin(), tal27.end()));
    // The question grids leave the results out.
    EXPECT_EQ(Cell(Bladet(Rutnätet(27, false, {})), "C6"), QString());
    EXPECT_EQ(Cell(Bladet(Rutnätet(20, false, {})), "D6"), QString());
}

TEST_F(Kalkylblad, TillämpningarnasFormlerRäknasOm) {
    // 28: ((a + b)·h)/2 on each row, shown to the decimals the cell has.
    const auto s28 = Bladet(Rutnätet(28, true, {}));
    for (int r = 2; r <= 4; ++r) {
        const auto c = [&](char k) { return Txt(QChar(k), r); };
        const long long a = V(s28, c('A')), b = V(s28, c('B')), h = V(s28, c('C'));
        const QString area = Cell(s28, c('D'));
        const int dec = area.contains(u',') ? static_cast<int>(area.size() - area.indexOf(u',') - 1) : 0;
        EXPECT_EQ(area, Avrundad((a + b) * h, 2LL * 10000 * 10000, dec, true)) << r;
    }
    EXPECT_EQ(Cell(Bladet(Rutnätet(28, false, {})), "D3"), QString());
    // 29: Ax² + Bx + C on each row.
    const auto s29 = Bladet(Rutnätet(29, true, {}));
    for (int r = 2; r <= 4; ++r) {
        const auto c = [&](char k) { return V(s29, Txt(QChar(k), r)) / 10000; };
        EXPECT_EQ(c('E'), c('A') * c('D') * c('D') + c('B') * c('D') + c('C')) << r;
    }
    // 30: each balance is the one above plus income minus expenses.
    const auto f30 = Bladet(Rutnätet(30, false, {})), s30 = Bladet(Rutnätet(30, true, {}));
    EXPECT_EQ(Cell(f30, "E2"), QStringLiteral("673"));
    for (int r = 3; r <= 4; ++r) {
        const auto c = [&](char k) { return Tiotusendelar(Cell(s30, Txt(QChar(k), r))).value_or(0); };
        EXPECT_EQ(c('E'), Tiotusendelar(Cell(s30, Txt("E", r - 1))).value_or(-1) + c('C') - c('D')) << r;
    }
    EXPECT_EQ(Cell(f30, "E4"), QString());
    EXPECT_EQ(Cell(s30, "E5"), QString());
    // 32: C2/B2·B3 to one decimal.
    const auto s32 = Bladet(Rutnätet(32, true, {}));
    EXPECT_EQ(Cell(s32, "C3"), Avrundad(V(s32, "C2") * V(s32, "B3"), V(s32, "B2") * 10000, 1));
    EXPECT_EQ(Cell(Bladet(Rutnätet(32, false, {})), "C3"), QString());
    // 31: both grids the same.
    EXPECT_EQ(Rutnätet(31, false, {}).celler, Rutnätet(31, true, {}).celler);
}

TEST_F(Kalkylblad, RutnätenInomRutanOchLägetTillbaka) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (int typ = 1; typ <= 32; ++typ) {
        Frö(typ, typ);
        const QString f = Plats(1).FigurParameter, s = Plats(1).FigurParameterSvar;
        for (const char* bild : {"f", "F", "s", "S"}) {
            constexpr double x0 = 1000, y0 = 2000, W = 3000;
            SCOPED_TRACE(::testing::Message() << typ << bild);
            yta.TömLogg();
            yta.SetCurrentX(x0);
            yta.SetCurrentY(y0);
            KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromLatin1(bild), f, s, static_cast<float>(W));
            EXPECT_GT(yta.Logg().size(), 20u);
            // The grid figure draws the fill handle centred on the marked
            // range's lower right corner: marked in the last column (11, 21,
            // 29), half the handle (W/90) reaches past the right edge.
            const Rutnät g = Rutnätet(typ, bild[0] == 's' || bild[0] == 'S', bild[0] == 'f' || bild[0] == 'F' ? f : s);
            const auto kolumner = std::count_if(g.kolBred.begin(), g.kolBred.end(), [](double b) { return b > 0; });
            const bool iSista = g.markera.size() == 4 && g.markera[2].digitValue() == kolumner;
            const double höger = x0 + W + (iSista ? W / 90 : 0) + 0.5;
            for (const Ritning& r : yta.Logg()) {
                EXPECT_GE(std::min(r.x1, r.slag == Ritslag::Text ? r.x1 : r.x2), x0 - 0.5);
                EXPECT_LE(std::max(r.x1, r.slag == Ritslag::Text ? r.x1 : r.x2), höger);
                EXPECT_GE(std::min(r.y1, r.slag == Ritslag::Text ? r.y1 : r.y2), y0 - 0.5);
                EXPECT_LE(std::max(r.y1, r.slag == Ritslag::Text ? r.y1 : r.y2), y0 + W + 0.5);
            }
            EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
            EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0));
        }
        // The same slot draws the same grid again.
        EXPECT_EQ(Rutnätet(typ, true, s).celler, Svar(typ).celler);
    }
}

}  // namespace
}  // namespace zok::test::kalkylbladet
