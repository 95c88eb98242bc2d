#pragma once
// The output surface currently written on (the printer, the page preview,
// a measuring picture, a preview box), whether it is the printer, and which
// sheet is being drawn.

#include "core/yta.h"

#include <QString>

namespace zok {

// The current surface; throws ZokFel when none is set.
Yta& Ut();
bool HarUt();
void SättUt(Yta* yta);

struct Utläge {
    bool UtPåSkrivare = false;
    QString Blankett = QStringLiteral("f");   // "f" question sheet, "s" answer sheet
};
Utläge& Utdata();

// Makes a surface current for the lifetime of the object.
class MedUt {
public:
    explicit MedUt(Yta& yta, bool påSkrivare = false);
    ~MedUt();
    MedUt(const MedUt&) = delete;
    MedUt& operator=(const MedUt&) = delete;

private:
    Yta* m_förra;
    bool m_förraSkrivare;
};

// The state of Ut() a figure changes (position, line width, colour, font,
// weight, text transparency, line style), given back when the object ends.
class SparatLäge {
public:
    SparatLäge()
        : m_x(Ut().CurrentX()), m_y(Ut().CurrentY()), m_bredd(Ut().DrawWidth()), m_färg(Ut().ForeColor()),
          m_typsnitt(Ut().FontName()), m_storlek(Ut().FontSize()), m_genomskinlig(Ut().FontTransparent()),
          m_fet(Ut().FontBold()), m_stil(Ut().DrawStyle()) {}
    ~SparatLäge() {
        Yta& ut = Ut();
        ut.SetDrawWidth(m_bredd);
        ut.SetForeColor(m_färg);
        ut.SetFontName(m_typsnitt);
        ut.SetFontSize(m_storlek);
        ut.SetFontTransparent(m_genomskinlig);
        ut.SetFontBold(m_fet);
        ut.SetDrawStyle(m_stil);
        ut.SetCurrentX(m_x);
        ut.SetCurrentY(m_y);
    }
    SparatLäge(const SparatLäge&) = delete;
    SparatLäge& operator=(const SparatLäge&) = delete;

private:
    float m_x, m_y;
    int m_bredd;
    Färg m_färg;
    QString m_typsnitt;
    float m_storlek;
    bool m_genomskinlig;
    bool m_fet;
    Linjestil m_stil;
};

}  // namespace zok
