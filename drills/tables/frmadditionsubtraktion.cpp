/*
 * Collects a family of operations, up to six item types, ranges for A and B and a count, and makes
 * a mixed sheet from them. Form_Load places the controls and resets the choices, choosing a family
 * draws the pictures of its types, and continuing checks all input before anything shared is
 * written. The drawn items then go into the shared slots together with their number, the layout
 * window is loaded, set up and shown, and this window unloads. Refusal texts and type pictures are
 * both looked up by numbers that start at 1.
 */
#include "drills/tables/frmadditionsubtraktion.h"

#include "core/falt.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "drills/drillblad.h"
#include "help/frmhjalp.h"
#include "output/frmlayout.h"
#include "output/typat.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "typeset/sidskrivare.h"
#include "typeset/skrivord.h"

#include <limits>

namespace zok {

namespace {

const QString kArial = QStringLiteral("Arial");
const Färg kRöd{250, 0, 0};

// The order is the numbering: Vägra(n) shows entry n, counted from 1, so inserting or moving a row
// changes which message a check gives. kTabellVägranAntal has to follow the number of rows.
const Vägran kVägran[kTabellVägranAntal] = {
    {QStringLiteral("Du måste välja räknesätt överst "), kKanInteFortsätta},
    {QStringLiteral("Du måste välja minst en typ av uppgift i rutorna "), kKanInteFortsätta},
    {QStringLiteral("Du måste välja minst en typ av uppgift ! "), QStringLiteral("Hallå ! ")},
    {QStringLiteral("Alla fyra ´´talrutorna´´ måste vara ifyllda !  "), QStringLiteral("OOOOPS !")},
    {QStringLiteral("Tal A ´´Högst´´ kan inte vara mindre än tal A ´´Minst´´ "), QStringLiteral("Hoppsan !")},
    {QStringLiteral("Tal B ´´Högst´´ kan inte vara mindre än tal B ´´Minst´´ "), QStringLiteral("Ojj då ! ")},
    {QStringLiteral("Hur många slumpade uppgifter önskar du ?  "), QStringLiteral("Du har för bråttom ! ")},
    // The numbers are whole numbers of 16 bits.
    {QStringLiteral("Talen A och B måste ligga mellan -32768 och 32767. "), kKanInteFortsätta},
    // The slots hold 100 exercises; no items makes no sheet.
    {QStringLiteral("Du kan få från 1 till högst 100 uppgifter. "), kKanInteFortsätta},
    // Where a form needs a number other than 0 and the range holds only 0.
    {QStringLiteral("Med dina tal A och B går det inte att göra de valda typerna av uppgifter "
                    "(talet 0 kan inte stå på den tomma platsen eller dela). "),
     kKanInteFortsätta},
};

}  // namespace

// Numbers run from 1: 4 gives kVägran[3], the message about number boxes left empty. 0 or a number
// past the last entry throws.
const Vägran& TabellVägran(int nr) {
    if (nr < 1 || nr > kTabellVägranAntal) throw IndexFel();
    return kVägran[nr - 1];
}

QString Formbild(Tabellfamilj familj, int form) {
    static const char16_t* const kAddSub[] = {u"   A  +  B  =     ",   u"   A  +     =  S    ",
                                               u"      +  B  =  S   ",  u"   A  -  B  =       ",
                                               u"   A  -     =  D   ",  u"      -  B  =  D  "};
    static const char16_t* const kMultDiv[] = {u"   A  ·  B  =      ",    u"   A  ·     =  P    ",
                                                u"      ·  B  =  P    ",   u"   ß     ÷ B ¶ = A    ",
                                                u"   ß  P ÷ B ¶ =        ", u"   ß  P ÷    ¶ =  A    "};
    // Checked before the subtraction, since form 0 would otherwise read in front of the array. The
    // gap in a picture is the missing number: form 5 shows A minus a gap equal to D in one family,
    // and P ÷ B equal to a gap in the other.
    if (form < 1 || form > 6) throw IndexFel();
    return QString::fromUtf16(familj == Tabellfamilj::AdditionSubtraktion ? kAddSub[form - 1] : kMultDiv[form - 1]);
}

frmAdditionSubtraktion::frmAdditionSubtraktion() : Formulär(QStringLiteral("frmAdditionSubtraktion")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtTal1Från, {Label2, Label3});
    Namnge(txtTal1Till, {Label2, Label5});
    Namnge(txtTal2Från, {Label4, Label3});
    Namnge(txtTal2Till, {Label4, Label5});
    Namnge(txtAntalUppgifter, {lblAntalUppgifter});
    // The type boxes beside the pictures of the types answer the question
    // above them.
    Fråga(lblValjTyper, {&chkAlla, &chkAS(1), &chkAS(2), &chkAS(3), &chkAS(4), &chkAS(5), &chkAS(6)});
    cmdAddSub.VidKlick([this] { VäljFamilj(Tabellfamilj::AdditionSubtraktion); });
    cmdMultDiv.VidKlick([this] { VäljFamilj(Tabellfamilj::MultiplikationDivision); });
    // A click here writes the same value to all six boxes, but none of them writes back. This box
    // can therefore stay ticked after the six have been cleared, a state that has its own refusal.
    chkAlla.VidKlick([this] {
        const int v = chkAlla.Value() == 1 ? 1 : 0;
        for (int i = 1; i <= 6; ++i) chkAS(i).SetValue(v);
    });
    cmdFortsätta.VidKlick([this] { cmdFortsätta_Click(); });
    cmdBacka.VidKlick([this] { TillbakaTillHuvudräkningsmenyn(*this); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("42£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A"), true); });
}

