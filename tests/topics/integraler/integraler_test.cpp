// Topic 37: the dispatcher's routes, worked cases with chosen draws, and
// answer checks that recompute every answer from the question's own numbers
// with exact fractions: primitives differentiated back, every substituted
// row of a bracket evaluated, areas by Simpson's rule on the function read
// back from the texts.

#include "integraler_stod.h"

#include "../momentfixtur.h"

#include "topics/integraler/integraler.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "typeset/grans.h"

#include <QRegularExpression>

namespace zok::test {
namespace {

using namespace integraler;

constexpr int kMoment = 37;
// Number of seeds tried per type in the tests that recompute the answers.
constexpr int kFrön = 40;

class Integraler : public Momentfixtur {
protected:
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
};

// The text of the first capture; fails the test when nothing matches.
QString Första(const QString& text, const char* mönster) { return Fånga(text, mönster).value(1); }

// A text that cannot be read is recorded as a failure, and the empty polynomial lets the rest of
// the test run on.
Polynom Poly(const QString& text) {
    const auto p = LäsPolynom(text);
    EXPECT_TRUE(p) << text.toStdString();
    return p.value_or(Polynom{});
}

// Simpson's rule over [a, b]: exact for every polynomial up to degree three.
Q Simpson(const Polynom& f, Q a, Q b) {
    // For x² from 0 to 3 it gives 3/6 · (0 + 4·9/4 + 9) = 9. No primitive is involved, so it
    // checks the primitive of a text independently.
    return (b - a) / Q(6) * (Värde(f, a) + Q(4) * Värde(f, (a + b) / Q(2)) + Värde(f, b));
}

TEST_F(Integraler, Vägvalet) {
    // Numbers without a type, figure letters a type has no figure for, and
    // every letter for the types without a figure leave the slot as it was.
    StandardSlump().Frö(3);
    Uppgiftsplats& p = Plats(1);
    KörUppgift(kMoment, 4, 1, false);
    // A copy, not a reference, because the runs below go to the same slot. Type 4 has filled it,
    // so a run that cleared the texts would show.
    const Uppgiftsplats före = p;
    for (int nr : {0, 24, 29, 32}) KörUppgift(kMoment, Byte(nr), 1, false);
    for (const char* b : {"f", "F", "s", "S", "x"}) KörUppgift(kMoment, 4, 1, false, QString::fromUtf8(b));
    // These types have no figure at all, while those on the next line have a question figure but
    // none for the answer.
    for (int nr : {1, 2, 19, 22, 26, 28, 30}) KörUppgift(kMoment, Byte(nr), 1, false, QStringLiteral("f"));
    for (int nr : {3, 9, 13, 20, 23, 25, 31}) KörUppgift(kMoment, Byte(nr), 1, false, QStringLiteral("s"));
    KörUppgift(kMoment, 3, 1, false, QStringLiteral("x"));
    EXPECT_EQ(p.Uppgiftstext, före.Uppgiftstext);
    EXPECT_EQ(p.Svarstext, före.Svarstext);
    EXPECT_EQ(p.Uppgiftsrubrik, före.Uppgiftsrubrik);
    // The list offers 1-23; the saved-selection numbers answer too.
    const auto* g = Momentgeneratorn(kMoment);
    // ASSERT, since g is dereferenced on the next lines.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ExtraNummer(), (std::vector<int>{25, 26, 27, 28, 30, 31}));
    for (int nr = 1; nr <= 32; ++nr)
        EXPECT_EQ(g->Rutter().Hitta(nr) != nullptr, nr != 24 && nr != 29 && nr != 32) << nr;
}

TEST_F(Integraler, HuvudetEnsamtOchRubrikerna) {
    Uppgiftsplats& p = Plats(1);
    for (int typ = 1; typ <= 23; ++typ) {
        // Set anew for each type, so a run that writes the question is caught at the type where it
        // happens.
        p.Uppgiftstext = QStringLiteral("kvar");
        KörUppgift(kMoment, Byte(typ), 1, true);
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar")) << typ;
        EXPECT_FALSE(p.Uppgiftsrubrik.isEmpty()) << typ;
        EXPECT_FALSE(p.MiniräknareTillåten) << typ;
    }
    KörUppgift(kMoment, 13, 1, true);
    // Copied before the next run overwrites the slot; types 13 and 15 must share one heading.
    const QString r13 = p.Uppgiftsrubrik;
    KörUppgift(kMoment, 15, 1, true);
    EXPECT_EQ(p.Uppgiftsrubrik, r13);
}

TEST_F(Integraler, AllaTyperGenereras) {
    for (int typ : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27,
                    28, 30, 31}) {
        for (int frö = 1; frö <= 10; ++frö) {
            const auto& u = Frö(typ, frö);
            // Type 25 is exempt, as it may leave both the question and the answer empty.
            EXPECT_FALSE(u.Svarstext.isEmpty() && typ != 25) << typ;
            EXPECT_FALSE(u.Uppgiftstext.isEmpty() && typ != 25) << typ;
            if (u.HarFigur) {
                // Only types 3 to 12 must have a parameter string as soon as they say that they
                // have a figure.
                EXPECT_FALSE(u.FigurParameter.isEmpty() && typ >= 3 && typ <= 12) << typ;
            }
        }
    }
}

// One worked case: the chosen draws, a piece that the solution must contain, and a piece that the
// answer must contain.
struct Fall {
    int typ;
    std::vector<double> drag;
    const char* rad;
    const char* svar;
};

TEST_F(Integraler, RäknadeExempel) {
    // The type 21 case can be followed by hand: the primitive -0,25x³ + 1,5x² is 6,75 at 3 and
    // 1,25 at 1, so the area is 5,5. Blanks and layout marks in the pieces count, since they are
    // compared as written.
    const Fall fall[] = {
        {19, {Drag(2, 2, 4), Drag(5, 4, 9), Drag(3, 2, 5), Drag(4, 3, 7)}, "57,5 - 14  = ", "Värdet är 43,5Ò"},
        {21, {Drag(1, 1, 4), Drag(1, 1, 2)}, "#(-6,75 + 13,5) - (-0,25 + 1,5) #", "Arean är 5,5 AeÒ"},
        {22, {Drag(4, 3, 6), Drag(3, 2, 5), Drag(2, 1, 3), Drag(1, 1, 3)}, "#-0,75 - 18 = -18,75# ",
         "Värdet är -18,75Ò"},
        {23, {Drag(2, 1, 6), Drag(8, 6, 15), Drag(4, 3, 6)}, "-8 - 2,24 = ", "Värdet är -10,24#"},
        {12, {Drag(5, 4, 5), Drag(2, 2, 3), Drag(1, 1, 3), Drag(2, 1, 4)}, "Differens: #11 - 3,8 = 7,2# ",
         "(Båda sätten ger samma area.)"},
        {7,
         {Drag(8, 1, 13), Drag(5, 1, 13), Drag(7, 1, 13), Drag(11, 1, 13), Drag(3, 1, 13), Drag(2, 1, 4)},
         "ÓSvar: #F(x) = 2x^4» - x^3» + 5x - 3Ò# ",
         "F(x) = 2x^4» - x^3» + 5x - 3#Ò"},
        {20, {Drag(1, 1, 4)}, "#(-0,25·4·4·4 + 1,5·4·4)  - 0 = # ", "Arean är 8 AeÒ"},
        {9, {Drag(3, 3, 5), Drag(2, 2, 6)}, "ÓB/Ò A = ß3·1,2÷2¶ ger #A = 1,8 (Ae)# ", "F(3) = 0,2·3·3 =  1,8"},
        {10, {Drag(2, 2, 6), Drag(4, 4, 5), Drag(2, 2, 3)}, "Stora triangeln: #A(4) = 0,2·4·4 =  3,2# ",
         "Differens: #3,2 - 0,8 = 2,4#"},
    };
    for (const Fall& f : fall) {
        const auto& u = Med(f.typ, f.drag);
        EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8(f.rad))) << f.typ << " " << u.Lösningstext.toStdString();
        EXPECT_TRUE(u.Svarstext.contains(QString::fromUtf8(f.svar))) << f.typ << " " << u.Svarstext.toStdString();
    }
    // Type 9's height from its tenths for every slope and base: never a
    // float's tail such as 1,8000001.
    for (int b = 3; b <= 5; ++b)
        for (int d : {2, 3, 4, 6}) {
            const auto& u = Med(9, {Drag(b, 3, 5), Drag(d, 2, 6)});
            const QString h = Första(u.Lösningstext, "ß\\d+·([\\d,]+)÷2¶");
            // The slope is 2d tenths, so the height at b is 2·d·b tenths: b = 3 and d = 2 give
            // 12/10, written 1,2. The height is never negative, so the fallback -1 cannot equal
            // it.
            EXPECT_EQ(Tal(h).value_or(Q(-1)), Q(2 * d * b, 10)) << b << " " << d;
        }
}

