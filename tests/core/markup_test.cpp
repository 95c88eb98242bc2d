#include "core/markup.h"
#include "core/fel.h"
#include "core/formelkontroll.h"
#include "core/slump.h"
#include "core/taltext.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <vector>

using namespace zok;

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// The builder's text is exactly the expected one and well-formed markup.
#define EXPECT_MARKUP(uttryck, väntat)                              \
    do {                                                            \
        const QString utfall_ = (uttryck);                          \
        EXPECT_EQ(utfall_, S(väntat)) << #uttryck;                  \
        EXPECT_EQ(FormelkodFel(utfall_), std::nullopt) << #uttryck; \
    } while (0)

}  // namespace

TEST(Markup, EnklaByggare) {
    EXPECT_MARKUP(Bråk(3, 4), "ß3÷4¶");
    EXPECT_MARKUP(Bråk("a", S("x^2»")), "ßa÷x^2»¶");
    EXPECT_MARKUP(Upphöjt("x", 2), "x^2»");
    EXPECT_MARKUP(MedParentes(-2), "(-2)");
    EXPECT_MARKUP(MedParentes(2.5), "(2,5)");
    // A single-precision value is written with 7 digits, a double with 15.
    EXPECT_MARKUP(Bråk(0.1f, 3), "ß0,1÷3¶");
    EXPECT_MARKUP(Upphöjt("x", static_cast<double>(0.1f)), "x^0,100000001490116»");

    EXPECT_MARKUP(BlandadForm(2, 1, 3), "2ß1÷3¶");
    EXPECT_MARKUP(BlandadForm(0, 1, 3), "ß1÷3¶");
    EXPECT_MARKUP(BlandadForm(0, 6, 4), "ß6÷4¶");    // never reduced
    EXPECT_THROW(BlandadForm(-1, 1, 2), Överflöde);  // the whole part is a byte

    EXPECT_MARKUP(MedEvParentes(-2.5), "(-2,5)");
    EXPECT_MARKUP(MedEvParentes(3), "3");
    EXPECT_MARKUP(MedEvParentes(1.0 / 3), "0,3333");

    EXPECT_MARKUP(CitatTecken(S("ÓSvar:Ò 3 ß1÷2¶")), "´´Svar:´´ 3 ß1÷2¶");
}

TEST(Markup, TillBråk) {
    struct Fall {
        int h, t, n;
        bool blandad, först, näm1, allt;
        const char* väntat;
    };
    const Fall fall[] = {
        {0, 3, 4, true, true, false, true, "0£3£4£ß3÷4¶"},
        {0, 7, 4, true, true, false, false, "1ß3÷4¶"},
        {0, -6, 4, true, false, false, false, "- 1ß1÷2¶"},
        {0, 6, 4, false, true, false, false, "ß3÷2¶"},
        {0, 6, 3, false, true, false, false, "2"},
        {0, 6, 3, true, true, true, false, "ß2÷1¶"},
        {-2, 1, 3, true, true, false, true, "-2£1£3£-2ß1÷3¶"},
        {0, 0, 5, true, false, false, false, "0"},
        // Both Heltal and Täljare negative: the value is negative.
        {-1, -1, 2, true, true, false, false, "-1ß1÷2¶"},
        // ... and a negative denominator on top makes it positive.
        {-1, -1, -2, true, false, false, false, "+ 1ß1÷2¶"},
        {0, -3, 4, true, true, false, true, "0£-3£4£-ß3÷4¶"},
        {1, 1, 2, false, true, false, true, "0£3£2£ß3÷2¶"},
        {0, 0, 5, true, false, false, true, "0£0£5£0"},
        {0, 8, 4, true, false, false, false, "+ 2"},
        // A zero denominator is reported whatever the flags.
        {3, 1, 0, true, true, false, true, "x£y£0£NollNämnare"},
        {3, 1, 0, false, false, true, false, "x£y£0£NollNämnare"},
    };
    for (const Fall& f : fall)
        EXPECT_MARKUP(TillBråk(f.h, f.t, f.n, f.blandad, f.först, f.näm1, f.allt), f.väntat);
    EXPECT_MARKUP(TillBråk(0, 3, 4), "0£3£4£ß3÷4¶");

    EXPECT_THROW(TillBråk(1, -32768, 3), Överflöde);                            // |-32768|
    EXPECT_THROW(TillBråk(300, 1, 200, false, true, false, false), Överflöde);  // 1 + 200·300
    EXPECT_THROW(TillBråk(0, 40000, 3), Överflöde);
}

