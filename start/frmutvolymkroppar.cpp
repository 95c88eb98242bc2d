/*
 * Draws one sample solid per button: a handler clears the picture box, takes random sizes from SH
 * and passes them to the shared figure object behind K(). Clearing goes through TomBild, which
 * also makes the picture box the output surface, so it has to come before the drawing call.
 * Form_Load registers the text box with the figure object as a raw pointer, and Form_Unload
 * withdraws it. The member Testbredd is shared by several handlers, so one button can change the
 * size of what another draws.
 */
#include "start/frmutvolymkroppar.h"

#include "core/slumptal.h"
#include "core/utyta.h"
#include "figures/utvolymkroppar.h"
#include "output/frmdiverse.h"
#include "output/frmsidor.h"
#include "platform/fonstermatt.h"
#include "start/frmvalkommen.h"

namespace zok {

namespace {
frmUTVolymKroppar& K() { return UTVolymKroppar(); }
QString Meter(Heltal n) { return QString::number(n) + QStringLiteral(" m"); }
}  // namespace

frmUTVolymKropparBänk::frmUTVolymKropparBänk() : Formulär(QStringLiteral("frmUTVolymKroppar")) {
    cmdTestaKlot.VidKlick([this] {
        TomBild();
        K().Klot(SH(3000, 9000), QStringLiteral("Rubrik"), true, true, QStringLiteral(" Radie "));
    });
    cmdTestaRitaRätblock.VidKlick([this] {
        // The sizes are drawn into variables first, since C++ leaves the order in which call
        // arguments are evaluated open, and the random sequence would then depend on the compiler.
        const Heltal L = SH(2, 7), H = SH(2, 7), D = SH(2, 7);
        (void)SH(-180, 180);   // an angle drawn and never used
        // The unused draw just above still takes a number from the sequence; without it, vy and
        // later samples would change for a given seed.
        const Heltal vy = SH(1, 4);
        TomBild();
        K().RitaRätblock(Testbredd, L, H, D, true, vy, "A", "B", "C", "D", "E", "F", "G", "H");
    });
    cmdTestaLinjera.VidKlick([this] {
        Yta& ut = TomBild();
        K().Linjera(300, 300, 500, 4000, 6000, 100, 4000, 5000, 7);
        ut.SetDrawWidth(4);
        // Marks the same four points that were passed to Linjera, so the drawn line can be
        // compared with them. The thick pen is only for these marks and is set back to 1
        // afterwards.
        for (const auto& [x, y] : {std::pair{300, 300}, {500, 4000}, {6000, 100}, {4000, 5000}}) ut.PSet(x, y);
        ut.SetDrawWidth(1);
    });
    cmdTestaRutKloss.VidKlick([this] {
        TomBild();
        const Heltal L = SH(3, 10), H = SH(3, 10), D = SH(3, 10), vy = SH(1, 4);
        // The labels are made from the sizes just drawn, so a side of 5 is marked "5 m".
        K().RutKloss(8000, L, H, D, vy, Meter(L), Meter(H), Meter(D));
    });
    cmdTestaKon.VidKlick([this] {
        TomBild500();
        const Heltal D = SH(5, 15), H = SH(5, 15);
        (void)SH(-150, 150);   // drawn and never used
        const Heltal upp = SH(-40, 40), rot = SH(-179, 179);
        // The new width remains after this click: the cuboid, prism and cylinder buttons that pass
        // Testbredd draw at 4000 until Form_Load computes it again.
        Testbredd = 4000;
        K().Kon(Testbredd, D, H, 0, upp, 80, rot, false, {}, false, {}, false, {}, QString::fromUtf8("Hörnet"), 1,
                QString::fromUtf8("vä"), QString::fromUtf8("hö"), true);
    });
    cmdTestaPrismaStående.VidKlick([this] {
        TomBild500();
        TomText();
        const Heltal b = SH(2, 7), H = SH(2, 8), D = SH(2, 8), del = SH(-50, 50), sned = SH(-45, 45),
                     rot = SH(-180, 180);
        K().PrismaStående(Testbredd, b, H, D, del, sned, -15, 0, 50, true, rot);
    });
    cmdTestaPrismaLiggande.VidKlick([this] {
        TomBild500();
        TomText();
        const Heltal b = SH(2, 7), H = SH(2, 7), D = SH(2, 7), del = SH(-50, 50);
        K().PrismaLiggande(Testbredd, b, H, D, del, 20, 20, 50);
    });
    cmdTestaCylinder.VidKlick([this] {
        TomBild();
        const Heltal D = SH(2, 7), H = SH(2, 7), upp = SH(-40, 40), A = SH(50, 100);
        K().Cylinder(Testbredd, D, H, 0, upp, A, -45, QStringLiteral(" Sida 1 "), QStringLiteral(" Sida 2 "), false,
                     false, {}, {}, false, {}, true, true, QStringLiteral("u"), QStringLiteral("n"),
                     QString::fromUtf8("Hörnet är här"), 0);
    });
    cmdTestaRätblock.VidKlick([this] {
        TomBild500();
        const Heltal b = SH(2, 7), H = SH(2, 7), D = SH(2, 7);
        // The empty braces hold the places of arguments that are not used here. Adding or removing
        // one would move "D13 " to another parameter.
        K().Rätblock(Testbredd, b, H, D, 10, 20, 40, true, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                     {}, {}, {}, {}, {}, {}, QStringLiteral("D13 "));
    });
    // Unloads frmDiverse before frmSidor is loaded. The bench itself is not unloaded here, so its
    // text surface stays registered.
    cmdTillSidor.VidKlick([] {
        Fönster<frmDiverse>().Unload();
        frmSidor& sidor = Fönster<frmSidor>();
        sidor.Load();
        sidor.Show();
    });
    cmdTillbaka.VidKlick([this] { TillbakaTillStartmenyn(*this); });
}

void frmUTVolymKropparBänk::Form_Load() {
    // The local SH hides the random function SH inside this method; here it is the screen height.
    const double SW = SkärmBredd(), SH = SkärmHöjd();
    Move(0, 0, SW, SH);
    SetCaption(QStringLiteral("Procedurer, som ritar kroppar"));
    // Scales the sample width with the screen: a Skärmskala of 0.5 gives 4500.
    Testbredd = CInt(static_cast<double>(Metrik().Skärmskala) * 9000);
    pctBildruta.Move(0, 0, 0.64 * SW, 0.92 * SH);
    pctFönstertext.Move(0.82 * SW, 0, 0.18 * SW, 0.92 * SH);
    struct Rad {
        Knapp& knapp;
        const char* text;
    };
    const Rad rader[] = {
        {cmdTestaKlot, "Testa klot"},
        {cmdTestaRitaRätblock, "Rita Rätblock"},
        {cmdTestaLinjera, "Testa Linjera"},
        {cmdTestaRutKloss, "Testa Rutkloss"},
        {cmdTestaKon, "Testa Konen"},
        {cmdTestaPrismaStående, "Testa stående prisma"},
        {cmdTestaPrismaLiggande, "Testa liggande prisma"},
        {cmdTestaCylinder, "Testa cylinder"},
        {cmdTestaRätblock, "Testa Rätblock"},
        {cmdTillSidor, "Till Sidor"},
        {cmdTillbaka, "Tillbaka till välkommen"},
    };
    double topp = 0.02 * SH;
    // Eleven rows put the last top at 0.02 + 10 * 0.075 = 0.77 SH and its lower edge at 0.83 SH,
    // above the lower edge of the picture at 0.92 SH.
    for (const Rad& r : rader) {
        r.knapp.Move(0.65 * SW, topp, 0.16 * SW, 0.06 * SH);
        r.knapp.SetCaption(QString::fromUtf8(r.text));
        topp += 0.075 * SH;
    }
    Yta& text = pctFönstertext.Bild();
    text.SetFontName(QStringLiteral("Arial"));
    text.SetFontSize(8);
    K().SättFönsteryta(&text);
    Yta& bild = TomBild();
    bild.SetCurrentX(500);
    bild.SetCurrentY(500);
}

void frmUTVolymKropparBänk::Form_Unload() {
    // Another window may have registered its own surface since the load; only this window's
    // pointer is withdrawn.
    if (K().Fönsteryta() == &pctFönstertext.Bild()) K().SättFönsteryta(nullptr);
}

Yta& frmUTVolymKropparBänk::TomBild() {
    Yta& bild = pctBildruta.Bild();
    // The surface is set on every call, not just at load, because another window may have taken
    // over Ut() between two clicks.
    SättUt(&bild);
    bild.Cls();
    return bild;
}

void frmUTVolymKropparBänk::TomText() {
    Yta& text = pctFönstertext.Bild();
    text.Cls();
    // Starts the text 120 units below the top edge; only the vertical position is set here.
    text.SetCurrentY(120);
}

Yta& frmUTVolymKropparBänk::TomBild500() {
    Yta& bild = TomBild();
    bild.SetCurrentX(500);
    bild.SetCurrentY(500);
    return bild;
}

}  // namespace zok
