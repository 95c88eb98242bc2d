#include "tools/coefficients/frmkoefficientservice.h"

#include "core/figurskala.h"
#include "core/korvarden.h"
#include "core/omvandla.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "help/frmhjalp.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/graph/frmvaljkurva.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zok {

namespace {

const QString kArial = QStringLiteral("Arial");
const Färg kSvart{0, 0, 0};

struct Uppgiftstext {
    const char16_t* alternativ;
    const char16_t* etiketter[6];
    const char16_t* uppmaning;
};

const Uppgiftstext kFunktioner[8] = {
    {u"1/ Rät linje genom punkterna (x1,y1) och (x2,y2)", {u"x1:", u"y1:", u"x2:", u"y2:", u"", u""},
     u"Ange de önskade värdena på  x1, y1, x2 och y2 "},
    {u"2/ Rät linje genom punkten (x1,y1) med lutningen k", {u"x1:", u"y1:", u"k:", u"", u"", u""},
     u"Ange de önskade värdena på  x1, y1 och k "},
    {u"3/ Andragradskurva med max/min i (x1,y1) som går genom (x2,y2)", {u"x1:", u"y1:", u"x2:", u"y2:", u"", u""},
     u"Ange de önskade värdena på  x1, y1, x2 och y2 "},
    {u"4/ Andragradskurva med nollställena x1 och x2 samt max/minvärde = y", {u"x1:", u"x2:", u"y:", u"", u"", u""},
     u"Ange de önskade värdena på  x1, x2 och önskat max/minvärde "},
    {u"5/ Andragradskurva genom (x1,y1), (x2,y2) och (x3,y3)", {u"x1:", u"y1:", u"x2:", u"y2:", u"x3:", u"y3:"},
     u"Ange de önskade värdena på  x1, y1, x2, y2, x3 och y3 "},
    {u"6/ Andragradskurva med lutning k i (x1,y1) och genom (x2,y1) ", {u"x1:", u"y1:", u"x2:", u"y2:", u"k:", u""},
     u"Ange de önskade värdena på  x1, y1, x2 och k "},
    {u"7/ Tredjegradskurva med max/min i (x1,y1) och min/max i (x2,y2)", {u"x1:", u"y1:", u"x2:", u"y2:", u"", u""},
     u"Ange de önskade värdena på  x1, y1, x2 och y2 "},
    {u"8/ Tredjegradskurva med nollställena x1, x2, x3 samt abs(max/min) <= ym", {u"x1:", u"x2:", u"x3:", u"ym:", u"", u""},
     u"Ange de önskade värdena på  x1, x2, x3 och ym "},
};

const Uppgiftstext kEkvationer[4] = {
    {u"1/ Andragradskvation med rötterna x1 och x2", {u"x1:", u"x2:", u"", u"", u"", u""},
     u"Ange de önskade värdena på  x1 och x2 "},
    {u"2/ Tredjegradsekvation med rötterna x1, x2 och x3", {u"x1:", u"x2:", u"x3:", u"", u"", u""},
     u"Ange de önskade värdena på  x1, x2 och x3 "},
    {u"3/ Fjärdegradsekvation med rötterna x1, x2, x3 och x4", {u"x1:", u"x2:", u"x3:", u"x4:", u"", u""},
     u"Ange de önskade värdena på  x1, x2, x3 och x4 "},
    {u"4/ Femtegradsekvation med rötterna x1, x2, x3, x4 och x5", {u"x1:", u"x2:", u"x3:", u"x4:", u"x5:", u""},
     u"Ange de önskade värdena på  x1, x2, x3, x4 och x5 "},
};

QString S(const char16_t* t) { return QString::fromUtf16(t); }

// A typed entry as a number (LäsRutetal: a sign, a decimal comma or point).
// A number beyond the double range is an infinity of its sign, never a 0
// that a computation would take for an entry; a text that is no number is
// NaN, which no entry is read as.
double Läs(const QString& text) {
    return LäsRutetal(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

frmKoefficientservice::frmKoefficientservice() : Formulär(QStringLiteral("frmKoefficientservice")) {
    // A task's option by its caption, a box by the label the task gives it
    // (neither shows without them).
    for (int n = 1; n <= 8; ++n) Namnge(optEF(n), {Namndel::Rubriken()});
    for (int i = 1; i <= 6; ++i) Namnge(txt(i), {lbl(i)});
    SättTabbEfter(pctResultat, cmdVisa);
    optFunktion.VidKlick([this] { VäljArt(true); });
    optEkvation.VidKlick([this] { VäljArt(false); });
    optEF.VidKlick([this](int n) { VäljUppgift(n); });
    for (int i = 1; i <= 6; ++i) {
        txt(i).VidFokus([this, i] {
            m_aktivRuta = i;
            txt(i).SetText(QString());
            if (i == 4 && optFunktion.Value() && optEF(6).Value()) {
                txt(4).SetText(txt(2).Text());
                Dialog().Pip();
            }
        });
        txt(i).VidFokusUt([this, i] {
            if (m_aktivRuta == i) m_aktivRuta = 0;
            LämnaRuta(i);
        });
    }
    cmdVisa.VidKlick([this] { cmdVisa_Click(); });
    cmdRita.VidKlick([this] { cmdRita_Click(); });
    cmdBacka10.VidKlick([this] {
        Kör().BackaVäg += QStringLiteral("k");
        TillbakaTillStartmenyn(*this, QString());
    });
    cmdAvsluta10.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] {
        ÖppnaHjälp(*this, 0.4, 0.002,
                   optEkvation.Value() ? QStringLiteral("30£") : QStringLiteral("27£26£28£29£"));
    });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.4, 0.002, QStringLiteral("A"), true); });
}

