// The mental-arithmetic menu of topic 35: opened by the topic window, its
// three ways (the two drills and the estimation topic's exercise window),
// and back.
#include "tests/start/urvalsfixtur.h"

#include "core/momenttabell.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/registrering.h"
#include "output/urvalskoppling.h"
#include "tests/support/mus.h"
#include "start/ram.h"

namespace zok::test {
namespace {

class Huvudräkning : public Urvalstest {
protected:
    void SetUp() override {
        Urvalstest::SetUp();
        // The drills find the menu by name.
        RegistreraStartfönstren();
    }
    void TearDown() override {
        Urvalstest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
    }
};

TEST_F(Huvudräkning, MenynFrånMomentfönstretOchTillbaka) {
    frmMoment& m = Fönster<frmMoment>();
    m.Load();
    m.FyllMomentlistan(0);
    m.Show();
    m.OptVäljSjälv.SetValue(true);
    m.lstMoment.SetListIndex(34);
    m.cmdFortsätta2.Klicka();
    frmVäljHuvudräkning& h = Fönster<frmVäljHuvudräkning>();
    ASSERT_TRUE(h.Visas());
    EXPECT_TRUE(m.Laddat());
    EXPECT_EQ(h.Caption(), QStringLiteral("Välj Huvuräkningsalternativ ZOKX version 2023-08-22"));
    EXPECT_FALSE(h.Op1.Value() || h.Op2.Value() || h.op3.Value());
    EXPECT_EQ(h.Op2.Widget()->parentWidget(), h.fraVälj.Widget());

    h.cmdFortsätt.Klicka();   // no way chosen: nothing
    EXPECT_TRUE(h.Visas());
    // The estimation way: the exercise window of topic 64 with its five
    // types, in front of the topic window; its back button comes back here.
    KlickaVal(h.op3);
    Klicka(h.cmdFortsätt);
    frmUppgifter& u = Fönster<frmUppgifter>();
    ASSERT_TRUE(u.Visas());
    EXPECT_FALSE(h.Laddat());
    EXPECT_TRUE(m.Visas());
    EXPECT_EQ(u.lblMoment.Caption(), QStringLiteral("Nr 64 ") + Moment().Momentnamn(64));
    EXPECT_EQ(u.lblAntalUppgifter.Caption(), QStringLiteral("Totalt 5 uppgifter "));
    // A type of the topic previews and is accepted like any other.
    ASSERT_TRUE(KlickaRad(u.lstUppgifter, QStringLiteral("1")));
    Klicka(u.cmdAcceptera);
    ASSERT_EQ(Valda().AntalValda, 1);
    EXPECT_EQ(Valda().ValtMoment(1), 64);
    Klicka(u.cmdBacka3);
    EXPECT_FALSE(u.Laddat());
    ASSERT_TRUE(h.Visas());
    EXPECT_FALSE(h.Op1.Value() || h.Op2.Value() || h.op3.Value());
    EXPECT_TRUE(m.Visas());
    Valda().AntalValda = 0;
    // The two drills open and the menu closes; their back buttons bring it
    // back with no way chosen.
    const struct {
        Alternativ& val;
        Formulär& drill;
        Knapp& backa;
    } vägar[] = {{h.Op1, Fönster<frmAdditionSubtraktion>(), Fönster<frmAdditionSubtraktion>().cmdBacka},
                 {h.Op2, Fönster<frmMultiplikationstabellen>(), Fönster<frmMultiplikationstabellen>().cmdBacka}};
    for (const auto& v : vägar) {
        KlickaVal(v.val);
        Klicka(h.cmdFortsätt);
        ASSERT_TRUE(v.drill.Visas());
        EXPECT_FALSE(h.Laddat());
        Klicka(v.backa);
        EXPECT_FALSE(v.drill.Laddat());
        ASSERT_TRUE(h.Visas());
        EXPECT_FALSE(h.Op1.Value() || h.Op2.Value() || h.op3.Value());
    }

    h.cmdBacka.Klicka();
    EXPECT_FALSE(h.Laddat());
    EXPECT_TRUE(m.Visas());
    EXPECT_EQ(m.lstMoment.ListCount(), 66);   // shown as it was, not loaded again
}

}  // namespace
}  // namespace zok::test
