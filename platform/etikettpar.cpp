// The name a box is announced by: what a sighted teacher reads as its name.
//
//  - The label on its left on the same row: the nearest label whose text
//    starts left of the box and ends before it (a label's rectangle often
//    reaches under the box; its text is what counts). Other boxes may stand
//    between them, each near the next (a row of a grid, or "Vinkeln" before
//    the three boxes of one angle), but no button.
//  - The label above it within its width, reached through the boxes stacked
//    under it (a column of a grid): the column heading. A label that names
//    a box beside it is no column heading.
//  - A box with both is a grid cell: "row heading, column heading".
//  - Without a label on its left: the heading above the column heading, or
//    the heading of its row of boxes (the nearest label above that starts
//    left of it), with the column heading where there is one.
//  - An option button or a check box without a caption of its own is named
//    the same way, after its group's caption where its frame has one.
//  - A read-only text box of several rows is a hint: "Anvisning".
//  - A control that no label names keeps the name its window gave it
//    (Kontroll::SättTillgängligtNamn).
//
// Positions are compared in the window: a frame without a caption is only a
// border, and the labels around it name what it holds. A label beyond a
// frame with a caption names nothing inside it.
//
// The box keeps the labels its name comes from, so a new caption of one of
// them renames it.
#include "platform/etikettpar.h"

#include "platform/fonster.h"
#include "platform/kombinationswidget.h"
#include "platform/kontroller.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>