TEST(Markup, Term) {
    EXPECT_MARKUP(Term(true, 3, "x", "2"), "3x^2»");
    EXPECT_MARKUP(Term(false, -1, "x", "1", "y", "1"), " - xy");
    EXPECT_MARKUP(Term(false, 5, "x", "0"), " + 5");
    EXPECT_MARKUP(Term(true, -1, "x", ""), "-1");
    EXPECT_MARKUP(Term(true, -1, "x", "0", "y", "0"), "-1");
    EXPECT_MARKUP(Term(false, -1, "x", "0"), " - 1");
    EXPECT_MARKUP(Term(false, 1, "x", " ", "y", "3"), " + y^3»");  // a blank exponent drops x
    EXPECT_MARKUP(Term(true, 0, "x", "2"), "");
    EXPECT_MARKUP(Term(false, 0, "x", "2"), "");
    EXPECT_MARKUP(Term(true, 2.5, "x", "1"), "3x");  // rounded to 0 decimals first
    EXPECT_MARKUP(Term(true, 2.5, "x", "1", "", "", "", "", "", "", 1), "2,5x");
    EXPECT_MARKUP(Term(false, -0.125, "a", "1", "", "", "", "", "", "", 2), " - 0,13a");
    EXPECT_MARKUP(Term(true, 2, "a", "1", "b", "2", "c", "-1", "d", "1"), "2ab^2»c^-1»d");
    EXPECT_MARKUP(Term(true, 4, "x", 2), "4x^2»");  // a numeric exponent is its text
}

TEST(Markup, PotensOchAlgebraterm) {
    EXPECT_MARKUP(Potens("x", 0, false, true), "1");
    EXPECT_MARKUP(Potens("x", 0, true, false), "");
    EXPECT_MARKUP(Potens("x", 1, false, false), "x");
    EXPECT_MARKUP(Potens("x", 1, true, false), "x^1»");
    EXPECT_MARKUP(Potens("x", -2, false, false), "x^-2»");
    EXPECT_MARKUP(Potens("", 2, false, false), " ^2»");
    EXPECT_MARKUP(Potens("xyz", 3, false, false), "x^3»");
    EXPECT_MARKUP(Potens("x", 2.5, false, false), "x^2»");  // halves to even

    EXPECT_MARKUP(AlgebraTermTillPDF(true, 1, "x", 1), "1x^1»");
    EXPECT_MARKUP(AlgebraTermTillPDF(false, -2.5f, "x", 0, "y", 2), " - 2,5x^0»y^2»");
    EXPECT_MARKUP(AlgebraTermTillPDF(false, 3, "a"), " + 3a");
    EXPECT_MARKUP(AlgebraTermTillPDF(true, -3), "-3");
    EXPECT_MARKUP(AlgebraTermTillPDF(true, 0, "x", 2), "");
    // Any exponent that is given is written, an empty one too; a letter
    // that is left out adds nothing.
    EXPECT_MARKUP(AlgebraTermTillPDF(true, 2, std::nullopt, 3), "2^3»");
    EXPECT_MARKUP(AlgebraTermTillPDF(true, 2, "x", ""), "2x^»");
    EXPECT_MARKUP(AlgebraTermTillPDF(true, 0.1f, "x"), "0,1x");
}

TEST(Markup, TermMedTecken) {
    EXPECT_MARKUP(TermMedTecken(-3, 4, true), "(-3)·4");
    EXPECT_MARKUP(TermMedTecken(-3, -4, false), " - 3·(-4)");
    EXPECT_MARKUP(TermMedTecken(2, 0, false), " + 2");
    EXPECT_MARKUP(TermMedTecken(-3, 0, true), "-3");
    EXPECT_MARKUP(TermMedTecken(-3, 0, false), " - 3");
    EXPECT_MARKUP(TermMedTecken(2.5f, -0.5f, true), "2,5·(-0,5)");
    EXPECT_MARKUP(TermMedTecken(0, 4, false), "·4");
}