void frmKoefficientservice::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Hjälp med koefficienter "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    const auto F = [&](double n) { return static_cast<double>(Fontstorlek(n) * m.FontFaktor); };
    pctYta.Move(0, 0, W, H);
    pctResultat.Move(0.1 * W, 0.66 * H, 0.6 * W, 0.15 * H);
    TömYtan();
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdBacka10, QStringLiteral("Till föregående meny"), 0.25, 0.8, 0.15);
    PlaceraKnapp(cmdAvsluta10, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdVisa, QStringLiteral("Visa "), 0.5, 0.8, 0.15);
    PlaceraKnapp(cmdRita, QStringLiteral("Visa / Rita grafen"), 0.62, 0.8, 0.15);
    // Nothing to hand over before the run's first function result.
    cmdRita.SetEnabled(HarResultat);
    FormaHuvudrubrik(lblRubrik10, QStringLiteral("Koefficienter till ekvationer och funktioner"), 0.05 * W,
                     0.05 * H, 0.75 * W, 0.052 * H);
    fraValet.Move(0.1 * W, 0.12 * H, 0.4 * W, 0.12 * H);
    fraValet.SetFont(kArial, F(23));
    fraValet.SetForeColor(kBlå);
    fraValet.SetCaption(QStringLiteral("Vad önskar du?"));
    optFunktion.Move(0.03 * W, 0.036 * H, 0.32 * W, 0.03 * H);
    optFunktion.SetFont(kArial, F(24));
    optFunktion.SetCaption(QStringLiteral("Koefficienter till en funktion"));
    optEkvation.Move(0.03 * W, 0.08 * H, 0.32 * W, 0.03 * H);
    optEkvation.SetFont(kArial, F(24));
    optEkvation.SetCaption(QStringLiteral("Koefficienter till en ekvation"));
    fraEkvFunk.Move(0.1 * W, 0.27 * H, 0.6 * W, 0.38 * H);
    fraEkvFunk.SetFont(kArial, F(24), true);
    fraEkvFunk.SetForeColor(kBlå);
    fraEkvFunk.SetCaption(QString());
    for (int n = 1; n <= 8; ++n) {
        optEF(n).Move(0.02 * W, 0.04 * n * H, 0.55 * W, 0.04 * H);
        optEF(n).SetFont(kArial, F(22));
        optEF(n).SetCaption(QString());
        // Until a kind is chosen there is no task to choose: an option
        // shows only with its task's caption.
        optEF(n).SetVisible(false);
    }
    // The boxes' labels come with the task: a box shows only with its label.
    for (int i = 1; i <= 6; ++i) {
        txt(i).SetVisible(false);
        lbl(i).Move((0.07 + 0.15 * (i - 1)) * W, 0.82 * H, 0.1 * W, 0.08 * H);
        lbl(i).SetFont(kArial, F(34));
        lbl(i).SetForeColor(kSvart);
        lbl(i).SetCaption(QString());
        txt(i).Move((0.11 + 0.15 * (i - 1)) * W, 0.82 * H, 0.08 * W, 0.05 * H);
        txt(i).SetFont(QStringLiteral("Times new Roman"), F(34));
        txt(i).SetText(QString());
    }
}

