#include "typeset/sidskrivare.h"

#include "core/dispatcher.h"
#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "platform/dialoger.h"
#include "typeset/grans.h"
#include "typeset/radbrytning.h"
#include "typeset/skrivord.h"

#include <QStringList>

#include <algorithm>

namespace zok {

Figurritare::~Figurritare() = default;

namespace {

Sidläge g_sidor;
Figurritare* g_figurritare = nullptr;

// The standard drawer: the exercise's own generator through the dispatcher.
class Dispatcherfigurer final : public Figurritare {
public:
    void RitaFigur(Byte Moment, Byte Nummer, Byte Plats, const QString& Figur, const QString& ParameterF,
                   const QString& ParameterS, float Bredd) override {
        KörUppgift(Moment, Nummer, Plats, false, Figur, ParameterF, ParameterS, Bredd);
    }
};

Figurritare& Figurer() {
    static Dispatcherfigurer dispatcher;
    return g_figurritare ? *g_figurritare : dispatcher;
}

const QString& Notis() {
    static const QString s = QStringLiteral("Skapat med ZOK");
    return s;
}
const QString& Rubrikfont() {
    static const QString s = QStringLiteral("comic sans ms");
    return s;
}
const QString& H() {
    static const QString s = QStringLiteral("H");
    return s;
}
const QString& U() {
    static const QString s = QStringLiteral("U");
    return s;
}

const QString& MinskaText() {
    static const QString s = QStringLiteral("Minska, om det behövs, teckenstorleken och/eller antal kolumner ");
    return s;
}

// Font, weight, colours, line and fill styles, transparency and position of
// a surface, put back as they were when the object goes.
class SparatYtläge {
public:
    explicit SparatYtläge(Yta& yta)
        : m_yta(yta), m_läge(yta.Läge()), m_x(yta.CurrentX()), m_y(yta.CurrentY()) {}
    ~SparatYtläge() {
        m_yta.SetForeColor(m_läge.förgrund);
        m_yta.SetBackColor(m_läge.bakgrund);
        m_yta.SetFillColor(m_läge.fyllfärg);
        m_yta.SetDrawWidth(m_läge.linjebredd);
        m_yta.SetDrawStyle(m_läge.linjestil);
        m_yta.SetFillStyle(m_läge.fyllning);
        m_yta.SetFontTransparent(m_läge.genomskinligText);
        m_yta.SetFontName(m_läge.typsnitt);
        m_yta.SetFontSize(static_cast<double>(m_läge.storlek));
        m_yta.SetFontBold(m_läge.fet);
        m_yta.SetCurrentX(static_cast<double>(m_x));
        m_yta.SetCurrentY(static_cast<double>(m_y));
    }
    SparatYtläge(const SparatYtläge&) = delete;
    SparatYtläge& operator=(const SparatYtläge&) = delete;

private:
    Yta& m_yta;
    Ritläge m_läge;
    float m_x, m_y;
};

// The layout flags of the page, put back after a figure: the dispatcher
// copies the layout window's options into them on every call.
class SparadeLayoutflaggor {
public:
    SparadeLayoutflaggor()
        : m_kolumnLäge(Layout().KolumnLäge), m_provblad(Layout().Provblad), m_rutig(Layout().Rutig),
          m_randig(Layout().Randig), m_omönstrat(Layout().Omönstrat) {}
    ~SparadeLayoutflaggor() {
        Layoutinställningar& l = Layout();
        l.KolumnLäge = m_kolumnLäge;
        l.Provblad = m_provblad;
        l.Rutig = m_rutig;
        l.Randig = m_randig;
        l.Omönstrat = m_omönstrat;
    }
    SparadeLayoutflaggor(const SparadeLayoutflaggor&) = delete;
    SparadeLayoutflaggor& operator=(const SparadeLayoutflaggor&) = delete;

private:
    bool m_kolumnLäge, m_provblad, m_rutig, m_randig, m_omönstrat;
};

// Lowers the font size one point at a time while the text is wider than
// the limit, stopping at the first size below 8.
void KrympTillBredd(Yta& ut, const QString& text, double gräns) {
    while (ut.TextWidth(text) > gräns) {
        ut.SetFontSize(static_cast<double>(ut.FontSize()) - 1.0);
        if (ut.FontSize() < 8.0f) break;
    }
}

// One question or answer page.
class Sida {
public:
    Sida(long sidnummer, double skala, bool påSkrivare);
    void Skriv();

private:
    Layoutinställningar& L() const { return Layout(); }
    bool Prov() const { return L().Provblad; }
    bool FrågeProv() const { return m_fråga && L().Provblad; }
    bool SvarsProv() const { return !m_fråga && L().Provblad; }
    double Skalad(double v) const { return v * m_skala; }
    double HöjdH() const { return m_ut.TextHeight(H()); }

