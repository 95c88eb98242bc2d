// What a screen reader on Linux reads: the program on a real X server with
// its accessibility bridge on, a private D-Bus session bus with the AT-SPI
// bus beside it, and the accessibility tree read over D-Bus by a python
// helper (tests/xskarm/atspi_trad.py, gi.repository.Atspi) as Orca reads it.
// Each control's object is found by its place on the screen (the hook's
// rectangle, the object's extents), and its name is compared with the
// tables written by looking at the windows (tests/support/namntabeller.h;
// pictures under artefakter/xskarm/ of every reading). Every drop-down list
// is read with its label, value and rows and a row is chosen through the
// accessible interface. Every window is walked at two screen sizes: no
// control unheard, none heard like another, every option with its group's
// question, and again after the clicks that show or hide controls. The
// windows a teacher reaches are reached by the teacher's clicks; those no
// click opens are opened first by a test program (fonsterprov.cpp).
#include "core/ritverktygsval.h"
#include "tests/support/namntabeller.h"
#include "tests/xskarm/xfixtur.h"

#include <QFileInfo>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSet>
#include <QThread>

#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>


namespace zok::xtest {
namespace {

struct Objekt {
    QString roll, namn;
    QRect rekt;
    // The names of the objects it is labelled by, joined by " | ".
    QString etiketter;
    bool fokuserbar = false;
    // The name of the frame round it a reader announces on entering it;
    // none where it lies in no frame.
    std::optional<QString> grupp;
    bool fokuserad = false;
};

// What a reader hears a control named by: a drop-down list's name is its
// value, its label the labelled-by relation.
QString Hörs(const Objekt& o) {
    return o.roll == QLatin1String("combo box") ? o.etiketter.simplified() : o.namn.trimmed();
}

// What a reader says for a control: an option or check box with its group's
// question (the objects that label it).
QString HörsMedFrågan(const Objekt& o) {
    const QString namn = Hörs(o).simplified();
    if (o.roll != QLatin1String("radio button") && o.roll != QLatin1String("check box")) return namn;
    // The labels the name is made of are not heard twice.
    QStringList fråga;
    for (const QString& e : o.etiketter.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
        if (!namn.contains(e.simplified())) fråga << e.simplified();
    if (fråga.isEmpty()) return namn;
    // "Fråga: svar", a question that ends in a colon not doubled.
    const QString f = fråga.join(QStringLiteral(" | "));
    return f + (f.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + namn;
}

bool ÄrKontroll(const QString& roll) {
    return roll == QLatin1String("text") || roll == QLatin1String("push button") ||
           roll == QLatin1String("radio button") || roll == QLatin1String("check box") ||
           roll == QLatin1String("combo box") || roll == QLatin1String("list");
}

// A drop-down list as a reader uses it.
struct Lista {
    QString etikett, värde;
    QStringList rader;
    QString valdMed;
};

using test::Förväntat;

// What the reader says a control is, where its name says the kind (a box,
// a button, an option, a check box, a list, a drop-down list); nullptr
// where it does not.
const char* Roll(const QString& kontroll) {
    const auto börjar = [&](const char* med) { return kontroll.startsWith(QLatin1String(med), Qt::CaseInsensitive); };
    if (börjar("txt")) return "text";
    if (börjar("cmd")) return "push button";
    if (börjar("opt")) return "radio button";
    if (börjar("chk")) return "check box";
    if (börjar("lst")) return "list";
    if (börjar("cmb") || börjar("Drive")) return "combo box";
    return nullptr;
}

class XAtspi : public XSkärm {
protected:
    void SetUp() override {
        if (const QString saknas = Saknas(); !saknas.isEmpty())
            GTEST_SKIP() << "ingen AT-SPI-buss att läsa: " << saknas.toStdString();
        XSkärm::SetUp();
    }

    // The program's accessibility bridge on, on the private bus.
    QProcessEnvironment Bussmiljö() const override {
        QProcessEnvironment m;
        m.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_adress);
        m.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        return m;
    }

    QProcessEnvironment Läsarmiljö() const {
        QProcessEnvironment m = QProcessEnvironment::systemEnvironment();
        m.insert(QStringLiteral("HOME"), m_hem->path());
        m.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_hem->path());
        m.insert(QStringLiteral("XDG_CACHE_HOME"), m_hem->path() + QStringLiteral("/.cache"));
        m.remove(QStringLiteral("DISPLAY"));
        m.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!m_adress.isEmpty()) m.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_adress);
        return m;
    }

