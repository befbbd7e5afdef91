#include "playbook/playbookfiles.h"

#include "platform/runerror.h"
#include "platform/textfile.h"
#include "playbook/situationfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>

namespace {

const QString NoChange = QStringLiteral("No Change");

// A missing folder counts the same as a missing file, so readPlayList reports both as Missing;
// other open errors become Unreadable.
bool isMissing(int number)
{
    return number == RunError::FileNotFound || number == RunError::PathNotFound;
}

// The line with field `index` replaced by `text`; unchanged when the line is too short to hold it.
QString withField(const QString &line, int index, const QString &text)
{
    // After the loop, start is the first character of the field. With "a|b|c|d" and index 2, start
    // is 4 and end is 5, so the text replaces "c". A field must be closed by a bar to be replaced:
    // index 3 of that line leaves it as it is.
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'), start);
        if (bar < 0)
            return line;
        start = bar + 1;
    }
    const qsizetype end = line.indexOf(QLatin1Char('|'), start);
    if (end < 0)
        return line;
    if (QStringView(line).mid(start, end - start) == text)
        return line;
    return line.left(start) + text + line.mid(end);
}

} // namespace

PlaybookKind playbookKindOf(const QString &playbookFile)
{
    // This is a plain suffix test, not a match on the whole file name: "platforms" counts as
    // Formations, while "Forms" with a capital is a Playbook. The path must come without its
    // extension, or no suffix matches.
    const auto ends = [&](const char *word) { return playbookFile.endsWith(QLatin1String(word), Qt::CaseSensitive); };
    if (ends("defenser") || ends("defense"))
        return PlaybookKind::Defenses;
    if (ends("formsr") || ends("forms"))
        return PlaybookKind::Formations;
    if (ends("drills"))
        return PlaybookKind::Drills;
    return PlaybookKind::Playbook;
}

QString playbookKindCaption(PlaybookKind kind)
{
    switch (kind) {
    case PlaybookKind::Formations:
        return QStringLiteral("Formations");
    case PlaybookKind::Defenses:
        return QStringLiteral("Defenses");
    case PlaybookKind::Drills:
        return QStringLiteral("Drills");
    case PlaybookKind::Playbook:
        break;
    }
    return QStringLiteral("Playbook");
}