void frmAdditionSubtraktion::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Skapa övningar på huvudräkning "));
    // No family survives a new load: until one of the two family buttons is pressed, continuing
    // gets no further than refusal 1.
    RäknesättValt = false;
    AddSubValt = false;
    MultDivValt = false;
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    auto Storlek = [&m](double x) { return static_cast<double>(Fontstorlek(x) * m.FontFaktor); };
    auto Etiketten = [&](Etikett& e, const QString& text, double v, double t, double b, double h, double storlek,
                         Färg färg = kBlå) {
        e.Move(v * W, t * H, b * W, h * H);
        e.SetCaption(text);
        e.SetFont(kArial, storlek);
        e.SetForeColor(färg);
    };
    Etiketten(lblRubrik,
              QStringLiteral("Slumpa övningar på Addition / Subtraktion  ELLER  Multiplikation / Division "), 0.05,
              0.05, 0.4, 0.07, static_cast<double>(m.FontStor) * 0.9);
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    auto Knappen = [&](Knapp& k, const QString& text, double v, double t, double b, double h) {
        k.Move(v * W, t * H, b * W, h * H);
        k.SetCaption(text);
        k.SetFont(kArial, m.FontStandard);
    };
    Knappen(cmdAddSub, QStringLiteral("Addition / Subtraktion"), 0.265, 0.15, 0.2, 0.03);
    Knappen(cmdMultDiv, QStringLiteral("Multiplikation / Division"), 0.265, 0.19, 0.2, 0.03);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.25, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);

    Etiketten(Label1, QStringLiteral("Välj räknesätt "), 0.1, 0.16, 0.8, 0.05, Storlek(27), kRöd);
    Etiketten(lblValjTyper, QStringLiteral("Markera vilken eller vilka typer av uppgifter du vill ha"), 0.1, 0.25,
              0.8, 0.05, Storlek(25));
    chkAlla.Move(0.52 * W, 0.3 * H, 0.043 * W, 0.02 * H);
    chkAlla.SetCaption(QStringLiteral(" Alla"));
    chkAlla.SetFont(kArial, Storlek(20));
    chkAlla.SetForeColor(kBlå);
    chkAlla.SetValue(0);
    // Boxes and pictures have different starts and steps. With H = 10000, box 1 lies at 1450
    // beside picture 1 at 1150, and box 6 at 4950 beside picture 6 at 4900. A picture is 600 high,
    // so each box stays within the height of its own picture; changing one step alone can break
    // that.
    const double bockSteg = static_cast<double>(CLng(0.07 * H)), bockStart = static_cast<double>(CLng(0.075 * H));
    const double bildSteg = static_cast<double>(CLng(0.075 * H)), bildStart = static_cast<double>(CLng(0.04 * H));
    for (int i = 1; i <= 6; ++i) {
        chkAS(i).Move(0.57 * W, i * bockSteg + bockStart, 0.02 * W, 0.02 * H);
        chkAS(i).SetValue(0);
        // Beside the picture of an exercise type.
        chkAS(i).SättTillgängligtNamn(QStringLiteral("Typ %1").arg(i));
        pctAS(i).Move(0.61 * W, i * bildSteg + bildStart, 0.12 * W, 0.06 * H);
        // Left blank until a family is chosen, since the same form number stands for different
        // equations in the two families.
        pctAS(i).Cls();
    }
    Etiketten(lblFleraBlandas, QStringLiteral("Väljer du flera typer blandas de slumpat vid utskrift "), 0.1, 0.4,
              0.8, 0.05, Storlek(25));
    Etiketten(lblProdukten, QStringLiteral("P är produkten mellan talen du väljer för A och B  "), 0.1, 0.45, 0.8,
              0.05, Storlek(25));
    // Hidden until VäljFamilj shows it with the caption that fits the family.
    lblProdukten.SetVisible(false);
    Etiketten(lblMarkeraIntervall, QStringLiteral("Fyll i önskade intervall för talen A och B enligt ovan "), 0.1,
              0.6, 0.5, 0.05, Storlek(25));
    Etiketten(Label3, QStringLiteral("Minst "), 0.6, 0.57, 0.5, 0.05, Storlek(23));
    Etiketten(Label5, QStringLiteral("Högst "), 0.7, 0.57, 0.5, 0.05, Storlek(23));
    Etiketten(Label2, QStringLiteral("Tal A"), 0.54, 0.61, 0.4, 0.05, Storlek(25));
    Etiketten(Label4, QStringLiteral("Tal B"), 0.54, 0.67, 0.4, 0.05, Storlek(25));
    const struct {
        Textruta& ruta;
        double v, t;
    } rutor[] = {{txtTal1Från, 0.6, 0.6},  {txtTal1Till, 0.7, 0.6},       {txtTal2Från, 0.6, 0.66},
                 {txtTal2Till, 0.7, 0.66}, {txtAntalUppgifter, 0.6, 0.74}};
    for (const auto& r : rutor) {
        r.ruta.Move(r.v * W, r.t * H, 0.06 * W, 0.05 * H);
        r.ruta.SetFont(kArial, Storlek(30));
        // The boxes start empty and not at 0; refusals 4 and 7 depend on telling the two apart.
        r.ruta.SetText(QString());
    }
    Etiketten(lblAntalUppgifter, QStringLiteral("Hur många uppgifter vill du ha? (högst 100) "), 0.1, 0.74, 0.4,
              0.05, Storlek(25));

    // A quick-questions sheet asks for one page: the instructions step aside.
    const bool instruktioner = !Sidor().EnSidaKrav;
    for (Etikett* e : {&Label1, &lblValjTyper, &lblFleraBlandas, &lblMarkeraIntervall, &lblAntalUppgifter})
        e->SetVisible(instruktioner);
}