    // The packages the reading needs, missing: the test is skipped.
    static QString Saknas() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return QStringLiteral("dbus-daemon saknas (Debian-paketet dbus-daemon)");
        if (!QFileInfo(QString::fromLatin1(kStartare)).isExecutable())
            return QStringLiteral("at-spi-bus-launcher saknas (Debian-paketet at-spi2-core)");
        if (Python().isEmpty()) return QStringLiteral("python3 saknas");
        return {};
    }

    // A session bus of the test's own and the AT-SPI bus launcher on it,
    // running once the launcher answers with the accessibility bus's
    // address; what did not come up, in fel.
    bool StartaBussar(QString& fel) override {
        m_hem = std::make_unique<QTemporaryDir>();
        m_adress.clear();
        if (!m_hem->isValid()) return Inte(fel, QStringLiteral("ingen tillfällig katalog"));
        m_buss.setProcessEnvironment(Läsarmiljö());
        m_buss.setProgram(QStringLiteral("dbus-daemon"));
        m_buss.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        EndasMedTestet(m_buss);
        m_buss.start();
        if (!m_buss.waitForStarted(10000)) return Inte(fel, QStringLiteral("dbus-daemon ") + Slut(m_buss));
        QByteArray adress;
        const QDeadlineTimer tid(15000);
        while (!adress.contains('\n') && !tid.hasExpired() && m_buss.state() == QProcess::Running) {
            m_buss.waitForReadyRead(200);
            adress += m_buss.readAllStandardOutput();
        }
        if (!adress.contains('\n'))
            return Inte(fel, QStringLiteral("dbus-daemon gav ingen adress (%1): %2")
                                 .arg(Slut(m_buss), QString::fromLocal8Bit(m_buss.readAllStandardError()).trimmed()));
        m_adress = QString::fromUtf8(adress.trimmed());

        m_startare.setProcessEnvironment(Läsarmiljö());
        m_startare.setProgram(QString::fromLatin1(kStartare));
        m_startare.setArguments({QStringLiteral("--launch-immediately")});
        m_startare.setStandardOutputFile(m_hem->path() + QStringLiteral("/at-spi.log"));
        m_startare.setStandardErrorFile(m_hem->path() + QStringLiteral("/at-spi.log"));
        EndasMedTestet(m_startare);
        m_startare.start();
        if (!m_startare.waitForStarted(10000))
            return Inte(fel, QStringLiteral("at-spi-bus-launcher ") + Slut(m_startare));
        const QDeadlineTimer a11yTid(15000);
        for (;;) {
            QProcess fråga;
            fråga.setProcessEnvironment(Läsarmiljö());
            fråga.start(QStringLiteral("dbus-send"),
                        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--reply-timeout=2000"),
                         QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus.GetAddress")});
            if (fråga.waitForFinished(5000) && fråga.exitCode() == 0 &&
                fråga.readAllStandardOutput().contains("unix:"))
                return true;
            if (fråga.state() != QProcess::NotRunning) {
                fråga.kill();
                fråga.waitForFinished();
            }
            if (a11yTid.hasExpired() || !Igång(m_startare))
                return Inte(fel, QStringLiteral("AT-SPI-bussen kom inte igång inom 15 s (at-spi-bus-launcher %1)")
                                     .arg(Slut(m_startare)));
            QThread::msleep(200);
        }
    }

    QString BussarnasFel() override {
        if (!Igång(m_buss)) return QStringLiteral("dbus-daemon ") + Slut(m_buss);
        if (!Igång(m_startare)) return QStringLiteral("at-spi-bus-launcher ") + Slut(m_startare);
        return {};
    }

    void StoppaBussar() override {
        Avsluta(m_startare);
        Avsluta(m_buss);
    }

    static bool Inte(QString& fel, const QString& varför) {
        fel = varför;
        return false;
    }

    static constexpr const char* kStartare = "/usr/libexec/at-spi-bus-launcher";

    static QString Python() {
        // The interpreter Debian's python3-gi belongs to.
        if (QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()) return QStringLiteral("/usr/bin/python3");
        return QStandardPaths::findExecutable(QStringLiteral("python3"));
    }

    // The objects inside the window with the title as the AT-SPI bus has
    // them; empty (and a failure) when it has no such window. Missing
    // bindings skip the test.
    std::vector<Objekt> Träd(const QString& titel, const QString& artefakt) {
        QProcess p;
        p.setProcessEnvironment(Läsarmiljö());
        p.start(Python(), {QStringLiteral(ZOK_ATSPI_SKRIPT), QStringLiteral("60"), titel});
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "AT-SPI-läsningen blev inte klar";
            return {};
        }
        const QByteArray ut = p.readAllStandardOutput();
        if (p.exitCode() == 3) {
            m_bindningarSaknas = true;
            return {};
        }
        if (p.exitCode() != 0) {
            ADD_FAILURE() << "AT-SPI: " << p.readAllStandardError().toStdString();
            return {};
        }
        const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/xskarm");
        QDir().mkpath(mapp);
        QFile spar(mapp + QLatin1Char('/') + artefakt + QStringLiteral(".txt"));
        if (spar.open(QIODevice::WriteOnly)) spar.write(ut);
        std::vector<Objekt> objekt;
        for (const QString& rad : QString::fromUtf8(ut).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList d = rad.split(QLatin1Char('\t'));
            // An object the reader cannot read is one a screen-reader user
            // cannot reach.
            if (d.first() == QStringLiteral("OLÄSBAR")) {
                ADD_FAILURE() << titel.toStdString() << ": AT-SPI kan inte läsa " << rad.toStdString();
                continue;
            }
            if (d.size() < 9) continue;
            Objekt o{d[0], d[1], QRect(d[2].toInt(), d[3].toInt(), d[4].toInt(), d[5].toInt()), d[6], false, {}};
            o.fokuserbar = d[7] == QLatin1String("1");
            if (d[8].startsWith(QLatin1Char('G'))) o.grupp = d[8].mid(1).simplified();
            o.fokuserad = d.size() > 9 && d[9] == QLatin1String("1");
            objekt.push_back(o);
        }
        return objekt;
    }

    // The window as a reader walks through it: every control shown on the
    // screen is heard with a name, no two alike, every option with its
    // group's question.
    void HörsVarForSig(const QString& fönster, const QString& artefakt, int minst = 3,
                       const std::vector<Förväntat>* tabell = nullptr) {
        const auto l = s->VäntaPå([&](const Läge& l) { return l.Visas(fönster); });
        ASSERT_TRUE(l) << fönster.toStdString() << " visas inte";
        SparaSkärmen(artefakt);
        const std::vector<Objekt> träd = Träd(l->Fönster(fönster)->titel, artefakt);
        if (m_bindningarSaknas) GTEST_SKIP() << "python3-gi med Atspi 2.0 saknas (gir1.2-atspi-2.0)";
        ASSERT_FALSE(träd.empty()) << fönster.toStdString();
        std::map<QString, QRect> hörda;
        int kontroller = 0;
        for (const Objekt& o : träd) {
            // A row a reader can move to says what it is.
            if (o.roll == QLatin1String("list item") && o.fokuserbar && o.namn.trimmed().isEmpty())
                ADD_FAILURE() << fönster.toStdString() << ": en tom rad på " << o.rekt.x() << "," << o.rekt.y()
                              << " tar fokus";
            // The frame round a group of options is announced by its name.
            if ((o.roll == QLatin1String("radio button") || o.roll == QLatin1String("check box")) && o.grupp &&
                o.grupp->isEmpty() && !o.rekt.isEmpty())
                ADD_FAILURE() << fönster.toStdString() << ": \"" << HörsMedFrågan(o).toStdString()
                              << "\" ligger i en ram utan namn";
            if (!ÄrKontroll(o.roll) || o.rekt.isEmpty()) continue;
            ++kontroller;
            const QString namn = HörsMedFrågan(o);
            const std::string här = fönster.toStdString() + ": " + o.roll.toStdString() + " på " +
                                    std::to_string(o.rekt.x()) + "," + std::to_string(o.rekt.y());
            if (namn.isEmpty()) {
                ADD_FAILURE() << här << " hörs utan namn";
                continue;
            }
            // The coefficient service asks nothing before the kind of task
            // is chosen (its task options are numbered only); the
            // answer-sheet choice asks nothing but its title.
            const bool utanFråga =
                (fönster == QLatin1String("frmKoefficientservice") && namn.startsWith(QStringLiteral("Uppgift "))) ||
                fönster == QLatin1String("frmFacitalternativ");
            if (o.roll == QLatin1String("radio button") && o.etiketter.trimmed().isEmpty() && !utanFråga &&
                !namn.contains(QStringLiteral(", ")))
                ADD_FAILURE() << här << " \"" << namn.toStdString() << "\" hörs utan sin grupps fråga";
            const auto [it, ny] = hörda.emplace(namn, o.rekt);
            if (!ny)
                ADD_FAILURE() << här << " hörs som kontrollen på " << it->second.x() << "," << it->second.y() << ": \""
                              << namn.toStdString() << '"';
        }
        EXPECT_GE(kontroller, minst) << fönster.toStdString();
        // The names the teacher reads on the window, as a reader hears them
        // with their question: the window's table, or the one given for the
        // controls a click has shown.
        const auto bordet = test::Namntabeller().find(fönster);
        std::vector<Förväntat> alla =
            bordet != test::Namntabeller().end() ? bordet->second : std::vector<Förväntat>{};
        // With the controls the teacher's clicks have shown.
        const Läge nu = s->Läs();
        const auto sedanKlick = test::NamnSedanKlick();
        const auto rader = sedanKlick.find(fönster);
        if (rader != sedanKlick.end())
            for (const Förväntat& f : rader->second)
                if (nu.Kontroll(fönster, QString::fromUtf8(f.kontroll))) alla.push_back(f);
        // After a click the names it changed are compared; as the window
        // opens, its whole table.
        MotTabellen(fönster, träd, tabell ? *tabell : alla);
        // Every control the reader reaches has its row, as the window opens
        // and after every click, but a push button heard by the caption it
        // shows.
        if (tabell) alla.insert(alla.end(), tabell->begin(), tabell->end());
        UtanRad(fönster, träd, alla);
    }

    void UtanRad(const QString& fönster, const std::vector<Objekt>& träd, const std::vector<Förväntat>& tabell) {
        QSet<QString> rader;
        for (const Förväntat& f : tabell) rader.insert(QString::fromUtf8(f.kontroll));
        const Läge nu = s->Läs();
        for (const Objekt& o : träd) {
            if (!ÄrKontroll(o.roll) || o.rekt.isEmpty()) continue;
            // The control standing just where the object stands, else the
            // smallest round it (a check box's object is inside it).
            const Kontrollplats* k = nullptr;
            for (const Kontrollplats& c : nu.kontroller) {
                if (c.fönster != fönster || !c.rekt.contains(o.rekt)) continue;
                const auto yta = [](const QRect& r) { return qint64(r.width()) * r.height(); };
                if (!k || c.rekt == o.rekt || (k->rekt != o.rekt && yta(c.rekt) < yta(k->rekt))) k = &c;
            }
            if (!k || rader.contains(k->namn)) continue;
            if (o.roll == QLatin1String("push button") && !k->text.simplified().isEmpty() &&
                Hörs(o).simplified() == k->text.simplified())
                continue;
            ADD_FAILURE() << (fönster + QLatin1Char('.') + k->namn).toStdString() << " (" << o.roll.toStdString()
                          << " \"" << HörsMedFrågan(o).toStdString() << "\") har ingen rad i tabellen";
        }
    }

    // Each control of the table, found on the screen where the hook says it
    // is, heard by its AT-SPI object as the table has it (an option with
    // its question) and as the kind of control its name says it is.
    void MotTabellen(const QString& fönster, const std::vector<Objekt>& träd, const std::vector<Förväntat>& tabell) {
        const Läge nu = s->Läs();
        for (const Förväntat& f : tabell) {
            const QString kontroll = QString::fromUtf8(f.kontroll);
            const std::string vem = (fönster + QLatin1Char('.') + kontroll).toStdString();
            const Kontrollplats* k = nu.Kontroll(fönster, kontroll);
            if (!k) {
                ADD_FAILURE() << vem << " visas inte";
                continue;
            }
            // The object standing just where the control stands; a check
            // box's object is its box and caption, inside the control.
            std::vector<const Objekt*> här;
            for (const bool inuti : {false, true}) {
                for (const Objekt& o : träd)
                    if (ÄrKontroll(o.roll) && (inuti ? !o.rekt.isEmpty() && k->rekt.contains(o.rekt) : o.rekt == k->rekt))
                        här.push_back(&o);
                if (!här.empty()) break;
            }
            // Where a control's rectangle holds the boxes of others beside
            // its own, its own stands at its left edge.
            if (här.size() > 1 && !(här.front()->rekt == k->rekt)) {
                const auto avstånd = [&](const Objekt* o) {
                    return (o->rekt.topLeft() - k->rekt.topLeft()).manhattanLength();
                };
                const Objekt* närmast = nullptr;
                int gånger = 0;
                for (const Objekt* o : här) {
                    if (närmast && avstånd(o) == avstånd(närmast)) ++gånger;
                    if (!närmast || avstånd(o) < avstånd(närmast)) närmast = o, gånger = 1;
                }
                if (gånger == 1) här = {närmast};
            }
            if (här.size() != 1) {
                QStringList hörs;
                for (const Objekt* o : här) hörs << o->roll + QStringLiteral(" \"") + HörsMedFrågan(*o) + QLatin1Char('"');
                ADD_FAILURE() << vem << " på " << k->rekt.x() << "," << k->rekt.y() << " " << k->rekt.width() << "x"
                              << k->rekt.height() << " hörs som " << här.size() << " kontroller: "
                              << hörs.join(QStringLiteral(", ")).toStdString();
                continue;
            }
            const Objekt& o = *här.front();
            if (const char* roll = Roll(kontroll)) {
                EXPECT_EQ(o.roll.toStdString(), roll) << vem << " läses som fel slags kontroll";
            }
            // A drop-down list is heard by its labels, the frame round it
            // among them.
            const QString hörs = HörsMedFrågan(o), namn = QString::fromUtf8(f.namn);
            if (o.roll == QLatin1String("combo box") ? !hörs.split(QStringLiteral(" | ")).contains(namn) : !test::HörsSom(hörs, f.namn))
                ADD_FAILURE() << vem << " hörs \"" << hörs.toStdString() << "\", läraren läser \"" << f.namn << '"';
        }
    }

    // The drop-down list of the window as a reader uses it: its label and
    // value, the rows of its open list, and the row chosen (empty: none).
    std::optional<Lista> Läslistan(const QString& fönster, const QString& kontroll, const QString& val = {}) {
        const Läge nu = s->Läs();
        const Fönsterplats* f = nu.Fönster(fönster);
        const Kontrollplats* k = nu.Kontroll(fönster, kontroll);
        if (!f || !k) {
            ADD_FAILURE() << (fönster + QLatin1Char('.') + kontroll).toStdString() << " finns inte";
            return std::nullopt;
        }
        QProcess p;
        p.setProcessEnvironment(Bussmiljö());
        QStringList argument{QStringLiteral(ZOK_ATSPI_SKRIPT), QStringLiteral("60"), f->titel, QStringLiteral("lista"),
                             QString::number(k->rekt.x()), QString::number(k->rekt.y()),
                             QString::number(k->rekt.width()), QString::number(k->rekt.height())};
        if (!val.isEmpty()) argument << val;
        p.start(Python(), argument);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "AT-SPI-läsningen av " << kontroll.toStdString() << " blev inte klar";
            return std::nullopt;
        }
        const QString ut = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() == 3) {
            m_bindningarSaknas = true;
            return std::nullopt;
        }
        if (p.exitCode() != 0) {
            ADD_FAILURE() << fönster.toStdString() << "." << kontroll.toStdString()
                          << " över AT-SPI: " << p.readAllStandardError().toStdString() << "\n" << ut.toStdString();
            return std::nullopt;
        }
        Lista l;
        for (const QString& rad : ut.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList d = rad.split(QLatin1Char('\t'));
            if (d.first() == QStringLiteral("OLÄSBAR"))
                ADD_FAILURE() << kontroll.toStdString() << ": AT-SPI kan inte läsa " << rad.toStdString();
            else if (d.first() == QLatin1String("LISTA") && d.size() >= 3)
                l.värde = d[1].trimmed(), l.etikett = d[2].simplified();
            else if (d.first() == QLatin1String("RAD") && d.size() >= 2)
                l.rader << d[1];
            else if (d.first() == QLatin1String("VALD") && d.size() >= 3)
                l.valdMed = d[2];
        }
        return l;
    }

    // Every drop-down list of the window (from the table) read with its
    // label, its value and its rows; one row other than the value chosen by
    // the accessible interface, and the window shows it.
    void Listorna(const QString& fönster, const QString& kontroll, const QString& etikett,
                  const QStringList& rader, const QString& val) {
        ASSERT_TRUE(VäntaFönster(fönster));
        const auto l = Läslistan(fönster, kontroll);
        if (m_bindningarSaknas) GTEST_SKIP() << "python3-gi med Atspi 2.0 saknas (gir1.2-atspi-2.0)";
        ASSERT_TRUE(l);
        const QString visas = Text(s->Läs(), fönster, kontroll);
        std::cerr << kontroll.toStdString() << " läses: \"" << l->etikett.toStdString() << "\", värdet \""
                  << l->värde.toStdString() << "\", raderna " << l->rader.join(QStringLiteral(" / ")).toStdString()
                  << "\n";
        // Its label, and the frame round it where there is one.
        EXPECT_TRUE(l->etikett.split(QStringLiteral(" | ")).contains(etikett))
            << kontroll.toStdString() << ": etiketterna \"" << l->etikett.toStdString() << '"';
        EXPECT_EQ(l->värde.toStdString(), visas.trimmed().toStdString()) << kontroll.toStdString() << ": värdet";
        EXPECT_TRUE(l->rader.contains(visas.trimmed())) << kontroll.toStdString() << ": raderna "
                                                        << l->rader.join(QStringLiteral(", ")).toStdString()
                                                        << " har inte värdet \"" << visas.toStdString() << '"';
        if (!rader.isEmpty()) {
            EXPECT_EQ(l->rader, rader) << kontroll.toStdString() << ": raderna";
        }
        EXPECT_EQ(l->rader.size(), QSet<QString>(l->rader.begin(), l->rader.end()).size())
            << kontroll.toStdString() << ": två rader läses lika";
        // The row to choose: the one asked for, or the first other than
        // the value.
        QString välj = val;
        for (const QString& r : l->rader)
            if (välj.isEmpty() && r != visas.trimmed()) välj = r;
        if (välj.isEmpty()) {
            ADD_FAILURE() << kontroll.toStdString() << " har ingen annan rad att välja: " << l->rader.size() << " rader";
            return;
        }
        const auto vald = Läslistan(fönster, kontroll, välj);
        ASSERT_TRUE(vald);
        std::cerr << kontroll.toStdString() << ": \"" << välj.toStdString() << "\" vald med "
                  << vald->valdMed.toStdString() << "\n";
        EXPECT_FALSE(vald->valdMed.isEmpty());
        const auto syns = s->VäntaPå(
            [&](const Läge& läge) {
                const Kontrollplats* k = läge.Kontroll(fönster, kontroll);
                return k && k->text.trimmed() == välj && !läge.Fönster(fönster)->titel.isEmpty();
            },
            20);
        EXPECT_TRUE(syns) << fönster.toStdString() << "." << kontroll.toStdString() << " visar inte \""
                          << välj.toStdString() << "\" sedan den valts över AT-SPI (med " << vald->valdMed.toStdString()
                          << "); den visar \"" << Text(s->Läs(), fönster, kontroll).toStdString() << '"';
        // The reader hears the new value.
        const auto efter = Läslistan(fönster, kontroll);
        ASSERT_TRUE(efter);
        EXPECT_EQ(efter->värde.toStdString(), välj.toStdString()) << kontroll.toStdString() << ": värdet efter valet";
    }

    // On from the layout window as it stands to the page window.
    bool TillSidfönstret() {
        if (!TillLayoutfönstret()) return false;
        if (!KlickaPå(QStringLiteral("frmLayout"), QStringLiteral("cmdFortsätta4"))) return false;
        return VäntaFönster(QStringLiteral("frmSidor"));
    }

    // Waits until the control is shown (visa) or hidden in the window.
    bool VäntaKontroll(const QString& fönster, const QString& kontroll, bool visa = true) {
        const bool ok = s->VäntaPå([&](const Läge& l) { return (l.Kontroll(fönster, kontroll) != nullptr) == visa; })
                            .has_value();
        EXPECT_TRUE(ok) << (fönster + QLatin1Char('.') + kontroll).toStdString()
                        << (visa ? " visas inte" : " visas fortfarande");
        return ok;
    }

    std::unique_ptr<QTemporaryDir> m_hem;
    QProcess m_buss, m_startare;
    QString m_adress;
    bool m_bindningarSaknas = false;
};

