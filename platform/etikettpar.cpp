// The names a screen reader announces for the controls, as each window
// declares them beside its controls (Formulär::Namnge, Formulär::Fråga):
// labels of the window, read as they stand, a frame's caption, the
// control's own caption and words of the window's own, joined by ", ".
//
// The parts are kept on the control's widget, and each label or frame whose
// text is part of a name keeps the controls it names, so a new caption
// renames them. The labels and frames are the control's labelled-by relation
// (platform/kombinationswidget.h). Names do not depend on where a control
// stands, so a control shown, hidden or moved keeps its name.
#include "platform/etikettpar.h"

#include "platform/fonster.h"
#include "platform/kombinationswidget.h"
#include "platform/kontroller.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <map>

namespace zok {

namespace {

// On a label or frame: the controls whose name its text is part of.
constexpr char kRutor[] = "zokRutor";
// The parts declared for the control's name: a text, the labels (or frame)
// of one part, or (an int) the control's own caption.
constexpr const char* kDeklarerat = kDeklareradeNamndelar;
// The name the window's load code gives the control (SättTillgängligtNamn):
// its name where no declared label shows a text.
constexpr char kReserv[] = "zokEgetNamn";

QList<QObject*> Lista(const QObject* o, const char* namn) { return o->property(namn).value<QList<QObject*>>(); }

QString Text(QObject* o) {
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return {};
}

}  // namespace

QString SomNamn(const QString& rubrik) {
    // A hyphen at a word's end before a word in lower case, but before the
    // words that join two compounds ("Text- och bakgrundsfärger").
    static const QRegularExpression avstavning(
        QStringLiteral("(\\p{L})-\\s+(?!(?:och|eller|resp|samt|till)\\b)(\\p{Ll})"),
        QRegularExpression::UseUnicodePropertiesOption);
    return rubrik.simplified().replace(avstavning, QStringLiteral("\\1\\2"));
}

namespace {

void NamngeRuta(QWidget* ruta) {
    const QVariant d = ruta->property(kDeklarerat);
    if (!d.isValid()) return;
    QStringList delar;
    bool frånEtikett = false;
    for (const QVariant& del : d.toList()) {
        if (del.typeId() == QMetaType::Int) {
            // The caption a button or an option draws in its label.
            if (auto* l = ruta->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
                l && !l->text().trimmed().isEmpty()) {
                delar << SomNamn(l->text());
                frånEtikett = true;
            }
            continue;
        }
        if (del.typeId() == QMetaType::QString) {
            delar << del.toString();
            continue;
        }
        QStringList rader;
        for (QObject* o : del.value<QList<QObject*>>())
            if (const QString t = Text(o); !t.trimmed().isEmpty()) rader << SomNamn(t);
        if (!rader.isEmpty()) {
            delar << SomNamn(rader.join(QLatin1Char(' ')));
            frånEtikett = true;
        }
    }
    // Labels that show nothing leave the window's own name.
    const QString reserv = ruta->property(kReserv).toString();
    if (!frånEtikett && !reserv.isEmpty()) {
        ruta->setAccessibleName(reserv);
        return;
    }
    ruta->setAccessibleName(delar.join(QStringLiteral(", ")));
}

}  // namespace

Formulär::Namndel::Namndel(Etikett& e) : etiketter{&e} {}
Formulär::Namndel::Namndel(Ram& r) : etiketter{&r} {}
Formulär::Namndel::Namndel(std::initializer_list<Etikett*> rader) : etiketter(rader.begin(), rader.end()) {}

void Kontroll::SättTillgängligtNamn(const QString& namn) {
    QWidget* w = Widget();
    w->setProperty(kReserv, namn);
    if (w->property(kDeklarerat).isValid())
        NamngeRuta(w);
    else
        w->setAccessibleName(namn);
}

void Formulär::Namnge(Kontroll& k, std::vector<Namndel> delar) {
    m_namndelar[&k] = std::move(delar);
    if (m_laddat && k.m_widget) TillämpaNamn(&k);
}

void Formulär::Fråga(Kontroll& fråga, const std::vector<Kontroll*>& alternativ) {
    for (Kontroll* a : alternativ) {
        m_frågor[a] = &fråga;
        if (m_laddat && a->m_widget) TillämpaNamn(a);
    }
}

std::vector<Formulär::Namndel> Formulär::Namndelar(Kontroll* k) const {
    const auto it = m_namndelar.find(k);
    return it == m_namndelar.end() ? std::vector<Namndel>{} : it->second;
}

Kontroll* Formulär::FrågaFör(Kontroll* k) const {
    const auto it = m_frågor.find(k);
    return it == m_frågor.end() ? nullptr : it->second;
}

void Formulär::TillämpaNamn(Kontroll* k) {
    QWidget* w = k->m_widget;
    if (!w) return;
    const auto it = m_namndelar.find(k);
    Kontroll* fråga = FrågaFör(k);
    if (it == m_namndelar.end() && !fråga) return;
    QList<QObject*> etiketter;
    if (it != m_namndelar.end()) {
        QVariantList delar;
        for (const Namndel& d : it->second) {
            if (d.egenRubrik) {
                delar << QVariant(0);
                continue;
            }
            if (d.etiketter.empty()) {
                delar << d.text;
                continue;
            }
            QList<QObject*> rader;
            for (Kontroll* e : d.etiketter) {
                QWidget* l = e->m_widget;
                if (!l) continue;
                rader << l;
                etiketter << l;
                QList<QObject*> rutor = Lista(l, kRutor);
                if (!rutor.contains(w)) rutor << w;
                l->setProperty(kRutor, QVariant::fromValue(rutor));
            }
            delar << QVariant::fromValue(rader);
        }
        w->setProperty(kDeklarerat, delar);
        NamngeRuta(w);
    }
    if (fråga && fråga->m_widget) {
        etiketter << fråga->m_widget;
        NamngeGruppen(k, fråga);
    }
    w->setProperty(kEtiketterSomNamnger, QVariant::fromValue(etiketter));
}

void Formulär::NamngeGruppen(Kontroll* alternativ, Kontroll* fråga) {
    // A reader announces the frame round a group as it enters it: a frame
    // without a caption of its own is named by the group's question, and
    // renamed with it.
    auto* ram = dynamic_cast<Ram*>(alternativ->Behållare());
    if (!ram || ram == fråga || !ram->m_widget || m_namndelar.contains(ram)) return;
    QWidget* r = ram->m_widget;
    if (!static_cast<QGroupBox*>(r)->title().trimmed().isEmpty()) return;
    QWidget* f = fråga->m_widget;
    r->setProperty(kDeklarerat, QVariantList{QVariant::fromValue(QList<QObject*>{f})});
    QList<QObject*> rutor = Lista(f, kRutor);
    if (!rutor.contains(r)) rutor << r;
    f->setProperty(kRutor, QVariant::fromValue(rutor));
    NamngeRuta(r);
}

void DöpOm(QWidget* kontroll) { NamngeRuta(kontroll); }

void DöpRutorEfterEtikett(QWidget* etikett, const QString&) {
    if (!etikett) return;
    for (QObject* o : Lista(etikett, kRutor))
        if (auto* w = qobject_cast<QWidget*>(o)) NamngeRuta(w);
}

void Formulär::KopplaEtiketter() {
    for (Kontroll* k : m_kontroller)
        if (k->m_widget) k->m_widget->setProperty(kRutor, QVariant());
    for (Kontroll* k : m_kontroller) TillämpaNamn(k);
    // An option alone in a frame without a caption (a frame that keeps it
    // apart from the options beside it): the frame a reader enters is
    // named as the option.
    std::map<Kontroll*, std::vector<Kontroll*>> iRam;
    for (Kontroll* k : m_kontroller)
        if (auto* ram = dynamic_cast<Ram*>(k->Behållare());
            ram && (dynamic_cast<Alternativ*>(k) || dynamic_cast<Kryssruta*>(k)))
            iRam[ram].push_back(k);
    for (const auto& [ram, alternativ] : iRam) {
        if (alternativ.size() != 1 || m_namndelar.contains(ram) || !ram->m_widget) continue;
        if (!static_cast<QGroupBox*>(ram->m_widget)->title().trimmed().isEmpty()) continue;
        const auto delar = m_namndelar.find(alternativ.front());
        if (delar == m_namndelar.end()) continue;
        m_namndelar[ram] = delar->second;
        TillämpaNamn(ram);
    }
}

}  // namespace zok