// The limits, integrand and bracket primitive of an integral text, checked:
// the primitive differentiates to the integrand, every row or side of a row
// that is plain arithmetic equals F(b), F(a) or the value, and the answer
// is the value.
struct Integral {
    Q a, b, värde;
    Polynom f;
};

// Recomputes the integral that a solution shows and compares each stage with it. The limits, the
// integrand and the value are returned for checks that differ between the types.
Integral KontrolleraIntegral(const Uppgiftsplats& u, const std::string& vem) {
    Integral I;
    // Groups 1 to 3 are the lower limit, the upper limit and the integrand. value() gives an empty
    // string if a group is absent, so a failed match does not end in an index out of range.
    const QStringList in = Fånga(u.Lösningstext, "È(-?\\d+)£(-?\\d+)@\\((.*?)\\)(?:dx)?#? = ");
    I.a = Q(in.value(1).toLongLong());
    I.b = Q(in.value(2).toLongLong());
    I.f = Poly(in.value(3));
    const Polynom F = Poly(Första(u.Lösningstext, "\\[(.*?)\\]-?\\d+£-?\\d+@"));
    // The primitive is tested by differentiating it, and its value once more by Simpson's rule
    // below, which uses only the integrand. An error in the bracket therefore cannot confirm
    // itself.
    EXPECT_EQ(Derivera(F), I.f) << vem;
    const Q Fb = Värde(F, I.b), Fa = Värde(F, I.a);
    I.värde = Fb - Fa;
    EXPECT_EQ(I.värde, Simpson(I.f, I.a, I.b)) << vem;
    int träffar = 0;
    for (const QString& rad : u.Lösningstext.split(QChar(u'\n'))) {
        for (const QString& del : rad.split(QChar(u'='))) {
            // Rows are cut at each equals sign, and pieces with words or integral signs give
            // nullopt and are passed over. In \"57,5 - 14 = 43,5\" both sides evaluate to 43,5,
            // the value of the integral.
            const auto v = Räkna(del);
            if (!v) continue;
            EXPECT_TRUE(*v == Fb || *v == Fa || *v == I.värde) << vem << " «" << rad.toStdString() << "» " << *v;
            ++träffar;
        }
    }
    // Passing over unreadable pieces could leave nothing to compare, so at least three must have
    // been evaluated.
    EXPECT_GE(träffar, 3) << vem;
    const auto svar = Tal(Första(u.Svarstext, "är +(-?[\\d,]+)"));
    EXPECT_EQ(svar.value_or(Q(99999)), I.värde) << vem;
    return I;
}