// The cuboid tool at 1280 x 1024 as the teacher reads it
// (artefakter/xskarm/atspi_ratblock.png): its boxes, buttons and option
// buttons.
std::vector<Förväntat> Rätblocket() {
    std::vector<Förväntat> t = test::RätblocketsRutor();
    const std::vector<Förväntat> knappar = {
        {"cmdHjälp", "Hjälp här"},
        {"cmdAllHjälp", "All hjälp"},
        {"cmdBacka", "Till föregående meny"},
        {"cmdAvsluta", "Avsluta programmet"},
        {"cmdRensa", "Rensa alla rutor"},
        {"cmdVisaAktuell", "Förhandsgranska"},
        {"cmdFortsätta", "Fortsätta"},
        {"optBåge", "markeras med: båge"},
        {"optHake", "markeras med: hake"},
        {"optsidtext(1)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 1"},
        {"optsidtext(7)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 7"},
        {"optsidtext(12)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 12"},
        {"optDiagonal(1)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 1"},
        {"optDiagonal(6)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 6"},
        {"optVinkel(1)", "Du kan markera upp till 6 olika vinklar i rätblocket: 1"},
        {"optVinkel(4)", "Du kan markera upp till 6 olika vinklar i rätblocket: 4"},
    };
    t.insert(t.end(), knappar.begin(), knappar.end());
    return t;
}

