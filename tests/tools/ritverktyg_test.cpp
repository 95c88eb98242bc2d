// The drawing tools' shared entries and the chooser: the worked examples as
// the tools find them, the number reader and the millimetre conversions of
// the printed figures, the refusals of sizes that leave the paper and of
// line factors, and the chooser driven by mouse from the start menu.
#include "tests/tools/ritverktygstest.h"

#include "help/frmhjalp.h"
#include "output/urvalskoppling.h"
#include "output/utram.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "core/ritverktygsval.h"

#include <QDir>
#include <QWidget>

#include <cmath>

namespace zok::test {
namespace {

TEST(Ritexempel, VerktygenFinnerSinaExempel) {
    TömRitverktygen();
    RitVerktygsVal()[0] = QStringLiteral("kvar");
    RitVerktygsVal()[150] = QStringLiteral("gammalt");
    RitVerktygsVal().Töm();
    EXPECT_EQ(RitVerktygsVal()[0], QStringLiteral("kvar"));
    EXPECT_TRUE(RitVerktygsVal()[150].isEmpty());
    EXPECT_THROW(RitVerktygsVal()[151], IndexFel);
    EXPECT_THROW(RitVerktygAktivt()[121], IndexFel);

    // Histogram: twelve classes from 30 in steps of 5 on a broken x axis.
    SkrivRitexempel(3);
    EXPECT_EQ(RitVerktygsVal()[2], QStringLiteral("Histogram"));
    EXPECT_EQ(LäsRittal(RitVerktygsVal()[63]) + 12 * LäsRittal(RitVerktygsVal()[7]), 90.0);
    EXPECT_EQ(RitVerktygsVal()[62], QStringLiteral("1"));
    EXPECT_EQ(RitVerktygsVal()[26], QStringLiteral("4"));
    EXPECT_EQ(RitVerktygsVal()[38], QStringLiteral("3"));

    // Bar chart: the bars with a text, in order.
    RitVerktygsVal().Töm();
    SkrivRitexempel(4);
    QStringList staplar;
    for (int i = 20; i <= 31; ++i)
        if (!RitVerktygsVal()[i].isEmpty()) staplar << RitVerktygsVal()[i];
    EXPECT_EQ(staplar.join(u' '), QStringLiteral("Ida Bo Fia Tor Py Per Alf Siv"));
    EXPECT_TRUE(RitVerktygsVal()[2].isEmpty());  // nothing of the histogram left

    // Stick diagram: rows 1..20 with text and value, and row 21 beyond them.
    RitVerktygsVal().Töm();
    SkrivRitexempel(5);
    int stolpar = 0;
    for (int i = 1; i <= 20; ++i)
        if (!RitVerktygsVal()[20 + i].isEmpty() && !RitVerktygsVal()[50 + i].isEmpty()) ++stolpar;
    EXPECT_EQ(stolpar, 17);
    EXPECT_EQ(RitVerktygsVal()[41], QStringLiteral("Pb"));
    EXPECT_EQ(RitVerktygsVal()[71], QStringLiteral("2"));

    // Cuboid: its settings and the printed size each time.
    RitVerktygsVal().Töm();
    Rätblocket().RätblockBas = 9;
    SkrivRitexempel(1);
    EXPECT_EQ(Rätblocket().RätblockBas, 5.5F);
    EXPECT_EQ(Rätblocket().RätblockAvstånd, 40.0F);
    EXPECT_EQ(RitStorlekMm(), 140.0F);
    EXPECT_TRUE(RitVerktygsVal()[17].isEmpty());
    EXPECT_EQ(RitVerktygsVal()[113], QStringLiteral("Rätblock "));

    // Line and plot differ where the table says; the same example twice is equal.
    for (int v : {6, 7}) {
        RitVerktygsVal().Töm();
        SkrivRitexempel(v);
        const Ritverktygsval första = RitVerktygsVal();
        RitVerktygsVal().Töm();
        SkrivRitexempel(v);
        for (int i = 0; i <= 150; ++i) EXPECT_EQ(RitVerktygsVal()[i], första[i]) << v << " " << i;
        EXPECT_EQ(RitVerktygsVal()[73], v == 6 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(RitVerktygsVal()[6], v == 6 ? QStringLiteral("S") : QStringLiteral("T"));
    }
    RitVerktygsVal().Töm();
    SkrivRitexempel(9);
    EXPECT_EQ(RitVerktygsVal()[5], QStringLiteral("23"));
    EXPECT_EQ(RitVerktygsVal()[25], QStringLiteral("17"));
    EXPECT_TRUE(RitVerktygsVal()[26].isEmpty());
    RitVerktygsVal().Töm();
    SkrivRitexempel(11);
    for (int i = 1; i <= 150; ++i) EXPECT_TRUE(RitVerktygsVal()[i].isEmpty());
    EXPECT_THROW(SkrivRitexempel(12), IndexFel);
    TömRitverktygen();
}

TEST(Ritmått, TalMillimeterOchLinjefaktor) {
    // One reader for every box: a comma is a decimal mark like the point.
    const struct { const char* text; double tal; } tal[] = {
        {"2,5", 2.5}, {"2.5", 2.5}, {" 1 2,5 mm", 12.5}, {"", 0}, {"abc", 0}, {"-3,25x", -3.25}, {"7,5,1", 7.5},
        // A box's number as the box reads it: every blank, thousands in groups.
        {"1\u00A0000", 1000}, {"\u00A012\u2009", 12}, {"-2\u202F500,5", -2500.5}};
    for (const auto& c : tal) EXPECT_EQ(LäsRittal(QString::fromUtf8(c.text)), c.tal) << c.text;
    // A number box's range: the bounds included, everything beyond (also
    // beyond the doubles) and every text that is no number no number of the
    // box; an empty box is 0.
    const struct { const char* text; double minst, störst; std::optional<double> tal; } inom[] = {
        {"1000000", -kStörstaRittal, kStörstaRittal, 1000000}, {"-1000000", -kStörstaRittal, kStörstaRittal, -1000000},
        {"-1e6", -kStörstaRittal, kStörstaRittal, std::nullopt}, {" -2,5 ", -kStörstaRittal, kStörstaRittal, -2.5},
        {"1000000,5", -kStörstaRittal, kStörstaRittal, std::nullopt}, {"1e309", -kStörstaRittal, kStörstaRittal, std::nullopt},
        {"-1e309", -kStörstaRittal, kStörstaRittal, std::nullopt}, {"2147483647", -kStörstaRittal, kStörstaRittal, std::nullopt},
        {"nan", -kStörstaRittal, kStörstaRittal, std::nullopt}, {"3 mm", -kStörstaRittal, kStörstaRittal, std::nullopt},
        {"٣", -kStörstaRittal, kStörstaRittal, std::nullopt}, {"", -kStörstaRittal, kStörstaRittal, 0}, {"", 1, 10, std::nullopt}, {"2,5", 1, 10, 2.5}, {"10.5", 1, 10, std::nullopt},
        {"1 000", -kStörstaRittal, kStörstaRittal, 1000}, {"\u3000-1\u00A0000\u00A0000", -kStörstaRittal, kStörstaRittal, -1000000},
        {"1  000", -kStörstaRittal, kStörstaRittal, std::nullopt}};
    for (const auto& c : inom) EXPECT_EQ(RittalInom(QString::fromUtf8(c.text), c.minst, c.störst), c.tal) << c.text;
    EXPECT_EQ(TalrutansGränser(QStringLiteral(" Värde "), -0.5, 1000000),
              QStringLiteral("Rutan \"Värde\" tar bara tal från -0,5 till 1000000! "));
    // The preview's size box: refused only when no picture can be labelled with it.
    for (const char* s : {"", "0", "-5", "580", "1000000"}) EXPECT_FALSE(KontrolleraFörhandsstorlek(QString::fromUtf8(s))) << s;
    for (const char* s : {"1000001", "1e39", "1e309", "-2147483649"}) EXPECT_TRUE(KontrolleraFörhandsstorlek(QString::fromUtf8(s))) << s;

    EXPECT_EQ(SidaMmTillTwips(QStringLiteral("100")), 5650);
    EXPECT_EQ(SidaMmTillTwips(QStringLiteral("12,5")), 678);  // 12 mm, halves to even
    EXPECT_EQ(SidaMmTillTwips(QStringLiteral("13.5")), CInt(14 * 56.4975));
    EXPECT_NEAR(VänsterMmTillTwips(QStringLiteral("55")), 3098.59, 0.005);
    EXPECT_NEAR(UppifrånMmTillTwips(QStringLiteral("40")), 2266.28, 0.005);
    EXPECT_THROW(SidaMmTillTwips(QStringLiteral("580")), Överflöde);

    // What is accepted: on the sheet, and every example's size and place.
    const struct { const char* sida; const char* upp; const char* vä; bool godtas; } mått[] = {
        {"100", "40", "55", true},  {"110", "25", "45", true}, {"140", "25", "25", true},
        {"210", "0", "0", true},    {"200", "97", "10", true}, {"0", "40", "55", false},
        {"", "40", "55", false},    {"-5", "40", "55", false}, {"100", "-1", "55", false},
        {"100", "40", "-1", false}, {"580", "0", "0", false},  {"100", "40", "111", false},
        {"100", "198", "10", false}, {"0,4", "0", "0", false}, {"1e300", "0", "0", false},
        {"1e400", "0", "0", false}};
    for (const auto& c : mått)
        EXPECT_EQ(!KontrolleraUtskriftsmått(QString::fromUtf8(c.sida), QString::fromUtf8(c.upp),
                                            QString::fromUtf8(c.vä)).has_value(), c.godtas)
            << c.sida << " " << c.upp << " " << c.vä;

    const struct { std::optional<QString> svar; std::optional<int> faktor; } linjer[] = {
        {QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}, {QStringLiteral(" 10 "), 10},
        {QStringLiteral("11"), 11}, {QStringLiteral("255"), 255}, {QStringLiteral("+7"), 7},
        {QStringLiteral("0"), 0}, {QString(), 0}, {std::nullopt, 0},
        {QStringLiteral("256"), std::nullopt}, {QStringLiteral("300"), std::nullopt}, {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("2,5"), std::nullopt}, {QStringLiteral("1e309"), std::nullopt}, {QStringLiteral("5x"), std::nullopt}};
    for (const auto& c : linjer) {
        const std::optional<Byte> f = LäsLinjefaktor(c.svar);
        EXPECT_EQ(f ? std::optional<int>(*f) : std::nullopt, c.faktor) << c.svar.value_or(QStringLiteral("<avbryt>")).toStdString();
    }
}

class Väljaren : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Urvalskopplingen() = Urvalskoppling{};
        RegistreraStartfönstren();
        Fönster<frmVäljEnhet>().Load();
        TömRitverktygen();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
        TömRitverktygen();
    }
    static frmRitaGeometriochDiagram& v() { return Fönster<frmRitaGeometriochDiagram>(); }
    static frmVälkommen& meny() { return Fönster<frmVälkommen>(); }
    void FrånStartmenyn() {
        meny().Show();
        KlickaVal(meny().optRitaDiagramGeometri);
        Klicka(meny().cmdFortsätta1);
        ASSERT_TRUE(v().Visas());
        EXPECT_FALSE(meny().Laddat());
    }
};

TEST_F(Väljaren, VägenInValetOchTillbaka) {
    // The start menu's reset clears a tool left waiting for its printout.
    RitVerktygAktivt()[10] = true;
    FrånStartmenyn();
    EXPECT_FALSE(RitVerktygAktivt().Flaggad().has_value());

    EXPECT_EQ(v().ValtVerktyg(), 0);
    EXPECT_FALSE(v().cmdFortsätta.Enabled());
    QStringList namn;
    for (int i = 1; i <= kRitVerktygAntal; ++i) namn << v().optVälj(i).Caption();
    EXPECT_EQ(namn.join(u'|'), QStringLiteral(" Rätblock|Triangel|Histogram|Stapeldiagram|Stolpdiagram|Linjediagram|"
                                              "Plottningsdiagram|Cirkeldiagram|Stambladsdiagram|Lådagram|Enhetscirkeln"));
    // Every option lies inside the frame, the frame inside the window.
    for (int i = 1; i <= kRitVerktygAntal; ++i) {
        EXPECT_LE(v().optVälj(i).Left() + v().optVälj(i).Width(), v().frmVälj.Width()) << i;
        EXPECT_LE(v().optVälj(i).Top() + v().optVälj(i).Height(), v().frmVälj.Height()) << i;
    }

    KlickaVal(v().optVälj(3));
    EXPECT_TRUE(v().cmdFortsätta.Enabled());
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    v().Widget()->grab().toImage().save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("ritverktyg-valjare.png")));
    KlickaVal(v().optVälj(11));
    EXPECT_TRUE(v().cmdFortsätta.Enabled());
    EXPECT_EQ(v().ValtVerktyg(), 11);

    // Every tool of the chooser has a window to open.
    for (int i = 1; i <= kRitVerktygAntal; ++i)
        EXPECT_NE(FönsterMedNamn(RitverktygFönster(i)), nullptr) << RitverktygFönster(i).toStdString();

    // Help beside the chooser, which stays.
    Klicka(v().cmdHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_TRUE(v().Visas());
    Fönster<frmHjälp>().Unload();

    // Back: the start menu on its first path; in again: nothing marked.
    Klicka(v().cmdBacka);
    ASSERT_TRUE(meny().Visas());
    EXPECT_FALSE(v().Laddat());
    EXPECT_TRUE(meny().OptUppgifter.Value());
    EXPECT_FALSE(meny().optKoefficienter.Value());
    FrånStartmenyn();
    EXPECT_EQ(v().ValtVerktyg(), 0);
    EXPECT_FALSE(v().cmdFortsätta.Enabled());

    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    Klicka(v().cmdAvsluta);
    EXPECT_TRUE(v().Visas());
}


