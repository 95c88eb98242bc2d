// The spreadsheet window: its dispatcher, the common shape of its types, the
// grid builder and the template type.

#include "topics/kalkylblad/kalkylblad.h"
#include "topics/kalkylblad/kalkylblad_intern.h"

#include "core/fel.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

namespace kalkylblad {

QString Cell(int kol, int rad, const QString& text) {
    if (kol < 1 || kol > 9 || rad < 0 || rad > 9) return {};
    return Txt(kol, rad, text);
}

bool VälformadCell(const QString& cell) {
    if (cell.isEmpty()) return true;
    return cell.size() >= 2 && cell[0] >= u'1' && cell[0] <= u'9' && cell[1] >= u'0' && cell[1] <= u'9';
}

Rutnät Standard(std::initializer_list<QString> celler, const QString& markera) {
    Rutnät g;
    g.celler.assign(celler.begin(), celler.end());
    g.markera = markera;
    return g;
}

Rutnät MedKolumner(std::initializer_list<double> bredder, std::initializer_list<QString> celler,
                   const QString& markera) {
    Rutnät g = Standard(celler, markera);
    g.kolBred = {};
    std::size_t i = 0;
    for (double b : bredder) g.kolBred.at(i++) = b;
    return g;
}

int Siffran(const QString& parameter, int plats) {
    const QString c = TeckenNummer(plats, parameter);
    return (c.size() == 1 && c[0] >= u'0' && c[0] <= u'9') ? c[0].unicode() - u'0' : 0;
}

void Skriv(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, const QString& figur,
           const QString& figurSvar) {
    Plats(Nr).FigurParameter = figur;
    Plats(Nr).FigurParameterSvar = figurSvar;
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

Rutnät Rutnätet(int typ, bool svar, const QString& parameter) {
    if (typ == 99) return Standard({});
    const Typ* t = typ <= 15 ? FörstaTyperna(typ) : SenareTyperna(typ);
    if (!t) throw IndexFel();
    return t->rutnät(svar, parameter);
}

void RitaRutnät(const Rutnät& g, float Bredd) {
    std::array<QString, 20> tx;
    if (g.celler.size() > tx.size()) throw IndexFel();
    for (std::size_t i = 0; i < g.celler.size(); ++i) {
        // A malformed cell text would stop the grid: it is never handed on.
        tx.at(i) = VälformadCell(g.celler[i]) ? g.celler[i] : QString();
    }
    UTGeometri().Kalkylblad(Bredd, g.antalRader, g.rubrik, g.kolBred, tx, g.markera);
}

namespace {

const Typ* Typen(int typ) {
    if (typ < 1 || typ > 32) return nullptr;
    return typ <= 15 ? FörstaTyperna(typ) : SenareTyperna(typ);
}

constexpr Uppgiftshuvud kMall{.version = 190716,
                              .rubrik = "",
                              .sökmärken = Sök("23tsyYSETN", 1, "BT"),
                              .beskrivning = "",
                              .harFigur = true,
                              .harSvarsfigur = true};

}  // namespace
}  // namespace kalkylblad

frmKalkylblad::frmKalkylblad() {
    for (int typ = 1; typ <= 32; ++typ) {
        if (!kalkylblad::Typen(typ)) continue;   // not built yet
        m_rutter.Lägg(Rutt{typ, [this, typ](Byte& nr, bool kort) { Nr(typ, nr, kort); },
                           [this, typ](Byte, const QString& p, float b) { Figur(typ, false, p, b); },
                           [this, typ](Byte, const QString& p, float b) { Figur(typ, true, p, b); }});
    }
}

void frmKalkylblad::Nr(int typ, Byte& Nr, bool Kort) {
    const kalkylblad::Typ* t = kalkylblad::Typen(typ);
    if (!t) throw IndexFel();
    if (!Huvud(Nr, Kort, t->huvud)) return;
    t->skriv(Nr);
}

void frmKalkylblad::Nr99(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kalkylblad::kMall)) return;
    kalkylblad::Skriv(Nr, Txt(" ", NyRad()), Txt(" ", NyRad()), {}, {}, {});
}

void frmKalkylblad::Figur(int typ, bool svar, const QString& Parameter, float Bredd) const {
    kalkylblad::RitaRutnät(kalkylblad::Rutnätet(typ, svar, Parameter), Bredd);
}

}  // namespace zok
