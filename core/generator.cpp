/*
 * Fills exercise slots from header records and sends exercise numbers to the methods that generate
 * or draw them. Ruttabell::Kör looks up the route and calls either its exercise method or one of
 * its figure methods. An exercise method calls Huvud first and goes on to SkrivUppgift only if
 * Huvud returned true. The slots behind Plats and the flags behind Flaggor are shared between
 * these steps.
 */
#include "core/generator.h"

#include "core/namn.h"
#include "core/slump.h"
#include "core/sokmarken.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

QString Sökmärkesregel::Bygg() const {
    switch (byggare) {
    case Byggare::Första: return SkapaSökmärken(QString::fromUtf8(nivåer), svårighet, QString::fromUtf8(typer));
    case Byggare::Andra: return SkapaSökmärken2(QString::fromUtf8(nivåer), QString::fromUtf8(typer), svårighet);
    case Byggare::Fast: return QString::fromUtf8(nivåer);
    case Byggare::Ingen: break;
    }
    return {};
}

QString Listrad(Byte Nr, const QString& rubrik, const QString& beskrivning, const Listform& form,
                bool detaljerad) {
    const QString titel = form.egenText ? QString::fromUtf8(form.egenText) : rubrik;
    switch (form.slag) {
    case Listform::Slag::Inramad: {
        QString s = Txt("#", Nr, ". ", titel, form.utanBlankEfterSlut ? "#" : "# ");
        if (detaljerad) s += Txt(NyRad(), beskrivning, " ", NyRad());
        return s;
    }
    case Listform::Slag::Enkel: {
        QString s = Txt(Nr, ". ", titel);
        if (detaljerad) s += Txt(" ", NyRad(), beskrivning, " ", NyRad());
        return s;
    }
    case Listform::Slag::Utelämnad:
        return detaljerad ? NyRad() : QString();
    case Listform::Slag::Genereras:
        break;
    }
    return {};
}

bool Huvud(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    NyUppgiftNamn();
    Uppgiftsplats& p = Plats(Nr);
    if (h.version != kUtanVersion) p.UppgiftVersion = h.version;
    p.Uppgiftsrubrik = QString::fromUtf8(h.rubrik);
    p.Sökmärken = h.sökmärken.Bygg();
    p.MiniräknareTillåten = h.miniräknare;
    // A short pass ends here, so the slot's sums, figure flags, description and texts keep what
    // they held before.
    if (Kort) return false;

    p.Summor = {};
    p.HarFigur = h.harFigur;
    p.HarSvarsfigur = h.harSvarsfigur;
    p.Uppgiftsbeskrivning = QString::fromUtf8(h.beskrivning);

    const Körflaggor& f = Flaggor();
    if ((f.KortBeskrivning || f.DetaljeradBeskrivning) && h.listform.slag != Listform::Slag::Genereras) {
        // The exercise method stops after a listing line and writes no figure data, so the slot
        // must not announce a figure.
        p.HarFigur = false;
        p.HarSvarsfigur = false;
        if (h.listform.slag == Listform::Slag::Utelämnad) p.Uppgiftsrubrik = QStringLiteral("  ");
        p.Uppgiftstext = Listrad(Nr, p.Uppgiftsrubrik, p.Uppgiftsbeskrivning, h.listform,
                                 f.DetaljeradBeskrivning);
        return false;
    }
    return true;
}

bool HuvudMedListrubrik(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    if (Huvud(Nr, Kort, h)) return true;
    const Körflaggor& f = Flaggor();
    // Huvud also returns false for a short pass, which must keep the ordinary title, hence the
    // test of Kort. The title is replaced last because Huvud has just written its own.
    if (!Kort && h.listform.egenText && (f.KortBeskrivning || f.DetaljeradBeskrivning))
        Plats(Nr).Uppgiftsrubrik = QString::fromUtf8(h.listform.egenText);
    return false;
}

// Calling this after Huvud returned false would overwrite the listing line in Uppgiftstext.
void SkrivUppgift(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, Byte skrivrader,
                  Byte skärmFaktor) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning;
    p.Svarstext = svar;
    p.Skrivrader = skrivrader;
    p.SkärmFaktor = skärmFaktor;
}

Ruttabell::Ruttabell(std::vector<Rutt> rutter) {
    for (auto& r : rutter) Lägg(std::move(r));
}

void Ruttabell::Lägg(Rutt r) {
    if (r.nummer < 0 || r.nummer > 255) throw IndexFel();
    const auto n = static_cast<std::size_t>(r.nummer);
    // Unused numbers get -1: adding route 12 to an empty table gives 13 entries, of which only the
    // last becomes 0, the route's position.
    if (m_index.size() <= n) m_index.resize(n + 1, -1);
    // The first route of a number decides, as the comparisons run in order.
    if (m_index[n] >= 0) return;
    m_index[n] = static_cast<int>(m_rutter.size());
    m_rutter.push_back(std::move(r));
}

// The pointer leads into m_rutter, so a later Lägg may invalidate it.
const Rutt* Ruttabell::Hitta(int nummer) const {
    if (nummer < 0 || static_cast<std::size_t>(nummer) >= m_index.size()) return nullptr;
    const int i = m_index[static_cast<std::size_t>(nummer)];
    return i < 0 ? nullptr : &m_rutter[static_cast<std::size_t>(i)];
}

void Ruttabell::Kör(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn, const QString& BildIn,
                    const QString& ParameterF, const QString& ParameterS, float Bredd) const {
    const Rutt* r = Hitta(UppgiftIMomentetIn);
    if (!r) return;
    Byte Nr = TillByte(UtskriftsNummerIn);
    const bool harFigurer = r->fråga || r->svar;
    // A route without figure methods runs its exercise method even when a figure is asked for.
    // With at least one figure method, a request for the kind it lacks, or for an unknown kind,
    // does nothing.
    if (!harFigurer || BildIn.isEmpty()) {
        // One exercise: the people named in it keep apart and keep their names.
        NamnIUppgift namn;
        if (r->uppgift) r->uppgift(Nr, KortIn);
        return;
    }
    if (BildIn == QLatin1String("f") || BildIn == QLatin1String("F")) {
        if (!r->fråga) return;
        // The kind is a fixed letter, so "f" and "F" give the same seed, and Bredd is left out, so
        // the width does not change it.
        Standardslump slump(Figurfrö(UppgiftIMomentetIn, u'f', ParameterF));
        MedSlump med(slump);
        r->fråga(Nr, ParameterF, Bredd);
    } else if (BildIn == QLatin1String("s") || BildIn == QLatin1String("S")) {
        if (!r->svar) return;
        Standardslump slump(Figurfrö(UppgiftIMomentetIn, u's', ParameterS));
        MedSlump med(slump);
        r->svar(Nr, ParameterS, Bredd);
    }
}

std::uint64_t Figurfrö(int UppgiftIMomentetIn, char16_t bild, const QString& Parameter) {
    // FNV-1a over the exercise number, the kind and the data's characters.
    std::uint64_t h = 14695981039346656037ull;
    // Each value is mixed in whole, not byte by byte, and the product wraps at 64 bits. Another
    // order or constant would give the same figure data another seed.
    const auto lägg = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    lägg(static_cast<std::uint64_t>(static_cast<std::uint32_t>(UppgiftIMomentetIn)));
    lägg(bild);
    for (const QChar c : Parameter) lägg(c.unicode());
    return h;
}

}  // namespace zok
