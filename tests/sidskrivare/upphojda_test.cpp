// Raised parts on paper, read back from the recording surface: an exponent
// stands at its base, a root sign clear of the character before it, and a
// root's vinculum clear of the row above and of the raised parts under it.
#include "sidfixtur.h"
#include "typeset/skrivord.h"

#include <algorithm>

using namespace zok;
using namespace zok::test;

namespace {

class Upphöjda : public Sidfixtur {
protected:
    // The word typeset alone at (1000, 600) in 12 points.
    std::vector<Ritning> Sätt(const QString& ord) {
        ut.TömLogg();
        ut.SetFontName(QStringLiteral("Times New Roman"));
        ut.SetFontSize(12);
        ut.SetFontBold(false);
        SkrivOrd(1000, 600, ord);
        return ut.Logg();
    }
    // Fixed metrics: a character is size x 10 twips wide.
    static double Bredd(const Ritning& t) { return t.text.size() * static_cast<double>(t.läge.storlek) * 10; }
};

// The vinculum of each root: a level line followed by the tick that starts
// at its end and goes down.
std::vector<Ritning> Rotstreck(const std::vector<Ritning>& logg) {
    std::vector<Ritning> s;
    for (std::size_t k = 0; k + 1 < logg.size(); ++k) {
        const Ritning& a = logg[k];
        const Ritning& b = logg[k + 1];
        if (a.slag == Ritslag::Linje && b.slag == Ritslag::Linje && a.y1 == a.y2 && a.x2 > a.x1 &&
            b.x1 == a.x2 && b.y1 == a.y2 && b.y2 > b.y1 && b.x2 > b.x1)
            s.push_back(a);
    }
    return s;
}

}  // namespace

// The number texts write a blank before or at the start of an exponent; the
// exponent still begins where its base ends.
TEST_F(Upphöjda, ExponentenStårVidSinBas) {
    struct Fall {
        const char* ord;
        const char* bas;
        const char* exponent;
    };
    for (const Fall& f : {Fall{"e ^0,0583t»", "e", "0,0583t"}, Fall{"2,75c^ 5»", "2,75c", "5"},
                          Fall{"8x^ -3»", "8x", "-3"}, Fall{"x ^ 2»", "x", "2"}}) {
        SCOPED_TRACE(f.ord);
        const auto logg = Sätt(QString::fromUtf8(f.ord));
        std::vector<Ritning> texter;
        for (const Ritning& r : logg)
            if (r.slag == Ritslag::Text && !r.text.isEmpty()) texter.push_back(r);
        ASSERT_EQ(texter.size(), 2u);
        EXPECT_EQ(texter[0].text, QString::fromUtf8(f.bas));
        EXPECT_EQ(texter[1].text, QString::fromUtf8(f.exponent));
        EXPECT_FLOAT_EQ(texter[1].läge.storlek, 9);
        EXPECT_NEAR(texter[1].x1, texter[0].x1 + Bredd(texter[0]), 0.5);
    }
    // A blank elsewhere in the word stays.
    const auto logg = Sätt(QStringLiteral("a b^2»"));
    ASSERT_FALSE(logg.empty());
    EXPECT_EQ(logg[0].text, QStringLiteral("a b"));
}

// "i" followed by a root: the sign's first stroke, with its width, starts
// after the "i" ends.
TEST_F(Upphöjda, RottecknetKrockarInteMedTecknetFöre) {
    const auto logg = Sätt(QString::fromUtf8("i® 13¤"));
    ASSERT_GE(logg.size(), 2u);
    ASSERT_EQ(logg[0].text, QStringLiteral("i"));
    const double slut = logg[0].x1 + Bredd(logg[0]);
    const auto första = std::find_if(logg.begin(), logg.end(), [](const Ritning& r) { return r.slag == Ritslag::Linje; });
    ASSERT_NE(första, logg.end());
    const double halv = första->läge.linjebredd * ut.TwipsPerPunkt() / 2;
    EXPECT_GE(std::min(första->x1, första->x2) - halv, slut);
}

// Rows with roots on a page: a root over a fraction and one over a
// numerator with an exponent and an index, each under a plain row. The
// vinculum's upper edge keeps at least its own width from the row above,
// and its lower edge stays above every text under it.
TEST_F(Upphöjda, RotensStreckInomRadensUtrymme) {
    Fyll(1);
    Plats(1).Uppgiftstext = Txt("Addera gjpq", NyRad(), "#® ß1÷4¶¤ + 2#", NyRad(), "Sedan gjpq", NyRad(),
                                "#® ß(x¿s« - m)^2»÷n - 1¶¤#", NyRad(), "Slut");
    Layout().AntalKolumnerFrågor = 1;
    SkrivEnSida(1, 1, true);
    const auto& logg = ut.Logg();
    const auto streck = Rotstreck(logg);
    ASSERT_EQ(streck.size(), 2u);
    const char* ovanför[] = {"Addera", "Sedan"};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Ritning& s = streck[k];
        const double halv = s.läge.linjebredd * ut.TwipsPerPunkt() / 2;
        const Ritning* rad = Text(QString::fromUtf8(ovanför[k]));
        ASSERT_NE(rad, nullptr);
        const double botten = rad->y1 + 276;
        EXPECT_GE(s.y1 - halv - botten, 2 * halv) << "streck " << s.y1 << ", raden ovanför slutar " << botten;
        for (const Ritning& t : logg) {
            if (t.slag != Ritslag::Text || t.text.trimmed().isEmpty()) continue;
            if (t.x1 + Bredd(t) <= s.x1 || t.x1 >= s.x2 || t.y1 < s.y1 - 100 || t.y1 > s.y1 + 400) continue;
            EXPECT_LE(s.y1 + halv, t.y1) << "«" << t.text.toStdString() << "» når upp i strecket";
        }
    }
}

// A unit too wide for its row stands alone on the next row and leaves the
// row before it empty; its fraction still gets the room above that its row
// class asks for: the numerator stays below the row above, and the text
// ends where the height test reserved.
TEST_F(Upphöjda, RadEfterTomRadFårSittUtrymmeOvanför) {
    Fyll(2);
    Plats(1).Uppgiftstext = Txt("Svara i enklaste form.", NyRad(), "#ß4v^2» + 20vw + 25w^2»÷18v + 45w¶ · ",
                                "ß4v^2» - 20vw + 25w^2»÷4v^2» - 25w^2»¶ · ß1÷2¶#");
    Layout().AntalKolumnerFrågor = 3;
    SkrivEnSida(1, 1, true);
    const auto formen = std::find_if(ut.Logg().begin(), ut.Logg().end(), [](const Ritning& r) {
        return r.slag == Ritslag::Text && r.text.endsWith(QStringLiteral("form."));
    });
    ASSERT_NE(formen, ut.Logg().end());
    const Ritning* form = &*formen;
    const double botten = form->y1 + 276;
    int täljare = 0;
    for (const Ritning& t : ut.Logg()) {
        if (t.slag != Ritslag::Text || t.läge.storlek != 9.0f || t.y1 <= form->y1) continue;
        if (t.text.startsWith(QLatin1Char('4'))) {
            ++täljare;
            EXPECT_GE(t.y1, botten) << "täljaren «" << t.text.toStdString() << "» når upp i raden ovanför";
        }
    }
    EXPECT_GE(täljare, 1);
}
