#pragma once
// A printing platform and alerts for tests: page-setup answers from a queue,
// jobs that paint into pictures, every alert recorded.

#include "print/printplatform.h"

#include <QImage>
#include <QList>
#include <QPainter>

struct AlertRecord {
    bool onWindow = false;
    QString message;
    QString explanation;
};

class FakePrintAlerts : public PrintAlerts {
public:
    void caution(bool onWindow, const QString& message, const QString& explanation) override
    {
        shown.append({onWindow, message, explanation});
    }
    bool ask(const QString&, const QString&, const QString& message, const QString& explanation) override
    {
        shown.append({true, message, explanation});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QList<AlertRecord> shown;
    QList<bool> answers;   // answers of ask(); cancel when empty
};

// A page as a printer reports it: paper and printable area in points.
inline PrinterPage fakePage(QByteArray text, QSizeF paper, QMarginsF margins, bool landscape = false)
{
    return {std::move(text), paper,
            QRectF(QPointF(margins.left(), margins.top()),
                   QPointF(paper.width() - margins.right(), paper.height() - margins.bottom())),
            landscape};
}

class FakePrintPlatform : public PrintPlatform {
public:
    struct Job {
        QByteArray setupText;
        int factor = 0;
        bool ask = false;
        QImage sheet;   // what was painted, in dots from the printable corner
    };

    bool printerAvailable() override { return available; }
    std::optional<PrinterPage> runPageSetup(const QByteArray& setupText) override
    {
        setupDialogsOpenedWith.append(setupText);
        return pageSetupAnswers.isEmpty() ? std::nullopt : pageSetupAnswers.takeFirst();
    }
    std::optional<PrinterPage> restore(const QByteArray& setupText) override
    {
        restored.append(setupText);
        return restoreAnswer;
    }
    std::unique_ptr<PrintRun> startRun() override { return std::make_unique<Run>(*this); }

    bool available = true;
    QList<std::optional<PrinterPage>> pageSetupAnswers;   // nothing: cancelled
    QList<QByteArray> setupDialogsOpenedWith;
    std::optional<PrinterPage> restoreAnswer;
    QList<QByteArray> restored;
    QList<bool> printDialogAnswers;   // for jobs that ask; accepted when empty
    QList<bool> finishAnswers;        // what each job's end reports; success when empty
    QList<Job> jobs;                  // every job that was opened and finished
    QStringList titles;               // of every job opened
    QSize sheetSize{700, 900};

private:
    class PaintedJob : public PrintJob {
    public:
        PaintedJob(FakePrintPlatform& owner, Job job) : owner_(owner), job_(std::move(job))
        {
            job_.sheet = QImage(owner.sheetSize, QImage::Format_RGB32);
            job_.sheet.fill(Qt::white);
            painter_.begin(&job_.sheet);
        }
        QPainter* painter() override { return &painter_; }
        bool finish() override
        {
            painter_.end();
            owner_.jobs.append(job_);
            return owner_.finishAnswers.isEmpty() || owner_.finishAnswers.takeFirst();
        }

    private:
        FakePrintPlatform& owner_;
        Job job_;
        QPainter painter_;
    };

    class Run : public PrintRun {
    public:
        explicit Run(FakePrintPlatform& owner) : owner_(owner) {}
        OpenedJob open(const QByteArray& text, int factor, bool ask, const QString& title) override
        {
            owner_.titles.append(title);
            if (ask && !owner_.printDialogAnswers.isEmpty() && !owner_.printDialogAnswers.takeFirst())
                return {nullptr, true};
            return {std::make_unique<PaintedJob>(owner_, Job{text, factor, ask, {}})};
        }

    private:
        FakePrintPlatform& owner_;
    };
};
