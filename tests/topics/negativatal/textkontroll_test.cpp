// The signs as the texts write them, over every type and many seeds: a
// negative number after an operator stands in brackets, and no text shows
// two signs in a row or a negative zero.

#include "negativatal_fixtur.h"

namespace zok::test {
namespace {

constexpr int kFrön = 200;

struct Fel {
    const char* namn;
    QRegularExpression mönster;
};

const std::vector<Fel>& Teckenfel() {
    // The markup of bold and units is removed first, so a "#" between an
    // operator and a number hides nothing. "A/ " and "B/ " of type 1 are
    // labels, not divisions.
    static const std::vector<Fel> f{
        {"två minustecken", QRegularExpression(QStringLiteral("--"))},
        {"plus och minus", QRegularExpression(QStringLiteral("\\+\\s*-"))},
        {"operator före ett negativt tal utan parentes",
         QRegularExpression(QString::fromUtf8("(?<![A-Z])[+\\-·/]\\s*-\\d"))},
        {"negativ nolla", QRegularExpression(QStringLiteral("-0(?![\\d,])"))},
    };
    return f;
}

TEST_F(NegativaTal, IngaTvåTeckenIRadOchNegativaTalIParentes) {
    for (int typ = 1; typ <= 32; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur) << typ;
            for (const QString& text : {p.Uppgiftstext, p.Lösningstext, p.Svarstext}) {
                QString s = text;
                s.remove(QRegularExpression(QString::fromUtf8("[#ÓÒ]")));
                for (const Fel& fel : Teckenfel()) {
                    const auto m = fel.mönster.match(s);
                    EXPECT_FALSE(m.hasMatch()) << "uppgift " << typ << " frö " << frö << ": " << fel.namn << " «"
                                               << m.captured(0).toStdString() << "» i «" << s.toStdString() << "»";
                }
            }
            if (HasFailure()) return;
        }
}

// The check finds what it is there for.
TEST(Teckenkontroll, HittarFelen) {
    const auto träffar = [](const char* text) {
        int n = 0;
        for (const Fel& fel : Teckenfel()) n += fel.mönster.match(QString::fromUtf8(text)).hasMatch();
        return n;
    };
    for (const char* fel : {"5 - -3", "5 + -3", "5 --3", "2 · -4", "8 / -2", "Svar: -0", "+-3"})
        EXPECT_GT(träffar(fel), 0) << fel;
    for (const char* rätt : {"5 - (-3)", "-3 - 7", "A/ -3", "x = -3", "-16,5", "#-7     -3#", "1 · (-1) = -1", "10"})
        EXPECT_EQ(träffar(rätt), 0) << rätt;
}

}  // namespace
}  // namespace zok::test