TEST(Markup, Ekvation) {
    const QString lika = QStringLiteral("=");
    EXPECT_MARKUP(Ekvation(2, "x", "", -3, "", "", 0, lika, "", 5, "", ""), "2x - 3 = 5");
    EXPECT_MARKUP(Ekvation(1, "x", "^2»", -4, "", "", 0, lika, ""), "x^2» - 4 = 0");
    EXPECT_MARKUP(Ekvation(0, "<", "", 1, "x", ""), "0 < x");
    // A negative term right after the relation: two blanks before the minus.
    EXPECT_MARKUP(Ekvation(1, "x", "", 0, lika, "", -3, "", ""), "x =  -3");
    EXPECT_MARKUP(Ekvation(1, "x", "", 0, S("Æ"), "", 1, "", "", -1, "y", ""), "x Æ 1 - y");
    // A first coefficient 0 writes nothing: the text starts with " + ".
    EXPECT_MARKUP(Ekvation(0, "x", "", 3, "y", ""), " + 3y");
    EXPECT_MARKUP(Ekvation(0, "x", "", -3, "y", ""), " - 3y");
    // A single-precision 0,1 is written with six significant figures.
    EXPECT_MARKUP(Ekvation(0.1f, "x", "", -0.1f, "", ""), "0,1x - 0,1");
    EXPECT_MARKUP(Ekvation(1234567, "", ""), "1234570");
    EXPECT_MARKUP(Ekvation(-1, "", "", 1, "x", "^3»", -1, "y", ""), "-1 + x^3» - y");
    EXPECT_MARKUP(Ekvation(2, "x", "", 0, "~", "", 0, "", "", 4, "", ""), "2x ~ 0 + 4");

    // An explicit 0 counts: the relation triple is read. Without its
    // coefficient the triple is not read at all.
    EXPECT_MARKUP(Ekvation(2, "x", "", 0, lika, "", 5, "", ""), "2x = 5");
    EXPECT_MARKUP(Ekvation(2, "x", "", std::nullopt, lika, "", 5, "", ""), "2x + 5");
    // A relation in the last triple gets an empty right side.
    EXPECT_MARKUP(Ekvation(1, "x", "", 0, "", "", 0, "", "", 0, "", "", 0, "", "", 0, "", "", 0, "",
                           "", 0, "", "", 0, "", "", 0, lika, ""),
                  "x = 0");
}

TEST(Markup, Parentesuttryck) {
    const QString b = QStringLiteral(" ");
    EXPECT_MARKUP(Parentesuttryck(1, "k", 1, b, 0, b, 0, -1, "z", 1, b, 0, b, 0), "(k - z)");
    EXPECT_MARKUP(Parentesuttryck(2, "x", 2, "", 0, "", 0, 3, "", 0, "", 0, "", 0), "(2x^2» + 3)");
    EXPECT_MARKUP(Parentesuttryck(-1, "", 0, "", 0, "", 0, 1, "y", 1, "", 0, "", 0), "(-1 + y)");
    EXPECT_MARKUP(Parentesuttryck(-2.5f, "a", 1, "b", 0.5f, "c", 3, 0, "", 0, "", 0, "", 0),
                  "(-2,5ab^0,5»c^3» + 0)");
}

// A coefficient worked out in single precision near 1 (0,04 · 25 may come
// out as 0,99999994) shows as 1: the term writes its letters alone, as for
// an exact 1, and a term without letters the digit.
TEST(Markup, KoefficientSomVisasSomEtt) {
    const float under = std::nextafter(1.0f, 0.0f), över = std::nextafter(1.0f, 2.0f);
    const QString lika = QStringLiteral("=");
    EXPECT_MARKUP(Ekvation(0.04f, "x", "^3»", -under, "x", ""), "0,04x^3» - x");
    EXPECT_MARKUP(Ekvation(över, "x", "^2»", -under, "", "", 0, lika, "", under, "y", ""), "x^2» - 1 = y");
    EXPECT_MARKUP(Ekvation(-0.9999999f, "x", "", 2.9999998f, "", ""), "-x + 3");
    EXPECT_MARKUP(Term(false, -under, "x", "1"), " - x");
    EXPECT_MARKUP(Term(true, 0.996, "a", "2", "", "", "", "", "", "", 2), "a^2»");  // 1,00 at two decimals
    EXPECT_MARKUP(Term(true, 0.994, "a", "2", "", "", "", "", "", "", 2), "0,99a^2»");
    EXPECT_MARKUP(Term(false, över, "x", "0"), " + 1");
    // The bracket writes a single with its own seven figures: 1,0000001
    // shows as 1, 0,99999994 as 0,9999999.
    EXPECT_MARKUP(Parentesuttryck(över, "k", 1, "", 0, "", 0, -över, "z", 1, "", 0, "", 0), "(k - z)");
    EXPECT_MARKUP(Parentesuttryck(-över, "", 0, "", 0, "", 0, 1, "y", 1, "", 0, "", 0), "(-1 + y)");
    EXPECT_MARKUP(Parentesuttryck(under, "k", 1, "", 0, "", 0, 1, "z", 1, "", 0, "", 0), "(0,9999999k + z)");
}

