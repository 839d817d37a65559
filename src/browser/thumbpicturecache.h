#pragma once
// Decoded pictures of the grid's items, bounded in bytes: the least
// recently used go first when a new one would pass the bound. Items keep
// their thumbnails compressed; only what is painted is decoded, once, here.
// Used on the GUI thread only.

#include <QImage>

#include <list>
#include <unordered_map>

class ThumbPictureCache {
public:
    static constexpr qint64 kDefaultBytes = 64 * 1024 * 1024;

    explicit ThumbPictureCache(qint64 maxBytes = kDefaultBytes) : maxBytes_(maxBytes) {}

    // The picture kept under key, now the most recently used; null when absent.
    QImage find(int key);
    // Keeps picture under key, replacing what was there, and drops the least
    // recently used until the bound holds. A picture larger than the bound
    // alone is not kept.
    void insert(int key, const QImage& picture);
    void remove(int key);
    void clear();

    qint64 bytes() const { return bytes_; }
    int count() const { return static_cast<int>(index_.size()); }
    qint64 maxBytes() const { return maxBytes_; }

private:
    struct Entry {
        int key;
        QImage picture;
    };
    using Order = std::list<Entry>;   // front: most recently used

    const qint64 maxBytes_;
    qint64 bytes_ = 0;
    Order order_;
    std::unordered_map<int, Order::iterator> index_;
};
