#pragma once
// Quarter turns of a picture: 1 a quarter right (clockwise), 2 a half turn,
// 3 a quarter left; any other code gives the picture unchanged.

#include <QImage>

QImage rotateQuarterTurns(const QImage& picture, int code);