// Serves both family buttons. Exactly one of the two family flags is true afterwards, so the
// continue step needs to ask only for AddSubValt. Ticks and ranges are left alone, which means
// that switching family gives the ticked form numbers a new meaning.
void frmAdditionSubtraktion::VäljFamilj(Tabellfamilj familj) {
    AddSubValt = familj == Tabellfamilj::AdditionSubtraktion;
    MultDivValt = !AddSubValt;
    RäknesättValt = true;
    lblProdukten.SetVisible(true);
    lblProdukten.SetCaption(AddSubValt ? QStringLiteral("S och D är summan / differensen från talen du väljer  ")
                                       : QStringLiteral("P är produkten mellan talen du väljer för A och B  "));
    for (int i = 1; i <= 6; ++i) pctAS(i).Cls();
    const double storlek = static_cast<double>(Fontstorlek(26) * Metrik().FontFaktor);
    for (int i = 1; i <= 6; ++i) {
        Yta& bild = pctAS(i).Bild();
        // SkrivOrd is given a position and a text but no surface, so output has to be directed to
        // this picture first; otherwise all six texts would not land in their own pictures.
        SättUt(&bild);
        const double y = 0.2 * pctAS(i).Height();
        bild.SetCurrentX(0);
        bild.SetCurrentY(y);
        bild.SetFontName(kArial);
        bild.SetFontSize(storlek);
        SkrivOrd(0, y, Formbild(familj, i));
    }
}

