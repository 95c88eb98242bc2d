// A drill sheet completed with exercises of a topic through the page
// window's "Komplettera med fler uppgifter", then saved and loaded, by mouse
// and keys from the start menu on. The drill items carry no exercise code
// (topic 0, exercise 0), so the selection cannot become a saved selection:
// saving is refused with a message and writes nothing, an earlier file of
// that name keeps its bytes, and the selection in memory stays whole. A
// file holding "0000" codes (as one written by hand or by another program)
// is refused on loading and changes nothing; a sound file still loads.
#include "tests/start/fixtur.h"
#include "tests/start/startvag.h"
#include "tests/support/mus.h"

#include "core/slump.h"
#include "core/txt.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "output/frmsparahamtatabortval.h"
#include "output/urvalskoppling.h"
#include "output/valfil.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/registrering.h"
#include "topics/moment.h"

#include <QDir>
#include <QFile>

namespace zok::test {
namespace {

class KompletteratDrillblad : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Urvalskopplingen() = Urvalskoppling{};
        RegistreraMomentgeneratorer();
        RegistreraStartfönstren();
        StandardSlump().Frö(7);
        mapp = QDir(hem.path()).filePath(QStringLiteral("ZOKX/DinaVal"));
        ASSERT_TRUE(QDir().mkpath(mapp));
        Lägg(QStringLiteral("Procent"), kProcent);
        Lägg(QStringLiteral("Med drill"), kMedDrill);
    }
    void TearDown() override {
        Fönstertest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
    }

