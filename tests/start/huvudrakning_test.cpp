// The mental-arithmetic menu of topic 35: opened by the topic window, its
// three ways (whose windows come with the drills and say so), and back.
#include "tests/start/urvalsfixtur.h"

#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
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
    // The estimation menu is not in this version: the teacher stays.
    KlickaVal(h.op3);
    dialoger->VäntaMeddelande(SaknadÖvningText(), Svar::OK, kSaknadDelRubrik);
    Klicka(h.cmdFortsätt);
    EXPECT_TRUE(h.Visas());
    EXPECT_EQ(SaknadÖvningText(), QStringLiteral("Menyn med överslagsberäkningar finns inte i den här versionen av ZOK ännu."));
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