TEST(Markup, PrimitivTerm) {
    EXPECT_MARKUP(PrimitivTerm(3, 1, "x", 2), "x^3» ");
    EXPECT_MARKUP(PrimitivTerm(1, 1, "x", 2), "ß1÷3¶ x^3» ");
    EXPECT_MARKUP(PrimitivTerm(1, 1, "x", 1), "0,5 x^2» ");
    EXPECT_MARKUP(PrimitivTerm(4, 1, "x", 0), "4x");
    EXPECT_MARKUP(PrimitivTerm(3, 2, "x", 3), "0,375 x^4» ");
    EXPECT_MARKUP(PrimitivTerm(-6, -1, "t", 2), "2t^3» ");        // signs are the caller's
    EXPECT_MARKUP(PrimitivTerm(1, 1, "x", 0.5f), "0,5 x^1,5» ");  // 1·1,5 rounds to 2
    EXPECT_MARKUP(PrimitivTerm(1, 3, "", 0), "ß1÷3¶  ");
    EXPECT_THROW(PrimitivTerm(1, 1, "x", -1), OgiltigtArgument);
    EXPECT_THROW(PrimitivTerm(1, 0, "x", 2), DivisionMedNoll);
    EXPECT_THROW(PrimitivTerm(1, 20000, "x", 2), Överflöde);
}

TEST(Markup, OrdDel) {
    const QString integral = S("È0£2@xdx");
    EXPECT_EQ(OrdDel(integral, 1), S("0"));
    EXPECT_EQ(OrdDel(integral, 2), S("2"));
    EXPECT_EQ(OrdDel(integral, 3), S("Èxdx"));
    EXPECT_EQ(OrdDel(integral, 0), QString());
    EXPECT_EQ(OrdDel(integral, 4), QString());

    struct Fall {
        const char* ord;
        const char* del1;
        const char* del2;
        const char* del3;
    };
    const Fall fall[] = {
        {"abc", "", "", "abc"},
        {"A(x)=È-1£ß1÷2¶@(x^2»)dx", "-1", "ß1÷2¶", "A(x)=È(x^2»)dx"},
        // An evaluation bracket opens a construct and is not kept ...
        {"[x^2»]0£2@", "0", "2", "[x^2»"},
        // ... unless it follows a completed one.
        {"(x)]0£1@]2£3@", "02", "13", "(x)]"},
        // A plain closing bracket (another "]" follows before the "£") is
        // a character of its part; the bracket after it takes the limits.
        {"[a]·b]x£1@", "x", "1", "[a]·b"},
        {"[(-2)·(-4)]·(-3)", "", "", "[(-2)·(-4)]·(-3)"},
        // "£" and "@" before any marker stop the copying until the next marker.
        {"ab£cd@ef", "", "", "ab"},
        {"a£bÈ1£2@c", "1", "2", "aÈc"},
        {"È", "", "", "È"},
        {"Èx", "x", "", "È"},  // without "£" the rest is the lower limit
    };
    for (const Fall& f : fall) {
        EXPECT_EQ(OrdDel(S(f.ord), 1), S(f.del1)) << f.ord;
        EXPECT_EQ(OrdDel(S(f.ord), 2), S(f.del2)) << f.ord;
        EXPECT_EQ(OrdDel(S(f.ord), 3), S(f.del3)) << f.ord;
    }
}

namespace {

// Value of one side of an equation written by Ekvation with terms of the
// letters x and y (with "^2»" as the only exponent part) at the given x, y.
double Sida(QString t, double x, double y) {
    t.remove(QLatin1Char(' '));
    t.replace(S("^2»"), QStringLiteral("²"));
    double summa = 0;
    int i = 0;
    while (i < t.size()) {
        double tecken = 1;
        if (t[i] == u'+' || t[i] == u'-') tecken = t[i++] == u'-' ? -1 : 1;
        int start = i;
        while (i < t.size() && (t[i].isDigit() || t[i] == u',')) ++i;
        double värde = i > start ? LäsTal(KommaTillpunkt(t.mid(start, i - start))) : 1;
        if (i < t.size() && (t[i] == u'x' || t[i] == u'y')) {
            const double v = t[i++] == u'x' ? x : y;
            värde *= v;
            if (i < t.size() && t[i] == QChar(u'²')) {
                värde *= v;
                ++i;
            }
        }
        if (i == start) {
            ADD_FAILURE() << "Oläslig term i " << t.toStdString();
            return NAN;
        }
        summa += tecken * värde;
    }
    return summa;
}

struct Led {
    float koeff;
    const char* bokstav;
    const char* exponent;
};

}  // namespace