namespace zok {

namespace {

// Distances in twips. Beside: the gap between a label and its box, or between
// two boxes of one row. Above: the gap under a label that names the box below
// it. Row heading: how far above its row a heading may stand.
constexpr double kSidled = 1500;
constexpr double kÖver = 600;
constexpr double kRadrubrik = 1500;
// Edges may overlap by this much.
constexpr double kÖverlapp = 60;
// A caption label stands this close right of its option or check box.
constexpr double kBredvid = 150;
// A label this many times larger than a row heading is a title, no column
// heading.
constexpr double kRubrikstorlek = 1.5;
// Boxes stacked in a column lie closer than this share of a box's height.
constexpr double kStapel = 1.2;
// Cells of one column are of about one width.
constexpr double kBreddkvot = 2.5;

constexpr char kRutor[] = "zokRutor";
constexpr char kDelar[] = "zokNamndelar";
constexpr char kFörled[] = "zokNamnförled";
constexpr char kEfterled[] = "zokNamnefterled";
// The name the window gave the control.
constexpr char kEget[] = "zokEgetNamn";
// The parts the window declares for the control's name: a text, the labels
// of one part, or (an int) the control's own caption.
constexpr const char* kDeklarerat = kDeklareradeNamndelar;

QList<QObject*> Lista(const QObject* o, const char* namn) { return o->property(namn).value<QList<QObject*>>(); }

QString Rubrik(Kontroll* k) {
    if (auto* a = dynamic_cast<Alternativ*>(k)) return a->Caption();
    if (auto* c = dynamic_cast<Kryssruta*>(k)) return c->Caption();
    if (auto* r = dynamic_cast<Ram*>(k)) return r->Caption();
    return {};
}

bool HarRubrik(Kontroll* k) { return !Rubrik(k).trimmed().isEmpty(); }

// Controls a label names.
bool Namnges(Kontroll* k) {
    if (dynamic_cast<Textruta*>(k) || dynamic_cast<Listruta*>(k) || dynamic_cast<Kombinationsruta*>(k)) return true;
    return (dynamic_cast<Alternativ*>(k) || dynamic_cast<Kryssruta*>(k)) && !HarRubrik(k);
}

// A box of several rows that the teacher only reads: locked, or on the
// yellow of the windows' hints.
bool ÄrAnvisning(Kontroll* k) {
    auto* t = dynamic_cast<Textruta*>(k);
    if (!t || !t->Flerradig()) return false;
    if (t->Locked()) return true;
    const Färg f = t->BackColor();
    return f.b + 20 < f.r && f.b + 20 < f.g;
}

// On one row: overlapping. Two boxes must overlap by more than a quarter of
// the lower one's height (boxes stacked in a column may overlap by their
// borders).
bool SammaRad(const QRectF& a, const QRectF& b) {
    return a.top() < b.bottom() - kÖverlapp / 2 && a.bottom() > b.top() + kÖverlapp / 2;
}
bool SammaRadRutor(const QRectF& a, const QRectF& b) {
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > std::min(a.height(), b.height()) / 4;
}

bool SammaKolumn(const QRectF& a, const QRectF& b) { return a.left() < b.right() && a.right() > b.left(); }

// The name from its parts: groups of labels (a heading may be several
// labels, one under the other), each group's texts joined by a blank and the
// groups by a comma; blanks and row breaks are read as one blank.
QString Sammanfoga(const QList<QStringList>& grupper) {
    QStringList delar;
    for (const QStringList& g : grupper) {
        QStringList rena;
        for (const QString& t : g)
            if (!t.trimmed().isEmpty()) rena << t.simplified();
        if (!rena.isEmpty()) delar << rena.join(QLatin1Char(' '));
    }
    return delar.join(QStringLiteral(", "));
}

// The box's labels are kept as a list in which nullptr ends a group.
void NamngeRuta(QWidget* ruta) {
    if (const QVariant d = ruta->property(kDeklarerat); d.isValid()) {
        QStringList delar;
        for (const QVariant& del : d.toList()) {
            if (del.typeId() == QMetaType::Int) {
                // The caption a button or an option draws in its label.
                if (auto* l = ruta->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
                    l && !l->text().trimmed().isEmpty())
                    delar << l->text().simplified();
                continue;
            }
            if (del.typeId() == QMetaType::QString) {
                delar << del.toString();
                continue;
            }
            QStringList rader;
            for (QObject* o : del.value<QList<QObject*>>())
                if (auto* l = qobject_cast<QLabel*>(o); l && !l->text().trimmed().isEmpty()) rader << l->text().simplified();
            if (!rader.isEmpty()) delar << rader.join(QLatin1Char(' '));
        }
        ruta->setAccessibleName(delar.join(QStringLiteral(", ")));
        return;
    }
    QList<QStringList> grupper;
    const QString förled = ruta->property(kFörled).toString();
    if (!förled.isEmpty()) grupper << QStringList{förled};
    QStringList grupp;
    for (QObject* o : Lista(ruta, kDelar)) {
        if (auto* l = qobject_cast<QLabel*>(o)) {
            grupp << l->text();
        } else if (!grupp.isEmpty()) {
            grupper << grupp;
            grupp.clear();
        }
    }
    if (!grupp.isEmpty()) grupper << grupp;
    // The labels are the box's labelled-by relation.
    QList<QObject*> etiketter;
    for (QObject* o : Lista(ruta, kDelar))
        if (o) etiketter << o;
    ruta->setProperty(kEtiketterSomNamnger, QVariant::fromValue(etiketter));
    const QString efterled = ruta->property(kEfterled).toString();
    if (!efterled.isEmpty()) grupper << QStringList{efterled};
    if (!grupper.isEmpty())
        ruta->setAccessibleName(Sammanfoga(grupper));
    else if (const QString eget = ruta->property(kEget).toString(); !eget.isEmpty())
        ruta->setAccessibleName(eget);
}

}  // namespace

void Kontroll::SättTillgängligtNamn(const QString& namn) {
    QWidget* w = Widget();
    w->setProperty(kEget, namn);
    if (m_form.m_etiketterKopplade)
        m_form.KopplaEtiketter();
    else if (Namnges(this))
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
            for (Etikett* e : d.etiketter) {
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
        w->setProperty(kDelar, QVariant());
        w->setProperty(kFörled, QVariant());
        w->setProperty(kEfterled, QVariant());
        w->setProperty(kDeklarerat, delar);
        NamngeRuta(w);
    }
    if (fråga && fråga->m_widget) etiketter << fråga->m_widget;
    w->setProperty(kEtiketterSomNamnger, QVariant::fromValue(etiketter));
}

void DöpOm(QWidget* kontroll) { NamngeRuta(kontroll); }

void DöpRutorEfterEtikett(QWidget* etikett, const QString&) {
    if (!etikett) return;
    for (QObject* o : Lista(etikett, kRutor))
        if (auto* w = qobject_cast<QWidget*>(o)) NamngeRuta(w);
}

void Formulär::KopplaEtiketter() {
    // Each control's place in the window; a label's is where its text stands.
    struct Post {
        Kontroll* k;
        QRectF r;
        // A label's own rectangle (r is where its text stands).
        QRectF ram;
        Etikett* etikett = nullptr;
        bool mål = false;
    };
    const auto iFönstret = [](Kontroll* k) {
        QRectF r = k->Rekt();
        for (Kontroll* b = k->Behållare(); b; b = b->Behållare()) r.translate(b->Rekt().topLeft());
        return r;
    };
    const auto synlig = [](Kontroll* k) {
        for (; k; k = k->Behållare())
            if (!k->m_synlig) return false;
        return true;
    };
    // The containers whose labels may name a control: its own, and past each
    // frame without a caption the one around it.
    const auto räckvidd = [](Kontroll* k) {
        std::set<Kontroll*> s;
        Kontroll* b = k->Behållare();
        s.insert(b);
        while (b && dynamic_cast<Ram*>(b) && !HarRubrik(b)) {
            b = b->Behållare();
            s.insert(b);
        }
        return s;
    };
    // A new pairing replaces the last one.
    for (Kontroll* k : m_kontroller) {
        if (!k->m_widget) continue;
        k->m_widget->setProperty(kRutor, QVariant());
        if (m_namndelar.count(k)) continue;
        k->m_widget->setProperty(kEtiketterSomNamnger, QVariant());
        const QString eget = k->m_widget->property(kEget).toString();
        if (!Lista(k->m_widget, kDelar).isEmpty() || !k->m_widget->property(kFörled).toString().isEmpty() ||
            !eget.isEmpty()) {
            k->m_widget->setProperty(kDelar, QVariant());
            k->m_widget->setProperty(kFörled, QVariant());
            k->m_widget->setProperty(kEfterled, QVariant());
            // An option that got a caption of its own is named by it.
            k->m_widget->setAccessibleName(Namnges(k) ? eget : Rubrik(k));
        }
    }
    // Boxes of a row may stand further apart on a wide window.
    const double sidled = std::max(kSidled, m_bredd / 10);
    std::map<Kontroll*, int> iBehållare;
    for (Kontroll* k : m_kontroller) ++iBehållare[k->Behållare()];

    std::vector<Post> poster;
    for (Kontroll* k : m_kontroller) {
        if (!k->m_widget || dynamic_cast<Ram*>(k) || !synlig(k)) continue;
        Post p{k, iFönstret(k), {}};
        p.ram = p.r;
        if (auto* e = dynamic_cast<Etikett*>(k)) {
            auto* l = qobject_cast<QLabel*>(k->m_widget);
            if (!l || l->text().trimmed().isEmpty()) continue;
            // The text as the label breaks it, in twips.
            const double fx = l->width() > 0 ? p.r.width() / l->width() : 15;
            const double fy = l->height() > 0 ? p.r.height() / l->height() : 15;
            const QRect inne = l->contentsRect();
            const QRect text = QFontMetrics(l->font())
                                   .boundingRect(inne, static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text())
                                   .intersected(inne);
            if (text.isEmpty()) continue;
            p.r = QRectF(p.r.left() + text.left() * fx, p.r.top() + text.top() * fy, text.width() * fx,
                         text.height() * fy);
            p.etikett = e;
        } else if (Namnges(k) && !m_namndelar.count(k)) {
            p.mål = true;
            // A frame without a caption round a single control is that
            // control's cell.
            Kontroll* b = k->Behållare();
            if (b && dynamic_cast<Ram*>(b) && !HarRubrik(b) && iBehållare[b] == 1) p.r = iFönstret(b);
        }
        poster.push_back(p);
    }

    // A short label just after a box is its unit ("π", "mm"), no label of
    // the next box.
    const auto enhet = [&](const Post& e) {
        return e.r.width() <= 1.5 * e.r.height() && std::any_of(poster.begin(), poster.end(), [&](const Post& o) {
                   return o.mål && SammaRad(o.r, e.r) && e.r.left() >= o.r.right() - kÖverlapp &&
                          e.r.left() - o.r.right() <= 2 * kÖverlapp;
               });
    };
    // Row headings of one grid begin (or end) at one place.
    const auto SammaStart = [](const Post& a, const Post& b) {
        return std::abs(a.r.left() - b.r.left()) <= 2 * a.r.height() || std::abs(a.ram.right() - b.ram.right()) <= a.r.height();
    };
    // The label on the left of each box.
    std::map<Kontroll*, const Post*> vänster;
    // The boxes whose label on the left stands before other boxes.
    std::set<Kontroll*> genomRutor;
    std::set<const Post*> radetiketter;
    for (const Post& m : poster) {
        if (!m.mål || ÄrAnvisning(m.k)) continue;
        const std::set<Kontroll*> s = räckvidd(m.k);
        const Post* bäst = nullptr;
        for (const Post& e : poster)
            if (e.etikett && !enhet(e) && s.count(e.k->Behållare()) && SammaRad(e.r, m.r) && e.r.left() < m.r.left() &&
                e.r.right() <= m.r.left() + std::max(kÖverlapp, m.r.width() / 2) && (!bäst || e.r.right() > bäst->r.right()))
                bäst = &e;
        if (!bäst) continue;
        // What stands between them: boxes, each near the next.
        std::vector<const Post*> mellan;
        bool hinder = false;
        for (const Post& o : poster) {
            if (&o == &m || o.etikett || !SammaRadRutor(o.r, m.r)) continue;
            if (o.r.left() >= bäst->r.right() - kÖverlapp && o.r.right() <= m.r.left() + kÖverlapp) {
                if (o.mål) mellan.push_back(&o);
                else hinder = true;
            }
        }
        if (hinder) continue;
        std::sort(mellan.begin(), mellan.end(), [](const Post* a, const Post* b) { return a->r.left() < b->r.left(); });
        // The label's room counts as its own, where its text is shorter.
        double kant = std::max(bäst->r.right(), std::min(bäst->ram.right(), m.r.left()));
        bool nära = true;
        for (const Post* o : mellan) {
            nära = nära && o->r.left() - kant <= sidled;
            kant = std::max(kant, o->r.right());
        }
        if (!nära || m.r.left() - kant > sidled) continue;
        vänster[m.k] = bäst;
        if (!mellan.empty()) genomRutor.insert(m.k);
        radetiketter.insert(bäst);
    }

    // The column heading of each box: the label above it, through the boxes
    // stacked under it.
    std::map<Kontroll*, const Post*> ovan;
    std::map<Kontroll*, std::vector<const Post*>> flerradig;
    // A box's row in its column, and how many rows a column heading heads.
    std::map<Kontroll*, int> radIKolumnen;
    std::map<const Post*, int> djup;
    std::set<const Post*> kolumnrubriker;
    for (const Post& m : poster) {
        if (!m.mål || ÄrAnvisning(m.k)) continue;
        const std::set<Kontroll*> s = räckvidd(m.k);
        QRectF nu = m.r;
        const Post* rubrik = nullptr;
        int steg = 0;
        for (;;) {
            const Post* närmast = nullptr;
            for (const Post& o : poster) {
                if (&o == &m || (o.etikett && !s.count(o.k->Behållare()))) continue;
                if (o.r.top() < nu.top() &&
                    o.r.bottom() <= nu.top() + std::max(kÖverlapp, std::min(o.r.height(), nu.height()) / 4) &&
                    SammaKolumn(o.r, m.r) &&
                    (!närmast || o.r.bottom() > närmast->r.bottom()))
                    närmast = &o;
            }
            if (!närmast) break;
            const double glapp = nu.top() - närmast->r.bottom();
            // A label that begins between two boxes of the column heads the
            // lower part (its text may end left of the column).
            // So does a heading at the start of a row between them.
            const auto radensBörjan = [&](const Post& e) {
                return !radetiketter.count(&e) && e.r.left() <= m.r.left() &&
                       std::none_of(poster.begin(), poster.end(), [&](const Post& o) {
                           return !o.etikett && SammaRad(o.r, e.r) && o.r.right() <= e.r.left() + kÖverlapp;
                       });
            };
            const bool avbruten = std::any_of(poster.begin(), poster.end(), [&](const Post& e) {
                return e.etikett && &e != närmast && s.count(e.k->Behållare()) &&
                       e.ram.top() >= närmast->r.bottom() - kÖverlapp && e.ram.top() < nu.top() &&
                       (SammaKolumn(e.ram, m.r) || radensBörjan(e));
            });
            if (avbruten) break;
            if (närmast->etikett) {
                // A unit belongs to the box it follows ("→" between a limit's
                // two boxes), not to a box below.
                if (glapp <= kÖver && !radetiketter.count(närmast) && !enhet(*närmast)) rubrik = närmast;
                break;
            }
            if (!närmast->mål || glapp > kStapel * nu.height()) break;
            // A much wider box above is no cell of the column.
            if (närmast->r.width() > kBreddkvot * nu.width() || nu.width() > kBreddkvot * närmast->r.width()) break;
            // A box under two boxes of a row spans their columns.
            const auto grannar = std::count_if(poster.begin(), poster.end(), [&](const Post& o) {
                return &o != &m && !o.etikett && SammaRadRutor(o.r, närmast->r) && SammaKolumn(o.r, m.r);
            });
            if (grannar > 1) break;
            // Rows of one grid begin their headings at one place.
            const auto a = vänster.find(m.k), b = vänster.find(närmast->k);
            if (a != vänster.end() && b != vänster.end() && !SammaStart(*a->second, *b->second)) break;
            nu = närmast->r;
            ++steg;
        }
        if (!rubrik) continue;
        ovan[m.k] = rubrik;
        radIKolumnen[m.k] = steg + 1;
        djup[rubrik] = std::max(djup[rubrik], steg + 1);
        kolumnrubriker.insert(rubrik);
        // A heading of several labels, one under the other.
        std::vector<const Post*> rader{rubrik};
        for (;;) {
            const Post* ovanför = nullptr;
            for (const Post& e : poster)
                if (e.etikett && s.count(e.k->Behållare()) && !radetiketter.count(&e) && SammaKolumn(e.r, m.r) &&
                    SammaKolumn(e.r, rader.back()->r) && e.r.bottom() <= rader.back()->r.top() + kÖverlapp &&
                    rader.back()->r.top() - e.r.bottom() <= rader.back()->r.height() &&
                    std::abs(e.r.left() - rader.back()->r.left()) <= rader.back()->r.height() &&
                    e.etikett->m_widget->font() == rader.back()->etikett->m_widget->font() &&
                    (!ovanför || e.r.bottom() > ovanför->r.bottom()))
                    ovanför = &e;
            if (!ovanför) break;
            rader.push_back(ovanför);
            kolumnrubriker.insert(ovanför);
        }
        std::reverse(rader.begin(), rader.end());
        flerradig[m.k] = rader;
    }

    // A cell of a grid row whose column holds no box above it: the heading
    // of its column stands in the row of the grid's column headings.
    for (const Post& m : poster) {
        if (!m.mål || ÄrAnvisning(m.k) || ovan.count(m.k) || !vänster.count(m.k)) continue;
        const std::set<Kontroll*> s = räckvidd(m.k);
        // The top of the column of boxes the box stands in.
        QRectF topp = m.r;
        int steg = 0;
        bool cell = true;
        for (bool vidare = true; vidare && cell;) {
            vidare = false;
            for (const Post& o : poster)
                if (o.mål && &o != &m && SammaKolumn(o.r, m.r) && o.r.top() < topp.top() &&
                    o.r.bottom() <= topp.top() + kÖverlapp && topp.top() - o.r.bottom() <= kStapel * topp.height()) {
                    // Not under one box of about its width: it spans columns.
                    const auto grannar = std::count_if(poster.begin(), poster.end(), [&](const Post& p) {
                        return p.mål && &p != &m && SammaRadRutor(p.r, o.r) && SammaKolumn(p.r, m.r);
                    });
                    const auto b = vänster.find(o.k);
                    const Post* r = vänster.at(m.k);
                    cell = grannar == 1 && o.r.width() <= kBreddkvot * topp.width() &&
                           topp.width() <= kBreddkvot * o.r.width() &&
                           (b == vänster.end() || SammaStart(*b->second, *r));
                    topp = o.r;
                    ++steg;
                    vidare = true;
                    break;
                }
        }
        if (!cell) continue;
        const Post* bäst = nullptr;
        for (const Post& e : poster) {
            if (!e.etikett || !s.count(e.k->Behållare()) || radetiketter.count(&e) || !SammaKolumn(e.r, m.r) ||
                e.r.bottom() > topp.top() + kÖverlapp || (bäst && e.r.bottom() <= bäst->r.bottom()))
                continue;
            // The headings' row heads a grid whose rows begin where this
            // box's row does.
            const Post* r = vänster.at(m.k);
            const bool iRubrikraden = std::any_of(ovan.begin(), ovan.end(), [&](const auto& par) {
                const auto v = vänster.find(par.first);
                return par.second != &e && SammaRad(par.second->r, e.r) && v != vänster.end() && SammaStart(*v->second, *r);
            });
            const bool emellan = std::any_of(poster.begin(), poster.end(), [&](const Post& o) {
                return !o.etikett && SammaKolumn(o.r, m.r) && o.r.top() >= e.r.bottom() - kÖverlapp &&
                       o.r.bottom() <= topp.top() + kÖverlapp;
            });
            if (iRubrikraden && !emellan) bäst = &e;
        }
        if (!bäst) continue;
        ovan[m.k] = bäst;
        flerradig[m.k] = {bäst};
        radIKolumnen[m.k] = steg + 1;
        djup[bäst] = std::max(djup[bäst], 2);
    }

    // The heading of a row of boxes, above it (and above its column heading).
    const auto radrubrik = [&](const Post& m, const Post* kolumn, bool ävenKolumnrubrik) -> const Post* {
        const std::set<Kontroll*> s = räckvidd(m.k);
        const double topp = kolumn ? flerradig[m.k].front()->r.top() : m.r.top();
        const Post* bäst = nullptr;
        for (const Post& e : poster) {
            if (!e.etikett || &e == kolumn || !s.count(e.k->Behållare()) || radetiketter.count(&e)) continue;
            if (kolumn && std::count(flerradig[m.k].begin(), flerradig[m.k].end(), &e)) continue;
            if (!ävenKolumnrubrik && kolumnrubriker.count(&e)) continue;
            // A heading stands alone on its row (a question with its options
            // beside it heads nothing below).
            if (std::any_of(poster.begin(), poster.end(),
                            [&](const Post& o) { return !o.etikett && !o.mål && SammaRad(o.r, e.r) && o.r.left() >= e.r.left(); }))
                continue;
            if (e.r.left() > m.r.left() + kÖverlapp || e.r.bottom() > topp + kÖverlapp ||
                topp - e.r.bottom() > kRadrubrik)
                continue;
            if (!bäst || e.r.bottom() > bäst->r.bottom() ||
                (e.r.bottom() == bäst->r.bottom() && e.r.left() > bäst->r.left()))
                bäst = &e;
        }
        return bäst;
    };

    // The label just right of an option button or a check box: its caption.
    const auto högerOm = [&](const Post& m) -> const Post* {
        const std::set<Kontroll*> s = räckvidd(m.k);
        const Post* bäst = nullptr;
        for (const Post& e : poster)
            if (e.etikett && s.count(e.k->Behållare()) && SammaRad(e.r, m.r) && e.r.left() >= m.r.right() - kÖverlapp &&
                e.r.left() - m.r.right() <= kBredvid && (!bäst || e.r.left() < bäst->r.left()))
                bäst = &e;
        return bäst;
    };
    // Whether a column heading is one of a row of them (the head of a grid),
    // in one type size.
    const auto iRubrikrad = [&](const Post* kolumn) {
        return std::any_of(kolumnrubriker.begin(), kolumnrubriker.end(), [&](const Post* a) {
            const double h = QFontMetricsF(a->etikett->m_widget->font()).height(),
                         hk = QFontMetricsF(kolumn->etikett->m_widget->font()).height();
            return a != kolumn && a->k->Behållare() == kolumn->k->Behållare() &&
                   std::abs(a->r.top() - kolumn->r.top()) <= 1.5 * std::max(a->r.height(), kolumn->r.height()) &&
                   std::max(h, hk) <= 1.25 * std::min(h, hk);
        });
    };
    for (const Post& m : poster) {
        if (!m.mål) continue;
        QWidget* w = m.k->m_widget;
        const QString eget = w->property(kEget).toString();
        if (ÄrAnvisning(m.k)) {
            w->setAccessibleName(eget.isEmpty() ? QStringLiteral("Anvisning") : eget);
            continue;
        }
        // The labels of the name; nullptr ends a group.
        std::vector<const Post*> delar;
        const auto v = vänster.find(m.k);
        const auto o = ovan.find(m.k);
        const Post* kolumn = o != ovan.end() ? o->second : nullptr;
        const bool val = dynamic_cast<Alternativ*>(m.k) || dynamic_cast<Kryssruta*>(m.k);
        if (const Post* h = val ? högerOm(m) : nullptr) {
            delar.push_back(h);
            kolumn = nullptr;
        } else if (v != vänster.end()) {
            delar.push_back(v->second);
            // A label above a labelled box is no heading of it unless it
            // is one of the row of column headings of a grid (a title is
            // larger).
            const bool gridrubrik = kolumn && iRubrikrad(kolumn) &&
                                    QFontMetricsF(kolumn->etikett->m_widget->font()).height() <=
                                        kRubrikstorlek * QFontMetricsF(v->second->etikett->m_widget->font()).height();
            if (kolumn && !gridrubrik && genomRutor.count(m.k)) {
                // A box with a label of its own above it that stands after
                // other boxes on a row begins a column of its own.
                delar = flerradig[m.k];
                kolumn = nullptr;
            } else if (!gridrubrik) {
                kolumn = nullptr;
            }
        } else if (const Post* h = (!kolumn || iRubrikrad(kolumn)) ? radrubrik(m, kolumn, false) : nullptr) {
            delar.push_back(h);
        } else if (!kolumn) {
            if (const Post* h2 = radrubrik(m, nullptr, true)) delar.push_back(h2);
        }
        const bool utanRadrubrik = delar.empty();
        if (!delar.empty()) delar.push_back(nullptr);
        if (kolumn)
            for (const Post* r : flerradig[m.k]) delar.push_back(r);
        // A column of boxes without row headings: the box's row in it.
        QString rad;
        if (kolumn && utanRadrubrik && djup[kolumn] > 1)
            rad = QStringLiteral("rad ") + QString::number(radIKolumnen[m.k]);
        // An option without a caption is one of its group; a box that no
        // label names is named by the caption of its frame.
        QString förled;
        if ((val && !högerOm(m)) || delar.empty())
            for (Kontroll* b = m.k->Behållare(); b; b = b->Behållare())
                if (dynamic_cast<Ram*>(b) && HarRubrik(b)) {
                    förled = Rubrik(b);
                    break;
                }
        const bool utanEtikett = std::count(delar.begin(), delar.end(), nullptr) == static_cast<std::ptrdiff_t>(delar.size());
        if (utanEtikett && förled.isEmpty()) continue;
        // Without a label the window's own name tells the options of one
        // frame apart.
        if (utanEtikett && rad.isEmpty()) rad = eget;
        QList<QObject*> källor;
        for (const Post* d : delar) {
            if (!d) {
                källor << nullptr;
                continue;
            }
            QWidget* l = d->etikett->m_widget;
            källor << l;
            QList<QObject*> rutor = Lista(l, kRutor);
            rutor << w;
            l->setProperty(kRutor, QVariant::fromValue(rutor));
        }
        w->setProperty(kDelar, QVariant::fromValue(källor));
        w->setProperty(kFörled, förled);
        w->setProperty(kEfterled, rad);
        NamngeRuta(w);
    }
    for (Kontroll* k : m_kontroller) TillämpaNamn(k);
}

}  // namespace zok
