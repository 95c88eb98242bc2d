#pragma once
// The fixture of the X-server tests: a session of its own for each test and
// the teacher's hands on it (click a control once it stands still, answer a
// message, pick a list row, reach the start menu's paths), a window's frame
// read from the server, and pictures of the screen kept for a person to
// look at.
#include "platform/testkrok.h"
#include "tests/xskarm/xsession.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace zok::xtest {

// The session starts of this run of the test program (every try), and how
// many of them started a session anew; said when the run ends.
struct Startsiffror {
    int sessioner = 0, omstarter = 0;
};
inline Startsiffror g_startsiffror;
class StartsiffrorISlutet : public ::testing::Environment {
public:
    void TearDown() override {
        if (g_startsiffror.sessioner == 0) return;
        std::cerr << "X-sessionsstarter i körningen: " << g_startsiffror.sessioner << ", omstarter: "
                  << g_startsiffror.omstarter << "\n";
    }
};
inline ::testing::Environment* const g_startsiffrorISlutet =
    ::testing::AddGlobalTestEnvironment(new StartsiffrorISlutet);

class XSkärm : public ::testing::Test {
protected:
    // The screen's size for the session; a test fixture of its own can ask
    // for another.
    virtual QSize Skärm() const { return {1280, 1024}; }
    // The window the program shows first: the session is up when it stands
    // framed on the screen.
    virtual QString FörstaFönstret() const { return QStringLiteral("frmVäljEnhet"); }

    // What a fixture starts beside the session (the screen reader's buses):
    // started before each try, asked while the session starts ("" while it
    // runs), ended before a try and when the test ends; what the program's
    // environment has of it.
    virtual bool StartaBussar(QString& fel) { return true; }
    virtual QString BussarnasFel() { return {}; }
    virtual void StoppaBussar() {}
    virtual QProcessEnvironment Bussmiljö() const { return {}; }

    void SetUp() override { Starta(Skärm()); }
    void TearDown() override {
        if (HasFailure() && s && m_igång) {
            // What the program said, for the failure's report.
            std::cerr << s->Programutskrift().toStdString();
            QFile krok(s->Katalog() + QStringLiteral("/krok.txt"));
            if (krok.open(QIODevice::ReadOnly)) std::cerr << krok.readAll().left(12000).toStdString();
            std::cerr << s->Tillstånd().toStdString();
        }
        s.reset();
        StoppaBussar();
    }

    // A session on a screen of the given size, up with the program's first
    // window framed; a fixture whose tests choose their own sizes calls it
    // from the test. Only a failure of what the program stands on (Xvfb,
    // openbox, a bus: asked of those processes) starts it anew, three tries
    // in all. A program that ended, or did not show its first window, fails
    // the test at once with what it wrote.
    void Starta(QSize skärm) {
        m_skärm = skärm;
        m_igång = false;
        constexpr int kFörsök = 3;
        QStringList orsaker;
        for (int försök = 1;; ++försök) {
            s.reset();
            StoppaBussar();
            ++g_startsiffror.sessioner;
            QString orsak;
            const Startfel fel = EttFörsök(skärm, orsak);
            if (fel == Startfel::Inget) {
                m_igång = true;
                break;
            }
            if (fel == Startfel::Program) {
                Omstarter(orsaker);
                GTEST_FAIL() << orsak.toStdString() << "\nprogrammets utskrift:\n"
                             << (s ? s->Programutskrift().toStdString() : std::string()) << "\n"
                             << (s ? s->Tillstånd().toStdString() : std::string());
            }
            orsaker << orsak;
            if (försök == kFörsök) {
                Omstarter(orsaker);
                GTEST_FAIL() << "X-sessionen kom inte igång på " << kFörsök << " försök:\n"
                             << orsaker.join(QLatin1Char('\n')).toStdString();
            }
            ++g_startsiffror.omstarter;
            std::cerr << "X-sessionen startas om: " << orsak.toStdString() << "\n";
        }
        Omstarter(orsaker);
    }

