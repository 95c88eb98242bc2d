#pragma once
// Where printouts go. A press of the print button first lets the teacher
// choose the printer (once, also for several variants), then sends one or
// more jobs to it; each job is a surface of its own that ends with EndDoc.
// The standard choice is Qt's print dialog: a real printer or "print to
// file" as PDF (the jobs after the first of a press then go to numbered
// files beside the first, "prov.pdf", "prov-2.pdf", ...). Tests and other
// headless uses send each job to a PDF file of a folder instead.

#include "platform/qtyta.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

namespace zok {

class Skrivarval {
public:
    virtual ~Skrivarval();
    // Before the jobs of one press. False: the teacher cancelled, nothing is
    // printed. förälder is the window asking.
    virtual bool VäljSkrivare(QWidget* förälder) = 0;
    // Job nr (1, 2, ... within the press) on the chosen printer. A surface
    // that is not active could not be started.
    virtual std::unique_ptr<QtYta> NyttJobb(int nr) = 0;
    // The files the jobs of the current press went to, in order; empty when
    // they went to a printer.
    virtual QStringList FilerIOmgången() const { return {}; }
};

// Qt's print dialog and the chosen printer.
class QtSkrivarval final : public Skrivarval {
public:
    QtSkrivarval();
    ~QtSkrivarval() override;
    bool VäljSkrivare(QWidget* förälder) override;
    std::unique_ptr<QtYta> NyttJobb(int nr) override;
    QStringList FilerIOmgången() const override { return m_jobbfiler; }

private:
    std::unique_ptr<QPrinter> m_skrivare;
    QString m_fil;   // the file of the first job when printing to a file
    QStringList m_jobbfiler;
};

// Every job to a PDF file of its own in a folder: jobb1.pdf, jobb2.pdf, ...
// numbered on through every press.
class PdfSkrivarval final : public Skrivarval {
public:
    explicit PdfSkrivarval(QString mapp);
    bool VäljSkrivare(QWidget*) override {
        m_omgång.clear();
        return true;
    }
    std::unique_ptr<QtYta> NyttJobb(int nr) override;
    QStringList FilerIOmgången() const override { return m_omgång; }
    // The files written, in order.
    const QStringList& Filer() const { return m_filer; }

private:
    QString m_mapp;
    QStringList m_filer, m_omgång;
};

// The printer choice in use (Qt's print dialog unless another is set).
Skrivarval& Utskrivare();
// Sets the printer choice (nullptr: back to Qt's print dialog) and returns
// the one set before (nullptr when it was the standard one). The caller
// keeps ownership.
Skrivarval* SättUtskrivare(Skrivarval* val);

// The file of job nr of a press whose first job goes to fil ("prov.pdf":
// "prov-2.pdf" for job 2).
QString JobbFil(const QString& fil, int nr);

}  // namespace zok
