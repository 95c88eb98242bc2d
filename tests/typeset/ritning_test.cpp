// The word typesetter's drawing pass on the recording surface. Fixed
// metrics: a character is size x 10 twips wide and every text size x 23
// high, so at 12 points a character is 120 wide, at 9 points 90, and
// TextHeight("H") is 276. A word at (1000, 600) at 12 points has the
// vertical positions
//   index  1    2    3    4    5    6    7    8    9   10   11   12   13   14   15
//        1048  996  945  893  876  842  790  738  686  634  600  583  531  480  428

#include "typeset/skrivord.h"

#include "core/formelkod.h"
#include "core/markup.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "typeset/grans.h"
#include "typeset/tecken.h"

#include "qt_utskrift.h"

#include <QPointF>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

using namespace zok;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class Ritpass : public ::testing::Test {
protected:
    void SetUp() override {
        ut.SetFontSize(12);
        medUt.emplace(ut);
        SättMätyta(&mät);
        ÅterställGränser();
    }
    void TearDown() override {
        SättMätyta(nullptr);
        ÅterställGränser();
    }
    // Typesets a word at (1000, 600) on a fresh log.
    void Skriv(const QString& ord, double x = 1000, double y = 600) {
        ut.TömLogg();
        SkrivOrd(x, y, ord);
    }
    void Skriv(const char* ord, double x = 1000, double y = 600) { Skriv(U(ord), x, y); }

    std::vector<Ritning> Av(Ritslag slag) const {
        std::vector<Ritning> ut_;
        for (const Ritning& r : ut.Logg())
            if (r.slag == slag) ut_.push_back(r);
        return ut_;
    }
    std::vector<Ritning> Texter() const { return Av(Ritslag::Text); }
    std::vector<Ritning> Linjer() const { return Av(Ritslag::Linje); }
    std::vector<Ritning> Bågar() const { return Av(Ritslag::Cirkel); }

    InspelningsYta ut, mät;
    std::optional<MedUt> medUt;
};

void FörväntaText(const zok::Ritning& r, const QString& text, double x, double y, float storlek,
                  const char* var) {
    EXPECT_EQ(r.text, text) << var;
    EXPECT_NEAR(r.x1, x, 0.01) << var << " " << r.text.toStdString();
    EXPECT_NEAR(r.y1, y, 0.01) << var << " " << r.text.toStdString();
    EXPECT_FLOAT_EQ(r.läge.storlek, storlek) << var << " " << r.text.toStdString();
}

// The point of an arc at an angle (counter-clockwise as seen on the page,
// y grows downwards).
QPointF Bågpunkt(const zok::Ritning& b, double vinkel) {
    return {b.x1 + b.radie * std::cos(vinkel), b.y1 - b.radie * std::sin(vinkel)};
}

}  // namespace

TEST_F(Ritpass, VanligaTeckenSomEnText) {
    // Characters without a code of their own go out together up to the
    // next code; an orphan closing code is passed over.
    ut.SetFontBold(true);
    Skriv("ab`#£@»c");
    auto t = Texter();
    ASSERT_EQ(t.size(), 1u);
    FörväntaText(t[0], "ab`#£@c", 1000, 600, 12, "vanlig");
    EXPECT_TRUE(t[0].läge.fet);   // the caller's weight
    EXPECT_FLOAT_EQ(ut.CurrentX(), 1000 + 7 * 120);
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);

    // Bold is the surface's: it stays on after a word that switches it on.
    ut.SetFontBold(false);
    Skriv("ÓSvar:Ò");
    t = Texter();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("Svar:"));
    EXPECT_TRUE(t[0].läge.fet);
    EXPECT_FALSE(ut.FontBold());
    Skriv("Óalltid");
    Skriv("0Ò");
    EXPECT_TRUE(Texter()[0].läge.fet);
    EXPECT_FALSE(ut.FontBold());
}

// The outermost numerator's box ends above the bar's upper edge by a
// twentieth of its height, at least by the clear room of a screen dot (15
// twips): the bar's half (2 dots of 15 twips at 9 points) and 15 above the
// bar (207 / 20 is less); at 6.75 points the bar is 1 dot and the
// twentieth of 155.25 less than 15 too. The outermost denominator's box
// starts as far below the bar's middle (its level's top lies on it).
constexpr double kLyft9 = 15 + 15;
constexpr double kLyft675 = 7.5 + 15;
// Before a bar's start and after its end a fraction keeps the bar's round
// end and the clear room of one screen dot: 15 + 15 at 9 points, 7.5 + 15
// at 6.75 points (a bar of 1 dot).
constexpr double kMarg9 = 15 + 15;

