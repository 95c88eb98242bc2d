/*
 * Lays out the similar-triangles bench and hands the picture box's surface straight to
 * LikformighetsProv on each click, without making it the output surface Ut().
 */
#include "start/frmutlikformighet.h"

#include "core/slump.h"
#include "figures/utlikformighet.h"
#include "platform/fonstermatt.h"
#include "start/frmvalkommen.h"

namespace zok {

frmUTLikformighetBänk::frmUTLikformighetBänk() : Formulär(QStringLiteral("frmUTLikformighet")) {
    cmdTestaLikformigaTrianglar.VidKlick([this] {
        Randomize();
        LikformighetsProv(pctBildruta.Bild());
    });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
}

void frmUTLikformighetBänk::Form_Load() {
    const double SW = SkärmBredd(), SH = SkärmHöjd();
    Move(0, 0, SW, SH);
    SetCaption(QStringLiteral("Likformighet procedurerna"));
    // This is set on the shared figure object, not on the window, so the value remains there after
    // the bench closes. At 9000 it is less than the picture box's width of 10125.
    UTLikformighet().Testbredd = 9000;
    pctBildruta.Move(120, 120, 10125, 10000);
    cmdTestaLikformigaTrianglar.Move(10500, 240, 3000, 480);
    cmdTestaLikformigaTrianglar.SetCaption(QStringLiteral("Testa Likformiga Trianglar"));
    cmdBacka.Move(10500, 960, 3000, 480);
    cmdBacka.SetCaption(QString::fromUtf8("Tillbaka till välkommen"));
}

void frmUTLikformighetBänk::cmdBacka_Click() {
    TillbakaTillStartmenyn(*this);
}

}  // namespace zok
