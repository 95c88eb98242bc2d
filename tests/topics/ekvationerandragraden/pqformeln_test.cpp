// The rows of a worked pq-formula solution: the worked table, its edge
// rows, and a property test reading rows 1-5 back.

#include "andragrad_fixtur.h"

#include "core/dispatcher.h"

#include <QRegularExpression>

#include <cmath>

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

class PqFormeln : public EkvationerAndraGraden {
protected:
    frmEkvationerAndraGraden& G() { return Generator<frmEkvationerAndraGraden>(); }
};

Bråktal Tal(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}

}  // namespace

TEST_F(PqFormeln, DetRäknadeExemplet) {
    struct Fall {
        const char* L;
        int p, q;
        const char* rad[8];   // rows 1-5, row 6 with "+" and "-"
    };
    const Fall fall[] = {
        {"x", 6, -7,
         {" #x = - ß6÷2¶ ± ® (ß6÷2¶)^2» - (-7)¤# ", " #x = - 3 ± ® 3^2» + 7¤# ", " #x = -3 ± ® 9 + 7¤# ",
          " #x = -3 ± ® 16¤# ", " #x = -3 ± 4# ", " -3 + ® 16¤ ", " -3 - ® 16¤ "}},
        {"y", -5, 4,
         {" #y = - ß(-5)÷2¶ ± ® (ß-5÷2¶)^2» - 4¤# ", " #y = - (-2,5) ± ® (-2,5)^2» - 4¤# ",
          " #y = 2,5 ± ® 6,25 - 4¤# ", " #y = 2,5 ± ® 2,25¤# ", " #y = 2,5 ± 1,5# ", "2,5 + ® 2,25¤ ",
          "2,5 - ® 2,25¤ "}},
    };
    for (const Fall& f : fall) {
        const QString L = S(f.L);
        EXPECT_EQ(G().pqFormeln1(L, f.p, f.q), S(f.rad[0]));
        EXPECT_EQ(G().pqFormeln2(L, f.p, f.q), S(f.rad[1]));
        EXPECT_EQ(G().pqFormeln3(L, f.p, f.q), S(f.rad[2]));
        EXPECT_EQ(G().pqFormeln4(L, f.p, f.q), S(f.rad[3]));
        EXPECT_EQ(G().pqFormeln5(L, f.p, f.q), S(f.rad[4]));
        EXPECT_EQ(G().pqFormeln6(L, f.p, f.q, "+"), S(f.rad[5]));
        EXPECT_EQ(G().pqFormeln6(L, f.p, f.q, "-"), S(f.rad[6]));
    }
}

TEST_F(PqFormeln, Kantrader) {
    // No real roots: the negative number stands under the root.
    EXPECT_EQ(G().pqFormeln4("x", -4, 9), S(" #x = 2 ± ® -5¤# "));
    EXPECT_EQ(G().pqFormeln6("x", -4, 9, "+"), S("2 + ® -5¤ "));
    // p = 0: rows 3 and 4 write "-0", row 5 the zero alone, row 6 " -0".
    EXPECT_EQ(G().pqFormeln3("x", 0, 9), S(" #x = -0 ± ® 0 - 9¤# "));
    EXPECT_EQ(G().pqFormeln4("x", 0, -9), S(" #x = -0 ± ® 9¤# "));
    EXPECT_EQ(G().pqFormeln5("x", 0, -9), S(" #x = 0 ± 3# "));
    EXPECT_EQ(G().pqFormeln6("x", 0, -9, "+"), S(" -0 + ® 9¤ "));
    // q = 0: the zero after " - ", without brackets.
    EXPECT_EQ(G().pqFormeln1("x", 4, 0), S(" #x = - ß4÷2¶ ± ® (ß4÷2¶)^2» - 0¤# "));
    EXPECT_EQ(G().pqFormeln2("x", 4, 0), S(" #x = - 2 ± ® 2^2» - 0¤# "));
    EXPECT_EQ(G().pqFormeln3("x", 4, 0), S(" #x = -2 ± ® 4 - 0¤# "));
    // An empty sign leaves a blank.
    EXPECT_EQ(G().pqFormeln6("x", 6, -7, ""), S(" -3   ® 16¤ "));
    // A negative number under the root in row 5 is a typed error, not a "nan".
#ifdef NDEBUG
    EXPECT_THROW(G().pqFormeln5("x", -4, 9), Överflöde);
#endif
}

