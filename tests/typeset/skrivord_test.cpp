#include "typeset/skrivord.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "typeset/grans.h"
#include "typeset/ordlangd.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zok;

// Fixed metrics of the recording surface: a character is size x 10 twips
// wide and every text size x 23 high, so at 12 points a character is 120
// wide, at 9 points (one step down) 90, and TextHeight("H") is 276.
namespace {

class Ordsättning : public ::testing::Test {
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
    // Set-up, measuring pass and level analysis of a word at (1000, 600).
    Ordsättare Mät(const QString& ord, bool medDiagnos = true) {
        Ordsättare o;
        o.MedDiagnos = medDiagnos;
        o.Förbered(1000, 600, ord);
        o.Mät();
        o.AnalyseraNivåer();
        return o;
    }
    Ordsättare Mät(const char* ord) { return Mät(QString::fromUtf8(ord)); }
    double SlutX() const { return static_cast<double>(mät.CurrentX()); }

    InspelningsYta ut, mät;
    std::optional<MedUt> medUt;
};

Textmått HöjdH(double höjd, const QString& text, const Ritläge& läge) {
    return {static_cast<double>(text.size()) * static_cast<double>(läge.storlek) * 10.0, höjd};
}

}  // namespace

TEST_F(Ordsättning, VertikalaLägenFrånBokstavshöjden) {
    struct Fall {
        double höjd, y;
        std::array<Långt, 15> läge;
    };
    for (const Fall& f : {
             Fall{240, 600, {990, 945, 900, 855, 840, 810, 765, 720, 675, 630, 600, 585, 540, 495, 450}},
             // half of 225 rounds to the even 112
             Fall{225, 500, {864, 822, 780, 738, 724, 696, 654, 612, 570, 528, 500, 486, 444, 402, 360}},
         }) {
        mät.SättMätare([h = f.höjd](const QString& t, const Ritläge& l) { return HöjdH(h, t, l); });
        Ordsättare o;
        o.Förbered(0, f.y, QStringLiteral("x"));
        EXPECT_EQ(o.YPosition[0], 0);
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(o.YPosition[k], f.läge[static_cast<std::size_t>(k - 1)]) << k;
    }
}

// Before a bar's start and after its end a fraction keeps its round end (2
// dots of 15 twips at 9 points, halved) and the clear room of one screen dot.
constexpr double kMarg9 = 15 + 15;

TEST_F(Ordsättning, BråkensBredderOchLägen) {
    {   // the denominator is wider: the fraction is as wide as it
        const Ordsättare o = Mät("ß1÷23¶+2");
        const Bråkpost& b = o.Bråkposter[1];
        EXPECT_EQ(b.BråkStart, 1);
        EXPECT_EQ(b.TäljarSlut, 2);
        EXPECT_EQ(b.DelningsPos, 3);
        EXPECT_EQ(b.NämnarSlut, 5);
        EXPECT_EQ(b.TäljarBredd, 90);
        EXPECT_EQ(b.NämnarBredd, 180);
        EXPECT_EQ(b.BråkBredd, 180);
        EXPECT_EQ(b.BråkSlutX, 1000 + kMarg9 + 180);
        EXPECT_EQ(b.TäljarIndex, 13);
        EXPECT_EQ(b.NämnarIndex, 8);
        EXPECT_EQ(SlutX(), 1000 + kMarg9 + 180 + kMarg9 + 240);
        EXPECT_EQ(SlutX() - 1000, Ordlängd(QString::fromUtf8("ß1÷23¶+2")));
        EXPECT_EQ(o.Storlekssteg, 0);
        EXPECT_EQ(mät.FontSize(), 12.0f);
    }
    {   // equal parts keep the numerator's width
        const Ordsättare o = Mät("ßab÷cd¶");
        EXPECT_EQ(o.Bråkposter[1].BråkBredd, 180);
        EXPECT_EQ(o.Bråkposter[1].TäljarBredd, 180);
    }
    {   // a fraction in a numerator is fraction 2, measured at 6.75 points;
        // its bar is 1 dot, so its room is 7.5 + 15 on either side
        const Ordsättare o = Mät("ßß12÷3¶÷4¶");
        const Bråkpost& yttre = o.Bråkposter[1];
        const Bråkpost& inre = o.Bråkposter[2];
        EXPECT_EQ(inre.BråkStart, 2);
        EXPECT_EQ(inre.TäljarBredd, 135);
        EXPECT_EQ(inre.NämnarBredd, 68);   // 67.5 to the even 68
        EXPECT_EQ(inre.BråkBredd, 135);
        EXPECT_EQ(yttre.TäljarBredd, 22.5 + 135 + 22.5);
        EXPECT_EQ(yttre.NämnarBredd, 90);
        EXPECT_EQ(yttre.BråkBredd, 22.5 + 135 + 22.5);
        EXPECT_EQ(yttre.TäljarIndex, 14);
        EXPECT_EQ(yttre.NämnarIndex, 8);
        EXPECT_EQ(inre.TäljarIndex, 15);
        EXPECT_EQ(inre.NämnarIndex, 12);
        EXPECT_EQ(o.Bråkposter[3].TäljarIndex, 11);   // no third fraction
    }
    {   // fractions side by side are numbered in order
        const Ordsättare o = Mät("ß1÷2¶ß3÷4¶");
        EXPECT_EQ(o.Bråkposter[2].BråkStart, 6);
        EXPECT_EQ(o.Bråkposter[2].BråkStartX, 1000 + kMarg9 + 90 + kMarg9 + kMarg9);
    }
}