    // One try: the buses, the server, openbox, the program, and its first
    // window shown and framed.
    Startfel EttFörsök(QSize skärm, QString& orsak) {
        const QString första = FörstaFönstret();
        if (!StartaBussar(orsak)) return Startfel::Miljö;
        s = std::make_unique<Session>(skärm, Bussmiljö());
        if (!s->Startad()) {
            orsak = s->Felorsak();
            return s->Fel();
        }
        Startfel fel = Startfel::Inget;
        // Whether something the session runs has ended, and what.
        const auto Slutat = [&] {
            QString m = s->MiljönsFel();
            if (m.isEmpty()) m = BussarnasFel();
            if (!m.isEmpty()) {
                fel = Startfel::Miljö;
                orsak = m;
            } else if (!s->ProgrammetKör()) {
                fel = Startfel::Program;
                orsak = QStringLiteral("programmet ") + s->Programslut() + QStringLiteral(" innan det visade ") +
                        första;
            }
            return fel != Startfel::Inget;
        };
        const auto visat = s->VäntaPå([&](const Läge& l) { return Slutat() || l.Visas(första); });
        if (fel != Startfel::Inget) return fel;
        if (!visat) {
            orsak = QStringLiteral("programmet visade inte ") + första + QStringLiteral(" inom 60 s");
            return Startfel::Program;
        }
        if (RamPåServern(första)) return Startfel::Inget;
        if (Slutat()) return fel;
        const Läge nu = s->Läs();
        const Fönsterplats* f = nu.Fönster(första);
        orsak = första + QStringLiteral(" har ingen ram efter 60 s, fast openbox kör: ") +
                s->Tillstånd(f ? f->id : QString());
        return Startfel::Program;
    }

    // How many restarts the session needed, and why: on the test's output
    // and in its record.
    void Omstarter(const QStringList& orsaker) {
        RecordProperty("x_omstarter", static_cast<int>(orsaker.size()));
        std::cerr << "X-sessionen: " << orsaker.size() << (orsaker.size() == 1 ? " omstart" : " omstarter");
        if (!orsaker.isEmpty()) std::cerr << " (" << orsaker.join(QStringLiteral("; ")).toStdString() << ")";
        std::cerr << "\n";
    }

    // A person answers a window once she has seen it: a click on one of the
    // program's windows comes at the earliest this long (ms) after the
    // program painted it, a quick hand's reaction time. Before that a test
    // would click a window the server may not have shown yet.
    static constexpr qint64 kSeddMs = 200;
    static bool Sedd(const Läge& l, const QString& fönster) {
        const Fönsterplats* f = l.Fönster(fönster);
        return f && f->visas && f->påSkärmenMs >= kSeddMs;
    }

