#pragma once
// The selected row's picture for the paper preview. The file is decoded
// once per selection, reduced to what a preview can show, and turned with
// the row's quarter turns; the part the preview draws is scaled once per
// placement and kept, so painting never decodes or resamples.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class PreviewPicture {
public:
    enum class Status { None, Ready, Missing, Unreadable };

    // Longest side kept of the decoded picture.
    static constexpr int kMaxSide = 1200;

    // Opens the file turned by the code (quarter turns to the right). A
    // missing or unreadable file leaves no picture.
    Status load(const QString& path, int code);
    void clear();
    // One more quarter turn: +1 to the right, -1 to the left.
    void turn(int step);

    bool isReady() const { return !picture_.isNull(); }
    Status status() const { return status_; }
    // The turned picture's size in the file's own pixels.
    QSize size() const { return size_; }

    // The part `source` (in the file's pixels, turned) scaled to `target`
    // logical pixels at the device pixel ratio; computed on the first call
    // for those values and kept.
    const QImage& scaledPart(const QRect& source, const QSize& target, qreal dpr = 1.0);

private:
    QImage picture_;    // reduced and turned
    QSize size_;
    Status status_ = Status::None;
    QRect cachedSource_;
    QSize cachedTarget_;
    qreal cachedDpr_ = 1.0;
    QImage cached_;
};