    void Ram();
    void Kolumner();
    void Provrutor();
    void Rubriker();
    void Klasshöjder();
    void Bryt(const QString& text);
    enum class Utfall { Placerad, SidanFull, Avbruten };
    Utfall Uppgift(int i, int första);
    void Etikett(int i);
    void Figur(int i);
    void Textstart(int i);
    void Rader();
    double Radstart() const;
    void Radläge();
    void Sidslut();
    void Figurfel();
    void RensaTextblock();

    Yta& m_ut;
    Sidläge& m_sidor;
    Byte m_sida;
    Enkel m_skalaEnkel;
    double m_skala;
    bool m_påSkrivare;
    bool m_fråga;
    int m_n;

    Heltal m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0, m_w = 0, m_h = 0;
    Heltal m_kolumnbredd = 0;
    Heltal m_textkolumn = 0;
    float m_radavstånd = 0;                 // the question test sheet's row pitch, 0 elsewhere
    Fält<double, 0, 55> m_rutY;             // the question test sheet's row lines
    int m_kolumn = 1;
    Fält<Heltal, 0, 4> m_klass;
    Långt m_radlängd = 0;
    Heltal m_behövd = 0;

    // Of the exercise being placed
    bool m_harFigur = false;
    Heltal m_figurTopp = 0;
    Heltal m_figurBotten = 0;
    bool m_figurRitad = false;
    QString m_brutenText;
    QString m_brutenFont;
    float m_brutenStorlek = 0;
    bool m_brutenFet = false;
    Långt m_brutenLängd = 0;