// The histogram as the chooser opens it, with its example's classes
// (artefakter/xskarm/atspi_verktyg_3_1280x1024.png).
std::vector<Förväntat> HistogrammetsExempel() {
    return {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
            {"optxJa", "Skall x-axelns start \"skrynklas\"?: Ja"},
            {"txtKlassBredd", "Klassbredd (stapelbredd x-axeln)"},
            {"txtS(1)", "Stapelvärde, stapel 1, 30->35"},
            {"txtS(7)", "Stapelvärde, stapel 7, 60->65"},
            {"txtS(12)", "Stapelvärde, stapel 12, 85->90"},
            {"txtM(12)", "Stapelmönster (0..7), stapel 12"}};
}

// The line chart with "Text" chosen: Y and Text columns, three blocks of
// seven points (artefakter/xskarm/atspi_verktyg_7_1280x1024.png, the
// plotting diagram's picture).
std::vector<Förväntat> LinjediagrammetMedText() {
    std::vector<Förväntat> t = {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
                                {"optText", "Text under? eller Skala på X-axeln?: Text"},
                                {"optSkala", "Text under? eller Skala på X-axeln?: Skala"},
                                {"optLinjerNej", "Linjer mellan kryssen?: Nej"},
                                {"txtY(1)", "Y, punkt 1"},
                                {"txtY(14)", "Y, punkt 14"}};
    // Every box under a "Text" heading, the points counted down each block.
    for (int n = 1; n <= 21; ++n)
        t.push_back({"txtT(" + std::to_string(n) + ")", "Text, punkt " + std::to_string(n)});
    return t;
}