    // The place of a shown, enabled control of a window seen on the screen.
    // A window or message just shown may still be moved by the window
    // manager: a place counts when two readings in a row agree.
    std::optional<QRect> Plats(const QString& fönster, const QString& namn) {
        QRect förra;
        const auto l = s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* k = l.Kontroll(fönster, namn);
            if (!Sedd(l, fönster) || !k || !k->aktiv) return false;
            const bool stilla = k->rekt == förra;
            förra = k->rekt;
            return stilla;
        });
        if (!l) {
            ADD_FAILURE() << (fönster + QLatin1Char('.') + namn).toStdString() << " syns inte eller är inte aktiv";
            return std::nullopt;
        }
        return l->Kontroll(fönster, namn)->rekt;
    }

    // Waits for the control to be shown, enabled and still, and clicks it:
    // in its middle, or on its mark (option buttons, check boxes).
    bool KlickaPå(const QString& fönster, const QString& namn, bool markering = false) {
        const auto r = Plats(fönster, namn);
        if (!r) return false;
        std::cerr << QTime::currentTime().toString().toStdString() << " klickar på " << namn.toStdString() << "\n";
        s->Klicka(markering ? Markering(*r) : Mitt(*r));
        return true;
    }

    // Waits for a message or dialog button with one of the texts and clicks it.
    bool SvaraDialog(const QStringList& texter) {
        QRect förra;
        const auto l = s->VäntaPå([&](const Läge& l) {
            const Dialogdel* d = l.Dialogknapp(texter);
            if (!d) return false;
            const bool stilla = d->rekt == förra;
            förra = d->rekt;
            return stilla;
        });
        if (!l) {
            ADD_FAILURE() << "ingen dialogknapp " << texter.join(QLatin1Char('/')).toStdString();
            return false;
        }
        s->Klicka(Mitt(l->Dialogknapp(texter)->rekt));
        return true;
    }

    bool VäntaFönster(const QString& fönster, bool visas = true, double sekunder = 60) {
        const bool ok =
            s->VäntaPå([&](const Läge& l) { return l.Visas(fönster) == visas; }, sekunder).has_value();
        EXPECT_TRUE(ok) << fönster.toStdString() << (visas ? " visas inte" : " visas fortfarande");
        return ok;
    }

    // Clicks the row of the list beginning with the text, scrolling the
    // list down with the mouse wheel until it is in view. The rows in view
    // count once two readings in a row agree: a list still being filled or
    // scrolled is not scrolled further, so a slow program is not scrolled
    // past the row.
    bool KlickaRad(const QString& fönster, const QString& lista, const QRegularExpression& början) {
        const auto Samma = [](const std::vector<Rad>& a, const std::vector<Rad>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](const Rad& x, const Rad& y) { return x.text == y.text && x.rekt == y.rekt; });
        };
        for (int varv = 0; varv < 80; ++varv) {
            std::vector<Rad> förra;
            const auto l = s->VäntaPå([&](const Läge& l) {
                const std::vector<Rad> rader = l.Rader(fönster, lista);
                const bool stilla = Sedd(l, fönster) && !rader.empty() && Samma(rader, förra);
                förra = rader;
                return stilla;
            });
            if (!l) break;
            for (const Rad& r : förra)
                if (början.match(r.text).hasMatch()) {
                    s->Klicka(Mitt(r.rekt));
                    return true;
                }
            const Kontrollplats* k = l->Kontroll(fönster, lista);
            if (!k) break;
            s->Rulla(Mitt(k->rekt), true);
            // The rows stay as they were at the end of the list.
            const std::vector<Rad> före = förra;
            if (!s->VäntaPå([&](const Läge& l) { return !Samma(l.Rader(fönster, lista), före); }, 30)) break;
        }
        ADD_FAILURE() << "ingen rad " << början.pattern().toStdString() << " i " << lista.toStdString();
        return false;
    }

    // The window's frame as the server has it: the window's place and size
    // (xwininfo) grown by the frame extents openbox gives it (xprop), once
    // two readings agree; nothing when that did not come within sekunder.
    std::optional<QRect> RamPåServern(const QString& fönster, double sekunder = 60) {
        std::optional<QRect> förra;
        QRect ram;
        const bool känd = s->VäntaPå(
                               [&](const Läge& l) {
                                   const Fönsterplats* f = l.Fönster(fönster);
                                   if (!f || !f->visas) return false;
                                   const QString info = s->Kör(QStringLiteral("xwininfo"), {QStringLiteral("-id"), f->id});
                                   const QString kanter = s->Kör(
                                       QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), f->id, QStringLiteral("_NET_FRAME_EXTENTS")});
                                   const auto Tal = [&](const char* namn) {
                                       const auto m = QRegularExpression(QString::fromLatin1(namn) +
                                                                         QStringLiteral(":\\s*(-?\\d+)"))
                                                          .match(info);
                                       return m.hasMatch() ? m.captured(1).toInt() : -100000;
                                   };
                                   const auto k = QRegularExpression(
                                                      QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"))
                                                      .match(kanter);
                                   if (!k.hasMatch() || !info.contains(QLatin1String("IsViewable"))) return false;
                                   const int v = k.captured(1).toInt(), h = k.captured(2).toInt(),
                                             t = k.captured(3).toInt(), n = k.captured(4).toInt();
                                   if (t == 0) return false;
                                   ram = QRect(Tal("Absolute upper-left X") - v, Tal("Absolute upper-left Y") - t,
                                               Tal("Width") + v + h, Tal("Height") + t + n);
                                   const bool stilla = förra == ram;
                                   förra = ram;
                                   return stilla;
                               },
                               sekunder)
                               .has_value();
        if (!känd) return std::nullopt;
        return ram;
    }

    // Keeps a picture of the whole screen for a person to look at.
    void SparaSkärmen(const QString& namn) {
        const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/xskarm");
        QDir().mkpath(mapp);
        s->Skärmbild().save(mapp + QLatin1Char('/') + namn + QStringLiteral(".png"));
    }

    // The hash of the screen's dots in the rectangle, read from the server.
    QString Skärmhash(const QRect& r) {
        const QImage bild = s->Skärmbild();
        if (bild.isNull()) return {};
        return TestkrokHash(bild.copy(r));
    }

    // Waits until the screen shows, on the picture's place, what the
    // program has drawn in it (a picture other than inte), and gives that
    // picture's hash; empty when the screen does not show it.
    QString SkärmenVisar(const QString& fönster, const QString& bild, const QString& inte = {}) {
        QString senast;
        const auto l = s->VäntaPå(
            [&](const Läge& l) {
                const Bildplats* b = l.Bild(fönster, bild);
                if (!b || b->hash == inte) return false;
                senast = b->hash;
                return Skärmhash(b->rekt) == b->hash;
            },
            30);
        return l ? senast : QString();
    }

    // The working-drive window to the start menu. The first window is
    // placed again once its frame is known: it is clicked once the server
    // has it still.
    bool TillStartmenyn() {
        if (!RamPåServern(QStringLiteral("frmVäljEnhet"))) {
            ADD_FAILURE() << "servern har inget ramat frmVäljEnhet";
            return false;
        }
        if (!KlickaPå(QStringLiteral("frmVäljEnhet"), QStringLiteral("cmdFortsätta"))) return false;
        return VäntaFönster(QStringLiteral("frmVälkommen"));
    }

    // From the start menu, each window it opens directly, as the teacher
    // opens it: the graph tool, the coefficient service, the formula editor,
    // the contents, the cheat sheets, the quick random selection and the
    // saved selections after the question on the usual letters, and the
    // demonstration picker, which its option opens at once. vid gets each
    // window once it is shown; the window's back button then leads back to
    // the menu. Stops at the first fatal failure.
    void GenomStartmenynsFönster(const std::function<void(const QString&)>& vid) {
        const QString meny = QStringLiteral("frmVälkommen");
        const struct {
            const char *val, *fönster, *backa;
            bool fortsätt = true, fråga = false;
        } vägar[] = {{"OptKurvor", "frmVäljKurva", "cmdBacka11"},
                     {"optKoefficienter", "frmKoefficientservice", "cmdBacka10"},
                     {"OptUttryck", "frmSkrivMatematikUttryck", "cmdBacka"},
                     {"OptInnehåll", "frmInnehåll", "cmdBacka"},
                     {"OptLathundar", "frmLathundar", "cmdBacka"},
                     {"optSnabbval", "frmSnabbslumpning", "cmdBacka", true, true},
                     {"OptHämtaTidigareVal", "frmSparaHämtaTaBortVal", "cmdBacka", true, true},
                     {"optDemouppgifter", "frmLärarhjälp", "cmdBacka", false, false}};
        for (const auto& v : vägar) {
            const QString fönster = QString::fromUtf8(v.fönster);
            SCOPED_TRACE(v.fönster);
            ASSERT_TRUE(KlickaPå(meny, QString::fromUtf8(v.val), true));
            if (v.fortsätt) {
                ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdFortsätta1")));
            }
            if (v.fråga) {
                ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
            }
            ASSERT_TRUE(VäntaFönster(fönster));
            vid(fönster);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(KlickaPå(fönster, QString::fromUtf8(v.backa)));
            ASSERT_TRUE(VäntaFönster(meny));
        }
    }

    // The start menu reached, the way chosen in it, and continue.
    bool TillStartmenyn(const QString& väg) {
        if (!TillStartmenyn()) return false;
        if (!KlickaPå(QStringLiteral("frmVälkommen"), väg, true)) return false;
        return KlickaPå(QStringLiteral("frmVälkommen"), QStringLiteral("cmdFortsätta1"));
    }

    // Start menu to the topic window (answering the question on the usual
    // letters) and the topic chosen for choosing oneself.
    bool TillMoment(int moment) {
        if (!TillStartmenyn(QStringLiteral("OptUppgifter"))) return false;
        if (!SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")})) return false;
        if (!VäntaFönster(QStringLiteral("frmMoment"))) return false;
        if (!KlickaRad(QStringLiteral("frmMoment"), QStringLiteral("lstMoment"),
                       QRegularExpression(QStringLiteral("^\\s*%1\\D").arg(moment))))
            return false;
        const auto l = s->Läs();
        if (const Kontrollplats* v = l.Kontroll(QStringLiteral("frmMoment"), QStringLiteral("OptVäljSjälv"));
            v && v->värde != QLatin1String("1"))
            KlickaPå(QStringLiteral("frmMoment"), QStringLiteral("OptVäljSjälv"), true);
        return KlickaPå(QStringLiteral("frmMoment"), QStringLiteral("cmdFortsätta2"));
    }

    // The start menu's first way, topic 28, its first type accepted, and on
    // to the layout window.
    bool TillLayoutfönstret() {
        if (!TillMoment(28)) return false;
        const QString u = QStringLiteral("frmUppgifter");
        if (!VäntaFönster(u)) return false;
        if (!KlickaRad(u, QStringLiteral("lstUppgifter"), QRegularExpression(QStringLiteral("^\\s*1\\D"))))
            return false;
        if (!KlickaPå(u, QStringLiteral("cmdAcceptera"))) return false;
        const auto vald = s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* k = l.Kontroll(u, QStringLiteral("txtTotaltAntal"));
            return k && k->text.trimmed() == QLatin1String("1");
        });
        if (!vald) {
            ADD_FAILURE() << "typ 1 blev inte vald";
            return false;
        }
        return KlickaPå(u, QStringLiteral("cmdFortsätta3")) && VäntaFönster(QStringLiteral("frmLayout"));
    }

    // In the coefficient service: the kind and the task chosen (unless
    // välj is false: the task shown), the numbers typed box by box, "Visa "
    // clicked.
    bool VisaKoefficienter(bool funktion, int uppgift, const QStringList& tal, bool välj = true) {
        const QString f = QStringLiteral("frmKoefficientservice");
        if (välj && !KlickaPå(f, funktion ? QStringLiteral("optFunktion") : QStringLiteral("optEkvation"), true))
            return false;
        if (välj && !KlickaPå(f, QStringLiteral("optEF(%1)").arg(uppgift), true)) return false;
        for (int i = 0; i < tal.size(); ++i) {
            if (!KlickaPå(f, QStringLiteral("txt(%1)").arg(i + 1))) return false;
            s->Skriv(tal[i]);
        }
        return KlickaPå(f, QStringLiteral("cmdVisa"));
    }

    std::unique_ptr<Session> s;
    QSize m_skärm;   // the session's screen
    bool m_igång = false;   // the session came up
};

inline QString Text(const Läge& l, const QString& fönster, const QString& namn) {
    const Kontrollplats* k = l.Kontroll(fönster, namn);
    return k ? k->text : QString();
}

inline QString Värde(const Läge& l, const QString& fönster, const QString& namn) {
    const Kontrollplats* k = l.Kontroll(fönster, namn);
    return k ? k->värde : QString();
}

}  // namespace zok::xtest