    // One row per figure of the page that could not be drawn.
    QStringList m_figurfel;
};

Sida::Sida(long sidnummer, double skala, bool påSkrivare)
    : m_ut(Ut()), m_sidor(g_sidor), m_skalaEnkel(CSng(skala)), m_skala(static_cast<double>(m_skalaEnkel)),
      m_påSkrivare(påSkrivare) {
    if (sidnummer < 1 || sidnummer > HögstaSida)
        throw OgiltigtArgument(QStringLiteral("Sidnumret ska vara 1 till 100"));
    m_sida = static_cast<Byte>(sidnummer);
    Utläge& u = Utdata();
    if (u.Blankett == QLatin1String("F")) u.Blankett = QStringLiteral("f");
    if (u.Blankett == QLatin1String("S")) u.Blankett = QStringLiteral("s");
    m_fråga = u.Blankett != QLatin1String("s");
    m_n = m_fråga ? L().AntalKolumnerFrågor : L().AntalKolumnerSvar;
    if (m_n < 1 || m_n > 9) throw IndexFel(QStringLiteral("Antalet kolumner ska vara 1 till 9"));
}

void Sida::Skriv() {
    Radtabell& rader = Radbrytning();
    rader.UttryckFörBrett = false;
    m_sidor.FörMångaRader = false;
    m_sidor.NästaSidaAktiv = false;
    Utdata().UtPåSkrivare = m_påSkrivare;
    Plats(0).Skrivrader = 0;

    if (!m_påSkrivare) m_ut.Cls();
    m_ut.SetDrawWidth(1);
    // Every page starts from the same surface, whichever page was drawn
    // before it: a question test sheet leaves the text opaque after an
    // exercise with a figure, and the teacher's-space caption printed
    // opaque would cover the row above it.
    m_ut.SetFontTransparent(true);
    m_x1 = CInt(Skalad(1200));
    m_x2 = CInt(Skalad(10200));
    m_y1 = CInt(Skalad(2200));
    m_y2 = CInt(Skalad(15200));
    m_w = Minus16(m_x2, m_x1);
    m_h = Minus16(m_y2, m_y1);

    Ram();
    Kolumner();
    Provrutor();
    Rubriker();

    m_ut.SetFontName(L().Typsnitt);
    m_ut.SetFontSize(Skalad(L().TypstorlekFrågor));
    m_ut.SetCurrentX(Skalad(m_sidor.Indrag + 1200));
    m_ut.SetCurrentY(Skalad(2200));

    m_sidor.FörstaUppgiftPåSida[1] = 1;
    m_kolumn = 1;
    const int första = m_sidor.FörstaUppgiftPåSida[m_sida];
    const int sista = Valda().AntalValda;
    for (int i = första; i <= sista; ++i) {
        const Utfall u = Uppgift(i, första);
        if (u == Utfall::Avbruten) {
            Figurfel();
            return;
        }
        if (u == Utfall::SidanFull) break;
    }
    Figurfel();
    Sidslut();
}

void Sida::Ram() {
    const bool ram = !Prov() && !L().EnITaget && !L().OHBild;
    if (!ram && !Prov()) return;
    m_ut.Line(m_x1, m_y1, m_x2, m_y1);
    m_ut.Line(m_x1, m_y2, m_x2, m_y2);
    m_ut.Line(m_x1, m_y1, m_x1, m_y2);
    // A question test sheet has no right edge: the squares or lines end there.
    if (!FrågeProv()) m_ut.Line(m_x2, m_y1, m_x2, m_y2);
}

void Sida::Kolumner() {
    Fält<Heltal, 0, 10>& kx = m_sidor.KolumnX;
    kx[1] = CInt(Skalad(1200));
    m_kolumnbredd = m_w;
    if (m_n > 1 || Prov()) {
        m_kolumnbredd = CInt(Skalad(Textbredd) / m_n);
        const bool linjer = !L().OHBild && (!Prov() || !m_fråga);
        for (int k = 1; k <= m_n; ++k) {
            kx[k] = CInt(Skalad(1200) + Gånger16(k - 1, m_kolumnbredd));
            if (linjer) {
                const double x = Skalad(1200) + static_cast<double>(k) * m_kolumnbredd;
                m_ut.Line(x, Skalad(2200), x, Skalad(15200));
            }
        }
        kx[m_n + 1] = CInt(Skalad(10200));
    }
    m_textkolumn = CInt(m_w / 3.0);
    if (Prov()) m_kolumnbredd = m_textkolumn;
}

void Sida::Provrutor() {
    if (!FrågeProv()) return;
    m_radavstånd = static_cast<float>(m_h) / 55.0f;
    const float rutbredd = 2.0f * static_cast<float>(m_w) / 3.0f / 36.0f;
    const double vänster = m_w / 3.0 + m_x1;
    for (int k = 0; k <= 55; ++k)
        m_rutY[k] = static_cast<double>(static_cast<float>(k) * m_radavstånd) + Skalad(2200);
    if (L().Rutig) {
        for (int j = 0; j <= 36; ++j) {
            const double x = static_cast<double>(static_cast<float>(j) * rutbredd) + vänster;
            m_ut.Line(x, Skalad(2200), x, Skalad(15200));
        }
    }
    if (L().Rutig || L().Randig) {
        for (int k = 1; k <= 55; ++k)
            m_ut.Line(m_x1 + m_textkolumn, m_rutY[k], m_x2, m_rutY[k]);
    }
    if (L().Omönstrat) {
        m_ut.SetDrawWidth(4);
        m_ut.Line(m_x2, Skalad(2200), m_x2, Skalad(15200));
    }
    m_ut.SetDrawWidth(1);
}

void Sida::Rubriker() {
    const double mitt = Skalad(5700);
    m_ut.SetFontName(Rubrikfont());
    if (!L().OHBild) {
        m_ut.SetFontSize(Skalad(9));
        m_ut.SetCurrentX(mitt - m_ut.TextWidth(Notis()) / 2);
        m_ut.SetCurrentY(Skalad(500) - m_skala * HöjdH());
        m_ut.Print(Notis());
    }

    // The prefix belongs to this page only; Huvudrubrik itself is not changed.
    const QString& huvud = L().Huvudrubrik;
    const QString rubrik = (!m_fråga && !huvud.isEmpty()) ? QStringLiteral("Facit - ") + huvud : huvud;
    m_ut.SetFontSize(Skalad(20));
    KrympTillBredd(m_ut, rubrik, Skalad(Textbredd));
    m_ut.SetCurrentX(mitt - m_ut.TextWidth(rubrik) / 2);
    m_ut.SetCurrentY(Skalad(L().Underrubrik.isEmpty() ? 1400 : 1200) - m_skala * HöjdH());
    if (L().KolumnLäge || Prov()) m_ut.Print(rubrik);

    const QString& under = L().Underrubrik;
    m_ut.SetFontSize(Skalad(14));
    KrympTillBredd(m_ut, under, Skalad(Textbredd));
    m_ut.SetCurrentX(mitt - m_ut.TextWidth(under) / 2);
    m_ut.SetCurrentY(Skalad(1800) - m_skala * HöjdH());
    m_ut.SetFontBold(false);
    if (!L().EnITaget) m_ut.Print(under);

    if (FrågeProv()) {
        const float storlek = m_ut.FontSize();
        m_ut.SetFontSize(Skalad(11));
        m_ut.SetCurrentX(m_x2 + Skalad(80));
        m_ut.SetCurrentY(m_y1 - Skalad(370));
        m_ut.Print(QStringLiteral("Lärarens"));
        m_ut.SetCurrentX(m_x2 + Skalad(80));
        m_ut.SetCurrentY(m_y1 - Skalad(200));
        m_ut.Print(QStringLiteral("utrymme"));
        m_ut.SetFontSize(static_cast<double>(storlek));
    }

    if (!L().OHBild) {
        m_ut.SetFontSize(Skalad(9));
        m_ut.SetCurrentX(mitt - m_ut.TextWidth(QStringLiteral("Sid 7")) / 2);
        m_ut.SetCurrentY(Skalad(15800) - m_skala * HöjdH());
        if (!L().EnITaget) m_ut.Print(Txt("Sid ", static_cast<int>(m_sida)));
    }
}

void Sida::Klasshöjder() {
    const double h = HöjdH();
    m_klass[0] = 0;
    m_klass[1] = CInt(0.35 * h);
    m_klass[2] = CInt(0.6125 * h);
    m_klass[3] = CInt(0.875 * h);
    // A vinculum over a fraction with raised parts in its numerator.
    m_klass[4] = CInt(1.1375 * h);
}

// Breaks the text into the row table in the surface's current font, unless
// the table already holds this very break (same text, font, size, weight
// and width, and no figure has run since).
void Sida::Bryt(const QString& text) {
    const bool samma = !m_figurRitad && text.isSharedWith(m_brutenText) && m_ut.FontName() == m_brutenFont &&
                       m_ut.FontSize() == m_brutenStorlek && m_ut.FontBold() == m_brutenFet &&
                       m_radlängd == m_brutenLängd;
    if (samma) return;
    DelaText(text, m_radlängd);
    m_brutenText = text;
    m_brutenFont = m_ut.FontName();
    m_brutenStorlek = m_ut.FontSize();
    m_brutenFet = m_ut.FontBold();
    m_brutenLängd = m_radlängd;
    m_figurRitad = false;
}

Sida::Utfall Sida::Uppgift(int i, int första) {
    Layoutinställningar& l = L();
    Radtabell& rader = Radbrytning();
    Uppgiftsplats& plats = Plats(i);
    LäsInSummagränser(plats.Summor);

    // The answer-sheet choice: "answers only" gives way to "a solution only
    // for the first".
    if (m_påSkrivare && l.FacitLösningFörsta) l.FacitEndastSvar = false;

    // An answer sheet of more columns than one is laid out in columns, also
    // in a test-sheet layout, and the flags stay so.
    if (!m_fråga && m_n > 1 && l.Provblad) {
        l.Provblad = false;
        l.KolumnLäge = true;
    }

    if (i != första && i > 1) m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + 0.7 * HöjdH());