TEST_F(XAtspi, SkärmläsarenLäserNamnenSomLärarenSerDem) {
    const QString enhet = QStringLiteral("frmVäljEnhet");
    ASSERT_TRUE(VäntaFönster(enhet));
    const std::vector<Förväntat> första = {
        {"Drive1", "Välj enhet:"}, {"txtEjGy11", "Anvisning"}, {"cmdFortsätta", "Fortsätt"}, {"cmdAvsluta", "Avsluta"}};
    HörsVarForSig(enhet, QStringLiteral("atspi_valjenhet"), 3, &första);
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(1)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    const QString rätblock = QStringLiteral("frmRitaRätblock");
    ASSERT_TRUE(VäntaFönster(rätblock));
    const std::vector<Förväntat> rutorOchKnappar = Rätblocket();
    HörsVarForSig(rätblock, QStringLiteral("atspi_ratblock"), 3, &rutorOchKnappar);
}

// The sweep at both screen sizes.
class XAtspiSkärmar : public XAtspi, public ::testing::WithParamInterface<QSize> {
protected:
    QSize Skärm() const override { return GetParam(); }
    QString Storlek() const {
        return QStringLiteral("_%1x%2").arg(GetParam().width()).arg(GetParam().height());
    }
};

// Every drawing tool as a reader meets it (artefakter/xskarm/atspi_verktyg_N
// hold what was read), and the first window and the start menu on the way:
// each control heard with a name of its own and each option with its
// question; the line chart again after "Text", "Skala" and "Text" again
// have shown and hidden its columns.
TEST_P(XAtspiSkärmar, VarjeRitverktygHörsKontrollFörKontroll) {
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmVäljEnhet")));
    HörsVarForSig(QStringLiteral("frmVäljEnhet"), QStringLiteral("atspi_valjenhet") + Storlek());
    ASSERT_TRUE(TillStartmenyn());
    HörsVarForSig(QStringLiteral("frmVälkommen"), QStringLiteral("atspi_valkommen") + Storlek());
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmVälkommen"), QStringLiteral("optRitaDiagramGeometri"), true));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmVälkommen"), QStringLiteral("cmdFortsätta1")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    ASSERT_TRUE(VäntaFönster(väljare));
    HörsVarForSig(väljare, QStringLiteral("atspi_valjare") + Storlek());
    for (int n = 1; n <= kRitVerktygAntal; ++n) {
        const QString verktyg = RitverktygFönster(n);
        SCOPED_TRACE(verktyg.toStdString());
        ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(%1)").arg(n), true));
        ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
        ASSERT_TRUE(VäntaFönster(verktyg));
        // The plotting diagram is the line chart with "Text" chosen.
        const std::vector<Förväntat> histogram = HistogrammetsExempel(), text = LinjediagrammetMedText();
        const std::vector<Förväntat>* tabell =
            verktyg == QLatin1String("frmRitaHistogram") ? &histogram : n == 7 ? &text : nullptr;
        HörsVarForSig(verktyg, QStringLiteral("atspi_verktyg_%1").arg(n) + Storlek(), 3, tabell);
        if (verktyg == QLatin1String("frmRitaHistogram")) {
            // Emptied, the boxes lose their classes.
            const std::vector<Förväntat> tomt = {{"txtS(1)", "Stapelvärde, stapel 1"},
                                                 {"txtS(12)", "Stapelvärde, stapel 12"},
                                                 {"txtStartXSkalan", "Startvärde på x-skalan"}};
            ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdRensa")));
            ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
                const Kontrollplats* k = l.Kontroll(verktyg, QStringLiteral("txtS(1)"));
                return k && k->text.isEmpty();
            }));
            HörsVarForSig(verktyg, QStringLiteral("atspi_verktyg_%1_tomt").arg(n) + Storlek(), 3, &tomt);
        }
        if (verktyg == QLatin1String("frmRitaLinjeDiagram") && n == 6)
            for (const char* val : {"optText", "optSkala", "optText"}) {
                ASSERT_TRUE(KlickaPå(verktyg, QString::fromLatin1(val), true));
                ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Värde(l, verktyg, QString::fromLatin1(val)) == QLatin1String("1"); }));
                HörsVarForSig(verktyg, QStringLiteral("atspi_verktyg_6_") + QString::fromLatin1(val) + Storlek(), 3,
                              val == std::string_view("optText") ? &text : nullptr);
            }
        ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdBacka")));
        ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
        ASSERT_TRUE(VäntaFönster(väljare));
    }
}

