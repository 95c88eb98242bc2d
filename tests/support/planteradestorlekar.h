#pragma once
// Type sizes planted in the window-size window for the layout check to find,
// the same in the headless sweep and on the X server: the caption of the
// move down 2 % smaller than the scale's, the two others of its kind; the
// box of the move to the right a twentieth (a step of the fitting) smaller
// than the smallest caption a label of the window then shows; and the box
// of the move down exactly as large as that caption, which is no fault.
#include "output/frmvisningpaskarmen.h"

#include <QFont>
#include <QWidget>

#include <algorithm>

namespace zok::test {

// The size of the font a widget paints in, in its dots.
inline double Typstorlek(const QWidget* w) { return w->font().pointSizeF() * w->logicalDpiY() / 72.0; }

inline void SättTypstorlek(QWidget* w, double prickar) {
    QFont f = w->font();
    f.setPointSizeF(prickar * 72.0 / w->logicalDpiY());
    w->setFont(f);
}

inline void PlanteraTypstorlekar(frmVisningPåSkärmen& v) {
    SättTypstorlek(v.lblProcentNer.Widget(), 0.98 * Typstorlek(v.lblProcent.Widget()));
    double golv = 0;
    for (Kontroll* k : v.Kontroller())
        if (auto* l = dynamic_cast<Etikett*>(k); l && l->Widget()->isVisible() && !l->Caption().trimmed().isEmpty())
            golv = golv > 0 ? std::min(golv, Typstorlek(l->Widget())) : Typstorlek(l->Widget());
    SättTypstorlek(v.txtHöger.Widget(), 0.95 * golv);
    SättTypstorlek(v.txtNer.Widget(), golv);
}

}  // namespace zok::test