    // Measuring
    m_ut.SetFontSize(Skalad(m_fråga ? l.TypstorlekFrågor : l.TypstorlekSvar));
    m_radlängd = CLng(m_kolumnbredd - 2.0 * m_sidor.Indrag * m_skala);
    const QString& text = m_fråga ? plats.Uppgiftstext : Facittext(i);
    Bryt(text);
    Klasshöjder();
    KollaMerPlatsRadHöjd();

    // Text height
    m_ut.SetFontBold(true);
    Heltal texthöjd = CInt(1.1 * m_ut.TextHeight(U()));
    m_ut.SetFontBold(false);
    const Heltal radhöjd = CInt(HöjdH());
    for (int r = 1; r <= 26; ++r) {
        if (rader.Rader(r, 1).isEmpty()) continue;
        texthöjd = Plus16(texthöjd, radhöjd);
        texthöjd = Plus16(texthöjd, m_klass[rader.RadExtraÖver[r]]);
        texthöjd = Plus16(texthöjd, m_klass[rader.RadExtraUnder[r]]);
    }
    const Heltal figursida = CInt(m_kolumnbredd - 2.0 * m_sidor.Indrag * m_skala);
    const Heltal störst = std::max(figursida, texthöjd);
    const Heltal kombinerad = CInt(m_kolumnbredd - 2.0 * m_sidor.Indrag * m_skala + texthöjd);

