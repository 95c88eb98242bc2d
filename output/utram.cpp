#include "output/utram.h"

#include "help/frmhjalp.h"
#include "help/hjalpavsnitt.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"

namespace zok {

namespace {

const QString kEjKlarSlut = QStringLiteral(" finns inte i den här versionen av ZOK ännu.");

}  // namespace

QString Utfönsterrubrik(const QString& titel) { return titel + QString::fromUtf16(kVersionstillägg); }

void Utfönsterram(Formulär& f, const QString& titel) {
    BeräknaFönstermått();
    const Skärmmetrik& m = Metrik();
    f.Move(FönsterVänster(), FönsterÖverkant(), m.FönsterBredd, m.FönsterHöjd);
    f.SetCaption(Utfönsterrubrik(titel));
    BeräknaFontFaktor();
}

void HjälpBredvid(Formulär& anropare, double a, double b, const QString& avsnitt, bool tömListan) {
    frmHjälp& h = Fönster<frmHjälp>();
    h.Load();
    const Skärmmetrik& m = Metrik();
    h.Move(anropare.Left() + a * m.FönsterBredd, anropare.Top() + b * m.FönsterHöjd, 0.395 * m.FönsterBredd,
           0.5 * m.FönsterHöjd);
    if (tömListan) h.lstLista.Clear();
    HjälpAvsnitt() = avsnitt;
    h.LäsInRubriker();
    h.Show();
}

void FrågaAvsluta() {
    if (Dialog().Meddelande(kUtFrågaAvsluta, Knappar::JaNej) == Svar::Ja) AvslutaProgrammet();
}

QString EjKlarText(EjKlar del) {
    QString namn;
    switch (del) {
    case EjKlar::Färger: namn = QStringLiteral("Fönstret för färger vid visning på duk eller tavla"); break;
    case EjKlar::Redigera: namn = QStringLiteral("Fönstret för att redigera texten på en uppgift"); break;
    case EjKlar::FlyttaUppgift: namn = QStringLiteral("Fönstret för att byta plats på uppgifter"); break;
    case EjKlar::TaBortUppgifter: namn = QStringLiteral("Fönstret för att ta bort uppgifter"); break;
    case EjKlar::SparadeVal: namn = QStringLiteral("Fönstret för att spara dina val på fil"); break;
    }
    return namn + kEjKlarSlut;
}

void MeddelaEjKlar(EjKlar del) { Dialog().Meddelande(EjKlarText(del), Knappar::OK, kEjKlarRubrik); }

QString EjKlartFönsterText(const QString& fönsternamn) {
    struct Namn {
        const char16_t* fönster;
        const char16_t* text;
    };
    static const Namn namn[] = {
        {u"frmMoment", u"Momentfönstret"},
        {u"frmUppgifter", u"Uppgiftsfönstret, där du väljer uppgifter själv,"},
        {u"frmDiamant", u"Diagnosbladen"},
        {u"frmInnehåll", u"Utskriften av ZOK:s innehåll"},
        {u"frmMultiplikationstabellen", u"Bladen med 16 snabba huvudräkningsfrågor"},
        {u"frmAdditionSubtraktion", u"Tabellövningarna i huvudräkning"},
        {u"frmSnabbslumpning", u"Snabbslumpningen av uppgifter"},
        {u"frmVäljKurva", u"Verktyget för att rita grafer i koordinatsystem"},
        {u"frmSkrivMatematikUttryck", u"Formelredigeraren"},
    };
    for (const Namn& n : namn)
        if (fönsternamn == QString::fromUtf16(n.fönster)) return QString::fromUtf16(n.text) + kEjKlarSlut;
    return QStringLiteral("Fönstret ") + fönsternamn + kEjKlarSlut;
}

Formulär* FönsterEllerMeddelande(const QString& fönsternamn) {
    Formulär* f = FönsterMedNamn(fönsternamn);
    if (!f) Dialog().Meddelande(EjKlartFönsterText(fönsternamn), Knappar::OK, kEjKlarRubrik);
    return f;
}

}  // namespace zok