TEST_F(Ordsättning, RotensUtsträckningOchRapport) {
    {
        const Ordsättare o = Mät("® 3¤");
        const Rotpost& r = o.Rotposter[1];
        EXPECT_EQ(r.RotIndex, QLatin1Char(' '));
        EXPECT_EQ(r.RotInnehållStart, 3);
        EXPECT_EQ(r.RotSlut, 3);
        EXPECT_EQ(r.RotStartX, 1000);
        EXPECT_EQ(r.RotX3, 1120);
        EXPECT_EQ(r.RotSlutX, 1000 + 120 + 24 + 120 + 12);
        EXPECT_EQ(r.RotTakIndex, 11);
        EXPECT_EQ(r.RotGolvIndex, 5);
        EXPECT_EQ(r.RotToppY, 600);   // the word's line
        EXPECT_EQ(r.RotBottenY, 876); // YPosition 5
        EXPECT_EQ(o.Diagnos, QStringList({QStringLiteral("Hela nivåsträngen = 0000"),
                                          QStringLiteral("RotNivåSträng(1) = 0"),
                                          QStringLiteral("RotTaknivå(1 ) = 11"),
                                          QStringLiteral("RotGolvNivå(1 ) = 5")}));
    }
    {   // the index stands before the sign: "3" at 8.1 points, the sign's
        // round end (2 dots, halved) and the clear room of one screen dot
        const Ordsättare o = Mät("®3x¤");
        EXPECT_EQ(o.Rotposter[1].RotIndex, QLatin1Char('3'));
        EXPECT_EQ(o.Rotposter[1].RotX3, 1000 + 120 + 81 + 15 + 15);
        EXPECT_EQ(o.Rotposter[1].RotSlutX, 1000 + 120 + 81 + 15 + 15 + 24 + 120 + 12);
    }
    {   // an empty radicand keeps the measured extent: here from the
        // denominator's line, one letter height (at 9 points) down
        const Ordsättare o = Mät("ßa÷® ¤¶");
        EXPECT_EQ(o.Rotposter[1].RotToppY, 828);    // 600 + 1.1 x 207
        EXPECT_EQ(o.Rotposter[1].RotBottenY, 1035);
        EXPECT_EQ(o.Diagnos, QStringList({QStringLiteral("Hela nivåsträngen = 1122220"),
                                          QStringLiteral("RotNivåSträng(1) = ")}));
    }
    {
        const Ordsättare o = Mät("abc");
        EXPECT_EQ(o.Diagnos, QStringList({QStringLiteral("Hela nivåsträngen = 000")}));
        for (int f = 1; f <= 7; ++f) EXPECT_EQ(o.Bråkposter[f].NämnarIndex, 11);
    }
    {   // without a reader of the report it is not written, and the
        // analysis comes out the same
        const Ordsättare o = Mät(QString::fromUtf8("® 3¤"), false);
        EXPECT_TRUE(o.Diagnos.isEmpty());
        EXPECT_EQ(o.Rotposter[1].RotBottenY, 876);
    }
}

TEST_F(Ordsättning, FramstegFörTeckenOchGränser) {
    struct Fall {
        const char* ord;
        double bredd;
    };
    for (const Fall& f : {
             Fall{"Í", 480},    // "lim " at 12 points
             Fall{"Ì", 480},    // as wide as "Í", as the drawing makes it
             Fall{"`", 138},    // half of round(276)
             Fall{"ƒ", 138},
             Fall{"î", 5},
             Fall{"Â", 96 + 15 + 15},   // the stroke's round end and the clear room
             Fall{"é", 120},    // one character of the Symbol font
             Fall{"¯", 192},    // "(" at 1.6 times the size
             Fall{"È0£2@", 600},
             Fall{"x^È0£1@»", 120 + 90 + 480},   // the limits at the base size
         }) {
        Mät(f.ord);
        EXPECT_EQ(SlutX() - 1000, f.bredd) << f.ord;
        EXPECT_EQ(mät.FontSize(), 12.0f) << f.ord;
    }
    ut.SetFontSize(10.5);
    Mät("È0£2@");
    EXPECT_EQ(SlutX() - 1000, 105 + 400);   // limits at round(10.5) = 10 points
    EXPECT_EQ(mät.FontSize(), 10.0f);

    // A table "lim" rounds the size when its own label (element k) is set.
    ut.SetFontSize(10);
    Mät("^Áa»");
    EXPECT_EQ(SlutX() - 1000, 225 + 75);
    Gränser().LimVariabel[1] = QStringLiteral("x");
    Mät("^Áa»");
    EXPECT_EQ(SlutX() - 1000, 225 + 80);   // "a" at round(7.5) = 8 points
}

