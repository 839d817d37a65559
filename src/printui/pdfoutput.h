#pragma once
// A PDF job's file, whole or not at all. Qt's PDF writer loses its write
// errors, so a full disk would leave a cut file in the target's place (over
// the user's earlier file, too). The job writes a new file beside the
// target instead, which takes the target's place only once it reads as a
// whole PDF.

#include <QString>

#include <memory>

class PdfOutput {
public:
    // Nothing when the target is a folder or no file can be made beside it.
    // ownsTarget: the target is an empty file made for this job alone,
    // removed again when the job fails.
    static std::unique_ptr<PdfOutput> beside(const QString& target, bool ownsTarget);
    ~PdfOutput();
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    // Where the job writes.
    QString workFile() const { return work_; }

    // Puts the written file in the target's place; false, with the target
    // as it was, when the file is not whole or cannot be moved there.
    bool commit();

    // True when the file ends in a cross-reference table whose every entry
    // leads to its object: a file cut short, or missing a piece in the
    // middle, fails.
    static bool isWhole(const QString& path);

private:
    PdfOutput(QString target, QString work, bool ownsTarget);

    QString target_;
    QString work_;
    bool ownsTarget_;
    bool committed_ = false;
};
