/*
 * Finds windows by name, tells the user when one is missing, and leads back to the start menu.
 * Callers of FönsterEllerMeddelande need only stop on null, as the message has then been given.
 */
#include "output/utram.h"

namespace zok {

namespace {

// The name the message gives a window that is not in this version.
QString Fönsterdel(const QString& fönsternamn) {
    struct Namn {
        const char16_t* fönster;
        SaknadDel del;
    };
    static const Namn namn[] = {
        {u"frmMoment", SaknadDel::Momentfönster},
        {u"frmUppgifter", SaknadDel::Uppgiftsfönster},
        {u"frmDiamant", SaknadDel::Diagnosblad},
        {u"frmInnehåll", SaknadDel::Innehåll},
        {u"frmMultiplikationstabellen", SaknadDel::SnabbaHuvudräkningsfrågor},
        {u"frmAdditionSubtraktion", SaknadDel::Tabellövningar},
        {u"frmSnabbslumpning", SaknadDel::Snabbslumpning},
        {u"frmVäljKurva", SaknadDel::Grafverktyg},
        {u"frmSkrivMatematikUttryck", SaknadDel::Formelredigerare},
    };
    for (const Namn& n : namn)
        if (fönsternamn == QString::fromUtf16(n.fönster)) return SaknadDelNamn(n.del);
    // A name outside the table is shown as it is: frmVälkommen gives "Fönstret frmVälkommen".
    return QStringLiteral("Fönstret ") + fönsternamn;
}

}  // namespace

QString EjKlartFönsterText(const QString& fönsternamn) { return SaknadDelText(Fönsterdel(fönsternamn)); }

Formulär* FönsterEllerMeddelande(const QString& fönsternamn) {
    Formulär* f = FönsterMedNamn(fönsternamn);
    if (!f) MeddelaSaknadDel(Fönsterdel(fönsternamn));
    return f;
}

// Without a start menu the calling window stays open; otherwise it is unloaded last, once the menu
// is shown. optKoefficienter is cleared after the wanted option is set, so it ends cleared
// whatever `alternativ` names.
void TillbakaTillStartmenyn(Formulär& från, const QString& alternativ) {
    Formulär* meny = FönsterEllerMeddelande(QStringLiteral("frmVälkommen"));
    if (!meny) return;
    meny->Load();
    meny->Show();
    if (auto* a = KontrollIFönster<Alternativ>(meny, alternativ)) a->SetValue(true);
    if (auto* a = KontrollIFönster<Alternativ>(meny, QStringLiteral("optKoefficienter"))) a->SetValue(false);
    från.Unload();
}

}  // namespace zok