TEST_F(Ordsättning, OrdUtanförFormatetMätsUtanAttSpåraUr) {
    struct Fall {
        const char* namn;
        QString ord;
        double bredd;   // < 0: not checked
        int bråk, rötter;
        bool somOrdlängd = true;   // Ordlängd counts "Á" as its own character
    };
    const QString åttaBråk = QString::fromUtf8("ß1÷1¶").repeated(8);
    for (const Fall& f : {
             // the eighth fraction is plain text
             Fall{"åtta bråk", åttaBråk, 7 * (kMarg9 + 90 + kMarg9) + 5 * 120, 7, 0},
             // the fifth size step and the codes that close it are plain text
             Fall{"femte steget", QString::fromUtf8("ß^ß^ß1÷2¶»÷1¶»÷1¶"), -1, 2, 0},
             // a root whose index would need a fifth step is plain text
             Fall{"rotindex på femte steget", QString::fromUtf8("ß^ß^®3x¤»÷1¶»÷1¶"), -1, 2, 0},
             // closing codes without their openers are ignored
             Fall{"föräldralösa slut", QString::fromUtf8("x»y¶z«w¤÷"), 480, 0, 0},
             Fall{"fel slut", QString::fromUtf8("x¿1»"), 360, 0, 0},
             // constructs left open at the end are plain text
             Fall{"öppen exponent", QString::fromUtf8("x^2"), 360, 0, 0},
             Fall{"öppet bråk", QString::fromUtf8("ß1÷2"), 480, 0, 0},
             Fall{"rottecken sist", QString::fromUtf8("x®"), 240, 0, 0},
             Fall{"fjärde lim", QString::fromUtf8("ÁÁÁÁ"), 3 * 360 + 120, 0, 0, false},
             Fall{"långt ord", QString(300, QLatin1Char('a')), 36000, 0, 0},
             // (Ordlängd leaves out the room after a bar that ends the word)
             Fall{"långt ord med bråk", QString(300, QLatin1Char('a')) + QString::fromUtf8("ß1÷2¶"),
                  36000 + kMarg9 + 90 + kMarg9, 1, 0, false},
         }) {
        Ordsättare o;
        ASSERT_NO_THROW(o.SkrivOrd(1000, 600, f.ord)) << f.namn;
        if (f.bredd >= 0) {
            EXPECT_EQ(SlutX() - 1000, f.bredd) << f.namn;
        }
        // the drawing pass numbers the fractions and roots again, as measured
        EXPECT_EQ(o.Bråk.Räknare, f.bråk) << f.namn;
        EXPECT_EQ(o.Rötter.Räknare, f.rötter) << f.namn;
        EXPECT_EQ(o.Storlekssteg, 0) << f.namn;
        EXPECT_EQ(mät.FontSize(), 12.0f) << f.namn;
        EXPECT_EQ(ut.FontSize(), 12.0f) << f.namn;

        Ordsättare m = Mät(f.ord);
        EXPECT_EQ(m.Bråk.Räknare, f.bråk) << f.namn;
        EXPECT_EQ(m.Rötter.Räknare, f.rötter) << f.namn;
        // Ordlängd follows the same roles.
        if (f.bredd >= 0 && f.somOrdlängd) {
            EXPECT_EQ(Ordlängd(f.ord), f.bredd) << f.namn;
        }
    }
}

TEST_F(Ordsättning, VikterOchÖverlämning) {
    // The measuring surface keeps its own weight, switched only by the codes.
    ut.SetFontBold(true);
    Mät("Óa");
    EXPECT_TRUE(mät.FontBold());
    Mät("aÒ");
    EXPECT_FALSE(mät.FontBold());
    EXPECT_TRUE(ut.FontBold());

    // Without a measuring surface the word is measured on Ut, which gets
    // its weight, font, size and position back for the drawing.
    SättMätyta(nullptr);
    ut.SetFontSize(10.5);
    ut.SetCurrentX(0);
    Ordsättare o;
    o.Förbered(1000, 600, QString::fromUtf8("aÒÈ0£1@"));
    o.Mät();
    EXPECT_FALSE(ut.FontBold());
    EXPECT_EQ(ut.FontSize(), 10.0f);
    o.AnalyseraNivåer();
    o.LämnaÖver();
    EXPECT_TRUE(ut.FontBold());
    EXPECT_EQ(ut.FontSize(), 10.5f);
    EXPECT_EQ(ut.CurrentX(), 1000.0f);
    EXPECT_EQ(ut.CurrentY(), static_cast<float>(o.YPosition[11]));
    EXPECT_EQ(o.Nivåindex, 11);
    EXPECT_TRUE(ut.Logg().empty());   // measuring draws nothing
}
