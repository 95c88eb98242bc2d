// artefakter/area-2-parallellogram.png: why A = b·h on squared paper (37, question and
// answer), the triangle ABC of 38 for both signs of the angle, the measured
// parallelograms of 39 and 44 with their dashed heights, and rhombuses of
// 45 and 46 leaning either way.

#include "topics/area/area.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test::area3 {
namespace {

class Area3granskning : public Momentfixtur {};

TEST_F(Area3granskning, Parallellogramarea) {
    using granskning::Ruta;
    std::vector<Ruta> rutor;
    const auto lägg = [&](int typ, const char* bild, const char* data) {
        const QString d = QString::fromUtf8(data);
        rutor.push_back({typ, bild, d, Txt(typ, bild, " ", d)});
    };
    lägg(37, "f", "");
    lägg(37, "s", "");
    lägg(38, "s", "12£6£58");
    lägg(38, "s", "12£6£-58");
    lägg(38, "s", "8£5£-70");
    lägg(39, "f", "10£5£6,527036£50£ cm");
    lägg(39, "f", "8£6£6,385067£110£ dm");
    lägg(44, "f", "75£22£50£29£57£ cm£-35");
    lägg(44, "f", "99£33£125£40£81£ dm£180");
    lägg(44, "f", "83£20£140£31£53£ cm£-100");
    lägg(45, "f", "7£7£60");
    lägg(46, "f", "9£9£112");
    granskning::RitaGranskningsblad(28, rutor, QStringLiteral("area-2-parallellogram.png"));
}

}  // namespace
}  // namespace zok::test::area3
