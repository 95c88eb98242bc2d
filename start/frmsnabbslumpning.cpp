/*
 * Filters the exercises of the 66 topics by level, calculator, difficulty, topic and type, then
 * draws a wished number of the matches into the selection. The search stores each match as a topic
 * and a number, the draw lays an order over those matches and runs one exercise per slot, and
 * "Fortsätt" saves the choices and opens the layout window. The steps build on each other through
 * shared counts: the draw refuses while AntalMatchande is 0, and going on is refused while
 * AntalAttSlumpa is 0.
 */
#include "start/frmsnabbslumpning.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/antal.h"
#include "start/frminnehall.h"
#include "start/frmvalkommen.h"
#include "start/layoutvag.h"
#include "start/ram.h"
#include "start/snabbval.h"

#include <QStringList>

#include <algorithm>

namespace zok {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kRad = QStringLiteral("\r\n");
const QString kKanInteFortsättaUtrop = QStringLiteral("Kan inte fortsätta! ");

// The difficulty a box holds: its number when it is from 1 to 9, nothing
// when the box is empty or its number lies outside (a number beyond the
// range of numbers too).
std::optional<double> Svårighet(const QString& text) {
    // The limits are tested on the unrounded number, so 9.4 gives nothing instead of slipping in
    // as 9, while 4.5 passes and is made a byte by the caller.
    const std::optional<double> v = LäsRutetal(text);
    if (!v || *v < 1 || *v > 9) return std::nullopt;
    return v;
}

}  // namespace

QString IngenMatchningText() {
    return QStringLiteral("Sorry! Det fanns inga uppgifter, som matchade alla dina kriterier. ") +
           QStringLiteral("\r \n") + QStringLiteral("Du måste ändra något/några val  ! ");
}

