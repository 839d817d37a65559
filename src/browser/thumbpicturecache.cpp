/*
 * A least-recently-used store: the list's front is the newest, the map points each key at its list
 * node, and bytes_ is the sum of kept pictures' sizes.
 */
#include "browser/thumbpicturecache.h"

QImage ThumbPictureCache::find(int key)
{
    const auto it = index_.find(key);
    if (it == index_.end())
        return {};
    // splice moves the node without invalidating the iterator held in index_.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->picture;
}

void ThumbPictureCache::insert(int key, const QImage& picture)
{
    // Removing first stops a replaced picture's bytes counting twice.
    remove(key);
    const qint64 size = picture.sizeInBytes();
    if (picture.isNull() || size > maxBytes_)
        return;
    // With 60 of 64 MiB used, an 8 MiB picture evicts from the back until at most 56 MiB remain.
    while (!order_.empty() && bytes_ + size > maxBytes_)
        remove(order_.back().key);
    order_.push_front(Entry{key, picture});
    index_.emplace(key, order_.begin());
    bytes_ += size;
}

void ThumbPictureCache::remove(int key)
{
    const auto it = index_.find(key);
    if (it == index_.end())
        return;
    bytes_ -= it->second->picture.sizeInBytes();
    order_.erase(it->second);
    index_.erase(it);
}

void ThumbPictureCache::clear()
{
    order_.clear();
    index_.clear();
    bytes_ = 0;
}