// The checks go from unreadable text through missing choices and limits to what the ranges can
// yield. Each refusal returns at once, so one message appears at a time, and the slots, their
// count and the layout window are untouched until the last check has passed.
void frmAdditionSubtraktion::cmdFortsätta_Click() {
    auto Vägra = [](int nr) {
        Dialog().Pip();
        Dialog().Meddelande(TabellVägran(nr).text, Knappar::OK, TabellVägran(nr).titel);
    };
    // A box that holds something other than a number is named with what it
    // holds; an empty box is the refusal of its own below.
    const std::pair<Textruta*, const char*> rutor[] = {{&txtTal1Från, "Tal A, Minst"},
                                                       {&txtTal1Till, "Tal A, Högst"},
                                                       {&txtTal2Från, "Tal B, Minst"},
                                                       {&txtTal2Till, "Tal B, Högst"},
                                                       {&txtAntalUppgifter, "Antal uppgifter"}};
    for (const auto& [ruta, namn] : rutor) {
        if (ruta->Text().trimmed().isEmpty() || FältetsTal(ruta->Text())) continue;
        Dialog().Pip();
        Dialog().Meddelande(InteEttTalText(QString::fromUtf8(namn), ruta->Text(), kHeltal), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    // After the loop above, a box without a number is a blank one, and it reads as 0 here. 0 is
    // also a valid limit, so refusals 4 and 7 look at the text and not at the value.
    const auto Tal = [](Textruta& ruta) { return FältetsTal(ruta.Text()).value_or(0); };
    const Långt aMin = Tal(txtTal1Från), aMax = Tal(txtTal1Till);
    const Långt bMin = Tal(txtTal2Från), bMax = Tal(txtTal2Till);
    const Långt n = Tal(txtAntalUppgifter);
    Tabellval val;
    int k = 0;
    for (int i = 1; i <= 6; ++i) {
        // former is indexed by the form number itself, so entry 0 is not set here.
        val.former[static_cast<std::size_t>(i)] = chkAS(i).Value() != 0;
        if (val.former[static_cast<std::size_t>(i)]) ++k;
    }
    if (!RäknesättValt) return Vägra(1);
    // This and the next check both mean that no type is ticked; the Alla box decides the message.
    // Refusal 2 is for when it is clear, refusal 3 for when it is ticked although the six have
    // been cleared one by one.
    if (chkAlla.Value() == 0 && k == 0) return Vägra(2);
    if (k == 0) return Vägra(3);
    for (Textruta* r : {&txtTal1Från, &txtTal1Till, &txtTal2Från, &txtTal2Till})
        if (r->Text().isEmpty()) return Vägra(4);
    if (aMax < aMin) return Vägra(5);
    if (bMax < bMin) return Vägra(6);
    if (txtAntalUppgifter.Text().isEmpty()) return Vägra(7);
    constexpr Långt kMinst = std::numeric_limits<Heltal>::min(), kHögst = std::numeric_limits<Heltal>::max();
    // The limits are still Långt here, so a value such as 40000 is refused before TillHeltal
    // narrows it to 16 bits.
    for (Långt v : {aMin, aMax, bMin, bMax})
        if (v < kMinst || v > kHögst) return Vägra(8);
    if (n < 1 || n > HögstaAntalValda) return Vägra(9);
    val.familj = AddSubValt ? Tabellfamilj::AdditionSubtraktion : Tabellfamilj::MultiplikationDivision;
    val.AMin = TillHeltal(aMin);
    val.AMax = TillHeltal(aMax);
    val.BMin = TillHeltal(bMin);
    val.BMax = TillHeltal(bMax);
    // Comes after val is filled, because it judges types and ranges together. Ranges that pass the
    // checks above can still be unusable, for example B from 0 to 0 when the only ticked type
    // divides by B.
    if (!KanSlumpas(val)) return Vägra(10);

    // Fewer different items than asked for: the sheet repeats some.
    if (AntalTillåtna(val) < n &&
        Dialog().Meddelande(kDublettFråga, Knappar::OKAvbryt, kDublettRubrik) != Svar::OK)
        return;

    const int antal = static_cast<int>(n);
    // The whole sheet is drawn before the first slot is written. Slots count from 1 and the list
    // from 0, so slot 1 takes blad.at(0).
    const std::vector<Tabelluppgift> blad = SlumpaTabellUppgifter(val, antal);
    for (int j = 1; j <= antal; ++j) {
        const Tabelluppgift& u = blad.at(static_cast<std::size_t>(j - 1));
        SkrivDrilluppgift(j, Tabellfråga(val.familj, u), Tabellsvar(val.familj, u));
    }
    // Has to agree with the slots just filled; those above antal keep what they held.
    Valda().AntalValda = TillByte(antal);

    // The columns layout first: choosing it writes its own sizes, which the
    // drill's then replace.
    frmLayout& layout = Fönster<frmLayout>();
    layout.Load();
    layout.OptKolumner.SetValue(true);
    layout.txtAntalKolumnerFrågor.SetText(QStringLiteral("3"));
    layout.txtAntalKolumnerSvar.SetText(QStringLiteral("3"));
    layout.txtTypStorlekFrågor.SetText(QStringLiteral("15"));
    layout.txtTypstorlekSvar.SetText(QStringLiteral("15"));
    layout.TxtHuvudrubrik.SetText(Tabellrubrik(val.familj));
    layout.txtUnderRubrik.SetText(TabellNamnrad());
    layout.Show();
    Layout().FrånAdditionSubtraktion = true;
    // The choices do not outlive this: Form_Load clears the family, the ticks and the number boxes
    // the next time the window is loaded. The items themselves already lie in the slots.
    Unload();
}

}  // namespace zok
