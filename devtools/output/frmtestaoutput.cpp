/*
 * Drives a window whose buttons try out text layout, printing and number formatting, and which can
 * run the exercise types of a range of moments and count their version stamps. The click handlers
 * choose a target, the window, the picture box or a print job, and make it the current surface
 * Ut(), because the row-drawing methods draw there. Text passes through DelaText, which fills one
 * shared row table, so it must be drawn before the next split replaces it. The print job is opened
 * on first need and stays open between clicks until a handler ends it. Window text is also logged
 * in m_utskrifter.
 */
#include "devtools/output/frmtestaoutput.h"

#include "core/dispatcher.h"
#include "core/fel.h"
#include "core/momenttabell.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "output/utskrift.h"
#include "platform/fonstermatt.h"
#include "platform/qtyta.h"
#include "core/yta.h"
#include "typeset/radbrytning.h"
#include "typeset/skrivord.h"

#include <cmath>
#include <limits>

namespace zok {

namespace {

QString Sanning(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// A census input: the number the text begins with, as a 32-bit whole number
// (held at the ends of the range rather than overflowing).
long long LäsHeltal(const QString& text) {
    double v = 0;
    try {
        v = LäsTal(text);
    } catch (const Överflöde&) {
        v = text.trimmed().startsWith(QLatin1Char('-')) ? -1e300 : 1e300;
    }
    if (!std::isfinite(v)) v = 0;
    constexpr double lo = std::numeric_limits<Långt>::min(), hi = std::numeric_limits<Långt>::max();
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return static_cast<long long>(std::nearbyint(v));
}

}  // namespace

frmTestaOutPut::frmTestaOutPut() : Formulär(QStringLiteral("frmTestaOutPut")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(Text1, {lblSöktVer});
    Namnge(Text2, {lblFrånMoment});
    Namnge(Text3, {lblTillMoment});
    cmdBörja.VidKlick([this] { cmdBörja_Click(); });
    cmdAvsluta.VidKlick([this] { cmdAvsluta_Click(); });
    cmdNySida.VidKlick([this] { cmdNySida_Click(); });
    CmdFalse.VidKlick([this] { CmdFalse_Click(); });
    cmdTrue.VidKlick([this] { cmdTrue_Click(); });
    cmdTalTillText.VidKlick([this] { cmdTalTillText_Click(); });
    cmdTestaTillTiopotens.VidKlick([this] { cmdTestaTillTiopotens_Click(); });
    cmdTestaText.VidKlick([this] { cmdTestaText_Click(); });
    cmdPDFtestare.VidKlick([this] { cmdPDFtestare_Click(); });
    cmdTestaTextIhopMedRita.VidKlick([this] { cmdTestaTextIhopMedRita_Click(); });
    // cmdKoordinatsystem, cmdTestaLinje, cmdTestaSidMall and
    // cmdTestaUppgHojd do nothing.
    for (Textruta* t : {&Text1, &Text2, &Text3}) t->VidFokus([t] { t->SetText(QString()); });
}

frmTestaOutPut::~frmTestaOutPut() = default;

void frmTestaOutPut::Form_Load() {
    SetCaption(QStringLiteral("Testa Output"));
    Move(0, 0, SkärmBredd(), SkärmHöjd());
    pctFönster.Move(0, 0, SkärmBredd(), SkärmHöjd());
    lblSöktVer.SetCaption(QStringLiteral("Sökt Version (0 = alla)"));
    lblFrånMoment.SetCaption(QStringLiteral("Från moment"));
    lblTillMoment.SetCaption(QStringLiteral("Till moment"));
    lblSöktVer.Move(1920, 360, 2535, 375);
    lblFrånMoment.Move(1920, 1080, 2535, 375);
    lblTillMoment.Move(1920, 1800, 2535, 375);
    Text1.Move(4680, 360, 975, 375);
    Text2.Move(4680, 1080, 975, 375);
    Text3.Move(4680, 1800, 975, 375);
    Text1.SetText(QStringLiteral("Text1"));
    Text2.SetText(QStringLiteral("Text2"));
    Text3.SetText(QStringLiteral("Text3"));
    cmdBörja.SetCaption(QStringLiteral("Börja"));
    cmdBörja.Move(4080, 2640, 1215, 495);
    cmdAvsluta.SetCaption(QStringLiteral("Tillbaka till Välkommen"));
    cmdAvsluta.Move(4080, 9840, 2415, 495);
    // The list ends a dot before the column of buttons at 10200.
    List1.Move(5760, 360, 4425, 8835);
    // One line per exercise type found.
    List1.SättTillgängligtNamn(QStringLiteral("Uppgiftstyper"));
    // Holds a reference, so the loops below set the caption and position of the form's own buttons
    // and not of copies.
    struct Rad {
        Knapp& knapp;
        const char* text;
    };
    const Rad första[] = {{cmdKoordinatsystem, "Koordinatsystem"},
                          {cmdNySida, "Testa ny sida på PDF-fil"},
                          {CmdFalse, "False"},
                          {cmdTrue, "True"},
                          {cmdTalTillText, "Testa TalTillText"},
                          {cmdTestaTillTiopotens, "Till Tiopotens"}};
    // The first column starts at 600 and steps by 1080, which puts the sixth button at 6000.
    double topp = 600;
    for (const Rad& r : första) {
        r.knapp.SetCaption(QString::fromUtf8(r.text));
        r.knapp.Move(10200, topp, 1695, 495);
        topp += 1080;
    }
    const Rad andra[] = {{cmdTestaText, "Testa text från modulen output."},
                         {cmdPDFtestare, "Testa PDF"},
                         {cmdTestaLinje, "Testa proceduren linje"},
                         {cmdTestaSidMall, "Testa SidMallen"},
                         {cmdTestaTextIhopMedRita, "Testa text ihop med rita"}};
    // The second column steps by 690 from 0. Its fifth button starts at 2760 and ends at 3255,
    // above Picture1 at 3600.
    topp = 0;
    for (const Rad& r : andra) {
        r.knapp.SetCaption(QString::fromUtf8(r.text));
        // A dot short of the height test's button at 14760.
        r.knapp.Move(12000, topp, 2745, 495);
        topp += 690;
    }
    Picture1.Move(12120, 3600, 4935, 6375);
    cmdTestaUppgHojd.SetCaption(QString::fromUtf8("Testa funktionen uppgiftens höjd"));
    cmdTestaUppgHojd.Move(14760, 0, 2895, 495);
}

void frmTestaOutPut::Form_Unload() {
    // Ut() must not be left on a surface the window no longer knows.
    if (HarUt() && (&Ut() == m_fönsteryta || &Ut() == m_bildyta)) SättUt(nullptr);
    // Must follow the test above, which compares Ut() with the two pointers that are cleared here.
    SättYtor(nullptr, nullptr);
}

Yta& frmTestaOutPut::Fönstret() { return m_fönsteryta ? *m_fönsteryta : pctFönster.Bild(); }

Yta& frmTestaOutPut::Bildrutan() { return m_bildyta ? *m_bildyta : Picture1.Bild(); }

// Fönstret merely finds the surface; this also makes it the current one. Handlers that draw
// through SkrivOrd or SättRader need that, since those work on Ut().
Yta& frmTestaOutPut::Fönsteryta() {
    Yta& y = Fönstret();
    SättUt(&y);
    return y;
}

// The argument påRaden says that the next text continues on the same row, and m_påRaden remembers
// it until the next call. "Resultatet blir " written with true, followed by the result, becomes a
// single entry in m_utskrifter.
void frmTestaOutPut::Skrivrad(const QString& text, bool påRaden) {
    Fönstret().Print(text, påRaden);
    if (m_påRaden && !m_utskrifter.isEmpty())
        m_utskrifter.back() += text;
    else
        m_utskrifter.append(text);
    m_påRaden = påRaden;
}

void frmTestaOutPut::RensaFönstret() {
    Fönstret().Cls();
    m_utskrifter.clear();
    // With the log emptied there is no row to continue, so the next text must begin a new entry.
    m_påRaden = false;
}

Yta* frmTestaOutPut::Skrivarjobb() { return m_jobb.get(); }

// Returns the open job or starts one, and null if that fails. Callers must check for null; the
// message has then already been written in the window.
Yta* frmTestaOutPut::Skrivare() {
    if (!m_jobb) {
        std::unique_ptr<QtYta> jobb;
        if (Utskrivare().VäljSkrivare(Widget())) jobb = Utskrivare().NyttJobb(++m_jobbnummer);
        // A job that didn't become active is destroyed on return, and m_jobb stays empty, so the
        // next click asks for a printer again.
        if (!jobb || !jobb->Aktiv()) {
            Fönsteryta();
            Skrivrad(QStringLiteral("Ingen skrivare kunde startas."));
            return nullptr;
        }
        m_jobb = std::move(jobb);
        m_jobb->SetFontTransparent(m_genomskinlig);
    }
    // Set for a reused job too, because another handler may have made the window or the picture
    // box current in between.
    SättUt(m_jobb.get());
    return m_jobb.get();
}

void frmTestaOutPut::AvslutaSkrivarjobb() {
    if (!m_jobb) return;
    // If the job is the current surface, Ut() is moved to the window first. The reset below
    // destroys the job, and Ut() would otherwise refer to a surface that no longer exists.
    if (HarUt() && &Ut() == m_jobb.get()) SättUt(&Fönstret());
    m_jobb->EndDoc();
    m_jobb.reset();
}

void frmTestaOutPut::SättRader() {
    const Radtabell& t = Radbrytning();
    for (int r = 1; r <= 20; ++r)
        for (int w = 1; w <= 200; ++w) {
            const QString& ord = t.Rader(r, w);
            // The position is read anew for each word, so a word starts where drawing the previous
            // one left the surface. No row break is made here between the rows.
            if (!ord.isEmpty()) SkrivOrd(Ut().CurrentX(), Ut().CurrentY(), ord);
        }
}

void frmTestaOutPut::SättRaderMedRadavstånd(double x) {
    Radtabell& t = Radbrytning();
    for (int r = 1; r <= 20; ++r) {
        // The table is shared and keeps its marks between texts, so the marks of these rows are
        // cleared before the new words are examined.
        t.RadExtraÖver(r) = 0;
        t.RadExtraUnder(r) = 0;
        for (int w = 1; w <= 200; ++w)
            for (QChar c : t.Rader(r, w)) {
                // The first pass marks rows holding signs that need extra room, before anything is
                // drawn. ^ and U+00AE ask for space above, U+00BF for space below and U+00DF for
                // both. The value -1 simply means yes; the tests below ask for nonzero.
                if (c == QLatin1Char('^') || c == QChar(0xAE)) t.RadExtraÖver(r) = -1;
                if (c == QChar(0xBF)) t.RadExtraUnder(r) = -1;
                if (c == QChar(0xDF)) {
                    t.RadExtraÖver(r) = -1;
                    t.RadExtraUnder(r) = -1;
                }
            }
    }
    Yta& ut = Ut();
    // Row 1 has no row before it whose break could add the space, so it is moved down here.
    if (t.RadExtraÖver(1)) ut.SetCurrentY(ut.CurrentY() + 0.3 * ut.TextHeight(QStringLiteral("H")));
    for (int r = 1; r <= 20; ++r) {
        for (int w = 1; w <= 200; ++w) {
            const QString& ord = t.Rader(r, w);
            if (!ord.isEmpty()) SkrivOrd(ut.CurrentX(), ut.CurrentY(), ord);
        }
        ut.PrintNyRad();
        // One gap serves both needs: if this row wants space below and the next wants it above,
        // 0.3 of the height of H is still added once. At r = 20 row 21 is asked for, so the table
        // must accept that index.
        if (t.RadExtraUnder(r) || t.RadExtraÖver(r + 1))
            ut.SetCurrentY(ut.CurrentY() + 0.3 * ut.TextHeight(QStringLiteral("H")));
        // The left edge is restored after every break, so x should equal the starting position the
        // caller set for the first row.
        ut.SetCurrentX(x);
    }
    ut.PrintNyRad();
}

void frmTestaOutPut::cmdTestaText_Click() {
    Yta& f = Fönsteryta();
    DelaText(QString::fromUtf8("Hej #^på^oj^hopp»»»# dig"), 1000);
    f.SetFontSize(70);
    f.SetFontName(QStringLiteral("Times New Roman"));
    f.SetCurrentX(1250);
    f.SetCurrentY(1750);
    SättRader();
    const struct {
        const char* text;
        long bredd;
        double y;
    } prov[] = {{"Hej #¿på«# dig", 1000, 2750}, {"Hej #ßpå÷dig ¶ #du", 4000, 3750}, {"Hej på dig du", 4500, 4750}};
    for (const auto& p : prov) {
        DelaText(QString::fromUtf8(p.text), p.bredd);
        f.SetCurrentX(1250);
        f.SetCurrentY(p.y);
        SättRader();
    }
    Picture1.SetWidth(4000);
    Picture1.SetHeight(7000);
    Yta& b = Bildrutan();
    // From here the picture box is the current surface, and the row drawing below lands there
    // instead of in the window.
    SättUt(&b);
    b.SetFontName(QStringLiteral("comic sans ms"));
    b.SetFontSize(16);
    Picture1.SetBackColor(QBColor(15));
    b.SetBackColor(QBColor(15));
    // The picture box must have its width before this call, as the row width is taken from it.
    // With 300 subtracted and rows starting at 100, 200 remains at the right edge.
    DelaText(QString::fromUtf8("Hej nu kollar jag #Hej¿på«# dig bara om Hej #^på»# dig vanlig text går bra. Hej #®2på "
                               "Hej ßpå÷dig ¶ du dig }#  du. Varför i allsin dar byter han rad före Hej #ßpå÷dig ¶ "
                               "#du denna mening? vart det plötsligt bra. "),
             static_cast<Långt>(std::lround(b.ScaleWidth() - 300)));
    b.SetCurrentX(100);
    b.SetCurrentY(50);
    SättRaderMedRadavstånd(100);
}

// Leaves the job open. A later test prints in the same job until cmdTrue, CmdFalse or cmdNySida
// ends it.
void frmTestaOutPut::cmdPDFtestare_Click() {
    Yta* p = Skrivare();
    if (!p) return;
    p->SetFontName(QStringLiteral("times new roman"));
    p->SetFontSize(5);
    DelaText(QString::fromUtf8(" #X¿1,2« = - ßP÷2¶ ± ® (ßP÷2¶)^2» - q}# Hej nu kollar jag #Hej¿på«# dig bara om Hej "
                               "#^på»# dig vanlig text går bra. Hej #® på Hej ßpå÷dig ¶ du dig }#  du. Varför i "
                               "allsin dar byter han rad före Hej #ßpå÷dig ¶ #du denna mening? vart det plötsligt bra. "),
             9000);
    p->SetCurrentX(1000);
    p->SetCurrentY(50);
    SättRaderMedRadavstånd(1000);
}

void frmTestaOutPut::cmdTestaTextIhopMedRita_Click() {
    SetBackColor(QBColor(15));
    pctFönster.SetBackColor(QBColor(15));
    Yta* p = Skrivare();
    if (!p) return;
    p->SetFontSize(25);
    // The line is drawn first so that the text, starting at x 800 and y 0, is laid over it. How
    // the line shows through then reveals the effect of the transparency setting, whose value is
    // the text printed.
    p->Line(0, 300, 5000, 300);
    p->SetCurrentX(800);
    p->SetCurrentY(0);
    p->Print(Sanning(m_genomskinlig));
}

void frmTestaOutPut::cmdTrue_Click() {
    // Kept on the form because this click also ends the open job; Skrivare hands the setting to
    // the next one it starts.
    m_genomskinlig = true;
    if (m_jobb) m_jobb->SetFontTransparent(true);
    AvslutaSkrivarjobb();
}

void frmTestaOutPut::CmdFalse_Click() {
    m_genomskinlig = false;
    if (m_jobb) m_jobb->SetFontTransparent(false);
    AvslutaSkrivarjobb();
}

void frmTestaOutPut::cmdNySida_Click() {
    Yta* p = Skrivare();
    if (!p) return;
    p->Print(QStringLiteral("Sidan 1"));
    p->NewPage();
    Fönsteryta();
    // Fönsteryta made the window current, so the job is put back before the second page. The
    // pointer p is still valid, since the job isn't released until AvslutaSkrivarjobb.
    SättUt(p);
    p->Print(QStringLiteral("Sidan 2"));
    AvslutaSkrivarjobb();
}

void frmTestaOutPut::cmdTalTillText_Click() {
    Yta& f = Fönsteryta();
    f.SetFontSize(18);
    f.SetFontName(QStringLiteral("Arial"));
    Skrivrad(TalTillText(0));
}

void frmTestaOutPut::cmdTestaTillTiopotens_Click() {
    Yta& f = Fönsteryta();
    f.SetFontName(QStringLiteral("Arial"));
    f.SetFontSize(30);
    const float tal = 0.00012392F;
    const bool nollor = true, etta = false, exponentEtt = false, upphöjtNoll = false;
    Skrivrad(QStringLiteral("Talet är nu ") + Taltext(tal));
    // The number of decimals is written out as fixed text and must be changed together with the 2
    // passed to TillGrundPotensForm below.
    Skrivrad(QStringLiteral("Antaldecimaler ") + QStringLiteral("2"));
    Skrivrad(QStringLiteral("FyllUtNollor  ") + Sanning(nollor));
    Skrivrad(QStringLiteral("SkrivEttSomKoefficient ") + Sanning(etta));
    Skrivrad(QStringLiteral("SkrivEttSomExponent ") + Sanning(exponentEtt));
    Skrivrad(QStringLiteral("SkrivUpphöjtINoll ") + Sanning(upphöjtNoll));
    Skrivrad(QString());
    Skrivrad(QStringLiteral("Resultatet blir "), true);
    const QString resultat = TillGrundPotensForm(tal, 2, nollor, etta, exponentEtt, upphöjtNoll);
    Skrivrad(resultat);
    f.SetFontName(QStringLiteral("Arial"));
    f.SetFontSize(30);
    DelaText(resultat, 10000);
    SkrivOrd(0, 6000, Radbrytning().Rader(1, 1));
}

void frmTestaOutPut::cmdBörja_Click() {
    Yta& f = Fönsteryta();
    RensaFönstret();
    List1.Clear();
    // The table has to be filled before the loop asks Moment() how many types each moment has.
    FyllMomenttabell();
    const long long från = LäsHeltal(Text2.Text());
    const long long till = LäsHeltal(Text3.Text());
    const long long sökt = LäsHeltal(Text1.Text());
    static constexpr int stämplar[] = {60, 61, 62, 63, 70, 71, 72, 75, 80, 81, 82};
    // One counter for each of the 11 stamps, and a last one at index 11 for every other version.
    long antal[12] = {};
    for (int t = 1; t <= 66; ++t) {
        if (t < från || t > till) continue;
        for (int n = 1; n <= Moment().AntalIMomentet(t); ++n) {
            // A type that writes no header must not be listed under the
            // previous type's stamp and title.
            Plats(1).UppgiftVersion = 0;
            Plats(1).Uppgiftsrubrik.clear();
            KörUppgift(static_cast<Byte>(t), static_cast<Byte>(n), 1, true, {}, {}, {}, 0);
            const Långt v = Plats(1).UppgiftVersion;
            const QString rad = QString::number(t) + QStringLiteral("   ") + QString::number(n) + QStringLiteral("   ") +
                                QString::number(v) + QStringLiteral("   ") + Plats(1).Uppgiftsrubrik;
            // The search ends at the matching stamp or at 11. Version 63 gives i = 3, while
            // version 7 matches none and is counted under index 11.
            int i = 0;
            while (i < 11 && stämplar[i] != v) ++i;
            ++antal[i];
            if (v == sökt || sökt == 0) List1.AddItem(rad);
            // Versions from 101 to 150400, and version 7 below, are listed whichever version is
            // asked for.
            if (v > 100 && v <= 150400) List1.AddItem(rad);
            if (v == 7) List1.AddItem(rad);
        }
    }
    // Both f and Skrivrad address the window directly, so the totals land there whatever surface
    // is current after the exercises have run.
    f.SetFontName(QStringLiteral("comic sans ms"));
    f.SetFontSize(15);
    f.SetCurrentX(0);
    f.SetCurrentY(0.3 * SkärmHöjd());
    long summa = 0;
    for (int i = 0; i < 11; ++i) {
        Skrivrad(QStringLiteral("Antal ") + QString::number(stämplar[i]) + QStringLiteral(" = ") +
                QString::number(antal[i]));
        summa += antal[i];
    }
    Skrivrad(QString::fromUtf8("Övriga =   ") + QString::number(antal[11]));
    summa += antal[11];
    Skrivrad(QString());
    Skrivrad(QStringLiteral("Totalt = ") + QString::number(summa));
}

void frmTestaOutPut::cmdAvsluta_Click() {
    Formulär* meny = FönsterMedNamn(QString::fromUtf8("frmVälkommen"));
    // If no window with that name is found, this one just closes.
    if (meny) {
        if (!meny->Laddat()) meny->Load();
        meny->Show();
    }
    Unload();
}

QString frmTestaOutPut::TillGrundPotensFormKasta(float TalIn, Byte AntalDecimaler, bool FyllUtMedDecimalNollor,
                                                 bool& SkrivEttSomKoefficient, bool SkrivEttSomExponent,
                                                 bool SkrivUpphöjtINoll) {
    // The parameter is a reference, so asking for filled-out zeros also changes the caller's
    // variable to true.
    if (FyllUtMedDecimalNollor) SkrivEttSomKoefficient = true;
    QString text;
    float x = TalIn;
    // An infinity must be stopped here: divided by 10 it is still infinite, and the first loop
    // below would never end.
    if (!std::isfinite(x)) throw Överflöde();
    if (x < 0) {
        x = -x;
        text = QStringLiteral("-");
    }
    // Scales the number to at least 1 and below 10 while counting the exponent. 1234 is divided
    // three times to about 1.234 with e = 3, and 0.05 is multiplied twice to about 5 with e = -2.
    // Zero is kept out of the second loop, as multiplying it by 10 would go on forever.
    int e = 0;
    while (x >= 10) {
        x /= 10;
        ++e;
    }
    if (!(x >= 1) && x != 0)
        while (x < 1) {
            x *= 10;
            --e;
        }
    bool koefficient = false;
    if (x != 1) {
        text += TalTillSträng(x, AntalDecimaler, FyllUtMedDecimalNollor);
        koefficient = true;
    } else if (SkrivEttSomKoefficient) {
        // A coefficient of exactly 1 is written only on request. Without it 1000 becomes #10^3#,
        // and 1, whose exponent is 0, becomes #1# through the branch below.
        text += TalTillSträng(1, AntalDecimaler, FyllUtMedDecimalNollor);
        koefficient = true;
    } else if (e == 0 && !SkrivUpphöjtINoll) {
        text += QStringLiteral("1");
    }
    // The multiplication dot belongs between a coefficient and the ten, so it is dropped when no
    // coefficient was written.
    const QString tio = koefficient ? QString::fromUtf8("·10") : QStringLiteral("10");
    if (e == 1) {
        text += tio;
        if (SkrivEttSomExponent) text += QStringLiteral("^1");
    } else if (e == 0) {
        // With exponent 0 the power of ten is normally left out and just the coefficient remains.
        if (SkrivUpphöjtINoll) text += tio + QString::fromUtf8("º");
    } else {
        text += tio + QStringLiteral("^") + QString::number(e);
    }
    return QStringLiteral("#") + text + QStringLiteral("#");
}

}  // namespace zok