TEST_F(Integraler, IntegralernasVärdenRäknasOm) {
    for (int typ : {19, 20, 21, 22, 23}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = Frö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Integral I = KontrolleraIntegral(u, vem);
            // The question's integral is the solution's.
            if (typ == 19 || typ == 22) {
                // The integral is lifted from the solution with its limits and dx, and must occur
                // character for character in the question.
                EXPECT_TRUE(u.Uppgiftstext.contains(Första(u.Lösningstext, "(È.*?\\)dx)"))) << vem;
            }
            if (typ == 20 || typ == 21) {
                // Here the question gives the function and not the integral, so the two are
                // compared as polynomials.
                EXPECT_EQ(Poly(Första(u.Uppgiftstext, "f\\(x\\) = ([^#]*)#")), I.f) << vem;
                const Figurdata fd(u.FigurParameter);
                EXPECT_EQ(Värde(I.f, Q(fd.TalSomHeltal(1))), Q(0)) << vem;   // t is the second zero
            }
            if (typ == 22) {
                // The comparison goes both ways: the word must be there when the value is negative
                // and must be absent otherwise.
                EXPECT_EQ(u.Lösningstext.contains(QStringLiteral("negativt")), I.värde < Q(0)) << vem;
            }
            if (typ == 23) {
                EXPECT_TRUE(I.värde < Q(0)) << vem;
                // The area lies below the axis, so it is the integral with its sign turned: a
                // value of -10,24 gives the area 10,24.
                EXPECT_EQ(Tal(Första(u.Lösningstext, "Arean är Ó#([\\d,]+) Ae#")).value_or(Q(0)), Q(0) - I.värde)
                    << vem;
                const Figurdata fd(u.FigurParameter);
                // The limits must be the zeros of the function and also agree with fields 1 and 2
                // of the figure, so that text and picture show the same area.
                EXPECT_EQ(Värde(I.f, I.a), Q(0)) << vem;
                EXPECT_EQ(Värde(I.f, I.b), Q(0)) << vem;
                EXPECT_EQ(Q(fd.TalSomHeltal(1)), I.a) << vem;
                EXPECT_EQ(Q(fd.TalSomHeltal(2)), I.b) << vem;
            }
        }
    }
}

