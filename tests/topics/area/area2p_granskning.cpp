// Review sheets of the area topic's later figures, drawn with the real fonts:
// artefakter/area-2-parallellogram.png: why A = b·h on squared paper (37,
// question and answer), the triangle ABC of 38 for both signs of the angle,
// the measured parallelograms of 39 and 44 with their dashed heights, and
// rhombuses of 45 and 46 leaning either way;
// artefakter/area-3.png: the grid triangles of 64 and 65 (the auxiliary
// segment to F on 65's answer sheets), the trapezoids of 66-70 leaning either way, with
// their heights on the answer sheets (70 turned), 71's answer figure, 72's
// and 77's measured trapezoids and the rhombus of 80 with its base and heights.

#include "topics/area/area.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"
#include "../rutblad.h"

#include "core/txt.h"

#include <tuple>
#include <vector>

namespace zok::test::area2p {
namespace {

class Areagranskning2 : public Momentfixtur {};

// The sheet of the figures (type, figure letter, data) as file fil.
void Blad(std::initializer_list<std::tuple<int, const char*, const char*>> figurer, const char* fil) {
    std::vector<granskning::Ruta> rutor;
    for (const auto& [typ, bild, data] : figurer) {
        const QString d = QString::fromUtf8(data);
        rutor.push_back({typ, bild, d, Txt(typ, bild, " ", d)});
    }
    granskning::RitaGranskningsblad(28, rutor, QString::fromUtf8(fil));
}

TEST_F(Areagranskning2, Parallellogramarea) {
    Blad({{37, "f", ""},
          {37, "s", ""},
          {38, "s", "12£6£58"},
          {38, "s", "12£6£-58"},
          {38, "s", "8£5£-70"},
          {39, "f", "10£5£6,527036£50£ cm"},
          {39, "f", "8£6£6,385067£110£ dm"},
          {44, "f", "75£22£50£29£57£ cm£-35"},
          {44, "f", "99£33£125£40£81£ dm£180"},
          {44, "f", "83£20£140£31£53£ cm£-100"},
          {45, "f", "7£7£60"},
          {46, "f", "9£9£112"}},
         "area-2-parallellogram.png");
}

TEST_F(Areagranskning2, Trapetser) {
    Blad({{64, "f", "2£3£4£6£1"},
          {64, "s", "5£2£7£4£4"},
          {65, "f", "2£0£4£6£1"},
          {65, "s", "2£0£4£6£1"},
          {65, "s", "0£1£4£3£3"},
          {65, "s", "3£5£0£7£6"},
          {66, "f", "12£4£5£60"},
          {68, "s", "15£7£9£65"},
          {69, "s", "20£13£16£120"},
          {69, "s", "16£11£9£100"},
          {70, "f", "17£9£12£110£-95"},
          {70, "s", "17£9£12£110£-95"},
          {71, "s", ""},
          {72, "f", "10£4£6£115£ cm"},
          {72, "f", "8£5£7£65£ dm"},
          {77, "f", "42£113£85£72£-35£ cm"},
          {77, "f", "35£100£90£115£150£ m"},
          {80, "f", "7£68"},
          {80, "s", "7£68"},
          {80, "s", "5£114"}},
         "area-3.png");
}

// artefakter/area-3-trianglar.png: 61's and 62's measured triangles with
// their heights (62's outside, the base extended), 63's right triangle turned
// either way,
// at two sizes (the triangle figure leaves the position where its last
// label ends, so these tiles are drawn one by one).
TEST_F(Areagranskning2, RätvinkligaTrianglar) {
    Kör().FigurTextDelare = 350;
    std::vector<QImage> rutor;
    const std::pair<int, const char*> figurer[] = {{61, "8,5£6,928203£7,83328£6£ cm£-40"},
                                                   {62, "7£12£8£4,5£7,7£ cm£50"},
                                                   {62, "9,6£13,1£6,4£4,5£6,1£ dm£-135"},
                                                   {63, "27£36£45£-40£ cm"},
                                                   {63, "45£60£75£5£ dm"},
                                                   {63, "57£76£95£175£ m"}};
    for (const auto& [typ, data] : figurer) {
        const QString d = QString::fromUtf8(data);
        const int nr = typ;
        rutor.push_back(Figurruta(3300, 1800, 300, 400, Txt(typ, "f ", d), [&d, nr](float b) {
            KörUppgift(28, static_cast<Byte>(nr), 1, false, QStringLiteral("f"), d, d, b);
        }));
    }
    EXPECT_TRUE(SparaRutblad(rutor, 3, QStringLiteral("area-3-trianglar.png")));
}

}  // namespace
}  // namespace zok::test::area2p