int frmKoefficientservice::ValdUppgift() {
    for (int n = 1; n <= 8; ++n)
        if (optEF(n).Value()) return n;
    return 0;
}

void frmKoefficientservice::VäljArt(bool funktion) {
    TömYtan();
    cmdVisa.SetEnabled(false);
    cmdRita.SetVisible(funktion);
    cmdRita.SetEnabled(false);
    for (int i = 1; i <= 6; ++i) {
        txt(i).SetEnabled(false);
        txt(i).SetVisible(false);
        lbl(i).SetCaption(QString());
    }
    fraEkvFunk.SetCaption(funktion ? QStringLiteral("Vilken graf önskar du? ")
                                   : QStringLiteral("Vilken ekvation önskar du?"));
    for (int n = 1; n <= 8; ++n) {
        const bool med = funktion || n <= 4;
        optEF(n).SetCaption(!med ? QString() : S(funktion ? kFunktioner[n - 1].alternativ
                                                           : kEkvationer[n - 1].alternativ));
        optEF(n).SetEnabled(med);
        optEF(n).SetVisible(med);
        optEF(n).SetValue(false);
    }
}

void frmKoefficientservice::VäljUppgift(int n) {
    Yta& y = pctYta.Bild();
    TömYtan();
    const Skärmmetrik& m = Metrik();
    y.SetCurrentX(0.1 * m.FönsterBredd);
    y.SetCurrentY(0.75 * m.FönsterHöjd);
    y.SetFontName(kArial);
    y.SetFontSize(static_cast<double>(Fontstorlek(30) * m.FontFaktor));
    y.SetForeColor(kBlå);
    const bool funktion = optFunktion.Value();
    if (!funktion && !optEkvation.Value()) return;
    if (!funktion && n > 4) return;
    const Uppgiftstext& u = funktion ? kFunktioner[n - 1] : kEkvationer[n - 1];
    for (int i = 1; i <= 6; ++i) {
        const QString etikett = S(u.etiketter[i - 1]);
        txt(i).SetEnabled(!etikett.isEmpty());
        txt(i).SetVisible(!etikett.isEmpty());
        lbl(i).SetCaption(etikett);
    }
    y.Print(S(u.uppmaning));
    cmdVisa.SetEnabled(true);
}

void frmKoefficientservice::LämnaRuta(int i) {
    LäsRuta(i);
    if (!optFunktion.Value() || !optEF(6).Value()) return;
    // y2 is y1 in this task: the y2 box shows y1 as typed.
    if (i == 2) txt(4).SetText(txt(2).Text());
    if (i == 4) {
        txt(4).SetText(txt(2).Text());
        Dialog().Pip();
    }
}

void frmKoefficientservice::LäsRuta(int i) {
    const QString text = txt(i).Text();
    Värde[i - 1] = Läs(text);
    ExaktVärde[i - 1] = ExaktTal(text).value_or(Exakt(0));
}

void frmKoefficientservice::Vägra() {
    Dialog().Meddelande(kLikaXMeddelande, Knappar::OK);
    Yta& y = pctYta.Bild();
    const Färg färg = y.ForeColor();
    TömYtan();
    // In the result area, where a result would stand, in its own type.
    const Skärmmetrik& m = Metrik();
    SkrivRaderna(y, {{kArial, 30, false, 0.1 * m.FönsterBredd, 0.68 * m.FönsterHöjd,
                      std::numeric_limits<double>::infinity(), Texttermer(kDivisionMedNoll, färg), QString()}});
}

