/*
 * Turns the editor's text into lines and a typed name into a checked path, so that a save reaches
 * the writer only once resolve() has accepted the name.
 */
#include "shell/textfileeditor.h"

#include "platform/runerror.h"
#include "platform/textfile.h"

#include <QDir>

QStringList TextFileEditor::linesOf(const QString &text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            // A CR LF pair is one break: "a\r\nb" gives "a" and "b", with no empty line between.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

QString TextFileEditor::resolve(const QString &filePath, const QString &currentFolder)
{
    if (FileNames::isPlainFileName(filePath))
        return currentFolder.isEmpty() ? QString() : FileNames::join(currentFolder, filePath);
    // Backslashes are refused because the split below cuts only at "/" and would miss a ".."
    // between them.
    if (!QDir::isAbsolutePath(filePath) || filePath.contains(QLatin1Char('\\')) || filePath.contains(QChar(0)))
        return QString();
    const QStringList parts = filePath.split(QLatin1Char('/'));
    // Whole parts are compared, so "/a/../b.inf" is refused while a folder named "a..b" passes
    // this test.
    if (parts.contains(QLatin1String("..")) || !FileNames::isPlainFileName(parts.last()))
        return QString();
    return filePath;
}

FileStatus TextFileEditor::save(const QString &filePath, const QString &currentFolder, const QString &text)
{
    const QString path = resolve(filePath, currentFolder);
    // The failure carries the name as given, since the resolved path is empty here.
    if (path.isEmpty())
        return FileStatus::failure(RunError::BadFileName, filePath);
    TextFileWriter writer;
    if (!writer.writeLines(path, linesOf(text)))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

FileStatus TextFileEditor::resetHeadings(const QString &currentFolder)
{
    return FileNames::removeNoCase(currentFolder, headingsFileName());
}