QString slashPath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString fileNamePart(const QString &name)
{
    const QString p = slashPath(name);
    // With no slash, lastIndexOf gives -1, so mid(0) returns the whole name.
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString cutPlaybookName(const QString &typed)
{
    const QString p = slashPath(typed);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    QString file = p.mid(slash + 1);
    // The dot is searched for in the file name alone, so dots in folder names survive. The first
    // dot counts: "a.b.sit" becomes "a".
    const qsizetype dot = file.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        file.truncate(dot);
    // A name such as ".sit" has nothing before its dot; returning the folder alone would pass for
    // a usable name.
    if (file.isEmpty())
        return QString();
    return p.left(slash + 1) + file;
}

QString playbookPathIn(const QString &name, const QString &launchFolder)
{
    const QString p = slashPath(name);
    // An empty name stays empty instead of turning into the launch folder itself.
    if (p.isEmpty() || QDir::isAbsolutePath(p))
        return p;
    return FileNames::join(launchFolder, p);
}

QString playbookFilePath(const QString &playbookFile, const QString &launchFolder)
{
    return playbookPathIn(playbookFile, launchFolder) + QStringLiteral(".sit");
}

QString playbookCompanion(const QString &sitPath, const QString &extension)
{
    QString base = sitPath;
    // The 4 is the length of ".sit". "x.sit" with ".bak" gives "x.bak"; a path with another ending
    // keeps it, so "x.ply" gives "x.ply.bak".
    if (base.endsWith(QLatin1String(".sit"), Qt::CaseInsensitive))
        base.chop(4);
    return base + extension;
}

QString formationsFilePath(const QString &dataFolder)
{
    return FileNames::find(dataFolder, QStringLiteral("forms.sit"));
}

QString defensesFilePath(const QString &dataFolder)
{
    return FileNames::find(dataFolder, QStringLiteral("Defense.sit"));
}

bool playbookFileExists(const QString &path)
{
    const QFileInfo info(FileNames::findPath(slashPath(path)));
    return info.exists() && !info.isDir();
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString pa = FileNames::findPath(slashPath(a)), pb = FileNames::findPath(slashPath(b));
    struct stat sa {}, sb {};
    // stat follows links, so a link and its target yield the same device and inode, as do two hard
    // links.
    const bool ea = ::stat(QFile::encodeName(pa).constData(), &sa) == 0;
    const bool eb = ::stat(QFile::encodeName(pb).constData(), &sb) == 0;
    if (ea && eb)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // One path leads to a file and the other does not, so they cannot be the same.
    if (ea != eb)
        return false;
    // With no inode to compare, cleaned absolute paths decide, so "a/../b.sit" and "b.sit" are
    // equal.
    return QDir::cleanPath(QFileInfo(pa).absoluteFilePath()) == QDir::cleanPath(QFileInfo(pb).absoluteFilePath());
}

PlayListRead readPlayList(const QString &path)
{
    PlayListRead result;
    TextFileReader reader;
    if (!reader.open(path)) {
        result.outcome = isMissing(reader.errorNumber()) ? PlayListOutcome::Missing : PlayListOutcome::Unreadable;
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }
    QString line;
    // An empty file skips this read and ends as Read, with an empty title and no plays.
    if (!reader.atEnd() && !reader.readLine(result.title)) {
        result.outcome = PlayListOutcome::Unreadable;
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }
    // Declared outside the loop because a settings line without a usable ":0:" takes over the
    // number of the one before it; the first such line gets 0.
    int number = 0;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            result.outcome = PlayListOutcome::Unreadable;
            result.status = {reader.errorNumber(), reader.errorString()};
            return result;
        }
        if (!line.startsWith(QLatin1String("-1")))
            continue;
        const qsizetype mark = line.indexOf(QLatin1String(":0:"));
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (mark >= 0 && bar >= 0 && mark < bar) {
            // The 3 is the length of ":0:". In "-1:0:12|" mark is 2 and bar is 7, so the two
            // characters from position 5 are read, giving 12.
            const std::optional<int> read = fieldWhole(QStringView(line).mid(mark + 3, bar - mark - 3));
            if (!read) {
                // Plays read before this line stay in the result, so callers must look at the
                // outcome before using the list.
                result.outcome = PlayListOutcome::BadPlayNumber;
                return result;
            }
            number = *read;
        }
        KeyedLine fields(line);
        // Fields count from 0, so four are skipped to reach the name. A line that ends before it
        // still adds a play, with an empty name.
        fields.skip(4);
        QString name;
        if (!fields.usedUp()) {
            const auto f = fields.next();
            name = f ? f->toString() : fields.rest().toString();
        }
        result.plays.push_back({name, number});
        result.highestPlayNumber = std::max(result.highestPlayNumber, number);
    }
    return result;
}

