/*
 * Shows a window with a heading and an explanatory text for one of seven mathematical abilities.
 * The texts lie in a fixed table that Förmågan reads by index, and VisaFörmåga fetches an entry,
 * loads and shows the window, and then fills and sizes it. Each call sets the caption, accessible
 * name, size, text, colours and type size anew, so nothing of an ability shown earlier remains.
 */
#include "start/frmformagorna.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "platform/fonstermatt.h"

#include <array>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");

// Built at the first call and then kept, so references to its entries stay valid while the program
// runs. The order is part of the interface, since callers choose an ability by its position. The
// number in each entry is the window's height as a share of FönsterHöjd, and has to leave room for
// that entry's paragraphs. The blanks that open each paragraph are its indent.
const std::array<Förmåga, 7>& Förmågorna() {
    static const std::array<Förmåga, 7> f{{
        {QStringLiteral("Begreppsförmåga"), 0.7,
         {QStringLiteral("   För att kunna kommunicera kring begrepp behöver man kunna representera dem i flera "
                         "olika uttrycksformer, till exempel med ord, symboler och bilder. "),
          QStringLiteral("   Begreppsförmåga innebär att kunna använda begrepp och veta varför de är "
                         "betydelsefulla, var de är användbara och vilken representation som passar för vilket "
                         "syfte. ")}},
        {QStringLiteral("Procedurförmåga"), 0.7,
         {QStringLiteral("   Procedurförmåga innebär att tillämpa olika matematiska procedurer och rutiner så att "
                         "säkerheten, precisionen och effektiviteten ökar. "),
          QStringLiteral("   I procedurförmåga ingår att kunna lösa uppgifter av standardkaraktär "
                         "(rutinuppgifter), att hantera digitala verktyg och att välja en lämplig procedur. ")}},
        {QStringLiteral("Problemlösningsförmåga"), 0.7,
         {QStringLiteral("   Ett problem är en uppgift som inte är av standardkaraktär och kan lösas på rutin. "),
          QStringLiteral("   Problemlösningsförmåga innebär att kunna analysera och tolka problem och medvetet "
                         "använda strategier, till exempel att förenkla problemet, att införa beteckningar eller "
                         "att ändra villkoren. "),
          QStringLiteral("   Att lösa problemet innebär att genomföra ett resonemang som gör grunderna för "
                         "resultatet tydliga, och att värdera både resonemanget och resultatet. ")}},
        {QStringLiteral("Modelleringsförmåga"), 0.7,
         {QStringLiteral("   Modelleringsförmåga innebär att kunna formulera en matematisk beskrivning, en "
                         "modell, utifrån en realistisk situation. "),
          QStringLiteral("   När modellen är färdig innebär modelleringsförmåga att kunna använda modellens "
                         "egenskaper, till exempel för att lösa ett problem eller en uppgift av "
                         "standardkaraktär. "),
          QStringLiteral("   Modellering innebär även att kunna utvärdera modellens egenskaper och begränsningar "
                         "i förhållande till den verkliga situationen. ")}},
        {QStringLiteral("Resonemangsförmåga"), 0.7,
         {QStringLiteral("   Resonemangsförmågan innebär att kunna föra matematiska resonemang där begrepp och "
                         "metoder ingår och som bär lösningarna av problem och modelleringssituationer: att "
                         "pröva, föreslå, förutsäga, gissa, ifrågasätta, förklara, hitta mönster, generalisera "
                         "och argumentera, på egen hand och tillsammans med andra. "),
          QStringLiteral("   Resonemangsförmåga innefattar även att kunna formulera och undersöka hypoteser, "
                         "genomföra bevis muntligt och skriftligt och skilja mellan gissningar och välgrundade "
                         "påståenden. ")}},
        {QStringLiteral("kommunikationsförmåga"), 0.7,
         {QStringLiteral("   Kommunikationsförmåga är inte bara att kunna kommunisera med matematiska termer, "
                         "symboler, tabeller och grafer utan också med ord, bilder, ritningar, gestaltningar och "
                         "modeller, anpassat efter sammanhanget. ")}},
        {QStringLiteral("Relevansförmåga"), 0.6,
         {QStringLiteral("   Relevansförmåga innebär att kunna sätta in matematiken i ett större sammanhang. "),
          QStringLiteral("   Relevansförmågan kan till exempel utvecklas genom problem som har betydelse för "
                         "privatekonomin, samhällslivet och andra ämnen. ")}},
    }};
    return f;
}

}  // namespace

frmFormagorna::frmFormagorna() : Formulär(QStringLiteral("frmFormagorna")) { SättStängsMedEsc(true); }

// VisaFörmåga replaces the caption, the text and the accessible name set here with those of the
// ability it shows.
void frmFormagorna::Utforma() {
    SetCaption(QStringLiteral("Förmågorna"));
    Text1.SetText(QStringLiteral("Text1") + kRad);
    Text1.SättTillgängligtNamn(QStringLiteral("Förmågorna"));
}

const Förmåga& Förmågan(int k) {
    // Checked before the cast and the lookup: a negative k would turn into a huge index, and the
    // array's own indexing does not check its bounds. A new entry in the table needs the upper
    // limit 6 raised as well.
    if (k < 0 || k > 6) throw IndexFel();
    return Förmågorna()[static_cast<std::size_t>(k)];
}

void VisaFörmåga(int k, Färg bakgrund) {
    // Looked up first, so that an index out of range throws before the window is loaded or
    // changed.
    const Förmåga& f = Förmågan(k);
    frmFormagorna& fönster = Fönster<frmFormagorna>();
    fönster.Load();
    fönster.Show();
    fönster.SetCaption(f.rubrik);
    // The window's only box is read under its caption.
    fönster.Text1.SättTillgängligtNamn(f.rubrik);
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    // Place and size follow the metrics: with W 1000, H 800 and a share of 0.7, the window lies at
    // 45, 200 and measures 380 by 560, with a box 377 wide in it. As the top is at a quarter of H,
    // a share above 0.75 would take the window past H.
    fönster.Move(0.045 * W, 0.25 * H, 0.38 * W, f.höjd * H);
    fönster.Text1.Move(0, 0, 0.377 * W, f.höjd * H);
    // An empty row comes first, and the double break leaves one empty row between paragraphs.
    // front() needs at least one paragraph, so no entry in the table may be without; the loop
    // starts at 1 because the first is already placed.
    QString text = kRad + f.stycken.front();
    for (qsizetype i = 1; i < f.stycken.size(); ++i) text += kRad + kRad + f.stycken[i];
    fönster.Text1.SetText(text);
    fönster.Text1.SetBackColor(bakgrund);
    // The text is black whatever background the caller passes, so that colour has to be light
    // enough to read against.
    fönster.Text1.SetForeColor(Färg{0, 0, 0});
    fönster.Text1.SetFontSize(static_cast<double>(Fontstorlek(26)));
}

}  // namespace zok