    m_harFigur = m_fråga ? plats.HarFigur : plats.HarSvarsfigur;
    if (l.Provblad)
        m_behövd = m_harFigur ? (m_fråga ? störst : kombinerad) : texthöjd;
    else if (l.KolumnLäge)
        m_behövd = m_harFigur ? kombinerad : texthöjd;
    // One at a time and the picture keep the height of the exercise before.
    m_behövd = Plus16(m_behövd, radhöjd);
    if (FrågeProv()) m_behövd = Plus16(m_behövd, CInt(plats.Skrivrader * m_radavstånd));

    // Fit test
    const double förraRader = Plats(i - 1).Skrivrader * static_cast<double>(m_radavstånd);
    const double y = static_cast<double>(m_ut.CurrentY());
    const double rum = l.EnITaget ? Skalad(20000) - y : (Skalad(15200) - y) - förraRader;
    if (m_behövd > rum) {
        ++m_kolumn;
        if (m_kolumn > m_n || l.Provblad || l.EnITaget) {
            if (i == första) {
                // Not even an empty page holds it: it is placed here all the
                // same (running past the frame), or every later page would
                // start with it and stay empty.
                --m_kolumn;
            } else {
                if (m_sida < HögstaSida) {
                    m_sidor.FörstaUppgiftPåSida[m_sida + 1] = static_cast<Byte>(i);
                    m_sidor.NästaSidaAktiv = true;
                }
                return Utfall::SidanFull;
            }
        } else {
            m_ut.SetCurrentY(Skalad(2200));
        }
    }

    const Fält<Heltal, 0, 10>& kx = m_sidor.KolumnX;
    // Separator of the columns layout
    if (!l.OHBild && !l.EnITaget && !l.Provblad && m_ut.CurrentY() != static_cast<float>(Skalad(2200))) {
        m_ut.SetDrawWidth(1);
        if (l.Tilläggsrader > 0)
            m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + l.Tilläggsrader * HöjdH());
        const double ly = m_ut.CurrentY();
        if (m_n == 1)
            m_ut.Line(m_x1, ly, m_x2, ly);
        else
            m_ut.Line(kx[m_kolumn], ly, kx[m_kolumn + 1], ly);
    }
    // Separators of the test sheets
    if (SvarsProv()) {
        m_ut.SetDrawWidth(1);
        const double ly = m_ut.CurrentY();
        m_ut.Line(kx[m_kolumn], ly, kx[m_kolumn + 1], ly);
    } else if (FrågeProv()) {
        const float x0 = m_ut.CurrentX(), y0 = m_ut.CurrentY();
        int j = 1;
        while (CInt(m_rutY[j]) <= y0) ++j;
        double ly = m_rutY[j];
        const Byte förra = Plats(i - 1).Skrivrader;
        if (förra > 0) ly += CInt(förra * m_radavstånd);
        const bool streck = y0 > m_rutY[2];
        if (streck) {
            m_ut.SetDrawWidth(3);
            m_ut.Line(m_x1, ly, m_x2 + Skalad(1000), ly);
        }
        m_ut.SetCurrentX(static_cast<double>(x0));
        // The exercise starts under its separator, which lies on the ruled
        // line below the exercise before (and its writing rows): a label at
        // the current position would be struck through.
        m_ut.SetCurrentY((streck || förra > 0) && i != första ? ly : static_cast<double>(y0));
    }

