/*
 * Animates a window's geometry to a new size over 400 ms, keeping its top-left corner.
 */
#include "app/windowanime.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace Globals {

QPropertyAnimation* DoAnime(QWidget* window, int width, int height)
{
    if (!window)
        return nullptr;
    const QRect from = window->geometry();
    // The window is both the target and the parent. DeleteWhenStopped frees the animation when it
    // ends, so the returned pointer goes stale then.
    auto* anim = new QPropertyAnimation(window, "geometry", window);
    anim->setDuration(400);
    anim->setStartValue(from);
    anim->setEndValue(QRect(from.topLeft(), QSize(width, height)));
    anim->start(QAbstractAnimation::DeleteWhenStopped);
    return anim;
}

} // namespace Globals