void frmKoefficientservice::cmdVisa_Click() {
    // The box being edited counts as left.
    if (m_aktivRuta != 0) LämnaRuta(m_aktivRuta);
    const int n = ValdUppgift();
    if (n == 0) return;
    if (!optFunktion.Value() && !(optEkvation.Value() && n <= 4)) return;
    // Every box the task uses must hold a number: an empty or unreadable box
    // is refused with the task's own request, and nothing is drawn.
    const Uppgiftstext& u = optFunktion.Value() ? kFunktioner[n - 1] : kEkvationer[n - 1];
    for (int i = 1; i <= 6; ++i)
        if (txt(i).Enabled() && txt(i).Text().trimmed().isEmpty()) {
            Dialog().Meddelande(S(u.uppmaning), Knappar::OK, kKanInteFortsätta);
            return;
        }
    // A box that holds something else than a number is named with it.
    for (int i = 1; i <= 6; ++i)
        if (txt(i).Enabled() && std::isnan(Läs(txt(i).Text()))) {
            Dialog().Meddelande(InteEttTalText(lbl(i).Caption().remove(QLatin1Char(':')), txt(i).Text()), Knappar::OK,
                                kKanInteFortsätta);
            return;
        }
    // A number of more digits than the window can show or the computations
    // need is refused by its box (so is every number beyond the double
    // range, which has hundreds of digits).
    for (int i = 1; i <= 6; ++i) {
        if (!txt(i).Enabled()) continue;
        const QString text = txt(i).Text();
        if (std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) <= kFlestSiffror) continue;
        Dialog().Meddelande(FörMångaSiffror(lbl(i).Caption().remove(QLatin1Char(':'))), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    // Every box as it stands now: a box is read as it is left, and read
    // again here so that none counts with a text it no longer holds.
    for (int i = 1; i <= 6; ++i)
        if (txt(i).Enabled()) LäsRuta(i);
    if (optEkvation.Value()) {
        if (n > 4) return;
        const Koefficientsvar s = Ekvationsuppgift(n, ExaktVärde);
        if (!s.ok()) {
            Dialog().Meddelande(Felmeddelande(s.fel), Knappar::OK);
            return;
        }
        for (std::size_t i = 0; i < s.koefficienter.size(); ++i) Koefficient[i] = s.koefficienter[i];
        m_ekvation = s.koefficienter;
        m_rötter.assign(ExaktVärde, ExaktVärde + n + 1);
        pctYta.Cls();
        SkrivEkvation(pctYta.Bild(), m_ekvation, m_rötter);
        m_funktionsrad = Ekvationstext(m_ekvation);
        m_visat = Visat::Ekvation;
        return;
    }
    if (!optFunktion.Value()) return;
    const Koefficientsvar s = Funktionsuppgift(n, ExaktVärde);
    if (!s.ok()) {
        if (s.fel == Koefficientfel::LikaX) Vägra();
        else Dialog().Meddelande(Felmeddelande(s.fel), Knappar::OK);
        return;
    }
    for (std::size_t i = 0; i < s.koefficienter.size(); ++i) Koefficient[i] = s.koefficienter[i];
    Funktionsresultat = s.koefficienter;
    Kurvtyp = s.kurvtyp;
    HarResultat = true;
    cmdRita.SetEnabled(true);
    FemKoefficienter(s, m_k);
    m_beskrivning = s.beskrivning;
    pctYta.Cls();
    m_funktionsstorlek = SkrivFunktionOchText(pctYta.Bild(), m_k, m_beskrivning);
    m_funktionsrad = Funktionstext(m_k);
    m_visat = Visat::Funktion;
}

void frmKoefficientservice::SkrivResultatet(Yta& yta) {
    if (m_visat == Visat::Funktion) SkrivFunktionOchText(yta, m_k, m_beskrivning);
    if (m_visat == Visat::Ekvation) SkrivEkvation(yta, m_ekvation, m_rötter);
}

void frmKoefficientservice::cmdRita_Click() {
    if (!HarResultat) return;
    const Överlämning ö = Graföverlämning(Funktionsresultat);
    // y = 0 has no curve of its own to draw: the graph tool's picture would
    // hold nothing, not even the axes.
    if (ö.kurvtyp == 0) {
        Dialog().Meddelande(kNollfunktionen, Knappar::OK);
        return;
    }
    // The result as curve 1 of the graph tool; coefficients the type does
    // not have go over as 0. This window stays loaded beneath it.
    const double* k = ö.koefficienter;
    frmVäljKurva& graf = Fönster<frmVäljKurva>();
    graf.StartaMedVärdenFrånKoefficientService(ö.kurvtyp, k[0], k[1], k[2], k[3], k[4]);
    Kör().BackaVäg = QStringLiteral("ks");
    graf.SkrivFunktionenMedKoefficienterPåSkärmen(ö.kurvtyp);
}

double frmKoefficientservice::SkrivFunktionOchText(Yta& y, const double (&k)[5], const QString& beskrivning) {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    const double grund = 20.0 * static_cast<double>(m.Skalfaktor);
    // The function's size is fitted by its one-line text to 0.7 of the
    // screen; the description stands at the full size where it has room.
    std::vector<Resultatrad> rader{{kArial, grund, false, 0.1 * W, 0.68 * H,
                                    0.7 * static_cast<double>(m.SkärmBreddNetto), Funktionstermer(k, kBlå, kSvart),
                                    Funktionstext(k)}};
    if (!beskrivning.isEmpty())
        rader.push_back({kArial, grund, false, 0.1 * W, 0.75 * H, std::numeric_limits<double>::infinity(),
                         Texttermer(beskrivning, kBlå), QString()});
    const double storlek = SkrivRaderna(y, rader);
    y.SetForeColor(kBlå);
    return storlek;
}

void frmKoefficientservice::SkrivEkvation(Yta& y, const std::vector<double>& koef, const std::vector<Tal>& rötter) {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    MedUt ut(y);
    const double radlängd = static_cast<double>(CLng(0.8 * SkärmBredd()));
    const auto Storlek = [&](double n) { return static_cast<double>(Fontstorlek(n) * m.FontFaktor); };
    const std::vector<Resultatrad> rader{
        {QStringLiteral("arial"), Storlek(35), true, 0.2 * W, 0.68 * H, radlängd, Formeltermer(Ekvationstext(koef)),
         QString()},
        {QStringLiteral("arial"), Storlek(32), true, 0.2 * W, 0.75 * H, radlängd, Texttermer(Rottext(rötter), kSvart),
         QString()}};
    SkrivRaderna(y, rader);
}

double frmKoefficientservice::SkrivRaderna(Yta& y, const std::vector<Resultatrad>& rader) {
    const double H = Metrik().FönsterHöjd;
    // Below the task frame (0.65 H) and above the boxes (0.82 H), a
    // hundredth of the window's height clear of each.
    Resultatyta yta;
    yta.minstaTopp = 0.66 * H;
    yta.nedersta = 0.81 * H;
    yta.högerkant = [this](double x, double topp, double botten) { return Högerkant(x, topp, botten); };
    const std::vector<Radsättning> s = SättRaderna(y, rader, yta);
    QStringList hörbart;
    for (std::size_t i = 0; i < rader.size(); ++i) {
        RitaRaden(y, rader[i], s[i]);
        if (const QString h = Hörbart(rader[i].termer); !h.isEmpty()) hörbart << h;
    }
    // A reader hears what the window's own surface shows in the result
    // area, and reaches it with Tab where it stands.
    if (Laddat() && &y == &pctYta.Bild()) {
        const QString namn = hörbart.join(QStringLiteral(", "));
        pctResultat.SättTillgängligtNamn(namn);
        const double W = Metrik().FönsterBredd;
        double vänster = W, topp = s.front().topp, botten = topp;
        for (std::size_t i = 0; i < rader.size(); ++i) {
            vänster = std::min(vänster, rader[i].x);
            topp = std::min(topp, s[i].topp);
            botten = std::max(botten, s[i].topp + s[i].Höjd());
        }
        // A little room round the rows for the focus frame.
        const double kant = 0.005 * W;
        vänster -= kant;
        topp -= kant;
        botten += kant;
        const double höger = Högerkant(vänster, topp, botten) - kant;
        pctResultat.Move(vänster, topp, std::max(kant, höger - vänster), botten - topp);
        pctResultat.SetVisible(!namn.isEmpty());
    }
    return s.front().storlek;
}

double frmKoefficientservice::Högerkant(double x, double topp, double botten) {
    double kant = Metrik().FönsterBredd;
    for (Kontroll* k : Kontroller()) {
        if (k == &pctYta || k == &pctResultat || k->Behållare() || !k->Visible()) continue;
        if (k->Top() < botten && k->Top() + k->Height() > topp && k->Left() > x) kant = std::min(kant, k->Left());
    }
    return kant;
}

void frmKoefficientservice::TömYtan() {
    pctYta.Cls();
    m_visat = Visat::Inget;
    pctResultat.SättTillgängligtNamn(QString());
    pctResultat.SetVisible(false);
}

}  // namespace zok