    Etikett(i);
    m_figurTopp = 0;
    m_figurBotten = 0;
    if (l.EnITaget) m_ut.SetCurrentY(Skalad(500));
    if (m_harFigur) Figur(i);

    Textstart(i);
    Rader();

    // End of the exercise
    const Heltal slutY = CInt(m_ut.CurrentY());
    if (!rader.Rader(26, 1).isEmpty()) m_sidor.FörMångaRader = true;
    if (i == Valda().AntalValda) {
        m_sidor.AllaUppgifterSkrivna = true;
        if (m_fråga && m_sida > 1 && m_sidor.EnSidaKrav) {
            Dialog().Pip();
            Dialog().Meddelande(
                QStringLiteral("Backa, om du vill, och ändra till mindre typstorlek och / eller fler kolumner "),
                Knappar::OK, QStringLiteral("Alla uppgifterna fick inte plats på samma sida ! "));
            m_sidor.FickIntePlats = true;
            return Utfall::Avbruten;
        }
    }
    m_sidor.NästaSidaAktiv = false;
    if (l.EnITaget) {
        m_ut.SetCurrentX(15000);
        m_ut.SetCurrentY(25000);
    }
    if (FrågeProv() && m_harFigur && slutY < m_figurBotten) m_ut.SetCurrentY(m_figurBotten);
    return Utfall::Placerad;
}

void Sida::Etikett(int i) {
    const Layoutinställningar& l = L();
    const Körflaggor& f = Flaggor();
    const double x = m_sidor.KolumnX[m_kolumn] + m_sidor.Indrag * m_skala;
    m_ut.SetCurrentX(x);
    m_ut.SetFontName(l.Typsnitt);
    if (l.EnITaget) {
        m_ut.SetFontBold(false);
        m_ut.SetCurrentX(200);
        m_ut.SetCurrentY(200);
        m_ut.Print(Txt("  ", i));
        m_ut.SetCurrentY(2500);
        m_ut.SetCurrentX(x);
        return;
    }
    m_ut.SetFontBold(true);
    m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + 0.5 * m_ut.TextHeight(U()));
    if (!l.OHBild && !f.KortBeskrivning && !f.DetaljeradBeskrivning) {
        if (l.FrånDiamant)
            m_ut.Print(Txt(" ", i, " "));
        else if (m_sidor.AktuelltMoment != 44)
            m_ut.Print(Txt("Uppgift nr ", i));
    }
    m_ut.SetFontBold(false);
    // Back to the column also after a bare number, or the figure would start
    // at the paper's left edge.
    m_ut.SetCurrentX(x);
}

void Sida::Figur(int i) {
    const Layoutinställningar& l = L();
    const Sidläge& s = m_sidor;
    const Uppgiftsplats& plats = Plats(i);
    float bredd = static_cast<float>(m_kolumnbredd * (l.EnITaget ? 0.8 : 1.0) - 2.0 * s.Indrag);
    if (l.OHBild) {
        m_ut.SetCurrentX(Gånger16(Minus16(s.BildMmHöger, 3), 57));
        m_ut.SetCurrentY(Gånger16(Minus16(s.BildMmNedåt, 3), 57));
        bredd = static_cast<float>(Gånger16(s.BildStorlekMm, 57));
    } else {
        m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + 0.3 * HöjdH());
        if (m_fråga) m_figurTopp = CInt(m_ut.CurrentY());
    }
    // A figure that fails costs its own exercise's figure, not the sheet:
    // the square stays empty, the text follows under it as usual and the
    // teacher is told at the end of the page.
    try {
        SparadeLayoutflaggor flaggor;
        SparatYtläge yta(m_ut);
        if (m_fråga)
            Figurer().RitaFigur(plats.Uppgiftsmoment, plats.Uppgiftsnummer, static_cast<Byte>(i),
                                QStringLiteral("f"), plats.FigurParameter, QString(), bredd);
        else
            Figurer().RitaFigur(plats.Uppgiftsmoment, plats.Uppgiftsnummer, static_cast<Byte>(i),
                                QStringLiteral("s"), QString(), plats.FigurParameterSvar, bredd);
    } catch (const ZokFel& e) {
        m_figurfel << Txt("Uppgift nr ", i, ": ", e.Text());
    } catch (const std::exception& e) {
        m_figurfel << Txt("Uppgift nr ", i, ": ", QString::fromUtf8(e.what()));
    }
    m_figurRitad = true;
    const Heltal sida = Minus16(m_kolumnbredd, Gånger16(2, s.Indrag));
    m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + sida);
    m_figurBotten = CInt(m_ut.CurrentY());
}

