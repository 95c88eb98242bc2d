// The label that names a box: the label beside it (on its left, on the
// same row, the first box right of the label), just above it, or else
// heading its row of boxes. The box takes the label's caption as its
// accessible name, also after the caption changes; one label may name
// several boxes (a row heading).
#include "platform/etikettpar.h"

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <limits>

namespace zok {

namespace {

// How far a label may lie from the box it names, in twips: beside it, just
// above it, or as the heading of a row of boxes.
constexpr double kVänsterAvstånd = 1500;
constexpr double kÖverAvstånd = 600;
constexpr double kRubrikAvstånd = 1500;
// Edges may overlap by this much.
constexpr double kÖverlapp = 60;

bool NamngesAvEtikett(Kontroll* k) {
    return dynamic_cast<Textruta*>(k) || dynamic_cast<Listruta*>(k) || dynamic_cast<Kombinationsruta*>(k);
}

// The best of the labels found so far of one kind: the nearest.
struct Bäst {
    Etikett* etikett = nullptr;
    double avstånd = std::numeric_limits<double>::max();
    void Pröva(Etikett* e, double a, double gräns) {
        if (a <= gräns && a < avstånd) {
            etikett = e;
            avstånd = a;
        }
    }
};

// The boxes a label names, kept on the label's widget (both go at unload).
constexpr char kRutor[] = "zokRutor";

QList<QObject*> Rutor(const QWidget* etikett) { return etikett->property(kRutor).value<QList<QObject*>>(); }

}  // namespace

void DöpRutorEfterEtikett(QWidget* etikett, const QString& text) {
    if (!etikett) return;
    for (QObject* o : Rutor(etikett))
        if (auto* w = qobject_cast<QWidget*>(o)) w->setAccessibleName(text);
}

void Formulär::KopplaEtiketter() {
    // Whether another box lies on the row between a label and the box r.
    const auto boxEmellan = [this](const QRectF& l, const Kontroll* ruta, const QRectF& r) {
        for (Kontroll* k : m_kontroller) {
            if (k == ruta || !NamngesAvEtikett(k) || k->Behållare() != ruta->Behållare()) continue;
            const QRectF a = k->Rekt();
            if (a.top() < r.bottom() && a.bottom() > r.top() && a.left() >= l.right() - kÖverlapp &&
                a.left() < r.left())
                return true;
        }
        return false;
    };
    for (Kontroll* ruta : m_kontroller) {
        if (!NamngesAvEtikett(ruta) || !ruta->m_widget) continue;
        const QRectF r = ruta->Rekt();
        Bäst vänster, ovan, rubrik;
        for (Kontroll* k : m_kontroller) {
            auto* e = dynamic_cast<Etikett*>(k);
            if (!e || e->Behållare() != ruta->Behållare() || !e->m_widget) continue;
            // A label without a caption names nothing.
            if (e->Caption().trimmed().isEmpty()) continue;
            const QRectF l = e->Rekt();
            const bool sammaRad = l.top() < r.bottom() && l.bottom() > r.top();
            const bool överKanten = l.bottom() <= r.top() + kÖverlapp;
            if (sammaRad && l.right() <= r.left() + kÖverlapp) {
                // A label names the first box on its right only.
                if (!boxEmellan(l, ruta, r)) vänster.Pröva(e, r.left() - l.right(), kVänsterAvstånd);
            } else if (överKanten && l.left() < r.right() && l.right() > r.left()) {
                ovan.Pröva(e, r.top() - l.bottom(), kÖverAvstånd);
            }
            // Else the nearest label above that starts left of the box: the
            // heading of a row of boxes.
            if (överKanten && l.left() <= r.left() + kÖverlapp)
                rubrik.Pröva(e, r.top() - l.bottom(), kRubrikAvstånd);
        }
        Etikett* e = vänster.etikett ? vänster.etikett : ovan.etikett ? ovan.etikett : rubrik.etikett;
        auto* l = e ? qobject_cast<QLabel*>(e->m_widget) : nullptr;
        if (!l) continue;
        QList<QObject*> rutor = Rutor(l);
        rutor << ruta->m_widget;
        l->setProperty(kRutor, QVariant::fromValue(rutor));
        ruta->m_widget->setAccessibleName(l->text());
    }
}

}  // namespace zok
