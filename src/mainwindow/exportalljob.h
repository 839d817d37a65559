#pragma once
// The export of every thumbnail of the grid into one folder, run on the
// worker. Each picture from the Exif data becomes body + ".jpg" at JPEG
// quality 100; an existing file is never replaced, and two pictures that
// would share a name get names of their own.

#include "core/itemrecord.h"
#include "core/thumbbatchwriter.h"
#include "browser/resultjob.h"

#include <optional>
#include <vector>

struct ExportAllResult {
    int written = 0;
    int skipped = 0;        // a file of that name was there
    int failed = 0;
    bool stopped = false;   // "中止" ended it before the last item
};

class ExportAllJob : public ResultJob<ExportAllResult> {
public:
    // Copies what it needs from the items now, on the main thread.
    ExportAllJob(const ItemList& items, QString destination);

    int mode() const override { return 2; }
    bool writesFiles() const override { return true; }
    QString statusText() const override;
    int progressMaximum() const override;
    void run(Control& ctl) override;

    int written() const { return result_.written; }
    int skipped() const { return result_.skipped; }
    int failed() const { return result_.failed; }

private:
    // One per grid item, a copy (compressed bytes and turns, shared, not
    // decoded); empty for items without a thumbnail of the Exif data.
    std::vector<std::optional<ItemRecord>> entries_;
    ThumbBatchWriter writer_;
};
