#pragma once

#include <QList>
#include <QString>

// STATORD.INF, the permanent order of the report columns, in the launch folder: one line per
// display position 1 to 206, each the number of the stat box at that place with a leading
// blank. Box 0 stands for stat code 199 (entry cell 0), boxes 1 to 144 for the same codes and
// boxes 145 to 205 for codes 200 to 260. LoadStatOrder (stats/statorder.h) reads it back.
//
// An order is a list of the 206 box numbers, position 1 first.
class StatOrderFile {
public:
    static constexpr int BoxCount = 206;

    // The stat code of a box; 0 for a number that is no box.
    static int codeOfBox(int box);
    // The box of a stat code; -1 for a code without a box (145 to 198, 261 and beyond).
    static int boxOfCode(int code);

    // The order used while no file says otherwise: boxes 0 to 205, which is the stat model's
    // built-in order of the reports.
    static QList<int> designedOrder();
    // Takes the box out of the order and puts it back at `position` (1-based, clamped to the
    // order); the boxes in between shift by one and keep their order. A box not in the order
    // leaves it unchanged.
    static void moveBox(QList<int> &order, int box, int position);
    // The 1-based position of the box; 0 when it is not in the order.
    static int positionOf(const QList<int> &order, int box);

    // Applies the file in `folder` to `order`: line n moves the box it names to position n.
    // Stops at the end of the file or at the first line whose value is no box number, keeping
    // what was applied. False when there is no file or it cannot be read; the order then holds
    // whatever was applied before the failure.
    bool read(const QString &folder, QList<int> &order);

    // Replaces the file with `order` through a temporary file, so a failed write leaves the
    // old file as it was. The order must hold each of the 206 boxes once (else 5). False on
    // failure, with errorNumber() and errorString().
    bool write(const QString &folder, const QList<int> &order);

    // Deletes the file; no file is not a failure.
    bool remove(const QString &folder);

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    bool fail(int number, const QString &text);

    int m_errorNumber = 0;
    QString m_errorString;
};