TEST_F(Ritpass, BråkTäljareStreckOchNämnare) {
    Skriv("ßa÷bb¶");
    const auto t = Texter();
    ASSERT_EQ(t.size(), 2u);
    // The narrower numerator is centred over the denominator.
    FörväntaText(t[0], "a", 1000 + kMarg9 + 45, 531 - kLyft9, 9, "täljare");
    FörväntaText(t[1], "bb", 1000 + kMarg9, 738 + kLyft9, 9, "nämnare");
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x1, 1000 + kMarg9);
    EXPECT_EQ(l[0].x2, 1000 + kMarg9 + 180);
    EXPECT_EQ(l[0].y1, 738);   // the middle line
    EXPECT_EQ(l[0].y2, 738);
    EXPECT_EQ(l[0].läge.linjebredd, 2);
    EXPECT_FLOAT_EQ(ut.CurrentX(), 1000 + kMarg9 + 180 + kMarg9);
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);
    EXPECT_FLOAT_EQ(ut.FontSize(), 12);
    EXPECT_EQ(ut.DrawWidth(), 2);   // the bar's width stays

    // The wider numerator: the denominator is centred under it.
    Skriv("ßabc÷d¶x");
    const auto t2 = Texter();
    FörväntaText(t2[0], "abc", 1000 + kMarg9, 531 - kLyft9, 9, "bred täljare");
    FörväntaText(t2[1], "d", 1000 + kMarg9 + 90, 738 + kLyft9, 9, "smal nämnare");
    FörväntaText(t2[2], "x", 1000 + kMarg9 + 270 + kMarg9, 600, 12, "efter bråket");
    EXPECT_EQ(Linjer()[0].x2, 1000 + kMarg9 + 270);
}

TEST_F(Ritpass, InreBråkensStreckOvanOchUnderMittlinjen) {
    // A fraction in the outer numerator has its bar on index 12 (lifted
    // with the numerator), one in the outer denominator on index 4; the
    // outer bar stays on the middle line.
    Skriv("ßßa÷b¶÷c¶");
    auto l = Linjer();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[0].y1, 583 - kLyft9, 0.01);
    EXPECT_EQ(l[1].y1, 738);
    EXPECT_FLOAT_EQ(Texter()[0].läge.storlek, 6.75f);
    Skriv("ßa÷ßb÷c¶¶");
    l = Linjer();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].y1, 893);
    EXPECT_EQ(l[1].y1, 738);
}

TEST_F(Ritpass, BråkIExponentOchIndexHarStrecketMellanDelarna) {
    struct Fall {
        const char* ord;
        double täljare, nämnare, streck, marg;
    };
    for (const Fall& f : {
             // raised: numerator on index 15, denominator and bar on 12;
             // the room before the bar, 22.5, to the even 22
             Fall{"x^ß1÷2¶»", 583 - kLyft675 - 155.25, 583 + kLyft675, 583, 22},
             // lowered: numerator on the middle line, denominator and bar on 4
             Fall{"x¿ß1÷2¶«", 893 - kLyft675 - 155.25, 893 + kLyft675, 893, 22},
             // on the base line the bar stays on the middle line
             Fall{"xß1÷2¶", 531 - kLyft9, 738 + kLyft9, 738, kMarg9},
         }) {
        Skriv(f.ord);
        const auto t = Texter();
        ASSERT_EQ(t.size(), 3u) << f.ord;
        FörväntaText(t[1], "1", 1120 + f.marg, f.täljare, t[1].läge.storlek, f.ord);
        FörväntaText(t[2], "2", 1120 + f.marg, f.nämnare, t[1].läge.storlek, f.ord);
        ASSERT_EQ(Linjer().size(), 1u) << f.ord;
        EXPECT_EQ(Linjer()[0].y1, f.streck) << f.ord;
    }
}

TEST_F(Ritpass, StreckbreddEfterStorlekOchYta) {
    struct Fall {
        double storlek, twipsPerPunkt;
        int bredd;
    };
    for (const Fall& f : {
             Fall{12, 15, 2},    // parts at 9 points: 1.5 rounds to the even 2
             Fall{15, 15, 2},    // 11.25 / 6 = 1.875
             Fall{24, 15, 3},
             Fall{6, 15, 1},     // below one dot: one dot
             // 2 screen dots are 30 twips: 12.5 dots of 2.4 twips, to the even 12
             Fall{12, 2.4, 12},
             Fall{24, 2.4, 19},  // 3 x 6.25 = 18.75
         }) {
        ut.SetFontSize(f.storlek);
        ut.SättTwipsPerPunkt(f.twipsPerPunkt);
        Skriv("ß1÷2¶");
        ASSERT_EQ(Linjer().size(), 1u);
        EXPECT_EQ(Linjer()[0].läge.linjebredd, f.bredd) << f.storlek << " pt, " << f.twipsPerPunkt;
    }
}

