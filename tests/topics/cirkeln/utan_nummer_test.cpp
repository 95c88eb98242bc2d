// Topic 30: the figure routes of the types without a figure (their bodies
// draw nothing), and the developer test Nr41 with its figure, which no
// exercise number reaches.

#include "topics/cirkeln/cirkeln.h"

#include "../figurmomentfixtur.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

namespace zok::test::cirkeln {
namespace {

constexpr int kMoment = 30;

class CirkelnUtanNummer : public Figurmomentfixtur {};

// The figure routes of 5 to 11 as the dispatcher's table lists them, written
// from the table: "f" for a question figure, "s" for an answer figure.
TEST_F(CirkelnUtanNummer, FigurvägarnaFörTyperUtanFigur) {
    const frmCirkeln& g = Generator<frmCirkeln>();
    struct Väg {
        int typ;
        bool fråga, svar;
    };
    for (const Väg v : {Väg{5, true, true}, Väg{6, true, true}, Väg{7, true, false}, Väg{8, true, true},
                        Väg{9, true, false}, Väg{10, false, false}, Väg{11, true, true}}) {
        const Rutt* r = g.Rutter().Hitta(v.typ);
        ASSERT_NE(r, nullptr) << v.typ;
        EXPECT_EQ(static_cast<bool>(r->fråga), v.fråga) << v.typ;
        EXPECT_EQ(static_cast<bool>(r->svar), v.svar) << v.typ;
    }
    // Each of them, through the dispatcher or called directly, draws nothing
    // and leaves the slot alone, whatever its data.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (int typ = 5; typ <= 11; ++typ)
        for (const char* b : {"f", "F", "s", "S"}) {
            RitaFigur(kMoment, typ, b, QString::fromUtf8("1£2£3£4£5"), 100, 100, 4000);
            EXPECT_TRUE(yta.Logg().empty()) << typ << b;
        }
    frmCirkeln& c = Generator<frmCirkeln>();
    using F = void (frmCirkeln::*)(Byte, const QString&, float);
    for (F f : {&frmCirkeln::Nr5F, &frmCirkeln::Nr5s, &frmCirkeln::Nr6F, &frmCirkeln::Nr6s, &frmCirkeln::Nr7F,
                &frmCirkeln::Nr8F, &frmCirkeln::Nr8s, &frmCirkeln::Nr9F, &frmCirkeln::Nr10F, &frmCirkeln::Nr10s,
                &frmCirkeln::Nr11F, &frmCirkeln::Nr11s}) {
        yta.TömLogg();
        (c.*f)(1, QString::fromUtf8("3£4£5"), 4000);
        EXPECT_TRUE(yta.Logg().empty());
    }
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
}

// Nr41 writes its title, and unless Kort its flags, description, question
// and figure string; every other field keeps what the slot held.
TEST_F(CirkelnUtanNummer, TestuppgiftenSkriverBaraSinaFält) {
    frmCirkeln& g = Generator<frmCirkeln>();
    Byte nr = 1;
    for (bool kort : {true, false}) {
        FyllPlatsen();
        g.Nr41(nr, kort);
        const Uppgiftsplats& p = Plats(1);
        EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Test cirkeln"));
        FörväntaOrörda();
        EXPECT_EQ(p.Sökmärken, QStringLiteral("kvar"));
        EXPECT_EQ(p.Lösningstext, QStringLiteral("kvar"));
        EXPECT_EQ(p.Svarstext, QStringLiteral("kvar"));
        if (kort) {
            EXPECT_FALSE(p.HarFigur);
            EXPECT_TRUE(p.HarSvarsfigur);
            EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar"));
            EXPECT_EQ(p.FigurParameter, QStringLiteral("kvar"));
        } else {
            EXPECT_TRUE(p.HarFigur);
            EXPECT_FALSE(p.HarSvarsfigur);
            EXPECT_EQ(p.Uppgiftsbeskrivning, QStringLiteral("Testar min cirkel"));
            EXPECT_EQ(p.Uppgiftstext, Txt("Nu skall vi se hur det går. ", NyRad()));
            EXPECT_EQ(p.FigurParameter, QString::fromUtf8("Cirkeleländet£££££"));
        }
    }
    // No exercise number reaches it, and the listing modes change nothing.
    FyllPlatsen();
    Flaggor().KortBeskrivning = true;
    g.Nr41(nr, false);
    Flaggor().KortBeskrivning = false;
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt("Nu skall vi se hur det går. ", NyRad()));
    FyllPlatsen();
    KörUppgift(kMoment, 41, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("kvar"));
}

// The circle, the central angle AMB and the inscribed angle ACB, all inside
// the square, with their captions and letters; the surface comes back.
TEST_F(CirkelnUtanNummer, TestfigurenInomRutan) {
    constexpr double x0 = 700, y0 = 900, W = 4000;
    SättFrämmandeRitläge();
    yta.TömLogg();
    yta.SetCurrentX(x0);
    yta.SetCurrentY(y0);
    Generator<frmCirkeln>().Nr41F(1, QString::fromUtf8("Cirkeleländet£££££"), W);
    FörväntaBläckInom(x0, y0, W, BaraLinjer | MedCirklar);
    FörväntaRitlägetTillbaka(x0, y0);
    QStringList texter;
    int cirklar = 0;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag == Ritslag::Text) texter << r.text.trimmed();
        if (r.slag == Ritslag::Cirkel && !r.start) ++cirklar;
    }
    for (const char* t : {"Cirkel", "Medelpunktsv.", "Randvinkel", "A", "B", "C", "M"})
        EXPECT_TRUE(texter.contains(QString::fromUtf8(t))) << t << " i " << texter.join(u'|').toStdString();
    EXPECT_GE(cirklar, 1);
}

}  // namespace
}  // namespace zok::test::cirkeln
