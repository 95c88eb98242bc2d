/*
 * Carries out the choice of print target and hands out one drawing surface per job. A press first
 * goes through VäljSkrivare, which settles the target and empties the list of files from the press
 * before, and then through NyttJobb once per job. The dialog variant keeps one printer object
 * between presses and derives the later file names from the first. Callers reach the choice in use
 * through Utskrivare, which SättUtskrivare can redirect.
 */
#include "output/utskrift.h"

#include "platform/kombinationswidget.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace zok {

namespace {
// Borrowed, not owned; null means that the standard choice is used.
Skrivarval* g_val = nullptr;
}  // namespace

Skrivarval::~Skrivarval() = default;

QtSkrivarval::QtSkrivarval() = default;
QtSkrivarval::~QtSkrivarval() = default;

bool QtSkrivarval::VäljSkrivare(QWidget* förälder) {
    // The printer is made at the first press and then reused, so what the teacher set in the
    // dialog is still there the next time. Until then NyttJobb has no printer and returns nullptr.
    if (!m_skrivare) {
        m_skrivare = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_skrivare->setPageSize(QPageSize(QPageSize::A4));
        m_skrivare->setPageOrientation(QPageLayout::Portrait);
        m_skrivare->setFullPage(true);
        m_skrivare->setDocName(QStringLiteral("ZOK"));
    }
    // The dialog's lists and boxes are heard by their labels.
    GeTillgängligtGränssnitt();
    QPrintDialog dialog(m_skrivare.get(), förälder);
    dialog.setWindowTitle(QStringLiteral("Skriv ut"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    m_skrivare->setFullPage(true);
    // Kept apart from the printer, because NyttJobb overwrites the printer's own file name. Empty
    // when the output goes to a real printer.
    m_fil = m_skrivare->outputFileName();
    m_jobbfiler.clear();
    return true;
}

std::unique_ptr<QtYta> QtSkrivarval::NyttJobb(int nr) {
    if (!m_skrivare) return nullptr;
    if (!m_fil.isEmpty()) {
        // Built from the first job's name and not from the printer's current one: job 3 becomes
        // "prov-3.pdf", not "prov-2-3.pdf".
        m_skrivare->setOutputFileName(JobbFil(m_fil, nr));
        m_jobbfiler << m_skrivare->outputFileName();
    }
    return std::make_unique<SkrivarYta>(*m_skrivare);
}

PdfSkrivarval::PdfSkrivarval(QString mapp) : m_mapp(std::move(mapp)) {}

std::unique_ptr<QtYta> PdfSkrivarval::NyttJobb(int) {
    // Numbered by the files made so far, not by the job number of the press. After a press with
    // two jobs, the next press starts at jobb3.pdf.
    const QString fil = QDir(m_mapp).filePath(QStringLiteral("jobb%1.pdf").arg(m_filer.size() + 1));
    m_filer << fil;
    m_omgång << fil;
    return std::make_unique<PdfYta>(fil, QStringLiteral("ZOK"));
}

Skrivarval& Utskrivare() {
    // Kept for the whole run, like the windows.
    static QtSkrivarval* const standard = new QtSkrivarval;
    return g_val ? *g_val : *standard;
}

Skrivarval* SättUtskrivare(Skrivarval* val) {
    Skrivarval* förra = g_val;
    g_val = val;
    return förra;
}

QString JobbFil(const QString& fil, int nr) {
    if (nr <= 1) return fil;
    const QFileInfo info(fil);
    const QString ändelse = info.suffix();
    // The number goes before the last suffix: "a.b.pdf" gives "a.b-2.pdf" for job 2, and "prov"
    // without a suffix gives "prov-2".
    const QString namn = ändelse.isEmpty() ? info.fileName() : info.completeBaseName();
    const QString ny = namn + QStringLiteral("-") + QString::number(nr) +
                       (ändelse.isEmpty() ? QString() : QStringLiteral(".") + ändelse);
    return info.dir().filePath(ny);
}

}  // namespace zok