TEST_F(Ritpass, KvadratrotOchKubikrot) {
    Skriv("® 3¤");
    auto t = Texter();
    ASSERT_EQ(t.size(), 1u);   // no index
    FörväntaText(t[0], "3", 1144, 600, 12, "radikand");
    auto l = Linjer();
    ASSERT_EQ(l.size(), 4u);
    // The sign starts 0.2 x TW("H") after the position, clear of the
    // character before, and the radicand 1.2 x TW("H") after it, as
    // measured. The short stroke down from the middle, the long stroke up
    // to the top (from the word's line to YPosition 5, 276 twips), the
    // vinculum and the tick at its end.
    EXPECT_EQ(l[0].x1, 1024);
    EXPECT_EQ(l[0].y1, 738);
    EXPECT_EQ(l[0].x2, 1072);
    EXPECT_NEAR(l[0].y2, 876 - 0.07 * 276, 1e-3);
    EXPECT_EQ(l[1].x2, 1120);
    EXPECT_EQ(l[1].y2, 600);
    EXPECT_EQ(l[2].x1, 1120);
    EXPECT_EQ(l[2].x2, 1276);   // 0.1 x TW("H") past the radicand
    EXPECT_EQ(l[2].y1, 600);
    EXPECT_EQ(l[2].y2, 600);
    EXPECT_NEAR(l[3].x2, 1276 + 0.03 * 276, 1e-3);
    EXPECT_NEAR(l[3].y2, 600 + 0.1 * 276, 1e-3);
    for (const auto& r : l) EXPECT_EQ(r.läge.linjebredd, 2);
    // What follows starts clear of the tick: its round end (2 dots of 15
    // twips, halved) and the clear room of one screen dot.
    EXPECT_NEAR(ut.CurrentX(), 1276 + 0.03 * 276 + 15 + 15, 1e-3);
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);
    EXPECT_EQ(ut.DrawWidth(), 1);

    // A cube root: the index at 0.9 of the next smaller size, high where
    // the sign started; the sign starts clear of it (its 81 twips, the
    // stroke's round end and the clear room), and the radicand after it.
    Skriv("®3x¤");
    t = Texter();
    ASSERT_EQ(t.size(), 2u);
    FörväntaText(t[0], "3", 1024, 600, 8.1f, "index");
    FörväntaText(t[1], "x", 1144 + 111, 600, 12, "radikand");
    EXPECT_EQ(Linjer()[0].x1, 1024 + 111);
    EXPECT_EQ(Linjer()[2].x2, 1276 + 111);
}

TEST_F(Ritpass, RotIBråkensNämnareSänksToppen) {
    Skriv("ßa÷® b¤¶");
    const auto l = Linjer();
    ASSERT_GE(l.size(), 3u);
    // Radicand on level 2: from index 8 (738) down to index 3 (945). The
    // vinculum keeps clear of the bar: the bar's half (15 twips), the clear
    // room (15) and its own half (15) below the bar's line, and the
    // denominator comes down with it.
    EXPECT_EQ(l[1].y2, 738 + 15 + 15 + 15);
    EXPECT_EQ(l[2].y1, 738 + 15 + 15 + 15);
    const auto t = Texter();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].y1, 738 + 45 - 10);   // its line came down as far as the top (5 % of 207 less)
}

TEST_F(Ritpass, ExponentOchIndex) {
    Skriv("x^2»y");
    auto t = Texter();
    ASSERT_EQ(t.size(), 3u);
    FörväntaText(t[0], "x", 1000, 600, 12, "bas");
    FörväntaText(t[1], "2", 1120, 531, 9, "exponent");   // raised and smaller
    FörväntaText(t[2], "y", 1210, 600, 12, "efter");

    Skriv("x¿1«");
    FörväntaText(Texter()[1], "1", 1120, 738, 9, "index");
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);

    // An exponent inside an exponent stays at the outer one's height.
    Skriv("x^a^b»»");
    t = Texter();
    FörväntaText(t[2], "b", 1210, 531, 6.75f, "inre exponent");
    EXPECT_FLOAT_EQ(ut.FontSize(), 12);

    // An exponent on a level index without a rule keeps Y: the denominator
    // of a fraction inside an exponent stands on index 12, below the bar
    // (1 dot at 6.75 points) by the lift.
    Skriv("x^ßa÷b^2»¶»");
    t = Texter();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].y1, 583 + kLyft675);
    EXPECT_EQ(t[3].y1, 583 + kLyft675);
    EXPECT_FLOAT_EQ(t[3].läge.storlek, 12 * 0.421875f);
}

