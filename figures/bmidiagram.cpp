/*
 * Draws the chart through the shared coordinate window: the axes first, then class lines, labels
 * and an optional cross. Every call gets the same side, step and bounds, so that all parts share
 * one scale.
 */
#include "figures/bmidiagram.h"

#include "figures/utkoordinatsystem.h"

#include <QString>

namespace zok {

namespace {

constexpr double kSteg = 12, kMinX = 150, kMaxX = 210, kMinY = 40, kMaxY = 130;

struct Etikett {
    const char* text;
    double x, y;
};
// Places are in chart units, cm and kg, so labels follow the scale at any width.
constexpr Etikett kEtiketter[] = {{"Svår fetma", 154, 129}, {"Fetma", 178, 129},     {"Kraftig", 188, 127},
                                  {"över-", 185, 121},      {"vikt", 180, 116},      {"Övervikt", 187, 109},
                                  {"Normalvikt", 206, 89},  {"Undervikt", 184, 59},  {"Längd", 207, 42},
                                  {"Vikt", 151, 119}};

}  // namespace

void BmiDiagram(double W, std::optional<std::pair<int, int>> kryss) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(W, kSteg, kMinX, kMaxX, kMinY, kMaxY);
    // From the top down.
    for (int i = 4; i >= 0; --i)
        k.FunktionsKurva(QStringLiteral("L"), W, kBmiGränslinjer[i].a / 1000.0, kBmiGränslinjer[i].b / 1000.0, 0, 0,
                         0, 0, kSteg, kMinX, kMaxX, kMinY, kMaxY);
    for (const Etikett& e : kEtiketter)
        k.PunktK(W, e.x, e.y, QString::fromUtf8(e.text), 0, 0, kSteg, kMinX, kMaxX, kMinY, kMaxY);
    if (kryss) k.PunktK(W, kryss->first, kryss->second, QString(), 0, 0, kSteg, kMinX, kMaxX, kMinY, kMaxY);
}

}  // namespace zok
