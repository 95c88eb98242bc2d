/*
 * Runs one X session for a test and acts on it from outside, as a person with mouse and keyboard
 * would. The constructor starts an X server, then openbox on its display, then the program, and
 * keeps the outcome as an error kind and a text; a start that fails is not thrown. From then on
 * the program is read through the text file named in its environment: each reading parses the
 * whole file into a fresh Läge, and waiting means reading again until a condition holds. Clicks,
 * keys and screen pictures go through command-line tools run against the session's display, and
 * the time and place of the last click are remembered to space the next one.
 */
#include "tests/xskarm/xsession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sys/prctl.h>

namespace zok::xtest {

namespace {

// Takes four fields from index i as left, top, width and height. A missing or unreadable field
// becomes 0, so a line that is too short gives an empty rectangle and no failure.
QRect RektFrån(const QStringList& f, int i) {
    return {f.value(i).toInt(), f.value(i + 1).toInt(), f.value(i + 2).toInt(), f.value(i + 3).toInt()};
}

}  // namespace

// Must be called before start(), since the modifier runs in the child between fork and exec. The
// setting survives the exec of an ordinary program, so the child gets SIGTERM even when the test
// dies without reaching Stoppa().
void EndasMedTestet(QProcess& p) {
    p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Asks first and kills only after five seconds, so a call can block for up to ten. A process that
// never started, or has already ended, is left alone, which lets Stoppa() run after a start that
// got only halfway.
void Avsluta(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

QPoint Mitt(const QRect& r) { return r.center(); }

// The mark sits at the control's left edge, centred in height: a control at (100, 50) that is 20
// high is clicked at (107, 60), however wide its caption is.
QPoint Markering(const QRect& r) { return {r.left() + 7, r.top() + r.height() / 2}; }

// The pointer leads into this Läge's own vector, so it holds only as long as that reading lives
// and is unchanged. The same goes for Kontroll, Bild and Dialogknapp.
const Fönsterplats* Läge::Fönster(const QString& namn) const {
    for (const auto& f : fönster)
        if (f.namn == namn) return &f;
    return nullptr;
}

// False both for a window that is hidden and for one the reading does not mention.
bool Läge::Visas(const QString& namn) const {
    const Fönsterplats* f = Fönster(namn);
    return f && f->visas;
}

const Kontrollplats* Läge::Kontroll(const QString& f, const QString& namn) const {
    for (const auto& k : kontroller)
        if (k.fönster == f && k.namn == namn) return &k;
    return nullptr;
}

// Empty when no control of the window has the focus.
QString Läge::Fokus(const QString& f) const {
    for (const auto& k : kontroller)
        if (k.fönster == f && k.fokus) return k.namn;
    return QString();
}

const Bildplats* Läge::Bild(const QString& f, const QString& namn) const {
    for (const auto& b : bilder)
        if (b.fönster == f && b.namn == namn) return &b;
    return nullptr;
}

std::vector<Rad> Läge::Rader(const QString& f, const QString& lista) const {
    std::vector<Rad> ut;
    for (const auto& r : rader)
        if (r.fönster == f && r.lista == lista) ut.push_back(r);
    return ut;
}

// Compares without the mnemonic mark and outer spaces, so a button "&Ja" is found by "Ja".
// Disabled buttons are passed over, and the first match in the file's order wins.
const Dialogdel* Läge::Dialogknapp(const QStringList& texter) const {
    for (const auto& d : dialogdelar) {
        QString t = d.text;
        t.remove(QLatin1Char('&'));
        if (d.slag == QLatin1String("knapp") && d.aktiv && texter.contains(t.trimmed())) return &d;
    }
    return nullptr;
}

// The additions are laid over the system's environment and win where both set a variable. This
// must be done before Starta(), which builds the processes' environment from the result.
Session::Session(QSize skärm, const QProcessEnvironment& tillägg)
    : m_skärm(skärm), m_grundmiljö(QProcessEnvironment::systemEnvironment()) {
    m_grundmiljö.insert(tillägg);
    m_fel = Starta();
}

Session::~Session() { Stoppa(); }

// The reverse of the starting order: the program goes first, while it still has a display, and the
// server last. The hook file is removed once the program that writes it has ended.
void Session::Stoppa() {
    Avsluta(m_program);
    Avsluta(m_fönsterhanterare);
    Avsluta(m_server);
    if (!m_krok.isEmpty()) QFile::remove(m_krok);
}

// The wait of zero milliseconds makes QProcess take notice of an exit; without a running event
// loop state() could go on saying Running for a process that has ended.
bool Igång(QProcess& p) {
    p.waitForFinished(0);
    return p.state() == QProcess::Running;
}

QString Slut(QProcess& p) {
    if (Igång(p)) return QStringLiteral("kör");
    // Asked before the exit status, which for a process that never started would read as a normal
    // exit with code 0.
    if (p.error() == QProcess::FailedToStart) return QStringLiteral("startade inte (%1)").arg(p.errorString());
    return p.exitStatus() == QProcess::CrashExit ? QStringLiteral("föll")
                                                 : QStringLiteral("slutade (%1)").arg(p.exitCode());
}

// The server is asked first: openbox cannot outlive it, so when both are gone the server is named
// as the cause.
QString Session::MiljönsFel() {
    if (!Igång(m_server)) return QStringLiteral("X-servern ") + Slut(m_server);
    if (!Igång(m_fönsterhanterare)) return QStringLiteral("fönsterhanteraren ") + Slut(m_fönsterhanterare);
    return {};
}

bool Session::ProgrammetKör() { return Igång(m_program); }

QString Session::Programslut() { return Slut(m_program); }

QString Session::Programutskrift() const {
    QFile logg(m_katalog + QStringLiteral("/zok.log"));
    if (!logg.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(logg.readAll().right(4000));
}

Startfel Session::Miljöfel(const QString& orsak) {
    m_orsak = orsak;
    return Startfel::Miljö;
}

// The order matters: the folder holds the logs and the hook file, the server gives the display
// number the others need, and openbox must be managing windows before the program shows its first.
// Failures up to and including openbox count as Miljö, a program that cannot be launched as
// Program; EttFörsök's caller starts anew only for the former.
Startfel Session::Starta() {
    m_tmp = std::make_unique<QTemporaryDir>();
    if (!m_tmp->isValid()) return Miljöfel(QStringLiteral("ingen tillfällig katalog"));
    m_katalog = m_tmp->path();
    m_krok = m_katalog + QStringLiteral("/krok.txt");
    // A variable that is set but empty counts as not set.
    const auto Välj = [&](const char* variabel, const QString& annars) {
        const QString v = m_grundmiljö.value(QString::fromLatin1(variabel));
        return v.isEmpty() ? annars : v;
    };

    // Xvfb chooses a free display itself and writes its number.
    m_server.setProgram(Välj("ZOK_XTEST_XVFB", QStringLiteral("Xvfb")));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(m_skärm.width()).arg(m_skärm.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // The display number comes on standard output, so the server's messages must stay apart from
    // it; they are read separately for the error text.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    EndasMedTestet(m_server);
    m_server.start();
    if (!m_server.waitForStarted(10000)) return Miljöfel(QStringLiteral("X-servern ") + Slut(m_server));
    QByteArray nummer;
    const QDeadlineTimer serverTid(20000);
    // The number may arrive in pieces, and only the line break shows that it is whole: "1" may be
    // the beginning of "12\n". The loop also ends when the server does, so a failed start need not
    // use up the twenty seconds.
    while (!nummer.contains('\n') && !serverTid.hasExpired() && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(200);
        nummer += m_server.readAllStandardOutput();
    }
    if (!nummer.contains('\n'))
        return Miljöfel(QStringLiteral("X-servern gav ingen skärm (%1): %2")
                            .arg(Slut(m_server), QString::fromLocal8Bit(m_server.readAllStandardError().right(2000)).trimmed()));
    m_display = QStringLiteral(":") + QString::fromLatin1(nummer.trimmed());

    // Its home, and the window manager's, is the session's folder: what
    // they write stays there.
    QProcessEnvironment miljö = m_grundmiljö;
    miljö.insert(QStringLiteral("DISPLAY"), m_display);
    miljö.remove(QStringLiteral("WAYLAND_DISPLAY"));
    miljö.insert(QStringLiteral("HOME"), m_katalog);
    if (!StartaFönsterhanteraren(miljö)) {
        QFile logg(m_katalog + QStringLiteral("/openbox.log"));
        const QString text = logg.open(QIODevice::ReadOnly) ? QString::fromUtf8(logg.readAll().right(2000)) : QString();
        return Miljöfel(QStringLiteral("fönsterhanteraren kom inte igång (%1): %2")
                            .arg(Slut(m_fönsterhanterare), text.trimmed()));
    }

    miljö.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The path the program is told to write to is the one Läs() reads.
    miljö.insert(QStringLiteral("ZOK_TESTKROK"), m_krok);
    m_program.setProcessEnvironment(miljö);
    m_program.setWorkingDirectory(m_katalog);
    m_program.setProgram(Välj("ZOK_XTEST_PROGRAMFIL", QStringLiteral(ZOK_PROGRAMFIL)));
    m_program.setStandardOutputFile(m_katalog + QStringLiteral("/zok.log"));
    m_program.setStandardErrorFile(m_katalog + QStringLiteral("/zok.log"));
    EndasMedTestet(m_program);
    m_program.start();
    // This says only that the process was launched. Its first window comes later and is waited for
    // by the caller.
    if (!m_program.waitForStarted(10000)) {
        m_orsak = QStringLiteral("programmet ") + Slut(m_program);
        return Startfel::Program;
    }
    return Startfel::Inget;
}

bool Session::StartaFönsterhanteraren(const QProcessEnvironment& miljö) {
    m_fönsterhanterare.setProcessEnvironment(miljö);
    m_fönsterhanterare.setProgram(QStringLiteral("openbox"));
    // The system's configuration, not the user's: the close button where
    // the tests look for it.
    QStringList argument{QStringLiteral("--sm-disable")};
    const QString systemRc = QStringLiteral("/etc/xdg/openbox/rc.xml");
    if (QFile::exists(systemRc)) argument << QStringLiteral("--config-file") << systemRc;
    m_fönsterhanterare.setArguments(argument);
    m_fönsterhanterare.setStandardOutputFile(m_katalog + QStringLiteral("/openbox.log"));
    m_fönsterhanterare.setStandardErrorFile(m_katalog + QStringLiteral("/openbox.log"));
    EndasMedTestet(m_fönsterhanterare);
    m_fönsterhanterare.start();
    if (!m_fönsterhanterare.waitForStarted(10000)) return false;
    // It runs when it has written its own process number and its check
    // window on the root window.
    const QString pid = QStringLiteral("_OPENBOX_PID(CARDINAL) = %1").arg(m_fönsterhanterare.processId());
    const QDeadlineTimer tid(20000);
    for (;;) {
        const QString rot = Kör(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_OPENBOX_PID"),
                                                          QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        // Both properties are required, and the process number ties the answer to the openbox
        // started here.
        if (rot.contains(pid) && rot.contains(QLatin1String("window id"))) return true;
        if (tid.hasExpired() || m_fönsterhanterare.state() != QProcess::Running) return false;
        QThread::msleep(100);
    }
}

// Gives only what the tool wrote on standard output; its exit code and error output are not looked
// at. A tool that cannot be started or takes over thirty seconds marks the test as failed and
// gives an empty string, but the caller runs on.
QString Session::Kör(const QString& program, const QStringList& argument) const {
    QProcess p;
    QProcessEnvironment miljö = QProcessEnvironment::systemEnvironment();
    miljö.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(miljö);
    p.start(program, argument);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " blev inte klart";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Session::Tillstånd(const QString& fönsterId) {
    QString ut = QStringLiteral("X-servern %1, fönsterhanteraren %2, programmet %3\n")
                     .arg(Slut(m_server), Slut(m_fönsterhanterare), Slut(m_program));
    QFile logg(m_katalog + QStringLiteral("/openbox.log"));
    if (logg.open(QIODevice::ReadOnly)) ut += QString::fromUtf8(logg.readAll().right(4000));
    // Slut() above has just brought the server's state up to date. Without a server the X tools
    // would have nothing to ask, so they are left out.
    if (m_server.state() == QProcess::Running)
        ut += Kör(QStringLiteral("xprop"),
                  {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (m_server.state() == QProcess::Running && !fönsterId.isEmpty())
        ut += Kör(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fönsterId}) +
              Kör(QStringLiteral("xprop"), {QStringLiteral("-id"), fönsterId});
    return ut;
}

// Each line is one record, its first field the kind and the rest found by position. Lines of other
// kinds are skipped, and a file that cannot be opened gives an empty Läge, so waiting can begin
// before the program has written anything.
Läge Session::Läs() const {
    Läge l;
    QFile f(m_krok);
    if (!f.open(QIODevice::ReadOnly)) return l;
    const QStringList rader = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& rad : rader) {
        // Empty fields are kept here, unlike empty lines above: dropping one would shift every
        // field after it. A window line without field 13 gets -1 as its time, which is below any
        // waiting limit such as kSeddMs.
        const QStringList d = rad.split(QLatin1Char('\t'));
        const QString& slag = d.value(0);
        if (slag == QLatin1String("F"))
            l.fönster.push_back(
                {d.value(1), d.value(11), d.value(12), d.value(2) == QLatin1String("1"), RektFrån(d, 3), RektFrån(d, 7),
                 d.value(13, QStringLiteral("-1")).toLongLong()});
        else if (slag == QLatin1String("K"))
            l.kontroller.push_back({d.value(1), d.value(2), d.value(4), d.value(9), d.value(3) == QLatin1String("1"),
                                    RektFrån(d, 5), d.value(10) == QLatin1String("1"), d.value(11), d.value(12)});
        else if (slag == QLatin1String("T"))
        {
            // "120,80" becomes 120 and 80, and an empty field gives no widths at all, whereas the
            // caption's text split below gives at least one, possibly empty, line.
            std::vector<int> bredder;
            for (const QString& b : d.value(8).split(QLatin1Char(','), Qt::SkipEmptyParts)) bredder.push_back(b.toInt());
            l.rubriker.push_back({d.value(1), d.value(2), RektFrån(d, 3), d.value(7).split(QStringLiteral(" / ")), bredder,
                                  d.value(9).toDouble(), d.value(10).toDouble(), RektFrån(d, 11),
                                  QSize(d.value(15).toInt(), d.value(16).toInt()), d.value(17), d.value(18).toDouble()});
        }
        else if (slag == QLatin1String("B"))
            l.rutetexter.push_back({d.value(1), d.value(2), RektFrån(d, 3), QSize(d.value(7).toInt(), d.value(8).toInt()),
                                    d.value(9).toDouble(), d.value(10).toDouble(), d.value(11),
                                    d.value(12) == QLatin1String("1")});
        else if (slag == QLatin1String("R"))
            l.rader.push_back({d.value(1), d.value(2), d.value(8), d.value(3).toInt(), RektFrån(d, 4)});
        else if (slag == QLatin1String("P"))
            l.bilder.push_back({d.value(1), d.value(2), d.value(7), RektFrån(d, 3)});
        else if (slag == QLatin1String("D"))
            l.dialoger.push_back(d.value(1));
        else if (slag == QLatin1String("M"))
            l.knappNere = d.value(1) == QLatin1String("1");
        else if (slag == QLatin1String("DK"))
            l.dialogdelar.push_back({d.value(1), d.value(2), d.value(8), d.value(3) == QLatin1String("1"), RektFrån(d, 4)});
    }
    return l;
}

// The condition is tried before the time is checked, so it runs at least once even with zero
// seconds. Time spent inside it counts but does not interrupt it, so a slow condition can pass the
// limit. The reading returned is the very one the condition accepted.
std::optional<Läge> Session::VäntaPå(const std::function<bool(const Läge&)>& villkor, double sekunder) const {
    const QDeadlineTimer tid(static_cast<qint64>(sekunder * 1000));
    for (;;) {
        Läge l = Läs();
        if (villkor(l)) return l;
        if (tid.hasExpired()) return std::nullopt;
        QThread::msleep(100);
    }
}

void Session::Klicka(QPoint p) const {
    // Pauses between clicks (ms) a person makes, quick and slow mixed.
    static constexpr qint64 kPauser[] = {100, 350, 150, 600, 250, 120, 450, 200, 300, 500};
    // A second single click on the same point comes after the double-click
    // time (400 ms) with a margin.
    constexpr qint64 kSammaPunkt = 600;
    qint64 paus = kPauser[m_klick++ % std::size(kPauser)];
    // Up to 8 dots counted as dx + dy is the same point: from (100, 100), a click at (105, 103)
    // is, one at (105, 104) is not. A third click, with 150 from the table, then waits until 600
    // ms have passed since the last.
    if (m_senastePunkt && (p - *m_senastePunkt).manhattanLength() <= 8) paus = std::max(paus, kSammaPunkt);
    if (m_senasteKlick.isValid() && m_senasteKlick.elapsed() < paus)
        QThread::msleep(static_cast<unsigned long>(paus - m_senasteKlick.elapsed()));
    // Started before xdotool runs, so the time the tool takes counts towards the next pause.
    m_senasteKlick.start();
    m_senastePunkt = p;
    Kör(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()),
                                    QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// The series keeps its own pace, given in its arguments. Where it ended is not known here, so the
// point is forgotten and the next Klicka takes its pause from the table alone.
void Session::KlickSerie(const QStringList& xdotool) const {
    Kör(QStringLiteral("xdotool"), xdotool);
    m_senasteKlick.start();
    m_senastePunkt.reset();
}

// In X the wheel is buttons 4 (up) and 5 (down). The pointer is moved first because the turn goes
// to what lies under it. The click's time and point are left untouched.
void Session::Rulla(QPoint p, bool nedåt) const {
    Kör(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()),
                                    QString::number(p.y()), QStringLiteral("click"),
                                    nedåt ? QStringLiteral("5") : QStringLiteral("4")});
}

void Session::Tangent(const QString& tangent) const {
    Kör(QStringLiteral("xdotool"), {QStringLiteral("key"), tangent});
}

// The keys go to whatever has the focus, so the box must be clicked first. The "--" ends the
// options; without it a text such as "-3" would be read as one.
void Session::Skriv(const QString& text) const {
    Kör(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("--"), text});
}

// Does not go through Kör(), which decodes the output as UTF-8 and would ruin the picture's bytes.
// A timeout or unreadable data gives a null image without marking the test as failed, so the
// caller has to check for it, as Skärmhash does.
QImage Session::Skärmbild() const {
    QProcess p;
    QProcessEnvironment miljö = QProcessEnvironment::systemEnvironment();
    miljö.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(miljö);
    p.start(QStringLiteral("import"),
            {QStringLiteral("-silent"), QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    QImage bild;
    bild.loadFromData(p.readAllStandardOutput(), "PPM");
    return bild;
}

}  // namespace zok::xtest