TEST_F(PqFormeln, RadernaLästaTillbakaGerPOchQOchRötterna) {
    const QRegularExpression &rad1 = PqRadmönster(1), &rad2 = PqRadmönster(2), &rad3 = PqRadmönster(3),
                             &rad4 = PqRadmönster(4), &rad5 = PqRadmönster(5);
    const Bråktal två{2, 1}, fyra{4, 1};
    const auto fånga = [](const QRegularExpression& re, const QString& t) {
        const auto m = re.match(t);
        EXPECT_TRUE(m.hasMatch()) << t.toStdString();
        return m;
    };
    int rötter = 0;
    for (int nämnare : {1, 2, 10})
        for (int pt = -40; pt <= 40; pt += 3)
            for (int qt = -40; qt <= 40; qt += 7) {
                const Bråktal P{pt, nämnare}, Q{qt, nämnare};
                const double p = static_cast<double>(pt) / nämnare, q = static_cast<double>(qt) / nämnare;
                const std::string vem = std::to_string(p) + ", " + std::to_string(q);
                const auto m1 = fånga(rad1, G().pqFormeln1("x", p, q));
                EXPECT_EQ(Tal(m1.captured(1)), P) << vem;
                EXPECT_EQ(Tal(m1.captured(2)), P) << vem;
                EXPECT_EQ(Tal(m1.captured(3)), Q) << vem;
                const auto m2 = fånga(rad2, G().pqFormeln2("x", p, q));
                EXPECT_EQ(Tal(m2.captured(1)) * två, P) << vem;
                EXPECT_EQ(Tal(m2.captured(2)) * två, P) << vem;
                const Bråktal q2 = m2.captured(3) == "-" ? Tal(m2.captured(4)) : -Tal(m2.captured(4));
                EXPECT_EQ(q2, Q) << vem;
                const auto m3 = fånga(rad3, G().pqFormeln3("x", p, q));
                const Bråktal h3 = m3.captured(1) == "-" ? -Tal(m3.captured(2)) : Tal(m3.captured(2));
                EXPECT_EQ(-(h3 * två), P) << vem;   // -p/2 stands before "±"
                EXPECT_EQ(Tal(m3.captured(3)), P * P / fyra) << vem;
                EXPECT_EQ(m3.captured(4) == "-" ? Tal(m3.captured(5)) : -Tal(m3.captured(5)), Q) << vem;
                const auto m4 = fånga(rad4, G().pqFormeln4("x", p, q));
                EXPECT_EQ(Tal(m4.captured(3)), P * P / fyra + -Q) << vem;
                const double d = p * p / 4 - q;
                if (d < 0) continue;
                // Row 5 in double and in single precision: h ± s are the roots.
                for (const QString& r5 : {G().pqFormeln5("x", p, q),
                                          G().pqFormeln5("x", static_cast<float>(p), static_cast<float>(q))}) {
                    const auto m5 = fånga(rad5, r5);
                    const Bråktal hb = Tal(m5.captured(2));
                    const double h = (m5.captured(1) == "-" ? -1.0 : 1.0) * static_cast<double>(hb.t) / hb.n;
                    const Bråktal sb = Tal(m5.captured(3));
                    const double s = static_cast<double>(sb.t) / sb.n;
                    const double x1 = -p / 2 + std::sqrt(d), x2 = -p / 2 - std::sqrt(d);
                    EXPECT_NEAR(h + s, x1, 0.0001) << vem << " " << r5.toStdString();
                    EXPECT_NEAR(h - s, x2, 0.0001) << vem << " " << r5.toStdString();
                    ++rötter;
                }
            }
    EXPECT_GT(rötter, 300);
}

// Whole, single and double arguments: rows 5 and 6 compute in their
// precision. 0,00005 in single precision lies just below the half and
// rounds down at four decimals; in double precision it rounds up.
TEST_F(PqFormeln, PrecisionenFöljerArgumenten) {
    EXPECT_EQ(G().pqFormeln6("x", 0.0, -0.00005, "+"), S(" -0 + ® 0,0001¤ "));
    EXPECT_EQ(G().pqFormeln6("x", 0.0f, -0.00005f, "+"), S(" -0 + ® 0¤ "));
    EXPECT_EQ(G().pqFormeln6("x", 0, -0.00005f, "+"), S(" -0 + ® 0¤ "));
    // A double argument makes the whole row double.
    EXPECT_EQ(G().pqFormeln6("x", 0, -0.00005, "+"), S(" -0 + ® 0,0001¤ "));
    // Rows 1-4 are always double.
    EXPECT_EQ(G().pqFormeln4("x", 0.0f, -0.00005f), G().pqFormeln4("x", 0.0, -0.00005f));
    EXPECT_EQ(G().pqFormeln6("x", static_cast<short>(3), 2, "-"), S(" -1,5 - ® 0,25¤ "));
}

}  // namespace zok::test
