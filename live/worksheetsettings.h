#pragma once

#include <QString>
#include <QStringList>

// The team's worksheet settings file, DataFolder + TeamStem + ".clk": 23 values, one a line, read
// as comma-delimited values (so a comma would end a value, and the writer drops commas). Window
// places are in twips.
struct WorksheetSettings {
    QString clockSetTime;                 // line 1
    double width = 0, height = 0, top = 0, left = 0; // lines 2-5 (twips)
    int windowState = 0;                  // line 6
    QString kickoffYardLine;              // line 7
    bool playSound = true, showFormations = true, showElapsedTimer = true, showEntryTips = true,
         tabletMode = true;               // lines 8-12
    int videoLeft = 0, videoTop = 0, videoWidth = 0, videoHeight = 0; // lines 13-16
    bool exportOpponentLog = true, labelPlaysOnTap = true, graphicalField = true, autoCenterBall = true; // 17-20
    QString fieldCalibration;             // line 21
    bool autoStartStopClock = false;      // line 22 ("False" -> off, anything else -> on)
    bool checkOffensivePlayer = true;     // line 23

    bool operator==(const WorksheetSettings &) const = default;
};

// linesRead: how many of the 23 lines were read; the members of the lines not read keep their
// defaults, and the window applies only the lines read. opened: false when the file is missing or
// cannot be opened (errorString then says why).
struct WorksheetSettingsRead {
    WorksheetSettings settings;
    int linesRead = 0;
    bool opened = false;
    QString errorString;
};

QString worksheetSettingsFileName(const QString &dataFolder, const QString &teamStem); // folder + stem + ".clk"

// Reads as far as the file goes. A preference that is on by default is on exactly when its line
// reads "True" (letter case included); the automatic clock (line 22) is off exactly when its line
// reads "False". Lines 1, 7 and 21 are kept as read; the others are taken by their number value.
// A whole-number line beyond the range of a number ends the reading there.
WorksheetSettingsRead readWorksheetSettings(const QString &path);

// The 23 lines as written: truth values "True"/"False", the window's place and state and the
// video window's place in the numeric text form (a leading blank when not negative; the video
// window's place as whole numbers); texts bare and without commas.
QStringList worksheetSettingsLines(const WorksheetSettings &s);
// Writes the whole file atomically; false with errorString when it could not be written (the old
// file then stands).
bool writeWorksheetSettings(const QString &path, const WorksheetSettings &s, QString *errorString = nullptr);

// The clock's set time as the worksheet takes it from line 1: the text itself, or "12:00" when
// its minutes are 0 or above 100 or the text is longer than six characters.
QString acceptedClockSetTime(const QString &line1);
// The kickoff yard line as the worksheet takes it from line 7: the text itself when its number is
// 21 to 49, else "40".
QString acceptedKickoffYardLine(const QString &line7);