TEST_F(Ritpass, VinkeltecknetsStreck) {
    Skriv("Â");
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x1, 1024);
    EXPECT_EQ(l[0].y1, 821);
    EXPECT_EQ(l[0].x2, 1060);
    EXPECT_EQ(l[0].y2, 655);
    EXPECT_EQ(l[1].x2, 1096);
    EXPECT_EQ(l[1].y2, 821);
    EXPECT_EQ(l[0].läge.linjebredd, 2);
    // The next character starts clear of the stroke's round end.
    EXPECT_FLOAT_EQ(ut.CurrentX(), 1096 + 15 + 15);
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);
    EXPECT_EQ(ut.DrawWidth(), 1);

    // The same width in twips on a surface of 2.4-twip dots (a 600-dpi PDF
    // or printer), whether or not it is the printer.
    ut.SättTwipsPerPunkt(2.4);
    MedUt skrivare(ut, true);
    Skriv("Â");
    EXPECT_EQ(Linjer()[0].läge.linjebredd, 12);
    EXPECT_EQ(ut.DrawWidth(), 6);
}

TEST_F(Ritpass, TvåradigKlammersHalvorMöts) {
    Skriv("ƒ", 1000, 600);
    const auto övre = Bågar();
    const auto övreLinje = Linjer();
    EXPECT_FLOAT_EQ(ut.CurrentX(), 1138);   // half a letter height
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);
    Skriv("ð", 1000, 876);                   // the next row, at the same x
    const auto undre = Bågar();
    const auto undreLinje = Linjer();
    ASSERT_EQ(övre.size(), 2u);
    ASSERT_EQ(undre.size(), 2u);
    ASSERT_EQ(övreLinje.size(), 1u);
    ASSERT_EQ(undreLinje.size(), 1u);

    const double r = 276 / 5.0;
    for (const auto& b : {övre[0], övre[1], undre[0], undre[1]}) {
        EXPECT_NEAR(b.radie, r, 1e-4);
        EXPECT_EQ(b.färg, QBColor(0));
        EXPECT_EQ(b.läge.linjebredd, 1);
    }
    // Upper half: the arc at its top meets the vertical stroke, whose lower
    // end the second arc joins to the point at the bottom of the row.
    const QPointF a1 = Bågpunkt(övre[0], *övre[0].slut);
    EXPECT_NEAR(a1.x(), övreLinje[0].x1, 1e-3);
    EXPECT_NEAR(a1.y(), övreLinje[0].y1, 1e-3);
    const QPointF a2 = Bågpunkt(övre[1], *övre[1].slut);
    EXPECT_NEAR(a2.x(), övreLinje[0].x2, 1e-3);
    EXPECT_NEAR(a2.y(), övreLinje[0].y2, 1e-3);
    const QPointF spets = Bågpunkt(övre[1], *övre[1].start);
    EXPECT_NEAR(spets.x(), 1000, 1e-3);
    EXPECT_NEAR(spets.y(), 876, 1e-3);
    // Lower half: it starts at the same point.
    const QPointF b1 = Bågpunkt(undre[0], *undre[0].slut);
    EXPECT_NEAR(b1.x(), spets.x(), 1e-3);
    EXPECT_NEAR(b1.y(), spets.y(), 1e-3);
    const QPointF b2 = Bågpunkt(undre[0], *undre[0].start);
    EXPECT_NEAR(b2.x(), undreLinje[0].x1, 1e-3);
    EXPECT_NEAR(b2.y(), undreLinje[0].y1, 1e-3);
    // The last arc leaves the stroke (which reaches half a radius past its
    // start) for the bottom point.
    const QPointF b3 = Bågpunkt(undre[1], *undre[1].start);
    EXPECT_NEAR(b3.x(), undreLinje[0].x2, 1e-3);
    EXPECT_GT(b3.y(), undreLinje[0].y1);
    EXPECT_LE(b3.y(), undreLinje[0].y2);
    EXPECT_EQ(ut.DrawWidth(), 1);
}