void Sida::Textstart(int i) {
    const Layoutinställningar& l = L();
    const Uppgiftsplats& plats = Plats(i);
    m_ut.SetFontName(l.Typsnitt);
    if (l.EnITaget) {
        // One exercise at a time: large type, by the slot's display size
        // code (tens digit for the question, units digit for the answer).
        const int tiotal = plats.SkärmFaktor / 10;
        const int ental = plats.SkärmFaktor % 10;
        const int siffra = m_fråga ? tiotal : ental;
        const double faktor = (siffra == 0 || siffra == 1) ? 1.0 : siffra / 10.0;
        m_kolumnbredd = CInt(Skalad(Textbredd));
        m_ut.SetFontSize((m_harFigur ? 27 : 35) * m_skala * faktor);
        m_radlängd = CLng(m_kolumnbredd - 2.0 * m_sidor.Indrag * m_skala);
        Bryt(m_fråga ? plats.Uppgiftstext : Facittext(i));
        KollaMerPlatsRadHöjd();
        Klasshöjder();
        m_ut.SetCurrentY(Skalad(m_harFigur ? 7500 : 2500));
    } else if (m_fråga) {
        m_ut.SetFontSize(Skalad(l.TypstorlekFrågor));
        Bryt(plats.Uppgiftstext);
    } else {
        m_ut.SetFontSize(Skalad(l.TypstorlekSvar));
        Bryt(Facittext(i));
        KollaMerPlatsRadHöjd();
        Klasshöjder();
        if (SvarsProv() && m_harFigur) m_ut.SetCurrentY(m_figurBotten);
    }
    Radläge();
}

double Sida::Radstart() const {
    // Beside a figure the rows keep from the figure's square the room the
    // other rows keep from their column's edge.
    // (The square starts Indrag x scale into the column and is the column
    // less 2 x Indrag wide.)
    if (FrågeProv() && m_harFigur)
        return m_x1 + m_sidor.Indrag * m_skala + (m_textkolumn - 2.0 * m_sidor.Indrag) + m_sidor.Indrag * m_skala;
    return m_sidor.KolumnX[m_kolumn] + m_sidor.Indrag * m_skala;
}

void Sida::Radläge() {
    m_ut.SetCurrentX(Radstart());
    // Beside a figure the text covers the squares it stands on.
    if (FrågeProv()) m_ut.SetFontTransparent(!m_harFigur);
}

// Beside a figure the text of a question test sheet stands on the squares:
// the block its rows take, with a margin, is cleared first, so that no rule
// of the grid runs into a row or between its words.
void Sida::RensaTextblock() {
    const Radtabell& rader = Radbrytning();
    const double radhöjd = HöjdH();
    double höjd = 0;
    for (int r = 1; r <= Radtabell::KlassadeRader + 1; ++r) {
        if (rader.Rader(r, 1).isEmpty()) continue;
        höjd += radhöjd + m_klass[rader.RadExtraUnder[r]];
        if (r > 1) höjd += m_klass[rader.RadExtraÖver[r]];
    }
    if (höjd <= 0) return;
    const float x = m_ut.CurrentX(), y = m_ut.CurrentY();
    // The figure's square ends where the rows begin: the block starts there.
    const double marg = 0.25 * radhöjd;
    const double x0 = Radstart();
    const double y0 = static_cast<double>(m_figurTopp) - marg;
    m_ut.SetDrawWidth(1);
    m_ut.Line(x0, y0, x0 + m_radlängd + marg, y0 + höjd + 2 * marg, QBColor(15), Linjeform::FylldRuta);
    m_ut.SetCurrentX(static_cast<double>(x));
    m_ut.SetCurrentY(static_cast<double>(y));
}

