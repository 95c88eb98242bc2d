/*
 * Gives windows their shared look: frame and caption, common buttons, heading, exit question and
 * the notice about a missing part. TillämpaRam refreshes the window size in the shared metrics,
 * and the button helpers multiply their fractions by that size, so the size must be computed
 * before they run. FontStandard and FontStor are only read here; they start at 0 and must have
 * been set earlier, as BeräknaTypstorlekar does.
 */
#include "platform/fonsterram.h"

#include "platform/dialoger.h"
#include "platform/fonstermatt.h"

namespace zok {

QString Fönsterrubrik(const QString& titel) { return titel + QString::fromUtf16(kVersionstillägg); }

void TillämpaRam(Formulär& f, const QString& titel) {
    // The size must be ready before Move reads it, and FontFaktor comes last because it is derived
    // from the same size. On a screen of 28800 x 16200 twips with Längdskala 80, the window
    // becomes 23040 x 12960 and FontFaktor the smaller of 1.5 and 1.125.
    BeräknaFönstermått();
    const Skärmmetrik& m = Metrik();
    f.Move(FönsterVänster(), FönsterÖverkant(), m.FönsterBredd, m.FönsterHöjd);
    f.SetCaption(Fönsterrubrik(titel));
    BeräknaFontFaktor();
}

void PlaceraKnapp(Knapp& k, const QString& text, double topp, double vänster, double bredd) {
    const Skärmmetrik& m = Metrik();
    // The parameters give top before left, while Move takes left first. With FönsterHöjd 11520,
    // topp 0.5 becomes 5760 and the height 921.6, passed on unrounded.
    k.Move(vänster * m.FönsterBredd, topp * m.FönsterHöjd, bredd * m.FönsterBredd, 0.08 * m.FönsterHöjd);
    k.SetCaption(text);
    k.SetFont(QStringLiteral("Arial"), m.FontStandard);
}

void PlaceraHjälpknappar(Knapp& hjälp, Knapp& allHjälp, double topp, const QString& typsnitt, double vänster,
                         double vänsterAll) {
    const Skärmmetrik& m = Metrik();
    // With the default edges this button spans 0.8 to 0.89 of the width and the other 0.9 to
    // 0.947. Closer edges than 0.09 would make them overlap.
    hjälp.Move(vänster * m.FönsterBredd, topp * m.FönsterHöjd, 0.09 * m.FönsterBredd, 0.08 * m.FönsterHöjd);
    hjälp.SetCaption(QStringLiteral("Hjälp här"));
    hjälp.SetFont(typsnitt, static_cast<double>(m.FontStandard) * 1.3, true);
    hjälp.SetVisible(true);
    allHjälp.Move(vänsterAll * m.FönsterBredd, topp * m.FönsterHöjd, 0.047 * m.FönsterBredd,
                  0.08 * m.FönsterHöjd);
    allHjälp.SetCaption(QStringLiteral("All hjälp"));
    allHjälp.SetFont(typsnitt, static_cast<double>(m.FontStandard) * 1.1);
    allHjälp.SetVisible(true);
}

void FormaHuvudrubrik(Etikett& l, const QString& text, double vänster, double topp, double bredd,
                      double höjd) {
    // Unlike in the button helpers, these are lengths in twips, not fractions of the window.
    l.Move(vänster, topp, bredd, höjd);
    l.SetCaption(text);
    l.SetFont(QStringLiteral("Arial"), Metrik().FontStor);
    l.SetForeColor(kBlå);
}

void FrågaOmAvslut() {
    if (Dialog().Meddelande(kFrågaAvsluta, Knappar::JaNej) == Svar::Ja) AvslutaProgrammet();
}

QString SaknadDelNamn(SaknadDel del) {
    QString namn;
    // There is no default case: a value outside the enumeration leaves the name empty.
    switch (del) {
    case SaknadDel::SparadeVal: namn = QStringLiteral("Fönstret för att hämta tidigare gjorda val"); break;
    case SaknadDel::Koefficientservice:
        namn = QStringLiteral("Tjänsten Funktioner / Ekvationer med vissa egenskaper");
        break;
    case SaknadDel::Grafverktyg: namn = QStringLiteral("Verktyget för att rita grafer i koordinatsystem"); break;
    case SaknadDel::Ritverktyg:
        namn = QStringLiteral("Ritverktygen för diagram, geometrifigurer och enhetscirkeln");
        break;
    case SaknadDel::Formelredigerare: namn = QStringLiteral("Formelredigeraren"); break;
    case SaknadDel::Snabbslumpning: namn = QStringLiteral("Snabbslumpningen av uppgifter"); break;
    case SaknadDel::Innehåll: namn = QStringLiteral("Utskriften av ZOK:s innehåll"); break;
    case SaknadDel::Lathundar: namn = QStringLiteral("Lathundarna och tabellerna"); break;
    case SaknadDel::Demouppgifter: namn = QStringLiteral("Fönstret för att snabbt nå vissa uppgifter"); break;
    case SaknadDel::Momentfönster: namn = QStringLiteral("Momentfönstret"); break;
    case SaknadDel::Uppgiftsfönster:
        // The final comma closes the relative clause, since SaknadDelText continues the sentence
        // right after the name.
        namn = QStringLiteral("Uppgiftsfönstret, där du väljer uppgifter själv,");
        break;
    case SaknadDel::Layoutfönster:
        namn = QStringLiteral("Layoutfönstret, där uppgifterna läggs ut och skrivs ut,");
        break;
    case SaknadDel::Diagnosblad: namn = QStringLiteral("Diagnosbladen"); break;
    case SaknadDel::Huvudräkningsmeny: namn = QStringLiteral("Menyn för huvudräkning"); break;
    case SaknadDel::Tabellövningar: namn = QStringLiteral("Tabellövningarna i huvudräkning"); break;
    case SaknadDel::SnabbaHuvudräkningsfrågor:
        namn = QStringLiteral("Bladen med 16 snabba huvudräkningsfrågor");
        break;
    case SaknadDel::Grunderna: namn = QStringLiteral("Färdiga urval för genomgång av grunderna"); break;
    case SaknadDel::Snabbfrågor: namn = QStringLiteral("De 16 viktiga snabbfrågorna på ett moment"); break;
    }
    return namn;
}

QString SaknadDelText(const QString& namn) {
    return namn + QStringLiteral(" finns inte i den här versionen av ZOK ännu.");
}

QString SaknadDelText(SaknadDel del) { return SaknadDelText(SaknadDelNamn(del)); }

void MeddelaSaknadDel(const QString& namn) {
    Dialog().Meddelande(SaknadDelText(namn), Knappar::OK, kSaknadDelRubrik);
}

void MeddelaSaknadDel(SaknadDel del) { MeddelaSaknadDel(SaknadDelNamn(del)); }

}  // namespace zok