TEST_F(Ritpass, StoraParenteserOchSmalBlank) {
    ut.SetFontSize(10);
    Skriv("¯a");
    const auto t = Texter();
    ASSERT_EQ(t.size(), 2u);
    // 16 points, raised by 0.3 x TH("H") of the 16-point font (368).
    FörväntaText(t[0], "(", 1000, 600 - 0.3 * 368, 16, "parentes");
    FörväntaText(t[1], "a", 1160, 600, 10, "efter");

    ut.SetFontSize(6.75);
    Skriv("ã");
    EXPECT_FLOAT_EQ(ut.FontSize(), 7);   // restored as a whole number

    ut.SetFontSize(12);
    Skriv("aîb");
    ASSERT_EQ(Texter().size(), 2u);
    EXPECT_EQ(Texter()[1].x1, 1125);
}

TEST_F(Ritpass, GrekiskaBokstäverOchTecken) {
    Skriv("é");
    auto t = Texter();
    ASSERT_EQ(t.size(), 1u);
    // Raised by round(0.1 x 276) in the Symbol font.
    FörväntaText(t[0], ChrS(97), 1000, 572, 12, "alfa");
    EXPECT_EQ(t[0].läge.typsnitt, SymbolTypsnitt());
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);
    EXPECT_EQ(ut.FontName(), QStringLiteral("Times New Roman"));

    // Signs are raised by a tenth of the line height above 10 points only.
    Skriv("ª");
    EXPECT_NEAR(Texter()[0].y1, 600 - 27.6, 1e-3);
    ut.SetFontSize(9);
    Skriv("ª");
    EXPECT_EQ(Texter()[0].y1, 600);
    ut.SetFontSize(12);

    struct Fall {
        QChar kod;
        const QString* typsnitt;
        int tecken;
        double y;
    };
    for (const Fall& f : {
             Fall{fk::Promille, &TimesTypsnitt(), 137, 572.4},
             Fall{fk::Likformig, &SymbolTypsnitt(), 126, 600},
             Fall{fk::Oändligt, &SymbolTypsnitt(), 165, 600},
             Fall{fk::PilUppHöger, &WingdingsTypsnitt(), 228, 600},
             Fall{fk::PilHöger, &WingdingsTypsnitt(), 224, 600},
             Fall{fk::PilNedHöger, &WingdingsTypsnitt(), 230, 600},
             Fall{fk::Klammer3Topp, &SymbolTypsnitt(), 236, 600},
             Fall{fk::Klammer3Mitt, &SymbolTypsnitt(), 237, 600},
             Fall{fk::Klammer3Botten, &SymbolTypsnitt(), 238, 600},
         }) {
        Skriv(QString(f.kod) + QLatin1Char('x'));
        t = Texter();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].text, ChrS(f.tecken)) << f.tecken;
        EXPECT_EQ(t[0].läge.typsnitt, *f.typsnitt) << f.tecken;
        EXPECT_NEAR(t[0].y1, f.y, 1e-3) << f.tecken;
        // Back to the word's font, one character further on.
        EXPECT_EQ(t[1].läge.typsnitt, QStringLiteral("Times New Roman")) << f.tecken;
        EXPECT_EQ(t[1].x1, 1120) << f.tecken;
    }
}

TEST_F(Ritpass, LimMedFastEtikett) {
    Skriv("Íx");
    auto t = Texter();
    ASSERT_EQ(t.size(), 5u);
    FörväntaText(t[0], "lim", 1000, 600 - 41.4, 12, "lim");
    // The label at half size under "l": 0.6 x TH("H") below the word's top.
    FörväntaText(t[1], "h ", 1000, 600 + 0.6 * 276, 6, "h");
    FörväntaText(t[2], ChrS(174), 1120, 600 + 0.6 * 276, 6, "pil");
    EXPECT_EQ(t[2].läge.typsnitt, SymbolTypsnitt());
    FörväntaText(t[3], " 0", 1180, 600 + 0.6 * 276, 6, "noll");
    FörväntaText(t[4], "x", 1480, 600, 12, "efter");

    Skriv("Ì");
    t = Texter();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1].text, ChrS(68));
    EXPECT_EQ(t[1].läge.typsnitt, SymbolTypsnitt());
    EXPECT_EQ(t[2].text, QStringLiteral("x"));
    EXPECT_EQ(t[2].läge.typsnitt, ArialTypsnitt());
    EXPECT_EQ(t[3].text, ChrS(174));
    EXPECT_EQ(t[4].text, QStringLiteral(" 0"));
    EXPECT_FLOAT_EQ(ut.CurrentX(), 1480);
    EXPECT_FLOAT_EQ(ut.CurrentY(), 600);
    EXPECT_FLOAT_EQ(ut.FontSize(), 12);
}