// Every tool's "Hjälp här" opens its own help sections beside it, "All
// hjälp" every section, and "Avsluta programmet" answered No leaves the tool
// open while Yes ends the program.
TEST_F(Väljaren, VarjeVerktygsHjalpOchAvslut) {
    const char* const egen[kRitVerktygAntal + 1] = {"",    "31£", "32£", "35£", "33£", "34£",
                                                    "36£", "37£", "38£", "39£", "40£", "41£"};
    // The chooser's own list names the section of every tool it offers.
    FrånStartmenyn();
    Klicka(v().cmdHjälp);
    for (int i = 1; i <= kRitVerktygAntal; ++i)
        EXPECT_TRUE((QStringLiteral("£") + HjälpAvsnitt()).contains(QStringLiteral("£") + QString::fromUtf8(egen[i])))
            << egen[i];
    Fönster<frmHjälp>().Unload();
    for (int i = 1; i <= kRitVerktygAntal; ++i) {
        SCOPED_TRACE(i);
        FrånStartmenyn();
        KlickaVal(v().optVälj(i));
        Klicka(v().cmdFortsätta);
        Formulär* verktyg = FönsterMedNamn(RitverktygFönster(i));
        ASSERT_NE(verktyg, nullptr);
        ASSERT_TRUE(verktyg->Visas());
        auto* hjälp = dynamic_cast<Knapp*>(verktyg->KontrollMedNamn(QStringLiteral("cmdHjälp")));
        auto* allHjälp = dynamic_cast<Knapp*>(verktyg->KontrollMedNamn(QStringLiteral("cmdAllHjälp")));
        auto* avsluta = dynamic_cast<Knapp*>(verktyg->KontrollMedNamn(QStringLiteral("cmdAvsluta")));
        ASSERT_TRUE(hjälp && allHjälp && avsluta);

        Klicka(*hjälp);
        EXPECT_TRUE(Fönster<frmHjälp>().Visas());
        EXPECT_EQ(HjälpAvsnitt(), QString::fromUtf8(egen[i]));
        EXPECT_TRUE(verktyg->Visas());
        Klicka(*allHjälp);
        EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
        Fönster<frmHjälp>().Unload();

        dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
        Klicka(*avsluta);
        EXPECT_TRUE(verktyg->Visas());
        EXPECT_EQ(avslut, 0);
        dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Ja);
        Klicka(*avsluta);
        EXPECT_EQ(avslut, 1);
        avslut = 0;
        LaddaUrAllaFönster();
        TömRitverktygen();
    }
}
}  // namespace
}  // namespace zok::test