// The teacher's path from the topic window through the exercise window and
// the layout window (and its colours) to the page window and the editing of
// an exercise, each read as a reader meets it.
TEST_P(XAtspiSkärmar, VägenTillSidfönstretHörsKontrollFörKontroll) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptUppgifter")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString moment = QStringLiteral("frmMoment");
    ASSERT_TRUE(VäntaFönster(moment));
    HörsVarForSig(moment, QStringLiteral("atspi_moment") + Storlek());
    ASSERT_TRUE(KlickaRad(moment, QStringLiteral("lstMoment"), QRegularExpression(QStringLiteral("^\\s*28\\D"))));
    if (Värde(s->Läs(), moment, QStringLiteral("OptVäljSjälv")) != QLatin1String("1")) {
        ASSERT_TRUE(KlickaPå(moment, QStringLiteral("OptVäljSjälv"), true));
    }
    ASSERT_TRUE(KlickaPå(moment, QStringLiteral("cmdFortsätta2")));
    const QString u = QStringLiteral("frmUppgifter");
    ASSERT_TRUE(VäntaFönster(u));
    ASSERT_TRUE(KlickaRad(u, QStringLiteral("lstUppgifter"), QRegularExpression(QStringLiteral("^\\s*1\\D"))));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdAcceptera")));
    ASSERT_TRUE(s->VäntaPå(
        [&](const Läge& l) { return Text(l, u, QStringLiteral("txtTotaltAntal")).trimmed() == QLatin1String("1"); }));
    HörsVarForSig(u, QStringLiteral("atspi_uppgifter") + Storlek());
    // A capability's window, from its button, closed by Esc: its one box
    // under the capability's caption (artefakter/xskarm/atspi_formagorna_*.png).
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("CmdBegrepp")));
    const QString förmåga = QStringLiteral("frmFormagorna");
    ASSERT_TRUE(VäntaFönster(förmåga));
    const std::vector<Förväntat> begrepp = {{"Text1", "Begreppsförmåga"}};
    HörsVarForSig(förmåga, QStringLiteral("atspi_formagorna") + Storlek(), 1, &begrepp);
    s->Tangent(QStringLiteral("Escape"));
    ASSERT_TRUE(VäntaFönster(förmåga, false));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdFortsätta3")));
    const QString layout = QStringLiteral("frmLayout");
    ASSERT_TRUE(VäntaFönster(layout));
    HörsVarForSig(layout, QStringLiteral("atspi_layout") + Storlek());
    // The colours, which showing one exercise at a time lets the teacher
    // change; then back to the columns.
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("OptEnITaget"), true));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFarger")));
    const QString färger = QStringLiteral("frmFärger");
    ASSERT_TRUE(VäntaFönster(färger));
    HörsVarForSig(färger, QStringLiteral("atspi_farger") + Storlek());
    ASSERT_TRUE(KlickaPå(färger, QStringLiteral("cmdÄndra")));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("OptKolumner"), true));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFortsätta4")));
    const QString sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(VäntaFönster(sidor));
    HörsVarForSig(sidor, QStringLiteral("atspi_sidor") + Storlek());
    // Editing exercise 1: the number asked for, then the texts.
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdRedigera")));
    const QString nummer = QStringLiteral("frmRedigeraNummer");
    ASSERT_TRUE(VäntaFönster(nummer));
    HörsVarForSig(nummer, QStringLiteral("atspi_redigeranummer") + Storlek());
    ASSERT_TRUE(KlickaPå(nummer, QStringLiteral("txtNummer")));
    s->Skriv(QStringLiteral("1"));
    ASSERT_TRUE(KlickaPå(nummer, QStringLiteral("cmdFortsätt")));
    const QString redigera = QStringLiteral("frmRedigera");
    ASSERT_TRUE(VäntaFönster(redigera));
    HörsVarForSig(redigera, QStringLiteral("atspi_redigera") + Storlek());
}

// The page window's small window as its move and delete buttons open it,
// each read and cancelled, and the answer-sheet choice its printing opens
// (left by Esc, nothing printed).
TEST_P(XAtspiSkärmar, SidfönstretsSmåFönsterHörsKontrollFörKontroll) {
    ASSERT_TRUE(TillSidfönstret());
    const QString sidor = QStringLiteral("frmSidor"), diverse = QStringLiteral("frmDiverse");
    const std::vector<Förväntat> flytta = test::DiverseFlyttaNamn(), taBort = test::DiverseTaBortNamn();
    const struct {
        const char *knapp, *ruta, *avbryt;
        const std::vector<Förväntat>* tabell;
    } former[] = {{"cmdBytPlatsUppgift", "txtNyttNummer", "cmdAvbrytBytNummer", &flytta},
                  {"cmdTaBort", "txt1", "cmdAvbrytTaBort", &taBort}};
    for (const auto& f : former) {
        SCOPED_TRACE(f.knapp);
        ASSERT_TRUE(KlickaPå(sidor, QString::fromUtf8(f.knapp)));
        ASSERT_TRUE(VäntaFönster(diverse));
        ASSERT_TRUE(VäntaKontroll(diverse, QString::fromUtf8(f.ruta)));
        HörsVarForSig(diverse, QStringLiteral("atspi_diverse_") + QString::fromUtf8(f.knapp) + Storlek(), 2, f.tabell);
        ASSERT_TRUE(KlickaPå(diverse, QString::fromUtf8(f.avbryt)));
        ASSERT_TRUE(VäntaFönster(diverse, false));
    }
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdSkrivUt")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString facit = QStringLiteral("frmFacitalternativ");
    ASSERT_TRUE(VäntaFönster(facit));
    HörsVarForSig(facit, QStringLiteral("atspi_facitalternativ") + Storlek());
    s->Tangent(QStringLiteral("Escape"));
    ASSERT_TRUE(VäntaFönster(facit, false));
    ASSERT_TRUE(VäntaFönster(sidor));
    // Saving the selection: the save task, which only chosen exercises
    // offer, shows its box.
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdSparaValen")));
    const QString spara = QStringLiteral("frmSparaHämtaTaBortVal");
    ASSERT_TRUE(VäntaFönster(spara));
    const auto sparaHämta = test::SparaHämtaNamn();
    const auto& [val, tabell] = sparaHämta.front();
    ASSERT_EQ(std::string_view(val), "optSpara");
    ASSERT_TRUE(KlickaPå(spara, QStringLiteral("optSpara"), true));
    ASSERT_TRUE(VäntaKontroll(spara, QStringLiteral("txtFilS")));
    HörsVarForSig(spara, QStringLiteral("atspi_sparahamta_optSpara") + Storlek(), 3, &tabell);
}