TEST_F(Ritpass, LimUrTabellenEfterOrdning) {
    Gränser().LimVariabel[1] = QStringLiteral("x");
    Gränser().LimGräns[1] = U("Ø");
    Gränser().LimVariabel[2] = QStringLiteral("n");
    Gränser().LimGräns[2] = QStringLiteral("5");
    Skriv("ÁaÁ");
    QStringList texter;
    for (const auto& r : Texter()) texter << r.text;
    EXPECT_EQ(texter, QStringList({QStringLiteral("lim"), QStringLiteral("x "), ChrS(174),
                                   QStringLiteral(" ") + ChrS(165), QStringLiteral("a"), QStringLiteral("lim"),
                                   QStringLiteral("n "), ChrS(174), QStringLiteral(" 5")}));
    const auto t = Texter();
    FörväntaText(t[0], "lim", 1000, 600 - 0.2 * 276, 12, "lim");
    FörväntaText(t[1], "x ", 1000, 600 + 0.73 * 276, 6, "variabel");
    EXPECT_EQ(t[3].läge.typsnitt, SymbolTypsnitt());   // infinity in Symbol
    EXPECT_EQ(t[8].läge.typsnitt, QStringLiteral("Times New Roman"));
    FörväntaText(t[4], "a", 1360, 600, 12, "efter lim");   // "lim" without its blank

    // The next word starts again at element 1; empty elements give "lim" alone.
    Skriv("Á");
    EXPECT_EQ(Texter()[1].text, QStringLiteral("x "));
    ÅterställGränser();
    Skriv("Áb");
    ASSERT_EQ(Texter().size(), 2u);
    FörväntaText(Texter()[0], "lim", 1000, 600, 12, "lim ensam");
}

TEST_F(Ritpass, IntegralMedGränserUrTexten) {
    Skriv("È0£2@x^2»");
    const auto t = Texter();
    ASSERT_EQ(t.size(), 6u);
    FörväntaText(t[0], ChrS(IntegralTecken), 1000, 600, 12, "tecken");
    EXPECT_EQ(t[0].läge.typsnitt, SymbolTypsnitt());
    // Limits at half the base size: upper left of the sign's top, lower
    // further left at its foot.
    FörväntaText(t[1], "2", 1120 - 0.25 * 60 - 0.3 * 60, 600 - 0.8 * 138, 6, "övre");
    FörväntaText(t[2], "0", 1120 - 0.25 * 60 - 0.8 * 60, 600 + 1.7 * 138, 6, "undre");
    // The integrand goes on after the sign with its codes; the word is four
    // characters shorter, which come out as blanks.
    FörväntaText(t[3], "x", 1120, 600, 12, "integrand");
    FörväntaText(t[4], "2", 1240, 531, 9, "exponent");
    FörväntaText(t[5], "    ", 1330, 600, 12, "blanka");
    EXPECT_EQ(OrdDel(U("È0£2@x^2»"), 1), QStringLiteral("0"));
    EXPECT_EQ(OrdDel(U("È0£2@x^2»"), 2), QStringLiteral("2"));

    Gränser().FormelredigerarLäge = true;
    Skriv("È0£2@");
    EXPECT_NEAR(Texter()[1].y1, 600 - 0.7 * 138, 1e-3);
    EXPECT_NEAR(Texter()[2].y1, 600 + 1.9 * 138, 1e-3);

    // Without limits the sign stands alone; the size afterwards is the base
    // size rounded, also inside an exponent.
    Gränser().FormelredigerarLäge = false;
    ut.SetFontSize(10.5);
    Skriv("x^È£@a»");
    const auto u = Texter();
    EXPECT_EQ(u[1].text, ChrS(IntegralTecken));
    EXPECT_FLOAT_EQ(u[1].läge.storlek, 7.875f);
    EXPECT_EQ(u[2].text, QStringLiteral("a"));
    EXPECT_FLOAT_EQ(u[2].läge.storlek, 10);

    // Without "£" the rest of the word is the lower limit.
    ut.SetFontSize(12);
    Skriv("Èx+1");
    ASSERT_EQ(Texter().size(), 3u);
    EXPECT_EQ(Texter()[1].text, QStringLiteral("x+1"));
    EXPECT_EQ(Texter()[2].text, QStringLiteral("   "));
    EXPECT_EQ(Texter()[1].text, OrdDel(U("Èx+1"), 1));
}