FileStatus createPlaybookFile(const QString &path, const QString &title)
{
    TextFileWriter writer;
    if (!writer.writeLines(path, {situationTitle(title)}))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

PlaybookRewrite SavePlaybookFile(const QString &path, const QString &title, const std::vector<PlayListEntry> &plays)
{
    PlaybookRewrite result;
    QStringList lines;
    TextFileReader reader;
    // The whole file is in memory before the writer opens the same path, since the new content is
    // built from the old lines.
    if (!reader.readAll(path, lines)) {
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }

    // The lines of each play by the number text their key ends in, in file order.
    QHash<QString, QList<qsizetype>> byPlay;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView part = keyPlayPart(situationLineKey(lines[i]));
        if (!part.isEmpty())
            byPlay[part.toString()].append(i);
    }

    TextFileWriter writer;
    if (!writer.open(path, TextFileWriter::Mode::Replace, playbookCompanion(path, QStringLiteral(".bak")))) {
        result.status = {writer.errorNumber(), writer.errorString()};
        return result;
    }
    writer.writeLine(situationTitle(title));
    QSet<int> written;
    for (const PlayListEntry &play : plays) {
        // For a number listed twice the first entry wins, its name included.
        if (written.contains(play.number))
            continue;
        written.insert(play.number);
        const QString name = situationField(play.name);
        int settingsLines = 0;
        // The lookup is by text, so the key must spell the number as QString::number does. A
        // listed play without lines in the file adds nothing to the output.
        for (const qsizetype i : byPlay.value(QString::number(play.number))) {
            const QString &line = lines[i];
            const bool isSettings = situationLineKey(line).startsWith(QLatin1String("-1"));
            // Only settings lines are counted. For settings, step, step, settings, step, the first
            // three lines are written, then the name is noted and the break moves on to the next
            // play.
            if (isSettings && ++settingsLines == 2) {
                result.duplicates.append(play.name);
                break;
            }
            // The name sits in field 4 of a settings line but in field 3 of a step line.
            writer.writeLine(withField(line, isSettings ? 4 : 3, name));
        }
    }
    if (!writer.commit())
        result.status = {writer.errorNumber(), writer.errorString()};
    // Fetched whether or not the commit succeeded; a warning alone leaves the status untouched.
    result.warning = writer.warningString();
    return result;
}

PlaybookCopy savePlaybookAs(const QString &from, const QString &to, const QString &title)
{
    PlaybookCopy result;
    // Checked before anything is read or written, so saving onto the source leaves it untouched.
    if (isSameFile(from, to)) {
        result.outcome = PlaybookCopyOutcome::SameFile;
        return result;
    }
    QStringList lines;
    TextFileReader reader;
    TextFileWriter writer;
    if (!reader.readAll(from, lines)) {
        result.outcome = PlaybookCopyOutcome::Failed;
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }
    if (lines.isEmpty())
        lines.append(QString());
    lines[0] = situationTitle(title);
    if (!writer.writeLines(to, lines)) {
        result.outcome = PlaybookCopyOutcome::Failed;
        result.status = {writer.errorNumber(), writer.errorString()};
    }
    return result;
}

PlaybookCopy newPlaybookFile(const QString &current, const QString &to, const QString &title)
{
    PlaybookCopy result;
    if (isSameFile(current, to)) {
        result.outcome = PlaybookCopyOutcome::SameFile;
        return result;
    }
    result.status = createPlaybookFile(to, title);
    if (!result.status.ok())
        result.outcome = PlaybookCopyOutcome::Failed;
    return result;
}

FormationLists FillFormationLists(const QString &playbookPath, const QString &dataFolder)
{
    FormationLists lists;
    using Entries = std::vector<PlayListEntry>;
    // Puts the file's plays after the fixed entries in `first`. Without a readable file the fixed
    // entries are dropped too. A bad play number is not refused here: the plays read before it are
    // still listed.
    const auto fill = [](const QString &path, Entries first) -> std::optional<Entries> {
        const PlayListRead read = readPlayList(path);
        if (read.outcome == PlayListOutcome::Missing || read.outcome == PlayListOutcome::Unreadable)
            return std::nullopt;
        first.insert(first.end(), read.plays.begin(), read.plays.end());
        return first;
    };
    // Stays nullopt on failure so the caller can tell it from an empty playbook; the two lists
    // below turn failure into an empty list.
    lists.current = fill(playbookPath, {{NoChange, 0}});
    lists.formations = fill(formationsFilePath(dataFolder), {{NoChange, 0}}).value_or(std::vector<PlayListEntry>{});
    lists.defenses = fill(defensesFilePath(dataFolder), {{NoChange, 0}, {QStringLiteral("Use Above"), 0}})
                         .value_or(std::vector<PlayListEntry>{});
    return lists;
}