// The windows the start menu opens directly (the graph tool, the
// coefficient service, the formula editor, the contents, the cheat sheets,
// the quick random selection and the saved selections after the question
// about the older level names, and the demonstration picker, which its option opens at once),
// each read and left by its back button.
TEST_P(XAtspiSkärmar, StartmenynsFönsterHörsKontrollFörKontroll) {
    ASSERT_TRUE(TillStartmenyn());
    const QString meny = QStringLiteral("frmVälkommen");
    GenomStartmenynsFönster([&](const QString& fönster) {
        HörsVarForSig(fönster, QStringLiteral("atspi_") + fönster + Storlek());
        if (fönster == QLatin1String("frmKoefficientservice")) {
            // A kind and a task chosen give the boxes their labels; the
            // equations take them away again (atspi_koefficienter_*.png).
            const std::vector<Förväntat> funktion = {
                {"txt(1)", "x1:"},
                {"txt(2)", "y1:"},
                {"txt(3)", "x2:"},
                {"txt(4)", "y2:"},
                {"optEF(1)", "Vilken graf önskar du?: 1/ Rät linje genom punkterna (x1,y1) och (x2,y2)"},
                {"optEF(2)", "Vilken graf önskar du?: 2/ Rät linje genom punkten (x1,y1) med lutningen k"},
                {"optEF(3)", "Vilken graf önskar du?: 3/ Andragradskurva med max/min i (x1,y1) som går genom (x2,y2)"},
                {"optEF(4)", "Vilken graf önskar du?: 4/ Andragradskurva med nollställena x1 och x2 samt max/minvärde = y"},
                {"optEF(5)", "Vilken graf önskar du?: 5/ Andragradskurva genom (x1,y1), (x2,y2) och (x3,y3)"},
                {"optEF(6)", "Vilken graf önskar du?: 6/ Andragradskurva med lutning k i (x1,y1) och genom (x2,y1)"},
                {"optEF(7)", "Vilken graf önskar du?: 7/ Tredjegradskurva med max/min i (x1,y1) och min/max i (x2,y2)"},
                {"optEF(8)", "Vilken graf önskar du?: 8/ Tredjegradskurva med nollställena x1, x2, x3 samt abs(max/min) <= ym"}};
            const std::vector<Förväntat> ekvation = {
                {"optEF(1)", "Vilken ekvation önskar du?: 1/ Andragradskvation med rötterna x1 och x2"},
                {"optEF(2)", "Vilken ekvation önskar du?: 2/ Tredjegradsekvation med rötterna x1, x2 och x3"},
                {"optEF(3)", "Vilken ekvation önskar du?: 3/ Fjärdegradsekvation med rötterna x1, x2, x3 och x4"},
                {"optEF(4)", "Vilken ekvation önskar du?: 4/ Femtegradsekvation med rötterna x1, x2, x3, x4 och x5"}};
            ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("optFunktion"), true));
            ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("optEF(1)"), true));
            ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Värde(l, fönster, QStringLiteral("optEF(1)")) == QLatin1String("1"); }));
            HörsVarForSig(fönster, QStringLiteral("atspi_koefficienter_funktion") + Storlek(), 3, &funktion);
            ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("optEkvation"), true));
            ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Värde(l, fönster, QStringLiteral("optEkvation")) == QLatin1String("1"); }));
            HörsVarForSig(fönster, QStringLiteral("atspi_koefficienter_ekvation") + Storlek(), 3, &ekvation);
            // The options without a task and the boxes without a label do
            // not show: nothing a reader reaches is a bare placeholder.
            ASSERT_TRUE(VäntaKontroll(fönster, QStringLiteral("optEF(5)"), false));
            ASSERT_TRUE(VäntaKontroll(fönster, QStringLiteral("txt(1)"), false));
        }
        if (fönster == QStringLiteral("frmSparaHämtaTaBortVal"))
            // Each task the window lets the teacher choose shows its boxes.
            // From the start menu nothing is chosen: saving stands greyed
            // (atspi_frmSparaHämtaTaBortVal_*.png), the other three are
            // offered; the page window's test saves.
            for (const auto& [val, tabell] : test::SparaHämtaNamn()) {
                const QString alternativ = QString::fromUtf8(val);
                SCOPED_TRACE(val);
                const Läge nu = s->Läs();
                const Kontrollplats* k = nu.Kontroll(fönster, alternativ);
                ASSERT_NE(k, nullptr);
                const bool spara = alternativ == QLatin1String("optSpara");
                EXPECT_EQ(k->aktiv, !spara);
                if (spara) continue;
                ASSERT_TRUE(KlickaPå(fönster, alternativ, true));
                ASSERT_TRUE(VäntaKontroll(fönster, QString::fromUtf8(tabell.front().kontroll)));
                // A box the one before shows once something is written in it
                // (the new name, once the old is given).
                for (std::size_t i = 1; i < tabell.size(); ++i) {
                    ASSERT_TRUE(KlickaPå(fönster, QString::fromUtf8(tabell[i - 1].kontroll)));
                    s->Skriv(QStringLiteral("prov"));
                    ASSERT_TRUE(VäntaKontroll(fönster, QString::fromUtf8(tabell[i].kontroll)));
                }
                HörsVarForSig(fönster, QStringLiteral("atspi_sparahamta_") + alternativ + Storlek(), 3, &tabell);
            }
    });
    if (HasFatalFailure()) return;
    // The news box the menu's button shows and hides, the menu read with
    // it and without it again.
    const std::vector<Förväntat> nytt = {{"txtNyttNu", "Anvisning om det nya"}};
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdVisaNyttNu")));
    ASSERT_TRUE(VäntaKontroll(meny, QStringLiteral("txtNyttNu")));
    HörsVarForSig(meny, QStringLiteral("atspi_valkommen_nytt") + Storlek(), 3, &nytt);
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdVisaNyttNu")));
    ASSERT_TRUE(VäntaKontroll(meny, QStringLiteral("txtNyttNu"), false));
    HörsVarForSig(meny, QStringLiteral("atspi_valkommen_utan_nytt") + Storlek());
    // The presentation, from "Vad är zok?", and back to the menu.
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdOmZOK")));
    const QString presentation = QStringLiteral("frmVadArZOK");
    ASSERT_TRUE(VäntaFönster(presentation));
    HörsVarForSig(presentation, QStringLiteral("atspi_vadarzok") + Storlek());
    ASSERT_TRUE(KlickaPå(presentation, QStringLiteral("cmdBacka")));
    ASSERT_TRUE(VäntaFönster(meny));
    // The help window, from the menu's help button, closed by Esc.
    const QString hjälp = QStringLiteral("frmHjälp");
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdHjälp")));
    ASSERT_TRUE(VäntaFönster(hjälp));
    // Its list and its text, nothing more.
    HörsVarForSig(hjälp, QStringLiteral("atspi_hjalp") + Storlek(), 2);
    s->Tangent(QStringLiteral("Escape"));
    ASSERT_TRUE(VäntaFönster(hjälp, false));
}

// The mental-arithmetic menu, reached from the topic window's topic 35,
// and the two drills and the diamond diagnoses it opens, each read and left
// by its back button (the diagnoses' goes back to the topic window).
TEST_P(XAtspiSkärmar, HuvudräkningensFönsterHörsKontrollFörKontroll) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptUppgifter")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString moment = QStringLiteral("frmMoment");
    ASSERT_TRUE(VäntaFönster(moment));
    ASSERT_TRUE(KlickaRad(moment, QStringLiteral("lstMoment"), QRegularExpression(QStringLiteral("^\\s*35\\D"))));
    if (Värde(s->Läs(), moment, QStringLiteral("OptVäljSjälv")) != QLatin1String("1")) {
        ASSERT_TRUE(KlickaPå(moment, QStringLiteral("OptVäljSjälv"), true));
    }
    ASSERT_TRUE(KlickaPå(moment, QStringLiteral("cmdFortsätta2")));
    const QString meny = QStringLiteral("frmVäljHuvudräkning");
    ASSERT_TRUE(VäntaFönster(meny));
    HörsVarForSig(meny, QStringLiteral("atspi_") + meny + Storlek());
    const struct {
        const char *val, *knapp, *fönster, *tillbaka;
    } vägar[] = {{"Op1", "cmdFortsätt", "frmAdditionSubtraktion", "frmVäljHuvudräkning"},
                 {"Op2", "cmdFortsätt", "frmMultiplikationstabellen", "frmVäljHuvudräkning"},
                 {nullptr, "cmdDiagnos", "frmDiamant", "frmMoment"}};
    for (const auto& v : vägar) {
        const QString fönster = QString::fromUtf8(v.fönster);
        SCOPED_TRACE(v.fönster);
        if (v.val) {
            ASSERT_TRUE(KlickaPå(meny, QString::fromUtf8(v.val), true));
        }
        ASSERT_TRUE(KlickaPå(meny, QString::fromUtf8(v.knapp)));
        ASSERT_TRUE(VäntaFönster(fönster));
        HörsVarForSig(fönster, QStringLiteral("atspi_") + fönster + Storlek());
        ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("cmdBacka")));
        ASSERT_TRUE(VäntaFönster(QString::fromUtf8(v.tillbaka)));
    }
}