TEST_F(Ritpass, InsättningsklammerOchKlammerIText) {
    Skriv("[x]0£3@");
    auto t = Texter();
    QStringList texter;
    for (const auto& r : t) texter << r.text;
    EXPECT_EQ(texter, QStringList({"[x", "]", "3", "0", "    "}));
    // The limits stand after the bracket's advance (ending at 1360), clear
    // of it by a screen dot, at half size; the blanks after the word start
    // after the wider limit (60).
    FörväntaText(t[2], "3", 1360 + 15, 600 - 0.7 * 138, 6, "övre");
    FörväntaText(t[3], "0", 1360 + 15, 600 + 1.8 * 138, 6, "undre");
    EXPECT_EQ(t[4].x1, 1360 + 15 + 60);
    EXPECT_TRUE(Gränser().KlammergränsÖver[0].isEmpty());
    EXPECT_TRUE(Gränser().KlammergränsUnder[0].isEmpty());

    // A bracket without its limits is a plain bracket: it and what follows
    // it are text at the word's size, in prose and mid-formula alike.
    for (const char* vanlig : {"bokstavsordning.]", "[(-2)·(-4)]·(-3)", "h(x)=0].", "[a]+[b]"}) {
        Skriv(vanlig);
        t = Texter();
        ASSERT_EQ(t.size(), 1u) << vanlig;
        EXPECT_EQ(t[0].text, U(vanlig));
        EXPECT_FLOAT_EQ(t[0].läge.storlek, 12) << vanlig;
        EXPECT_FLOAT_EQ(ut.FontSize(), 12) << vanlig;
    }

    // A plain bracket before an evaluation bracket leaves it its limits.
    Skriv("[(a)]·b]1£2@");
    texter.clear();
    for (const auto& r : Texter()) texter << r.text;
    ASSERT_GE(texter.size(), 4);
    EXPECT_EQ(texter.mid(0, 4), QStringList({U("[(a)]·b"), "]", "2", "1"}));

    // What follows the limits is drawn after the bracket, none of it lost.
    Skriv("a]b£c@d");
    texter.clear();
    for (const auto& r : Texter()) texter << r.text;
    EXPECT_EQ(texter, QStringList({"a", "]", "c", "b", "d    "}));
}

TEST_F(Ritpass, SummateckenTarTabellensGränserIOrdning) {
    Gränstabeller& g = Gränser();
    g.AntalSummor = 2;
    g.SummaRäknare = 0;
    g.SummagränsÖver[1] = QStringLiteral("n");
    g.SummagränsUnder[1] = QStringLiteral("k=1");
    g.SummagränsÖver[2] = QStringLiteral("m");
    g.SummagränsUnder[2] = QStringLiteral("j=0");
    for (int gång = 1; gång <= 2; ++gång) {
        Skriv("ÉaÉb");
        const auto t = Texter();
        QStringList texter;
        for (const auto& r : t) texter << r.text;
        EXPECT_EQ(texter, QStringList({"S", "n", "k=1", "a", "S", "m", "j=0", "b"})) << gång;
        ASSERT_EQ(t.size(), 8u);
        EXPECT_EQ(t[0].läge.typsnitt, SymbolTypsnitt());
        FörväntaText(t[1], "n", 1120 - 96, 600 - 0.22 * 276, 6, "över");
        FörväntaText(t[2], "k=1", 1120 - 96, 600 + 0.8 * 276, 6, "under");
        FörväntaText(t[3], "a", 1120, 600, 12, "efter");
        EXPECT_EQ(g.SummaRäknare, 0) << gång;
        EXPECT_TRUE(g.SummagränsÖver[0].isEmpty());
        EXPECT_TRUE(g.SummagränsUnder[0].isEmpty());
    }
    // Signs past the third get no limits.
    g.AntalSummor = 0;
    Skriv("ÉÉÉÉ");
    EXPECT_EQ(Texter().size(), 3u + 3u + 1u + 1u);
    EXPECT_EQ(g.SummaRäknare, 4);
}

