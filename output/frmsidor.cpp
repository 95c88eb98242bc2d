#include "output/frmsidor.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/namn.h"
#include "core/ritverktygsval.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "output/frmdiverse.h"
#include "output/frmfacitalternativ.h"
#include "output/frmlayout.h"
#include "output/frmredigera.h"
#include "output/frmsparahamtatabortval.h"
#include "output/ritverktygsfonster.h"
#include "output/typat.h"
#include "output/urvalskoppling.h"
#include "output/utram.h"
#include "output/utskrift.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/qtyta.h"
#include "typeset/grans.h"
#include "typeset/radbrytning.h"
#include "typeset/sidskrivare.h"

#include <algorithm>

namespace zok {

namespace {

Sidritare& Ritaren() {
    static Sidritare r;
    return r;
}

// Clears UtPåSkrivare on every way out of the print button.
class SkrivarflaggaAv {
public:
    SkrivarflaggaAv() = default;
    ~SkrivarflaggaAv() { Utdata().UtPåSkrivare = false; }
    SkrivarflaggaAv(const SkrivarflaggaAv&) = delete;
    SkrivarflaggaAv& operator=(const SkrivarflaggaAv&) = delete;
};

// Generates every chosen exercise anew into its slot: the same types in the
// same order, new numbers.
void SlumpaOmAllaValda() {
    for (int i = 1; i <= Valda().AntalValda; ++i)
        KörUppgift(Valda().ValtMoment(i), Valda().ValtNummer(i), TillByte(i), false);
}

}  // namespace

void SättSidritare(Sidritare ritare) { Ritaren() = std::move(ritare); }

Färg Visningsfärg(long n) {
    const QString rgb = FärgRGB(static_cast<double>(n));
    auto Grupp = [&rgb](int från) {
        const double v = LäsTal(TeckenNummer(från, rgb) + TeckenNummer(från + 1, rgb) + TeckenNummer(från + 2, rgb));
        return static_cast<int>(std::clamp(v, 0.0, 255.0));
    };
    if (rgb.isEmpty()) return RGB(0, 0, 0);
    return RGB(Grupp(1), Grupp(5), Grupp(9));
}

QString MaxSidorText() {
    return Txt("Antalet sidor har maximerats till ", Layout().MaxAntalSidor, ". ");
}

QString VarianterUtanförText() {
    return Txt("Skriv antalet varianter, från 1 till ", kFlestVarianter, ", i rutan vid knappen ");
}

QString VarianterIFilerText(const QStringList& filer) {
    QString text = Txt("Varianterna skrevs till ", static_cast<Långt>(filer.size()), " filer:", NyRad());
    for (const QString& fil : filer) text += NyRad() + fil;
    return text;
}

frmSidor::frmSidor() : Formulär(QStringLiteral("frmSidor")) {
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.03, 0.465, QStringLiteral("5£6£7£9£10£11£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.03, 0.465, QStringLiteral("A"), true); });
    cmdAvsluta5.VidKlick([] { FrågaOmAvslut(); });
    cmdBacka5.VidKlick([this] { cmdBacka5_Click(); });
    cmdSparaValen.VidKlick([this] { cmdSparaValen_Click(); });
    cmdUpprepaSlumpningen.VidKlick([this] { cmdUpprepaSlumpningen_Click(); });
    cmdFrågorna.VidKlick([this] { cmdFrågorna_Click(); });
    cmdNästaSida.VidKlick([this] { cmdNästaSida_Click(); });
    cmdFöregåendeSida.VidKlick([this] { cmdFöregåendeSida_Click(); });
    cmdRedigera.VidKlick([] { Fönster<frmRedigeraNummer>().Show(); });
    cmdBytPlatsUppgift.VidKlick([this] {
        Fönster<frmDiverse>().VisaFlytta();
        // The preview live again (also after a printout).
        Utdata().UtPåSkrivare = false;
        VisningsYta(false);
        cmdSkrivUt.SetEnabled(true);
    });
    cmdKomplettera.VidKlick([this] { cmdKomplettera_Click(); });
    cmdTaBort.VidKlick([] { Fönster<frmDiverse>().VisaTaBort(); });
    cmdTöm.VidKlick([this] { cmdTöm_Click(); });
    cmdSkrivUt.VidKlick([this] { cmdSkrivUt_Click(); });
}

frmSidor::~frmSidor() = default;

void frmSidor::Form_Load() {
    // 1, 2: the window's size and place, its buttons
    TillämpaRam(*this, QStringLiteral("Skriv ut "));
    const Skärmmetrik& m = Metrik();
    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;
    const QString arial = QStringLiteral("Arial");
    pctSida.Move(0, 0, 0.78 * SkärmBredd(), SkärmHöjd());

    const double steg = static_cast<double>(CLng(0.89 * FH / 14));
    const double höjd = static_cast<double>(CLng(0.054 * FH));
    auto Rad = [&](Knapp& k, int rad, const QString& text) {
        k.Move(0.8 * FB, 0.03 * FH + rad * steg, 0.15 * FB, höjd);
        k.SetCaption(text);
        k.SetFont(arial, m.FontStandard);
    };
    Rad(cmdHjälp, 0, QStringLiteral("Hjälp här"));
    cmdHjälp.SetWidth(0.09 * FB);
    cmdHjälp.SetFont(arial, static_cast<double>(m.FontStandard) * 1.3, true);
    Rad(cmdAllHjälp, 0, QStringLiteral("All hjälp"));
    cmdAllHjälp.SetLeft(0.9 * FB);
    cmdAllHjälp.SetWidth(0.047 * FB);
    cmdAllHjälp.SetFont(arial, static_cast<double>(m.FontStandard) * 1.1);
    Rad(cmdAvsluta5, 1, QStringLiteral("Avsluta programmet"));
    Rad(cmdBacka5, 2, QStringLiteral("Till föregående meny"));
    Rad(cmdSparaValen, 3, QStringLiteral("Spara dina val på fil "));
    Rad(cmdUpprepaSlumpningen, 4, QStringLiteral("Ny liknande slumpning "));
    Rad(cmdFrågorna, 5, QString());
    Rad(cmdNästaSida, 6, QString());
    Rad(cmdFöregåendeSida, 7, QString());
    Rad(cmdRedigera, 8, QStringLiteral("Redigera texten på en uppgift"));
    Rad(cmdBytPlatsUppgift, 9, QStringLiteral("Byt plats på uppgift"));
    Rad(cmdKomplettera, 10, QStringLiteral("Komplettera med fler uppgifter"));
    Rad(cmdTaBort, 11, QStringLiteral("Ta bort uppgift(er)"));
    Rad(cmdTöm, 12, QStringLiteral("Ta bort alla dina gjorda val"));
    Rad(cmdSkrivUt, 13, kSkrivUtText);
    cmdSkrivUt.SetLeft(0.83 * FB);
    cmdSkrivUt.SetWidth(0.12 * FB);
    txtAntalVarianter.Move(0.8 * FB, 0.03 * FH + 13 * steg, 0.03 * FB, höjd);
    txtAntalVarianter.SetFont(arial, static_cast<double>(Fontstorlek(30) * m.FontFaktor));
    txtAntalVarianter.SetText(QStringLiteral("1"));
    // The count belongs to the print button beside it, "(önskat antal varianter)".
    txtAntalVarianter.SättTillgängligtNamn(QStringLiteral("Antal varianter"));

    // 3, 4, 5 and the buttons of the mode
    TaLäget();

    // The display colours chosen earlier in the run hold for a new window too.
    TillämpaVisningsfärger();
}

void frmSidor::Form_Activate() {
    // Whoever shows the window, it shows in the mode asked for now.
    TaLäget();
}

void frmSidor::TaLäget() {
    const Layoutinställningar& l = Layout();
    // The buttons the mode offers. A drill sheet has no exercise codes to
    // save or generate again.
    cmdSparaValen.SetVisible(!(l.OHBild || l.FrånVäljKurva || l.FrånInnehåll || l.FrånDrill()));
    cmdUpprepaSlumpningen.SetVisible(!(l.FrånVäljKurva || l.FrånDrill()));
    cmdNästaSida.SetEnabled(false);
    cmdFöregåendeSida.SetEnabled(false);
    cmdBytPlatsUppgift.SetVisible(!l.OHBild);
    cmdKomplettera.SetVisible(!(l.OHBild || l.FrånInnehåll));
    cmdTaBort.SetEnabled(false);
    cmdTaBort.SetVisible(!l.OHBild);
    cmdSkrivUt.SetEnabled(false);
    // The count of variants stands beside the print button only where a
    // worksheet prints: a picture on paper (the graph tool's, a drawing
    // tool's) is printed once, and the caption says no more.
    const bool enBild = l.OHBild || RitVerktygAktivt().Flaggad();
    txtAntalVarianter.SetVisible(!enBild);
    cmdSkrivUt.SetCaption(enBild ? QStringLiteral("Skriv ut ") : kSkrivUtText);

    // From page 1 of the question sheet.
    Layout().AktuellSida = 1;
    Sidor().FörstaUppgiftPåSida[1] = 1;
    cmdFrågorna.SetEnabled(true);
    cmdFrågorna.SetCaption(l.OHBild ? QStringLiteral("Visa kurvan") : QStringLiteral("Visa facit"));
    VisarFrågor = true;
    cmdNästaSida.SetCaption(l.EnITaget ? QStringLiteral("Visa nästa uppgift") : QStringLiteral("Visa nästa sida"));
    cmdFöregåendeSida.SetCaption(l.EnITaget ? QStringLiteral("Visa föreg. uppgift")
                                            : QStringLiteral("Visa föreg. sida"));
    cmdNästaSida.SetVisible(!l.OHBild);
    cmdFöregåendeSida.SetVisible(!l.OHBild);

    // The layout window's mode (reading it creates that window hidden)
    frmLayout& layout = Fönster<frmLayout>();
    LayoutValVidStart = layout.OptKolumner.Value()    ? 1
                        : layout.OptEnITaget.Value()  ? 2
                        : layout.OptRutig.Value()     ? 3
                        : layout.OptRandig.Value()    ? 4
                        : layout.OptOmönstrat.Value() ? 5
                                                      : 0;

    // A drawing tool's figure offers only printing, back, exit and help.
    if (RitVerktygAktivt().Flaggad()) EndastRitverktyg();
}

void frmSidor::TillämpaVisningsfärger() {
    m_textfärg = Visningsfärg(Layout().TextFärg);
    m_bakfärg = Visningsfärg(Layout().BakgrundsFärg);
    pctSida.SetBackColor(m_bakfärg);
    Yta& y = pctSida.Bild();
    y.SetForeColor(m_textfärg);
    y.SetBackColor(m_bakfärg);
}

void frmSidor::VisningsYta(bool uppflyttad) {
    const double skärmskala = static_cast<double>(Metrik().Skärmskala);
    pctSida.SetLeft(0);
    pctSida.SetWidth(skärmskala >= 1 ? 11400 : 10300);
    pctSida.SetTop(-Uppflyttning(uppflyttad));
    pctSida.SetHeight(16400);
    BildYta& y = pctSida.Bildyta();
    // The picture shows the paper's page smaller: its surface takes the
    // paper's twips, so the page writer lays the page out exactly as it
    // prints (same rows, columns, pages and figures) and only the picture's
    // dots are fewer.
    y.SättSkala(Förhandsskala());
    // Lines as on paper too: the figures' widths in paper dots.
    y.SomPapper(true);
    // A new size is a new surface: the display colours go with it.
    y.SetForeColor(m_textfärg);
    y.SetBackColor(m_bakfärg);
    SättUt(&y);
}

double frmSidor::Uppflyttning(bool uppflyttad) {
    if (!uppflyttad) return 0;
    // The page goes up 2000 twips a screen scale, but never so far that the
    // picture on it leaves the window: at the preview's scale the picture
    // lies higher on a large screen than that step assumes.
    const Sidläge& s = Sidor();
    const double skala = Förhandsskala();
    const double topp = (static_cast<double>(s.BildMmNedåt) - 3) * 57 * skala;
    const double botten = topp + static_cast<double>(s.BildStorlekMm) * 57 * skala;
    constexpr double kMarginal = 120;
    double upp = 2000 * static_cast<double>(Metrik().Skärmskala);
    upp = std::max(upp, botten + kMarginal - static_cast<double>(Metrik().FönsterHöjd));
    // Where the picture is taller than the window its top stays in view.
    upp = std::min(upp, topp - kMarginal);
    return std::max(0.0, upp);
}

double frmSidor::Förhandsskala() {
    return static_cast<double>(Metrik().Längdskala) / 100.0 * SkärmHöjd() / 16700.0;
}

void frmSidor::SkrivEnSida(long SidNummerIn, double) {
    Radbrytning().UttryckFörBrett = false;
    Sidor().AllaUppgifterSkrivna = false;
    const bool påSkrivare = Utdata().UtPåSkrivare;
    // The page at the paper's size on every surface: the preview picture
    // scales it down itself (VisningsYta).
    const double skala = 1.0;
    if (Ritaren())
        Ritaren()(SidNummerIn, skala, påSkrivare);
    else
        zok::SkrivEnSida(SidNummerIn, skala, påSkrivare);
    if (!påSkrivare) {
        // The next page is offered only while there is one.
        cmdNästaSida.SetEnabled(Sidor().NästaSidaAktiv);
        cmdFöregåendeSida.SetEnabled(Layout().AktuellSida > 1);
    }
}

void frmSidor::Frågorna() {
    cmdSkrivUt.SetEnabled(true);
    Utdata().UtPåSkrivare = false;
    VisningsYta(Layout().OHBild);
    Utdata().Blankett = QStringLiteral("f");
    if (!Layout().EnITaget) Layout().AktuellSida = 1;
    SkrivEnSida(Layout().AktuellSida);
    if (!Layout().OHBild) {
        cmdFrågorna.SetEnabled(true);
        cmdTöm.SetEnabled(true);
        cmdTaBort.SetEnabled(true);
        cmdBacka5.SetEnabled(true);
    }
}

void frmSidor::VisaFacit() {
    cmdSkrivUt.SetEnabled(true);
    Utdata().UtPåSkrivare = false;
    VisningsYta(false);
    Utdata().Blankett = QStringLiteral("s");
    if (!Layout().EnITaget) Layout().AktuellSida = 1;
    SkrivEnSida(Layout().AktuellSida);
    cmdFrågorna.SetEnabled(true);
}

// The mode flags of the layout chosen: an answer sheet of several columns
// lays a test sheet out in columns and leaves the flags so.
void ÅterställLayoutläget() {
    Layoutinställningar& l = Layout();
    // The picture on paper keeps its own flags (LayoutVal is the mode before).
    if (l.OHBild) return;
    switch (l.LayoutVal) {
    case 1: l.KolumnLäge = true; l.EnITaget = false; l.Provblad = false; break;
    case 2: l.EnITaget = true; l.KolumnLäge = false; l.Provblad = false; break;
    case 3:
    case 4:
    case 5: l.Provblad = true; l.KolumnLäge = false; l.EnITaget = false; break;
    default: break;
    }
}

void frmSidor::cmdFrågorna_Click() {
    // Both sheets are drawn from page 1 on the preview, also after a printout.
    Layoutinställningar& l = Layout();
    ÅterställLayoutläget();
    if (VisarFrågor) {
        VisaFacit();
        VisarFrågor = false;
        cmdFrågorna.SetCaption(l.EnITaget ? QStringLiteral("Visa uppgiften") : QStringLiteral("Visa uppgifterna"));
    } else {
        Frågorna();
        VisarFrågor = true;
        cmdFrågorna.SetCaption(QStringLiteral("Visa facit"));
    }
}

void frmSidor::VäckFörhandsvisningen(int sida) {
    Layoutinställningar& l = Layout();
    Utdata().UtPåSkrivare = false;
    VisningsYta(l.OHBild);
    Utdata().Blankett = VisarFrågor ? QStringLiteral("f") : QStringLiteral("s");
    cmdSkrivUt.SetEnabled(true);
    l.AktuellSida = 1;
    Sidor().FörstaUppgiftPåSida[1] = 1;
    SkrivEnSida(1);
    while (l.AktuellSida < sida && Sidor().NästaSidaAktiv) {
        l.AktuellSida = static_cast<Byte>(l.AktuellSida + 1);
        SkrivEnSida(l.AktuellSida);
    }
}

void frmSidor::cmdNästaSida_Click() {
    Layoutinställningar& l = Layout();
    if (!cmdSkrivUt.Enabled()) {
        VäckFörhandsvisningen(l.AktuellSida + 1);
        return;
    }
    const int gräns = std::min<int>(l.MaxAntalSidor, HögstaSida);
    // One past the limit at most: the counter is a byte.
    l.AktuellSida = static_cast<Byte>(std::min(l.AktuellSida + 1, gräns + 1));
    if (l.AktuellSida > gräns) {
        Dialog().Pip();
        Dialog().Meddelande(MaxSidorText(), Knappar::OK, kOrkarInteFler);
        return;
    }
    SkrivEnSida(l.AktuellSida);
    cmdFöregåendeSida.SetEnabled(true);
    if (l.EnITaget) {
        l.Huvudrubrik.clear();
        l.Underrubrik.clear();
    }
}

void frmSidor::cmdFöregåendeSida_Click() {
    Layoutinställningar& l = Layout();
    if (!cmdSkrivUt.Enabled()) {
        VäckFörhandsvisningen(std::max(l.AktuellSida - 1, 1));
        return;
    }
    l.AktuellSida = static_cast<Byte>(std::max(l.AktuellSida - 1, 1));
    if (l.AktuellSida == 1) Sidor().FörstaUppgiftPåSida[1] = 1;
    SkrivEnSida(l.AktuellSida);
    if (l.AktuellSida == 1) cmdFöregåendeSida.SetEnabled(false);
    if (l.EnITaget) {
        l.Huvudrubrik.clear();
        l.Underrubrik.clear();
    }
}

// ---------------------------------------------------------------- printing

QString LinjefaktorFel(const QString& svar) {
    return Txt("Linjetjockleken ska vara ett heltal från 1 till 255 (0 skriver inte ut något), inte ´´",
               SkrivetIRutan(svar), "´´. Ingenting skrevs ut. ");
}

void frmSidor::cmdSkrivUt_Click() {
    Utdata().UtPåSkrivare = true;
    const SkrivarflaggaAv av;
    Layoutinställningar& l = Layout();
    const std::optional<Långt> antal = FältetsTal(txtAntalVarianter.Text());
    if (!antal && !txtAntalVarianter.Text().trimmed().isEmpty()) {
        Dialog().Pip();
        Dialog().Meddelande(InteEttTalText(QStringLiteral("Antal varianter"), txtAntalVarianter.Text(), kHeltal), Knappar::OK,
                            kStopp);
        return;
    }
    const Långt n = antal.value_or(0);
    if (n < 1 || n > kFlestVarianter) {
        // Nothing is printed; the teacher is told why.
        Dialog().Pip();
        Dialog().Meddelande(VarianterUtanförText(), Knappar::OK, kStopp);
        return;
    }
    const bool formler = Gränser().FormelredigerarLäge;

    if (n == 1) {
        Sidläge& s = Sidor();
        if (s.FickIntePlats) {
            if (Dialog().Meddelande(kFickIntePlatsFråga, Knappar::JaNej) != Svar::Ja) {
                s.FickIntePlats = false;
                return;
            }
        }
        // Contents listings, pictures on paper, drawing-tool figures and the
        // formula editor's pages print once without answer sheets (and
        // without the question, so never twice).
        if (l.FrånInnehåll || l.OHBild || l.FrånRitverktyg || formler) {
            SkrivUt(0);
            return;
        }
        // One at a time prints too: one exercise on each page.
        if (!l.FrånVäljKurva && (l.KolumnLäge || l.Provblad || l.EnITaget)) {
            switch (Dialog().Meddelande(kFrågaFacit, Knappar::JaNejAvbryt)) {
            case Svar::Ja: {
                l.SkrivFacit = true;
                frmFacitalternativ& f = Fönster<frmFacitalternativ>();
                f.Load();
                f.Show();
                return;
            }
            case Svar::Nej: SkrivUt(0); return;
            default: return;
            }
        }
        return;
    }

    // Variants: each copy drawn anew and printed as a job of its own.
    const Svar svar = Dialog().Meddelande(kFrågaFacitUtanLösningar, Knappar::JaNejAvbryt);
    if (svar == Svar::Avbryt) return;
    if (svar == Svar::Ja) {
        l.FacitEndastSvar = true;
        l.FacitLösningFörsta = false;
        l.FacitLösningAlla = false;
    }
    if (!Utskrivare().VäljSkrivare(Widget())) return;
    m_skrivarenVald = true;
    m_jobbIOmgången = 0;
    struct Omgång {
        frmSidor& f;
        ~Omgång() {
            f.m_skrivarenVald = false;
            f.m_jobbIOmgången = 0;
        }
    } omgång{*this};
    for (Långt kopia = 1; kopia <= n; ++kopia) {
        SlumpaOmAllaValda();
        SkrivUt(svar == Svar::Ja ? 1 : 0);
        if (!m_skrivarenVald) return;   // the printer failed
    }
    // Printed to files: the teacher is told which, since only the first
    // name was hers.
    const QStringList filer = Utskrivare().FilerIOmgången();
    if (!filer.isEmpty()) Dialog().Meddelande(VarianterIFilerText(filer), Knappar::OK, kUtskriftRubrik);
}

void frmSidor::EndastRitverktyg() {
    cmdSkrivUt.SetEnabled(true);
    cmdSkrivUt.SetCaption(QStringLiteral("Skriv ut "));
    for (Kontroll* k : std::initializer_list<Kontroll*>{&cmdFrågorna, &cmdNästaSida, &cmdFöregåendeSida, &cmdTaBort,
                                                        &cmdTöm, &cmdUpprepaSlumpningen, &cmdSparaValen,
                                                        &cmdBytPlatsUppgift, &cmdKomplettera, &cmdRedigera,
                                                        &txtAntalVarianter})
        k->SetVisible(false);
}

void frmSidor::SkrivUtRitverktyg(int k) {
    Layoutinställningar& l = Layout();
    // Cancel, an empty answer and 0 print nothing; an answer that is no
    // whole number 0..255 is refused with a message. Either way printing
    // stays possible, as after the printer dialog's Cancel.
    const std::optional<QString> svar = Dialog().Inmatning(kFrågaLinjefaktor, kLinjefaktorRubrik, QStringLiteral("1"));
    const std::optional<Byte> faktor = LäsLinjefaktor(svar);
    l.Linjefaktor = 1;
    if (!faktor) {
        Dialog().Pip();
        Dialog().Meddelande(LinjefaktorFel(svar.value_or(QString())), Knappar::OK, kLinjefaktorRubrik);
        return;
    }
    if (*faktor == 0) return;
    auto* verktyg = dynamic_cast<Ritverktygsfönster*>(FönsterEllerMeddelande(RitverktygFönster(k)));
    if (!verktyg) return;
    if (!Utskrivare().VäljSkrivare(Widget())) return;
    std::unique_ptr<QtYta> jobb = Utskrivare().NyttJobb(1);
    if (!jobb || !jobb->Aktiv()) {
        Dialog().Pip();
        Dialog().Meddelande(kSkrivarenStartarInte, Knappar::OK, kUtskriftRubrik);
        return;
    }
    SättUt(jobb.get());
    m_jobb = std::move(jobb);
    Utdata().UtPåSkrivare = true;
    struct Efteråt {
        frmSidor& f;
        ~Efteråt() {
            Layout().Linjefaktor = 1;
            f.m_jobb->EndDoc();
            Utdata().UtPåSkrivare = false;
        }
    } efteråt{*this};
    l.Linjefaktor = *faktor;
    // A window closed since is created again from the entries, hidden.
    if (!verktyg->Laddat()) verktyg->Load();
    verktyg->RitaFiguren(3);
    cmdSkrivUt.SetEnabled(false);
}

void frmSidor::SkrivUt(Byte FacitTypIn) {
    if (const std::optional<int> k = RitVerktygAktivt().Flaggad()) {
        SkrivUtRitverktyg(*k);
        return;
    }
    Layoutinställningar& l = Layout();
    Utdata().UtPåSkrivare = true;
    cmdSkrivUt.SetEnabled(false);
    l.SkrivFacit = FacitTypIn != 0;

    // The question sheet in the layout chosen, also after the answer sheet
    // was shown in the preview.
    ÅterställLayoutläget();

    // The printer of this press: chosen now unless the variants chose it.
    const bool egenOmgång = !m_skrivarenVald;
    if (egenOmgång && !Utskrivare().VäljSkrivare(Widget())) {
        // Cancelled: nothing printed, the preview stays live.
        Utdata().UtPåSkrivare = false;
        cmdSkrivUt.SetEnabled(true);
        return;
    }
    std::unique_ptr<QtYta> jobb = Utskrivare().NyttJobb(egenOmgång ? 1 : ++m_jobbIOmgången);
    if (!jobb || !jobb->Aktiv()) {
        Utdata().UtPåSkrivare = false;
        cmdSkrivUt.SetEnabled(true);
        m_skrivarenVald = false;
        Dialog().Pip();
        Dialog().Meddelande(kSkrivarenStartarInte, Knappar::OK, kUtskriftRubrik);
        return;
    }
    // The surface of the job before may still be Ut(); it goes only now.
    SättUt(jobb.get());
    m_jobb = std::move(jobb);

    if (l.OHBild) l.SkrivFacit = false;
    try {
        SkrivArk(QStringLiteral("f"));
        const Körflaggor& kf = Flaggor();
        if (!l.OHBild && !kf.KortBeskrivning && !kf.DetaljeradBeskrivning && l.SkrivFacit) {
            Ut().NewPage();
            SkrivArk(QStringLiteral("s"));
        }
    } catch (...) {
        // The job ends with what was drawn; the error goes on to be shown.
        m_jobb->EndDoc();
        Utdata().UtPåSkrivare = false;
        throw;
    }
    cmdSkrivUt.SetEnabled(false);
    Ut().EndDoc();
    Utdata().UtPåSkrivare = false;
}

// The pages of one sheet on the printer, a new page between two pages (and
// none after the last). The sheet ends after the page that placed the last
// chosen exercise, after a page that did not run over into another, or at
// the page limit.
void frmSidor::SkrivArk(const QString& blankett) {
    Layoutinställningar& l = Layout();
    Sidläge& s = Sidor();
    Utdata().UtPåSkrivare = true;
    s.AllaUppgifterSkrivna = false;
    s.FörstaUppgiftPåSida[1] = 1;
    Utdata().Blankett = blankett;
    const int gräns = std::min<int>(l.MaxAntalSidor, HögstaSida);
    for (int p = 1; p <= gräns; ++p) {
        if (p > 1) Ut().NewPage();
        SkrivEnSida(p);
        if (s.AllaUppgifterSkrivna || !s.NästaSidaAktiv) return;
    }
    // Pages are left: the teacher is told that the printout stops here.
    Dialog().Pip();
    Dialog().Meddelande(MaxSidorText(), Knappar::OK, kOrkarInteFler);
}

// ---------------------------------------------------------------- commands

void frmSidor::cmdKomplettera_Click() {
    Formulär* f = FönsterEllerMeddelande(QStringLiteral("frmMoment"));
    if (!f) return;
    f->Load();
    f->Show();
    if (auto* t = KontrollIFönster<Textruta>(f, QStringLiteral("txt2"))) t->SetText(QString());
    if (auto* a = KontrollIFönster<Alternativ>(f, QStringLiteral("OptVäljSjälv"))) a->SetValue(true);
    FyllMomenttabell();
    if (Urvalskopplingen().SättKompletterar) Urvalskopplingen().SättKompletterar(true);
    if (auto* lista = KontrollIFönster<Listruta>(f, QStringLiteral("lstMoment"))) {
        lista->Clear();
        for (int t = 1; t <= 66; ++t) lista->AddItem(Txt(t, "  ", Moment().Momentnamn(t)));
    }
    Unload();
}

void frmSidor::cmdSparaValen_Click() {
    QString koder;
    auto TvåSiffror = [](Byte v) {
        QString s = TalTillSträng(v, 0, false);
        if (s.size() == 1) s.prepend(QLatin1Char('0'));
        return s;
    };
    for (int i = 1; i <= Valda().AntalValda; ++i)
        koder += TvåSiffror(Valda().ValtMoment(i)) + TvåSiffror(Valda().ValtNummer(i));
    if (Urvalskopplingen().SättValdaKoder) Urvalskopplingen().SättValdaKoder(koder);
    ÖppnaSparadeVal(SparadeValLäge::Spara);
    Unload();
}

void frmSidor::cmdUpprepaSlumpningen_Click() {
    SlumpaOmAllaValda();
    Dialog().Pip();
    Dialog().Meddelande(kNySlumpning, Knappar::OK, kNySlumpningRubrik);
    // The layout window as the teacher left it: the same sizes and font.
    frmLayout& layout = Fönster<frmLayout>();
    layout.VisaKörningensInställningar();
    Unload();
    layout.Show();
}

void frmSidor::cmdTöm_Click() {
    if (Dialog().Meddelande(kFrågaTaBortVal, Knappar::JaNej) != Svar::Ja) return;
    TaBortAllaVal();
    pctSida.Cls();
    cmdTöm.SetEnabled(false);
    cmdTaBort.SetEnabled(false);
    NollaAntaletI(QStringLiteral("frmMoment"));
    Layout().Huvudrubrik.clear();
    Layout().Underrubrik.clear();
}

void frmSidor::cmdBacka5_Click() {
    Layoutinställningar& l = Layout();
    const Körflaggor& kf = Flaggor();
    frmLayout& layout = Fönster<frmLayout>();
    if (kf.KortBeskrivning || kf.DetaljeradBeskrivning) {
        layout.txtAntalKolumnerSvar.SetEnabled(false);
        layout.txtTypstorlekSvar.SetEnabled(false);
    }
    if (const std::optional<int> k = RitVerktygAktivt().Flaggad()) {
        Formulär* verktyg = FönsterEllerMeddelande(RitverktygFönster(*k));
        if (!verktyg) return;
        verktyg->Load();
        verktyg->Show();
        // The tool's figure leaves the page window, and with it the tool's
        // way of printing.
        RitVerktygAktivt()[*k] = false;
        l.FrånRitverktyg = false;
        Unload();
        Fönster<frmDiverse>().Unload();
        return;
    }
    if (l.OHBild) {
        Formulär* kurva = FönsterEllerMeddelande(QStringLiteral("frmVäljKurva"));
        if (!kurva) return;
        kurva->Load();
        auto* knapp = KontrollIFönster<Knapp>(kurva, QStringLiteral("cmdVisaMedKoeff"));
        if (knapp) knapp->SetEnabled(false);
        kurva->Show();
        Unload();
        if (knapp) knapp->SetEnabled(true);
    } else {
        layout.VisaKörningensInställningar();
        layout.Show();
        Unload();
    }
    l.FacitLösningAlla = true;
    l.FacitEndastSvar = false;
    l.FacitLösningFörsta = false;
    Alternativ* val[] = {nullptr, &layout.OptKolumner, &layout.OptEnITaget, &layout.OptRutig, &layout.OptRandig,
                         &layout.OptOmönstrat};
    if (LayoutValVidStart >= 1 && LayoutValVidStart <= 5) val[LayoutValVidStart]->SetValue(true);
    if (l.FrånFormelredigeraren) {
        if (Formulär* formler = FönsterEllerMeddelande(QStringLiteral("frmSkrivMatematikUttryck"))) {
            formler->Show();
            Unload();
        }
    }
}

}  // namespace zok
