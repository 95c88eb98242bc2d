/*
 * Records drawing calls in a log instead of painting them, so that they can be read back in order.
 * Each drawing call goes through Lägg, which adds an entry with the current Läge(), and then fills
 * in the fields its kind needs. Measuring adds nothing to the log.
 */
#include "platform/inspelningsyta.h"

namespace zok {

InspelningsYta::InspelningsYta(double bredd, double höjd, double twipsPerPunkt)
    : m_bredd(bredd), m_höjd(höjd), m_twipsPerPunkt(twipsPerPunkt) {}

QStringList InspelningsYta::Texter() const {
    QStringList texter;
    // Rensa only adds an entry, so texts drawn before a clear are still listed.
    for (const Ritning& r : m_logg)
        if (r.slag == Ritslag::Text) texter << r.text;
    return texter;
}

Ritning& InspelningsYta::Lägg(Ritslag slag) {
    // Callers fill in the entry at once, before another Lägg can make the log grow.
    Ritning& r = m_logg.emplace_back();
    r.slag = slag;
    r.läge = Läge();
    return r;
}

void InspelningsYta::RitaText(double x, double y, const QString& text) {
    Ritning& r = Lägg(Ritslag::Text);
    r.x1 = x;
    r.y1 = y;
    r.text = text;
    r.färg = Läge().förgrund;
}

void InspelningsYta::RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) {
    Ritning& r = Lägg(Ritslag::Linje);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.färg = färg;
    r.form = form;
}

void InspelningsYta::RitaCirkel(double x, double y, double radie, Färg färg, std::optional<double> start,
                                std::optional<double> slut, double aspekt) {
    Ritning& r = Lägg(Ritslag::Cirkel);
    r.x1 = x;
    r.y1 = y;
    r.radie = radie;
    r.färg = färg;
    r.start = start;
    r.slut = slut;
    r.aspekt = aspekt;
}

void InspelningsYta::RitaPunkt(double x, double y, Färg färg) {
    Ritning& r = Lägg(Ritslag::Punkt);
    r.x1 = x;
    r.y1 = y;
    r.färg = färg;
}

void InspelningsYta::Rensa() { Lägg(Ritslag::Rensa).färg = Läge().bakgrund; }
void InspelningsYta::NySida() { Lägg(Ritslag::NySida); }
void InspelningsYta::Avsluta() { Lägg(Ritslag::Avsluta); }

Textmått InspelningsYta::Mät(const QString& text) const {
    if (m_mätare) return m_mätare(text, Läge());
    // Without a measurer the size is estimated: 5 characters at size 12 give 5 x 12 x 10 = 600
    // wide and 12 x 23 = 276 high. An empty text has width 0 but keeps its height.
    const double storlek = static_cast<double>(Läge().storlek);
    return {static_cast<double>(text.size()) * storlek * 10.0, storlek * 23.0};
}

double InspelningsYta::MätBredd(const QString& text) const { return Mät(text).bredd; }
double InspelningsYta::MätHöjd(const QString& text) const { return Mät(text).höjd; }
std::optional<double> InspelningsYta::MätBläcktopp(const QString& text) const {
    // The estimate knows no ink top, so only a measurer can supply one.
    return m_mätare ? Mät(text).bläcktopp : std::nullopt;
}

}  // namespace zok