TEST_F(Integraler, Typ23ITusendelar) {
    // Draws where a chain of single floats wrote 23,75999 and 32,40001.
    struct {
        int x1, d, j;
        const char* F1;
    } fall[] = {{6, 7, 4, "23,76"}, {6, 8, 5, "32,4"}};
    for (const auto& f : fall) {
        const auto& u = Med(23, {Drag(f.x1, 1, 6), Drag(f.d, 6, 15), Drag(f.j, 3, 6)});
        // The blank and the equals sign right after the number are part of the search, so 23,76001
        // would not be accepted as 23,76.
        EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral(" - %1 = ").arg(QString::fromUtf8(f.F1))))
            << u.Lösningstext.toStdString();
    }
}

TEST_F(Integraler, PrimitivaFunktionerDeriverasTillbaka) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        for (int typ : {1, 28}) {
            const auto& u = Frö(typ, frö);
            // In types 1 and 28 the question gives the function and the answer its derivative, so
            // the question's side is the one differentiated.
            const Polynom P = Poly(Första(u.Uppgiftstext, "\\(x\\) = ([^#]*)#"));
            EXPECT_EQ(Derivera(P), Poly(Första(u.Svarstext, "'\\(x\\) = ([^Ò]*)Ò"))) << typ << vem;
        }
        {
            const auto& u = Frö(2, frö);
            // Type 2 goes the other way: the answer is the primitive, and differentiating it must
            // give back the question's function.
            const Polynom f = Poly(Första(u.Uppgiftstext, "\\(x\\) = ([^#]*)#"));
            EXPECT_EQ(Derivera(Poly(Första(u.Svarstext, "A\\(x\\) = ([^#]*)#"))), f) << vem;
        }
        for (int typ : {4, 5, 6}) {
            const auto& u = Frö(typ, frö);
            const QString f = Första(u.Uppgiftstext, "f\\(x\\) = ([^#]*)#");
            const QString F = Första(u.Svarstext, "F\\(x\\) = ([^#]*)#");
            // LäsPolynom has no term for þ, so a function with that sign is compared as text
            // instead.
            if (f.contains(u'þ')) {
                EXPECT_EQ(F, QStringLiteral("þx")) << typ << vem;
                continue;
            }
            const Polynom P = Poly(F);
            EXPECT_EQ(Derivera(P), Poly(f)) << typ << vem;
            EXPECT_EQ(Värde(P, Q(0)), Q(0)) << typ << vem;   // through the origin
        }
        for (int typ : {7, 8}) {
            const auto& u = Frö(typ, frö);
            const Polynom f = Poly(Första(u.Uppgiftstext, "f\\(x\\) = ([^#]*)#"));
            // The primitive ends at # or at Ò, whichever comes first. The \"+ C\" of type 8 is
            // dropped by LäsPolynom and therefore looked for separately below.
            const Polynom F = Poly(Första(u.Svarstext, "F\\(x\\) = ([^#Ò]*)"));
            EXPECT_EQ(Derivera(F), f) << typ << vem;
            if (typ == 7) {
                // The question gives a point (0, k) on the curve, so the constant of the primitive
                // must be k. In the worked case of type 7 it is -3.
                EXPECT_EQ(Värde(F, Q(0)), Q(Första(u.Uppgiftstext, "\\(0,(-?\\d+)\\)").toLongLong())) << vem;
            } else {
                EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("+ C"))) << vem;
            }
        }
    }
}