    void Lägg(const QString& namn, const QByteArray& innehåll) {
        QFile f(QDir(mapp).filePath(namn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(innehåll), innehåll.size());
    }
    QByteArray Innehåll(const QString& namn) const {
        QFile f(QDir(mapp).filePath(namn));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("saknas");
    }
    QStringList Filerna() const { return QDir(mapp).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The way to the mental-arithmetic menu: working drive, start menu,
    // topic 35 chosen to pick exercises oneself.
    void TillHuvudräkningsmenyn() {
        TillMomentfönstret(*dialoger);
        if (HasFatalFailure()) return;
        frmMoment& moment = Fönster<frmMoment>();
        ASSERT_TRUE(moment.Visas());
        ASSERT_TRUE(moment.OptVäljSjälv.Value());
        ASSERT_TRUE(KlickaRad(moment.lstMoment, QStringLiteral("35  ")));
        Klicka(moment.cmdFortsätta2);
        ASSERT_TRUE(Fönster<frmVäljHuvudräkning>().Visas());
    }

    // Two exercises of "47  Procent", type 2.
    static inline const QByteArray kProcent = QByteArrayLiteral("\"47024702\"\r\n");
    // Two drill items around one exercise of topic 47.
    static inline const QByteArray kMedDrill = QByteArrayLiteral("\"000047020000\"\r\n");
    QString mapp;
};

// The two drills, each from the mental-arithmetic menu to the layout window.
struct Drill {
    const char* namn;
    int antal;   // drill items on the sheet
    void (*gör)(frmVäljHuvudräkning&);
};
const Drill kDrillerna[] = {
    {"snabba", 16,
     [](frmVäljHuvudräkning& meny) {
         KlickaVal(meny.Op2);
         Klicka(meny.cmdFortsätt);
         frmMultiplikationstabellen& s = Fönster<frmMultiplikationstabellen>();
         ASSERT_TRUE(s.Visas());
         KlickaVal(s.chkA(1));
         KlickaVal(s.opt1(2));
         Klicka(s.cmdFortsätt);
     }},
    {"tabell", 12,
     [](frmVäljHuvudräkning& meny) {
         KlickaVal(meny.Op1);
         Klicka(meny.cmdFortsätt);
         frmAdditionSubtraktion& t = Fönster<frmAdditionSubtraktion>();
         ASSERT_TRUE(t.Visas());
         Klicka(t.cmdMultDiv);
         KlickaVal(t.chkAS(1));
         // A and B from 2 to 9, twelve items.
         for (Textruta* från : {&t.txtTal1Från, &t.txtTal2Från}) Skriv(*från, QStringLiteral("2"));
         for (Textruta* till : {&t.txtTal1Till, &t.txtTal2Till}) Skriv(*till, QStringLiteral("9"));
         Skriv(t.txtAntalUppgifter, QStringLiteral("12"));
         Klicka(t.cmdFortsätta);
     }},
};

class KompletteratDrillbladPer : public KompletteratDrillblad, public ::testing::WithParamInterface<int> {};

TEST_P(KompletteratDrillbladPer, SparasInteOchHämtasInteMenFörlorarIngenting) {
    const Drill& f = kDrillerna[GetParam()];
    TillHuvudräkningsmenyn();
    if (HasFatalFailure()) return;
    f.gör(Fönster<frmVäljHuvudräkning>());
    frmLayout& layout = Fönster<frmLayout>();
    ASSERT_TRUE(layout.Visas());
    ASSERT_EQ(Valda().AntalValda, f.antal);
    const QString drillfråga = Plats(1).Uppgiftstext;
    ASSERT_FALSE(drillfråga.isEmpty());

    // The drill sheet's pages: nothing to save yet.
    dialoger->TillåtMeddelande(QStringLiteral("Minska, om det behövs"));
    dialoger->TillåtMeddelande(QStringLiteral("ZOKX har tagit bort "));
    Klicka(layout.cmdFortsätta4);
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    EXPECT_FALSE(sidor.cmdSparaValen.Visible());

    // "Komplettera": three percent exercises after the drill items.
    Klicka(sidor.cmdKomplettera);
    frmMoment& moment = Fönster<frmMoment>();
    ASSERT_TRUE(moment.Visas());
    ASSERT_TRUE(KlickaRad(moment.lstMoment, QStringLiteral("47  Procent")));
    Klicka(moment.cmdFortsätta2);
    frmUppgifter& uppgifter = Fönster<frmUppgifter>();
    ASSERT_TRUE(uppgifter.Visas());
    ASSERT_TRUE(KlickaRad(uppgifter.lstUppgifter, QStringLiteral("2. ")));
    Skriv(uppgifter.txtAntal, QStringLiteral("3"));
    Klicka(uppgifter.cmdAcceptera);
    const int n = f.antal + 3;
    ASSERT_EQ(Valda().AntalValda, n);
    Klicka(uppgifter.cmdFortsätta3);
    ASSERT_TRUE(layout.Visas());
    Klicka(layout.cmdFortsätta4);
    ASSERT_TRUE(sidor.Visas());
    EXPECT_EQ(Plats(1).Uppgiftstext, drillfråga);
    EXPECT_EQ(Valda().ValtMoment(1), 0);
    EXPECT_EQ(Valda().ValtMoment(n), 47);
    EXPECT_EQ(Valda().ValtNummer(n), 2);
    const QString procentfråga = Plats(n).Uppgiftstext;
    EXPECT_FALSE(procentfråga.isEmpty());

    // Saving: now offered, but refused with a message. Over an earlier
    // file (after the replace question) and under a new name alike,
    // nothing is written and no temporary file is left.
    ASSERT_TRUE(sidor.cmdSparaValen.Visible());
    Klicka(sidor.cmdSparaValen);
    frmSparaHämtaTaBortVal& spara = Fönster<frmSparaHämtaTaBortVal>();
    ASSERT_TRUE(spara.Visas());
    ASSERT_TRUE(spara.optSpara.Value());
    const QString vägran = QStringLiteral("Valet kan inte sparas: koden 0000 hör inte till någon uppgift i ZOK. ");
    Skriv(spara.txtFilS, QStringLiteral("Procent"));
    dialoger->VäntaMeddelande(ErsättFrågaText(QStringLiteral("Procent")), Svar::Ja, kSparadeValRubrik);
    dialoger->VäntaMeddelande(vägran, Svar::OK, kSparadeValRubrik);
    Klicka(spara.cmdSJa);
    Skriv(spara.txtFilS, QStringLiteral("Blandat 7B"));
    dialoger->VäntaMeddelande(vägran, Svar::OK, kSparadeValRubrik);
    Klicka(spara.cmdSJa);
    EXPECT_TRUE(spara.Visas());
    EXPECT_EQ(Innehåll(QStringLiteral("Procent")), kProcent);
    EXPECT_EQ(Filerna(), (QStringList{"Med drill", "Procent"}));
    EXPECT_EQ(Valda().AntalValda, n);
    EXPECT_EQ(Plats(1).Uppgiftstext, drillfråga);
    EXPECT_EQ(Plats(n).Uppgiftstext, procentfråga);

    // Loading a file with "0000" codes: refused, the file and the
    // selection in memory as they were, the window still open.
    KlickaVal(spara.optHämta);
    ASSERT_TRUE(KlickaRad(spara.filLista, QStringLiteral("Med drill")));
    dialoger->VäntaMeddelande(
        QStringLiteral("Filen \"Med drill\" kan inte hämtas: koden 0000 hör inte till någon uppgift i ZOK. "),
        Svar::OK, kSparadeValRubrik);
    Klicka(spara.cmdHJa);
    ASSERT_TRUE(spara.Visas());
    EXPECT_FALSE(layout.Visas());
    EXPECT_EQ(Innehåll(QStringLiteral("Med drill")), kMedDrill);
    EXPECT_EQ(Valda().AntalValda, n);
    EXPECT_EQ(Plats(1).Uppgiftstext, drillfråga);
    EXPECT_EQ(Plats(n).Uppgiftstext, procentfråga);

    // The sound file next to it loads as before.
    ASSERT_TRUE(KlickaRad(spara.filLista, QStringLiteral("Procent")));
    dialoger->VäntaMeddelande(kFortsättaTillLayout, Svar::OK, kNyOmgångRubrik);
    Klicka(spara.cmdHJa);
    ASSERT_TRUE(layout.Visas());
    ASSERT_EQ(Valda().AntalValda, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Valda().ValtMoment(i), 47);
        EXPECT_EQ(Valda().ValtNummer(i), 2);
        EXPECT_EQ(Plats(i).Uppgiftsmoment, 47);
        EXPECT_FALSE(Plats(i).Uppgiftstext.isEmpty());
        EXPECT_NE(Plats(i).Uppgiftstext, drillfråga);
    }
    EXPECT_EQ(Innehåll(QStringLiteral("Procent")), kProcent);
}

INSTANTIATE_TEST_SUITE_P(Drillerna, KompletteratDrillbladPer, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return kDrillerna[i.param].namn; });

}  // namespace
}  // namespace zok::test