INSTANTIATE_TEST_SUITE_P(Skärmar, XAtspiSkärmar, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// The coefficient service's result as a reader hears it: the result area
// is named by the function or equation and the line under it, the second
// result's text after two "Visa " in a row, written as the window shows
// them (artefakter/xskarm/atspi_koefficientresultat_*.txt and .png); Tab
// from "Visa " gives the result area the focus, and the object with the
// focus is heard as the result.
class XAtspiKoefficienter : public XAtspiSkärmar {};

TEST_P(XAtspiKoefficienter, ResultatetHörsSomDetStårPåSkärmen) {
    const QString fönster = QStringLiteral("frmKoefficientservice");
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optKoefficienter")));
    ASSERT_TRUE(VäntaFönster(fönster));
    const struct {
        const char* namn;
        bool funktion;
        int uppgift;
        QStringList första, andra;
        QString hörs;
    } fall[] = {
        {"funktion", true, 3, {"1", "2", "3", "10"}, {"1", "2", "3", "18"},
         QStringLiteral("y = 4x² - 8x + 6, har minimipunkt i (1;2) och går genom punkten (3;18)")},
        {"ekvation", false, 4, {"1", "2", "3", "4", "5"}, {"100", "200", "300", "400", "500"},
         QStringLiteral("x⁵ - 1500x⁴ + 850000x³ - 225000000x² + 27400000000x - 1200000000000 = 0, "
                        "Har rötterna 100, 200, 300, 400 och 500")},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        ASSERT_TRUE(VisaKoefficienter(c.funktion, c.uppgift, c.första));
        ASSERT_TRUE(VisaKoefficienter(c.funktion, c.uppgift, c.andra, false));
        // Read until the area is heard by a result; the last reading is
        // kept, with the screen.
        const QString artefakt = QStringLiteral("atspi_koefficientresultat_") + QString::fromUtf8(c.namn) + Storlek();
        QStringList hörda;
        const QDeadlineTimer tid(90000);
        while (!tid.hasExpired()) {
            hörda.clear();
            for (const Objekt& o : Träd(s->Läs().Fönster(fönster)->titel, artefakt))
                if (o.namn.startsWith(QStringLiteral("y = ")) || o.namn.contains(QStringLiteral(" = 0")))
                    hörda << o.namn;
            if (m_bindningarSaknas) GTEST_SKIP() << "python3-gi med Atspi 2.0 saknas (gir1.2-atspi-2.0)";
            if (hörda.contains(c.hörs) || HasFailure()) break;
        }
        SparaSkärmen(artefakt);
        ASSERT_EQ(hörda.size(), 1) << hörda.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(hörda.front().toStdString(), c.hörs.toStdString());
        // Tab from "Visa " takes the reader to the result, and what has the
        // focus then is heard as the result.
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* k = l.Kontroll(fönster, QStringLiteral("cmdVisa"));
            return k && k->fokus;
        }));
        s->Tangent(QStringLiteral("Tab"));
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* k = l.Kontroll(fönster, QStringLiteral("pctResultat"));
            return k && k->fokus;
        })) << "Tab efter \"Visa \" når inte resultatet";
        QString fokuserad;
        const QDeadlineTimer fokustid(60000);
        while (!fokustid.hasExpired() && fokuserad != c.hörs && !HasFailure()) {
            fokuserad.clear();
            for (const Objekt& o : Träd(s->Läs().Fönster(fönster)->titel, artefakt + QStringLiteral("_fokus")))
                if (o.fokuserad) fokuserad = o.namn;
        }
        EXPECT_EQ(fokuserad.toStdString(), c.hörs.toStdString()) << "det en läsare hör efter Tab";
    }
}

INSTANTIATE_TEST_SUITE_P(Skärmar, XAtspiKoefficienter, ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// The windows no teacher's click opens: the figure benches and developer
// windows behind the start menu's hidden buttons, the heading suggestions
// and the window-size window, each opened first by the test program as its
// opener would, on both screens.
class XAtspiUtanVäg : public XAtspi, public ::testing::WithParamInterface<std::tuple<const char*, QSize>> {
protected:
    QString Fönstret() const { return QString::fromUtf8(std::get<0>(GetParam())); }
    QSize Skärm() const override { return std::get<1>(GetParam()); }
    QString FörstaFönstret() const override { return Fönstret(); }
    QProcessEnvironment Bussmiljö() const override {
        QProcessEnvironment m = XAtspi::Bussmiljö();
        m.insert(QStringLiteral("ZOK_XTEST_PROGRAMFIL"), QStringLiteral(ZOK_FONSTERPROV));
        m.insert(QStringLiteral("ZOK_XTEST_FONSTER"), Fönstret());
        return m;
    }
};

TEST_P(XAtspiUtanVäg, HörsKontrollFörKontroll) {
    HörsVarForSig(Fönstret(), QStringLiteral("atspi_%1_%2x%3")
                                  .arg(Fönstret())
                                  .arg(Skärm().width())
                                  .arg(Skärm().height()),
                  1);
}

INSTANTIATE_TEST_SUITE_P(
    Fönster, XAtspiUtanVäg,
    ::testing::Combine(::testing::Values("frmUtDiagram", "frmUTGeometri", "frmUtKoordinatsystem", "frmUTLikformighet",
                                         "frmUTVolymKroppar", "frmTestaOutPut", "frmTestaModule3", "frmRubrikförslag",
                                         "frmVisningPåSkärmen"),
                       ::testing::Values(QSize(1280, 1024), QSize(1920, 1080))),
    [](const auto& info) {
        // Test names are ASCII: the window's name without its å, ä, ö.
        std::string namn;
        for (const char c : std::string(std::get<0>(info.param)))
            if (std::isalnum(static_cast<unsigned char>(c))) namn += c;
        return namn + "_" + std::to_string(std::get<1>(info.param).width()) + "x" +
               std::to_string(std::get<1>(info.param).height());
    });

// Every drop-down list of the program, as the windows show them: the
// working-drive window's list of drives (its rows are the machine's drives)
// and the layout window's fonts (artefakter/xskarm/atspi_valjenhet.png,
// atspi_layout.png).
TEST_F(XAtspi, VarjeRullgardinslistaLäsesOchVäljsSomPåSkärmen) {
    Listorna(QStringLiteral("frmVäljEnhet"), QStringLiteral("Drive1"), QStringLiteral("Välj enhet:"), {}, {});
    ASSERT_TRUE(TillLayoutfönstret());
    const QString layout = QStringLiteral("frmLayout");
    SparaSkärmen(QStringLiteral("atspi_layout"));
    Listorna(layout, QStringLiteral("cmbFontval"), QStringLiteral("Typsnitt båda"),
             {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("Comic Sans MS")},
             QStringLiteral("Arial"));
}

}  // namespace
}  // namespace zok::xtest
