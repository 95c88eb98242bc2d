// The cuboid tool's shared settings, driven through the start menu, the
// chooser and the tool's boxes by mouse and keys: the chooser writes the
// example's nine values each time the tool is chosen, the tool shows them,
// and the boxes write them back.
#include "tests/tools/ritverktygsfixtur.h"

#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/frmritaratblock.h"

#include <utility>

namespace zok::test {
namespace {

class Rätblocksinställningarna : public Ritverktygstest {
protected:
    static frmRitaRätblock& r() { return Fönster<frmRitaRätblock>(); }
};

TEST_F(Rätblocksinställningarna, VäljarenGerVerktygetExempletsVärden) {
    // Values no example has, so that each one the chooser writes shows.
    Rätblocket() = Rätblocksinställningar{1, 2, 3, 4, 5, 6, 7, 8, 9};
    ÖppnaVerktyg(1);
    ASSERT_TRUE(r().Visas());
    const Rätblocksinställningar& s = Rätblocket();
    // The example: width 5.5, height 4, depth 3, no rotation, 20 from the
    // side, 10 from above, distance 40, 25 mm from the top and the left.
    const std::pair<const Enkel*, Enkel> exempel[] = {
        {&s.RätblockBas, 5.5F},      {&s.RätblockHöjd, 4},      {&s.RätblockDjup, 3},
        {&s.RätblockRotera, 0},      {&s.RätblockFrånSidan, 20}, {&s.RätblockUppifrån, 10},
        {&s.RätblockAvstånd, 40},    {&s.RätblockMmUppifrån, 25}, {&s.RätblockMmHöger, 25}};
    for (auto [v, väntat] : exempel) EXPECT_EQ(*v, väntat);
    EXPECT_EQ(RitStorlekMm(), 140.0F);
    const std::pair<Textruta*, const char*> rutor[] = {
        {&r().txtBas, "5,5"},      {&r().txtHöjd, "4"},        {&r().txtDjup, "3"},
        {&r().txtRotera, "0"},     {&r().txtSidled, "20"},     {&r().txtUppifrån, "10"},
        {&r().txtAvstånd, "40"},   {&r().txtmmUppifrån, "25"}, {&r().txtHöger, "25"}};
    for (auto [ruta, text] : rutor) EXPECT_EQ(ruta->Text(), QString::fromUtf8(text)) << ruta->Namn().toStdString();

    // The boxes write the settings back: the rotation and the millimetres as
    // they change, the measures and the view at the preview.
    const std::pair<Textruta*, const char*> nytt[] = {
        {&r().txtBas, "6"},        {&r().txtHöjd, "5"},        {&r().txtDjup, "2,5"},
        {&r().txtRotera, "30"},    {&r().txtSidled, "-15"},    {&r().txtUppifrån, "12"},
        {&r().txtAvstånd, "50"},   {&r().txtmmUppifrån, "40"}, {&r().txtHöger, "35"}};
    for (auto [ruta, text] : nytt) Skriv(*ruta, QString::fromUtf8(text));
    EXPECT_EQ(s.RätblockRotera, 30.0F);
    EXPECT_EQ(s.RätblockMmUppifrån, 40.0F);
    EXPECT_EQ(s.RätblockMmHöger, 35.0F);
    EXPECT_EQ(s.RätblockBas, 5.5F);   // not yet read
    Klicka(r().cmdVisaAktuell);
    const std::pair<const Enkel*, Enkel> läst[] = {
        {&s.RätblockBas, 6},         {&s.RätblockHöjd, 5},        {&s.RätblockDjup, 2.5F},
        {&s.RätblockRotera, 30},     {&s.RätblockFrånSidan, -15}, {&s.RätblockUppifrån, 12},
        {&s.RätblockAvstånd, 50},    {&s.RätblockMmUppifrån, 40}, {&s.RätblockMmHöger, 35}};
    for (auto [v, väntat] : läst) EXPECT_EQ(*v, väntat);

    // Back to the chooser and the cuboid again: the example once more.
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
    Klicka(r().cmdBacka);
    frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
    ASSERT_TRUE(v.Visas());
    KlickaVal(v.optVälj(1));
    Klicka(v.cmdFortsätta);
    ASSERT_TRUE(r().Visas());
    for (auto [värde, väntat] : exempel) EXPECT_EQ(*värde, väntat);
    for (auto [ruta, text] : rutor) EXPECT_EQ(ruta->Text(), QString::fromUtf8(text)) << ruta->Namn().toStdString();
}

}  // namespace
}  // namespace zok::test
