#pragma once

#include <QImage>

// The pictures of the worksheet's field: the drawn turf with its yard lines, hash marks and
// numbers, the field picture that can cover it, the two spot images and the timer button's
// play and pause pictures. All drawn here, so the program needs no picture files.

// The drawn field of `fieldLength` yards (100 or 80), `width` x `height` pixels: midfield's
// line is the broad one, the goal lines are the edges.
QImage drawnField(int width, int height, int fieldLength);
// The picture of a 100-yard field, in stripes, `width` x `height` pixels.
QImage fieldPicture(int width = 600, int height = 360);
QImage ballPicture();
QImage spotPicture();
QImage playPicture();
QImage pausePicture();