TEST(Markup, SlumpaOmEkvationFel) {
    EXPECT_THROW(SlumpaOmEkvation(1, "y", "", 0, "<", "", 2, "x", ""), OgiltigtArgument);
    EXPECT_THROW(SlumpaOmEkvation(1, "y", "", 0, "=", "", 2, "x", "", 1, "", "", 1, "", "", 1, "",
                                  "", 1, "", "", 1, "", "", 1, "", "", 1, "", ""),
                 OgiltigtArgument);
}

TEST(Markup, SlumpaOmEkvationMedSkriptadeDrag) {
    // y = 2x + 3. The first order puts "=" at its old place (second) and is
    // drawn again; the second order is 1, 3, 2, 4.
    SkriptadSlump s{0.3, 0.1, 0.1, 0.5, 0.4, 0.6};
    {
        MedSlump med(s);
        EXPECT_MARKUP(SlumpaOmEkvation(1, "y", "", 0, "=", "", 2, "x", "", 3, "", ""),
                      "y - 2x = 3");
    }
    EXPECT_EQ(s.Kvar(), 0u);

    SkriptadSlump s2{0.8, 0.1, 0.1};  // the order 3, 4, 1, 2
    MedSlump med(s2);
    EXPECT_MARKUP(SlumpaOmEkvation(1, "y", "", 0, "=", "", 2, "x", "", 3, "", ""),
                  "-2x - 3 + y = 0");
}

TEST(Markup, SlumpaOmEkvationGerEkvivalentEkvation) {
    const std::vector<std::vector<Led>> ekvationer = {
        {{1, "y", ""}, {0, "=", ""}, {2, "x", ""}, {3, "", ""}},
        {{2, "x", "^2»"}, {-3, "x", ""}, {0, "=", ""}},
        {{0, "=", ""}, {1.5f, "x", ""}, {-4, "y", ""}},
        {{-1, "x", ""},
         {5, "", ""},
         {0, "=", ""},
         {2, "y", "^2»"},
         {-7, "", ""},
         {1, "x", "^2»"},
         {3, "y", ""},
         {-2, "", ""},
         {4, "x", ""}},
    };
    const double punkter[][2] = {{0.5, 2}, {-3, 1.25}, {7, -2}};
    Standardslump källa;
    MedSlump med(källa);
    for (std::uint64_t frö = 1; frö <= 300; ++frö) {
        källa.Frö(frö);
        for (const auto& e : ekvationer) {
            auto k = [&](std::size_t i) -> std::optional<float> {
                if (i < e.size()) return e[i].koeff;
                return std::nullopt;
            };
            auto b = [&](std::size_t i) { return i < e.size() ? S(e[i].bokstav) : QString(); };
            auto x = [&](std::size_t i) { return i < e.size() ? S(e[i].exponent) : QString(); };
            const QString före = Ekvation(*k(0), b(0), x(0), k(1), b(1), x(1), k(2), b(2), x(2),
                                          k(3), b(3), x(3), k(4), b(4), x(4), k(5), b(5), x(5),
                                          k(6), b(6), x(6), k(7), b(7), x(7), k(8), b(8), x(8));
            const QString efter = SlumpaOmEkvation(
                *k(0), b(0), x(0), *k(1), b(1), x(1), *k(2), b(2), x(2), k(3), b(3), x(3), k(4),
                b(4), x(4), k(5), b(5), x(5), k(6), b(6), x(6), k(7), b(7), x(7), k(8), b(8), x(8));
            ASSERT_EQ(FormelkodFel(efter), std::nullopt) << efter.toStdString();

            const QStringList fs = före.split(QLatin1Char('='));
            const QStringList es = efter.split(QLatin1Char('='));
            ASSERT_EQ(es.size(), 2) << efter.toStdString();
            for (const auto& p : punkter) {
                const double skillnadFöre = Sida(fs[0], p[0], p[1]) - Sida(fs[1], p[0], p[1]);
                const double skillnadEfter = Sida(es[0], p[0], p[1]) - Sida(es[1], p[0], p[1]);
                ASSERT_NEAR(skillnadFöre, skillnadEfter, 1e-9)
                    << före.toStdString() << " -> " << efter.toStdString();
            }
            // The relation never stays at its old position.
            int R = 0;
            for (std::size_t i = 0; i < e.size(); ++i)
                if (QString::fromUtf8(e[i].bokstav) == QStringLiteral("="))
                    R = static_cast<int>(i) + 1;
            const QString vänster = es[0].trimmed();
            const qsizetype termerFöre = vänster == QStringLiteral("0")
                                             ? 0
                                             : 1 + vänster.count(QStringLiteral(" + ")) +
                                                   vänster.count(QStringLiteral(" - "));
            ASSERT_NE(termerFöre + 1, R) << före.toStdString() << " -> " << efter.toStdString();
        }
    }
}
