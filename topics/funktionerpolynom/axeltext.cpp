// The y axis's caption of the figures that draw f, f ' and f '' together.

#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zok::funktionerpolynom {

namespace {

struct Ruta {
    double x0, y0, x1, y1;
    bool Möter(const Ruta& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
};

}  // namespace

void KoordinatsystemMedAxeltext(double Bredd, const QString& axeltext, const std::vector<Kurvkoeff>& kurvor,
                                const std::vector<Etikettpunkt>& namn) {
    Yta& ut = Ut();
    const KoordinatFönster f = BeräknaKoordinatFönster(ut, Bredd, 12, -6, 6, -6, 6);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd, 12, -6, 6, -6, 6, QString());
    if (f.Tomt) return;
    const double b = f.b, X0 = f.X0;
    const double xL = f.xL, xR = f.xR, yT = f.yT;

    // The names one a row, each with the comma after it.
    static const QRegularExpression delning(QStringLiteral("(?<=[),]) +"));
    const QStringList rader = axeltext.split(delning, Qt::SkipEmptyParts);

    // What the caption keeps clear of: the curves (sampled finely), the
    // arrow head and the axis, the scale number at the top of the axis and
    // the points the curves' names are wished at.
    const double luft = 0.012 * b;
    const auto fri = [&](const Ruta& r) {
        if (r.x0 < xL + luft / 2 || r.x1 > xR - luft / 2 || r.y0 < yT || r.y1 > f.yB) return false;
        if (r.x0 < X0 + 0.015 * b + luft && r.x1 > X0 - 0.015 * b - luft) return false;
        const Ruta större{r.x0 - luft, r.y0 - luft, r.x1 + luft, r.y1 + luft};
        // The y axis's "4" right of the axis, "4" and "-4" of the x axis
        // below it are far down; only the upper one can meet a caption.
        const double h4 = 0.03 * b;
        if (större.Möter({X0, f.Y(4) - h4, X0 + 0.09 * b, f.Y(4) + h4})) return false;
        for (const Etikettpunkt& p : namn)
            if (större.Möter({f.X(p.x) - 0.05 * b, f.Y(p.y) - 0.03 * b, f.X(p.x) + 0.05 * b, f.Y(p.y) + 0.03 * b}))
                return false;
        for (const Kurvkoeff& c : kurvor)
            for (int i = 0; i <= 1200; ++i) {
                const double x = -6 + 12.0 * i / 1200;
                const double px = f.X(x), py = f.Y(c(x));
                if (px > större.x0 && px < större.x1 && py > större.y0 && py < större.y1) return false;
            }
        return true;
    };

    // The font as the coordinate system left it, given back at the end.
    const QString typsnitt = ut.FontName();
    const double storlek = static_cast<double>(ut.FontSize());
    const bool fet = ut.FontBold();
    const auto klar = [&] {
        ut.SetFontTransparent(true);
        ut.SetFontName(typsnitt);
        ut.SetFontSize(storlek);
        ut.SetFontBold(fet);
        ut.SetCurrentX(xL);
        ut.SetCurrentY(yT);
    };
    ut.SetFontName(QStringLiteral("Times New Roman"));
    ut.SetFontBold(false);
    const double full = 0.8 * CInt(35 * b / 9000);
    for (const double skala : {1.0, 0.9, 0.8, 0.7}) {
        ut.SetFontSize(full);
        ut.SättMindreTyp(skala * full);
        const double h = ut.TextHeight(axeltext);
        for (const bool enRad : {true, false}) {
            const QStringList text = enRad ? QStringList{axeltext} : rader;
            double w = 0;
            for (const QString& t : text) w = std::max(w, ut.TextWidth(t));
            const double höjd = h * static_cast<double>(text.size());
            // Beside the arrow head right and left, then in the top corners.
            const double xs[] = {X0 + 0.015 * b + 1.5 * luft, X0 - 0.015 * b - 1.5 * luft - w, xR - luft - w,
                                 xL + luft};
            for (int steg = 0; steg <= 12; ++steg) {
                const double y = yT + 0.3 * luft + steg * 0.02 * b;
                for (const double x : xs) {
                    if (!fri({x, y, x + w, y + höjd})) continue;
                    ut.SetFontTransparent(false);
                    for (qsizetype i = 0; i < text.size(); ++i) {
                        ut.SetCurrentX(x);
                        ut.SetCurrentY(y + h * static_cast<double>(i));
                        ut.Print(text[i]);
                    }
                    klar();
                    return;
                }
            }
        }
    }
    // Nowhere free of the curves: the names on rows at the top left beside
    // the axis, in the smallest type; the figure's labels rule takes it
    // from there.
    ut.SetFontSize(0.7 * full);
    const double h = ut.TextHeight(axeltext);
    double w = 0;
    for (const QString& t : rader) w = std::max(w, ut.TextWidth(t));
    ut.SetFontTransparent(false);
    for (qsizetype i = 0; i < rader.size(); ++i) {
        ut.SetCurrentX(X0 - 0.015 * b - 1.5 * luft - w);
        ut.SetCurrentY(yT + 0.3 * luft + h * static_cast<double>(i));
        ut.Print(rader[i]);
    }
    klar();
}

}  // namespace zok::funktionerpolynom