TEST_F(Ritpass, OrdUtanförFormatetRitasUtanAttSpåraUr) {
    // Constructs left open are plain text, orphan closers are ignored: the
    // size, the position and the records stay sound.
    for (const char* ord : {"x^2", "ß1÷2", "x»y¶z«w¤÷", "®", "x®", "ÁÁÁÁ", "ß^ß^ß1÷2¶»÷1¶»÷1¶"}) {
        ASSERT_NO_THROW(Skriv(ord)) << ord;
        EXPECT_FLOAT_EQ(ut.FontSize(), 12) << ord;
    }
    Skriv("x^2");
    QStringList texter;
    for (const auto& r : Texter()) texter << r.text;
    EXPECT_EQ(texter, QStringList({"x^2"}));
    EXPECT_EQ(Texter()[0].läge.storlek, 12);

    // Random words of codes and letters: nothing throws, the size comes
    // back to the base and the drawing ends on the word's line.
    const QString alfabet = U("ab1 ßß÷÷¶¶^^»»¿¿««®®¤¤ÂƒðÇ©¢¯ãîþÃæÆ¥×¬üª¸Ð¨ØÚÛÙÍÌÁÈ]É£@éÜÓÒ`");
    std::mt19937 slump(12345);
    std::uniform_int_distribution<qsizetype> tecken(0, alfabet.size() - 1);
    std::uniform_int_distribution<int> längd(1, 40);
    Gränser().AntalSummor = 3;
    for (int k = 0; k < 3000; ++k) {
        QString ord;
        for (int j = längd(slump); j > 0; --j) ord += alfabet[tecken(slump)];
        ut.SetFontSize(12);
        ASSERT_NO_THROW(Skriv(ord)) << ord.toStdString();
        EXPECT_FLOAT_EQ(ut.FontSize(), 12) << ord.toStdString();
    }
}

// Words that a random run of the typesetter broke: limit constructs in
// orders the generators can write, size steps of a very small text and level
// mixes without a place. Every construct is read from its own place in the
// word; nothing escapes SkrivOrd.
namespace {
// The texts a word draws at (1000, 600), in order, blanks trimmed and blank
// texts left out.
QStringList SynligaTexterAv(const InspelningsYta& yta) {
    QStringList t;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty()) t << r.text.trimmed();
    return t;
}
}  // namespace

TEST_F(Ritpass, VarjeKonstruktionLäsesFrånSinEgenPlats) {
    const QString S = ChrS(SummaTecken);
    const QString I = ChrS(IntegralTecken);
    struct Fall { const char* ord; QStringList texter; };
    const Fall fall[] = {
        // the lower limit after a sum sign is not the integral's
        {"É2x+È0£1@x", {S, "2x+", I, "1", "0", "x"}},
        // two integrals in one word, each with its own limits
        {"È0£1@x+È0£1@ß1÷2¶", {I, "1", "0", "x+", I, "1", "0", "1", "2"}},
        // a sum sign, then an integral followed by an exponent
        {"É2È0£1@^a»", {S, "2", I, "1", "0", "a"}},
        // limit markers before a bracket are plain text
        {"@]£@¿«", {"@", "]"}},
        {"a]b£c@d", {"a", "]", "c", "b", "d"}},
        {"È0£2@x^2»", {I, "2", "0", "x", "2"}},
    };
    for (const Fall& f : fall) {
        QStringList t;
        ASSERT_NO_THROW(Skriv(U(f.ord))) << f.ord;
        t = SynligaTexterAv(ut);
        EXPECT_EQ(t, f.texter) << f.ord;
        EXPECT_FLOAT_EQ(ut.FontSize(), 12) << f.ord;
    }
}

// A text so small that the deepest size steps round to 0 pt: the codes that
// set a whole-point size keep 1 pt.
TEST_F(Ritpass, MinstaStorlekenBehålls) {
    for (const char* ord : {"^^^Í»»»", "^^^Ì»»»", "^^^Á»»»", "^^^¯x㻻»", "ß^^È0£1@x»»÷2¶", "^^^]0£1@»»»"}) {
        for (double storlek : {1.6, 1.0, 0.5, 0.2}) {
            ut.SetFontSize(storlek);
            EXPECT_NO_THROW(Skriv(ord)) << ord << " " << storlek;
            for (const Ritning& r : ut.Logg()) EXPECT_GT(r.läge.storlek, 0.0f) << ord;
        }
    }
}

// Fraction parts and radicals whose mix of levels the level table has no
// place for stay on their row instead of going to the top of the surface.
TEST_F(Ritpass, OkändaNivåblandningarStannarPåRaden) {
    const QString ord = U("ß^ß^ß1÷2¶¶»÷1¶@»÷1¶»÷1¶");
    for (const QString& w : {ord, U("ßx^2»y¿3«÷2¶"), U("®3x^ß1÷2¶»y¿2«¤"), U("ß^^2»»¿¿3««÷¿¿2««¶")}) {
        Skriv(w);
        for (const Ritning& r : ut.Logg()) {
            EXPECT_GT(r.y1, 600 - 300) << w.toStdString() << " " << r.text.toStdString();
            EXPECT_LT(r.y1, 600 + 400) << w.toStdString() << " " << r.text.toStdString();
        }
    }
}