TEST_F(Integraler, ArealernaUnderLinjerna) {
    for (int typ : {9, 10, 11, 12}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = Frö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Figurdata fd(u.FigurParameter);
            // Field 4 is the right edge of the area and field 7 the left one. Type 9 starts at 0.
            const Q b(fd.TalSomHeltal(4)), a(typ == 9 ? 0 : fd.TalSomHeltal(7));
            const Polynom f = Poly(Första(u.Lösningstext, "f\\(x\\) = ([^#\\n]*?) ?#? *\\n"));
            // The line is the figure's: slope field 5 / 10, intercept field 9.
            EXPECT_EQ(Värde(f, Q(1)) - Värde(f, Q(0)), Q(fd.TalSomHeltal(5), 10)) << vem;
            // Types 9 and 10 have lines through the origin, while types 11 and 12 have their
            // intercept in field 9.
            EXPECT_EQ(Värde(f, Q(0)), Q(typ >= 11 ? fd.TalSomHeltal(9) : 0)) << vem;
            const Polynom F = Poly(Första(u.Lösningstext, "[AF]\\(x\\) = ([^#\\n]*?) ?#? *\\n"));
            EXPECT_EQ(Derivera(F), f) << vem;
            static const QRegularExpression rad(QStringLiteral("[AF]\\((\\d+)\\) = ([^#\\n]*)"));
            int rader = 0;
            for (auto it = rad.globalMatch(u.Lösningstext); it.hasNext();) {
                const auto m = it.next();
                const Q x(m.captured(1).toLongLong());
                // Each step of the row must have the same value. \"A(4) = 0,2·4·4 = 3,2\" gives
                // 16/5 on both sides, and so must the primitive at 4.
                for (const QString& del : m.captured(2).split(QChar(u'='))) {
                    // Words from \"d.v.s\" onwards are cut off, or the piece could not be read as
                    // arithmetic.
                    const QString ren = del.section(QStringLiteral(" d.v.s"), 0, 0);
                    const auto v = Räkna(ren);
                    // ASSERT, because v is dereferenced on the next line.
                    ASSERT_TRUE(v) << vem << " «" << del.toStdString() << "»";
                    EXPECT_EQ(*v, Värde(F, x)) << vem;
                }
                ++rader;
            }
            EXPECT_GE(rader, 1) << vem;
            // The area comes from the line alone, without the primitive that the solution uses.
            const Q area = Simpson(f, a, b);
            QString sista;
            // The final area stands in different places: type 9 ends with the triangle formula,
            // types 10 and 12 with a difference.
            if (typ == 9) sista = Första(u.Lösningstext, "#A = ([\\d,]+) \\(Ae\\)#");
            if (typ == 10 || typ == 12) sista = Första(u.Lösningstext, "Differens: #[\\d,]+ - [\\d,]+ = ([\\d,]+)#");
            if (typ == 11 || typ == 12) {
                // Types 11 and 12 also work out the area from a fraction. Type 12 shows both ways,
                // and each must give the same area.
                EXPECT_EQ(Tal(Första(u.Lösningstext, "¶ +=  ?([\\d,]+)#")).value_or(Q(0)), area) << vem;
            }
            // Empty for type 11, whose area has been checked just above.
            if (!sista.isEmpty()) {
                EXPECT_EQ(Tal(sista).value_or(Q(0)), area) << vem;
            }
        }
    }
}