// Only names the boxes and ties the handlers; captions, places and start values are set in
// Form_Load.
frmSnabbslumpning::frmSnabbslumpning() : Formulär(QStringLiteral("frmSnabbslumpning")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(Text1, {"Anvisning"});
    Namnge(txtSvårFrån, {lblSvårFrån});
    Namnge(txtSvårTill, {lblSvårTill});
    Namnge(txtÖnskatAntal, {lblÖnskatAntal});
    // The level boxes past the last level the window lists stay hidden and
    // captionless: named by their level, should they be shown.
    for (int i = 12; i <= 14; ++i) Namnge(chkNivå(i), {QStringLiteral("Nivå %1").arg(i)});
    cmdSökMatchande.VidKlick([this] { cmdSökMatchande_Click(); });
    cmdSlumpaUppgifterna.VidKlick([this] { cmdSlumpaUppgifterna_Click(); });
    cmdFortsätta.VidKlick([this] { cmdFortsätta_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.34, 0.465, QStringLiteral("12£13£14£17£13£14£15£18£16£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.34, 0.465, QStringLiteral("A"), true); });
    chkNivå.VidKlick([this](int i) { chkNivå_Click(i); });
    chkTyp.VidKlick([this](int i) { chkTyp_Click(i); });
    // Ticking widens the difficulty to 1-9, and unticking goes back to 4-4, the same pair that
    // Form_Load starts with. Whatever was typed in the two boxes is lost either way.
    chkSvårAlla.VidKlick([this] {
        const bool alla = chkSvårAlla.Value() == 1;
        txtSvårFrån.SetText(alla ? QStringLiteral("1") : QStringLiteral("4"));
        txtSvårTill.SetText(alla ? QStringLiteral("9") : QStringLiteral("4"));
    });
    // Sets the boxes only. MomentFlagga is not touched here, because the search builds it anew
    // from the boxes.
    chkMarkeraAllaMoment.VidKlick([this] {
        for (int i = 1; i <= 66; ++i) Moment(i).SetValue(1);
    });
    // The box acts as a button: it clears itself when the teacher leaves it.
    chkMarkeraAllaMoment.VidFokusUt([this] { chkMarkeraAllaMoment.SetValue(0); });
    chkTömAlla.VidKlick([this] {
        for (int i = 1; i <= 66; ++i) Moment(i).SetValue(0);
    });
    // The three number boxes empty themselves on focus, so a new number replaces the old one.
    // Entering a difficulty box and leaving it without typing leaves it empty: the search then
    // refuses, and "Fortsätt" saves the difficulty of the last search in its place.
    txtSvårFrån.VidFokus([this] { txtSvårFrån.SetText(QString()); });
    txtSvårTill.VidFokus([this] { txtSvårTill.SetText(QString()); });
    txtÖnskatAntal.VidFokus([this] { txtÖnskatAntal.SetText(QString()); });
}

// Puts the topics, the difficulty and the match count back to their start and lays out the window
// in proportion to its size. With AntalMatchande at 0, a draw is refused until a new search has
// been made.
void frmSnabbslumpning::Form_Load() {
    for (int i = 1; i <= 100; ++i) MomentFlagga(i) = 0;
    for (int i = 1; i <= 66; ++i) Moment(i).SetValue(0);
    AntalMatchande = 0;

    TillämpaRam(*this, QStringLiteral("Slumpa uppgifter "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    constexpr double kPunkt = 15;   // a dot, in twips
    auto fs = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };
    // Places a numbered frame by fractions of the window: left, top, width and height, then the
    // font size before scaling. The level frame's 0.02, 0.057, 0.16, 0.45 thus begins 2 % in and
    // 5.7 % down, and takes 16 % of the width and 45 % of the height.
    auto Ramen = [&](Ram& r, const QString& text, double v, double t, double b, double h, double d) {
        r.Move(v * W, t * H, b * W, h * H);
        r.SetCaption(text);
        r.SetFont(kArial, fs(d));
        r.SetForeColor(kBlå);
    };

    // The common buttons and the heading
    const double standard = m.FontStandard;
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.02, QStringLiteral("MS Sans Serif"), 0.58, 0.68);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.12, 0.58, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.04, 0.41, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätt"), 0.81, 0.8, 0.15);
    FormaHuvudrubrik(lblHuvudrubrik, QStringLiteral("Snabbslumpning av uppgifter "), 0.2 * W, 0.12 * H, 0.5 * W,
                     0.23 * H);

    // 1: levels
    Ramen(fraNivå, QStringLiteral("1  Uppg. från "), 0.02, 0.057, 0.16, 0.45, 24);
    {
        // What lies in a frame is placed by fractions of the frame's own size, so Ramen must have
        // moved the frame before its measures are read. The same goes for the blocks that follow.
        const double Fw = fraNivå.Width(), Fh = fraNivå.Height();
        Text1.Move(0.4 * Fw, 0.42 * Fh, 0.5 * Fw, 0.48 * Fh);
        Text1.SetFont(kArial, H / 1400);
        Text1.SetBackColor(m.LjusgulFärg);
        Text1.SetVisible(true);
        Text1.SetText(QStringList{QStringLiteral(" "), QStringLiteral("Gymnasiet: "), QStringLiteral(" "),
                                  QStringLiteral("  Beteckningar från tidigare läroplan."), QString(), QString(),
                                  QStringLiteral("  Du klarar säkert att använda dem på lämpligt sätt. ")}
                          .join(kRad));
        // Row step and first offset go by the window height, not the frame's. With H = 10000 the
        // step is 330 and the offset 400, so row 3 begins at 1390. A box is 0.06 of a frame that
        // is 0.45 H high, that is 270, and so stays clear of the next row.
        const Långt a = CLng(0.033 * H), b = CLng(0.04 * H);
        // A level beside the tip box reaches only to it.
        const double tipsTopp = Text1.Top(), tipsBotten = Text1.Top() + Text1.Height();
        for (int i = 0; i <= 12; ++i) {
            Kryssruta& k = chkNivå(i);
            const double topp = static_cast<double>(i * a + b), höjd = 0.06 * Fh;
            // An ordinary overlap test of two vertical spans. With H = 10000 the tip box runs from
            // 1890 to 4050; row 3 ends at 1660 and keeps its full width, row 4 spans 1720-1990 and
            // is narrowed, row 11 begins at 4030 and is narrowed too, and row 12 at 4360 is free
            // again.
            const bool bredvidTipset = topp < tipsBotten && topp + höjd > tipsTopp;
            k.Move(0.1 * Fw, topp, bredvidTipset ? Text1.Left() - 0.1 * Fw - kPunkt : 0.89 * Fw, höjd);
            k.SetFont(kArial, fs(23));
        }
        // The position in this list is the level's index in chkNivå, NivåFlagga and the saved
        // choices. Moving a caption without moving the others changes which level a tick asks for.
        // Position 0 is the box that steers the rest.
        const char16_t* nivåer[] = {u"Alla nivåer", u"Åk 1-3 ", u"Åk 4-6 ", u"Åk 7-9 ", u" 1a ", u" 1b ",
                                    u" 1c ",        u" 2a ",    u" 2b ",    u" 2c ",    u" 3b ", u" 3c  "};
        for (int i = 0; i <= 11; ++i) chkNivå(i).SetCaption(QString::fromUtf16(nivåer[i]));
        for (int i : {13, 14, 12}) chkNivå(i).SetVisible(false);
    }

    // 2: calculator
    Ramen(fraMiniraknare, QStringLiteral("2  Miniräknare  "), 0.02, 0.515, 0.16, 0.17, 24);
    {
        const double Fw = fraMiniraknare.Width(), Fh = fraMiniraknare.Height();
        const struct {
            Alternativ& alternativ;
            const char16_t* text;
            double topp;
        } val[] = {{OptMiniBada, u"Alla uppgifter ", 0.2}, {OptMiniNej, u"Ej tillåtet ", 0.45}, {OptMiniJa, u"Tillåtet ", 0.7}};
        for (const auto& v : val) {
            v.alternativ.Move(0.1 * Fw, v.topp * Fh, 0.7 * Fw, 0.2 * Fh);
            v.alternativ.SetCaption(QString::fromUtf16(v.text));
            v.alternativ.SetFont(kArial, fs(22));
        }
    }

    // 3: difficulty
    Ramen(fraSvårighetsgrad, QStringLiteral("3  Svårighet"), 0.02, 0.71, 0.16, 0.195, 24);
    {
        const double Fw = fraSvårighetsgrad.Width(), Fh = fraSvårighetsgrad.Height();
        // The label goes by the measures of the level frame, not of its own. The widths are the
        // same, but the height differs: the label ends at 0.16 * 0.45 H = 0.072 H, just above
        // chkSvårAlla, which begins at 0.37 * 0.195 H = 0.07215 H.
        const double Nw = fraNivå.Width(), Nh = fraNivå.Height();
        lblSvårighetsgrad.Move(0.12 * Nw, 0.06 * Nh, 0.7 * Nw, 0.1 * Nh);
        lblSvårighetsgrad.SetCaption(QStringLiteral("(Nivåer 1 - 9) "));
        lblSvårighetsgrad.SetFont(kArial, fs(24));
        chkSvårAlla.Move(0.15 * Fw, 0.37 * Fh, 0.8 * Fw, 0.15 * Fh);
        chkSvårAlla.SetCaption(QStringLiteral("Alla nivåer "));
        chkSvårAlla.SetFont(kArial, fs(25));
        lblSvårFrån.Move(0.25 * Fw, 0.6 * Fh, 0.5 * Fw, 0.15 * Fh);
        lblSvårFrån.SetCaption(QStringLiteral("Från "));
        lblSvårFrån.SetFont(kArial, fs(25));
        lblSvårTill.Move(0.25 * Fw, 0.8 * Fh, 0.5 * Fw, 0.15 * Fh);
        lblSvårTill.SetCaption(QStringLiteral("Till "));
        lblSvårTill.SetFont(kArial, fs(25));
        txtSvårFrån.Move(0.5 * Fw, 0.58 * Fh, 0.2 * Fw, 0.17 * Fh);
        txtSvårFrån.SetFont(kArial, fs(27));
        txtSvårFrån.SetText(QStringLiteral("4"));
        txtSvårTill.Move(0.5 * Fw, 0.78 * Fh, 0.2 * Fw, 0.17 * Fh);
        txtSvårTill.SetFont(kArial, fs(27));
        txtSvårTill.SetText(QStringLiteral("4"));
    }

    // 4: topics
    Ramen(fraMomenten, QStringLiteral("4  Klicka på önskade /Klicka bort ej önskade moment "), 0.19, 0.2, 0.54, 0.7, 24);
    {
        const double Fw = fraMomenten.Width(), Fh = fraMomenten.Height();
        // Rows count from 1, so the first topic row lies at c + d. With H = 10000 that is 350 +
        // 400 = 750, and the next at 1100.
        const Långt c = CLng(0.035 * H), d = CLng(0.04 * H);
        // The two check boxes above the topics end a dot above their first
        // row; a topic reaches down to the next row and across to the next
        // column, a dot short of each.
        const double förstaRaden = static_cast<double>(c + d) - kPunkt;
        // The height gives way when the first topic row is too near. With H = 10000 the frame is
        // 7000 high: this box begins at 350 and would be 420 high, but may only reach 735, so it
        // becomes 385. The box beside it begins at 329 and is cut from 560 to 406 in the same way.
        chkTömAlla.Move(0.04 * Fw, 0.05 * Fh, 0.5 * Fw, std::min(0.06 * Fh, förstaRaden - 0.05 * Fh));
        chkTömAlla.SetCaption(QStringLiteral("Ta bort alla momentmarkeringar "));
        chkTömAlla.SetFont(kArial, fs(24));
        chkMarkeraAllaMoment.Move(0.6 * Fw, 0.047 * Fh, 0.35 * Fw, std::min(0.08 * Fh, förstaRaden - 0.047 * Fh));
        chkMarkeraAllaMoment.SetCaption(QStringLiteral("Markera alla moment "));
        chkMarkeraAllaMoment.SetFont(kArial, fs(24));
        // Must come before the loop below, which takes the captions from the topic table.
        FyllMomenttabell();
        Moment(44).SetEnabled(false);
        // Left edges of the four columns as fractions of the frame. The fifth value is the right
        // limit of the last column, so kolumn + 1 can be read for column 3 too.
        const double kolumner[] = {0.02, 0.28, 0.52, 0.76, 0.99};
        for (int i = 1; i <= 66; ++i) {
            Kryssruta& k = Moment(i);
            k.SetFont(kArial, fs(16));
            // The qualified zok::Moment() is the topic table; plain Moment(i) in this class is the
            // check box of topic i.
            k.SetCaption(Txt(i, QStringLiteral(" "), zok::Moment().Momentnamn(i)));
            // The columns hold topics 1-17, 18-34, 35-51 and 52-66. Topic 40 falls in column 2,
            // whose first is 35, so its row is 40 - 35 + 1 = 6.
            const int först = i <= 17 ? 1 : i <= 34 ? 18 : i <= 51 ? 35 : 52;
            const int kolumn = i <= 17 ? 0 : i <= 34 ? 1 : i <= 51 ? 2 : 3;
            const double vänster = kolumner[kolumn];
            const int r = i - först + 1;
            // The gap to the next column is what normally decides: the frame is 0.54 W wide, so
            // column 0 offers about 0.26 * 0.54 W = 0.14 W, below the cap of 0.17 W. Topic 17 has
            // the lower cap 0.1 W, which does bind.
            const double bredd = std::min(i == 17 ? 0.1 * W : 0.17 * W, (kolumner[kolumn + 1] - vänster) * Fw - kPunkt);
            k.Move(vänster * Fw, static_cast<double>(r * c + d), bredd, std::min(0.03 * W, static_cast<double>(c) - kPunkt));
        }
    }

    // 5: type letters
    Ramen(fraTyp, QStringLiteral("5  Uppgiftstyp(er) "), 0.74, 0.02, 0.22, 0.535, 24);
    {
        const double Fw = fraTyp.Width(), Fh = fraTyp.Height();
        const Långt e = CLng(0.07 * Fh);
        // The position is the index of the type in chkTyp, TypFlagga and the saved choices, and
        // the search hands TypFlagga on by that index. The order must therefore not be changed
        // here alone.
        const char16_t* typer[] = {u"Alla typer  ",
                                   u"B - Begreppsförmåga ",
                                   u"C - proCedurförmåga ",
                                   u"D - Direkt svar räcker  ",
                                   u"E - Eheter / Omvandlingar",
                                   u"H - Huvudräkning ",
                                   u"K - Kommunikationsförmåga ",
                                   u"M - Modelleringsförmåga",
                                   u"P - Problemlösningsförmåga ",
                                   u"R - Resonemangsförmåga ",
                                   u"T - Terminologi ",
                                   u"V - releVansförmåga "};
        for (int i = 0; i <= 11; ++i) {
            Kryssruta& k = chkTyp(i);
            // Twelve rows fit the frame: the last one begins at 0.07 + 11 * 0.075 = 0.895 of the
            // height and ends at 0.955.
            k.Move(0.05 * Fw, i * 0.075 * Fh + e, 0.7 * Fw, 0.06 * Fh);
            k.SetFont(kArial, fs(i == 0 ? 19 : 18));
            k.SetCaption(QString::fromUtf16(typer[i]));
        }
    }

    // 6 to 8: search, wished number, draw
    Ramen(fraSkapaUppgifter, QStringLiteral("  Skapa uppgifterna"), 0.74, 0.555, 0.22, 0.25, 25);
    {
        const double Fw = fraSkapaUppgifter.Width(), Fh = fraSkapaUppgifter.Height();
        auto Etikettera = [&](Etikett& l, const QString& text, double v, double t, double b, double h, double d,
                              bool blå) {
            l.Move(v * Fw, t * Fh, b * Fw, h * Fh);
            l.SetCaption(text);
            l.SetFont(kArial, fs(d));
            if (blå) l.SetForeColor(kBlå);
        };
        Etikettera(lbl5, QStringLiteral("6"), 0.1, 0.18, 0.1, 0.12, 25, true);
        cmdSökMatchande.Move(0.19 * Fw, 0.12 * Fh, 0.72 * Fw, 0.22 * Fh);
        cmdSökMatchande.SetCaption(QStringLiteral("Sök matchande uppgifter"));
        cmdSökMatchande.SetFont(kArial, standard);
        Etikettera(lblAntalMatchande, Txt(QStringLiteral("Antal matchande = "), AntalMatchande), 0.07, 0.38, 0.83,
                   0.15, 24, false);
        Etikettera(lbl6, QStringLiteral("7"), 0.1, 0.54, 0.1, 0.1, 24, true);
        Etikettera(lblÖnskatAntal, QStringLiteral("Önskat antal "), 0.2, 0.56, 0.6, 0.2, 22, false);
        txtÖnskatAntal.Move(0.6 * Fw, 0.5 * Fh, 0.2 * Fw, 0.2 * Fh);
        txtÖnskatAntal.SetFont(kArial, fs(28));
        Etikettera(lbl7, QStringLiteral("8"), 0.1, 0.785, 0.1, 0.11, 25, true);
        cmdSlumpaUppgifterna.Move(0.19 * Fw, 0.8 * Fh, 0.72 * Fw, 0.15 * Fh);
        cmdSlumpaUppgifterna.SetCaption(QStringLiteral("Slumpa uppgifterna "));
        cmdSlumpaUppgifterna.SetFont(kArial, standard);
        // A completed draw turns this button off, so loading the window has to turn it on again.
        cmdSlumpaUppgifterna.SetEnabled(true);
    }

    // Shows the calculator choice kept in MiniräknareVal: 0 not allowed, 1 allowed, 5 both.
    // Another value ticks none of the three here. The codes must agree with those the search
    // writes.
    if (MiniräknareVal == 0) OptMiniNej.SetValue(true);
    else if (MiniräknareVal == 1) OptMiniJa.SetValue(true);
    else if (MiniräknareVal == 5) OptMiniBada.SetValue(true);
}

// The saved choices are written after loading, since Form_Load sets topics and difficulty to its
// own start values and would otherwise wipe them. The calculator choice is not among the saved
// ones read here; Form_Load shows it from MiniräknareVal. The matches do not come back, so the
// teacher searches again before drawing.
void frmSnabbslumpning::VisaMedSparadeVal() {
    Load();
    Show();
    const Snabbvalsminne& s = Snabbminne();
    for (int i = 1; i <= 14; ++i) chkNivå(i).SetValue(s.SnabbNivåer(i));
    txtSvårFrån.SetText(Txt(s.SnabbSvårFrån));
    txtSvårTill.SetText(Txt(s.SnabbSvårTill));
    for (int i = 1; i <= 66; ++i) Moment(i).SetValue(s.SnabbMoment(i));
    for (int i = 1; i <= 11; ++i) chkTyp(i).SetValue(s.SnabbTyper(i));
}

// Box 0 passes its value on to the others and leaves without writing the flags itself. The search
// computes NivåFlagga from the boxes before using it.
void frmSnabbslumpning::chkNivå_Click(int i) {
    if (i == 0) {
        const int v = chkNivå(0).Value();
        for (int k = 1; k <= 14; ++k) chkNivå(k).SetValue(v);
        return;
    }
    for (int k = 1; k <= 14; ++k) NivåFlagga(k) = chkNivå(k).Value() != 0 ? -1 : 0;
}

// Keeps TypFlagga in step with the boxes. Unlike the level and topic flags, the type flags are not
// rebuilt by the search, which uses them as they stand, so the branch for box 0 writes both box
// and flag.
void frmSnabbslumpning::chkTyp_Click(int i) {
    if (i == 0) {
        const int v = chkTyp(0).Value();
        for (int k = 1; k <= 11; ++k) {
            chkTyp(k).SetValue(v);
            TypFlagga(k) = v == 1 ? -1 : 0;
        }
        return;
    }
    for (int k = 1; k <= 11; ++k) TypFlagga(k) = chkTyp(k).Value() == 1 ? -1 : 0;
}

// Checks the choices in turn, then tries each exercise of the ticked topics and notes those that
// fit. The refusals all come before any count or flag is changed, so a refused search leaves the
// earlier matches ready to draw from.
void frmSnabbslumpning::cmdSökMatchande_Click() {
    auto Vägra = [](const QString& text, const QString& titel) {
        Dialog().Meddelande(text, Knappar::OK, titel);
    };
    bool nivå = false;
    for (int i = 1; i <= 14; ++i) nivå = nivå || chkNivå(i).Value() > 0;
    if (!nivå) return Vägra(QStringLiteral("Du måste välja en eller flera nivåer (punkt 1). "), kKanInteSöka);
    // Asked before the range test, so that text that is no number gets its own message rather than
    // the one about 1-9.
    if (const auto inteTal = IckeTalIRutorna({&txtSvårFrån, &txtSvårTill})) return Vägra(*inteTal, kKanInteSöka);
    const auto från = Svårighet(txtSvårFrån.Text());
    const auto till = Svårighet(txtSvårTill.Text());
    // The two empty cases must be tested first, since the comparison reads both values. Equal
    // limits are allowed: 4 to 4 asks for difficulty 4 alone.
    if (!från || !till || *till < *från)
        return Vägra(QStringLiteral("´´Svårighet Från´´ och ´´Svårighet Till´´ skall vara tal 1-9. ´´Från´´ måste "
                                    "vara mindre än eller lika med ´´Till´´. "),
                     kKanInteSöka);
    bool moment = false;
    for (int i = 1; i <= 66; ++i) moment = moment || Moment(i).Value() > 0;
    if (!moment) return Vägra(QStringLiteral("Du måste välja ett eller flera moment (punkt 4). "), kKanInteSöka);
    bool typ = false;
    for (int i = 1; i <= 11; ++i) typ = typ || chkTyp(i).Value() > 0;
    if (!typ) return Vägra(QStringLiteral("Du måste välja en eller flera typer (punkt 5). "), kKanInteSöka);
    if (!OptMiniJa.Value() && !OptMiniNej.Value() && !OptMiniBada.Value())
        return Vägra(QStringLiteral("Du har inte gjort något miniräknarval (punkt 2). "),
                     QStringLiteral("Vill inte söka uppgifter! "));

    SvårFrån = CByte(*från);
    SvårTill = CByte(*till);
    // Flags are -1 for chosen and 0 for not. They are taken from the boxes at this moment,
    // whatever the clicks have left in them.
    for (int i = 1; i <= 66; ++i) MomentFlagga(i) = Moment(i).Value() == 1 ? -1 : 0;
    MiniräknareVal = OptMiniNej.Value() ? 0 : OptMiniJa.Value() ? 1 : 5;
    for (int i = 1; i <= 14; ++i) NivåFlagga(i) = chkNivå(i).Value() != 0 ? -1 : 0;
    AntalMatchande = 0;

    // Slot 1 is the search's scratch slot; it may hold the first exercise of
    // the selection, whose header must survive the search.
    Uppgiftsplats& p = Plats(1);
    const Långt version = p.UppgiftVersion;
    const QString rubrik = p.Uppgiftsrubrik, märken = p.Sökmärken;
    const bool miniräknare = p.MiniräknareTillåten;
    for (int t = 1; t <= 66; ++t) {
        if (MomentFlagga(t) == 0) continue;
        const int n = zok::Moment().AntalIMomentet(t);
        for (int nr = 1; nr <= n; ++nr) {
            // Emptied before each run, so that marks left by the exercise before cannot make this
            // one match.
            p.Sökmärken.clear();
            KörUppgift(TillByte(t), TillByte(nr), 1, true);
            const bool tillåten = p.MiniräknareTillåten;
            // Choice 0 drops exercises that allow a calculator and choice 1 those that do not.
            // Choice 5 meets neither condition and lets both kinds through to the mark test.
            if ((MiniräknareVal == 0 && tillåten) || (MiniräknareVal == 1 && !tillåten)) continue;
            if (!MatcharSökmärken(p.Sökmärken, NivåFlagga, TypFlagga, SvårFrån, SvårTill)) continue;
            // Counted up before the pair is stored, so matches are numbered from 1 and
            // AntalMatchande is also the index of the last one. They lie in order of topic and,
            // within a topic, of number.
            AntalMatchande = Plus16(AntalMatchande, 1);
            MatchandeMoment(AntalMatchande) = TillByte(t);
            MatchandeNummer(AntalMatchande) = TillByte(nr);
        }
    }
    // Gives slot 1 back the four values set aside above. A new way out of the loops has to pass
    // here, or the first chosen exercise would carry the header of the last one tried.
    p.UppgiftVersion = version;
    p.Uppgiftsrubrik = rubrik;
    p.Sökmärken = märken;
    p.MiniräknareTillåten = miniräknare;

    if (AntalMatchande == 0) {
        lblAntalMatchande.SetCaption(QStringLiteral("Inga uppgifter matchar "));
        Dialog().Meddelande(IngenMatchningText());
        return;
    }
    lblAntalMatchande.SetCaption(Txt(QStringLiteral("Antal matchande =  "), AntalMatchande));
}

// Match i is drawn as number i, so the draw follows the search order: a wish for 5 takes the first
// five matches.
void frmSnabbslumpning::RakDragordning() {
    for (int i = 1; i <= AntalMatchande; ++i) Dragordning(i) = TillHeltal(i);
}

// Shuffles without repeats: a random entry among the r left is taken, and the last of them moves
// into its place. With four matches the list is 1 2 3 4; if j is 2, match 2 is drawn first and the
// list becomes 1 4 3; if j is then 1, match 1 follows and 3 4 remain. SH(1, r) must stay within 1
// to r, or an entry already used could return.
void frmSnabbslumpning::BlandaDragordning() {
    for (int i = 1; i <= AntalMatchande; ++i) KvarvarandeMatchningar(i) = TillHeltal(i);
    if (AntalMatchande >= 3) {
        int k = 1;
        for (int r = AntalMatchande; r >= 1; --r, ++k) {
            const Heltal j = SH(1, r);
            Dragordning(k) = KvarvarandeMatchningar(j);
            KvarvarandeMatchningar(j) = KvarvarandeMatchningar(r);
        }
    } else {
        Dragordning(1) = KvarvarandeMatchningar(1);
        Dragordning(2) = KvarvarandeMatchningar(2);
    }
}

// Draws from the matches of the last search. The selection is not touched until the number has
// been accepted and the question about the order answered.
void frmSnabbslumpning::cmdSlumpaUppgifterna_Click() {
    if (AntalMatchande < 1) {
        Dialog().Meddelande(QStringLiteral("Det fanns inga uppgifter, som matchade dina kriterier "), Knappar::OK,
                            QStringLiteral("Du måste ändra dina val  ! "));
        return;
    }
    if (const auto inteTal = IckeTalIRutorna({&txtÖnskatAntal}, kHeltal)) {
        Dialog().Meddelande(*inteTal, Knappar::OK, kKanInteFortsättaUtrop);
        return;
    }
    // A negative number asks for nothing, like an empty box.
    const Långt önskat = TypatHeltal(txtÖnskatAntal.Text());
    const Heltal förra = AntalAttSlumpa;
    // The cut to 32767 comes before the narrowing to 16 bits: a typed 40000 becomes 32767 and is
    // then stopped by the upper limit below, instead of overflowing.
    AntalAttSlumpa = önskat < 0 ? Heltal{0} : TillHeltal(std::min<Långt>(önskat, 32767));
    if (AntalAttSlumpa == 0) {
        Dialog().Meddelande(QStringLiteral("Hur många uppgifter vill du ha? "), Knappar::OK, kKanInteFortsättaUtrop);
        txtÖnskatAntal.SetText(QStringLiteral("0"));
        return;
    }
    if (AntalAttSlumpa > HögstaAntalValda) {
        Dialog().Meddelande(QStringLiteral("Du kan inte välja fler än 100 uppgifter. "), Knappar::OK,
                            kKanInteFortsättaUtrop);
        txtÖnskatAntal.SetText(QStringLiteral("100"));
        return;
    }
    const Svar svar = Dialog().Meddelande(QStringLiteral("Skall även ordningen mellan de slumpade uppgifterna slumpas? "),
                                          Knappar::JaNejAvbryt);
    // Cancel draws nothing: the selection, the wished number that "Fortsätt"
    // goes by and the draw button stay as they were.
    if (svar == Svar::Avbryt) {
        AntalAttSlumpa = förra;
        return;
    }
    if (svar == Svar::Nej)
        RakDragordning();
    else
        BlandaDragordning();
    cmdSlumpaUppgifterna.SetEnabled(false);
    // The count fits a byte because larger wishes were turned away above.
    Valda().AntalValda = TillByte(AntalAttSlumpa);

    LämnaInnehållsläget();
    int s = 0;
    // Goes round the matches again when more exercises are wished than were found. With 3 matches
    // and a wish for 7, slots 1-7 get draw numbers 1 2 3 1 2 3 1. The check for at least one match
    // at the top is what makes the loop end.
    while (s < AntalAttSlumpa) {
        for (int i = 1; i <= AntalMatchande && s < AntalAttSlumpa; ++i) {
            ++s;
            const Heltal m = Dragordning(i);
            const Byte moment = MatchandeMoment(m), nummer = MatchandeNummer(m);
            // Each slot gets its own run, also when a match comes back in a later round. Topic and
            // number are then written both to the slot and to the selection, and the two must
            // agree.
            KörUppgift(moment, nummer, TillByte(s), false);
            Plats(s).Uppgiftsmoment = moment;
            Valda().ValtMoment(s) = moment;
            Plats(s).Uppgiftsnummer = nummer;
            Valda().ValtNummer(s) = nummer;
        }
    }
}

// Builds the heading from the topic boxes as they stand when the teacher goes on. ett holds the
// last ticked topic found, so it is used only when exactly one is ticked; that topic is then
// named, otherwise the heading speaks of several.
void frmSnabbslumpning::SättSnabbRubriker() {
    int antal = 0, ett = 0;
    for (int i = 1; i <= 66; ++i)
        if (Moment(i).Value() == 1) {
            ++antal;
            ett = i;
        }
    Layout().Huvudrubrik = QStringLiteral("Snabbslumpade uppgifter från ") +
                           (antal == 1 ? zok::Moment().Momentnamn(ett) + QStringLiteral(". ")
                                       : QStringLiteral("flera moment. "));
    Layout().Underrubrik.clear();
}

// Saves the choices for VisaMedSparadeVal, sets the layout for a quick draw and hands over to the
// layout window. The choices are saved before that window is tried, so they are kept even if it
// does not show.
void frmSnabbslumpning::cmdFortsätta_Click() {
    if (AntalAttSlumpa == 0) {
        Dialog().Meddelande(QStringLiteral("Jag har ingen lust att fortsätta. "), Knappar::OK,
                            QStringLiteral("Du har inte valt några uppgifter ännu! "));
        return;
    }
    Snabbvalsminne& s = Snabbminne();
    for (int i = 1; i <= 14; ++i) s.SnabbNivåer(i) = TillByte(chkNivå(i).Value());
    // A box that holds no difficulty 1..9 saves the difficulty of the last search.
    const auto från = Svårighet(txtSvårFrån.Text());
    const auto till = Svårighet(txtSvårTill.Text());
    s.SnabbSvårFrån = från ? CByte(*från) : SvårFrån;
    s.SnabbSvårTill = till ? CByte(*till) : SvårTill;
    for (int j = 1; j <= 66; ++j) s.SnabbMoment(j) = TillByte(Moment(j).Value());
    for (int k = 1; k <= 11; ++k) s.SnabbTyper(k) = TillByte(chkTyp(k).Value());

    Layoutinställningar& l = Layout();
    l.AntalKolumnerFrågor = 2;
    l.AntalKolumnerSvar = 3;
    l.Typsnitt = QStringLiteral("Times New roman");
    l.TypstorlekFrågor = 10;
    l.TypstorlekSvar = 8;
    namespace lf = layoutfönstret;
    // The same sizes and column counts as in the settings above, now as text for the layout
    // window. A changed number has to be changed in both places.
    lf::TypstorlekFrågor(QStringLiteral(" 10"));
    lf::TypstorlekSvar(QStringLiteral(" 8"));
    lf::KolumnerFrågor(QStringLiteral("  2"));
    lf::KolumnerSvar(QStringLiteral("  3"));
    // Must precede the two calls below that pass the headings to the layout window, since it is
    // what writes them.
    SättSnabbRubriker();
    lf::VäljPedagogiskt();
    l.FrånSnabbslumpning = true;
    lf::Huvudrubrik(l.Huvudrubrik);
    lf::Underrubrik(l.Underrubrik);
    if (!lf::Visa()) {
        // Still here: the layout window's back button has nothing to return to.
        l.FrånSnabbslumpning = false;
        return;
    }
    // Closed only once the layout window has shown; otherwise this window stays for the teacher to
    // go on in.
    Unload();
}

// Shows the menu before this window closes. Nothing is saved on this way out, so changes to the
// boxes since the last "Fortsätt" do not reach the saved choices.
void frmSnabbslumpning::cmdBacka_Click() {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    Unload();
}

}  // namespace zok
