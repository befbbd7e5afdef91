#pragma once

#include <QPixmap>
#include <QString>

// The ribbon's pictures, drawn small and plain, by name ("new", "open", "save", "print",
// "printred", "preview", "copy", "cut", …); an unknown name gives an empty picture.
QPixmap ribbonPicture(const QString &name);