TEST_F(Integraler, Typ31OchTyp26) {
    for (int frö = 1; frö <= 12; ++frö) {
        const auto& u = Frö(31, frö);
        const Polynom f = Poly(Första(u.Uppgiftstext, "f\\(x\\) = ([^#]*)#"));
        const Polynom F = Poly(Första(u.Lösningstext, "F\\(x\\) = ([^#]*)#"));
        EXPECT_EQ(Derivera(F), f);
        const Figurdata fd(u.FigurParameter);
        // Field 1 of the figure is the second zero, and the area runs from 0 to it.
        const Q t(fd.TalSomHeltal(1));
        EXPECT_EQ(Värde(f, t), Q(0));
        EXPECT_EQ(Tal(Första(u.Svarstext, "Arean är ([\\d,]+) AeÒ")).value_or(Q(0)), Simpson(f, Q(0), t));
    }
    const auto& u = Frö(26, 1);
    // The answer is read as a whole, and its derivative must be exactly (2/3)x², with no other
    // term.
    EXPECT_EQ(Derivera(Poly(u.Svarstext)), (Polynom{{2, Q(2, 3)}}));
}

TEST_F(Integraler, SvarenSomVisas) {
    // 18's short answer is its integral (answers-only sheets show it); 13's
    // bold is closed; 6 names the primitive F; 25 asks nothing of an old slot.
    for (int frö = 1; frö <= 10; ++frö) {
        const auto& u18 = Frö(18, frö);
        EXPECT_TRUE(u18.Svarstext.contains(u'È')) << frö;
        const Figurdata fd(u18.FigurParameter);
        // The limits in the short answer must be those of the figure, in fields 7 and 8.
        EXPECT_TRUE(u18.Svarstext.contains(QStringLiteral("È%1£%2@").arg(fd.TalSomHeltal(7)).arg(fd.TalSomHeltal(8))));
        EXPECT_TRUE(Frö(6, frö).Svarstext.contains(QStringLiteral("#F(x) = ")));
    }
    const auto& u13 = Frö(13, 1);
    // Each bold start must have its end, or the bold would run on into the text that follows.
    EXPECT_EQ(u13.Svarstext.count(u'Ó'), u13.Svarstext.count(u'Ò'));
    // Old contents are put in the slot first. Type 25 must then empty the question and write its
    // own figure parameter over 99£7.
    Plats(1).Uppgiftstext = QStringLiteral("gammal");
    Plats(1).FigurParameter = QStringLiteral("99£7");
    const auto& u25 = Frö(25, 1);
    EXPECT_TRUE(u25.Uppgiftstext.isEmpty());
    EXPECT_EQ(u25.FigurParameter, QStringLiteral("4£1"));
    const auto& u27 = Frö(27, 1);
    // The question must show the integral from 1 to 2 and the slot must announce an answer figure,
    // the one drawn with the letter s.
    EXPECT_TRUE(u27.Uppgiftstext.contains(QStringLiteral("È1£2@f(x)Ðx")));
    EXPECT_TRUE(u27.HarSvarsfigur);
}

}  // namespace
}  // namespace zok::test