void Sida::Rader() {
    const Radtabell& rader = Radbrytning();
    if (FrågeProv() && m_harFigur) RensaTextblock();
    for (int r = 1; r <= Radtabell::KlassadeRader; ++r) {
        if (r == 1) {
            if (FrågeProv() && m_harFigur)
                m_ut.SetCurrentY(m_figurTopp);
            else
                m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + m_klass[rader.RadExtraÖver[1]]);
        }
        const int antal = rader.AntalOrd(r);
        for (int w = 1; w <= antal; ++w) {
            const QString& ord = rader.Rader(r, w);
            if (!ord.isEmpty())
                SkrivOrd(static_cast<double>(m_ut.CurrentX()), static_cast<double>(m_ut.CurrentY()), ord);
        }
        if (!rader.Rader(r, 1).isEmpty()) {
            m_ut.PrintNyRad();
            m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + m_klass[rader.RadExtraUnder[r]] +
                             m_klass[rader.RadExtraÖver[r + 1]]);
        } else {
            // An empty row (left behind by a unit too wide for it, or by two
            // row breaks) takes no height, but the row after it keeps the
            // room above it that its raised parts need, as the height test
            // counted it.
            m_ut.SetCurrentY(static_cast<double>(m_ut.CurrentY()) + m_klass[rader.RadExtraÖver[r + 1]]);
        }
        Radläge();
    }
}

void Sida::Figurfel() {
    if (m_figurfel.isEmpty()) return;
    Dialog().Pip();
    const QString rad = QStringLiteral("\r\n");
    Dialog().Meddelande(Txt("Figuren till följande uppgifter kunde inte ritas färdigt och kan saknas helt eller delvis på sidan: ", rad,
                            m_figurfel.join(rad)),
                        Knappar::OK, QStringLiteral("En eller flera figurer kunde inte ritas"));
}

void Sida::Sidslut() {
    const Layoutinställningar& l = L();
    if (m_påSkrivare) return;
    if (!l.Provblad && !l.EnITaget && !l.OHBild && Radbrytning().UttryckFörBrett) {
        Dialog().Pip();
        Dialog().Meddelande(MinskaText(), Knappar::OK,
                            QStringLiteral("Något/några uttryck har eventuellt inte fått plats i kolumnen"));
    }
    if (m_sidor.FörMångaRader && !l.OHBild) {
        Dialog().Pip();
        Dialog().Meddelande(MinskaText(), Knappar::OK,
                            QStringLiteral("En eller flera uppgifter har mer text än vad som ryms på 25 rader "));
    }
}

}  // namespace

Figurritare* SättFigurritare(Figurritare* ritare) {
    Figurritare* förra = g_figurritare;
    g_figurritare = ritare;
    return förra;
}

Sidläge& Sidor() { return g_sidor; }
void ÅterställSidor() { g_sidor = Sidläge{}; }

const QString& Facittext(long i) {
    const Uppgiftsplats& plats = Plats(i);
    const Layoutinställningar& l = Layout();
    if (!Utdata().UtPåSkrivare) return plats.Lösningstext;
    if (l.FacitLösningFörsta) {
        if (i > 1) {
            const Uppgiftsplats& förra = Plats(i - 1);
            if (förra.Uppgiftsmoment == plats.Uppgiftsmoment && förra.Uppgiftsnummer == plats.Uppgiftsnummer)
                return plats.Svarstext;
        }
        return plats.Lösningstext;
    }
    if (l.FacitEndastSvar) return plats.Svarstext;
    return plats.Lösningstext;
}

void SkrivEnSida(long SidNummerIn, double SkalaIn, bool PåPrinterIn) {
    Sida sida(SidNummerIn, SkalaIn, PåPrinterIn);
    sida.Skriv();
}

int SkrivAllaSidor(const QString& Blankett, double Skala, bool PåSkrivare) {
    Utdata().Blankett = Blankett;
    Sidläge& s = Sidor();
    int sidor = 0;
    for (int p = 1; p <= HögstaSida; ++p) {
        if (p > 1 && PåSkrivare) Ut().NewPage();
        s.AllaUppgifterSkrivna = false;
        Radbrytning().UttryckFörBrett = false;
        SkrivEnSida(p, Skala, PåSkrivare);
        sidor = p;
        if (s.AllaUppgifterSkrivna || !s.NästaSidaAktiv) break;
    }
    return sidor;
}

}  // namespace zok
