#pragma once

#include "playbook/playbookstate.h"

#include <QString>
#include <QStringView>

#include <optional>

// SituationFile, the playbook file ".sit": a title line, then for every play one settings line
// and one line per step, in any order. A keyed line is fields each followed by "|"; field 0 is
// the key, the text before the first "|":
//
//     -1:0:<play>|<steps>|<defense>|<end zone>|<name>|<players>|<cones>|<33 codes>|<33 captions>|
//         <33 colours>|<33 widths>|<rotate 90>|                      (the settings line, 140 fields)
//     <step>:0:<play>|<step + 1>|0|<name>|<note>|<x0>|<y0>|...|<x32>|<y32>|   (a step line, 71 fields)
//
// Flags and counts are written with a leading blank when not negative (" 0", "-1", " 11");
// keys and coordinates without blanks. Readers take a field's leading number, 0 when it has none.

// The fields of a keyed line, taken in order. A field with no "|" after it is missing, and so is
// every later field.
class KeyedLine {
public:
    explicit KeyedLine(QStringView line) : m_line(line) {}

    // The next field; nullopt once the line is used up.
    std::optional<QStringView> next();
    // Passes over up to `count` fields.
    void skip(int count);
    // The text after the last field taken.
    QStringView rest() const { return m_line.mid(m_pos); }
    bool usedUp() const { return m_usedUp; }

private:
    QStringView m_line;
    qsizetype m_pos = 0;
    bool m_usedUp = false;
};

// The text before the first "|", the whole line when it holds none.
QStringView situationLineKey(QStringView line);
// "<step>:0:<play>"; step -1 gives the settings key.
QString playStepKey(int stepIndex, int playNumber);
inline QString playSettingsKey(int playNumber) { return playStepKey(-1, playNumber); }
// The play number text a key ends in: what follows its last ":0:", empty when it holds none.
QStringView keyPlayPart(QStringView key);

// A text as one field: without "|", CR and LF.
QString situationField(const QString &text);
// A title as one line: without CR and LF.
QString situationTitle(const QString &text);

// A symbol's place in field units: the place divided by the scale, rounded down.
QPoint fieldPoint(const SymbolPlace &place, FieldScale scale);
PlayPoints fieldPoints(const SymbolPlaceTable &places, FieldScale scale);

// The settings line of play `playNumber`, "Rotate 90" last.
QString playSettingsLine(int playNumber, const PlaySettings &settings);
// A step line: `stepText` is the step list's text of the step ("1" for the first).
QString playStepLine(int stepIndex, int playNumber, const QString &stepText, const QString &name,
                     const QString &note, const PlayPoints &points);

// The leading number of a field as a whole number of 16 bits, halves to even; nullopt beyond.
std::optional<int> fieldWhole(QStringView field);
