// The mental-arithmetic menu of topic 35: opened by the topic window, its
// three ways (whose windows come with the drills and say so), and back.
#include "tests/start/urvalsfixtur.h"

#include "start/frmvaljhuvudrakning.h"
#include "start/ram.h"

namespace zok::test {
namespace {

class Huvudräkning : public Urvalstest {};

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
    for (int val = 1; val <= 3; ++val) {
        Alternativ* a[] = {nullptr, &h.Op1, &h.Op2, &h.op3};
        a[val]->Klicka();
        dialoger->VäntaMeddelande(SaknadÖvningText(val), Svar::OK, kSaknadDelRubrik);
        h.cmdFortsätt.Klicka();
        EXPECT_TRUE(h.Visas());
    }
    EXPECT_EQ(SaknadÖvningText(3), QStringLiteral("Menyn med överslagsberäkningar finns inte i den här versionen av ZOK ännu."));

    h.cmdBacka.Klicka();
    EXPECT_FALSE(h.Laddat());
    EXPECT_TRUE(m.Visas());
    EXPECT_EQ(m.lstMoment.ListCount(), 66);   // shown as it was, not loaded again
}

}  // namespace
}  // namespace zok::test
